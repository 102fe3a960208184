#pragma once
// The start-up reaches screens and services that live in higher libraries (or have
// not been written yet) through these hooks, which programs/kovamar installs. A hook
// left empty is never stood in for: its step is skipped, said on the log
// ("kovamar.inicio") and noted in PassosIGNORADOsSYS.
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QMenuBar;

Q_DECLARE_LOGGING_CATEGORY(lcInicio)

struct GanchosSISTEMA {
  // Splash: shown at the beginning of the start-up, closed around the first-run form
  // and at its end.
  std::function<void()> MostrarSPLASH;
  std::function<void()> FecharSPLASH;
  // The two grid-button pop-ups.
  std::function<void()> CriarPOPUPs;
  // The first-run form, shown modally when there is no configuration file.
  std::function<void()> PrimeiraEXECUCAO;
  // The two printer dialogs, and the restore of their defaults.
  std::function<void()> CriarDIALOGOsIMPRESSORA;
  std::function<void()> RestaurarIMPRESSORA;
  // The start-up form that holds the connection component, and the connection of
  // every configured server.
  std::function<void()> CriarFormSTART;
  std::function<void()> Conectar;
  // The data modules; whether the main data module exists; the schema form whose
  // table declarations check and create every table.
  std::function<void()> CriarMODULOsDADOS;
  std::function<bool()> ModuloDADOSexiste;
  std::function<void()> CriarESQUEMA;
  // Told before each table the schema form checks or creates (n of Total, 1-based):
  // the start-up shows how far it is, and the windows keep painting meanwhile. Not a
  // step: nothing is noted when it is empty.
  std::function<void(qint32 n, qint32 Total)> ProgressoESQUEMA;
  // Told while the rows of an older installation's table file go into a table (Linhas of
  // Total, now and then and at the end): the start-up shows them with the table's
  // number. Not a step either.
  std::function<void(const QString& Tabela, qint64 Linhas, qint64 Total)> ProgressoLINHAS;
  // Told while such a file's rows are read, before they go in (Lidas of the Total records
  // its blocks hold, now and then and at the end). Not a step either.
  std::function<void(const QString& Tabela, qint64 Lidas, qint64 Total)> ProgressoLEITURA;
  // "Create ROLE SYSDBA" through the data module; true when it ran.
  std::function<bool()> CriarROLE;
  // Whether the first company names a master user and password (a login is due); no
  // answer when the companies could not be read.
  std::function<std::optional<bool>()> EmpresaPEDEsenha;
  // The login form: created, then shown modally.
  std::function<void()> CriarLOGIN;
  std::function<void()> ExibirLOGIN;
  // Builds the main menu into the menu bar.
  std::function<void(QMenuBar*)> CriarMainMENU;
};

// The hooks in use (empty until the program installs them).
GanchosSISTEMA& rGanchosSISTEMA();

// The steps skipped so far because their hook was empty, in order.
extern QStringList& PassosIGNORADOsSYS;
// Notes and logs a skipped step.
void rPassoIGNORADO(const QString& Passo);

// Runs the hook when it is set; otherwise notes the step as skipped. Answers whether
// it ran.
template <class... A>
bool rRodarGANCHO(const std::function<void(A...)>& Gancho, const QString& Passo,
                  std::type_identity_t<A>... Argumentos) {
  if (!Gancho) {
    rPassoIGNORADO(Passo);
    return false;
  }
  Gancho(std::forward<A>(Argumentos)...);
  return true;
}
