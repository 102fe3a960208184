// Quote and order printing and e-mail as office staff use them: the copies dialog loop,
// the copies with and without values, the footer lines, the e-mail files, and the
// e-mail form sending through the loopback SMTP server or the desktop's mail client.
#include "app/fv1.h"
#include "business/correio/imprimirdocumento.h"
#include "business/instalar.h"
#include "business/correio/tfrmdadosemail.h"
#include "business/documentos/tfrmorcaevento.h"
#include "entry/datas/tdigdata.h"
#include "core/arquivos/inifiles.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "core/seguranca/valoresinternos.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "entry/barra/tepcabarra.h"
#include "entry/combos/tcb.h"
#include "entry/combos/tdigcombo.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "entry/tsoftmemo.h"
#include "reports/layouts/tfrmglobal.h"
#include "reports/layouts/tfrmmencopiasmodelo.h"
#include "reports/layouts/tprintpedidolocacao.h"
#include "reports/screens/tfrmconfigprn.h"
#include "reports/screens/tprnbar.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/documentos.h"
#include "tests/support/fixture.h"
#include "ui/impressao/impressao.h"
#include "ui/impressao/impressoras.h"
#include "ui/sistema/email.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <ostream>

#include "tests/support/textoqt.h"

namespace {

// Separator between two addresses held in one client EMAIL field. The first e-mail test expects
// the form to split the field at these non-breaking spaces.
const QString nbsp3(3, QChar(0x00A0));

// The copies dialog's answers: its buttons and the order of its radio buttons.
enum Botao { IMPRIMIR = 0, VISUALIZAR, ENVIAREMAIL, CONTINUAR, FIM };
// The values are positions in the dialog's radio buttons, so their order has to follow the dialog.
// COM buttons set the copies with values, SEM buttons those without.
enum Radio { TresCOM = 0, DuasCOM, UmaCOM, NenhumaCOM, DuasSEM, UmaSEM, NenhumaSEM };
// The model buttons follow the seven copy buttons: "1" is 7, "2" is 8, "P" is 13. The model has to
// be one of the list, because indexOf gives -1 for anything else and the sum then lands on
// NenhumaSEM.
int radioMODELO(const QString& m) { return 7 + QStringList{"1", "2", "3", "4", "S", "A", "P"}.indexOf(m); }

// Fixture with one company, one client, and a quote and an order that share the number 57 and the
// same item. The tests either drive the real quote form or call the printing routines directly,
// and the answers of the copies dialog are queued beforehand.
class Documentos : public DocumentosTest {
protected:
  void SetUp() override {
    extras_ = {QStringLiteral("fEMAILsORIGEM")};
    DocumentosTest::SetUp();
    // A fatal assertion in the base SetUp leaves just that function, so the check keeps the
    // inserts from running without a database behind them.
    if (HasFatalFailure()) return;
    sql("INSERT INTO FEMPRESA (NUM_EMPRESA, RAZ_SOCIAL, FANTASIA, FONE, RUA, BAIRRO, CIDADE, CEP, EMAIL, MODELOPEDIDO) "
        "VALUES (1, 'Festas São João Ltda', 'Festas São João', '(19) 3232-1000', 'Rua das Flores 10', 'Centro', "
        "'Campinas', '13000-000', ?, '2')",
        {QStringLiteral("Vendas@Festas.com")});
    // Client 7 has two addresses in one field, the first with a capital letter, so the e-mail test
    // can check both the splitting and the lower case.
    sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, EMAIL) VALUES (7, 'MARIA SOUZA', 'N', ?)",
        {QStringLiteral("A@x.com") + nbsp3 + QStringLiteral("b@y.com")});
    // Quote and order 57: one item of 1.000,00 with 10 % off, emitted 01/03/2018.
    sql("INSERT INTO FORCA (ORCAMENTO, NUM_CLIENTE, RAZ_SOCIAL, EMISSAO, DATAINI, DATAFIM, TOTAL_DA_NOTA, DESCONTO, "
        "DESCONTOP) VALUES ('57', 7, 'MARIA SOUZA', '2018-03-01', '2018-04-01', '2018-04-02', '900', 0, 0)");
    // The amounts behind the footer tests: 10 x 100 = 1000 before discount, less 10 % = 900. The
    // quote's own discount columns are 0, so the 100,00 discount can come from the item alone.
    sql("INSERT INTO FIORCA (ORCAMENTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, VALOR_SEM_DESCONTO, DESCONTOP, "
        "TOTAL_DO_ITEM) VALUES ('57', 'SOM', 'CX1', 'CAIXA ACUSTICA', 10, 100, 1000, 10, 900)");
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, VERIFICARESTOQUE) VALUES (1, "
        "'SOM', 'CX1', 'CAIXA ACUSTICA', 50, 'N')");
    // The order has the quote's number but lives in tables of its own, so subjects and file names
    // have to tell the two apart.
    sql("INSERT INTO FPEDI (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, EMISSAO, DATAINI, DATAFIM, TOTAL_DA_NOTA) VALUES "
        "('57', 7, 'MARIA SOUZA', '2018-03-01', '2018-04-01', '2018-04-02', '900')");
    sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, VALOR_SEM_DESCONTO, "
        "TOTAL_DO_ITEM) VALUES ('57', 'SOM', 'CX1', 'CAIXA ACUSTICA', 10, 100, 1000, 900)");
    vigia = std::make_unique<VigiaCAIXAS>();
  }
  void TearDown() override {
    vigia.reset();
    host.reset();
    pedido.reset();
    DocumentosTest::TearDown();
    // The connections are closed last, after the objects of the test and the base class have
    // finished with them.
    rDesconectarTODOSbancos();
  }

  // The texts of the boxes but the copies dialog.
  QStringList mensagens() const {
    QStringList r;
    for (const auto& p : boxes.requests())
      if (p.kind != QLatin1String("copiasmodelo")) r << p.text;
    return r;
  }
  // Counts since the last boxes.clear(). Each comparison yields 0 or 1, which is added to the sum.
  int dialogos() const {
    int n = 0;
    for (const auto& p : boxes.requests()) n += p.kind == QLatin1String("copiasmodelo");
    return n;
  }
  // One answer of the copies dialog: the button and the radio buttons ticked.
  void responder(int botao, const QString& modelo = QString(), QList<int> copias = {}) {
    // The model's radio button joins the ticks of the copies. For example, model "2" with DuasCOM
    // and UmaSEM queues the ticks 1, 5 and 8. With no model given, no model button is ticked.
    if (!modelo.isEmpty()) copias << radioMODELO(modelo);
    boxes.push(platform::PromptAnswer{botao, {}, copias});
  }

  // The quote form as the menu opens it, quote 57 loaded.
  TfrmOrcaEVENTO* abrirORCAMENTO() {
    // The quote is loaded the way a user does it: the number goes into the entry and Return is
    // sent, so the entry's own key handling does the loading. The ticks let pending events run
    // before and after.
    rShowOrcaEVENTO();
    ticks(3);
    TfrmOrcaEVENTO* f = frmOrcaEVENTO;
    f->dOrcamento->ME->setFocus();
    f->dOrcamento->ME->rSet(QStringLiteral("57"));
    tecla(f->dOrcamento->ME, Qt::Key_Return, QStringLiteral("\r"));
    ticks(1);
    return f;
  }
  // An order host: a window and the printing routines of order 57 for client 7.
  TImprimirDOCUMENTO& abrirPEDIDO() {
    // Each call replaces the host window and the order, so a reference from an earlier call is no
    // longer valid. Tests that loop fetch it again on every pass.
    host = std::make_unique<QWidget>();
    host->setObjectName(QStringLiteral("frmPedidoTESTE"));
    host->show();
    pedido = std::make_unique<TImprimirDOCUMENTO>(TTipoDOCUMENTO::Pedido, host.get(), nullptr);
    // The number and client are callbacks asked for when the document is loaded, which lets a test
    // swap them and load again without building a new object.
    pedido->Numero = [] { return QStringLiteral("57"); };
    pedido->NumCLIENTE = [] { return QStringLiteral("7"); };
    return *pedido;
  }

  // The printer writes into this PDF file.
  QString pdfIMPRESSORA() const { return DirSYS + QStringLiteral("impresso.pdf"); }
  // Every print job writes over the same file, so a test interested in single copies has to read
  // it between them, from AposIMPRIMIR.
  void imprimirEMpdf() {
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(pdfIMPRESSORA());
  }
  // Runs of blanks shrink to one space, so the expected strings don't depend on the column gaps
  // that -layout keeps; line breaks stay. If the program can't start or needs more than 60
  // seconds, a marker is returned in place of the page text.
  static QString textoPDF(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return QStringLiteral("<pdftotext>");
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("[ \\t]+")), " ");
  }
  // pdfinfo's page count and the size of the first page, in points ("595 x 842").
  static QPair<int, QString> paginasPDF(const QString& pdf) {
    // A program that doesn't start or finish gives -1 pages and no size. Output without a "Pages:"
    // line gives 0, as an empty capture converts to 0.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(60000)) return {-1, QString()};
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    return {QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(t).captured(1).toInt(),
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+ x [\\d.]+) pts")).match(t).captured(1)};
  }
  // ASSERT_TRUE needs a function returning void, and a failure leaves this helper without ending
  // the calling test. The file is closed when f goes out of scope.
  static void criar(const QString& arquivo, const QByteArray& conteudo = "x") {
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
  }
  // Lays the document out without printing it and joins the texts of its pages into one list, so a
  // search covers the whole document.
  static QStringList textos(TPrintPEDIDOlocacao& L) {
    QStringList t;
    for (const TPaginaDESENHO& p : L.qrQuickREP.rPreparar()) t << p.rTextos();
    return t;
  }

  std::unique_ptr<VigiaCAIXAS> vigia;
  std::unique_ptr<QWidget> host;
  std::unique_ptr<TImprimirDOCUMENTO> pedido;
};

}  // namespace

