// The event quote form on an embedded Firebird file, offscreen: a quote of 10 and 99
// items saved through the form's bar (its rules, the stock check, the copies dialog
// answered "Voltar / continuar" at once) against the same header and item rows written
// by plain prepared inserts in one transaction; and the same quote loaded by the quick
// search against plain selects of the tables the form fills. Both pairs run in the same
// program, so their ratios hold on a shared machine. --itens_pedido=N stores N order
// items first (none by default): two years of a company's orders, ending on the quote's
// first day, which the save's stock check has to look through (one size a process).
#include "app/fv1.h"
#include "bench/ambiente.h"
#include "bench/declaradas.h"
#include "business/instalar.h"
#include "business/grades/tdigitensnew.h"
#include "business/documentos/tfrmorcaevento.h"
#include "core/datas/tdatetime.h"
#include "core/estado/deferred.h"
#include "data/comandosql.h"
#include "entry/barra/tepcabarra.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "tests/support/caixas.h"
#include "tests/support/tabelaspedidos.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>

#include <cstdlib>
#include <cstring>

namespace {

int ItensPEDIDO = 0;  // order items stored before the runs

// The tables the quote form reads back for one quote.
const char* const TabelasCARGA[] = {"FORCA",         "FIORCA",           "FORCAREC",
                                    "FFORNEPRORCA",  "FENDORCA",         "FMOTORISTAORCA",
                                    "FOPERADORORCA", "FEQUIPEMONTAORCA", "FEQUIPEDESMONTAORCA"};

struct Ambiente : AmbienteFIREBIRD {
  TfrmOrcaEVENTO* f = nullptr;

  Ambiente() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    ok = false;
    QFile menus(home.filePath(QStringLiteral("V2MENU.MI")));
    if (!menus.open(QIODevice::WriteOnly)) return;
    menus.close();
    if (!criarTABELAsDECLARADAS(rTabelasPEDIDOS())) return;
    executar(
        QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO) VALUES (7, 'FESTAS LTDA', 'N')"));
    executar(
        QStringLiteral("INSERT INTO FEMPRESA (NUM_EMPRESA, GETPRECOSENHA, LIBERAPRECOMINIMO) VALUES (1, 'N', 'N')"));
    executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100) DO BEGIN "
        "INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE) VALUES "
        "(:I + 1, 'G', 'P' || :I, 'Tenda', 100000, 'S'); I = I + 1; END END"));
    // Every item three days, two years of them, a few still out on the quote's first days.
    executar(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE D DATE; BEGIN WHILE (I < %1) DO BEGIN "
                       "D = DATEADD(-MOD(I * 7, 730) DAY TO DATE '2018-03-11'); "
                       "INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, ENTREGA, RETORNO, QUANTIDADE, RETORNOU, DESCRICAO) "
                       "VALUES (MOD(:I, 900), 'G', 'P' || MOD(:I, 100), DATEADD(-2 DAY TO :D), :D, 1, 'N', 'Tenda'); "
                       "I = I + 1; END END")
            .arg(ItensPEDIDO));
    DataSYS = dtFromQDate(QDate(2018, 3, 1));
    TerminalSYS = QStringLiteral("ESTACAO1");
    UsuarioSYS = QStringLiteral("ANA");
    if (!rCriarMODULOsDADOS()) return;
    rLimparCOMANDOsREGISTRADOs();
    rInstalarNEGOCIO();
    rShowOrcaEVENTO();
    for (int i = 0; i < 3; ++i)
      if (frmUTIL) frmUTIL->TimerUtil.tick();
    f = frmOrcaEVENTO;
    ok = f != nullptr;
  }

  // A quote on screen with its items, every item one unit of its own product.
  void preencher(const QString& Numero, int Itens) {
    f->EpcaBARRA1->rClear();
    f->dOrcamento->ME->rSet(Numero);
    f->sdNUM_CLIENTE->ME->rSet(QStringLiteral("7"));
    f->dpPeriodoEVENTO->meDataINI->rSet(QStringLiteral("10/03/18"));
    f->dpPeriodoEVENTO->meDataFIM->rSet(QStringLiteral("12/03/18"));
    f->ddhENTREGA->meDATA->rSet(QStringLiteral("10/03/18"));
    f->ddhRETORNO->meDATA->rSet(QStringLiteral("12/03/18"));
    TSG* sg = f->difPRODUTOs->SG;
    for (int i = 0; i < Itens; ++i) {
      const int r = sg->RowINI + i;
      if (r >= sg->RowCount()) sg->setRowCount(r + 1);
      sg->rSetCELL(r, QStringLiteral("GRUPO"), QStringLiteral("G"));
      sg->rSetCELL(r, QStringLiteral("CODIGO"), QStringLiteral("P") + QString::number(i));
      sg->rSetCELL(r, QStringLiteral("DESCRICAO"), QStringLiteral("Tenda"));
      sg->rSetCELL(r, QStringLiteral("QUANTIDADE"), QStringLiteral("1"));
      sg->rSetCELL(r, QStringLiteral("DIARIAs"), QStringLiteral("1"));
      sg->rSetCELL(r, QStringLiteral("PRECO"), QStringLiteral("10,00"));
    }
    sg->rExit();
  }

  bool salvar() {
    caixas.clear();
    caixas.pushButton(3);  // the copies dialog: "Voltar  / continuar"
    return f->EpcaBARRA1->rSalvar(false, false, false);
  }

  void carregar(const QString& Numero) {
    f->EpcaBARRA1->rClear();
    f->dOrcamento->ME->setFocus();
    f->dOrcamento->ME->rSet(Numero);
    tecla(f->dOrcamento->ME, Qt::Key_Return, QStringLiteral("\r"));
    if (frmUTIL) frmUTIL->TimerUtil.tick();
  }

  int itens(const QString& Numero) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM FIORCA WHERE ORCAMENTO = ?"));
    q.addBindValue(Numero);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
  }
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

