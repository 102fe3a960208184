#pragma once
// The system's modal message boxes. Each box is one form, made on first use and
// reused by every call until exit. Every modal show goes through the presenter, so
// that a run nobody watches never waits on a box.
//
// Fixed-button boxes (OK, SIM, NÃO shown per call; the answer is a flag):
// TfrmMenSmall, TfrmMenBIG, TfrmMenBIG2, TfrmMenBIG3, TfrmMenBIG4.
// Coded-button boxes (SIM, NÃO, OK, Cancelar laid out per call from button codes
// 1 to 4; the answer is the text of the button pressed): TfrmMensagem,
// TfrmPerguntaNEW (with a typed answer) and TfrmMenLISTA (with choices to tick).
#include "core/mensagens/caixas.h"
#include "core/types.h"
#include "platform/ticker.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class IDigitacao;
class IEscolhas;

// ---------------------------------------------------------------------------
// Fixed-button boxes.

class TfrmMenFIXO : public QDialog {
  Q_OBJECT
public:
  QPlainTextEdit* Memo = nullptr;
  QPushButton* BitBtnOK = nullptr;
  QPushButton* BitBtnSIM = nullptr;
  QPushButton* BitBtnNAO = nullptr;
  platform::Ticker TimerMENSAGEM;       // 3000 ms while shown modally: keeps the box in front
  bool Resposta = false;                // the answer: true for OK and SIM
  QPushButton* BotaoCLICADO = nullptr;  // the button that closed the box last
  bool EscolhaNAO = false;              // NÃO takes the focus when the box shows (Enter answers NÃO)

  // Shows or hides the three buttons, puts the text into the memo, sizes the memo
  // font by the box's rule and sets the answer to false.
  void rPreparar(const QString& Texto, bool SIM, bool NAO, bool OK);
  // Places SIM at left 8 and NÃO at 92 (or the other way round) and gives SIM the
  // tab position OrdemSIM among the three buttons.
  void rPosicionarSIMnao(bool SIMaESQUERDA, qint32 OrdemSIM);
  // The memo font size of the box's rule for a memo of Linhas lines and a text of
  // Comprimento characters.
  virtual qint32 rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const = 0;
  // The lines the memo shows for the text at its current font and width.
  qint32 rLinhasMEMO(const QString& Texto) const;

protected:
  TfrmMenFIXO(const QString& Nome, QSize Cliente, QRect Caixa, int TopoBOTOES, const QFont& FonteMEMO, qint32 Base);
  virtual void rAntesPREPARAR() {}
  // After the text and font are in the memo.
  virtual void rDepoisPREPARAR() {}
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
  void showEvent(QShowEvent* Evento) override;
  qint32 FonteBASE;  // the size the memo is measured at; 0 for none

private:
  void rClicar(QPushButton* Botao, bool Valor);
  void TimerMENSAGEMTimer();
};

class TfrmMenSmall final : public TfrmMenFIXO {
  Q_OBJECT
public:
  TfrmMenSmall();
  qint32 rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const override;
  // The one box, made on first use; null without a GUI application.
  static TfrmMenSmall* garantir();
};

class TfrmMenBIG final : public TfrmMenFIXO {
  Q_OBJECT
public:
  TfrmMenBIG();
  qint32 rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const override;
  static TfrmMenBIG* garantir();
};

class TfrmMenBIG2 final : public TfrmMenFIXO {
  Q_OBJECT
public:
  TfrmMenBIG2();
  qint32 rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const override;
  static TfrmMenBIG2* garantir();
  QLabel* iPARE = nullptr;  // the stop picture, hidden
};

class TfrmMenBIG3 final : public TfrmMenFIXO {
  Q_OBJECT
public:
  TfrmMenBIG3();
  qint32 rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const override;
  static TfrmMenBIG3* garantir();
  QLabel* iPARE = nullptr;
  QLabel* iPARE2 = nullptr;

protected:
  void rAntesPREPARAR() override;
};

