// The reading of an older installation's table files, looked at from outside: tables of
// every shape written through pxlib's own record calls (keyed with their index and
// unkeyed, every block size, memos, every field kind the reading maps, empty, one block,
// a last block full), with deletions that leave copies behind, then damaged in their
// bytes, one kind or two together. Every reading is judged against the rows that live in
// the file: no deleted or unknown row comes in, a live row is read as it lives or named
// among the records left out (or lost with bytes a named cut or block of zeros took), and
// an undamaged file comes in whole with nothing to say.
#include "data/tabelaparadox.h"
#include "tests/data/auditoriapx.h"
#include "tests/support/tabelapx.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A damage: bytes changed in the table file (and its index), and the live rows whose
// bytes it took (a cut, zeros) that may be missing when the reading names them.
struct DanoAUDITADO {
  const char* Nome;
  std::function<QSet<int>(ArquivoAUDITADO&, QByteArray&)> Fazer;
  const char* Diz = nullptr;  // a word the reading's causes hold
};

const QList<DanoAUDITADO>& catalogo() {
  static const QList<DanoAUDITADO> c = {
      {"nenhum", [](ArquivoAUDITADO&, QByteArray&) { return QSet<int>{}; }},
      // The chain: a loop back to the first block from the last; the second block's next
      // skipping the third (the third then reached by no link, yet linked back); the
      // third's next naming the second (a block linked twice).
      {"laco do ultimo ao primeiro",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         por(b, a.InicioDO(a.Corrente.last()), w16(a.Corrente.first()));
         return QSet<int>{};
       }},
      {"elo pula um bloco",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         por(b, a.InicioDO(a.Corrente[1]), w16(a.Corrente[3]));
         return QSet<int>{};
       }},
      {"bloco ligado duas vezes",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         por(b, a.InicioDO(a.Corrente[2]), w16(a.Corrente[1]));
         return QSet<int>{};
       }},
      {"anterior errado",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         por(b, a.InicioDO(a.Corrente[2]) + 2, w16(a.Corrente[0]));
         return QSet<int>{};
       }},
      // The free list naming a block of the chain.
      {"livre e na corrente",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         por(b, 0x4d, w16(a.Corrente[2]));
         return QSet<int>{};
       }},
      // Counts: past the block's room; -1234; one too high; one too low; the empty
      // block's over a block with rows.
      {"conta alem do bloco",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[1], a.Bloco / a.Registro + 3);
         return QSet<int>{};
       }},
      {"conta negativa",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         por(b, a.InicioDO(a.Corrente[1]) + 4, w16(-1234));
         return QSet<int>{};
       }},
      {"conta um a mais",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[1], contaDO(a, a.Corrente[1]) + 1);
         return QSet<int>{};
       }},
      {"conta um a menos",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[2], contaDO(a, a.Corrente[2]) - 1);
         return QSet<int>{};
       }},
      {"bloco diz vazio",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[1], 0);
         return QSet<int>{};
       }},
      // The header: its count 0 with rows, -1, huge; its first block past the file; its
      // block count huge; its record size off the fields' sum.
      {"cabecalho conta zero",
       [](ArquivoAUDITADO&, QByteArray& b) {
         por(b, 6, w32(0));
         return QSet<int>{};
       }},
      {"cabecalho conta negativa",
       [](ArquivoAUDITADO&, QByteArray& b) {
         por(b, 6, w32(-1));
         return QSet<int>{};
       }},
      {"cabecalho conta enorme",
       [](ArquivoAUDITADO&, QByteArray& b) {
         por(b, 6, w32(0x7fffffff));
         return QSet<int>{};
       }},
      {"cabecalho primeiro bloco alem",
       [](ArquivoAUDITADO&, QByteArray& b) {
         por(b, 0x0e, w16(9999));
         return QSet<int>{};
       }},
      {"cabecalho blocos enorme",
       [](ArquivoAUDITADO&, QByteArray& b) {
         por(b, 0x0a, w16(0xfff0));
         por(b, 0x0c, w16(0xfff0));
         return QSet<int>{};
       }},
      {"tamanho do registro +4",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         por(b, 0, w16(a.Registro + 4));
         return QSet<int>{};
       }},
      // Cuts: within the header's fixed words, within its field list, inside a middle
      // block.
      {"corte nas palavras do cabecalho",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         b.truncate(0x30);
         return linhasEM(a, 0, 1LL << 40);
       },
       nullptr},
      {"corte no cabecalho",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         b.truncate(a.Cabecalho / 2);
         return linhasEM(a, 0, 1LL << 40);
       },
       nullptr},
      {"corte dentro de um bloco",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         const qint64 em = a.InicioDO(a.Corrente[2]) + 6 + a.Registro * 2 + 3;
         b.truncate(em);
         return linhasEM(a, em, 1LL << 40);
       },
       "termina"},
      // Zeros over a whole middle block.
      {"bloco de zeros",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         const qint64 o = a.InicioDO(a.Corrente[1]);
         por(b, o, QByteArray(a.Bloco, '\0'));
         return linhasEM(a, o, o + a.Bloco);
       },
       "zeros"},
      // Two together.
      {"conta um a menos e corte",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[1], contaDO(a, a.Corrente[1]) - 1);
         const qint64 em = a.InicioDO(a.Corrente.last()) + 6 + 1;
         b.truncate(em);
         return linhasEM(a, em, 1LL << 40);
       },
       "termina"},
      {"conta alem do bloco e livre na corrente",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[1], a.Bloco / a.Registro + 3);
         por(b, 0x4d, w16(a.Corrente[2]));
         return QSet<int>{};
       }},
      {"laco e bloco de zeros",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         por(b, a.InicioDO(a.Corrente.last()), w16(a.Corrente.first()));
         const qint64 o = a.InicioDO(a.Corrente[2]);
         por(b, o, QByteArray(a.Bloco, '\0'));
         return linhasEM(a, o, o + a.Bloco);
       },
       "zeros"},
      {"conta um a mais e cabecalho conta zero",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[1], contaDO(a, a.Corrente[1]) + 1);
         por(b, 6, w32(0));
         return QSet<int>{};
       }},
      {"bloco diz vazio e conta um a menos",
       [](ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[1], 0);
         conta(a, b, a.Corrente[3], contaDO(a, a.Corrente[3]) - 1);
         return QSet<int>{};
       }},
  };
  return c;
}

