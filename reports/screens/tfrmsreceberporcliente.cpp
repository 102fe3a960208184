/*
 * Adapts the shared accounts screen TfrmsCONTAS to the receivables of a single client. The
 * configuration gives the base class its table, settlement field and captions, and the declared
 * controls add three ways to search for the client. rFiltro then puts the client number in front
 * of the conditions of the base class.
 */
#include "reports/screens/tfrmsreceberporcliente.h"

#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/screens/estado.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

QPointer<TfrmsReceberPORcliente>& frmsReceberPORcliente = RelatoriosTELAS.frmsReceberPORcliente;

namespace {
// One column list for the three client entries, so each of them searches with the same grid.
const QStringList ColunasCLIENTE{"Cliente Nº;NUM_CLIENTE;N;8;0;", "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;",
                                 "Cnpj ou Cpf;CGC_CPF;C;20;0;"};

ContasCONFIG config() {
  ContasCONFIG c;
  c.Tabela = QStringLiteral("fReceber");
  c.CampoQUITACAO = QStringLiteral("Recebimento");
  c.OpcaoABERTA = QStringLiteral("A Receber");
  c.OpcaoQUITADA = QStringLiteral("Recebidas");
  c.TituloFILTRO = QStringLiteral("Filtrar  ( recebidas )  usando  a  data");
  c.NomeQUITACAO = QStringLiteral("rbRECEBIMENTO");
  c.CaptionQUITACAO = QStringLiteral("do  recebimento");
  // The titles go by position: received, open, both, and within each the daily total before the
  // detail. Position 0 is received per day, position 5 is both, detailed.
  c.Titulos = {"Contas RECEBIDAS( Total por DIA )",
               "Contas RECEBIDAS( Detalhado )",
               "Contas a RECEBER( Total por DIA )",
               "Contas a RECEBER( Detalhado )",
               "Contas RECEBIDAS e a RECEBER( Total por DIA )",
               "Contas RECEBIDAS e a RECEBER( Detalhado )"};
  return c;
}
}  // namespace

FormularioDECLARADO TfrmsReceberPORcliente::rControles() {
  const PropriedadesCONTROLE pesquisa{{"CamposGRID", ColunasCLIENTE}, {"TabelaPESQUISA", "fCliente;oRaz_SOCIAL"}};
  // Builds the properties of one client entry: only the InfoDIGITE differs, while the search in
  // fCliente is common to the three.
  auto entrada = [&](const char* Info) {
    PropriedadesCONTROLE p{{"AutoNAME", false}, {"InfoDIGITE", Info}};
    return p + pesquisa;
  };
  return {
      {&TfrmsReceberPORcliente::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsReceberPORcliente::sdNUM_Cliente,
       "TSoftDIGITE",
       "sdNUM_Cliente",
       {10, 108},
       entrada("Cliente Nº;NUM_CLIENTE;N;8;0;")},
      {&TfrmsReceberPORcliente::sdCGC_CPF,
       "TSoftDIGITE",
       "sdCGC_CPF",
       {160, 108},
       entrada("Cnpj ou Cpf;CGC_CPF;C;20;0;")},
      {&TfrmsReceberPORcliente::sdRaz_Social,
       "TSoftDIGITE",
       "sdRaz_Social",
       {10, 170},
       entrada("Nome  ou  razão  social;Raz_Social;C;60;0;")},
      {&TfrmsReceberPORcliente::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsReceberPORcliente::TfrmsReceberPORcliente(QWidget* Pai) : TfrmsCONTAS(config(), Pai) {
  setObjectName(QStringLiteral("frmsReceberPORcliente"));
  setWindowTitle(QStringLiteral("Contas a RECEBER( por cliente )"));
  rMontarFORMULARIO(this, rControles());
  rMontarCOMUNS(238);
  resize(630, 362);
}

// Only the number limits the result; the name and the Cnpj or Cpf are not read here. The condition
// ends in "and" because more conditions must follow it, and it brings exactly one value for its
// one parameter. Number 42 adds "42" to Valores. An empty number is not refused: the condition
// stays, with an empty value.
bool TfrmsReceberPORcliente::rFiltro(QString& Condicao, ArrayString& Valores) {
  // Runs the entry's exit handling first, so that a number still being typed is settled before it
  // is read.
  sdNUM_Cliente->ME->rExit();
  Condicao = QStringLiteral("NUM_CLIENTE =:ParamCLIENTE and ");
  Valores << sdNUM_Cliente->ME->text().trimmed();
  return true;
}

void rShowsReceberPORcliente() { rExibirTELA(frmsReceberPORcliente); }
