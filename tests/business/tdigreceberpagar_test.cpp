// The instalments frame on its quote and order hosts: terms into instalments, the
// split to the cent, single payments, typed values checked during a save, the
// numbering, the payment lists and the in-place rewrite of the stored instalments.
#include "tests/business/parcelas_fixture.h"

#include "core/arquivos/inifiles.h"
#include "entry/barra/tfrmgridbotao.h"

#include <QFile>
#include <QTest>
#include <QToolButton>

using PrazosFRAME = ParcelasTest;

TEST_F(PrazosFRAME, ATermGivesOneInstalmentPerNumberOfDaysWithTheTotalSplitToTheCent) {
  montarORCAMENTO();
  struct Caso {
    double total;
    QString prazo;
    QStringList esperadas;
  };
  const QList<Caso> casos{
      {100, "30, 60, 90, D.D", {"30|31/03/2018|33,33", "60|30/04/2018|33,33", "90|30/05/2018|33,34"}},
      {100,
       "10, 20, 30, 40, 50, 60, D.D",
       {"10|11/03/2018|16,66", "20|21/03/2018|16,66", "30|31/03/2018|16,67", "40|10/04/2018|16,67",
        "50|20/04/2018|16,67", "60|30/04/2018|16,67"}},
      {-100, "30, 60, 90, D.D", {"30|31/03/2018|-33,33", "60|30/04/2018|-33,33", "90|30/05/2018|-33,34"}},
      {100, "0, D.D", {"0|01/03/2018|100,00"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.prazo.toStdString() + " / " + std::to_string(c.total));
    documento(c.total);
    frame->rClickFORMA(c.prazo);
    EXPECT_EQ(parcelas(), c.esperadas);
    double soma = 0;
    for (qint32 r = 0; r < c.esperadas.size(); ++r) soma += grade()->rAsFloat(grade()->RowINI + r, "VALOR");
    EXPECT_NEAR(soma, c.total, 1e-9);
  }
}

TEST_F(PrazosFRAME, ASinglePaymentTakesTheCurrentGrandTotalAtTheEmissionDate) {
  montarORCAMENTO();
  documento(100, "05/03/2018", "20/03/2018");
  frame->dALIQ_ISS->ME->rSet("10");
  frame->rClickFORMA("A VISTA");
  frame->rSetFORMAsemFOCUS();
  EXPECT_EQ(parcelas(), QStringList{"0|05/03/2018|110,00"});
  EXPECT_EQ(frame->ddApartirDE->ME->rTexto(), "05/03/2018");
  EXPECT_DOUBLE_EQ(frame->dTOTAL_DA_NOTA->rAsFloat(), 110);

  // An item changed: the single payment follows at once, not one calculation later.
  TotalITENsSYS[posTOTAL].TOTAL_DOS_ITENS = 200;
  frame->rCAMPOsCALCULADOs();
  EXPECT_EQ(parcelas(), QStringList{"0|05/03/2018|220,00"});
  EXPECT_DOUBLE_EQ(frame->dTOTAL_DA_NOTA->rAsFloat(), 220);
}

TEST_F(PrazosFRAME, TermsThatGiveNoInstalmentsAndDueDatesTypedWithoutDays) {
  montarORCAMENTO();
  // No day in the grid: one payment at the start date; the term becomes "A VISTA" only
  // when the start date is the emission date.
  documento(100);
  frame->rCAMPOsCALCULADOs();
  EXPECT_EQ(parcelas(), QStringList{"0|01/03/2018|100,00"});
  EXPECT_EQ(prazo(), "A VISTA");

  grade()->rClear();
  frame->sdPRAZO_DE_PAGAMENTO->ME->rSet("");
  documento(100, "01/03/2018", "10/03/2018");
  frame->rCAMPOsCALCULADOs();
  EXPECT_EQ(prazo(), "");

  // A term of one piece changes nothing.
  frame->rClickFORMA("30, 60, D.D");
  const QStringList antes = parcelas();
  frame->rClickFORMA("OUTROs");
  EXPECT_EQ(parcelas(), antes);

  // A due date typed without days gives its days, negative before the start.
  grade()->rClear();
  frame->sdPRAZO_DE_PAGAMENTO->ME->rSet("");
  escrever(0, "VENCIMENTO", "01/03/2018");
  escrever(1, "VENCIMENTO", "25/03/2018");
  frame->rCAMPOsCALCULADOs();
  EXPECT_EQ(celula(0, "DIAS"), "-9");
  EXPECT_EQ(celula(1, "DIAS"), "15");
}

// A term the frame cannot read (days typed after a leftover "A VISTA", days without
// commas, a word among them) is said once when the user leaves it, the entry keeps the
// focus, the instalments stay as they were and the save's check refuses it; days with
// commas, "A VISTA" and the list's terms pass.
TEST_F(PrazosFRAME, ATermThatCannotBeReadIsRefusedAndChangesNothing) {
  montarORCAMENTO();
  documento(100);
  frame->rClickFORMA("30, 60, D.D");
  const QStringList antes = parcelas();
  ASSERT_EQ(antes.size(), 2);
  TME* termo = frame->sdPRAZO_DE_PAGAMENTO->ME;
  const auto sair = [&](const QString& Texto) {
    termo->setFocus();
    termo->rSet(Texto);
    ExitOKsys = true;
    boxes.clear();
    grade()->setFocus();
  };
  for (const char* texto : {"A VISTA0, 28, 56", "30 60 90", "28, X, 56", "30; 60", "28, , 56"}) {
    SCOPED_TRACE(texto);
    sair(QString::fromUtf8(texto));
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens()[0].startsWith("PRAZO  DE  PAGAMENTO  INVÁLIDO")) << mensagens()[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(), termo);
    EXPECT_FALSE(ExitOKsys);
    EXPECT_EQ(parcelas(), antes);
    // Leaving again goes on quietly; the save's check still refuses it.
    boxes.clear();
    grade()->setFocus();
    EXPECT_EQ(mensagens(), QStringList());
    ExitOKsys = true;
    RICsys[termo->NumRIC].rExit();
    EXPECT_FALSE(ExitOKsys);
    frame->rCAMPOsCALCULADOs();
    EXPECT_EQ(parcelas(), antes);
  }
  const struct {
    const char* texto;
    qsizetype parcelas;
  } legiveis[] = {{"0, 28, 56", 3}, {"28 , 35, d.d", 2}, {"A VISTA", 1}, {"OUTROs", 1}};
  for (const auto& c : legiveis) {
    SCOPED_TRACE(c.texto);
    sair(QString::fromUtf8(c.texto));
    EXPECT_EQ(mensagens(), QStringList());
    EXPECT_TRUE(ExitOKsys);
    EXPECT_EQ(parcelas().size(), c.parcelas) << parcelas().join(" ").toStdString();
  }
}

