// The e-mail form: what it shows when opened, which files it attaches, the sender
// account it picks, and the two ways out: SMTP through the loopback server and the
// desktop's mail client (a stand-in program on PATH).
#include "app/fv1.h"
#include "business/instalar.h"
#include "business/correio/tfrmdadosemail.h"
#include "core/arquivos/inifiles.h"
#include "core/seguranca/valoresinternos.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftmemo.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/fixture.h"
#include "tests/support/formularios.h"
#include "tests/support/servidor_smtp.h"
#include "platform/smtp.h"
#include "ui/sistema/email.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <ostream>

#include <time.h>

#include "tests/support/textoqt.h"

namespace {

// Three no-break spaces (U+00A0), the separator between two addresses in one recipient string. An
// ordinary space in their place would test other input.
const QString nbsp3(3, QChar(0x00A0));

// What the calling thread has done so far: its CPU time and the bytes it read.
struct TrabalhoTHREAD {
  qint64 cpuNs = 0;
  // Becomes -1 when the io file cannot be opened or has no "rchar" line, so a difference between
  // two samples means something only if both were read.
  qint64 lidos = 0;
};

// The "rchar" line of a /proc io file: bytes read by read calls, from files and
// sockets alike.
qint64 lidosEM(const char* arquivo) {
  QFile io(QString::fromLatin1(arquivo));
  if (!io.open(QIODevice::ReadOnly)) return -1;
  // The prefix "rchar:" is six characters long, so "rchar: 1234" loses it by mid(6), then its
  // blank by trimmed(), and gives 1234.
  for (const QByteArray& l : io.readAll().split('\n'))
    if (l.startsWith("rchar:")) return l.mid(6).trimmed().toLongLong();
  return -1;
}

// Takes one sample, meant to be subtracted from a later one taken by the same thread. The clock
// counts CPU time, so time spent asleep waiting for the server adds nothing to it.
TrabalhoTHREAD trabalhoTHREAD() {
  TrabalhoTHREAD t;
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  // Widened to 64 bits before multiplying, so that the nanoseconds cannot overflow a narrower
  // type: 2 s and 5 ns give 2000000005.
  t.cpuNs = qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
  // thread-self resolves to whichever thread opens it, so the count leaves out what the send's own
  // thread reads.
  t.lidos = lidosEM("/proc/thread-self/io");
  return t;
}

// The bytes read by the whole process, the threads that ended included.
qint64 lidosPROCESSO() { return lidosEM("/proc/self/io"); }
const QString Destinos = QStringLiteral("A@x.com") + nbsp3 + QStringLiteral("b@y.com");

// Gives each test a database with one company, two files to attach, a stored password and a mail
// client that only records its arguments. No sender account is set here: a test that wants SMTP
// starts a server and calls conta(), and without that the desktop button goes to the mail client.
class DadosEMAIL : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    banco = std::make_unique<BancoDECLARADO>(QStringList{"fEmpresa", "fEMAILsORIGEM"}, QList<TabelasLIST>{},
                                             QStringLiteral("email.fdb"));
    // A fatal failure here ends SetUp and GoogleTest skips the test's body, but TearDown still
    // runs.
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
    rInstalarNEGOCIO();
    // The company's name starts with F, and that is why conta() fills "ContaF". Another first
    // letter would make the form look for another account.
    banco->sql(
        "INSERT INTO FEMPRESA (NUM_EMPRESA, RAZ_SOCIAL, FANTASIA, FONE, RUA, BAIRRO, CIDADE, CEP) VALUES "
        "(1, 'Festas São João Ltda', 'Festas São João', '(19) 3232-1000', 'Rua das Flores 10', 'Centro', "
        "'Campinas', '13000-000')");
    pdf = caminho("EMAILs/Orcamento-57.PDF");
    jpg = caminho("EMAILs/Orcamento-57.JPG");
    criar(pdf, "%PDF-1.4");
    criar(jpg, "JPEG");
    // A recognisable password, so that the SMTP test can check that it never appears in the
    // message delivered.
    ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAemail, QStringLiteral("segredo")));
    // The stand-in mail client goes first on PATH.
    pathANTES = qgetenv("PATH");
    ASSERT_TRUE(QDir(home.path()).mkpath("bin"));
    argumentos = home.filePath("argumentos");
    // The script runs as a child process and learns from this inherited variable where to write.
    qputenv("KOVAMAR_EMAIL_ARGS", argumentos.toUtf8());
    QFile f(home.filePath("bin/xdg-email"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each argument is written with a NUL after it, because the body holds spaces and line breaks
    // and no printable separator could keep the arguments apart.
    f.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$KOVAMAR_EMAIL_ARGS\"\n");
    f.close();
    // A file made by QFile is not executable, and the search along PATH would pass over it.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    qputenv("PATH", home.filePath("bin").toUtf8() + ":" + pathANTES);
  }
  void TearDown() override {
    qputenv("PATH", pathANTES);
    qunsetenv("KOVAMAR_EMAIL_ARGS");
    SistemaTest::TearDown();
    delete fV1.data();
    banco.reset();
    rDesconectarTODOSbancos();
  }

  // Opening for writing empties an existing file, which lets a test replace the PDF made by SetUp.
  // The ASSERT returns from this helper only; the caller goes on.
  static void criar(const QString& arquivo, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }
  // The sender account of the letter f on the loopback server.
  static void conta(const Servidor& s, const QString& Conta = QStringLiteral("conta@exemplo.com"), bool semTLS = true) {
    rUTILgravarINIsistema("EMAIL", "HostSMTP", "127.0.0.1");
    // The port is read from the running server, so the server must be started before this call,
    // and the call repeated for each new one.
    rUTILgravarINIsistema("EMAIL", "PortaSMTP", QString::number(s.porta()));
    rUTILgravarINIsistema("EMAIL", "ContaF", Conta);
    // With semTLS false nothing is written, so a value left by an earlier call stays in force
    // unless the test clears it.
    if (semTLS) rUTILgravarINIsistema("EMAIL", "SMTPlocalSEMtls", "127.0.0.1");
  }
  // Returns the global form pointer, so opening twice can give the same form. The JPG goes before
  // the PDF in the call.
  TfrmDadosEMAIL* abrir(const QString& Assunto = QStringLiteral("Orçamento-57")) {
    rShowDadosEMAIL(Assunto, Destinos, jpg, pdf);
    return frmDadosEMAIL;
  }
  // Presses the button and waits for the send to end.
  static void enviar(TfrmDadosEMAIL* f, QPushButton* botao) {
    // The click returns while the send may still be running; the wait keeps the event loop turning
    // until rEnviando() is false, for at most 60 seconds. A send refused at once passes straight
    // through.
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([f] { return !f->rEnviando(); }, 60000));
  }
  // The texts of the boxes raised since the last boxes.clear(), in order.
  QStringList mensagens() const {
    QStringList r;
    for (const auto& p : boxes.requests()) r << p.text;
    return r;
  }
  // No value means that the mail client was never run, since the script creates the file. That is
  // how the tests prove that a message did not go that way.
  std::optional<QStringList> recebidos() const {
    QFile f(argumentos);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QStringList r = QString::fromUtf8(f.readAll()).split(QChar(0));
    // The last argument also ends in NUL, so the split leaves an empty piece at the end: "a", NUL,
    // "b", NUL gives three pieces, of which two are arguments.
    r.removeLast();
    return r;
  }

  std::unique_ptr<BancoDECLARADO> banco;
  QString pdf, jpg, argumentos;
  QByteArray pathANTES;
};

}  // namespace

