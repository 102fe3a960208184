// The SQL services on an embedded Firebird file. Every figure gives wall time ("Time")
// and the CPU time of the whole process ("CPU", the engine's threads included), as the
// mean, median and spread of several repetitions.
// - Inserts: 2,000 rows into a catalogued table of 10 columns through fV2.rInsert,
//   against a plain prepared QSqlQuery insert of the same rows (BM_InsercaoPreparada)
//   and against one doing the same work (BM_InsercaoRETURNING: the values converted
//   from the same texts, the record number read back), all in one transaction.
// - Updates: 2,000 short updates of one save, four ways, each round on rows fresh from
//   their insert:
//     BM_Atualizacoes1_EmBLOCO            gathered in block mode, flushed as EXECUTE BLOCK
//                                         statements in one transaction;
//     BM_Atualizacoes2_UmaAUMAnumaTRANSACAO  the system's one-by-one mode (fV2.rUpDATE)
//                                         inside one transaction;
//     BM_Atualizacoes3_PreparadaNUMAtransacao  a plain prepared "UPDATE FNUM SET V = ?
//                                         WHERE ID = ?" loop in one transaction: the
//                                         driver's own limit;
//     BM_Atualizacoes4_UmaAUMAcadaUMAconfirmada  the one-by-one mode with a commit per
//                                         statement (what a save without a transaction
//                                         costs).
// Run: build the target bench_fv2 (Release or RelWithDebInfo) and start
// build/bench/bench_fv2; --benchmark_filter=Atualizacoes picks the updates.
#include "bench/ambiente.h"
#include "core/catalogo/camposdef.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "data/fv2.h"
#include "platform/firebird.h"
#include "platform/presenter.h"
#include "tests/support/ambiente.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int Linhas = 2000;

// The system's state with one Firebird file as server 1, FCADASTRO (10 catalogued
// columns plus the system ones, numbered by a trigger) and FNUM (2,000 rows).
struct Ambiente : AmbienteFIREBIRD {
  std::unique_ptr<TfV2> servicos;

