// How reading a table in index order grows with the table: 1,000, 10,000 and 100,000
// rows read through TTs.rIniTable on the two-field index and through a plain
// QSqlQuery select with that ORDER BY, on an embedded Firebird file. Each run also
// counts the pages the engine read from disk ("leituras"): once the table outgrows the
// engine's cache they jump and the time grows faster than the rows.
#include "bench/ambiente.h"
#include "core/texto/sqltext.h"
#include "data/dataset.h"
#include "data/tts.h"

#include <QSqlRecord>

namespace {

const int Tamanhos[] = {1000, 10000, 100000};

QString tabela(int Linhas) { return QStringLiteral("FESCALA%1").arg(Linhas); }

// One table per size, its rows in an order the index does not follow, catalogued with
// the index (CODIGO, GRUPO).
struct Ambiente : AmbienteFIREBIRD {
  Ambiente() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    for (int n : Tamanhos) {
      const QString t = tabela(n);
      const QStringList comandos = {
          QStringLiteral("CREATE TABLE %1 (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                         "NUM_PRODUTO INTEGER, CODIGO VARCHAR(30), GRUPO VARCHAR(24), DESCRICAO VARCHAR(40), "
                         "QUANTIDADE NUMERIC(16,4))")
              .arg(t),
          QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %2) DO BEGIN "
                         "INSERT INTO %1 VALUES ('U' || :I, :I + 1, :I + 1, 'C' || MOD(:I * 7919, %2), "
                         "'G' || MOD(:I, 7), 'PRODUTO ' || :I, :I * 1.5); I = I + 1; END END")
              .arg(t)
              .arg(n),
          // The indexes under the names the system gives them (a long name is shortened
          // to a sum of its letters), as the schema pass makes them.
          QStringLiteral("CREATE INDEX %1 ON %2 (CODIGO, GRUPO)")
              .arg(rUTILnomeINDICEtabela(t, {QStringLiteral("CODIGO"), QStringLiteral("GRUPO")}), t),
          QStringLiteral("CREATE INDEX %1 ON %2 (NUMREGISTRO)")
              .arg(rUTILnomeINDICEtabela(t, {QStringLiteral("NumREGISTRO")}), t)};
      for (const QString& sql : comandos) {
        QSqlQuery q(rConexaoSERVIDOR(1));
        if (!q.exec(sql)) {
          std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
          ok = false;
          return;
        }
      }
      TabelasSYS << tabelaCATALOGADA(t, QStringLiteral("Num;NUM_PRODUTO;N;8;0;Código;CODIGO;C;30;0;Grupo;GRUPO;C;24;0;"
                                                       "Descrição;DESCRICAO;C;40;0;Qtd;QUANTIDADE;N;16;4;"));
      rUTILaddINDICE(TabelasSYS.last().INDICES, {QStringLiteral("CODIGO"), QStringLiteral("GRUPO")}, t);
    }
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

// Pages this attachment has read from disk so far.
qint64 leituras() {
  QSqlQuery q(rConexaoSERVIDOR(1));
  if (!q.exec(QStringLiteral("SELECT I.MON$PAGE_READS FROM MON$ATTACHMENTS A JOIN MON$IO_STATS I "
                             "ON I.MON$STAT_ID = A.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION")) ||
      !q.next())
    return 0;
  return q.value(0).toLongLong();
}

void contar(benchmark::State& state, qint64 inicio, int Linhas) {
  state.counters["leituras"] = benchmark::Counter(double(leituras() - inicio), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * Linhas);
}

void BM_SelectOrdenado(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const int Linhas = int(state.range(0));
  const QString sql = QStringLiteral("SELECT * FROM %1 ORDER BY CODIGO, GRUPO").arg(tabela(Linhas));
  // The columns are counted once: the plain way knows them, and the driver's record()
  // looks every scaled numeric column up in the system tables.
  const int colunas = contarCOLUNAS(sql);
  const qint64 inicio = leituras();
  for (auto _ : state) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.setForwardOnly(true);
    if (!q.exec(sql)) return state.SkipWithError(qPrintable(q.lastError().text()));
    int linhas = 0;
    while (q.next()) {
      for (int c = 0; c < colunas; ++c) benchmark::DoNotOptimize(q.value(c));
      ++linhas;
    }
    if (linhas != Linhas) return state.SkipWithError("linhas");
  }
  contar(state, inicio, Linhas);
}
BENCHMARK(BM_SelectOrdenado)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_IniTable(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const int Linhas = int(state.range(0));
  TTs t;
  t.rInicializacao(tabela(Linhas));
  const qint64 inicio = leituras();
  for (auto _ : state) {
    t.rIniTable(QStringLiteral("oCODIGO_GRUPO"));
    if (!t.rIsOPEN() || t.rDataSET()->RecordCount() != Linhas) return state.SkipWithError("rIniTable falhou");
    state.PauseTiming();
    // A table whose index did not apply is read unordered: not the comparison meant.
    if (t.rDataSET()->IndexFields().isEmpty()) return state.SkipWithError("o índice não se aplicou");
    t.rClose();
    state.ResumeTiming();
  }
  contar(state, inicio, Linhas);
}
BENCHMARK(BM_IniTable)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
