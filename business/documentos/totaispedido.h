#pragma once
// The totals of an order whose items were changed where no prices show (the operations
// view): once the order's rows are written, inside the save's write scope, each item the
// form shows takes its value and final value from its stored price, days and discount by
// the priced grid's own calculation, the order takes the total of every item (those the
// form could not show as they are stored) less its discount and with its surcharge, and
// its instalments are split again as the management form splits them: while they follow
// the total (not typed, or exactly the split of the total they were made from), the
// new total over the same instalments and terms, with the tax and the grand total.
// Instalments the user gave values of his own, or one already received whose value
// would change, cannot follow: the change is refused (nothing of the save is kept) and
// the user is told to make it in "Gerencia de pedidos".
#include <QSet>
#include <QString>

// NaoMOSTRADOs: the record numbers of the order's items the form could not show. True
// when done (or nothing changed the total); false, after telling the user, when the
// save must not be kept.
bool rRefazerTOTAISpedido(const QString& Pedido, const QSet<QString>& NaoMOSTRADOs);
