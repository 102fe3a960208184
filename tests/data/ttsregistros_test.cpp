// The table component's records, deletes, values and exports against a real embedded
// Firebird file (server 1).
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "data/cdsxml.h"
#include "data/tts.h"
#include "platform/firebird.h"
#include "tests/data/estoque_fixture.h"
#include "tests/support/tabelapx.h"

extern "C" {
#include <paradox.h>
}

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Gives the cases a typed list, so that an overloaded call such as rDelete(numeros({1}), Q)
// receives a QList<double> and not a bare brace list. numeros({}) is the empty list.
QList<double> numeros(const std::initializer_list<double>& l) { return QList<double>(l); }

// Writes a Paradox table file (NUMREGISTRO, IDENTIFICADORUNIVERSAL, CODIGO, QUANTIDADE)
// with the rows (key, code, quantity), numbered from 1.
bool paradoxITENS(const QString& arquivo, const QList<std::tuple<const char*, const char*, double>>& linhas) {
  PX_boot();
  pxdoc_t* px = PX_new();
  // The field array and the names in it come from the document's own allocator because they are
  // handed over to it in PX_create_file; nothing here frees them.
  auto* campos = static_cast<pxfield_t*>(px->malloc(px, 4 * sizeof(pxfield_t), "campos"));
  const struct {
    const char* nome;
    char tipo;
    int tamanho;
  } defs[] = {{"NUMREGISTRO", pxfLong, 4},
              {"IDENTIFICADORUNIVERSAL", pxfAlpha, 40},
              {"CODIGO", pxfAlpha, 30},
              {"QUANTIDADE", pxfNumber, 8}};
  for (int i = 0; i < 4; ++i) {
    campos[i].px_fname = static_cast<char*>(px->malloc(px, qstrlen(defs[i].nome) + 1, "nome"));
    qstrcpy(campos[i].px_fname, defs[i].nome);
    campos[i].px_ftype = defs[i].tipo;
    campos[i].px_flen = defs[i].tamanho;
    campos[i].px_fdc = 0;
  }
  if (PX_create_file(px, campos, 4, QFile::encodeName(arquivo).constData(), pxfFileTypNonIndexDB) < 0) return false;
  // One buffer serves all the rows. The record is 4 + 40 + 30 + 8 = 82 bytes, so the fields start
  // at 0, 4, 44 and 74. Changing a length in defs means changing the offsets below as well.
  QByteArray registro(PX_get_recordsize(px), '\0');
  int n = 0;
  for (const auto& [chave, codigo, quantidade] : linhas) {
    // Cleared for each row so that a short text cannot keep the tail of the previous, longer one.
    registro.fill('\0');
    PX_put_data_long(px, registro.data(), 4, ++n);
    PX_put_data_alpha(px, registro.data() + 4, 40, const_cast<char*>(chave));
    // The bytes go into the file as given, so a caller passes accented letters in the file's
    // one-byte encoding, such as \xC7 for Ç.
    PX_put_data_alpha(px, registro.data() + 44, 30, const_cast<char*>(codigo));
    PX_put_data_double(px, registro.data() + 74, 8, quantidade);
    if (PX_put_record(px, registro.data()) < 0) return false;
  }
  PX_close(px);
  PX_delete(px);
  return true;
}

}  // namespace

