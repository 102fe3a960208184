#pragma once
// The mask edit under every entry control. It takes a slot in the entry-control
// registry (RICsys) when it is created and fills it when its field definition is set,
// so that edit bars find, clear, load, validate and save every entry of a form; it
// filters keys by the field's type, moves through the registry's order on Enter, the
// arrows and the page keys, normalises and validates its text on exit (a failure
// clears ExitOKsys, which an exit never sets back to true), looks a record up on
// Enter, completes typed text from a table and takes automatic codes.
//
// Edit masks are kept in their stored form ("mask;keep-literals;blank", such as
// ">ccc;0; " or "!99/99/99;1; "); a masked edit is read by its displayed text, so an
// empty date reads "  /  /  ".
#include "core/estado/controlregs.h"
#include "core/numeros/numerodigitado.h"
#include "core/types.h"

#include <QLineEdit>

#include <functional>

class QKeyEvent;
class TQs;

// The stored edit mask in the form the line edit takes ("" for none).
QString rMEmascaraQT(const QString& EditMask);

// The typed character of a key event: Enter "\r", Esc "\x1b", Backspace "\b", else
// the event's own text.
QString rMEtextoDaTECLA(const QKeyEvent* Evento);
// The typed character's filters: only the characters of DigCHARs (when set; Backspace
// and Enter always pass), then the field type's filter. A refused key becomes QChar().
void rMEfiltrarCARACTERE(QChar& Key, const QString& DigCHARs, const QString& Tipo, const QString& Texto,
                         qint32 Decimais);
// A typed character in the entry's case: upper (lower) case raises (lowers) every letter
// that has its other case among the characters a text of the database holds, the
// accented ones included, so what is shown is what is stored.
QString rMEcaixaDIGITADA(const QString& Texto, bool Maiuscula);
// A field kept as typed (an address, a path: rUTILcampoCOMOdigitado, but for the
// passwords, whose forms choose): its entries keep what is typed, case, "@", ".", "-",
// "_" and "/" included.
bool rMEcampoCOMOdigitado(const QString& Campo);
// Runs the hooks of the list in order (a hook may change the list meanwhile).
void rMEexecutar(const ATIPOprocedureMETHOD& Hooks);

// The exit's rules: a required text that is empty, or a required number that is 0,
// clears ExitOKsys (which an exit never sets back); then the entry's rAtualizar.
void rMEregrasSAIDA(qint32 NumRIC, bool Not_EMPTY, bool Not_ZERO, const QString& Tipo, const QString& Texto,
                    double Valor);

// What the mask edit and the combo entry share:
// The completion query of a "table;index" origin, made once while the system runs and
// opened on "Select <order fields> From <table> Order BY ..."; CampoCHAVEac becomes the
// first order field. The result is that statement, or Value when none was built.
QString rMEprepararAutoCOMPLETA(const QString& Value, TQs*& Qs, QString& CampoCHAVEac);
// After a search: when the located record holds the entry's field (and, with
// SoMESMAorigem, it came from the entry's own origin table), Set takes its value; the
// entry's TabelaORIGEMatual is emptied in any case.
void rMEsetRIC(qint32 NumRIC, bool SoMESMAorigem, const std::function<void(const QString&)>& Set);
// What a look-up came to: a record found (and what it fills filled), no record, or a read
// that failed.
enum class ConsultaENTER { Achou, NaoACHOU, Falhou };
// The search on Enter: the entry's field, then the further key fields, each looked up
// in TabelaDIGITE with the value; the first hit loads the register (ISchaveCADASTRO)
// or fills the controls around Pai (all, or those of CamposPESQsPREENCHE). A search
// that could not read (the connection lost, or no name read at all, or the record found
// not loaded whole) is no "not found": the user is told (the table and the database's
// words, or that the database did not answer), and the controls a record of the table
// fills are emptied, so that nothing of the record shown before stays beside the value
// typed.
ConsultaENTER rMElocalizarENTER(qint32 NumRIC, const QString& TabelaDIGITE, const QString& OutrasChavesDIGITE,
                                bool ISchaveCADASTRO, const QString& CamposPESQsPREENCHE, const QString& Valor,
                                QWidget* Pai);

