/*
 * Totals the order lines of a period into the work table AUX and hands it to one of three reports.
 * The group and client entries decide together which conditions enter the query, which field the
 * totals are keyed on, which report is used and what the second title line says. rProcessamento
 * makes these choices first, then runs the query and publishes the report only when the table is
 * open.
 */
#include "reports/screens/tfrmtotalporgrupo.h"

#include "app/tiotable.h"
#include "core/texto/textcase.h"
#include "data/tts.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "core/texto/sqltext.h"

#include <QCheckBox>

QPointer<TfrmTOTALporGRUPO>& frmTOTALporGRUPO = RelatoriosTELAS.frmTOTALporGRUPO;

// The ClearVALUE of sdGRUPO is the very text rProcessamento compares to recognise all groups;
// change both together.
FormularioDECLARADO TfrmTOTALporGRUPO::rControles() {
  return {
      {&TfrmTOTALporGRUPO::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmTOTALporGRUPO::sdGRUPO,
       "TSoftDIGITE",
       "sdGRUPO",
       {10, 108},
       {{"AutoNAME", false},
        {"CamposGRID", QStringList{"Grupo;GRUPO;C;27;0;"}},
        {"InfoDIGITE", "Grupo;GRUPO;C;27;0;"},
        {"TabelaPESQUISA", "fGrupo;oGRUPO"},
        {"ClearVALUE", "TODOS OS GRUPOS"}}},
      {&TfrmTOTALporGRUPO::dmfCLIENTE,
       "TSoftDIGITE",
       "dmfCLIENTE",
       {10, 170},
       {{"AutoNAME", false},
        {"CamposGRID", QStringList{"Cliente Nº;NUM_CLIENTE;N;8;0;", "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;"}},
        {"InfoDIGITE", "Nome  ou  razão  social;Raz_Social;C;60;0;"},
        {"TabelaPESQUISA", "fCliente;oRaz_SOCIAL"}}},
      {&TfrmTOTALporGRUPO::cbTODOSosCLIENTEs,
       "QCheckBox",
       "cbTODOSosCLIENTEs",
       {10, 232},
       {{"text", "TODOS  os  CLIENTEs"}}},
      {&TfrmTOTALporGRUPO::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmTOTALporGRUPO::TfrmTOTALporGRUPO(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmTOTALporGRUPO"));
  setWindowTitle(QStringLiteral("Totalizar  por  GRUPO  e/ou  CLIENTE"));
  rMontarFORMULARIO(this, rControles());
  cbTODOSosCLIENTEs->adjustSize();
  // Order and client numbers are numeric fields whose sums would mean nothing, so they are kept
  // out of the totals.
  const QString semTOTAL = QStringLiteral("PEDIDO;NUM_CLIENTE");
  const QString valor = QStringLiteral("Valor TOTAL;TOTAL_DO_ITEM;N;14;2;");
  const QString quantidade = QStringLiteral("Quantidade;QUANTIDADE;N;10;0;");
  Relatorio1 =
      rNovoRELATORIO(this, QStringLiteral("Relatorio1"), {"Grupo;GRUPO;C;27;0;", valor, quantidade}, semTOTAL, false);
  Relatorio2 = rNovoRELATORIO(
      this, QStringLiteral("Relatorio2"),
      {"Pedido;PEDIDO;N;10;0;", "Razão social;RAZ_SOCIAL;C;50;0;", "Emissão;EMISSAO;D;8;0;", valor, quantidade},
      semTOTAL, false);
  // Has no client name column, since every line belongs to the one client, already named in the
  // second title line.
  Relatorio3 = rNovoRELATORIO(this, QStringLiteral("Relatorio3"),
                              {"Pedido;PEDIDO;N;10;0;", "Emissão;EMISSAO;D;8;0;", valor, quantidade}, semTOTAL, false);
  rLigarBARRA();
  resize(630, 270);
}

bool TfrmTOTALporGRUPO::rProcessamento() {
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  sdGRUPO->ME->rExit();
  dmfCLIENTE->ME->rExit();
  QString grupo = sdGRUPO->ME->text().trimmed();
  // An empty group means all of them, the same as the text the entry shows when cleared.
  if (rUTILisEMPTY(grupo)) grupo = QStringLiteral("TODOS OS GRUPOS");
  const bool todosGRUPOS = rUTILigual(grupo, QStringLiteral("TODOS OS GRUPOS"));
  const QString cliente = dmfCLIENTE->ME->text().trimmed();
  // The check box wins over a typed name, and an empty name also means all clients.
  const bool umCLIENTE = !cbTODOSosCLIENTEs->isChecked() && !rUTILisEMPTY(cliente);

  QString sql = QStringLiteral("Select * From fIPedi where ");
  ArrayString valores;
  // Values carry no names, so they must be added in the order their parameters appear: client,
  // group, then the period. Each optional condition ends in "and", which is sound because the
  // period condition always closes the list. With both filters the query holds client, group and
  // period, ordered by PEDIDO.
  if (umCLIENTE) {
    sql += QStringLiteral("Raz_SOCIAL =:ParamRazSOCIAL and ");
    valores << cliente;
  }
  if (!todosGRUPOS) {
    sql += QStringLiteral("Grupo =:ParamGRUPO and ");
    valores << grupo;
  }
  sql += rUTILcondicaoPERIODO(QStringLiteral("D")) + QStringLiteral(" Order BY ") +
         (todosGRUPOS ? QStringLiteral("GRUPO") : QStringLiteral("PEDIDO"));
  valores << rUTILvaloresPERIODO(ini, fim);
  // The total key is the same field as the Order BY above; keep the two choices in step.
  const QString chave = todosGRUPOS ? QStringLiteral("GRUPO") : QStringLiteral("PEDIDO");
  // All groups takes Relatorio1 even when one client is chosen; the client matters only between
  // Relatorio3 and Relatorio2.
  TRelatorio* relatorio = todosGRUPOS ? Relatorio1 : umCLIENTE ? Relatorio3 : Relatorio2;
  const QString linha2 = (todosGRUPOS ? QStringLiteral(" TODOS os GRUPOS - ")
                                      : QStringLiteral(" GRUPO =") + grupo + QStringLiteral(" - ")) +
                         (umCLIENTE ? cliente : QStringLiteral("TODOS os CLIENTEs"));
  try {
    // A reference to the work table's pointer, so a table that rSumTabela puts there is seen by
    // the test below and by rDADOS.
    TTs*& aux = rTrabalho(QStringLiteral("AUX"));
    rTabela(QStringLiteral("fIPedi")).rSumTabela(aux, sql, valores, {chave});
    if (!aux || !aux->rIsOpen()) return false;
    rRelerTRABALHO(*aux);
    TituloATUAL = QStringLiteral("Totalizar  por  GRUPO  e/ou  CLIENTE  ") + ini + QStringLiteral(" a ") + fim;
    TitulosATUAIS = {TituloATUAL, linha2};
    relatorio->rRelatorio(TitulosATUAIS, *aux);
    RelatorioATUAL = relatorio;
    return true;
  } catch (...) {
    // A failure in the query or the report ends here as false, with no message from this method.
    return false;
  }
}

void rShowTOTALporGRUPO() { rExibirTELA(frmTOTALporGRUPO); }
