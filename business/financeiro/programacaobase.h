#pragma once
// What the two schedule registers share: a schedule (party, value, group, one or two
// days of the month or one weekday, and a number of months) generates one receivable or
// payable per due date, marked with the schedule's number and with the due date it
// stands for (its origin, which no screen types over). Each save writes each due date's
// row in place: an open one takes the schedule's values, one received or paid, or worked
// on by the user (numbered, noted, paid in part), stays as it is; open rows of due dates
// the schedule no longer gives go, the user's stay and are told.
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

protected:
  // The table the rows go to.
  QString TabelaGERADA;
  // The due dates of the save running.
  QList<QDate> DatasPROGRAMADAS;
  void rLigarPROGRAMACAO(const QString& Tabela);
  // Writes the rows of schedule Numero for the due dates (see above); false when a read
  // or a write failed (nothing of it is kept).
  bool rGerar(const QString& Numero, const QList<QDate>& Datas);
};
