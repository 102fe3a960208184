// Copies and exports of a declared table: table files (Paradox tables read back with
// pxlib), fixed-width text, spreadsheets read back with xlrd, ";"-separated text and
// INSERT ... SELECT.
#include "tests/app/servicos_fixture.h"

#include "app/tiotable.h"
#include "data/cdsxml.h"
#include "data/tabelaparadox.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "tests/support/tabelapx.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>

#include <memory>

namespace {

// Each test starts with two products, a declaration bound to fProduto and the path of a target
// folder. The two helpers read results back independently of the exporting code: one as raw bytes,
// the other through Python's xlrd.
class ExportarTABELA : public ServicosTest {
protected:
  void SetUp() override {
    ServicosTest::SetUp();
    // The description holds a semicolon and double quotes so that the CSV export has something to
    // quote. One price is fractional and the other whole, to show how both are written.
    sql(QStringLiteral(
        "Insert Into FPRODUTO (GRUPO, CODIGO, PRECO, DESCRICAO) Values ('G', 'X1', 12.5, 'Mesa; \"redonda\"')"));
    sql(QStringLiteral("Insert Into FPRODUTO (GRUPO, CODIGO, PRECO, DESCRICAO) Values ('G', 'X2', 3, 'Cadeira')"));
    io = std::make_unique<TioTable>();
    io->rSetNOMEdaTABELAsys(QStringLiteral("fProduto"));
    // Just the path is set and the folder is not made here. Tests of the CSV and spreadsheet
    // exports must make it first, while the refused-name test relies on it being absent.
    destino = home.filePath(QStringLiteral("exporta/"));
  }
  // A file that cannot be opened reads as "<nenhum>", so a comparison can tell it from a file that
  // exists but is empty.
  static QByteArray ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
  }
  // The cells of the first sheet, one line per row, cells joined by "|".
  static QStringList planilha(const QString& arquivo) {
    // The cells are printed with repr, which keeps text and numbers apart: a text cell shows as
    // '7' in quotes, a numeric one as 7.0.
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import sys, xlrd\n"
                             "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                             "for r in range(s.nrows):\n"
                             "  print('|'.join(repr(v) for v in s.row_values(r)))\n"),
              arquivo});
    // waitForFinished also returns false when the interpreter could not be started, so "<tempo>"
    // may mean that as well as a run longer than 60 seconds.
    if (!py.waitForFinished(60000)) return {QStringLiteral("<tempo>")};
    // Trimming removes the newline after the last row, which would otherwise become an extra empty
    // line in the split.
    const QString saida = QString::fromUtf8(py.readAllStandardOutput()).trimmed();
    // With nothing printed, the error output is returned instead, so a failed comparison shows
    // Python's own message.
    return saida.isEmpty() ? QStringList{QString::fromUtf8(py.readAllStandardError())} : saida.split(u'\n');
  }

  std::unique_ptr<TioTable> io;
  QString destino;
};

}  // namespace

