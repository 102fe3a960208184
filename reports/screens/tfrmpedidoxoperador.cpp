/*
 * Lists the payables of one operator that fall due in a period and splits their total into paid
 * and still to pay. rProcessamento copies the matching fPagar rows into the TMP work table, adds
 * them up, writes the totals to two labels and then feeds grid and report from that same table.
 * The labels are also the source of the totals in the report title, so they are filled before it
 * is built. The preview button goes through rGrade and ends at the grid.
 */
#include "reports/screens/tfrmpedidoxoperador.h"

#include "app/tiotable.h"
#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "data/tts.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/gradelida.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

#include <QLabel>
#include <QTableView>

QPointer<TfrmPEDIDOxOPERADOR>& frmPEDIDOxOPERADOR = RelatoriosTELAS.frmPEDIDOxOPERADOR;

namespace {
// Two decimals in a 12-character field, then every pair of blanks taken out.
QString valor12(double v) {
  // The text is right-aligned: 1234.5 becomes 1234,50 with five blanks before it. A longer number
  // is not cut.
  QString t = QStringLiteral("%1").arg(QString::number(v, 'f', 2).replace(u'.', u','), 12);
  // Pairs go, so an odd count leaves one blank: 1234,50 keeps one of its five, while 150,00 loses
  // all six.
  return t.replace(QStringLiteral("  "), QString());
}
}  // namespace

FormularioDECLARADO TfrmPEDIDOxOPERADOR::rControles() {
  return {
      {&TfrmPEDIDOxOPERADOR::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmPEDIDOxOPERADOR::sdNOME_DO_FUNCIONARIO,
       "TSoftDIGITE",
       "sdNOME_DO_FUNCIONARIO",
       {10, 108},
       {{"AutoNAME", false},
        {"CamposGRID", QStringList{"Nome;NOME_DO_FUNCIONARIO;C;60;0;"}},
        {"InfoDIGITE", "Operador;NOME_DO_FUNCIONARIO;C;60;0;"},
        {"TabelaPESQUISA", "fEquipe;oNOME_DO_FUNCIONARIO"}}},
      {&TfrmPEDIDOxOPERADOR::TotalPago, "QLabel", "TotalPago", {10, 170}, {}},
      {&TfrmPEDIDOxOPERADOR::TotalAPagar, "QLabel", "TotalAPagar", {250, 170}, {}},
      {&TfrmPEDIDOxOPERADOR::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmPEDIDOxOPERADOR::TfrmPEDIDOxOPERADOR(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmPEDIDOxOPERADOR"));
  setWindowTitle(QStringLiteral("PEDIDO x OPERADOR"));
  rMontarFORMULARIO(this, rControles());
  // rControles gives the labels a position only. At 230 wide the first ends at 240, clear of the
  // second at 250, and both end at 190, above the grid at 196.
  TotalPago->setGeometry(10, 170, 230, 20);
  TotalAPagar->setGeometry(250, 170, 230, 20);
  Grade = rNovaGRADE(this, QStringLiteral("Grade"), QRect(10, 196, 610, 200));
  // The report shows the field PAGO where the grid shows the payment date from PAGAMENTO; the
  // totals go by PAGAMENTO.
  Relatorio = rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                             {"Pedido;PEDIDO;N;10;0;", "Razão Social;RAZ_SOCIAL;C;50;0;",
                              "Vencimento;VENCIMENTO;D;8;0;", "Valor;VALOR;N;14;2;", "Foi pago;PAGO;C;3;0;"},
                             QStringLiteral("PEDIDO;"), false);
  // Comes before the VideoChama assignment, which then replaces any preview action set here.
  rLigarBARRA();
  // The preview button is the screen view: it fills the grid only.
  PRNbar->VideoChama = TIPOprocedureMETHOD(this, [this] { rGrade(); });
  resize(630, 404);
}

void TfrmPEDIDOxOPERADOR::rGrade() {
  // Forgets the report of an earlier run, since rProcessamento sets it again only when it
  // succeeds.
  RelatorioATUAL = nullptr;
  FrameATUAL = nullptr;
  rProcessarGRADE(*this, *Grade);
}

bool TfrmPEDIDOxOPERADOR::rProcessamento() {
  sdNOME_DO_FUNCIONARIO->ME->rExit();
  const QString operador = sdNOME_DO_FUNCIONARIO->ME->text().trimmed();
  if (rUTILisEMPTY(operador)) {
    rMenSmallAVISO(QStringLiteral("SELECIONAR  O  OPERADOR  É  OBRIGATORIO .."));
    return false;
  }
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  try {
    TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
    // In these payables Raz_Social is matched against the operator's name. Both the first and the
    // last day of the period are included.
    rTabela(QStringLiteral("fPagar"))
        .rTmp(tmp,
              QStringLiteral("Select * From fPagar where Raz_Social =:ParamRaz_Social and Vencimento >=:DataINI and "
                             "Vencimento <=:DataFIM Order By Raz_Social"),
              {operador, ini, fim});
    if (!tmp || !tmp->rIsOpen()) return false;
    rRelerTRABALHO(*tmp);
    double pago = 0, aPagar = 0;
    // The condition picks which total the row is added to, and the full VALOR goes to that one
    // side. A paid row of 300 and unpaid ones of 150 and 50 give 300 paid and 200 to pay; without
    // rows both stay 0.
    if (rTemLINHAs(*tmp))
      for (tmp->rFirst(); tmp->rNotEOF(); tmp->rNext())
        (rUTILisEMPTY(tmp->rAsString(QStringLiteral("PAGAMENTO")).trimmed()) ? aPagar : pago) +=
            tmp->rAsFloat(QStringLiteral("VALOR"));
    // The sum leaves the table at its end, so it is put back on the first row before grid and
    // report use it.
    tmp->rFirst();
    TotalPago->setText(QStringLiteral("Pago R$ ") + valor12(pago));
    TotalAPagar->setText(QStringLiteral("A Pagar R$ ") + valor12(aPagar));
    rMostrarGRADE(*Grade, *tmp,
                  {"Pedido;PEDIDO;N;10;0;", "Razão Social;RAZ_SOCIAL;C;50;0;", "Vencimento;VENCIMENTO;D;8;0;",
                   "Valor;VALOR;N;14;2;", "Pagamento;PAGAMENTO;D;8;0;"});
    // Reads the totals back from the labels, so the title shows exactly the text on the screen.
    TituloATUAL = QStringLiteral("PEDIDO x OPERADOR de ") + ini + QStringLiteral(" a ") + fim + QStringLiteral("  ") +
                  TotalPago->text() + QStringLiteral("  ") + TotalAPagar->text();
    Relatorio->rRelatorio(*tmp, TituloATUAL);
    RelatorioATUAL = Relatorio;
    return true;
  } catch (...) {
    // A failure while reading or adding up returns false, and the report is not made current.
    return false;
  }
}

void rShowPEDIDOxOPERADOR() { rExibirTELA(frmPEDIDOxOPERADOR); }