TEST_F(DadosEMAIL, OpeningShowsRecipientsFilesAndTheCompanyBlockOnce) {
  TfrmDadosEMAIL* f = abrir();
  ASSERT_TRUE(f);
  rConferirFORMULARIO(f, TfrmDadosEMAIL::rControles());
  EXPECT_EQ(f->dmEMAILdestino->SG->rGetCOLnotEMPTY("Email"), QStringList({"a@x.com", "b@y.com"}));
  EXPECT_EQ(f->dFilePDF->ME->rTexto().trimmed(), pdf);
  EXPECT_EQ(f->dFOTO->ME->rTexto().trimmed(), jpg);
  EXPECT_FALSE(f->mEnviando->isVisible());
  // Text left from the first opening, to show that the second one empties the memo and does not
  // add a second company block.
  f->dmCorpoEMAIL->smMEMO->setPlainText("texto antigo");
  abrir();
  const QString bloco = f->mCorpoEMAIL->toPlainText();
  EXPECT_EQ(bloco.count("Festas São João Ltda"), 1);
  // The expected lines come from the row inserted in SetUp: the street is shown in capitals, the
  // other fields as stored, with a line of one space before and after.
  EXPECT_EQ(bloco.split('\n'), QStringList({" ", "Festas São João Ltda", "Fone.: (19) 3232-1000",
                                            "Endereço.: RUA DAS FLORES 10 - Centro - Campinas - Cep.: 13000-000", " "}))
      << bloco.toStdString();
  EXPECT_TRUE(f->dmCorpoEMAIL->smMEMO->toPlainText().isEmpty());
}

