#pragma once
// TDigITENsNEW: the priced item frame of the quote and order screens. It wraps the
// entry grid (TSG) in a captioned box with four pages (the items, the product pick
// list, the client's products, the products by supplier) and adds the amount edits of
// the document (discount and surcharge, by value and by percentage, an extra
// surcharge), the document total, the stock check of a row, the product lookup's
// supplier fill, the pick lists and kit explosion, the row buttons and the row colour
// marks. The host configures it through its published properties and reaches the grid
// (SG) directly for cells, widths and hooks of its own; the host's edit bar loads and
// saves the grid's rows and the amount edits with the document.
//
// The document's discount, surcharges and total go to the form's entry of the
// document-totals list (TotalITENsSYS), where the instalments frame and the print
// layouts of the same form read them. Amounts are kept to the cent.
//
// The properties are declared in the order the builder applies them: what the grid's
// set-up reads comes before InfoDIGITEcols, and QuantidadeLINHAS, which lays the frame
// out, after the captions and the bar's place.
#include "core/types.h"
#include "entry/formulario.h"
#include "entry/grade/tdigsg.h"

#include <QPointer>

class QTabWidget;
class QToolButton;
class TDBG;
class TDigite;
class TEpcaGRIDmini;
class TSoftDIGITE;

class TDigITENsNEW : public TDigSGbase {
  Q_OBJECT
public:
  // The buttons the BOTOES property shows.
  enum TBotoesDI {
    verClear = 0x1,
    verDBgrid = 0x2,
    verESTOQUE = 0x4,
    verCopiar = 0x8,
    verColar = 0x10,
    verDigitar = 0x20,
  };
  Q_DECLARE_FLAGS(TVerBOTOES, TBotoesDI)
  Q_FLAG(TVerBOTOES)

private:
  Q_PROPERTY(QString Acrescimo MEMBER AcrescimoD)
  Q_PROPERTY(QString Acrescimo2 MEMBER AcrescimoD2)
  Q_PROPERTY(QString AcrescimoPERCENTUAL MEMBER AcrescimoP)
  Q_PROPERTY(QString Desconto MEMBER DescontoD)
  Q_PROPERTY(QString DescontoPERCENTUAL MEMBER DescontoP)
  Q_PROPERTY(bool BARRAnoTOPO READ getBARRAnoTOPO WRITE setBARRAnoTOPO)
  Q_PROPERTY(bool exibirSoBOTOES READ getexibirSoBOTOES WRITE setexibirSoBOTOES)
  Q_PROPERTY(TVerBOTOES BOTOES READ getBOTOES WRITE setBOTOES)
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(int AlturaLINHA READ getAlturaLINHA WRITE setAlturaLINHA)
  Q_PROPERTY(int LarguraCOLUNA READ getLarguraCOLUNA WRITE setLarguraCOLUNA)
  Q_PROPERTY(QString CamposBUSCApreenche READ getCamposBUSCApreenche WRITE setCamposBUSCApreenche)
  Q_PROPERTY(QStringList CamposCALCULADOS READ getCamposCALCULADOS WRITE setCamposCALCULADOS)
  Q_PROPERTY(QString CamposTOTALIZAR READ getCamposTOTALIZAR WRITE setCamposTOTALIZAR)
  Q_PROPERTY(QString CamposREPETIRconteudo READ getCamposREPETIRconteudo WRITE setCamposREPETIRconteudo)
  Q_PROPERTY(QString CamposNOTempty READ getCamposNOTempty WRITE setCamposNOTempty)
  Q_PROPERTY(
      QString CamposPREENCHEsoVAZIOouNOVO READ getCamposPREENCHEsoVAZIOouNOVO WRITE setCamposPREENCHEsoVAZIOouNOVO)
  Q_PROPERTY(QString CamposPULAR READ getCamposPULAR WRITE setCamposPULAR)
  Q_PROPERTY(QString CAMPOpulaLINHA READ getCAMPOpulaLINHA WRITE setCAMPOpulaLINHA)
  Q_PROPERTY(QStringList ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(bool ExibirNUMEROlinha READ getExibirNUMEROlinha WRITE setExibirNUMEROlinha)
  Q_PROPERTY(bool ExibirTITULOcoluna READ getExibirTITULOcoluna WRITE setExibirTITULOcoluna)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(QString OcultarCAMPOs READ getOcultarCAMPOs WRITE setOcultarCAMPOs)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(QFont SGFont READ getSGFont WRITE setSGFont)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString CAMPOsMEMO READ getCAMPOsMEMO WRITE setCAMPOsMEMO)
  Q_PROPERTY(bool RowRESIZE READ getRowRESIZE WRITE setRowRESIZE)
  Q_PROPERTY(bool LinhaVERDE READ getLinhaVERDE WRITE setLinhaVERDE)
  Q_PROPERTY(bool LinhaAMARELA READ getLinhaAMARELA WRITE setLinhaAMARELA)
  Q_PROPERTY(bool LinhaVERMELHA READ getLinhaVERMELHA WRITE setLinhaVERMELHA)
  Q_PROPERTY(QString LinhaVERDEcols READ getLinhaVERDEcols WRITE setLinhaVERDEcols)
  Q_PROPERTY(QString LinhaAMARELAcols READ getLinhaAMARELAcols WRITE setLinhaAMARELAcols)
  Q_PROPERTY(QString LinhaVERMELHAcols READ getLinhaVERMELHAcols WRITE setLinhaVERMELHAcols)
  Q_PROPERTY(QStringList LinhaCAMPOsalvaFAROL READ getLinhaCAMPOsalvaFAROL WRITE setLinhaCAMPOsalvaFAROL)
  Q_PROPERTY(QStringList InfoDIGITEcols READ getInfoDIGITEcols WRITE setInfoDIGITEcols)
  Q_PROPERTY(QString TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QStringList CamposGRID READ getCamposGRID WRITE setCamposGRID)
  Q_PROPERTY(QString TabelaPESQUISA READ getTabelaPESQUISA WRITE setTabelaPESQUISA)
  Q_PROPERTY(QStringList ParametrosPESQUISA READ getParametrosPESQUISA WRITE setParametrosPESQUISA)
  Q_PROPERTY(QString PrimeiroCAMPOpesquisa READ getPrimeiroCAMPOpesquisa WRITE setPrimeiroCAMPOpesquisa)
  Q_PROPERTY(QString SegundoCAMPOpesquisa READ getSegundoCAMPOpesquisa WRITE setSegundoCAMPOpesquisa)
  Q_PROPERTY(bool PRODUTOsDOcliente READ getPRODUTOsDOcliente WRITE setPRODUTOsDOcliente)
  Q_PROPERTY(bool PRODUTOsDOfornecedor READ getPRODUTOsDOfornecedor WRITE setPRODUTOsDOfornecedor)
  Q_PROPERTY(QString CamposPESQUISApreenche MEMBER PesquisaPREENCHE)
  Q_PROPERTY(QString MensagemPRODUTOnaoCADASTRADO MEMBER MenPRODUTOnaoCADASTRADO)
  Q_PROPERTY(QString TabelaITENsPRODUTO READ getTabelaITENsPRODUTO WRITE setTabelaITENsPRODUTO)
  Q_PROPERTY(QString TabelaCONCERTO READ getTabelaCONCERTO WRITE setTabelaCONCERTO)
  Q_PROPERTY(QString TabelaESTOQUEfixo READ getTabelaESTOQUEfixo WRITE setTabelaESTOQUEfixo)
  Q_PROPERTY(int TIPOdoESTOQUE READ getTIPOdoESTOQUE WRITE setTIPOdoESTOQUE)
  Q_PROPERTY(QWidget* CampoCHAVE READ getCampoCHAVE WRITE setCampoCHAVE)
  Q_PROPERTY(QWidget* DigiteFORNECEDOR READ getDigiteFORNECEDOR WRITE setDigiteFORNECEDOR)
  Q_PROPERTY(QString TituloITENs READ getTituloITENs WRITE setTituloITENs)
  Q_PROPERTY(QString TituloPESQproduto READ getTituloPESQproduto WRITE setTituloPESQproduto)
  Q_PROPERTY(int QuantidadeLINHAS READ getQuantidadeLINHAS WRITE setQuantidadeLINHASitens)
  Q_PROPERTY(QString TITULO READ getTITULO WRITE setTITULO)

public:
  explicit TDigITENsNEW(QWidget* AOwner = nullptr);
  ~TDigITENsNEW() override;
  // The frame's parts, in creation order.
  static FormularioDECLARADO rControles();