class TfrmMenBIG4 final : public TfrmMenFIXO {
  Q_OBJECT
public:
  TfrmMenBIG4();
  qint32 rTamanhoFONTE(qint32 Linhas, qint32 Comprimento) const override;
  static TfrmMenBIG4* garantir();
  QLabel* iPARE = nullptr;

protected:
  // A text longer than the memo shows scrolls.
  void rDepoisPREPARAR() override;
};

extern QPointer<TfrmMenSmall> frmMenSmall;
extern QPointer<TfrmMenBIG> frmMenBIG;
extern QPointer<TfrmMenBIG2> frmMenBIG2;
extern QPointer<TfrmMenBIG3> frmMenBIG3;
extern QPointer<TfrmMenBIG4> frmMenBIG4;

// Prepare only: buttons shown as asked, text and font; nothing is shown.
void rMenSmallPREPARAR(const QString& Texto, bool SIM, bool NAO, bool OK);
void rMenBIGpreparar(const QString& Texto, bool SIM, bool NAO, bool OK);
void rMenBIG2preparar(const QString& Texto, bool SIM, bool NAO, bool OK);
void rPreparaMenBIG3(const QString& Texto, bool SIM, bool NAO, bool OK);
void rMenBIG4preparar(const QString& Texto, bool SIM, bool NAO, bool OK);

// Each line one memo line; the lines joined drive the font size.
void rMenBIG3(bool Esperar, const ArrayString& Linhas);

// Questions: true for SIM.
bool rMenSmallSIMnao(const QString& Texto);
bool rMenSmallNAOsim(const QString& Texto);  // NÃO at the left
// NÃO at the left and chosen: Enter answers NÃO (a question whose SIM cannot be undone).
bool rMenSmallNAOsimPADRAOnao(const QString& Texto);
bool rMenBIGsimNAO(const QString& Texto);
bool rMenBIG2naoSIM(const QString& Texto);
// The second confirmation of destructive actions, with the stop picture.
bool rMenBIG2simNAOb(const QString& Texto);
bool rMenBIG2simNAOlinhas(const ArrayString& Linhas);
// Largura 1 widens the box to 500, 6 to 1000, while it is open.
bool rMenBIG3simNAO(const ArrayString& Linhas, qint32 Largura);

// ---------------------------------------------------------------------------
// Coded-button boxes.

// Common to TfrmMensagem and TfrmMenLISTA: four button slots that take the text,
// glyph and width of the codes asked, in order.
class TfrmMenCODIGOs : public QDialog {
  Q_OBJECT
public:
  QPlainTextEdit* Memo = nullptr;
  QPushButton* BitBtnSIM = nullptr;
  QPushButton* BitBtnNAO = nullptr;
  QPushButton* BitBtnOK = nullptr;
  QPushButton* BitBtnCANCEL = nullptr;
  platform::Ticker TimerMENSAGEM;  // 3000 ms while shown modally
  QWidget* pBPMs = nullptr;        // hidden holder of the glyph sources
  QLabel* iSIM = nullptr;
  QLabel* iNAO = nullptr;
  QLabel* iOK = nullptr;
  QLabel* iCancel = nullptr;
  QList<QPushButton*> BOTOES;  // the slots: SIM, NÃO, OK, Cancelar
  qint32 FontSIZE = 12;
  QString Resultado;  // "SIM", "NAO", "OK" or "Cancelar"
  QString Variavel;
  QPushButton* BotaoCLICADO = nullptr;

  qint32 TopBOTAO = 0;  // top of the button row

  // Lays the slots out for the codes: the i-th slot takes the i-th code.
  void rBOTOES(const ArrayInteger& Codigos);

protected:
  TfrmMenCODIGOs(const QString& Nome, QSize Cliente, const std::array<int, 4>& Slots);
  std::array<int, 4> EsquerdaSLOT;  // the slots' left edges

private:
  void TimerMENSAGEMTimer();
};

class TfrmMensagem final : public TfrmMenCODIGOs {
  Q_OBJECT
public:
  TfrmMensagem();
  static TfrmMensagem* garantir();
  // Each element of Texto is one memo line. Without Modal the box is left open and
  // the answer is read when a button is pressed.
  QString rSimNAOcancel(const ArrayString& Texto, bool Modal);
  bool rSimOUnao(const ArrayString& Texto, bool Modal);
  bool rNaoOUsim(const ArrayString& Texto, bool Modal);
  void rAviso(const ArrayString& Texto, bool Modal);
};

