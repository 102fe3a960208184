#pragma once
// Small prompts that are neither messages nor register screens: the password prompt,
// the folder walker form and the report field-width dialog. Each is made on first use
// and kept until exit. The modal password prompt is answered through the presenter.
#include "core/types.h"
#include "platform/ticker.h"

#include <QDialog>
#include <QPointer>

class IDigitacao;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QTreeView;
class QFileSystemModel;
class QWidget;

// ---------------------------------------------------------------------------
// Password prompt.

class TfrmDigSENHA final : public QDialog {
  Q_OBJECT
public:
  TfrmDigSENHA();
  // The one prompt, made on first use; null without a GUI application.
  static TfrmDigSENHA* garantir();

  IDigitacao* dSENHA = nullptr;  // the entry of the data-entry framework, when installed
  QLineEdit* ME = nullptr;       // the edit the password is typed in
  QToolButton* sbOK = nullptr;
  platform::Ticker TimerSENHA;  // 3000 ms while shown: keeps the prompt in front
  QString SENHA;                // the text confirmed with OK

  // Shows the prompt modally (with Limpar, emptied first); the typed text, however
  // the prompt was closed.
  QString rExecutar(bool Limpar);
  void sbOKClick();

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  void TimerSENHATimer();
};

extern QPointer<TfrmDigSENHA> frmDigSENHA;

// The password prompt, cleared first when Limpar; Digitado receives the typed text.
void rDigSENHA(bool Limpar, QString& Digitado);

// ---------------------------------------------------------------------------
// Folder walker (the folder tree itself is listed by rGetPATHeSUBpastas).

class TfrmGetPATHsubs final : public QWidget {
  Q_OBJECT
public:
  TfrmGetPATHsubs();
  static TfrmGetPATHsubs* garantir();

  QTreeView* dlbPath = nullptr;  // the folders
  QFileSystemModel* Pastas = nullptr;
  QPlainTextEdit* mPath = nullptr;  // the walked folders
  QWidget* pBOTAO = nullptr;
  QComboBox* dcbPath = nullptr;      // the drives (roots), bound to dlbPath
  QRadioButton* rbLinhas = nullptr;  // one folder per line
  QRadioButton* rbTexto = nullptr;   // the folders one after the other
  QPushButton* bbOK = nullptr;

  // Empties the memo and writes the folder chosen in dlbPath and every folder below
  // it, each followed by ";".
  void bbOKClick();
  // The folder chosen in dlbPath (the drive's root when none is).
  QString rPastaESCOLHIDA() const;
};

extern QPointer<TfrmGetPATHsubs> frmGetPATHsubs;

// ---------------------------------------------------------------------------
// Report field widths. The report component fills the grid, shows the dialog and
// reads it back.

class TfrmRelatoAUX final : public QDialog {
  Q_OBJECT
public:
  TfrmRelatoAUX();
  static TfrmRelatoAUX* garantir();

  QTableWidget* sbTamanhoCAMPOs = nullptr;  // column 0 the field labels, 1 their widths
  QWidget* pBOTAO = nullptr;
  QRadioButton* rrRETRATO = nullptr;
  QRadioButton* rrPAISAGEM = nullptr;
  QRadioButton* rrPADRAO = nullptr;
  QLabel* lbTamFONTE = nullptr;
  QLineEdit* leTamFONTE = nullptr;  // the font size
  QPushButton* bbOK = nullptr;
  bool IsOK = false;              // closed with OK
  QList<QLineEdit*> LABELsEDITs;  // 987 places from creation

  void bbOKClick();
};

extern QPointer<TfrmRelatoAUX> frmRelatoAUX;
// Why the dialog is wanted: 21 when the report preview asked for it.
extern qint32 PedidoRelatoAUX;
inline constexpr qint32 PedidoRelatoAUXpreview = 21;

// Makes the dialog when missing, clears IsOK and the request code.
void rRelatoAUX();
