/*
 * Lists payables of one supplier, using the shared payables set-up with the supplier screen's
 * titles. What it adds to TfrmsCONTAS is three search entries and rFiltro, which turns the filled
 * ones into an SQL condition with its values.
 */
#include "reports/screens/tfrmspagarporfornecedor.h"

#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/screens/estado.h"
#include "reports/screens/tfrmspagarperiodo.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

QPointer<TfrmsPagarPORfornecedor>& frmsPagarPORfornecedor = RelatoriosTELAS.frmsPagarPORfornecedor;

namespace {
const QStringList ColunasFORNECEDOR{"Fornecedor Nº;NUM_FORNECEDOR;N;8;0;", "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;",
                                    "Cnpj ou Cpf;CGC_CPF;C;20;0;"};
}

FormularioDECLARADO TfrmsPagarPORfornecedor::rControles() {
  // All three entries search the same supplier table and show the same grid columns; only the
  // field each one takes, given in InfoDIGITE, differs.
  const PropriedadesCONTROLE pesquisa{{"CamposGRID", ColunasFORNECEDOR}, {"TabelaPESQUISA", "fFornec;oRaz_SOCIAL"}};
  auto entrada = [&](const char* Info) {
    PropriedadesCONTROLE p{{"AutoNAME", false}, {"InfoDIGITE", Info}};
    return p + pesquisa;
  };
  return {
      {&TfrmsPagarPORfornecedor::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsPagarPORfornecedor::sdNUM_FORNECEDOR,
       "TSoftDIGITE",
       "sdNUM_FORNECEDOR",
       {10, 108},
       entrada("Fornecedor Nº;NUM_FORNECEDOR;N;8;0;")},
      {&TfrmsPagarPORfornecedor::sdCGC_CPF,
       "TSoftDIGITE",
       "sdCGC_CPF",
       {160, 108},
       entrada("Cnpj ou Cpf;CGC_CPF;C;20;0;")},
      {&TfrmsPagarPORfornecedor::sdRaz_Social,
       "TSoftDIGITE",
       "sdRaz_Social",
       {10, 170},
       entrada("Nome  ou  razão  social;Raz_Social;C;60;0;")},
      {&TfrmsPagarPORfornecedor::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsPagarPORfornecedor::TfrmsPagarPORfornecedor(QWidget* Pai) : TfrmsCONTAS(rConfigPAGAR(true), Pai) {
  setObjectName(QStringLiteral("frmsPagarPORfornecedor"));
  setWindowTitle(QStringLiteral("Contas  a  PAGAR( por fornecedor )"));
  rMontarFORMULARIO(this, rControles());
  rMontarCOMUNS(238);
  resize(630, 362);
}

// Each filled entry adds one test and one value, in the same order, since the values are matched
// by position. The tests are joined with "or", so a record matching a single filled entry is
// enough.
bool TfrmsPagarPORfornecedor::rFiltro(QString& Condicao, ArrayString& Valores) {
  QString filtro;
  const QList<QPair<TSoftDIGITE*, QString>> entradas{
      {sdNUM_FORNECEDOR, QStringLiteral(" NUM_FORNECEDOR =:ParamFORNEC or ")},
      {sdCGC_CPF, QStringLiteral(" Cgc_CPF =:ParamCgc_CPF or ")},
      {sdRaz_Social, QStringLiteral(" Raz_SOCIAL =:ParamRaz_SOCIAL or ")}};
  for (const auto& [entrada, texto] : entradas) {
    entrada->ME->rExit();
    const QString v = entrada->ME->text().trimmed();
    if (rUTILisEMPTY(v)) continue;
    filtro += texto;
    Valores << v;
  }
  // With nothing filled in, the run stops here: Condicao is untouched and nothing was added to
  // Valores.
  if (filtro.isEmpty()) {
    rMenBIGaviso(QStringLiteral("SELECIONE  O  FORNECEDOR .."));
    return false;
  }
  // chopped(3) drops the last "or ". With only the number filled in, the result is "(
  // NUM_FORNECEDOR =:ParamFORNEC ) and ". The brackets are needed because "and" binds tighter than
  // "or", and the closing "and " expects the caller to add a further condition.
  Condicao = QStringLiteral("(") + filtro.chopped(3) + QStringLiteral(") and ");
  return true;
}

void rShowsPagarPORfornecedor() { rExibirTELA(frmsPagarPORfornecedor); }
