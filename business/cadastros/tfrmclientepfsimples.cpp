/*
 * Builds the client register from a declared list of controls and ties its list reports and e-mail
 * check to the save bar. rPrepClientePFsimples makes the window once, placed past the edge of the
 * screen, so that a host can dock it. rShowClientePFsimples goes through the same preparation,
 * then undocks, sizes and places that window. The shared pointer lives in NegociosESTADO, so a
 * host and the menu entry work on one instance when both pass that pointer.
 */
#include "business/cadastros/tfrmclientepfsimples.h"

#include "app/menuprincipal.h"
#include "business/comum/estado.h"
#include "business/cadastros/tfrmlistacli.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tsimnao.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tfotoimagem.h"
#include "ui/controles/walkers.h"

#include <QGuiApplication>
#include <QScreen>

// A reference, not a copy: setting it changes the pointer held in NegociosESTADO. Being a
// QPointer, it turns null when the window is destroyed, and the next rPrepClientePFsimples then
// builds a new one.
QPointer<TfrmClientePFsimples>& frmClientePFsimples = NegociosESTADO.frmClientePFsimples;

// Touches no instance: a row names its field by pointer to member, and rMontarFORMULARIO receives
// the window apart from the list. A row that starts with {} ties its control to no field of the
// class.
FormularioDECLARADO TfrmClientePFsimples::rControles() {
  using F = TfrmClientePFsimples;
  // Both tables are listed with oNUM_CLIENTE, the client's number; the name index oRaz_SOCIAL is
  // the one the search page names again in its TabelaORIGEM.
  FormularioDECLARADO t =
      rLinhasCADASTRO(QStringLiteral("     CLIENTE     "),
                      {{"AutoCODIGO", true},
                       {"AlterarCAMPOsCHAVEs", true},
                       {"BOTOES", rBotoesCADASTRO({verRepetirREGs, verVIDEO, verIMPRIMIR, verConfigPRN})},
                       {"OutrosINDICEsCADASTRO", "oRaz_SOCIAL"},
                       {"TABELAsCADASTRO", QStringList{"fCliente;oNUM_CLIENTE", "fEndFisc;oNUM_CLIENTE"}}});
  // Each page, such as tsENDERECOs, is declared ahead of the controls placed on it. A cleared form
  // gets price table 1, which meets Not_EMPTY and Not_ZERO without typing. The e-mail and home
  // page grids name fCliente itself as their memo table, while the addresses are read from and
  // written to fEndFISC.
  t += FormularioDECLARADO{
      {&F::dNUM_Cliente,
       "TDigite",
       "dNUM_Cliente",
       {"tsDADOs", 8, 6},
       {{"InfoDIGITE", "Cliente Nº;NUM_Cliente;N;10;0;"}}},
      {&F::dRaz_Social,
       "TDigite",
       "dRaz_Social",
       {"tsDADOs", 8, 50},
       {{"InfoDIGITE", "Razão SOCIAL;Raz_Social;c;83;0"}}},
      {{}, "TDigite", "dCGC_CPF", {"tsDADOs", 8, 94}, {{"InfoDIGITE", "Cnpj ou Cpf;CGC_CPF;C;20;0"}}},
      {{}, "TDigite", "dFilial", {"tsDADOs", 200, 94}, {{"InfoDIGITE", "Filial;Filial;c;28;0;"}}},
      {{}, "TDigite", "dInscri_EST", {"tsDADOs", 8, 138}, {{"InfoDIGITE", "Inscrição estadual;Inscri_EST;c;23;0"}}},
      {{}, "TDigite", "dFantasia", {"tsDADOs", 8, 182}, {{"InfoDIGITE", "Nome Fantasia;Fantasia;c;54;0;"}}},
      {{}, "TDigite", "dFONE", {"tsDADOs", 8, 226}, {{"InfoDIGITE", "Fone;FONE;C;54;0;"}}},
      {{}, "TDigite", "dFAX", {"tsDADOs", 8, 270}, {{"InfoDIGITE", "Fax;FAX;C;23;0;"}}},
      {{}, "TDigite", "dCELULAR", {"tsDADOs", 8, 314}, {{"InfoDIGITE", "Celular;CELULAR;C;54;0;"}}},
      {{}, "TDigite", "dCONTATO", {"tsDADOs", 8, 358}, {{"InfoDIGITE", "Contato;CONTATO;C;50;0;"}}},
      {{},
       "TDigite",
       "dCADASTRO",
       {"tsDADOs", 200, 6},
       {{"AutoDATA", true}, {"Not_EMPTY", true}, {"InfoDIGITE", "Cadastro;CADASTRO;D;8;0"}}},
      {&F::dRESTRICAO, "TSNsmall", "snsRESTRICAO", {"tsDADOs", 330, 22}, {{"InfoDIGITE", "Restrição;RESTRICAO;C;1;0"}}},
      {{}, "TDigite", "dObsRESTRICAO", {"tsDADOs", 8, 402}, {{"InfoDIGITE", "Obs.restrição;ObsRESTRICAO;C;90;0;"}}},
      {&F::dNUM_TABELA,
       "TDigite",
       "dNUM_TABELA",
       {"tsDADOs", 8, 446},
       {{"ClearVALUE", "1"},
        {"Not_EMPTY", true},
        {"Not_ZERO", true},
        {"InfoDIGITE", "Tabela  de  preço;NUM_TABELA;n;23;0;"}}},
      {{}, "TDigite", "dDescontoP", {"tsDADOs", 250, 446}, {{"InfoDIGITE", "Desconto%;DescontoP;N;5;2"}}},
      {&F::tsENDERECOs, "QWidget", "tsENDERECOs", {"pcCADASTRO"}, {{"windowTitle", "     ENDEREÇOS     "}}},
      {&F::dsgENDERECO,
       "TDigSG",
       "dsgENDERECO",
       {"tsENDERECOs", 4, 4, 570, 230},
       {{"QuantidadeLINHAS", 9},
        {"InfoDIGITEcols", QStringList{"Rua;RUA;C;60;0;", "Bairro;BAIRRO;C;30;0;", "Cidade;CIDADE;C;30;0;",
                                       "Estado;ESTADO;C;2;0;", "Cep;CEP;C;15;0;"}},
        {"TabelaDESTINO", "fEndFISC"},
        {"TabelaORIGEM", "fEndFISC"},
        {"TITULO", "Digite  o  endereço"}}},
      {&F::dsgEMAIL,
       "TDigMEMOsg",
       "dsgEMAIL",
       {"tsENDERECOs", 4, 240, 280, 190},
       {{"IsUpperCASE", true},
        {"Not_EMPTY", true},
        {"QuantidadeLINHAS", 7},
        {"InfoDIGITEcols", QStringList{"Email(s);Email;c;78;0;"}},
        {"TabelaMEMO", "fCliente"},
        {"TITULO", "Email(s)"}}},
      {&F::dsgHomePAGE,
       "TDigMEMOsg",
       "dsgHomePAGE",
       {"tsENDERECOs", 290, 240, 280, 190},
       {{"QuantidadeLINHAS", 7},
        {"InfoDIGITEcols", QStringList{"Home PAGE;HomePAGE;c;78;0;"}},
        {"TabelaMEMO", "fCliente"},
        {"TITULO", "Home PAGE"}}},
      {&F::tsLOGOTIPO, "QWidget", "tsLOGOTIPO", {"pcCADASTRO"}, {{"windowTitle", "     Logotipo     "}}},
      {&F::FotoCLIENTE,
       "TFotoIMAGEM",
       "FotoCLIENTE",
       {"tsLOGOTIPO", 4, 4, 560, 440},
       {{"CampoFOTOimagem", "FotoBLOB"}, {"InfoDIGITE", ";FOTO;C;254;0;"}, {"TabelaFOTOimagem", "fCliente"}}},
  };
  // The two search fields, RAZ_SOCIAL and NUM_CLIENTE, are also columns in CAMPOS; keep them in
  // step when the columns change.
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa  de  CLIENTES     "),
      {{"CAMPOS", QStringList{"Cliente Nº;NUM_CLIENTE;N;8;0;", "Nome Fantasia;FANTASIA;C;30;0;",
                              "Razão SOCIAL;RAZ_SOCIAL;C;40;0;", "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Filial;FILIAL;C;12;0;",
                              "Contato;CONTATO;C;20;0;", "Tabela  de  preço;NUM_TABELA;N;8;0;", "Fone;FONE;C;20;0;",
                              "Celular;CELULAR;C;20;0;", "Cadastro;CADASTRO;D;8;0;", "Restrição;RESTRICAO;C;1;0;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "RAZ_SOCIAL"},
       {"SegundoCAMPOpesquisa", "NUM_CLIENTE"},
       {"TabelaORIGEM", "fCliente;oRaz_SOCIAL"}});
  return t;
}

TfrmClientePFsimples::TfrmClientePFsimples(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmClientePFsimples"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  CLIENTES"));
  // Fills the fields named in rControles. The lines below dereference them, so they must stay
  // after this call.
  rMontarFORMULARIO(this, rControles());
  // A cleared form starts with the restriction unmarked.
  dRESTRICAO->setClearVALUE(false);
  // Ties the picture to the client's number, the key of the fCliente row that holds FotoBLOB.
  FotoCLIENTE->setCHAVEdigite1(dNUM_Cliente);
  rLigarCADASTRO(dNUM_Cliente, 598, 604);
}