TEST_F(DadosEMAIL, AttachmentsFollowTheOptionEachFileOnceAndOnlyIfItExists) {
  TfrmDadosEMAIL* f = abrir();
  // The first row repeats the PDF the form already holds and the second names a missing file, so a
  // list of exactly {pdf, jpg} proves that duplicates and absent files are both dropped.
  f->dsgFILEsANEXOs->SG->rSetCELL(f->dsgFILEsANEXOs->SG->RowINI, "PathFILEanexar", pdf);
  f->dsgFILEsANEXOs->SG->rSetCELL(f->dsgFILEsANEXOs->SG->RowINI + 1, "PathFILEanexar", caminho("nao-existe.txt"));
  struct Caso {
    // A pointer to member lets one loop check each radio button of the same form in turn.
    QRadioButton* TfrmDadosEMAIL::*opcao;
    QStringList anexos;
  } casos[] = {
      {&TfrmDadosEMAIL::rbTODOs, {pdf, jpg}},
      {&TfrmDadosEMAIL::rbXMLePDFeZIP, {pdf}},
      {&TfrmDadosEMAIL::rbPDFeJPG, {pdf, jpg}},
      {&TfrmDadosEMAIL::rbJPG, {jpg}},
      {&TfrmDadosEMAIL::rbTXT, {}},
      {&TfrmDadosEMAIL::rbZIP, {}},
  };
  for (const Caso& c : casos) {
    (f->*c.opcao)->setChecked(true);
    // Run again on the same form for each option, so both lists must be rebuilt each time:
    // leftovers from {pdf, jpg} would spoil the next case, {pdf}.
    f->rIniENVIARemail();
    EXPECT_EQ(f->ANEXOs, c.anexos) << (f->*c.opcao)->text().toStdString();
    EXPECT_EQ(f->EMAILs, QStringList({"a@x.com", "b@y.com"}));
  }
  // The chosen file is missing: neither button sends or says anything.
  f->rbZIP->setChecked(true);
  QTest::mouseClick(f->sbEnviarSMTP, Qt::LeftButton);
  QTest::mouseClick(f->sbEnviarOutLOOK, Qt::LeftButton);
  EXPECT_FALSE(recebidos().has_value());
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_FALSE(f->mEnviando->isVisible());
}

TEST_F(DadosEMAIL, TheAccountFollowsTheCompanysFirstLetter) {
  // The cases fix the rule: accents and case are ignored (É gives e), a digit or an empty name
  // falls back to a, and G gives x.
  struct Caso {
    const char* razao;
    char letra;
  } casos[] = {{"Égua Eventos", 'e'}, {"Gala Festas", 'x'}, {"3 Irmãos", 'a'}, {"festas", 'f'}, {"", 'a'},
               {"Zé Som", 'z'}};
  for (const Caso& c : casos)
    EXPECT_EQ(TfrmDadosEMAIL::rLetraCONTA(QString::fromUtf8(c.razao)), QChar(c.letra)) << c.razao;
  // Accounts are set for E and X but none for A, so "3 Irmãos", whose letter is a, must come back
  // empty and not borrow another letter's account.
  rUTILgravarINIsistema("EMAIL", "ContaE", "e@envio.com");
  rUTILgravarINIsistema("EMAIL", "ContaX", "x@envio.com");
  EXPECT_EQ(TfrmDadosEMAIL::rContaEMAILenvio(QStringLiteral("Égua Eventos")), QStringLiteral("e@envio.com"));
  EXPECT_EQ(TfrmDadosEMAIL::rContaEMAILenvio(QStringLiteral("Gala Festas")), QStringLiteral("x@envio.com"));
  EXPECT_TRUE(TfrmDadosEMAIL::rContaEMAILenvio(QStringLiteral("3 Irmãos")).isEmpty());
}

