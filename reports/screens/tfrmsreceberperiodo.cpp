/*
 * Adapts the shared accounts screen TfrmsCONTAS to receivables. The table, the settlement field
 * and the captions go to the base class as one configuration; this class adds the choice of order.
 * Its two overrides work as a pair: rIndicesTRABALHO tells which order fields the table has, and
 * rOrdenar consults it before it selects the note index.
 */
#include "reports/screens/tfrmsreceberperiodo.h"

#include "core/catalogo/catalogo.h"
#include "core/texto/textcase.h"
#include "data/tts.h"
#include "entry/combos/opcoes.h"
#include "reports/screens/estado.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

QPointer<TfrmsReceberPERIODO>& frmsReceberPERIODO = RelatoriosTELAS.frmsReceberPERIODO;

namespace {
// A free function, because its result is needed to construct the base class, before this object's
// own members exist.
ContasCONFIG config() {
  ContasCONFIG c;
  c.Tabela = QStringLiteral("fReceber");
  c.CampoQUITACAO = QStringLiteral("Recebimento");
  c.OpcaoABERTA = QStringLiteral("A Receber");
  c.OpcaoQUITADA = QStringLiteral("Recebidas");
  c.TituloFILTRO = QStringLiteral("Filtrar  ( recebidas )  usando  a  data");
  c.NomeQUITACAO = QStringLiteral("rbRECEBIMENTO");
  c.CaptionQUITACAO = QStringLiteral("do  recebimento");
  // Three pairs, received, open and both, each with the daily total before the detailed title.
  // Counted from 0, position 3 is open and detailed; a new title must not shift the others.
  c.Titulos = {"Contas RECEBIDAS( Total por DIA )",
               "Contas RECEBIDAS( Detalhado )",
               "Contas a RECEBER( Total por DIA )",
               "Contas a RECEBER( Detalhado )",
               "Contas RECEBIDAS e a RECEBER( Total por DIA )",
               "Contas RECEBIDAS e a RECEBER( Detalhado )"};
  c.ColunaNOTA = true;
  return c;
}
}  // namespace

FormularioDECLARADO TfrmsReceberPERIODO::rControles() {
  return {
      {&TfrmsReceberPERIODO::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsReceberPERIODO::eORDEM,
       "TEscolha",
       "eORDEM",
       {10, 108, 400, 52},
       {{"ListaOPCOES", "Por  data;Por  nota;Por  pedido"},
        {"EspacoCBs", 110},
        {"Info_Digite", "Organizar;Organizar;C;15;0;"}}},
      {&TfrmsReceberPERIODO::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsReceberPERIODO::TfrmsReceberPERIODO(QWidget* Pai) : TfrmsCONTAS(config(), Pai) {
  setObjectName(QStringLiteral("frmsReceberPERIODO"));
  setWindowTitle(QStringLiteral("Contas a RECEBER"));
  rMontarFORMULARIO(this, rControles());
  rMontarCOMUNS(170);
  resize(630, 296);
}

// Gives both fields, one or none. With PEDIDO alone in the table the list lacks NOTA, and rOrdenar
// then ignores the choice by note.
ArrayString TfrmsReceberPERIODO::rIndicesTRABALHO() const {
  // A table without notes is not ordered by them.
  ArrayString r;
  for (const QString& c : {QStringLiteral("NOTA"), QStringLiteral("PEDIDO")})
    if (rUTILcampoEXISTE(QStringLiteral("fReceber"), c)) r << c;
  return r;
}

// The texts compared are the captions in ListaOPCOES, double spaces included, so the two places
// must change together. "Por  data" matches no branch and leaves Resultado in the order it
// arrived.
void TfrmsReceberPERIODO::rOrdenar(TTs& Resultado) {
  if (!rIndicesTRABALHO().contains(QStringLiteral("NOTA")) && rUTILigual(eORDEM->Conteudo, QStringLiteral("Por  nota")))
    return;
  if (rUTILigual(eORDEM->Conteudo, QStringLiteral("Por  nota")))
    Resultado.rSetINDEXname(QStringLiteral("oNOTA"));
  else if (rUTILigual(eORDEM->Conteudo, QStringLiteral("Por  pedido")))
    Resultado.rSetINDEXname(QStringLiteral("oPEDIDO"));
}

void rShowsReceberPERIODO() { rExibirTELA(frmsReceberPERIODO); }
