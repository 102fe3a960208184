#pragma once
// TSoftTsQs, the report cursor: one interface over the data components a report can
// walk. It never owns or frees the component it is given.
#include "reports/motor.h"

class TDataSet;
class TLeituraDADOS;
class TQs;
class TTs;
class TTsAndQs;

enum Tatual { IsSoftTs = 0, IsSoftQs = 1, IsTsAndQs = 2 };

class TSoftTsQs : public TFonteRELATORIO {
public:
  Tatual ATUAL = IsSoftQs;
  TTs* Ts = nullptr;
  TQs* Qs = nullptr;
  TTsAndQs* TQ = nullptr;

  // Remembers the table, the query or the facade and makes it the active source.
  void rInicializacao(TTs& TsORIGEM);
  void rInicializacao(TQs& QsORIGEM);
  void rInicializacao(TTsAndQs& TQorigem);

  // The same-named operations of the active source (for the facade, of its active
  // table or query); with no source bound: 0, "",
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
