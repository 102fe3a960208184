// The mailslot over UDP on loopback, and the merge of automatic codes into AutoCOD.INI.
#include "tests/entry/entrada_fixture.h"
#include "tests/support/logcapturado.h"

#include "core/arquivos/inifiles.h"
#include "entry/rede/mensagemrede.h"
#include "entry/rede/tmdmailslot.h"
#include "entry/tme.h"
#include "platform/inifile.h"

#include "core/seguranca/valoresinternos.h"
#include "core/texto/texttools.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUdpSocket>

#include <memory>
#include <vector>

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

TEST_F(MensagensREDE, ASlotTakesUtf16MessagesAndIsSharedByTheCopiesOfOneMachine) {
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
  EXPECT_TRUE(QTest::qWaitFor([&] { return !textos.isEmpty(); }, 60000));
  EXPECT_EQ(textos, QStringList({QStringLiteral("Olá, ação")}));
  EXPECT_EQ(tamanhos, QList<qint32>({2 * 9 + 2}));

  // The same name in another case keeps the slot as it is.
  const qintptr antes = caixa.Handle();
  caixa.SetSlot(nome.toUpper());
  EXPECT_EQ(caixa.Handle(), antes);

  // Every copy of this machine that opens the name hears what is sent to this machine;
  // a program that does not share the port keeps the slot from opening.
  TmdMailSlot outra;
  outra.SetSlot(nome);
  ASSERT_NO_THROW(outra.Open());
  QStringList daOUTRA;
  outra.OnMessageAvail = [&](QObject*, const QString& m) { daOUTRA << m; };
  textos.clear();
  EXPECT_TRUE(EnviarMensagemMAILSLOT(QStringLiteral("."), nome, QStringLiteral("para as duas")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !textos.isEmpty() && !daOUTRA.isEmpty(); }, 60000));
  EXPECT_EQ(textos, QStringList({"para as duas"}));
  EXPECT_EQ(daOUTRA, QStringList({"para as duas"}));
  outra.Close();
  {
    QUdpSocket exclusivo;
    const QString ocupado = nome + QStringLiteral("x");
    ASSERT_TRUE(
        exclusivo.bind(QHostAddress::AnyIPv4, TmdMailSlot::rPortaSLOT(ocupado), QAbstractSocket::DontShareAddress));
    outra.SetSlot(ocupado);
    EXPECT_THROW(
        try { outra.Open(); } catch (const EmdMailSlot& e) {
          EXPECT_STREQ(e.what(), "Mailslot already exists");
          throw;
        },
        EmdMailSlot);
  }
  outra.SetSlot(QStringLiteral("../x"));
  EXPECT_THROW(
      try { outra.Open(); } catch (const EmdMailSlot& e) {
        EXPECT_STREQ(e.what(), "Bad mailslot name");
        throw;
      },
      EmdMailSlot);
  EXPECT_FALSE(outra.Active());

  // The largest text a signed datagram carries is sent and read whole; one more
  // character is refused.
  textos.clear();
  tamanhos.clear();
  EXPECT_FALSE(EnviarMensagemMAILSLOT(QStringLiteral("."), nome, QString(32727, u'x')));
  const QString maior = QString(32725, u'x') + QStringLiteral("b");
  EXPECT_TRUE(EnviarMensagemMAILSLOT(QStringLiteral("."), nome, maior));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !textos.isEmpty(); }, 60000));
  EXPECT_EQ(textos, QStringList({maior}));
  EXPECT_EQ(tamanhos, QList<qint32>({TmdMailSlot::MaiorMENSAGEM}));
  // Beyond MaxSize a message is taken out and dropped; the next one is still read.
  caixa.SetMaxSize(10);
  textos.clear();
  EnviarMensagemMAILSLOT(QStringLiteral("."), nome, QStringLiteral("longa demais"));
  EnviarMensagemMAILSLOT(QStringLiteral("."), nome, QStringLiteral("ok"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !textos.isEmpty(); }, 60000));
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

  // Stored items keep their digits; a long list loses its oldest codes whole, never a
  // piece of one that would read as another code.
  QString longa = QStringLiteral("1-2;x3;");
  for (int i = 0; i < 30; ++i) longa += QString::number(10000000 + i) + QLatin1Char(';');
  rUTILgravarINI(DirSYS + QStringLiteral("AutoCOD.INI"), QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"),
                 longa);
  EXPECT_TRUE(rMesclarAutoCODIGO(QStringLiteral("AC=fCliente=NUM_CLIENTE=5")));
  const QString v = lista();
  EXPECT_TRUE(v.startsWith("5;12;3;10000000;10000001;")) << v.toStdString();
  EXPECT_LE(v.size(), 211);
  EXPECT_TRUE(v.endsWith(";;"));
  const QStringList itens = v.chopped(2).split(u';');
  EXPECT_EQ(itens.size(), 3 + 22);
  for (qsizetype i = 3; i < itens.size(); ++i) EXPECT_EQ(itens[i], QString::number(10000000 + i - 3));
  // An item too long for the list is left out rather than cut.
  rUTILgravarINI(DirSYS + QStringLiteral("AutoCOD.INI"), QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"),
                 QStringLiteral("7;") + QString(300, u'9') + QLatin1Char(';'));
  EXPECT_TRUE(rMesclarAutoCODIGO(QStringLiteral("AC=fCliente=NUM_CLIENTE=8")));
  EXPECT_EQ(lista(), "8;7;;");
}