  // ---- parts (the host reaches SG, the four amount edits and the pick lists)
  QGroupBox* GroupBOX = nullptr;
  QTabWidget* pcDigITENS = nullptr;
  QWidget *tsDigSG = nullptr, *tsPESQproduto = nullptr, *tsPesqPRODUTOcli = nullptr, *tsPRODUTOsFORNEC = nullptr;
  TEpcaGRIDmini *egmDigITENS = nullptr, *egmDigITENScli = nullptr, *egmDigITENSfornec = nullptr;
  QFrame* pBOTOES = nullptr;
  TDigite *dDESCONTO = nullptr, *dDescontoP = nullptr, *dAcrescimoP = nullptr, *dAcrescimo = nullptr,
          *dMaisACRESCIMO = nullptr, *dVALOR_TOTAL = nullptr, *dTOTAL_DOS_PRODUTOS = nullptr;
  QFrame* pBOTOESaux = nullptr;
  QToolButton *sbClear = nullptr, *sbCopiar = nullptr, *sbColar = nullptr, *sbTudoPRAcima = nullptr,
              *sbTudoPRAbaixo = nullptr, *sbBotaoUSUARIO = nullptr, *sbOrdemCODIGO = nullptr,
              *sbOrdemDESCRICAO = nullptr, *sbESTOQUE = nullptr, *sbDigitar = nullptr;
  QFrame* pSGs = nullptr;
  TSG* SGdigITENS = nullptr;
  QFrame* pSoBOTOES = nullptr;
  QToolButton *sbClear2 = nullptr, *sbCopiar2 = nullptr, *sbColar2 = nullptr, *sbTudoPRAcima2 = nullptr,
              *sbTudoPRAbaixo2 = nullptr, *sbESTOQUE2 = nullptr, *sbDigitar2 = nullptr;
  QFrame* sSoBOTOES = nullptr;

