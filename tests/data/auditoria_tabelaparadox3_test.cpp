// The reading of an older installation's table files, looked at a third time from
// outside: the header's count off the blocks and the index by every sign and size, beside
// a second damage (a cut, a block of zeros, a chain in a loop, a block's count wrong), a
// header's count just at the room of every block the file holds and one past it, and the
// list file of an earlier reading beside a folder that can no more be written.
#include "data/avisoparadox.h"
#include "data/logdados.h"
#include "data/tabelaparadox.h"
#include "tests/data/auditoriapx.h"
#include "tests/support/consultas.h"
#include "tests/support/fixture.h"
#include "tests/support/logcapturado.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

namespace {

qint64 cabecalhoDE(const QByteArray& b) { return qFromLittleEndian<qint32>(b.constData() + 6); }

// A second damage made to the file's bytes; the live rows its bytes took with them.
struct SegundoDANO {
  const char* Nome;
  std::function<QSet<int>(const ArquivoAUDITADO&, QByteArray&)> Fazer;
};

QList<SegundoDANO> segundos() {
  return {
      {"nenhum", [](const ArquivoAUDITADO&, QByteArray&) { return QSet<int>{}; }},
      // The second block counting one more, over the slot its deletions left.
      {"bloco 2 conta uma a mais",
       [](const ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[1], contaDO(a, a.Corrente[1]) + 1);
         return QSet<int>{};
       }},
      {"bloco 3 conta uma a menos",
       [](const ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[2], contaDO(a, a.Corrente[2]) - 1);
         return QSet<int>{};
       }},
      // Two blocks counting one more each, over their deletions' slots.
      {"blocos 1 e 2 contam uma a mais",
       [](const ArquivoAUDITADO& a, QByteArray& b) {
         conta(a, b, a.Corrente[0], contaDO(a, a.Corrente[0]) + 1);
         conta(a, b, a.Corrente[1], contaDO(a, a.Corrente[1]) + 1);
         return QSet<int>{};
       }},
      {"corte no último bloco",
       [](const ArquivoAUDITADO& a, QByteArray& b) {
         const qint64 corte = a.InicioDO(a.Corrente.last()) + 6 + a.Registro + 5;
         b.truncate(corte);
         return linhasEM(a, corte, 1LL << 40);
       }},
      {"bloco 4 zerado",
       [](const ArquivoAUDITADO& a, QByteArray& b) {
         const qint64 z = a.InicioDO(a.Corrente[3]);
         por(b, z, QByteArray(a.Bloco, 0));
         return linhasEM(a, z, z + a.Bloco);
       }},
      // The fifth block's link back to the second: the blocks after it off the chain.
      {"corrente em laço",
       [](const ArquivoAUDITADO& a, QByteArray& b) {
         por(b, a.InicioDO(a.Corrente[4]), w16(a.Corrente[1]));
         return QSet<int>{};
       }},
  };
}

}  // namespace

