// The quote's stock check on an embedded Firebird file, over an fIPedi of 10,000 items
// spread over a year (--movimentos=N for another size; one size a process, each run on a
// database of its own): a 50-row quote over 10 days checked row by row (rESTOQUE per
// product, as the full check does) against one hand-written statement that gives the
// same per-product, per-day quantities; and the quick pass of the quote form over a
// 100-row quote (rPodemFALTAR) against the same five reads (the products by their codes,
// their kit parts, the period's movements, the units in repair, the fixed stock) run
// with plain statements in one transaction and summed in memory. Both of each pair run
// in the same program, so their ratios hold on a shared machine.
#include "app/fv1.h"
#include "bench/ambiente.h"
#include "bench/declaradas.h"
#include "business/grades/estoqueorcamento.h"
#include "core/datas/tdatetime.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/lists.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSqlRecord>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int Produtos = 50;
constexpr int ProdutosQUICK = 100;
int MovimentosPROCESSO = 10000;  // the order items of this process's database

struct Ambiente : AmbienteFIREBIRD {
  int Movimentos = 0;

  Ambiente() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    ok = false;
    if (!criarTABELAsDECLARADAS({"fProduto", "fIPedi", "fItensPR", "fNumSERIE", "fEstoqueEXTERNO"})) return;
    executar(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
                       "INSERT INTO FPRODUTO (GRUPO, CODIGO, QUANTIDADE, NUM_PRODUTO) VALUES ('G', 'P' || :I, "
                       "5000, :I + 1); I = I + 1; END END"));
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

  // The order items of 2024 up to that many, three days each, over 200 products.
  void crescer(int Total) {
    if (Total <= Movimentos) return;
    executar(QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE D DATE; BEGIN WHILE (I < %2) DO BEGIN "
                 "D = DATEADD(MOD(I * 7, 366) DAY TO DATE '2024-01-01'); "
                 "INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, ENTREGA, RETORNO, QUANTIDADE, RETORNOU, DESCRICAO) VALUES "
                 "(MOD(:I, 900), 'G', 'P' || MOD(:I, 200), :D, DATEADD(2 DAY TO :D), 1, 'N', 'Tenda'); I = I + 1; "
                 "END END")
                 .arg(Movimentos)
                 .arg(Total));
    Movimentos = Total;
  }
};