TEST_F(DadosEMAIL, SmtpSendsOneUtf8MessageToBothRecipientsWithEachFileOnce) {
  Servidor s("plain");
  ASSERT_GT(s.porta(), 0) << "python3-aiosmtpd did not start";
  conta(s);
  TfrmDadosEMAIL* f = abrir();
  // The PDF is now named twice, in its own field and in the grid; the count of two attachments
  // below would be three if it were sent twice.
  f->dsgFILEsANEXOs->SG->rSetCELL(f->dsgFILEsANEXOs->SG->RowINI, "PathFILEanexar", pdf);
  f->rbTODOs->setChecked(true);
  f->dmCorpoEMAIL->smMEMO->setPlainText("Segue o orçamento.");
  enviar(f, f->sbEnviarSMTP);
  ASSERT_EQ(s.recebidas(), 1) << mensagens().join("\n").toStdString();
  // The sender comes first, then the recipients: one delivery addressed to both, not one message
  // for each.
  EXPECT_EQ(s.envelope(1), QByteArray("conta@exemplo.com\na@x.com\nb@y.com\n"));
  const QByteArray m = s.mensagem(1);
  EXPECT_EQ(m.count("Content-Disposition: attachment"), 2);
  // The ç is not ASCII, so the subject has to travel as a base64 encoded word marked as UTF-8.
  EXPECT_TRUE(m.contains("Subject: =?UTF-8?B?" + QStringLiteral("Orçamento-57").toUtf8().toBase64()));
  EXPECT_FALSE(m.contains("segredo"));
  EXPECT_TRUE(f->mEnviando->isVisible());
  EXPECT_EQ(f->mEnviando->text(), QStringLiteral("OK"));
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join("\n").toStdString();
  // A second press sends the same body again.
  enviar(f, f->sbEnviarSMTP);
  ASSERT_EQ(s.recebidas(), 2);
  // Cuts out the text part, from the blank line after its headers to the next "--" of the
  // boundary. Base64 has no hyphen, so the cut cannot come early, and headers that may differ
  // between two sends stay out of the comparison.
  const auto corpo = [](const QByteArray& msg) {
    const qsizetype i = msg.indexOf("\r\n\r\n", msg.indexOf("text/plain"));
    return msg.mid(i, msg.indexOf("--", i) - i);
  };
  EXPECT_EQ(corpo(s.mensagem(2)), corpo(m));
  // The timer hides the state.
  f->TimerEMAIL.tick();
  EXPECT_FALSE(f->mEnviando->isVisible());
}

