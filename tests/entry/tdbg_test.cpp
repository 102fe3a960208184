// The paged data grid over the system's fCliente table in an embedded Firebird file:
// page statements, the window moving on its boundary rows, searches, filters, the
// type-ahead, ordering by title clicks, masks, marks and deletes.
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tdbg.h"
#include "tests/entry/entrada_fixture.h"

#include <QHeaderView>
#include <QTest>

namespace {

const QString kColunas = QStringLiteral(
    "Nº;NUM_CLIENTE;N;8;0;\r\nRazão "
    "social;RAZ_SOCIAL;C;60;0;\r\nDesconto;DescontoP;N;6;2;\r\nObs;ObsRESTRICAO;M;20;0;");

class DBGTest : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    IniciouSYS = SistemaRODANDO;
  }

  // n clients: NUM_CLIENTE and NUMREGISTRO 1..n, RAZ_SOCIAL "C001".., every third one
  // "ANA" first, a discount on the even ones.
  void clientes(int n) {
    usarBANCO();
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.prepare(
        "INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL, DESCONTOP, CADASTRO) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    for (int i = 1; i <= n; ++i) {
      q.addBindValue(QStringLiteral("U%1").arg(i));
      q.addBindValue(i);
      q.addBindValue(i);
      q.addBindValue(i % 3 == 0 ? QStringLiteral("ANA %1").arg(i, 3, 10, QLatin1Char('0'))
                                : QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')));
      q.addBindValue(i % 2 == 0 ? 1.5 * i : 0.0);
      q.addBindValue(QDate(2024, 1, 1).addDays(i));
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
  }

  TDBG* grade(const QString& origem = QStringLiteral("fCliente;oNUM_CLIENTE")) {
    auto* g = new TDBG(form);
    g->setGeometry(8, 8, 600, 380);
    g->show();
    g->QtdREGISTROs = 19;
    g->rSetTabelaORIGEM(origem);
    g->QtdREGISTROs = 19;
    g->rGetPAGINAquery(dbgFIRST);
    g->rSetCamposDBG(kColunas);
    return g;
  }

  // The NUM_CLIENTE values of the rows loaded.
  static QList<int> numeros(TDBG* g) {
    QList<int> r;
    TDataSet* d = g->QueryORIGEM->rDataSET();
    for (int l = 0; d && l < d->RecordCount(); ++l) r << d->ValorEM(l, d->FindField("NUM_CLIENTE")->Index()).toInt();
    return r;
  }
  // Rows of the table, counted apart from the grid.
  int total() {
    QSqlQuery q(rConexaoSERVIDOR(1));
    return q.exec("SELECT COUNT(*) FROM FCLIENTE") && q.next() ? q.value(0).toInt() : -1;
  }
  static int atual(TDBG* g) { return g->QueryORIGEM->rAsInteger(QStringLiteral("NUM_CLIENTE")); }
  static QString celula(TDBG* g, int linha, int coluna) { return g->model()->index(linha, coluna).data().toString(); }
};

}  // namespace

TEST(DBGorigem, PageSizeOriginPiecesAndTexts) {
  EXPECT_EQ(rTamanhoPAGINAdbg(768, 16), 24);
  EXPECT_EQ(rTamanhoPAGINAdbg(768, 25), 15);

  const OrigemDBG o =
      rLerORIGEMdbg("Select * From fReceber r Where VALOR > :V AND DESCRICAO = :D Order By EMISSAO, NUM");
  EXPECT_EQ(o.Tabela, "fReceber");
  EXPECT_EQ(o.Where, (ArrayString{"VALOR > :V AND ", "DESCRICAO = :D "}));
  EXPECT_EQ(o.OrderBY, (ArrayString{"EMISSAO", "NUM"}));
  EXPECT_EQ(rTextoWHEREdbg(o.Where), " Where VALOR > :V AND DESCRICAO = :D ");
  EXPECT_EQ(rTextoWHEREdbg({"", " "}), "");
  EXPECT_EQ(rTextoORDERdbg({"", "A", "B desc"}), " Order BY A,B desc");
  EXPECT_EQ(rTextoORDERdbg({""}), "");
}