  // ---- public state
  QString AcrescimoD, AcrescimoD2, AcrescimoP, DescontoD, DescontoP;  // captions; empty: edit off
  QString NUM_CLIENTE, NUM_CLIENTE_ATUAL;                             // the client the client list should show / shows
  TIPOprocedureMETHOD DUPLOclickTPM;                                  // after a pick
  std::function<void(TDigITENsNEW*)> DUPLOclickTP;
  std::function<void(QToolButton*)> ExecESTOQUEm;  // the stock button, with the button clicked
  TIPOprocedureMETHOD ExecDIGITARm;                // the long-text button
  qint32 NumTDI = -1;                              // the form's entry in TotalITENsSYS

  // ---- operations
  // Lays out the amount edits, binds the totals and hooks; runs on every assignment of
  // QuantidadeLINHAS (the layout once).
  void rInicializacao();
  // Clears the visible amount edits and zeroes the form's totals.
  virtual void rClear();
  // Discount, surcharges and the document total (see the source for the rule).
  void rDescontoACRESCIMO();
  // The same rule outside the frame. A discount or a surcharge as the document gives it:
  // its value and its percentage, each in use or not.
  struct ValorDOCUMENTO {
    bool EmUSO = false;
    double Valor = 0;
  };
  // What one of them makes of the items' total: the value its entry shows (the amount a
  // percentage gives, when DoPERCENTUAL) and the amount the total counts.
  struct ParteDOCUMENTO {
    double Entrada = 0, Conta = 0;
    bool DoPERCENTUAL = false;
  };
  static ParteDOCUMENTO rParteDOCUMENTO(double Itens, const ValorDOCUMENTO& Valor, const ValorDOCUMENTO& Percentual);
  // The document total, to the cent.
  static double rTotalDOCUMENTO(double Itens, const ParteDOCUMENTO& Desconto, const ParteDOCUMENTO& Acrescimo,
                                double MaisACRESCIMO);
  void rExit() { rDescontoACRESCIMO(); }
  virtual void rSaveJAok();
  // The current row's product, its quantity summed over every row of the product,
  // messages on.
  bool rESTOQUE();
  // Every filled row on its own, the shortages collected into one list.
  bool rESTOQUE(const QString& MenSubITEMde);
  bool rESTOQUE(const QString& Grupo, const QString& Codigo, const QString& MenSubITEMde, double QtdDESEJADA);
  virtual bool rESTOQUE(const QString& Grupo, const QString& Codigo, const QString& MenSubITEMde, double QtdDESEJADA,
                        bool ExibirMENSAGEM);
  void rMENSAGENS();
  void rBuscaPREENCHE();

