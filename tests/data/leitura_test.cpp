// The reading side of the data components over a real embedded Firebird file: the
// dataset's one text conversion and its reverse, the field readers with their error
// rules, masks, totals, field descriptions and moves.
#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "core/datas/tdatetime.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "tests/data/valores_fixture.h"

#include <functional>

// Holds the conversion between database values and text, and the field readers built on the query
// component, to exact results over a few known rows. The fixture supplies q, already open on row
// 1, and linha(n), which puts q on row n; mensagens() gives the messages shown to the user. The
// two conversion functions are tested first, without a row, and the later tests expect the same
// decimal comma and short dates from the readers. Results depend on the current row, so the linha
// calls and the moves must keep their order.
TEST_F(LeituraTest, TheDatasetTextOfEveryTypeReadsBackToTheSameValue) {
  struct Caso {
    QVariant valor;
    TFieldType tipo;
    const char* texto;
  };
  // Each text must survive both directions. A time of midnight is left out of a date-time, so
  // "05/03/18" has to read back as that day at 00:00. The reals show the decimal comma and no
  // exponent, even for 1e14 and 0.00001. The blob is read as Windows-1252, where byte E7 is "ç".
  const QList<Caso> casos = {
      {QVariant(qint32(-42)), ftInteger, "-42"},
      {QVariant(qint64(12345678901)), ftLargeint, "12345678901"},
      {QVariant(150.5), ftFloat, "150,5"},
      {QVariant(0.00001), ftFloat, "0,00001"},
      {QVariant(123456789.125), ftFloat, "123456789,125"},
      {QVariant(1e14), ftFloat, "100000000000000"},
      {QVariant(QDate(2018, 3, 5)), ftDate, "05/03/18"},
      {QVariant(QTime(14, 35, 10)), ftTime, "14:35:10"},
      {QVariant(QDateTime(QDate(2018, 3, 5), QTime(14, 35, 10))), ftDateTime, "05/03/18 14:35:10"},
      {QVariant(QDateTime(QDate(2018, 3, 5), QTime(0, 0))), ftDateTime, "05/03/18"},
      {QVariant(true), ftBoolean, "True"},
      {QVariant(QStringLiteral("Ação")), ftString, "Ação"},
      {QVariant(QByteArray("\xE7\x41", 2)), ftBlob, "çA"},
  };
  for (const Caso& c : casos) {
    const QString texto = rTextoDOvalor(c.valor, c.tipo);
    EXPECT_EQ(texto, QString::fromUtf8(c.texto)) << c.texto;
    // The text just produced is converted back, not the expected literal, so this proves that the
    // two functions undo each other.
    EXPECT_EQ(rValorDOtexto(texto, c.tipo), c.valor) << c.texto;
  }
  for (TFieldType t : {ftInteger, ftFloat, ftDate, ftTime, ftDateTime, ftString}) {
    EXPECT_EQ(rTextoDOvalor(QVariant(), t), "");
    // A blank means "no value" for numbers, dates and times. For a string it may be content, so
    // the null rule is not asserted there.
    if (t != ftString) {
      EXPECT_TRUE(rValorDOtexto(QStringLiteral(" "), t).isNull());
    }
  }
  // The point groups thousands and the comma marks the decimals: "1.234,5" is 1234.5.
  EXPECT_EQ(rValorDOtexto(QStringLiteral("1.234,5"), ftFloat), QVariant(1234.5));
  // The text has the shape of a date but February has no day 31; the conversion must raise instead
  // of rolling over into March. The third argument, the field's name, is optional, as the next two
  // calls show.
  EXPECT_THROW(rValorDOtexto(QStringLiteral("31/02/18"), ftDate, QStringLiteral("DATA")), EDatabaseError);
  EXPECT_THROW(rValorDOtexto(QStringLiteral("25:00"), ftTime), EDatabaseError);
  EXPECT_THROW(rValorDOtexto(QStringLiteral("doze"), ftFloat), EDatabaseError);
}

