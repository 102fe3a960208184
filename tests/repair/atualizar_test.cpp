// The update against a loopback HTTPS site with a test certificate and an FTP
// endpoint: only files named in the signed manifest with their size and digest are
// installed, builds are swapped with the old one kept, names leaving the work folder
// are refused and listed, and the repair hand-over gets the password in its
// environment only.
#include "entry/tdigite.h"
#include "platform/wait.h"
#include "repair/ferramentas.h"
#include "tests/repair/saldrix_fixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The test certificate for 127.0.0.1, made once per test program.
QString certificado(const QString& Qual) {
  static QTemporaryDir Pasta;
  static bool Feito = false;
  if (!Feito) {
    Feito = true;
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", Pasta.filePath("chave.pem"), "-out",
                        Pasta.filePath("cert.pem")});
    p.waitForFinished(60000);
  }
  return Pasta.filePath(Qual);
}

// A loopback server of tests/repair/servidores.py.
class Servidor {
public:
  bool iniciar(const QStringList& Argumentos) {
    p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p_.start("/usr/bin/python3", QStringList{SALDRIX_SERVIDORES} + Argumentos);
    if (!p_.waitForStarted(10000)) return false;
    QByteArray Linha;
    for (int i = 0; i < 100 && !Linha.contains('\n'); ++i) {
      p_.waitForReadyRead(100);
      Linha += p_.readAll();
    }
    porta_ = Linha.startsWith("PORT ") ? Linha.mid(5).trimmed().toInt() : 0;
    return porta_ > 0;
  }
  ~Servidor() {
    p_.kill();
    p_.waitForFinished(5000);
  }
  int porta() const { return porta_; }
  // The next line the server prints, within the time given.
  QByteArray linha(int Ms) {
    for (int i = 0; i < Ms / 50 && !p_.canReadLine(); ++i) p_.waitForReadyRead(50);
    return p_.readLine().trimmed();
  }

private:
  QProcess p_;
  int porta_ = 0;
};

}  // namespace

class SaldrixAtualizarTest : public SaldrixTest {
protected:
  void SetUp() override {
    SaldrixTest::SetUp();
    ASSERT_TRUE(Site.isValid());
    ASSERT_TRUE(QFileInfo::exists(certificado("cert.pem")));
    ASSERT_TRUE(https.iniciar({"https", Site.path(), certificado("cert.pem"), certificado("chave.pem")}));
    configurar(DirSYS + "Rodavo2.INI");
  }
  // The update's settings in an INI file.
  void configurar(const QString& INI) {
    rUTILgravarINI(INI, "ATUALIZACAO", "SiteHTTP", QString("https://127.0.0.1:%1").arg(https.porta()));
    rUTILgravarINI(INI, "ATUALIZACAO", "ChavePUBLICA", QString::fromLatin1(chave.publica().toBase64()));
    rUTILgravarINI(INI, "ATUALIZACAO", "CertificadoCA", certificado("cert.pem"));
  }
  QString noSITE(const QString& Nome) {
    return Site.filePath("Downloads/UpDATE/Quintara/" + QString(Nome).replace('\\', '/'));
  }
  // Puts a file on the site and in the manifest; Servido differs from Dados to make the
  // site serve something other than what the manifest vouches for.
  void publicar(const QString& Modo, const QString& Nome, const QByteArray& Dados,
                const QByteArray& Servido = QByteArray(), bool NoSITE = true) {
    Manifesto += linhaMANIFESTO(Modo, Nome, Dados);
    if (NoSITE) gravar(noSITE(Nome), Servido.isNull() ? Dados : Servido);
  }
  void assinar() {
    gravar(noSITE("ManifestoUpDATE.TXT"), Manifesto);
    gravar(noSITE("ManifestoUpDATE.SIG"), chave.assinar(Manifesto));
  }
  TfrmSaldrix& formUPDATE(bool Forcar) {
    TfrmSaldrix& f = criarFORM();
    f.dSENHA->ME->setText("58716925");
    f.cbFORCAR->setChecked(Forcar);
    return f;
  }

