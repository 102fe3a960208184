// Rental stock availability and the data module's ring of cached queries and totals,
// against a real embedded Firebird file.
#include "tests/app/servicos_fixture.h"

#include "ui/caixas/vertexto.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "tests/support/falhabanco.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

class EstoqueALUGUEL : public ServicosTest {
protected:
  void SetUp() override {
    ServicosTest::SetUp();
    produto("G", "P", 10, 1, "Tenda 5x5");
    // Order 7 holds 4 on 02/03/24 only; order 8 comes back on the delivery day, order 9
    // leaves on the return day; returned items and the document's own rows never count.
    item("7", "02/03/24", "02/03/24", 4, "N");
    item("8", "25/02/24", "01/03/24", 1, "N");
    item("9", "03/03/24", "09/03/24", 1, "N");
    item("5", "01/03/24", "03/03/24", 6, "S");
    item("120", "01/03/24", "03/03/24", 6, "N");
    item("6", "04/03/24", "05/03/24", 9, "N");
    sql(QStringLiteral("Insert Into FNUMSERIE (GRUPO, CODIGO, NOCONCERTO) Values ('G', 'P', ?)"), {QDate(2024, 2, 1)});
    sql(QStringLiteral("Insert Into FNUMSERIE (GRUPO, CODIGO) Values ('G', 'P')"));  // not in repair
    sql(QStringLiteral("Insert Into FESTOQUEEXTERNO (GRUPO, CODIGO, QUANTIDADE) Values ('G', 'P', 2)"));
    periodo("01/03/24", "03/03/24");
  }
  static void produto(const QString& grupo, const QString& codigo, double quantidade, qint32 num,
                      const QString& descricao = QString()) {
    sql(QStringLiteral(
            "Insert Into FPRODUTO (GRUPO, CODIGO, QUANTIDADE, NUM_PRODUTO, DESCRICAO) Values (?, ?, ?, ?, ?)"),
        {grupo, codigo, quantidade, num, descricao});
  }
  static void parte(qint32 kit, const QString& grupo, const QString& codigo, double quantidade) {
    sql(QStringLiteral("Insert Into FITENSPR (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE) Values (?, ?, ?, ?)"),
        {kit, grupo, codigo, quantidade});
  }
  static QDate data(const char* ddmmyy) {
    return QDate::fromString(QString::fromLatin1(ddmmyy), "dd/MM/yy").addYears(100);
  }
  static void item(const char* pedido, const char* entrega, const char* retorno, double qtd, const char* retornou) {
    sql(QStringLiteral("Insert Into FIPEDI (PEDIDO, GRUPO, CODIGO, ENTREGA, RETORNO, QUANTIDADE, RETORNOU, DESCRICAO) "
                       "Values (?, 'G', 'P', ?, ?, ?, ?, 'Tenda')"),
        {QString::fromLatin1(pedido), data(entrega), data(retorno), qtd, QString::fromLatin1(retornou)});
  }
  // The form's two date entries; their exit hooks put the typed texts into the slots.
  void periodo(const QString& entrega, const QString& retorno) {
    digitado = {entrega, retorno};
    RICsys.clear();
    for (int i = 0; i < 2; ++i) {
      RegInfoControls e;
      e.Formulario = QStringLiteral("frmPEDIDO");
      e.Campo = i == 0 ? QStringLiteral("Entrega") : QStringLiteral("Retorno");
      e.Conteudo.AsString = QStringLiteral("  /  /  ");
      e.rExit = TIPOprocedureMETHOD([this, i] { RICsys[i].Conteudo.AsString = digitado[i]; });
      RICsys << e;
    }
  }
  bool alugar(const QString& codigo, double quantidade, bool mensagens = false, TtipoESTOQUE tipo = TEaluguelPRODUTO,
              const QString& grupo = QStringLiteral("G")) {
    return fV1->rESTOQUE(tipo, QStringLiteral("frmPEDIDO"), QStringLiteral("fIPedi"), QStringLiteral("PEDIDO"),
                         QStringLiteral("120"), QStringLiteral("fNumSERIE"), QStringLiteral("fEstoqueEXTERNO"),
                         QStringLiteral("PRODUTO  NÃO  CADASTRADO"), grupo, codigo, QStringLiteral("fItensPR"),
                         QString(), quantidade, 0, mensagens);
  }
  // The sale check reads the product table itself.
  bool vender(const QString& codigo, double quantidade, const QString& grupo = QStringLiteral("G")) {
    return fV1->rESTOQUE(TEvendaNAOnegativo, QStringLiteral("frmPEDIDO"), QStringLiteral("fProduto"), QString(),
                         QString(), QString(), QString(), QString(), grupo, codigo, QStringLiteral("fItensPR"),
                         QString(), quantidade, 0, false);
  }
  static QStringList bloco(const QString& codigo, const QString& kit, const QString& dia, const QString& livres,
                           const QString& pedidos, const QString& pedido) {
    QStringList l{QStringLiteral("Grupo =G .. Codigo =") + codigo, QStringLiteral("Descrição = Tenda")};
    if (!kit.isEmpty()) l << kit;
    l << QStringLiteral("HÁ  APENAS  ") + livres + QStringLiteral("  DISPONIVEL  EM  ESTOQUE")
      << QStringLiteral("para  o  dia  ") + dia << QStringLiteral("estão  sendo  solicitados  ") + pedido
      << QStringLiteral("produto  locado  pedido(s)  ") + pedidos << QString();
    return l;
  }

