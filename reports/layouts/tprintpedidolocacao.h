#pragma once
// The print layouts of quotes and orders: one report each with a page header (company,
// document number, client and event), instalments, one line per item, a summary and
// a page footer (footer text, items on the page, "Pagina. i  de  N", date and time).
//
//   TPrintPEDIDOlocacaot7   the priced layout without daily rates (model "2")
//   TPrintPEDIDOlocacaot16  t7 with the decorator and a daily-rates column (model "4")
//   TPrintPEDIDOlocacaot15  t16 with the instalments in the page footer (model "3")
//   TPrintPEDIDOlocacaot17  the simplified layout (model "S")
//   TPrintPEDIDOlocacaot5   the daily-rate layout with crews and drivers (model "1")
//   TPrintPEDIDOlocacaot10  the operational sheet without prices: groups, each item
//                           followed by its components from a second table
//   TPrintPEDIDOlocacaot12  t10 with the instalment grid and receipt lines in the footer
//
// Every layout is one table of bands and components (TLeiautePEDIDO): t7's, patched by
// the variants, t5's own; and one method set. A screen fills a layout with rRelatorio
// (which lays the report out once, counting its pages), then previews or prints
// qrQuickREP, or exports it with rEnviarEMAIL; each of these lays it out again.
// Components are reached by name (rComponente, rBandaNOME).
#include "core/types.h"
#include "reports/motor.h"
#include "reports/softtsqs.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <set>

class TLeituraDADOS;
class TQs;
class TTs;

enum class TCAMPOsVER { verGRUPO, verCODIGO, verDESCRICAO, verUNIDADE, verQUANTIDADE, verPRECO, verTOTAL_DO_ITEM };
using TVerCAMPOs = std::set<TCAMPOsVER>;
enum class TCAMPOsTOTAL { SumQUANTIDADE, SumPRECO, SumValor_sem_DESCONTO, SumTOTAL_DO_ITEM };
using TTotalCAMPOs = std::set<TCAMPOsTOTAL>;

// One component of a layout's table. Positions in report pixels inside the band.
struct TComponentePEDIDO {
  QString Banda;
  QString Nome;
  TTipoELEMENTO Tipo = TTipoELEMENTO::Rotulo;
  qint32 Left = 0, Top = 0, Width = 0, Height = 0;
  // Texts: a width that stays (otherwise the text's own width).
  bool LarguraFIXA = false;
  QString Fonte = QStringLiteral("Verdana");
  // Points; a negative value is a size in pixels.
  qint32 Tamanho = 8;
  bool Negrito = false;
  bool Italico = false;
  int Alinhamento = Qt::AlignLeft;
  QColor Cor = Qt::black;
  // The caption, the field or the expression.
  QString Texto;
  QStringList Linhas;
  bool ZerarAposIMPRIMIR = false;
};

struct TBandaPEDIDO {
  TBandaPEDIDO() = default;
  TBandaPEDIDO(const QString& N, TTipoBANDA T, qint32 A, bool M = false, const QString& G = {})
      : Nome(N), Tipo(T), Altura(A), Moldura(M), CampoGRUPO(G) {}
  QString Nome;
  TTipoBANDA Tipo = TTipoBANDA::Detalhe;
  qint32 Altura = 0;
  // A frame on the band's four sides (its height follows the band's).
  bool Moldura = false;
  QString CampoGRUPO;
};

struct TLeiautePEDIDO {
  QList<TBandaPEDIDO> Bandas;
  QList<TComponentePEDIDO> Componentes;

  // The component of a name (the table must hold it).
  TComponentePEDIDO& operator[](const QString& Nome);
  TBandaPEDIDO& rBanda(const QString& Nome);
  void rRemover(const QStringList& Nomes);
  void rRemoverBANDA(const QString& Nome);
  void rIncluir(const TComponentePEDIDO& c) { Componentes << c; }
};

class TPrintPEDIDOlocacao {
public:
  virtual ~TPrintPEDIDOlocacao();
  TPrintPEDIDOlocacao(const TPrintPEDIDOlocacao&) = delete;
  TPrintPEDIDOlocacao& operator=(const TPrintPEDIDOlocacao&) = delete;

