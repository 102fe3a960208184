// Paradox table files written and read by the system, checked against pxlib's own
// reading: columns, rows in key order, the index and blob files, Windows-1252 texts.
#include "data/tabelaparadox.h"
#include "tests/support/tabelapx.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QTemporaryDir>

#include <tuple>

#include <gtest/gtest.h>

namespace {

QByteArray conteudoPX(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
}

TabelaPARADOX tabelaCOMPLETA(const QString& longo, const QByteArray& foto) {
  TabelaPARADOX t;
  t.Colunas = {{"NumREGISTRO", u'I', 0}, {"NOME", u'C', 6}, {"QTD", u'I', 0}, {"PRECO", u'N', 0},
               {"DIA", u'D', 0},         {"OBS", u'M', 10}, {"FOTO", u'B', 0}};
  // Out of key order, one without a record number and one repeating another's.
  t.Linhas = {{qint64(3), QStringLiteral("AÇÃO €"), qint64(5), 2.5, QDate(2026, 12, 16), QStringLiteral("curta"), foto},
              {qint64(1), QStringLiteral("ABCDEFGH"), qint64(-2), 0.0, QVariant(), longo, QVariant()},
              {QVariant(), QStringLiteral("SEM"), QVariant(), QVariant(), QDate(1999, 1, 31), QString(), QVariant()},
              {qint64(3), QStringLiteral("DUPLA"), qint64(1), 1e9, QVariant(), QString(78, u'x'), QVariant()}};
  return t;
}

// 78 records of 1,504 bytes, ten to a block: blocks 1 to 7 full, block 8 with 8. Each
// row's NUM is its number, T1 "LINHA n".
bool gravarMODELO78(const QString& arquivo, const char* senha = nullptr) {
  QList<CampoPXteste> campos = {{"NUM", pxfLong, 4}};
  for (const char* t : {"T1", "T2", "T3", "T4", "T5", "T6"}) campos << CampoPXteste{t, pxfAlpha, 250};
  QList<QVariantList> linhas;
  for (int i = 1; i <= 78; ++i) linhas << QVariantList{i, QStringLiteral("LINHA %1").arg(i)};
  return rGravarPXteste(arquivo, campos, linhas, senha);
}

// The rows de to ate of that model (but sem), as read back: "n|LINHA n".
QStringList numerosDAmodelo(int de, int ate, int sem = 0) {
  QStringList r;
  for (int i = de; i <= ate; ++i)
    if (i != sem) r << QStringLiteral("%1|LINHA %1").arg(i);
  return r;
}

QStringList linhasLIDAS(const TabelaPARADOX& t) {
  QStringList lidas;
  for (const QVariantList& l : t.Linhas) lidas << l[0].toString() + u'|' + l[1].toString();
  return lidas;
}

// A reading judged against the rows that live in the file ("n|..." each, n its record
// number): every row read is one of them, as it lives, and none twice; every one not
// read is listed among the records left out, by its number (in a table whose records
// have no number, as many as are left out); the records left out in doubt are as many
// as the reading counts; and the box says each of Causas among what it says.
::testing::AssertionResult leituraJUSTA(const TabelaPARADOX& t, const QStringList& Lidas, const QStringList& Vivas,
                                        const QStringList& Causas = {}) {
  QStringList falhas;
  const QSet<QString> vivas(Vivas.cbegin(), Vivas.cend());
  QSet<QString> lidas;
  for (const QString& l : Lidas) {
    if (!vivas.contains(l)) falhas << QStringLiteral("veio %1, que não vive").arg(l);
    if (lidas.contains(l)) falhas << QStringLiteral("%1 veio duas vezes").arg(l);
    lidas.insert(l);
  }
  QSet<QString> nomeados;
  qsizetype semNUMERO = 0, duvidas = 0;
  for (const RegistroDEfora& r : t.DeFORA) {
    nomeados.insert(r.Registro);
    semNUMERO += r.Registro == QStringLiteral("sem número") ? 1 : 0;
    duvidas += r.Duvida ? 1 : 0;
  }
  qsizetype faltam = 0;
  for (const QString& v : Vivas) {
    if (lidas.contains(v)) continue;
    if (nomeados.contains(v.section(u'|', 0, 0))) continue;
    ++faltam;
    if (semNUMERO == 0) falhas << QStringLiteral("%1 não veio nem foi listada").arg(v);
  }
  if (semNUMERO > 0 && faltam > semNUMERO)
    falhas << QStringLiteral("%1 linhas não vieram e só %2 foram listadas").arg(faltam).arg(semNUMERO);
  if (duvidas != t.LinhasSEMcerteza)
    falhas << QStringLiteral("conta %1 sem certeza e lista %2").arg(t.LinhasSEMcerteza).arg(duvidas);
  const QString aviso = rDanoPARADOXaviso(t);
  for (const QString& c : Causas)
    if (!aviso.contains(c)) falhas << QStringLiteral("não diz \"%1\"").arg(c);
  if (falhas.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << qPrintable(falhas.join(QStringLiteral("\n")) + QStringLiteral("\ndiz: ") +
                                                     aviso);
}

// A box's causes, one by one.
QStringList causasDE(const char* Causa) {
  return QString::fromUtf8(Causa).split(QStringLiteral("  ;  "), Qt::SkipEmptyParts);
}

}  // namespace

// A keyed table: pxlib reads its rows in key order with every kind of value, finds the
// code page, the key, the next record number and an index it accepts; the values kept
// in the blob file (small ones sharing a block, a long one in a block of its own) come
// back whole through the system's reading.
TEST(TabelaPARADOXtest, WrittenTableReadsBackThroughPxlibWithItsIndexAndBlobFile) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString arquivo = pasta.filePath(QStringLiteral("fTeste_1.DB"));
  QString longo;
  for (int i = 0; i < 900; ++i) longo += QStringLiteral("linha %1 é longa; ").arg(i);
  QByteArray foto(5000, '\0');
  for (qsizetype i = 0; i < foto.size(); ++i) foto[i] = char(i * 7);
  QString erro;
  ASSERT_TRUE(rGravarTABELAparadox(arquivo, tabelaCOMPLETA(longo, foto), &erro)) << erro.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{"fTeste_1.DB", "fTeste_1.MB", "fTeste_1.PX"}));

  EXPECT_EQ(rLinhasPXteste(arquivo), (QStringList{"1|ABCDEF|-2|0||<MB>|", "3|AÇÃO €|5|2.5|2026-12-16|curta|<MB>",
                                                  "4|SEM|||1999-01-31||", "5|DUPLA|1|1e+09||<MB>|"}));
  {
    PX_boot();
    pxdoc_t* px = PX_new();
    ASSERT_GE(PX_open_file(px, QFile::encodeName(arquivo).constData()), 0);
    EXPECT_EQ(px->px_head->px_doscodepage, 1252);
    EXPECT_EQ(px->px_head->px_primarykeyfields, 1);
    EXPECT_EQ(px->px_head->px_autoinc, 5);
    EXPECT_EQ(PX_get_field(px, 0)->px_ftype, pxfAutoInc);
    pxdoc_t* indice = PX_new();
    ASSERT_GE(PX_open_file(indice, QFile::encodeName(pasta.filePath(QStringLiteral("fTeste_1.PX"))).constData()), 0);
    EXPECT_EQ(PX_read_primary_index(indice), 0);
    EXPECT_EQ(indice->px_head->px_numrecords, 1);  // one block of the data file
    PX_close(indice);
    PX_delete(indice);
    PX_close(px);
    PX_delete(px);
  }

  TabelaPARADOX lida;
  ASSERT_TRUE(rLerTABELAparadox(arquivo, lida, &erro)) << erro.toStdString();
  ASSERT_EQ(lida.Colunas.size(), 7);
  EXPECT_EQ(lida.Colunas[1].Nome, "NOME");
  EXPECT_EQ(lida.Colunas[1].Tamanho, 6);
  ASSERT_EQ(lida.Linhas.size(), 4);
  EXPECT_EQ(lida.Linhas[0][5].toString(), longo);
  EXPECT_EQ(lida.Linhas[1][6].toByteArray(), foto);
  EXPECT_EQ(lida.Linhas[1][4].toDate(), QDate(2026, 12, 16));
  EXPECT_EQ(lida.Linhas[3][5].toString(), QString(78, u'x'));
  EXPECT_FALSE(lida.Linhas[2][2].isValid());  // an empty whole number
  EXPECT_FALSE(lida.Linhas[2][3].isValid());
}

// A second copy of the same name replaces the files (the older index goes when the new
// table has no key); rows wider than a record fit; files that cannot be written or read
// say why, leaving nothing half-made.
TEST(TabelaPARADOXtest, OlderFilesAreReplacedAndFailuresSayWhy) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString arquivo = pasta.filePath(QStringLiteral("fTeste.DB"));
  ASSERT_TRUE(rGravarTABELAparadox(arquivo, tabelaCOMPLETA(QString(300, u'm'), {})));
  TabelaPARADOX semCHAVE;
  semCHAVE.Colunas = {{"CODIGO", u'C', 10}};
  semCHAVE.Linhas = {{QStringLiteral("B")}, {QStringLiteral("A")}};
  ASSERT_TRUE(rGravarTABELAparadox(arquivo, semCHAVE));
  EXPECT_EQ(rLinhasPXteste(arquivo), (QStringList{"B", "A"}));
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name), (QStringList{"fTeste.DB", "fTeste.MB"}));

  // Rows wider than a Paradox record: the widest texts are kept as memos.
  TabelaPARADOX larga;
  larga.Colunas = {{"NumREGISTRO", u'I', 0}};
  QVariantList linhaLARGA{qint64(1)};
  for (int i = 0; i < 80; ++i) {
    larga.Colunas << ColunaPARADOX{QStringLiteral("T%1").arg(i), u'C', 250};
    linhaLARGA << QString(150 + i, QChar(u'a' + i % 26));
  }
  larga.Linhas = {linhaLARGA};
  const QString arquivoLARGO = pasta.filePath(QStringLiteral("larga.DB"));
  ASSERT_TRUE(rGravarTABELAparadox(arquivoLARGO, larga));
  TabelaPARADOX lida;
  ASSERT_TRUE(rLerTABELAparadox(arquivoLARGO, lida));
  ASSERT_EQ(lida.Linhas.size(), 1);
  QVariantList valores;
  for (const QVariant& v : lida.Linhas[0]) valores << (v.typeId() == QMetaType::LongLong ? v : QVariant(v.toString()));
  EXPECT_EQ(valores, linhaLARGA);

  QString erro;
  EXPECT_FALSE(rGravarTABELAparadox(pasta.filePath(QStringLiteral("falta/fTeste.DB")), semCHAVE, &erro));
  EXPECT_FALSE(erro.isEmpty());

  // A file that is no table, and a table whose blob file is gone.
  const QString lixo = pasta.filePath(QStringLiteral("lixo.DB"));
  {
    QFile f(lixo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(3000, 'z'));
  }
  TabelaPARADOX t;
  erro.clear();
  EXPECT_FALSE(rLerTABELAparadox(lixo, t, &erro));
  EXPECT_FALSE(erro.isEmpty());
  EXPECT_EQ(conteudoPX(lixo), QByteArray(3000, 'z'));
}

// The rows of a table file are the records its blocks really hold: a file cut inside its
// last block, a header that counts more or fewer rows than the blocks hold, a chain of
// blocks that leads out of the file, and a record of nothing but zeros give the rows that
// are there, never an empty one, and say what was missed; a whole file says nothing.
TEST(TabelaPARADOXtest, DamagedFilesGiveTheRowsTheirBlocksHoldAndSayWhatWasMissed) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString modelo = pasta.filePath(QStringLiteral("modelo.DB"));
  ASSERT_TRUE(gravarMODELO78(modelo));
  const FormaPXteste forma = rFormaPXteste(modelo);
  ASSERT_EQ(forma.PorBLOCO, 10);
  ASSERT_EQ(forma.Blocos, 8);

  struct Caso {
    const char* Nome;
    qint64 Tamanho;  // cut to, or -1
    QList<std::pair<qint64, QByteArray>> Trocas;
    QStringList Linhas;
    qint64 Cabecalho;
  };
  const Caso casos[] = {
      {"whole", -1, {}, numerosDAmodelo(1, 78), 78},
      {"cut inside its last block", forma.FimDOregistro(74) + 700, {}, numerosDAmodelo(1, 74), 78},
      {"header counting more", -1, {{6, rNumeroPXteste(90, 4)}}, numerosDAmodelo(1, 78), 90},
      {"header counting fewer", -1, {{6, rNumeroPXteste(60, 4)}}, numerosDAmodelo(1, 78), 60},
      {"chain leading out of the file (the blocks it no longer reaches read after it)",
       -1,
       {{forma.InicioDObloco(2), rNumeroPXteste(200, 2)}},
       numerosDAmodelo(1, 78),
       78},
      {"a record of zeros",
       -1,
       {{forma.FimDOregistro(4), QByteArray(forma.Registro, '\0')}},
       numerosDAmodelo(1, 78, 5),
       78},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    const QString arquivo = pasta.filePath(QStringLiteral("danificado.DB"));
    QFile::remove(arquivo);
    ASSERT_TRUE(QFile::copy(modelo, arquivo));
    ASSERT_TRUE(rDanificarPXteste(arquivo, c.Tamanho, c.Trocas));
    TabelaPARADOX t;
    QString erro;
    ASSERT_TRUE(rLerTABELAparadox(arquivo, t, &erro)) << erro.toStdString();
    EXPECT_TRUE(leituraJUSTA(t, linhasLIDAS(t), c.Linhas));
    EXPECT_EQ(t.LinhasDOcabecalho, c.Cabecalho);
    EXPECT_EQ(t.Dano.isEmpty(), c.Trocas.isEmpty() && c.Tamanho < 0) << t.Dano.toStdString();
  }
}

