/*
 * Finds one client's orders in a period and shows them in a grid and in a report from the same
 * query. rProcessamento does both jobs: it validates the boxes, runs the query, fills the grid and
 * sets the current report. rGrade is the route of the preview button, which ends at the grid,
 * while printing uses the report that rProcessamento leaves in RelatorioATUAL.
 */
#include "reports/screens/tfrmpedidoxcliente.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/gradelida.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "core/texto/sqltext.h"

#include <QTableView>

QPointer<TfrmPEDIDOxCLIENTE>& frmPEDIDOxCLIENTE = RelatoriosTELAS.frmPEDIDOxCLIENTE;

FormularioDECLARADO TfrmPEDIDOxCLIENTE::rControles() {
  return {
      {&TfrmPEDIDOxCLIENTE::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmPEDIDOxCLIENTE::sdRaz_Social,
       "TSoftDIGITE",
       "sdRaz_Social",
       {10, 108},
       {{"AutoNAME", false},
        {"CamposGRID", QStringList{"Cliente Nº;NUM_CLIENTE;N;8;0;", "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;"}},
        {"InfoDIGITE", "Nome  ou  razão  social;Raz_Social;C;60;0;"},
        {"TabelaPESQUISA", "fCliente;oRaz_SOCIAL"}}},
      {&TfrmPEDIDOxCLIENTE::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmPEDIDOxCLIENTE::TfrmPEDIDOxCLIENTE(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmPEDIDOxCLIENTE"));
  setWindowTitle(QStringLiteral("Pedidos por cliente"));
  // Creates the controls that rControles ties to the members; PRNbar is used further down and must
  // exist by then.
  rMontarFORMULARIO(this, rControles());
  Relatorio = rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                             {"Pedido;PEDIDO;N;10;0;", "Montagem;ENTREGA;D;8;0;", "Desmontagem;RETORNO;D;8;0;",
                              "Razão social;RAZ_SOCIAL;C;50;0;"},
                             QStringLiteral("PEDIDO;"), false);
  Grade = rNovaGRADE(this, QStringLiteral("Grade"), QRect(10, 170, 610, 220));
  // The bar is connected before VideoChama is assigned, so the screen's own action is the one that
  // remains.
  rLigarBARRA();
  // The preview button is the screen view: it fills the grid only.
  PRNbar->VideoChama = TIPOprocedureMETHOD(this, [this] { rGrade(); });
  resize(630, 400);
}

bool TfrmPEDIDOxCLIENTE::rProcessamento() {
  sdRaz_Social->ME->rExit();
  const QString cliente = sdRaz_Social->ME->text().trimmed();
  // The client is checked before the period, so with both wrong the user is told of the client
  // first. Unlike a blank group in a report for all groups, a blank name has no meaning here and
  // stops the run.
  if (rUTILisEMPTY(cliente)) {
    rMenSmallAVISO(QStringLiteral("SELECIONAR  A  RAZÃO  SOCIAL  É  OBRIGATORIO .."));
    return false;
  }
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  // The values follow the order of the parameters in the text: the client first, then those of the
  // period condition.
  TQs* q = rConsulta(QStringLiteral("fPedi"),
                     QStringLiteral("Select * From fPedi where Raz_Social =:ParamRaz_Social and ") +
                         rUTILcondicaoPERIODO(QStringLiteral("Data")),
                     ArrayString{cliente} + rUTILvaloresPERIODO(ini, fim));
  if (!q) return false;
  rMostrarGRADE(*Grade, *q,
                {"Pedido;PEDIDO;N;10;0;", "Montagem;ENTREGA;D;8;0;", "Desmontagem;RETORNO;D;8;0;",
                 "Razão Social;RAZ_SOCIAL;C;50;0;"});
  TituloATUAL = QStringLiteral("Pedidos por cliente de ") + ini + QStringLiteral(" a ") + fim;
  Relatorio->rRelatorio(*q, TituloATUAL);
  RelatorioATUAL = Relatorio;
  return true;
}

void TfrmPEDIDOxCLIENTE::rGrade() {
  // Cleared before the run, so that one refused for a missing client or a bad period does not
  // leave an earlier report as the current one.
  RelatorioATUAL = nullptr;
  FrameATUAL = nullptr;
  rProcessarGRADE(*this, *Grade);
}

void rShowPEDIDOxCLIENTE() { rExibirTELA(frmPEDIDOxCLIENTE); }