// ---------------------------------------------------------------------------
// E-mail files and the hand-over to the e-mail form

TEST_F(Documentos, QuoteEmailWritesPdfAndJpegAndOpensTheFormNonModal) {
  // Leftovers of other quotes, in mixed upper and lower case and with three extensions. Sending
  // quote 57 has to clear them, while the order's file has to stay.
  criar(caminho("EMAILs/Orcamento-12.PDF"));
  criar(caminho("EMAILs/Orcamento-12.WMF"));
  criar(caminho("EMAILs/ORCAMENTO-3.JPG"));
  // A read-only leftover has to be cleared as well.
  QFile::setPermissions(caminho("EMAILs/ORCAMENTO-3.JPG"), QFileDevice::ReadOwner);
  criar(caminho("EMAILs/Pedido-9.PDF"));
  TfrmOrcaEVENTO* f = abrirORCAMENTO();
  ASSERT_EQ(f->dOrcamento->ME->rTexto().trimmed(), QStringLiteral("57"));

  // The bar's extra button: the copies dialog, "Enviar EMAIL" with model 2, then "FIM".
  responder(ENVIAREMAIL, "2", {UmaCOM, NenhumaSEM});
  // Once the e-mail form closes, the dialog returns and needs an answer that ends the loop.
  responder(FIM);
  // The e-mail form takes the typing while it is open: the dialog comes back only once
  // it is closed. What it showed is read before the user closes it.
  int dialogosCOMemail = -1;
  // The starting values are ones the checks reject, so the test fails if the timer never sees the
  // form open.
  bool visivel = false, naoMODAL = false;
  QString assunto, pdf, foto, conta;
  QStringList destinos;
  bool fotoEpdf = false;
  QTimer usuario;
  // ExecCORINGAm doesn't return until the dialog loop ends, so the user's part has to run from a
  // timer inside it. The timer polls until the form is visible, stops itself so that it acts once,
  // copies what the form shows and then closes it, which lets the loop go on.
  QObject::connect(&usuario, &QTimer::timeout, [&] {
    TfrmDadosEMAIL* e = frmDadosEMAIL;
    if (!e || !e->isVisible()) return;
    usuario.stop();
    dialogosCOMemail = dialogos();
    visivel = true;
    naoMODAL = e->windowModality() == Qt::NonModal;
    assunto = e->ASSUNTO;
    destinos = e->dmEMAILdestino->SG->rGetCOLnotEMPTY("Email");
    pdf = e->dFilePDF->ME->rTexto().trimmed();
    foto = e->dFOTO->ME->rTexto().trimmed();
    fotoEpdf = e->rbPDFeJPG->isChecked();
    conta = e->dcEMAIL->CB->currentText();
    e->close();
  });
  usuario.start(10);
  f->EpcaBARRA1->ExecCORINGAm();

  // One dialog while the form was open and two in the end: the loop waited for the form to close
  // before asking again.
  EXPECT_EQ(dialogosCOMemail, 1);
  EXPECT_EQ(dialogos(), 2);
  EXPECT_TRUE(QFile::exists(caminho("EMAILs/Orcamento-57.PDF")));
  EXPECT_TRUE(QFile::exists(caminho("EMAILs/Orcamento-57.JPG")));
  // The complete listing shows two things at once: the leftovers of quotes 12 and 3 are gone, and
  // a WMF file is written beside the PDF and the JPG.
  EXPECT_EQ(QDir(caminho("EMAILs")).entryList({"Orcamento*", "ORCAMENTO*"}, QDir::Files),
            QStringList({"Orcamento-57.JPG", "Orcamento-57.PDF", "Orcamento-57.WMF"}));
  EXPECT_TRUE(QFile::exists(caminho("EMAILs/Pedido-9.PDF")));

  // The form object outlives its closing, so the title can still be read here. What it showed was
  // copied by the timer while it was open.
  TfrmDadosEMAIL* e = frmDadosEMAIL;
  ASSERT_TRUE(e);
  EXPECT_TRUE(visivel);
  EXPECT_TRUE(naoMODAL);
  EXPECT_EQ(e->windowTitle(), QStringLiteral("Dados / enviar  EMAIL"));
  // The subject keeps the cedilla, whereas the file names below are written without it.
  EXPECT_EQ(assunto, QStringLiteral("Orçamento-57"));
  // The client's single field has become two recipients, split at the non-breaking spaces and put
  // in lower case. The sending account checked below is the company's address, also in lower case.
  EXPECT_EQ(destinos, QStringList({"a@x.com", "b@y.com"}));
  EXPECT_EQ(pdf, caminho("EMAILs/Orcamento-57.PDF"));
  EXPECT_EQ(foto, caminho("EMAILs/Orcamento-57.JPG"));
  EXPECT_TRUE(fotoEpdf);
  EXPECT_EQ(conta, QStringLiteral("vendas@festas.com"));
}

