/*
 * Sends mail through a small SMTP server on the loopback, then reads back what that server kept:
 * how many messages came, and the envelope and raw text of each. The send takes its connection
 * data as arguments, but the one host allowed to work without TLS comes from the EMAIL section of
 * the settings. A test therefore writes that setting before a send it expects to succeed. Refusals
 * are checked twice, by the false result and by the server's count staying at zero.
 */
#include "business/correio/tfrmenviaremail.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/arquivos/inifiles.h"
#include "core/seguranca/valoresinternos.h"
#include "tests/support/fixture.h"
#include "tests/support/servidor_smtp.h"

namespace {

class EnviarEmailTest : public SistemaTest {
protected:
  // Sends through the loopback server with the arguments the e-mail form passes.
  bool enviar(const Servidor& s, const QStringList& Linhas, const QString& Assunto, const QString& Destinos,
              const QStringList& Anexos = {}, const QString& Html = QString()) {
    // The last false before Anexos leaves out the POP3 log-in, so port 110 plays no part here;
    // AFailedPopLogInStopsTheSend passes true in that place. The sender is in capitals on purpose,
    // to show in the envelope that it is sent in small letters.
    return rEnviarEMAILsmtp(Linhas, QStringLiteral("Festas São João"), Assunto, Destinos,
                            QStringLiteral("CONTA@exemplo.com"), QString(), QStringLiteral("segredo"),
                            QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"), s.porta(), 110, true, false,
                            false, false, Anexos, Html);
  }
};

// Three no-break spaces, one of the separators a recipient list may have between two addresses.
const QString nbsp3(3, QChar(0x00A0));

}  // namespace

// The attachment list names the PDF twice and a JPG that was never created; one attachment must
// come of it, so a repeated file goes once and an absent one does not stop the send.
TEST_F(EnviarEmailTest, DeliversOneMessageToEachRecipientWithTheFilesThatExist) {
  Servidor s("plain");
  ASSERT_GT(s.porta(), 0) << "python3-aiosmtpd did not start";
  rUTILgravarINIsistema("EMAIL", "SMTPlocalSEMtls", "127.0.0.1");
  QFile pdf(caminho("Orcamento-57.PDF"));
  ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  pdf.write("%PDF-1.4");
  pdf.close();

  ASSERT_TRUE(enviar(s, {"Prezado cliente,", "segue o orçamento."}, QStringLiteral("Orçamento-57"),
                     "a@x.com" + nbsp3 + "b@y.com", {pdf.fileName(), caminho("Orcamento-57.JPG"), pdf.fileName()}));
  ASSERT_EQ(s.recebidas(), 1);
  // One envelope holds both recipients: the sender on the first line, then one address a line.
  EXPECT_EQ(s.envelope(1), QByteArray("conta@exemplo.com\na@x.com\nb@y.com\n"));
  const QByteArray texto = s.mensagem(1);
  EXPECT_EQ(texto.count("Content-Disposition: attachment"), 1);
  // The text is 42 bytes in UTF-8, so its base64 is 56 characters without padding and fits on one
  // 76-character line. A longer text would be wrapped, and this search for an unbroken string
  // would fail.
  EXPECT_TRUE(texto.contains(QStringLiteral("Prezado cliente,\r\nsegue o orçamento.\r\n \r\n").toUtf8().toBase64()));
  EXPECT_TRUE(texto.contains("From: =?UTF-8?B?"));
  EXPECT_FALSE(texto.contains("segredo"));
}