  // ---- the report and the components the screens set
  TRelatorioMOTOR qrQuickREP;
  TBandaRELATORIO* qrbCABECARIO = nullptr;
  TBandaRELATORIO* qrbFormaPAGAMENTO = nullptr;
  TBandaRELATORIO* qrbCORPO = nullptr;
  TBandaRELATORIO* qrbRODAPE = nullptr;
  TBandaRELATORIO* qrbTextoRODAPE = nullptr;
  TElementoRELATORIO* qrlDataHORA = nullptr;
  TElementoRELATORIO* qrsRODAPE = nullptr;
  TElementoRELATORIO* qrmTextoRODAPE = nullptr;
  // A component or band of the layout by name; null when the layout has none.
  TElementoRELATORIO* rComponente(const QString& Nome) const;
  TBandaRELATORIO* rBandaNOME(const QString& Nome) const;

  // ---- published settings (defaults as made)
  TVerCAMPOs CAMPOsVER = {TCAMPOsVER::verGRUPO,        TCAMPOsVER::verCODIGO,     TCAMPOsVER::verDESCRICAO,
                          TCAMPOsVER::verUNIDADE,      TCAMPOsVER::verQUANTIDADE, TCAMPOsVER::verPRECO,
                          TCAMPOsVER::verTOTAL_DO_ITEM};
  qint32 CASAS_DECIMAIS_DO_PRECO = 2;
  qint32 CASAS_DECIMAIS_DA_QUANTIDADE = 2;
  qint32 CASAS_DECIMAIS_DO_TOTAL_DO_ITEM = 2;
  bool exibirDuasCORES = false;
  bool exibirLogoTIPO = true;
  bool exibirQuantidadeITENs = true;
  bool exibirTOTALgeral = true;
  TTotalCAMPOs TotalizarCAMPOs = {TCAMPOsTOTAL::SumQUANTIDADE, TCAMPOsTOTAL::SumPRECO,
                                  TCAMPOsTOTAL::SumValor_sem_DESCONTO, TCAMPOsTOTAL::SumTOTAL_DO_ITEM};
  double mmCODIGO = 1.0, mmDESCRICAO = 13.0, mmUNIDADE = 111.0, mmQUANTIDADE = 122.0, mmPRECO = 146.0,
         mmTOTAL_DO_ITEM = 164.0, mmCABECARIO = 82.4, mmRODAPE = 122.6, mmMargemSUPERIOR = 4.0, mmMargemESQUERDA = 4.0;
  QString CAMPO_DO_NUMERO = QStringLiteral("Pedido");
  QString LABEL_DO_NUMERO = QStringLiteral("Pedido Nº ");
  QString LABEL_DESCONTO = QStringLiteral("Desconto ");
  QString LABEL_ACRESCIMO = QStringLiteral("Acrescimo ");
  // The report's page, shared with qrQuickREP.
  std::shared_ptr<TPaginaRELATORIO> PAGINA() const { return qrQuickREP.Pagina; }
  void setPAGINA(const std::shared_ptr<TPaginaRELATORIO>& p) {
    if (p) qrQuickREP.Pagina = p;
  }

  // ---- public state
  qint32 TOTALdePAGINAs = 0;
  // The logo file: the bitmap folder's "LogoTipo/Relatori.O/LogoTELA.BMP" as made.
  QString PathFileLogoTIPO;

  // Fills every band from the queries and the lines and lays the report out once,
  // counting its pages. Receber may be null (no instalments). Cabec: header lines;
  // Rodape: footer lines; PrintVALORES false: a copy without prices, values, totals,
  // surcharge and instalments.
  virtual void rRelatorio(TQs& EMPRESA, TQs& Cabecario, TQs* Receber, TQs& Itens, TQs& ENDERECO,
                          const ArrayString& Cabec, const ArrayString& Rodape, bool PrintVALORES);
  // The page header with the big logo across its top: company, header lines and
  // e-mail line print nothing.
  void rLogoTIPOgrande();
  // PathFILE + ".PDF" and the metafile pages PathFILE + ".WMF", PathFILE + "_0002.WMF"...
  // False when a file could not be written.
  bool rEnviarEMAIL(const QString& PathFILE);

  // Report events.
  void qrQuickREPEndPage();
  void qrbCORPOBeforePrint();
  void qrbCORPOAfterPrint();