class TfrmMenLISTA final : public TfrmMenCODIGOs {
  Q_OBJECT
public:
  TfrmMenLISTA();
  static TfrmMenLISTA* garantir();
  IEscolhas* meESCOLHAs = nullptr;  // the choice list (null without the entry controls)

  // Shows the choices and the text with OK and Cancelar. On OK the result is true
  // and RetornarESSEs (one value per choice, in the order of ESCOLHAs) becomes the
  // values of the ticked choices; otherwise it is false and RetornarESSEs is empty.
  bool rOKcancel(const ArrayString& ESCOLHAs, const ArrayString& TEXTO, ArrayString& RetornarESSEs, bool ESCOLHERsoUM);
  // The same with several choices allowed; makes the box when missing.
  static bool rOKcancel(const ArrayString& ESCOLHAs, const ArrayString& TEXTO, ArrayString& RetornarESSEs);
  // Fills the list and sizes the list, memo and form for the choices and the text.
  void rInicializar(const ArrayString& ESCOLHAs, const ArrayString& TEXTO);
};

class TfrmPerguntaNEW final : public QDialog {
  Q_OBJECT
public:
  TfrmPerguntaNEW();
  static TfrmPerguntaNEW* garantir();

  QPlainTextEdit* Memo = nullptr;
  QPushButton* BitBtnSIM = nullptr;
  QPushButton* BitBtnNAO = nullptr;
  QPushButton* BitBtnOK = nullptr;
  QPushButton* BitBtnCANCEL = nullptr;  // Esc presses it while it is shown
  platform::Ticker TimerBringToFront;   // 9000 ms while shown modally, whatever is active
  IDigitacao* dDIGITACAO = nullptr;     // the typed answer (null without the entry controls)
  QList<QPushButton*> BOTOES;
  qint32 FontSIZE = 10;
  QString Resultado;  // "SIM", "NAO", "OK" or "CANCELAR"
  QString Variavel;
  QPushButton* BotaoCLICADO = nullptr;

  // InfoDIGITE is the field-definition string of the typed answer.
  QString rSimNAOcancel(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal);
  bool rSimOUnao(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal);
  bool rNaoOUsim(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal);
  void rAviso(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal);
  // OK and Cancelar; the caller reads Resultado and the typed answer.
  void rAvisoCANCEL(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal);
  // OK and Cancelar with ResultDIGITE put into the typed answer and read back;
  // true for OK.
  bool rAvisoCANCEL(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal, QString& ResultDIGITE);
  // The typed answer as it stands.
  QString rDigitado() const;
  // Lays the buttons of the codes out from the left, in order.
  void rBOTOES(const ArrayInteger& Codigos);

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
  void keyPressEvent(QKeyEvent* Evento) override;

private:
  QString rExecutar(const ArrayString& Texto, const QString& InfoDIGITE, const ArrayInteger& Codigos, bool Modal,
                    QString* ResultDIGITE);
  void rGarantirDIGITACAO();
  qint32 TopBOTAO = 158;
  QString DigitadoSemCONTROLE;  // the typed answer when there is no entry control
};

extern QPointer<TfrmMensagem> frmMensagem;
extern QPointer<TfrmMenLISTA> frmMenLISTA;
extern QPointer<TfrmPerguntaNEW> frmPerguntaNEW;

// Makes TfrmMensagem when missing and asks SIM, NÃO or Cancelar modally.
void rMensagemSimNAOcancel(const ArrayString& Texto, QString& Resposta);
// Makes TfrmPerguntaNEW when missing and runs its first rAvisoCANCEL; the caller
// reads its Resultado and typed answer.
void rPerguntaAvisoCANCEL(const ArrayString& Texto, const QString& InfoDIGITE, bool Modal);

// Installs these forms as the boxes of core/mensagens/caixas.h.
void rUIinstalarCAIXAS();