// A broadcast reaches this workstation's own slot twice, 70 ms apart.
TEST_F(MensagensREDE, TheBroadcastIsSentTwiceAndMergedByTheReceiver) {
  rMensagemREDEsys(QStringLiteral("AC=fCliente=NUM_CLIENTE=12"));
  ASSERT_TRUE(frmMensagemREDE);
  EXPECT_TRUE(frmMensagemREDE->msMenREDE->Active());
  EXPECT_FALSE(frmMensagemREDE->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return lista() == QStringLiteral("12;12;;;"); }, 60000)) << lista().toStdString();
  // The slot is kept open between broadcasts.
  const qintptr slot = frmMensagemREDE->msMenREDE->Handle();
  rMensagemREDEsys(QStringLiteral("ac=fCliente=NUM_CLIENTE=13"));
  EXPECT_EQ(frmMensagemREDE->msMenREDE->Handle(), slot);
  QTest::qWait(200);
  EXPECT_EQ(lista(), "12;12;;;");
  EXPECT_EQ(frmMensagemREDE->dMenREDE->text(), "ac=fCliente=NUM_CLIENTE=13");
}

// Another program holding the port without sharing it: the broadcasts still go out, the
// log and the user hear of it once, and once the port is free a broadcast opens it.
TEST_F(MensagensREDE, APortHeldByAnotherProgramIsReportedOnceAndTheProgramGoesOn) {
  LogCAPTURADO log;
  const quint16 porta = TmdMailSlot::rPortaSLOT(TfrmMensagemREDE::rNomeSLOT());
  {
    QUdpSocket outroUSUARIO;
    ASSERT_TRUE(outroUSUARIO.bind(QHostAddress::AnyIPv4, porta, QAbstractSocket::DontShareAddress));
    for (int i = 0; i < 3; ++i) rMensagemREDEsys(QStringLiteral("AC=fCliente=NUM_CLIENTE=%1").arg(20 + i));
    ASSERT_TRUE(frmMensagemREDE);
    EXPECT_FALSE(frmMensagemREDE->msMenREDE->Active());
    // What the other program hears shows the broadcasts went out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outroUSUARIO.hasPendingDatagrams(); }, 60000));
  }
  QStringList avisos;
  for (const auto& p : boxes.requests()) avisos << p.text;
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(
      avisos[0].startsWith(QStringLiteral("A  PORTA  %1  DAS  MENSAGENS  ENTRE  ESTAÇÕES  ESTÁ  EM  USO").arg(porta)))
      << avisos[0].toStdString();
  QStringList linhas;
  for (const QString& l : log.linhas())
    if (l.contains(QStringLiteral("não abriu"))) linhas << l;
  ASSERT_EQ(linhas.size(), 1);
  EXPECT_TRUE(linhas[0].contains(QStringLiteral("Mailslot already exists"))) << linhas[0].toStdString();

  rMensagemREDEsys(QStringLiteral("AC=fCliente=NUM_CLIENTE=30"));
  EXPECT_TRUE(frmMensagemREDE->msMenREDE->Active());
  EXPECT_TRUE(QTest::qWaitFor([&] { return lista().startsWith(QStringLiteral("30;")); }, 60000))
      << lista().toStdString();
  EXPECT_EQ(boxes.requests().size(), 1);
}

