// Availability of one product over 31 days, with 10,000 order lines of 200 products
// over a year: the period screen's processing (the grid filled day by day, the stock
// routine's quantities) against one hand-written query giving the units held on each
// day. Both run in the same program, so their ratio holds on a shared machine.
#include "app/criatabelas.h"
#include "app/declaracoestabelas.h"
#include "app/fv1.h"
#include "app/tiotable.h"
#include "bench/ambiente.h"
#include "data/tts.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/screens/tfrmsproddispperiodo.h"
#include "reports/screens/tperiodo.h"

#include <QDate>
#include <QAbstractItemModel>
#include <QTableView>

namespace {

constexpr int Linhas = 10000;

struct Ambiente : AmbienteFIREBIRD {
  Ambiente() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    ok = false;
    TabelasSYS.clear();
    for (const char* t : {"fProduto", "fIPedi", "fFornePRped", "fNumSERIE", "fEstoqueEXTERNO", "fItensPR"}) {
      const DeclaracaoTABELA* d = rDeclaracaoTABELA(QString::fromLatin1(t));
      if (!d) return;
      const TabelasLIST e = rEntradaCATALOGO(d->NOMEdaTABELAsys, d->NOMEdaTABELAusuario, d->Campos, d->Indices);
      TabelasSYS << e;
      if (!rCriarTABELAsql(1, e.Tabela, e.Tabela) || !rCriarINDICEsSQL(1, e.Tabela, e.Tabela, VazioSYS)) return;
    }
    // 200 products, 50 lines each spread over 2024, one to five days long.
    executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 200) DO BEGIN "
        "INSERT INTO FPRODUTO (GRUPO, CODIGO, DESCRICAO, QUANTIDADE, NUM_PRODUTO) VALUES ('G', 'P' || :I, 'Produto', "
        "100, :I + 1); I = I + 1; END END"));
    executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE D DATE; BEGIN WHILE (I < 10000) DO BEGIN "
        "D = DATEADD(MOD(I * 7, 360) DAY TO DATE '2024-01-01'); "
        "INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, ENTREGA, RETORNO, QUANTIDADE, RETORNOU, DESCRICAO, RAZ_SOCIAL) "
        "VALUES (:I, 'G', 'P' || MOD(:I, 200), :D, DATEADD(MOD(:I, 5) DAY TO :D), 1 + MOD(:I, 3), 'N', 'Tenda', "
        "'CLIENTE ' || :I); I = I + 1; END END"));
    ok = rCriarMODULOsDADOS() != nullptr;
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

const QDate Inicio(2024, 3, 1);
const QDate Fim(2024, 3, 31);

void BM_QueryPorDIA(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "WITH RECURSIVE D (DIA) AS (SELECT CAST(? AS DATE) FROM RDB$DATABASE UNION ALL SELECT DATEADD(1 DAY TO DIA) "
        "FROM D WHERE DIA < ?) SELECT D.DIA, SUM(I.QUANTIDADE), COUNT(I.PEDIDO) FROM D LEFT JOIN FIPEDI I ON "
        "I.RETORNOU = 'N' AND I.GRUPO = ? AND I.CODIGO = ? AND I.ENTREGA <= D.DIA AND I.RETORNO >= D.DIA "
        "GROUP BY D.DIA ORDER BY D.DIA"));
    q.addBindValue(Inicio);
    q.addBindValue(Fim);
    q.addBindValue(QStringLiteral("G"));
    q.addBindValue(QStringLiteral("P7"));
    if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
    int dias = 0;
    while (q.next()) {
      for (int c = 0; c < 3; ++c) benchmark::DoNotOptimize(q.value(c));
      ++dias;
    }
    if (dias != 31) return state.SkipWithError("dias");
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_QueryPorDIA)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_TelaDisponivelPERIODO(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  // Made once and kept, as the program keeps its screens: the stock routine finds the
  // day entries by the form's name in the entry-control registry.
  // (left to the end of the program, past the application object).
  static TfrmsPRODdispPERIODO& tela = *new TfrmsPRODdispPERIODO;
  tela.Periodo->ddDataINI->ME->rTextoDIRETO(Inicio.toString(QStringLiteral("dd/MM/yyyy")));
  tela.Periodo->ddDataFIM->ME->rTextoDIRETO(Fim.toString(QStringLiteral("dd/MM/yyyy")));
  tela.dGrupo->ME->setText(QStringLiteral("G"));
  tela.sdCODIGO->ME->setText(QStringLiteral("P7"));
  for (auto _ : state) {
    if (!tela.rProcessamento() || tela.Grade->model()->rowCount() == 0) return state.SkipWithError("grade vazia");
  }
  state.SetItemsProcessed(state.iterations() * Linhas);
}
BENCHMARK(BM_TelaDisponivelPERIODO)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