// The shapes every damage is tried on: unkeyed and keyed with its index, with and
// without a universal key, blocks of 1 to 32 KB, with deletions that leave copies behind
// (rows 2 and 10, then the last of the second block).
QList<std::pair<QString, FormaAUDITADA>> formas() {
  QList<std::pair<QString, FormaAUDITADA>> r;
  for (const int kb : {1, 4, 32})
    for (const bool chave : {false, true})
      for (const bool universal : {false, true}) {
        if (kb == 32 && universal) continue;
        FormaAUDITADA f;
        f.KB = kb;
        f.PorBLOCO = kb == 32 ? 12 : 6;
        f.Linhas = f.PorBLOCO * 6 + 2;
        f.Chaveada = chave;
        f.ComPX = chave;
        f.Universal = universal;
        f.Apagadas = {2, f.PorBLOCO + 4, f.PorBLOCO * 2};
        r << std::pair{QStringLiteral("%1 KB%2%3")
                           .arg(kb)
                           .arg(chave ? ", chaveada com .PX" : "", universal ? ", chave universal" : ""),
                       f};
      }
  return r;
}

}  // namespace

// Every damage of the catalogue over every shape: the program stays up, a refused file
// says why, a reading is just to the live rows, and the undamaged file has nothing to
// say.
TEST(AuditoriaTabelaPARADOX, EveryDamageOverEveryShapeIsJustToTheLiveRows) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  int arquivo = 0;
  QStringList falhas;
  for (const auto& [nomeFORMA, forma] : formas())
    for (const DanoAUDITADO& d : catalogo()) {
      const QString nome = QStringLiteral("fA%1").arg(++arquivo);
      ArquivoAUDITADO a;
      ASSERT_TRUE(fazer(pasta.path(), nome, forma, a)) << nomeFORMA.toStdString();
      ASSERT_GE(a.Corrente.size(), 4);
      QByteArray b = lerTUDO(a.DB);
      const QSet<int> perdidas = d.Fazer(a, b);
      ASSERT_TRUE(gravarTUDO(a.DB, b));
      TabelaPARADOX t;
      QString erro;
      const QString caso = nomeFORMA + QStringLiteral(" / ") + QString::fromLatin1(d.Nome);
      if (!rLerTABELAparadox(a.DB, t, &erro)) {
        if (erro.trimmed().isEmpty()) falhas << caso + QStringLiteral(": recusado sem motivo");
        continue;
      }
      if (QByteArray(d.Nome) == "nenhum") {
        if (!t.Dano.isEmpty() || t.Linhas.size() != a.Vivas.size())
          falhas << caso + QStringLiteral(": inteiro, e diz: ") + t.Dano;
        continue;
      }
      const ::testing::AssertionResult justa = leituraJUSTA(t, a, perdidas);
      if (!justa) falhas << caso + QStringLiteral(":\n") + QString::fromUtf8(justa.message());
      if (d.Diz && !t.Dano.contains(QString::fromLatin1(d.Diz)))
        falhas << caso + QStringLiteral(": não diz \"%1\": ").arg(QString::fromLatin1(d.Diz)) + t.Dano;
    }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " de " << arquivo << ":\n"
                                << qPrintable(falhas.join(QStringLiteral("\n---\n")));
}  // namespace