TEST_F(DBGTest, PageStatementsByDatabaseKind) {
  clientes(1);
  TDBG* g = grade("fCliente;oRaz_SOCIAL");
  g->QtdREGISTROs = 15;  // raised to the least page
  EXPECT_EQ(g->rSQLpagina().toStdString(), "Select First 19 * From fCliente Order BY Raz_Social");
  EXPECT_EQ(g->QtdREGISTROs, 19);
  g->QtdSKIP = 38;
  EXPECT_EQ(g->rSQLpagina().toStdString(), "Select First 19 Skip 38 * From fCliente Order BY Raz_Social");
  g->QueryORIGEM->TipoDADOs = IsMySQL;
  EXPECT_EQ(g->rSQLpagina().toStdString(), "Select * From fCliente  Order BY Raz_Social LIMIT 38, 19");
  g->QueryORIGEM->TipoDADOs = IsACCESS;
  EXPECT_EQ(g->rSQLpagina().toStdString(), "Select * From fCliente Order BY Raz_Social");
  g->QueryORIGEM->TipoDADOs = IsSqLite;
  EXPECT_EQ(g->rSQLpagina().toStdString(), "");
}

TEST_F(DBGTest, TheWindowMovesOnlyOnItsBoundaryRows) {
  clientes(100);
  TDBG* g = grade();
  EXPECT_EQ(numeros(g).size(), 19);
  EXPECT_EQ(g->model()->rowCount(), 19);
  EXPECT_EQ(g->UltimoREGISTRO, 19);

  g->rGetPAGINAquery(dbgLAST);
  EXPECT_EQ(g->QtdSKIP, 81);
  EXPECT_EQ(numeros(g).first(), 82);
  EXPECT_EQ(numeros(g).last(), 100);
  EXPECT_EQ(atual(g), 100);
  EXPECT_EQ(g->currentIndex().row(), 18);

  // Down on the last row asks for offset 82, gets 18 rows and keeps the offset.
  g->setFocus();
  QTest::keyClick(g, Qt::Key_Down);
  EXPECT_EQ(g->QtdSKIP, 81);
  EXPECT_EQ(numeros(g).size(), 18);

  // Down in the middle of a page does not reload; on the page's last row it shifts by one.
  g->rGetPAGINAquery(dbgFIRST);
  g->setCurrentIndex(g->model()->index(5, 1));
  QTest::keyClick(g, Qt::Key_Down);
  EXPECT_EQ(g->QtdSKIP, 0);
  EXPECT_EQ(atual(g), 7);
  g->setCurrentIndex(g->model()->index(18, 1));
  QTest::keyClick(g, Qt::Key_Down);
  EXPECT_EQ(g->QtdSKIP, 1);
  EXPECT_EQ(numeros(g).first(), 2);
  EXPECT_EQ(atual(g), 20);

  // Up on the first row at offset 1 shows the page from 0; at offset 0 it stays.
  g->setCurrentIndex(g->model()->index(0, 1));
  QTest::keyClick(g, Qt::Key_Up);
  EXPECT_EQ(g->QtdSKIP, 0);
  EXPECT_EQ(numeros(g).first(), 1);
  QTest::keyClick(g, Qt::Key_Up);
  EXPECT_EQ(g->QtdSKIP, 0);
  EXPECT_EQ(atual(g), 1);

  // Page Down on the last row moves half a page.
  g->setCurrentIndex(g->model()->index(18, 1));
  QTest::keyClick(g, Qt::Key_PageDown);
  EXPECT_EQ(g->QtdSKIP, 9);
  EXPECT_EQ(g->rContaREGs(), 100);
}

