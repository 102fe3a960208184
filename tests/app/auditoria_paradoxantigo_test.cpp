// An older installation's damaged table files brought in by the first start on a Paradox
// main server, looked at from outside: what the table holds against the rows that live in
// the file, what the box says and what the list beside the file names.
#include "tests/app/esquema_fixture.h"

#include "app/declaracoestabelas.h"
#include "core/catalogo/catalogo.h"
#include "tests/support/tabelapx.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

class AuditoriaParadoxANTIGO : public EsquemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    if (HasFatalFailure()) return;
    pasta = DirSYS + QStringLiteral("dados/");
    servidoresPARADOXdeTESTE(pasta);
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    TerminalSYS = QStringLiteral("ESTACAO1");
    if (TabelasPORmenuSYS.size() < 2) rUTILcriarTABELASporMENU();
    listar({});
    ASSERT_TRUE(QDir().mkpath(pasta));
  }
  static QStringList dados(const QString& s) { return rLinhasSQL(rConexaoSERVIDOR(1), s); }
  // 30 rows "LINHA n" numbered 1 to 30, six to a block of 1 KB (five blocks full); keyed
  // with its index beside it, or not.
  static void gravar(const QString& arquivo, bool chaveada) {
    QList<QVariantList> linhas;
    for (int i = 1; i <= 30; ++i) linhas << QVariantList{i, QStringLiteral("LINHA %1").arg(i)};
    ASSERT_TRUE(
        rGravarPXteste(arquivo, {{"NumREGISTRO", pxfLong, 4}, {"TEXTO", pxfAlpha, 165}}, linhas, nullptr, chaveada, 1));
    ASSERT_EQ(rFormaPXteste(arquivo).PorBLOCO, 6);
    if (chaveada) ASSERT_TRUE(rIndicePXteste(arquivo));
  }
  // The record numbers listed in "<table>_FORA.TXT".
  QSet<QString> listadas(const QString& tabela) const {
    QFile f(pasta + tabela + QStringLiteral("_FORA.TXT"));
    QSet<QString> r;
    if (!f.open(QIODevice::ReadOnly)) return r;
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& l : linhas.mid(1)) r.insert(l.section(QStringLiteral(": "), 1).section(u' ', 0, 0));
    return r;
  }
  const QStringList campos = {QStringLiteral("Texto;TEXTO;C;200;0;")};
  QString pasta;
};

}  // namespace

// A header whose count of rows is -1 over an unkeyed file whose blocks are whole: no
// row is lost unnamed, none comes twice or unknown, and the box gives the cause of the
// records it leaves out (the header's count) besides listing them.
TEST_F(AuditoriaParadoxANTIGO, AHeaderCountOfMinusOneIsNamedAsTheCauseOfTheRecordsLeftOut) {
  const QString arquivo = pasta + QStringLiteral("fCliente.DB");
  gravar(arquivo, false);
  ASSERT_TRUE(rDanificarPXteste(arquivo, -1, {{6, rNumeroPXteste(-1, 4)}}));
  partida({declaracao(QStringLiteral("fCliente"), campos)});
  const QStringList vieram = dados(QStringLiteral("SELECT NUMREGISTRO, TEXTO FROM FCLIENTE"));
  QSet<QString> lidas;
  for (const QString& l : vieram) {
    const QString n = l.section(u'|', 0, 0);
    EXPECT_EQ(l, n + QStringLiteral("|LINHA ") + n);
    EXPECT_FALSE(lidas.contains(n)) << l.toStdString();
    lidas.insert(n);
  }
  const QSet<QString> fora = listadas(QStringLiteral("fCliente"));
  for (int i = 1; i <= 30; ++i)
    EXPECT_TRUE(lidas.contains(QString::number(i)) || fora.contains(QString::number(i))) << i;
  const QStringList avisos = rTextosCAIXAS(boxes);
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(avisos[0].contains(QStringLiteral("CABEÇALHO"))) << avisos[0].toStdString();
}

// A keyed file whose blocks, their counts and the header's count all agree, beside a
// primary index cut short just past the head of its block of entries (no entry whole): the index says
// nothing of any record, so the table comes in whole, as it does with no index at all;
// the index's fault, when told, is named as the index's.
TEST_F(AuditoriaParadoxANTIGO, AnIndexCutBeforeItsFirstEntryLeavesAWholeTableWhole) {
  const QString arquivo = pasta + QStringLiteral("fCliente.DB");
  gravar(arquivo, true);
  const QString px = pasta + QStringLiteral("fCliente.PX");
  // Cut just past the head of its block of entries: the header whole, no entry.
  QFile f(px);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray cabeca = f.read(4);
  f.close();
  const qint64 fim = qint64(quint8(cabeca[2]) | quint8(cabeca[3]) << 8);
  ASSERT_GT(QFileInfo(px).size(), fim);
  ASSERT_TRUE(rDanificarPXteste(px, fim + 7));
  partida({declaracao(QStringLiteral("fCliente"), campos)});
  const QStringList vieram = dados(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE"));
  const QStringList avisos = rTextosCAIXAS(boxes);
  EXPECT_EQ(vieram, QStringList{"30"}) << avisos.value(0).toStdString();
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(
      avisos[0].contains(QStringLiteral("O  ÍNDICE  DA  TABELA,  FCLIENTE.PX,  ESTÁ  CORTADO,  E  FICOU  DE  LADO")))
      << avisos[0].toStdString();
  EXPECT_FALSE(avisos[0].contains(QStringLiteral("SEM  CERTEZA"))) << avisos[0].toStdString();
}

// The same file keyed with its right index beside it: the index confirms every block,
// yet the header's count of -1 disagrees, and the box names it; every row comes in.
TEST_F(AuditoriaParadoxANTIGO, AKeyedFileWithItsIndexAndAHeaderCountOfMinusOneComesInWholeAndSaysSo) {
  const QString arquivo = pasta + QStringLiteral("fCliente.DB");
  gravar(arquivo, true);
  ASSERT_TRUE(rDanificarPXteste(arquivo, -1, {{6, rNumeroPXteste(-1, 4)}}));
  partida({declaracao(QStringLiteral("fCliente"), campos)});
  EXPECT_EQ(dados(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), QStringList{"30"});
  const QStringList avisos = rTextosCAIXAS(boxes);
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(
      avisos[0].contains(QStringLiteral("O  CABEÇALHO  DIZ  TER  -1  REGISTROS,  UMA  CONTA  ABAIXO  DE  ZERO")))
      << avisos[0].toStdString();
}