TEST_F(PrazosFRAME, StoredDaysWinOverTheTermTextUntilATermIsPicked) {
  montarORCAMENTO();
  documento(90);
  frame->DIAsFromTABLE = {"15", "45"};
  frame->sdPRAZO_DE_PAGAMENTO->ME->rSet("30, 60, 90, D.D");
  frame->rSetFORMAsemFOCUS();
  EXPECT_EQ(parcelas(), (QStringList{"15|16/03/2018|45,00", "45|15/04/2018|45,00"}));
  // Picked from the lookup's list.
  QTest::mouseClick(frame->sdPRAZO_DE_PAGAMENTO->Botao, Qt::LeftButton);
  TfrmBOTAO* lista = frmBOTAO();
  ASSERT_TRUE(lista->sgBOTAO->isVisibleTo(lista));
  const qint32 linha = qint32(frame->ListaPRAZOs.indexOf("30, 60, 90, D.D")) + lista->sgBOTAO->RowINI;
  lista->sgBOTAO->rSelecionar(1, linha);
  lista->rSGclick(lista->sgBOTAO);
  EXPECT_EQ(prazo(), "30, 60, 90, D.D");
  EXPECT_TRUE(frame->DIAsFromTABLE.isEmpty());
  EXPECT_EQ(parcelas(), (QStringList{"30|31/03/2018|30,00", "60|30/04/2018|30,00", "90|30/05/2018|30,00"}));
}