  QStringList digitado;
};

}  // namespace

TEST_F(EstoqueALUGUEL, CountsWhatOthersHoldInRepairAndLentOnEveryDay) {
  EXPECT_TRUE(alugar(QStringLiteral("P"), 3));
  EXPECT_TRUE(fV1->ERROs.isEmpty());
  ASSERT_EQ(fV1->QL, 0);
  EXPECT_EQ(fV1->QTDsLOCADA[0].QTDjaLOCADA, (ArrayReal{1, 4, 1}));
  EXPECT_EQ(fV1->QtdCONCERTO, 1);
  EXPECT_EQ(fV1->QtdESTOQUEfixo, 2);
  EXPECT_EQ(fV1->QtdDISPONIVEL, 6);  // the last day
  EXPECT_FALSE(fV1->VerSUBitens);

  // One more wanted: day 2 alone is short, and nothing is shown with messages off.
  EXPECT_FALSE(alugar(QStringLiteral("P"), 4));
  EXPECT_EQ(fV1->ERROs, bloco("P", "", "02/03/24", "3", "8 / 7 / 9", "4"));
  EXPECT_TRUE(!frmVerTexto || !frmVerTexto->isVisible());
  EXPECT_FALSE(alugar(QStringLiteral("P"), 4, true));
  ASSERT_TRUE(frmVerTexto);
  EXPECT_TRUE(frmVerTexto->isVisible());
  EXPECT_EQ(frmVerTexto->windowTitle(), QStringLiteral("Produtos  em  falta  no  estoque"));

  // Nothing free at all on a day: the other block.
  periodo(QStringLiteral("05/03/24"), QStringLiteral("05/03/24"));
  EXPECT_FALSE(alugar(QStringLiteral("P"), 1));
  EXPECT_EQ(fV1->QTDsLOCADA[0].QTDjaLOCADA, (ArrayReal{10}));  // one day; orders 6 and 9
  EXPECT_EQ(fV1->ERROs,
            (QStringList{"Grupo =G .. Codigo =P", "Descrição = Tenda", "NÃO  HÁ  PRODUTOS  DISPONIVEIS  EM  ESTOQUE",
                         "para  o  dia  05/03/24", "produto  locado  pedido(s)  9 / 6", ""}));
}

// Called inside a save's scope, the check counts what the save wrote so far and leaves
// the scope able to commit it.
TEST_F(EstoqueALUGUEL, InsideASaveItCountsItsRowsAndLeavesItToCommit) {
  {
    TransacaoTABELAS salvar({QStringLiteral("fIPedi")});
    ASSERT_TRUE(salvar.Iniciada());
    item("11", "01/03/24", "01/03/24", 2, "N");
    EXPECT_TRUE(alugar(QStringLiteral("P"), 3));
    EXPECT_EQ(fV1->QTDsLOCADA[0].QTDjaLOCADA, (ArrayReal{3, 4, 1}));
    EXPECT_TRUE(salvar.Confirmar());
  }
  EXPECT_TRUE(alugar(QStringLiteral("P"), 3));
  EXPECT_EQ(fV1->QTDsLOCADA[0].QTDjaLOCADA, (ArrayReal{3, 4, 1}));
}