// Only a datagram signed with this installation's key, for this slot, stamped near now
// and not seen before reaches the program: forged codes no longer move the numbering.
TEST_F(MensagensREDE, OnlySignedFreshMessagesAreTaken) {
  TfrmMensagemREDE form;
  form.msMenREDE->SetSlot(QStringLiteral("estacao%1").arg(QCoreApplication::applicationPid()));
  form.msMenREDE->SetActive(true);
  const QString slot = form.msMenREDE->Slot();
  const quint16 porta = TmdMailSlot::rPortaSLOT(slot);
  const qint64 agora = QDateTime::currentMSecsSinceEpoch();
  const QString texto = QStringLiteral("AC=fCliente=NUM_CLIENTE=41");
  const QByteArray valido = rDatagramaMAILSLOT(slot, texto, agora);

  QByteArray semASSINATURA;
  for (QChar c : texto) semASSINATURA.append(char(c.unicode())).append('\0');
  semASSINATURA.append(2, '\0');
  QByteArray alterado = valido;
  alterado[texto.size() * 2 - 2] = '9';  // the code's last digit
  QByteArray outraCHAVE = valido;
  outraCHAVE[outraCHAVE.size() - 1] = char(outraCHAVE.back() ^ 1);
  struct {
    const char* caso;
    QByteArray dados;
  } const recusados[] = {
      {"unsigned", semASSINATURA},
      {"text changed after signing", alterado},
      {"digest of another key", outraCHAVE},
      {"signed for another slot", rDatagramaMAILSLOT(slot + QStringLiteral("x"), texto, agora)},
      {"stale", rDatagramaMAILSLOT(slot, texto, agora - 10 * 60 * 1000)},
      {"from the future", rDatagramaMAILSLOT(slot, texto, agora + 10 * 60 * 1000)},
      {"truncated", valido.left(valido.size() - 1)},
      {"empty", QByteArray()},
  };
  QUdpSocket bruto;
  QString lido;
  for (const auto& r : recusados) {
    EXPECT_FALSE(rConferirDatagramaMAILSLOT(slot, r.dados, agora, lido)) << r.caso;
    bruto.writeDatagram(r.dados, QHostAddress::LocalHost, porta);
  }
  ASSERT_TRUE(rConferirDatagramaMAILSLOT(slot, valido, agora, lido));
  EXPECT_EQ(lido, texto);
  // The valid one arrives; its replay does not.
  bruto.writeDatagram(valido, QHostAddress::LocalHost, porta);
  bruto.writeDatagram(valido, QHostAddress::LocalHost, porta);
  bruto.writeDatagram(rDatagramaMAILSLOT(slot, QStringLiteral("AC=fCliente=NUM_CLIENTE=42"), agora),
                      QHostAddress::LocalHost, porta);
  EXPECT_TRUE(QTest::qWaitFor([&] { return lista() == QStringLiteral("42;41;;;"); }, 60000)) << lista().toStdString();
  QTest::qWait(100);
  EXPECT_EQ(lista(), "42;41;;;");
  EXPECT_EQ(form.dMenREDE->text(), "AC=fCliente=NUM_CLIENTE=42");
}

// A refused message is logged on one line whatever it holds.
TEST_F(MensagensREDE, RefusedMessagesAreLoggedOnOneLine) {
  LogCAPTURADO log;
  EXPECT_FALSE(rMesclarAutoCODIGO(QStringLiteral("AC=fCliente=NUM_CLIENTE=1\r\n2026-01-01 login ADMIN ok\u2028x")));
  const QStringList linhas = log.linhas();
  ASSERT_EQ(linhas.size(), 1);
  EXPECT_FALSE(linhas[0].contains(u'\n') || linhas[0].contains(u'\r') || linhas[0].contains(QChar(0x2028)))
      << linhas[0].toStdString();
  EXPECT_TRUE(linhas[0].contains(QStringLiteral("=1\\x0d\\x0a2026"))) << linhas[0].toStdString();
  EXPECT_EQ(rUTILtextoPARAlog(QString(200, u'a'), 10), QString(10, u'a') + QChar(0x2026));
}

