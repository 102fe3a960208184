// The quote's stock check on an embedded Firebird file: a 50-row quote over 10 days
// checked row by row (rESTOQUE per product, as the quote form's save does) against an
// fIPedi of 10,000 items spread over a year, compared with one hand-written statement
// that gives the same per-product, per-day quantities, and with the quick pass of the
// quote form that reads the period once and counts in memory.
#include "app/criatabelas.h"
#include "app/declaracoestabelas.h"
#include "app/fv1.h"
#include "app/tiotable.h"
#include "bench/ambiente.h"
#include "business/estoqueorcamento.h"
#include "core/datas/tdatetime.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/lists.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"

#include <QDate>
#include <QSqlRecord>

namespace {

constexpr int Produtos = 50;

struct Ambiente : AmbienteFIREBIRD {
  Ambiente() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    ok = false;
    TabelasSYS.clear();
    for (const char* t : {"fProduto", "fIPedi"}) {
      const DeclaracaoTABELA* d = rDeclaracaoTABELA(QString::fromLatin1(t));
      if (!d) return;
      const TabelasLIST e = rEntradaCATALOGO(d->NOMEdaTABELAsys, d->NOMEdaTABELAusuario, d->Campos, d->Indices);
      TabelasSYS << e;
      if (!rCriarTABELAsql(1, e.Tabela, e.Tabela) || !rCriarINDICEsSQL(1, e.Tabela, e.Tabela, VazioSYS)) return;
    }
    // 10,000 order items of 2024, three days each, over the 50 products.
    executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE D DATE; BEGIN WHILE (I < 10000) DO BEGIN "
        "D = DATEADD(MOD(I * 7, 366) DAY TO DATE '2024-01-01'); "
        "INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, ENTREGA, RETORNO, QUANTIDADE, RETORNOU, DESCRICAO) VALUES "
        "(MOD(:I, 900), 'G', 'P' || MOD(:I, 50), :D, DATEADD(2 DAY TO :D), 1, 'N', 'Tenda'); I = I + 1; END END"));
    executar(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 50) DO BEGIN "
                       "INSERT INTO FPRODUTO (GRUPO, CODIGO, QUANTIDADE, NUM_PRODUTO) VALUES ('G', 'P' || :I, "
                       "500, :I + 1); I = I + 1; END END"));
    RICsys.clear();
    for (const char* c : {"Entrega", "Retorno"}) {
      RegInfoControls r;
      r.Formulario = QStringLiteral("frmOrcaEVENTO");
      r.Campo = QString::fromLatin1(c);
      r.Conteudo.AsString = QString::fromLatin1(*c == 'E' ? "10/03/24" : "19/03/24");
      RICsys << r;
    }
    ok = rCriarMODULOsDADOS() != nullptr;
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

// What every product holds on every day of the period, in one statement.
const char* const SelectPORdia =
    "WITH RECURSIVE DIAS (DIA) AS (SELECT CAST(? AS DATE) FROM RDB$DATABASE UNION ALL SELECT DIA + 1 FROM DIAS "
    "WHERE DIA < CAST(? AS DATE)) SELECT I.GRUPO, I.CODIGO, D.DIA, SUM(I.QUANTIDADE) FROM DIAS D JOIN FIPEDI I ON "
    "I.ENTREGA <= D.DIA AND I.RETORNO >= D.DIA WHERE I.RETORNOU <> ? AND I.GRUPO = ? GROUP BY I.GRUPO, I.CODIGO, "
    "D.DIA";

void BM_SelectPORdia(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.setForwardOnly(true);
    q.prepare(QString::fromLatin1(SelectPORdia));
    const QVariantList valores{QDate(2024, 3, 10), QDate(2024, 3, 19), QStringLiteral("S"), QStringLiteral("G")};
    for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
    if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
    int linhas = 0;
    while (q.next()) {
      for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(q.value(c));
      ++linhas;
    }
    if (linhas < Produtos) return state.SkipWithError("linhas");
  }
}
BENCHMARK(BM_SelectPORdia)->Unit(benchmark::kMillisecond);

// The save's check: each of the 50 rows asks rESTOQUE for its product.
void BM_VerESTOQUEorcamento(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    for (int p = 0; p < Produtos; ++p) {
      const bool r = fV1->rESTOQUE(TEaluguelPRODUTO, QStringLiteral("frmOrcaEVENTO"), QStringLiteral("fIPedi"),
                                   QString(), QString(), QString(), QString(),
                                   QStringLiteral("PRODUTO  NÃO  CADASTRADO"), QStringLiteral("G"),
                                   QStringLiteral("P") + QString::number(p), QString(), QString(), 1, 0, false);
      benchmark::DoNotOptimize(r);
      if (fV1->QTDsLOCADA.isEmpty() || fV1->QTDsLOCADA.last().QTDjaLOCADA.size() != 10)
        return state.SkipWithError("rESTOQUE");
    }
  }
}
BENCHMARK(BM_VerESTOQUEorcamento)->Unit(benchmark::kMillisecond);

// The save's check as the quote form runs it: the quick pass over the whole quote, then
// the full check of the rows it could not clear (none here: nothing is short).
void BM_PodemFALTAR(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  ArrayString grupos, codigos;
  ArrayReal quantidades;
  for (int p = 0; p < Produtos; ++p) {
    grupos << QStringLiteral("G");
    codigos << QStringLiteral("P") + QString::number(p);
    quantidades << 1;
  }
  const TDateTime ini = dtFromQDate(QDate(2024, 3, 10)), fim = dtFromQDate(QDate(2024, 3, 19));
  for (auto _ : state) {
    const QList<bool> r = rPodemFALTAR(grupos, codigos, quantidades, ini, fim);
    if (r.size() != Produtos || r.contains(true)) return state.SkipWithError("rPodemFALTAR");
  }
}
BENCHMARK(BM_PodemFALTAR)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