TEST_F(EstoqueALUGUEL, PeriodsProductsAndKindsThatEndTheCheckEarly) {
  periodo(QStringLiteral("05/03/24"), QStringLiteral("01/03/24"));
  const QString invertida = QStringLiteral(
      "A  DATA  DE  ENTREGA( locação ou montagem )  NÃO  PODE  SER  MAIOR  QUE  A  DATA  DE  RETORNO( devolução ou "
      "desmontagem )");
  EXPECT_FALSE(alugar(QStringLiteral("P"), 1));
  EXPECT_EQ(fV1->ERROs, QStringList{invertida});
  EXPECT_EQ(mensagens(), QStringList{invertida});
  EXPECT_EQ(fV1->QL, -1);

  // A product that is not registered: its box only when messages are on, no shortage.
  periodo(QStringLiteral("01/03/24"), QStringLiteral("03/03/24"));
  EXPECT_TRUE(alugar(QStringLiteral("NADA"), 1));
  EXPECT_TRUE(alugar(QStringLiteral("NADA"), 1, true));
  EXPECT_EQ(mensagens().last(), QStringLiteral("PRODUTO  NÃO  CADASTRADO .. Grupo =G .. Codigo =NADA .. "));
  EXPECT_EQ(mensagens().size(), 2);

  // Other kinds find no shortage and leave the results empty.
  for (TtipoESTOQUE tipo : {TEsemESTOQUE, TEvendaPRODUTO, TEaluguelPRODUTOsoCODIGO, TEcompraPRODUTO}) {
    EXPECT_TRUE(alugar(QStringLiteral("P"), 1000, false, tipo)) << tipo;
    EXPECT_TRUE(fV1->ERROs.isEmpty());
    EXPECT_TRUE(fV1->QTDsLOCADA.isEmpty());
  }
  // The sale check reads the stock quantity alone.
  EXPECT_TRUE(vender(QStringLiteral("P"), 10));
  EXPECT_FALSE(vender(QStringLiteral("P"), 11));
  ASSERT_EQ(fV1->ERROs.size(), 1);
  EXPECT_TRUE(fV1->ERROs[0].startsWith(QStringLiteral("HÁ  APENAS  10"))) << fV1->ERROs[0].toStdString();
  EXPECT_TRUE(fV1->ERROs[0].endsWith(QStringLiteral(" .. Grupo =G .. Codigo =P .. ")));
  EXPECT_FALSE(vender(QStringLiteral("NADA"), 1));
  EXPECT_EQ(fV1->ERROs, QStringList{"PRODUTO  NÃO  DISPONIVEL  EM  ESTOQUE .. Grupo =G .. Codigo =NADA .. "});

  // A form without the two entries has no period to check.
  RICsys.clear();
  EXPECT_TRUE(alugar(QStringLiteral("P"), 1000));
}

TEST_F(EstoqueALUGUEL, KitsCheckTheirPartsForTheirShareAndStopAtACycle) {
  produto("K", "KIT", 100, 50, "Kit festa");
  parte(50, "G", "P", 2);
  EXPECT_FALSE(alugar(QStringLiteral("KIT"), 5, false, TEaluguelPRODUTO, QStringLiteral("K")));
  EXPECT_TRUE(fV1->VerSUBitens);
  ASSERT_EQ(fV1->QTDsLOCADA.size(), 2);
  EXPECT_EQ(fV1->QTDsLOCADA[1].CODIGO, QStringLiteral("P"));
  EXPECT_EQ(fV1->QL, 1);
  // Day 1 has 6 free, day 2 has 3, day 3 has 6: every day is short of 10.
  const QString kit = QStringLiteral("Item  do  Grupo =K .. Codigo =KIT");
  EXPECT_EQ(fV1->ERROs.mid(0, 8), bloco("P", kit, "01/03/24", "6", "8 / 7 / 9", "10"));
  EXPECT_EQ(fV1->ERROs.size(), 24);

  // A kit holding itself, directly or through another kit, is named once and ends.
  produto("K", "A", 100, 60);
  produto("K", "B", 100, 61);
  parte(60, "K", "B", 1);
  parte(61, "K", "A", 1);
  parte(61, "K", "B", 1);
  EXPECT_FALSE(alugar(QStringLiteral("A"), 1, false, TEaluguelPRODUTO, QStringLiteral("K")));
  EXPECT_EQ(fV1->ERROs, (QStringList{"Grupo =K .. Codigo =A .. KIT  QUE  CONTÉM  A  SI  MESMO .. Item  do  Grupo =K "
                                     ".. Codigo =B",
                                     "Grupo =K .. Codigo =B .. KIT  QUE  CONTÉM  A  SI  MESMO .. Item  do  Grupo =K "
                                     ".. Codigo =B"}));
  EXPECT_FALSE(vender(QStringLiteral("A"), 1, QStringLiteral("K")));
  EXPECT_EQ(fV1->ERROs.size(), 2);
}