  Ambiente()
      : AmbienteFIREBIRD(
            {"CREATE TABLE FCADASTRO (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, A VARCHAR(40), "
             "B VARCHAR(40), C INTEGER, D NUMERIC(12,2), E DATE, F VARCHAR(10), G VARCHAR(60), H INTEGER, "
             "I VARCHAR(20), J NUMERIC(12,3))",
             "CREATE GENERATOR GEN_FCADASTRO",
             "CREATE TRIGGER FCADASTRO_NUM FOR FCADASTRO BEFORE INSERT AS BEGIN IF (NEW.NUMREGISTRO IS NULL) "
             "THEN NEW.NUMREGISTRO = GEN_ID(GEN_FCADASTRO, 1); END",
             "CREATE TABLE FNUM (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, ID INTEGER, V INTEGER)"}) {
    if (!ok) return;
    TabelasSYS = {tabelaCATALOGADA(QStringLiteral("FCADASTRO"),
                                   QStringLiteral("A;A;C;40;0;B;B;C;40;0;C;C;N;8;0;D;D;N;12;2;E;E;D;8;0;"
                                                  "F;F;C;10;0;G;G;C;60;0;H;H;N;8;0;I;I;C;20;0;J;J;N;12;3;")),
                  tabelaCATALOGADA(QStringLiteral("FNUM"), QStringLiteral("Id;ID;N;6;0;Valor;V;N;6;0;"))};
    EPCAsys = QList<regEPCA>(2);
    EPCAatualSYS = 1;
    servicos = std::make_unique<TfV2>();
  }
  // FNUM made again with 2,000 rows no one has changed yet: a save changes records
  // written long before, not the versions the previous round left behind.
  void novaFNUM() {
    executar(QStringLiteral("DROP TABLE FNUM"));
    executar(
        QStringLiteral("CREATE TABLE FNUM (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                       "ID INTEGER, V INTEGER)"));
    executar(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                       "INSERT INTO FNUM (ID, V) VALUES (:I, 0); I = I + 1; END END"));
    executar(QStringLiteral("CREATE INDEX FNUM_ID ON FNUM (ID)"));
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

// Wall time and the process's CPU time, over enough repetitions to tell a change from
// the noise of a shared machine.
void medir(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->MeasureProcessCPUTime()
      ->MinTime(0.5)
      ->Repetitions(7)
      ->ReportAggregatesOnly(true);
}

const ArrayString CamposCADASTRO = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

ArrayString valoresTEXTO(int i) {
  return {QStringLiteral("NOME %1").arg(i), QStringLiteral("RUA %1"),     QString::number(i),
          QStringLiteral("12,50"),          QStringLiteral("25/12/2024"), QStringLiteral("SP"),
          QStringLiteral("OBSERVACAO"),     QString::number(i * 2),       QStringLiteral("REF"),
          QStringLiteral("1,125")};
}

// A round of plain inserts ends: its transaction committed, the rows gone untimed.
void fecharRODADA(benchmark::State& state, Ambiente& a, QSqlDatabase& db, int& serie) {
  db.commit();
  ++serie;
  state.PauseTiming();
  a.executar(QStringLiteral("DELETE FROM FCADASTRO"));
  state.ResumeTiming();
}

void BM_InsercaoPreparada(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  QSqlDatabase db = rConexaoSERVIDOR(1);
  int serie = 0;
  for (auto _ : state) {
    db.transaction();
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("INSERT INTO FCADASTRO (A,B,C,D,E,F,G,H,I,J,IDENTIFICADORUNIVERSAL) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 0; i < Linhas; ++i) {
      q.bindValue(0, QStringLiteral("NOME %1").arg(i));
      q.bindValue(1, QStringLiteral("RUA %1"));
      q.bindValue(2, i);
      q.bindValue(3, 12.5);
      q.bindValue(4, QDate(2024, 12, 25));
      q.bindValue(5, QStringLiteral("SP"));
      q.bindValue(6, QStringLiteral("OBSERVACAO"));
      q.bindValue(7, i * 2);
      q.bindValue(8, QStringLiteral("REF"));
      q.bindValue(9, 1.125);
      q.bindValue(10, QStringLiteral("P%1-%2").arg(serie).arg(i));
      if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
    }
    q.clear();
    fecharRODADA(state, a, db, serie);
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_InsercaoPreparada)->Apply(medir);

// The same work as rInsert, the plain way: the values converted from the same texts
// (decimal commas, day-first dates) and the record number read back with RETURNING.
void BM_InsercaoRETURNING(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  QList<ArrayString> valores;
  for (int i = 0; i < Linhas; ++i) valores << valoresTEXTO(i);
  const auto numero = [](const QString& t) { return QString(t).replace(u',', u'.').toDouble(); };
  QSqlDatabase db = rConexaoSERVIDOR(1);
  int serie = 0;
  for (auto _ : state) {
    db.transaction();
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("INSERT INTO FCADASTRO (A,B,C,D,E,F,G,H,I,J,IDENTIFICADORUNIVERSAL) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?) RETURNING NUMREGISTRO"));
    for (int i = 0; i < Linhas; ++i) {
      const ArrayString& v = valores[i];
      q.bindValue(0, v[0]);
      q.bindValue(1, v[1]);
      q.bindValue(2, v[2].toInt());
      q.bindValue(3, numero(v[3]));
      q.bindValue(4, QDate::fromString(v[4], QStringLiteral("dd/MM/yyyy")));
      q.bindValue(5, v[5]);
      q.bindValue(6, v[6]);
      q.bindValue(7, v[7].toInt());
      q.bindValue(8, v[8]);
      q.bindValue(9, numero(v[9]));
      q.bindValue(10, QStringLiteral("R%1-%2").arg(serie).arg(i));
      if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
      if (!q.next() || q.value(0).isNull()) return state.SkipWithError("sem número");
    }
    q.clear();
    fecharRODADA(state, a, db, serie);
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_InsercaoRETURNING)->Apply(medir);

void BM_InsercaoFV2(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  QList<ArrayString> valores;
  for (int i = 0; i < Linhas; ++i) valores << valoresTEXTO(i);
  int serie = 0;
  for (auto _ : state) {
    TransacaoSERVIDOR t(1);
    for (int i = 0; i < Linhas; ++i) {
      // The edit bar's slot holds the new record's key.
      EPCAsys[1].IdentificadorUNIVERSAL = QStringLiteral("F%1-%2").arg(serie).arg(i);
      a.servicos->rInsert(QStringLiteral("fCadastro"), CamposCADASTRO, valores[i]);
      if (!a.servicos->GravacaoOK || EPCAsys[1].NumREGISTRO.isEmpty()) return state.SkipWithError("rInsert falhou");
    }
    if (!t.Confirmar()) return state.SkipWithError("confirmação falhou");
    ++serie;
    state.PauseTiming();
    a.executar(QStringLiteral("DELETE FROM FCADASTRO"));
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_InsercaoFV2)->Apply(medir);

// The updates of one save: V of every row of FNUM.
bool atualizar(Ambiente& a, int rodada) {
  for (int i = 0; i < Linhas; ++i)
    if (!a.servicos->rUpDATE({"V"}, {QString::number(rodada + i)}, QStringLiteral("fNum"),
                             QStringLiteral("ID = %1").arg(i)))
      return false;
  return true;
}

void BM_Atualizacoes1_EmBLOCO(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  ServidoresSYS[1].TipoTABLEs = IsZEOS;
  int rodada = 0;
  qint64 coleta = 0;
  for (auto _ : state) {
    state.PauseTiming();
    a.novaFNUM();
    state.ResumeTiming();
    BlocosSYS = RegBLOCOsSYS{};
    IsBLOCOsys = true;
    QElapsedTimer relogio;
    relogio.start();
    if (!atualizar(a, ++rodada) || BlocosSYS.SQLs.size() != Linhas) return state.SkipWithError("coleta falhou");
    coleta += relogio.nsecsElapsed();
    if (!a.servicos->rBLOCOsSYS(QStringLiteral("fNum"))) return state.SkipWithError("blocos falharam");
  }
  // Of the wall time, the part spent gathering the statements (ms a round).
  state.counters["coleta_ms"] = benchmark::Counter(double(coleta) / 1e6 / double(qMax<qint64>(1, state.iterations())));
  ServidoresSYS[1].TipoTABLEs = IsFireDAC;
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_Atualizacoes1_EmBLOCO)->Apply(medir);

// The one-by-one mode: in one transaction, or each statement committed on its own.
void umaAUMA(benchmark::State& state, bool numaTRANSACAO) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  ServidoresSYS[1].TipoTABLEs = IsZEOS;
  IsBLOCOsys = false;
  int rodada = 0;
  for (auto _ : state) {
    state.PauseTiming();
    a.novaFNUM();
    state.ResumeTiming();
    std::unique_ptr<TransacaoSERVIDOR> t;
    if (numaTRANSACAO) t = std::make_unique<TransacaoSERVIDOR>(1);
    if (!atualizar(a, ++rodada)) return state.SkipWithError("atualização falhou");
    if (t && !t->Confirmar()) return state.SkipWithError("confirmação falhou");
  }
  ServidoresSYS[1].TipoTABLEs = IsFireDAC;
  state.SetItemsProcessed(state.iterations() * Linhas);
}

void BM_Atualizacoes2_UmaAUMAnumaTRANSACAO(benchmark::State& state) { umaAUMA(state, true); }
BENCHMARK(BM_Atualizacoes2_UmaAUMAnumaTRANSACAO)->Apply(medir);

void BM_Atualizacoes3_PreparadaNUMAtransacao(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  QSqlDatabase db = rConexaoSERVIDOR(1);
  int rodada = 0;
  for (auto _ : state) {
    state.PauseTiming();
    a.novaFNUM();
    state.ResumeTiming();
    ++rodada;
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE FNUM SET V = ? WHERE ID = ?"));
    for (int i = 0; i < Linhas; ++i) {
      q.bindValue(0, rodada + i);
      q.bindValue(1, i);
      if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
    }
    q.clear();
    if (!db.commit()) return state.SkipWithError("confirmação falhou");
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_Atualizacoes3_PreparadaNUMAtransacao)->Apply(medir);

void BM_Atualizacoes4_UmaAUMAcadaUMAconfirmada(benchmark::State& state) { umaAUMA(state, false); }
// Seconds a round: a few rounds say enough.
BENCHMARK(BM_Atualizacoes4_UmaAUMAcadaUMAconfirmada)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
