// The reading of an older installation's table files, looked at again from outside: a
// primary index read whole that is partly wrong (zeroed, an entry of a block past the
// file, block numbers that repeat or skip, another age), an index that agrees with the
// blocks where the header does not, three damages together, memos in the blob file
// damaged beside a count, and what the reading leaves out told: the list file beside the
// table (a folder it cannot be written to, a list of an earlier reading) and a list of
// thousands.
#include "data/avisoparadox.h"
#include "data/logdados.h"
#include "data/tabelaparadox.h"
#include "data/tts.h"
#include "tests/data/estoque_fixture.h"
#include "tests/data/auditoriapx.h"
#include "tests/support/consultas.h"
#include "tests/support/fixture.h"
#include "tests/support/logcapturado.h"
#include "tests/support/tabelapx.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A primary index as its bytes stand, and where each of its entries begins: the key,
// then the block number and the count (big-endian words, high bit flipped).
struct IndiceAUDITADO {
  QByteArray Bytes;
  qint64 Registro = 0, Cabecalho = 0, Bloco = 0, Chave = 0;
  QList<qint64> Entradas;  // where each entry begins, block after block of the index
};

qint64 palavraBE(const QByteArray& x, qint64 e) { return qint64(((quint8(x[e]) ^ 0x80) << 8) | quint8(x[e + 1])); }
void porBE(QByteArray& x, qint64 e, qint64 v) {
  x[e] = char(((v >> 8) & 0xff) ^ 0x80);
  x[e + 1] = char(v & 0xff);
}

IndiceAUDITADO lerINDICE(const QString& px) {
  IndiceAUDITADO i;
  i.Bytes = lerTUDO(px);
  const QByteArray& x = i.Bytes;
  i.Registro = p16(x, 0);
  i.Cabecalho = p16(x, 2);
  i.Bloco = qint64(quint8(x[5])) * 1024;
  i.Chave = i.Registro - 6;
  QSet<qint64> vistos;
  for (qint64 n = p16(x, 0x0e); n > 0 && !vistos.contains(n);) {
    vistos.insert(n);
    const qint64 o = i.Cabecalho + (n - 1) * i.Bloco;
    if (o + 6 > x.size()) break;
    const qint16 u = qint16(p16(x, o + 4));
    for (qint64 k = 0; u >= 0 && k <= u / i.Registro; ++k) i.Entradas << o + 6 + k * i.Registro;
    n = p16(x, o);
  }
  return i;
}

qint64 blocoDA(const IndiceAUDITADO& i, qsizetype k) { return palavraBE(i.Bytes, i.Entradas[k] + i.Chave); }
qint64 contaDA(const IndiceAUDITADO& i, qsizetype k) { return palavraBE(i.Bytes, i.Entradas[k] + i.Chave + 2); }

// The reading of a.DB, refused files told apart.
struct Leitura {
  bool Lida = false;
  QString Erro;
  TabelaPARADOX T;
};

Leitura ler(const QString& arquivo) {
  Leitura l;
  l.Lida = rLerTABELAparadox(arquivo, l.T, &l.Erro);
  return l;
}

}  // namespace

