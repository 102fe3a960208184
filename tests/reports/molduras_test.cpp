// The date range, the print bar and the printer set-up, driven as the report screens
// drive them.
#include "reports/motor.h"
#include "reports/screens/estado.h"
#include "reports/screens/tfrmconfigprn.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "entry/datas/tdigdata.h"
#include "entry/tme.h"
#include "tests/reports/telas_fixture.h"
#include "ui/impressao/impressoras.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <ostream>

namespace {
// Two printers that only remember which one was made current.
class ImpressorasTESTE : public ImpressorasINSTALADAS {
public:
  QStringList Nomes() const override { return {QStringLiteral("Laser Sala"), QStringLiteral("Jato Deposito")}; }
  bool Pronta(const QString&) const override { return true; }
  bool Selecionar(const QString& Nome) override {
    Atual = Nome;
    return true;
  }
  QString Atual;
};

// What the printer set-up shows: copies, range, selection, paper and whether "Tudo".
struct VistoCONFIGprn {
  QString copias, de, ate, selecao, papel;
  bool tudo;
  bool operator==(const VistoCONFIGprn&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const VistoCONFIGprn& v) {
    return o << QStringList{v.copias, v.de, v.ate, v.selecao, v.papel}.join(u'|').toStdString()
             << (v.tudo ? "|Tudo" : "");
  }
};
}  // namespace

class MoldurasTest : public TelasRELATORIOTest {
protected:
  void SetUp() override {
    TelasRELATORIOTest::SetUp();
    rUTILdefinirIMPRESSORAS(&impressoras);
  }
  void TearDown() override {
    rUTILdefinirIMPRESSORAS(nullptr);
    TelasRELATORIOTest::TearDown();
  }
  ImpressorasTESTE impressoras;
};

TEST_F(MoldurasTest, TheRangeStartsOnTheWorkingDateAndRefusesAStartAfterTheEnd) {
  TPeriodo p;
  EXPECT_EQ(p.rTextoINI(), QStringLiteral("15/03/2024"));
  EXPECT_EQ(p.rTextoFIM(), QStringLiteral("15/03/2024"));

  // Equal dates pass without a word.
  EXPECT_TRUE(p.rExit());
  EXPECT_TRUE(mensagens().isEmpty());

  // Typed as the user types them: the edits tidy the digits into dates.
  p.ddDataINI->ME->clear();
  QTest::keyClicks(p.ddDataINI->ME, QStringLiteral("020324"));
  p.ddDataFIM->ME->clear();
  QTest::keyClicks(p.ddDataFIM->ME, QStringLiteral("010324"));
  EXPECT_FALSE(p.rExit());
  EXPECT_EQ(mensagens(), QStringList{"A  DATA INICIAL  NÃO  pode  ser  MAIOR  que  a  DATA FINAL .."});

  // Switching the automatic date on keeps the texts; off empties both edits.
  p.setAutoDATA(true);
  EXPECT_EQ(p.rDataINI(), QDate(2024, 3, 2));
  p.setAutoDATA(false);
  EXPECT_TRUE(p.rTextoINI().isEmpty());
  EXPECT_TRUE(p.rTextoFIM().isEmpty());
  EXPECT_FALSE(p.getAutoDATA());
}

TEST_F(MoldurasTest, TheBarRunsTheScreensMethodThenThePlainRoutine) {
  TPRNbar b;
  QStringList chamadas;
  b.VideoChamar = [&] { chamadas << QStringLiteral("rotina"); };
  QTest::mouseClick(b.Video, Qt::LeftButton);
  EXPECT_EQ(chamadas, QStringList{"rotina"});

  chamadas.clear();
  b.VideoChama = [&] { chamadas << QStringLiteral("metodo"); };
  QTest::mouseClick(b.Video, Qt::LeftButton);
  EXPECT_EQ(chamadas, (QStringList{"metodo", "rotina"}));

  // Nothing set on print: nothing happens.
  chamadas.clear();
  QTest::mouseClick(b.Imprimir, Qt::LeftButton);
  EXPECT_TRUE(chamadas.isEmpty());

  b.setVideoVisible(false);
  EXPECT_TRUE(b.Video->isHidden());
  EXPECT_FALSE(b.Imprimir->isHidden());
}

