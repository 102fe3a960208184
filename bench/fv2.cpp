// The SQL services on an embedded Firebird file:
// - 2,000 inserts into a catalogued table of 10 columns through fV2.rInsert, against a
//   plain prepared QSqlQuery insert of the same rows, both inside one transaction;
// - 2,000 short updates gathered in block mode and flushed as EXECUTE BLOCK statements,
//   against the same updates run one by one, each in its own transaction (each round on
//   rows fresh from their insert).
#include "bench/ambiente.h"
#include "core/camposdef.h"
#include "core/state.h"
#include "data/conexoes.h"
#include "data/fv2.h"
#include "platform/firebird.h"
#include "platform/presenter.h"
#include "tests/support/ambiente.h"

#include <QApplication>
#include <QDate>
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
      : AmbienteFIREBIRD({
            "CREATE TABLE FCADASTRO (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, A VARCHAR(40), "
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
    executar(QStringLiteral("CREATE TABLE FNUM (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                            "ID INTEGER, V INTEGER)"));
    executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                            "INSERT INTO FNUM (ID, V) VALUES (:I, 0); I = I + 1; END END"));
    executar(QStringLiteral("CREATE INDEX FNUM_ID ON FNUM (ID)"));
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

const ArrayString CamposCADASTRO = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

ArrayString valoresTEXTO(int i) {
  return {QStringLiteral("NOME %1").arg(i), QStringLiteral("RUA %1"), QString::number(i), QStringLiteral("12,50"),
          QStringLiteral("25/12/2024"), QStringLiteral("SP"), QStringLiteral("OBSERVACAO"), QString::number(i * 2),
          QStringLiteral("REF"), QStringLiteral("1,125")};
}

void BM_InsercaoPreparada(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  QSqlDatabase db = rConexaoSERVIDOR(1);
  int serie = 0;
  for (auto _ : state) {
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO FCADASTRO (A,B,C,D,E,F,G,H,I,J,IDENTIFICADORUNIVERSAL) "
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
    db.commit();
    ++serie;
    state.PauseTiming();
    a.executar(QStringLiteral("DELETE FROM FCADASTRO"));
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_InsercaoPreparada)->Unit(benchmark::kMillisecond);

void BM_InsercaoFV2(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  QList<ArrayString> valores;
  for (int i = 0; i < Linhas; ++i) valores << valoresTEXTO(i);
  int serie = 0;
  for (auto _ : state) {
    TransacaoCONJUNTA t(1);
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
BENCHMARK(BM_InsercaoFV2)->Unit(benchmark::kMillisecond);

// The updates of one save: V of every row of FNUM.
bool atualizar(Ambiente& a, int rodada) {
  for (int i = 0; i < Linhas; ++i)
    if (!a.servicos->rUpDATE({"V"}, {QString::number(rodada + i)}, QStringLiteral("fNum"),
                             QStringLiteral("ID = %1").arg(i)))
      return false;
  return true;
}

void BM_AtualizacoesEmBLOCO(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  ServidoresSYS[1].TipoTABLEs = IsZEOS;
  int rodada = 0;
  for (auto _ : state) {
    state.PauseTiming();
    a.novaFNUM();
    state.ResumeTiming();
    BlocosSYS = RegBLOCOsSYS{};
    IsBLOCOsys = true;
    if (!atualizar(a, ++rodada) || BlocosSYS.SQLs.size() != Linhas) return state.SkipWithError("coleta falhou");
    if (!a.servicos->rBLOCOsSYS(QStringLiteral("fNum"))) return state.SkipWithError("blocos falharam");
  }
  ServidoresSYS[1].TipoTABLEs = IsFireDAC;
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_AtualizacoesEmBLOCO)->Unit(benchmark::kMillisecond);

void BM_AtualizacoesUmaAUMA(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  ServidoresSYS[1].TipoTABLEs = IsZEOS;
  IsBLOCOsys = false;
  int rodada = 0;
  for (auto _ : state) {
    state.PauseTiming();
    a.novaFNUM();
    state.ResumeTiming();
    if (!atualizar(a, ++rodada)) return state.SkipWithError("atualização falhou");
  }
  ServidoresSYS[1].TipoTABLEs = IsFireDAC;
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_AtualizacoesUmaAUMA)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
