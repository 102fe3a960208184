#include "reports/softtsqs.h"

#include "data/tqs.h"

void TSoftTsQs::rInicializacao(TQs& QsORIGEM) {
  Qs = &QsORIGEM;
  ATUAL = IsSoftQs;
}

TLeituraDADOS* TSoftTsQs::ativo() const { return ATUAL == IsSoftQs ? Qs : nullptr; }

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