TEST_F(MoldurasTest, ThePrinterButtonOpensTheSetUpNamedAfterItsForm) {
  struct Caso {
    const char* form;
    const char* secao;
  };
  for (const Caso& c : {Caso{"frmsAgendaEVENTOS", "sAgendaEVENTOSPrint"}, Caso{"ab", "Print"}}) {
    SCOPED_TRACE(c.form);
    QWidget form;
    form.setObjectName(QString::fromUtf8(c.form));
    auto* b = new TPRNbar(&form);
    QTest::mouseClick(b->ConfigPrint, Qt::LeftButton);
    ASSERT_TRUE(frmConfigPRN);
    EXPECT_EQ(frmConfigPRN->SalvarComo, QString::fromUtf8(c.secao));
    EXPECT_TRUE(frmConfigPRN->isVisible());
    frmConfigPRN->close();
  }
}

TEST_F(MoldurasTest, SavingKeepsPrinterAndPaperUnderTheScreensSectionOnly) {
  rUTILgravarINIsistema(QStringLiteral("sOutraTELAPrint"), QStringLiteral("IMPRESSORA"), QStringLiteral("Antiga"));
  QWidget form;
  form.setObjectName(QStringLiteral("frmsCUSTOmanutencao"));
  auto* b = new TPRNbar(&form);
  QTest::mouseClick(b->ConfigPrint, Qt::LeftButton);
  TfrmConfigPRN* d = frmConfigPRN;
  ASSERT_TRUE(d);
  // The stand-in printers are listed; the paper list holds the four sheets.
  QStringList nomes;
  for (int i = 0; i < d->ComboBoxImpressora->count(); ++i) nomes << d->ComboBoxImpressora->itemText(i);
  EXPECT_EQ(nomes, (QStringList{"Laser Sala", "Jato Deposito"}));
  EXPECT_EQ(d->ComboBoxTamanhoFolha->count(), 4);

  d->ComboBoxImpressora->setCurrentIndex(1);
  d->ComboBoxTamanhoFolha->setCurrentText(QStringLiteral("Ofício (216 x 356 mm)"));
  QTest::mouseClick(d->sbSalvar, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{"AS  OPÇÕES  FORAM  SALVAS .."});
  auto ler = [](const char* secao, const char* chave) {
    QString v;
    rUTILlerINIsistema(QString::fromUtf8(secao), QString::fromUtf8(chave), v);
    return v;
  };
  EXPECT_EQ(ler("sCUSTOmanutencaoPrint", "IMPRESSORA"), QStringLiteral("Jato Deposito"));
  EXPECT_EQ(ler("sCUSTOmanutencaoPrint", "TAMANHOdoPAPEL"), QStringLiteral("Ofício (216 x 356 mm)"));
  EXPECT_EQ(ler("sOutraTELAPrint", "IMPRESSORA"), QStringLiteral("Antiga"));

  // Opened again for the screen, the saved printer and paper are shown.
  d->close();
  rExibirConfigPRN(QStringLiteral("sCUSTOmanutencaoPrint"));
  EXPECT_EQ(d->ComboBoxImpressora->currentText(), QStringLiteral("Jato Deposito"));
  EXPECT_EQ(d->ComboBoxTamanhoFolha->currentText(), QStringLiteral("Ofício (216 x 356 mm)"));
  d->close();
}

