// The form builder: a declaration table built in order onto a form, and every kind of
// mistake in a table refused, returned and failing the test that builds it.
#include "entry/formulario.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "tests/entry/entrada_fixture.h"

#include <gtest/gtest-spi.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Exercises rMontarFORMULARIO, which turns a table of rows (member, class, name, place,
// properties) into child widgets. FormTESTE supplies the pointer members that rows may fill; each
// starts null, so a non-null one proves its row was built. An empty returned string means the
// whole table was accepted. A refusal comes back as text and is also raised as a test failure, so
// the second test has to catch that failure while keeping the text.
class FormTESTE : public QWidget {
public:
  QTabWidget* pcPAGINAS = nullptr;
  QWidget* tsUM = nullptr;
  TDigite* dNOME = nullptr;
  QPushButton* sbOK = nullptr;
};

}  // namespace

class FormularioTest : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    f = new FormTESTE;
    // The parent form now owns f, so no test deletes it.
    f->setParent(form);
    // Refusals begin with this name, as in "frmDECLARADO.lbUM: ...".
    f->setObjectName(QStringLiteral("frmDECLARADO"));
  }
  FormTESTE* f = nullptr;
};

TEST_F(FormularioTest, BuildsTheRowsInOrderOntoTheirParents) {
  // A place may give only a parent, a parent and position, or a size as well. Rows whose member is
  // {} fill no pointer and are reached by object name.
  const FormularioDECLARADO tabela = {
      {&FormTESTE::pcPAGINAS, "QTabWidget", "pcPAGINAS", {0, 0, 400, 300}, {}},
      {&FormTESTE::tsUM, "QWidget", "tsUM", {"pcPAGINAS"}, {{"windowTitle", "Primeira  página"}}},
      {{}, "QWidget", "tsDOIS", {"pcPAGINAS"}, {{"windowTitle", "Segunda"}}},
      {&FormTESTE::dNOME, "TDigite", "dNOME", {"tsUM", 8, 8}, {{"InfoDIGITE", "Nome;NOME;C;40;0;"}}},
      {&FormTESTE::sbOK, "QPushButton", "sbOK", {"tsUM", 200, 150, 90, 30}, {{"text", "OK"}, {"autoDefault", false}}},
      {{}, "QLabel", "lbOCULTO", {"tsDOIS", 8, 100}, {{"text", "oculto"}, {"visible", false}}},
  };
  EXPECT_EQ(rMontarFORMULARIO(f, tabela), QString());

  ASSERT_TRUE(f->pcPAGINAS && f->tsUM && f->dNOME && f->sbOK);
  EXPECT_EQ(f->pcPAGINAS->size(), QSize(400, 300));
  EXPECT_EQ(f->pcPAGINAS->count(), 2);
  EXPECT_EQ(f->pcPAGINAS->tabText(0), "Primeira  página");
  // Page order follows row order: tsUM is declared before tsDOIS, so it is page 0.
  EXPECT_EQ(f->pcPAGINAS->widget(0), f->tsUM);
  EXPECT_EQ(f->pcPAGINAS->tabText(1), "Segunda");
  EXPECT_EQ(f->dNOME->parentWidget(), f->tsUM);
  EXPECT_EQ(f->dNOME->pos(), QPoint(8, 8));
  // The label is the first field of "Nome;NOME;C;40;0;".
  EXPECT_EQ(f->dNOME->Label_ME->text(), "Nome");
  EXPECT_EQ(f->sbOK->geometry(), QRect(200, 150, 90, 30));
  EXPECT_EQ(f->sbOK->text(), "OK");
  EXPECT_FALSE(f->sbOK->autoDefault());
  // A control the declaration hides stays hidden; the others are not hidden.
  auto* oculto = f->findChild<QLabel*>(QStringLiteral("lbOCULTO"));
  ASSERT_TRUE(oculto);
  // isHidden() reads the widget's own flag; isVisible() would also be false merely because an
  // ancestor is not shown.
  EXPECT_TRUE(oculto->isHidden());
  EXPECT_FALSE(f->sbOK->isHidden());
}

TEST_F(FormularioTest, MistakesAreRefusedAndFailTheTestThatBuildsThem) {
  const struct {
    const char* caso;
    FormularioDECLARADO tabela;
    // Matched as a fragment, so a case may leave out the form and control prefix.
    const char* recusa;
  } casos[] = {
      {"misspelt property",
       {{{}, "TDigite", "dNOME", {8, 8}, {{"InfoDIGTE", "Nome;NOME;C;40;0;"}}}},
       "TDigite dNOME has no property InfoDIGTE"},
      {"value of the wrong kind",
       {{{}, "QPushButton", "sbOK", {8, 8}, {{"autoDefault", QVariant::fromValue(QRect())}}}},
       "property autoDefault cannot take that value"},
      {"unknown class", {{{}, "TDigiteX", "dNOME", {8, 8}, {}}}, "frmDECLARADO.dNOME: unknown class TDigiteX"},
      {"duplicate name",
       {{{}, "QLabel", "lbUM", {8, 8}, {}}, {{}, "QLabel", "lbUM", {8, 40}, {}}},
       "frmDECLARADO.lbUM: the name is declared twice"},
      {"parent declared later",
       {{{}, "QLabel", "lbUM", {"pnPAINEL", 8, 8}, {}}, {{}, "QFrame", "pnPAINEL", {0, 0}, {}}},
       "parent pnPAINEL is not declared before it"},
      {"member of another class",
       {{&FormTESTE::sbOK, "QLabel", "sbOK", {8, 8}, {}}},
       "frmDECLARADO.sbOK: the member does not take a QLabel"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new form for each case keeps names and members from an earlier table out of the next;
    // having no parent, it is deleted by hand.
    auto* alvo = new FormTESTE;
    alvo->setObjectName(QStringLiteral("frmDECLARADO"));
    QString recusa;
    // The macro passes only if the statement raises exactly one non-fatal failure containing "form
    // builder: ". Assigning inside it keeps the returned text for the next check.
    EXPECT_NONFATAL_FAILURE(recusa = rMontarFORMULARIO(alvo, c.tabela), "form builder: ");
    EXPECT_TRUE(recusa.contains(QString::fromUtf8(c.recusa))) << recusa.toStdString();
    delete alvo;
  }
  // The rows after a refused one are still built: the form stays usable.
  QString recusa;
  EXPECT_NONFATAL_FAILURE(recusa = rMontarFORMULARIO(f, {{{}, "QLabel", "lbUM", {8, 8}, {{"txet", "x"}}},
                                                         {&FormTESTE::sbOK, "QPushButton", "sbOK", {8, 40}, {}}}),
                          "has no property txet");
  EXPECT_TRUE(f->sbOK);
  // The misspelt "txet" costs the label only that property; the label itself is still created.
  EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("lbUM")));
}
