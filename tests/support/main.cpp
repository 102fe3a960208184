// Test entry point: one offscreen GUI application for every test of the executable.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

#include "ui/sistema/aplicacao.h"
#include "platform/ticker.h"
#include "ui/caixas/boxes.h"
#include "ui/sistema/janelas.h"

namespace {

QtMessageHandler anterior = nullptr;

// A warning of the form builder (a refused property, an unknown class, a duplicate
// name) fails the test that built the form.
void mensagens(QtMsgType Tipo, const QMessageLogContext& Contexto, const QString& Texto) {
  if (Tipo != QtDebugMsg && Tipo != QtInfoMsg && Contexto.category &&
      std::strcmp(Contexto.category, "kovamar.formulario") == 0)
    ADD_FAILURE() << "form builder: " << Texto.toStdString();
  if (anterior) anterior(Tipo, Contexto, Texto);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The same text locale wherever the tests run; the system itself never depends on it.
  qputenv("LC_ALL", "C.UTF-8");
  ::testing::InitGoogleTest(&argc, argv);
  anterior = qInstallMessageHandler(mensagens);
  TAplicacao app(argc, argv);
  platform::Ticker::setManual(true);
  rUIinstalarCAIXAS();
  rUIinstalarJANELAS();
  return RUN_ALL_TESTS();
}