// The primary index beside a keyed table in every state it can be in: missing, another
// table's with as many rows, older than the table, newer than it, cut short, of nothing
// but bytes of no index, empty. A table whose clues agree (no index) comes in whole with
// nothing to say; any other is just to the live rows.
TEST(AuditoriaTabelaPARADOX, AnyPrimaryIndexBesideAKeyedTableLeavesTheReadingJust) {
  struct Caso {
    const char* Nome;
    std::function<bool(const QString& Pasta, ArquivoAUDITADO&)> Fazer;
    bool Inteira = false;  // comes in whole with nothing to say
  };
  const QList<Caso> casos = {
      {"sem .PX", [](const QString&, ArquivoAUDITADO& a) { return QFile::remove(a.PX); }, true},
      {".PX de outra tabela com tantas linhas",
       [](const QString& p, ArquivoAUDITADO& a) {
         FormaAUDITADA f = chaveada();
         f.Linhas = 35;
         f.Apagadas.clear();
         ArquivoAUDITADO o;
         return fazer(p, QStringLiteral("outra"), f, o) && QFile::remove(a.PX) && QFile::copy(o.PX, a.PX);
       }},
      {".PX de antes das exclusões",
       [](const QString& p, ArquivoAUDITADO& a) {
         FormaAUDITADA f = chaveada();
         f.Apagadas.clear();
         ArquivoAUDITADO o;
         return fazer(p, QStringLiteral("antes"), f, o) && QFile::remove(a.PX) && QFile::copy(o.PX, a.PX);
       }},
      {".PX de depois de mais exclusões e inclusões",
       [](const QString&, ArquivoAUDITADO& a) {
         const QByteArray db = lerTUDO(a.DB);
         const bool ok = rApagarPXteste(a.DB, {20, 21, 30}) && rIndicePXteste(a.DB);
         return ok && gravarTUDO(a.DB, db);
       }},
      {".PX cortado",
       [](const QString&, ArquivoAUDITADO& a) {
         QByteArray x = lerTUDO(a.PX);
         x.truncate(x.size() / 2 + 7);
         return gravarTUDO(a.PX, x);
       }},
      {".PX cortado no fim",
       [](const QString&, ArquivoAUDITADO& a) {
         QByteArray x = lerTUDO(a.PX);
         x.truncate(x.size() - 700);
         return gravarTUDO(a.PX, x);
       }},
      {".PX de lixo",
       [](const QString&, ArquivoAUDITADO& a) {
         QByteArray x = lerTUDO(a.PX);
         for (qsizetype i = 0; i < x.size(); ++i) x[i] = char(i * 37 + 11);
         return gravarTUDO(a.PX, x);
       }},
      {".PX vazio", [](const QString&, ArquivoAUDITADO& a) { return gravarTUDO(a.PX, {}); }},
      {".PX com as contas todas +1",
       [](const QString&, ArquivoAUDITADO& a) {
         QByteArray x = lerTUDO(a.PX);
         const qint64 r = p16(x, 0), h = p16(x, 2), bloco = qint64(quint8(x[5])) * 1024;
         const qint16 u = qint16(p16(x, h + 4));
         // Each entry: the key, the block number, the count (big-endian words, high bit
         // flipped), and a word pxlib leaves 0.
         for (qint64 k = 0; u >= 0 && k <= u / r && bloco > 0; ++k) {
           const qint64 e = h + 6 + k * r + (r - 6);
           const qint64 v = ((quint8(x[e]) ^ 0x80) << 8 | quint8(x[e + 1])) + 1;
           x[e] = char(((v >> 8) & 0xff) ^ 0x80);
           x[e + 1] = char(v & 0xff);
         }
         return gravarTUDO(a.PX, x);
       }},
  };
  QStringList falhas;
  for (const Caso& c : casos) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ArquivoAUDITADO a;
    ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fChave"), chaveada(), a)) << c.Nome;
    ASSERT_EQ(a.Vivas.size(), 35);
    ASSERT_TRUE(c.Fazer(pasta.path(), a)) << c.Nome;
    TabelaPARADOX t;
    QString erro;
    const QString caso = QString::fromUtf8(c.Nome);
    if (!rLerTABELAparadox(a.DB, t, &erro)) {
      falhas << caso + QStringLiteral(": recusado: ") + erro;
      continue;
    }
    if (c.Inteira && (!t.Dano.isEmpty() || t.Linhas.size() != 35))
      falhas << caso + QStringLiteral(": %1 linhas, e diz: ").arg(t.Linhas.size()) + t.Dano;
    const ::testing::AssertionResult justa = leituraJUSTA(t, a);
    if (!justa) falhas << caso + QStringLiteral(":\n") + QString::fromUtf8(justa.message());
  }
  EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(QStringLiteral("\n---\n")));
}