TEST_F(EstoqueALUGUEL, TheQueryRingReusesItsEntriesAndTotalsAddFirstMatches) {
  sql(QStringLiteral("Insert Into FCLIENTE (NUM_CLIENTE, CGC_CPF) Values (1, '1')"));
  for (int i = 0; i < 22; ++i)
    fV1->rQsARRAY(QString::fromLatin1(i % 2 ? "fCliente" : "fProduto"),
                  {QString::fromLatin1(i % 2 ? "NUM_CLIENTE" : "CODIGO")}, {QString::fromLatin1(i % 2 ? "1" : "P")});
  ASSERT_EQ(fV1->QsARRAY.size(), 22);
  EXPECT_EQ(fV1->QA, 21);
  TQs* primeira = fV1->QsARRAY[0];
  EXPECT_TRUE(primeira->rIsOpen());
  EXPECT_EQ(fV1->rQsARRAY(QStringLiteral("FCLIENTE")), fV1->QsARRAY[21]);
  // The 23rd reuses the first entry; nothing usable leaves it closed.
  EXPECT_FALSE(fV1->rQsARRAY(QStringLiteral("fCliente"), {QStringLiteral("NUM_CLIENTE")}, {QStringLiteral("")}));
  EXPECT_EQ(fV1->QA, 0);
  EXPECT_EQ(fV1->QsARRAY[0], primeira);
  EXPECT_FALSE(primeira->rIsOpen());
  EXPECT_TRUE(fV1->rQsARRAY(QStringLiteral("fCliente"), {QStringLiteral("NUM_CLIENTE")}, {QStringLiteral("1")}));
  EXPECT_EQ(
      fV1->QsARRAY[1]->SQLatual,
      QStringLiteral("Select * From fCliente Where NUM_CLIENTE =:ParamNUM_CLIENTE0 Order BY NUM_CLIENTE,NumREGISTRO"));
  EXPECT_EQ(fV1->rQsARRAY(QStringLiteral("fProduto")), fV1->QsARRAY[20]);
  EXPECT_EQ(fV1->rQsARRAY(QStringLiteral("fNada")), nullptr);
  fV1->rQsARRAYcloseALL();
  EXPECT_EQ(fV1->rQsARRAY(QStringLiteral("fCliente")), nullptr);

  // Totals: the first origin row of each key row; no key rows give zeros.
  TQs chaves;
  chaves.rVERcreateQUERY();
  fV1->rQs(chaves, QStringLiteral("Select * From fIPedi Where PEDIDO = :p Order By ENTREGA"), {QStringLiteral("7")});
  EXPECT_EQ(fV1->rTOTAL(chaves, {QStringLiteral("GRUPO"), QStringLiteral("CODIGO")},
                        {QStringLiteral("QUANTIDADE"), QStringLiteral("NUM_PRODUTO")}, QStringLiteral("fProduto")),
            (ArrayReal{10, 1}));
  fV1->rQs(chaves, QStringLiteral("Select * From fIPedi Where PEDIDO <> :p"), {QStringLiteral("7")});
  EXPECT_EQ(fV1->rSomarCAMPOs(chaves, {QStringLiteral("GRUPO"), QStringLiteral("CODIGO")},
                              {QStringLiteral("QUANTIDADE")}, QStringLiteral("fProduto")),
            ArrayReal{50});
  fV1->rQs(chaves, QStringLiteral("Select * From fIPedi Where PEDIDO = :p"), {QStringLiteral("0")});
  EXPECT_EQ(fV1->rTOTAL(chaves, {QStringLiteral("CODIGO")}, {QStringLiteral("QUANTIDADE"), QStringLiteral("PRECO")},
                        QStringLiteral("fProduto")),
            (ArrayReal{0, 0}));
}

