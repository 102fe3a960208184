/*
 * Sets what each order's items bring against what its payables cost. rProcessamento checks the
 * period, reads the group, then has two work tables summed by PEDIDO: CUSTOS from fPagar and AUX
 * from fIPedi. It walks AUX, looks each order up in CUSTOS and posts cost and difference back into
 * the AUX row, so AUX alone feeds the report. Both sums must therefore be complete before the walk
 * starts, and the report is handed over only after it.
 */
#include "reports/screens/tfrmcustoxlucro.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "core/datas/datemath.h"
#include "core/texto/textcase.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "core/texto/sqltext.h"

// Another name for the slot in RelatoriosTELAS, not a second pointer; being a QPointer, it turns
// null when the screen is destroyed.
QPointer<TfrmCUSTOxLUCRO>& frmCUSTOxLUCRO = RelatoriosTELAS.frmCUSTOxLUCRO;

FormularioDECLARADO TfrmCUSTOxLUCRO::rControles() {
  return {
      {&TfrmCUSTOxLUCRO::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmCUSTOxLUCRO::sdGRUPO,
       "TSoftDIGITE",
       "sdGRUPO",
       {10, 108},
       {{"AutoNAME", false},
        {"CamposGRID", QStringList{"Grupo;GRUPO;C;27;0;"}},
        {"InfoDIGITE", "Grupo;GRUPO;C;27;0;"},
        {"TabelaPESQUISA", "fGrupo;oGRUPO"},
        {"ClearVALUE", "TODOS OS GRUPOS"}}},
      {&TfrmCUSTOxLUCRO::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmCUSTOxLUCRO::TfrmCUSTOxLUCRO(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmCUSTOxLUCRO"));
  setWindowTitle(QStringLiteral("CUSTO x LUCRO"));
  rMontarFORMULARIO(this, rControles());
  // Each column reads title;field;type;width;decimals. Gasto and Lucro borrow the item fields
  // PRECO and VALOR_DO_ICMS, which rProcessamento overwrites with cost and profit in the work
  // table.
  Relatorio = rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                             {"Pedido;PEDIDO;N;10;0;", "Razão social;RAZ_SOCIAL;C;50;0;", "Data;ENTREGA;D;8;0;",
                              "Valor;TOTAL_DO_ITEM;N;14;2;", "Gasto;PRECO;N;14;2;", "Lucro;VALOR_DO_ICMS;N;14;2;"},
                             QStringLiteral("PEDIDO;"), true);
  rLigarBARRA();
  resize(630, 180);
}

bool TfrmCUSTOxLUCRO::rProcessamento() {
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  sdGRUPO->ME->rExit();
  QString grupo = sdGRUPO->ME->text().trimmed();
  // A blank box means all groups, and the same wording then shows in the report title.
  if (rUTILisEMPTY(grupo)) grupo = QStringLiteral("TODOS OS GRUPOS");
  const bool todos = rUTILigual(grupo, QStringLiteral("TODOS OS GRUPOS"));
  const QString sobre = rUTILcondicaoPERIODO(QStringLiteral("D")) + QStringLiteral(" Order By Pedido");
  const ArrayString datas = rUTILvaloresPERIODO(ini, fim);
  try {
    // Held by reference, so the null and open checks below see whatever the slots hold once
    // rSumTabela has run.
    TTs*& custos = rTrabalho(QStringLiteral("CUSTOS"));
    TTs*& receitas = rTrabalho(QStringLiteral("AUX"));
    if (todos) {
      // PEDIDO above 0 leaves out payables tied to no order. The due date must be later than 199
      // days before the start: for 01/08/2024 the limit is 15/01/2024, so payables count from
      // 16/01/2024 on.
      rTabela(QStringLiteral("fPagar"))
          .rSumTabela(custos,
                      QStringLiteral("Select * From fPagar Where PEDIDO >:ParamPEDIDO and Vencimento >:ParamVENCIMENTO "
                                     "Order BY Pedido"),
                      {QStringLiteral("0"), rUTILdataTEXTOmenosDIAS(ini, 199)}, {QStringLiteral("PEDIDO")});
      rTabela(QStringLiteral("fIPedi"))
          .rSumTabela(receitas, QStringLiteral("Select * From fIPedi where ") + sobre, datas,
                      {QStringLiteral("PEDIDO")});
    } else {
      rTabela(QStringLiteral("fPagar"))
          .rSumTabela(custos,
                      QStringLiteral("Select * From fPagar Where Grupo =:ParamGRUPO and PEDIDO >:ParamPEDIDO Order BY "
                                     "Pedido"),
                      {grupo, QStringLiteral("0")}, {QStringLiteral("PEDIDO")});
      // The group's parameter stands before the period condition in the text, so its value also
      // goes before the dates.
      rTabela(QStringLiteral("fIPedi"))
          .rSumTabela(receitas, QStringLiteral("Select * From fIPedi where Grupo =:ParamGRUPO and ") + sobre,
                      ArrayString{grupo} + datas, {QStringLiteral("PEDIDO")});
    }
    if (!custos || !custos->rIsOpen() || !receitas || !receitas->rIsOpen()) return false;
    custos->rDelete(QStringLiteral("PEDIDO"));
    receitas->rDelete(QStringLiteral("PEDIDO"));
    for (receitas->rFirst(); receitas->rNotEOF(); receitas->rNext()) {
      if (receitas->rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) == QStringLiteral("AEBECEDEE")) continue;
      const double valor = receitas->rAsFloat(QStringLiteral("TOTAL_DO_ITEM"));
      double gasto = 0;
      // An order without payables keeps a cost of 0. With items of 1500 and payables of 400 the
      // row gets 400 and 1100; with no payables it gets 0 and 1500.
      if (custos->rLocate(QStringLiteral("PEDIDO"), receitas->rAsString(QStringLiteral("PEDIDO"))))
        gasto = custos->rAsFloat(QStringLiteral("VALOR"));
      receitas->rEditPOSTx({QStringLiteral("PRECO"), QStringLiteral("VALOR_DO_ICMS")}, {gasto, valor - gasto});
    }
    rRelerTRABALHO(*receitas);
    TituloATUAL =
        QStringLiteral("CUSTO x LUCRO ") + ini + QStringLiteral(" a ") + fim + QStringLiteral("  ..  GRUPO = ") + grupo;
    Relatorio->rRelatorio(*receitas, TituloATUAL);
    RelatorioATUAL = Relatorio;
    return true;
  } catch (...) {
    // An exception from a query or a post ends as a plain false, and RelatorioATUAL is then not
    // set by this run.
    return false;
  }
}

void rShowCUSTOxLUCRO() { rExibirTELA(frmCUSTOxLUCRO); }