TEST_F(ExportarTABELA, CsvWritesLabelsAndValuesQuotingOnlyWhatWouldShiftColumns) {
  // The CSV export does not make its folder, as the missing-folder part below shows, so it has to
  // exist first.
  ASSERT_TRUE(QDir().mkpath(destino));
  io->rQs(QStringLiteral("Select * From fProduto Order BY CODIGO"));
  // Labels and column names are paired by position: the first list becomes the heading line, the
  // second picks the values. The file takes the table's name, and each line ends with a separator
  // and CR LF.
  ASSERT_TRUE(io->rCopyTOexcelCSV(*io->Qs, {QStringLiteral("Codigo"), QStringLiteral("Preco")},
                                  {QStringLiteral("CODIGO"), QStringLiteral("PRECO")}, destino));
  EXPECT_EQ(ler(destino + QStringLiteral("fProduto.CSV")), QByteArray("Codigo;Preco;\r\nX1;12,5;\r\nX2;3;\r\n"));
  // The same dataset is exported again without being reopened here. Both rows must come out again,
  // whatever position the first export left, and the older file is replaced, not appended to.
  ASSERT_TRUE(io->rCopyTOexcelCSV(*io->Qs, {QStringLiteral("Descricao")}, {QStringLiteral("DESCRICAO")}, destino));
  // The field holding the separator is enclosed in quotes and its inner quotes are doubled: Mesa;
  // "redonda" becomes "Mesa; ""redonda""". Cadeira needs no quotes and gets none.
  EXPECT_EQ(ler(destino + QStringLiteral("fProduto.CSV")),
            QByteArray("Descricao;\r\n\"Mesa; \"\"redonda\"\"\";\r\nCadeira;\r\n"));

  // A missing folder: the message and false, for both dataset exports.
  const QString falta = home.filePath(QStringLiteral("nada/"));
  EXPECT_FALSE(io->rCopyTOexcelCSV(*io->Qs, {QStringLiteral("C")}, {QStringLiteral("CODIGO")}, falta));
  EXPECT_FALSE(io->rCopyTOexcel(*io->Qs, {QStringLiteral("C")}, {QStringLiteral("CODIGO")}, falta));
  // One message per refused call, in call order. The doubled spaces are part of the compared text.
  EXPECT_EQ(mensagens(), (QStringList{QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  PARA  ") + falta,
                                      QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  PARA  ") + falta}));
  EXPECT_FALSE(QDir(falta).exists());
}

TEST_F(ExportarTABELA, SpreadsheetsHoldTitlesTextsAndNumbers) {
  ASSERT_TRUE(QDir().mkpath(destino));
  // The CNPJ is stored as 14 bare digits, so the mask seen in the sheet can come only from the
  // export.
  sql(QStringLiteral("Insert Into FCLIENTE (NUM_CLIENTE, CGC_CPF) Values (7, '12345678000195')"));
  auto clientes = std::make_unique<TioTable>();
  clientes->rSetNOMEdaTABELAsys(QStringLiteral("fCliente"));
  // The overload taking a statement uses the column names as titles. Here the number 7 arrives as
  // a text cell and the CNPJ arrives masked, unlike the dataset overload below, which keeps prices
  // numeric.
  ASSERT_TRUE(clientes->rCopyTOexcel(QStringLiteral("Select NUM_CLIENTE, CGC_CPF From fCliente"), VazioSYS, destino));
  EXPECT_EQ(planilha(destino + QStringLiteral("fCliente.XLS")),
            (QStringList{"'NUM_CLIENTE'|'CGC_CPF'", "'7'|'12.345.678/0001-95'"}));

  io->rQs(QStringLiteral("Select * From fProduto Order BY CODIGO"));
  ASSERT_TRUE(io->rCopyTOexcel(*io->Qs, {QStringLiteral("Codigo"), QStringLiteral("Preço")},
                               {QStringLiteral("CODIGO"), QStringLiteral("PRECO")}, destino));
  // xlrd returns numeric cells as floats, so a price of 3 reads as 3.0. The missing quotes prove
  // that the price cells are numbers and not texts.
  EXPECT_EQ(planilha(destino + QStringLiteral("fProduto.XLS")),
            (QStringList{"'Codigo'|'Preço'", "'X1'|12.5", "'X2'|3.0"}));
}

TEST_F(ExportarTABELA, TableFilesAreMadeInTheFolderAndReplaceOlderOnes) {
  // Work tables of the BDE kind: a Paradox table with its index and blob file, named
  // after the table, read back through pxlib.
  const QString arquivo = destino + QStringLiteral("fProduto_1.DB");
  ASSERT_TRUE(QDir().mkpath(destino));
  {
    // The older file is not a valid Paradox table. Unless the copy replaces it completely, pxlib
    // cannot open the result.
    QFile velho(arquivo);
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("antigo");
  }
  // The last argument is added to the table's name, so fProduto and _1 give fProduto_1.DB.
  ASSERT_TRUE(
      io->rCopyTO(QStringLiteral("Select * From fProduto Order BY CODIGO"), VazioSYS, destino, QStringLiteral("_1")));
  // The listing is compared whole, so a temporary file left in the folder would fail here too.
  EXPECT_EQ(QDir(destino).entryList(QDir::Files, QDir::Name),
            (QStringList{"fProduto_1.DB", "fProduto_1.MB", "fProduto_1.PX"}));
  {
    // This block closes its pxlib document before the same file is read again by the two readers
    // below.
    PX_boot();
    pxdoc_t* px = PX_new();
    ASSERT_GE(PX_open_file(px, QFile::encodeName(arquivo).constData()), 0);
    QStringList campos;
    for (int i = 0; i < PX_get_num_fields(px); ++i)
      campos << QString::fromLatin1(PX_get_field(px, i)->px_fname) + u':' +
                    QString::number(int(PX_get_field(px, i)->px_ftype));
    // The numbers are pxlib's field types: 22 is autoincrement and 1 is alpha. These two columns
    // must come first, in this order.
    EXPECT_EQ(campos.mid(0, 2), (QStringList{"NumREGISTRO:22", "IdentificadorUNIVERSAL:1"}));
    // Type 6 is a number, 2 a date and 13 a binary blob. These columns are looked up anywhere in
    // the list, so their position is not fixed by the test.
    for (const char* c : {"CODIGO:1", "PRECO:6", "DESCRICAO:1", "ALTERACAO:2", "FOTOBLOB:13"})
      EXPECT_TRUE(campos.contains(QLatin1String(c))) << c << " in " << campos.join(u' ').toStdString();
    PX_close(px);
    PX_delete(px);
  }
  // Keeps just the first cell of each row, the autoincrement NumREGISTRO, which must run 1, 2 in
  // the order of the statement.
  QStringList lidas;
  for (const QString& l : rLinhasPXteste(arquivo)) lidas << l.split(u'|').mid(0, 1).join(u'|');
  EXPECT_EQ(lidas, (QStringList{"1", "2"}));
  TabelaPARADOX copia;
  ASSERT_TRUE(rLerTABELAparadox(arquivo, copia));
  QStringList linhasCOPIA;
  for (const QVariantList& l : copia.Linhas) {
    QStringList v;
    // Cells are collected in the order of the file's columns, not of the list of names, which is
    // why DESCRICAO comes before PRECO in the expected rows.
    for (qsizetype i = 0; i < copia.Colunas.size(); ++i)
      if (QStringList{"CODIGO", "PRECO", "DESCRICAO"}.contains(copia.Colunas[i].Nome)) v << l[i].toString();
    linhasCOPIA << v.join(u'|');
  }
  EXPECT_EQ(linhasCOPIA, (QStringList{"X1|Mesa; \"redonda\"|12.5", "X2|Cadeira|3"}));

  // In-memory work tables: the saved client dataset, the folder made on the way.
  TipoDADOsLOCALsys = IsClientDATAset;
  // Neither "a" nor "b" exists yet, so the copy has to make both levels. No suffix is given and
  // the file is plain fProduto.XML.
  const QString outra = home.filePath(QStringLiteral("a/b/"));
  ASSERT_TRUE(io->rCopyTO(QStringLiteral("Select * From fProduto Order BY CODIGO"), VazioSYS, outra));
  DadosCDS dados;
  ASSERT_TRUE(rLerCDSxml(outra + QStringLiteral("fProduto.XML"), dados));
  ASSERT_EQ(dados.Linhas.size(), 2);
  qsizetype codigo = -1;
  // The names are compared without regard to case. The index stays -1 when the column is missing,
  // and the assertion after the loop stops the test before it is used.
  for (qsizetype i = 0; i < dados.Campos.size(); ++i)
    if (dados.Campos[i].Nome.compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) == 0) codigo = i;
  ASSERT_GE(codigo, 0);
  EXPECT_EQ(dados.Linhas[1][codigo], QStringLiteral("X2"));
  EXPECT_TRUE(mensagens().isEmpty());

  // The fixed-width text and its description.
  ASSERT_TRUE(
      io->rCopyTOascii(QStringLiteral("Select CODIGO, PRECO From fProduto Order BY CODIGO"), VazioSYS, destino));
  // The last number of a field is its starting offset: CODIGO begins at 0 and is 24 wide, so PRECO
  // begins at 24.
  EXPECT_EQ(ler(destino + QStringLiteral("fProduto.SCH")),
            QByteArray("[fProduto]\r\nFILETYPE = FIXED\r\nCHARSET = ascii\r\nField1 = CODIGO,CHAR,24,00,00\r\n"
                       "Field2 = PRECO,FLOAT,20,02,24\r\n"));
  const QList<QByteArray> txt = ler(destino + QStringLiteral("fProduto.TXT")).split('\n');
  // Two rows give three parts, because the text after the last newline is empty. Splitting on the
  // newline leaves the carriage return at the end of each row.
  ASSERT_EQ(txt.size(), 3);
  // Text is padded on the right and numbers on the left, so a row is 24 + 20 = 44 characters
  // before its line end.
  EXPECT_EQ(txt[0], QByteArray("X1").leftJustified(24, ' ') + QByteArray("12,5").rightJustified(20, ' ') + "\r");
}

TEST_F(ExportarTABELA, RowsOfADatasetGoIntoANumberedWorkTable) {
  io->rTs();
  io->Ts->rIniTable(QStringLiteral("oNumREGISTRO"));
  // The pointer goes in null and is filled by the call. The test owns the wrapper it gets and
  // deletes it at the end.
  TTs* destinoTS = nullptr;
  io->rCopyToDataSETstring(*io->Ts, destinoTS);
  ASSERT_NE(destinoTS, nullptr);
  EXPECT_TRUE(destinoTS->NOMEdaTABELA.startsWith(u'T'));
  EXPECT_TRUE(destinoTS->rIsOpen());
  EXPECT_EQ(destinoTS->rRecordCount(), 2);
  EXPECT_DOUBLE_EQ(destinoTS->rAsFloat(QStringLiteral("PRECO")), 12.5);  // typed columns
  EXPECT_TRUE(io->Ts->rIsOpen());                                        // the origin as it was
  delete destinoTS;
}

TEST_F(ExportarTABELA, InsertSelectCopiesTheSharedColumnsAndReportsFailure) {
  sql(QStringLiteral("Insert Into FORCA (ORCAMENTO, EMISSAO, IDENTIFICADORUNIVERSAL) Values (41, ?, 'U41')"),
      {QDate(2024, 5, 6)});
  auto orca = std::make_unique<TioTable>();
  orca->rSetNOMEdaTABELAsys(QStringLiteral("fOrca"));
  // The last two lists are paired by position, target column first: PEDIDO receives the value of
  // ORCAMENTO, so quotation 41 becomes order 41.
  ASSERT_TRUE(orca->rSaveToSQLinsertALL(QStringLiteral("fOrca"), QStringLiteral("fPedi"), {QStringLiteral("PEDIDO")},
                                        {QStringLiteral("ORCAMENTO")}));
  // The pair's names leave the shared lists: fPedi's own ORCAMENTO is not copied.
  EXPECT_EQ(linhas(QStringLiteral("Select PEDIDO, EMISSAO, IDENTIFICADORUNIVERSAL From FPEDI")),
            QStringList{"41|2024-05-06|U41"});
  // The paired columns must close both lists. If they sat at different positions in the INSERT and
  // the SELECT, values would land in the wrong columns.
  const QString sqlFEITO = orca->Qs->SQLatual;
  EXPECT_TRUE(sqlFEITO.startsWith(QLatin1String("INSERT INTO FPEDI ( "))) << sqlFEITO.toStdString();
  EXPECT_TRUE(sqlFEITO.contains(QLatin1String(", IDENTIFICADORUNIVERSAL, PEDIDO ) SELECT "))) << sqlFEITO.toStdString();
  EXPECT_TRUE(sqlFEITO.endsWith(QLatin1String(", IDENTIFICADORUNIVERSAL, ORCAMENTO FROM FORCA")))
      << sqlFEITO.toStdString();

  // A statement the database refuses is a failure, told in the box.
  sql(QStringLiteral("Drop Table FPEDI"));
  // Called without pairs, the copy consists of the shared columns alone. The dropped target makes
  // the statement itself fail.
  EXPECT_FALSE(orca->rSaveToSQLinsertALL(QStringLiteral("fOrca"), QStringLiteral("fPedi")));
  EXPECT_FALSE(mensagens().isEmpty());
  // Names that are not catalogued columns never reach a statement.
  EXPECT_FALSE(orca->rSaveToSQLinsertALL(QStringLiteral("fOrca"), QStringLiteral("fCliente"),
                                         {QStringLiteral("NUM_CLIENTE")}, {QStringLiteral("1) ; DROP TABLE FORCA")}));
}

// A declared text wider than a Paradox text field (fIPedi's DESCRICAO of 512) becomes a
// memo of the copy and comes back whole, accents and all.
TEST_F(ExportarTABELA, AWideDescriptionComesBackWholeFromACopy) {
  QString descricao;
  while (descricao.size() < 512) descricao += QStringLiteral("Tenda cristal 10x20 com iluminação e calhas; ");
  // The loop stops at or past 512 characters, so the text is cut to fill the declared width
  // exactly.
  descricao.truncate(512);
  sql(QStringLiteral("Insert Into FIPEDI (PEDIDO, CODIGO, DESCRICAO) Values ('7', 'T1', ?)"), {descricao});
  auto itens = std::make_unique<TioTable>();
  itens->rSetNOMEdaTABELAsys(QStringLiteral("fIPedi"));
  ASSERT_TRUE(itens->rCopyTO(QStringLiteral("Select * From fIPedi"), VazioSYS, destino));
  const QString arquivo = destino + QStringLiteral("fIPedi.DB");
  TabelaPARADOX copia;
  ASSERT_TRUE(rLerTABELAparadox(arquivo, copia));
  ASSERT_EQ(copia.Linhas.size(), 1);
  // The position found through one reader is used below to ask pxlib for the field's type, so both
  // must number the columns alike.
  qsizetype coluna = -1;
  for (qsizetype i = 0; i < copia.Colunas.size(); ++i)
    if (copia.Colunas[i].Nome == QLatin1String("DESCRICAO")) coluna = i;
  ASSERT_GE(coluna, 0);
  EXPECT_EQ(copia.Linhas[0][coluna].toString(), descricao);
  PX_boot();
  pxdoc_t* px = PX_new();
  ASSERT_GE(PX_open_file(px, QFile::encodeName(arquivo).constData()), 0);
  EXPECT_EQ(PX_get_field(px, int(coluna))->px_ftype, pxfMemoBLOb);
  PX_close(px);
  PX_delete(px);
  EXPECT_TRUE(mensagens().isEmpty());
}

// A copy shows how far it is in the dialog of long work, and the windows keep painting
// while it runs: a timer due at once fires before the copy ends and finds the dialog
// counting both steps of the rows.
TEST_F(ExportarTABELA, ACopyShowsItsProgressWhileTheWindowsKeepPainting) {
  sql(
      QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 598) DO BEGIN "
                     "INSERT INTO FPRODUTO (GRUPO, CODIGO, PRECO) VALUES ('G', 'P' || :I, :I); I = I + 1; END END"));
  // Cleared once the copy returns, so a timer that fires late leaves "<nada>" in place and the
  // comparison fails.
  bool copiando = true;
  QString visto = QStringLiteral("<nada>");
  // A zero timer fires only when events are processed. Nothing in the test does that before the
  // copy, so the copy itself must let it run.
  QTimer::singleShot(0, [&] {
    if (!copiando) return;
    const auto dialogos = QApplication::topLevelWidgets();
    for (QWidget* w : dialogos)
      if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->objectName() == QLatin1String("pdCOPIA"))
        visto = d->windowTitle() + QStringLiteral(" / %1").arg(d->maximum());
  });
  ASSERT_TRUE(io->rCopyTO(QStringLiteral("Select * From fProduto"), VazioSYS, destino));
  copiando = false;
  // The maximum is two steps for each of the 600 rows, hence 1200.
  EXPECT_EQ(visto, QStringLiteral("  Copiar ..  fProduto / 1200"));
  TabelaPARADOX copia;
  ASSERT_TRUE(rLerTABELAparadox(destino + QStringLiteral("fProduto.DB"), copia));
  // Processing events in the middle of the copy must not lose or repeat rows.
  EXPECT_EQ(copia.Linhas.size(), 600);
}

// A copy's name with a space or an accent is refused before any work, the box saying why;
// no folder or file is made.
TEST_F(ExportarTABELA, ACopyNameWithSpacesOrAccentsIsRefusedSayingWhy) {
  const QString expressao = QStringLiteral("Select * From fProduto");
  QStringList esperadas;
  for (const QString& soma : {QStringLiteral(" velha"), QStringLiteral("_cópia")}) {
    // The name that is judged is the table's name plus the suffix, here "fProduto velha" and then
    // "fProduto_cópia".
    EXPECT_FALSE(io->rCopyTO(expressao, VazioSYS, destino, soma));
    esperadas << QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  ") + expressao + QStringLiteral("  PARA  ") + destino +
                     QStringLiteral("  ...  O  NOME  fProduto") + soma +
                     QStringLiteral("  NÃO  SERVE :  SÓ  LETRAS  SEM  ACENTO,  NÚMEROS  E  _  ,  SEM  ESPAÇOS");
  }
  EXPECT_EQ(mensagens(), esperadas);
  EXPECT_FALSE(QDir(destino).exists());
}