  // The table of t7, which the variants patch.
  static TLeiautePEDIDO rLeiauteT7();
  // Instalment grid cells of a band: column n at Esquerdas[n - 1] holds qrlVENCIMENTOs<n>,
  // qrlVALOR<n>, qrlDIAS<n> and, with a fourth top, qrlOBS<n>, at the given tops.
  static void rCelulasPARCELAS(TLeiautePEDIDO& L, const QString& Banda, const QList<qint32>& Esquerdas,
                               const QList<qint32>& Topos);

protected:
  explicit TPrintPEDIDOlocacao(const TLeiautePEDIDO& Leiaute);

  // ---- the steps the variants change
  virtual void rLinhasCLIENTE(TQs& Cabecario);
  virtual void rAposEMPRESA(TQs& EMPRESA);
  virtual void rAposOBS(TQs& Cabecario);
  virtual void rParcelas(TQs* Receber, bool PrintVALORES);
  virtual void rCaptionsVALOR(bool PrintVALORES);
  virtual void rCamposITENS(bool PrintVALORES);
  virtual void rTextoRODAPE(const ArrayString& Rodape);

  // ---- pieces of the method set
  void rVerificarIMPRESSORA();
  void rLogoTIPO();
  // Each list cut or padded to ColunasPARCELAS entries; the first days cell reads
  // "A VISTA" when its text reads as 0. Observations only where the grid has them.
  void rFormaPAGAMENTO(const ArrayString& VENCIMENTO, const ArrayString& VALOR, const ArrayString& DIAS,
                       const ArrayString& OBS = {});
  // The instalment columns of Receber read down its rows, amounts formatted (9, 2).
  void rLerPARCELAS(TQs& Receber, ArrayString& VENCIMENTO, ArrayString& VALOR, ArrayString& DIAS, ArrayString* OBS);
  // "Acrescimo " / "Desconto " and the amount, or the percentage and " %", in 22.
  static QString rLinhaAJUSTE(TQs& Cabecario, const QString& Rotulo, const QString& Campo, const QString& CampoP);
  // Date line, item counter, total-pages label, page count, preferred printer and the
  // one counting run.
  void rFinalizar(TLeituraDADOS& Itens);
  void rSelecionarIMPRESSORA();
  // The text of a field; empty when the query lacks it.
  static QString rTexto(TQs& Q, const QString& Campo);
  // A component's text, when the layout has it.
  void rDefinir(const QString& Nome, const QString& Texto);
  // The drivers' line (the first row's for the set-up, the next row's for the
  // dismantling) and the three crews' lines; a missing query leaves its caption alone.
  void rMotoristasEQUIPEs(TQs* MOTORISTAs, TQs* EquipeMONTAGEM, TQs* EquipeOPERACAO, TQs* EquipeDESMONTAGEM);
  void rHabilitar(const QStringList& Nomes, bool Habilitado);

  qint32 QtdITENs = 0;
  bool TOTALdePAGINAsCONTAR = false;
  bool LogoCARREGADO = false;
  qint32 ColunasPARCELAS = 8;
  // The text whose colour the two-colour rule reads, and the texts it colours.
  QString CorREFERENCIA = QStringLiteral("qrdbCODIGO");
  QStringList CamposCORES;
  std::unique_ptr<TSoftTsQs> SoftITENs;

private:
  QHash<QString, TElementoRELATORIO*> componentes;
  QHash<QString, TBandaRELATORIO*> bandasNOME;
  QList<QPair<TBandaRELATORIO*, TElementoRELATORIO*>> molduras;
};

class TPrintPEDIDOlocacaot7 : public TPrintPEDIDOlocacao {
public:
  TPrintPEDIDOlocacaot7();
};

class TPrintPEDIDOlocacaot16 : public TPrintPEDIDOlocacao {
public:
  TPrintPEDIDOlocacaot16();

protected:
  explicit TPrintPEDIDOlocacaot16(const TLeiautePEDIDO& Leiaute);
  static TLeiautePEDIDO rLeiauteT16();
  void rAposOBS(TQs& Cabecario) override;
  void rCamposITENS(bool PrintVALORES) override;
};

class TPrintPEDIDOlocacaot15 : public TPrintPEDIDOlocacaot16 {
public:
  TPrintPEDIDOlocacaot15();

protected:
  void rAposEMPRESA(TQs& EMPRESA) override;
  void rParcelas(TQs* Receber, bool PrintVALORES) override;
};