TEST_F(Documentos, TheEmailButtonAsksTheModelAndPreviewsModelsThreeAndFour) {
  TfrmOrcaEVENTO* f = abrirORCAMENTO();
  ASSERT_TRUE(f->sbEnviarEMAIL);
  EXPECT_EQ(f->sbEnviarEMAIL->text(), QStringLiteral("Enviar EMAIL"));
  // Model 4 goes through one preview before the e-mail; model 2 goes straight to it.
  for (const QString& modelo : {QStringLiteral("4"), QStringLiteral("2")}) {
    SCOPED_TRACE(modelo.toStdString());
    boxes.clear();
    int previas = 0;
    // The hook holds a reference to this pass's counter, so it is set again on every pass.
    f->Impressao->AntesVISUALIZAR = [&](QWidget* w) {
      ++previas;
      // The queued call is delivered by the event loop after the hook has returned, so the preview
      // closes by itself and the test doesn't wait for a user.
      QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
    };
    // The dialog's result word is not used: the button goes on to the e-mail.
    responder(FIM, modelo, {UmaCOM, NenhumaSEM});
    QTest::mouseClick(f->sbEnviarEMAIL, Qt::LeftButton);
    // Unlike the bar's extra button, this one shows the dialog once and doesn't loop, so a single
    // answer is enough.
    EXPECT_EQ(dialogos(), 1);
    EXPECT_EQ(previas, modelo == "4" ? 1 : 0);
    ASSERT_TRUE(frmDadosEMAIL);
    EXPECT_TRUE(frmDadosEMAIL->isVisible());
    EXPECT_TRUE(QFile::exists(caminho("EMAILs/Orcamento-57.PDF")));
    // Closed before the next pass; otherwise the visibility check there could be met by the form
    // of this one.
    frmDadosEMAIL->close();
  }
}