  QTemporaryDir Site;
  Servidor https;
  ChaveTESTE chave;
  QByteArray Manifesto;
};

TEST_F(SaldrixAtualizarTest, ModoNormal) {
  const QString W = DirSYS;
  gravar(W + "presente.dll", "local");
  publicar("SEFALTAR", "presente.dll", "do site");
  publicar("SEFALTAR", "falta.dll", "nova dll");
  gravar(W + "sempre.txt", "velho");
  publicar("SEMPRE", "sempre.txt", "novo");
  gravar(W + "kovamar", "build antiga");
  publicar("SEFALTAR", "kovamar.MI", "build nova");
  gravar(W + "BitMAPs/LogoTIPO/Relatori.o/LogoTELA.BMP", "logo do cliente");
  publicar("LOGO", "BitMAPs\\LogoTIPO\\Relatori.o\\LogoTELA.BMP", "logo do site");
  publicar("LISTA", "extra.txt", "extra");
  publicar("LISTA", "naolistado.txt", "nunca");
  publicar("SEMPRE", "AtualizaMAIS.TXT", "antes.txt=-=extra .txt=-=../../fora.txt=-=semassinatura.txt");
  gravar(Site.filePath("Downloads/UpDATE/fora.txt"), "fora");
  gravar(noSITE("semassinatura.txt"), "x");
  gravar(noSITE("antes.txt"), "x");
  gravar(W + "errado.bin", "antes");
  publicar("SEMPRE", "errado.bin", "o conteudo assinado", "outro conteudo");
  gravar(W + "sumiu.txt", "guardado");
  publicar("SEMPRE", "sumiu.txt", "nao existe no site", QByteArray(), false);
  assinar();
  gravar(W + "CAMPOS.INI", "[x]\n");
  rUTILgravarINIsistema("SERVIDOR1", "DirDADOS", "/dados/");
  rUTILgravarINIsistema("SERVIDOR1", "SERVIDOR", "192.168.0.10");
  instalarSTUB("saldrix");

  TfrmSaldrix& f = formUPDATE(false);
  f.sbUpDATE->click();

  EXPECT_EQ(ler(W + "presente.dll"), "local");
  EXPECT_EQ(ler(W + "falta.dll"), "nova dll");
  EXPECT_EQ(ler(W + "sempre.txt"), "novo");
  // The build is swapped, the old one kept.
  EXPECT_EQ(ler(W + "kovamar"), "build nova");
  EXPECT_EQ(ler(W + "kovamar.COPY"), "build antiga");
  EXPECT_TRUE(QFileInfo(W + "kovamar").isExecutable());
  EXPECT_FALSE(QFileInfo::exists(W + "kovamar.MI"));
  // The customer's logo survives in COPIA/.
  EXPECT_EQ(ler(W + "BitMAPs/LogoTIPO/Relatori.o/LogoTELA.BMP"), "logo do site");
  EXPECT_EQ(ler(W + "BitMAPs/LogoTIPO/Relatori.o/COPIA/LogoTELA.BMP"), "logo do cliente");
  // The extra list: the blank dropped, the first piece never fetched, unsafe and
  // unsigned names refused.
  EXPECT_EQ(ler(W + "extra.txt"), "extra");
  EXPECT_FALSE(QFileInfo::exists(W + "antes.txt"));
  EXPECT_FALSE(QFileInfo::exists(W + "naolistado.txt"));
  EXPECT_FALSE(QFileInfo::exists(W + "semassinatura.txt"));
  EXPECT_FALSE(QFileInfo::exists(W + "../../fora.txt"));
  EXPECT_FALSE(QFileInfo::exists(W + "../fora.txt"));
  EXPECT_EQ(f.RecusadosUPDATE, (QStringList{"../../fora.txt", "semassinatura.txt"}));
  // A digest that does not agree and a missing file keep the old ones.
  EXPECT_EQ(ler(W + "errado.bin"), "antes");
  EXPECT_EQ(ler(W + "sumiu.txt"), "guardado");
  EXPECT_FALSE(QFileInfo::exists(W + "COPIA.COPY.CPY"));
  EXPECT_EQ(f.FalhasUPDATE, (QStringList{"errado.bin", "sumiu.txt"}));
  const QString Memo = f.mMENSAGEM->toPlainText();
  EXPECT_TRUE(Memo.contains("errado.bin") && Memo.contains("../../fora.txt")) << Memo.toStdString();
  EXPECT_TRUE(mostrou("HOUVE  FALHAS  NA  ATUALIZAÇÃO"));
  // Settings and caches.
  EXPECT_EQ(lerINI("SERVIDOR0", "MetodoACESSO"), "DATAaccess");
  EXPECT_EQ(lerINI("SERVIDOR0", "TipoARQUIVO"), "ClientDATAset");
  EXPECT_FALSE(QFileInfo::exists(W + "CAMPOS.INI"));
  // A database on a network server gets no repair run.
  platform::pumpFor(500);
  EXPECT_FALSE(QFileInfo::exists(W + "saldrix_filho.log"));
}

