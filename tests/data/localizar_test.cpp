// The key locate over a query opened on the real database.
#include "data/localizar.h"
#include "data/tqs.h"
#include "data/tqslibrary.h"
#include "tests/data/dados_fixture.h"

class LocalizarTest : public DadosTest {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    if (HasFatalFailure()) return;
    base.exec(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, NOME, RESTRICAO) VALUES (8, 'JOSÉ  DA SILVA', 'N')"));
    q = std::make_unique<TQs>();
    q->rInicializacao(QStringLiteral("fCliente"));
    ASSERT_TRUE(q->rExecSQL(QStringLiteral("Select * From fCliente Order By NUM_CLIENTE")));
    q->rIniLIBRARY();
    ds = q->rDataSET();
  }
  void TearDown() override {
    q.reset();
    DadosTest::TearDown();
  }
  bool achar(const ArrayString& campos, const ArrayString& valores, bool parcial = false) {
    return q->rLIBRARY().rLocalizar(ds, campos, valores, parcial);
  }
  QString nome() const { return ds->FieldByName(QStringLiteral("NOME"))->AsString(); }

  std::unique_ptr<TQs> q;
  TDataSet* ds = nullptr;
};

TEST_F(LocalizarTest, NumbersAreSearchedByTheirCatalogueType) {
  EXPECT_TRUE(achar({QStringLiteral("NUM_CLIENTE")}, {QStringLiteral("0042")}));
  EXPECT_EQ(nome(), "ANA");
  EXPECT_TRUE(achar({QStringLiteral("LIMITE")}, {QStringLiteral("150,50")}));
  EXPECT_EQ(nome(), "CARLOS");
  EXPECT_EQ(rValorNORMALIZADO(QStringLiteral("fCliente"), QStringLiteral("LIMITE"), QStringLiteral("0150,50")),
            "150,5");
  EXPECT_EQ(rValorNORMALIZADO(QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"), QStringLiteral("x")), "0");
  EXPECT_EQ(rValorNORMALIZADO(QStringLiteral("fCliente"), QStringLiteral("NOME"), QStringLiteral("0042")), "0042");
  EXPECT_EQ(rValorNORMALIZADO(QStringLiteral("fCliente"), QStringLiteral("NumREGISTRO"), QStringLiteral("007")), "007");
}

TEST_F(LocalizarTest, EveryPairIsCheckedOnTheFoundRow) {
  // A zero is left out of the search and still compared.
  EXPECT_TRUE(achar({QStringLiteral("NOME"), QStringLiteral("LIMITE")}, {QStringLiteral("ana"), QStringLiteral("0")}));
  EXPECT_FALSE(
      achar({QStringLiteral("NOME"), QStringLiteral("LIMITE")}, {QStringLiteral("beatriz"), QStringLiteral("0")}));
  EXPECT_EQ(nome(), "BEATRIZ");  // the rejected row stays current
  // An empty value whose field is filled on the found row.
  EXPECT_FALSE(achar({QStringLiteral("NOME"), QStringLiteral("RESTRICAO")}, {QStringLiteral("carlos"), QString()}));
  EXPECT_EQ(nome(), "CARLOS");
  // A field the dataset lacks is left out of the search and rejects the row.
  EXPECT_FALSE(
      achar({QStringLiteral("NOME"), QStringLiteral("INEXISTENTE")}, {QStringLiteral("ana"), QStringLiteral("x")}));
  EXPECT_EQ(nome(), "ANA");
  // Nothing to search: false, and the dataset does not move.
  EXPECT_FALSE(
      achar({QStringLiteral("NOME"), QStringLiteral("NUM_CLIENTE")}, {QStringLiteral("  "), QStringLiteral("0")}));
  EXPECT_EQ(nome(), "ANA");
  // Nothing found: the dataset does not move either.
  EXPECT_FALSE(achar({QStringLiteral("NOME")}, {QStringLiteral("ninguém")}));
  EXPECT_EQ(nome(), "ANA");
  // Case by the locate; case, accents and blanks by the check.
  EXPECT_TRUE(achar({QStringLiteral("NOME"), QStringLiteral("RESTRICAO")},
                    {QStringLiteral("josé  da silva"), QStringLiteral("n")}));
  EXPECT_EQ(nome(), QStringLiteral("JOSÉ  DA SILVA"));
}

TEST_F(LocalizarTest, PartialKeysAreNotCheckedAndEveryFormReachesTheSameLocate) {
  EXPECT_TRUE(achar({QStringLiteral("NOME")}, {QStringLiteral("bea")}, true));
  EXPECT_EQ(nome(), "BEATRIZ");
  EXPECT_FALSE(achar({QStringLiteral("NOME")}, {QStringLiteral("bea")}));

  EXPECT_TRUE(
      q->rLIBRARY().rLocateFDQuery(ds, QStringLiteral("NOME;RESTRICAO"), {QStringLiteral("ana"), QStringLiteral("s")}));
  EXPECT_EQ(nome(), "ANA");
  EXPECT_TRUE(q->rLIBRARY().rLocateZeosQUERY(ds, ArrayString{QStringLiteral("NUM_CLIENTE"), QStringLiteral("10")}));
  EXPECT_EQ(nome(), "CARLOS");
  EXPECT_TRUE(q->rLIBRARY().rLocateADOQuery(ds, {QStringLiteral("NOME")}, {QStringLiteral("JOS")}, true));
  // An odd pair list: the last field has no value, and the row must have it empty.
  EXPECT_FALSE(q->rLIBRARY().rLocateBDEQuery(
      ds, ArrayString{QStringLiteral("NUM_CLIENTE"), QStringLiteral("42"), QStringLiteral("NOME")}));
  EXPECT_FALSE(q->rLIBRARY().rLocateMDOQuery(ds, QStringLiteral("NOME"), {}));
  TDataSet* nenhum = nullptr;
  EXPECT_FALSE(q->rLIBRARY().rLocateDBXQuery(nenhum, QStringLiteral("NOME"), {QStringLiteral("ANA")}));
}