TEST_F(MoldurasTest, CopiesAndRangesFollowTheKeysTyped) {
  rExibirConfigPRN(QStringLiteral("sTestePrint"));
  TfrmConfigPRN* d = frmConfigPRN;
  ASSERT_TRUE(d);
  // Pages first, then a selection typed over them: the selection wins, the range goes.
  QTest::keyClicks(d->MaskEditDe, QStringLiteral("2"));
  QTest::keyClicks(d->MaskEditA, QStringLiteral("4"));
  EXPECT_TRUE(d->rbPaginas->isChecked());
  QTest::keyClicks(d->MaskEditSelecao, QStringLiteral("1;5x;7"));
  EXPECT_TRUE(d->rbSelecao->isChecked());
  EXPECT_EQ(d->MaskEditSelecao->text(), QStringLiteral("1;5;7"));
  EXPECT_TRUE(d->MaskEditDe->text().isEmpty());
  EXPECT_TRUE(d->MaskEditA->text().isEmpty());
  // Letters never reach the copies.
  d->MaskEditCopias->clear();
  QTest::keyClicks(d->MaskEditCopias, QStringLiteral("a0"));
  EXPECT_EQ(d->MaskEditCopias->text(), QStringLiteral("0"));
  QTest::mouseClick(d->sbOK, Qt::LeftButton);
  EXPECT_EQ(InfoPRNsys.Copias, 1);
  EXPECT_EQ(InfoPRNsys.Selecao, QStringLiteral("1;5;7"));
  EXPECT_FALSE(InfoPRNsys.Paginas);
  EXPECT_FALSE(d->isVisible());

  // Leaving puts the defaults back.
  rExibirConfigPRN(QStringLiteral("sTestePrint"));
  QTest::mouseClick(d->sbCancel, Qt::LeftButton);
  EXPECT_EQ(d->MaskEditCopias->text(), QStringLiteral("1"));
  EXPECT_TRUE(d->rbTudo->isChecked());
  EXPECT_TRUE(d->MaskEditSelecao->text().isEmpty());
}

// Two report screens, each with its own set-up: one screen's copies, pages and paper are
// neither shown nor undone by the other's dialog.
TEST_F(MoldurasTest, EachReportScreenShowsAndLeavesOnlyItsOwnChoice) {
  QWidget agenda, custos;
  agenda.setObjectName(QStringLiteral("frmsAgendaEVENTOS"));
  custos.setObjectName(QStringLiteral("frmsCUSTOmanutencao"));
  auto* barraAGENDA = new TPRNbar(&agenda);
  auto* barraCUSTOS = new TPRNbar(&custos);
  const auto escolha = [](const char* secao) {
    const TTelaIMPRESSAO tela{QString::fromLatin1(secao)};
    return rEscolhaIMPRESSAO();
  };
  using Visto = VistoCONFIGprn;
  const auto visto = [](TfrmConfigPRN* d) {
    return Visto{d->MaskEditCopias->text(),
                 d->MaskEditDe->text(),
                 d->MaskEditA->text(),
                 d->MaskEditSelecao->text(),
                 d->ComboBoxTamanhoFolha->currentText(),
                 d->rbTudo->isChecked()};
  };
  const Visto padrao{"1", "", "", "", "A4 (210 x 297 mm)", true};

  // The agenda: three copies of pages 2 to 4 on legal paper.
  QTest::mouseClick(barraAGENDA->ConfigPrint, Qt::LeftButton);
  TfrmConfigPRN* d = frmConfigPRN;
  ASSERT_TRUE(d);
  EXPECT_EQ(visto(d), padrao);
  d->ComboBoxTamanhoFolha->setCurrentText(QStringLiteral("Ofício (216 x 356 mm)"));
  d->MaskEditCopias->selectAll();
  QTest::keyClicks(d->MaskEditCopias, QStringLiteral("3"));
  QTest::keyClicks(d->MaskEditDe, QStringLiteral("2"));
  QTest::keyClicks(d->MaskEditA, QStringLiteral("4"));
  QTest::mouseClick(d->sbOK, Qt::LeftButton);
  const Visto daAGENDA{"3", "2", "4", "", "Ofício (216 x 356 mm)", false};

  // The costs screen opens on the defaults, and takes pages 1 and 3 twice on letter.
  QTest::mouseClick(barraCUSTOS->ConfigPrint, Qt::LeftButton);
  EXPECT_EQ(visto(d), padrao);
  d->ComboBoxTamanhoFolha->setCurrentText(QStringLiteral("Carta (216 x 279 mm)"));
  d->MaskEditCopias->selectAll();
  QTest::keyClicks(d->MaskEditCopias, QStringLiteral("2"));
  QTest::keyClicks(d->MaskEditSelecao, QStringLiteral("1;3"));
  QTest::mouseClick(d->sbOK, Qt::LeftButton);

  // Back on the agenda, its own choice is shown again.
  QTest::mouseClick(barraAGENDA->ConfigPrint, Qt::LeftButton);
  EXPECT_EQ(visto(d), daAGENDA);
  d->close();

  // Leaving the costs screen's set-up gives it every page once on its paper, and leaves
  // the agenda's choice as it was.
  QTest::mouseClick(barraCUSTOS->ConfigPrint, Qt::LeftButton);
  EXPECT_EQ(visto(d), (Visto{"2", "", "", "1;3", "Carta (216 x 279 mm)", false}));
  QTest::mouseClick(d->sbCancel, Qt::LeftButton);
  const TEscolhaIMPRESSAO custosDEPOIS = escolha("sCUSTOmanutencaoPrint");
  EXPECT_EQ(custosDEPOIS.Copias, 1);
  EXPECT_EQ(custosDEPOIS.rPaginas(5), (QList<qsizetype>{0, 1, 2, 3, 4}));
  EXPECT_EQ(custosDEPOIS.Papel.id(), QPageSize::Letter);
  const TEscolhaIMPRESSAO agendaDEPOIS = escolha("sAgendaEVENTOSPrint");
  EXPECT_EQ(agendaDEPOIS.Copias, 3);
  EXPECT_EQ(agendaDEPOIS.rPaginas(5), (QList<qsizetype>{1, 2, 3}));
  EXPECT_EQ(agendaDEPOIS.Papel.id(), QPageSize::Legal);
  QTest::mouseClick(barraAGENDA->ConfigPrint, Qt::LeftButton);
  EXPECT_EQ(visto(d), daAGENDA);
  d->close();
  QTest::mouseClick(barraCUSTOS->ConfigPrint, Qt::LeftButton);
  EXPECT_EQ(visto(d), (Visto{"1", "", "", "", "Carta (216 x 279 mm)", true}));
  d->close();
}