// The value of an entry whose look-up could not read. The entry's check (the slot's
// rExit, run when a save, an approval or a print validates the form) looks it up again
// while the entry still holds it, and refuses the entry, told, while it still cannot be
// read; another value, or a clear, forgets it.
class ConsultaNAOlida {
public:
  void Anotar(ConsultaENTER Resultado, const QString& Valor);
  void Esquecer() { pendente_ = false; }
  // True when nothing is pending for Valor, or Localizar no longer fails.
  bool Conferir(const QString& Valor, const std::function<ConsultaENTER()>& Localizar);

private:
  bool pendente_ = false;
  QString valor_;
};

class TME : public QLineEdit {
  Q_OBJECT
public:
  // Leaves the edit as a move to another control does: its exit formats, checks and
  // runs the exit hooks.
  void rSair() { MEExit(); }
  enum TCharCase { ecNormal, ecUpperCase, ecLowerCase };

  explicit TME(QWidget* Pai = nullptr);
  ~TME() override;

  // Field definition and tables.
  QString InfoDIGITE;     // the field-definition string (written by rSetInfoDIGITE)
  qint32 NumRIC = -1;     // this edit's registry slot, taken on construction
  InfoField Campo;        // the first field of the definition
  QString TabelaDESTINO;  // destination and source tables (table names only)
  QString TabelaORIGEM;
  QString TabelaDIGITE;          // searched on Enter
  QString OutrasChavesDIGITE;    // ";"-list of further fields tried on Enter
  bool ISchaveCADASTRO = false;  // a found record loads the whole form
  QString CamposPESQsPREENCHE;   // ";"-list of fields a found record fills (empty: all)
  bool PESQsPREENCHEsoMESMAorigem = false;
  QString TabelaAutoCODIGO;    // table whose next automatic code fills the edit on clear
  QString TabelaAutoCOMPLETA;  // "table;index" of the completion list; then its SELECT
  TQs* QsAutoCOMPLETA = nullptr;
  QString CampoCHAVEac;    // the field completed
  QString TabelaPESQUISA;  // carried for the frames
  QString DispararROTINAs;
  bool AutoALINHAMENTO = true;
  bool AutoPOSICAO = true;

  // Value behaviour.
  QString ClearVALUE;           // put in by rClear
  QString EmptyVALUE;           // put in on exit when the text is empty
  QString RepetirVALUE;         // the text before the last clear
  bool EmptyIsZERO = false;     // an empty or zero number shows the formatted zero
  bool AutoDATA = false;        // an empty date takes the working date on exit
  bool AutoHORA = false;        // an empty text takes the current time on exit
  qint32 AutoCODIGOrandom = 0;  // above 0: an empty text takes a random code of that length
  QString DigCHARs;             // when set, the only characters typed or kept
  QString separador;            // when set, rSet keeps the text before it
  bool Not_CLEAR = false;
  bool Not_EMPTY = false;
  bool Not_ZERO = false;
  // A percentage the form computes from: a number outside 0..100 is refused on exit.
  bool Percentual = false;
  // A text that is stored as a number elsewhere (an order number): anything but digits
  // is refused on exit.
  bool SoALGARISMOS = false;
  QString ProximoDIGITE;  // name of the frame focused after Enter
  BasicTIPOs Conteudo;    // the value, equal to the slot's after rSet and rExit
  QChar KeyME;            // the last key typed, as typed
  TCharCase CharCase = ecNormal;

  // Hooks that forms and frames assign (called only when assigned).
  TIPOprocedureMETHOD ExecCLEAR, ExecEnterKEY, ExecESC, ExecEXITok, ExecEXITset, ExecCHANGEnotEMPTY;
  TIPOprocedureMETHODstr ExecSET, ExecEXITstr;
  TIPOprocedureMethodKEYdown2 OrigemKEYup, OrigemKEYdown;
  TIPOprocedureMethodKEYpress2 OrigemKEYpress;
  TIPOprocedureMETHODsender OrigemENTER, OrigemEXIT;