TEST_F(Documentos, OrderEmailIsModalAndTitledPedido) {
  TImprimirDOCUMENTO& p = abrirPEDIDO();
  // Chooses the model without showing the copies dialog, since rEnviarEMAIL is called directly
  // here.
  rMenCOPIAsMODELOpreparar(QStringLiteral("3"));
  bool modal = false, visivel = false;
  QString assunto;
  // rEnviarEMAIL holds the test until the modal form is closed, so the inspection is queued
  // beforehand and runs inside that call. If the form doesn't exist by then, both flags stay false
  // and the test fails.
  QTimer::singleShot(0, [&] {
    TfrmDadosEMAIL* e = frmDadosEMAIL;
    if (!e) return;
    visivel = e->isVisible();
    modal =
        e->windowModality() == Qt::ApplicationModal && e->TimerEMAIL.isEnabled() && e->TimerEMAIL.interval() == 3000;
    assunto = e->ASSUNTO;
    e->close();
  });
  p.rEnviarEMAIL();
  EXPECT_TRUE(visivel);
  EXPECT_TRUE(modal);
  EXPECT_EQ(assunto, QStringLiteral("Pedido-57"));
  EXPECT_TRUE(QFile::exists(caminho("EMAILs/Pedido-57.PDF")));
  EXPECT_TRUE(QFile::exists(caminho("EMAILs/Pedido-57.JPG")));
  // The 3-second timer seen running while the form was open has to be stopped once it is closed.
  EXPECT_FALSE(frmDadosEMAIL->TimerEMAIL.isEnabled());
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join("\n").toStdString();
}

TEST_F(Documentos, GroupedOrNoModelSaysSoAndOpensNoEmailForm) {
  struct Caso {
    bool orcamento;
    QString modelo;
  } casos[] = {{true, "A"}, {true, "P"}, {false, "A"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modelo.toStdString() + (c.orcamento ? " quote" : " order"));
    boxes.clear();
    // A form still open from an earlier pass would spoil the visibility check at the end of this
    // one.
    if (frmDadosEMAIL) frmDadosEMAIL->close();
    TImprimirDOCUMENTO& p = abrirPEDIDO();
    // A quote on the same host, borrowing the order's callbacks, so both kinds of document are
    // tried with the same number and client.
    TImprimirDOCUMENTO orcamento(TTipoDOCUMENTO::Orcamento, host.get(), nullptr);
    orcamento.Numero = p.Numero;
    orcamento.NumCLIENTE = p.NumCLIENTE;
    rMenCOPIAsMODELOpreparar(c.modelo);
    (c.orcamento ? orcamento : p).rEnviarEMAIL();
    EXPECT_EQ(
        mensagens(),
        QStringList{QStringLiteral("Esse  modelo  não  gera  arquivos  para  EMAIL .. SELECIONE  OUTRO  MODELO")});
    EXPECT_TRUE(!frmDadosEMAIL || !frmDadosEMAIL->isVisible());
    // The refusal comes before any file is written, so the folder is still empty.
    EXPECT_TRUE(QDir(caminho("EMAILs")).entryList(QDir::Files).isEmpty());
  }
}

