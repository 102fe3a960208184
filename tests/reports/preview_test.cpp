// The preview of a report, shown offscreen and closed through its own buttons.
#include "reports/relatoriobase.h"
#include "tests/reports/relatorio_fixture.h"

#include <QAction>
#include <QTimer>

class PreviewTest : public RelatorioTest {};

TEST_F(PreviewTest, TamanhoClosesWithCode21AndThePrintActionsCanBeSwitchedOff) {
  inserir(1, 1, 10);
  auto q = consulta();
  TRelatorioBASE f;
  f.setCampos({QStringLiteral("Pedido;PEDIDO;N;9;0;")});
  f.rRelatorio(*q, QStringLiteral("Previa"));
  QList<QAction*> impressao;
  bool tamanhoACHADO = false;
  const int r = f.qrQuickREP.rVisualizar(nullptr, [&](QWidget* dlg) {
    impressao = rAcoesIMPRESSAOpreview(dlg);
    for (QAction* a : impressao) a->setEnabled(false);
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
  EXPECT_EQ(impressao.size(), 2);  // print and page set-up
}
