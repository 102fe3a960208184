#pragma once
// The utility's window: repairs the database file with the Firebird tools, has the
// main program update the structure, and updates the installation from the maker's
// site. Driven by its buttons or by the command line ("ATUALIZAR" or "CORRIGIR"; the
// password comes in the environment variable SALDRIX_SENHA or as the second argument).
#include "core/types.h"
#include "entry/formulario.h"
#include "repair/manifesto.h"

#include <QMap>
#include <QSet>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TDigite;
class TQuePASTA;

class TfrmSaldrix : public QWidget {
  Q_OBJECT
public:
  // Argumentos: the command line without the program ("ATUALIZAR", password, ...).
  explicit TfrmSaldrix(const QStringList& Argumentos = {}, QWidget* Pai = nullptr);
  ~TfrmSaldrix() override;

  // The controls, as the builder makes them.
  static FormularioDECLARADO rControles();

  TQuePASTA* qpDirARQUIVO = nullptr;
  TDigite* dNomeARQUIVO = nullptr;
  TDigite* dSENHA = nullptr;
  TDigite* dSEGUNDOs = nullptr;
  TDigite* dSEGs = nullptr;
  QCheckBox* cbCorrigiDADOs = nullptr;
  QCheckBox* cbRodaMAIN = nullptr;
  QCheckBox* cbFORCAR = nullptr;
  QPushButton* sbCorrigirLOCAL = nullptr;
  QPushButton* sbUpDATE = nullptr;
  QPushButton* bbCANCEL = nullptr;
  QPlainTextEdit* mMENSAGEM = nullptr;
  QTimer TimerAUTO;

  QString PastaEXE;
  bool CANCEL = false;
  bool AutoCORRIGIR = false;
  QString MENSAGEM;
  QString DirBASE;  // the base folder, ending in "/"
  // The main program's work folder, where its schema-check caches live: [SISTEMA]
  // "DirTRAB" of the base folder's configuration file, else the base folder.
  QString DirTRAB;
  QStringList Argumentos;
  // Why the last repair or structure update failed, in the user's words; empty when
  // nothing failed.
  QString MotivoFALHA;

  // Texts of the form's fields.
  QString rPastaDADOS() const;
  QString rNomeARQUIVO() const;
  qint32 rSEGUNDOs() const;
  qint32 rSEGs() const;

  void rGetDirEXE(const QString& NomeEXE);
  void rMensagemLOCAL(qint32 FontSIZE, const QString& TEXTO);
  // Adds a line to the memo (progress of the jobs).
  void rMensagemMAIS(const QString& TEXTO);
  // A result or an error for the user: a box in manual mode; in the unattended run,
  // which nobody watches, a line in the memo and on the log instead of a box that
  // would wait for a click.
  void rAVISO(const QString& TEXTO);
  // A folder of the base folder's configuration file ("/" inside, final "/"); empty
  // when the key is unset.
  QString rPastaCONFIGURADA(const QString& Secao, const QString& Chave) const;
  void rStartUpDATE();
  void TimerAUTOTimer();
  void bbCANCELClick();
  bool rSenhaCONFERE();

  // Repair (with the structure update).
  void sbCorrigirLOCALClick();
  void rCorrigirLOCALclick();
  bool rCorrigirLOCAL(bool DelayFIX, bool MenOK);
  bool rAtualizarESTRUTURA(qint32 n);
  void rAjustarSEGUNDOs();
  // The candidate folders of the data folder (listed in the memo).
  ArrayString rPastasCANDIDATAs();

  // Update.
  void sbUpDATEClick();
  // False when the update could not run (no site, no key, manifest refused) or a
  // file failed; the failures are in FalhasUPDATE.
  bool rUpDATE(bool SobreESCREVER);
  QStringList FalhasUPDATE;     // relative names whose fetch failed
  QStringList RecusadosUPDATE;  // names refused: outside the work folder or unsigned

protected:
  void closeEvent(QCloseEvent* Evento) override;
  void showEvent(QShowEvent* Evento) override;

private:
  // Repair of one folder; true when its restored file is in place.
  bool rCorrigirPASTA(const QString& F, const QString& D, const QString& Dia, bool DelayFIX, bool MenOK);
  struct Execucao {
    bool iniciou = false;
    bool terminou = false;
    int codigo = -1;
    QByteArray saida;
  };
  Execucao rFerramenta(const QString& Nome, const QStringList& Args, const QString& Banco);
  void rApagarCACHEs();
  void rFecharMAIN();

  // Update steps.
  bool rBaixarARQUIVO(QStringList& Falhas, const QString& Nome, bool Sempre);
  void rBaixarLOGO(QStringList& Falhas, const QString& Nome);
  void rBaixarLISTA(QStringList& Falhas, const QString& Lista, const QString& Pasta);
  void rBaixarARQUIVOsSISTEMA(QStringList& Falhas);
  void rGuardarSERVIDORES(QStringList& Servidores);
  void rRestaurarSERVIDORES(const QStringList& Servidores);
  void rTrocarEXE(const QString& X);
  QString rPastaTRABALHO() const;

  bool SobreESCREVER = false;
  bool ExecutouUPDATE = false;  // the manifest verified and the job ran to its end
  QString SiteUPDATE;
  bool MostrouSENHA = false;
  Manifesto ManifestoUPDATE;
  QProcess Principal;  // the main program during the structure update
  // The dated folders and moved-aside files this process made: a second repair of the
  // same job keeps them.
  QSet<QString> CopiasPROPRIAs;
  QStringList RemovidosREPARO;  // the lines naming what earlier runs' leftovers went
};