// Typed over, the copies box takes what is typed in place of what it held.
TEST_F(MoldurasTest, CopiesSelectedAndTypedOverAreReplaced) {
  rExibirConfigPRN(QStringLiteral("sTestePrint"));
  TfrmConfigPRN* d = frmConfigPRN;
  ASSERT_TRUE(d);
  QTest::mouseClick(d->MaskEditCopias, Qt::LeftButton);
  QTest::keyClick(d->MaskEditCopias, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(d->MaskEditCopias, QStringLiteral("2"));
  EXPECT_EQ(d->MaskEditCopias->text(), QStringLiteral("2"));
  // Copying and undoing reach the box too; other control keys type nothing.
  QTest::keyClick(d->MaskEditCopias, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(d->MaskEditCopias->text(), QStringLiteral("1"));
  QTest::keyClick(d->MaskEditCopias, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(d->MaskEditCopias->text(), QStringLiteral("1"));
  d->close();
}

TEST_F(MoldurasTest, TheLetteredTwinUpperCasesItsRangeAndSaysWhetherItWasConfirmed) {
  rCriarDIALOGOsIMPRESSORA();
  TfrmConfigPRNalfa* d = frmConfigPRNalfa;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Configurar a impressão"));
  d->show();
  // The first installed printer is shown before any saved one.
  EXPECT_EQ(d->ComboBoxImpressora->currentText(), QStringLiteral("Laser Sala"));
  EXPECT_TRUE(d->rbTudoAZ->isChecked());
  QTest::keyClicks(d->MaskEditDe, QStringLiteral("b"));
  QTest::keyClicks(d->MaskEditA, QStringLiteral("m"));
  QTest::mouseClick(d->sbOK, Qt::LeftButton);
  EXPECT_EQ(InfoPRNsys.De, QStringLiteral("B"));
  EXPECT_EQ(InfoPRNsys.Ate, QStringLiteral("M"));
  EXPECT_TRUE(InfoPRNsys.Paginas);
  EXPECT_TRUE(InfoPRNsys.OK);
  d->show();
  QTest::mouseClick(d->sbCancel, Qt::LeftButton);
  EXPECT_FALSE(InfoPRNsys.OK);
  EXPECT_TRUE(d->rbTudoAZ->isChecked());
}
