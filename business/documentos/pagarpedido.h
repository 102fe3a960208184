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
// Each generated row carries the source it was made from (IdentificadorORIGEM), written
// at generation and shown on no screen: a supplier row by supplier number, group and
// code; an operator by staff number (his name when he has none) and kind; a cost by its
// entry. Rows of one source are counted in their order. A regeneration finds each
// source's row by it, never by what the payables' screens let the user type (a note, a
// payee's name), and updates it in place. A row made before the column was there is
// matched once by what it holds itself (kind, universal key, supplier and item; the
// operator's name; the cost's note) and then given it.
//
// Each generated row also records what the generation wrote in the columns the payables'
// screens let the user type (NotasORIGEM: a party, a date, the value, a description, a
// note); a column that no longer holds it was typed by the user. A row made before the
// record was there is judged once against the order as loaded.
//
// A row the user has made his (what the order's declaration of what hangs on it says of
// a payable: paid, given its number in "CONTAS  a  PAGAR", where every save gives it one
// and its sub-payments hang on it, or a column typed over what the generation wrote) is
// kept, and no new row is made for its source. A kept row that is not paid follows the
// order in place: a column the order gives it takes the order's new value where this
// save changed that value (the order as loaded against the order saved), and keeps
// whatever else it holds; a paid one stays as it is. What the user typed is never
// written over: where the order now gives such a column another value than the
// generation last wrote there, the typed one stays and the user hears of it. Any other
// row of a source takes all the order gives it. A row whose source is gone goes, but a
// kept one, which stays; when the source was there as the order was loaded (removed or
// replaced by this save) the user hears of it. All of it is kept or none: on a failure
// the previous payables stay and the user is told.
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
  // reaches the kept rows that are not paid, and a kept row whose source it held and
  // the save no longer has is told. Without it they keep every value.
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

// The column of the generated rows that names their source, and the one that records
// what the generation wrote in the columns the user may type.
extern const QString kORIGEMpagar;
extern const QString kNOTASpagar;

// What makes a payables row of an order the user's, in words (empty when nothing does),
// and whether the order's save keeps it for that.
QString rPagarTRABALHO(const LinhaLIDA& Linha);
bool rPagarMANTIDA(const LinhaLIDA& Linha);

// The kept payables whose source a save removed or replaced, a line each for the user:
// those paid, those given their number, and the others worked on (sub-payments, a column
// typed). The suppliers' rows, then those of the operators and the costs. And what the
// user typed that stays where the order now gives another value (Digitadas).
struct PagarMANTIDAS {
  QStringList Pagas, Numeradas, Trabalhadas;
  QStringList OutrasPagas, OutrasNumeradas, OutrasTrabalhadas;
  QStringList Digitadas;
  bool isEmpty() const {
    return Pagas.isEmpty() && Numeradas.isEmpty() && Trabalhadas.isEmpty() && OutrasPagas.isEmpty() &&
           OutrasNumeradas.isEmpty() && OutrasTrabalhadas.isEmpty() && Digitadas.isEmpty();
  }
};

// Regenerates the order's payables. True when there was nothing to do (no order
// number) or everything was kept; false, after telling the user, when nothing was.
// Mantidas receives, for the user, a line for each kept payable whose source this save
// removed or replaced.
bool rGerarPAGARpedido(const PedidoPAGAR& Pedido, PagarMANTIDAS* Mantidas = nullptr);
// What the user hears of those lines once the order is saved (nothing without any).
void rAvisarPAGASmantidas(const PagarMANTIDAS& Mantidas);