TEST_F(EnviarEmailTest, BodyIsEmptyHtmlTextOrHtmlFile) {
  Servidor s("plain");
  ASSERT_GT(s.porta(), 0);
  rUTILgravarINIsistema("EMAIL", "SMTPlocalSEMtls", "127.0.0.1");
  QFile arquivo(caminho("corpo.html"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("<p>do arquivo</p>");
  arquivo.close();
  struct Caso {
    QStringList linhas;
    QString html;
    QByteArray corpo;
    const char* tipo;
  };
  const Caso casos[] = {
      {{"VAZIO", "ignorada"}, "", "", "text/plain"},
      {{"linha"}, "<b>texto</b>", "<b>texto</b>", "text/html"},
      {{"linha"}, caminho("corpo.html"), "<p>do arquivo</p>", "text/html"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    ASSERT_TRUE(enviar(s, c.linhas, "Pedido-57", "a@x.com", {}, c.html));
    // The cases share one server, which numbers its messages from 1, so the counter must go up
    // once per send.
    const QByteArray texto = s.mensagem(++n);
    EXPECT_TRUE(texto.contains(QByteArray("Content-Type: ") + c.tipo)) << n;
    // The headers end at the first empty line; the 4 skips its two CR LF pairs.
    const QByteArray base = texto.mid(texto.indexOf("\r\n\r\n") + 4).trimmed();
    EXPECT_EQ(QByteArray::fromBase64(base), c.corpo) << n;
  }
}

TEST_F(EnviarEmailTest, RefusesUnsafeMessagesAndServersWithoutTls) {
  Servidor s("plain");
  ASSERT_GT(s.porta(), 0);
  struct Caso {
    const char* semTLS;
    QString assunto;
    QString destinos;
  };
  // Each row spoils one thing and keeps the rest valid, so a refusal can be put down to that one
  // thing. In the fourth row a good address stands beside the bad one, and it must get nothing
  // either.
  const Caso casos[] = {
      {"", "Orçamento-57", "a@x.com"},                           // no STARTTLS: refused
      {"localhost.exemplo.com", "Orçamento-57", "a@x.com"},      // not the host the setting names
      {"127.0.0.1", "Orçamento-57\r\nBcc: z@z.com", "a@x.com"},  // header injection
      {"127.0.0.1", "Orçamento-57", "a@x.com;não é endereço"},   // a bad recipient
      {"127.0.0.1", "Orçamento-57", ""},                         // nobody to send to
  };
  for (const Caso& c : casos) {
    rUTILgravarINIsistema("EMAIL", "SMTPlocalSEMtls", c.semTLS);
    EXPECT_FALSE(enviar(s, {"texto"}, c.assunto, c.destinos)) << c.semTLS << c.assunto.toStdString();
  }
  EXPECT_EQ(s.recebidas(), 0);
}

TEST_F(EnviarEmailTest, ImplicitTlsFollowsTheSenderDomainOfTheSettings) {
  rUTILgravarINIsistema("EMAIL", "DominioTLS1", "@Correio.com");
  rUTILgravarINIsistema("EMAIL", "DominioTLS3", "envio.com.br");
  EXPECT_EQ(rDominiosTLSemail(), QStringList({"correio.com", "envio.com.br"}));
  const struct {
    const char* usuario;
    bool tls;
  } casos[] = {
      {"abc@correio.com", true},
      {"ab@correio.com", false},
      {"VENDAS@ENVIO.COM.BR", true},
      {"abc@outro.com", false},
      {"", false},
  };
  for (const auto& c : casos) EXPECT_EQ(rTLSimplicitoEMAIL(c.usuario), c.tls) << c.usuario;
}

TEST_F(EnviarEmailTest, PasswordComesFromTheValueStore) {
  EXPECT_TRUE(rSenhaEMAILenvio().isEmpty());
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorSENHAemail, QStringLiteral("s3gr3do")));
  EXPECT_EQ(rSenhaEMAILenvio(), QStringLiteral("s3gr3do"));
}

// The SMTP server is running and its host is allowed without TLS, so the failed POP3 log-in is
// what keeps the message from going out.
TEST_F(EnviarEmailTest, AFailedPopLogInStopsTheSend) {
  Servidor s("plain");
  ASSERT_GT(s.porta(), 0);
  rUTILgravarINIsistema("EMAIL", "SMTPlocalSEMtls", "127.0.0.1");
  // Nothing answers POP3 on port 1 of the loopback.
  EXPECT_FALSE(rEnviarEMAILsmtp({"texto"}, "Loja", "Assunto", "a@x.com", "conta@exemplo.com", "", "segredo",
                                "127.0.0.1", "127.0.0.1", s.porta(), 1, true, false, false, true, {}, ""));
  EXPECT_EQ(s.recebidas(), 0);
}