// A keyed table whose primary index reads whole but is partly wrong, or of another age
// with the right counts. Every reading is just to the live rows; the index whose every
// count is right (whatever its date) leaves nothing to say; one that names a block wrong
// is told.
TEST(AuditoriaTabelaPARADOX2, AnIndexReadWholeButPartlyWrongLeavesTheReadingJustAndIsTold) {
  struct Caso {
    const char* Nome;
    std::function<bool(ArquivoAUDITADO&, IndiceAUDITADO&)> Fazer;
    bool Inteira = false;  // every live row in, nothing to say
  };
  const QList<Caso> casos = {
      // The entries from the third on zeroed, the block's head kept.
      {"entradas zeradas da terceira em diante",
       [](ArquivoAUDITADO&, IndiceAUDITADO& i) {
         const qint64 de = i.Entradas[2];
         i.Bytes.replace(de, i.Entradas.last() + i.Registro - de, QByteArray(i.Entradas.last() + i.Registro - de, 0));
         return true;
       }},
      // The fourth entry's block number past the file.
      {"entrada de um bloco além do arquivo",
       [](ArquivoAUDITADO&, IndiceAUDITADO& i) {
         porBE(i.Bytes, i.Entradas[3] + i.Chave, 400);
         return true;
       }},
      // The fourth entry naming the third's block (the fourth block named by none).
      {"número de bloco repetido",
       [](ArquivoAUDITADO&, IndiceAUDITADO& i) {
         porBE(i.Bytes, i.Entradas[3] + i.Chave, blocoDA(i, 2));
         return true;
       }},
      // The third entry naming the fourth's block (the third named by none).
      {"número de bloco pulado",
       [](ArquivoAUDITADO&, IndiceAUDITADO& i) {
         porBE(i.Bytes, i.Entradas[2] + i.Chave, blocoDA(i, 3));
         return true;
       }},
      // Two entries' counts swapped (the blocks hold 5 and 6).
      {"contas de duas entradas trocadas",
       [](ArquivoAUDITADO&, IndiceAUDITADO& i) {
         const qint64 a = contaDA(i, 1), b = contaDA(i, 3);
         if (a == b) return false;
         porBE(i.Bytes, i.Entradas[1] + i.Chave + 2, b);
         porBE(i.Bytes, i.Entradas[3] + i.Chave + 2, a);
         return true;
       }},
      // A row changed after the index was written, the index's file dated a year before
      // the table's, and the reverse: the counts are right.
      {"índice mais antigo com as contas certas",
       [](ArquivoAUDITADO& a, IndiceAUDITADO&) {
         QFile px(a.PX);
         return rMudarPXteste(a.DB, 20, 1, "LINHA 20") && px.open(QIODevice::ReadWrite) &&
                px.setFileTime(QDateTime::currentDateTime().addYears(-1), QFileDevice::FileModificationTime);
       },
       true},
      {"índice mais novo com as contas certas",
       [](ArquivoAUDITADO& a, IndiceAUDITADO&) {
         QFile db(a.DB);
         return db.open(QIODevice::ReadWrite) &&
                db.setFileTime(QDateTime::currentDateTime().addYears(-1), QFileDevice::FileModificationTime);
       },
       true},
  };
  QStringList falhas;
  for (const Caso& c : casos) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ArquivoAUDITADO a;
    ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fChave"), chaveada(), a)) << c.Nome;
    IndiceAUDITADO i = lerINDICE(a.PX);
    ASSERT_EQ(i.Entradas.size(), 7) << c.Nome;
    ASSERT_TRUE(c.Fazer(a, i)) << c.Nome;
    if (!c.Inteira) {
      ASSERT_TRUE(gravarTUDO(a.PX, i.Bytes));
    }
    const Leitura l = ler(a.DB);
    const QString caso = QString::fromUtf8(c.Nome);
    if (!l.Lida) {
      falhas << caso + QStringLiteral(": recusado: ") + l.Erro;
      continue;
    }
    if (c.Inteira && (l.T.Linhas.size() != 35 || !l.T.Dano.isEmpty()))
      falhas << caso + QStringLiteral(": %1 linhas, e diz: ").arg(l.T.Linhas.size()) + l.T.Dano;
    if (!c.Inteira && l.T.Dano.isEmpty()) falhas << caso + QStringLiteral(": nada diz");
    const ::testing::AssertionResult justa = leituraJUSTA(l.T, a);
    if (!justa) falhas << caso + QStringLiteral(":\n") + QString::fromUtf8(justa.message());
  }
  EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(QStringLiteral("\n---\n")));
}

// An index of several blocks (a table of 117 data blocks) whose second block of entries
// is all zeros, or cut off the index's chain: the entries the index still gives confirm
// their blocks, the rest are no witness of rows; the reading is just and says so.
TEST(AuditoriaTabelaPARADOX2, AnIndexOfSeveralBlocksWithOneZeroedIsJustAndTold) {
  for (const bool zerado : {true, false}) {
    SCOPED_TRACE(zerado ? "bloco do índice zerado" : "corrente do índice cortada");
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    FormaAUDITADA f = chaveada();
    f.Linhas = 700;
    ArquivoAUDITADO a;
    ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fGrande"), f, a));
    IndiceAUDITADO i = lerINDICE(a.PX);
    ASSERT_GT(i.Entradas.size(), 101);
    // The index block holding entry 110 (not its first block, nor the root's).
    const qint64 o = i.Entradas[110] - (i.Entradas[110] - i.Cabecalho) % i.Bloco;
    if (zerado) {
      i.Bytes.replace(o, i.Bloco, QByteArray(i.Bloco, 0));
    } else {
      // Its head: no next block, and a count of none.
      i.Bytes.replace(o + 4, 2, w16(-i.Registro));
    }
    ASSERT_TRUE(gravarTUDO(a.PX, i.Bytes));
    const Leitura l = ler(a.DB);
    ASSERT_TRUE(l.Lida) << l.Erro.toStdString();
    EXPECT_TRUE(leituraJUSTA(l.T, a));
    EXPECT_FALSE(l.T.Dano.isEmpty());
  }
}

