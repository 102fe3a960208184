/*
 * Takes the T7 rental order layout from database rows through the fill to prepared pages, and on
 * to PDF, metafile, preview and printer. The fill already runs the report once to count its pages,
 * leaving the count in TOTALdePAGINAs and the drawn pages in qrQuickREP.Paginas. A later rPreparar
 * is a further run, so state such as the row colour carries over into it. Rows, switches, captions
 * and paths are therefore set before the fill, and results are read after it.
 */
#include "reports/layouts/tprintpedidolocacao.h"
#include "tests/reports/leiautes_fixture.h"
#include "core/arquivos/inifiles.h"
#include "ui/impressao/wmf.h"

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QWidget>

namespace {

using T7 = LeiautesTest;

TEST_F(T7, PrintsEightInstalmentColumnsTheFirstCashWhenItsDaysReadZero) {
  struct Caso {
    qint32 parcelas;
    QVariant dias1;
    QStringList valores;  // columns 1 to 8
    QString dias1TEXTO;
  };
  const QStringList oito = {"1.000,50", "1.001,50", "1.002,50", "1.003,50",
                            "1.004,50", "1.005,50", "1.006,50", "1.007,50"};
  // Ten instalments fill the eight columns and the rest are dropped; three leave five columns
  // blank. Days of 0 and a NULL both read "A VISTA", while 15 prints as it is.
  const QList<Caso> casos = {
      {10, 0, oito, "A VISTA"},
      {3, QVariant(), {"1.000,50", "1.001,50", "1.002,50", "", "", "", "", ""}, "A VISTA"},
      {2, 15, {"1.000,50", "1.001,50", "", "", "", "", "", ""}, "15"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parcelas);
    // The instalments of the case before would otherwise add to the new ones.
    BancoDECLARADO::sql(QStringLiteral("DELETE FROM FORCAREC"));
    parcelas(c.parcelas);
    BancoDECLARADO::sql(QStringLiteral("UPDATE FORCAREC SET DIAS = ? WHERE PARCELA = '1'"), {c.dias1});
    TPrintPEDIDOlocacaot7 L;
    preencher(L, true);
    QStringList valores;
    for (int n = 1; n <= 8; ++n) valores << L.rComponente(QStringLiteral("qrlVALOR%1").arg(n))->Texto;
    EXPECT_EQ(valores, c.valores);
    EXPECT_EQ(L.rComponente(QStringLiteral("qrlDIAS1"))->Texto, c.dias1TEXTO);
    // A blank column is a component with empty text; a ninth column does not exist at all.
    EXPECT_EQ(L.rComponente(QStringLiteral("qrlVALOR9")), nullptr);
    const QList<QStringList> p = paginas(L);
    EXPECT_TRUE(p[0].contains(QStringLiteral("VENCIMENTOs")));
    EXPECT_FALSE(contem(p[0], QStringLiteral("1.008,50")));  // the ninth
  }
}

TEST_F(T7, ACopyWithoutValuesLeavesOutEveryPriceTotalSurchargeAndInstalment) {
  itens(3);
  parcelas(2);
  atualizar(QStringLiteral("ACRESCIMO"), 150);
  // The surcharge set above gives "150,00", and "31,50" is the quantity 3 times the price 10,50.
  const QStringList financeiros = {"Preço",    "Valor final", "Valor total", "Desc%",       "Total GERAL", "Acrescimo",
                                   "2.985,25", "10,50",       "31,50",       "VENCIMENTOs", "1.000,50",    "150,00"};
  // The same list is checked both ways: the pass with values proves that the texts are spelt as
  // printed, without which their absence in the other pass would mean nothing.
  for (bool valores : {true, false}) {
    SCOPED_TRACE(valores);
    TPrintPEDIDOlocacaot7 L;
    preencher(L, valores);
    const QStringList t = todos(L);
    for (const QString& f : financeiros) {
      EXPECT_EQ(contem(t, f), valores) << f.toStdString();
    }
    // These are compared as whole texts, unlike the search inside texts above. The sum is 3 items
    // of 3,00 each, so 9,00.
    for (const char* s : {"COD001", "Item 1", "Palco", "Codigo", "Descrição", "Local", "Qtd.", "3,00", "9,00"})
      EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;  // "9,00": the quantity sum
  }
}

TEST_F(T7, HeaderLinesCarryTheirCaptionsAndTheDateLineTheWorkingDateInWords) {
  TPrintPEDIDOlocacaot7 L;
  // The field names the column whose value follows the label, here giving "Orçamento  nº 12". Both
  // are set before the fill, which builds the text.
  L.CAMPO_DO_NUMERO = QStringLiteral("Orcamento");
  L.LABEL_DO_NUMERO = QStringLiteral("Orçamento  nº ");
  preencher(L, true);
  const QStringList t = paginas(L).value(0);
  for (const char* s :
       {"Locadora Boa Festa", "Orçamento  nº 12", "(19) 3232-1000", "Maria Souza",
        "E-mail: contato@boafesta.com  Site: www.boafesta.com", "FONEs - (19) 9999-0000", "EMAIL - maria@ex.com",
        "Tema / evento - Casamento", "Promoter - Joao Vendas", "Indicação / Agencia - Agencia X", "OBS - Levar toalhas",
        "Endereço - Rua das Flores 10 - Centro - Campinas - SP - Cep.13000-000", " Validade  da  proposta  10 dias"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
  EXPECT_TRUE(
      contem(t, QStringLiteral("Periodo  do  evento 05/08/2006 a 06/08/2006         Montagem - 04/08/2006 - 08:00")));
  EXPECT_TRUE(contem(t, QStringLiteral("Inicio do evento - 20:00         Desmontagem - 07/08/2006 - 09:00")));
  // The day comes from the working date and not from the clock, so the expected text holds
  // whenever the test runs.
  EXPECT_TRUE(contem(t, QStringLiteral("Terça, 25 de Julho de 2006  ")));
}

TEST_F(T7, TheSurchargeLineIsTheAmountOrElseThePercentageIn22Characters) {
  struct Caso {
    double valor, percentual;
    QString linha;
  };
  // The percentage counts only while the amount is zero, so 150 with 10 % prints "150,00", and two
  // zeros leave the line empty. The widths are 10 + 8 + 4 and 10 + 6 + 6 characters.
  for (const Caso& c : {Caso{0, 10, QStringLiteral("Acrescimo ") + QString(8, u' ') + QStringLiteral("10 %")},
                        Caso{150, 10, QStringLiteral("Acrescimo ") + QString(6, u' ') + QStringLiteral("150,00")},
                        Caso{0, 0, QString()}}) {
    atualizar(QStringLiteral("ACRESCIMO"), c.valor);
    atualizar(QStringLiteral("ACRESCIMOP"), c.percentual);
    TPrintPEDIDOlocacaot7 L;
    preencher(L, true);
    EXPECT_EQ(L.rComponente(QStringLiteral("qrlAcrescimo"))->Texto, c.linha);
    if (!c.linha.isEmpty()) {
      EXPECT_EQ(c.linha.size(), 22);
    }
  }
}

TEST_F(T7, EveryPageSaysItsNumberOfTheCountedPagesAndHowManyItemsItHolds) {
  itens(100);
  TPrintPEDIDOlocacaot7 L;
  preencher(L, true);
  EXPECT_GE(L.TOTALdePAGINAs, 3);
  const QString total = QString::number(L.TOTALdePAGINAs);
  // A second run has to give as many pages as the counting run inside the fill, or the printed
  // total would be wrong.
  const QList<TPaginaDESENHO> p = L.qrQuickREP.rPreparar();
  ASSERT_EQ(p.size(), L.TOTALdePAGINAs);
  qint32 soma = 0;
  for (qsizetype k = 0; k < p.size(); ++k) {
    const QStringList t = p[k].rTextos();
    // The page number and the total are two separate texts, so each is looked for on its own.
    EXPECT_TRUE(t.contains(QStringLiteral("Pagina. %1  de  ").arg(k + 1)));
    EXPECT_TRUE(t.contains(total));
    qint32 linhas = 0;
    // Item codes start with capital "COD"; the heading "Codigo" does not match, because the
    // comparison is case sensitive.
    for (const QString& s : t) linhas += s.startsWith(QStringLiteral("COD")) ? 1 : 0;
    EXPECT_TRUE(t.contains(QStringLiteral("%1 itens nessa pagina").arg(linhas))) << k;
    soma += linhas;
  }
  // The pages together account for every row, so none is lost at a page break.
  EXPECT_EQ(soma, 100);

  // A later fill of fewer rows counts again; a preview without a fill keeps the last count.
  BancoDECLARADO::sql(QStringLiteral("DELETE FROM FIORCA WHERE CODIGO > 'COD002'"));
  // The layout is reused on purpose: its count has to fall from at least 3 to 1 and not stay or
  // add up.
  preencher(L, true);
  EXPECT_EQ(L.TOTALdePAGINAs, 1);
  EXPECT_TRUE(paginas(L)[0].contains(QStringLiteral("1")));
}

TEST_F(T7, ASummaryAloneOnTheLastPageShowsThePreviousPagesItemCount) {
  // As many rows as fill the first page exactly: the summary goes to a page of its own.
  itens(1);
  TPrintPEDIDOlocacaot7 medida;
  preencher(medida, true);
  const TPaginaDESENHO um = medida.qrQuickREP.rPreparar()[0];
  const TBandaDESENHO corpo = um.rBandas(TTipoBANDA::Detalhe)[0];
  const TBandaDESENHO rodape = um.rBandas(TTipoBANDA::RodapePAGINA)[0];
  // Whole rows between the first row's top and the page footer: a gap of 605 with rows of 20 would
  // give 30, the remainder being dropped. It relies on the header and row heights staying the same
  // when there are more items.
  const qint32 cabem = (rodape.Topo - corpo.Topo) / corpo.Altura;
  BancoDECLARADO::sql(QStringLiteral("DELETE FROM FIORCA"));
  itens(cabem);
  TPrintPEDIDOlocacaot7 L;
  preencher(L, true);
  const QList<TPaginaDESENHO> p = L.qrQuickREP.rPreparar();
  ASSERT_EQ(p.size(), 2);
  EXPECT_TRUE(p[1].rBandas(TTipoBANDA::Detalhe).isEmpty());
  EXPECT_FALSE(p[1].rBandas(TTipoBANDA::Sumario).isEmpty());
  const QString contagem = QStringLiteral("%1 itens nessa pagina").arg(cabem);
  EXPECT_TRUE(p[0].rTextos().contains(contagem));
  // The second page holds no item, yet it repeats the first page's count instead of showing 0.
  EXPECT_TRUE(p[1].rTextos().contains(contagem));
}

TEST_F(T7, QuantitiesFollowTheirDecimalsAndAZeroPrintsNothing) {
  itens(5);
  // Only the quantity cell depends on the setting. A zero is blank with no decimals but prints
  // "0,00" with two.
  for (const auto& [decimais, tres, zero] :
       {std::tuple{0, QStringLiteral("3"), QString()}, std::tuple{2, QStringLiteral("3,00"), QStringLiteral("0,00")}}) {
    TPrintPEDIDOlocacaot7 L;
    L.CASAS_DECIMAIS_DA_QUANTIDADE = decimais;
    preencher(L, true);
    const TPaginaDESENHO p = L.qrQuickREP.rPreparar()[0];
    EXPECT_EQ(linhaCOM(p, QStringLiteral("Item 1")),
              (QStringList{"COD001", "Item 1", "Palco", tres, "10,50", "31,50", "5", "2.985,25"}));
    // Item 5 has quantity and values 0.
    EXPECT_EQ(linhaCOM(p, QStringLiteral("Item 5")),
              (QStringList{"COD005", "Item 5", "Palco", zero, "10,50", "0,00", "5", "0,00"}));
  }
}

TEST_F(T7, TwoColoursAlternateAndCarryFromOneRunToTheNext) {
  itens(3);
  // One colour per item row, in drawing order, taken from the cell with the item code.
  const auto cores = [](const TPaginaDESENHO& p) {
    QList<QColor> c;
    for (const TItemDESENHO& i : p.Itens)
      if (i.Texto.startsWith(QStringLiteral("COD"))) c << i.Cor;
    return c;
  };
  const QColor azul(Qt::blue), preto(Qt::black);
  TPrintPEDIDOlocacaot7 uma;
  preencher(uma, true);
  EXPECT_EQ(cores(uma.qrQuickREP.rPreparar()[0]), (QList<QColor>{preto, preto, preto}));

  TPrintPEDIDOlocacaot7 duas;
  duas.exibirDuasCORES = true;
  preencher(duas, true);
  // The counting run inside the fill went blue, black, blue.
  EXPECT_EQ(cores(duas.qrQuickREP.Paginas[0]), (QList<QColor>{azul, preto, azul}));
  // The colour is not reset between runs: three rows ended on blue, so this run starts on black.
  // After an even number of rows it would start on blue again.
  EXPECT_EQ(cores(duas.qrQuickREP.rPreparar()[0]), (QList<QColor>{preto, azul, preto}));
}

TEST_F(T7, TheBigLogoSpansTheHeaderAndTheLogoLoadsOnceAMissingFileLeavingItEmpty) {
  // Saving an image does not create folders, so the path has to exist first.
  QDir().mkpath(DirBITMAPsSYS + QStringLiteral("LogoTipo/Relatori.O"));
  QImage vermelho(40, 20, QImage::Format_RGB32);
  vermelho.fill(Qt::red);
  const QString big = DirBITMAPsSYS + QStringLiteral("LogoTipo/Relatori.O/LogoBIG.BMP");
  ASSERT_TRUE(vermelho.save(big, "BMP"));

  TPrintPEDIDOlocacaot7 L;
  L.rLogoTIPOgrande();
  // The path has to be set before the first fill, because that is when the logo is loaded.
  L.PathFileLogoTIPO = big;
  preencher(L, true);
  const TPaginaDESENHO p = L.qrQuickREP.rPreparar()[0];
  const QStringList t = p.rTextos();
  EXPECT_FALSE(t.contains(QStringLiteral("Locadora Boa Festa")));
  EXPECT_FALSE(contem(t, QStringLiteral("E-mail:")));
  EXPECT_FALSE(contem(t, QStringLiteral("3232-1000")));
  EXPECT_TRUE(t.contains(QStringLiteral("Maria Souza")));
  // Points into p, a copy held by this test, so it stays valid after the loop.
  const TItemDESENHO* logo = nullptr;
  for (const TItemDESENHO& i : p.Itens)
    if (i.Tipo == TTipoELEMENTO::Figura) logo = &i;
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->Area.width(), 632);
  EXPECT_EQ(logo->Figura.pixelColor(1, 1), QColor(Qt::red));

  // Loaded once: a new file or path later changes nothing.
  QImage azul(40, 20, QImage::Format_RGB32);
  azul.fill(Qt::blue);
  ASSERT_TRUE(azul.save(big, "BMP"));
  preencher(L, true);
  EXPECT_EQ(L.rComponente(QStringLiteral("qrLogoTIPO"))->Figura.pixelColor(1, 1), QColor(Qt::red));

  // The default path is not the big logo's, so the file saved above is not picked up. The empty
  // logo stays enabled, whereas T5 disables its second picture when the file is missing.
  TPrintPEDIDOlocacaot7 semARQUIVO;
  preencher(semARQUIVO, true);
  EXPECT_TRUE(semARQUIVO.rComponente(QStringLiteral("qrLogoTIPO"))->Figura.isNull());
  EXPECT_TRUE(semARQUIVO.rComponente(QStringLiteral("qrLogoTIPO"))->Habilitado);
}

TEST_F(T7, TheEmailExportWritesThePdfAndTheMetafilePagesInPageOrder) {
  itens(80);
  TPrintPEDIDOlocacaot7 L;
  preencher(L, true);
  ASSERT_GE(L.TOTALdePAGINAs, 2);
  QDir().mkpath(DirSYS + QStringLiteral("EMAILs"));
  // The base carries no extension; the export adds its own for the PDF and for the metafiles.
  const QString base = DirSYS + QStringLiteral("EMAILs/Pedido-12");
  ASSERT_TRUE(L.rEnviarEMAIL(base));
  const QString pdf = textoPDF(base + QStringLiteral(".PDF"));
  // The spaces are matched loosely, since text taken back out of a PDF need not keep their exact
  // number.
  const QRegularExpression pagina1(QStringLiteral("Pagina\\. 1\\s+de\\s+%1").arg(L.TOTALdePAGINAs));
  EXPECT_TRUE(pdf.contains(pagina1)) << pdf.left(400).toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("COD080")));
  QStringList esperadas = {QStringLiteral("Pedido-12.WMF")};
  // The first page has no number and the others get four digits, as in "Pedido-12_0002.WMF". The
  // padding makes name order equal page order, which the sorted folder listing below depends on.
  for (qint32 k = 2; k <= L.TOTALdePAGINAs; ++k)
    esperadas << QStringLiteral("Pedido-12_%1.WMF").arg(k, 4, 10, QLatin1Char('0'));
  QStringList achadas = QDir(DirSYS + QStringLiteral("EMAILs")).entryList({QStringLiteral("Pedido-12*.WMF")});
  EXPECT_EQ(achadas, esperadas);
  EXPECT_EQ(rUTILpaginasWMF(base).size(), L.TOTALdePAGINAs);