  // Initialises the edit from the definition (slot, mask, widths, clear); an empty
  // text only replaces InfoDIGITE.
  void rSetInfoDIGITE(const QString& Value);
  void rSetTabelaDESTINO(const QString& Value);
  void rSetTabelaORIGEM(const QString& Value);
  void rSetTabelaAutoCODIGO(const QString& Value);
  // Opens the completion list (once, while the system runs).
  void rSetTabelaAutoCOMPLETA(const QString& Value);
  void rSetAutoDATA(bool Value) { AutoDATA = Value; }
  void rSetAutoALINHAMENTO(bool Value) { AutoALINHAMENTO = Value; }
  void rSetAutoPOSICAO(bool Value) { AutoPOSICAO = Value; }
  // New decimals of the field in the slot, and its edit mask.
  void rSetCASAsDECIMAIs(qint32 DECIMAIs);

  void rSet(const QString& Contem);
  // The number as the program writes it ("," before the decimals).
  void rSet(double Contem);
  void rExit();
  void rClear();
  void rRepetir();
  void rSetRIC();
  QString rAutoCODIGO();
  // Feeds one key as if typed.
  void rKeyTECLADO(QChar KeyCHAR, quint16 KeyWORD);

  void rAddExecKeyPRESS(const TIPOprocedureMETHOD& Hook);
  void rAddExecENTER(const TIPOprocedureMETHOD& Hook);
  void rAddExecEXIT(const TIPOprocedureMETHOD& Hook);
  void rAddExecEnterKEYouEXIT(const TIPOprocedureMETHOD& Hook);

  // Shows the edit's form, brings it to the front and focuses the edit; with
  // SoSiVisivel, only while the keyboard focus is on that form's own window.
  void rSetFOCUS();
  void rSetFOCUS(bool SoSiVisivel);
  void rForceFOCUS();

  // The text as shown (masks included).
  QString rTexto() const;
  // The edit's form shows a stored record its edit bar loaded: a default (the working
  // date, a yes/no entry's "S") stands in for an empty value on a new record only.
  bool rRegistroCARREGADO() const;
  // Sets the text directly (no value computed); a masked edit takes it as shown.
  void rTextoDIRETO(const QString& Texto);

  QString EditMask() const { return MascaraEDICAO; }
  void setEditMask(const QString& Mascara);

  // A value of the entry refused: ExitOKsys cleared and, once per text (and at every save
  // or check of the form's entries), the user told in Mensagem with the focus brought
  // back. What was typed stays (the frames of the kit refuse their own values so).
  void rRecusarVALOR(const QString& Texto, const QString& Mensagem);
  // The name the entry is told by: its label, else its field.
  QString rNomeDAentrada();
  // The last exit refused the entry's value (which stays as typed).
  bool rRecusado() const { return Recusado; }
  // Whether the focus the entry is losing is one it had: only then is the entry left. A
  // control that watches its focus from outside asks this before it runs an exit step of
  // its own, as the entry's own exit does.
  bool rComFOCO() const { return ComFOCO; }

protected:
  void keyPressEvent(QKeyEvent* Evento) override;
  void keyReleaseEvent(QKeyEvent* Evento) override;
  void focusInEvent(QFocusEvent* Evento) override;
  void focusOutEvent(QFocusEvent* Evento) override;

private:
  // The steps of a key: the key-down step (Qt key) and the key-press step (the
  // character; a null one is swallowed), then the key-up step.
  void MEKeyDown(int Key, Qt::KeyboardModifiers Shift);
  void MEKeyPress(QChar& Key);
  void MEKeyUp(int Key);
  void MEEnter();
  void MEExit();
  ConsultaENTER rLocalizarENTER();
  // The slot's exit check: the exit, then a look-up that could not read looked up again,
  // and at a save the record the value names looked up (rReferenciaACEITA).
  void rExitCONFERIR();
  // A value that names a record of a register (app/referencias.h) through a column the
  // form's save writes it into: false, refused as a typed number is (told in words
  // naming the entry, the focus brought back), for a value the register does not hold or
  // a negative number, unless the record on the form already stores that value; false
  // too, told, when the register could not be read. True for any other value.
  bool rReferenciaACEITA();
  ConsultaNAOlida Consulta;
  void rCalcularCONTEUDO();
  void rInserirTECLA(QKeyEvent* Evento, QChar Key);
  QString tipo() const;
  // This edit's registry entry.
  RegInfoControls& slot();

