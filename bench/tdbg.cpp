// The paged data grid on 10,000 client rows of an embedded Firebird file, offscreen,
// against a plain QTableView over a QSqlQueryModel on the same rows and columns:
// opening until the first screen is painted, going to the last row, the type-ahead on
// one letter, a filter (text contained plus a date range), and one window shift at
// offset 5,000 against a plain QSqlQuery running the same page statement.
#include "bench/clientes.h"
#include "core/texto/sqltext.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tdbg.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSqlQueryModel>
#include <QTableView>

namespace {

// BM_UltimaLinhaPLANA compares its row count with this, so it must equal the number of rows the
// environment puts in FCLIENTE.
constexpr int Linhas = 10000;
const QString kCampos = QStringLiteral(
    "Nº;NUM_CLIENTE;N;8;0;\r\nRazão social;RAZ_SOCIAL;C;60;0;\r\nCnpj;CGC_CPF;C;20;0;\r\nFone;FONE;C;32;0;\r\n"
    "Cadastro;CADASTRO;D;8;0;\r\nDesconto;DESCONTOP;N;6;2;");
// Keep the same columns in the same order as kCampos, or the two sides no longer show the same
// data.
const char* kColunasPLANAS = "NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FONE, CADASTRO, DESCONTOP";

using Ambiente = AmbienteCLIENTES;

// Built on the first call and then shared by the benchmarks, each of which calls it before its
// loop, so the cost of creating it is not timed.
Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

// A window the size of a register form's grid.
void mostrar(QWidget* w) {
  w->resize(900, 500);
  w->show();
  // Delivers the pending show and layout events first; repaint then paints at once instead of
  // queuing, so the painting falls inside the caller's measurement.
  QCoreApplication::processEvents();
  w->repaint();
}

// The grid bound and showing its first screen.
std::unique_ptr<TDBG> gradeABERTA() {
  auto g = std::make_unique<TDBG>();
  g->rSetTabelaORIGEM(QStringLiteral("fCliente;oRaz_SOCIAL"));
  g->rSetCamposDBG(kCampos);
  mostrar(g.get());
  return g;
}

// The view does not own the model, so callers declare m before the view and the view is destroyed
// first. Values bind by position, in the order of the question marks.
std::unique_ptr<QTableView> vistaPLANA(QSqlQueryModel& m, const QString& sql, const QVariantList& valores = {}) {
  QSqlQuery q(rConexaoSERVIDOR(1));
  q.prepare(sql);
  for (const QVariant& v : valores) q.addBindValue(v);
  q.exec();
  // The model takes over the query and goes on fetching from it after this function returns.
  m.setQuery(std::move(q));
  auto v = std::make_unique<QTableView>();
  v->setModel(&m);
  mostrar(v.get());
  return v;
}

// The text in resto follows the table name directly, so it must start with a space, as " ORDER BY
// RAZ_SOCIAL" does.
QString sqlPLANO(const QString& resto) {
  return QStringLiteral("SELECT ") + QLatin1String(kColunasPLANAS) + QStringLiteral(" FROM FCLIENTE") + resto;
}

void BM_AbrirDBG(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    auto g = gradeABERTA();
    // Guards against timing an empty or failed opening: a first screen needs at least 19 rows.
    if (g->model()->rowCount() < 19) return state.SkipWithError("sem linhas");
  }
}
// The embedded database works inside this process, so process CPU time includes its threads; each
// pair uses the same options to stay comparable.
BENCHMARK(BM_AbrirDBG)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_AbrirPLANA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    QSqlQueryModel m;
    auto v = vistaPLANA(m, sqlPLANO(QStringLiteral(" ORDER BY RAZ_SOCIAL")));
    if (m.rowCount() < 19) return state.SkipWithError("sem linhas");
  }
}
BENCHMARK(BM_AbrirPLANA)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_UltimaLinhaDBG(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  auto g = gradeABERTA();
  for (auto _ : state) {
    g->rGetPAGINAquery(dbgLAST);
    g->repaint();
    state.PauseTiming();
    if (g->QueryORIGEM->rAsInteger(QStringLiteral("NUMREGISTRO")) == 0) return state.SkipWithError("sem fim");
    // Goes back to the first page untimed; otherwise the next iteration would start already at the
    // end and measure no jump.
    g->rGetPAGINAquery(dbgFIRST);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UltimaLinhaDBG)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_UltimaLinhaPLANA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    // A new model is opened untimed in each iteration, because one that has already fetched its
    // rows would have nothing left to read.
    state.PauseTiming();
    QSqlQueryModel m;
    auto v = vistaPLANA(m, sqlPLANO(QStringLiteral(" ORDER BY RAZ_SOCIAL")));
    state.ResumeTiming();
    // The plain model reads its rows in batches as the view asks for them.
    while (m.canFetchMore()) m.fetchMore();
    // Works only after the fetch loop: the view can scroll no further than the rows the model has
    // loaded.
    v->scrollToBottom();
    v->setCurrentIndex(m.index(m.rowCount() - 1, 0));
    v->repaint();
    if (m.rowCount() != Linhas) return state.SkipWithError("linhas");
  }
}
BENCHMARK(BM_UltimaLinhaPLANA)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_LetraDBG(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  auto g = gradeABERTA();
  for (auto _ : state) {
    // The plain counterpart binds "K%" for the same search, names starting with K.
    g->rLIKE(QStringLiteral("RAZ_SOCIAL"), QStringLiteral("K"));
    g->repaint();
  }
}
BENCHMARK(BM_LetraDBG)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_LetraPLANA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  QSqlQueryModel m;
  auto v = vistaPLANA(m, sqlPLANO(QStringLiteral(" ORDER BY RAZ_SOCIAL")));
  for (auto _ : state) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    // FIRST 19 limits the plain side to one page of rows, so it is not charged for reading every
    // match. Preparing the statement is part of the measured time.
    q.prepare(QStringLiteral("SELECT FIRST 19 ") + QLatin1String(kColunasPLANAS) +
              QStringLiteral(" FROM FCLIENTE WHERE (RAZ_SOCIAL LIKE ?) ORDER BY RAZ_SOCIAL"));
    q.addBindValue(QStringLiteral("K%"));
    q.exec();
    m.setQuery(std::move(q));
    v->repaint();
  }
}
BENCHMARK(BM_LetraPLANA)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_FiltroDBG(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  auto g = gradeABERTA();
  for (auto _ : state) {
    // The list fills :P0, :P1 and :P2 in order. Dates are day first: "01/03/2023" is the 1 March
    // that BM_FiltroPLANA binds as QDate(2023, 3, 1).
    g->rAddWHERE(QStringLiteral("RAZ_SOCIAL Like :P0 and CADASTRO >=:P1 and CADASTRO <=:P2"),
                 {QStringLiteral("%CLIENTE 1%"), QStringLiteral("01/03/2023"), QStringLiteral("30/06/2023")});
    g->repaint();
  }
}
BENCHMARK(BM_FiltroDBG)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_FiltroPLANA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  QSqlQueryModel m;
  auto v = vistaPLANA(m, sqlPLANO(QStringLiteral(" ORDER BY RAZ_SOCIAL")));
  for (auto _ : state) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.prepare(QStringLiteral("SELECT FIRST 19 ") + QLatin1String(kColunasPLANAS) +
              QStringLiteral(" FROM FCLIENTE WHERE RAZ_SOCIAL LIKE ? AND CADASTRO >= ? AND CADASTRO <= ? "
                             "ORDER BY RAZ_SOCIAL"));
    q.addBindValue(QStringLiteral("%CLIENTE 1%"));
    q.addBindValue(QDate(2023, 3, 1));
    q.addBindValue(QDate(2023, 6, 30));
    q.exec();
    m.setQuery(std::move(q));
    v->repaint();
  }
}
BENCHMARK(BM_FiltroPLANA)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The untimed part loads the page at offset 5000 and moves to its last row, so that the single
// step down has to shift the window. Resetting this in each iteration keeps the offset from
// creeping forward.
void BM_JanelaDBG(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  auto g = gradeABERTA();
  for (auto _ : state) {
    state.PauseTiming();
    g->QtdSKIP = 5000;
    g->rGetPAGINAquery(dbgATUAL);
    g->QueryORIGEM->rLast();
    state.ResumeTiming();
    g->rNovaPAGINAdown(1);
  }
}
BENCHMARK(BM_JanelaDBG)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_JanelaPLANA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    // Has to be set before exec; it spares the query from caching rows that are read just once.
    q.setForwardOnly(true);
    // Skip 5001 is the grid's offset of 5000 after moving down one row.
    q.exec(QStringLiteral("Select First 19 Skip 5001 * From FCLIENTE Order BY RAZ_SOCIAL"));
    int n = 0;
    while (q.next()) {
      // Reads the values as a grid would need them, and DoNotOptimize stops the compiler from
      // dropping the unused results.
      for (int c = 0; c < 8; ++c) benchmark::DoNotOptimize(q.value(c));
      ++n;
    }
    // With 10,000 rows, 4,999 remain after the skip, so a full page of 19 is expected; anything
    // else means the statement failed or the data differ.
    if (n != 19) return state.SkipWithError("linhas");
  }
}
BENCHMARK(BM_JanelaPLANA)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
