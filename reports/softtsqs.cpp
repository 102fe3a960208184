/*
 * Forwards each read or move to one bound source, chosen by ATUAL. An rInicializacao overload must
 * run first, and the bound component must outlive its use here, since only its address is kept.
 * Binding another kind leaves the earlier pointers set but ignored.
 */
#include "reports/softtsqs.h"

#include "data/tqs.h"
#include "data/tts.h"
#include "data/ttsandqs.h"

void TSoftTsQs::rInicializacao(TTs& TsORIGEM) {
  Ts = &TsORIGEM;
  ATUAL = IsSoftTs;
}

void TSoftTsQs::rInicializacao(TQs& QsORIGEM) {
  Qs = &QsORIGEM;
  ATUAL = IsSoftQs;
}

void TSoftTsQs::rInicializacao(TTsAndQs& TQorigem) {
  TQ = &TQorigem;
  ATUAL = IsTsAndQs;
}

TLeituraDADOS* TSoftTsQs::ativo() const {
  switch (ATUAL) {
  case IsSoftTs: return Ts;
  case IsSoftQs: return Qs;
  // The facade is asked again on each call, so a change of its active source is followed.
  case IsTsAndQs: return TQ ? TQ->rAtivo() : nullptr;
  }
  // Reached only if ATUAL holds a value outside the enum.
  return nullptr;
}

double TSoftTsQs::rAsFloat(const QString& Campo) {
  TLeituraDADOS* a = ativo();
  return a ? a->rAsFloat(Campo) : 0;
}

QString TSoftTsQs::rAsString(const QString& Campo) {
  TLeituraDADOS* a = ativo();
  return a ? a->rAsString(Campo) : QString();
}

TDataSet* TSoftTsQs::rDataSET() {
  TLeituraDADOS* a = ativo();
  return a ? a->rDataSET() : nullptr;
}

// A result whose one row is the placeholder row of an empty work table has no rows.
bool TSoftTsQs::rEOF() {
  TLeituraDADOS* a = ativo();
  // The order matters: the source and its data set are checked before the position and count are
  // asked for.
  return !a || !a->rDataSET() || a->rEof() || a->rRecordCount() == 0;
}

qint32 TSoftTsQs::rRecordCount() {
  TLeituraDADOS* a = ativo();
  return a ? a->rRecordCount() : 0;
}

bool TSoftTsQs::rFieldEXISTs(const QString& Campo) {
  TLeituraDADOS* a = ativo();
  return a && a->rFieldEXISTs(Campo);
}

void TSoftTsQs::rFirst() {
  if (TLeituraDADOS* a = ativo()) a->rFirst();
}

void TSoftTsQs::rNext() {
  if (TLeituraDADOS* a = ativo()) a->rNext();
}

void TSoftTsQs::rPrior() {
  if (TLeituraDADOS* a = ativo()) a->rPrior();
}
