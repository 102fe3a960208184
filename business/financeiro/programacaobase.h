#pragma once
// What the two schedule registers share: a schedule (party, value, group, one or two
// days of the month or one weekday, and a number of months) generates one receivable or
// payable per due date, marked with the schedule's number. Each save replaces the open
// rows it generated and keeps those received or paid; a due date already settled is
// not generated again.
#include "business/cadastros/cadastrobase.h"
#include "core/types.h"

#include <QDate>
#include <QList>

class TDigite;
class TSoftDIGITE;
class TSoftDigListBox;

// The due dates of a schedule. A weekday name ("DOMINGO" .. "SÁBADO") gives every such
// day from the start-up date to the working date plus Meses months; otherwise each
// filled day of the month gives its due dates from the working date's month (when the
// day has not passed yet) or the next, through the working date plus Meses months.
QList<QDate> rDatasPROGRAMACAO(const QString& DiaMES1, const QString& DiaMES2, const QString& DiaSEMANA, qint32 Meses);

// What the receivables' and the payables' schedule forms declare differently.
struct TextosPROGRAMACAO {
  QString Tabela;       // the schedules' table ("fProgREC")
  QString Verbo;        // "Receber" / "Pagar", before "DIA" and "TODA"
  QString RazaoSOCIAL;  // the party entry's label
  QString TamanhoVALOR, TamanhoGRUPO, TamanhoSEMANA;
  QString TituloPARTES;  // the parties' search page ("     CLIENTEs     ")
  QString OrigemPARTES;  // and its table ("fCliente;oRaz_SOCIAL")
  QStringList ColunasPARTES;
};

class TProgramacaoBASE : public TCadastroBASE {
  Q_OBJECT
public:
  explicit TProgramacaoBASE(QWidget* Pai = nullptr) : TCadastroBASE(Pai) {}

  TDigite *dNUM_Programacao = nullptr, *dRaz_Social = nullptr, *dDESCRICAO = nullptr, *dVALOR = nullptr,
          *dQtdMESEs = nullptr, *dCGC_CPF = nullptr, *dFILIAL = nullptr;
  TSoftDIGITE* sdGRUPO = nullptr;
  TSoftDigListBox *sdlbDiaMES1 = nullptr, *sdlbDiaMES2 = nullptr, *sdlbDiaSEMANA = nullptr;
  // The page of the parties (clients or suppliers): choosing one fills the name.
  QWidget* tsPARTES = nullptr;
  TEpcaGRID* egPARTES = nullptr;

  // The generated rows' columns, set once.
  ArrayString CAMPOs;
  ArrayString CONTEUDOs;
  qint32 MESEs = 0;
  qint32 DIAs = 0;

  // The schedule form's declaration: the register page and its search page.
  static FormularioDECLARADO rControlesPROGRAMACAO(const TextosPROGRAMACAO& T);

  // Validates the days and works out the due dates, which the save then generates in
  // its write scope.
  void rSavePROGRAMACAO();
  // Inside the delete of the schedule: removes its open rows; false when a write failed
  // (the delete is undone).
  bool rDelPROGRAMACAO();

protected:
  // The table the rows go to, and its column of the date received or paid.
  QString TabelaGERADA;
  QString CampoQUITACAO;
  // The due dates of the save running.
  QList<QDate> DatasPROGRAMADAS;
  void rLigarPROGRAMACAO(const QString& Tabela, const QString& Quitacao);
  // Whether a generated row counts as settled.
  bool rQUITADA(const QString& Pago, const QString& Quitacao) const;
  // Deletes the open rows of schedule Numero and inserts those of the due dates; false
  // when a write failed (nothing of it is kept).
  bool rGerar(const QString& Numero, const QList<QDate>& Datas);
};
