/*
 * Prints the orders of a period that carry a chosen responsible person, a chosen coordinator or
 * both. rListas fills the two editable lists with the names found in fPedi, and rShowsCONTATO
 * calls it each time the screen is shown. rProcessamento builds the query from the names that are
 * filled in, loads the orders into TMP and hands that table to the report. Conditions and
 * parameter values are added side by side and must stay in the same order.
 */
#include "reports/screens/tfrmscontato.h"

#include "app/tiotable.h"
#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "core/texto/sqltext.h"

#include <QComboBox>
#include <QLabel>

QPointer<TfrmsCONTATO>& frmsCONTATO = RelatoriosTELAS.frmsCONTATO;

FormularioDECLARADO TfrmsCONTATO::rControles() {
  return {
      {&TfrmsCONTATO::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsCONTATO::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsCONTATO::TfrmsCONTATO(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmsCONTATO"));
  setWindowTitle(QStringLiteral("Pedidos  por  contato"));
  rMontarFORMULARIO(this, rControles());
  auto lista = [this](const QString& Nome, const QString& Titulo, int Y) {
    auto* l = new QLabel(Titulo, this);
    l->setGeometry(10, Y, 400, 18);
    auto* c = new QComboBox(this);
    c->setObjectName(Nome);
    c->setEditable(true);
    c->setGeometry(10, Y + 20, 420, 26);
    return c;
  };
  sdulbRESPONSAVEL = lista(QStringLiteral("sdulbRESPONSAVEL"), QStringLiteral("Responsavel"), 108);
  sdulbCOORDENADOR = lista(QStringLiteral("sdulbCOORDENADOR"), QStringLiteral("Coordenador"), 160);
  // Two columns are labelled Montagem: the first prints the text field of that name, the second
  // the date in ENTREGA.
  Relatorio = rNovoRELATORIO(this, QStringLiteral("Relatorio"),
                             {"Pedido;PEDIDO;N;10;0;", "Montagem;Montagem;C;30;0;", "Evento;Evento;C;40;0;",
                              "nº cliente;NUM_CLIENTE;N;8;0;", "Razão social;RAZ_SOCIAL;C;50;0;",
                              "Emissão;EMISSAO;D;8;0;", "Montagem;ENTREGA;D;8;0;", "Desmontagem;RETORNO;D;8;0;"},
                             QStringLiteral("PEDIDO;NUM_CLIENTE;"), true);
  // The columns hold numbers of orders and clients, names and dates, so there is nothing worth
  // adding up.
  Relatorio->setExibirTOTALgeral(false);
  Relatorio->setExibirTOTALdaPAGINA(false);
  rLigarBARRA();
  // Both lists must exist by now, because rListas uses them without checking.
  rListas();
  resize(630, 200);
}

// Refills each list with the distinct, trimmed, non-empty names in the order of the query. The
// comparison is case-sensitive, so two spellings that differ in case both appear. If the query
// gives nothing, just the blank entry remains.
void TfrmsCONTATO::rListas() {
  for (auto [lista, campo] : {std::pair{sdulbRESPONSAVEL, QStringLiteral("RESPONSAVEL")},
                              std::pair{sdulbCOORDENADOR, QStringLiteral("COORDENADOR")}}) {
    // Clearing an editable list also empties its text, so the text is saved here and put back at
    // the end, even when it is not among the names.
    const QString atual = lista->currentText();
    QStringList nomes;
    if (TQs* q = rConsulta(QStringLiteral("fPedi"), QStringLiteral("Select * From fPedi Order By ") + campo, {}))
      for (q->rFirst(); q->rNotEOF(); q->rNext()) {
        const QString n = q->rAsString(campo).trimmed();
        if (!n.isEmpty() && !nomes.contains(n)) nomes << n;
      }
    lista->clear();
    // The blank entry lets the user leave this name out of the search.
    lista->addItem(QString());
    lista->addItems(nomes);
    lista->setCurrentText(atual);
  }
}

bool TfrmsCONTATO::rProcessamento() {
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  const QString responsavel = sdulbRESPONSAVEL->currentText().trimmed();
  const QString coordenador = sdulbCOORDENADOR->currentText().trimmed();
  QString sql = QStringLiteral("Select * From fPedi where ");
  ArrayString valores;
  if (!rUTILisEMPTY(responsavel)) {
    sql += QStringLiteral("RESPONSAVEL =:ParamRESPONSAVEL and ");
    valores << responsavel;
  }
  if (!rUTILisEMPTY(coordenador)) {
    sql += QStringLiteral("COORDENADOR =:ParamCOORDENADOR and ");
    valores << coordenador;
  }
  // With no name given, valores is still empty. The test has to come before the period values are
  // added, or it could no longer tell. With both names given, an order must match both.
  if (valores.isEmpty()) {
    rMenSmallAVISO(QStringLiteral("SELECIONE  um  COORDENADOR  e/ou  RESPONSAVEL"));
    return false;
  }
  // The period condition closes the where clause; each name condition above ends in "and " to lead
  // into it.
  sql += rUTILcondicaoPERIODO(QStringLiteral("D")) + QStringLiteral(" Order BY Raz_Social");
  valores << rUTILvaloresPERIODO(ini, fim);
  try {
    TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
    rTabela(QStringLiteral("fPedi")).rTmp(tmp, sql, valores);
    if (!tmp || !tmp->rIsOpen()) return false;
    rRelerTRABALHO(*tmp);
    // A name left blank also leaves its side of the dash blank in the title.
    TituloATUAL = QStringLiteral("Pedidos ( ") + responsavel + QStringLiteral(" - ") + coordenador +
                  QStringLiteral(" )  de ") + ini + QStringLiteral(" a ") + fim;
    Relatorio->rRelatorio(*tmp, TituloATUAL);
    RelatorioATUAL = Relatorio;
    return true;
  } catch (...) {
    return false;
  }
}

void rShowsCONTATO() {
  // The names are read again: orders may have come since the screen was made.
  rExibirTELA(frmsCONTATO)->rListas();
}
