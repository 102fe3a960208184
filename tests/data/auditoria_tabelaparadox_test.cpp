// The reading of an older installation's table files, looked at from outside: tables of
// every shape written through pxlib's own record calls (keyed with their index and
// unkeyed, every block size, memos, every field kind the reading maps, empty, one block,
// a last block full), with deletions that leave copies behind, then damaged in their
// bytes, one kind or two together. Every reading is judged against the rows that live in
// the file: no deleted or unknown row comes in, a live row is read as it lives or named
// among the records left out (or lost with bytes a named cut or block of zeros took), and
// an undamaged file comes in whole with nothing to say.
#include "data/tabelaparadox.h"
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

// A table file made for a case: its shape and what lives in it.
struct FormaAUDITADA {
  int KB = 2;
  int PorBLOCO = 8;  // records a block holds
  int Linhas = 40;
  bool Chaveada = false;
  bool ComPX = false;
  bool Universal = false;
  QList<int> Apagadas;  // deleted through pxlib, in that order
};

// Where a record lies in the file as its blocks hold it.
struct LugarPX {
  qint64 Inicio = 0, Fim = 0;
  quint32 Bloco = 0;
};

struct ArquivoAUDITADO {
  QString DB, PX;
  qint64 Registro = 0, Cabecalho = 0, Bloco = 0;
  QList<quint32> Corrente;           // the chain's blocks, in order
  QMap<quint32, QList<int>> Blocos;  // each block's record numbers, slot by slot
  QMap<int, LugarPX> Lugar;          // live rows
  QSet<int> Vivas, Mortas;
  qint64 InicioDO(quint32 b) const { return Cabecalho + qint64(b - 1) * Bloco; }
};

qint64 p16(const QByteArray& b, qint64 i) { return qint64(quint8(b[i]) | quint8(b[i + 1]) << 8); }

