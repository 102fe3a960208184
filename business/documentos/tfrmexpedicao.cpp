/*
 * Shows the rows of fPedi, ordered by ENTREGA, in a single grid that fills the window. The grid's
 * preview and print actions are routed to this form, which reads the order and client numbers from
 * the current row, hands them to rGLOBALsetPEDIDO and then has frmGLOBAL produce the output. The
 * window is built on the first call of rShowEXPEDICAO and reused while it exists.
 */
#include "business/documentos/tfrmexpedicao.h"

#include "business/comum/estado.h"
#include "business/grades/classesgrades.h"
#include "core/estado/state.h"
#include "data/tqs.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "reports/layouts/tfrmglobal.h"

#include <QAbstractItemModel>

QPointer<TfrmEXPEDICAO>& frmEXPEDICAO = NegociosESTADO.frmEXPEDICAO;

FormularioDECLARADO TfrmEXPEDICAO::rControles() {
  using F = TfrmEXPEDICAO;
  return {
      {&F::egEpcaGRID,
       "TEpcaGRID",
       "egEpcaGRID",
       {},
       {{"CAMPOS",
         QStringList{"Periodo  do;DataINI;D;8;0;", "evento;DataFIM;D;8;0;", "Nome  da  agencia;NOME_DA_AGENCIA;C;30;0;",
                     "Cliente Nº;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;", "Tema;TEMA;C;30;0;",
                     "Local  do  evento;LOCALdoEVENTO;C;40;0;", "Pedido;PEDIDO;C;9;0;",
                     "Nome  do(a)  vendedor(a);VENDEDOR;C;30;0;", "nº  da  agencia;NUM_AGENCIA;N;8;0;"}},
        {"BOTOES", quint32(rBitBOTAO(verBusca) | rBitBOTAO(verFiltro) | rBitBOTAO(verImprimir) | rBitBOTAO(verVideo) |
                           rBitBOTAO(verTopRecord) | rBitBOTAO(verLastRecord) | rBitBOTAO(verPriorRecord) |
                           rBitBOTAO(verNextRecord) | rBitBOTAO(verAtualizar))},
        {"PrimeiroCAMPOpesquisa", "RAZ_SOCIAL"},
        {"SegundoCAMPOpesquisa", "PEDIDO"},
        {"TabelaORIGEM", "Select * From fPedi Order BY ENTREGA"}}},
  };
}

TfrmEXPEDICAO::TfrmEXPEDICAO(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmEXPEDICAO"));
  setWindowTitle(QStringLiteral("Manipulando  cadastro  de  pedidos ( expedição )"));
  rMontarFORMULARIO(this, rControles());
  // The grid pointer is null until rMontarFORMULARIO has built the declared controls, so the hooks
  // can only be set after it.
  egEpcaGRID->RelVIDEOm = TIPOprocedureMETHOD(this, [this] { rPedidoEVENTOvideo(); });
  egEpcaGRID->RelPRINTm = TIPOprocedureMETHOD(this, [this] { rPedidoEVENTOprn(); });
  resize(900, 560);
}

void TfrmEXPEDICAO::resizeEvent(QResizeEvent* Evento) {
  QWidget::resizeEvent(Evento);
  // A resize can arrive while the grid pointer is still null. The margin is 2 pixels a side: a 900
  // x 560 window gives a grid of 896 x 556.
  if (egEpcaGRID) egEpcaGRID->setGeometry(rect().adjusted(2, 2, -2, -2));
}

bool TfrmEXPEDICAO::rPedidoATUAL(QString& PEDIDO, QString& NUM_CLIENTE) const {
  TDBG* g = egEpcaGRID->DBG;
  // The pointers are tested before the row count is asked for. On false neither argument is
  // written, so a caller's empty strings stay empty.
  if (!g || !g->QueryORIGEM || !g->model() || g->model()->rowCount() == 0) return false;
  PEDIDO = g->QueryORIGEM->rAsString(QStringLiteral("PEDIDO"), true).trimmed();
  NUM_CLIENTE = g->QueryORIGEM->rAsString(QStringLiteral("NUM_CLIENTE"), true).trimmed();
  return true;
}

void TfrmEXPEDICAO::rPedidoEVENTOvideo() {
  QString pedido, cliente;
  rPedidoATUAL(pedido, cliente);
  rGLOBALsetPEDIDO(pedido, cliente);
  if (frmGLOBAL) frmGLOBAL->rPedidoEVENTOvideoSubI(false);
}

void TfrmEXPEDICAO::rPedidoEVENTOprn() {
  QString pedido, cliente;
  rPedidoATUAL(pedido, cliente);
  rGLOBALsetPEDIDO(pedido, cliente);
  if (frmGLOBAL) frmGLOBAL->rPedidoEVENTOprnSubI(false);
}

void rShowEXPEDICAO() {
  // The QPointer turns null when the window is destroyed, so the next call builds a new one. The
  // grid is initialised only on creation.
  if (!frmEXPEDICAO) {
    auto* f = new TfrmEXPEDICAO;
    frmEXPEDICAO = f;
    NegociosESTADO.JanelasCADASTROs << f;
    f->egEpcaGRID->rInicializacao();
  }
  FormATUALsys = frmEXPEDICAO;
  frmEXPEDICAO->show();
  frmEXPEDICAO->raise();
  frmEXPEDICAO->activateWindow();
}
