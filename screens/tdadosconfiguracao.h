#pragma once
// The server configuration frame: where a database server's data lives, its host and
// administrator, the kind of database and the access library, and the server's
// operating system. Its save writes them to the server's section ("SERVIDOR" + number)
// of the configuration file.
#include "entry/formulario.h"

#include <QFrame>

class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
class TDigite;
class TmultESCOLHA;
class TQuePASTA;

// The database kinds and access libraries offered, each "text;ON" for the default.
extern const QStringList TiposARQUIVOconfiguracao;
extern const QStringList MetodosACESSOconfiguracao;

// The alias of a database kind: the first name contained in the kind's text (letter
// case aside), Firebird's for every other kind.
QString rAliasDOtipo(const QString& TipoARQUIVO);

// The frame's height, which the forms holding it lay out below.
inline constexpr int AlturaDADOsCONFIGURACAO = 476;

// A folder typed in the set-up as it is stored: a relative one taken from the program
// folder (the program's own restarts run from anywhere), with a final "/". A folder on a
// server ("host:path", or NoSERVIDOR) is kept as typed but must be complete there. Empty,
// with Erro, for a line break or another control character, or a relative server folder.
QString rPastaCONFIGURACAO(const QString& Texto, bool NoSERVIDOR, QString& Erro);

class TDADOsCONFIGURACAO : public QFrame {
  Q_OBJECT
  Q_PROPERTY(int NUMEROdaREPLICA READ getNUMEROdaREPLICA WRITE setNUMEROdaREPLICA)
  Q_PROPERTY(QString ArquivoINI READ getArquivoINI WRITE setArquivoINI)
public:
  explicit TDADOsCONFIGURACAO(QWidget* Dono = nullptr);

  // The controls, as the builder makes them.
  static FormularioDECLARADO rControles();

  TQuePASTA* qpDirDADOS = nullptr;
  QPlainTextEdit* mExemplos = nullptr;
  TDigite* dServidor = nullptr;
  TDigite* dUsuario = nullptr;
  TDigite* dSenha = nullptr;
  QGroupBox* rgAcessoTABELAS = nullptr;
  QRadioButton* rbDireto = nullptr;
  QRadioButton* rbIndireto = nullptr;
  TmultESCOLHA* meTipoARQUIVO = nullptr;
  TmultESCOLHA* meMetodoACESSO = nullptr;
  QGroupBox* rgSOserver = nullptr;
  QRadioButton* rbWindows = nullptr;
  QRadioButton* rbLinux = nullptr;

  qint32 NUMdaREPLICA = 0;
  QString FileINI = QStringLiteral("RODAVO2.INI");
  QString PathFILEini;
  QString DirDADOS;
  QString AliasNAME;
  QString SERVIDOR;
  QString DISCO;  // the root the default folders hang from: the program folder

  int getNUMEROdaREPLICA() const { return NUMdaREPLICA; }
  void setNUMEROdaREPLICA(int v) { NUMdaREPLICA = v; }
  QString getArquivoINI() const { return FileINI; }
  void setArquivoINI(const QString& v) { FileINI = v; }

  // The chosen item of a single-choice list; empty when none is ticked.
  static QString rEscolhido(TmultESCOLHA* Lista);
  // Puts the data folder in the form it is stored in (rPastaCONFIGURACAO); false, with
  // the reason, when it cannot be stored.
  bool rConferirPASTA(QString& Erro);
  // Writes the server's section; nothing when the data folder is empty or cannot be
  // stored (rConferirPASTA). True when it wrote or had nothing to write.
  bool rSave();

private:
  void rSetAliasNAME();
};
