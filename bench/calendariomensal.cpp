// One month of the payables and receivables calendar over 10,000 receivables and
// payables due in its six weeks: the calendar's processing (select each side, sum per
// day, place the cells and totals) against one hand-written GROUP BY per side giving
// the same per-day totals. Both run in the same program, so their ratio holds on a
// shared machine.
#include "app/criatabelas.h"
#include "app/declaracoestabelas.h"
#include "app/fv1.h"
#include "app/tiotable.h"
#include "bench/ambiente.h"
#include "business/financeiro/tfrmpagarerecebermensal.h"
#include "core/datas/tdatetime.h"

#include <QDate>
#include <QSpinBox>

namespace {

constexpr int Linhas = 10000;

struct Ambiente : AmbienteFIREBIRD {
  Ambiente() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    ok = false;
    for (const char* nome : {"fReceber", "fPagar"}) {
      const DeclaracaoTABELA* d = rDeclaracaoTABELA(QString::fromLatin1(nome));
      if (!d) return;
      TabelasSYS << rEntradaCATALOGO(d->NOMEdaTABELAsys, d->NOMEdaTABELAusuario, d->Campos, d->Indices);
      const QString t = TabelasSYS.last().Tabela;
      if (!rCriarTABELAsql(1, t, t) || !rCriarINDICEsSQL(1, t, t, ArrayString{})) return;
    }
    // Half receivables, half payables, due from 25/02/2018 to 07/04/2018.
    for (const char* t : {"FRECEBER", "FPAGAR"})
      executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 5000) DO BEGIN "
                              "INSERT INTO %1 (PEDIDO, RAZ_SOCIAL, VALOR, EMISSAO, VENCIMENTO, GRUPO) "
                              "VALUES (:I, 'PARTE', MOD(:I, 97) + 0.5, DATE '2018-02-01', "
                              "DATEADD(MOD(:I, 42) DAY TO DATE '2018-02-25'), 'G' || MOD(:I, 9)); "
                              "I = I + 1; END END")
                   .arg(QString::fromLatin1(t)));
    if (!rCriarMODULOsDADOS()) return;
    DataSYS = dtFromQDate(QDate(2018, 3, 15));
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
    for (const char* t : {"FRECEBER", "FPAGAR"}) {
      QSqlQuery q(rConexaoSERVIDOR(1));
      q.setForwardOnly(true);
      q.prepare(QStringLiteral("SELECT VENCIMENTO, SUM(VALOR) FROM %1 WHERE VENCIMENTO >= ? AND VENCIMENTO <= ? "
                               "GROUP BY VENCIMENTO ORDER BY VENCIMENTO")
                    .arg(QString::fromLatin1(t)));
      q.addBindValue(QDate(2018, 2, 25));
      q.addBindValue(QDate(2018, 4, 7));
      if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
      int dias = 0;
      while (q.next()) {
        for (int c = 0; c < 2; ++c) benchmark::DoNotOptimize(q.value(c));
        ++dias;
      }
      if (dias != 42) return state.SkipWithError("dias");
    }
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_GroupByDireto)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_CalendarioMENSAL(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  TfrmPAGAReRECEBERmensal tela;
  tela.seMES->setValue(3);
  tela.seANO->setValue(2018);
  for (auto _ : state) {
    tela.rProcessamento();
    if (tela.DIAs.value(13).GB == nullptr) return state.SkipWithError("celulas");
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_CalendarioMENSAL)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
