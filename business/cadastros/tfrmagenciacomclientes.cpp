/*
 * Declares and runs the register of agencies: a data page, a page with bank line, emails and
 * contacts, a page with the list of clients, and the search page. The rows of rControles are
 * turned into widgets by the constructor, and the base class then lays them out and ties them to
 * the edit bar. Contacts and clients name tables of their own, while the bank line belongs to the
 * agency's row in fAgencia. That line is therefore carried by two hooks on the bar, rSAVE while
 * saving and rPESQ after a search, both keyed by the number entry.
 */
#include "business/cadastros/tfrmagenciacomclientes.h"

#include "business/comum/estado.h"
#include "business/grades/classesgrades.h"
#include "business/cadastros/linhasregistro.h"
#include "business/grades/tdigitensmininew.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

// A reference to the pointer kept in NegociosESTADO, not a second pointer: setting either one
// changes both.
QPointer<TfrmAGENCIAcomCLIENTES>& frmAGENCIAcomCLIENTES = NegociosESTADO.frmAGENCIAcomCLIENTES;

namespace {
// The second part of each text is the column name that rSAVE and rPESQ use on fAgencia, so
// renaming one here changes which column is written and read.
const QStringList ColunasBANCO = {"nº do banco;NUM_BANCO;C;10;0;", "Nome  do  banco;NOME_DO_BANCO;C;50;0;",
                                  "nº da agencia;NUM_AGENCIA_BANCO;C;10;0;",
                                  "Nome  da  agencia;NOME_DA_AGENCIA_BANCO;C;60;0;", "Conta;Conta;c;20;0;"};
}  // namespace