// Three witnesses over one record: a block counting one more record than it holds, over
// the slot where a deletion left the row it deleted, with the header's count right and
// the index written from the blocks as they now count (the index agrees with the block,
// the header does not); the reverse, the header and the block one too many and the index
// right; and a block counting one record fewer than it holds, the index written from the
// blocks, the header right. Either way no deleted row comes in, no live row goes out
// unnamed, and the disagreement is told.
TEST(AuditoriaTabelaPARADOX2, AnIndexAgreeingWithABlockAgainstTheHeaderSettlesNothing) {
  struct Caso {
    const char* Nome;
    qint64 Conta;          // added to the second block's count
    bool IndiceCOMoBLOCO;  // the index written again from the blocks as they count
  };
  const Caso casos[] = {
      {"cabeçalho e bloco contra o índice", +1, false},
      {"índice e bloco contra o cabeçalho", +1, true},
      {"índice e bloco uma a menos contra o cabeçalho", -1, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    FormaAUDITADA f = chaveada();
    // The second block's last: its slot keeps the row when deleted.
    f.Apagadas = c.Conta > 0 ? QList<int>{12} : QList<int>{};
    f.Linhas = 36;
    ArquivoAUDITADO a;
    ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fTres"), f, a));
    QByteArray b = lerTUDO(a.DB);
    conta(a, b, a.Corrente[1], contaDO(a, a.Corrente[1]) + c.Conta);
    if (!c.IndiceCOMoBLOCO) por(b, 6, w32(36));
    ASSERT_TRUE(gravarTUDO(a.DB, b));
    if (c.IndiceCOMoBLOCO) {
      ASSERT_TRUE(rIndicePXteste(a.DB));
    }
    const Leitura l = ler(a.DB);
    ASSERT_TRUE(l.Lida) << l.Erro.toStdString();
    EXPECT_TRUE(leituraJUSTA(l.T, a));
    EXPECT_FALSE(l.T.Dano.isEmpty());
  }
}

// Three damages together over a keyed table with its index and an unkeyed one: a count
// one too high over a deleted row, a block of zeros, and the file cut inside its last
// block. Just to the live rows, and the reading names the cut and the zeros.
TEST(AuditoriaTabelaPARADOX2, ThreeDamagesTogetherEachNamedAndJust) {
  for (const bool chave : {true, false}) {
    SCOPED_TRACE(chave ? "chaveada com .PX" : "sem chave");
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    FormaAUDITADA f = chaveada();
    f.Chaveada = f.ComPX = chave;
    f.Apagadas = {12, 20};
    ArquivoAUDITADO a;
    ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fTres"), f, a));
    QByteArray b = lerTUDO(a.DB);
    conta(a, b, a.Corrente[1], contaDO(a, a.Corrente[1]) + 1);
    const qint64 z = a.InicioDO(a.Corrente[4]);
    por(b, z, QByteArray(a.Bloco, 0));
    const qint64 corte = a.InicioDO(a.Corrente.last()) + 6 + a.Registro + 5;
    b.truncate(corte);
    ASSERT_TRUE(gravarTUDO(a.DB, b));
    QSet<int> perdidas = linhasEM(a, z, z + a.Bloco);
    perdidas.unite(linhasEM(a, corte, 1LL << 40));
    const Leitura l = ler(a.DB);
    ASSERT_TRUE(l.Lida) << l.Erro.toStdString();
    EXPECT_TRUE(leituraJUSTA(l.T, a, perdidas));
    EXPECT_TRUE(l.T.Dano.contains(QStringLiteral("termina"))) << l.T.Dano.toStdString();
    EXPECT_TRUE(l.T.Dano.contains(QStringLiteral("zeros"))) << l.T.Dano.toStdString();
  }
}

// Memos kept in the blob file, that file damaged (a stretch of it zeroed, or cut), beside
// a block counting one record too few: every row read has its own memo or an empty one
// counted among the values lost, never another's or garbage; the row past the count is
// named.
TEST(AuditoriaTabelaPARADOX2, DamagedMemosBesideACountTooLowNeverGiveAnotherValue) {
  for (const bool cortar : {false, true}) {
    SCOPED_TRACE(cortar ? ".MB cortado" : ".MB com zeros");
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString db = pasta.filePath(QStringLiteral("fMemo.DB"));
    const auto memo = [](int i) { return QStringLiteral("OBSERVAÇÃO %1 ").arg(i).repeated(12); };
    QList<QVariantList> linhas;
    for (int i = 1; i <= 30; ++i) linhas << QVariantList{i, QStringLiteral("LINHA %1").arg(i), memo(i)};
    ASSERT_TRUE(rGravarPXteste(db, {{"NumREGISTRO", pxfLong, 4}, {"TEXTO", pxfAlpha, 150}, {"OBS", pxfMemoBLOb, 16}},
                               linhas, nullptr, false, 1));
    const FormaPXteste forma = rFormaPXteste(db);
    ASSERT_GE(forma.Blocos, 4);
    // Block 2 counting one too few.
    const qint64 porBLOCO = forma.PorBLOCO;
    ASSERT_TRUE(rDanificarPXteste(db, -1, {{forma.InicioDObloco(2) + 4, w16((porBLOCO - 2) * forma.Registro)}}));
    const QString mb = pasta.filePath(QStringLiteral("fMemo.MB"));
    QByteArray m = lerTUDO(mb);
    ASSERT_GT(m.size(), 8192);
    if (cortar)
      m.truncate(m.size() / 2);
    else
      m.replace(4096, 4096, QByteArray(4096, 0));
    ASSERT_TRUE(gravarTUDO(mb, m));
    const Leitura l = ler(db);
    ASSERT_TRUE(l.Lida) << l.Erro.toStdString();
    QSet<QString> fora;
    for (const RegistroDEfora& r : l.T.DeFORA) fora.insert(r.Registro);
    EXPECT_TRUE(fora.contains(QString::number(porBLOCO * 2))) << l.T.Dano.toStdString();
    qint64 vazios = 0;
    for (const QVariantList& r : l.T.Linhas) {
      const int n = r.value(0).toInt();
      EXPECT_EQ(r.value(1).toString(), QStringLiteral("LINHA %1").arg(n));
      const QString v = r.value(2).toString();
      if (v.isEmpty()) {
        ++vazios;
      } else {
        EXPECT_EQ(v, memo(n)) << n;
      }
    }
    EXPECT_GT(vazios, 0);
    EXPECT_EQ(l.T.ValoresPERDIDOS, vazios) << l.T.Dano.toStdString();
  }
}

namespace {

// An unkeyed table of Linhas rows, 1 KB blocks of 6, each block counting one record more
// than it holds over the slot where the deletion of its last row left that row: as many
// doubts as blocks.
bool fazerCOMduvidas(const QString& Pasta, const QString& Nome, int Linhas, ArquivoAUDITADO& a) {
  FormaAUDITADA f = chaveada();
  f.Chaveada = f.ComPX = false;
  f.Linhas = Linhas;
  f.Apagadas.clear();
  for (int k = 6; k <= Linhas; k += 6) f.Apagadas << k;
  if (!fazer(Pasta, Nome, f, a)) return false;
  QByteArray b = lerTUDO(a.DB);
  for (const quint32 n : a.Corrente) conta(a, b, n, contaDO(a, n) + 1);
  return gravarTUDO(a.DB, b);
}

// The records a list file names, one a line after its first.
QSet<QString> listados(const QString& Lista) {
  QSet<QString> r;
  const QStringList linhas = QString::fromUtf8(lerTUDO(Lista)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  for (const QString& l : linhas.mid(1)) r.insert(l.section(QStringLiteral(": "), 1).section(u' ', 0, 0));
  return r;
}

class AuditoriaAvisoPX : public SistemaTest {};

}  // namespace

// Thousands of doubts: the reading leaves each out and lists it, the box's text stays of
// a size a box shows (the causes name a few and count the rest), and the list file beside
// the table names every one.
TEST_F(AuditoriaAvisoPX, ThousandsOfDoubtsAreAllListedAndTheBoxStaysShort) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  ArquivoAUDITADO a;
  ASSERT_TRUE(fazerCOMduvidas(pasta.path(), QStringLiteral("fMuitas"), 6 * 2000, a));
  const Leitura l = ler(a.DB);
  ASSERT_TRUE(l.Lida) << l.Erro.toStdString();
  EXPECT_TRUE(leituraJUSTA(l.T, a));
  EXPECT_GE(l.T.LinhasSEMcerteza, 2000);
  EXPECT_LT(rDanoPARADOXaviso(l.T).size(), 2000) << rDanoPARADOXaviso(l.T).left(3000).toStdString();
  rAvisarDANOparadox(a.DB, l.T, l.T.Linhas.size(), QStringLiteral("FICOU"), {}, lcDados);
  const QSet<QString> lista = listados(rListaDEforaPARADOX(a.DB));
  EXPECT_EQ(lista.size(), l.T.DeFORA.size());
  for (const RegistroDEfora& r : l.T.DeFORA) EXPECT_TRUE(lista.contains(r.Registro)) << r.Registro.toStdString();
}

// The list file: written beside the table, replaced (not appended to) by a later reading
// that leaves other records out, and not left beside a table that now reads whole, where
// it would name as left out rows that came in.
TEST_F(AuditoriaAvisoPX, TheListFileIsOfTheLastReadingOnly) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  ArquivoAUDITADO a;
  ASSERT_TRUE(fazerCOMduvidas(pasta.path(), QStringLiteral("fLista"), 36, a));
  const QByteArray danificado = lerTUDO(a.DB);
  Leitura l = ler(a.DB);
  ASSERT_TRUE(l.Lida);
  ASSERT_FALSE(l.T.DeFORA.isEmpty());
  rAvisarDANOparadox(a.DB, l.T, l.T.Linhas.size(), QStringLiteral("FICOU"), {}, lcDados);
  const QString lista = rListaDEforaPARADOX(a.DB);
  EXPECT_EQ(listados(lista).size(), l.T.DeFORA.size());

  // Only the first block still counting one too many: the list names its record alone.
  QByteArray b = danificado;
  for (qsizetype k = 1; k < a.Corrente.size(); ++k) conta(a, b, a.Corrente[k], contaDO(a, a.Corrente[k]));
  ASSERT_TRUE(gravarTUDO(a.DB, b));
  l = ler(a.DB);
  ASSERT_TRUE(l.Lida);
  ASSERT_FALSE(l.T.DeFORA.isEmpty());
  rAvisarDANOparadox(a.DB, l.T, l.T.Linhas.size(), QStringLiteral("FICOU"), {}, lcDados);
  QSet<QString> nomes;
  for (const RegistroDEfora& r : l.T.DeFORA) nomes.insert(r.Registro);
  EXPECT_EQ(listados(lista), nomes);

  // The table mended: it reads whole, and no list says rows are missing.
  QByteArray inteiro = danificado;
  for (const quint32 n : a.Corrente) conta(a, inteiro, n, contaDO(a, n));
  ASSERT_TRUE(gravarTUDO(a.DB, inteiro));
  l = ler(a.DB);
  ASSERT_TRUE(l.Lida);
  ASSERT_TRUE(l.T.Dano.isEmpty()) << l.T.Dano.toStdString();
  LogCAPTURADO log("kovamar.dados");
  rAvisarDANOparadox(a.DB, l.T, l.T.Linhas.size(), QStringLiteral("FICOU"), {}, lcDados);
  EXPECT_FALSE(QFileInfo::exists(lista)) << "a lista de uma leitura anterior ficou ao lado da tabela inteira";
  EXPECT_TRUE(log.linhas().join(u'\n').contains(QStringLiteral("removida a lista ") + lista))
      << log.linhas().join(u'\n').toStdString();
}