TEST_F(DBGTest, LastPageMatchesTheForwardPagesWithTiesAndNulls) {
  // 50 clients written with their record numbers falling, so that the table's own row
  // order runs against the key: names in three values repeated, every fifth one NULL.
  usarBANCO();
  QSqlQuery q(rConexaoSERVIDOR(1));
  q.prepare(
      "INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL, DESCONTOP) "
      "VALUES (?, ?, ?, ?, ?)");
  for (int i = 50; i >= 1; --i) {
    q.addBindValue(QStringLiteral("U%1").arg(i));
    q.addBindValue(i);
    q.addBindValue(i);
    q.addBindValue(i % 5 == 0 ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QString(QChar(u'A' + i % 3))));
    q.addBindValue(double(i % 4));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  const QList<ArrayString> ordens{{"RAZ_SOCIAL"}, {"RAZ_SOCIAL desc"}, {"RAZ_SOCIAL", "DESCONTOP desc"}};
  for (const ArrayString& ordem : ordens) {
    SCOPED_TRACE(ordem.join(",").toStdString());
    TDBG* g = grade("fCliente;oRaz_SOCIAL");
    g->OrderBYatual = ordem;
    // The forward pages at every offset, as the window shows them.
    auto pagina = [&](int skip) {
      g->QtdSKIP = skip;
      g->rGetPAGINAquery(dbgATUAL);
      return numeros(g);
    };
    const QList<int> fim = pagina(31), antes = pagina(30), topo = pagina(12);

    g->rGetPAGINAquery(dbgLAST);
    EXPECT_EQ(numeros(g), fim);
    EXPECT_EQ(g->QtdSKIP, 31);
    EXPECT_EQ(g->currentIndex().row(), 18);
    EXPECT_EQ(atual(g), fim.last());
    EXPECT_EQ(g->UltimoREGISTRO, fim.last());
    EXPECT_EQ(g->PrimeiroREGISTRO, fim.first());
    EXPECT_EQ(g->rTOTAL("DescontoP"), [&] {
      double t = 0;
      for (int n : fim) t += n % 4;
      return t;
    }());

    // Up on the last page's first row moves the window one row; a second time, from the
    // new first row, by one more (the window's own step from the offset it keeps).
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(g->QtdSKIP, 30);
    EXPECT_EQ(numeros(g), antes);
    EXPECT_EQ(atual(g), antes.first());
    g->QtdSKIP = 12;
    g->rRefresh();
    EXPECT_EQ(numeros(g), topo);
  }
  // Fewer rows than a page: all of them, from the first.
  sql("DELETE FROM FCLIENTE WHERE NUMREGISTRO > 10");
  TDBG* g = grade("fCliente;oRaz_SOCIAL");
  const QList<int> todos = numeros(g);
  g->rGetPAGINAquery(dbgLAST);
  EXPECT_EQ(numeros(g), todos);
  EXPECT_EQ(g->QtdSKIP, 0);
  EXPECT_EQ(atual(g), todos.last());
}

TEST_F(DBGTest, SearchesFiltersAndTheOrigin) {
  clientes(30);
  // A SELECT origin with one comparison; its value comes from ParamORIGEM.
  auto* g = new TDBG(form);
  g->ParamORIGEM = {"10"};
  g->rNewQueryDBG("Select * From fCliente Where NUM_CLIENTE > :N Order By NUM_CLIENTE", g->ParamORIGEM);
  g->rSetCamposDBG(kColunas);
  EXPECT_EQ(numeros(g).first(), 11);
  EXPECT_EQ(g->WhereORIGEM, (ArrayString{"NUM_CLIENTE > :N "}));

  g->rAddWHERE("RAZ_SOCIAL LIKE :F", {"ANA%"});
  EXPECT_EQ(rTextoWHEREdbg(g->WhereATUAL), " Where NUM_CLIENTE > :N  AND RAZ_SOCIAL LIKE :F");
  EXPECT_EQ(numeros(g), (QList<int>{12, 15, 18, 21, 24, 27, 30}));
  // An empty filter keeps the conditions and takes the new values.
  g->rAddWHERE("", {"C%"});
  EXPECT_EQ(numeros(g).first(), 11);
  EXPECT_EQ(g->ParamATUAL, (ArrayString{"10", "C%"}));

  // The quick search keeps the origin's conditions and adds the fields.
  EXPECT_TRUE(g->rBusca({"RAZ_SOCIAL"}, {"ANA 015"}));
  EXPECT_EQ(numeros(g), (QList<int>{15}));
  EXPECT_FALSE(g->rBusca({"RAZ_SOCIAL"}, {"ANA 003"}));  // below the origin's bound
  EXPECT_EQ(g->model()->rowCount(), 0);

  // The page that starts at a match.
  g->rRestauraORIGEM();
  EXPECT_EQ(numeros(g).first(), 11);
  g->rNovaPAGINA({"NUM_CLIENTE"}, {"14"});
  EXPECT_EQ(g->QtdSKIP, 3);
  EXPECT_EQ(numeros(g).first(), 14);

  // An origin with OR, filtered, lets only the filtered rows through.
  auto* h = new TDBG(form);
  h->rNewQueryDBG("Select * From fCliente Where NUM_CLIENTE < :A OR NUM_CLIENTE > :B Order By NUM_CLIENTE",
                  {"3", "27"});
  h->rSetCamposDBG(kColunas);
  EXPECT_EQ(numeros(h), (QList<int>{1, 2, 28, 29, 30}));
  h->rAddWHERE("RAZ_SOCIAL LIKE :F", {"C%"});
  EXPECT_EQ(numeros(h), (QList<int>{1, 2, 28, 29}));
}

