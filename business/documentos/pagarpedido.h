#pragma once
// The payables of an order (fPagar rows of the order with TIPO_DOCUMENTO "P", "O", "D"
// and "C"), derived from its suppliers, operators and costs. Both order forms regenerate
// them with every save, inside the save's write scope.
//
//   "P"  one per fFornePRped row: a copy of the row, VALOR its TOTAL_DO_ITEM
//   "O"  one per fOperadorPEDI row: VALOR the operator's fee
//   "D"  one per fOperadorPEDI row with expenses: VALOR its DESPESAs
//   "C"  the four cost entries, all four as soon as one is filled
//
// A row the user has made his is kept, and no new row is made for its source: one paid
// (rPagarPAGO), or one given its number in "CONTAS  a  PAGAR" (every save there gives
// it one; its sub-payments hang on that number, and so does whatever was typed there).
// A source is a supplier row by universal key, supplier number, group and code; an
// operator row by universal key, kind and name; a cost by its OBSERVACAO. The rows of
// an order's grids share its universal key, so each kept row stands for one source
// only: a supplier row added after a payment gets its own row. A kept row that is not
// paid follows the order in place: a column the order gives it takes the order's new
// value where this save changed that value (the order as loaded against the order
// saved), and keeps whatever else it holds; a paid one stays as it is. Every other row
// of those kinds is written again. All of it is kept or none: on a failure the previous
// payables stay and the user is told.
#include "business/documentos/linhaslidas.h"
#include "core/types.h"

#include <QString>
#include <QStringList>

#include <memory>

// Whether a payables row counts as paid: Pago "S", or a payment date set.
bool rPagarPAGO(const QString& Pago, const QString& PAGAMENTO);

struct PedidoCARREGADO;

// The order on screen, as its entries show it (dates as date text).
struct PedidoPAGAR {
  QString PEDIDO;
  QString NUM_CLIENTE;
  QString RAZ_SOCIAL;  // the client name typed on the form
  QString EMISSAO;
  QString ENTREGA;  // assembly
  QString RETORNO;  // dismantling
  // Alimentação, montadores, transporte, extra.
  ArrayString CUSTOs;
  // The stored supplier rows the save removes, each as its supplier number, group and
  // code: their payables go with them, but a kept one stays (and is told).
  QList<ArrayString> FornecedoresREMOVIDOs;
  // The order as the form loaded it (rPedidoCARREGADO): what the save changed of it
  // reaches the kept rows that are not paid. Without it they keep every value.
  std::shared_ptr<const PedidoCARREGADO> CARREGADO = {};
};

// The order as it was loaded: its entries, and its stored supplier and operator rows.
struct PedidoCARREGADO {
  PedidoPAGAR Pedido;
  QList<LinhaLIDA> Fornecedores, Operadores;
};
// Read once the order on screen is loaded (NaTELA: its entries as loaded); null when
// its rows could not be read.
std::shared_ptr<const PedidoCARREGADO> rPedidoCARREGADO(const PedidoPAGAR& NaTELA);

// Whether the order's save keeps a payables row: paid, or given its number.
bool rPagarMANTIDA(const LinhaLIDA& Linha);

// The kept payables of supplier rows a save removed, a line each for the user: those
// paid, and those given their number and not paid.
struct PagarMANTIDAS {
  QStringList Pagas, Numeradas;
  bool isEmpty() const { return Pagas.isEmpty() && Numeradas.isEmpty(); }
};

// Regenerates the order's payables. True when there was nothing to do (no order
// number) or everything was kept; false, after telling the user, when nothing was.
// Mantidas receives, for the user, a line for each kept payable of a supplier row
// removed.
bool rGerarPAGARpedido(const PedidoPAGAR& Pedido, PagarMANTIDAS* Mantidas = nullptr);
// What the user hears of those lines once the order is saved (nothing without any).
void rAvisarPAGASmantidas(const PagarMANTIDAS& Mantidas);
