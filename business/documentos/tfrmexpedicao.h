#pragma once
// TfrmEXPEDICAO: the warehouse's list of orders by assembly date ("Manipulando  cadastro
// de  pedidos ( expedição )"); its preview and print give the selected order's
// operational sheet without costs.
#include "entry/formulario.h"

#include <QPointer>
#include <QWidget>

class TEpcaGRID;

class TfrmEXPEDICAO : public QWidget {
  Q_OBJECT
public:
  explicit TfrmEXPEDICAO(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();

  TEpcaGRID* egEpcaGRID = nullptr;

  // The order and client of the grid's current row; false when there is none.
  bool rPedidoATUAL(QString& PEDIDO, QString& NUM_CLIENTE) const;
  void rPedidoEVENTOvideo();
  void rPedidoEVENTOprn();

protected:
  void resizeEvent(QResizeEvent* Evento) override;
};

extern QPointer<TfrmEXPEDICAO>& frmEXPEDICAO;
void rShowEXPEDICAO();
