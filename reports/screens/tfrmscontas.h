#pragma once
// The receivables and payables period screens share one decision: which date filters
// (settlement or due date), which rows stay (open, settled, all) and whether the rows
// are listed or totalled per day. The receivables by client and in the period and the
// payables by supplier and in the period are this screen over their own table, texts
// and filter.
#include "reports/screens/tfrmrelatorioperiodo.h"

class QGroupBox;
class QRadioButton;
class TEscolha;
class TQs;
class TRelatorio;

// The texts and names that make one of the four screens.
struct ContasCONFIG {
  QString Tabela;         // "fReceber" / "fPagar"
  QString CampoQUITACAO;  // "Recebimento" / "Pagamento"
  QString OpcaoABERTA;    // "A Receber" / "A Pagar"
  QString OpcaoQUITADA;   // "Recebidas" / "Pagas"
  QString TituloFILTRO;   // the group of the two date buttons
  QString NomeQUITACAO;   // the settlement button's name and caption
  QString CaptionQUITACAO;
  // Titles: settled per day, settled in detail, open per day, open in detail, all per
  // day, all in detail.
  QStringList Titulos;
  bool ColunaNOTA = false;                   // the detailed report starts with the note
  QString TipoPEDIDO = QStringLiteral("N");  // the order column's kind in the table
};

class TfrmsCONTAS : public TfrmRELATORIOperiodo {
  Q_OBJECT
public:
  TfrmsCONTAS(const ContasCONFIG& Config, QWidget* Pai = nullptr);

  TEscolha* eQuais = nullptr;
  TEscolha* eTotalizar = nullptr;
  QGroupBox* gbFILTRAR = nullptr;
  QRadioButton* rbQUITACAO = nullptr;  // rbRECEBIMENTO / rbPAGAMENTO
  QRadioButton* rbVENCIMENTO = nullptr;
  TRelatorio* RelatorioUM = nullptr;    // totals per due date
  TRelatorio* RelatorioDOIS = nullptr;  // detailed
  TRelatorio* RelatorioTRES = nullptr;  // totals per settlement date
  bool IsUM = false;
  bool IsTRES = false;
  // The font size of the detailed report: 8, brought down for long texts and kept.
  qint32 TamanhoFONTEdois = 8;

  bool rProcessamento() override;
  // The data step of the processing: the filter and the range checked, the rows queried
  // and cleaned into TsAUX and, per day, totalled into TsTMP (settled rows per settlement
  // day are totalled by the server into the table's query); the title and the flags set.
  // False when nothing is to be printed.
  bool rDADOS();
  // What the report is to read after rDADOS: a work table or the query of the totals.
  TTs* DadosTs = nullptr;
  TQs* DadosQs = nullptr;
  // The controls common to the four screens, below the given top.
  static FormularioDECLARADO rControlesCOMUNS(const ContasCONFIG& C, qint32 Topo);

  // The work tables of the last run: the rows, and the totals per day.
  TTs* TsAUX() { return rTrabalho(QStringLiteral("AUX")); }
  TTs* TsTMP() { return rTrabalho(QStringLiteral("TMP")); }

protected:
  // Builds the controls common to the four screens below the given top.
  void rMontarCOMUNS(qint32 Topo);
  // The screen's own filter: the condition put before the dates (ending in " and ")
  // and its values; false, with its message, when the report must not run.
  virtual bool rFiltro(QString& Condicao, ArrayString& Valores);
  // After the rows are in TsAUX and before a detailed report is built.
  virtual void rOrdenar(TTs& Resultado);
  // The indexes the work table of the rows gets.
  virtual ArrayString rIndicesTRABALHO() const { return {}; }

  ContasCONFIG Config;

private:
  void rMontarRELATORIOs();
};

// Keeps the open (Abertas) or the settled rows of a work table by its settlement date.
void rManterCONTAS(TTs& Ts, const QString& CampoQUITACAO, bool Abertas);
