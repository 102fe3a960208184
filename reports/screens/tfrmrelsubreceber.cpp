/*
 * Holds the receivables screen and the CondicaoSUB builder, which the payables screen uses as
 * well. The builder collects condition text and bound values side by side, and rSQL closes them
 * into a full statement. The screen's rProcessamento reads its entries, check boxes and two date
 * ranges into such a builder, fills the work table TMP from fSubRECEBER, and passes it to a card
 * report or a list report as the radio buttons say. Conditions and values must be added in the
 * same order, because binding goes by position.
 */
#include "reports/screens/tfrmrelsubreceber.h"

#include "app/tiotable.h"
#include "core/texto/textcase.h"
#include "data/tts.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "reports/relatorio.h"
#include "reports/relatorioficha.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

#include <QCheckBox>
#include <QRadioButton>

QPointer<TfrmRELsubRECEBER>& frmRELsubRECEBER = RelatoriosTELAS.frmRELsubRECEBER;

// Adds an exact match and names the marker after the column: NOTA with 12 gives "(NOTA
// =:ParamNOTA) and " and the value 12. Campo is written into the statement as it stands, so it has
// to be a column name fixed in the code, while typed text belongs in Valor.
void CondicaoSUB::rIgual(const QString& Campo, const QString& Valor) {
  Texto += QStringLiteral("(") + Campo + QStringLiteral(" =:Param") + Campo + QStringLiteral(") and ");
  Valores << Valor;
}

void CondicaoSUB::rContem(const QString& Campo, const QString& Valor, bool Numerico) {
  // A bound pattern takes the column's type: a number is first made text.
  const QString coluna = Numerico ? QStringLiteral("CAST(") + Campo + QStringLiteral(" AS VARCHAR(30))") : Campo;
  // The percent signs go into the bound value and not into the text, so the marker stays unquoted.
  // Valor enters the pattern as typed, and a % or _ inside it works as a wildcard.
  Texto += QStringLiteral("(") + coluna + QStringLiteral(" LIKE :Param") + Campo + QStringLiteral(") and ");
  Valores << QStringLiteral("%") + Valor + QStringLiteral("%");
}

// True means that processing may go on, whether or not a condition was added; false means the
// range was refused and nothing was appended. Sufixo must differ between the ranges of one
// statement, as it tells their markers apart.
bool CondicaoSUB::rPeriodo(TPeriodo& Periodo, const QString& Campo, const QString& Sufixo) {
  // A range left empty filters nothing; half a range is refused by its empty entry.
  if (rUTILisEMPTY(Periodo.rTextoINI()) && rUTILisEMPTY(Periodo.rTextoFIM())) return true;
  if (!Periodo.rExit()) return false;
  // Both ends are included. The start marker comes before the end marker, and the two values below
  // are appended in that same order.
  Texto += QStringLiteral("( ") + Campo + QStringLiteral(" >=:DataINI") + Sufixo + QStringLiteral(" and ") + Campo +
           QStringLiteral(" <=:DataFIM") + Sufixo + QStringLiteral(" ) and ");
  Valores << rDataPARAM(Periodo.rTextoINI()) << rDataPARAM(Periodo.rTextoFIM());
  return true;
}

// Works on a copy of Texto, so the builder is unchanged and can be asked again. The joining " and
// " is five characters, hence the chop of 5: "(NOTA =:ParamNOTA) and " on fSubRECEBER becomes
// "Select * From fSubRECEBER Where (NOTA =:ParamNOTA) Order BY Raz_SOCIAL". With no condition the
// Where is left out and the whole table is read.
QString CondicaoSUB::rSQL(const QString& Tabela) const {
  QString c = Texto;
  while (c.endsWith(QStringLiteral(" and "))) c.chop(5);
  const QString ordem = QStringLiteral(" Order BY Raz_SOCIAL");
  if (c.trimmed().isEmpty()) return QStringLiteral("Select * From ") + Tabela + ordem;
  return QStringLiteral("Select * From ") + Tabela + QStringLiteral(" Where ") + c + ordem;
}