TEST_F(DBGTest, TypeAheadTitleOrderMasksAndMemo) {
  clientes(30);
  TDBG* g = grade();
  g->setFocus();
  g->setCurrentIndex(g->model()->index(0, 1));
  // Editing off: a letter on a text column loads the rows that begin with it.
  QTest::keyClick(g, Qt::Key_A);
  EXPECT_EQ(numeros(g).first(), 3);
  EXPECT_EQ(numeros(g).size(), 10);
  // A quote in the typed text is only a character.
  QTest::keyClicks(g, "'");
  EXPECT_EQ(numeros(g).size(), 10);

  // The first title click orders descending, the next ascending.
  g->rRestauraORIGEM();
  g->horizontalHeader()->setSectionsMovable(false);
  QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(g->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
  EXPECT_EQ(g->OrderBYatual, (ArrayString{"NUM_CLIENTE desc"}));
  EXPECT_EQ(numeros(g).first(), 30);
  QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(g->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
  EXPECT_EQ(numeros(g).first(), 1);

  // Zero shows empty with EmptyIsZERO; other values through the column's mask.
  EXPECT_EQ(celula(g, 0, 2), "");
  EXPECT_EQ(celula(g, 1, 2).toStdString(), "3,00");
  g->EmptyIsZERO = false;
  EXPECT_EQ(celula(g, 0, 2), "0,00");
  EXPECT_EQ(celula(g, 0, 0), "1");
  EXPECT_EQ(g->rNumCOL(" razao_social "), -1);
  EXPECT_EQ(g->rNumCOL("raz_social"), 1);
  EXPECT_DOUBLE_EQ(g->rTOTAL("DescontoP"), 1.5 * (2 + 4 + 6 + 8 + 10 + 12 + 14 + 16 + 18));
}

TEST_F(DBGTest, MarkedRowsDoubleClickAndDeletes) {
  clientes(30);
  TDBG* g = grade();
  // Nothing marked: the current row.
  g->setCurrentIndex(g->model()->index(4, 1));
  EXPECT_EQ(g->rGetSelectROWs(), (ArrayString{"5"}));
  // Ctrl+click marks rows in the order they were marked.
  auto centro = [&](int l) { return g->visualRect(g->model()->index(l, 1)).center(); };
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, centro(7));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, centro(2));
  ArrayString razoes;
  g->rGetSelectROWs("RAZ_SOCIAL", razoes);
  EXPECT_EQ(razoes, (ArrayString{"C008", "ANA 003"}));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro(3));
  EXPECT_EQ(g->rGetSelectROWs(), (ArrayString{"4"}));

  int vezes = 0;
  QStringList ordem;
  g->AntesDBLclickm = [&] { ordem << "antes"; };
  g->DUPLOclickTPM = [&] { ordem << "metodo"; };
  g->DUPLOclickTP = [&](TDBG*) {
    ordem << "rotina";
    ++vezes;
  };
  g->DepoisDBLclick = [&](TDBG*) { ordem << "depois"; };
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centro(3));
  EXPECT_EQ(ordem, (QStringList{"antes", "metodo", "rotina", "depois"}));

  // Enter on a cell that cannot be edited selects the record.
  int selecionado = 0;
  g->SelectREG = [&] { selecionado = atual(g); };
  QTest::keyClick(g, Qt::Key_Return);
  EXPECT_EQ(selecionado, 4);

  // A declined delete keeps the row; a confirmed one removes it.
  boxes.setShowWhenEmpty(false);
  boxes.pushButton(1);
  g->rDelete();
  EXPECT_EQ(total(), 30);
  boxes.pushButton(0);
  g->rDelete();
  EXPECT_EQ(total(), 29);
  EXPECT_FALSE(numeros(g).contains(4));
  // Delete (the key) with editing off is swallowed and deletes nothing.
  QTest::keyClick(g, Qt::Key_Delete);
  EXPECT_EQ(total(), 29);
}

TEST_F(DBGTest, RowEditingAndAppend) {
  clientes(5);
  TDBG* g = grade();
  g->setCurrentIndex(g->model()->index(1, 1));
  EXPECT_TRUE(g->rEditPOST({"RAZ_SOCIAL"}, {"NOVA"}));
  g->rRefresh();
  EXPECT_EQ(celula(g, 1, 1), "NOVA");
  // The rows above brought their own record numbers: the table's generator goes past them.
  sql("SET GENERATOR GEN_FCLIENTE TO 5");
  EXPECT_TRUE(g->rAppendPOST({"NUM_CLIENTE", "RAZ_SOCIAL", "FONE"}, {"6", "SEIS", ""}))
      << mensagens().join(" | ").toStdString();
  g->rRefresh();
  EXPECT_EQ(numeros(g).size(), 6);
  g->rSetALL({"FONE"}, {"123"});
  QSqlQuery q(rConexaoSERVIDOR(1));
  ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM FCLIENTE WHERE FONE = '123'"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 6);
}