// The header's count one or two over or under what the blocks hold (and, keyed, what the
// index gives), and the same count as the total the blocks give when two of them count one
// too many, beside every second damage: keyed with the index and unkeyed. No deleted row
// comes in, no live row goes out unnamed, and a file with any damage says something.
TEST(AuditoriaTabelaPARADOX3, TheHeadersCountOffByAnyAmountBesideASecondDamageIsJust) {
  QStringList falhas;
  int casos = 0;
  for (const bool chave : {true, false})
    for (const qint64 delta : {0, +1, -1, +2, -2})
      for (const SegundoDANO& s : segundos()) {
        // Blocks and header agreeing with no index, a count one over a deletion's slot or
        // one under a live row: just what a deletion leaves, and no witness tells it.
        if (!chave && ((QByteArray(s.Nome).contains("a mais") && delta > 0) ||
                       (QByteArray(s.Nome).contains("a menos") && delta < 0)))
          continue;
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        FormaAUDITADA f = chaveada();
        f.Chaveada = f.ComPX = chave;
        ArquivoAUDITADO a;
        ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fCab"), f, a));
        QByteArray b = lerTUDO(a.DB);
        ASSERT_EQ(cabecalhoDE(b), a.Vivas.size());
        const QSet<int> perdidas = s.Fazer(a, b);
        por(b, 6, w32(a.Vivas.size() + delta));
        ASSERT_TRUE(gravarTUDO(a.DB, b));
        ++casos;
        const QString caso = QStringLiteral("%1, cabeçalho %2%3, %4")
                                 .arg(chave ? "chaveada" : "sem chave")
                                 .arg(delta >= 0 ? "+" : "")
                                 .arg(delta)
                                 .arg(QString::fromUtf8(s.Nome));
        TabelaPARADOX t;
        QString erro;
        if (!rLerTABELAparadox(a.DB, t, &erro)) {
          falhas << caso + QStringLiteral(": recusado: ") + erro;
          continue;
        }
        const bool limpo = delta == 0 && QByteArray(s.Nome) == "nenhum";
        if (!limpo && t.Dano.isEmpty()) falhas << caso + QStringLiteral(": nada diz");
        if (limpo && (!t.Dano.isEmpty() || t.Linhas.size() != a.Vivas.size()))
          falhas << caso + QStringLiteral(": inteiro, e diz: ") + t.Dano;
        const ::testing::AssertionResult justa = leituraJUSTA(t, a, perdidas);
        if (!justa) falhas << caso + QStringLiteral(":\n") + QString::fromUtf8(justa.message());
      }
  EXPECT_GT(casos, 60);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " de " << casos << "\n"
                                << qPrintable(falhas.join(QStringLiteral("\n---\n")));
}

// A header's count just at the room of every block the file holds (the largest that can be
// a count) and one past it (one that cannot), alone and beside a block counting one too
// many over a deletion's slot: just either way, and told.
TEST(AuditoriaTabelaPARADOX3, AHeadersCountAtTheRoomOfEveryBlockOrPastItIsJust) {
  QStringList falhas;
  for (const bool chave : {true, false})
    for (const qint64 alem : {-1, 0, 1})
      for (const bool bloco : {false, true}) {
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        FormaAUDITADA f = chaveada();
        f.Chaveada = f.ComPX = chave;
        ArquivoAUDITADO a;
        ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fSala"), f, a));
        QByteArray b = lerTUDO(a.DB);
        const qint64 blocos = (b.size() - a.Cabecalho) / a.Bloco;
        const qint64 porBLOCO = (a.Bloco - 6) / a.Registro;
        if (bloco) conta(a, b, a.Corrente[1], contaDO(a, a.Corrente[1]) + 1);
        por(b, 6, w32(blocos * porBLOCO + alem));
        ASSERT_TRUE(gravarTUDO(a.DB, b));
        const QString caso = QStringLiteral("%1, sala %2%3%4")
                                 .arg(chave ? "chaveada" : "sem chave")
                                 .arg(alem >= 0 ? "+" : "")
                                 .arg(alem)
                                 .arg(bloco ? ", bloco 2 uma a mais" : "");
        TabelaPARADOX t;
        QString erro;
        if (!rLerTABELAparadox(a.DB, t, &erro)) {
          falhas << caso + QStringLiteral(": recusado: ") + erro;
          continue;
        }
        if (t.Dano.isEmpty()) falhas << caso + QStringLiteral(": nada diz");
        const ::testing::AssertionResult justa = leituraJUSTA(t, a);
        if (!justa) falhas << caso + QStringLiteral(":\n") + QString::fromUtf8(justa.message());
      }
  EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(QStringLiteral("\n---\n")));
}

