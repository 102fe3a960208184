// Receivables of one client totalled per receipt day over a year of 10,000 receivables:
// the report screen's data step (filter, range, the totals ready for the report) against
// one hand-written GROUP BY on the server reading every total. Both run in the same
// program, so their ratio holds on a shared machine.
#include "app/declaracoestabelas.h"
#include "app/criatabelas.h"
#include "app/fv1.h"
#include "app/tiotable.h"
#include "bench/ambiente.h"
#include "core/datas/tdatetime.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "entry/combos/opcoes.h"
#include "entry/datas/tdigdata.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/screens/tfrmsreceberporcliente.h"
#include "reports/screens/tperiodo.h"

#include <QDate>
#include <QRadioButton>

namespace {

constexpr int Linhas = 10000;

// FRECEBER as the schema declares it, 10,000 receivables of client 7 received over
// 2024 (a few per day), and the data module.
struct Ambiente : AmbienteFIREBIRD {
  Ambiente() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    ok = false;
    const DeclaracaoTABELA* d = rDeclaracaoTABELA(QStringLiteral("fReceber"));
    if (!d) return;
    TabelasSYS = {rEntradaCATALOGO(d->NOMEdaTABELAsys, d->NOMEdaTABELAusuario, d->Campos, d->Indices)};
    if (!rCriarTABELAsql(1, TabelasSYS[0].Tabela, TabelasSYS[0].Tabela) ||
        !rCriarINDICEsSQL(1, TabelasSYS[0].Tabela, TabelasSYS[0].Tabela, ArrayString{}))
      return;
    executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
        "INSERT INTO FRECEBER (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, VALOR, EMISSAO, VENCIMENTO, RECEBIMENTO, DESCRICAO) "
        "VALUES (:I, 7, 'CLIENTE SETE', MOD(:I, 97) + 0.5, DATE '2024-01-01', DATEADD(MOD(:I, 366) DAY TO DATE "
        "'2024-01-01'), DATEADD(MOD(:I * 7, 366) DAY TO DATE '2024-01-01'), 'PARCELA ' || :I); I = I + 1; END END"));
    if (!rCriarMODULOsDADOS()) return;
    DataSYS = dtFromQDate(QDate(2024, 12, 31));
    ok = true;
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

void BM_GroupByDireto(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT RECEBIMENTO, SUM(VALOR), COUNT(*) FROM FRECEBER WHERE NUM_CLIENTE = ? AND "
                       "RECEBIMENTO >= ? AND RECEBIMENTO <= ? GROUP BY RECEBIMENTO ORDER BY RECEBIMENTO"));
    q.addBindValue(7);
    q.addBindValue(QDate(2024, 1, 1));
    q.addBindValue(QDate(2024, 12, 31));
    if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
    int dias = 0;
    while (q.next()) {
      for (int c = 0; c < 3; ++c) benchmark::DoNotOptimize(q.value(c));
      ++dias;
    }
    if (dias != 366) return state.SkipWithError("dias");
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_GroupByDireto)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_TelaTotalPorDIA(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  TfrmsReceberPORcliente tela;
  tela.Periodo->ddDataINI->ME->rTextoDIRETO(QStringLiteral("01/01/2024"));
  tela.Periodo->ddDataFIM->ME->rTextoDIRETO(QStringLiteral("31/12/2024"));
  tela.sdNUM_Cliente->ME->setText(QStringLiteral("7"));
  tela.rbQUITACAO->setChecked(true);
  tela.eQuais->rEscolher(1);
  tela.eTotalizar->rEscolher(1);
  for (auto _ : state) {
    if (!tela.rDADOS() || !tela.DadosQs || tela.DadosQs->rRecordCount() != 366)
      return state.SkipWithError("totais por dia");
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_TelaTotalPorDIA)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
