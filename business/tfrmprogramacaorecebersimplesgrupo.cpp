/*
 * Defines the window for schedules of amounts to receive, stored in fProgREC. rControles describes
 * the pages and fields as one list, from which the constructor builds the form before connecting
 * it to the register and to the fReceber table. The layout follows the payment schedule window
 * field by field, but the two lists are separate, so a change meant for both has to be made in
 * each. The show function creates the window on demand and reuses it afterwards.
 */
#include "business/tfrmprogramacaorecebersimplesgrupo.h"

#include "business/estado.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

// A reference into NegociosESTADO, not a pointer of its own; it reads null again after the window
// is destroyed.
QPointer<TfrmPROGRAMACAOreceberSIMPLESgrupo>& frmPROGRAMACAOreceberSIMPLESgrupo =
    NegociosESTADO.frmPROGRAMACAOreceberSIMPLESgrupo;

// The order of the list is built up in three steps: register page, entry fields, search page. The
// fields name tsDADOs as the place where they go.
FormularioDECLARADO TfrmPROGRAMACAOreceberSIMPLESgrupo::rControles() {
  using F = TfrmPROGRAMACAOreceberSIMPLESgrupo;
  FormularioDECLARADO t = rLinhasCADASTRO(QStringLiteral("     PROGRAMAÇÃO     "),
                                          {{"AutoCODIGO", true},
                                           {"AlterarCAMPOsCHAVEs", true},
                                           {"BOTOES", rBotoesCADASTRO({verRepetirREGs})},
                                           {"TABELAsCADASTRO", QStringList{"fProgREC;oNum_PROGRAMACAO"}}});
  const QString diaMES = QStringLiteral("O PAGAMANTO  SERÁ  EFETUADO  EM  QUE  DIA(S)  DO  MES");
  // The sizes are not all those of the payment window: here Valor has 12 where that one has 20,
  // and Grupo has 20 where that one has 15. dQtdMESEs uses 36 for both the cleared and the empty
  // state.
  t += FormularioDECLARADO{
      {&F::dNUM_Programacao,
       "TDigite",
       "dNUM_Programacao",
       {"tsDADOs", 8, 8},
       {{"InfoDIGITE", "Programação  Nº;NUM_Programacao;N;8;0;"}}},
      {&F::dRaz_Social,
       "TDigite",
       "dRaz_Social",
       {"tsDADOs", 8, 56},
       {{"InfoDIGITE", "Razão social .. nome .. descrição ;Raz_SOCIAL;c;90;0;"}}},
      {&F::dDESCRICAO, "TDigite", "dDESCRICAO", {"tsDADOs", 8, 104}, {{"InfoDIGITE", "Descrição;DESCRICAO;C;72;0;"}}},
      {&F::dVALOR, "TDigite", "dVALOR", {"tsDADOs", 8, 152}, {{"InfoDIGITE", "Valor;Valor;n;12;2;"}}},
      {&F::sdGRUPO,
       "TDigite",
       "sdGRUPO",
       {"tsDADOs", 200, 152},
       {{"InfoDIGITE", "Grupo;GRUPO;C;20;0;"}, {"Not_EMPTY", true}}},
      {&F::sdlbDiaMES1,
       "TDigite",
       "sdlbDiaMES1",
       {"tsDADOs", 8, 200},
       {{"InfoDIGITE", "Receber DIA;DiaMES1;c;2;0;"}, {"toolTip", diaMES}}},
      {&F::sdlbDiaMES2,
       "TDigite",
       "sdlbDiaMES2",
       {"tsDADOs", 120, 200},
       {{"InfoDIGITE", "Receber DIA;DiaMES2;c;2;0;"}, {"toolTip", diaMES}}},
      {&F::sdlbDiaSEMANA,
       "TDigite",
       "sdlbDiaSEMANA",
       {"tsDADOs", 232, 200},
       {{"InfoDIGITE", "Receber TODA;DiaSEMANA;C;20;0;"},
        {"toolTip", QStringLiteral("O PAGAMANTO  SERÁ  EFETUADO  EM  QUE  DIA  DA  SEMANA")}}},
      {&F::dQtdMESEs,
       "TDigite",
       "dQtdMESEs",
       {"tsDADOs", 8, 248},
       {{"InfoDIGITE", "( parcelas );QtdMESEs;n;7;0;"}, {"ClearVALUE", "36"}, {"EmptyVALUE", "36"}}},
      {&F::dCGC_CPF, "TDigite", "dCGC_CPF", {"tsDADOs", 8, 296}, {{"InfoDIGITE", "Cnpj ou Cpf;CGC_CPF;C;20;0;"}}},
      {&F::dFILIAL, "TDigite", "dFILIAL", {"tsDADOs", 200, 296}, {{"InfoDIGITE", "Filial;FILIAL;C;20;0;"}}},
  };
  // Runs while the list holds only the register part; the search rows added next do not pass
  // through it.
  rNomesPROPRIOs(t);
  // TabelaORIGEM repeats the table and key of TABELAsCADASTRO, so that search and register work on
  // the same records; change them together.
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa     "),
      {{"CAMPOS", QStringList{"Nº;NUM_PROGRAMACAO;N;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                              "Descrição;DESCRICAO;C;40;0;", "Valor;VALOR;N;12;2;", "Dia;DiaMes1;C;2;0;",
                              "Dia;DiaMes2;C;2;0;", "Semana;DiaSEMANA;C;9;0;", "Grupo;GRUPO;C;20;0;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "NUM_PROGRAMACAO"},
       {"TabelaORIGEM", "fProgREC;oNum_PROGRAMACAO"}});
  return t;
}

TfrmPROGRAMACAOreceberSIMPLESgrupo::TfrmPROGRAMACAOreceberSIMPLESgrupo(QWidget* Pai) : TProgramacaoBASE(Pai) {
  setObjectName(QStringLiteral("frmPROGRAMACAOreceberSIMPLESgrupo"));
  setWindowTitle(QStringLiteral("Manipulando  as  PROGRAMAÇÕES  de  RECEBIMENTOS"));
  // Has to precede the calls below, which already use dNUM_Programacao, dCGC_CPF and dFILIAL.
  rMontarFORMULARIO(this, rControles());
  rLigarCADASTRO(dNUM_Programacao, 640, 440);
  dCGC_CPF->hide();
  dFILIAL->hide();
  // Table and word are the receivable side's pair; the payment window passes fPagar and Pagamento
  // here.
  rLigarPROGRAMACAO(QStringLiteral("fReceber"), QStringLiteral("Recebimento"));
}

void rShowPROGRAMACAOreceberSIMPLESgrupo() {
  if (!frmPROGRAMACAOreceberSIMPLESgrupo) {
    frmPROGRAMACAOreceberSIMPLESgrupo = new TfrmPROGRAMACAOreceberSIMPLESgrupo;
    // Registered only when a window is created, so showing it again adds no second entry.
    NegociosESTADO.JanelasCADASTROs << frmPROGRAMACAOreceberSIMPLESgrupo.data();
  }
  rMostrarCADASTRO(frmPROGRAMACAOreceberSIMPLESgrupo, frmPROGRAMACAOreceberSIMPLESgrupo->dRaz_Social);
}
