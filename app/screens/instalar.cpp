#include "app/screens/instalar.h"

#include "app/ganchos.h"
#include "app/menuprincipal.h"
#include "app/screens/tfrminiciarsys.h"
#include "app/screens/tfrmlibmp.h"
#include "app/screens/tfrmselectempresa.h"
#include "app/screens/tfrmsenhasys.h"
#include "app/screens/tfrmsplash.h"
#include "app/screens/tfrmtabelasauxs.h"

#include <QPlainTextEdit>

void rInstalarTELAS() {
  GanchosSISTEMA& g = rGanchosSISTEMA();
  g.PrimeiraEXECUCAO = [] { rExibirIniciarSYS(); };
  g.MostrarSPLASH = [] { rExibirSPLASH(rPastaSPLASH()); };
  g.FecharSPLASH = [] { rFecharSPLASH(); };
  g.EmpresaPEDEsenha = [] { return rEmpresaPEDEsenha(); };
  g.CriarLOGIN = [] { rCriarSenhaSYS(); };
  g.ExibirLOGIN = [] { rExibirSenhaSYS(); };

  GanchosEMPRESA& e = rGanchosEMPRESA();
  e.IniSelectEMPRESA = [] { rIniSelectEMPRESA(); };
  e.ExibirEMPRESA = [](QPlainTextEdit* Memo) {
    if (!rFormSELECTempresa()) rIniSelectEMPRESA();
    rFormSELECTempresa()->mEMPRESA = Memo;
    rExibirEMPRESA(Memo, QString(), true);
  };
  rRegistrarROTINAmenu(QStringLiteral("rSelectEMPRESA"), [] { rSelectEMPRESA(); });
  rRegistrarROTINAmenu(QStringLiteral("rShowLibMP"), [] { rShowLibMP(); });
}
