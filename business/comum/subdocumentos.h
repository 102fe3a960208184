#pragma once
// The sub-documents of the accounts (the sub-receipts of a receivable in fSubRECEBER, the
// sub-payments of a payable in fSubPAGAR): each row carries the universal key of the
// account it settles and the account's instalment (PARCELA, the document's number, "-"
// and the instalment's). The instalments of one document share the document's universal
// key, so the key alone tells an account's rows apart only from other documents'.
#include "core/types.h"

class TEpcaBARRA;

// Deletes an instalment's earlier sub-documents before they are written again: the rows
// of Tabela holding the key's values (an empty value is no condition), except those of
// another account of TabelaCONTA, whose universal key they carry (an account sharing the
// instalment's text, such as a copy made with the repeat key, keeps its own). Universal
// is the key of the account being saved. False when a write or a look-up failed.
bool rApagarSUBdocumentos(const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores,
                          const QString& TabelaCONTA, const QString& Universal);

// After an account of TabelaCONTA was deleted in the running transaction: its own
// sub-documents go too, the rows of Tabela carrying its universal key. While other stored
// accounts still carry that key (the instalments of one document share it) only the rows
// of the deleted account's instalment (Parcela) go, and none when one of those accounts
// is of the same instalment or the instalment is empty. False when a delete or a look-up
// failed.
bool rApagarSUBdaCONTA(const QString& Tabela, const QString& TabelaCONTA, const QString& Universal,
                       const QString& Parcela);
// The same for the account whose row the bar's running delete took (its stored universal
// key and instalment).
bool rApagarSUBdaCONTAapagada(TEpcaBARRA* Barra, const QString& Tabela, const QString& TabelaCONTA);
// After a document's accounts went in the running transaction (an order's instalments
// with the order): the sub-documents that were theirs, the rows of Tabela whose Campo
// holds Valor and whose universal key no stored account of TabelaCONTA carries any more.
// Rows without a universal key stay. False when a delete or a look-up failed.
bool rApagarSUBdoDOCUMENTO(const QString& Tabela, const QString& TabelaCONTA, const QString& Campo,
                           const QString& Valor);
