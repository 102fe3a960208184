/*
 * Puts a folder or file choice to the presenter and passes along the Qt dialog as the callback
 * that can obtain it. The two public functions differ only in the request kind and in that dialog.
 */
#include "ui/caixas/escolherpastas.h"

#include "platform/presenter.h"

#include <QApplication>
#include <QFileDialog>

namespace {

bool escolher(const QString& Tipo, const QString& Titulo, const QString& Inicio, QString& Escolhido,
              const std::function<QString()>& Mostrar) {
  platform::PromptRequest pedido;
  pedido.kind = Tipo;
  pedido.caption = Titulo;
  pedido.text = Titulo;
  pedido.buttons = {QStringLiteral("OK"), QStringLiteral("Cancelar")};
  pedido.value = Inicio;
  const platform::PromptAnswer a = platform::presenter().present(pedido, [&Mostrar] {
    const QString r = Mostrar();
    // The Qt choosers return an empty string on cancel, which becomes a default answer here.
    return r.isEmpty() ? platform::PromptAnswer{} : platform::PromptAnswer{0, r, {}};
  });
  // The text is tested as well as the button, so an answer without a path is a cancel whatever its
  // button, and Escolhido is left alone.
  if (a.button != 0 || a.text.isEmpty()) return false;
  Escolhido = a.text;
  return true;
}

}  // namespace

bool rUTILescolherPASTA(const QString& Titulo, const QString& Inicio, QString& Pasta) {
  return escolher(QStringLiteral("pasta"), Titulo, Inicio, Pasta, [&] {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), Titulo, Inicio, QFileDialog::ShowDirsOnly);
  });
}

bool rUTILescolherARQUIVO(const QString& Titulo, const QString& Inicio, QString& Arquivo) {
  return escolher(QStringLiteral("arquivo"), Titulo, Inicio, Arquivo,
                  [&] { return QFileDialog::getOpenFileName(QApplication::activeWindow(), Titulo, Inicio); });
}