// A unit sent to repair in 1999 is in repair like one sent last month.
TEST_F(EstoqueALUGUEL, AUnitInRepairSinceLastCenturyCounts) {
  sql(QStringLiteral("Insert Into FNUMSERIE (GRUPO, CODIGO, NOCONCERTO) Values ('G', 'P', ?)"), {QDate(1999, 7, 9)});
  alugar(QStringLiteral("P"), 1);
  EXPECT_EQ(fV1->QtdCONCERTO, 2);
}

// The period's condition picks exactly the rows its three ranges pick (Entrega in the
// period, Retorno in it, or the period inside them), rows out of order or without dates
// and periods of one day or turned round included; and the engine reads it through the
// date indexes, not every row.
TEST_F(EstoqueALUGUEL, ThePeriodConditionPicksTheRowsOfTheThreeRanges) {
  struct Linha {
    const char* Entrega;
    const char* Retorno;
  };
  const Linha linhas[] = {
      {"01/03/24", "09/03/24"}, {"01/03/24", "10/03/24"}, {"12/03/24", "20/03/24"},
      {"13/03/24", "20/03/24"}, {"11/03/24", "11/03/24"}, {"01/03/24", "31/03/24"},
      {"10/03/24", "12/03/24"}, {"09/03/24", "13/03/24"}, {"11/03/24", "05/03/24"},
      {"20/03/24", "11/03/24"}, {"20/03/24", "01/03/24"}, {"15/03/24", "08/03/24"},
      {"12/03/24", "10/03/24"}, {"10/03/24", "09/03/24"}, {"13/03/24", "12/03/24"},
      {"", "11/03/24"},         {"11/03/24", ""},         {"", ""},
      {"", "31/03/24"},         {"01/03/24", ""},
  };
  int n = 0;
  for (const Linha& l : linhas) {
    const auto dia = [](const char* t) { return *t ? QVariant(data(t)) : QVariant(QMetaType(QMetaType::QDate)); };
    sql(QStringLiteral("Insert Into FIPEDI (PEDIDO, GRUPO, CODIGO, ENTREGA, RETORNO, QUANTIDADE, RETORNOU) "
                       "Values (?, 'E', 'P', ?, ?, 1, 'N')"),
        {QString::number(1000 + n++), dia(l.Entrega), dia(l.Retorno)});
  }
  const auto pedidos = [](const QString& condicao, const ArrayString& valores) {
    TQs q;
    fV1->rQs(q, QStringLiteral("Select PEDIDO From fIPedi Where GRUPO =:G and ") + condicao + " Order By PEDIDO",
             ArrayString{QStringLiteral("E")} + valores);
    QStringList r;
    if (!q.rIsOpen()) return QStringList{QStringLiteral("falhou")};
    for (q.rFirst(); q.rNotEOF(); q.rNext()) r << q.rAsString(QStringLiteral("PEDIDO")).trimmed();
    return r;
  };
  const QString tres = QStringLiteral(
      "((Entrega >= :I1 and Entrega <= :F1) or (Retorno >= :I2 and Retorno <= :F2) or (Entrega <= :I3 and "
      "Retorno >= :F3))");
  const struct {
    const char* Ini;
    const char* Fim;
    qsizetype Linhas;  // rows the three ranges pick
  } periodos[] = {
      {"10/03/2024", "12/03/2024", 13}, {"10/03/2024", "10/03/2024", 6}, {"12/03/2024", "12/03/2024", 6},
      {"12/03/2024", "10/03/2024", 7},  {"01/01/2030", "02/01/2030", 0}, {"01/01/2020", "02/01/2020", 0},
  };
  for (const auto& p : periodos) {
    SCOPED_TRACE(std::string(p.Ini) + " - " + p.Fim);
    const QString ini = QString::fromLatin1(p.Ini), fim = QString::fromLatin1(p.Fim);
    const QStringList antes = pedidos(tres, {ini, fim, ini, fim, ini, fim});
    EXPECT_EQ(antes.size(), p.Linhas) << antes.join(u' ').toStdString();
    EXPECT_EQ(pedidos(rUTILcondicaoPERIODO(QStringLiteral("Per")), rUTILvaloresPERIODO(ini, fim)), antes);
  }

  // The engine's plan for the condition uses the indexes on both dates.
  QSqlQuery q(rConexaoSERVIDOR(1));
  ASSERT_TRUE(q.prepare(QStringLiteral("Select PEDIDO From FIPEDI Where ") +
                        rUTILcondicaoPERIODO(QStringLiteral("P")).replace(QRegularExpression(":P[A-Z]+[0-9]"), "?")));
  const QString plano = platform::firebirdPlan(q);
  EXPECT_FALSE(plano.contains(QStringLiteral("NATURAL"))) << plano.toStdString();
}