// Shapes of undamaged files: empty (keyed with its index and unkeyed), one block, the
// last block full, every field kind the reading maps with a memo kept in the record and
// one in the blob file: each comes in whole with nothing to say. The same file whose
// memo reference leads past its blob file keeps the row and names the value lost.
TEST(AuditoriaTabelaPARADOX, UndamagedShapesComeInWholeAndAMemoPastItsBlobFileIsNamed) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  struct Caso {
    const char* Nome;
    int Linhas, PorBLOCO;
    bool Chave;
  };
  for (const Caso& c : {Caso{"vazia", 0, 6, false}, Caso{"vazia chaveada", 0, 6, true}, Caso{"um bloco", 3, 6, false},
                        Caso{"um bloco chaveada", 3, 6, true}, Caso{"último bloco cheio", 36, 6, false},
                        Caso{"último bloco cheio chaveada", 36, 6, true}}) {
    FormaAUDITADA f;
    f.KB = 1;
    f.PorBLOCO = c.PorBLOCO;
    f.Linhas = c.Linhas;
    f.Chaveada = f.ComPX = c.Chave;
    ArquivoAUDITADO a;
    ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("f%1").arg(qHash(QByteArray(c.Nome))), f, a)) << c.Nome;
    TabelaPARADOX t;
    QString erro;
    ASSERT_TRUE(rLerTABELAparadox(a.DB, t, &erro)) << c.Nome << ": " << erro.toStdString();
    EXPECT_EQ(t.Linhas.size(), c.Linhas) << c.Nome;
    EXPECT_TRUE(t.Dano.isEmpty()) << c.Nome << ": " << t.Dano.toStdString();
    EXPECT_TRUE(leituraJUSTA(t, a)) << c.Nome;
  }

  // Every kind of field the reading maps.
  const QString tipos = pasta.filePath(QStringLiteral("fTipos.DB"));
  const QString longo = QStringLiteral("memo longo que vai ao arquivo de blobs ").repeated(20);
  QList<QVariantList> linhas;
  for (int i = 1; i <= 20; ++i)
    linhas << QVariantList{i,
                           QStringLiteral("T%1").arg(i),
                           2.5 * i,
                           QDate(2020, 1, i),
                           i % 2 ? longo : QStringLiteral("m%1").arg(i),
                           QByteArray(i % 3 ? 5 : 300, char(i)),
                           i + 100};
  ASSERT_TRUE(rGravarPXteste(tipos,
                             {{"NumREGISTRO", pxfAutoInc, 4},
                              {"TEXTO", pxfAlpha, 20},
                              {"VALOR", pxfNumber, 8},
                              {"DIA", pxfDate, 4},
                              {"OBS", pxfMemoBLOb, 20},
                              {"FOTO", pxfBLOb, 20},
                              {"QTD", pxfLong, 4}},
                             linhas, nullptr, true, 2));
  ASSERT_TRUE(rIndicePXteste(tipos));
  TabelaPARADOX t;
  QString erro;
  ASSERT_TRUE(rLerTABELAparadox(tipos, t, &erro)) << erro.toStdString();
  EXPECT_TRUE(t.Dano.isEmpty()) << t.Dano.toStdString();
  ASSERT_EQ(t.Linhas.size(), 20);
  for (int i = 1; i <= 20; ++i) {
    const QVariantList& l = t.Linhas[i - 1];
    EXPECT_EQ(l.value(0).toInt(), i);
    EXPECT_EQ(l.value(1).toString(), QStringLiteral("T%1").arg(i));
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 2.5 * i);
    EXPECT_EQ(l.value(3).toDate(), QDate(2020, 1, i));
    EXPECT_EQ(l.value(4).toString(), i % 2 ? longo : QStringLiteral("m%1").arg(i)) << i;
    EXPECT_EQ(l.value(5).toByteArray(), QByteArray(i % 3 ? 5 : 300, char(i))) << i;
    EXPECT_EQ(l.value(6).toInt(), i + 100);
  }

  // Row 1's memo reference leading far past the blob file.
  const FormaPXteste forma = rFormaPXteste(tipos);
  const qint64 ref = forma.Cabecalho + 6 + 4 + 20 + 8 + 4 + (20 - 10);
  ASSERT_TRUE(rDanificarPXteste(tipos, -1, {{ref, rNumeroPXteste(0x7fff0000 | 0xff, 4)}}));
  ASSERT_TRUE(rLerTABELAparadox(tipos, t, &erro)) << erro.toStdString();
  ASSERT_EQ(t.Linhas.size(), 20) << t.Dano.toStdString();
  EXPECT_EQ(t.Linhas[0].value(1).toString(), QStringLiteral("T1"));
  EXPECT_EQ(t.ValoresPERDIDOS, 1) << t.Dano.toStdString();
  EXPECT_FALSE(t.Dano.isEmpty());
}