  // ---- pick lists and kits
  void rDuploCLICK(TDBG* QDB);
  void rDuploCLICK();
  void rDuploCLICKcliente();
  void rITENs();
  void rSetCLIENTE(const QString& NUMcliente);
  void rNewCLIENTE(const QString& NUMcliente) { rSetCLIENTE(NUMcliente); }

  // ---- row marks
  void rExecDBLclickDIGsg(qint32 QCol, qint32 QRow, bool SetarSG) {
    rExecDBLclickFAROL(*SG, Farois, QCol, QRow, SetarSG);
  }
  void rExecDBLclickDIGsg() { rExecDBLclickDIGsg(-1, -1, true); }
  void rSetCOLORs() { rSetCOLORsFAROL(*SG, Farois); }
  void rSetCAMPOsFAROL() { ::rSetCAMPOsFAROL(*SG, Farois); }

  // ---- button handlers
  void sbClearClick();
  void sbCOPIARClick();
  void sbCOLARClick();
  void sbTudoPRAcimaClick();
  void sbTudoPRAbaixoClick();
  void sbESTOQUEClick();
  void sbESTOQUE2Click();
  void sbDigitarClick();
  void sbDigitar2Click() { sbDigitarClick(); }
  void sbDBgridClick();
  void FrameEnter();
  void pBOTOESEnter();
  void tsPesqPRODUTOcliEnter();
  void pcDigITENSMouseMove();

