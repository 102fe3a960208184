#pragma once
// TSoftTsQs, the report cursor: one interface over the data components a report can
// walk. It never owns or frees the component it is given.
#include "reports/motor.h"

class TDataSet;
class TLeituraDADOS;
class TQs;

enum Tatual { IsSoftTs = 0, IsSoftQs = 1, IsTsAndQs = 2 };

class TSoftTsQs : public TFonteRELATORIO {
public:
  Tatual ATUAL = IsSoftQs;
  TQs* Qs = nullptr;

  // Remembers the query and makes it the active source.
  void rInicializacao(TQs& QsORIGEM);

  // The same-named operations of the active source; with no source bound: 0, "",
  // null, end of file, 0 rows, no field, and the moves do nothing. A lone placeholder
  // row counts as no row, so the reports print nothing for it.
  double rAsFloat(const QString& Campo) override;
  QString rAsString(const QString& Campo) override;
  TDataSet* rDataSET();
  bool rEOF() override;
  bool rNotEOF() { return !rEOF(); }
  qint32 rRecordCount();
  bool rFieldEXISTs(const QString& Campo) override;
  void rFirst() override;
  void rNext() override;
  void rPrior() override;

private:
  TLeituraDADOS* ativo() const;
};
