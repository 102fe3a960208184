#include "ui/sistema/email.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>

#include <optional>

// A stand-in mail program on PATH that writes its arguments, each followed by a NUL,
// and ends with the code it is told.
class Email : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    pathANTES = qgetenv("PATH");
    ASSERT_TRUE(QDir(home.path()).mkpath("bin"));
    bin = home.filePath("bin");
    argumentos = home.filePath("argumentos");
    qputenv("KOVAMAR_EMAIL_ARGS", argumentos.toUtf8());
    qputenv("PATH", bin.toUtf8());
  }
  void TearDown() override {
    qputenv("PATH", pathANTES);
    qunsetenv("KOVAMAR_EMAIL_ARGS");
    SistemaTest::TearDown();
  }
  void programa(int codigo) {
    QFile f(bin + "/xdg-email");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$KOVAMAR_EMAIL_ARGS\"\nexit " + QByteArray::number(codigo) + "\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  }
  // What the stand-in received; null when it did not run.
  std::optional<QStringList> recebidos() const {
    QFile f(argumentos);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QStringList r = QString::fromUtf8(f.readAll()).split(QChar(0));
    r.removeLast();
    return r;
  }

  QByteArray pathANTES;
  QString bin, argumentos;
};

TEST_F(Email, MessageGoesToTheMailClientAsAnArgumentVector) {
  programa(0);
  EXPECT_TRUE(rUTILenviarEMAIL({"Olá", "linha 2"}, "Orçamento 12", {"Fulano@X.COM;", "", "c@d.com"},
                               {"/tmp/a b.pdf", "", "/tmp/c.jpg"}, false, true));
  EXPECT_EQ(recebidos(), (QStringList{"--utf8", "--subject", "Orçamento 12", "--body", "Olá\r\nlinha 2\r\n", "--attach",
                                      "/tmp/a b.pdf", "mailto:fulano@x.com"}));
  EXPECT_TRUE(boxes.requests().isEmpty());

  // No body, no subject; an address cannot become an option or add header fields.
  EXPECT_TRUE(rUTILenviarEMAIL({"ignorada"}, "", {"--x@y.com?bcc=z@w.com", "b@c.com"}, {}, true, false));
  EXPECT_EQ(recebidos(), (QStringList{"--utf8", "mailto:--x@y.com%3Fbcc%3Dz@w.com,b@c.com"}));
}

TEST_F(Email, FailuresAndMissingRecipients) {
  programa(1);
  EXPECT_FALSE(rUTILenviarEMAIL({"x"}, "s", {"a@b.com"}, {}, false, true));
  EXPECT_TRUE(recebidos().has_value());
  EXPECT_TRUE(boxes.requests().isEmpty());  // the client shows its own

  QFile::remove(argumentos);
  EXPECT_FALSE(rUTILenviarEMAIL({"x"}, "s", {"", "  "}, {}, false, true));
  EXPECT_FALSE(recebidos().has_value());  // nothing started
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].text, QString("NÃO  HÁ  EMAIL  DESTINO"));

  boxes.clear();
  QFile::remove(bin + "/xdg-email");
  EXPECT_FALSE(rUTILenviarEMAIL({"x"}, "s", {"a@b.com"}, {}, false, true));
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].caption, "Error");
  EXPECT_EQ(boxes.requests()[0].text, "Erro tentando mandar E-Mail...");
}