  ATIPOprocedureMETHOD AExecKeyPRESS, AExecENTER, AExecEXIT;
  qint32 PosCURSOR = 0;
  bool InEXIT = false;
  // The user typed into the entry since it took the focus or since its last search
  // (Tab and a click leave it searching as Enter does).
  bool Digitado = false;
  bool EmENTER = false;  // an Enter is moving the focus: its own steps search
  // The edit received the focus: only then does losing it run the exit. An edit that
  // takes the focus back from inside its own exit makes the toolkit take it from the
  // edit it was going to, before that one ever had it.
  bool ComFOCO = false;
  // A date refused by its box brought back what the entry held; until something is typed
  // again, leaving it does not fill in the working date either.
  bool DataRECUSADA = false;
  // The text the entry was last given or left with, its value accepted.
  QString TextoACEITO;
  // The last exit refused the entry's value.
  bool Recusado = false;
  // A year typed past the two places of the mask: its digits so far (the two shown
  // first) and the text shown while they were typed.
  QString AnoDIGITOS, AnoTEXTO;
  // The typed value whose refusal was told: leaving with it again is allowed quietly
  // (the save still refuses it), so that the user can correct it or close the form.
  QString ValorRECUSADOavisado;
  // The most characters the field's column keeps (0: none known) and the form it was
  // found for.
  qint32 LimiteCOLUNA = 0;
  QString LimiteFORMULARIO;
  // The characters the definition allows (the line edit's own limit, raised while a text
  // set by the program is longer, so that nothing is cut without a word).
  qint32 LimiteDEFINIDO = 32767;
  qint32 rLimiteTEXTO();
  // A fact of the columns the field is saved into (-1: none known), and the form it was
  // found for.
  struct ColunaLEMBRADA {
    qint32 Valor = -1;
    QString Formulario;
  };
  qint32 rDaCOLUNA(ColunaLEMBRADA& Lembrada,
                   qint32 (*Ler)(const QString& Formulario, const QString& TabelaDESTINO, const QString& Campo));
  // The most decimals a number column the field is saved into keeps.
  ColunaLEMBRADA DecimaisCOLUNA;
  qint32 rDecimaisGRAVADOs();
  // The fewest digits before the decimal mark a number column the field is saved into
  // keeps.
  ColunaLEMBRADA AlgarismosCOLUNA;
  qint32 rAlgarismosGRAVADOs();
  // What a number of the field may be: its definition, the columns it is saved into and
  // the kind its name gives it.
  RegraNUMERO rRegraNUMERO(const RegInfoControls& Slot);
  // SoALGARISMOS: false, after telling, for a text with anything but digits.
  bool recusarSEMalgarismos(const QString& Texto);
  // A refused date, told by its text and the entry's name.
  void rRecusarDATA(const QString& Texto);
  // The date the entry held when the user came into it comes back.
  void rDataANTERIOR();
  // One more digit of a four-digit year: the fourth takes the whole date or refuses it.
  void rDigitoANO(QChar Digito);
  // Whether a typed character has a place in the entry's mask of digits (always, for an
  // entry without a mask or with letters in its mask).
  bool rMascaraACEITA(QChar Caractere) const;
  // A paste that would make the text longer than its column keeps is refused in words.
  bool rColarCABE();
  // Enter's steps after the focus moved: the hook, the search, the next entry.
  void rPassosENTER(bool ComPROXIMO);
  bool Iniciado = false;
  QString MascaraEDICAO;
};
