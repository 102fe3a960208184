/*
 * Fills the T5 rental order layout from rows in the test database and checks component texts and
 * positions, band heights, margins and drawn pictures. Rows and settings have to be in place
 * before preencherT5, which hands the queries to rRelatorio in one go. After that, texts and
 * positions are read from the components by name, while drawn texts, bands and figures come from a
 * page made by rPreparar.
 */
#include "reports/layouts/tprintpedidolocacao.h"
#include "tests/reports/leiautes_fixture.h"

#include <QDir>
#include <QImage>

namespace {

class T5 : public LeiautesTest {
protected:
  // The first text list must not reach the page, which the header test checks; the second is drawn
  // with a leading space.
  void preencherT5(TPrintPEDIDOlocacaot5& L, bool valores, const QString& foto = QString(), TQs* motoristas = nullptr,
                   TQs* montagem = nullptr) {
    L.rRelatorio(qEMPRESA(), qORCA(), motoristas, montagem, nullptr, nullptr, &qREC(), qITENS(), qEND(),
                 {QStringLiteral("não impressa")}, {QStringLiteral("Validade  da  proposta  10 dias")}, valores, foto);
  }
  static QString texto(TPrintPEDIDOlocacaot5& L, const char* nome) {
    return L.rComponente(QString::fromUtf8(nome))->Texto;
  }
};

TEST_F(T5, TheSummaryMovesItsTotalsBelowTheDiscountAndSurchargeLines) {
  itens(2);
  struct Caso {
    bool valores;
    double desconto, acrescimo, acrescimoP;
    // Expected Top of the grand total: 8 with no extra line, 26 below a discount alone, 42 once
    // there is a surcharge, with or without a discount. A copy without values stays at 8 even with
    // a discount of 50 on record.
    qint32 topo;
    QString linhaDESCONTO, linhaACRESCIMO;
  };
  // Both lines are padded to 22 characters: 9 for the caption, 8 spaces and 5 for "50,00", or 10,
  // 6 and 6 for "150,00". In the last case amount and percentage are both set, and the amount is
  // printed.
  const QList<Caso> casos = {
      {false, 50, 0, 10, 8, {}, {}},
      {true, 0, 0, 0, 8, {}, {}},
      {true, 50, 0, 0, 26, QStringLiteral("Desconto ") + QString(8, u' ') + QStringLiteral("50,00"), {}},
      {true, 0, 0, 10, 42, {}, QStringLiteral("Acrescimo ") + QString(8, u' ') + QStringLiteral("10 %")},
      {true, 50, 150, 10, 42, QStringLiteral("Desconto ") + QString(8, u' ') + QStringLiteral("50,00"),
       QStringLiteral("Acrescimo ") + QString(6, u' ') + QStringLiteral("150,00")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.topo);
    // All three columns are rewritten on every pass, zeros included, so nothing of the case before
    // stays in the record.
    atualizar(QStringLiteral("DESCONTO"), c.desconto);
    atualizar(QStringLiteral("ACRESCIMO"), c.acrescimo);
    atualizar(QStringLiteral("ACRESCIMOP"), c.acrescimoP);
    TPrintPEDIDOlocacaot5 L;
    preencherT5(L, c.valores);
    EXPECT_EQ(texto(L, "qrlDESCONTO"), c.linhaDESCONTO);
    EXPECT_EQ(texto(L, "qrlAcrescimo"), c.linhaACRESCIMO);
    EXPECT_EQ(L.rComponente(QStringLiteral("qrlTotalGERAL"))->Top, c.topo);
    EXPECT_EQ(L.rComponente(QStringLiteral("qreQUANTIDADE"))->Top, c.topo + 4);
    EXPECT_EQ(L.rComponente(QStringLiteral("qrlVALOR_TOTAL"))->Top, c.topo + 4);
    const TPaginaDESENHO p = L.qrQuickREP.rPreparar()[0];
    EXPECT_EQ(p.rBandas(TTipoBANDA::Sumario).value(0).Altura, c.topo + 24);
    const QStringList t = p.rTextos();
    EXPECT_EQ(t.contains(QStringLiteral("Total GERAL ")), c.valores);
    EXPECT_EQ(t.contains(QStringLiteral("2.985,25")), c.valores);  // total and item totals
    EXPECT_EQ(t.contains(QStringLiteral("Preço")), c.valores);
    EXPECT_EQ(p.rBandas(TTipoBANDA::Titulo).isEmpty(), !c.valores);
    // Quantities and daily rates always.
    QStringList linha = linhaCOM(p, QStringLiteral("Item 1"));
    linha.removeAll(QString());  // the thin group band's empty text shares the row
    EXPECT_EQ(linha.mid(0, 5), (QStringList{"SOM", "COD001", "Item 1", "2", "3,00"}));
  }
}

TEST_F(T5, TheHeaderNamesTheAttendantUnlessTheRecordHadNoUser) {
  // Two exact markers blank the line. The similar wording in mixed case counts as a real name, and
  // an empty user still prints the caption with nothing after it.
  for (const auto& [usuario, linha] :
       {std::pair{QStringLiteral("ANA"), QStringLiteral("Atendente - ANA")},
        std::pair{QStringLiteral("ESTE_USUARIO NO-EXISTE 1"), QString()},
        std::pair{QStringLiteral("Este usuario nao existe"), QStringLiteral("Atendente - Este usuario nao existe")},
        std::pair{QStringLiteral("ESTEUSUARIONOEXISTE"), QString()},
        std::pair{QString(), QStringLiteral("Atendente - ")}}) {
    atualizar(QStringLiteral("USUARIO"), usuario);
    TPrintPEDIDOlocacaot5 L;
    preencherT5(L, true);
    EXPECT_EQ(texto(L, "qrlUSUARIO"), linha) << usuario.toStdString();
    EXPECT_EQ(contem(L.qrQuickREP.rPreparar()[0].rTextos(), QStringLiteral("Atendente")), !linha.isEmpty());
  }
}

TEST_F(T5, HeaderLinesDriversAndCrews) {
  itens(3);
  // Item rows serve as people here: the alias gives the column its expected name, and the single
  // row names one driver for both setting up and dismantling.
  TQs& motoristas =
      consulta(QStringLiteral("fIOrca"),
               QStringLiteral("Select DESCRICAO as NOME_DO_MOTORISTA From FIORCA Where CODIGO = 'COD001'"));
  // Sorting by the one selected column fixes the order in which the names are joined.
  TQs& montagem = consulta(QStringLiteral("fIOrca"),
                           QStringLiteral("Select DESCRICAO as NOME_DO_FUNCIONARIO From FIORCA Order By 1"));
  TPrintPEDIDOlocacaot5 L;
  preencherT5(L, true, QString(), &motoristas, &montagem);
  const QStringList t = L.qrQuickREP.rPreparar()[0].rTextos();
  for (const char* s :
       {"Locadora Boa Festa   (19) 3232-1000", "Pedido Nº ", "Evento - Festa de casamento", "Contato - (19) 9999-0000",
        "Coordenador do evento - Carlos Coord", "Responsavel pelo evento - Paulo Resp", "LOCAL do EVENTO - Salao Azul",
        "Endereço - Rua das Flores 10 Centro Campinas SP",
        "Motorista de MONTAGEM - Item 1       Motorista de DESMONTAGEM - Item 1",
        "Equipe de MONTAGEM - Item 1, Item 2, Item 3", "Equipe de OPERAÇÃO -", "Equipe de DESMONTAGEM -",
        "OBS - Levar toalhas", " Validade  da  proposta  10 dias",
        "Termino do evento - 23:00     Desmontagem - 07/08/2006 - 09:00"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
  EXPECT_FALSE(contem(t, QStringLiteral("não impressa")));
  EXPECT_TRUE(contem(t, QStringLiteral("Periodo do evento de 05/08/2006 a 06/08/2006   Inicio do evento - 20:00")));

  // A new layout, so no name from the fill above can linger. With null queries the driver label
  // keeps its bare caption and the crew line ends after the dash.
  TPrintPEDIDOlocacaot5 semEQUIPEs;
  preencherT5(semEQUIPEs, true);
  EXPECT_EQ(texto(semEQUIPEs, "qrlMOTORISTAs"), QStringLiteral("MOTORISTAs"));
  EXPECT_EQ(texto(semEQUIPEs, "qrlEquipeMONTAGEM"), QStringLiteral("Equipe de MONTAGEM -"));
}

TEST_F(T5, TheGroupBandIsThinWhenNoItemHasAGroup) {
  for (const auto& [grupo, altura] : {std::pair{QString(), 3}, std::pair{QStringLiteral("Palco principal"), 27}}) {
    // Without this the ungrouped items of the first pass would still be there in the second.
    BancoDECLARADO::sql(QStringLiteral("DELETE FROM FIORCA"));
    itens(2, grupo);
    TPrintPEDIDOlocacaot5 L;
    preencherT5(L, true);
    const TPaginaDESENHO p = L.qrQuickREP.rPreparar()[0];
    EXPECT_EQ(p.rBandas(TTipoBANDA::CabecalhoGRUPO).value(0).Altura, altura);
    EXPECT_EQ(p.rTextos().contains(QStringLiteral("Palco principal")), !grupo.isEmpty());
  }
}

TEST_F(T5, TheSecondPictureFollowsEveryFillAndAMissingFileLeavesItOut) {
  QImage foto(30, 30, QImage::Format_RGB32);
  foto.fill(Qt::green);
  const QString arquivo = home.filePath(QStringLiteral("cliente.png"));
  ASSERT_TRUE(foto.save(arquivo));
  // Prepares the pages anew on each call and counts only figures that hold an image, so an element
  // left empty adds nothing.
  const auto segunda = [](TPrintPEDIDOlocacaot5& L) {
    qint32 n = 0;
    for (const TItemDESENHO& i : L.qrQuickREP.rPreparar()[0].Itens)
      if (i.Tipo == TTipoELEMENTO::Figura && !i.Figura.isNull()) ++n;
    return n;
  };
  TPrintPEDIDOlocacaot5 L;
  preencherT5(L, true, arquivo);
  EXPECT_EQ(segunda(L), 1);
  EXPECT_TRUE(L.rComponente(QStringLiteral("qrLogoTIPOaux"))->Habilitado);
  // A missing file, an empty path and a directory all count as no picture. The same layout is
  // refilled, so the earlier image must also go.
  for (const QString& outro : {home.filePath(QStringLiteral("nao-existe.png")), QString(), home.path()}) {
    preencherT5(L, true, outro);
    EXPECT_FALSE(L.rComponente(QStringLiteral("qrLogoTIPOaux"))->Habilitado) << outro.toStdString();
    EXPECT_EQ(segunda(L), 0);
  }
}

TEST_F(T5, InstalmentsFillEightColumnsAndTheMarginsComeFromTheSettings) {
  parcelas(2);
  TPrintPEDIDOlocacaot5 L;
  // Set before the fill, which carries them to the page in tenths of a millimetre: 4 becomes 40
  // and 8 becomes 80.
  L.mmMargemSUPERIOR = 4;
  L.mmMargemESQUERDA = 8;
  preencherT5(L, true);
  EXPECT_EQ(L.qrQuickREP.Pagina->MargemSUPERIOR, 40);
  EXPECT_EQ(L.qrQuickREP.Pagina->MargemESQUERDA, 80);
  EXPECT_EQ(texto(L, "qrlVALOR1"), QStringLiteral("1.000,50"));
  EXPECT_EQ(texto(L, "qrlVALOR2"), QStringLiteral("1.001,50"));
  EXPECT_EQ(texto(L, "qrlDIAS1"), QStringLiteral("A VISTA"));
  EXPECT_EQ(texto(L, "qrlDIAS2"), QStringLiteral("30"));
  for (int n = 3; n <= 8; ++n) EXPECT_EQ(L.rComponente(QStringLiteral("qrlVALOR%1").arg(n))->Texto, QString());
  const TPaginaDESENHO p = L.qrQuickREP.rPreparar()[0];
  // Band positions are in drawing units, so the margin of 40 tenths goes through the engine's own
  // conversion first.
  EXPECT_EQ(p.rBandas(TTipoBANDA::CabecalhoPAGINA)[0].Topo, TRelatorioMOTOR::rDecimosMM(40));
}

}  // namespace