namespace {

// A folder nothing can be written into nor removed from, for as long as it lives (the
// test runs as a user every folder's rights let through).
struct PastaIMUTAVEL {
  QString Pasta;
  bool Feita = false;
  explicit PastaIMUTAVEL(const QString& p) : Pasta(p) {
    Feita = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), Pasta}) == 0;
  }
  void soltar() {
    if (Feita) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), Pasta});
    Feita = false;
  }
  ~PastaIMUTAVEL() { soltar(); }
};

class AuditoriaAvisoPX3 : public SistemaTest {};

}  // namespace

// The list of an earlier reading beside a table whose folder can no more be written: a
// reading that leaves other records out says they are in the system's log, which names
// each; one that leaves nothing out cannot remove the old list, and the log says so.
TEST_F(AuditoriaAvisoPX3, AnEarlierListInAFolderThatCannotBeWrittenIsNeverTakenForThisReadings) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  FormaAUDITADA f = chaveada();
  f.Chaveada = f.ComPX = false;
  ArquivoAUDITADO a;
  ASSERT_TRUE(fazer(pasta.path(), QStringLiteral("fFixa"), f, a));
  const QByteArray inteiro = lerTUDO(a.DB);
  // The first reading: the second block counting one too many.
  QByteArray b = inteiro;
  conta(a, b, a.Corrente[1], contaDO(a, a.Corrente[1]) + 1);
  ASSERT_TRUE(gravarTUDO(a.DB, b));
  TabelaPARADOX t;
  ASSERT_TRUE(rLerTABELAparadox(a.DB, t));
  ASSERT_FALSE(t.DeFORA.isEmpty());
  rAvisarDANOparadox(a.DB, t, t.Linhas.size(), QStringLiteral("FICOU"), {}, lcDados);
  const QString lista = rListaDEforaPARADOX(a.DB);
  ASSERT_TRUE(QFileInfo(lista).isFile());

  // The third block's count too high now, the folder shut.
  b = inteiro;
  conta(a, b, a.Corrente[2], contaDO(a, a.Corrente[2]) + 1);
  por(b, 6, w32(a.Vivas.size() - 3));
  ASSERT_TRUE(gravarTUDO(a.DB, b));
  PastaIMUTAVEL fixa(pasta.path());
  if (!fixa.Feita) GTEST_SKIP() << "chattr não pôde fixar a pasta";
  TabelaPARADOX t2;
  ASSERT_TRUE(rLerTABELAparadox(a.DB, t2));
  ASSERT_FALSE(t2.DeFORA.isEmpty());
  boxes.clear();
  {
    LogCAPTURADO log("kovamar.dados");
    rAvisarDANOparadox(a.DB, t2, t2.Linhas.size(), QStringLiteral("FICOU"), {}, lcDados);
    const QStringList avisos = rTextosCAIXAS(boxes);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("LISTADOS  NO  REGISTRO  DO  SISTEMA"))) << avisos[0].toStdString();
    EXPECT_FALSE(avisos[0].contains(lista)) << avisos[0].toStdString();
    const QString logado = log.linhas().join(u'\n');
    for (const RegistroDEfora& r : t2.DeFORA) EXPECT_TRUE(logado.contains(r.Registro)) << r.Registro.toStdString();
  }
  // A reading of the table whole: the old list stays, and the log says it could not go.
  TabelaPARADOX t3;
  LogCAPTURADO log("kovamar.dados");
  fixa.soltar();
  ASSERT_TRUE(gravarTUDO(a.DB, inteiro));
  PastaIMUTAVEL deNOVO(pasta.path());
  ASSERT_TRUE(rLerTABELAparadox(a.DB, t3));
  ASSERT_TRUE(t3.Dano.isEmpty()) << t3.Dano.toStdString();
  rAvisarDANOparadox(a.DB, t3, t3.Linhas.size(), QStringLiteral("FICOU"), {}, lcDados);
  EXPECT_TRUE(log.linhas().join(u'\n').contains(QStringLiteral("não foi possível remover a lista ") + lista))
      << log.linhas().join(u'\n').toStdString();
}
