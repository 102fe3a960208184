// Rental stock availability on an embedded Firebird file: rESTOQUE for one product over
// 31 days against an fIPedi of 10,000 rows, 300 of them overlapping the period, against
// its movement SELECT alone (a prepared QSqlQuery with the same bound values reading
// every value of every row).
#include "app/criatabelas.h"
#include "app/declaracoestabelas.h"
#include "app/fv1.h"
#include "app/tiotable.h"
#include "bench/ambiente.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/lists.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"

#include <QDate>
#include <QSqlRecord>

namespace {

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
    // 300 movements of G/P inside March 2024, 4,700 of G/P in 2023, 5,000 of other
    // products inside the period.
    executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE D DATE; BEGIN WHILE (I < 10000) DO BEGIN "
        "IF (I < 300) THEN D = DATEADD(MOD(I, 31) DAY TO DATE '2024-03-01'); "
        "ELSE IF (I < 5000) THEN D = DATEADD(MOD(I, 300) DAY TO DATE '2023-01-01'); "
        "ELSE D = DATEADD(MOD(I, 31) DAY TO DATE '2024-03-01'); "
        "INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, ENTREGA, RETORNO, QUANTIDADE, RETORNOU, DESCRICAO) VALUES "
        "(MOD(:I, 900), 'G', IIF(:I < 5000, 'P', 'Q' || MOD(:I, 50)), :D, DATEADD(2 DAY TO :D), 1, 'N', 'Tenda'); "
        "I = I + 1; END END"));
    executar(QStringLiteral("INSERT INTO FPRODUTO (GRUPO, CODIGO, QUANTIDADE, NUM_PRODUTO) VALUES ('G', 'P', 500, 1)"));
    RICsys.clear();
    for (const char* c : {"Entrega", "Retorno"}) {
      RegInfoControls r;
      r.Formulario = QStringLiteral("frmPEDIDO");
      r.Campo = QString::fromLatin1(c);
      r.Conteudo.AsString = QString::fromLatin1(*c == 'E' ? "01/03/24" : "31/03/24");
      RICsys << r;
    }
    ok = rCriarMODULOsDADOS() != nullptr;
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

// Wall time beside the CPU time of the whole process (the engine's threads included).
void medir(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Repetitions(7)->ReportAggregatesOnly(true);
}

// The statement rESTOQUE runs.
const char* const SelectMOVIMENTO =
    "Select * From fIPedi Where Retornou <>:ParamRETORNOU and Grupo =:ParamGRUPO and Codigo =:ParamCODIGO and "
    "((Entrega >= :DataINI1 and Entrega <= :DataFIM1) or (Retorno >= :DataINI2 and Retorno <= :DataFIM2) or "
    "(Entrega <= :DataINI3 and Retorno >= :DataFIM3)) Order By Entrega";

void BM_SelectMOVIMENTO(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const QDate ini(2024, 3, 1), fim(2024, 3, 31);
  const QVariantList valores{
      QStringLiteral("S"), QStringLiteral("G"), QStringLiteral("P"), ini, fim, ini, fim, ini, fim};
  // The columns are counted once: the plain way knows them, and the driver's record()
  // looks every scaled numeric column up in the system tables.
  const int colunas = contarCOLUNAS(QString::fromLatin1(SelectMOVIMENTO), valores);
  for (auto _ : state) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.setForwardOnly(true);
    q.prepare(QString::fromLatin1(SelectMOVIMENTO));
    for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
    if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
    int linhas = 0;
    while (q.next()) {
      for (int c = 0; c < colunas; ++c) benchmark::DoNotOptimize(q.value(c));
      ++linhas;
    }
    if (linhas < 300) return state.SkipWithError("linhas");
  }
}
BENCHMARK(BM_SelectMOVIMENTO)->Apply(medir);

void BM_rESTOQUE(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    const bool r = fV1->rESTOQUE(TEaluguelPRODUTO, QStringLiteral("frmPEDIDO"), QStringLiteral("fIPedi"),
                                 QStringLiteral("PEDIDO"), QStringLiteral("0"), QString(), QString(), QString(),
                                 QStringLiteral("G"), QStringLiteral("P"), QString(), QString(), 1, 0, false);
    benchmark::DoNotOptimize(r);
    if (fV1->QTDsLOCADA.size() != 1 || fV1->QTDsLOCADA[0].QTDjaLOCADA.size() != 31)
      return state.SkipWithError("rESTOQUE");
  }
}
BENCHMARK(BM_rESTOQUE)->Apply(medir);

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
