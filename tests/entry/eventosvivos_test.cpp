// Handlers run from an event filter that open a real box (a loop of its own) or rewrite
// the grid: whatever the box's loop closed and freed (a cell's editor that lost the
// keyboard to the box) is reached by nothing afterwards, neither by the rest of the
// event's delivery nor by the idle loop after it. The sanitizer build reports any such
// use; the normal build may not notice it.
#include "core/mensagens/caixas.h"
#include "entry/grade/tsg.h"
#include "tests/entry/grade_fixture.h"
#include "tests/support/caixas.h"
#include "ui/caixas/boxes.h"

#include <QLineEdit>
#include <QPointer>

namespace {

class EventosVIVOS : public GradeTest {
protected:
  void SetUp() override {
    GradeTest::SetUp();
    boxes.setShowWhenEmpty(true);
  }

  // A key to the widget with the keyboard.
  static void teclarVIVO(int Key, const QString& Texto) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w);
    teclaVIVA(w, Key, Texto);
  }

  // The small notice shown for real: answered once it has the keyboard, as a user
  // answers it.
  static void avisoRESPONDIDO(const QString& Texto) {
    dentroDaCAIXA([] {
      for (int i = 0; i < 2000 && frmMenSmall && QApplication::activeWindow() != frmMenSmall; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
      if (frmMenSmall) frmMenSmall->BitBtnOK->click();
    });
    rMenSmallAVISO(Texto);
  }

  // The idle loop after the key: what is left for later runs.
  static void ocioso() {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
  }

  VigiaCAIXAS vigia;
};

}  // namespace

// A key typed into the open cell whose key hooks tell something in a box: the box takes
// the keyboard but not the cell, whose editor stays open with what it held and takes the
// key once the box is gone; the grid goes on.
TEST_F(EventosVIVOS, ABoxOpenedByAKeyTypedInACellLeavesTheClosedEditorAlone) {
  montar({"A;A;C;10;0;", "B;B;C;10;0;"}, [](TSG* g) { g->QuantidadeLINHAS = 2; });
  const qint32 A = grade->rNumCOL("A");
  struct Caso {
    const char* Nome;
    bool NaPRESSAO;  // the key-press hook, else the key-down hook
    qint32 Linha;
  };
  for (const Caso& caso : {Caso{"key press", true, 1}, Caso{"key down", false, 2}}) {
    SCOPED_TRACE(caso.Nome);
    QApplication::setActiveWindow(form);
    focar(A, caso.Linha);
    escrever("xy");
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    bool avisar = true;
    if (caso.NaPRESSAO)
      grade->rAddExecKeyPRESS([&] {
        if (std::exchange(avisar, false)) avisoRESPONDIDO(QStringLiteral("PRODUTO  SEM  ESTOQUE"));
      });
    else
      grade->rAddExecKeyDOWN([&](quint16&) {
        if (std::exchange(avisar, false)) avisoRESPONDIDO(QStringLiteral("PRODUTO  SEM  ESTOQUE"));
      });
    teclarVIVO(Qt::Key_Z, QStringLiteral("z"));
    ocioso();
    grade->AExecKeyPRESS.clear();
    grade->AExecKeyDOWN.clear();
    EXPECT_FALSE(avisar);
    EXPECT_TRUE(editor);
    EXPECT_EQ(celula("A", caso.Linha).trimmed(), QStringLiteral("XYZ"));
  }
  // The grid is whole: typing goes on in a new editor.
  QApplication::setActiveWindow(form);
  focar(A, 1);
  escrever("w");
  EXPECT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
  EXPECT_EQ(celula("A", 1).trimmed(), QStringLiteral("W"));
}