// A check whose reads fail answers neither "available" nor "not registered": false, the
// failure marked, one line naming the product and the database's reason (in a box when
// messages are on), and no shortage report. Each table the check reads, and the file
// shut down.
TEST_F(EstoqueALUGUEL, AStockThatCannotBeReadIsNeitherAvailableNorNotRegistered) {
  produto("K", "KIT", 100, 50, "Kit festa");
  parte(50, "G", "P", 1);
  FalhaBANCO falha(arquivo);
  if (frmVerTexto) frmVerTexto->hide();  // a report of an earlier test
  const QString linha = QStringLiteral("NÃO  FOI  POSSIVEL  LER  O  ESTOQUE .. Grupo =");
  const struct {
    const char* Tabela;  // made unreadable; empty: the file shut down
    const char* Grupo;
    const char* Codigo;
  } casos[] = {
      {"FIPEDI", "G", "P"},          {"FPRODUTO", "G", "P"},   {"FNUMSERIE", "G", "P"},
      {"FESTOQUEEXTERNO", "G", "P"}, {"FITENSPR", "K", "KIT"}, {"", "G", "P"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Tabela);
    const QString tabela = QString::fromLatin1(c.Tabela), grupo = QString::fromLatin1(c.Grupo),
                  codigo = QString::fromLatin1(c.Codigo);
    // Three wanted fit (6 free on the last day): a read that fails must not say so.
    ASSERT_TRUE(alugar(codigo, 3, false, TEaluguelPRODUTO, grupo)) << fV1->ERROs.join(u'\n').toStdString();
    EXPECT_FALSE(fV1->FalhouESTOQUE);
    if (tabela.isEmpty())
      ASSERT_EQ(falha.Desligar(), QString());
    else
      ASSERT_EQ(falha.Ilegivel(tabela), QString());
    boxes.clear();
    EXPECT_FALSE(alugar(codigo, 3, true, TEaluguelPRODUTO, grupo));
    EXPECT_TRUE(fV1->FalhouESTOQUE);
    ASSERT_EQ(fV1->ERROs.size(), 1) << fV1->ERROs.join(u'\n').toStdString();
    if (tabela.isEmpty()) {
      // The file shut down is a database that did not answer, not stock that could not
      // be read: one box, the outage's.
      EXPECT_TRUE(fV1->ERROs[0].startsWith(QStringLiteral("O  BANCO  DE  DADOS  NÃO  RESPONDEU ..  SERVIDOR1")))
          << fV1->ERROs[0].toStdString();
      EXPECT_EQ(mensagens(), QStringList{fV1->ERROs[0]}) << mensagens().join(u'\n').toStdString();
    } else {
      EXPECT_TRUE(fV1->ERROs[0].startsWith(linha + grupo + QStringLiteral(" .. Codigo =") + codigo))
          << fV1->ERROs[0].toStdString();
      EXPECT_TRUE(mensagens().contains(fV1->ERROs[0])) << mensagens().join(u'\n').toStdString();
    }
    for (const QString& m : mensagens()) EXPECT_FALSE(m.contains(QStringLiteral("NÃO  CADASTRADO"))) << m.toStdString();
    EXPECT_TRUE(!frmVerTexto || !frmVerTexto->isVisible());
    if (tabela.isEmpty()) {
      ASSERT_EQ(falha.Religar(), QString());
      QCoreApplication::processEvents();  // the next statement attaches again
    } else {
      ASSERT_EQ(falha.Legivel(tabela), QString());
    }
    // Readable again, the same check answers again.
    EXPECT_TRUE(alugar(codigo, 3, false, TEaluguelPRODUTO, grupo)) << fV1->ERROs.join(u'\n').toStdString();
    EXPECT_FALSE(fV1->FalhouESTOQUE);
  }
  // The sale check as well.
  ASSERT_EQ(falha.Ilegivel(QStringLiteral("FPRODUTO")), QString());
  EXPECT_FALSE(vender(QStringLiteral("P"), 1));
  EXPECT_TRUE(fV1->FalhouESTOQUE);
  EXPECT_TRUE(fV1->ERROs.value(0).startsWith(linha)) << fV1->ERROs.value(0).toStdString();
}
