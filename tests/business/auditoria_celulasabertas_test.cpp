// A cell being typed, looked at from outside: the typing goes on after whatever comes over
// it (the closing question answered "NÃO", a box that comes by itself, the save's
// question answered "NÃO" and then Esc), two grids typed one after the other, and a cell
// left on a page the user turned away from. Every table is compared before and after each
// step; only what was typed may reach it, and only when it is saved.
#include "business/cadastros/tfrmclientepfsimples.h"
#include "core/estado/state.h"
#include "entry/barra/fecharformulario.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/celulas.h"
#include "tests/support/fotobanco.h"
#include "ui/caixas/boxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class CelulasABERTAS : public CadastrosTest {
protected:
  void SetUp() override {
    CadastrosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, EMAIL, RESTRICAO, NUM_TABELA) VALUES "
        "('C5', 5, 'ANA EVENTOS', 'ana@x.com', 'N', 1)");
    IniciouSYS = SistemaRODANDO;
  }

public:
  QWidget* foco() const { return QApplication::focusWidget() ? QApplication::focusWidget() : f->dsgENDERECO->SG; }
  void digitar(const QString& Texto) {
    for (QChar c : Texto) tecla(foco(), c.toUpper().unicode(), QString(c));
  }
  // Client 5 loaded, the addresses page shown, the window active.
  void abrir() {
    rShowClientePFsimples();
    f = frmClientePFsimples;
    ticks(3);
    f->EpcaBARRA1->rClear();
    buscar(f->dNUM_Cliente, "5");
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->pcCADASTRO->setCurrentWidget(f->tsENDERECOs);
    QCoreApplication::processEvents();
  }
  void voltarAjanela() {
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  // F2 in the focused control, every box answered SIM / OK.
  void salvarF2() {
    RespostasCAIXAS respostas;
    teclaVIVA(foco(), Qt::Key_F2);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

protected:
  QStringList ruas() const { return linhas("SELECT RUA FROM FENDFISC WHERE NUM_CLIENTE = 5"); }

public:
  TfrmClientePFsimples* f = nullptr;
};

}  // namespace

// A street typed into the address cell, its editor open, when something comes over it;
// then " 2" typed and the record saved by F2. Each interruption leaves the tables as they
// were, and the street stored is the whole typing.
TEST_F(CelulasABERTAS, TypingInAnOpenCellGoesOnAfterWhateverCameOverIt) {
  const struct {
    const char* caso;
    std::function<void(CelulasABERTAS&)> interromper;
    const char* depois;    // typed after the interruption
    const char* esperado;  // the street stored by the save that follows
  } casos[] = {
      {"the form closed, the discard question answered NAO",
       [](CelulasABERTAS& t) {
         RespostasCAIXAS r({QStringLiteral("BitBtnNAO")});
         t.f->close();
         for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
         EXPECT_TRUE(t.f->isVisible()) << "the form closed";
       },
       " 2", "RUA DAS FLORES 2"},
      {"a box that comes by itself (a message, a timer)",
       [](CelulasABERTAS&) {
         RespostasCAIXAS r;
         QTimer::singleShot(0, qApp, [] { rMenBIGaviso(QStringLiteral("MENSAGEM  DE  OUTRA  ESTACAO")); });
         for (int i = 0; i < 50 && !QApplication::activeModalWidget(); ++i) QTest::qWait(10);
         for (int i = 0; i < 50 && QApplication::activeModalWidget(); ++i) QTest::qWait(10);
       },
       " 2", "RUA DAS FLORES 2"},
      {"the save's question answered NAO, then Esc",
       [](CelulasABERTAS& t) {
         RespostasCAIXAS r({QStringLiteral("BitBtnNAO")});
         teclaVIVA(t.foco(), Qt::Key_F2);
         for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
         t.voltarAjanela();
         tecla(t.foco(), Qt::Key_Escape, QStringLiteral("\x1b"));
       },
       "", "RUA DAS FLORES"},
  };
  boxes.setShowWhenEmpty(true);
  VigiaCAIXAS vigia;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    abrir();
    ASSERT_FALSE(HasFatalFailure());
    TSG* sg = f->dsgENDERECO->SG;
    rClicarCELULA(sg, 0, "RUA");
    digitar("RUA DAS FLORES");
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the cell's editor is not open";
    const FotoBANCO antes = rFotoBANCO();
    boxes.clear();
    c.interromper(*this);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(rMudancasBANCO(antes, rFotoBANCO()), QStringList{}) << mensagens().join('|').toStdString();
    voltarAjanela();
    ASSERT_FALSE(HasFatalFailure());
    digitar(QString::fromUtf8(c.depois));
    EXPECT_EQ(sg->rGetCELL(sg->RowINI, "RUA").trimmed(), QString::fromUtf8(c.esperado));
    boxes.clear();
    salvarF2();
    EXPECT_EQ(ruas(), QStringList{QString::fromUtf8(c.esperado)}) << mensagens().join('|').toStdString();
    // Nothing else moved: the client's row is as stored, but for what the save stamps.
    EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL, EMAIL FROM FCLIENTE"), QStringList{"5|ANA EVENTOS|ana@x.com"});
    sql("DELETE FROM FENDFISC");
    f->EpcaBARRA1->rClear();
  }
}

