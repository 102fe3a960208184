// The lookup pop-up on 10,000 client rows of an embedded Firebird file, offscreen: a
// click on a lookup entry's button until the pop-up's first page is painted, against a
// plain QTableView over a QSqlQueryModel painting the same first screen: a new view each
// time (BM_AbrirPLANA), and one view kept and shown again with the query run anew
// (BM_AbrirPLANAmantida), as the pop-up keeps its window between clicks.
#include "bench/clientes.h"
#include "entry/barra/tdbg.h"
#include "entry/tsoftdigite.h"

#include <QSqlQueryModel>
#include <QTableView>

namespace {

const QStringList kColunas{"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;", "Cnpj;CGC_CPF;C;20;0;",
                           "Fone;FONE;C;32;0;",     "Cadastro;CADASTRO;D;8;0;",        "Desconto;DESCONTOP;N;6;2;"};

using Ambiente = AmbienteCLIENTES;

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

void BM_AbrirBOTAO(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  QWidget form;
  form.setObjectName(QStringLiteral("frmBENCH"));
  form.resize(914, 200);
  auto* sd = new TSoftDIGITE(&form);
  sd->setInfoDIGITE(QStringLiteral("Razão social;RAZ_SOCIAL;C;60;0;"));
  sd->setCamposGRID(kColunas);
  sd->setTabelaPESQUISA(QStringLiteral("fCliente;oRaz_SOCIAL"));
  form.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    sd->Botao->click();
    frmBOTAO()->repaint();
    if (frmBOTAO()->dbgBOTAO->model()->rowCount() < 19) return state.SkipWithError("sem linhas");
    state.PauseTiming();
    frmBOTAO()->close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AbrirBOTAO)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_AbrirPLANA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    QSqlQueryModel m;
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.exec(
        QStringLiteral("SELECT NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FONE, CADASTRO, DESCONTOP FROM FCLIENTE "
                       "ORDER BY RAZ_SOCIAL"));
    m.setQuery(std::move(q));
    QTableView v;
    v.setModel(&m);
    v.resize(900, 244);
    v.show();
    QCoreApplication::processEvents();
    v.repaint();
    if (m.rowCount() < 19) return state.SkipWithError("sem linhas");
  }
}
BENCHMARK(BM_AbrirPLANA)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_AbrirPLANAmantida(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  QSqlQueryModel m;
  QTableView v;
  v.setModel(&m);
  v.resize(900, 244);
  for (auto _ : state) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.exec(
        QStringLiteral("SELECT NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FONE, CADASTRO, DESCONTOP FROM FCLIENTE "
                       "ORDER BY RAZ_SOCIAL"));
    m.setQuery(std::move(q));
    v.show();
    QCoreApplication::processEvents();
    v.repaint();
    if (m.rowCount() < 19) return state.SkipWithError("sem linhas");
    state.PauseTiming();
    v.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AbrirPLANAmantida)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
