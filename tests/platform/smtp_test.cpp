/*
 * Checks address lists, header encoding and real deliveries to a loopback mail server. conta() and
 * mensagem() supply an account and a message that work, and a test changes just the part it is
 * about. The sending tests compare the client's result with what the server recorded, so a
 * reported success without a delivery, or the reverse, fails.
 */
#include "platform/smtp.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/servidor_smtp.h"

namespace {

using platform::MailAccount;
using platform::MailMessage;

// The server's own certificate serves as the trusted one, which lets the TLS check pass; clearing
// caFile is how a test makes the peer unknown.
MailAccount conta(int porta) {
  MailAccount c;
  c.host = QStringLiteral("127.0.0.1");
  c.port = porta;
  c.user = QStringLiteral("Conta@Exemplo.com");
  c.password = QStringLiteral("segredo");
  c.caFile = certificado("cert.pem");
  c.timeoutMs = 5000;
  return c;
}

// Name, subject and body hold non-ASCII letters, and no-break spaces part the two recipients, so
// one ordinary send covers both encoding and splitting.
MailMessage mensagem() {
  MailMessage m;
  m.fromName = QStringLiteral("Festas São João");
  m.fromAddress = QStringLiteral("conta@exemplo.com");
  m.subject = QStringLiteral("Orçamento-57");
  m.to = QStringLiteral("a@x.com") + QString(3, QChar(0x00A0)) + QStringLiteral("b@y.com");
  m.body = QStringLiteral("Segue o orçamento.\n");
  return m;
}

}  // namespace

TEST(MailAddresses, SplitsOnAnySeparatorAndRefusesWhatIsNoAddress) {
  struct Caso {
    QString lista;
    bool ok;
    QStringList enderecos;
  };
  const QString nbsp(QChar(0x00A0));
  // Blanks, no-break spaces, commas and semicolons all separate, and a run of them or a trailing
  // one adds no empty entry. An empty list is accepted with no addresses, but one bad entry
  // refuses the whole list.
  const Caso casos[] = {
      {"a@x.com" + nbsp + nbsp + "b@y.com", true, {"a@x.com", "b@y.com"}},
      {" a@x.com; b@y.com ,c@z.com.br;", true, {"a@x.com", "b@y.com", "c@z.com.br"}},
      {"", true, {}},
      {"a@x.com; semarroba", false, {}},
      {"a@x.com; <b@y.com>", false, {}},
      {"a@@x.com", false, {}},
      {"a@x.com\r\nBcc: z@z.com", false, {}},
      {"jo\u00E3o@x.com", false, {}},
  };
  for (const Caso& c : casos) {
    QStringList enderecos;
    EXPECT_EQ(platform::mailAddresses(c.lista, enderecos), c.ok) << c.lista.toStdString();
    // After a refusal the output list is not checked, so callers must not count on what it holds.
    if (c.ok) {
      EXPECT_EQ(enderecos, c.enderecos) << c.lista.toStdString();
    }
  }
}

// A line break inside a value would end that header and let the rest be read as a new one, here an
// extra recipient.
TEST(MailCompose, RefusesLineBreaksInEveryHeader) {
  const QString quebra = QStringLiteral("\r\nBcc: z@z.com");
  for (int campo = 0; campo < 4; ++campo) {
    MailMessage m = mensagem();
    // The pointers refer to this round's fresh message, so one field is altered at a time. The
    // index printed on failure follows this order: 2 is the recipient list.
    QString* alvo[] = {&m.subject, &m.fromName, &m.to, &m.replyTo};
    *alvo[campo] += quebra;
    QString erro;
    EXPECT_TRUE(platform::mailCompose(m, &erro).isEmpty()) << campo;
    EXPECT_FALSE(erro.isEmpty()) << campo;
  }
  MailMessage m = mensagem();
  // A bare line feed is refused just like the CR LF pair.
  m.subject = QStringLiteral("Orçamento-57\nBcc: z@z.com");
  EXPECT_TRUE(platform::mailCompose(m).isEmpty());
}

TEST(MailCompose, EncodesNonAsciiHeadersAsUtf8Words) {
  EXPECT_EQ(platform::mailEncodedWord("Pedido-57"), QByteArray("Pedido-57"));
  const QByteArray palavra = platform::mailEncodedWord(QStringLiteral("Orçamento-57"));
  EXPECT_EQ(palavra, "=?UTF-8?B?" + QStringLiteral("Orçamento-57").toUtf8().toBase64() + "?=");
  // A long text is split into several words, each whole and at most 75 characters long.
  const QString longo = QString(40, QChar(0x00E7));
  const QList<QByteArray> palavras = platform::mailEncodedWord(longo).split('\n');
  ASSERT_GT(palavras.size(), 1);
  QString junto;
  for (QByteArray p : palavras) {
    p = p.trimmed();
    EXPECT_LE(p.size(), 75);
    ASSERT_TRUE(p.startsWith("=?UTF-8?B?") && p.endsWith("?="));
    // The prefix takes 10 characters and the ending 2, hence 12 in all. Each word is decoded
    // alone, so a letter cut between two words would come out damaged and the joined text would
    // differ.
    junto += QString::fromUtf8(QByteArray::fromBase64(p.mid(10, p.size() - 12)));
  }
  EXPECT_EQ(junto, longo);
}