// A list that cannot be written (its name taken by a folder): the box says the records
// are listed in the system's log, and the log lists every one.
TEST_F(AuditoriaAvisoPX, AListThatCannotBeWrittenIsToldAndTheLogListsEveryRecord) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  ArquivoAUDITADO a;
  ASSERT_TRUE(fazerCOMduvidas(pasta.path(), QStringLiteral("fSemLista"), 60, a));
  ASSERT_TRUE(QDir().mkpath(rListaDEforaPARADOX(a.DB)));
  const Leitura l = ler(a.DB);
  ASSERT_TRUE(l.Lida);
  ASSERT_EQ(l.T.DeFORA.size(), 10) << l.T.Dano.toStdString();
  LogCAPTURADO log("kovamar.dados");
  rAvisarDANOparadox(a.DB, l.T, l.T.Linhas.size(), QStringLiteral("FICOU"), {}, lcDados);
  const QStringList avisos = rTextosCAIXAS(boxes);
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(avisos[0].contains(QStringLiteral("LISTADOS  NO  REGISTRO  DO  SISTEMA"))) << avisos[0].toStdString();
  EXPECT_FALSE(avisos[0].contains(rListaDEforaPARADOX(a.DB))) << avisos[0].toStdString();
  const QString logado = log.linhas().join(u'\n');
  for (const RegistroDEfora& r : l.T.DeFORA) EXPECT_TRUE(logado.contains(r.Registro)) << r.Registro.toStdString();
}