QByteArray lerTUDO(const QString& a) {
  QFile f(a);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool gravarTUDO(const QString& a, const QByteArray& b) {
  QFile f(a);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}

// The blocks of the undamaged file, walked by their chain.
void lerBLOCOS(ArquivoAUDITADO& a) {
  const QByteArray b = lerTUDO(a.DB);
  a.Registro = p16(b, 0);
  a.Cabecalho = p16(b, 2);
  a.Bloco = qint64(quint8(b[5])) * 1024;
  QSet<qint64> vistos;
  for (qint64 n = p16(b, 0x0e); n > 0 && !vistos.contains(n);) {
    vistos.insert(n);
    const qint64 o = a.Cabecalho + (n - 1) * a.Bloco;
    if (o + 6 > b.size()) break;
    a.Corrente << quint32(n);
    const qint16 ultimo = qint16(p16(b, o + 4));
    const qint64 conta = ultimo < 0 ? 0 : ultimo / a.Registro + 1;
    QList<int>& numeros = a.Blocos[quint32(n)];
    for (qint64 k = 0; k < conta; ++k) {
      const qint64 r = o + 6 + k * a.Registro;
      const int v = int(quint32(quint8(b[r]) ^ 0x80) << 24 | quint32(quint8(b[r + 1])) << 16 |
                        quint32(quint8(b[r + 2])) << 8 | quint32(quint8(b[r + 3])));
      numeros << v;
      a.Lugar[v] = {r, r + a.Registro, quint32(n)};
    }
    n = p16(b, o);
  }
}

QString textoDA(int n) { return QStringLiteral("LINHA %1").arg(n); }

// Fields: NumREGISTRO, the universal key when asked, TEXTO filling the record up to its
// share of the block.
bool fazer(const QString& Pasta, const QString& Nome, const FormaAUDITADA& f, ArquivoAUDITADO& a) {
  a.DB = Pasta + u'/' + Nome + QStringLiteral(".DB");
  a.PX = Pasta + u'/' + Nome + QStringLiteral(".PX");
  const int registro = (f.KB * 1024 - 6) / f.PorBLOCO;
  QList<CampoPXteste> campos = {{"NumREGISTRO", pxfLong, 4}};
  if (f.Universal) campos << CampoPXteste{"IdentificadorUNIVERSAL", pxfAlpha, 40};
  int texto = registro - 4 - (f.Universal ? 40 : 0);
  QList<QVariantList> linhas;
  for (int i = 1; i <= f.Linhas; ++i)
    linhas << (f.Universal ? QVariantList{i, QStringLiteral("U%1").arg(i), textoDA(i)} : QVariantList{i, textoDA(i)});
  // A text field holds 255 bytes at most: the rest in more of them.
  int parte = 0;
  static const char* Nomes[] = {"TEXTO", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11", "P12"};
  while (texto > 0 && parte < 13) {
    const int t = std::min(texto, 250);
    campos << CampoPXteste{Nomes[parte++], pxfAlpha, t};
    texto -= t;
  }
  if (!rGravarPXteste(a.DB, campos, linhas, nullptr, f.Chaveada, f.KB)) return false;
  if (!f.Apagadas.isEmpty() && !rApagarPXteste(a.DB, f.Apagadas)) return false;
  if (f.ComPX && !rIndicePXteste(a.DB)) return false;
  for (int i = 1; i <= f.Linhas; ++i) a.Vivas.insert(i);
  for (const int n : f.Apagadas) {
    a.Vivas.remove(n);
    a.Mortas.insert(n);
  }
  lerBLOCOS(a);
  return true;
}

// The reading judged against the rows that live: Perdidas may be missing unnamed (their
// bytes gone with a cut or a block of zeros the reading names).
::testing::AssertionResult leituraJUSTA(const TabelaPARADOX& t, const ArquivoAUDITADO& a,
                                        const QSet<int>& Perdidas = {}) {
  QStringList falhas;
  qsizetype iTEXTO = -1, iNUM = -1;
  for (qsizetype i = 0; i < t.Colunas.size(); ++i) {
    if (t.Colunas[i].Nome == QLatin1String("TEXTO")) iTEXTO = i;
    if (t.Colunas[i].Nome == QLatin1String("NumREGISTRO")) iNUM = i;
  }
  if (iNUM < 0 || iTEXTO < 0) return ::testing::AssertionFailure() << "colunas " << t.Colunas.size();
  QSet<int> lidas;
  for (const QVariantList& l : t.Linhas) {
    const int n = l[iNUM].toInt();
    if (!a.Vivas.contains(n))
      falhas << (a.Mortas.contains(n) ? QStringLiteral("veio %1, apagada").arg(n)
                                      : QStringLiteral("veio %1, que não existe").arg(n));
    else if (l[iTEXTO].toString() != textoDA(n))
      falhas << QStringLiteral("%1 veio como \"%2\"").arg(n).arg(l[iTEXTO].toString());
    if (lidas.contains(n)) falhas << QStringLiteral("%1 veio duas vezes").arg(n);
    lidas.insert(n);
  }
  QSet<QString> nomeados;
  qsizetype duvidas = 0;
  for (const RegistroDEfora& r : t.DeFORA) {
    nomeados.insert(r.Registro);
    duvidas += r.Duvida ? 1 : 0;
  }
  QList<int> semNOME;
  for (const int v : a.Vivas)
    if (!lidas.contains(v) && !Perdidas.contains(v) && !nomeados.contains(QString::number(v)) &&
        !nomeados.contains(QStringLiteral("U%1").arg(v)))
      semNOME << v;
  std::sort(semNOME.begin(), semNOME.end());
  for (const int v : semNOME) falhas << QStringLiteral("%1 não veio nem foi listada").arg(v);
  if (duvidas != t.LinhasSEMcerteza)
    falhas << QStringLiteral("conta %1 sem certeza e lista %2").arg(t.LinhasSEMcerteza).arg(duvidas);
  if (!t.DeFORA.isEmpty() && t.Dano.isEmpty()) falhas << QStringLiteral("deixou registros de fora sem dizer");
  if (falhas.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << qPrintable(falhas.join(u'\n') + QStringLiteral("\ndano: ") + t.Dano);
}

// The live rows whose bytes lie at or past Corte, or within [De, Ate).
QSet<int> linhasEM(const ArquivoAUDITADO& a, qint64 De, qint64 Ate) {
  QSet<int> r;
  for (auto i = a.Lugar.cbegin(); i != a.Lugar.cend(); ++i)
    if (a.Vivas.contains(i.key()) && i->Fim > De && i->Inicio < Ate) r.insert(i.key());
  return r;
}

// A damage: bytes changed in the table file (and its index), and the live rows whose
// bytes it took (a cut, zeros) that may be missing when the reading names them.
struct DanoAUDITADO {
  const char* Nome;
  std::function<QSet<int>(ArquivoAUDITADO&, QByteArray&)> Fazer;
  const char* Diz = nullptr;  // a word the reading's causes hold
};

QByteArray w16(qint64 v) { return rNumeroPXteste(v, 2); }
QByteArray w32(qint64 v) { return rNumeroPXteste(v, 4); }

void por(QByteArray& b, qint64 i, const QByteArray& v) { b.replace(i, v.size(), v); }

// The count of block n (as the offset of its last record) set to Conta records.
void conta(const ArquivoAUDITADO& a, QByteArray& b, quint32 n, qint64 Conta) {
  por(b, a.InicioDO(n) + 4, w16((Conta - 1) * a.Registro));
}

qint64 contaDO(const ArquivoAUDITADO& a, quint32 n) { return a.Blocos.value(n).size(); }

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
}

namespace {

// A keyed table of 1 KB blocks, 6 records to a block, rows 2, 10 and 12 deleted: 35 live
// rows over 7 blocks, its index written as pxlib keeps it.
FormaAUDITADA chaveada() {
  FormaAUDITADA f;
  f.KB = 1;
  f.PorBLOCO = 6;
  f.Linhas = 38;
  f.Chaveada = f.ComPX = true;
  f.Apagadas = {2, 10, 12};
  return f;
}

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