// A chain of blocks in a loop (a block pointing back to an earlier one, at itself, the
// last at the first), a block that does not say how many records it holds and a chain
// that runs past the end of the file: the reading ends (pxlib alone never ends on a loop:
// a test that hangs here fails by CTest's time limit), every record the blocks before
// the fault hold comes once, a miscounted block gives the records it can hold and the
// chain goes on, and the fault is named. A protected table is read the same way.
TEST(TabelaPARADOXtest, LoopingOrMiscountedChainsNeverHangAndGiveEveryReadableRowOnce) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString modelo = pasta.filePath(QStringLiteral("modelo.DB"));
  ASSERT_TRUE(gravarMODELO78(modelo));
  const FormaPXteste forma = rFormaPXteste(modelo);
  ASSERT_EQ(forma.PorBLOCO, 10);
  ASSERT_EQ(forma.Blocos, 8);
  const QString protegido = pasta.filePath(QStringLiteral("protegido.DB"));
  ASSERT_TRUE(gravarMODELO78(protegido, "segredo"));
  const auto proximo = [&](qint64 bloco) { return forma.InicioDObloco(bloco); };
  const auto ultimo = [&](qint64 bloco) { return forma.InicioDObloco(bloco) + 4; };
  struct Caso {
    const char* Nome;
    QString Modelo;
    qint64 Tamanho;  // cut to, or -1
    QList<std::pair<qint64, QByteArray>> Trocas;
    QStringList Linhas;
    const char* Causa;
  };
  const Caso casos[] = {
      {"a block pointing back to an earlier one",
       modelo,
       -1,
       {{proximo(3), rNumeroPXteste(2, 2)}},
       numerosDAmodelo(1, 78),
       "O  BLOCO  3  APONTA  DE  VOLTA  PARA  O  BLOCO  2  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  4  "
       "A  8,  QUE  GUARDAM  48  REGISTROS"},
      {"a block pointing at itself",
       modelo,
       -1,
       {{proximo(2), rNumeroPXteste(2, 2)}},
       numerosDAmodelo(1, 78),
       "O  BLOCO  2  APONTA  PARA  SI  MESMO  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  3  A  8,  QUE  "
       "GUARDAM  58  REGISTROS"},
      {"the last block pointing at the first",
       modelo,
       -1,
       {{proximo(8), rNumeroPXteste(1, 2)}},
       numerosDAmodelo(1, 78),
       "O  BLOCO  8  APONTA  DE  VOLTA  PARA  O  BLOCO  1"},
      {"a block counting more than it holds",
       modelo,
       -1,
       {{ultimo(2), rNumeroPXteste(0x7000, 2)}},
       numerosDAmodelo(1, 78),
       "O  BLOCO  2  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"},
      {"a last block counting no whole record (the records that begin before its offset)",
       modelo,
       -1,
       {{ultimo(8), rNumeroPXteste(3 * forma.Registro + 5, 2)}},
       numerosDAmodelo(1, 74),
       "O  BLOCO  8  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"},
      {"a chain past the end of the file",
       modelo,
       forma.InicioDObloco(5) + 3,
       {},
       numerosDAmodelo(1, 40),
       "O  ARQUIVO  TERMINA  ANTES  DO  BLOCO  5"},
      {"a protected table", protegido, -1, {}, numerosDAmodelo(1, 78), ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    const QString arquivo = pasta.filePath(QStringLiteral("danificado.DB"));
    QFile::remove(arquivo);
    ASSERT_TRUE(QFile::copy(c.Modelo, arquivo));
    ASSERT_TRUE(rDanificarPXteste(arquivo, c.Tamanho, c.Trocas));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray antes = f.readAll();
    f.close();
    TabelaPARADOX t;
    QString erro;
    ASSERT_TRUE(rLerTABELAparadox(arquivo, t, &erro)) << erro.toStdString();
    EXPECT_TRUE(leituraJUSTA(t, linhasLIDAS(t), c.Linhas, causasDE(c.Causa)));
    EXPECT_EQ(t.LinhasDOcabecalho, 78);
    EXPECT_EQ(t.Dano.isEmpty(), c.Linhas.size() == 78 && !*c.Causa) << t.Dano.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
  }
}

// Values kept in the blob file that it does not give (the file gone or cut) are left
// empty and counted, naming the file; the rows come with every other value, and values
// kept in the record itself come whole. A column the reader is not asked for is not
// read, so its blob file is never looked for.
TEST(TabelaPARADOXtest, ValuesTheBlobFileDoesNotGiveAreLeftEmptyCountedAndNamed) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const auto foto = [](int i) {
    QByteArray b(5000, '\0');
    for (qsizetype k = 0; k < b.size(); ++k) b[k] = char(k * 7 + i);
    return b;
  };
  // Twelve rows, every other one with a picture in the blob file and a note that fits
  // in the record.
  QList<QVariantList> linhas;
  for (int i = 1; i <= 12; ++i)
    linhas << QVariantList{i, QStringLiteral("FOTO %1").arg(i), i % 2 ? QVariant(foto(i)) : QVariant(),
                           QStringLiteral("n%1").arg(i)};
  const QList<CampoPXteste> campos = {
      {"NUM", pxfLong, 4}, {"NOME", pxfAlpha, 20}, {"FOTO", pxfBLOb, 11}, {"OBS", pxfMemoBLOb, 20}};
  const QString arquivo = pasta.filePath(QStringLiteral("fFotoPR.DB"));
  const QString mb = pasta.filePath(QStringLiteral("fFotoPR.MB"));
  ASSERT_TRUE(rGravarPXteste(arquivo, campos, linhas));
  const auto ler = [&](TabelaPARADOX& t, const std::function<bool(const QString&)>& coluna = {}) {
    QString erro;
    ASSERT_TRUE(rLerTABELAparadox(arquivo, t, &erro, coluna)) << erro.toStdString();
    ASSERT_EQ(t.Linhas.size(), 12);
    for (qsizetype r = 0; r < 12; ++r) {
      EXPECT_EQ(t.Linhas[r][0].toLongLong(), r + 1);
      EXPECT_EQ(t.Linhas[r][1].toString(), QStringLiteral("FOTO %1").arg(r + 1));
    }
  };
  TabelaPARADOX inteira;
  ler(inteira);
  EXPECT_TRUE(inteira.Dano.isEmpty()) << inteira.Dano.toStdString();
  EXPECT_EQ(inteira.Linhas[0][2].toByteArray(), foto(1));

  // The blob file cut in the middle: the pictures before the cut whole, the rest empty.
  QFile f(mb);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.resize(f.size() / 2));
  f.close();
  TabelaPARADOX cortada;
  ler(cortada);
  qint64 inteiras = 0;
  for (qsizetype r = 0; r < 12; ++r) {
    const QVariant v = cortada.Linhas[r][2];
    if (r % 2 || !v.isValid()) {
      EXPECT_FALSE(v.isValid()) << r;
    } else {
      EXPECT_EQ(v.toByteArray(), foto(int(r + 1))) << r;
      ++inteiras;
    }
    EXPECT_EQ(cortada.Linhas[r][3].toString(), QStringLiteral("n%1").arg(r + 1));
  }
  EXPECT_GT(inteiras, 0);
  EXPECT_EQ(cortada.ValoresPERDIDOS, 6 - inteiras);
  EXPECT_EQ(rDanoPARADOXaviso(cortada),
            QStringLiteral("%1  VALORES  DE  %2  NÃO  PUDERAM  SER  LIDOS").arg(6 - inteiras).arg(mb));

  // The blob file gone: every picture empty, counted; not asked for, nothing missed.
  ASSERT_TRUE(QFile::remove(mb));
  TabelaPARADOX semMB;
  ler(semMB);
  for (const QVariantList& l : semMB.Linhas) EXPECT_FALSE(l[2].isValid());
  EXPECT_EQ(semMB.ValoresPERDIDOS, 6);
  EXPECT_EQ(semMB.ArquivoBLOB, mb);
  EXPECT_TRUE(semMB.Dano.contains(mb)) << semMB.Dano.toStdString();
  EXPECT_TRUE(semMB.BLOBfalta);
  EXPECT_EQ(rDanoPARADOXaviso(semMB),
            QStringLiteral("FALTA  O  ARQUIVO  %1 :  6  VALORES  GUARDADOS  NELE  NÃO  PUDERAM  SER  LIDOS").arg(mb));
  EXPECT_FALSE(cortada.BLOBfalta);
  TabelaPARADOX semFOTO;
  ler(semFOTO, [](const QString& c) { return c != QLatin1String("FOTO"); });
  EXPECT_EQ(semFOTO.Colunas.size(), 3);
  EXPECT_EQ(semFOTO.ValoresPERDIDOS, 0);
  EXPECT_TRUE(semFOTO.Dano.isEmpty()) << semFOTO.Dano.toStdString();
  EXPECT_EQ(semFOTO.Linhas[4][2].toString(), QStringLiteral("n5"));
}

namespace {

// 30 records (or Registros) of 1,544 bytes, ten to a block (blocks 1 to 3 full), each
// with its record number, its universal key "U<n>" and "LINHA <n>" (or Texto). Chaveada:
// a keyed table, as pxlib writes one; without Universal, "U<n>" is a code of the same
// size and the table has no universal key.
bool gravarMODELOchave(const QString& arquivo, int Registros = 30, const char* Texto = "LINHA", bool Chaveada = false,
                       bool Universal = true, int KB = 0) {
  QList<CampoPXteste> campos = {{"NumREGISTRO", pxfLong, 4},
                                {Universal ? "IdentificadorUNIVERSAL" : "CODIGO", pxfAlpha, 40}};
  if (KB == 0) {
    for (const char* t : {"T1", "T2", "T3", "T4", "T5", "T6"}) campos << CampoPXteste{t, pxfAlpha, 250};
  } else {
    // Blocks of KB kilobytes, ten records to a block all the same.
    int resto = (KB * 1024 - 6) / 10 - 44;
    for (const char* t : {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8"}) {
      if (resto <= 0) break;
      campos << CampoPXteste{t, pxfAlpha, std::min(resto, 250)};
      resto -= std::min(resto, 250);
    }
  }
  QList<QVariantList> linhas;
  for (int i = 1; i <= Registros; ++i)
    linhas << QVariantList{i, QStringLiteral("U%1").arg(i), QStringLiteral("%1 %2").arg(Texto).arg(i)};
  return rGravarPXteste(arquivo, campos, linhas, nullptr, Chaveada, KB);
}

// The model of 120 rows after 54 deletions through pxlib, 66 rows live: block 2 emptied
// from its end (its slots keep rows 11 to 20), block 3 without 25 and then 30 (rows 21
// to 24 and 26 to 29, then 30 deleted and its copy), blocks 4 to 11 without the rows
// ending in 2, 5, 7 and 0 (six rows each, then the last deleted row and its copies),
// block 12 emptied.
QList<int> apagadasDOmodelo() {
  QList<int> n;
  for (int i = 20; i >= 11; --i) n << i;
  n << 25 << 30;
  for (int i = 31; i <= 120; ++i)
    if (QList<int>{2, 5, 7, 0}.contains(i % 10)) n << i;
  n << 111 << 113 << 114 << 116 << 118 << 119;
  return n;
}

// The live rows of that model's blocks, in the order given: "n|Un".
QStringList vivasDOSblocos(std::initializer_list<int> blocos) {
  const QList<int> apagadas = apagadasDOmodelo();
  QStringList r;
  for (const int b : blocos)
    for (int i = 10 * (b - 1) + 1; i <= 10 * b; ++i)
      if (!apagadas.contains(i)) r << QStringLiteral("%1|U%1").arg(i);
  return r;
}

QByteArray bytesDE(const QString& arquivo, qint64 posicao, qint64 tamanho) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly) || !f.seek(posicao)) return {};
  return f.read(tamanho);
}

}  // namespace