int proximo = 1000;

// Quotes of 10 and 99 items, wall time beside the whole process's CPU time; the form's
// runs a fixed number of times (each near a second on a loaded machine).
void direto(benchmark::internal::Benchmark* b) {
  b->Arg(10)->Arg(99)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}
void formulario(benchmark::internal::Benchmark* b) {
  direto(b);
  // BENCH_ITERACOES=n runs them n times (a profile needs more runs than a figure).
  const int n = qEnvironmentVariableIntValue("BENCH_ITERACOES");
  b->Iterations(n > 0 ? n : 8);
}

void BM_SalvarORCAMENTO(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const int n = int(state.range(0));
  QString numero;
  for (auto _ : state) {
    state.PauseTiming();
    numero = QString::number(++proximo);
    a.preencher(numero, n);
    state.ResumeTiming();
    if (!a.salvar()) return state.SkipWithError("salvar");
  }
  if (a.itens(numero) != n) state.SkipWithError("itens");
}
BENCHMARK(BM_SalvarORCAMENTO)->Apply(formulario);

// The same rows, as one transaction of prepared inserts.
void BM_GravarDIRETO(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const int n = int(state.range(0));
  QSqlDatabase bd = rConexaoSERVIDOR(1);
  for (auto _ : state) {
    const QString numero = QString::number(++proximo);
    bd.transaction();
    QSqlQuery c(bd);
    c.prepare(
        QStringLiteral("INSERT INTO FORCA (ORCAMENTO, NUM_CLIENTE, RAZ_SOCIAL, EMISSAO, DATAINI, DATAFIM, "
                       "ENTREGA, RETORNO, USUARIO) VALUES (?, 7, 'FESTAS LTDA', ?, ?, ?, ?, ?, 'ANA')"));
    for (const QVariant& v : QVariantList{numero, QDate(2018, 3, 1), QDate(2018, 3, 10), QDate(2018, 3, 12),
                                          QDate(2018, 3, 10), QDate(2018, 3, 12)})
      c.addBindValue(v);
    if (!c.exec()) return state.SkipWithError(qPrintable(c.lastError().text()));
    QSqlQuery i(bd);
    i.prepare(
        QStringLiteral("INSERT INTO FIORCA (ORCAMENTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, DIARIAS, PRECO, "
                       "TOTAL_DO_ITEM) VALUES (?, 'G', ?, 'Tenda', 1, 1, 10, 10)"));
    for (int k = 0; k < n; ++k) {
      i.bindValue(0, numero);
      i.bindValue(1, QStringLiteral("P") + QString::number(k));
      if (!i.exec()) return state.SkipWithError(qPrintable(i.lastError().text()));
    }
    bd.commit();
  }
}
BENCHMARK(BM_GravarDIRETO)->Apply(direto);

