// Page controls and picture buttons on a form shown offscreen.
#include "tests/entry/entrada_fixture.h"

#include "entry/tdigite.h"
#include "entry/barra/tepcabarra.h"
#include "entry/tsoftbotao.h"
#include "entry/tsoftpagecontrol.h"

#include <QToolButton>

namespace {

// Builds page controls, picture buttons and an edit bar through the fixture's criar, sets their
// properties by name as a declaration row would, and checks the resulting widget state. The two
// helpers turn a tab widget into plain lists, so one comparison covers the count, the order and
// the content of its tabs.
class Paginas : public EntradaTest {
protected:
  TSoftPAGEcontrol* paginas(const PropriedadesCONTROLE& p) { return criar<TSoftPAGEcontrol>(p, {0, 0}); }
  static QStringList textos(QTabWidget* pc) {
    QStringList r;
    for (int i = 0; i < pc->count(); ++i) r << pc->tabText(i);
    return r;
  }
  // Hidden tabs still count and keep their index, so the list has one entry per page and position
  // 2 is tab 2.
  static QList<bool> visiveis(QTabWidget* pc) {
    QList<bool> r;
    for (int i = 0; i < pc->count(); ++i) r << pc->isTabVisible(i);
    return r;
  }
};

}  // namespace

TEST_F(Paginas, CaptionsMakeThePagesOnceAndHiddenPagesFollowATextSearch) {
  // The arrow caption becomes tab 0 although it is set after the pages. " Dados " and "Endereços"
  // both end up with five spaces on each side, whatever spaces they came with.
  TSoftPAGEcontrol* pc = paginas({{"CaptionTABs", QStringList{" Dados ", "Endereços"}}, {"CaptionDAseta", "Volta"}});
  EXPECT_EQ(textos(pc), QStringList({"Volta", "     Dados     ", "     Endereços     "}));
  EXPECT_EQ(pc->currentIndex(), 0);
  // Laid out once while the system runs: a later resize pads nothing more.
  pc->resize(300, 200);
  EXPECT_EQ(pc->tabText(1), "     Dados     ");

  // Indexes count the arrow tab, so "2;" hides "Endereços".
  pc->setProperty("PAGINAsOCULTAR", "2;");
  EXPECT_EQ(visiveis(pc), QList<bool>({true, true, false}));
  // Eleven pages take indexes 3 to 13, which makes a two-digit index such as 12 available below.
  for (int i = 0; i < 11; ++i) pc->rAddPAGINA(QStringLiteral("Extra%1").arg(i));
  EXPECT_EQ(pc->widget(3)->objectName(), "tsADD0");
  EXPECT_EQ(pc->widget(4)->objectName(), "tsADD1");
  EXPECT_EQ(pc->tabText(3), "Extra0");
  pc->setProperty("PAGINAsOCULTAR", "12;");
  EXPECT_FALSE(pc->isTabVisible(12));
  EXPECT_FALSE(pc->isTabVisible(2));  // "12;" holds "2;"
  // "1;" does not occur in "12;", where the 1 is followed by a 2.
  EXPECT_TRUE(pc->isTabVisible(1));

  // Captions compared by their ASCII letters and digits, case and accents kept.
  EXPECT_EQ(pc->rGetTAB("Dados"), pc->widget(1));
  EXPECT_EQ(pc->rGetTAB("Da-dos!"), pc->widget(1));
  EXPECT_EQ(pc->rGetTAB("DADOS"), nullptr);
  EXPECT_EQ(pc->rGetTAB("Enderecos"), nullptr);
  EXPECT_EQ(pc->rGetTAB("Endereços"), pc->widget(2));

  // The first tab's arrow takes the control's colour wherever it is not black.
  const QImage seta = pc->rImagemSETA().toImage();
  // Reading a pixel of a null image is invalid, so the test stops here if there is none.
  ASSERT_FALSE(seta.isNull());
  EXPECT_EQ(QColor(seta.pixel(0, 0)), pc->palette().color(QPalette::Window));
  EXPECT_EQ(QColor(seta.pixel(seta.width() / 2, seta.height() / 2)), QColor(Qt::black));

  // The small variant keeps its captions as given, with no padding added.
  auto* mini = criar<TSoftPAGEcontrolMINI>({{"CaptionDAseta", "<"}, {"CaptionTABs", QStringList{" Itens "}}});
  EXPECT_EQ(textos(mini), QStringList({"<", " Itens "}));
}

TEST_F(Paginas, PictureButtonsTakeTheSizeOfTheLastPictureApplied) {
  struct Caso {
    TBotaoBMPs Figuras;
    QSize Botao;
    int Bevel;
    TBotaoBMP Aplicada;
  };
  const Caso casos[] = {
      {{bmpTopRECORD}, {18, 18}, 2, bmpTopRECORD},
      {{bmpVIDEO2}, {66, 41}, 3, bmpVIDEO2},
      {{bmpSALVAR}, {41, 41}, 3, bmpSALVAR},
      // bmpRepetirREGs comes after bmpAtualizar, bmpMENU after bmpSaveAS.
      {{bmpRepetirREGs, bmpAtualizar}, {41, 41}, 3, bmpRepetirREGs},
      {{bmpMENU, bmpSaveAS, bmpCHECK}, {41, 41}, 3, bmpMENU},
      {{bmpCHECK, bmpCORINGA}, {66, 41}, 3, bmpCORINGA},
  };
  for (const Caso& c : casos) {
    auto* b = criar<TSoftBOTAO>({{"BitMAP", c.Figuras.bits()}});
    EXPECT_EQ(b->sbBOTAO->size(), c.Botao) << c.Figuras.bits();
    EXPECT_EQ(b->pBOTAO->lineWidth(), c.Bevel) << c.Figuras.bits();
    // Only the applied picture's flag is read back; the others in the set are dropped.
    EXPECT_EQ(b->BitMAP(), TBotaoBMPs({c.Aplicada})) << c.Figuras.bits();
    // The bevel surrounds the button: 18 by 18 with a bevel of 2 gives a frame of 22 by 22.
    EXPECT_EQ(b->size(), c.Botao + QSize(2 * c.Bevel, 2 * c.Bevel)) << c.Figuras.bits();
    EXPECT_FALSE(b->sbBOTAO->icon().isNull());
  }
  // The frame's click hook is the button's.
  auto* b = criar<TSoftBOTAO>({{"BitMAP", TBotaoBMPs({bmpOK}).bits()}});
  int cliques = 0;
  // Counts only when the sender is the frame itself, not its inner button.
  b->OnClick = [&](QObject* s) { cliques += s == b; };
  b->sbBOTAO->click();
  EXPECT_EQ(cliques, 1);
}

TEST_F(Paginas, AnEntryFrameTheBarReferencesReadsNullOnceDestroyed) {
  auto* codigo = criar<TDigite>({{"InfoDIGITE", "Código;CODIGO;N;6;0;"}});
  auto* barra = criar<TEpcaBARRA>({{"PESQdigite1", QVariant::fromValue<QWidget*>(codigo)}}, {0, 300});
  EXPECT_EQ(barra->PESQdigite1(), codigo);
  delete codigo;
  EXPECT_EQ(barra->PESQdigite1(), nullptr);
  // Qt sends no resize event for an unchanged size, hence the extra pixel.
  barra->resize(barra->width() + 1, barra->height());  // a layout without the entry
  EXPECT_EQ(barra->PESQdigite1(), nullptr);
}