// Each entry ties a member pointer to a control class, an object name, a position and properties.
// The object names of the three check boxes matter beyond the form: rProcessamento derives column
// names from them.
FormularioDECLARADO TfrmRELsubRECEBER::rControles() {
  const QStringList cliente{"Cliente Nº;NUM_CLIENTE;N;8;0;", "Nome  ou  razão  social;RAZ_SOCIAL;C;70;0;",
                            "Cnpj ou Cpf;CGC_CPF;C;20;0;"};
  auto texto = [](const char* Info) { return PropriedadesCONTROLE{{"AutoNAME", false}, {"InfoDIGITE", Info}}; };
  return {
      {&TfrmRELsubRECEBER::sdNOTA,
       "TSoftDIGITE",
       "sdNOTA",
       {10, 10},
       {{"AutoNAME", false},
        {"CamposGRID", QStringList{"Nota;NOTA;N;9;0;", "Pedido;PEDIDO;N;9;0;", "Razão social;RAZ_SOCIAL;C;60;0;"}},
        {"InfoDIGITE", "Nota;NOTA;N;9;0;"},
        {"TabelaPESQUISA", "fSubRECEBER;oNOTA"}}},
      {&TfrmRELsubRECEBER::sdCGC_CPF,
       "TSoftDIGITE",
       "sdCGC_CPF",
       {160, 10},
       {{"AutoNAME", false},
        {"CamposGRID", cliente},
        {"InfoDIGITE", "Cnpj ou Cpf;CGC_CPF;C;20;0;"},
        {"TabelaPESQUISA", "fCliente;oCGC_CPF"}}},
      {&TfrmRELsubRECEBER::sdRaz_Social,
       "TSoftDIGITE",
       "sdRaz_Social",
       {10, 72},
       {{"AutoNAME", false},
        {"CamposGRID", cliente},
        {"InfoDIGITE", "Nome  ou  razão  social;Raz_Social;C;60;0;"},
        {"TabelaPESQUISA", "fCliente;oRaz_SOCIAL"}}},
      {&TfrmRELsubRECEBER::dCHEQUE, "TDigite", "dCHEQUE", {10, 134}, texto("CHEQUE.dinheiro.etc;CHEQUE;C;73;0;")},
      {&TfrmRELsubRECEBER::dOBSERVACAO, "TDigite", "dOBSERVACAO", {10, 196}, texto("Observação;OBSERVACAO;C;73;0;")},
      {&TfrmRELsubRECEBER::dNOME_EMISSOR,
       "TDigite",
       "dNOME_EMISSOR",
       {10, 258},
       texto("Nome  emissor  cheque ( documento );NOME_EMISSOR;C;60;0;")},
      {&TfrmRELsubRECEBER::dDESCONTADO, "TDigite", "dDESCONTADO", {10, 320}, texto("Descontado;DESCONTADO;C;30;0;")},
      {&TfrmRELsubRECEBER::cbDESCONTADO, "QCheckBox", "cbDESCONTADO", {320, 346}, {{"text", "Todos os descontados"}}},
      {&TfrmRELsubRECEBER::dNEGOCIADO,
       "TDigite",
       "dNEGOCIADO",
       {10, 382},
       texto("Repassado / Negociado;NEGOCIADO;C;30;0;")},
      {&TfrmRELsubRECEBER::cbNEGOCIADO, "QCheckBox", "cbNEGOCIADO", {320, 408}, {{"text", "Todos os negociados"}}},
      {&TfrmRELsubRECEBER::dDEPOSITADO, "TDigite", "dDEPOSITADO", {10, 444}, texto("Depositado;DEPOSITADO;C;30;0;")},
      {&TfrmRELsubRECEBER::cbDEPOSITADO, "QCheckBox", "cbDEPOSITADO", {320, 470}, {{"text", "Todos os depositados"}}},
      {&TfrmRELsubRECEBER::PeriodoVENCIMENTO,
       "TPeriodo",
       "PeriodoVENCIMENTO",
       {10, 510},
       {{"TITULO", "Digite o periodo desejado ( vencimento )"}, {"AutoDATA", false}}},
      {&TfrmRELsubRECEBER::PeriodoRECEBIDO,
       "TPeriodo",
       "PeriodoRECEBIDO",
       {330, 510},
       {{"TITULO", "Digite o periodo desejado ( Recebido EM )"}, {"AutoDATA", false}}},
      {&TfrmRELsubRECEBER::rbDETALHADO,
       "QRadioButton",
       "rbDETALHADO",
       {10, 630},
       {{"text", "Relatório  detalhado"}, {"checked", true}}},
      {&TfrmRELsubRECEBER::rbRESUMIDO, "QRadioButton", "rbRESUMIDO", {200, 630}, {{"text", "Relatório  resumido"}}},
      {&TfrmRELsubRECEBER::PRNbar,
       "TPRNbar",
       "PRNbar",
       {400, 616},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmRELsubRECEBER::TfrmRELsubRECEBER(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmRELsubRECEBER"));
  TituloATUAL = QStringLiteral("Relatorio do parcelamento de contas a receber");
  setWindowTitle(TituloATUAL);
  rMontarFORMULARIO(this, rControles());
  Periodo = PeriodoVENCIMENTO;
  // Both reports are set up once here, and rProcessamento picks one at each run. The card report
  // lists more columns, among them the bank, agency and account, while the list report further
  // down carries the shorter set.
  RelatorioFICHA = std::make_unique<TRelatorioFICHA>();
  RelatorioFICHA->setCampos(
      {"Pedido;PEDIDO;N;10;0;", "Nota;NOTA;N;10;0;", "Valor;VALOR;N;14;2;", "Vencimento;VENCIMENTO;D;8;0;",
       "RecebidoEM;Recebimento;D;8;0;", "nº do banco;NUM_BANCO;C;10;0;", "nº da agencia;NUM_Agencia;C;10;0;",
       "Conta;Conta;C;20;0;", "nº do CHEQUE;NUM_CHEQUE;C;12;0;", "Nome do BANCO;NOME_DO_BANCO;C;25;0;",
       "Nome emissor cheque ( documento );NOME_EMISSOR;C;70;0;", "Repassado / Negociado;NEGOCIADO;C;30;0;",
       "Descontado;DESCONTADO;C;30;0;", "Depositado;DEPOSITADO;C;30;0;", "CHEQUE.dinheiro.etc;CHEQUE;C;70;0;",
       "Observação;OBSERVACAO;C;70;0;", "Nome ou razão social;RAZ_SOCIAL;C;70;0;"});
  RelatorioFICHA->setPularNAcoluna(11);
  RelatorioFICHA->setPularNAcolunaOUTRA(16);
  RelatorioFICHA->setQuantidadeLINHAs(3);
  rPaginaRELATORIO(*RelatorioFICHA, false, 10, 10, 10, 20);
  Relatorio = rNovoRELATORIO(
      this, QStringLiteral("Relatorio"),
      {"Pedido;PEDIDO;N;10;0;", "Nota;NOTA;N;10;0;", "Nome emissor cheque ( documento );NOME_EMISSOR;C;40;0;",
       "Razão social;RAZ_SOCIAL;C;40;0;", "Vencimento;VENCIMENTO;D;8;0;", "Recebido EM;Recebimento;D;8;0;",
       "Valor;VALOR;N;14;2;", "CHEQUE.dinheiro.etc;CHEQUE;C;40;0;", "Observação;OBSERVACAO;C;40;0;"},
      QStringLiteral("PEDIDO;NOTA;"), true);
  rPaginaRELATORIO(*Relatorio, true, 7, 7, 7, 10);
  rLigarBARRA();
  resize(660, 684);
}

// Defined here and not in the header, where TRelatorioFICHA is only declared: the unique_ptr needs
// the complete type to delete it.
TfrmRELsubRECEBER::~TfrmRELsubRECEBER() = default;

QWidget* TfrmRELsubRECEBER::rPrimeiroCONTROLE() const { return sdRaz_Social->ME; }

// Leaves every entry first, then adds conditions in a fixed order: exact matches, contained texts,
// check box marks, and last the two ranges. A false return comes from a refused range, a work
// table that did not open, or an exception.
bool TfrmRELsubRECEBER::rProcessamento() {
  CondicaoSUB c;
  for (TDigBASE* d : std::initializer_list<TDigBASE*>{sdNOTA, sdCGC_CPF, sdRaz_Social, dCHEQUE, dOBSERVACAO,
                                                      dNOME_EMISSOR, dDESCONTADO, dNEGOCIADO, dDEPOSITADO})
    d->ME->rExit();
  auto valor = [](TDigBASE* d) { return d->ME->text().trimmed(); };
  // Note and CNPJ or CPF must match whole here: 12 finds note 12 but not 120. The payables screen
  // looks for the same digits anywhere in the column.
  if (rUTILnotEMPTYalfanum(valor(sdNOTA))) c.rIgual(QStringLiteral("NOTA"), valor(sdNOTA));
  if (rUTILnotEMPTYalfanum(valor(sdCGC_CPF))) c.rIgual(QStringLiteral("Cgc_Cpf"), valor(sdCGC_CPF));
  const QList<QPair<TDigBASE*, QCheckBox*>> contem{
      {dCHEQUE, nullptr},          {dOBSERVACAO, nullptr},    {sdRaz_Social, nullptr},    {dNOME_EMISSOR, nullptr},
      {dDESCONTADO, cbDESCONTADO}, {dNEGOCIADO, cbNEGOCIADO}, {dDEPOSITADO, cbDEPOSITADO}};
  // Paired with contem by index, so both lists need the same length and order: index 4 is
  // dDESCONTADO with its check box and the column DESCONTADO.
  const QStringList campos{"CHEQUE",     "OBSERVACAO", "Raz_Social", "NOME_EMISSOR",
                           "DESCONTADO", "NEGOCIADO",  "DEPOSITADO"};
  for (qsizetype i = 0; i < contem.size(); ++i) {
    const auto& [d, cb] = contem[i];
    // A ticked check box overrides the text typed beside it, since asking for all marked rows and
    // for one particular text would narrow the result again. Entries without a check box depend on
    // their text alone.
    if ((!cb || !cb->isChecked()) && rUTILnotEMPTY(valor(d))) c.rContem(campos[i], valor(d));
  }
  // The column name is the object name without its "cb" prefix: cbNEGOCIADO gives "( Length(
  // NEGOCIADO ) >1 ) and ". A column holding a single character does not count as marked. These
  // parts have no marker, so no value is appended for them.
  for (QCheckBox* cb : {cbDESCONTADO, cbNEGOCIADO, cbDEPOSITADO})
    if (cb->isChecked())
      c.rTexto(QStringLiteral("( Length( ") + cb->objectName().mid(2) + QStringLiteral(" ) >1 ) and "));
  if (!c.rPeriodo(*PeriodoRECEBIDO, QStringLiteral("RECEBIMENTO"), QStringLiteral("r"))) return false;
  if (!c.rPeriodo(*PeriodoVENCIMENTO, QStringLiteral("VENCIMENTO"), QStringLiteral("v"))) return false;
  // Set only after both ranges have passed, so a refused range leaves the previous statement and
  // its values together.
  SQLatual = c.rSQL(QStringLiteral("fSubRECEBER"));
  ValoresATUAIS = c.Valores;
  try {
    TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
    rTabela(QStringLiteral("fSubRECEBER")).rTmp(tmp, SQLatual, ValoresATUAIS);
    if (!tmp || !tmp->rIsOpen()) return false;
    rRelerTRABALHO(*tmp);
    // The card report is a frame and the list is a report object, so each is published through its
    // own base class pointer, RelatorioFICHA in FrameATUAL and Relatorio in RelatorioATUAL.
    if (rbDETALHADO->isChecked()) {
      RelatorioFICHA->rRelatorio(*tmp, TituloATUAL);
      FrameATUAL = RelatorioFICHA.get();
    } else {
      Relatorio->rRelatorio(*tmp, TituloATUAL);
      RelatorioATUAL = Relatorio;
    }
    return true;
  } catch (...) {
    return false;
  }
}

void rShowRELsubRECEBER() { rExibirTELA(frmRELsubRECEBER); }