QString salvo(Ambiente& a, int n) {
  static QMap<int, QString> numeros;
  if (!numeros.contains(n)) {
    const QString numero = QString::number(++proximo);
    a.preencher(numero, n);
    if (!a.salvar()) return {};
    numeros[n] = numero;
  }
  return numeros[n];
}

void BM_CarregarORCAMENTO(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const int n = int(state.range(0));
  const QString numero = salvo(a, n);
  if (numero.isEmpty()) return state.SkipWithError("salvar");
  for (auto _ : state) {
    a.carregar(numero);
    if (a.f->difPRODUTOs->SG->rGetCELL(a.f->difPRODUTOs->SG->RowINI + n - 1, QStringLiteral("CODIGO")).trimmed() !=
        QStringLiteral("P") + QString::number(n - 1))
      return state.SkipWithError("carga");
  }
}
BENCHMARK(BM_CarregarORCAMENTO)->Apply(formulario);

// Every table of the quote read by its number in one transaction, every value read. The
// column counts are taken once, before the runs: the plain way knows its columns, and
// the driver's record() looks every scaled numeric column up in the system tables.
void BM_SelecionarDIRETO(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const int n = int(state.range(0));
  const QString numero = salvo(a, n);
  if (numero.isEmpty()) return state.SkipWithError("salvar");
  QSqlDatabase bd = rConexaoSERVIDOR(1);
  QList<std::pair<QString, QVariant>> selects;
  for (const char* t : TabelasCARGA)
    selects << std::pair<QString, QVariant>{
        QStringLiteral("SELECT * FROM %1 WHERE ORCAMENTO = ?").arg(QString::fromLatin1(t)), numero};
  selects << std::pair<QString, QVariant>{QStringLiteral("SELECT * FROM FCLIENTE WHERE NUM_CLIENTE = ?"), 7};
  QList<int> colunas;
  for (const auto& [texto, valor] : selects) colunas << contarCOLUNAS(texto, {valor});
  for (auto _ : state) {
    bd.transaction();
    int linhas = 0;
    for (qsizetype s = 0; s < selects.size(); ++s) {
      QSqlQuery q(bd);
      q.setForwardOnly(true);
      q.prepare(selects[s].first);
      q.addBindValue(selects[s].second);
      if (!q.exec()) return state.SkipWithError(qPrintable(q.lastError().text()));
      while (q.next()) {
        for (int c = 0; c < colunas[s]; ++c) benchmark::DoNotOptimize(q.value(c));
        ++linhas;
      }
    }
    bd.commit();
    if (linhas < n + 2) return state.SkipWithError("linhas");
  }
}
BENCHMARK(BM_SelecionarDIRETO)->Apply(direto);

}  // namespace

int main(int argc, char** argv) {
  int n = 0;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--itens_pedido=", 15) == 0)
      ItensPEDIDO = std::atoi(argv[i] + 15);
    else
      argv[n++] = argv[i];
  }
  argc = n;
  return rodarBENCHMARKs(argc, argv);
}
