/*
 * Moves a grid's cursor by one row across page borders and builds the small buttons of the grid
 * bars.
 */
#include "entry/barra/navegacaogrid.h"

#include "core/estado/suporte.h"

#include <QToolButton>

void rLinhaANTERIORdbg(TDBG* DBG) {
  // The row is noted before the paging call. On the first loaded row that call shifts the page and
  // places the cursor itself; a cursor still on the same row above 0 moves within the page.
  const qint32 l = DBG->rLinhaATUAL();
  DBG->rNovaPAGINAup(1);
  if (l > 0 && DBG->rLinhaATUAL() == l) DBG->setCurrentIndex(DBG->model()->index(l - 1, DBG->currentIndex().column()));
}

void rLinhaPROXIMAdbg(TDBG* DBG) {
  const qint32 l = DBG->rLinhaATUAL();
  DBG->rNovaPAGINAdown(1);
  if (DBG->rLinhaATUAL() == l && l + 1 < DBG->model()->rowCount())
    DBG->setCurrentIndex(DBG->model()->index(l + 1, DBG->currentIndex().column()));
}

QToolButton* rBotaoGRADE(QWidget* Pai, const QString& Nome, const QString& Dica, const QString& Imagem,
                         const QString& Texto) {
  constexpr int Lado = 22;
  auto* b = new QToolButton(Pai);
  b->setObjectName(Nome);
  b->setToolTip(Dica);
  b->setAutoRaise(true);
  b->setFixedSize(Lado, Lado);
  b->setFocusPolicy(Qt::NoFocus);
  const QPixmap p = frmSuporte && !Imagem.isEmpty() ? frmSuporte->Imagem(Imagem) : QPixmap();
  if (!p.isNull()) {
    b->setIcon(QIcon(p));
    b->setIconSize(QSize(Lado - 4, Lado - 4));
  } else {
    b->setText(Texto);
  }
  return b;
}