// Two grids typed one after the other, each left without Enter (the e-mail cell left by a
// click on the address cell, the address cell left open), then F2: both are stored. And a
// cell left open on the addresses page when the user turns to another page: what is typed
// there does not land in the hidden cell, and the save stores the cell as typed.
TEST_F(CelulasABERTAS, TwoGridsTypedAndACellOnAPageTurnedAwayAreSavedAsTyped) {
  boxes.setShowWhenEmpty(true);
  VigiaCAIXAS vigia;
  {
    SCOPED_TRACE("two grids");
    abrir();
    ASSERT_FALSE(HasFatalFailure());
    TSG* email = f->dsgEMAIL->SG;
    rClicarCELULA(email, 0, "Email");
    digitar("bia@x.com");
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the e-mail editor is not open";
    TSG* sg = f->dsgENDERECO->SG;
    rClicarCELULA(sg, 0, "RUA");
    digitar("RUA B");
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the address editor is not open";
    const FotoBANCO antes = rFotoBANCO();
    salvarF2();
    EXPECT_EQ(ruas(), QStringList{"RUA B"}) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas("SELECT EMAIL FROM FCLIENTE WHERE NUM_CLIENTE = 5"), QStringList{"bia@x.com"});
    const QStringList mudou = rMudancasBANCO(antes, rFotoBANCO());
    for (const QString& m : mudou)
      EXPECT_TRUE(m.startsWith("FENDFISC") || m.contains(" EMAIL: ") || m.contains("FCLIENTE") ||
                  m.startsWith("FAUTOCOD"))
          << m.toStdString();
    sql("DELETE FROM FENDFISC");
    sql("UPDATE FCLIENTE SET EMAIL = 'ana@x.com'");
    f->EpcaBARRA1->rClear();
  }
  {
    SCOPED_TRACE("a cell on a page turned away");
    abrir();
    ASSERT_FALSE(HasFatalFailure());
    TSG* sg = f->dsgENDERECO->SG;
    rClicarCELULA(sg, 0, "RUA");
    digitar("RUA C");
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the address editor is not open";
    QTabBar* abas = f->pcCADASTRO->tabBar();
    const int outra = f->pcCADASTRO->indexOf(f->tsENDERECOs) == 0 ? 1 : 0;
    QTest::mouseClick(abas, Qt::LeftButton, Qt::NoModifier, abas->tabRect(outra).center());
    QCoreApplication::processEvents();
    ASSERT_NE(f->pcCADASTRO->currentWidget(), f->tsENDERECOs);
    QWidget* w = QApplication::focusWidget();
    // Keys typed now go where the user sees the focus, never into the hidden cell.
    const bool escondido = w && !w->isVisible();
    EXPECT_FALSE(escondido) << "the keyboard is in a hidden widget: " << (w ? w->metaObject()->className() : "");
    if (w && (escondido || sg->isAncestorOf(w))) digitar("X");
    EXPECT_EQ(sg->rGetCELL(sg->RowINI, "RUA").trimmed(), "RUA C");
    salvarF2();
    EXPECT_EQ(ruas(), QStringList{"RUA C"}) << mensagens().join('|').toStdString();
  }
}

// A cell of the register's search list being typed (its typing editor open) when a box
// comes by itself: nothing is written while the box is up, the typing goes on after it,
// and Enter stores the whole text.
TEST_F(CelulasABERTAS, TypingInASearchListCellGoesOnAfterABox) {
  VigiaCAIXAS vigia;
  abrir();
  ASSERT_FALSE(HasFatalFailure());
  TEpcaGRID* g = f->egPESQUISA;
  f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
  g->DBG->rRefresh();
  QTest::mouseClick(g->sbDigitar, Qt::LeftButton);
  g->DBG->setFocus();
  g->DBG->setCurrentIndex(g->DBG->model()->index(0, g->DBG->rNumCOL("CONTATO")));
  tecla(g->DBG, Qt::Key_J, "J");
  QPointer<QWidget> editor = QApplication::focusWidget();
  ASSERT_EQ(editor, g->meDIGITE);
  QTest::keyClicks(editor, "OAO");
  const FotoBANCO antes = rFotoBANCO();
  boxes.setShowWhenEmpty(true);
  {
    RespostasCAIXAS r;
    QTimer::singleShot(0, qApp, [] { rMenBIGaviso(QStringLiteral("MENSAGEM  DE  OUTRA  ESTACAO")); });
    for (int i = 0; i < 50 && !QApplication::activeModalWidget(); ++i) QTest::qWait(10);
    for (int i = 0; i < 50 && QApplication::activeModalWidget(); ++i) QTest::qWait(10);
  }
  EXPECT_EQ(rMudancasBANCO(antes, rFotoBANCO()), QStringList{});
  voltarAjanela();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(editor);
  EXPECT_EQ(QApplication::focusWidget(), editor.data());
  QTest::keyClicks(QApplication::focusWidget(), " 2");
  tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
  ticks(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(linhas("SELECT CONTATO FROM FCLIENTE WHERE NUM_CLIENTE = 5"), QStringList{"JOAO 2"})
      << mensagens().join('|').toStdString();
}
