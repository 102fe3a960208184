/*
 * Shows lines of text in a read-only window that does not block the caller. rUTILverTEXTO gets the
 * single window from garantir(), replaces its title and text and brings it to the front. A later
 * call therefore overwrites what an earlier one was showing.
 */
#include "ui/caixas/vertexto.h"

#include "ui/impressao/fontes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

QPointer<TfrmVerTexto> frmVerTexto;

TfrmVerTexto::TfrmVerTexto() {
  setObjectName(QStringLiteral("frmVerTexto"));
  setWindowTitle(QStringLiteral("Exibindo  TEXTO .."));
  setWindowFlag(Qt::Window);
  setFont(rUTILfonte(QStringLiteral("MS Sans Serif"), 8));
  resize(425, 321);

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  pBOTAO = new QWidget(this);
  pBOTAO->setObjectName(QStringLiteral("pBOTAO"));
  sbOK = new QToolButton(pBOTAO);
  sbOK->setObjectName(QStringLiteral("sbOK"));
  sbOK->setText(QStringLiteral("OK"));
  sbOK->setAutoRaise(true);
  sbOK->setMinimumWidth(75);
  auto* base = new QHBoxLayout(pBOTAO);
  base->setContentsMargins(4, 4, 4, 4);
  base->addStretch(1);
  base->addWidget(sbOK);
  base->addStretch(1);

  auto* tudo = new QVBoxLayout(this);
  tudo->setContentsMargins(0, 0, 0, 0);
  tudo->setSpacing(0);
  tudo->addWidget(Memo, 1);
  tudo->addWidget(pBOTAO);

  // close() only hides the window, as it is not set to be deleted on closing, so the next call
  // finds it ready.
  connect(sbOK, &QToolButton::clicked, this, &QWidget::close);
}

TfrmVerTexto* TfrmVerTexto::garantir() {
  // Tested through the QPointer, so a window deleted in the meantime is made again. Without a
  // QApplication the result stays null and rUTILverTEXTO does nothing.
  if (!frmVerTexto && qobject_cast<QApplication*>(QCoreApplication::instance())) frmVerTexto = new TfrmVerTexto();
  return frmVerTexto.data();
}

void rUTILverTEXTO(const QString& Titulo, const ArrayString& Linhas) {
  TfrmVerTexto* f = TfrmVerTexto::garantir();
  if (!f) return;
  f->setWindowTitle(Titulo);
  f->Memo->setPlainText(Linhas.join(QLatin1Char('\n')));
  // textCursor() returns a copy, so moving it has no effect until it is set back.
  QTextCursor c = f->Memo->textCursor();
  c.movePosition(QTextCursor::Start);
  f->Memo->setTextCursor(c);
  f->show();
  // show() does nothing for a window already visible, which may lie behind others.
  f->raise();
}
