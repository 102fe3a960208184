#pragma once
// The data copy form: a safety copy of the company's database into a local folder
// (with the program folder and the fiscal-document folders), or online, as a backup
// zipped into volumes of 720 KB sent by FTP into a folder of the support server named
// after the company's CNPJ. The server and its account are settings of the built-in
// value store; without a server the online copy is off and says so.
#include "entry/formulario.h"
#include "platform/ftp.h"

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TQuePASTA;

// The volume size of the online copy, in KB of 1000 bytes.
inline constexpr qint32 KBvolumeCOPIA = 720;

// "cnpj" + digits + "." + the weekday's name + "-": a copy made on the same weekday a
// week later replaces the older one.
QString rBaseVOLUMEsCOPIA(const QString& CNPJcpf, const QDate& Data);
// "/web/Downloads/CLIENTEs/cnpj" + digits.
QString rPastaFTPcopia(const QString& CNPJcpf);

// Connects and logs in, then creates the folder when it holds a value. False when the
// login failed (Erro says why); a folder that cannot be made is found by the uploads.
bool rConectFTP(platform::FtpSession& Sessao, const QString& PastaFTP, QString* Erro = nullptr);
// Deletes PastaFTP + "/" + FileFTP + NNN + ".ZIP" for NNN = 001 on, stopping at the
// first that cannot be deleted (the first missing one).
void rDeleteFTPfiles(platform::FtpSession& Sessao, const QString& PastaFTP, const QString& FileFTP);

// What a send of a volume set did: the names sent and those that failed.
struct EnvioVOLUMEs {
  QStringList Enviados;
  QStringList Falhos;
};
// Sends Pasta + Base + NNN + ".ZIP" for NNN = 001 on into PastaFTP; a missing number
// counts as a miss and the fourth miss ends the send. Antes runs before each number,
// AoENVIAR before each volume found is sent.
EnvioVOLUMEs rEnviarVOLUMEs(platform::FtpSession& Sessao, const QString& Pasta, const QString& Base,
                            const QString& PastaFTP, const std::function<void()>& Antes = {},
                            const std::function<void()>& AoENVIAR = {});

class TfrmCopiaSYS : public QDialog {
  Q_OBJECT
public:
  explicit TfrmCopiaSYS(QWidget* Pai = nullptr);

  // The controls, as the builder makes them.
  static FormularioDECLARADO rControles();

  QPushButton* sbCopiaOnLINE = nullptr;
  QPushButton* bbCANCELAR = nullptr;
  QPushButton* sbCopiaLOCAL = nullptr;
  QLabel* lbTEMPO = nullptr;
  QPlainTextEdit* mEXPLICACAO = nullptr;
  TQuePASTA* qpDESTINO = nullptr;
  QProgressBar* pbOnLINE = nullptr;
  QPlainTextEdit* mSTATUS = nullptr;
  QLabel* pnPROPAGANDA = nullptr;

  QString CNPJcpf;
  qint32 QtdFILEs = 0;
  QDateTime INICIO;
  QDateTime FIM;
  // The pause between the backup and the zip, in ms (the backup file settles).
  qint32 PausaANTESdoZIP = 4567;

  void sbCopiaLOCALClick();
  void sbCopiaOnLINEClick();
  void rMemoSTATUS();
  // The destination folder, with a final "/".
  QString rDESTINO() const;

private:
  // The common start of both copies; false when the user stops.
  bool rInicioCOPIA();
  // The status and the progress bar at the start and at the end of a copy.
  void rComecarCOPIA(qint32 Arquivos);
  void rFimCOPIA();
};

// The form (made on first use, kept until exit).
extern TfrmCopiaSYS*& frmCopiaSYS;
// Shown when an online copy is asked for a company without CNPJ or CPF digits: the
// copies are kept on the server in a folder named after them.
inline const QString CopiaONLINEsemCNPJsys = QStringLiteral(
    "A  COPIA  OnLINE  É  GUARDADA  NA  PASTA  DO  CNPJ / CPF  DA  EMPRESA .. A  EMPRESA  NÃO  TEM  CNPJ / CPF  "
    "CADASTRADO .. A  COPIA  LOCAL  PODE  SER  FEITA");
// Shows the copy form modally for the company of that CNPJ or CPF. A company without
// digits still gets its local copy; its online copy says why it cannot be made.
bool rShowCopiaSYS(const QString& cnpj);
