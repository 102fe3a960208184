// The search grid on 10,000 client rows of an embedded Firebird file, offscreen, against
// a plain QTableView over a QSqlQueryModel on the same rows and columns: opening until
// the first screen is painted, a filter (name contained) and a quick search (one name),
// each against the plain model running the same bound statement and painting. After a
// search only what it marked for painting is painted (the grid, not its unchanged search
// boxes and buttons), as the plain view paints itself. The target is within 1.5 times
// the plain view.
#include "bench/clientes.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tepcagrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QTableView>

namespace {

const QStringList kCampos{"Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;60;0;", "Cnpj;CGC_CPF;C;20;0;",
                          "Fone;FONE;C;32;0;",     "Cadastro;CADASTRO;D;8;0;",        "Desconto;DESCONTOP;N;6;2;"};
const QString kColunas = QStringLiteral("NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FONE, CADASTRO, DESCONTOP");

AmbienteCLIENTES& ambiente() {
  static AmbienteCLIENTES a;
  return a;
}

void medir(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

// A grid on a form of its own, shown and painted.
struct Grade {
  QWidget form;
  TEpcaGRID* g = nullptr;
  Grade() {
    form.setObjectName(QStringLiteral("frmBENCH"));
    form.resize(900, 420);
    g = new TEpcaGRID(&form);
    g->setTabelaORIGEM(QStringLiteral("fCliente;oNUM_CLIENTE"));
    g->setCAMPOS(kCampos);
    g->rSetVerBOTOES(8079);
    g->setGeometry(0, 0, 900, 420);
    form.show();
    QCoreApplication::processEvents();
    form.repaint();
  }
  // What the user then sees, as the plain view is painted: the widgets the step marked
  // for painting, and the grid itself.
  void pintar() {
    QCoreApplication::processEvents();
    g->DBG->repaint();
  }
  qint32 linhas() const {
    TDataSet* d = g->DBG->QueryORIGEM->rDataSET();
    return d ? d->RecordCount() : 0;
  }
};

// The plain view of a statement with bound values, painted (the model fetches what the
// view asks for, as the grid reads its first page).
qint32 plana(QTableView& v, QSqlQueryModel& m, const QString& where, const QVariantList& valores) {
  QSqlQuery q(rConexaoSERVIDOR(1));
  q.prepare(QStringLiteral("SELECT %1 FROM FCLIENTE %2 ORDER BY NUM_CLIENTE").arg(kColunas, where));
  for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
  q.exec();
  m.setQuery(std::move(q));
  v.show();
  QCoreApplication::processEvents();
  v.repaint();
  return m.rowCount();
}

void BM_AbrirEPCA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    Grade grade;
    if (grade.linhas() < 20) return state.SkipWithError("linhas");
  }
}
BENCHMARK(BM_AbrirEPCA)->Apply(medir);

void BM_AbrirPLANA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  for (auto _ : state) {
    QSqlQueryModel m;
    QTableView v;
    v.setModel(&m);
    v.resize(900, 420);
    if (plana(v, m, QString(), {}) < 20) return state.SkipWithError("linhas");
  }
}
BENCHMARK(BM_AbrirPLANA)->Apply(medir);

void BM_FiltroEPCA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  Grade grade;
  grade.g->rCB(0)->setCurrentText(QStringLiteral("Razão social"));
  grade.g->rME(0)->setText(QStringLiteral("CLIENTE 12"));
  for (auto _ : state) {
    grade.g->sbFiltroClick();
    grade.form.repaint();
    if (grade.linhas() < 10) return state.SkipWithError("filtro");
  }
}
BENCHMARK(BM_FiltroEPCA)->Apply(medir);

void BM_FiltroPLANA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  QSqlQueryModel m;
  QTableView v;
  v.setModel(&m);
  v.resize(900, 420);
  for (auto _ : state)
    if (plana(v, m, QStringLiteral("WHERE RAZ_SOCIAL LIKE ?"), {QStringLiteral("%CLIENTE 12%")}) < 10)
      return state.SkipWithError("filtro");
}
BENCHMARK(BM_FiltroPLANA)->Apply(medir);

void BM_BuscaEPCA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  Grade grade;
  grade.g->rCB(0)->setCurrentText(QStringLiteral("Razão social"));
  grade.g->rME(0)->setText(QStringLiteral("ACLIENTE 0"));
  for (auto _ : state) {
    grade.g->sbBuscaClick();
    grade.pintar();
    if (grade.linhas() != 1) return state.SkipWithError("busca");
  }
}
BENCHMARK(BM_BuscaEPCA)->Apply(medir);

void BM_BuscaPLANA(benchmark::State& state) {
  if (!ambiente().ok) return state.SkipWithError("sem ambiente");
  QSqlQueryModel m;
  QTableView v;
  v.setModel(&m);
  v.resize(900, 420);
  for (auto _ : state)
    if (plana(v, m, QStringLiteral("WHERE RAZ_SOCIAL = ?"), {QStringLiteral("ACLIENTE 0")}) != 1)
      return state.SkipWithError("busca");
}
BENCHMARK(BM_BuscaPLANA)->Apply(medir);

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