TEST_F(LeituraTest, ATextReadFromARowIsWrittenBackUnchangedAsABoundValue) {
  // The readers' texts go back to the database through the statement values: reals
  // with "," and no exponent, dates in the short format.
  linha(2);
  const QString preco = q.rAsString(QStringLiteral("PRECO"));
  EXPECT_EQ(preco, "0,00001");
  linha(3);
  const QString grande = q.rAsString(QStringLiteral("PRECO"));
  const QString data = q.rAsString(QStringLiteral("DATA"));
  EXPECT_EQ(data, "31/12/99");
  TQs w;
  w.rInicializacao(QStringLiteral("fValor"));
  // The texts fill the markers in the order of the list, :P first and then :N. The row is found
  // only if "0,00001" reaches the database as the very number stored, because PRECO is compared
  // for equality.
  ASSERT_TRUE(w.rExecSQL(QStringLiteral("Update fValor Set CODIGO = 99 where PRECO = :P and NumREGISTRO = :N"),
                         {preco, QStringLiteral("2")}));
  // The two-digit year must be taken as 1999 here; read as 2099 it would match no row.
  ASSERT_TRUE(
      w.rExecSQL(QStringLiteral("Update fValor Set CODIGO = 98 where PRECO = :P and DATA = :D"), {grande, data}));
  // An update that matches no row is still a valid statement, so the changed CODIGO is read back.
  // 99 and 98 differ from the 10 and 20 the rows start with.
  EXPECT_EQ(valor("SELECT CODIGO FROM FVALOR WHERE NUMREGISTRO = 2"), "99");
  EXPECT_EQ(valor("SELECT CODIGO FROM FVALOR WHERE NUMREGISTRO = 3"), "98");
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(LeituraTest, MissingFieldsRaiseOrGiveTheValueEachReaderPromises) {
  const QString x = QStringLiteral("NAO_HA");
  // Readers that let the dataset's error reach the caller.
  const QList<std::pair<const char*, std::function<void()>>> sobem = {
      {"rAsString", [&] { q.rAsString(x); }},
      {"rAsStringOrVAZIO", [&] { q.rAsStringOrVAZIO(x); }},
      {"rAsStringOrZERO", [&] { q.rAsStringOrZERO(x); }},
      {"rAsNUMERO", [&] { q.rAsNUMERO(x); }},
      {"rAsCHARsNFe", [&] { q.rAsCHARsNFe(x); }},
      {"rLowerCASE", [&] { q.rLowerCASE(x); }},
      {"rAsLowerCASE", [&] { q.rAsLowerCASE(x, true); }},
      {"rAsMEMO", [&] { q.rAsMEMO(x); }},
      {"rAsString list",
       [&] {
         // NOME exists and only the second name is missing: one missing field fails the whole
         // list, with no partial text returned.
         q.rAsString(ArrayString{"NOME", x});
       }},
      {"rSomarCAMPOs", [&] { q.rSomarCAMPOs({x}); }},
      {"rAsARRAY", [&] { q.rAsARRAY(ArrayString{x}); }},
      {"rAsMEMOnotEMPTY",
       [&] {
         ArrayString l;
         q.rAsMEMOnotEMPTY(x, l);
       }},
      {"rAsInteger SoNUMERO", [&] { q.rAsInteger(x, true); }},
      {"rAsDateTIME", [&] { q.rAsDateTIME(x); }},
      {"rAsTIME", [&] { q.rAsTIME(x); }},
      {"rAsDateSTR", [&] { q.rAsDateSTR(x); }},
      {"rAsStrMASK", [&] { q.rAsStrMASK(x); }},
      {"rAsStrMASK mask", [&] { q.rAsStrMASK(x, QStringLiteral("#99,99;0; "), true); }},
      {"rFieldByNAME", [&] { q.rFieldByNAME(x); }},
      {"rNext keys", [&] { q.rNext(ArrayString{x}); }},
  };
  for (const auto& [nome, leitura] : sobem) EXPECT_THROW(leitura(), EDatabaseError) << nome;

  // Readers that turn the failure into a value.
  EXPECT_EQ(q.rAsString(x, true), "");
  EXPECT_EQ(q.rAsEXISTs(x), "");
  EXPECT_EQ(q.rAsStringOrESSE(x, QStringLiteral("esse")), "esse");
  EXPECT_EQ(q.rAsCHAR(x), QChar(0));
  EXPECT_EQ(q.rAsSEPARA(x, 1), "");
  EXPECT_EQ(q.rAsStringBLOB(x), "");
  // The list starts with an old line to show that a missing field also clears what the caller
  // passed in.
  ArrayString linhas{"velha"};
  q.rAsMEMO(x, linhas);
  EXPECT_TRUE(linhas.isEmpty());
  EXPECT_EQ(q.rAsFloat(x), 0);
  EXPECT_EQ(q.rAsFLOAT(x, 10), 0);
  EXPECT_EQ(q.rAsInteger(x), 0);
  // The missing field counts as 0, which is then raised to the minimum of 3.
  EXPECT_EQ(q.rAsMINIMO(x, 3), 3);
  EXPECT_EQ(q.rAsDATE(x), 0);
  // The fourth form of call multiplies the field by the number given: 0 times 2.0 is masked as
  // "0,00".
  EXPECT_EQ(q.rAsStrMASK(x, 2.0, 8, 2), "0,00");
  EXPECT_FALSE(q.rFieldEXISTs(x));
  EXPECT_FALSE(q.rCampoJAexiste(x));
  EXPECT_TRUE(q.rBlobEMPTY(x));
  // A text that is no number reads as 0 where numbers swallow their failures.
  EXPECT_EQ(q.rAsFloat(QStringLiteral("NOME")), 0);
  EXPECT_EQ(q.rAsInteger(QStringLiteral("NOME")), 0);
}

TEST_F(LeituraTest, TextsOfOneFieldAndOfSeveral) {
  // Field names are matched without regard to case.
  EXPECT_EQ(q.rAsString(QStringLiteral("nome")), QStringLiteral("mesa · cadeira · toalha"));
  EXPECT_EQ(q.rAsString(QStringLiteral("NOME"), false), "");  // the flag unset: empty even for a real field
  EXPECT_EQ(q.rAsString(QStringLiteral("NOME"), true), QStringLiteral("mesa · cadeira · toalha"));
  // Pieces are counted from 0 and split at " · " unless another separator is given; an index past
  // the last piece gives an empty text.
  EXPECT_EQ(q.rAsSEPARA(QStringLiteral("NOME"), 1), "cadeira");
  EXPECT_EQ(q.rAsSEPARA(QStringLiteral("NOME"), 5), "");
  EXPECT_EQ(q.rAsSEPARA(QStringLiteral("DOC"), QStringLiteral("/"), 0), "12.345.678");
  EXPECT_EQ(q.rAsNUMERO(QStringLiteral("DOC")), "12345678000190");
  EXPECT_EQ(q.rAsCHAR(QStringLiteral("NOME")), u'm');
  EXPECT_EQ(q.rAsString(ArrayString{"CODIGO", "TEXTO"}), QStringLiteral("10 · 1,5"));
  EXPECT_EQ(q.rAsString(ArrayString{"CODIGO", "TEXTO"}, QStringLiteral("--")), "10--1,5");
  // The fields are joined as texts, not added as numbers: "10" and "1,5" give "101,5", not 11,5.
  EXPECT_EQ(q.rSomarCAMPOs({QStringLiteral("CODIGO"), QStringLiteral("TEXTO")}), "101,5");
  EXPECT_EQ(q.rAsARRAY(ArrayString{"TEXTO", "CODIGO"}), (ArrayString{"1,5", "10"}));
  EXPECT_EQ(q.rAsStringOrESSE(QStringLiteral("NOME"), QStringLiteral("x")), QStringLiteral("mesa · cadeira · toalha"));
  // The stored bytes are C3 A7 41. They would be "çA" in UTF-8, but this reader takes one
  // character per byte: "Ã", "§" and "A".
  EXPECT_EQ(q.rAsStringBLOB(QStringLiteral("FOTO")), QStringLiteral("Ã§A"));  // bytes as Windows-1252
  // The memo mixes both kinds of line end, and this reader hands them over as stored; rAsMEMO is
  // the one that splits them into lines.
  EXPECT_EQ(q.rAsStringBLOB(QStringLiteral("MEMO")), QStringLiteral("linha 1\r\nlinha 2\nlinha 3"));

  linha(2);
  EXPECT_EQ(q.rAsStringOrZERO(QStringLiteral("NOME")), "0");  // blanks only
  EXPECT_EQ(q.rAsStringOrZERO(QStringLiteral("DOC")), "0");
  EXPECT_EQ(q.rAsStringOrVAZIO(QStringLiteral("NOME")), "");
  EXPECT_EQ(q.rAsStringOrESSE(QStringLiteral("DOC"), QStringLiteral("nada")), "nada");
  // TEXTO is "abc" on this row; with no digit to keep, the answer is "0" and not an empty text.
  EXPECT_EQ(q.rAsNUMERO(QStringLiteral("TEXTO")), "0");
  EXPECT_EQ(q.rAsCHAR(QStringLiteral("DOC")), QChar(0));
  EXPECT_EQ(q.rAsEXISTs(QStringLiteral("TEXTO")), "abc");

  linha(3);
  EXPECT_EQ(q.rAsLowerCASE(QStringLiteral("NOME")), QStringLiteral("aÇÃo x"));  // ASCII letters only
  // With true the first letter keeps its case: "AÇÃO x" changes only in its "O".
  EXPECT_EQ(q.rAsLowerCASE(QStringLiteral("NOME"), true), QStringLiteral("AÇÃo x"));
  EXPECT_EQ(q.rAsCHARsNFe(QStringLiteral("NOME")), "ACAO x");
  ArrayString pecas;
  // A text without a separator is one piece.
  q.rAsARRAY(QStringLiteral("TEXTO"), pecas);
  EXPECT_EQ(pecas, ArrayString{"5"});
}

TEST_F(LeituraTest, MemoLinesAndPieces) {
  ArrayString linhas;
  q.rAsMEMO(QStringLiteral("MEMO"), linhas);
  EXPECT_EQ(linhas, (ArrayString{"linha 1", "linha 2", "linha 3"}));
  linha(2);
  // Two pieces separated by three no-break spaces with a blank piece between them.
  ArrayString pecas;
  q.rAsMEMOnotEMPTY(QStringLiteral("MEMO"), pecas);
  EXPECT_EQ(pecas, (ArrayString{"um", "dois"}));
  EXPECT_EQ(q.rAsMEMO(QStringLiteral("MEMO"), QStringLiteral(" / ")), "um / dois");
  linha(3);
  // linhas still holds the three lines read from row 1, so an empty list here shows that the
  // reader clears it before filling.
  q.rAsMEMO(QStringLiteral("MEMO"), linhas);
  EXPECT_TRUE(linhas.isEmpty());
}

TEST_F(LeituraTest, NumbersDatesAndTimes) {
  EXPECT_EQ(q.rAsFloat(QStringLiteral("QTD")), 1.5);
  // The second argument is a percentage added to the field: 4 plus 10% is 4.4.
  EXPECT_DOUBLE_EQ(q.rAsFLOAT(QStringLiteral("PRECO"), 10), 4.4);
  EXPECT_EQ(q.rAsInteger(QStringLiteral("CODIGO")), 10);
  EXPECT_EQ(q.rAsInteger(QStringLiteral("TEXTO"), false), 1);  // "1,5" cut to its integer
  EXPECT_EQ(q.rAsInteger(QStringLiteral("TEXTO"), true), 15);  // its digits
  // The larger of the field and the minimum wins: PRECO is 4, so a minimum of 5 gives 5 and a
  // minimum of 3 gives 4.
  EXPECT_EQ(q.rAsMINIMO(QStringLiteral("PRECO"), 5), 5);
  EXPECT_EQ(q.rAsMINIMO(QStringLiteral("PRECO"), 3), 4);

  // A TDateTime counts days, with the time as a fraction of a day, so a date and a time can simply
  // be added. The tolerance of 1e-9 day used below is under a tenth of a millisecond.
  const TDateTime dia = dtFromQDate(QDate(2018, 3, 5));
  EXPECT_EQ(q.rAsDATE(QStringLiteral("DATA")), dia);
  EXPECT_EQ(q.rAsDateSTR(QStringLiteral("DATA")), "2018/03/05");
  EXPECT_NEAR(q.rAsDateTIME(QStringLiteral("MOMENTO")), dia + dtFromQTime(QTime(14, 35, 10)), 1e-9);
  EXPECT_NEAR(q.rAsTIME(QStringLiteral("HORA")), dtFromQTime(QTime(14, 35, 10)), 1e-9);
  EXPECT_NEAR(q.rAsTIME(QStringLiteral("MOMENTO")), dtFromQTime(QTime(14, 35, 10)), 1e-9);
  const TDateTime outro = dtFromQDate(QDate(1950, 7, 1));
  // This form takes the day from its first argument and only the time from the field, whatever
  // date the row holds.
  EXPECT_NEAR(q.rAsDateTIME(outro, QStringLiteral("HORA")), outro + dtFromQTime(QTime(14, 35, 10)), 1e-9);
  // A number that is no date: rAsDateTIME raises, and so does rAsTIME for a positive one.
  EXPECT_THROW(q.rAsDateTIME(QStringLiteral("CODIGO")), EConvertError);
  EXPECT_THROW(q.rAsTIME(QStringLiteral("CODIGO")), EConvertError);
  // The same field that makes the two readers above raise is read as 0, the empty date, by
  // rAsDATE.
  EXPECT_EQ(q.rAsDATE(QStringLiteral("CODIGO")), 0);

  linha(2);
  EXPECT_EQ(q.rAsDATE(QStringLiteral("DATA")), 0);
  EXPECT_EQ(q.rAsDateTIME(QStringLiteral("DATA")), 0);
  EXPECT_EQ(q.rAsTIME(QStringLiteral("HORA")), 0);
  EXPECT_EQ(q.rAsTIME(QStringLiteral("TEXTO")), 0);  // no number to read: no time
  EXPECT_EQ(q.rAsFloat(QStringLiteral("PRECO")), 0.00001);
  linha(3);
  EXPECT_EQ(q.rAsDateSTR(QStringLiteral("MOMENTO")), "1999/12/31");
  // MOMENTO is at midnight here, so its time is 0, the same answer an empty field gives; a caller
  // cannot tell the two apart.
  EXPECT_EQ(q.rAsTIME(QStringLiteral("MOMENTO")), 0);
}

TEST_F(LeituraTest, MaskedNumbers) {
  EXPECT_EQ(q.rAsStrMASK(QStringLiteral("PRECO")), "4,00");
  EXPECT_EQ(q.rAsStrMASK(QStringLiteral("QTD"), 8, 3), "1,500");
  // 10 less than 4: the absolute value with IsABS, the sign without.
  EXPECT_EQ(q.rAsStrMASK(QStringLiteral("PRECO"), 10.0, 8, 2, true), "6,00");
  EXPECT_EQ(q.rAsStrMASK(QStringLiteral("PRECO"), 10.0, 8, 2, false), "-6,00");
  // With the number in front it is added to the field: -10 and 4 make -6, shown as "6,00" because
  // the last argument asks for the absolute value.
  EXPECT_EQ(q.rAsStrMASK(-10.0, QStringLiteral("PRECO"), 8, 2, true), "6,00");
  // Without the last flag the number is a factor, not something to subtract: 4 times 2.5 is 10.
  // Adding or dropping that one argument changes the arithmetic of the call.
  EXPECT_EQ(q.rAsStrMASK(QStringLiteral("PRECO"), 2.5, 8, 2), "10,00");
  linha(3);
  EXPECT_EQ(q.rAsStrMASK(QStringLiteral("PRECO")), "123.456.789,12");  // decimals cut, not rounded
  // The value is 123456789.125. With the flag set the half is rounded up to ",13", while the plain
  // call above cuts it to ",12".
  EXPECT_EQ(q.rAsStrMASK(QStringLiteral("PRECO"), 14, 2, true), "123.456.789,13");
  const QString mascara = rUTILmascaraCAMPO(QStringLiteral("N"), 8, 2);
  EXPECT_EQ(q.rAsStrMASK(QStringLiteral("QTD"), mascara), "2,25");
  linha(2);
  // QTD reads as zero on row 2. The mask shows it as "0,00", and the extra true leaves it blank.
  EXPECT_EQ(q.rAsStrMASK(QStringLiteral("QTD"), mascara), "0,00");
  EXPECT_EQ(q.rAsStrMASK(QStringLiteral("QTD"), mascara, true), "");
}

TEST_F(LeituraTest, ColumnTotalsWalkEveryRow) {
  // The three rows give 1.5, 0 and 2.25. The walk ends after the last row, so a caller who needs
  // the old position must save it first.
  EXPECT_DOUBLE_EQ(q.rTOTAL(QStringLiteral("QTD")), 3.75);
  EXPECT_TRUE(q.rEof());
  // The dataset is still at its end from the total before, so each total has to go back to the
  // first row by itself.
  EXPECT_EQ(q.rTOTALmask(QStringLiteral("QTD")), "3,75");
  // The second argument is a starting amount: 1000 plus 3.75 is 1003.75, and one decimal rounds it
  // to "1.003,8".
  EXPECT_EQ(q.rAsTOTALmask(QStringLiteral("QTD"), 1000, 12, 1), "1.003,8");
  EXPECT_EQ(q.rGetCOLmax(QStringLiteral("PRECO")), 123456789.125);
  EXPECT_EQ(q.rAsStringALL(QStringLiteral("CODIGO")), (ArrayString{"10", "20", "20"}));
  // Sum of one key: in order it stops at the first row of another key; the rows of the
  // key are found wherever they are otherwise.
  EXPECT_DOUBLE_EQ(q.rTOTAL(QStringLiteral("QTD"), QStringLiteral("CODIGO"), QStringLiteral("20"), false), 2.25);
  EXPECT_DOUBLE_EQ(q.rTOTAL(QStringLiteral("QTD"), QStringLiteral("CODIGO"), QStringLiteral("10"), true), 1.5);

  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fValor where CODIGO = 0")));
  // With no row to compare, the caller gets the number the search for the maximum starts from, not
  // 0 or an error.
  EXPECT_EQ(q.rGetCOLmax(QStringLiteral("PRECO")), -987654321);
  EXPECT_EQ(q.rTOTAL(QStringLiteral("PRECO")), 0);
  EXPECT_TRUE(q.rAsStringALL(QStringLiteral("PRECO")).isEmpty());
}

TEST_F(LeituraTest, FieldsDescribedFromTheDatasetAndTheCatalogue) {
  EXPECT_EQ(q.rFieldByNAME(QStringLiteral("preco"))->FieldName, "PRECO");
  EXPECT_TRUE(q.rFieldEXISTs(QStringLiteral("Preco")));
  EXPECT_TRUE(q.rCampoJAexiste(QStringLiteral("codigo")));
  EXPECT_FALSE(q.rBlobEMPTY(QStringLiteral("FOTO")));
  ArrayString labels;
  q.rExibirCAMPOs({QStringLiteral("NOME"), QStringLiteral("NumREGISTRO"), QStringLiteral("CODIGO")}, labels);
  // NumREGISTRO is a real column but is not in the catalogue, so it gets no label; the other
  // labels keep the order asked for.
  EXPECT_EQ(labels, (ArrayString{"Nome", "Código"}));
  EXPECT_EQ(q.rExibirCAMPOs(QStringLiteral("CODIGO;TEXTO;NumREGISTRO")), QStringLiteral("Código = 10\nTexto = 1,5\n"));

  q.rSetMASCARA();
  EXPECT_EQ(q.rFieldByNAME(QStringLiteral("PRECO"))->DisplayFormat, "#,###,##0.00");
  EXPECT_EQ(q.rFieldByNAME(QStringLiteral("PRECO"))->EditMask, rUTILmascaraCAMPO(QStringLiteral("N"), 12, 2));
  EXPECT_EQ(q.rFieldByNAME(QStringLiteral("CODIGO"))->DisplayFormat, "##,###");
  EXPECT_EQ(q.rFieldByNAME(QStringLiteral("TEXTO"))->DisplayFormat, "");

  // A blob stream holds the bytes; what is written to it reaches the field only while
  // the dataset is being edited.
  std::unique_ptr<TBlobStream> s;
  q.rCreateBLOBstream(s, QStringLiteral("FOTO"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->readAll(), QByteArray("\xC3\xA7\x41", 3));
  s->write("zz");
  // The stream is destroyed before the check so that anything it would deliver on closing has had
  // its chance to reach the field.
  s.reset();
  EXPECT_EQ(q.rFieldByNAME(QStringLiteral("FOTO"))->AsBytes(), QByteArray("\xC3\xA7\x41", 3));

  linha(3);
  EXPECT_TRUE(q.rBlobEMPTY(QStringLiteral("FOTO")));

  // A catalogued field the result lacks: its label line cannot be written.
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select CODIGO From fValor")));
  EXPECT_THROW(q.rExibirCAMPOs(QStringLiteral("CODIGO;NOME")), EDatabaseError);
  // A name unknown to the catalogue is skipped, while NOME above is catalogued and so must be in
  // the result.
  EXPECT_EQ(q.rExibirCAMPOs(QStringLiteral("CODIGO;NAO_HA")), QStringLiteral("Código = 10\n"));

  TQs solto;
  solto.rInicializacao(QStringLiteral("fNaoCatalogada"));
  EXPECT_TRUE(solto.rExibirCAMPOs(ArrayString{"NOME"}).isEmpty());
  // There is no assertion: for a table outside the catalogue and with no query opened, the call
  // only has to return without raising.
  solto.rSetMASCARA();
}

TEST_F(LeituraTest, MovesCountsAndThePlaceholderRow) {
  EXPECT_EQ(q.rMoveBY(0), 0);
  EXPECT_TRUE(q.rBof());
  // The return value is the distance really moved: from row 1 a move of 5 manages 2, and running
  // past the last row sets the end flag.
  EXPECT_EQ(q.rMoveBY(5), 2);  // two rows after the first
  EXPECT_TRUE(q.rEof());
  EXPECT_FALSE(q.rNotEOF());
  EXPECT_EQ(q.rMoveBY(-1), -1);
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "2");
  // The same key on the next row; on the last row the move does not move.
  EXPECT_TRUE(q.rNext(ArrayString{"CODIGO"}));
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "3");
  EXPECT_TRUE(q.rNext(ArrayString{"NOME", "CODIGO"}));
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "3");
  q.rPrior();
  q.rPrior();
  EXPECT_FALSE(q.rNext(ArrayString{"CODIGO"}));
  q.rLast();
  EXPECT_EQ(q.rAsString(QStringLiteral("NumREGISTRO")), "3");
  EXPECT_EQ(q.rRecordCount(), 3);
  EXPECT_FALSE(q.rTableEMPTY());

  // This key value together with number 0 marks the placeholder row.
  base.exec(QStringLiteral("INSERT INTO FVALOR (IDENTIFICADORUNIVERSAL, NUMREGISTRO) VALUES ('AEBECEDEE', 0)"));
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fValor where NumREGISTRO < 2 Order By NumREGISTRO")));
  EXPECT_EQ(q.rRecordCount(), 2);  // the placeholder and a real row
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select * From fValor where NumREGISTRO = 0")));
  // A placeholder standing alone is not counted, yet rTableEMPTY still says the table is not
  // empty; the two answers are not interchangeable.
  EXPECT_EQ(q.rRecordCount(), 0);
  EXPECT_FALSE(q.rTableEMPTY());
  ASSERT_TRUE(q.rExecSQL(QStringLiteral("Select NumREGISTRO From fValor where NumREGISTRO = 0")));
  EXPECT_EQ(q.rRecordCount(), 1);  // no universal key: no placeholder
}

