// The preview of a report, shown offscreen and closed through its own buttons.
#include "core/estado/deferred.h"
#include "reports/relatoriobase.h"
#include "tests/reports/relatorio_fixture.h"

#include <QAction>
#include <QTimer>

// Opens a report's preview without a user, through a callback that rVisualizar hands the dialog
// to, and checks which buttons are disabled and which result code closing returns.
class PreviewTest : public RelatorioTest {};

TEST_F(PreviewTest, TamanhoClosesWithCode21AndThePrintButtonsCanBeSwitchedOff) {
  inserir(1, 1, 10);
  auto q = consulta();
  TRelatorioBASE f;
  f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;")});
  f.rRelatorio(*q, QStringLiteral("Previa"));
  QStringList desligadas;
  bool tamanhoACHADO = false;
  const int r = f.qrQuickREP.rVisualizar(nullptr, [&](QWidget* dlg) {
    TfrmUTIL::rDesabilitaQuickREP(dlg);
    for (QAction* a : dlg->findChildren<QAction*>())
      if (!a->isEnabled() && !a->objectName().isEmpty()) desligadas << a->objectName();
    // The zero timer runs the click once events are processed, after this callback has returned;
    // using dlg as context drops the click if the dialog is gone first.
    QTimer::singleShot(0, dlg, [dlg, &tamanhoACHADO] {
      for (QAction* a : dlg->findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Tamanho")) {
          tamanhoACHADO = true;
          a->trigger();
        }
    });
  });
  EXPECT_TRUE(tamanhoACHADO);
  EXPECT_EQ(r, ResultadoTAMANHO);
  desligadas.sort();
  EXPECT_EQ(desligadas, (QStringList{"Print", "PrintSetup"}));
}
