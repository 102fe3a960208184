/*
 * Defines the window for payment schedules stored in fProgPAG, mostly as data. rControles returns
 * one list with the register page, its entry fields and the search page; the constructor has the
 * form built from it and then connects it to the register and to the fPagar table. Building must
 * come first, because the later steps use the field members that the list declares.
 * rShowPROGRAMACAOpagarSIMPLESgrupo keeps a single window and brings it up on request.
 */
#include "business/tfrmprogramacaopagarsimplesgrupo.h"

#include "business/estado.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

// Refers to the pointer held in NegociosESTADO, so code using either name sees the same window, or
// null once it is destroyed.
QPointer<TfrmPROGRAMACAOpagarSIMPLESgrupo>& frmPROGRAMACAOpagarSIMPLESgrupo =
    NegociosESTADO.frmPROGRAMACAOpagarSIMPLESgrupo;

// Each field row ties a member pointer to a control class, object name, position and properties.
// The member and the name are written separately and must be kept in step.
FormularioDECLARADO TfrmPROGRAMACAOpagarSIMPLESgrupo::rControles() {
  using F = TfrmPROGRAMACAOpagarSIMPLESgrupo;
  FormularioDECLARADO t = rLinhasCADASTRO(QStringLiteral("     PROGRAMAÇÃO     "),
                                          {{"AutoCODIGO", true},
                                           {"AlterarCAMPOsCHAVEs", true},
                                           {"BOTOES", rBotoesCADASTRO({verRepetirREGs})},
                                           {"TABELAsCADASTRO", QStringList{"fProgPAG;oNum_PROGRAMACAO"}}});
  // One text shared as tool tip by the two day-of-month fields.
  const QString diaMES = QStringLiteral("O PAGAMANTO  SERÁ  EFETUADO  EM  QUE  DIA(S)  DO  MES");
  // Field lines are 48 apart, and fields on one line differ in the first coordinate: dVALOR at 8,
  // sdGRUPO at 200. sdGRUPO is the one field marked Not_EMPTY, and dQtdMESEs has 36 as both its
  // clear and its empty value.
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
       {{"InfoDIGITE", "Razão social .. nome .. operador .. descrição;Raz_SOCIAL;c;90;0;"}}},
      {&F::dDESCRICAO, "TDigite", "dDESCRICAO", {"tsDADOs", 8, 104}, {{"InfoDIGITE", "Descrição;DESCRICAO;C;72;0;"}}},
      {&F::dVALOR, "TDigite", "dVALOR", {"tsDADOs", 8, 152}, {{"InfoDIGITE", "Valor;Valor;n;20;2;"}}},
      {&F::sdGRUPO,
       "TDigite",
       "sdGRUPO",
       {"tsDADOs", 200, 152},
       {{"InfoDIGITE", "Grupo;GRUPO;C;15;0;"}, {"Not_EMPTY", true}}},
      {&F::sdlbDiaMES1,
       "TDigite",
       "sdlbDiaMES1",
       {"tsDADOs", 8, 200},
       {{"InfoDIGITE", "Pagar DIA;DiaMES1;c;2;0;"}, {"toolTip", diaMES}}},
      {&F::sdlbDiaMES2,
       "TDigite",
       "sdlbDiaMES2",
       {"tsDADOs", 120, 200},
       {{"InfoDIGITE", "Pagar DIA;DiaMES2;c;2;0;"}, {"toolTip", diaMES}}},
      {&F::sdlbDiaSEMANA,
       "TDigite",
       "sdlbDiaSEMANA",
       {"tsDADOs", 232, 200},
       {{"InfoDIGITE", "Pagar TODA;DiaSEMANA;C;15;0;"},
        {"toolTip", QStringLiteral("O PAGAMANTO  SERÁ  EFETUADO  EM  QUE  DIA  DA  SEMANA")}}},
      {&F::dQtdMESEs,
       "TDigite",
       "dQtdMESEs",
       {"tsDADOs", 8, 248},
       {{"InfoDIGITE", "( parcelas );QtdMESEs;n;7;0;"}, {"ClearVALUE", "36"}, {"EmptyVALUE", "36"}}},
      {&F::dCGC_CPF, "TDigite", "dCGC_CPF", {"tsDADOs", 8, 296}, {{"InfoDIGITE", "Cnpj ou Cpf;CGC_CPF;C;20;0;"}}},
      {&F::dFILIAL, "TDigite", "dFILIAL", {"tsDADOs", 200, 296}, {{"InfoDIGITE", "Filial;FILIAL;C;20;0;"}}},
  };
  // Called before the search rows are appended, so it receives only the register page and its
  // fields.
  rNomesPROPRIOs(t);
  // The search page names fProgPAG again in TabelaORIGEM; it has to agree with TABELAsCADASTRO
  // above.
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa     "),
      {{"CAMPOS", QStringList{"Nº;NUM_PROGRAMACAO;N;8;0;", "Razão social;RAZ_SOCIAL;C;40;0;",
                              "Descrição;DESCRICAO;C;40;0;", "Valor;VALOR;N;12;2;", "Dia;DiaMes1;C;2;0;",
                              "Dia;DiaMes2;C;2;0;", "Semana;DiaSEMANA;C;9;0;", "Grupo;GRUPO;C;20;0;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "NUM_PROGRAMACAO"},
       {"TabelaORIGEM", "fProgPAG;oNum_PROGRAMACAO"}});
  return t;
}

TfrmPROGRAMACAOpagarSIMPLESgrupo::TfrmPROGRAMACAOpagarSIMPLESgrupo(QWidget* Pai) : TProgramacaoBASE(Pai) {
  setObjectName(QStringLiteral("frmPROGRAMACAOpagarSIMPLESgrupo"));
  setWindowTitle(QStringLiteral("Manipulando  as  PROGRAMAÇÕES  de  PAGAMENTOS"));
  rMontarFORMULARIO(this, rControles());
  rLigarCADASTRO(dNUM_Programacao, 640, 440);
  // These two are hidden rather than left out of rControles, so their members still point to real
  // fields.
  dCGC_CPF->hide();
  dFILIAL->hide();
  rLigarPROGRAMACAO(QStringLiteral("fPagar"), QStringLiteral("Pagamento"));
}

void rShowPROGRAMACAOpagarSIMPLESgrupo() {
  // True on the first call and again after the window was destroyed; otherwise the existing window
  // is reused and not registered twice.
  if (!frmPROGRAMACAOpagarSIMPLESgrupo) {
    frmPROGRAMACAOpagarSIMPLESgrupo = new TfrmPROGRAMACAOpagarSIMPLESgrupo;
    NegociosESTADO.JanelasCADASTROs << frmPROGRAMACAOpagarSIMPLESgrupo.data();
  }
  rMostrarCADASTRO(frmPROGRAMACAOpagarSIMPLESgrupo, frmPROGRAMACAOpagarSIMPLESgrupo->dRaz_Social);
}