TEST_F(PrazosFRAME, TypedValuesMustAddUpToTheTotalWhenTheOrderIsSaved) {
  montarPEDIDO();
  const QString soma = "A  SOMA  DAS  PARCELAS  É  DIFERENTE  DO  VALOR  TOTAL .. VERIFIQUE";
  documento(100);
  frame->rClickFORMA("30, 60, D.D");
  // Typed mode with every value empty splits.
  EXPECT_EQ(parcelas(), (QStringList{"30|31/03/2018|50,00", "60|30/04/2018|50,00"}));

  escrever(1, "VALOR", "50,50");
  frame->sbCALCULAR->click();
  EXPECT_FALSE(mensagens().contains(soma));
  EXPECT_EQ(celula(1, "VALOR"), "50,50");

  chave->ME->rSet("57");
  EXPECT_FALSE(barra->rSalvar());
  EXPECT_TRUE(mensagens().contains(soma));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FRECEBER"), QStringList{"0"});
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPEDI"), QStringList{"0"});

  escrever(1, "VALOR", "50,00");
  boxes.clear();
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_FALSE(mensagens().contains(soma));
  EXPECT_EQ(linhas("SELECT PEDIDO, PARCELA, DIAS, VALOR FROM FRECEBER ORDER BY NUMREGISTRO"),
            (QStringList{"57|57-1|30|50", "57|57-2|60|50"}));
}

// A down payment on the start date (day 0) is an instalment like the later ones: it
// takes its share of a split, its typed value counts in the sum, and it is stored and
// comes back.
TEST_F(PrazosFRAME, ADownPaymentOnDayZeroIsAnInstalment) {
  montarPEDIDO();
  const QString soma = "A  SOMA  DAS  PARCELAS  É  DIFERENTE  DO  VALOR  TOTAL .. VERIFIQUE";
  documento(90);
  frame->rClickFORMA("0, 30, 60, D.D");
  const auto vencimentosVALORES = [this] {
    QStringList r;
    for (qint32 l = 0; l < 4; ++l) r << celula(l, "VENCIMENTO").trimmed() + "|" + celula(l, "VALOR").trimmed();
    return r;
  };
  EXPECT_EQ(vencimentosVALORES(), (QStringList{"01/03/2018|30,00", "31/03/2018|30,00", "30/04/2018|30,00", "|"}));

  escrever(0, "VALOR", "50,00");
  escrever(1, "VALOR", "20,00");
  escrever(2, "VALOR", "20,00");
  chave->ME->rSet("57");
  boxes.clear();
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_FALSE(mensagens().contains(soma)) << mensagens().join("\n").toStdString();
  EXPECT_EQ(linhas("SELECT PARCELA, DIAS, VALOR FROM FRECEBER ORDER BY DIAS"),
            (QStringList{"57-1|0|50", "57-2|30|20", "57-3|60|20"}));
  const QStringList pedido = linhas("SELECT IDENTIFICADORUNIVERSAL, NUMREGISTRO FROM FPEDI");
  ASSERT_EQ(pedido.size(), 1);
  ASSERT_TRUE(barra->rTABELAsTOcontrols(pedido[0].section('|', 0, 0), pedido[0].section('|', 1, 1)));
  EXPECT_EQ(frame->DIAsFromTABLE, (ArrayString{"0", "30", "60"}));
  // A new start date moves every due date, the down payment's too.
  frame->ddApartirDE->ME->rSet("05/03/2018");
  frame->ddApartirDEExit();
  EXPECT_EQ(vencimentosVALORES(), (QStringList{"05/03/2018|50,00", "04/04/2018|20,00", "04/05/2018|20,00", "|"}));

  // A down payment typed too high is refused with the sum.
  escrever(0, "VALOR", "60,00");
  boxes.clear();
  EXPECT_FALSE(barra->rSalvar());
  EXPECT_TRUE(mensagens().contains(soma));
}

