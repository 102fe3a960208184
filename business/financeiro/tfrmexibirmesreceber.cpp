/*
 * Declares a window that shows one month of the fReceber table in a single calendar control, and
 * opens it on demand. The constructor builds the control from the declaration. The show function
 * creates the window when there is none, brings it to the front and has the control refresh itself
 * on each call.
 */
#include "business/financeiro/tfrmexibirmesreceber.h"

#include "business/comum/estado.h"
#include "entry/datas/texibirmes.h"

QPointer<TfrmExibirMESreceber>& frmExibirMESreceber = NegociosESTADO.frmExibirMESreceber;

FormularioDECLARADO TfrmExibirMESreceber::rControles() {
  return {
      {&TfrmExibirMESreceber::ExibirMES1,
       "TExibirMES",
       "ExibirMES1",
       {},
       {{"Campos", QStringList{";Vencimento;d;8;0;", ";", "R$ ;Valor;n;12;2;"}},
        {"CamposDETALHES",
         QStringList{"Emissão;EMISSAO;D;8;0;", "Razão Social;RAZ_SOCIAL;C;40;0;", "Descrição;DESCRICAO;C;40;0;",
                     "Vencimento;VENCIMENTO;D;8;0;", "Valor;VALOR;N;12;2;"}},
        {"TotalizaQUINZENA", true},
        {"TabelaORIGEM", "Select * From fReceber Order BY Vencimento"},
        {"CHAVETotalizar", "Vencimento"},
        {"CampoTotalizar", "Valor"},
        {"CampoQUAIS", "Recebimento"},
        {"Quais", QStringList{"Recebidas", "A Receber", "Todas"}},
        {"SizeFONTS", "10"},
        {"ColorFONTS", "BLACK;;BLUE"}}},
  };
}

TfrmExibirMESreceber::TfrmExibirMESreceber(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmExibirMESreceber"));
  setWindowTitle(QStringLiteral("Total Mensal a RECEBER ..."));
  // Has to come before ExibirMES1 is used: the pointer starts null and is filled from the
  // declaration.
  rMontarFORMULARIO(this, rControles());
  // The six weeks of cells and the two rows of totals under them.
  ExibirMES1->setGeometry(0, 0, 612, 490);
  setFixedSize(612, 490);
}

void rShowExibirMESreceber() {
  // A QPointer turns null when its window is destroyed, so the next call builds a new one.
  if (!frmExibirMESreceber) {
    frmExibirMESreceber = new TfrmExibirMESreceber;
    NegociosESTADO.JanelasCADASTROs << frmExibirMESreceber.data();
  }
  TfrmExibirMESreceber* f = frmExibirMESreceber;
  f->showNormal();
  f->raise();
  f->activateWindow();
  f->ExibirMES1->rRefreshDATE();
}