class TPrintPEDIDOlocacaot17 : public TPrintPEDIDOlocacao {
public:
  TPrintPEDIDOlocacaot17();
  // Shows or hides the instalment grid's rules, captions and first days cell.
  void rGradePAGAMENTO(bool Mostrar);

protected:
  void rLinhasCLIENTE(TQs& Cabecario) override;
  void rParcelas(TQs* Receber, bool PrintVALORES) override;
  void rCaptionsVALOR(bool PrintVALORES) override;
  void rCamposITENS(bool PrintVALORES) override;
  void rTextoRODAPE(const ArrayString& Rodape) override;
};

class TPrintPEDIDOlocacaot5 : public TPrintPEDIDOlocacao {
public:
  TPrintPEDIDOlocacaot5();

  // The daily-rate layout's own fill: drivers and crews may be null (their captions
  // print alone); Cabec is accepted and not printed; LogoTIPOaux is the second picture.
  void rRelatorio(TQs& EMPRESA, TQs& Cabecario, TQs* MOTORISTAs, TQs* EquipeMONTAGEM, TQs* EquipeOPERACAO,
                  TQs* EquipeDESMONTAGEM, TQs* Receber, TQs& Itens, TQs& ENDERECO, const ArrayString& Cabec,
                  const ArrayString& Rodape, bool PrintVALORES, const QString& LogoTIPOaux);
  // The first and the second picture.
  void rLogoTIPO(const QString& LogoTIPOaux);

private:
  using TPrintPEDIDOlocacao::rRelatorio;
  static TLeiautePEDIDO rLeiauteT5();
};

class TPrintPEDIDOlocacaot10 : public TPrintPEDIDOlocacao {
public:
  TPrintPEDIDOlocacaot10();
  ~TPrintPEDIDOlocacaot10() override;

  // The company name of the header (hidden by the big-logo header).
  QString Empresa;
  TBandaRELATORIO* qrbSubGRUPO = nullptr;
  TBandaRELATORIO* qrgGRUPO = nullptr;
  TElementoRELATORIO* qrsTextoRODAPE = nullptr;
  // The filter of the component rows set for the last main row printed
  // ("AGRUPAR_Sub_ITENs ='15-1'").
  QString FiltroSUBitens;

  // Fills the sheet: the order, its drivers and crews (null: the captions print alone),
  // its instalments, the main rows and the component rows (work tables, tied by
  // AGRUPAR_Sub_ITENs), the event address, the header lines, the e-mail line and the
  // footer lines; then lays it out once, counting its pages.
  void rRelatorio(TQs& Cabecario, TQs* MOTORISTAs, TQs* EquipeMONTAGEM, TQs* EquipeOPERACAO, TQs* EquipeDESMONTAGEM,
                  TQs* Receber, TTs& Itens, TTs& SubITENs, TQs& ENDERECO, const ArrayString& Cabec,
                  const QString& EMAILandSITE, const ArrayString& Rodape, bool PrintVALORES);
  // The group header shows the group's description in the place of its key.
  void rOcultarAGRUPAR_ITENs();

protected:
  explicit TPrintPEDIDOlocacaot10(const TLeiautePEDIDO& Leiaute);
  static TLeiautePEDIDO rLeiauteT10();
  // The header, columns and component band both sheets share.
  static void rLeiauteCOMUM(TLeiautePEDIDO& L);
  void rParcelas(TQs* Receber, bool PrintVALORES) override;
  // Ties the component rows to the current main row.
  void rSubITENs();

private:
  using TPrintPEDIDOlocacao::rRelatorio;
  std::unique_ptr<TFonteRELATORIO> FonteITENs;
  std::unique_ptr<TSoftTsQs> qrsgDataSET;
  QString chaveSUB;
};

class TPrintPEDIDOlocacaot12 : public TPrintPEDIDOlocacaot10 {
public:
  TPrintPEDIDOlocacaot12();
  // The instalment grid: columns 1 to 5 from the lists (the first days cell "A VISTA"
  // when it reads as 0), column 6 the first three remarks, columns 7 and 8 empty.
  void rLABELsRECEBER(const ArrayString& VENCIMENTO, const ArrayString& VALOR, const ArrayString& DIAS,
                      const ArrayString& OBS);

protected:
  static TLeiautePEDIDO rLeiauteT12();
  void rParcelas(TQs* Receber, bool PrintVALORES) override;
};