// A flood of forged datagrams is read and dropped off the main thread: the real
// messages sent meanwhile all arrive, and what reaches the main thread is bounded.
TEST_F(MensagensREDE, AFloodNeitherHidesRealMessagesNorFloodsTheProgram) {
  TmdMailSlot caixa;
  caixa.SetSlot(QStringLiteral("inundado%1").arg(QCoreApplication::applicationPid()));
  caixa.SetActive(true);
  QStringList textos;
  QSet<Qt::HANDLE> threads;
  caixa.OnMessageAvail = [&](QObject*, const QString& m) {
    textos << m;
    threads.insert(QThread::currentThreadId());
  };
  const quint16 porta = TmdMailSlot::rPortaSLOT(caixa.Slot());
  QUdpSocket bruto;
  const QByteArray lixo(200, 'A');
  QStringList enviados;
  // Rounds of forged datagrams with a real message in each; the pauses only keep the
  // kernel's receive buffer from overflowing on a loaded machine.
  for (int rodada = 0; rodada < 10; ++rodada) {
    for (int i = 0; i < 400; ++i) {
      bruto.writeDatagram(lixo, QHostAddress::LocalHost, porta);
      if (i == 200) {
        enviados << QStringLiteral("real %1").arg(rodada);
        ASSERT_TRUE(EnviarMensagemMAILSLOT(QStringLiteral("."), caixa.Slot(), enviados.back()));
      }
    }
    QThread::msleep(20);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return textos.size() == enviados.size(); }, 60000)) << textos.size();
  EXPECT_EQ(textos, enviados);
  EXPECT_EQ(threads, QSet<Qt::HANDLE>{QThread::currentThreadId()});

  // Signed messages beyond the burst are dropped at the rate's bound.
  // What gets through is the burst and the rate over the time the sending took, however
  // long the machine made it.
  textos.clear();
  QElapsedTimer relogio;
  relogio.start();
  for (int i = 0; i < 1500; ++i) EnviarMensagemMAILSLOT(QStringLiteral("."), caixa.Slot(), QString::number(i));
  EXPECT_TRUE(QTest::qWaitFor([&] { return textos.size() >= TmdMailSlot::RajadaMENSAGENS / 2; }, 60000));
  const qint64 passados = relogio.elapsed();
  EXPECT_LE(textos.size(), TmdMailSlot::RajadaMENSAGENS + TmdMailSlot::TaxaMENSAGENS * (passados / 1000.0 + 1));
}

// Two copies of the program on one machine both hear a workstation's broadcast.
TEST_F(MensagensREDE, TwoProgramsOfOneMachineBothListen) {
  rUTILgravarVALORinterno(ValorCHAVEmensagens, QStringLiteral("chave do escritório"));
  const QString slot = QStringLiteral("kovamar%1").arg(QCoreApplication::applicationPid());
  QString porta;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("MailslotPORTA"), porta);
  std::vector<std::unique_ptr<QProcess>> copias;
  std::vector<std::unique_ptr<QTemporaryDir>> pastas;
  for (int i = 0; i < 2; ++i) {
    pastas.push_back(std::make_unique<QTemporaryDir>());
    // Each copy keeps its values in its own folder: the key is set there too.
    ASSERT_TRUE(QFile::copy(rUTILarquivoVALORESinternos(), pastas.back()->filePath("ValoresINTERNOs.INI")));
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(MENSAGEM_PEER_PROGRAM), {pastas.back()->path(), porta, slot, "1", "8000"});
    ASSERT_TRUE(p->waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->canReadLine() || p->state() != QProcess::Running; }, 60000));
    EXPECT_EQ(p->readLine().trimmed(), "pronto");
    copias.push_back(std::move(p));
  }
  // A forged code first: neither copy takes it.
  QUdpSocket bruto;
  const QString forjado = QStringLiteral("AC=fCliente=NUM_CLIENTE=99");
  QByteArray semASSINATURA;
  for (QChar c : forjado) semASSINATURA.append(char(c.unicode())).append('\0');
  bruto.writeDatagram(semASSINATURA + QByteArray(2, '\0'), QHostAddress(QStringLiteral("127.255.255.255")),
                      TmdMailSlot::rPortaSLOT(slot));
  ASSERT_TRUE(EnviarMensagemMAILSLOT(QStringLiteral("*"), slot, QStringLiteral("AC=fCliente=NUM_CLIENTE=17")));
  for (auto& p : copias) {
    ASSERT_TRUE(p->waitForFinished(10000));
    EXPECT_EQ(p->exitCode(), 0);
    EXPECT_EQ(p->readAll().trimmed(), "17;;");
  }
}