// The process's one database, with its order items.
Ambiente& ambiente() {
  static Ambiente a;
  if (a.ok) a.crescer(MovimentosPROCESSO);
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

// The quote of the quick pass: 100 rows, one unit of each product.
struct Orcamento {
  ArrayString grupos, codigos;
  ArrayReal quantidades;
  Orcamento() {
    for (int p = 0; p < ProdutosQUICK; ++p) {
      grupos << QStringLiteral("G");
      codigos << QStringLiteral("P") + QString::number(p * 2);
      quantidades << 1;
    }
  }
};

// The save's check as the quote form runs it: the quick pass over the whole quote (the
// full check of the rows it could not clear follows it; none here: nothing is short).
void BM_PodemFALTAR(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const Orcamento o;
  const TDateTime ini = dtFromQDate(QDate(2024, 3, 10)), fim = dtFromQDate(QDate(2024, 3, 19));
  for (auto _ : state) {
    const QList<bool> r = rPodemFALTAR(o.grupos, o.codigos, o.quantidades, ini, fim);
    if (r.size() != ProdutosQUICK || r.contains(true)) return state.SkipWithError("rPodemFALTAR");
  }
}

// The same answer the plain way: the pass's five reads (the quote's products by their
// codes, their kit parts, the period's movements, the units in repair, the fixed stock)
// with the same statements, prepared and run in one transaction, summed in memory.
void BM_LeituraDIRETA(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  const Orcamento o;
  const QDate ini(2024, 3, 10), fim(2024, 3, 19);
  const int dias = int(ini.daysTo(fim)) + 1;
  const auto marcas = [](qsizetype n) {
    QStringList m;
    for (qsizetype i = 0; i < n; ++i) m << QStringLiteral("?");
    return m.join(u',');
  };
  const QString produtos =
      QStringLiteral("SELECT GRUPO, CODIGO, QUANTIDADE, NUM_PRODUTO FROM FPRODUTO WHERE CODIGO IN (") +
      marcas(o.codigos.size()) + u')';
  const QString movimentos =
      QStringLiteral("SELECT GRUPO, CODIGO, ENTREGA, RETORNO, QUANTIDADE FROM FIPEDI WHERE RETORNOU <> ? AND ") +
      rUTILcondicaoPERIODO(QStringLiteral("P"))
          .replace(QRegularExpression(QStringLiteral(":P[A-Z]+[0-9]")), QStringLiteral("?"));
  const QStringList datas = rUTILvaloresPERIODO(QStringLiteral("I"), QStringLiteral("F"));
  QSqlDatabase bd = rConexaoSERVIDOR(1);
  const auto ler = [](QSqlQuery& q, const QString& texto, const QVariantList& valores) {
    q.setForwardOnly(true);
    if (!q.prepare(texto)) return false;
    for (const QVariant& v : valores) q.addBindValue(v);
    return q.exec();
  };
  for (auto _ : state) {
    bd.transaction();
    struct Produto {
      double Quantidade = 0;
      bool Kit = false;
      double Fora = 0;
      QList<double> Locada;
    };
    QHash<QString, Produto> porPRODUTO;
    QHash<QString, QString> porNUMERO;
    const auto chave = [](const QSqlQuery& q) {
      return q.value(0).toString().trimmed() + u'\x1f' + q.value(1).toString().trimmed();
    };
    {
      QSqlQuery q(bd);
      if (!ler(q, produtos, QVariantList(o.codigos.begin(), o.codigos.end())))
        return state.SkipWithError(qPrintable(q.lastError().text()));
      while (q.next()) {
        const QString k = chave(q);
        porPRODUTO.insert(k, {q.value(2).toDouble(), false, 0, QList<double>(dias, 0)});
        porNUMERO.insert(q.value(3).toString().trimmed(), k);
      }
    }
    {
      QSqlQuery q(bd);
      const QStringList numeros(porNUMERO.keyBegin(), porNUMERO.keyEnd());
      if (!ler(q,
               QStringLiteral("SELECT DISTINCT NUM_PRODUTO FROM FITENSPR WHERE NUM_PRODUTO IN (") +
                   marcas(numeros.size()) + u')',
               QVariantList(numeros.begin(), numeros.end())))
        return state.SkipWithError(qPrintable(q.lastError().text()));
      while (q.next()) {
        const auto p = porPRODUTO.find(porNUMERO.value(q.value(0).toString().trimmed()));
        if (p != porPRODUTO.end()) p->Kit = true;
      }
    }
    {
      QSqlQuery q(bd);
      QVariantList valores{QStringLiteral("S")};
      for (const QString& d : datas) valores << (d == QLatin1String("I") ? ini : fim);
      if (!ler(q, movimentos, valores)) return state.SkipWithError(qPrintable(q.lastError().text()));
      while (q.next()) {
        const auto p = porPRODUTO.find(chave(q));
        if (p == porPRODUTO.end()) continue;
        const QDate e = q.value(2).toDate(), r = q.value(3).toDate();
        const double qtd = q.value(4).toDouble();
        for (int d = 0; d < dias; ++d)
          if (e <= ini.addDays(d) && r >= ini.addDays(d)) p->Locada[d] += qtd;
      }
    }
    {
      QSqlQuery q(bd);
      if (!ler(q, QStringLiteral("SELECT GRUPO, CODIGO FROM FNUMSERIE WHERE NOCONCERTO > ?"), {QDate(1930, 1, 1)}))
        return state.SkipWithError(qPrintable(q.lastError().text()));
      while (q.next()) {
        const auto p = porPRODUTO.find(chave(q));
        if (p != porPRODUTO.end()) p->Fora += 1;
      }
    }
    {
      QSqlQuery q(bd);
      if (!ler(q, QStringLiteral("SELECT GRUPO, CODIGO, QUANTIDADE FROM FESTOQUEEXTERNO"), {}))
        return state.SkipWithError(qPrintable(q.lastError().text()));
      while (q.next()) {
        const auto p = porPRODUTO.find(chave(q));
        if (p != porPRODUTO.end()) p->Fora += q.value(2).toDouble();
      }
    }
    bd.commit();
    bool falta = false;
    for (const Produto& p : std::as_const(porPRODUTO)) {
      if (p.Kit) continue;
      for (double l : p.Locada) falta = falta || p.Quantidade - l - p.Fora < 1;
    }
    if (porPRODUTO.size() != ProdutosQUICK || falta) return state.SkipWithError("leitura");
  }
}

void medir(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}
BENCHMARK(BM_SelectPORdia)->Apply(medir);
BENCHMARK(BM_VerESTOQUEorcamento)->Apply(medir);
BENCHMARK(BM_LeituraDIRETA)->Apply(medir);
BENCHMARK(BM_PodemFALTAR)->Apply(medir);

}  // namespace

// --movimentos=N: the order items of this run's database (10,000 by default).
int main(int argc, char** argv) {
  int n = 0;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--movimentos=", 13) == 0)
      MovimentosPROCESSO = std::atoi(argv[i] + 13);
    else
      argv[n++] = argv[i];
  }
  argc = n;
  return rodarBENCHMARKs(argc, argv);
}