TEST_F(PrazosFRAME, RatesTypedOnTheOrderAreStoredWithTheirLossAndComeBack) {
  montarPEDIDO();
  documento(100);
  frame->rClickFORMA("30, D.D");
  escrever(0, "TAXAs", "2");
  grade()->rSelecionar(grade()->rNumCOL("OBSERVACAO"), grade()->RowINI);
  EXPECT_EQ(celula(0, "PerdaTAXAs"), "2,00");
  chave->ME->rSet("58");
  ASSERT_TRUE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT VALOR, TAXAS, PERDATAXAS FROM FRECEBER"), QStringList{"100|2|2"});

  const QStringList pedido = linhas("SELECT IDENTIFICADORUNIVERSAL, NUMREGISTRO FROM FPEDI");
  ASSERT_EQ(pedido.size(), 1);
  ASSERT_TRUE(barra->rTABELAsTOcontrols(pedido[0].section('|', 0, 0), pedido[0].section('|', 1, 1)));
  EXPECT_EQ(celula(0, "TAXAs"), "2,00");
  EXPECT_EQ(celula(0, "PerdaTAXAs"), "2,00");
  // The stored days are kept for the term edit.
  EXPECT_EQ(frame->DIAsFromTABLE, ArrayString{"30"});
}

TEST_F(PrazosFRAME, NumberingSkipsRowsWithoutAValue) {
  montarPEDIDO();
  escrever(0, "VALOR", "10,00");
  escrever(1, "VALOR", "20,00");
  escrever(2, "PARCELA", "X");
  escrever(3, "VALOR", "30,00");
  frame->rPARCELAs("123", true);
  EXPECT_EQ((QStringList{celula(0, "PARCELA"), celula(1, "PARCELA"), celula(2, "PARCELA"), celula(3, "PARCELA")}),
            (QStringList{"123-1", "123-2", "X", "123-3"}));
}

// ---------------------------------------------------------------------------
// The payment list files.

class ParcelasLISTAs : public ParcelasTest {
protected:
  void antesDOsBANCO() override {
    const QString prazos = DirTRABsys + "PrazoPAGs.INI";
    rUTILgravarINI(prazos, "PRAZOSPAGS", "PRAZO1", "10, 20, d.d");
    rUTILgravarINI(prazos, "PRAZOSPAGS", "PRAZO2", "");
    rUTILgravarINI(prazos, "PRAZOSPAGS", "PRAZO3", "40, D.D");
    QFile formas(DirTRABsys + "FormaPAGs.INI");
    ASSERT_TRUE(formas.open(QIODevice::WriteOnly));
    formas.write("[FORMASPAGS]\r\nFORMA1=cart\xE3o da loja\r\nFORMA2=vale, 28, 35\r\n");
  }
};

TEST_F(ParcelasLISTAs, TheFilesTermsComeFirstUpperCasedUntilTheFirstEmptyKey) {
  montarORCAMENTO();
  EXPECT_EQ(frame->ListaPRAZOs.mid(0, 2), (QStringList{"10, 20, D.D", "A VISTA"}));
  EXPECT_FALSE(frame->ListaPRAZOs.contains("40, D.D"));
  EXPECT_EQ(frame->ListaPRAZOs.last(), "0, D.D");
  EXPECT_EQ(frame->ListaFORMAs.mid(0, 3), (QStringList{"CARTÃO DA LOJA", "VALE, 28, 35", "BOLETO"}));
}

TEST_F(PrazosFRAME, WithoutListFilesOnlyTheBuiltInListsAreOffered) {
  montarORCAMENTO();
  EXPECT_EQ(frame->ListaPRAZOs.size(), 30);
  EXPECT_EQ(frame->ListaPRAZOs.first(), "A VISTA");
  EXPECT_EQ(frame->ListaFORMAs.size(), 10);
}

// ---------------------------------------------------------------------------
// "Salvar  a  lista": the stored instalments of the shown document, in place.