TEST_F(Documentos, TheNumberNamesAFileOfTheEmailFolderNeverAPath) {
  TImprimirDOCUMENTO& p = abrirPEDIDO();
  p.Numero = [] { return QStringLiteral("57/../../x\\y"); };
  // Both kinds of slash become hyphens while the dots stay, so ".." is merely part of a file name.
  // The base carries no extension; each file type adds its own.
  EXPECT_EQ(p.rBaseEMAIL(), caminho("EMAILs/Pedido-57-..-..-x-y"));
}

TEST_F(Documentos, LoadingNeedsAKnownClientAndANumber) {
  TImprimirDOCUMENTO& p = abrirPEDIDO();
  // An empty client and an unknown one give the same message, while a missing number is reported
  // with a message of its own.
  struct Caso {
    QString numero, cliente, mensagem;
  } casos[] = {
      {"57", "", "CLIENTE  NÃO  CADASTRADO ou  ERRO  AO  PROCESSAR  OS  DADOS .. VERIFIQUE"},
      {"57", "99", "CLIENTE  NÃO  CADASTRADO ou  ERRO  AO  PROCESSAR  OS  DADOS .. VERIFIQUE"},
      {"", "7", "Pedido  invalido"},
  };
  for (const Caso& c : casos) {
    boxes.clear();
    p.Numero = [&] { return c.numero; };
    p.NumCLIENTE = [&] { return c.cliente; };
    EXPECT_FALSE(p.rProcessamento());
    // Comparing the whole list also proves that a failed load shows one box and not several.
    EXPECT_EQ(mensagens(), QStringList{c.mensagem});
  }
}

// ---------------------------------------------------------------------------
// Footer lines

TEST_F(Documentos, ValidityIsTheEarlierOfAWeekAfterEmissionAndTwoDaysBeforeTheEvent) {
  // A week after 01/03 is 08/03 and two days before 05/03 is 03/03, so the event decides.
  EXPECT_EQ(TImprimirDOCUMENTO::rDataVALIDADE("01/03/2018", "05/03/2018"), QStringLiteral("03/03/2018"));
  // Two days before 01/04 is 30/03, later than 08/03, so the week after emission decides.
  EXPECT_EQ(TImprimirDOCUMENTO::rDataVALIDADE("01/03/2018", "01/04/2018"), QStringLiteral("08/03/2018"));
  // Both limits fall on 07/03, and the week runs over the end of a 28-day February.
  EXPECT_EQ(TImprimirDOCUMENTO::rDataVALIDADE("28/02/2018", "09/03/2018"), QStringLiteral("07/03/2018"));
}

