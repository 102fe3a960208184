// The table component's conditional delete on an embedded Firebird file: removing the
// 5,000 odd-numbered rows of a 10,000-row table with rDelete(QUANTIDADE, ">", ...) on
// an open table, against one prepared DELETE by key run for each of those rows in one
// transaction, and against one DELETE ... WHERE QUANTIDADE > 0.5 doing the same in one
// statement. The target is 1.5 times the prepared deletes at most.
#include "bench/ambiente.h"
#include "core/catalogo/catalogo.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tts.h"

namespace {

constexpr int Linhas = 10000;

// FPRODUTO with 10,000 rows: NUMREGISTRO 1..10000, QUANTIDADE 1 for odd rows and 0
// for even ones.
struct Ambiente : AmbienteFIREBIRD {
  Ambiente()
      : AmbienteFIREBIRD({"CREATE TABLE FPRODUTO (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                          "CODIGO VARCHAR(30), QUANTIDADE NUMERIC(16,4))",
                          "CREATE INDEX FPRODUTO__ONUMREGISTRO ON FPRODUTO (NUMREGISTRO)"}) {
    if (!ok) return;
    TabelasSYS = {
        tabelaCATALOGADA(QStringLiteral("FPRODUTO"), QStringLiteral("Código;CODIGO;C;30;0;Qtd;QUANTIDADE;N;16;4;"))};
  }
  bool encher() {
    QSqlQuery q(rConexaoSERVIDOR(1));
    return q.exec(QStringLiteral("DELETE FROM FPRODUTO")) &&
           q.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 10000) DO BEGIN "
                                 "INSERT INTO FPRODUTO VALUES ('U' || :I, :I, 'C' || :I, MOD(:I, 2)); I = I + 1; "
                                 "END END"));
  }
  qint64 restantes() {
    QSqlQuery q(rConexaoSERVIDOR(1));
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM FPRODUTO")) && q.next() ? q.value(0).toLongLong() : -1;
  }
};

// Wall time beside the CPU time of the whole process (the engine's threads included).
void medir(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(5)->Repetitions(3);
  b->ReportAggregatesOnly(true);
}

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

void BM_DeletePreparadoPorChave(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    state.PauseTiming();
    if (!a.encher()) return state.SkipWithError("encher");
    state.ResumeTiming();
    QSqlDatabase db = rConexaoSERVIDOR(1);
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM FPRODUTO WHERE NUMREGISTRO = ?"));
    for (int i = 1; i <= Linhas; i += 2) {
      q.bindValue(0, i);
      if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
    }
    db.commit();
    state.PauseTiming();
    if (a.restantes() != Linhas / 2) return state.SkipWithError("restantes");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * Linhas / 2);
}
BENCHMARK(BM_DeletePreparadoPorChave)->Apply(medir);

void BM_DeleteUmWHERE(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    state.PauseTiming();
    if (!a.encher()) return state.SkipWithError("encher");
    state.ResumeTiming();
    QSqlDatabase db = rConexaoSERVIDOR(1);
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM FPRODUTO WHERE QUANTIDADE > ?"));
    q.bindValue(0, 0.5);
    if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
    db.commit();
    state.PauseTiming();
    if (a.restantes() != Linhas / 2) return state.SkipWithError("restantes");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * Linhas / 2);
}
BENCHMARK(BM_DeleteUmWHERE)->Apply(medir);

void BM_TTsDeleteCondicional(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  TTs t;
  t.rInicializacao(QStringLiteral("FPRODUTO"));
  for (auto _ : state) {
    state.PauseTiming();
    t.rClose();
    if (!a.encher()) return state.SkipWithError("encher");
    t.rIniTable(QStringLiteral("oNumREGISTRO"));
    if (!t.rIsOPEN()) return state.SkipWithError("rIniTable");
    state.ResumeTiming();
    if (!t.rDelete(QStringLiteral("QUANTIDADE"), QStringLiteral(">"), 0.5)) return state.SkipWithError("rDelete");
    state.PauseTiming();
    if (a.restantes() != Linhas / 2) return state.SkipWithError("restantes");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * Linhas / 2);
}
BENCHMARK(BM_TTsDeleteCondicional)->Apply(medir);

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