class ParcelasLISTA : public ParcelasTest {
protected:
  const QString quantidade = "A  QUANTIDADE  DE  PARCELAs  NÃO  PODE  SER  ALTERADA";
  const QString salva = "A  LISTA  ABAIXO ( planilha )  FOI  SALVA  COM  SUCESSO";

  // Four stored instalments of quote 5, and the receivable of order 57 made from it.
  void guardar() {
    for (int i = 1; i <= 4; ++i)
      BancoDECLARADO::sql("INSERT INTO FORCAREC (IDENTIFICADORUNIVERSAL, ORCAMENTO, DIAS, VALOR) VALUES (?, '5', ?, ?)",
                          {QString("Q%1").arg(i), 30 * i, 25});
    BancoDECLARADO::sql(
        "INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, ORCAMENTO, PEDIDO, DIAS, VALOR) VALUES ('R1', 5, 57, 30, 100)");
    chave->ME->rSet("5");
    CamposCHAVEsys = {"ORCAMENTO"};
    ConteudosCHAVEsys = {"5"};
  }
  void preencher(int n, double valor) {
    grade()->rClear();
    for (int i = 0; i < n; ++i) {
      escrever(i, "DIAS", QString::number(10 * (i + 1)));
      escrever(i, "VALOR", QString::number(valor + i));
    }
  }
  QStringList guardadas() {
    return linhas("SELECT NUMREGISTRO, IDENTIFICADORUNIVERSAL, DIAS, VALOR FROM FORCAREC ORDER BY NUMREGISTRO");
  }
};

TEST_F(ParcelasLISTA, ACountDifferenceChangesNothingAnEqualCountRewritesInPlace) {
  montarORCAMENTO();
  guardar();
  const QStringList antes = guardadas();
  const QStringList receber = linhas("SELECT * FROM FRECEBER");

  preencher(5, 10);
  boxes.pushButton(0);
  frame->sbSAVE->click();
  EXPECT_TRUE(mensagens().contains(quantidade));
  EXPECT_EQ(guardadas(), antes);

  preencher(4, 10);
  boxes.clear();
  boxes.pushButton(0);
  frame->sbSAVE->click();
  EXPECT_TRUE(mensagens().contains(salva));
  const QStringList depois = guardadas();
  ASSERT_EQ(depois.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(depois[i].section('|', 0, 1), antes[i].section('|', 0, 1));
    EXPECT_EQ(depois[i].section('|', 2), QString("%1|%2").arg(10 * (i + 1)).arg(10 + i));
  }
  // The order made from the quote keeps its receivable.
  EXPECT_EQ(linhas("SELECT * FROM FRECEBER"), receber);
}

// A cell that holds no date, or no number, stops the list's save in words before it asks
// anything: the stored instalments keep their due dates and values.
TEST_F(ParcelasLISTA, ACellThatIsNoDateOrNumberStopsTheSaveAndKeepsTheStoredValues) {
  montarORCAMENTO();
  guardar();
  BancoDECLARADO::sql("UPDATE FORCAREC SET VENCIMENTO = '2018-03-10'");
  const auto comDATAs = [this] {
    return linhas("SELECT NUMREGISTRO, DIAS, VENCIMENTO, VALOR FROM FORCAREC ORDER BY NUMREGISTRO");
  };
  const QStringList antes = comDATAs();
  const struct {
    const char* campo;
    const char* texto;
    const char* aviso;
  } casos[] = {{"VENCIMENTO", "31/02/18", "ESSA  NÃO  É  UMA  DATA  VALIDA .. 31/02/18  EM  "},
               {"VALOR", "ABC", "O  VALOR  ABC  DE  "}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    preencher(4, 10);
    for (int i = 0; i < 4; ++i) escrever(i, "VENCIMENTO", "10/03/2018");
    escrever(0, c.campo, c.texto);
    boxes.clear();
    boxes.pushButton(0);
    frame->sbSAVE->click();
    ASSERT_FALSE(mensagens().isEmpty());
    EXPECT_TRUE(mensagens().first().startsWith(QString::fromUtf8(c.aviso))) << mensagens().join("\n").toStdString();
    EXPECT_FALSE(mensagens().contains(salva));
    EXPECT_EQ(comDATAs(), antes);
  }
}

