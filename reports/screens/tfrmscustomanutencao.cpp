/*
 * Lists the maintenance payables that fall due in a period, ordered by due date. The constructor
 * builds the controls first, then the report, and connects the bar last. rProcessamento checks the
 * period, queries fPagar and gives the query straight to the report, with no work table in
 * between.
 */
#include "reports/screens/tfrmscustomanutencao.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

QPointer<TfrmsCUSTOmanutencao>& frmsCUSTOmanutencao = RelatoriosTELAS.frmsCUSTOmanutencao;

FormularioDECLARADO TfrmsCUSTOmanutencao::rControles() {
  return {
      {&TfrmsCUSTOmanutencao::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsCUSTOmanutencao::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsCUSTOmanutencao::TfrmsCUSTOmanutencao(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmsCUSTOmanutencao"));
  setWindowTitle(QStringLiteral("Custo de manutenção dos EQUIPAMENTOS"));
  rMontarFORMULARIO(this, rControles());
  Relatorio = rNovoRELATORIO(
      this, QStringLiteral("Relatorio"),
      {"Nº DESPESA;NUM_DESPESA;N;10;0;", "Grupo;GRUPO;C;20;0;", "Codigo;CODIGO;C;24;0;", "Descrição;DESCRICAO;C;50;0;",
       "Emissão;EMISSAO;D;8;0;", "Vencimento;VENCIMENTO;D;8;0;", "Valor;VALOR;N;14;2;"},
      QStringLiteral("NUM_DESPESA;"), true);
  rLigarBARRA();
  resize(630, 116);
}

// Returns false, leaving the title and current report as they were, when the period is refused or
// there is no query to read.
bool TfrmsCUSTOmanutencao::rProcessamento() {
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  // Rows without a Codigo are left out, and both end dates are included. The values are given in
  // the order the parameters appear in the text: document type, start, end.
  TQs* q = rConsulta(
      QStringLiteral("fPagar"),
      QStringLiteral("Select * From fPagar where (Codigo Is Not NULL) and TIPO_DOCUMENTO =:pTIPO_DOCUMENTO and "
                     "(Vencimento >=:DataINI) and (Vencimento <=:DataFIM) Order By Vencimento"),
      {QStringLiteral("M"), ini, fim});
  if (!q) return false;
  TituloATUAL = QStringLiteral("Custo  de  manutenção  do(s)  EQUIPAMENTO(s)  de ") + ini + QStringLiteral(" a ") + fim;
  Relatorio->rRelatorio(*q, TituloATUAL);
  // Set after the report has been built, so it names a report that holds this run's rows.
  RelatorioATUAL = Relatorio;
  return true;
}

void rShowsCUSTOmanutencao() { rExibirTELA(frmsCUSTOmanutencao); }