TEST_F(LeituraTest, WithoutADatasetReadsAreEmptyAndMovesDoNothing) {
  biblioteca(IsABS);
  TQs a;
  a.rInicializacao(QStringLiteral("fValor"));
  // The rest of the test is about a component whose dataset is null, so it stops here if one was
  // created.
  ASSERT_EQ(a.rDataSET(), nullptr);
  EXPECT_EQ(a.rAsString(QStringLiteral("NOME")), "");
  // Two empty texts are still joined, which leaves the bare separator.
  EXPECT_EQ(a.rAsString(ArrayString{"NOME", "CODIGO"}), QStringLiteral(" · "));
  EXPECT_EQ(a.rAsFloat(QStringLiteral("PRECO")), 0);
  EXPECT_EQ(a.rAsDateTIME(QStringLiteral("DATA")), 0);
  EXPECT_EQ(a.rFieldByNAME(QStringLiteral("NOME")), nullptr);
  EXPECT_FALSE(a.rFieldEXISTs(QStringLiteral("NOME")));
  EXPECT_EQ(a.rTOTAL(QStringLiteral("PRECO")), 0);
  EXPECT_EQ(a.rGetCOLmax(QStringLiteral("PRECO")), -987654321);
  a.rFirst();
  a.rNext();
  EXPECT_EQ(a.rMoveBY(3), 0);
  EXPECT_FALSE(a.rBof());
  // Without a dataset rEof and rNotEOF are both false, so neither can be replaced by the negation
  // of the other. A loop that runs while rNotEOF is true does not start.
  EXPECT_FALSE(a.rEof());
  EXPECT_FALSE(a.rNotEOF());
  EXPECT_EQ(a.rRecordCount(), 0);
  std::unique_ptr<TBlobStream> s;
  a.rCreateBLOBstream(s, QStringLiteral("FOTO"));
  EXPECT_FALSE(s);
}
