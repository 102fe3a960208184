/*
 * Checks that the text reporting a failed statement keeps a bounded size, first by calling the
 * text builder over a table of statements and reasons, then by reading what the message box was
 * given for a statement of two million characters.
 */
#include "data/mensagens.h"
#include "tests/support/fixture.h"

using MensagemFALHA = SistemaTest;

// The failure message stays bounded however long the statement's values are, keeps
// what surrounds a cut value, and says what it left out.
TEST(TextoFALHA, LongValuesAndStatementsAreCutSayingSo) {
  const QString memo(300000, u'x');
  // The doubled quote counts as two characters, so the value has 150 + 2 + 150 = 302 and loses 102
  // beyond the 200 kept; ending it at the first quote would leave 150 and cut nothing.
  const QString aspas = QString(150, u'a') + "''" + QString(150, u'b');  // a quote inside the value
  struct Caso {
    const char* nome;
    QString sql;
    QString detalhe;
    QStringList contem;
    qsizetype maximo;
  };
  // The counts follow from three limits: 200 characters per quoted value, 1000 for the reason and
  // 3000 for the statement, as in 7 + 50000 - 3000 = 47007.
  const QList<Caso> casos = {
      {"short statement as given",
       "Update FCLIENTE set NOME = 'ANA' where ID = 1",
       "",
       {"COMANDO Update FCLIENTE set NOME = 'ANA' where ID = 1"},
       200},
      {"memo value cut, the rest kept",
       "Insert into FOBS (ID, TEXTO) values (7, '" + memo + "')",
       "disco cheio",
       {"values (7, 'xxx", "...(+299800 caracteres)')", " ... disco cheio"},
       600},
      {"quoted quote counted inside the value",
       "Select * from T where A = '" + aspas + "' and B = 'z'",
       "",
       {"...(+102 caracteres)' and B = 'z'"},
       600},
      {"unquoted giant statement", "Select " + QString(50000, u'9'), "", {" ...(+47007 caracteres)"}, 3200},
      {"long reason cut", "Select 1", QString(5000, u'r'), {"...(+4000 caracteres)"}, 1200},
      {"unclosed quote", "Select '" + QString(500, u'q'), "", {"...(+300 caracteres)"}, 400},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString t = rTextoFALHAcomando(c.sql, c.detalhe);
    EXPECT_TRUE(t.startsWith(FalhaCOMANDOsys));
    for (const QString& parte : c.contem) EXPECT_TRUE(t.contains(parte)) << t.right(300).toStdString();
    EXPECT_LE(t.size(), c.maximo);
  }
}

TEST_F(MensagemFALHA, TheBoxOfAHugeStatementShowsTheBoundedText) {
  boxes.pushButton(0);
  const QString sql = "Update FOBS set TEXTO = '" + QString(2'000'000, u'm') + "' where ID = 3";
  rAvisarFALHAcomando(true, sql, "falha");
  // Stops here unless one box was requested, since the next line indexes the first request.
  ASSERT_EQ(boxes.requests().size(), 1);
  const QString mostrado = boxes.requests()[0].text;
  EXPECT_LT(mostrado.size(), 1000);
  EXPECT_TRUE(mostrado.contains("caracteres)' where ID = 3 ... falha")) << mostrado.toStdString();
}