class TTsRegistrosTest : public EstoqueTest {
protected:
  // Products whose QUANTIDADE holds the values, in NUMREGISTRO order.
  void quantidades(const QList<double>& valores) {
    // Starts from an empty table, so each case sees just its own list. The third value becomes the
    // row P3, with number 3 and code C3.
    base.exec(QStringLiteral("DELETE FROM FPRODUTO"));
    int n = 0;
    for (double v : valores) {
      ++n;
      QSqlQuery q(base.db());
      q.prepare(
          QStringLiteral("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUMREGISTRO, CODIGO, QUANTIDADE) "
                         "VALUES (?, ?, ?, ?)"));
      for (const QVariant& x : QVariantList{QStringLiteral("P%1").arg(n), n, QStringLiteral("C%1").arg(n), v})
        q.addBindValue(x);
      // An ASSERT in a helper leaves the helper and not the test that called it, so a failed
      // insert is reported but the test goes on.
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
  }
  // The item table open on its record numbers, the boxes of opening it cleared.
  void abrirITENS(TTs& t) {
    t.rInicializacao(QStringLiteral("fItensPR"));
    t.rIniTable(QStringLiteral("oNumREGISTRO"));
    // Cleared so that a test can compare mensagens() with just the boxes of its own copies.
    boxes.clear();
  }
  // Gives the whole table as one text in key order, such as S1:A:1.5000,S2:B:2.0000. A row with a
  // null code or quantity makes its piece null and LIST skips it, so such rows, the placeholder
  // among them, do not show here.
  const QString itensCOPIADOs = QStringLiteral(
      "SELECT LIST(IDENTIFICADORUNIVERSAL || ':' || CODIGO || ':' || QUANTIDADE, ',') FROM "
      "(SELECT * FROM FITENSPR ORDER BY IDENTIFICADORUNIVERSAL)");
  // Reads over the fixture's own connection, so it sees what was really stored and not what the
  // component's dataset holds.
  QList<double> restantes() const {
    QList<double> r;
    QSqlQuery q(base.db());
    q.exec(QStringLiteral("SELECT QUANTIDADE FROM FPRODUTO ORDER BY NUMREGISTRO"));
    while (q.next()) r << q.value(0).toDouble();
    return r;
  }
};

TEST_F(TTsRegistrosTest, ConditionalDeletesRemoveEveryMatchInOnePass) {
  struct Caso {
    const char* nome;
    QList<double> antes;
    std::function<bool(TTs&)> apagar;
    QList<double> depois;
  };
  const QString Q = QStringLiteral("QUANTIDADE");
  // The limits are kept both ways: between 10 and 20 removes 15 alone, and outside them removes 5
  // and 25. An operator that is not known, such as >=, removes nothing and still answers true. The
  // neighbours case has runs of matching rows: after a delete the next row moves into place, so a
  // pass that also stepped forward would leave some behind.
  const Caso casos[] = {
      {"maior", numeros({10, 10.5}), [&](TTs& t) { return t.rDelete(Q, QStringLiteral(">"), 10); }, numeros({10})},
      {"menor", numeros({9, 10}), [&](TTs& t) { return t.rDelete(Q, QStringLiteral("<"), 10); }, numeros({10})},
      {"operador desconhecido", numeros({10, 11}), [&](TTs& t) { return t.rDelete(Q, QStringLiteral(">="), 10); },
       numeros({10, 11})},
      {"entre", numeros({10, 15, 20, 25}),
       [&](TTs& t) { return t.rDelete(Q, QStringLiteral("10"), QStringLiteral("20"), false); }, numeros({10, 20, 25})},
      {"fora", numeros({5, 10, 15, 20, 25}),
       [&](TTs& t) { return t.rDelete(false, Q, QStringLiteral("10"), QStringLiteral("20")); }, numeros({10, 15, 20})},
      {"vizinhos", numeros({1, 1, 1, 2, 1, 1}), [&](TTs& t) { return t.rDelete(numeros({1}), Q); }, numeros({2})},
      {"todos", numeros({1, 2, 3}), [&](TTs& t) { return t.rDeleteALL(); }, numeros({})},
      {"texto", numeros({1, 2, 3}),
       [&](TTs& t) {
         // Texts are compared without regard to case or blanks: 'c 1' matches C1. eDelete, in the
         // next case, is the opposite and removes the rows whose value is not in the list.
         return t.rDelete(QStringLiteral("CODIGO"), ArrayString{QStringLiteral("c 1"), QStringLiteral("C3")});
       },
       numeros({2})},
      {"diferente", numeros({1, 2, 3}),
       [&](TTs& t) { return t.eDelete(QStringLiteral("CODIGO"), ArrayString{QStringLiteral("C2")}); }, numeros({2})},
      {"par de campos", numeros({1, 2}),
       [&](TTs& t) { return t.rDelete(QStringLiteral("CODIGO"), Q, QStringLiteral("c2"), QStringLiteral("2")); },
       numeros({1})},
      // Plain literals reach the value forms, never the flag forms.
      {"literais", numeros({1, 2, 3}), [&](TTs& t) { return t.rDelete("CODIGO", "C2"); }, numeros({1, 3})},
      {"literais em par", numeros({1, 2}), [&](TTs& t) { return t.rDelete("CODIGO", "QUANTIDADE", "C2", "2"); },
       numeros({1})},
  };
  for (const Caso& c : casos) {
    quantidades(c.antes);
    TTs t;
    t.rInicializacao(QStringLiteral("fProduto"));
    t.rIniTable(QStringLiteral("oNumREGISTRO"));
    ASSERT_TRUE(t.rIsOPEN()) << c.nome;
    EXPECT_TRUE(c.apagar(t)) << c.nome;
    EXPECT_EQ(restantes(), c.depois) << c.nome;
    // The dataset must agree with the database without being reopened, so its own count is checked
    // as well as the stored rows.
    EXPECT_EQ(t.rDataSET()->RecordCount(), c.depois.size()) << c.nome;
  }
}

TEST_F(TTsRegistrosTest, ThePlaceholderCountsAsNoRowAndGoesWithAnEmptyColumn) {
  TTs t;
  t.rInicializacao(QStringLiteral("fItensPR"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  EXPECT_EQ(t.rRecordCount(), 0);
  // The placeholder is a real row, so the table is not empty here even though the record count
  // just answered 0.
  EXPECT_FALSE(t.rTableEMPTY());
  ASSERT_TRUE(t.rAppendPOST(ArrayString{"CODIGO", "QUANTIDADE", "NUMREGISTRO"}, ArrayString{"X", "2,5", "7"}));
  // Once there is a real record the placeholder is counted too: 1 + 1 = 2.
  EXPECT_EQ(t.rRecordCount(), 2);
  // LIST skips nulls, so the placeholder's missing code is turned into a dash to make it visible.
  EXPECT_EQ(valor(QStringLiteral("SELECT LIST(COALESCE(CODIGO, '-')) FROM FITENSPR")), "-,X");
  // With a field name alone, rDelete removes the rows where that field is empty. The placeholder
  // has no CODIGO and goes; X stays.
  EXPECT_TRUE(t.rDelete(QStringLiteral("CODIGO")));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FITENSPR WHERE IDENTIFICADORUNIVERSAL = 'AEBECEDEE'")), "0");
  EXPECT_EQ(valor(QStringLiteral("SELECT QUANTIDADE FROM FITENSPR")), "2.5");
}

TEST_F(TTsRegistrosTest, AppendsAndEditsWriteFieldByFieldAndRefuseValuesTheFieldCannotTake) {
  // The default makes a difference visible: a column left out of the insert ends up as X, while
  // one written as empty does not.
  base.exec(QStringLiteral("ALTER TABLE FCLIENTE ALTER RESTRICAO SET DEFAULT 'X'"));
  TTs t;
  t.rInicializacao(QStringLiteral("FCLIENTE"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  const ArrayString campos{QStringLiteral("NOME"), QStringLiteral("RESTRICAO"), QStringLiteral("NAOEXISTE")};
  // Empty values are left to the database default; a field the table lacks is skipped.
  ASSERT_TRUE(t.rAppendPOST(campos, ArrayString{QStringLiteral("ZE"), QString(), QStringLiteral("?")}));
  EXPECT_EQ(valor(QStringLiteral("SELECT RESTRICAO FROM FCLIENTE WHERE NOME = 'ZE'")), "X");
  // The append left the table on ZE, so the edit applies to that row. Unlike an append, an edit
  // does write the empty value, and RESTRICAO loses its X.
  ASSERT_TRUE(t.rEditPOST(campos, ArrayString{QStringLiteral("ZE"), QString(), QStringLiteral("?")}));
  EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(RESTRICAO, '') FROM FCLIENTE WHERE NOME = 'ZE'")), "");

  // A text a number field cannot take: false, nothing stored, the table browsing again.
  EXPECT_FALSE(t.rAppendPOST(ArrayString{QStringLiteral("NOME"), QStringLiteral("LIMITE")},
                             ArrayString{QStringLiteral("RUI"), QStringLiteral("abc")}));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'RUI'")), 0);
  // The refused append must have been cancelled, so that no half-filled record is pending when the
  // table moves next.
  EXPECT_EQ(t.rDataSET()->State(), dsBrowse);
  ASSERT_TRUE(t.rLocate(QStringLiteral("NOME"), QStringLiteral("ANA")));
  EXPECT_FALSE(t.rEditPOST(ArrayString{QStringLiteral("NOME"), QStringLiteral("LIMITE")},
                           ArrayString{QStringLiteral("ANA2"), QStringLiteral("abc")}));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE NOME = 'ANA'")), 1);

  // The key of rEditPOSTall is compared exactly.
  t.rEditPOSTall(ArrayString{QStringLiteral("NOME")}, ArrayString{QStringLiteral("ana")},
                 ArrayString{QStringLiteral("LIMITE")}, ArrayString{QStringLiteral("9")});
  // 'ana' in lower case matches no row, so the limit is still 0. With the exact name the next call
  // writes the 9.
  EXPECT_EQ(valor(QStringLiteral("SELECT LIMITE FROM FCLIENTE WHERE NOME = 'ANA'")), "0");
  t.rEditPOSTall(ArrayString{QStringLiteral("NOME")}, ArrayString{QStringLiteral("ANA")},
                 ArrayString{QStringLiteral("LIMITE")}, ArrayString{QStringLiteral("9")});
  EXPECT_EQ(valor(QStringLiteral("SELECT LIMITE FROM FCLIENTE WHERE NOME = 'ANA'")), "9");

  // Many records: the matching ones, and the table back on its record.
  ASSERT_TRUE(t.rLocate(QStringLiteral("NOME"), QStringLiteral("BEATRIZ")));
  // The first array is the condition and the second the pairs to write. Two records have RESTRICAO
  // N and get 1 each, hence the sum of 2; ANA has S and keeps her 9. The field the table lacks is
  // skipped.
  t.rSetTable(ArrayString{QStringLiteral("RESTRICAO"), QStringLiteral("N")},
              ArrayString{QStringLiteral("LIMITE"), QStringLiteral("1"), QStringLiteral("NAOEXISTE"), QString()});
  EXPECT_EQ(t.rAsString(QStringLiteral("NOME")), "BEATRIZ");
  EXPECT_EQ(valor(QStringLiteral("SELECT SUM(LIMITE) FROM FCLIENTE WHERE RESTRICAO = 'N'")), "2");
  EXPECT_EQ(valor(QStringLiteral("SELECT LIMITE FROM FCLIENTE WHERE NOME = 'ANA'")), "9");
}

// A value the field refuses (a text for a number or a date, a text longer than its
// column) never leaves a record stored without it: every way of writing a field tells
// the caller and the database keeps what it had.
TEST_F(TTsRegistrosTest, AValueTheFieldRefusesIsNeverStoredWithoutIt) {
  TTs t;
  t.rInicializacao(QStringLiteral("FCLIENTE"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  // Reads record 2 as one text over the fixture's connection, so that a change to any of the four
  // columns shows in a single comparison.
  const auto ana = [&] {
    return valor(
        QStringLiteral("SELECT NOME || '|' || RESTRICAO || '|' || LIMITE || '|' || NASCIMENTO "
                       "FROM FCLIENTE WHERE NUMREGISTRO = 2"));
  };
  const QString antes = ana();
  ASSERT_EQ(antes, "ANA|S|0.00|1990-12-25");
  const struct {
    const char* campo;
    QString valor;
    bool campoACEITA;  // only the database refuses it, when the record is posted
  } casos[] = {
      {"LIMITE", QStringLiteral("abc"), false},
      {"NASCIMENTO", QStringLiteral("amanhã"), false},
      {"NOME", QString(41, u'X'), true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    const QString campo = QString::fromLatin1(c.campo);
    ASSERT_TRUE(t.rLocate(QStringLiteral("NOME"), QStringLiteral("ANA")));
    t.rEdit();
    // A good value is written first. If the refusal were forgotten, the post would store this Z
    // without the other field, which is the outcome ruled out here.
    EXPECT_TRUE(t.rFieldVALUES(QStringLiteral("RESTRICAO"), QStringLiteral("Z")));
    // 'abc' and 'amanhã' are refused as soon as they are assigned. The 41 letters are accepted by
    // the field and fail later, when the database rejects the post.
    EXPECT_EQ(t.rFieldVALUES(campo, c.valor), c.campoACEITA);
    EXPECT_THROW(t.rPost(), EDatabaseError);
    // A refused value gives the record up; a post the database refused leaves it to the
    // caller, as ever.
    EXPECT_EQ(t.rDataSET()->State(), c.campoACEITA ? dsEdit : dsBrowse);
    // Needed for the case that is still in edit state; the other two are already browsing. The
    // next steps need the table without a pending edit.
    t.rDataSET()->Cancel();
    EXPECT_EQ(ana(), antes);

    // The form with one field throws, while the form with arrays answers false for the same kind
    // of refusal, so callers of the two must handle failure differently.
    EXPECT_THROW(t.rEditPOST(campo, c.valor), EDatabaseError);
    EXPECT_EQ(ana(), antes);

    // A change of every record keeps nothing of the pass, and the table is read again
    // on the record it was on.
    EXPECT_THROW(t.rSetTable(ArrayString{QStringLiteral("RESTRICAO"), QStringLiteral("Z"), campo, c.valor}),
                 EDatabaseError);
    // With one array the change applies to all the records, and each gets the Z before the bad
    // value. No Z may remain anywhere, so records already passed are undone too.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE RESTRICAO = 'Z'")), 0);
    EXPECT_EQ(ana(), antes);
    EXPECT_EQ(t.rAsString(QStringLiteral("NOME")), "ANA");
    // Checks the component's own row and not the database: after the failure it must show S again,
    // not the Z it had been given.
    EXPECT_EQ(t.rAsString(QStringLiteral("RESTRICAO")), "S");
  }

  // The refusal belongs to the record it was made on: the next one posts as usual.
  ASSERT_TRUE(t.rLocate(QStringLiteral("NOME"), QStringLiteral("ANA")));
  t.rEdit();
  EXPECT_FALSE(t.rFieldVALUES(QStringLiteral("LIMITE"), QStringLiteral("abc")));
  // The append starts while the refused edit is still pending, with neither a post nor a cancel.
  // The refusal is dropped along with that edit, so RUI posts normally and ANA is unchanged.
  t.rAppend();
  EXPECT_TRUE(t.rFieldVALUES(ArrayString{QStringLiteral("NOME"), QStringLiteral("LIMITE")},
                             ArrayString{QStringLiteral("RUI"), QStringLiteral("12,5")}));
  t.rPost();
  EXPECT_EQ(valor(QStringLiteral("SELECT LIMITE FROM FCLIENTE WHERE NOME = 'RUI'")), "12.5");
  EXPECT_EQ(ana(), antes);
}

// Reals written field by field are stored rounded at the decimals the catalogue
// declares for the field, whether given as text or as a real.
TEST_F(TTsRegistrosTest, RealsAreStoredRoundedAtTheirFieldsDecimals) {
  // The column keeps four decimals and the catalogue entry below declares two. A value stored as
  // 14.8500 can therefore only have been rounded by the component, not by the column.
  base.exec(QStringLiteral("ALTER TABLE FCLIENTE ADD PRECO NUMERIC(17,4)"));
  ArrayInfoField preco;
  rUTILlerCAMPOsDEF(QStringLiteral("Preço;PRECO;N;12;2;"), preco);
  // Must be in the catalogue before the table is used, because the rounding takes its number of
  // decimals from there.
  TabelasSYS[rUTILindexTABELA(QStringLiteral("FCLIENTE"))].CAMPOS << preco;
  TTs t;
  t.rInicializacao(QStringLiteral("FCLIENTE"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  // Casts to text so that the stored decimals can be compared exactly, without passing through a
  // real.
  const auto gravado = [&](const char* nome) {
    return valor(QStringLiteral("SELECT CAST(PRECO AS VARCHAR(20)) FROM FCLIENTE WHERE NOME = '%1'")
                     .arg(QString::fromLatin1(nome)));
  };
  ASSERT_TRUE(t.rAppendPOST(ArrayString{QStringLiteral("NOME"), QStringLiteral("PRECO")},
                            ArrayString{QStringLiteral("ZE"), QStringLiteral("14,8549")}));
  EXPECT_EQ(gravado("ZE"), "14.8500");
  ASSERT_TRUE(t.rLocate(QStringLiteral("NOME"), QStringLiteral("ANA")));
  // A half goes away from zero: -2,345 becomes -2.35 and not -2.34.
  ASSERT_TRUE(t.rEditPOST(QStringLiteral("PRECO"), QStringLiteral("-2,345")));
  EXPECT_EQ(gravado("ANA"), "-2.3500");
  // The same value given as a real: 4.95 * 3 + 0.0049 is about 14.8549, stored as 14.85 like the
  // text above.
  ASSERT_TRUE(t.rEditPOSTx(ArrayString{QStringLiteral("PRECO")}, numeros({4.95 * 3 + 0.0049})));
  EXPECT_EQ(gravado("ANA"), "14.8500");
}

TEST_F(TTsRegistrosTest, ValuesOnlyTheTableReads) {
  struct Caso {
    const char* nome;
    std::function<QString(TTs&)> ler;
    const char* esperado;
  };
  const QString N = QStringLiteral("NOME");
  // The order of the arguments matters. With the size first the text is padded or cut, so 'mesa'
  // gets two blanks to reach 6; with the size last it is cut. With true first, an empty value, a 0
  // and a missing field all give the word NULL, and other texts come back unchanged. The time
  // 14:35 is checked as 14 * 100 + 35 = 1435.
  const Caso casos[] = {
      {"mesa", [&](TTs& t) { return t.rAsString(6, N); }, "mesa  "},
      {"cadeira dobrável", [&](TTs& t) { return t.rAsString(6, N); }, "cadeir"},
      {"cadeira dobrável", [&](TTs& t) { return t.rAsString(N, 3); }, "cad"},
      {"", [&](TTs& t) { return t.rAsString(true, N); }, "NULL"},
      {"0", [&](TTs& t) { return t.rAsString(true, N); }, "NULL"},
      {"", [&](TTs& t) { return t.rAsString(false, N); }, ""},
      {"12/05/2018", [&](TTs& t) { return t.rAsString(true, N); }, "12/05/2018"},
      {"x", [&](TTs& t) { return t.rAsString(true, QStringLiteral("NAOEXISTE")); }, "NULL"},
      {"1.234,56", [&](TTs& t) { return t.rAsFLOATmySQL(N); }, "1234.56"},
      {"", [&](TTs& t) { return t.rAsFLOATmySQL(N); }, "0"},
      {"copo d'água", [&](TTs& t) { return t.rAsQuotedSTR(N); }, "'copo d''água'"},
      {"14:35", [&](TTs& t) { return QString::number(t.rAsHoras(N) * 100 + t.rAsMinutos(N)); }, "1435"},
      {"", [&](TTs& t) { return QString::number(t.rAsHoras(N) + t.rAsMinutos(N)); }, "0"},
  };
  for (const Caso& c : casos) {
    QSqlQuery q(base.db());
    q.prepare(QStringLiteral("UPDATE FCLIENTE SET NOME = ? WHERE NUMREGISTRO = 1"));
    q.addBindValue(QString::fromUtf8(c.nome));
    ASSERT_TRUE(q.exec());
    // A new component for each case reads the row just changed. It needs no search, since client 1
    // is the first by record number.
    TTs t;
    t.rInicializacao(QStringLiteral("FCLIENTE"));
    t.rIniTable(QStringLiteral("oNumREGISTRO"));
    EXPECT_EQ(c.ler(t), QString::fromUtf8(c.esperado)) << c.nome;
  }
  // The last case left the name empty, and the search for CARLOS further down needs it back.
  base.exec(QStringLiteral("UPDATE FCLIENTE SET NOME = 'CARLOS' WHERE NUMREGISTRO = 1"));
  TTs t;
  t.rInicializacao(QStringLiteral("FCLIENTE"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  // NUMREGISTRO is a column of the table but is not in this list, so the answer cannot be used as
  // the full set of columns.
  EXPECT_EQ(t.rGetCAMPOs(),
            (ArrayString{"IDENTIFICADORUNIVERSAL", "NUM_CLIENTE", "NOME", "RESTRICAO", "LIMITE", "NASCIMENTO", "OBS"}));
  // The largest number among the rows whose RESTRICAO matches, ignoring case. When none matches
  // the answer is -987654321, so a caller has to test for that value and not for 0.
  EXPECT_EQ(t.rAsIntegerMAX(QStringLiteral("NUM_CLIENTE"), QStringLiteral("RESTRICAO"), QStringLiteral("n")), 10);
  EXPECT_EQ(t.rAsIntegerMAX(QStringLiteral("NUM_CLIENTE"), QStringLiteral("RESTRICAO"), QStringLiteral("Z")),
            -987654321);
  // The table's own rules: no default mask, a missing field raises in rAsString(Campo, flag).
  ASSERT_TRUE(t.rLocate(QStringLiteral("NOME"), QStringLiteral("CARLOS")));
  // The column holds 150.50. Without a mask the text has a decimal comma and no closing zero.
  EXPECT_EQ(t.rAsStrMASK(QStringLiteral("LIMITE")), "150,5");
  EXPECT_ANY_THROW(t.rAsString(QStringLiteral("NAOEXISTE"), true));
}

TEST_F(TTsRegistrosTest, FieldsAreFilledFromAnotherTableByKeyLabelledAndCutToSize) {
  // The items below have the codes B and Z. B has a product to be filled from and Z has none, so
  // both outcomes are covered.
  produtos({{"A", 1}, {"B", 2}});
  base.exec(
      QStringLiteral("INSERT INTO FITENSPR (IDENTIFICADORUNIVERSAL, NUMREGISTRO, CODIGO, GRUPO) "
                     "VALUES ('I1', 1, 'B', 'uma descricao comprida')"));
  base.exec(QStringLiteral("INSERT INTO FITENSPR (IDENTIFICADORUNIVERSAL, NUMREGISTRO, CODIGO) VALUES ('I2', 2, 'Z')"));
  TTs origem, itens;
  origem.rInicializacao(QStringLiteral("fProduto"));
  itens.rInicializacao(QStringLiteral("fItensPR"));
  itens.rIniTable(QStringLiteral("oNumREGISTRO"));
  // For each item the product with the same CODIGO is looked up, and the fields of one array are
  // copied to those of the other by position. B receives quantity 2 and number 2.
  itens.rPreencher(origem, QStringLiteral("CODIGO"), ArrayString{"QUANTIDADE", "NUM_PRODUTO"},
                   ArrayString{"QUANTIDADE", "NUM_PRODUTO"});
  EXPECT_EQ(valor(QStringLiteral("SELECT QUANTIDADE || '|' || NUM_PRODUTO FROM FITENSPR WHERE CODIGO = 'B'")),
            "2.0000|2");
  // An item without a product is left as it was: its quantity is still null, which the query turns
  // into -1.
  EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(QUANTIDADE, -1) FROM FITENSPR WHERE CODIGO = 'Z'")), "-1");
  // The source was closed before and is closed again.
  EXPECT_FALSE(origem.rIsOPEN());
  // The source had to be opened for the searches. An empty list shows that the state saved for
  // that was also taken back.
  EXPECT_TRUE(origem.PopPushOPEN.isEmpty());

  // Cuts the stored text to the size given for the field: 'uma descricao comprida' becomes 'uma
  // descri', 10 characters.
  itens.rTamanhoMAXcampos(ArrayString{"GRUPO"}, QList<qint32>{10});
  EXPECT_EQ(valor(QStringLiteral("SELECT GRUPO FROM FITENSPR WHERE CODIGO = 'B'")), "uma descri");
  // Overwrites GRUPO with the label followed by the values of the listed fields joined by a middle
  // dot: '> ', then B, then 2.
  itens.rCopyCAMPOs(QStringLiteral("GRUPO"), QStringLiteral("> "), ArrayString{"CODIGO", "NUM_PRODUTO"});
  EXPECT_EQ(valor(QStringLiteral("SELECT GRUPO FROM FITENSPR WHERE CODIGO = 'B'")), "> B · 2");
}

TEST_F(TTsRegistrosTest, CopiesFromAWorkTableFileAddMissingRowsOnceAndABlockOnce) {
  QTemporaryDir pasta;
  const QString dir = pasta.path() + u'/';
  {
    // The work table is an SQLite file under a .DB name. The inner block ends the connection and
    // the query object before the connection is removed by name, as Qt requires.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("origem-teste"));
    db.setDatabaseName(dir + QStringLiteral("fItensPR.DB"));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(
        q.exec(QStringLiteral("CREATE TABLE fItensPR (NUMREGISTRO INTEGER, IDENTIFICADORUNIVERSAL TEXT, "
                              "CODIGO TEXT, QUANTIDADE REAL)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO fItensPR VALUES (1, 'S1', 'A', 1.5), (2, 'S2', 'B', 2)")));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("origem-teste"));
  QFile outro(dir + QStringLiteral("velho.DB"));
  ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
  outro.write("\x05\x0b\x00\x00 not a work table");
  outro.close();

  TTs t;
  abrirITENS(t);
  const QString consulta = itensCOPIADOs;
  t.rCopyFROM(dir, QStringLiteral("fItensPR.DB"), QStringLiteral("CODIGO"));
  // The second copy finds the codes A and B already there and adds nothing. A failure would show
  // as S1 and S2 repeated in the list.
  t.rCopyFROM(dir, QStringLiteral("fItensPR.DB"), QStringLiteral("CODIGO"));
  EXPECT_EQ(valor(consulta), "S1:A:1.5000,S2:B:2.0000");
  EXPECT_TRUE(mensagens().isEmpty());

  // The block form decides for the file as a whole: once its rows are in, it copies nothing,
  // answers false and tells the user, where the row by row form stays silent.
  EXPECT_FALSE(t.rCopyFromBLOCO(dir, QStringLiteral("fItensPR.DB"), QStringLiteral("CODIGO")));
  EXPECT_EQ(mensagens().value(0), "A  INFORMAÇÃO  VINDA  DE  " + dir + "fItensPR.DB  JÁ  FOI  COPIADA  ANTERIORMENTE");
  EXPECT_EQ(valor(consulta), "S1:A:1.5000,S2:B:2.0000");

  t.rCopyFROM(dir, QStringLiteral("velho.DB"), QStringLiteral("CODIGO"));
  // A file that is no table says why it was not copied.
  EXPECT_TRUE(
      mensagens().value(1).startsWith("NÃO  FOI  POSSIVEL  COPIAR  DE  " + dir + "velho.DB ..  O  QUE  SE  ACHOU :  "))
      << mensagens().value(1).toStdString();

  // A block not copied before comes in whole.
  base.exec(QStringLiteral("DELETE FROM FITENSPR"));
  // The rows were deleted over another connection. The component is reopened so that it no longer
  // works with the rows it had read.
  t.rClose();
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  EXPECT_TRUE(t.rCopyFromBLOCO(dir, QStringLiteral("fItensPR.DB"), QStringLiteral("CODIGO")));
  EXPECT_EQ(valor(consulta), "S1:A:1.5000,S2:B:2.0000");
}

TEST_F(TTsRegistrosTest, CopiesFromAParadoxTableFileAddMissingRowsOnce) {
  QTemporaryDir pasta;
  const QString dir = pasta.path() + u'/';
  // \xC7 is Ç in the file's one-byte encoding. The expected list below has the letter itself, so
  // the copy has to convert the text.
  ASSERT_TRUE(paradoxITENS(dir + "fItensPR.DB", {{"P1", "A", 1.5}, {"P2", "\xC7", 2}}));
  TTs t;
  abrirITENS(t);
  const QString consulta = itensCOPIADOs;
  t.rCopyFROM(dir, QStringLiteral("fItensPR.DB"), QStringLiteral("CODIGO"));
  // The file is written again with P3 added. The second copy must skip the codes A and Ç and bring
  // in C alone, which also shows that Ç is recognised after conversion.
  ASSERT_TRUE(paradoxITENS(dir + "fItensPR.DB", {{"P1", "A", 1.5}, {"P2", "\xC7", 2}, {"P3", "C", 3}}));
  t.rCopyFROM(dir, QStringLiteral("fItensPR.DB"), QStringLiteral("CODIGO"));
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_EQ(valor(consulta), QStringLiteral("P1:A:1.5000,P2:Ç:2.0000,P3:C:3.0000"));
}

// A Paradox file cut inside its records gives the rows its blocks still hold, never an
// empty one, and the user is told how many of those its header counts came.
TEST_F(TTsRegistrosTest, ACopyFromADamagedParadoxFileSaysHowManyRowsCame) {
  QTemporaryDir pasta;
  const QString dir = pasta.path() + u'/';
  const QString arquivo = dir + "fItensPR.DB";
  ASSERT_TRUE(paradoxITENS(arquivo, {{"P1", "A", 1}, {"P2", "B", 2}, {"P3", "C", 3}, {"P4", "D", 4}}));
  // Cuts the file 10 bytes after the end of the second record. The third needs 82 bytes and is
  // incomplete, so two whole rows remain, while the header still says 4.
  ASSERT_TRUE(rDanificarPXteste(arquivo, rFormaPXteste(arquivo).FimDOregistro(2) + 10));
  TTs t;
  abrirITENS(t);
  t.rCopyFROM(dir, QStringLiteral("fItensPR.DB"), QStringLiteral("CODIGO"));
  EXPECT_EQ(valor(itensCOPIADOs), QStringLiteral("P1:A:1.0000,P2:B:2.0000"));
  // The box has to give both numbers, the 4 of the header and the 2 that were read, since the copy
  // itself goes ahead with what it found.
  EXPECT_EQ(mensagens(),
            QStringList{"O  ARQUIVO  " + arquivo +
                        "  ESTÁ  DANIFICADO ..  ELE  DIZ  TER  4  LINHAS  E  2  PUDERAM  SER  LIDAS  ...  SÓ  AS  2  "
                        "FORAM  COPIADAS ..  O  QUE  SE  ACHOU :  O  ARQUIVO  TERMINA  DENTRO  DO  BLOCO  1"});
}

TEST_F(TTsRegistrosTest, CopiesFromASavedClientDatasetAddMissingRowsOnceAndRefuseAnOldBinaryOne) {
  QTemporaryDir pasta;
  const QString dir = pasta.path() + u'/';
  DadosCDS dados;
  dados.Campos = {{QStringLiteral("IDENTIFICADORUNIVERSAL"), u'C', 40, 0},
                  {QStringLiteral("CODIGO"), u'C', 30, 0},
                  {QStringLiteral("QUANTIDADE"), u'N', 12, 2}};
  // Quantities are kept as text with a decimal comma. X2 has none, and it must arrive as an empty
  // quantity and not as 0.
  dados.Linhas = {{QStringLiteral("X1"), QStringLiteral("A"), QStringLiteral("1,5")},
                  {QStringLiteral("X2"), QStringLiteral("Ç"), QString()}};
  ASSERT_TRUE(rGravarCDSxml(dir + QStringLiteral("fItensPR.xml"), dados));
  QFile binario(dir + QStringLiteral("velho.cds"));
  ASSERT_TRUE(binario.open(QIODevice::WriteOnly));
  // The length is given because the bytes contain zeros; without it the array would end at the
  // first one.
  binario.write(QByteArray("\x96\x19\xE0\xBD\x01\x00\x00\x00\x18\x00", 10));
  binario.close();

  TTs t;
  abrirITENS(t);
  // Differs from itensCOPIADOs in the COALESCE: without it the null quantity of X2 would take the
  // whole row out of the list.
  const QString consulta = QStringLiteral(
      "SELECT LIST(IDENTIFICADORUNIVERSAL || ':' || CODIGO || ':' || COALESCE(QUANTIDADE, 'vazio'), ',') "
      "FROM (SELECT * FROM FITENSPR ORDER BY IDENTIFICADORUNIVERSAL)");
  t.rCopyFROM(dir, QStringLiteral("fItensPR.xml"), QStringLiteral("CODIGO"));
  dados.Linhas << ArrayString{QStringLiteral("X3"), QStringLiteral("C"), QStringLiteral("1.234,56")};
  ASSERT_TRUE(rGravarCDSxml(dir + QStringLiteral("fItensPR.xml"), dados));
  // X1 and X2 are skipped by their codes and X3 comes in, its 1.234,56 stored as 1234.5600.
  t.rCopyFROM(dir, QStringLiteral("fItensPR.xml"), QStringLiteral("CODIGO"));
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_EQ(valor(consulta), QStringLiteral("X1:A:1.5000,X2:Ç:vazio,X3:C:1234.5600"));

  t.rCopyFROM(dir, QStringLiteral("velho.cds"), QStringLiteral("CODIGO"));
  EXPECT_EQ(mensagens(), QStringList{"NÃO  FOI  POSSIVEL  COPIAR  DE  " + dir +
                                     "velho.cds ..  O  QUE  SE  ACHOU :  NÃO  É  UMA  TABELA  PARADOX"});
  EXPECT_FALSE(t.rCopyFromBLOCO(dir, QStringLiteral("velho.cds"), QStringLiteral("CODIGO")));
  EXPECT_EQ(valor(consulta), QStringLiteral("X1:A:1.5000,X2:Ç:vazio,X3:C:1234.5600"));

  // Through the caller's client dataset, which stays loaded and open; without key
  // fields no row is copied.
  dados.Linhas << ArrayString{QStringLiteral("X4"), QStringLiteral("D"), QStringLiteral("4")};
  ASSERT_TRUE(rGravarCDSxml(dir + QStringLiteral("fItensPR.xml"), dados));
  TDataSet cds(QStringLiteral("TClientDataSet"));
  // Taken as a starting point because the refused copies above have already shown boxes; the
  // checks below look at the difference.
  const qsizetype vistas = mensagens().size();
  // No key fields means no way to tell which rows are missing, so X4 is not copied. The same call
  // with CODIGO then brings it in.
  t.rCopyFROM(cds, dir, QStringLiteral("fItensPR.xml"), QString());
  EXPECT_EQ(valor(consulta), QStringLiteral("X1:A:1.5000,X2:Ç:vazio,X3:C:1234.5600"));
  t.rCopyFROM(cds, dir, QStringLiteral("fItensPR.xml"), QStringLiteral("CODIGO"));
  EXPECT_EQ(mensagens().size(), vistas);
  EXPECT_EQ(valor(consulta), QStringLiteral("X1:A:1.5000,X2:Ç:vazio,X3:C:1234.5600,X4:D:4.0000"));
  ASSERT_TRUE(cds.Active());
  EXPECT_EQ(cds.RecordCount(), 4);
  // The copy leaves the caller's dataset on X4, the last row, the one with quantity 4. Code that
  // uses the dataset afterwards must not expect the first row.
  EXPECT_EQ(cds.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat(), 4.0);
  t.rCopyFROM(cds, dir, QStringLiteral("velho.cds"), QStringLiteral("CODIGO"));
  EXPECT_EQ(mensagens().size(), vistas + 1);
}

// ---------------------------------------------------------------------------
// Exports

class TTsExportacaoTest : public DadosTest {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    base.exec(
        QStringLiteral("CREATE TABLE FEXPORTA (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                       "CODIGO INTEGER, NOME VARCHAR(40), FOTO BLOB)"));
    // Added at the end of the catalogue, which is why a test can reach it as TabelasSYS.last().
    // The definition goes in groups of five: label, field, type, size and decimals. FOTO has type
    // B, the picture that the CSV leaves out.
    TabelasSYS << tabelaCATALOGADA(QStringLiteral("FEXPORTA"),
                                   QStringLiteral("Código;CODIGO;N;8;0;Nome;NOME;C;40;0;Foto;FOTO;B;0;0;"));
    ASSERT_TRUE(pasta.isValid());
  }
  QTemporaryDir pasta;
};

TEST_F(TTsExportacaoTest, TheCsvLeavesPicturesOutQuotesWhatWouldShiftColumnsAndKeepsTheOldFileOnFailure) {
  base.exec(QStringLiteral("INSERT INTO FEXPORTA VALUES ('U1', 1, 1, 'ANA', NULL)"));
  TTs t;
  t.rInicializacao(QStringLiteral("FEXPORTA"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  const QString arquivo = pasta.filePath(QStringLiteral("sub/EXPORTA.CSV"));
  // The folder 'sub' does not exist yet, so the export has to create it.
  ASSERT_TRUE(t.rSaveToCSV(pasta.filePath(QStringLiteral("sub")), QStringLiteral("EXPORTA")));
  EXPECT_EQ(lerARQUIVO(arquivo), QByteArray("CODIGO;NOME;\r\n1;ANA;\r\n"));

  base.exec(QStringLiteral("INSERT INTO FEXPORTA VALUES ('U2', 2, 2, 'A;B', NULL)"));
  base.exec(QStringLiteral("INSERT INTO FEXPORTA VALUES ('U3', 3, 3, 'diz \"oi\"', NULL)"));
  base.exec(QStringLiteral("INSERT INTO FEXPORTA VALUES ('U4', 4, 4, 'ção', NULL)"));
  // The new rows were inserted over the fixture's connection, so the table is read again before
  // the export.
  t.rClose();
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  ASSERT_TRUE(t.rSaveToCSV(pasta.filePath(QStringLiteral("sub")), QStringLiteral("EXPORTA")));
  // A;B is put in quotes because the semicolon would start a new column, and the quotes inside a
  // text are doubled. The accented letters are written as one byte each, E7 and E3, not as UTF-8.
  const QByteArray esperado =
      QByteArray("CODIGO;NOME;\r\n1;ANA;\r\n2;\"A;B\";\r\n3;\"diz \"\"oi\"\"\";\r\n4;") + QByteArray("\xE7\xE3o;\r\n");
  EXPECT_EQ(lerARQUIVO(arquivo), esperado);

  // A catalogued field the table lacks fails the export; the previous file stays.
  TabelasSYS.last().CAMPOS << TabelasSYS.last().CAMPOS.first();
  TabelasSYS.last().CAMPOS.last().Campo = QStringLiteral("SUMIU");
  EXPECT_FALSE(t.rSaveToCSV(pasta.filePath(QStringLiteral("sub")), QStringLiteral("EXPORTA")));
  // The failure shows up after an earlier export succeeded, and the old content must be there byte
  // for byte, neither emptied nor half written.
  EXPECT_EQ(lerARQUIVO(arquivo), esperado);
}

TEST_F(TTsExportacaoTest, TheSqlScriptCommitsEvery499LinesAndReloadsIntoAnEmptyDatabase) {
  base.exec(
      QStringLiteral("CREATE TABLE FSCRIPT (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                     "A INTEGER, B VARCHAR(20), C NUMERIC(12,2), D DATE, E VARCHAR(20), F VARCHAR(20), "
                     "G VARCHAR(20), H VARCHAR(20))"));
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FSCRIPT"),
                                 QStringLiteral("a;A;N;8;0;b;B;C;20;0;c;C;N;12;2;d;D;D;8;0;e;E;C;20;0;f;F;C;20;0;"
                                                "g;G;C;20;0;h;H;C;20;0;"));
  {
    QSqlQuery q(base.db());
    q.prepare(QStringLiteral("INSERT INTO FSCRIPT VALUES (?, ?, ?, ?, ?, ?, 'e', 'f', 'g', 'h')"));
    for (int i = 1; i <= 1000; ++i) {
      // Most rows are plain, and four carry the special cases checked below: row 2 has a zero in
      // A, row 3 a quote in B, row 4 a fraction in C and row 5 a null date in D.
      const QVariantList v{QStringLiteral("U%1").arg(i),
                           i,
                           i == 2 ? 0 : i,
                           i == 3 ? QStringLiteral("O'Brien") : QStringLiteral("b%1").arg(i),
                           i == 4 ? QVariant(12.5) : QVariant(i),
                           i == 5 ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(QDate(2018, 3, 5))};
      for (const QVariant& x : v) q.addBindValue(x);
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
  }
  TTs t;
  t.rInicializacao(QStringLiteral("FSCRIPT"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  // Seven is the smallest list used here that gives insert lines; with six the script has none.
  const ArrayString sete{"A", "B", "C", "D", "E", "F", "G"};
  // The name is given in mixed case, and both the file and the table in the script come out in
  // capitals.
  ASSERT_TRUE(t.rSaveToSQLinsertALL(pasta.path(), QStringLiteral("fScript"), sete));
  const QString script = QString::fromLatin1(lerARQUIVO(pasta.filePath(QStringLiteral("FSCRIPT.SQL"))));
  const QStringList linhas = script.split(QStringLiteral("\r\n"));
  ASSERT_EQ(linhas.size(), 1004);  // 1000 inserts, three commits, the empty piece after the last CR LF
  EXPECT_EQ(linhas[499], "COMMIT WORK; ");
  EXPECT_EQ(linhas[999], "COMMIT WORK; ");
  EXPECT_EQ(linhas[1002], "COMMIT WORK; ");
  // The key is added after the seven fields asked for, so the reloaded rows keep their identity.
  EXPECT_EQ(linhas[0],
            "INSERT INTO FSCRIPT ( A, B, C, D, E, F, G, IDENTIFICADORUNIVERSAL ) VALUES ( 1, 'b1', 1, "
            "'2018-03-05', 'e', 'f', 'g', 'U1' );");
  // A zero has to be written as 0 and not as NULL.
  EXPECT_TRUE(linhas[1].startsWith("INSERT INTO FSCRIPT ( A, B, C, D, E, F, G, IDENTIFICADORUNIVERSAL ) VALUES ( 0, "));
  EXPECT_TRUE(linhas[2].contains("'O''Brien'"));
  EXPECT_TRUE(linhas[3].contains(", 12.5, "));
  // A null date is written as the bare word with a blank on each side, hence the two blanks after
  // the comma.
  EXPECT_TRUE(linhas[4].contains(",  NULL , 'e'"));

  // Six fields: no insert line at all.
  ASSERT_TRUE(t.rSaveToSQLinsertALL(pasta.path(), QStringLiteral("FSCRIPT"), sete.mid(0, 6)));
  // The export answers true and leaves just the closing commit, so the return value does not tell
  // whether rows were written.
  EXPECT_EQ(lerARQUIVO(pasta.filePath(QStringLiteral("FSCRIPT.SQL"))), QByteArray("COMMIT WORK; \r\n"));
  // Writes the full script again, since the call above replaced it and the reload below needs the
  // rows.
  ASSERT_TRUE(t.rSaveToSQLinsertALL(pasta.path(), QStringLiteral("FSCRIPT"), sete));

  // The script reloads into an empty database with the command-line tool.
  TestDatabase destino;
  ASSERT_TRUE(destino.ok());
  destino.exec(
      QStringLiteral("CREATE TABLE FSCRIPT (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                     "A INTEGER, B VARCHAR(20), C NUMERIC(12,2), D DATE, E VARCHAR(20), F VARCHAR(20), "
                     "G VARCHAR(20), H VARCHAR(20))"));
  QSqlDatabase db = destino.db();
  // isql connects on its own, so the new table must be committed before the script can insert into
  // it.
  db.commit();
  QProcess isql;
  // With -bail the tool stops at the first failing statement instead of carrying on, so the exit
  // code can be relied on.
  isql.start(QStringLiteral("isql-fb"),
             {QStringLiteral("-user"), kTestUser, QStringLiteral("-password"), kTestPassword, QStringLiteral("-bail"),
              QStringLiteral("-i"), pasta.filePath(QStringLiteral("FSCRIPT.SQL")), destino.file()});
  ASSERT_TRUE(isql.waitForFinished(120000));
  EXPECT_EQ(isql.exitCode(), 0) << isql.readAllStandardError().toStdString();
  // Puts the whole table into one text in key order. A null would make a row drop out of LIST, so
  // the null date gets a word of its own, and -1 keeps a null number apart from the real 0 of row
  // 2.
  const QString consulta = QStringLiteral(
      "SELECT LIST(IDENTIFICADORUNIVERSAL || '|' || COALESCE(A, -1) || '|' || B || '|' || COALESCE(C, -1) || '|' || "
      "COALESCE(D, 'nulo') || '|' || E, ';') FROM (SELECT * FROM FSCRIPT ORDER BY IDENTIFICADORUNIVERSAL)");
  QSqlQuery origem(base.db()), copia(db);
  ASSERT_TRUE(origem.exec(consulta) && origem.next());
  ASSERT_TRUE(copia.exec(consulta) && copia.next()) << copia.lastError().text().toStdString();
  // The same query on both databases must give the same text, which compares keys, numbers, quotes
  // and dates of the 1000 rows at once.
  EXPECT_EQ(copia.value(0).toString(), origem.value(0).toString());
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FSCRIPT")), 1000);
}

// Many matches go by groups of keys; a row without a number goes on its own, a number
// two rows share deletes both, and a refusal anywhere leaves every row in place.
TEST_F(TTsRegistrosTest, ConditionalDeleteByGroupsOfKeysKeepsItsOutcome) {
  QList<double> valores;
  // Two rows in three get 1 and the third gets 0: 200 rows to delete and 100 to keep. The zeros
  // fall on the record numbers that are multiples of 3.
  for (int i = 0; i < 300; ++i) valores << (i % 3 == 2 ? 0 : 1);
  const auto preparar = [&] {
    quantidades(valores);
    // Rows 5 and 8 both hold 1, so both are picked. Row 5 loses its number and cannot be deleted
    // by it. Row 8 takes the number 9, which already belongs to a row holding 0.
    base.exec(QStringLiteral("UPDATE FPRODUTO SET NUMREGISTRO = NULL WHERE NUMREGISTRO = 5"));
    base.exec(QStringLiteral("UPDATE FPRODUTO SET NUMREGISTRO = 9 WHERE NUMREGISTRO = 8"));
  };
  preparar();
  {
    TTs t;
    t.rInicializacao(QStringLiteral("fProduto"));
    t.rIniTable(QStringLiteral("oNumREGISTRO"));
    ASSERT_EQ(t.rDataSET()->RecordCount(), 300);
    ASSERT_EQ(valor("SELECT COUNT(*) FROM FPRODUTO WHERE NUMREGISTRO = 9"), "2");
    EXPECT_TRUE(t.rDelete(QStringLiteral("QUANTIDADE"), QStringLiteral(">"), 0.5));
    // 99 and not 100: deleting by the number 9 also took the row with 0 that shares it. The
    // dataset removed just the 200 rows it picked, so its own count is 100.
    EXPECT_EQ(restantes(), QList<double>(99, 0));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM FPRODUTO WHERE NUMREGISTRO = 9"), "0");
    TDataSet* d = t.rDataSET();
    EXPECT_EQ(d->RecordCount(), 100);  // the dataset keeps the row it did not pick
    EXPECT_TRUE(d->Eof());             // the last row stayed: the pass ended past it
    d->First();
    for (int i = 0; i < 100; ++i, d->Next()) EXPECT_EQ(d->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat(), 0);
  }

  // The first part emptied most of the table, so the same 300 rows are built again, before the
  // trigger exists.
  preparar();
  ASSERT_EQ(valor("SELECT COUNT(*) FROM FPRODUTO WHERE NUMREGISTRO = 9"), "2");
  base.exec(QStringLiteral("CREATE EXCEPTION NAO_APAGA 'recusado'"));
  // Row 251 holds 1, so it is among the rows picked, and it comes late enough for earlier groups
  // to have been deleted before the refusal.
  base.exec(
      QStringLiteral("CREATE TRIGGER FPRODUTO_NAO FOR FPRODUTO BEFORE DELETE AS BEGIN "
                     "IF (OLD.NUMREGISTRO = 251) THEN EXCEPTION NAO_APAGA; END"));
  TTs t;
  t.rInicializacao(QStringLiteral("fProduto"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  EXPECT_FALSE(t.rDelete(QStringLiteral("QUANTIDADE"), QStringLiteral(">"), 0.5));
  // 300 rows in the database and 300 in the dataset: the groups already deleted are undone, and
  // the component shows them again without being reopened.
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FPRODUTO"), 300);
  EXPECT_EQ(t.rDataSET()->RecordCount(), 300);
}
