/*
 * Lists the order lines still marked as not returned, narrowed by period and, if wanted, by group
 * and product code. rProcessamento settles the entries, builds the SQL text and its value list
 * side by side, loads the result into the TMP work table and hands it to the one report made in
 * the constructor. A run that succeeds leaves the title and the current report set for the base
 * form; a failed one returns false before touching either.
 */
#include "reports/screens/tfrmsitenslocados.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "core/texto/textcase.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "core/texto/sqltext.h"

QPointer<TfrmsITENsLOCADOs>& frmsITENsLOCADOs = RelatoriosTELAS.frmsITENsLOCADOs;

// The ClearVALUE of both entries is the same word that rProcessamento takes as "no filter", so the
// two must change together.
FormularioDECLARADO TfrmsITENsLOCADOs::rControles() {
  return {
      {&TfrmsITENsLOCADOs::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsITENsLOCADOs::dGrupo,
       "TDigite",
       "dGrupo",
       {10, 108},
       {{"AutoNAME", false}, {"InfoDIGITE", "Grupo;GRUPO;C;27;0;"}, {"ClearVALUE", "TODOS"}}},
      {&TfrmsITENsLOCADOs::sdCODIGO,
       "TSoftDIGITE",
       "sdCODIGO",
       {250, 108},
       {{"AutoNAME", false},
        {"CamposGRID", QStringList{"Grupo;GRUPO;C;15;0;", "Codigo;CODIGO;C;16;0;", "Descrição;DESCRICAO;C;50;0;"}},
        {"InfoDIGITE", "Codigo;CODIGO;C;16;0;"},
        {"TabelaPESQUISA", "fProduto;oGrupo_Codigo"},
        {"ClearVALUE", "TODOS"}}},
      {&TfrmsITENsLOCADOs::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsITENsLOCADOs::TfrmsITENsLOCADOs(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmsITENsLOCADOs"));
  setWindowTitle(QStringLiteral("Itens locados"));
  rMontarFORMULARIO(this, rControles());
  Relatorio =
      rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                     {"Pedido;PEDIDO;N;10;0;", "nº cliente;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                      "Descrição;DESCRICAO;C;50;0;", "Quantidade;QUANTIDADE;N;10;0;"},
                     QStringLiteral("NUM_CLIENTE"), true);
  rPaginaRELATORIO(*Relatorio, true, 7, 7, 7, 14);
  rLigarBARRA();
  resize(630, 180);
}

bool TfrmsITENsLOCADOs::rProcessamento() {
  // The dates are read as they stand: no range check here.
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  auto valor = [](const QString& t) { return rUTILisEMPTY(t.trimmed()) ? QStringLiteral("TODOS") : t.trimmed(); };
  // Both entries finish their own exit handling before their texts are read below.
  dGrupo->ME->rExit();
  sdCODIGO->ME->rExit();
  const QString grupo = valor(dGrupo->ME->text());
  const QString codigo = valor(sdCODIGO->ME->text());
  // The values carry no names, so they must be added in the order in which the parameters appear
  // in the text. With a group and no code, the list is N, the group, then the period values,
  // matching ParamRET, ParamGRUPO and the period condition.
  QString sql = QStringLiteral("Select * From fIPedi where Retornou =:ParamRET ");
  ArrayString valores{QStringLiteral("N")};
  if (!rUTILigual(grupo, QStringLiteral("TODOS"))) {
    sql += QStringLiteral("and Grupo =:ParamGRUPO ");
    valores << grupo;
  }
  if (!rUTILigual(codigo, QStringLiteral("TODOS"))) {
    sql += QStringLiteral("and Codigo =:ParamCODIGO ");
    valores << codigo;
  }
  // The condition and its values come from a pair of functions and go last in both lists; a filter
  // added after this point would shift the values.
  sql += QStringLiteral("and ") + rUTILcondicaoPERIODO(QStringLiteral("Data")) + QStringLiteral(" Order By DESCRICAO");
  valores << rUTILvaloresPERIODO(ini, fim);
  try {
    TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
    rTabela(QStringLiteral("fIPedi")).rTmp(tmp, sql, valores);
    // Only a table that failed to open stops the run. A result with no lines still goes on to the
    // report.
    if (!tmp || !tmp->rIsOpen()) return false;
    tmp->rDelete(QStringLiteral("PEDIDO"));
    rRelerTRABALHO(*tmp);
    TituloATUAL = QStringLiteral("Lista  de  itens  atualmente  locados ( pedidos que não deram retorno ) ..  Grupo ") +
                  grupo + QStringLiteral(" .. Codigo ") + codigo + QStringLiteral(" .. no  periodo  de ") + ini +
                  QStringLiteral("  a  ") + fim;
    Relatorio->rRelatorio(*tmp, TituloATUAL);
    RelatorioATUAL = Relatorio;
    return true;
  } catch (...) {
    return false;
  }
}

QWidget* TfrmsITENsLOCADOs::rPrimeiroCONTROLE() const { return dGrupo->ME; }

void rShowsITENsLOCADOs() { rExibirTELA(frmsITENsLOCADOs); }