  // The last page's metafile holds the last item and its page line.
  QProcess svg;
  // Needs the external wmf2svg program; if it cannot start, the wait below returns false and the
  // test stops there.
  svg.start(QStringLiteral("wmf2svg"), {rUTILpaginasWMF(base).last()});
  ASSERT_TRUE(svg.waitForFinished(60000));
  const QString s = QString::fromUtf8(svg.readAllStandardOutput());
  EXPECT_TRUE(s.contains(QStringLiteral("COD080")));
  EXPECT_TRUE(s.contains(QStringLiteral("Pagina. %1").arg(L.TOTALdePAGINAs)));
}

TEST_F(T7, ThePublishedSwitchesTakeOutTheirParts) {
  itens(2);
  QDir().mkpath(DirBITMAPsSYS + QStringLiteral("LogoTipo/Relatori.O"));
  QImage logo(20, 10, QImage::Format_RGB32);
  logo.fill(Qt::red);
  // Saved where the layout looks by default, so a figure is there to be taken out by the logo
  // switch.
  ASSERT_TRUE(logo.save(DirBITMAPsSYS + QStringLiteral("LogoTipo/Relatori.O/LogoTELA.BMP"), "BMP"));
  struct Caso {
    const char* nome;
    std::function<void(TPrintPEDIDOlocacao&)> mudar;
    bool contagem, total, figura;
  };
  // Each switch turns off its own part and leaves the other two, with the first case as the
  // reference.
  const QList<Caso> casos = {
      {"padrão", [](TPrintPEDIDOlocacao&) {}, true, true, true},
      {"sem contagem", [](TPrintPEDIDOlocacao& L) { L.exibirQuantidadeITENs = false; }, false, true, true},
      {"sem total", [](TPrintPEDIDOlocacao& L) { L.exibirTOTALgeral = false; }, true, false, true},
      {"sem logo", [](TPrintPEDIDOlocacao& L) { L.exibirLogoTIPO = false; }, true, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TPrintPEDIDOlocacaot7 L;
    c.mudar(L);
    preencher(L, true);
    const TPaginaDESENHO p = L.qrQuickREP.rPreparar()[0];
    EXPECT_EQ(p.rTextos().contains(QStringLiteral("2 itens nessa pagina")), c.contagem);
    EXPECT_EQ(p.rTextos().contains(QStringLiteral("Total GERAL ")), c.total);
    bool figura = false;
    for (const TItemDESENHO& i : p.Itens) figura = figura || (i.Tipo == TTipoELEMENTO::Figura && !i.Figura.isNull());
    EXPECT_EQ(figura, c.figura);
  }
}

TEST_F(T7, TheFillLaysTheReportOutOnThePreferredPrinter) {
  struct Instaladas : ImpressorasINSTALADAS {
    QStringList Nomes() const override { return {QStringLiteral("Escritorio Laser-1020")}; }
    bool Pronta(const QString&) const override { return true; }
    bool Selecionar(const QString& nome) override {
      selecionada = nome;
      return true;
    }
    QString selecionada;
  } instaladas;
  rUTILdefinirIMPRESSORAS(&instaladas);
  // The saved name differs from the installed one in case and hyphen and lacks its first word, yet
  // has to select it.
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("NomePRINTERpadrao"), QStringLiteral("laser 1020"));
  itens(2);
  TPrintPEDIDOlocacaot7 L;
  preencher(L, true);
  EXPECT_EQ(instaladas.selecionada, QStringLiteral("Escritorio Laser-1020"));
  EXPECT_EQ(L.TOTALdePAGINAs, 1);
  EXPECT_TRUE(L.qrQuickREP.Paginas.value(0).rTextos().contains(QStringLiteral("COD002")));
  // The registered pointer refers to a local object, so the fixture's printer list is put back
  // before that object goes out of scope.
  rUTILdefinirIMPRESSORAS(&impressora);
}

TEST_F(T7, AFilledLayoutPreviewsOffscreenAndPrintsToAPdfPrinter) {
  itens(2);
  TPrintPEDIDOlocacaot7 L;
  preencher(L, true);
  bool vista = false;
  L.qrQuickREP.rVisualizar(nullptr, [&](QWidget* w) {
    vista = true;
    // Queued, so that the rejection arrives once the preview's event loop is running and closes it
    // without a user.
    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
  });
  EXPECT_TRUE(vista);
  // Hides the fixture member of the same name. Format and file name are set before printing, so
  // the output goes to a file and not to a device.
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setOutputFormat(QPrinter::PdfFormat);
  const QString pdf = home.filePath(QStringLiteral("impresso.pdf"));
  impressora.setOutputFileName(pdf);
  ASSERT_TRUE(L.qrQuickREP.rImprimir(impressora));
  const QString t = textoPDF(pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("COD002")));
  EXPECT_TRUE(t.contains(QStringLiteral("Maria Souza")));
}

}  // namespace
