#pragma once
// Copying records between two open datasets of any access library: a whole table into
// another, the current record into another dataset, or the rows of one table onto the
// rows of another that match them by key. Fields correspond by name; a target field is
// written only when it exists and the dataset does not fill it itself (an
// auto-increment field). The record number NumREGISTRO of a target is never
// overwritten by the single-record and by-key copies.
#include "core/types.h"

#include <functional>

class TDataSet;

// Copies every record of A into B. A placeholder row (IdentificadorUNIVERSAL
// "AEBECEDEE") at B's current position receives the first record; the others are
// appended. A's first field is not copied, nor the fields named in DeixarFORA (case
// and accents ignored). A field that refuses its value is skipped; a failing post
// raises EDatabaseError. Progresso, when given, is told now and then how many records of
// A's were copied, and once at the end.
void rUTILcopiarTABELA(TDataSet* A, TDataSet* B, const ArrayString& DeixarFORA = {},
                       const std::function<void(qsizetype Feitas, qsizetype Total)>& Progresso = {});

// Copies A's current record into B: with Adicionar a first placeholder row of B is
// deleted and a new record appended, otherwise B's current record is changed. Then
// each field named in Campos gets the value at the same position of Valores (nothing
// when the list is empty, holds only empty names or starts with "VAZIO"). Fields that
// refuse a value are skipped; a failing post raises EDatabaseError.
void rUTILcopiarREGISTROcampos(TDataSet* A, TDataSet* B, bool Adicionar, const ArrayString& Valores,
                               const ArrayString& Campos);
void rUTILcopiarREGISTRO(TDataSet* A, TDataSet* B, bool Adicionar);
void rUTILcopiarREGISTROmais(TDataSet* A, TDataSet* B, bool Adicionar, const QString& Valor, const QString& Campo);

// For each record of A whose key fields are not all empty, the record of B with the
// same key values (texts compared without regard to case) receives every field of A
// but the first and NumREGISTRO. Key names that are not fields of both datasets are
// dropped. A record that fails is skipped; nothing raises.
void rUTILatualizarPORchave(const ArrayString& Chaves, TDataSet* A, TDataSet* B);