  // ---- accessors of the published properties
  bool getBARRAnoTOPO() const { return BarraTOP; }
  void setBARRAnoTOPO(bool v) { BarraTOP = v; }
  bool getexibirSoBOTOES() const { return SoBOTOES; }
  void setexibirSoBOTOES(bool v);
  TVerBOTOES getBOTOES() const { return VerBOTOES; }
  void setBOTOES(TVerBOTOES v);
  QString getCamposBUSCApreenche() const { return SG->CamposBUSCApreenche; }
  void setCamposBUSCApreenche(const QString& v) { SG->CamposBUSCApreenche = v; }
  QString getCamposREPETIRconteudo() const { return SG->CamposREPETIRconteudo; }
  void setCamposREPETIRconteudo(const QString& v) { SG->CamposREPETIRconteudo = v; }
  QString getCamposNOTempty() const { return SG->CamposNOTempty; }
  void setCamposNOTempty(const QString& v) { SG->CamposNOTempty = v; }
  QString getCamposPREENCHEsoVAZIOouNOVO() const { return SG->CamposPREENCHEsoVAZIOouNOVO; }
  void setCamposPREENCHEsoVAZIOouNOVO(const QString& v) { SG->CamposPREENCHEsoVAZIOouNOVO = v; }
  QString getCamposPULAR() const { return SG->CamposPULAR; }
  void setCamposPULAR(const QString& v) { SG->CamposPULAR = v; }
  QString getCAMPOpulaLINHA() const { return SG->CampoVOLTA; }
  void setCAMPOpulaLINHA(const QString& v) { SG->CampoVOLTA = v; }
  QString getOutrasChavesDIGITE() const { return SG->OutrasChavesDIGITE; }
  void setOutrasChavesDIGITE(const QString& v) { SG->OutrasChavesDIGITE = v; }
  QString getTabelaDIGITE() const { return SG->TabelaDIGITE; }
  void setTabelaDIGITE(const QString& v) { SG->rSetTabelaDIGITE(v); }
  QString getCAMPOsMEMO() const { return memoCAMPOs; }
  void setCAMPOsMEMO(const QString& v);
  bool getRowRESIZE() const { return SG->RowRESIZE; }
  void setRowRESIZE(bool v);
  bool getLinhaVERDE() const { return Farois.RowGREEN; }
  void setLinhaVERDE(bool v) { Farois.RowGREEN = v; }
  bool getLinhaAMARELA() const { return Farois.RowYELLOW; }
  void setLinhaAMARELA(bool v) { Farois.RowYELLOW = v; }
  bool getLinhaVERMELHA() const { return Farois.RowRED; }
  void setLinhaVERMELHA(bool v) { Farois.RowRED = v; }
  QString getLinhaVERDEcols() const { return Farois.VERDEcols; }
  void setLinhaVERDEcols(const QString& v) { Farois.VERDEcols = v; }
  QString getLinhaAMARELAcols() const { return Farois.AMARELAcols; }
  void setLinhaAMARELAcols(const QString& v) { Farois.AMARELAcols = v; }
  QString getLinhaVERMELHAcols() const { return Farois.VERMELHAcols; }
  void setLinhaVERMELHAcols(const QString& v) { Farois.VERMELHAcols = v; }
  QStringList getLinhaCAMPOsalvaFAROL() const { return Farois.CAMPOsalvaFAROL; }
  void setLinhaCAMPOsalvaFAROL(const QStringList& v) { Farois.CAMPOsalvaFAROL = v; }
  QStringList getCamposGRID() const;
  void setCamposGRID(const QStringList& v);
  QString getTabelaPESQUISA() const;
  void setTabelaPESQUISA(const QString& v);
  QStringList getParametrosPESQUISA() const { return ParamPESQUISA; }
  void setParametrosPESQUISA(const QStringList& v);
  QString getPrimeiroCAMPOpesquisa() const;
  void setPrimeiroCAMPOpesquisa(const QString& v);
  QString getSegundoCAMPOpesquisa() const;
  void setSegundoCAMPOpesquisa(const QString& v);
  bool getPRODUTOsDOcliente() const;
  void setPRODUTOsDOcliente(bool v);
  bool getPRODUTOsDOfornecedor() const;
  void setPRODUTOsDOfornecedor(bool v);
  QString getTabelaITENsPRODUTO() const { return TableITENsPRODUTO; }
  void setTabelaITENsPRODUTO(const QString& v);
  QString getTabelaCONCERTO() const { return TableCONCERTO; }
  void setTabelaCONCERTO(const QString& v);
  QString getTabelaESTOQUEfixo() const { return TableESTOQUEfixo; }
  void setTabelaESTOQUEfixo(const QString& v);
  int getTIPOdoESTOQUE() const { return TipoESTOQUE; }
  void setTIPOdoESTOQUE(int v) { TipoESTOQUE = TtipoESTOQUE(v); }
  // Reading touches the control: one that no longer exists is dropped and gives nothing.
  QWidget* getCampoCHAVE() const;
  void setCampoCHAVE(QWidget* v);
  QWidget* getDigiteFORNECEDOR() const;
  void setDigiteFORNECEDOR(QWidget* v);
  QString getTituloITENs() const;
  void setTituloITENs(const QString& v);
  QString getTituloPESQproduto() const;
  void setTituloPESQproduto(const QString& v);
  void setQuantidadeLINHASitens(int v);
  // An empty caption sets the box's font to "Small Fonts" size 2, any other to
  // "MS Sans Serif" size 8.
  void setTITULO(const QString& v) override;

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  // The form's entry in the document-totals list; null while it has none.
  RegTOTAL_DOS_ITENS* rTOTAL();
  // The copy list of a pick: CamposPESQUISApreenche, or every grid column.
  ArrayString rCamposCOPIA() const;
  // Supplier code and cost of the product code for the bound supplier, into the lists.
  void rFornecedorPRODUTO(const QString& Codigo, ArrayString& Campos, ArrayString& Valores) const;
  void rSetTabelaPARAM(QString& Destino, const QString& v);
  void rBotoesLIGAR();

  bool BarraTOP = false, BarraTOPok = false, SoBOTOES = false;
  bool IsDA = false;
  bool GanchosGRADE = false;  // the save and total hooks are registered
  QString MenPRODUTOnaoCADASTRADO;
  QStringList ParamPESQUISA;
  TtipoESTOQUE TipoESTOQUE = TEsemESTOQUE;
  QString PesquisaPREENCHE;
  QString memoCAMPOs;
  QString TableCONCERTO, TableESTOQUEfixo, TableITENsPRODUTO;
  TVerBOTOES VerBOTOES;
  FAROISgrade Farois;
  mutable QPointer<TDigite> dCAMPOchave;
  mutable QPointer<TSoftDIGITE> DigFORNECEDOR;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TDigITENsNEW::TVerBOTOES)
