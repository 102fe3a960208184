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
// A row that was paid (rPagarPAGO) is kept as it is, and no new row is made for its
// source: a supplier row by universal key, supplier number, group and code; an
// operator row by universal key, kind and name; a cost by its OBSERVACAO. The rows of
// an order's grids share its universal key, so each paid row stands for one source
// only: a supplier row added after a payment gets its own row. Every other row of those
// kinds is written again. All of it is kept or none: on a failure the previous
// payables stay and the user is told.
#include "core/types.h"

#include <QString>

// Whether a payables row counts as paid: Pago "S", or a payment date set.
bool rPagarPAGO(const QString& Pago, const QString& PAGAMENTO);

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
  // code: their payables go with them, but a paid one stays.
  QList<ArrayString> FornecedoresREMOVIDOs;
};

// Regenerates the order's payables. True when there was nothing to do (no order
// number) or everything was kept; false, after telling the user, when nothing was.
// PagasMANTIDAS receives, for the user, a line for each paid payable kept of a supplier
// row removed.
bool rGerarPAGARpedido(const PedidoPAGAR& Pedido, QStringList* PagasMANTIDAS = nullptr);
// What the user hears of those lines once the order is saved (nothing without any).
void rAvisarPAGASmantidas(const QStringList& PagasMANTIDAS);
