// The table component on an embedded Firebird file: rIniTable of a 10,000-row table
// on its two-field index (CODIGO, GRUPO), against a plain QSqlQuery select of the
// same rows with that ORDER BY reading every value.
#include "bench/ambiente.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tts.h"
#include "platform/firebird.h"
#include "platform/presenter.h"
#include "tests/support/ambiente.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int Linhas = 10000;

// Server 1 holds FPRODUTO (10,000 rows, indexed on CODIGO, GRUPO and on NUMREGISTRO),
// catalogued with that index.
struct Ambiente : AmbienteFIREBIRD {
  Ambiente()
      : AmbienteFIREBIRD(
            {"CREATE TABLE FPRODUTO (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, NUM_PRODUTO INTEGER, "
             "CODIGO VARCHAR(30), GRUPO VARCHAR(24), DESCRICAO VARCHAR(40), QUANTIDADE NUMERIC(16,4))",
             "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
             "INSERT INTO FPRODUTO VALUES ('U' || :I, :I + 1, :I + 1, 'C' || MOD(:I * 7919, 10000), "
             "'G' || MOD(:I, 7), 'PRODUTO ' || :I, :I * 1.5); I = I + 1; END END",
             "CREATE INDEX FPRODUTO__OCODIGO_GRUPO ON FPRODUTO (CODIGO, GRUPO)",
             "CREATE INDEX FPRODUTO__ONUMREGISTRO ON FPRODUTO (NUMREGISTRO)"}) {
    if (!ok) return;
    TabelasSYS = {tabelaCATALOGADA(QStringLiteral("FPRODUTO"),
                                   QStringLiteral("Num;NUM_PRODUTO;N;8;0;Código;CODIGO;C;30;0;Grupo;GRUPO;C;24;0;"
                                                  "Descrição;DESCRICAO;C;40;0;Qtd;QUANTIDADE;N;16;4;"))};
    rUTILaddINDICE(TabelasSYS[0].INDICES, {QStringLiteral("CODIGO"), QStringLiteral("GRUPO")}, TabelasSYS[0].Tabela);
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

void BM_SelectOrdenado(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const QString sql = QStringLiteral("SELECT * FROM FPRODUTO ORDER BY CODIGO, GRUPO");
  // The columns are counted once: the plain way knows them, and the driver's record()
  // looks every scaled numeric column up in the system tables.
  const int colunas = contarCOLUNAS(sql);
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
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_SelectOrdenado)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_IniTable(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  TTs t;
  t.rInicializacao(QStringLiteral("fProduto"));
  for (auto _ : state) {
    t.rIniTable(QStringLiteral("oCODIGO_GRUPO"));
    if (!t.rIsOPEN() || t.rDataSET()->RecordCount() != Linhas) return state.SkipWithError("rIniTable falhou");
    state.PauseTiming();
    t.rClose();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_IniTable)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
