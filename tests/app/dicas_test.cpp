// A control's hint hides after the pause the start-up sets, whatever the toolkit's own
// timing for its text.
#include "app/dicas.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>

class DicasTest : public SistemaTest {};

TEST_F(DicasTest, AHintHidesAfterThePause) {
  QWidget pai;
  pai.resize(200, 60);
  auto* botao = new QWidget(&pai);
  botao->setGeometry(10, 10, 80, 30);
  auto* dentro = new QWidget(botao);  // no hint of its own: its parent's is shown
  dentro->setGeometry(5, 5, 20, 20);
  botao->setToolTip(QStringLiteral("Salvar  o  registro  atual ( F2 )"));
  pai.show();
  QApplication::setActiveWindow(&pai);
  const qint32 antes = rUTILpausaDICAS();
  rUTILpausaDICAS(300);

  QHelpEvent pedido(QEvent::ToolTip, QPoint(8, 8), dentro->mapToGlobal(QPoint(8, 8)));
  QApplication::sendEvent(dentro, &pedido);
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), botao->toolTip());
  // The toolkit alone would keep this text up for ten seconds.
  QElapsedTimer t;
  t.start();
  while (QToolTip::isVisible() && t.elapsed() < 5000) QTest::qWait(50);
  EXPECT_FALSE(QToolTip::isVisible());
  rUTILpausaDICAS(antes);
}