TEST_F(Documentos, PricedModelTwoPrintsTotalsRuleAndValidity) {
  TImprimirDOCUMENTO& p = abrirPEDIDO();
  TImprimirDOCUMENTO q(TTipoDOCUMENTO::Orcamento, host.get(), nullptr);
  q.Numero = p.Numero;
  q.NumCLIENTE = p.NumCLIENTE;
  // rPreparar works on what rProcessamento has loaded, so loading comes first and is repeated
  // after every change to the rows.
  ASSERT_TRUE(q.rProcessamento());
  q.ImprimirVALOR = true;
  TPrintPEDIDOlocacao* L = q.rPreparar("2");
  ASSERT_TRUE(L);
  const QString validade =
      QString(38, ' ') +
      QStringLiteral("Proposta  válida  até  08/03/2018, sujeito  a  disponibilidade  de  equipamentos");
  // The item gives 1000 gross and 900 net, hence a discount of 100,00. There is no surcharge line
  // because the surcharge is zero. Each line starts with a space.
  const QStringList esperadas{" Valor total BRUTO R$ 1.000,00", " Valor dos descontos R$ 100,00",
                              " Valor final com impostos R$ 900,00", " " + QString(102, '_'), " " + validade};
  EXPECT_EQ(L->qrmTextoRODAPE->Linhas, esperadas);
  EXPECT_EQ(L->qrbTextoRODAPE->Altura, 180);
  EXPECT_EQ(L->qrlDataHORA->Top, 144);

  // Without prices: the validity line alone and the short footer.
  q.ImprimirVALOR = false;
  // ImprimirVALOR is read on each rPreparar, so switching it needs no new load.
  L = q.rPreparar("2");
  EXPECT_EQ(L->qrmTextoRODAPE->Linhas, QStringList{" " + validade});
  EXPECT_EQ(L->qrbTextoRODAPE->Altura, 70);
  EXPECT_EQ(L->qrlDataHORA->Top, 64);

  // A header discount takes the discount total of the form's totals entry.
  sql("UPDATE FORCA SET DESCONTOP = 5, ACRESCIMO = 20");
  TotalITENsSYS.append(RegTOTAL_DOS_ITENS{});
  TotalITENsSYS.last().DESCONTO = 1234.5;
  TotalITENsSYS.last().ACRESCIMO = 20;
  // NumTDI tells the document which entry of the shared totals list belongs to its form; here it
  // is the one just appended.
  const qint32 n = TotalITENsSYS.size() - 1;
  q.NumTDI = [n] { return n; };
  ASSERT_TRUE(q.rProcessamento());
  // The discount is the 1.234,50 of the totals entry, not 5 % of anything. The final amount isn't
  // computed from the lines above it either: 1000 + 20 - 1234,50 would not give 900.
  EXPECT_EQ(q.rLinhasTOTAIS(), QStringList({"Valor total BRUTO R$ 1.000,00", "Valor do acrescimo R$ 20,00",
                                            "Valor dos descontos R$ 1.234,50", "Valor final com impostos R$ 900,00"}));

  // Printed when the form's totals are gone (after the save cleared them): the stored
  // amount, or else the amount the stored percentage gives over the items' total.
  TotalITENsSYS.last() = RegTOTAL_DOS_ITENS{};
  sql("UPDATE FORCA SET DESCONTO = 60, DESCONTOP = 5, ACRESCIMO = 0, ACRESCIMOP = 10");
  ASSERT_TRUE(q.rProcessamento());
  // The surcharge has no stored amount, so its 10 % is taken over the items' total of 900 and
  // gives 90. The discount has both, and the stored 60 wins over the percentage.
  EXPECT_EQ(q.rLinhasTOTAIS(), QStringList({"Valor total BRUTO R$ 1.000,00", "Valor do acrescimo R$ 90,00",
                                            "Valor dos descontos R$ 60,00", "Valor final com impostos R$ 900,00"}));
  sql("UPDATE FORCA SET DESCONTO = 0");
  ASSERT_TRUE(q.rProcessamento());
  // With the stored amount at 0 the percentage applies: 5 % of 900 = 45, not 5 % of the gross
  // 1000.
  EXPECT_EQ(q.rLinhasTOTAIS().value(2), "Valor dos descontos R$ 45,00");
}

TEST_F(Documentos, OrderModelsOneAndTwoListReceivablesWhenNoInstalmentRows) {
  TImprimirDOCUMENTO& p = abrirPEDIDO();
  // The receivable is the order's sole payment row at this point, and all four models below have
  // to list it.
  sql("INSERT INTO FRECEBER (PEDIDO, NUM_CLIENTE, VALOR, DIAS, VENCIMENTO) VALUES ('57', 7, 321.45, 0, '2018-04-01')");
  ASSERT_TRUE(p.rProcessamento());
  p.ImprimirVALOR = true;
  for (const char* m : {"1", "2", "3", "S"}) {
    SCOPED_TRACE(m);
    TPrintPEDIDOlocacao* L = p.rPreparar(m);
    ASSERT_TRUE(L);
    EXPECT_TRUE(textos(*L).filter("321,45").size() > 0) << textos(*L).join("|").toStdString();
  }
  // With instalment rows of its own, models 1 and 2 list those.
  sql("INSERT INTO FPEDIREC (PEDIDO, PARCELA, VALOR, DIAS, VENCIMENTO) VALUES ('57', '1', 654.32, 0, '2018-04-01')");
  // The new instalment row is picked up by loading again.
  ASSERT_TRUE(p.rProcessamento());
  for (const char* m : {"1", "2"}) {
    SCOPED_TRACE(m);
    const QStringList t = textos(*p.rPreparar(m));
    EXPECT_FALSE(t.filter("654,32").isEmpty());
    // The instalment rows replace the receivables; the two are not listed together.
    EXPECT_TRUE(t.filter("321,45").isEmpty());
  }
}

// ---------------------------------------------------------------------------
// The print loop

