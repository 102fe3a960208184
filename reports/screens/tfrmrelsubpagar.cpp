/*
 * Builds the screen that lists the rows of fSubPAGAR through a set of optional filters. The
 * constructor turns the control declarations into widgets, prepares the one list report and ties
 * the print bar to the base class's print and preview. For either of those, rProcessamento gathers
 * the filled entries and date ranges into a CondicaoSUB, runs its statement into the work table
 * TMP and hands that table to the report. SQLatual and ValoresATUAIS belong together, since the
 * values match the statement's markers by position.
 */
#include "reports/screens/tfrmrelsubpagar.h"

#include "app/tiotable.h"
#include "core/texto/textcase.h"
#include "data/tts.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tfrmrelsubreceber.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

// Another name for the slot in RelatoriosTELAS, not a second pointer. A QPointer turns null when
// its widget is destroyed, and rExibirTELA then makes a new screen.
QPointer<TfrmRELsubPAGAR>& frmRELsubPAGAR = RelatoriosTELAS.frmRELsubPAGAR;

FormularioDECLARADO TfrmRELsubPAGAR::rControles() {
  const QStringList fornecedor{"Fornecedor Nº;NUM_FORNECEDOR;N;8;0;", "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;",
                               "Cnpj ou Cpf;CGC_CPF;C;20;0;"};
  auto texto = [](const char* Info) { return PropriedadesCONTROLE{{"AutoNAME", false}, {"InfoDIGITE", Info}}; };
  return {
      {&TfrmRELsubPAGAR::sdNOTA,
       "TSoftDIGITE",
       "sdNOTA",
       {10, 10},
       {{"AutoNAME", false},
        {"CamposGRID",
         QStringList{"Nota;NOTA;N;9;0;", "Fornecedor Nº;NUM_FORNECEDOR;N;8;0;", "Cnpj ou Cpf;CGC_CPF;C;20;0;"}},
        {"InfoDIGITE", "Nota;NOTA;N;9;0;"},
        {"TabelaPESQUISA", "fNotaC;oNOTA"}}},
      {&TfrmRELsubPAGAR::sdCGC_CPF,
       "TSoftDIGITE",
       "sdCGC_CPF",
       {160, 10},
       {{"AutoNAME", false},
        {"CamposGRID", fornecedor},
        {"InfoDIGITE", "Cnpj ou Cpf;CGC_CPF;C;20;0;"},
        {"TabelaPESQUISA", "fFornec;oCGC_CPF"}}},
      {&TfrmRELsubPAGAR::dNUM_Fornecedor,
       "TDigite",
       "dNUM_Fornecedor",
       {400, 10},
       texto("nº fornecedor;NUM_Fornecedor;N;8;0;")},
      {&TfrmRELsubPAGAR::sdRaz_Social,
       "TSoftDIGITE",
       "sdRaz_Social",
       {10, 72},
       {{"AutoNAME", false},
        {"CamposGRID", fornecedor},
        {"InfoDIGITE", "Nome  ou  razão  social;Raz_Social;C;60;0;"},
        {"TabelaPESQUISA", "fFornec;oRaz_SOCIAL"}}},
      {&TfrmRELsubPAGAR::dCHEQUE, "TDigite", "dCHEQUE", {10, 134}, texto("CHEQUE.dinheiro.etc;CHEQUE;C;73;0;")},
      {&TfrmRELsubPAGAR::dOBSERVACAO, "TDigite", "dOBSERVACAO", {10, 196}, texto("Observação;OBSERVACAO;C;73;0;")},
      {&TfrmRELsubPAGAR::PeriodoVENCIMENTO,
       "TPeriodo",
       "PeriodoVENCIMENTO",
       {10, 258},
       {{"TITULO", "Digite o periodo desejado ( vencimento )"}, {"AutoDATA", false}}},
      {&TfrmRELsubPAGAR::PeriodoPAGO,
       "TPeriodo",
       "PeriodoPAGO",
       {330, 258},
       {{"TITULO", "Digite o periodo desejado ( Pago DIA )"}, {"AutoDATA", false}}},
      {&TfrmRELsubPAGAR::PRNbar,
       "TPRNbar",
       "PRNbar",
       {400, 364},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmRELsubPAGAR::TfrmRELsubPAGAR(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmRELsubPAGAR"));
  TituloATUAL = QStringLiteral("Relatorio do parcelamento de contas a PAGAR");
  setWindowTitle(TituloATUAL);
  rMontarFORMULARIO(this, rControles());
  // The base class knows one range, and this screen declares two, so the due-date range stands in
  // for it. rMontarFORMULARIO must have run first, because it fills the member pointers.
  Periodo = PeriodoVENCIMENTO;
  Relatorio = rNovoRELATORIO(
      this, QStringLiteral("Relatorio"),
      {"Pedido;PEDIDO;N;10;0;", "Nota;NOTA;N;10;0;", "Razão social;RAZ_SOCIAL;C;40;0;", "Vencimento;VENCIMENTO;D;8;0;",
       "Pago DIA;Pagamento;D;8;0;", "Valor;VALOR;N;14;2;", "CHEQUE;CHEQUE;C;40;0;", "Observação;OBSERVACAO;C;40;0;"},
      QStringLiteral("PEDIDO;NOTA;"), true);
  rPaginaRELATORIO(*Relatorio, true, 7, 7, 7, 10);
  rLigarBARRA();
  resize(660, 430);
}

QWidget* TfrmRELsubPAGAR::rPrimeiroCONTROLE() const { return sdRaz_Social->ME; }

bool TfrmRELsubPAGAR::rProcessamento() {
  CondicaoSUB c;
  // The second item is the column name that goes into the statement. It is written here separately
  // from the field definitions in rControles, so a renamed column has to be changed in both
  // places.
  const QList<QPair<TDigBASE*, QString>> contem{{sdNOTA, "NOTA"},
                                                {dCHEQUE, "CHEQUE"},
                                                {sdCGC_CPF, "Cgc_Cpf"},
                                                {dOBSERVACAO, "OBSERVACAO"},
                                                {sdRaz_Social, "Raz_Social"},
                                                {dNUM_Fornecedor, "NUM_Fornecedor"}};
  for (const auto& [d, campo] : contem) {
    // The exit routine runs before the text is read, so the filter uses the text as that routine
    // leaves it.
    d->ME->rExit();
    const QString v = d->ME->text().trimmed();
    // An empty entry adds no condition. The two numeric columns are compared as text: 12 typed as
    // the note finds 12, 112 and 120.
    if (rUTILnotEMPTY(v))
      c.rContem(campo, v, campo == QStringLiteral("NOTA") || campo == QStringLiteral("NUM_Fornecedor"));
  }
  // The suffixes r and v keep the markers of the two ranges apart (DataINIr, DataINIv). A refused
  // range ends the run here, before SQLatual changes, so the statement and values of the earlier
  // run stay paired.
  if (!c.rPeriodo(*PeriodoPAGO, QStringLiteral("PAGAMENTO"), QStringLiteral("r"))) return false;
  if (!c.rPeriodo(*PeriodoVENCIMENTO, QStringLiteral("VENCIMENTO"), QStringLiteral("v"))) return false;
  SQLatual = c.rSQL(QStringLiteral("fSubPAGAR"));
  ValoresATUAIS = c.Valores;
  try {
    // A reference to the kept slot, null before the first fill, so that rTmp can put the table
    // into it and later runs find it again.
    TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
    rTabela(QStringLiteral("fSubPAGAR")).rTmp(tmp, SQLatual, ValoresATUAIS);
    if (!tmp || !tmp->rIsOpen()) return false;
    rRelerTRABALHO(*tmp);
    Relatorio->rRelatorio(*tmp, TituloATUAL);
    RelatorioATUAL = Relatorio;
    return true;
  } catch (...) {
    return false;
  }
}

void rShowRELsubPAGAR() { rExibirTELA(frmRELsubPAGAR); }
