#pragma once
// The splash: a borderless picture in the middle of the screen while the start-up
// works. The picture is drawn at random from the "*.JPG" files of the program
// folder's "BitMaps/LOGOTIPO/Splash/" (the folder found whatever its letter case).
// With "OCULTAR" as the program's first argument the form is made but never shown.
#include "entry/formulario.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLabel;
class QProgressBar;

// Where the splash pictures live, inside the program folder.
inline const QString PastaSPLASH = QStringLiteral("BitMaps/LOGOTIPO/Splash/");

class TfrmSplash : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSplash(QWidget* Dono = nullptr);

  // The controls, as the builder makes them.
  static FormularioDECLARADO rControles();

  QLabel* ERRO = nullptr;           // hidden and disabled until rShowERRO
  QLabel* SplashRodavo2 = nullptr;  // the picture shown
  QString ArquivoEXIBIDO;           // the file loaded into SplashRodavo2; empty for none
  // How far the start-up is while it checks and creates the tables (hidden until then).
  QLabel* lbPROGRESSO = nullptr;
  QProgressBar* pbPROGRESSO = nullptr;
  // The table count last written there.
  qint32 TabelaPROGRESSO = 0;
  qint32 TabelasPROGRESSO = 0;

  // Shows ERRO in place of the splash picture, repainted four times 99 ms apart.
  void rShowERRO();
  // Centres the form on the screen it is on.
  void rCentralizar();

  // Places the progress text over the bar, as tall as its words need at the form's width.
  void rPosicionarPROGRESSO();

protected:
  void resizeEvent(QResizeEvent* Evento) override;
};

// The splash while the system runs; null when there is none.
extern QPointer<TfrmSplash>& frmSplash;

// Makes the splash when missing and loads a picture drawn from the folder; shows it
// unless Ocultar. Failures are ignored: the splash then shows no picture.
void rExibirSPLASH(const QString& Pasta, bool Ocultar);
// The same, hidden when the program's first argument is "OCULTAR".
void rExibirSPLASH(const QString& Pasta);
// The splash folder of the program folder, found whatever its letter case; empty when
// there is none.
QString rPastaSPLASH();
// Closes and frees the splash.
void rFecharSPLASH();
// The start-up's table n of Total: written on the splash when it is shown; the
// program's visible windows are repainted either way, so that none stands frozen
// meanwhile. No event is handled: no timer or queued call runs inside the schema pass.
void rProgressoSPLASH(qint32 n, qint32 Total);
// The rows of the table being made that came in so far (Linhas of Total), written on the
// splash after its table count; repainted as rProgressoSPLASH does.
void rProgressoLINHASsplash(const QString& Tabela, qint64 Linhas, qint64 Total);
// The rows of the table's older file read so far (Lidas of Total), before they go in;
// written and repainted the same way.
void rProgressoLEITURAsplash(const QString& Tabela, qint64 Lidas, qint64 Total);

// Fills Lista with the names of the folder's entries that match the mask (Windows
// rules, ";" between masks): the normal files, or with ComOCULTOs also hidden and
// read-only ones; each name prefixed with the folder when ComPATH. A folder that
// cannot be read leaves the list empty.
void rListaARQUIVOS(const QString& Pasta, const QString& Mascara, QStringList& Lista, bool ComPATH, bool ComOCULTOs);