// Order matters: the shared rows create pcCADASTRO and tsDADOs, which the rows after them name as
// parent, and the search page is appended last.
FormularioDECLARADO TfrmAGENCIAcomCLIENTES::rControles() {
  using F = TfrmAGENCIAcomCLIENTES;
  // The three tables are listed with the agency number as their key, the agency's own table first.
  FormularioDECLARADO t = rLinhasCADASTRO(
      QStringLiteral("     AGENCIA     "),
      {{"AutoCODIGO", true},
       {"AlterarCAMPOsCHAVEs", true},
       {"BOTOES", rBotoesCADASTRO({verRepetirREGs})},
       {"TABELAsCADASTRO",
        QStringList{"fAgencia;oNUM_AGENCIA", "fAgenciaCLI;oNUM_AGENCIA", "fAgenciaCONTATO;oNUM_AGENCIA"}}});
  // Rows that start with {} have no member to hold the widget, so code here cannot reach it
  // through the form's fields. The positions given for entries on the pages are not final:
  // rLigarCADASTRO flows them again in child order, so moving a row in this list can move the
  // entry on screen.
  t += FormularioDECLARADO{
      {&F::dNUM_AGENCIA,
       "TDigite",
       "dNUM_AGENCIA",
       {"tsDADOs", 8, 6},
       {{"InfoDIGITE", "nº  da  agencia;NUM_AGENCIA;N;8;0;"}}},
      {&F::dNOME_DA_AGENCIA,
       "TDigite",
       "dNOME_DA_AGENCIA",
       {"tsDADOs", 8, 50},
       {{"InfoDIGITE", "Nome  ou  razão  social  da  agencia;NOME_DA_AGENCIA;C;84;0;"}}},
      {{}, "TDigite", "dCGC_CPF", {"tsDADOs", 8, 94}, {{"InfoDIGITE", "Cnpj ou Cpf;CGC_CPF;C;20;0"}}},
      {{}, "TDigite", "dFilial", {"tsDADOs", 200, 94}, {{"InfoDIGITE", "Filial;Filial;c;57;0"}}},
      {{}, "TDigite", "dInscri_EST", {"tsDADOs", 8, 138}, {{"InfoDIGITE", "Inscrição Estadual;Inscri_EST;c;20;0"}}},
      {{}, "TDigite", "dFONE", {"tsDADOs", 200, 138}, {{"InfoDIGITE", "Fone;FONE;C;57;0;"}}},
      {{}, "TDigite", "dRUA", {"tsDADOs", 8, 182}, {{"InfoDIGITE", "Rua;RUA;C;84;0;"}}},
      {{}, "TDigite", "dBAIRRO", {"tsDADOs", 8, 226}, {{"InfoDIGITE", "Bairro;BAIRRO;C;30;0;"}}},
      {{}, "TDigite", "dCIDADE", {"tsDADOs", 8, 270}, {{"InfoDIGITE", "Cidade;CIDADE;C;47;0;"}}},
      {{}, "TDigite", "dESTADO", {"tsDADOs", 8, 314}, {{"InfoDIGITE", "Estado;ESTADO;C;2;0;"}}},
      {{}, "TDigite", "dCEP", {"tsDADOs", 80, 314}, {{"InfoDIGITE", "Cep;CEP;C;15;0;"}}},
      {{},
       "TDigite",
       "dNUM_TABELA",
       {"tsDADOs", 8, 358},
       {{"ClearVALUE", "1"},
        {"Not_EMPTY", true},
        {"Not_ZERO", true},
        {"InfoDIGITE", "Tabela  de  preço;NUM_TABELA;n;8;0;"}}},
      {{}, "TDigite", "dCOMISSAO", {"tsDADOs", 160, 358}, {{"InfoDIGITE", "Comissão %;COMISSAO;N;9;2;"}}},
      {&F::tsCONTATOs,
       "QWidget",
       "tsCONTATOs",
       {"pcCADASTRO"},
       {{"windowTitle", "     Contatos  /  Informações  adicionais     "}}},
      {&F::dsgBANCO,
       "TDigSG",
       "dsgBANCO",
       {"tsCONTATOs", 4, 4, 640, 66},
       {{"IsUpperCASE", true}, {"QuantidadeLINHAS", 1}, {"InfoDIGITEcols", ColunasBANCO}, {"TITULO", "Banco"}}},
      {{},
       "TDigMEMOsg",
       "dsgEMAIL",
       {"tsCONTATOs", 4, 74, 640, 120},
       {{"QuantidadeLINHAS", 5},
        {"InfoDIGITEcols", QStringList{"Email(s);EMail;c;80;0;"}},
        {"TabelaMEMO", "fAgencia"},
        {"TITULO", "Email(s)"}}},
      {&F::dsgCONTATOs,
       "TDigSG",
       "dsgCONTATOs",
       {"tsCONTATOs", 4, 198, 640, 230},
       {{"QuantidadeLINHAS", 21},
        {"InfoDIGITEcols",
         QStringList{"Contato / nome;NOME;C;60;0;", "Função / cargo;CARGO;C;40;0;", "Email;EMAIL;C;90;0;"}},
        {"TabelaDESTINO", "fAgenciaCONTATO"},
        {"TabelaORIGEM", "fAgenciaCONTATO"},
        {"TITULO", "Contatos"}}},
      {&F::tsCLIENTEs, "QWidget", "tsCLIENTEs", {"pcCADASTRO"}, {{"windowTitle", "     Lista  de  clientes     "}}},
      {&F::dimCLIENTEs,
       "TDigITENSminiNEW",
       "dimCLIENTEs",
       {"tsCLIENTEs", 4, 4, 640, 420},
       {{"AlturaLINHA", 18},
        {"EmptyIsZERO", false},
        {"ExibirNUMEROlinha", true},
        {"ExibirTITULOcoluna", true},
        {"LarguraCOLUNA", 18},
        {"Not_EMPTY", false},
        {"QuantidadeLINHAS", 99},
        {"InfoDIGITEcols", QStringList{"Cliente Nº;NUM_Cliente;N;8;0;", "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;"}},
        {"AutoSAVE", false},
        {"TabelaDESTINO", "fAgenciaCLI"},
        {"TabelaORIGEM", "fAgenciaCLI"},
        {"CAMPOsGRID", QStringList{"Cliente Nº;NUM_Cliente;N;8;0;", "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;",
                                   "Fone;FONE;C;23;0;", "Fax;FAX;C;23;0;"}},
        {"TabelaPESQUISA", "fCliente;oRaz_SOCIAL"},
        {"TITULOdaPESQUISA", "Pesquisa  de  CLIENTEs"}}},
  };
  // rLinhasPESQUISA adds three grid properties after these, among them AUTOselecionarREGISTRO.
  t += rLinhasPESQUISA(
      QStringLiteral("     Pesquisa  de  AGENCIAS     "),
      {{"CAMPOS", QStringList{"nº  da  agencia;NUM_AGENCIA;N;8;0;",
                              "Nome  ou  razão  social  da  agencia;NOME_DA_AGENCIA;C;40;0;",
                              "Cnpj ou Cpf;CGC_CPF;C;20;0;", "Fone;FONE;C;23;0;", "Cidade;CIDADE;C;30;0;",
                              "Tabela  de  preço;NUM_TABELA;n;8;0;", "Comissão %;COMISSAO;N;9;2;"}},
       {"BOTOES", rBotoesPESQUISAcadastro()},
       {"PrimeiroCAMPOpesquisa", "NOME_DA_AGENCIA"},
       {"TabelaORIGEM", "fAgencia;oNUM_AGENCIA"}});
  return t;
}