TEST_F(SaldrixAtualizarTest, ForcadoGuardaServidoresEPassaAoReparo) {
  const QString W = DirSYS;
  for (int n = 1; n <= 4; ++n) {
    const QString s = QString("SERVIDOR%1").arg(n);
    rUTILgravarINIsistema(s, "DirDADOS", QString("/dados%1/").arg(n));
    rUTILgravarINIsistema(s, "AliasNAME", QString("base%1").arg(n));
    rUTILgravarINIsistema(s, "USUARIO", "Xy1");
    rUTILgravarINIsistema(s, "SENHA", "Zq9");
  }
  rUTILgravarINIsistema("SERVIDOR5", "AliasNAME", "sem pasta");
  gravar(W + "presente.dll", "local");
  publicar("SEFALTAR", "presente.dll", "do site");
  publicar("SEFALTAR", "Rodavo2.INI", "[SISTEMA]\r\nEmpresa=Nova\r\n");
  assinar();
  instalarSTUB("saldrix");

  TfrmSaldrix& f = formUPDATE(true);
  f.sbUpDATE->click();

  EXPECT_EQ(f.FalhasUPDATE, QStringList{});
  EXPECT_EQ(ler(W + "presente.dll"), "do site");
  EXPECT_EQ(lerINI("SISTEMA", "Empresa"), "Nova");
  const QFile::Permissions Modo = QFile::permissions(W + "Rodavo2.INI");
  EXPECT_TRUE(Modo.testFlags(QFile::ReadOwner | QFile::WriteOwner));
  EXPECT_FALSE(Modo & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
  for (int n = 1; n <= 4; ++n) {
    const QString s = QString("SERVIDOR%1").arg(n);
    EXPECT_EQ(lerINI(s, "DirDADOS"), QString("/dados%1/").arg(n));
    EXPECT_EQ(lerINI(s, "AliasNAME"), QString("base%1").arg(n));
    EXPECT_EQ(lerINI(s, "SENHA"), "Zq9");
  }
  EXPECT_TRUE(lerINI("SERVIDOR5", "AliasNAME").isEmpty());
  EXPECT_FALSE(lerINI("ATUALIZACAO", "ChavePUBLICA").isEmpty());
  EXPECT_TRUE(mostrou("SISTEMA  ATUALIZADO  COM  SUCESSO"));
  // SERVIDOR1 has no server: the repair run is started, with the password only in
  // its environment.
  ASSERT_TRUE(platform::pumpUntil([&] { return linhas(W + "saldrix_filho.log").size() >= 3; }, 10000));
  const QStringList Filho = linhas(W + "saldrix_filho.log");
  EXPECT_EQ(Filho[0], "ARGS=CORRIGIR");
  EXPECT_EQ(Filho[1], "SENHA=58716925");
  EXPECT_TRUE(Filho[2].startsWith("CMDLINE=")) << Filho[2].toStdString();
  EXPECT_FALSE(Filho[2].contains("58716925")) << Filho[2].toStdString();
}

TEST_F(SaldrixAtualizarTest, ManifestoSemAssinaturaValidaNadaInstala) {
  publicar("SEFALTAR", "falta.dll", "nova dll");
  assinar();
  gravar(noSITE("ManifestoUpDATE.TXT"), Manifesto + linhaMANIFESTO("SEFALTAR", "outra.dll", "x"));
  gravar(noSITE("outra.dll"), "x");
  TfrmSaldrix& f = criarFORM({"ATUALIZAR", "58716925"});
  f.show();
  ticks(2);
  EXPECT_FALSE(QFileInfo::exists(DirSYS + "falta.dll"));
  EXPECT_FALSE(QFileInfo::exists(DirSYS + "outra.dll"));
  EXPECT_TRUE(lerINI("SERVIDOR0", "MetodoACESSO").isEmpty());
  EXPECT_TRUE(mostrou("HOUVE  FALHAS  NA  ATUALIZAÇÃO"));
  EXPECT_EQ(rSALDRIXcodigoSAIDA(), 1);
  // The form stays open after an update run from the command line.
  EXPECT_EQ(fim.quits, 0);
}

TEST_F(SaldrixAtualizarTest, TextoDeVersaoPorFTP) {
  QTemporaryDir Raiz;
  gravar(Raiz.filePath("web/Downloads/UpDATE/VersaoATUAL.TXT"), "=-=3.1.0.5\r\n");
  Servidor ftp;
  ASSERT_TRUE(ftp.iniciar({"ftp", Raiz.path()}));
  rUTILgravarINIsistema("ATUALIZACAO", "SiteFTP", QString("127.0.0.1:%1").arg(ftp.porta()));
  QString Texto;
  // A server without TLS is refused unless plain FTP is allowed in so many words.
  for (const char* Valor : {"", "N", "talvez"}) {
    rUTILgravarINIsistema("ATUALIZACAO", "FTPsemTLS", Valor);
    EXPECT_FALSE(rUTILlerFTPtexto1("/web/Downloads/UpDATE/", "VersaoATUAL.TXT", DirSYS + "VersaoATUAL.TXT", Texto))
        << Valor;
    EXPECT_FALSE(QFileInfo::exists(DirSYS + "VersaoATUAL.TXT"));
  }
  rUTILgravarINIsistema("ATUALIZACAO", "FTPsemTLS", "S");
  EXPECT_TRUE(rUTILlerFTPtexto1("/web/Downloads/UpDATE/", "VersaoATUAL.TXT", DirSYS + "VersaoATUAL.TXT", Texto));
  EXPECT_EQ(Texto, "=-=3105");
  EXPECT_EQ(ler(DirSYS + "VersaoATUAL.TXT"), "=-=3.1.0.5\r\n");
  EXPECT_FALSE(rUTILlerFTPtexto1("/web/Downloads/UpDATE/", "Falta.TXT", DirSYS + "Falta.TXT", Texto));
  EXPECT_TRUE(Texto.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(DirSYS + "Falta.TXT"));
  // Over HTTPS, a certificate the installation does not trust is refused.
  gravar(noSITE("a.txt"), "a");
  const QString Endereco = QString("https://127.0.0.1:%1/Downloads/UpDATE/Quintara/a.txt").arg(https.porta());
  EXPECT_TRUE(rUTILbaixarHTTP(Endereco, DirSYS + "a.txt"));
  rUTILgravarINIsistema("ATUALIZACAO", "CertificadoCA", "");
  EXPECT_FALSE(rUTILbaixarHTTP(Endereco, DirSYS + "b.txt"));
  EXPECT_FALSE(QFileInfo::exists(DirSYS + "b.txt"));
  EXPECT_FALSE(rUTILbaixarHTTP(QString("http://127.0.0.1:%1/a.txt").arg(https.porta()), DirSYS + "c.txt"));
}

// A site that sends more than the manifest vouches for is cut off at the declared size.
TEST_F(SaldrixAtualizarTest, DownloadStopsAtTheDeclaredSize) {
  const QString Endereco = QString("https://127.0.0.1:%1/Downloads/UpDATE/Quintara/SEMFIM.BIN").arg(https.porta());
  EXPECT_FALSE(rUTILbaixarHTTP(Endereco, DirSYS + "grande.bin", 100000));
  EXPECT_FALSE(QFileInfo::exists(DirSYS + "grande.bin"));
  const QByteArray Enviado = https.linha(20000);
  ASSERT_TRUE(Enviado.startsWith("ENVIADO ")) << Enviado.toStdString();
  EXPECT_LT(Enviado.mid(8).toLongLong(), 8 * 1024 * 1024) << Enviado.toStdString();
  // A file of exactly the size passes; one byte more does not.
  gravar(noSITE("exato.bin"), QByteArray(1000, 'e'));
  const QString Exato = QString("https://127.0.0.1:%1/Downloads/UpDATE/Quintara/exato.bin").arg(https.porta());
  EXPECT_TRUE(rUTILbaixarHTTP(Exato, DirSYS + "exato.bin", 1000));
  EXPECT_FALSE(rUTILbaixarHTTP(Exato, DirSYS + "menor.bin", 999));
  EXPECT_FALSE(QFileInfo::exists(DirSYS + "menor.bin"));

  // In the update, the entry's size is the limit.
  publicar("SEMPRE", "SEMFIM.BIN", "pequeno", QByteArray());
  assinar();
  TfrmSaldrix& f = formUPDATE(false);
  f.sbUpDATE->click();
  EXPECT_FALSE(QFileInfo::exists(DirSYS + "SEMFIM.BIN"));
  for (int Vez = 0; Vez < 2; ++Vez) {
    const QByteArray Linha = https.linha(20000);
    ASSERT_TRUE(Linha.startsWith("ENVIADO ")) << Linha.toStdString();
    EXPECT_LT(Linha.mid(8).toLongLong(), 8 * 1024 * 1024) << Linha.toStdString();
  }
}

// A signed manifest older than the one installed is refused whole; the same or a newer
// one is taken, and the newest installed is remembered.
TEST_F(SaldrixAtualizarTest, AnOlderSignedManifestIsRefused) {
  const struct {
    const char* versao;  // "" for a manifest without a version
    bool instala;
    const char* lembrada;
  } casos[] = {
      {"3.1.0.5", true, "3.1.0.5"},   {"3.1.0.5", true, "3.1.0.5"}, {"3.1.0.10", true, "3.1.0.10"},
      {"3.1.0.9", false, "3.1.0.10"}, {"", false, "3.1.0.10"},      {"4", true, "4"},
  };
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    const QString Nome = QString("arquivo%1.txt").arg(++n);
    Manifesto = c.versao[0] ? QByteArray("VERSAO;") + c.versao + "\n" : QByteArray();
    publicar("SEMPRE", Nome, "conteudo");
    assinar();
    TfrmSaldrix& f = formUPDATE(false);
    f.sbUpDATE->click();
    EXPECT_EQ(QFileInfo::exists(DirSYS + Nome), c.instala);
    EXPECT_EQ(lerINI("ATUALIZACAO", "VersaoMANIFESTO"), c.lembrada);
    if (!c.instala) {
      EXPECT_TRUE(f.mMENSAGEM->toPlainText().contains("MAIS  ANTIGO  QUE  O  INSTALADO"))
          << f.mMENSAGEM->toPlainText().toStdString();
    }
  }
  for (const auto& [a, b, r] : {std::tuple{"1.2", "1.10", -1}, {"2", "1.99", 1}, {"1.0.0", "1", 0}, {"x", "0", 0}})
    EXPECT_EQ(rSALDRIXcompararVERSOES(a, b), r) << a << " " << b;
}
