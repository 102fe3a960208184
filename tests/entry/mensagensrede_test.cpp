// The mailslot over UDP on loopback, and the merge of automatic codes into AutoCOD.INI.
#include "tests/entry/entrada_fixture.h"

#include "core/arquivos/inifiles.h"
#include "entry/rede/mensagemrede.h"
#include "entry/rede/tmdmailslot.h"
#include "entry/tme.h"
#include "platform/inifile.h"

#include <QHostAddress>
#include <QTest>
#include <QUdpSocket>

namespace {

class MensagensREDE : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    // Ports of this process's own: test programs run side by side.
    rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("MailslotPORTA"),
                          QString::number(20000 + QCoreApplication::applicationPid() % 40000));
    TabelasSYS = {tabelaCATALOGADA(QStringLiteral("FCLIENTE"),
                                   QStringLiteral("Nº;NUM_CLIENTE;N;8;0;\r\nNome;RAZ_SOCIAL;C;60;0;"))};
  }
  QString lista() const {
    platform::IniFile::clearCache();
    QString v;
    rUTILlerINI(DirSYS + QStringLiteral("AutoCOD.INI"), QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"), v);
    return v;
  }
};

}  // namespace

TEST_F(MensagensREDE, ASlotTakesUtf16MessagesAndIsHeldByOneOwner) {
  TmdMailSlot caixa;
  const QString nome = QStringLiteral("caixa%1").arg(QCoreApplication::applicationPid());
  caixa.SetSlot(nome);
  caixa.SetActive(true);
  ASSERT_TRUE(caixa.Active());
  QStringList textos;
  QList<qint32> tamanhos;
  caixa.OnMessageAvail = [&](QObject*, const QString& m) { textos << m; };
  caixa.OnBinMessageAvail = [&](QObject*, const char16_t*, qint32 n) { tamanhos << n; };

  EXPECT_TRUE(EnviarMensagemMAILSLOT(QStringLiteral("."), nome, QStringLiteral("Olá, ação")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !textos.isEmpty(); }, 3000));
  EXPECT_EQ(textos, QStringList({QStringLiteral("Olá, ação")}));
  EXPECT_EQ(tamanhos, QList<qint32>({2 * 9 + 2}));

  // The same name in another case keeps the slot as it is.
  const qintptr antes = caixa.Handle();
  caixa.SetSlot(nome.toUpper());
  EXPECT_EQ(caixa.Handle(), antes);

  // One owner per machine; names are plain names.
  TmdMailSlot outra;
  outra.SetSlot(nome);
  EXPECT_THROW(
      try { outra.Open(); } catch (const EmdMailSlot& e) {
        EXPECT_STREQ(e.what(), "Mailslot already exists");
        throw;
      },
      EmdMailSlot);
  outra.SetSlot(QStringLiteral("../x"));
  EXPECT_THROW(
      try { outra.Open(); } catch (const EmdMailSlot& e) {
        EXPECT_STREQ(e.what(), "Bad mailslot name");
        throw;
      },
      EmdMailSlot);
  EXPECT_FALSE(outra.Active());

  // The largest text a datagram carries is sent; one more character is refused.
  EXPECT_FALSE(EnviarMensagemMAILSLOT(QStringLiteral("."), nome, QString(32753, u'x')));
  // The largest datagram IPv4 carries is read whole.
  QUdpSocket bruto;
  textos.clear();
  tamanhos.clear();
  QByteArray maior(65507, '\0');
  maior[0] = 'b';
  ASSERT_EQ(bruto.writeDatagram(maior, QHostAddress::LocalHost, TmdMailSlot::rPortaSLOT(nome)), 65507);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !textos.isEmpty(); }, 3000));
  EXPECT_EQ(textos, QStringList({"b"}));
  EXPECT_EQ(tamanhos, QList<qint32>({65507}));
  // Beyond MaxSize a message is taken out and dropped; the next one is still read.
  caixa.SetMaxSize(10);
  textos.clear();
  EnviarMensagemMAILSLOT(QStringLiteral("."), nome, QStringLiteral("longa demais"));
  EnviarMensagemMAILSLOT(QStringLiteral("."), nome, QStringLiteral("ok"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !textos.isEmpty(); }, 3000));
  EXPECT_EQ(textos, QStringList({"ok"}));
}

TEST_F(MensagensREDE, AutomaticCodesAreMergedNewestFirst) {
  EXPECT_TRUE(rMesclarAutoCODIGO(QStringLiteral("AC=fCliente=NUM_CLIENTE=12")));
  EXPECT_EQ(lista(), "12;;");
  EXPECT_TRUE(rMesclarAutoCODIGO(QStringLiteral("AC=fCliente=NUM_CLIENTE=15")));
  EXPECT_EQ(lista(), "15;12;;;");
  EXPECT_TRUE(rMesclarAutoCODIGO(QStringLiteral("AC=fCliente=NUM_CLIENTE=15")));
  EXPECT_EQ(lista(), "15;15;12;;;");
  EXPECT_TRUE(rMesclarAutoCODIGO(QStringLiteral("AC=fCliente=NUM_CLIENTE=16")));
  EXPECT_EQ(lista(), "16;15;12;;;");

  // Anything but four well-formed parts changes nothing.
  for (const char* m : {"ac=fCliente=NUM_CLIENTE=17", "AC=fCliente]\nX=NUM=1", "AC=fCliente=NUM_CLIENTE=12a",
                        "AC=fFornec=NUM_CLIENTE=17", "AC=fCliente=CODIGO=17", "AC=fCliente=NUM_CLIENTE=17=1",
                        "AC=fCliente=NUM_CLIENTE=", "AC=fCliente=NUM_CLIENTE=1234567890123456789"})
    EXPECT_FALSE(rMesclarAutoCODIGO(QString::fromUtf8(m))) << m;
  EXPECT_EQ(lista(), "16;15;12;;;");

  // Stored items keep their digits; a long list loses its oldest codes.
  rUTILgravarINI(DirSYS + QStringLiteral("AutoCOD.INI"), QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"),
                 QStringLiteral("1-2;x3;") + QString(300, u'9') + QLatin1Char(';'));
  EXPECT_TRUE(rMesclarAutoCODIGO(QStringLiteral("AC=fCliente=NUM_CLIENTE=5")));
  const QString v = lista();
  EXPECT_TRUE(v.startsWith("5;12;3;999")) << v.toStdString();
  EXPECT_EQ(v.size(), 211);
  EXPECT_TRUE(v.endsWith(";"));
}

// A broadcast reaches this workstation's own slot twice, 70 ms apart.
TEST_F(MensagensREDE, TheBroadcastIsSentTwiceAndMergedByTheReceiver) {
  rMensagemREDEsys(QStringLiteral("AC=fCliente=NUM_CLIENTE=12"));
  ASSERT_TRUE(frmMensagemREDE);
  EXPECT_TRUE(frmMensagemREDE->msMenREDE->Active());
  EXPECT_FALSE(frmMensagemREDE->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return lista() == QStringLiteral("12;12;;;"); }, 3000)) << lista().toStdString();
  // The slot is kept open between broadcasts.
  const qintptr slot = frmMensagemREDE->msMenREDE->Handle();
  rMensagemREDEsys(QStringLiteral("ac=fCliente=NUM_CLIENTE=13"));
  EXPECT_EQ(frmMensagemREDE->msMenREDE->Handle(), slot);
  QTest::qWait(200);
  EXPECT_EQ(lista(), "12;12;;;");
  EXPECT_EQ(frmMensagemREDE->dMenREDE->text(), "ac=fCliente=NUM_CLIENTE=13");
}
