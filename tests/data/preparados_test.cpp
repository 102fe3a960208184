// Statements kept prepared inside a transaction, and the quick reading of dd/mm/yyyy
// dates that statements bind.
#include "core/texto/convert.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "data/conexoes.h"
#include "tests/data/dados_fixture.h"

// Checks two things against known data: that a statement kept prepared within a transaction
// carries no value over from one run to the next, and that the quick date reading gives the same
// answer as the system's own conversion. The first test runs one UPDATE three times and then reads
// the rows; the second compares the two readers day by day.
TEST_F(DadosTest, AStatementRunAgainInATransactionTakesOnlyThisRunsValues) {
  TDataSet d(QStringLiteral("TFDQuery"));
  d.SetConnection(rNomeCONEXAO(1));
  const QString sql = QStringLiteral("UPDATE FCLIENTE SET NOME = :N, RESTRICAO = :R WHERE NUM_CLIENTE = :C");
  ASSERT_TRUE(rIniciarTRANSACAO(rNomeCONEXAO(1)));
  d.SQL = sql;
  d.Params = {QStringLiteral("X"), QStringLiteral("S"), 10};
  EXPECT_EQ(d.ExecSQL(), 1);
  // Starts as true so that the false below can only come from the call.
  bool novo = true;
  ASSERT_NE(rComandoPREPARADO(rNomeCONEXAO(1), sql, novo), nullptr);
  EXPECT_FALSE(novo);
  // Fewer values the second time: the last marker is no longer bound to 10.
  d.Params = {QStringLiteral("Y"), QStringLiteral("N")};
  EXPECT_EQ(d.ExecSQL(), 0);
  d.Params = {QStringLiteral("Z"), QVariant(QMetaType(QMetaType::QString)), 42};
  EXPECT_EQ(d.ExecSQL(), 1);
  ASSERT_TRUE(rConfirmarTRANSACAO(rNomeCONEXAO(1)));
  // The transaction's end drops what it kept.
  EXPECT_EQ(rComandoPREPARADO(rNomeCONEXAO(1), sql, novo), nullptr);
  // X and not Y: the second run, one value short, left client 10 alone.
  EXPECT_EQ(valor("SELECT NOME || '|' || RESTRICAO FROM FCLIENTE WHERE NUM_CLIENTE = 10"), "X|S");
  EXPECT_EQ(valor("SELECT NOME || '|' || COALESCE(RESTRICAO, '-') FROM FCLIENTE WHERE NUM_CLIENTE = 42"), "Z|-");
}

TEST(DatasSISTEMA, QuickDayMonthYearReadingAgreesWithTheSystemRules) {
  FormatoSYS = FormatoSISTEMA{};
  for (QDate d(1925, 1, 1); d <= QDate(2101, 1, 1); d = d.addDays(1)) {
    const QString texto = d.toString(QStringLiteral("dd/MM/yyyy"));
    TDateTime lida = 0;
    const bool ok = rLerDATAsistema(texto, lida);
    const TDateTime sistema = rUTILstrToDATE(texto);
    // A result equal to DataPADRAOsys counts as a refusal, except for the text 01/01/1930, which
    // must be read.
    ASSERT_EQ(ok, sistema != DataPADRAOsys || texto == u"01/01/1930") << texto.toStdString();
    if (ok) {
      ASSERT_DOUBLE_EQ(lida, sistema) << texto.toStdString();
    }
  }
  for (const char* t : {"31/02/2017", "00/01/2020", "12/13/2020", "  /  /    "}) {
    TDateTime lida = 0;
    EXPECT_FALSE(rLerDATAsistema(QString::fromLatin1(t), lida)) << t;
  }
}