TfrmAGENCIAcomCLIENTES::TfrmAGENCIAcomCLIENTES(QWidget* Pai) : TCadastroBASE(Pai) {
  setObjectName(QStringLiteral("frmAGENCIAcomCLIENTES"));
  setWindowTitle(QStringLiteral("Manipulando  o  cadastro  de  AGENCIAS  e  seus  clientes"));
  // Comes ahead of rMontarFORMULARIO, which gets the classes of the rows only as text, such as
  // "TDigITENSminiNEW".
  rRegistrarCLASSEsNEGOCIO();
  rMontarFORMULARIO(this, rControles());
  // Needs the widgets built above, since it uses dNUM_AGENCIA and pcCADASTRO. With a width of 660
  // the first entry on a page may take 660 - 12 = 648 and the later ones (660 - 12 - 4) / 2 = 322
  // each, so two fit on a line.
  rLigarCADASTRO(dNUM_AGENCIA, 660, 560);
}

// The agency's row must already be written when this runs, because the bank cells only edit an
// existing row. An empty number or a missing row gives false, which the bar receives through
// GravarJUNTOm.
bool TfrmAGENCIAcomCLIENTES::rSAVE() {
  return rGravarLINHAregistro(QStringLiteral("fAgencia"), QStringLiteral("NUM_AGENCIA"), dNUM_AGENCIA->ME->text(),
                              {dsgBANCO->SG});
}

// Relies on the number entry already showing the agency just found, as that number selects the row
// to read.
void TfrmAGENCIAcomCLIENTES::rPESQ() {
  rLerLINHAregistro(QStringLiteral("fAgencia"), QStringLiteral("NUM_AGENCIA"), dNUM_AGENCIA->ME->text(),
                    {dsgBANCO->SG});
}

void rShowAGENCIAcomCLIENTES() {
  // The form is built and its hooks set only while the QPointer is null; later calls show the same
  // form, and one that was destroyed is built anew.
  if (!frmAGENCIAcomCLIENTES) {
    auto* f = new TfrmAGENCIAcomCLIENTES;
    frmAGENCIAcomCLIENTES = f;
    NegociosESTADO.JanelasCADASTROs << f;
    f->EpcaBARRA1->ExitPESQm = [f] { f->rPESQ(); };
    // The bank line goes into the agency's row in the save's write scope.
    f->EpcaBARRA1->GravarJUNTOm = TIPOfunctionBOOresult(f, [f] { return f->rSAVE(); });
  }
  // The focus goes to the name because the number entry has been moved off the page to serve as
  // the bar's quick search.
  rMostrarCADASTRO(frmAGENCIAcomCLIENTES, frmAGENCIAcomCLIENTES->dNOME_DA_AGENCIA);
}
