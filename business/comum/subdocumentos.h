#pragma once
// The sub-documents of the accounts (the sub-receipts of a receivable in fSubRECEBER, the
// sub-payments of a payable in fSubPAGAR): each row carries the universal key of the
// account it settles and the account's instalment (PARCELA, the document's number, "-"
// and the instalment's). The instalments of one document share the document's universal
// key, so the key alone tells an account's rows apart only from other documents'.
#include "core/types.h"

class TEpcaBARRA;
enum class EscritaREGISTRO;

class TSG;

// Writes an instalment's sub-documents from the grid that shows them. The instalment's
// stored rows are the rows of Tabela holding the key's values (an empty value is no
// condition), except those of another account of TabelaCONTA, whose universal key they
// carry (an account sharing the instalment's text, such as a copy made with the repeat
// key, keeps its own); Universal is the key of the account being saved. Each filled row
// of the grid is written back to the stored row it was loaded from, its columns (but
// those named in Partes) and Partes with their values, so that what the grid does not
// show of it (a received mark, a bank, a document type) stays; a row typed is inserted
// and carries its new row from then on; a stored row no grid row carries any more is
// deleted, but for those the grid's load did not show (past its last row, or with
// nothing it shows), which stay as they are. False when a write or a look-up failed, and
// with nothing written when the rows it would write need more than the right Permitida
// granted (Exigida: what they need).
bool rGravarSUBdocumentos(TSG& Grade, const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores,
                          const QString& TabelaCONTA, const QString& Universal, const ArrayString& Partes,
                          const ArrayString& ValoresPARTES, EscritaREGISTRO Permitida,
                          EscritaREGISTRO* Exigida = nullptr);
// Tells that the sub-documents changed at another workstation since the right of their
// write was asked, and that nothing was saved.
void rAvisarSUBalterados();
// What that write does to the stored rows, for the right it needs: it alters them when
// it writes a stored row back or deletes one, or writes for a stored account
// (ContaGRAVADA, the account the form loaded); it only adds rows when every filled row is
// new; Nenhuma when it writes nothing. A look-up that failed counts as altering.
EscritaREGISTRO rEscritaSUBdocumentos(const TSG& Grade, const QString& Tabela, const ArrayString& Campos,
                                      const ArrayString& Valores, const QString& TabelaCONTA, const QString& Universal,
                                      bool ContaGRAVADA);
// The sub-documents of an account of TabelaCONTA stored without a number of its own,
// whose universal key other accounts share (the payables of one order): the rows of its
// universal key and its instalment, found by Campos and Valores, while it is the only
// account of that key with that instalment. False when its rows cannot be told apart
// from the others' (no instalment, another account with it, the accounts not read).
bool rSubDOCUMENTOsSEMnumero(const QString& TabelaCONTA, const QString& Universal, const QString& Parcela,
                             ArrayString& Campos, ArrayString& Valores);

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
