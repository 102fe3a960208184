#pragma once
// The text viewer: lines of text in a read-only memo, shown without waiting. One
// window, made on first use and reused by every call.
#include "core/types.h"

#include <QPointer>
#include <QWidget>

class QPlainTextEdit;
class QToolButton;

class TfrmVerTexto final : public QWidget {
  Q_OBJECT
public:
  TfrmVerTexto();
  static TfrmVerTexto* garantir();

  QPlainTextEdit* Memo = nullptr;
  QWidget* pBOTAO = nullptr;
  QToolButton* sbOK = nullptr;  // closes the viewer
};

extern QPointer<TfrmVerTexto> frmVerTexto;

// Shows the viewer with the title as its caption and one line per element, the caret
// at the start with nothing selected; returns at once.
void rUTILverTEXTO(const QString& Titulo, const ArrayString& Linhas);