TEST_F(DadosEMAIL, RefusedSendsShowAnErrorAndNeverOk) {
  struct Caso {
    const char* nome;
    // The first case carries a line break followed by "Bcc:", which would become a header of its
    // own if the subject were written as it stands, so the send has to be refused.
    QString assunto;
    QString conta;
    bool semTLS;
    bool configurada;
  } casos[] = {
      {"line break in subject", "Orçamento-57\r\nBcc: z@z.com", "conta@exemplo.com", true, true},
      {"every account refused", "Orçamento-57", "outra@exemplo.com", true, true},
      {"no STARTTLS on 587", "Orçamento-57", "conta@exemplo.com", false, true},
      {"no account set", "Orçamento-57", "", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Servidor s("plain");
    ASSERT_GT(s.porta(), 0);
    // The settings outlast each round, and the first two cases allow sending without TLS to this
    // host. Without this reset the third case, which expects a refusal for lack of STARTTLS, would
    // inherit that permission.
    rUTILgravarINIsistema("EMAIL", "SMTPlocalSEMtls", "");
    conta(s, c.conta, c.semTLS);
    rUTILgravarINIsistema("EMAIL", "ContaRESERVA1", c.configurada ? "mais@exemplo.com" : "");
    // Must follow conta(), which writes the host again.
    if (!c.configurada) rUTILgravarINIsistema("EMAIL", "HostSMTP", "");
    boxes.clear();
    TfrmDadosEMAIL* f = abrir(c.assunto);
    enviar(f, f->sbEnviarSMTP);
    EXPECT_EQ(s.recebidas(), 0);
    EXPECT_TRUE(f->mEnviando->isVisible());
    EXPECT_NE(f->mEnviando->text(), QStringLiteral("OK"));
    // One box for the whole send, even when both the main and the reserve account were tried.
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith(c.configurada ? "NÃO  FOI  POSSIVEL  ENVIAR" : "NENHUMA  CONTA"))
        << mensagens()[0].toStdString();
  }
}

TEST_F(DadosEMAIL, TheMailClientGetsSubjectFilesAndRecipientsUnlessAnAccountSendsDirectly) {
  TfrmDadosEMAIL* f = abrir();
  QTest::mouseClick(f->sbEnviarOutLOOK, Qt::LeftButton);
  const std::optional<QStringList> r = recebidos();
  ASSERT_TRUE(r.has_value());
  // The arguments by position: 0 to 2 are checked here, 4 is the body, and the files start at 5,
  // followed by a single mailto with both addresses.
  EXPECT_EQ(r->mid(0, 3), QStringList({"--utf8", "--subject", "Orçamento-57"}));
  EXPECT_EQ(r->mid(5), QStringList({"--attach", pdf, "--attach", jpg, "mailto:a@x.com,b@y.com"}));
  EXPECT_TRUE(r->value(4).contains("Festas São João Ltda"));

  // With a sender account the message goes out unseen by SMTP.
  QFile::remove(argumentos);
  Servidor s("plain");
  ASSERT_GT(s.porta(), 0);
  conta(s);
  enviar(f, f->sbEnviarOutLOOK);
  EXPECT_FALSE(recebidos().has_value());
  EXPECT_EQ(s.recebidas(), 1);
  EXPECT_EQ(f->mEnviando->text(), QStringLiteral("OK"));
  EXPECT_TRUE(mensagens().isEmpty());

  // A direct send that fails says so, as the SMTP button does.
  rUTILgravarINIsistema("EMAIL", "ContaF", "outra@exemplo.com");
  enviar(f, f->sbEnviarOutLOOK);
  EXPECT_EQ(s.recebidas(), 1);
  EXPECT_FALSE(recebidos().has_value());
  EXPECT_EQ(f->mEnviando->text(), QStringLiteral("Email  NÃO  enviado"));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].startsWith("NÃO  FOI  POSSIVEL  ENVIAR")) << mensagens()[0].toStdString();
}

TEST_F(DadosEMAIL, TextOnlySendsTheTextWithoutFilesByEitherButton) {
  TfrmDadosEMAIL* f = abrir();
  f->rbTXT->setChecked(true);
  f->dmCorpoEMAIL->smMEMO->setPlainText("Confirmamos a data.");
  // Clicked before any account is set, so this button uses the mail client. An empty attachment
  // list does not stop the send with this option, unlike the ZIP option with no file.
  QTest::mouseClick(f->sbEnviarOutLOOK, Qt::LeftButton);
  const std::optional<QStringList> r = recebidos();
  ASSERT_TRUE(r.has_value());
  EXPECT_FALSE(r->contains("--attach"));
  EXPECT_TRUE(r->value(4).contains("Confirmamos a data.")) << r->join(" | ").toStdString();
  EXPECT_EQ(r->last(), "mailto:a@x.com,b@y.com");

  Servidor s("plain");
  ASSERT_GT(s.porta(), 0);
  conta(s);
  enviar(f, f->sbEnviarSMTP);
  ASSERT_EQ(s.recebidas(), 1) << mensagens().join("\n").toStdString();
  const QByteArray m = s.mensagem(1);
  EXPECT_EQ(m.count("Content-Disposition: attachment"), 0);
  const qsizetype i = m.indexOf("\r\n\r\n", m.indexOf("text/plain"));
  // The text part arrives in base64 broken into lines; the line ends are removed and the rest
  // decoded before looking for the words.
  const QByteArray corpo = QByteArray::fromBase64(m.mid(i, m.indexOf("--", i) - i).replace("\r\n", ""));
  EXPECT_TRUE(QString::fromUtf8(corpo).contains("Confirmamos a data.")) << corpo.toStdString();
  EXPECT_EQ(f->mEnviando->text(), QStringLiteral("OK"));
}

