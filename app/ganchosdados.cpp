#include "app/ganchosdados.h"

#include "app/fv1.h"
#include "app/ganchos.h"
#include "core/estado/state.h"
#include "data/conexoes.h"

#include <QSqlQuery>

namespace {

bool papelEXISTE() {
  if (TipoDADOsSYS != IsFireBIRD || !rServidorCONECTADO(1)) return false;
  QSqlQuery q(rConexaoSERVIDOR(1));
  return q.exec(QStringLiteral("Select 1 From RDB$ROLES Where RDB$ROLE_NAME = 'SYSDBA'")) && q.next();
}

}  // namespace

void rInstalarGANCHOSdados() {
  GanchosSISTEMA& g = rGanchosSISTEMA();
  g.Conectar = [] { ConectarMAIN().rConectar(); };
  g.CriarMODULOsDADOS = [] { rCriarMODULOsDADOS(); };
  g.ModuloDADOSexiste = [] { return !fV1.isNull(); };
  // The role counts as made only when the database has it afterwards (Firebird 3
  // refuses a role named after its administrator).
  g.CriarROLE = [] {
    if (!fV1) return false;
    fV1->rCreateROLE();
    return papelEXISTE();
  };
}
