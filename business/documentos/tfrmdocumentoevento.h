#pragma once
// TfrmDocumentoEVENTO: what the event quote and the two order forms share. Each is a
// register form whose edit bar saves the document with its rows; the client, the event's
// period with the assembly and dismantling dates, the address and an item frame. The
// bar's hooks, the period's completion and its date rules, the user and client checks
// before a save, the minimum price of an item row with its release (F5), and the item
// grid shaped by the company row are wired here once; each form adds its own rules.
#include "business/cadastros/cadastrobase.h"
#include "core/types.h"

#include <functional>

class TDigBASE;
class TDigHORA;
class TDigHORAdata;
class TDigITENsNEW;
class TDigPERIODO;
class TDigRECEBERpagar;
class TDigSG;
class TQs;
class TSG;
class TSNsmall;
class TSoftDIGITE;

class TfrmDocumentoEVENTO : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TfrmDocumentoEVENTO(QWidget* Pai = nullptr) : TCadastroBASE(Pai) {}

  TDigite* dUsuario = nullptr;
  TSoftDIGITE* sdNUM_CLIENTE = nullptr;
  // The assembly and dismantling dates with their hours, and the event's period.
  TDigHORAdata *ddhENTREGA = nullptr, *ddhRETORNO = nullptr;
  TDigPERIODO* dpPeriodoEVENTO = nullptr;
  TDigHORA *dhHoraINICIO = nullptr, *dhHoraFIM = nullptr;  // the event's hours
  TSNsmall* snRETORNOU = nullptr;
  TDigSG* dsgEndFISCAL = nullptr;
  QWidget* tsITENs = nullptr;

  // Private state of the record on screen.
  bool ERRO = false;  // the last stock check found a product missing
  // The last stock check could not read the stock (it has told the user): it found no
  // shortage and no free units, and nothing may be saved or approved on it.
  bool EstoqueNAOlido = false;
  ArrayString LiberaPRECO;  // "group\==\code" of rows authorised below the minimum

  // ---- the bar's hooks
  virtual void rEnterSAVE() = 0;
  virtual void rSAVE() = 0;
  virtual void rExitSAVE() = 0;
  virtual void rExitPESQUISA() = 0;
  // After every clear: no shortage found, no row released.
  virtual void rClear();
  // ---- rules
  // An empty assembly date takes the event's first day, an empty dismantling date its last.
  void rSetPeriodoEVENTO();
  virtual bool rVerESTOQUE() = 0;
  // The minimum unit price of one grid row (the current one when -1); false when the
  // row was set back to its minimum. A document without prices has no minimum.
  virtual bool rEstoquePRECO(qint32 Linha = -1);
  // F5 in the item grid: the price authorisation of the current row.
  virtual void rGetPRECOsenha(quint16& Key);

protected:
  // Each activation of the form runs rAoATIVAR, once Qt has finished activating it (a
  // window moved into a page of this form while Qt activates it would be destroyed under
  // Qt's hands), and only while the form is still the active window then.
  void changeEvent(QEvent* Evento) override;
  virtual void rAoATIVAR() {}
  // An hour of the event on the record's page.
  static ControleDECLARADO rHoraEVENTO(TDigHORA* TfrmDocumentoEVENTO::*Membro, const char* Nome, const char* Info);
  // The event's address on the record's page: one row of the form's address table.
  static ControleDECLARADO rEnderecoEVENTO(const char* Tabela, int Largura);

  // The bar's save, search and clear hooks (its function keys off: F5 belongs to the
  // item grid), the period's exit and the item grid's entry, which completes both dates.
  // With PrecoMINIMO, leaving a price or discount cell checks the row's minimum.
  void rLigarDOCUMENTO(TDigITENsNEW* Itens, bool PrecoMINIMO);
  // The item grid's key-down runs rGetPRECOsenha.
  void rLigarTECLAf5();
  // Before a save: the logged-in user on the record, the working date as the emission
  // date when that is given and empty, and the client's restriction; false (and the save
  // stopped) for a restricted client.
  bool rEnterSAVEdocumento(TDigBASE* Emissao = nullptr);
  // The period completes the dates, which must then enclose it; false (and the save
  // stopped) when they do not or the save was already stopped.
  bool rDatasSALVAR();
  // Leaving a price cell is not the only way to a save: every row meets its minimum.
  // False when the save was stopped.
  bool rPrecosSALVAR();
  // The minimum of one row (the current one, after the item frame's own stock pass, when
  // -1) when Ativo; false, and the save stopped, when the row was set to its minimum.
  bool rPrecoMINIMOitem(qint32 Linha, bool Ativo, bool LimparDESCONTO);
  // A loaded document's surcharge and discount into the item frame, and its grand total
  // (kept as text; older rows wrote it with a decimal point) into the payment frame.
  void rTotaisCARREGADOs(TQs& Documento, TDigRECEBERpagar* Parcelas = nullptr);

  // The first company's row: a field's text, trimmed and in capitals; empty without one.
  using CampoEMPRESA = std::function<QString(const char* Campo)>;
  static CampoEMPRESA rEmpresaEVENTO();
  // The item grid by the company row: the local, daily-rate and discount columns shown or
  // hidden (and then never typed into), and the widths.
  void rColunasITENs(const CampoEMPRESA& Empresa);
  static void rSoLEITURA(TSG* Sg, const char* Campo);
  static void rOcultarCOLUNA(TSG* Sg, const char* Campo);

private:
  TDigITENsNEW* ItensDOCUMENTO = nullptr;
  bool ativacaoPENDENTE_ = false;  // an activation waits for rAoATIVAR
};