TEST_F(DadosEMAIL, ASlowServerNeverFreezesTheScreenAndTheSendCanBeCancelled) {
  // In this mode the server keeps each message until soltar() is called with its number, which
  // lets the test look at the form in the middle of a send.
  Servidor s("hold");
  ASSERT_GT(s.porta(), 0);
  conta(s);
  // A second account makes the state read "1 de 2", and gives the cancelled send another account
  // that it must not go on to.
  rUTILgravarINIsistema("EMAIL", "ContaRESERVA1", "mais@exemplo.com");
  TfrmDadosEMAIL* f = abrir();
  // The press comes back while the server holds the message: the state names the
  // account, and the send buttons give way to the cancel button.
  QTest::mouseClick(f->sbEnviarSMTP, Qt::LeftButton);
  ASSERT_TRUE(f->rEnviando());
  EXPECT_TRUE(f->sbCancelarENVIO->isVisible());
  EXPECT_FALSE(f->sbEnviarSMTP->isVisible());
  EXPECT_TRUE(f->mEnviando->text().startsWith("Enviando  email\nconta  1  de  2"))
      << f->mEnviando->text().toStdString();
  QTest::mouseClick(f->sbEnviarSMTP, Qt::LeftButton);  // a second press meanwhile starts nothing
  // While the server keeps the message the screen goes on answering.
  ASSERT_TRUE(QTest::qWaitFor([&s] { return s.segurando(1); }, 60000));
  bool atendeu = false;
  // A queued call runs only when the event loop of the form's thread comes round, so its arrival
  // while rEnviando() is still true shows that the screen is not blocked.
  QMetaObject::invokeMethod(
      f, [&atendeu] { atendeu = true; }, Qt::QueuedConnection);
  EXPECT_TRUE(QTest::qWaitFor([&atendeu] { return atendeu; }, 60000));
  EXPECT_TRUE(f->rEnviando());
  s.soltar(1);
  EXPECT_TRUE(QTest::qWaitFor([f] { return !f->rEnviando(); }, 60000));
  EXPECT_EQ(s.recebidas(), 1);
  // A second message held here would mean that the press made during the send had started another
  // one.
  EXPECT_FALSE(s.segurando(2));
  EXPECT_EQ(f->mEnviando->text(), QStringLiteral("OK"));
  EXPECT_FALSE(f->sbCancelarENVIO->isVisible());
  EXPECT_TRUE(f->sbEnviarSMTP->isVisible());

  // Cancelled while the server holds the message: the send ends without its answer,
  // the connection is closed, no other account is tried, and no box is raised.
  QTest::mouseClick(f->sbEnviarOutLOOK, Qt::LeftButton);
  ASSERT_TRUE(f->rEnviando());
  ASSERT_TRUE(QTest::qWaitFor([&s] { return s.segurando(2); }, 60000));
  QTest::mouseClick(f->sbCancelarENVIO, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([f] { return !f->rEnviando(); }, 60000));
  EXPECT_TRUE(QTest::qWaitFor([&s] { return s.fechada(2); }, 60000));
  EXPECT_EQ(s.recebidas(), 1);
  // The third message would be the attempt with the reserve account.
  EXPECT_FALSE(s.segurando(3));
  EXPECT_EQ(f->mEnviando->text(), QStringLiteral("Envio  cancelado"));
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join("\n").toStdString();
  EXPECT_FALSE(recebidos().has_value());
}