TEST_F(ParcelasLISTA, AFailedRowLeavesEveryStoredInstalmentAsItWas) {
  montarORCAMENTO();
  guardar();
  BancoDECLARADO::sql("ALTER TABLE FORCAREC ADD CONSTRAINT CK_TESTE_VALOR CHECK (VALOR <> 11)");
  const QStringList antes = guardadas();
  preencher(4, 10);  // the second row's 11 is refused
  boxes.pushButton(0);
  frame->sbSAVE->click();
  EXPECT_FALSE(mensagens().contains(salva));
  EXPECT_EQ(guardadas(), antes);
}

TEST_F(ParcelasLISTA, WithoutTheShownRecordsKeyNothingIsWritten) {
  montarORCAMENTO();
  guardar();
  chave->ME->rSet("");
  const QStringList antes = guardadas();
  preencher(4, 10);
  boxes.pushButton(0);
  frame->sbSAVE->click();
  EXPECT_TRUE(mensagens().contains("DADOS  INCOMPLETOS .. exemplo  nº da NOTA  ou  PEDIDO  ou  orçamento"));
  EXPECT_EQ(guardadas(), antes);
  // Answering no asks nothing further.
  boxes.clear();
  boxes.pushButton(1);
  frame->sbSAVE->click();
  EXPECT_EQ(mensagens().size(), 1);
}

// The shown document is the form's own: another form's load (a docked one's, say) leaves
// its key in the shared key, which the list's save does not go by.
TEST_F(ParcelasLISTA, TheListIsSavedUnderItsOwnFormsKeyWhateverAnotherFormLoaded) {
  montarORCAMENTO();
  guardar();
  CamposCHAVEsys = {"PEDIDO"};
  ConteudosCHAVEsys = {""};
  preencher(4, 10);
  boxes.pushButton(0);
  frame->sbSAVE->click();
  EXPECT_TRUE(mensagens().contains(salva)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT VALOR FROM FORCAREC ORDER BY NUMREGISTRO"), (QStringList{"10", "11", "12", "13"}));
}

TEST_F(PrazosFRAME, ThePaymentFormStandsWhereTheHostAsks) {
  struct Caso {
    TDigRECEBERpagar::TEFP lugar;
    bool visivel;
    bool embaixo;
  };
  for (const Caso& c : {Caso{TDigRECEBERpagar::ExibirTOP, true, false}, Caso{TDigRECEBERpagar::NaoEXIBIR, false, false},
                        Caso{TDigRECEBERpagar::ExibirBOTTOM, true, true}}) {
    SCOPED_TRACE(int(c.lugar));
    montarPEDIDO({{"ExibirFORMA_DE_PAGAMENTO", int(c.lugar)}});
    EXPECT_EQ(frame->sdFORMA_DE_PAGAMENTO->isVisibleTo(frame), c.visivel);
    EXPECT_EQ(frame->sdFORMA_DE_PAGAMENTO->parentWidget() == frame->pFormaPAGAMENTO, c.embaixo);
    EXPECT_EQ(frame->pFormaPAGAMENTO->isVisibleTo(frame), c.embaixo);
    delete form;
    formularios.removeAll(form);
  }
}

TEST_F(PrazosFRAME, DueDatesFollowANewStartDateAndAClearedRowIsSplitAgain) {
  montarORCAMENTO();
  documento(90);
  frame->rClickFORMA("30, 60, 90, D.D");
  frame->ddApartirDE->ME->rSet("10/03/2018");
  frame->ddApartirDEExit();
  EXPECT_EQ(parcelas(), (QStringList{"30|09/04/2018|30,00", "60|09/05/2018|30,00", "90|08/06/2018|30,00"}));
  grade()->rSelecionar(grade()->rNumCOL("DIAS"), grade()->RowINI + 1);
  frame->sbCLEAR->click();
  EXPECT_EQ(parcelas(), (QStringList{"30|09/04/2018|45,00", "90|08/06/2018|45,00"}));
}