// Blocks whose counts cannot be trusted and blocks the chain does not reach. A block
// split leaves old copies of the rows it gave away in its spare slots (or a deletion
// leaves deleted rows there): a block whose last-record offset is misaligned gives the
// records up to the one it nearly names, and one read past (its offset beyond the block)
// gives no copy of a row read elsewhere. A block whose count is negative (not the empty
// block's) gives its rows. Blocks a broken or skipping chain does not reach give their
// rows once, after the chain's, and are named. In a file whose rows were deleted through
// pxlib a block without a sure count gives only what the header's count leaves (never a
// deleted row), a free block gives nothing, a current row wins over its old copy, and a
// live block off the chain or counted empty gives its rows. Each row comes once with its
// current values, its universal key its own.
TEST(TabelaPARADOXtest, DoubtfulCountsAndBlocksOffTheChainGiveEveryRowOnceAndAreNamed) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString modelo = pasta.filePath(QStringLiteral("modelo.DB"));
  ASSERT_TRUE(gravarMODELOchave(modelo));
  const FormaPXteste forma = rFormaPXteste(modelo);
  ASSERT_EQ(forma.PorBLOCO, 10);
  ASSERT_EQ(forma.Blocos, 3);
  // 120 rows, and the same after the deletions; the same 120 rows with older values.
  const QString inteiro = pasta.filePath(QStringLiteral("inteiro.DB"));
  const QString apagado = pasta.filePath(QStringLiteral("apagado.DB"));
  const QString velho = pasta.filePath(QStringLiteral("velho.DB"));
  ASSERT_TRUE(gravarMODELOchave(inteiro, 120));
  ASSERT_TRUE(gravarMODELOchave(velho, 120, "VELHA"));
  ASSERT_TRUE(gravarMODELOchave(apagado, 120));
  ASSERT_TRUE(rApagarPXteste(apagado, apagadasDOmodelo()));
  ASSERT_EQ(rFormaPXteste(apagado).Blocos, 12);
  // Keyed tables as pxlib writes them (12 in the header's word at 0x12, nothing at 0x4D,
  // the first block of the list of free blocks), each with its history through pxlib.
  // 120 rows (150: 15 blocks), and 120 in a table without a universal key.
  const QString chaveado120 = pasta.filePath(QStringLiteral("chaveado120.DB"));
  const QString chaveado150 = pasta.filePath(QStringLiteral("chaveado150.DB"));
  const QString semUNIVERSAL = pasta.filePath(QStringLiteral("semuniversal.DB"));
  ASSERT_TRUE(gravarMODELOchave(chaveado120, 120, "LINHA", true));
  ASSERT_TRUE(gravarMODELOchave(chaveado150, 150, "LINHA", true));
  ASSERT_TRUE(gravarMODELOchave(semUNIVERSAL, 120, "LINHA", true, false));
  const auto chaveado = [&](const char* nome, const QString& de, const QList<int>& apagadas) {
    const QString arquivo = pasta.filePath(QString::fromLatin1(nome));
    return QFile::copy(de, arquivo) && rApagarPXteste(arquivo, apagadas) ? arquivo : QString();
  };
  // Without rows 33 and 47 (copies of 40 and 50 left behind) and 60 (left in its slot,
  // its block's last).
  const QString chaveado150apagado = chaveado("chaveado150apagado.DB", chaveado150, {33, 47, 60});
  // The deletions of the model of 66 rows.
  const QString apagadoCHAVEADO = chaveado("apagadochaveado.DB", chaveado120, apagadasDOmodelo());
  // Rows 25 to 29 deleted, then row 30 changed: block 3 holds 21 to 24 and 30, its five
  // spare slots row 30 as it was; the same in a table without a universal key.
  const QString mudado = chaveado("mudado.DB", chaveado120, {25, 26, 27, 28, 29});
  const QString mudadoSEMuniversal = chaveado("mudadosemuniversal.DB", semUNIVERSAL, {25, 26, 27, 28, 29});
  // Block 3 emptied from its end (its slots keep rows 21 to 30), then freed as the
  // engine frees a block: taken off the chain (block 2 leads to 4, 4 back to 2), its own
  // links cleared and its count whole again.
  const QString livre = chaveado("livre.DB", chaveado120, {30, 29, 28, 27, 26, 25, 24, 23, 22, 21});
  // Block 12, the last, emptied from its end (its slots keep rows 111 to 120), then freed:
  // block 11 the chain's last, in its link and in the header's word at 0x10, block 12's
  // count whole again.
  const QString livreNOfim = chaveado("livrenofim.DB", chaveado120, {120, 119, 118, 117, 116, 115, 114, 113, 112, 111});
  // Block 3 emptied from its start: its ten slots all hold row 30.
  const QString esvaziado = chaveado("esvaziado.DB", chaveado120, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
  // Row 30 deleted (left in block 3's last slot) and row 45 (a copy of 50 left behind).
  const QString ultima = chaveado("ultima.DB", chaveado120, {30, 45});
  // Rows 45 and 83 deleted (copies of 50 and 90 left behind).
  const QString semMEIO = chaveado("semmeio.DB", chaveado120, {45, 83});
  ASSERT_TRUE(rMudarPXteste(mudado, 30, 2, "MUDADA 30"));
  ASSERT_TRUE(rMudarPXteste(mudadoSEMuniversal, 30, 2, "MUDADA 30"));
  for (const QString& m : {chaveado150, chaveado150apagado, apagadoCHAVEADO, mudado, mudadoSEMuniversal, livre,
                           livreNOfim, esvaziado, ultima, semMEIO}) {
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(bytesDE(m, 0x12, 2), rNumeroPXteste(12, 2)) << m.toStdString();
    EXPECT_EQ(bytesDE(m, 0x4D, 2), rNumeroPXteste(0, 2)) << m.toStdString();
    const FormaPXteste f = rFormaPXteste(m);
    ASSERT_EQ(std::tuple(f.Cabecalho, f.Bloco, f.Registro), std::tuple(forma.Cabecalho, forma.Bloco, forma.Registro));
  }
  const qint64 r = forma.Registro;
  const auto anterior = [&](qint64 bloco) { return forma.InicioDObloco(bloco) + 2; };
  const auto vaga = [&](qint64 bloco, qint64 i) { return forma.InicioDObloco(bloco) + 6 + i * r; };
  const auto ultimo = [&](qint64 bloco) { return forma.InicioDObloco(bloco) + 4; };
  const auto cabecalho = [](qint64 n) { return std::pair<qint64, QByteArray>{6, rNumeroPXteste(n, 4)}; };
  // Block 1 as a split leaves it: rows 1 to 4 its own, its six other slots holding the
  // rows 21 to 26 that block 3 now holds; the file counting 24 rows.
  const QByteArray copias = bytesDE(modelo, vaga(3, 0), 6 * r);
  ASSERT_EQ(copias.size(), 6 * r);
  const auto numeros = [](std::initializer_list<std::pair<int, int>> faixas) {
    QStringList n;
    for (const auto& [de, ate] : faixas)
      for (int i = de; i <= ate; ++i) n << QStringLiteral("%1|U%1").arg(i);
    return n;
  };
  // The old versions of rows 81, 83, 84 and 86 (slots 0, 2, 3 and 5 of block 9).
  QByteArray velhas;
  for (const int k : {0, 2, 3, 5}) velhas += bytesDE(velho, vaga(9, k), r);
  ASSERT_EQ(velhas.size(), 4 * r);
  const auto numero = [](qint64 n) { return rNumeroPXteste(n, 2); };
  ASSERT_TRUE(rDanificarPXteste(livre, -1,
                                {{forma.InicioDObloco(2), numero(4)},
                                 {anterior(4), numero(2)},
                                 {forma.InicioDObloco(3), numero(0) + numero(0) + numero(9 * r)}}));
  ASSERT_TRUE(rDanificarPXteste(
      livreNOfim, -1, {{0x10, numero(11)}, {forma.InicioDObloco(11), numero(0)}, {ultimo(12), numero(9 * r)}}));
  const auto sem = [](QStringList linhas, std::initializer_list<int> apagadas) {
    for (const int n : apagadas) linhas.removeAll(QStringLiteral("%1|U%1").arg(n));
    return linhas;
  };
  const std::pair<qint64, QByteArray> livreNO3{0x4D, numero(3)};
  struct Caso {
    const char* Nome;
    QList<std::pair<qint64, QByteArray>> Trocas;
    QStringList Linhas;
    qint64 Cabecalho;
    const char* Causa;
    QString Modelo = {};                  // the 30 rows when empty
    QHash<qint64, QString> Valores = {};  // the rows whose text is not "LINHA <n>"
  };
  const Caso casos[] = {
      {"a misaligned offset, old copies in the spare slots",
       {{vaga(1, 4), copias}, {ultimo(1), rNumeroPXteste(3 * r + 5, 2)}, cabecalho(24)},
       numeros({{1, 4}, {11, 30}}),
       24,
       "O  BLOCO  1  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"},
      {"a misaligned offset, deleted rows in the spare slots",
       {{ultimo(1), rNumeroPXteste(3 * r + 5, 2)}, cabecalho(24)},
       numeros({{1, 4}, {11, 30}}),
       24,
       "O  BLOCO  1  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"},
      {"an offset past the block, old copies in the spare slots",
       {{vaga(1, 4), copias}, {ultimo(1), rNumeroPXteste(0x7000, 2)}, cabecalho(24)},
       numeros({{1, 4}, {11, 30}}),
       24,
       "O  BLOCO  1  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA  ;  6  CÓPIAS  ANTIGAS  DE  REGISTROS  JÁ  LIDOS  FICARAM  "
       "DE  FORA"},
      {"a negative count",
       {{ultimo(2), rNumeroPXteste(-5, 2)}},
       numeros({{1, 30}}),
       30,
       "O  BLOCO  2  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"},
      {"an empty block", {{ultimo(2), rNumeroPXteste(-r, 2)}, cabecalho(20)}, numeros({{1, 10}, {21, 30}}), 20, ""},
      {"a chain leaving the file",
       {{forma.InicioDObloco(1), rNumeroPXteste(200, 2)}},
       numeros({{1, 30}}),
       30,
       "A  CORRENTE  DE  BLOCOS  SE  PERDE  NO  BLOCO  200  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  2  "
       "E  3,  QUE  GUARDAM  20  REGISTROS"},
      {"a chain skipping a block",
       {{forma.InicioDObloco(1), rNumeroPXteste(3, 2)}},
       numeros({{1, 10}, {21, 30}, {11, 20}}),
       30,
       "A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELO  BLOCO  2,  QUE  GUARDA  10  REGISTROS"},
      {"a chain back on itself, a block off it holding old copies",
       {{forma.InicioDObloco(2), rNumeroPXteste(2, 2)}, {vaga(3, 0), bytesDE(modelo, vaga(1, 0), r)}},
       numeros({{1, 20}, {22, 30}}),
       30,
       "O  BLOCO  2  APONTA  PARA  SI  MESMO  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELO  BLOCO  3,  QUE  GUARDA  10 "
       " "
       "REGISTROS  ;  1  CÓPIA  ANTIGA  DE  UM  REGISTRO  JÁ  LIDO  FICOU  DE  FORA"},
      {"rows deleted through pxlib, no damage", {}, vivasDOSblocos({1, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 66, "", apagado},
      {"after deletions, a negative count, a deleted row and its copy in the spare slots",
       {{ultimo(3), numero(-5)}},
       vivasDOSblocos({1, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
       66,
       "O  BLOCO  3  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA",
       apagado},
      {"after deletions, an offset one record past the block, a deleted row in the spare slots",
       {{ultimo(3), numero(10 * r)}},
       vivasDOSblocos({1, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
       66,
       "O  BLOCO  3  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA",
       apagado},
      {"after deletions, a free block on the header's list that kept its count and deleted rows, the chain broken",
       {{0x4D, numero(2)},
        {forma.InicioDObloco(2), numero(0) + numero(0) + numero(9 * r)},
        {forma.InicioDObloco(1), numero(3)},
        {anterior(3), numero(1)},
        {forma.InicioDObloco(5), numero(200)}},
       vivasDOSblocos({1, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
       66,
       "A  CORRENTE  DE  BLOCOS  SE  PERDE  NO  BLOCO  200  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  6  "
       "A  "
       "11,  QUE  GUARDAM  36  REGISTROS  ;  O  BLOCO  2,  DA  LISTA  DE  BLOCOS  LIVRES,  GUARDA  10  REGISTROS  QUE  "
       "FICARAM  DE  FORA",
       apagadoCHAVEADO},
      {"after deletions, a block unlinked with its count and deleted rows, off a broken chain",
       {{ultimo(2), numero(9 * r)},
        {forma.InicioDObloco(1), numero(3)},
        {anterior(3), numero(1)},
        {forma.InicioDObloco(5), numero(200)}},
       vivasDOSblocos({1, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
       66,
       "A  CORRENTE  DE  BLOCOS  SE  PERDE  NO  BLOCO  200  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  6  "
       "A  "
       "11,  QUE  GUARDAM  36  REGISTROS  ;  O  BLOCO  2,  FORA  DA  CORRENTE,  GUARDA  10  REGISTROS  QUE  FICARAM  "
       "DE  "
       "FORA",
       apagado},
      {"after deletions, old versions in a block counting negative, the current ones off a broken chain",
       {{vaga(4, 6), velhas}, {ultimo(4), numero(-5)}, {forma.InicioDObloco(7), numero(200)}},
       vivasDOSblocos({1, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
       66,
       "O  BLOCO  4  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA  ;  A  CORRENTE  DE  BLOCOS  SE  PERDE  NO  BLOCO  200  ;  A "
       " "
       "CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  8  A  11,  QUE  GUARDAM  24  REGISTROS  ;  4  CÓPIAS  ANTIGAS "
       " "
       "DE  REGISTROS  JÁ  LIDOS  FICARAM  DE  FORA",
       apagado},
      {"after deletions, deleted rows of a block without a count reaching the header's count, a block cut off",
       {{ultimo(2), numero(-5)}, {forma.InicioDObloco(5), numero(7)}},
       vivasDOSblocos({1, 3, 4, 5, 7, 8, 9, 10, 11, 6}),
       66,
       "O  BLOCO  2  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELO  BLOCO  6,  "
       "QUE  "
       "GUARDA  6  REGISTROS",
       apagado},
      {"after deletions, an offset 5 bytes short of the last record",
       {{ultimo(3), numero(7 * r - 5)}},
       vivasDOSblocos({1, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
       66,
       "O  BLOCO  3  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA",
       apagado},
      {"after deletions, a block off a broken chain counting negative",
       {{forma.InicioDObloco(5), numero(200)}, {ultimo(8), numero(-5)}},
       vivasDOSblocos({1, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
       66,
       "A  CORRENTE  DE  BLOCOS  SE  PERDE  NO  BLOCO  200  ;  O  BLOCO  8  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA  ;  A "
       " "
       "CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  6  A  11,  QUE  GUARDAM  36  REGISTROS",
       apagado},
      // A block that reads as empty gives no sure row: the header's count alone cannot tell
      // its live rows from those pxlib emptied.
      {"a live block counted as the empty block",
       {{ultimo(6), numero(-r)}},
       numeros({{1, 50}, {61, 120}}),
       120,
       "OS  BLOCOS  GUARDAM  10  REGISTROS  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  O  BLOCO  6  DIZ  ESTAR  VAZIO  E "
       " GUARDA  10  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  51  A  60",
       inteiro},
      // The header's word at 0x12 (12 in every keyed table pxlib writes) names no free
      // block: a chain that breaks before block 12 loses none of the blocks after it.
      {"a keyed table whose chain leads out of the file before block 12",
       {{forma.InicioDObloco(5), numero(200)}},
       sem(numeros({{1, 150}}), {33, 47, 60}),
       147,
       "A  CORRENTE  DE  BLOCOS  SE  PERDE  NO  BLOCO  200  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  6  "
       "A  15,  QUE  GUARDAM  99  REGISTROS",
       chaveado150apagado},
      {"a keyed table whose chain comes back before block 12",
       {{forma.InicioDObloco(5), numero(2)}},
       numeros({{1, 150}}),
       150,
       "O  BLOCO  5  APONTA  DE  VOLTA  PARA  O  BLOCO  2  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  6  A "
       " "
       "15,  QUE  GUARDAM  100  REGISTROS",
       chaveado150},
      // The copy a deletion left behind never wins over the row's current slot.
      {"an updated row's old copies behind it, a whole count one too high",
       {{ultimo(3), numero(5 * r)}},
       sem(numeros({{1, 120}}), {25, 26, 27, 28, 29}),
       115,
       "O  BLOCO  3  GUARDA  1  CÓPIA  ANTIGA  DE  UM  REGISTRO  DEPOIS  DA  ATUAL:  FICOU  A  ATUAL",
       mudado,
       {{30, QStringLiteral("MUDADA 30")}}},
      {"an updated row's old copies behind it, an offset one slot and 5 bytes past",
       {{ultimo(3), numero(5 * r + 5)}},
       sem(numeros({{1, 120}}), {25, 26, 27, 28, 29}),
       115,
       "O  BLOCO  3  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA",
       mudado,
       {{30, QStringLiteral("MUDADA 30")}}},
      {"an updated row's old copies behind it in a table without a universal key, a whole count one too high",
       {{ultimo(3), numero(5 * r)}},
       sem(numeros({{1, 120}}), {25, 26, 27, 28, 29}),
       115,
       "O  BLOCO  3  GUARDA  1  CÓPIA  ANTIGA  DE  UM  REGISTRO  DEPOIS  DA  ATUAL:  FICOU  A  ATUAL",
       mudadoSEMuniversal,
       {{30, QStringLiteral("MUDADA 30")}}},
      // A block freed with its count whole and its deleted rows, that the chain's last
      // block now leads to.
      {"the chain's last block leading to a freed block",
       {{forma.InicioDObloco(12), numero(3)}},
       numeros({{1, 20}, {31, 120}}),
       110,
       "O  BLOCO  12  APONTA  PARA  O  BLOCO  3,  QUE  NÃO  APONTA  DE  VOLTA  E  GUARDA  10  REGISTROS  QUE  FICARAM  "
       "DE  FORA",
       livre},
      {"the chain's last block leading to a freed block on the header's list of free blocks",
       {{forma.InicioDObloco(12), numero(3)}, livreNO3},
       numeros({{1, 20}, {31, 120}}),
       110,
       "O  BLOCO  12  APONTA  PARA  O  BLOCO  3,  DA  LISTA  DE  BLOCOS  LIVRES,  QUE  GUARDA  10  REGISTROS  QUE  "
       "FICARAM  DE  FORA",
       livre},
      {"the chain's last block leading on to the freed block after it",
       {{forma.InicioDObloco(11), numero(12)}},
       numeros({{1, 110}}),
       110,
       "O  BLOCO  11,  O  ÚLTIMO  SEGUNDO  O  CABEÇALHO,  APONTA  PARA  O  BLOCO  12,  QUE  GUARDA  10  REGISTROS  QUE "
       " "
       "FICARAM  DE  FORA",
       livreNOfim},
      {"an emptied block whose slots all hold one deleted row, its count whole",
       {{ultimo(3), numero(9 * r)}},
       numeros({{1, 20}, {31, 120}}),
       110,
       "O  BLOCO  3  GUARDA  SÓ  10  CÓPIAS  DE  1  REGISTRO,  SOBRAS  DE  UMA  EXCLUSÃO,  QUE  FICARAM  DE  FORA",
       esvaziado},
      {"a deleted row one slot and 5 bytes before a block's offset",
       {{ultimo(3), numero(9 * r + 5)}},
       sem(numeros({{1, 120}}), {30, 45}),
       118,
       "O  BLOCO  3  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA",
       ultima},
      {"the header asking for one row more, an emptied block whose slots all hold one deleted row",
       {cabecalho(111)},
       numeros({{1, 20}, {31, 120}}),
       111,
       "O  BLOCO  3  GUARDA  SÓ  10  CÓPIAS  DE  1  REGISTRO,  SOBRAS  DE  UMA  EXCLUSÃO,  QUE  FICARAM  DE  FORA",
       esvaziado},
      // Where the header's count is the only clue: a row the file cannot tell from a
      // deleted one never comes on a guess; every record that could be it is named.
      {"a whole count one too high over a deleted row",
       {{ultimo(3), numero(9 * r)}},
       sem(numeros({{1, 120}}), {45, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}),
       118,
       "OS  BLOCOS  GUARDAM  1  REGISTRO  A  MAIS  DO  QUE  O  CABEÇALHO  DIZ  ;  12  REGISTROS  DO  FIM  DA  CONTA  "
       "DOS  BLOCOS  1  A  12  FICARAM  DE  FORA  SEM  CERTEZA:  10  DO  BLOCO  1,  20  DO  BLOCO  2,  30  DO  BLOCO  "
       "3,  "
       "40  DO  BLOCO  4,  50  DO  BLOCO  5,  60  DO  BLOCO  6,  70  DO  BLOCO  7,  80  DO  BLOCO  8,  90  DO  BLOCO  "
       "9,  "
       "100  DO  BLOCO  10,  110  DO  BLOCO  11  E  120  DO  BLOCO  12",
       ultima},
      {"a whole count one too low over a live row",
       {{ultimo(7), numero(8 * r)}},
       sem(numeros({{1, 120}}), {45, 83, 70}),
       118,
       "OS  BLOCOS  GUARDAM  1  REGISTRO  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  1  REGISTRO  DEPOIS  DO  FIM  DO  "
       "BLOCO  7  FICOU  DE  FORA  SEM  CERTEZA:  70",
       semMEIO},
      {"a whole count one too low over a live row, a deleted row after another block's end",
       {{ultimo(7), numero(8 * r)}},
       sem(numeros({{1, 120}}), {30, 45, 70}),
       118,
       "OS  BLOCOS  GUARDAM  1  REGISTRO  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  2  REGISTROS  DEPOIS  DO  FIM  DOS  "
       "BLOCOS  3  E  7  FICARAM  DE  FORA  SEM  CERTEZA:  30  DO  BLOCO  3  E  70  DO  BLOCO  7",
       ultima},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    const QString arquivo = pasta.filePath(QStringLiteral("danificado.DB"));
    QFile::remove(arquivo);
    ASSERT_TRUE(QFile::copy(c.Modelo.isEmpty() ? modelo : c.Modelo, arquivo));
    ASSERT_TRUE(rDanificarPXteste(arquivo, -1, c.Trocas));
    TabelaPARADOX t;
    QString erro;
    ASSERT_TRUE(rLerTABELAparadox(arquivo, t, &erro)) << erro.toStdString();
    EXPECT_TRUE(leituraJUSTA(t, linhasLIDAS(t), c.Linhas, causasDE(c.Causa)));
    QSet<QString> chaves;
    for (const QVariantList& l : t.Linhas) {
      chaves.insert(l[1].toString());
      EXPECT_EQ(l[2].toString(), c.Valores.value(l[0].toLongLong(), QStringLiteral("LINHA %1").arg(l[0].toLongLong())))
          << l[0].toLongLong();  // the current values
    }
    EXPECT_EQ(chaves.size(), t.Linhas.size());
    EXPECT_EQ(t.LinhasDOcabecalho, c.Cabecalho);
    EXPECT_EQ(t.Dano.isEmpty(), !*c.Causa) << t.Dano.toStdString();
  }
}

namespace {

// A value put through pxlib's own insert: the table's first record with another record
// number, universal key "U<n>" and text; pxlib puts it in the first block with a free
// slot, after that block's last record.
bool inserirPXhistoria(const QString& Arquivo, int Numero, const QString& Texto) {
  PX_boot();
  pxdoc_t* px = PX_new();
  bool ok = PX_open_file(px, QFile::encodeName(Arquivo).constData()) >= 0 && PX_get_num_records(px) > 0;
  pxval_t** valores = ok ? PX_retrieve_record(px, 0) : nullptr;
  ok = valores && PX_get_num_fields(px) >= 3;
  const auto texto = [&](int campo, const QByteArray& t) {
    px->free(px, valores[campo]->value.str.val);
    valores[campo]->value.str.val = PX_strdup(px, t.constData());
    valores[campo]->value.str.len = int(t.size());
    valores[campo]->isnull = 0;
  };
  if (ok) {
    valores[0]->value.lval = Numero;
    valores[0]->isnull = 0;
    texto(1, QByteArrayLiteral("U") + QByteArray::number(Numero));
    texto(2, Texto.toLatin1());
    ok = PX_insert_record(px, valores) >= 0;
  }
  if (valores) {
    for (int i = 0; i < PX_get_num_fields(px); ++i) {
      const char tipo = PX_get_field(px, i)->px_ftype;
      if (tipo == pxfAlpha) px->free(px, valores[i]->value.str.val);
      FREE_PXVAL(px, valores[i]);
    }
    px->free(px, valores);
  }
  PX_close(px);
  PX_delete(px);
  return ok;
}

// A table of the model of 1,544-byte records, ten to a block, written and then changed
// through pxlib's own calls, with the truth those calls leave: every live row as it reads
// back, "n|Un|text" ("LINHA n", "MUDADA n" once updated, "NOVA n" when inserted).
class HistoriaPX {
public:
  HistoriaPX(const QString& Arquivo, int Linhas, bool Chaveada = false, bool Universal = true, int KB = 0)
      : arquivo_(Arquivo) {
    ok_ = gravarMODELOchave(Arquivo, Linhas, "LINHA", Chaveada, Universal, KB);
    for (int i = 1; i <= Linhas; ++i) vivas_.insert(i, QStringLiteral("LINHA %1").arg(i));
  }
  // In that order (a row's deletion moves the later records of its block one slot down).
  HistoriaPX& apagar(const QList<int>& Numeros) {
    ok_ = ok_ && rApagarPXteste(arquivo_, Numeros);
    for (const int n : Numeros) vivas_.remove(n);
    return *this;
  }
  // Deletes the rows De down to Ate, the newest first. pxlib finds a row by walking the
  // blocks and loses count past a block it emptied: a history empties its blocks last.
  HistoriaPX& esvaziar(int De, int Ate) {
    QList<int> n;
    for (int i = De; i >= Ate; --i) n << i;
    return apagar(n);
  }
  HistoriaPX& mudar(int Numero) {
    const QString t = QStringLiteral("MUDADA %1").arg(Numero);
    ok_ = ok_ && rMudarPXteste(arquivo_, Numero, 2, t.toLatin1().constData());
    vivas_[Numero] = t;
    return *this;
  }
  HistoriaPX& inserir(int Numero) {
    const QString t = QStringLiteral("NOVA %1").arg(Numero);
    ok_ = ok_ && inserirPXhistoria(arquivo_, Numero, t);
    vivas_[Numero] = t;
    return *this;
  }
  bool ok() const { return ok_; }
  const QString& arquivo() const { return arquivo_; }
  qint64 quantas() const { return vivas_.size(); }
  // The live rows but those numbered in Sem, by record number.
  QStringList vivas(const QList<int>& Sem = {}) const {
    QStringList r;
    for (auto i = vivas_.cbegin(); i != vivas_.cend(); ++i)
      if (!Sem.contains(i.key())) r << QStringLiteral("%1|U%1|%2").arg(i.key()).arg(i.value());
    return r;
  }

private:
  QString arquivo_;
  bool ok_ = false;
  QMap<int, QString> vivas_;
};

// The rows read, as that truth writes them, by record number; every other value of a
// row must be empty.
QStringList historiaLIDA(const TabelaPARADOX& t) {
  QList<std::pair<qint64, QString>> r;
  for (const QVariantList& l : t.Linhas) {
    bool vazios = true;
    for (qsizetype i = 3; i < l.size(); ++i) vazios = vazios && l[i].toString().isEmpty();
    r << std::pair{l[0].toLongLong(), l[0].toString() + u'|' + l[1].toString() + u'|' + l[2].toString() +
                                          (vazios ? QString() : QStringLiteral("|<mais>"))};
  }
  std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList s;
  for (const auto& [n, l] : r) s << l;
  return s;
}

// A damaged copy of a history's file read whole: the rows, as the truth writes them, and
// the box's words.
struct LidoPXhistoria {
  QStringList Linhas;
  QString Causa;
  qint64 Cabecalho = 0;
  qint64 SemCERTEZA = 0;
  TabelaPARADOX Tabela;
};

LidoPXhistoria lerPXhistoria(const QString& Modelo, const QString& Arquivo, qint64 Tamanho,
                             const QList<std::pair<qint64, QByteArray>>& Trocas) {
  QFile::remove(Arquivo);
  LidoPXhistoria l;
  if (!QFile::copy(Modelo, Arquivo) || !rDanificarPXteste(Arquivo, Tamanho, Trocas)) return l;
  TabelaPARADOX t;
  QString erro;
  if (!rLerTABELAparadox(Arquivo, t, &erro)) {
    l.Causa = QStringLiteral("<ilegível> ") + erro;
    return l;
  }
  l.Linhas = historiaLIDA(t);
  l.Causa = rDanoPARADOXaviso(t);
  l.Cabecalho = t.LinhasDOcabecalho;
  l.SemCERTEZA = t.LinhasSEMcerteza;
  l.Tabela = t;
  return l;
}

}  // namespace

// Histories made through pxlib's own delete, update and insert, then damaged: a shortfall
// of the header's count is filled only by what explains it, and every missing or doubtful
// row is named by its block. A live block counted as the empty block gives the distinct
// records before the first copy a deletion left behind (bounded by what the header
// lacks, in doubt when more); a block pxlib emptied (its slots keep the deleted rows)
// gives none unless the header lacks exactly them and nothing else can give them: not
// after a count one too low (the record past that block's end), nor a header one too
// high, nor a cut file or a zeroed block (whose loss explains the shortfall); where two
// blocks could have given the same rows the choice is named. A deletion's byte-identical
// copy in a table without keys is no second row when the header counts one less.
TEST(TabelaPARADOXtest, AShortfallIsFilledOnlyByWhatExplainsItAndEveryDoubtIsNamed) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const auto caminho = [&](const char* nome) { return pasta.filePath(QString::fromLatin1(nome)); };
  // Block 6 holds 51, 53, 54, 56, 57 (changed), 59, 60 and the inserted 121, then two
  // copies of 60; keyed and not.
  HistoriaPX copias(caminho("copias.DB"), 120);
  copias.apagar({52, 55, 58}).inserir(121).mudar(57);
  HistoriaPX copiasCHAVEADA(caminho("copiaschaveada.DB"), 120, true);
  copiasCHAVEADA.apagar({52, 55, 58}).inserir(121).mudar(57);
  // Block 6 holds 51, 53 to 59 and, after them, the deleted 60 and a copy of it.
  HistoriaPX ultimaAPAGADA(caminho("ultimaapagada.DB"), 120);
  ultimaAPAGADA.apagar({52, 60}).mudar(75);
  // Block 6 holds 51, 53, 54, 56 to 60 and two copies of 60; block 12 emptied newest first
  // (its slots keep 111 to 120): a table that lost its latest rows.
  HistoriaPX semFIM(caminho("semfim.DB"), 120);
  semFIM.apagar({52, 55}).mudar(75).esvaziar(120, 111);
  // Block 4 emptied newest first (its slots keep 31 to 40); block 7 holds 61, 63, 64, 66,
  // 67, 69, 70 and the inserted 121, then two copies of 70.
  HistoriaPX esvaziado(caminho("esvaziado.DB"), 120);
  esvaziado.apagar({62, 65, 68}).inserir(121).mudar(83).esvaziar(40, 31);
  // A table without keys nor universal key: row 25 deleted, a copy of 30 behind it.
  HistoriaPX semCHAVE(caminho("semchave.DB"), 120, false, false);
  semCHAVE.apagar({25});
  for (const HistoriaPX* h : {&copias, &copiasCHAVEADA, &ultimaAPAGADA, &semFIM, &esvaziado, &semCHAVE})
    ASSERT_TRUE(h->ok()) << h->arquivo().toStdString();
  const FormaPXteste forma = rFormaPXteste(copias.arquivo());
  ASSERT_EQ(forma.PorBLOCO, 10);
  const qint64 r = forma.Registro;
  const auto numero = [](qint64 n) { return rNumeroPXteste(n, 2); };
  const auto ultimo = [&](qint64 bloco) { return forma.InicioDObloco(bloco) + 4; };
  const auto vazio = [&](qint64 bloco) { return std::pair{ultimo(bloco), numero(-r)}; };
  const auto zerado = [&](qint64 bloco) {
    return std::pair{forma.InicioDObloco(bloco), QByteArray(forma.Bloco, '\0')};
  };

  struct Caso {
    const char* Nome;
    const HistoriaPX& Historia;
    qint64 Tamanho;  // cut to, or -1
    QList<std::pair<qint64, QByteArray>> Trocas;
    QList<int> Faltam;  // live rows that do not come
    const char* Causa;
    qint64 SemCERTEZA = 0;
    qint64 Cabecalho = -1;  // the history's count when -1
  };
  const Caso casos[] = {
      {"no damage", semFIM, -1, {}, {}, ""},
      {"no damage, keyed", copiasCHAVEADA, -1, {}, {}, ""},
      {"a live block counted empty, copies after its rows",
       copias,
       -1,
       {vazio(6)},
       {51, 53, 54, 56, 57, 59, 60, 121},
       "OS  BLOCOS  GUARDAM  8  REGISTROS  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  O  BLOCO  6  DIZ  ESTAR  VAZIO  E  "
       "GUARDA  8  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  51,  53,  54,  56,  57,  59,  60  E  121",
       8},
      {"a live block counted empty, copies after its rows, keyed",
       copiasCHAVEADA,
       -1,
       {vazio(6)},
       {51, 53, 54, 56, 57, 59, 60, 121},
       "OS  BLOCOS  GUARDAM  8  REGISTROS  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  O  BLOCO  6  DIZ  ESTAR  VAZIO  E  "
       "GUARDA  8  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  51,  53,  54,  56,  57,  59,  60  E  121",
       8},
      {"a live block counted empty, its deleted last row and a copy after its rows",
       ultimaAPAGADA,
       -1,
       {vazio(6)},
       {51, 53, 54, 55, 56, 57, 58, 59},
       "OS  BLOCOS  GUARDAM  8  REGISTROS  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  O  BLOCO  6  DIZ  ESTAR  VAZIO  E  "
       "GUARDA  9  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  51  E  53  A  60",
       9},
      {"an emptied block and a count one too low",
       semFIM,
       -1,
       {{ultimo(7), numero(8 * r)}},
       {70},
       "OS  BLOCOS  GUARDAM  1  REGISTRO  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  O  BLOCO  12  DIZ  ESTAR  VAZIO  E  "
       "GUARDA  10  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  111  A  120  ;  1  REGISTRO  DEPOIS  DO  FIM  DO "
       " "
       "BLOCO  7  FICOU  DE  FORA  SEM  CERTEZA:  70",
       11},
      {"an emptied block and a header one too high",
       semFIM,
       -1,
       {{6, rNumeroPXteste(semFIM.quantas() + 1, 4)}},
       {},
       "OS  BLOCOS  GUARDAM  1  REGISTRO  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  O  BLOCO  12  DIZ  ESTAR  VAZIO  E  "
       "GUARDA  10  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  111  A  120",
       10,
       semFIM.quantas() + 1},
      {"an emptied block and a cut file",
       esvaziado,
       forma.InicioDObloco(10) + 6 + 3 * r + 100,
       {},
       {94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107,
        108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120},
       "O  ARQUIVO  TERMINA  DENTRO  DO  BLOCO  10"},
      {"an emptied block and a zeroed block",
       esvaziado,
       -1,
       {zerado(9)},
       {81, 82, 83, 84, 85, 86, 87, 88, 89, 90},
       "O  BLOCO  9  SÓ  TEM  ZEROS  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  10  A  12,  QUE  GUARDAM  "
       "30  REGISTROS"},
      {"a zeroed block",
       copias,
       -1,
       {zerado(3)},
       {21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
       "O  BLOCO  3  SÓ  TEM  ZEROS  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  4  A  12,  QUE  GUARDAM  "
       "88  REGISTROS"},
      {"an emptied block before a live block counted empty",
       esvaziado,
       -1,
       {vazio(7)},
       {61, 63, 64, 66, 67, 69, 70, 121},
       "OS  BLOCOS  GUARDAM  8  REGISTROS  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  O  BLOCO  4  DIZ  ESTAR  VAZIO  E  "
       "GUARDA  10  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  31  A  40  ;  O  BLOCO  7  DIZ  ESTAR  VAZIO  E  "
       "GUARDA  8  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  61,  63,  64,  66,  67,  69,  70  E  121",
       18},
      // Nothing tells these two apart: neither is taken, and both are named.
      {"an emptied block before a full live block counted empty",
       esvaziado,
       -1,
       {vazio(8)},
       {71, 72, 73, 74, 75, 76, 77, 78, 79, 80},
       "OS  BLOCOS  GUARDAM  10  REGISTROS  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  O  BLOCO  4  DIZ  ESTAR  VAZIO  E "
       " "
       "GUARDA  10  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  31  A  40  ;  O  BLOCO  8  DIZ  ESTAR  VAZIO  E  "
       "GUARDA  10  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  71  A  80",
       20},
      {"a deletion's copy counted in a table without keys",
       semCHAVE,
       -1,
       {{ultimo(3), numero(9 * r)}},
       {},
       "O  BLOCO  3  GUARDA  1  CÓPIA  ANTIGA  DE  UM  REGISTRO  DEPOIS  DA  ATUAL:  FICOU  A  ATUAL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    const LidoPXhistoria l = lerPXhistoria(c.Historia.arquivo(), caminho("danificado.DB"), c.Tamanho, c.Trocas);
    // A cut or a block of zeros takes its rows with it; any other row missing is listed.
    const bool destroi = c.Tamanho >= 0 || std::any_of(c.Trocas.cbegin(), c.Trocas.cend(),
                                                       [&](const auto& t) { return t.second.size() == forma.Bloco; });
    EXPECT_TRUE(
        leituraJUSTA(l.Tabela, l.Linhas, c.Historia.vivas(destroi ? c.Faltam : QList<int>{}), causasDE(c.Causa)));
    EXPECT_EQ(l.Cabecalho, c.Cabecalho < 0 ? c.Historia.quantas() : c.Cabecalho);
  }
}

// A block freed half way (an engine stopped in the middle of freeing it): on the header's
// list of free blocks, its own links cleared and its count whole over the rows deleted
// from it, while its neighbours still link to it. The chain reaches it by a link it does
// not confirm: its records are no sure rows, and the blocks after it, which name it as
// their previous, are cut off the chain and read; each is named.
TEST(TabelaPARADOXtest, ABlockFreedHalfWayIsNoSureBlockAndTheBlocksAfterItAreRead) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  // Block 5 emptied newest first (its slots keep 41 to 50); block 8 holds 71, 73, 74, 76
  // to 80 and two copies of 80; keyed and not.
  HistoriaPX meio(pasta.filePath(QStringLiteral("meio.DB")), 120);
  meio.apagar({72, 75}).mudar(90).esvaziar(50, 41);
  HistoriaPX meioCHAVEADO(pasta.filePath(QStringLiteral("meiochaveado.DB")), 120, true);
  meioCHAVEADO.apagar({72, 75}).mudar(90).esvaziar(50, 41);
  // Block 1, the first, emptied newest first (its slots keep 1 to 10).
  HistoriaPX primeiro(pasta.filePath(QStringLiteral("primeiro.DB")), 120);
  primeiro.apagar({72, 75}).mudar(90).esvaziar(10, 1);
  ASSERT_TRUE(meio.ok());
  ASSERT_TRUE(meioCHAVEADO.ok());
  ASSERT_TRUE(primeiro.ok());
  const FormaPXteste forma = rFormaPXteste(meio.arquivo());
  ASSERT_EQ(forma.PorBLOCO, 10);
  const qint64 r = forma.Registro;
  const auto numero = [](qint64 n) { return rNumeroPXteste(n, 2); };
  const QList<std::pair<qint64, QByteArray>> liberado = {
      {0x4D, numero(5)}, {forma.InicioDObloco(5), numero(0) + numero(0) + numero(9 * r)}};
  struct Caso {
    const char* Nome;
    const HistoriaPX& Historia;
    QList<std::pair<qint64, QByteArray>> Trocas;
    const char* Causa;
  };
  const Caso casos[] = {
      {"freed half way", meio, liberado,
       "O  BLOCO  4  APONTA  PARA  O  BLOCO  5,  DA  LISTA  DE  BLOCOS  LIVRES,  QUE  GUARDA  10  REGISTROS  QUE  "
       "FICARAM  DE  FORA  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  6  A  12,  QUE  GUARDAM  68  "
       "REGISTROS"},
      {"freed half way, keyed, a block after it counting negative", meioCHAVEADO,
       liberado + QList<std::pair<qint64, QByteArray>>{{forma.InicioDObloco(8) + 4, numero(-5)}},
       "O  BLOCO  4  APONTA  PARA  O  BLOCO  5,  DA  LISTA  DE  BLOCOS  LIVRES,  QUE  GUARDA  10  REGISTROS  QUE  "
       "FICARAM  DE  FORA  ;  O  BLOCO  8  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA  ;  A  CORRENTE  DE  BLOCOS  NÃO  "
       "PASSA  PELOS  BLOCOS  6  A  12,  QUE  GUARDAM  68  REGISTROS  ;  2  CÓPIAS  ANTIGAS  DE  REGISTROS  JÁ  LIDOS  "
       "FICARAM  DE  FORA"},
      // The header still names it as the chain's first block.
      {"the first block freed half way",
       primeiro,
       {{0x4D, numero(1)}, {forma.InicioDObloco(1), numero(0) + numero(0) + numero(9 * r)}},
       "O  CABEÇALHO  COMEÇA  A  CORRENTE  NO  BLOCO  1,  DA  LISTA  DE  BLOCOS  LIVRES,  QUE  GUARDA  10  REGISTROS  "
       "QUE  FICARAM  DE  FORA  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  2  A  12,  QUE  GUARDAM  108  "
       "REGISTROS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    const LidoPXhistoria l =
        lerPXhistoria(c.Historia.arquivo(), pasta.filePath(QStringLiteral("danificado.DB")), -1, c.Trocas);
    EXPECT_TRUE(leituraJUSTA(l.Tabela, l.Linhas, c.Historia.vivas(), causasDE(c.Causa)));
    EXPECT_EQ(l.Cabecalho, c.Historia.quantas());
  }
}

// A header whose words that place the records are wrong: the record size against the sum
// of the field sizes the header itself lists, the block size against the sizes the format
// has, the file's length and the blocks' own links. The records are read where the fields
// and the file put them, and the mismatch is named; a whole header says nothing.
TEST(TabelaPARADOXtest, AHeaderThatMisplacesTheRecordsIsCheckedAgainstItsFieldsAndTheFile) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  HistoriaPX historia(pasta.filePath(QStringLiteral("historia.DB")), 120);
  historia.apagar({52, 55}).inserir(121).mudar(33).esvaziar(100, 91);
  HistoriaPX chaveada(pasta.filePath(QStringLiteral("chaveada.DB")), 120, true);
  chaveada.apagar({52, 55}).inserir(121).mudar(33).esvaziar(100, 91);
  ASSERT_TRUE(historia.ok());
  ASSERT_TRUE(chaveada.ok());
  const FormaPXteste forma = rFormaPXteste(historia.arquivo());
  ASSERT_EQ(std::tuple(forma.Registro, forma.Bloco), std::tuple(1544, 16384));
  const auto registro = [](qint64 n) { return std::pair<qint64, QByteArray>{0, rNumeroPXteste(n, 2)}; };
  const auto bloco = [](qint64 kb) { return std::pair<qint64, QByteArray>{5, rNumeroPXteste(kb, 1)}; };
  struct Caso {
    const char* Nome;
    const HistoriaPX& Historia;
    std::pair<qint64, QByteArray> Troca;
    const char* Causa;
  };
  const Caso casos[] = {
      {"a record size two bytes over", historia, registro(1546),
       "O  CABEÇALHO  DÁ  1546  BYTES  A  CADA  REGISTRO  E  OS  SEUS  CAMPOS  SOMAM  1544"},
      {"a record size halved, keyed", chaveada, registro(772),
       "O  CABEÇALHO  DÁ  772  BYTES  A  CADA  REGISTRO  E  OS  SEUS  CAMPOS  SOMAM  1544"},
      {"no record size", historia, registro(0),
       "O  CABEÇALHO  DÁ  0  BYTES  A  CADA  REGISTRO  E  OS  SEUS  CAMPOS  SOMAM  1544"},
      {"a block size doubled", historia, bloco(32),
       "O  CABEÇALHO  DÁ  32  KB  A  CADA  BLOCO  E  OS  BLOCOS  DO  ARQUIVO  TÊM  16  KB"},
      {"a block size halved, keyed", chaveada, bloco(8),
       "O  CABEÇALHO  DÁ  8  KB  A  CADA  BLOCO  E  OS  BLOCOS  DO  ARQUIVO  TÊM  16  KB"},
      {"a block size the format does not have", historia, bloco(5),
       "O  CABEÇALHO  DÁ  5  KB  A  CADA  BLOCO  E  OS  BLOCOS  DO  ARQUIVO  TÊM  16  KB"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    const LidoPXhistoria l =
        lerPXhistoria(c.Historia.arquivo(), pasta.filePath(QStringLiteral("danificado.DB")), -1, {c.Troca});
    EXPECT_EQ(l.Linhas, c.Historia.vivas());
    EXPECT_EQ(l.Causa, QString::fromUtf8(c.Causa));
    EXPECT_EQ(l.Cabecalho, c.Historia.quantas());
  }
  // A wrong record size and a count two over: the size is corrected and the count's
  // difference named beside it; the records it leaves in doubt are listed.
  const LidoPXhistoria l = lerPXhistoria(historia.arquivo(), pasta.filePath(QStringLiteral("danificado.DB")), -1,
                                         {registro(1546), {6, rNumeroPXteste(historia.quantas() + 2, 4)}});
  EXPECT_TRUE(leituraJUSTA(l.Tabela, l.Linhas, historia.vivas(),
                           {"O  CABEÇALHO  DÁ  1546  BYTES  A  CADA  REGISTRO  E  OS  SEUS  CAMPOS  SOMAM  1544",
                            "OS  BLOCOS  GUARDAM  2  REGISTROS  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ",
                            "O  BLOCO  10  DIZ  ESTAR  VAZIO  E  GUARDA  10  REGISTROS  QUE  FICARAM  DE  FORA  SEM  "
                            "CERTEZA:  91  A  100"}));
}

// Histories made through pxlib's own delete, update and insert, then damaged where the
// file's clues disagree: a record is a row only where they agree. A record a count too
// high may reach (a deleted row left in its slot), the records of a block that reads as
// empty (pxlib empties a block without clearing it), the records past a count too low,
// of which every one that could fill the shortfall is weighed beside the other faults
// named, are doubts: none comes in, and each is named with its block and its number. Of
// two copies of a row the one a count one too high reaches is the suspect. A block of the
// list of free blocks that holds the excess is set apart. Sizes of the header that fit
// none of the blocks refuse the file rather than give misread records.
TEST(TabelaPARADOXtest, RecordsTheFilesCluesDisagreeOnAreLeftOutAndEachIsNamed) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const auto caminho = [&](const char* nome) { return pasta.filePath(QString::fromLatin1(nome)); };
  // Block 6 holds 51, 53 to 59, then the deleted 60 and its copy; keyed and not.
  HistoriaPX ultima(caminho("ultima.DB"), 120);
  ultima.apagar({52, 60}).mudar(75);
  HistoriaPX ultimaCHAVEADA(caminho("ultimachaveada.DB"), 120, true);
  ultimaCHAVEADA.apagar({52, 60}).mudar(75);
  // Block 6 holds 51, 53 to 58, then the deleted 59 and 60.
  HistoriaPX duas(caminho("duas.DB"), 120);
  duas.apagar({52}).esvaziar(60, 59);
  // Rows 45 and 83 deleted (copies of 50 and 90 behind their blocks' ends).
  HistoriaPX semMEIO(caminho("semmeio.DB"), 120);
  semMEIO.apagar({45, 83}).mudar(33);
  // Row 60 deleted and put back: block 3 holds 21 to 24, 26 to 30 and the new 60; block
  // 6 holds 51 to 59 and, after them, the old 60. With a universal key and without.
  HistoriaPX devolvida(caminho("devolvida.DB"), 120);
  devolvida.apagar({25, 60}).inserir(60);
  HistoriaPX devolvidaSEMuniversal(caminho("devolvidasemuniversal.DB"), 120, false, false);
  devolvidaSEMuniversal.apagar({25, 60}).inserir(60);
  // Block 4 emptied newest first (its slots keep 31 to 40).
  HistoriaPX esvaziado(caminho("esvaziado.DB"), 120);
  esvaziado.apagar({62}).mudar(90).esvaziar(40, 31);
  // 121 rows, the last alone in block 13, deleted.
  HistoriaPX sozinha(caminho("sozinha.DB"), 121);
  sozinha.apagar({121});
  // Block 8 without 75, then emptied newest first: its slots keep 71 to 74, 76 to 80 and
  // a copy of 80.
  HistoriaPX furado(caminho("furado.DB"), 120);
  furado.apagar({75}).esvaziar(80, 76).esvaziar(74, 71);
  // Keyed, with the primary index the engine keeps beside the table: block 6 holds 51,
  // 53 to 59 and the deleted 60; block 9 lost 83 (a copy of 90 behind its end).
  HistoriaPX indexada(caminho("indexada.DB"), 120, true);
  indexada.apagar({52, 60, 83}).mudar(75);
  for (const HistoriaPX* h : {&ultima, &ultimaCHAVEADA, &duas, &semMEIO, &devolvida, &devolvidaSEMuniversal, &esvaziado,
                              &sozinha, &furado, &indexada})
    ASSERT_TRUE(h->ok()) << h->arquivo().toStdString();
  ASSERT_TRUE(rIndicePXteste(indexada.arquivo()));
  const auto copiarINDICE = [&] {
    QFile::remove(caminho("danificado.PX"));
    return QFile::copy(caminho("indexada.PX"), caminho("danificado.PX"));
  };
  const FormaPXteste forma = rFormaPXteste(ultima.arquivo());
  ASSERT_EQ(forma.PorBLOCO, 10);
  ASSERT_EQ(forma.Blocos, 12);
  const qint64 r = forma.Registro;
  const auto numero = [](qint64 n) { return rNumeroPXteste(n, 2); };
  const auto conta = [&](qint64 bloco, qint64 registros) {
    return std::pair{forma.InicioDObloco(bloco) + 4, numero((registros - 1) * r)};
  };
  const auto cabecalho = [](qint64 n) { return std::pair<qint64, QByteArray>{6, rNumeroPXteste(n, 4)}; };
  // The header's field sizes: the last text field two bytes wider, the record size with it.
  const QByteArray cabeca = bytesDE(ultima.arquivo(), 0, forma.Cabecalho);
  const qsizetype campos = cabeca.indexOf(QByteArray::fromHex("0404012801fa01fa01fa01fa01fa01fa"));
  ASSERT_GT(campos, 0);
  const QList<std::pair<qint64, QByteArray>> campoMAIOR = {{0, numero(r + 2)}, {campos + 15, rNumeroPXteste(252, 1)}};
  // The block size doubled and the count of blocks halved (or the other way round): the
  // file's length agrees.
  const QList<std::pair<qint64, QByteArray>> blocosDOBRADOS = {{5, rNumeroPXteste(32, 1)}, {0x0c, numero(6)}};
  const QList<std::pair<qint64, QByteArray>> blocosPELAmetade = {{5, rNumeroPXteste(8, 1)}, {0x0c, numero(24)}};
  // The last row of every block, 60 for block 6.
  QList<int> ultimas;
  for (int b = 1; b <= 12; ++b) ultimas << (b == 6 ? 60 : 10 * b);
  QList<int> penultimas = ultimas;
  for (int b = 1; b <= 12; ++b) penultimas << (b == 6 ? 59 : 10 * b - 1);

  struct Caso {
    const char* Nome;
    const HistoriaPX& Historia;
    QList<std::pair<qint64, QByteArray>> Trocas;
    QList<int> Faltam;        // live rows that do not come
    QStringList Diz;          // what the box says, among other things
    qint64 SemCERTEZA = 0;    // records left out in doubt
    const char* Recusa = "";  // the file refused, for this reason
  };
  const Caso casos[] = {
      {"no damage", ultima, {}, {}, {}},
      {"no damage, keyed", ultimaCHAVEADA, {}, {}, {}},
      {"no damage, two rows deleted newest first", duas, {}, {}, {}},
      {"no damage, a row put back", devolvida, {}, {}, {}},
      {"no damage, a row put back without a universal key", devolvidaSEMuniversal, {}, {}, {}},
      {"no damage, the last row alone deleted", sozinha, {}, {}, {}},
      {"no damage, a block emptied after a row from its inside", furado, {}, {}, {}},
      // 1: a count one (two) too high over the deleted last row of its block.
      {"a count one too high over a deleted last row",
       ultima,
       {conta(6, 9)},
       ultimas,
       {"OS  BLOCOS  GUARDAM  1  REGISTRO  A  MAIS  DO  QUE  O  CABEÇALHO  DIZ",
        "12  REGISTROS  DO  FIM  DA  CONTA  DOS  BLOCOS  1  A  12  FICARAM  DE  FORA  SEM  CERTEZA",
        "50  DO  BLOCO  5,  60  DO  BLOCO  6,  70  DO  BLOCO  7"},
       12},
      {"a count one too high over a deleted last row, keyed",
       ultimaCHAVEADA,
       {conta(6, 9)},
       ultimas,
       {"60  DO  BLOCO  6"},
       12},
      {"a count one too high over a deleted last row, a chain skipping a block",
       ultima,
       {conta(6, 9), {forma.InicioDObloco(2), numero(4)}},
       ultimas,
       {"A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELO  BLOCO  3,  QUE  GUARDA  10  REGISTROS", "60  DO  BLOCO  6"},
       12},
      {"a count two too high over two deleted rows",
       duas,
       {conta(6, 9)},
       penultimas,
       {"24  REGISTROS  DO  FIM  DA  CONTA  DOS  BLOCOS  1  A  12", "59  E  60  DO  BLOCO  6"},
       24},
      // 2: a count one too low beside other faults named.
      {"a count one too low, a chain skipping a block",
       semMEIO,
       {conta(7, 9), {forma.InicioDObloco(2), numero(4)}},
       {70},
       {"A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELO  BLOCO  3",
        "1  REGISTRO  DEPOIS  DO  FIM  DO  BLOCO  7  FICOU  DE  FORA  SEM  CERTEZA:  70"},
       25},
      {"a count one too low, a zeroed block",
       semMEIO,
       {conta(7, 9), {forma.InicioDObloco(10), QByteArray(forma.Bloco, '\0')}},
       {70, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100},
       {"O  BLOCO  10  SÓ  TEM  ZEROS",
        "1  REGISTRO  DEPOIS  DO  FIM  DO  BLOCO  7  FICOU  DE  FORA  SEM  CERTEZA:  70"},
       23},
      {"a count one too low, a count of -1234",
       semMEIO,
       {conta(7, 9), {forma.InicioDObloco(3) + 4, numero(-1234)}},
       {70},
       {"O  BLOCO  3  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA",
        "1  REGISTRO  DEPOIS  DO  FIM  DO  BLOCO  7  FICOU  DE  FORA  SEM  CERTEZA:  70"},
       25},
      {"a count one too low, a misaligned offset",
       semMEIO,
       {conta(7, 9), {forma.InicioDObloco(3) + 4, numero(9 * r - 5)}},
       {70},
       {"O  BLOCO  3  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA",
        "1  REGISTRO  DEPOIS  DO  FIM  DO  BLOCO  7  FICOU  DE  FORA  SEM  CERTEZA:  70"},
       25},
      // 3: two words of the header that agree with each other and with the file.
      {"the record size and a field's size two bytes over",
       ultima,
       campoMAIOR,
       {},
       {},
       0,
       "os blocos do arquivo não guardam registros de 1546 bytes, como o cabeçalho e os seus campos dizem"},
      {"the block size doubled, the count of blocks halved",
       ultima,
       blocosDOBRADOS,
       {},
       {"O  CABEÇALHO  DÁ  32  KB  A  CADA  BLOCO  E  OS  BLOCOS  DO  ARQUIVO  TÊM  16  KB"}},
      {"the block size halved, the count of blocks doubled",
       ultima,
       blocosPELAmetade,
       {},
       {"O  CABEÇALHO  DÁ  8  KB  A  CADA  BLOCO  E  OS  BLOCOS  DO  ARQUIVO  TÊM  16  KB"}},
      // 4: the old copy of a row put back, reached by a count one too high.
      {"a row put back, its old copy's block counting one too high",
       devolvida,
       {conta(6, 10)},
       {},
       {"O  REGISTRO  60  ESTÁ  NOS  BLOCOS  3  E  6:  FICOU  O  DO  BLOCO  3,  SEM  CERTEZA"},
       1},
      {"a row put back, its old copy's block counting one too high, without a universal key",
       devolvidaSEMuniversal,
       {conta(6, 10)},
       {},
       {"O  REGISTRO  60  ESTÁ  NOS  BLOCOS  3  E  6:  FICOU  O  DO  BLOCO  3,  SEM  CERTEZA"},
       1},
      // 5: a block pxlib emptied, named by the list of free blocks, its count whole again.
      {"an emptied block on the list of free blocks, its count whole",
       esvaziado,
       {{0x4D, numero(4)}, conta(4, 10)},
       {},
       {"O  BLOCO  4  ESTÁ  NA  CORRENTE  E  NA  LISTA  DE  BLOCOS  LIVRES:  10  REGISTROS  FICARAM  DE  FORA  SEM  "
        "CERTEZA:  31  A  40"},
       32},
      // 6: the last row alone in its block deleted, the header one too high.
      {"the last row alone deleted, the header one too high",
       sozinha,
       {cabecalho(121)},
       {},
       {"O  BLOCO  13  DIZ  ESTAR  VAZIO  E  GUARDA  1  REGISTRO  QUE  FICOU  DE  FORA  SEM  CERTEZA:  121"},
       25},
      // 7: a block emptied after losing a row from its inside, the header too high.
      {"a block emptied after a row from its inside, the header two too high",
       furado,
       {cabecalho(112)},
       {},
       {"OS  BLOCOS  GUARDAM  2  REGISTROS  A  MENOS  DO  QUE  O  CABEÇALHO  DIZ",
        "O  BLOCO  8  DIZ  ESTAR  VAZIO  E  GUARDA  9  REGISTROS  QUE  FICARAM  DE  FORA  SEM  CERTEZA:  71  A  74  E  "
        "76  A  80"},
       31},
      // 8: a count two too low.
      {"a count two too low",
       semMEIO,
       {conta(7, 8)},
       {69, 70},
       {"2  REGISTROS  DEPOIS  DO  FIM  DO  BLOCO  7  FICARAM  DE  FORA  SEM  CERTEZA:  69  E  70"},
       26},
      // The primary index of a keyed table is a witness: where it gives a block another
      // count, the records between the two are doubts; where it agrees, it confirms.
      {"no damage, keyed, with its index", indexada, {}, {}, {}},
      {"a count one too high over a deleted last row, with the index",
       indexada,
       {conta(6, 9)},
       {},
       {"O  BLOCO  6  CONTA  9  REGISTROS  E  O  ÍNDICE  DA  TABELA  DÁ  8  REGISTROS:  1  REGISTRO  DO  BLOCO  6  "
        "FICOU  DE  FORA  SEM  CERTEZA:  60"},
       1},
      {"a count one too high and another one too low, with the index",
       indexada,
       {conta(6, 9), conta(7, 9)},
       {},
       {"O  BLOCO  6  CONTA  9  REGISTROS  E  O  ÍNDICE  DA  TABELA  DÁ  8  REGISTROS  E  O  BLOCO  7  CONTA  9  "
        "REGISTROS  E  O  ÍNDICE  DA  TABELA  DÁ  10  REGISTROS:  2  REGISTROS  DOS  BLOCOS  6  E  7  FICARAM  DE  "
        "FORA  SEM  CERTEZA:  60  DO  BLOCO  6  E  70  DO  BLOCO  7"},
       2},
      {"a count two too low, with the index",
       indexada,
       {conta(7, 8)},
       {},
       {"O  BLOCO  7  CONTA  8  REGISTROS  E  O  ÍNDICE  DA  TABELA  DÁ  10  REGISTROS:  2  REGISTROS  DO  BLOCO  7  "
        "FICARAM  DE  FORA  SEM  CERTEZA:  69  E  70"},
       2},
      {"a live block counted empty, with the index",
       indexada,
       {{forma.InicioDObloco(9) + 4, numero(-r)}},
       {},
       {"O  BLOCO  9  DIZ  ESTAR  VAZIO  E  O  ÍNDICE  DA  TABELA  DÁ  9  REGISTROS:  9  REGISTROS  DO  BLOCO  9  "
        "FICARAM  DE  FORA  SEM  CERTEZA:  81,  82  E  84  A  90"},
       9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    QFile::remove(caminho("danificado.PX"));
    if (&c.Historia == &indexada) {
      ASSERT_TRUE(copiarINDICE());
    }
    const LidoPXhistoria l = lerPXhistoria(c.Historia.arquivo(), caminho("danificado.DB"), -1, c.Trocas);
    if (*c.Recusa) {
      EXPECT_EQ(l.Causa, QStringLiteral("<ilegível> ") + QString::fromUtf8(c.Recusa));
      EXPECT_TRUE(l.Linhas.isEmpty());
      continue;
    }
    const bool destroi =
        std::any_of(c.Trocas.cbegin(), c.Trocas.cend(), [&](const auto& t) { return t.second.size() == forma.Bloco; });
    EXPECT_TRUE(leituraJUSTA(l.Tabela, l.Linhas, c.Historia.vivas(destroi ? c.Faltam : QList<int>{}), c.Diz));
    if (c.Diz.isEmpty()) {
      EXPECT_EQ(l.Causa, QString());
    }
    EXPECT_EQ(l.SemCERTEZA, c.SemCERTEZA);
  }
}

// The reading tells how many records it has read now and then, and all of them at the
// end.
TEST(TabelaPARADOXtest, ReadingTellsItsProgress) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString arquivo = pasta.filePath(QStringLiteral("fGrande.DB"));
  QList<QVariantList> linhas;
  for (int i = 1; i <= 2500; ++i) linhas << QVariantList{i, QStringLiteral("N%1").arg(i)};
  ASSERT_TRUE(rGravarPXteste(arquivo, {{"NumREGISTRO", pxfLong, 4}, {"NOME", pxfAlpha, 20}}, linhas));
  QStringList ditos;
  TabelaPARADOX t;
  ASSERT_TRUE(rLerTABELAparadox(arquivo, t, nullptr, {}, [&](qsizetype Feitas, qsizetype Total) {
    ditos << QStringLiteral("%1 de %2").arg(Feitas).arg(Total);
  }));
  EXPECT_EQ(t.Linhas.size(), 2500);
  EXPECT_EQ(ditos, (QStringList{"1000 de 2500", "2000 de 2500", "2500 de 2500"}));
}

// A long file tells its rows while its blocks are read, before their values are: each
// thousand records twice, the count never going back, all of them at the end.
TEST(TabelaPARADOXtest, LongFileTellsItsProgressWhileItsBlocksAreRead) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString arquivo = pasta.filePath(QStringLiteral("fLonga.DB"));
  TabelaPARADOX longa;
  longa.Colunas = {{"NumREGISTRO", u'I', 0}, {"NOME", u'C', 20}};
  for (int i = 1; i <= 20000; ++i) longa.Linhas << QVariantList{i, QStringLiteral("N%1").arg(i)};
  ASSERT_TRUE(rGravarTABELAparadox(arquivo, longa));
  QList<std::pair<qsizetype, qsizetype>> ditos;
  TabelaPARADOX t;
  ASSERT_TRUE(rLerTABELAparadox(arquivo, t, nullptr, {}, [&](qsizetype Feitas, qsizetype Total) {
    ditos << std::pair{Feitas, Total};
  }));
  EXPECT_EQ(t.Linhas.size(), 20000);
  ASSERT_GE(ditos.size(), 39);
  EXPECT_LE(ditos.first().first, 1000);
  for (qsizetype i = 1; i < ditos.size(); ++i) EXPECT_LE(ditos[i - 1].first, ditos[i].first) << i;
  EXPECT_EQ(ditos.last(), (std::pair<qsizetype, qsizetype>{20000, 20000}));
}

namespace {

// The entries of a primary index file that lead to data blocks: where each one's block
// number lies (its count two bytes after).
QList<qint64> entradasDOindice(const QByteArray& x) {
  QList<qint64> e;
  if (x.size() <= 0x20) return e;
  const qint64 registro = qint64(quint8(x[0]) | quint8(x[1]) << 8);
  const qint64 cabecalho = qint64(quint8(x[2]) | quint8(x[3]) << 8);
  const qint64 bloco = qint64(quint8(x[5])) * 1024;
  for (qint64 o = cabecalho; bloco > 0 && o + 6 <= x.size(); o += bloco) {
    const qint16 u = qint16(quint8(x[o + 4]) | quint8(x[o + 5]) << 8);
    for (qint64 k = 0; u >= 0 && k <= u / registro; ++k) e << o + 6 + k * registro + (registro - 6);
  }
  return e;
}

// A short number of an index entry, read and written as the format keeps it.
qint64 curtaDOindice(const QByteArray& x, qint64 Posicao) {
  PX_boot();
  pxdoc_t* px = PX_new();
  short v = 0;
  QByteArray b = x.mid(Posicao, 2);
  PX_get_data_short(px, b.data(), 2, &v);
  PX_delete(px);
  return v;
}
QByteArray curtaPARAoINDICE(qint64 Valor) {
  PX_boot();
  pxdoc_t* px = PX_new();
  QByteArray b(2, '\0');
  PX_put_data_short(px, b.data(), 2, short(Valor));
  PX_delete(px);
  return b;
}

}  // namespace

// No clue settles another. The primary index is a witness like a block's count: where
// the two give a block different counts the records between them are doubts, however
// the index's counts add up (an index older than the table, counts changed both ways,
// entries swapped, another table's index of as many rows), and where it agrees with the
// blocks it confirms them even when the header's count and a block's are wrong alike. A
// count too high over a deleted row never comes in beside another fault that does not
// cancel it (a count too low elsewhere, a cut, a block of zeros, a block without a
// count), whatever the block size; a count too low beside a cut, and a cut beside a right
// index, name their records and the cut. Every live row is read or listed.
TEST(TabelaPARADOXtest, NoClueSettlesAnotherAndEveryRecordInDoubtIsListed) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const auto caminho = [&](const QString& nome) { return pasta.filePath(nome); };
  // Keyed, its index written (the older one), then 5 rows deleted and 2 inserted (pxlib
  // puts them in the first slots free: blocks 2 and 4), its index written again.
  HistoriaPX atual(caminho(QStringLiteral("atual.DB")), 120, true);
  ASSERT_TRUE(atual.ok());
  ASSERT_TRUE(rIndicePXteste(atual.arquivo()));
  ASSERT_TRUE(QFile::copy(caminho(QStringLiteral("atual.PX")), caminho(QStringLiteral("velho.PX"))));
  ASSERT_TRUE(QFile::remove(caminho(QStringLiteral("atual.PX"))));
  atual.apagar({14, 37, 58, 73, 96});
  for (const int n : {121, 122}) atual.inserir(n);
  ASSERT_TRUE(atual.ok());
  ASSERT_TRUE(rIndicePXteste(atual.arquivo()));
  // Another table of as many rows, keyed, its rows deleted elsewhere.
  HistoriaPX outra(caminho(QStringLiteral("outra.DB")), 122, true);
  outra.apagar({1, 2, 3, 4, 5});
  ASSERT_TRUE(outra.ok());
  ASSERT_TRUE(rIndicePXteste(outra.arquivo()));
  // Keyed, with its index: block 6 holds 51, 53 to 59 and the deleted 60 after them; the
  // deletion of 83 left a copy of 90 behind block 9's last.
  HistoriaPX indexada(caminho(QStringLiteral("indexada.DB")), 120, true);
  indexada.apagar({52, 60, 83});
  ASSERT_TRUE(indexada.ok());
  ASSERT_TRUE(rIndicePXteste(indexada.arquivo()));
  // Without keys, blocks of 1 to 8 KB, with a universal key and without: block 6 holds 51
  // and 53 to 58, then the deleted 59 and 60 in its slots.
  std::map<int, HistoriaPX> semCHAVE;
  for (const auto& [kb, universal] :
       {std::pair{1, true}, std::pair{2, false}, std::pair{4, true}, std::pair{8, false}}) {
    HistoriaPX& h =
        semCHAVE.try_emplace(kb, caminho(QStringLiteral("semchave%1.DB").arg(kb)), 120, false, universal, kb)
            .first->second;
    h.apagar({52}).esvaziar(60, 59).apagar({25});
    ASSERT_TRUE(h.ok()) << kb;
    ASSERT_EQ(rFormaPXteste(h.arquivo()).PorBLOCO, 10) << kb;
  }
  const auto conta = [&](const HistoriaPX& h, qint64 bloco, qint64 registros) {
    const FormaPXteste f = rFormaPXteste(h.arquivo());
    return std::pair{f.InicioDObloco(bloco) + 4,
                     rNumeroPXteste(registros < 0 ? registros : (registros - 1) * f.Registro, 2)};
  };
  const auto zerado = [&](const HistoriaPX& h, qint64 bloco) {
    const FormaPXteste f = rFormaPXteste(h.arquivo());
    return std::pair{f.InicioDObloco(bloco), QByteArray(f.Bloco, '\0')};
  };
  const auto cabecalho = [](qint64 n) { return std::pair<qint64, QByteArray>{6, rNumeroPXteste(n, 4)}; };
  const auto dentroDO = [&](const HistoriaPX& h, qint64 bloco) {
    const FormaPXteste f = rFormaPXteste(h.arquivo());
    return f.InicioDObloco(bloco) + 6 + 3 * f.Registro + 50;
  };
  // The index of a table with its entries' counts changed.
  const auto indiceMUDADO = [&](const QString& de, const char* nome,
                                const std::function<void(QByteArray&, const QList<qint64>&)>& mudar) {
    QFile f(de);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QByteArray x = f.readAll();
    mudar(x, entradasDOindice(x));
    const QString novo = caminho(QString::fromLatin1(nome));
    QFile n(novo);
    if (!n.open(QIODevice::WriteOnly) || n.write(x) != x.size()) return QString();
    return novo;
  };
  const QString indiceATUAL = caminho(QStringLiteral("atual.PX"));
  const QString maisMENOS = indiceMUDADO(indiceATUAL, "maismenos.PX", [](QByteArray& x, const QList<qint64>& e) {
    x.replace(e[2] + 2, 2, curtaPARAoINDICE(curtaDOindice(x, e[2] + 2) + 1));
    x.replace(e[7] + 2, 2, curtaPARAoINDICE(curtaDOindice(x, e[7] + 2) - 1));
  });
  // Blocks 2 and 6 (10 and 9 records) swap counts.
  const QString trocadas = indiceMUDADO(indiceATUAL, "trocadas.PX", [](QByteArray& x, const QList<qint64>& e) {
    const QByteArray a = x.mid(e[1] + 2, 2), b = x.mid(e[5] + 2, 2);
    x.replace(e[1] + 2, 2, b);
    x.replace(e[5] + 2, 2, a);
  });
  ASSERT_FALSE(maisMENOS.isEmpty());
  ASSERT_FALSE(trocadas.isEmpty());

  struct Caso {
    const char* Nome;
    const HistoriaPX& Historia;
    QList<std::pair<qint64, QByteArray>> Trocas;
    qint64 Tamanho = -1;       // cut to, or -1
    QString Indice = {};       // the index beside the table, when not its own (or none)
    QStringList Diz = {};      // what the box says, among other things
    QList<int> Perdidas = {};  // live rows a cut or a block of zeros took
    QStringList NaoDIZ = {};   // what the box must not say
  };
  const HistoriaPX& kb1 = semCHAVE.at(1);
  const HistoriaPX& kb2 = semCHAVE.at(2);
  const HistoriaPX& kb4 = semCHAVE.at(4);
  const HistoriaPX& kb8 = semCHAVE.at(8);
  const Caso casos[] = {
      // 1: an index that is not the table's as it stands, its counts adding up to the header's.
      {"an index older than the table",
       atual,
       {},
       -1,
       caminho(QStringLiteral("velho.PX")),
       {"E  O  ÍNDICE  DA  TABELA  DÁ"},
       {},
       {"VALEU"}},
      {"an index with two counts changed the opposite way",
       atual,
       {},
       -1,
       maisMENOS,
       {"E  O  ÍNDICE  DA  TABELA  DÁ"},
       {},
       {"VALEU"}},
      {"an index with two entries' counts swapped",
       atual,
       {},
       -1,
       trocadas,
       {"E  O  ÍNDICE  DA  TABELA  DÁ"},
       {},
       {"VALEU"}},
      {"another table's index of as many rows",
       atual,
       {},
       -1,
       caminho(QStringLiteral("outra.PX")),
       {"E  O  ÍNDICE  DA  TABELA  DÁ"},
       {},
       {"VALEU"}},
      {"the table without an index", atual, {}, -1, QStringLiteral("-")},
      // 2: the header's count and a block's wrong alike, the index right.
      {"the header and a count one too high over a deleted row, the index right",
       indexada,
       {conta(indexada, 6, 9), cabecalho(indexada.quantas() + 1)},
       -1,
       QString(),
       {"O  BLOCO  6  CONTA  9  REGISTROS  E  O  ÍNDICE  DA  TABELA  DÁ  8  REGISTROS:  1  REGISTRO  DO  BLOCO  6  "
        "FICOU  DE  FORA  SEM  CERTEZA:  60"}},
      {"the header and a count one too low, the index right",
       indexada,
       {conta(indexada, 7, 9), cabecalho(indexada.quantas() - 1)},
       -1,
       QString(),
       {"O  BLOCO  7  CONTA  9  REGISTROS  E  O  ÍNDICE  DA  TABELA  DÁ  10  REGISTROS:  1  REGISTRO  DO  BLOCO  7  "
        "FICOU  DE  FORA  SEM  CERTEZA:  70"}},
      // 3: a count too high over the deleted 59 (and 60) beside another fault.
      {"1 KB: a count two too high beside a count one too low", kb1, {conta(kb1, 6, 9), conta(kb1, 3, 8)}},
      {"2 KB: a count one too high beside a count two too low", kb2, {conta(kb2, 6, 8), conta(kb2, 4, 8)}},
      {"4 KB: a count two too high beside a cut",
       kb4,
       {conta(kb4, 6, 9)},
       dentroDO(kb4, 11),
       QString(),
       {"O  ARQUIVO  TERMINA  DENTRO  DO  BLOCO  11"},
       {104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120}},
      {"8 KB: a count one too high beside a block of zeros",
       kb8,
       {conta(kb8, 6, 8), zerado(kb8, 9)},
       -1,
       QString(),
       {"O  BLOCO  9  SÓ  TEM  ZEROS"},
       {81, 82, 83, 84, 85, 86, 87, 88, 89, 90}},
      {"1 KB: a count two too high beside a count of -1234",
       kb1,
       {conta(kb1, 6, 9), conta(kb1, 4, -1234)},
       -1,
       QString(),
       {"O  BLOCO  4  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"}},
      {"2 KB: a count one too high beside a count of -1234",
       kb2,
       {conta(kb2, 6, 8), conta(kb2, 4, -1234)},
       -1,
       QString(),
       {"O  BLOCO  4  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"}},
      // 4: a count one too low beside a cut.
      {"8 KB: a count one too low beside a cut",
       kb8,
       {conta(kb8, 7, 9)},
       dentroDO(kb8, 11),
       QString(),
       {"O  ARQUIVO  TERMINA  DENTRO  DO  BLOCO  11", "70"},
       {104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120}},
      // 5: a file cut short beside its right index.
      {"a file cut short, its index right",
       indexada,
       {},
       dentroDO(indexada, 10),
       QString(),
       {"O  ARQUIVO  TERMINA  DENTRO  DO  BLOCO  10"},
       {94,  95,  96,  97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107,
        108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120},
       {"VALEU"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    const QString arquivo = caminho(QStringLiteral("danificado.DB"));
    QFile::remove(caminho(QStringLiteral("danificado.PX")));
    const QString proprio = c.Historia.arquivo().chopped(2) + QStringLiteral("PX");
    const QString indice = c.Indice.isEmpty() ? proprio : c.Indice;
    if (indice != QLatin1String("-") && QFileInfo::exists(indice)) {
      ASSERT_TRUE(QFile::copy(indice, caminho(QStringLiteral("danificado.PX"))));
    }
    const LidoPXhistoria l = lerPXhistoria(c.Historia.arquivo(), arquivo, c.Tamanho, c.Trocas);
    EXPECT_TRUE(leituraJUSTA(l.Tabela, l.Linhas, c.Historia.vivas(c.Perdidas), c.Diz));
    for (const QString& n : c.NaoDIZ) EXPECT_FALSE(l.Causa.contains(n)) << l.Causa.toStdString();
    if (c.Trocas.isEmpty() && c.Tamanho < 0 && indice == proprio) {
      EXPECT_TRUE(l.Causa.isEmpty()) << l.Causa.toStdString();
    }
  }
}