TEST_F(DadosEMAIL, ALargeAttachmentWithFourAccountsNeverFreezesTheScreen) {
  Servidor s("hold");
  ASSERT_GT(s.porta(), 0);
  conta(s);
  for (const char* reserva : {"ContaRESERVA1", "ContaRESERVA2", "ContaRESERVA3"})
    rUTILgravarINIsistema("EMAIL", reserva, QString::fromLatin1(reserva).toLower() + "@exemplo.com");
  QByteArray grande(8 * 1024 * 1024, '\0');
  // Fills the 8 MiB with varying bytes, so that the start of the file can be recognised in the
  // message: byte 0 is 0 and byte 1 is 7919 >> 3 = 989, which keeps its low eight bits, 221.
  for (qsizetype i = 0; i < grande.size(); ++i) grande[i] = char((i * 7919) >> 3);
  // Replaces the small PDF under the same path before the form opens.
  criar(pdf, grande);
  TfrmDadosEMAIL* f = abrir();
  // What reading and encoding the files costs this thread, for comparison.
  platform::MailMessage m;
  m.fromAddress = QStringLiteral("conta@exemplo.com");
  m.to = QStringLiteral("a@x.com");
  m.attachments = QStringList{pdf, jpg};
  const TrabalhoTHREAD antesCOMPOR = trabalhoTHREAD();
  // Base64 turns 3 bytes into 4 characters, so a message that really holds the file is larger than
  // the file itself.
  ASSERT_GT(platform::mailCompose(m).size(), grande.size());
  const qint64 compor = trabalhoTHREAD().cpuNs - antesCOMPOR.cpuNs;

  // The message with its files is made by the send's thread: the press costs the
  // screen's thread less than composing, and until the server holds the message whole
  // the screen's thread reads none of the large file.
  const TrabalhoTHREAD antes = trabalhoTHREAD();
  const qint64 lidosANTES = lidosPROCESSO();
  QTest::mouseClick(f->sbEnviarSMTP, Qt::LeftButton);
  const qint64 clique = trabalhoTHREAD().cpuNs - antes.cpuNs;
  ASSERT_TRUE(f->rEnviando());
  ASSERT_TRUE(QTest::qWaitFor([&s] { return s.segurando(1); }, 60000));
  const TrabalhoTHREAD durante = trabalhoTHREAD();
  EXPECT_LT(clique, compor) << "composing costs " << compor << " ns";
  // An eighth of the file, 1 MiB, leaves room for the small reads of the event loop and of these
  // samples, yet is far below what reading the file would add.
  EXPECT_LT(durante.lidos - antes.lidos, grande.size() / 8);
  EXPECT_GE(lidosPROCESSO() - lidosANTES, grande.size()) << "the send reads the file";
  s.soltar(1);
  EXPECT_TRUE(QTest::qWaitFor([f] { return !f->rEnviando(); }, 60000));
  ASSERT_EQ(s.recebidas(), 1);
  EXPECT_EQ(f->mEnviando->text(), QStringLiteral("OK"));
  const QByteArray texto = s.mensagem(1);
  // 57 bytes encode to exactly 76 characters, one full MIME line with no padding, so the piece
  // sought is not split by a line break.
  EXPECT_TRUE(texto.contains(grande.left(57).toBase64())) << "the large file is attached";
}

TEST_F(DadosEMAIL, ClosingTheProgramDuringASendStopsIt) {
  Servidor s("hold");
  ASSERT_GT(s.porta(), 0);
  conta(s);
  TfrmDadosEMAIL* f = abrir();
  QTest::mouseClick(f->sbEnviarSMTP, Qt::LeftButton);
  ASSERT_TRUE(f->rEnviando());
  ASSERT_TRUE(QTest::qWaitFor([&s] { return s.segurando(1); }, 60000));
  // The form goes without waiting for the server's answer: the connection is closed
  // while the message is still held, and nothing is delivered.
  delete f;
  EXPECT_FALSE(frmDadosEMAIL);
  EXPECT_TRUE(QTest::qWaitFor([&s] { return s.fechada(1); }, 60000));
  EXPECT_EQ(s.recebidas(), 0);
}
