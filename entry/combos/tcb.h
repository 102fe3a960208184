#pragma once
// The combo entry: an editable drop-down list that takes a slot in the entry-control
// registry (RICsys) when it is created and fills it when its field definition is set,
// like the mask edit, so that edit bars clear, load, validate and save it. It filters
// keys by the field's type, moves through the registry's order on Enter (and on the
// arrows unless MOVERsoENTER keeps them for the list), normalises and validates its
// text on exit, looks a record up on Enter, completes typed text from a table, and can
// show one list of options (ListaOPCOES) while its value is the code at the same
// position of a parallel list (SLLETRAS).
//
// The key steps run on the combo and on its line edit alike: keys that reach the line
// edit directly are handed to the combo's own steps first.
#include "core/estado/controlregs.h"
#include "core/types.h"
#include "entry/tme.h"

#include <QComboBox>

class TQs;

class TCB : public QComboBox {
  Q_OBJECT
public:
  enum TCharCase { ecNormal, ecUpperCase, ecLowerCase };

  explicit TCB(QWidget* Pai = nullptr);
  ~TCB() override;

  bool AutoALINHAMENTO = true;
  bool AutoPOSICAO = true;
  bool AutoDATA = false;        // an empty date takes the working date on exit
  bool AutoHORA = false;        // an empty text takes the current time on exit
  QString CamposPESQsPREENCHE;  // ";"-list of fields a located record fills (empty: all)
  QString DigCHARs;             // when set, the only characters that may be typed
  QString CampoCHAVEac;         // the field the completion puts in
  QString ClearVALUE;           // put in by a clear
  BasicTIPOs Conteudo;          // the value, equal to the slot's after a set or exit
  bool EmptyIsZERO = false;     // numbers show the formatted zero instead of nothing
  bool MOVERsoENTER = false;    // only Enter moves on; the arrows keep their list meaning
  QString EmptyVALUE;           // put in on exit when the text is empty
  TIPOprocedureMETHOD ExecCLEAR, ExecDropDown, ExecEnterKEY, ExecESC, ExecEXITok;
  TIPOprocedureMethodKEYpress INIKeyPRESS;  // first on every typed key, with the key
  TIPOprocedureMETHODstr ExecSET;           // with the value at the start of every set
  TIPOprocedureMethodKEYdown2 OrigemKEYdown;
  QString InfoDIGITE;  // the field-definition text
  bool ISchaveCADASTRO = false;
  ArrayString ListaOPCOES;  // the options shown
  ArrayString SLLETRAS;     // the codes, one per option (no non-empty line: no codes)
  bool NeverCLEAR = false;  // an empty value is replaced by ClearVALUE
  bool Not_EMPTY = false;
  bool Not_ZERO = false;
  qint32 NumRIC = -1;  // this combo's registry slot, taken on construction
  QString OutrasChavesDIGITE;
  QString OutrasAutoCOMPLETA;
  bool PESQsPREENCHEsoMESMAorigem = false;
  bool PodeEDITAR = true;  // false: typed keys are ignored, the list still chooses
  QString RepetirVALUE;    // the text before the last clear
  QString separador;       // when set, a set keeps only the text before it
  qint32 TamSTRautoCOMPLETA = 3;
  QString TabelaAutoCODIGO;
  QString TabelaAutoCOMPLETA;
  QString TabelaDESTINO;
  QString TabelaDIGITE;
  QString TabelaORIGEM;  // as given (the slot keeps its table name)
  QString TabelaPESQUISA;
  TQs* QsAutoCOMPLETA = nullptr;
  QChar KeyCB;  // the last key typed, before any filtering
  // The case typed letters take (the combo itself has no such setting).
  TCharCase CharCase = ecNormal;
  // The frame that holds the combo; null: the nearest frame the walkers know.
  QWidget* FrameDONO = nullptr;

  // Registers the combo on a non-empty definition; InfoDIGITE always takes the text.
  void rSetInfoDIGITE(const QString& Value);
  void rInicializacao(const QString& Value);
  // The options become a copy of the items (run three ticks after creation).
  void rInicializacao();

  void rSet(const QString& Contem);
  void rSet(double Contem);
  void rClear();
  void rRepetir();
  void rSetRIC();
  void rExit();
  QString rAutoCODIGO();

  // Items and options become copies of the list.
  void rSetListaOPCOES(const ArrayString& Value);
  // Items and options become the values of CAMPO over the rows of the statement.
  void rSetListaOPCOES(const QString& SQL, const QString& CAMPO);

  void rSetTabelaAutoCODIGO(const QString& Value);
  void rSetTabelaAutoCOMPLETA(const QString& Value);
  void rSetTabelaDESTINO(const QString& Value);
  void rSetTabelaORIGEM(const QString& Value);
  void rSetAutoALINHAMENTO(bool Value) { AutoALINHAMENTO = Value; }
  void rSetAutoDATA(bool Value) { AutoDATA = Value; }
  void rSetAutoPOSICAO(bool Value) { AutoPOSICAO = Value; }

  void rSetFOCUS();
  // With SoSiVisivel, only while the keyboard focus rests on the combo's form itself.
  void rSetFOCUS(bool SoSiVisivel);

  void rAddExecKeyPRESS(const TIPOprocedureMETHOD& Hook) { AExecKeyPRESS.append(Hook); }
  void rAddExecENTER(const TIPOprocedureMETHOD& Hook) { AExecENTER.append(Hook); }
  void rAddExecCOMBOchange(const TIPOprocedureMETHOD& Hook) { AExecCOMBOchange.append(Hook); }
  void rAddExecEXIT(const TIPOprocedureMETHOD& Hook) { AExecEXIT.append(Hook); }
  void rAddExecEnterKEYouEXIT(const TIPOprocedureMETHOD& Hook);

  // The codes of the options (the edit then holds options longer than the field).
  void rSetLETRAS(const ArrayString& Value);
  // Whether the option codes are in use (SLLETRAS holds a non-empty line).
  bool rComCODIGOS() const;
  // Hands the key handlers of the open list over: while set, typed keys go to this
  // handler alone and the key-down step is skipped (the select combo's "+" list).
  TIPOprocedureMethodKEYpress2 KeyPressTROCADO;
  bool KeyDownDESLIGADO = false;

  void showPopup() override;

protected:
  void keyPressEvent(QKeyEvent* Evento) override;
  void keyReleaseEvent(QKeyEvent* Evento) override;
  void focusInEvent(QFocusEvent* Evento) override;
  void focusOutEvent(QFocusEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void CBKeyDown(int Key, Qt::KeyboardModifiers Shift);
  void CBKeyPress(QChar& Key);
  void CBKeyUp(int Key);
  void CBEnter();
  void CBChange();
  ConsultaENTER rLocalizarENTER();
  // The slot's exit check: the exit, then a look-up that could not read looked up again.
  void rExitCONFERIR();
  ConsultaNAOlida Consulta;
  void rAutoCOMPLETAR();
  void rMostrar(const QString& Texto);
  // The field's size limits what is typed; with option codes the edit also holds an
  // option longer than the field, since the code is what is stored.
  void rAjustarLIMITE();
  void rCalcularCONTEUDO(const QString& Texto);
  QString tipo() const;
  QString texto() const;
  RegInfoControls& slot();

  ATIPOprocedureMETHOD AExecCOMBOchange, AExecKeyPRESS, AExecENTER, AExecEXIT;
  qint32 PosCURSOR = 0;
  bool Iniciado = false;
  bool InEXIT = false;
  bool Encaminhando = false;
  bool Mudando = false;
};