// Only ever lowers ContinueSAVE: with one filled Email line it returns without touching the flag,
// so a refusal made elsewhere stands.
void TfrmClientePFsimples::rEMAIL() {
  if (!dsgEMAIL->SG->rGetCOLnotEMPTY(QStringLiteral("Email")).isEmpty()) return;
  rMenSmallAVISO(QStringLiteral("INFORME  O  EMAIL"));
  EpcaBARRA1->ContinueSAVE = false;
  // The e-mails are on the addresses page: the user is taken there.
  rUTILirParaCONTROLE(dsgEMAIL->SG);
}

// Works on the reference it is given, so a host may keep a register of its own. When that
// reference already holds a window, nothing is built or wired again.
void rPrepClientePFsimples(QPointer<TfrmClientePFsimples>& Form) {
  if (Form) return;
  auto* f = new TfrmClientePFsimples;
  Form = f;
  NegociosESTADO.JanelasCADASTROs << f;
  // On a primary screen 1920 wide the window goes to x 1929, just past the right edge; the height
  // is left as it was. Without a screen it is not moved.
  if (QScreen* s = QGuiApplication::primaryScreen()) f->move(s->geometry().width() + 9, f->y());
  f->EpcaBARRA1->RelVIDEO = [] { rListaCLIENTESvideo(); };
  f->EpcaBARRA1->RelPRINT = [] { rListaCLIENTESprint(); };
  // Captures this window and not the global pointer, so the check reads the e-mails of the
  // register being saved, whichever reference holds it.
  f->EpcaBARRA1->EnterSAVEmjaOK = [f] { f->rEMAIL(); };
  FormATUALsys = f;
  // Docked in a host's page, it still needs the rights of its own option.
  rRegistroDAopcao(f, QStringLiteral("rShowClientePFsimples"));
  // In use from here on, also when a host docks it before its menu entry shows it.
  f->rEmUSO();
}

// Safe to call repeatedly: the first call builds the window, later ones bring the same one back.
void rShowClientePFsimples() {
  rPrepClientePFsimples(frmClientePFsimples);
  TfrmClientePFsimples* f = frmClientePFsimples;
  // Docked in a host before, it comes back as a window of its own.
  if (f->parentWidget()) f->setParent(nullptr, Qt::Window);
  // Set on each call, because the preparation leaves the window off-screen and a host may have
  // resized it. The size repeats the one given in the constructor; change both together.
  f->resize(598, 604);
  f->move(70, 40);
  rMostrarCADASTRO(f, f->dRaz_Social);
}