// A primary index that cannot be read whole is no witness: the table reads as with no
// index at all (every live row, nothing in doubt), and the reading says the index was set
// aside and why. An index read whole that disagrees still makes doubts (above).
TEST(AuditoriaTabelaPARADOX, AnIndexThatCannotBeReadWholeIsSetAsideAndNamed) {
  struct Caso {
    const char* Nome;
    std::function<bool(const QString& Pasta, ArquivoAUDITADO&)> Fazer;
    const char* Diz;
  };
  const auto cortar = [](qint64 (*Onde)(const QByteArray&)) {
    return [Onde](const QString&, ArquivoAUDITADO& a) {
      QByteArray x = lerTUDO(a.PX);
      x.truncate(Onde(x));
      return gravarTUDO(a.PX, x);
    };
  };
  const QList<Caso> casos = {
      {"cortado logo depois da cabeça do bloco", cortar([](const QByteArray& x) { return p16(x, 2) + 7; }),
       "está cortado"},
      {"cortado no meio", cortar([](const QByteArray& x) { return x.size() / 2 + 7; }), "está cortado"},
      {"cortado no fim", cortar([](const QByteArray& x) { return x.size() - 700; }), "está cortado"},
      {"só o cabeçalho", cortar([](const QByteArray& x) { return p16(x, 2); }), "está cortado"},
      {"de lixo",
       [](const QString&, ArquivoAUDITADO& a) {
         QByteArray x = lerTUDO(a.PX);
         for (qsizetype i = 0; i < x.size(); ++i) x[i] = char(i * 37 + 11);
         return gravarTUDO(a.PX, x);
       },
       "não é um índice que se leia"},
      {"vazio", [](const QString&, ArquivoAUDITADO& a) { return gravarTUDO(a.PX, {}); }, "está vazio"},
      {"de uma tabela chaveada em outro campo",
       [](const QString& p, ArquivoAUDITADO& a) {
         const QString outra = p + QStringLiteral("/outra.DB");
         QList<QVariantList> linhas;
         for (int i = 1; i <= 35; ++i) linhas << QVariantList{QStringLiteral("C%1").arg(i), i};
         return rGravarPXteste(outra, {{"CODIGO", pxfAlpha, 10}, {"NumREGISTRO", pxfLong, 4}}, linhas, nullptr, true,
                               1) &&
                rIndicePXteste(outra) && QFile::remove(a.PX) && QFile::copy(p + QStringLiteral("/outra.PX"), a.PX);
       },
       "não tem a chave da tabela"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ArquivoAUDITADO a;
    ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fChave"), chaveada(), a));
    ASSERT_TRUE(c.Fazer(pasta.path(), a));
    TabelaPARADOX t;
    QString erro;
    ASSERT_TRUE(rLerTABELAparadox(a.DB, t, &erro)) << erro.toStdString();
    EXPECT_EQ(t.Linhas.size(), 35) << t.Dano.toStdString();
    EXPECT_TRUE(t.DeFORA.isEmpty()) << t.Dano.toStdString();
    EXPECT_TRUE(leituraJUSTA(t, a));
    EXPECT_EQ(t.Causas,
              QStringList{
                  QStringLiteral("o índice da tabela, fChave.PX, %1, e ficou de lado").arg(QString::fromUtf8(c.Diz))});
  }
}

// A header whose count of rows is below zero is named whatever else the reading found,
// keyed with a right index (whose counts confirm every block: nothing else to say) or
// not; and a header counting more blocks than the file holds, whole, tells that count,
// not a cut.
TEST(AuditoriaTabelaPARADOX, AHeaderCountBelowZeroOrOfBlocksPastTheFileIsNamedAsSuch) {
  for (const bool chave : {false, true})
    for (const qint64 conta : {-1LL, -1234LL}) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(chave).arg(conta).toStdString());
      QTemporaryDir pasta;
      ASSERT_TRUE(pasta.isValid());
      FormaAUDITADA f = chaveada();
      f.Chaveada = f.ComPX = chave;
      ArquivoAUDITADO a;
      ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fConta"), f, a));
      QByteArray b = lerTUDO(a.DB);
      por(b, 6, w32(conta));
      ASSERT_TRUE(gravarTUDO(a.DB, b));
      TabelaPARADOX t;
      ASSERT_TRUE(rLerTABELAparadox(a.DB, t));
      EXPECT_TRUE(leituraJUSTA(t, a));
      if (chave) EXPECT_EQ(t.Linhas.size(), 35);
      EXPECT_TRUE(
          t.Causas.contains(QStringLiteral("o cabeçalho diz ter %1 registros, uma conta abaixo de zero").arg(conta)))
          << t.Dano.toStdString();
    }
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  ArquivoAUDITADO a;
  ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fBlocos"), chaveada(), a));
  QByteArray b = lerTUDO(a.DB);
  por(b, 0x0a, w16(0xfff0));
  por(b, 0x0c, w16(0xfff0));
  ASSERT_TRUE(gravarTUDO(a.DB, b));
  TabelaPARADOX t;
  ASSERT_TRUE(rLerTABELAparadox(a.DB, t));
  EXPECT_TRUE(leituraJUSTA(t, a));
  EXPECT_FALSE(t.Dano.contains(QStringLiteral("termina"))) << t.Dano.toStdString();
  EXPECT_TRUE(t.Dano.contains(QStringLiteral("o cabeçalho conta 65520 blocos e o arquivo tem 7")))
      << t.Dano.toStdString();
}