// The component's copy of a damaged file made twice: the second finds every row it read
// already in the table and copies none; its box, if any, does not say it copied them.
// The rows the copy brings are those the reading gives, and its list the reading's.
TEST_F(EstoqueTest, AuditoriaCopyOfADamagedFileTwiceTellsWhatItCopied) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const QString dir = pasta.path() + u'/';
  const QString arquivo = dir + QStringLiteral("fItensPR.DB");
  ASSERT_TRUE(gravarITENSduvidosos(arquivo, 70));
  TabelaPARADOX lida;
  ASSERT_TRUE(rLerTABELAparadox(arquivo, lida));
  ASSERT_FALSE(lida.DeFORA.isEmpty());
  QSet<QString> daLEITURA;
  for (const QVariantList& l : lida.Linhas) daLEITURA.insert(l.value(2).toString());
  QSet<QString> foraDAleitura;
  for (const RegistroDEfora& r : lida.DeFORA) foraDAleitura.insert(r.Registro);

  TTs t;
  t.rInicializacao(QStringLiteral("fItensPR"));
  t.rIniTable(QStringLiteral("oNumREGISTRO"));
  boxes.clear();
  t.rCopyFROM(dir, QStringLiteral("fItensPR.DB"), QStringLiteral("CODIGO"));
  const auto copiadas = [&] {
    QSqlQuery q(base.db());
    QSet<QString> r;
    if (q.exec(QStringLiteral("SELECT CODIGO FROM FITENSPR")))
      while (q.next()) r.insert(q.value(0).toString());
    return r;
  };
  EXPECT_EQ(copiadas(), daLEITURA);
  EXPECT_EQ(listados(rListaDEforaPARADOX(arquivo)), foraDAleitura);
  const QString todas = QStringLiteral("SÓ  AS  %1  FORAM  COPIADAS").arg(daLEITURA.size());
  ASSERT_EQ(rTextosCAIXAS(boxes).size(), 1);
  EXPECT_TRUE(rTextosCAIXAS(boxes)[0].contains(todas + QStringLiteral(" ..  ")))
      << rTextosCAIXAS(boxes)[0].toStdString();

  // Again: every row read is there already; then again with two of them gone.
  const struct {
    const char* Apagar;
    QString Diz;
  } vezes[] = {
      {"", QStringLiteral("NENHUMA  FOI  COPIADA,  %1  JÁ  ESTAVAM  NA  TABELA").arg(daLEITURA.size())},
      {"DELETE FROM FITENSPR WHERE CODIGO IN ('P1', 'P2')",
       QStringLiteral("SÓ  AS  2  FORAM  COPIADAS,  %1  JÁ  ESTAVAM  NA  TABELA").arg(daLEITURA.size() - 2)},
  };
  for (const auto& v : vezes) {
    SCOPED_TRACE(v.Diz.toStdString());
    if (*v.Apagar) {
      QSqlQuery q(base.db());
      ASSERT_TRUE(q.exec(QString::fromUtf8(v.Apagar)));
    }
    // A component opened anew, that sees the table as it now is.
    TTs outra;
    outra.rInicializacao(QStringLiteral("fItensPR"));
    outra.rIniTable(QStringLiteral("oNumREGISTRO"));
    boxes.clear();
    outra.rCopyFROM(dir, QStringLiteral("fItensPR.DB"), QStringLiteral("CODIGO"));
    EXPECT_EQ(copiadas(), daLEITURA);
    const QStringList avisos = rTextosCAIXAS(boxes);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_FALSE(avisos[0].contains(todas)) << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains(v.Diz)) << avisos[0].toStdString();
  }
}
