/*
 * Fills the system and company hook records with lambdas that call the screens, and registers
 * three menu routines by name. Installing opens no form: each lambda runs when its hook or routine
 * is called.
 */
#include "screens/instalar.h"

#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "screens/tfrminiciarsys.h"
#include "screens/tfrmlibmp.h"
#include "screens/tfrmselectempresa.h"
#include "screens/tfrmsenhasys.h"
#include "screens/tfrmsplash.h"
#include "screens/tfrmtabelasauxs.h"

#include <QPlainTextEdit>

void rInstalarTELAS() {
  GanchosSISTEMA& g = rGanchosSISTEMA();
  g.PrimeiraEXECUCAO = [] { rExibirIniciarSYS(); };
  g.MostrarSPLASH = [] { rExibirSPLASH(rPastaSPLASH()); };
  g.FecharSPLASH = [] { rFecharSPLASH(); };
  g.ProgressoESQUEMA = [](qint32 n, qint32 Total) { rProgressoSPLASH(n, Total); };
  g.ProgressoLINHAS = [](const QString& Tabela, qint64 Linhas, qint64 Total) {
    rProgressoLINHASsplash(Tabela, Linhas, Total);
  };
  g.ProgressoLEITURA = [](const QString& Tabela, qint64 Lidas, qint64 Total) {
    rProgressoLEITURAsplash(Tabela, Lidas, Total);
  };
  g.EmpresaPEDEsenha = []() -> std::optional<bool> {
    bool lida = false;
    const bool pede = rEmpresaPEDEsenha(&lida);
    // An unread setting returns nullopt, so the caller can tell it from a read "no".
    if (!lida) return std::nullopt;
    return pede;
  };
  g.CriarLOGIN = [] { rCriarSenhaSYS(); };
  g.ExibirLOGIN = [] { rExibirSenhaSYS(); };

  GanchosEMPRESA& e = rGanchosEMPRESA();
  e.IniSelectEMPRESA = [] { rIniSelectEMPRESA(); };
  e.ExibirEMPRESA = [](QPlainTextEdit* Memo) {
    // The form is made first when there is none, because the next line dereferences it.
    if (!rFormSELECTempresa()) rIniSelectEMPRESA();
    rFormSELECTempresa()->mEMPRESA = Memo;
    rExibirEMPRESA(Memo, QString(), true);
  };
  rRegistrarROTINAmenu(QStringLiteral("rSelectEMPRESA"), [] { rSelectEMPRESA(); });
  rRegistrarROTINAmenu(QStringLiteral("rShowLibMP"), [] { rShowLibMP(); });
  // The name is the lookup key: rLibMPtabelasAUX calls this routine by the same text, so both must
  // change together.
  rRegistrarROTINAmenu(QStringLiteral("rShowTabelasAUXs"), [] { rShowTabelasAUXs(); });
}