TEST(SmtpSend, StartTlsLogsInAndDeliversOneUtf8MessageWithTheExistingFiles) {
  Servidor servidor("starttls");
  ASSERT_GT(servidor.porta(), 0) << "python3-aiosmtpd did not start";
  QTemporaryDir pasta;
  QFile pdf(pasta.filePath("Orcamento-57.PDF"));
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  const QByteArray conteudo("%PDF-1.4 conteúdo do orçamento");
  pdf.write(conteudo);
  // Closing writes out the buffered bytes, so the sender finds the whole file on disk.
  pdf.close();
  MailMessage m = mensagem();
  // The second file does not exist. The message still goes out, with just one attachment counted
  // below.
  m.attachments = {pdf.fileName(), pasta.filePath("nao-existe.JPG")};

  const platform::MailResult r = platform::smtpSend(conta(servidor.porta()), m);
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  ASSERT_EQ(servidor.recebidas(), 1);
  // The sender comes first, then each recipient on its own line.
  EXPECT_EQ(servidor.envelope(1), QByteArray("conta@exemplo.com\na@x.com\nb@y.com\n"));
  const QByteArray texto = servidor.mensagem(1);
  EXPECT_TRUE(texto.contains("Subject: " + platform::mailEncodedWord(m.subject) + "\r\n"));
  EXPECT_TRUE(texto.contains("To: a@x.com, b@y.com\r\n"));
  EXPECT_TRUE(texto.contains("charset=UTF-8"));
  // The body encodes to 28 characters and the attachment to 44, each short enough for one
  // 76-character MIME line, so a plain search finds them. Longer data could be wrapped and missed.
  EXPECT_TRUE(texto.contains(m.body.toUtf8().toBase64()));
  EXPECT_EQ(texto.count("Content-Disposition: attachment"), 1);
  EXPECT_TRUE(texto.contains("filename=\"Orcamento-57.PDF\""));
  EXPECT_TRUE(texto.contains(conteudo.toBase64()));
}

TEST(SmtpSend, RefusesToSendWhatWouldGoInClearOrToAnUnknownPeer) {
  struct Caso {
    const char* modo;
    bool implicito;
    const char* loopbackPLANO;
    bool confiar;
    const char* senha;
    bool ok;
  };
  const Caso casos[] = {
      {"tls", true, "", true, "segredo", true},              // implicit TLS
      {"plain", false, "", true, "segredo", false},          // no STARTTLS offered
      {"plain", false, "127.0.0.1", true, "segredo", true},  // the loopback server named for it
      {"starttls", false, "", false, "segredo", false},      // certificate not trusted
      {"tls", true, "", false, "segredo", false},            // the same with implicit TLS
      {"starttls", false, "", true, "errada", false},        // log-in refused
  };
  for (const Caso& c : casos) {
    // A new server for each case starts the delivery count at zero, which lets it be compared with
    // 1 or 0 below.
    Servidor servidor(c.modo);
    ASSERT_GT(servidor.porta(), 0);
    MailAccount a = conta(servidor.porta());
    a.implicitTls = c.implicito;
    // The two plain cases differ only in this host, so naming it is what permits sending without
    // TLS.
    a.plainLoopbackHost = QString::fromLatin1(c.loopbackPLANO);
    if (!c.confiar) a.caFile.clear();
    a.password = QString::fromLatin1(c.senha);
    const platform::MailResult r = platform::smtpSend(a, mensagem());
    EXPECT_EQ(r.ok, c.ok) << c.modo << " " << c.loopbackPLANO << " " << r.error.toStdString();
    // A refused case must leave nothing delivered, not merely return an error.
    EXPECT_EQ(r.ok ? 1 : 0, servidor.recebidas()) << c.modo;
    EXPECT_EQ(r.ok, r.error.isEmpty());
  }
}

TEST(SmtpSend, AFailedConnectionIsReportedNotThrown) {
  MailAccount a = conta(1);  // nothing listens on port 1
  // The short limit bounds the test if the connection attempt is not refused at once.
  a.timeoutMs = 1000;
  const platform::MailResult r = platform::smtpSend(a, mensagem());
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.isEmpty());
}
