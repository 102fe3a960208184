// The stock-object services of the SQL services: the name lists, the drop before a
// stock column is widened, and the presence check.
#include "core/estado/fechar.h"
#include "data/logdados.h"
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/comandosql.h"
#include "data/dataset.h"
#include "data/estoque.h"
#include "data/fv2.h"
#include "data/tqsepca.h"

namespace {

// Runs one statement of the stock objects through the reduced query as it is bound;
// with Transacao in a transaction of its own. Failures are expected and ignored.
bool executarESTOQUE(TQsEPCA& Q, const QString& SQL, bool Transacao) {
  rRegistrarCOMANDO(SQL);
  if (!Transacao) return Q.rExecSQL(SQL, false);
  TransacaoCOMPONENTE transacao(Q);
  return Q.rExecSQL(SQL, false) && transacao.Confirmar();
}

}  // namespace

void TfV2::rSTOREDprocedureNAMEs() {
  STOREDprocNAMEsOLD = rProcedimentosESTOQUEantigos();
  STOREDprocNAMEs = rProcedimentosESTOQUE();
}

void TfV2::rDeleteSTOREDprocedureFireBIRD(const QString& NOMEdaTABELAsys) {
  QString naoMESMO;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("NAOMESMO"), naoMESMO);
  if (naoMESMO.trimmed() == QLatin1String("S")) return;
  // Only the stock tables carry the stock objects; widening any other table drops
  // nothing, and a later stock widening still drops them.
  if (!rTabelaDEestoque(NOMEdaTABELAsys)) return;
  rSTOREDprocedureNAMEs();
  for (qint32 n = 1; n < ServidoresSYS.size(); ++n) {
    try {
      QsEPCAsys->rClose();
      QsEPCAsys->rInicializacao(NOMEdaTABELAsys);
      QsEPCAsys->rSetSERVER(n);
      for (int passo = 0; passo < 2; ++passo) {
        for (qsizetype i = STOREDprocNAMEsOLD.size() - 1; i >= 0; --i)
          executarESTOQUE(*QsEPCAsys, QStringLiteral("DROP PROCEDURE ") + STOREDprocNAMEsOLD[i], true);
        for (const QString& nome : std::as_const(STOREDprocNAMEsOLD))
          executarESTOQUE(*QsEPCAsys, QStringLiteral("DROP PROCEDURE ") + nome, true);
        for (const QString& gatilho : rGatilhosESTOQUE())
          for (int vez = 0; vez < 2; ++vez)
            executarESTOQUE(*QsEPCAsys, QStringLiteral("DROP TRIGGER ") + gatilho, false);
        for (qsizetype i = STOREDprocNAMEs.size() - 1; i >= 0; --i)
          executarESTOQUE(*QsEPCAsys, QStringLiteral("DROP PROCEDURE ") + STOREDprocNAMEs[i], true);
        for (const QString& nome : std::as_const(STOREDprocNAMEs))
          executarESTOQUE(*QsEPCAsys, QStringLiteral("DROP PROCEDURE ") + nome, true);
      }
      rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("EXECPROCEDURE"), QStringLiteral("S"));
      JaDROP = true;
    } catch (...) {
      // A failure on one server goes on with the next.
      rUTILlogFALHA(lcDados, QStringLiteral("derrubar os procedimentos de estoque no servidor ") + QString::number(n));
    }
  }
  QsEPCAsys->rSetSERVER(ServidorEMPRESAsys);
}

void TfV2::rVerSTOREDprocedureFireBIRD(const QString& NOMEdaTABELAsys) {
  QsEPCAsys->rClose();
  QsEPCAsys->rInicializacao(NOMEdaTABELAsys);
  // Without a catalogue read there is nothing to judge by: a failed read restarts
  // nothing (it would restart on every start).
  if (!QsEPCAsys->rExecSQL(QStringLiteral("select rdb$procedure_name from rdb$procedures"), false)) return;
  rSTOREDprocedureNAMEs();
  ArrayString faltam = STOREDprocNAMEs;
  if (TDataSet* d = QsEPCAsys->rDataSET()) {
    for (d->First(); !d->Eof(); d->Next()) {
      const QString nome = d->Fields().value(0) ? d->Fields().value(0)->AsString().trimmed() : QString();
      for (QString& f : faltam)
        if (rUTILigual(rUTILsemACENTOs(f), rUTILsemACENTOs(nome))) f.clear();
    }
  }
  QsEPCAsys->rClose();
  if (faltam.join(QString()).size() > 3) {
    rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("EXECPROCEDURE"), QStringLiteral("S"));
    rUTILreiniciarSISTEMA();
  }
}