TEST_F(Documentos, CopiesWithValuesPrintFirstThenThoseWithout) {
  TfrmOrcaEVENTO* f = abrirORCAMENTO();
  imprimirEMpdf();
  // The expected list holds one entry per copy, in printing order, telling whether it shows
  // prices. Model 2 follows the ticks, two with prices and then one without. Model 4 leaves prices
  // out of all three copies and model 3 shows them in all three.
  struct Caso {
    QString modelo;
    QList<int> copias;
    QList<bool> precos;
  } casos[] = {
      {"2", {DuasCOM, UmaSEM}, {true, true, false}},
      {"4", {DuasCOM, UmaSEM}, {false, false, false}},
      {"3", {DuasCOM, UmaSEM}, {true, true, true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modelo.toStdString());
    QList<bool> precos;
    // Called after each copy. The file is read and then deleted, so the next copy can't be judged
    // by the output of the previous one.
    f->Impressao->AposIMPRIMIR = [&](TPrintPEDIDOlocacao&, bool) {
      precos << textoPDF(pdfIMPRESSORA()).contains("1.000,00");
      QFile::remove(pdfIMPRESSORA());
    };
    boxes.clear();
    responder(IMPRIMIR, c.modelo, c.copias);
    responder(FIM);
    f->EpcaBARRA1->ExecCORINGAm();
    EXPECT_EQ(precos, c.precos);
  }
}

namespace {
// One printer, the PDF file of the fixture, listed under a name.
class ImpressoraPDF : public ImpressorasINSTALADAS {
public:
  // Any name is accepted as ready and selectable, and selecting does nothing, so the PDF settings
  // made by imprimirEMpdf stay in force.
  QStringList Nomes() const override { return {QStringLiteral("PDF")}; }
  bool Pronta(const QString&) const override { return true; }
  bool Selecionar(const QString&) override { return true; }
};
}  // namespace

TEST_F(Documentos, AReportScreensPrinterSetUpLeavesTheQuoteToItsCopiesDialog) {
  ImpressoraPDF impressora;
  rUTILdefinirIMPRESSORAS(&impressora);
  // A report screen: a form holding the print bar, its set-up on legal paper.
  QWidget tela;
  tela.setObjectName(QStringLiteral("frmsTESTE"));
  // The bar is owned by its parent, tela, and goes with it.
  auto* barra = new TPRNbar(&tela);
  tela.show();
  // The section is the screen's object name without "frm", followed by "Print". The check of the
  // paper combo below shows that the set-up screen reads it.
  rUTILgravarINIsistema(QStringLiteral("sTESTEPrint"), QStringLiteral("TAMANHOdoPAPEL"),
                        QStringLiteral("Ofício (216 x 356 mm)"));
  TfrmOrcaEVENTO* f = abrirORCAMENTO();
  imprimirEMpdf();
  qint32 impressas = 0;
  f->Impressao->AposIMPRIMIR = [&](TPrintPEDIDOlocacao&, bool) { ++impressas; };

  // Two copies of pages 2 and 3, then two copies of every page.
  for (const char* ate : {"3", ""}) {
    SCOPED_TRACE(ate);
    QTest::mouseClick(barra->ConfigPrint, Qt::LeftButton);
    TfrmConfigPRN* d = frmConfigPRN;
    ASSERT_TRUE(d);
    ASSERT_EQ(d->ComboBoxTamanhoFolha->currentText(), QStringLiteral("Ofício (216 x 356 mm)"));
    d->rRestauraPadrao();
    // Cleared first so that the typed 2 isn't mixed with a number already there.
    d->MaskEditCopias->clear();
    QTest::keyClicks(d->MaskEditCopias, QStringLiteral("2"));
    if (*ate) {
      QTest::keyClicks(d->MaskEditDe, QStringLiteral("2"));
      QTest::keyClicks(d->MaskEditA, QString::fromLatin1(ate));
    }
    QTest::mouseClick(d->sbOK, Qt::LeftButton);
    // Makes sure the report's two copies really are in the shared print settings; otherwise the
    // single copy of the quote further down would prove nothing.
    ASSERT_EQ(InfoPRNsys.Copias, 2);

    // The quote prints the one copy its dialog asks for, every page, on its own A4.
    QFile::remove(pdfIMPRESSORA());
    impressas = 0;
    boxes.clear();
    responder(IMPRIMIR, "2", {UmaCOM, NenhumaSEM});
    responder(FIM);
    f->EpcaBARRA1->ExecCORINGAm();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join("\n").toStdString();
    EXPECT_EQ(impressas, 1);
    // 595 x 842 points is A4, while the report's 216 x 356 mm would be about 612 x 1009. The quote
    // has one page, so a leftover range of pages 2 to 3 would have left it out.
    EXPECT_EQ(paginasPDF(pdfIMPRESSORA()), qMakePair(1, QStringLiteral("595 x 842")));
    EXPECT_TRUE(textoPDF(pdfIMPRESSORA()).contains("CAIXA ACUSTICA"));
  }
  // The registered printer is a local of this test, so it is withdrawn before it goes out of
  // scope.
  rUTILdefinirIMPRESSORAS(nullptr);
}

TEST_F(Documentos, ACopyThatDoesNotPrintEndsTheCopies) {
  TfrmOrcaEVENTO* f = abrirORCAMENTO();
  // No printer: the PDF printer without a file.
  Printer().setOutputFormat(QPrinter::PdfFormat);
  Printer().setOutputFileName(QString());
  qint32 impressas = 0;
  f->Impressao->AposIMPRIMIR = [&](TPrintPEDIDOlocacao&, bool) { ++impressas; };
  // Three copies are asked for, yet a single message is expected: after the first failure the
  // others aren't tried.
  responder(IMPRIMIR, "2", {DuasCOM, UmaSEM});
  responder(FIM);
  f->EpcaBARRA1->ExecCORINGAm();
  EXPECT_EQ(impressas, 0);
  EXPECT_EQ(mensagens(), QStringList{"NÃO  HÁ  NENHUMA  IMPRESSORA  INSTALADA .. NADA  FOI  IMPRESSO"});
}

TEST_F(Documentos, PreviewWithoutPricedCopiesShowsNoPrices) {
  TfrmOrcaEVENTO* f = abrirORCAMENTO();
  QStringList vistos;
  f->Impressao->AntesVISUALIZAR = [&](QWidget* w) {
    // Prepares the document again from inside the preview, so the texts reflect the price setting
    // in force for that preview.
    vistos << textos(*f->Impressao->rPreparar("2")).join("|");
    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
  };
  responder(VISUALIZAR, "2", {NenhumaCOM, UmaSEM});
  responder(VISUALIZAR, "2", {UmaCOM, NenhumaSEM});
  responder(FIM);
  f->EpcaBARRA1->ExecCORINGAm();
  // Fatal on purpose, because the two lines below index the list.
  ASSERT_EQ(vistos.size(), 2);
  EXPECT_FALSE(vistos[0].contains("1.000,00"));
  EXPECT_TRUE(vistos[1].contains("1.000,00"));
}

TEST_F(Documentos, EachPreviewIsTitledWithItsDocument) {
  QStringList titulos;
  const auto fechar = [&](QWidget* w) {
    titulos << w->windowTitle();
    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
  };
  TfrmOrcaEVENTO* f = abrirORCAMENTO();
  f->Impressao->AntesVISUALIZAR = fechar;
  responder(VISUALIZAR, "1", {UmaCOM, NenhumaSEM});
  responder(VISUALIZAR, "2", {UmaCOM, NenhumaSEM});
  responder(FIM);
  f->EpcaBARRA1->ExecCORINGAm();
  TImprimirDOCUMENTO& p = abrirPEDIDO();
  p.AntesVISUALIZAR = fechar;
  for (const char* modelo : {"3", "A"}) {
    rMenCOPIAsMODELOpreparar(QString::fromLatin1(modelo));
    p.rVideo();
  }
  // The titles are compared to the letter: quotes have two spaces before "nº", and the order's
  // grouped model writes "Nº" with a capital where model 3 has a small one.
  EXPECT_EQ(titulos, (QStringList{"Orçamento  nº 57", "Orçamento  nº 57", "Pedido nº 57", "Pedido Nº 57"}));
}

TEST_F(Documentos, TheDialogComesBackAtMostTenTimesWhenClosedOtherwise) {
  TfrmOrcaEVENTO* f = abrirORCAMENTO();
  // No answer is queued, so no dialog gets a button that would end the loop and the limit of ten
  // has to stop it.
  f->EpcaBARRA1->ExecCORINGAm();
  EXPECT_EQ(dialogos(), 10);
  // No number, no dialog.
  boxes.clear();
  // Clearing the form removes the quote number, and without it the extra button does nothing.
  f->EpcaBARRA1->rClear();
  f->EpcaBARRA1->ExecCORINGAm();
  EXPECT_EQ(dialogos(), 0);
}

TEST_F(Documentos, ContinueAfterASaveLeavesTheSavedQuoteLoaded) {
  TfrmOrcaEVENTO* f = abrirORCAMENTO();
  responder(CONTINUAR);
  // Saving brings up the copies dialog by itself, which is why the answer is queued before the
  // call.
  ASSERT_TRUE(f->EpcaBARRA1->rSalvar(false, false, false)) << mensagens().join("\n").toStdString();
  EXPECT_EQ(dialogos(), 1) << mensagens().join("\n").toStdString();
  EXPECT_EQ(f->dOrcamento->ME->rTexto().trimmed(), QStringLiteral("57"));
  EXPECT_EQ(f->dpPeriodoEVENTO->meDataINI->rTexto(), QStringLiteral("01/04/2018"));
  EXPECT_EQ(f->sdNUM_CLIENTE->ME->rTexto().trimmed(), QStringLiteral("7"));
}

TEST_F(Documentos, OrderGroupedModelPreviewsTheGroupedSheetWithCosts) {
  TImprimirDOCUMENTO& p = abrirPEDIDO();
  bool vista = false;
  p.AntesVISUALIZAR = [&](QWidget* w) {
    vista = true;
    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
  };
  rMenCOPIAsMODELOpreparar(QStringLiteral("A"));
  p.rVideo();
  EXPECT_TRUE(vista);
  ASSERT_TRUE(frmGLOBAL);
  EXPECT_EQ(frmGLOBAL->PEDIDO, QStringLiteral("57"));
  // The grouped sheet is built in a form of its own, which still exists after the preview closes.
  // Its footer band has to be enabled for the costs to appear.
  EXPECT_TRUE(frmGLOBAL->PrintPEDIDOlocacaot121->qrbTextoRODAPE->Habilitado);
}
