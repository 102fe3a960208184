/*
 * Works out the commissions on a period's orders and prints them grouped by the value of the
 * commission field. The query, the order fields to read and the table of rates come from a
 * ComissaoCONFIG, so one rProcessamento serves each screen built on it. It loads the orders into
 * TMP, appends a row to AUX for each filled commission field, drops the rows without commission
 * and sets the group order before the report reads AUX. The commission travels in OUTRAS_DESPESAS,
 * which the column list, the calculation and the cleaning all name, so they must change together.
 */
#include "reports/screens/tfrmscomissao.h"

#include "app/tiotable.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/copiaregistros.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorioficha.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

#include <QRegularExpression>

// Each entry reads label;field;type;width;decimals. The agencies' list leaves out EMISSAO and
// names the seller, since its rows are already grouped by agency; the other list names the agency
// instead.
QStringList rColunasCOMISSAO(bool Agencias) {
  QStringList c;
  if (!Agencias) c << QStringLiteral("Fechado / aprovado;EMISSAO;D;8;0;");
  c << QStringLiteral("Montagem;ENTREGA;D;8;0;") << QStringLiteral("Evento de;DataINI;D;8;0;")
    << QStringLiteral("a;DataFIM;D;8;0;") << QStringLiteral("Tema;TEMA;C;30;0;")
    << QStringLiteral("cliente;NUM_CLIENTE;N;8;0;")
    << QStringLiteral("Nome  ou  razão social  do  cliente;RAZ_SOCIAL;C;40;0;");
  c << (Agencias ? QStringLiteral("Nome  do(a)  vendedor(a);VENDEDOR;C;30;0;")
                 : QStringLiteral("Nome  da  agencia;NOME_DA_AGENCIA;C;30;0;"));
  c << QStringLiteral("Gerencia;GERENCIA;C;30;0;") << QStringLiteral("Valor total;VALOR_TOTAL;N;14;2;")
    << QStringLiteral("Valor comissão;OUTRAS_DESPESAS;N;14;2;") << QStringLiteral("Pedido;PEDIDO;N;10;0;");
  return c;
}

FormularioDECLARADO TfrmsCOMISSAO::rControles() {
  return {
      {&TfrmsCOMISSAO::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsCOMISSAO::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsCOMISSAO::TfrmsCOMISSAO(const ComissaoCONFIG& C, QWidget* Pai) : TfrmRELATORIOperiodo(Pai), Config(C) {
  setObjectName(Config.Nome);
  setWindowTitle(Config.Caption);
  rMontarFORMULARIO(this, rControles());
  RelatorioFICHAgrupo = std::make_unique<TRelFICHAgrupo>();
  RelatorioFICHAgrupo->setCampos(Config.Colunas);
  // An order with two filled commission fields appears twice, so its VALOR_TOTAL must not be added
  // up; the commission is the one numeric column left to total.
  RelatorioFICHAgrupo->setCamposSemTOTAL(QStringLiteral("PEDIDO;NUM_CLIENTE;VALOR_TOTAL"));
  RelatorioFICHAgrupo->setPularNAcoluna(7);
  RelatorioFICHAgrupo->setExibirTOTALdoGRUPO(true);
  RelatorioFICHAgrupo->setExibirTOTALdaPAGINA(false);
  RelatorioFICHAgrupo->setExibirTOTALgeral(false);
  RelatorioFICHAgrupo->setExibirQuantidadeITENs(false);
  rPaginaRELATORIO(*RelatorioFICHAgrupo, true, 10, 10, 10, 10);
  rLigarBARRA();
  resize(630, 116);
}

// Defined here, where TRelFICHAgrupo is complete, because unique_ptr needs the full type to delete
// it.
TfrmsCOMISSAO::~TfrmsCOMISSAO() = default;

bool TfrmsCOMISSAO::rProcessamento() {
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  try {
    TioTable& pedidos = rTabela(QStringLiteral("fPedi"));
    TioTable& taxas = rTabela(Config.TabelaTAXA);
    TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
    TTs*& aux = rTrabalho(QStringLiteral("AUX"));
    pedidos.rTmp(tmp, Config.SQL, {ini, fim});
    pedidos.rTmp(aux, {QStringLiteral("AGRUPAR_ITENs")}, 1, QStringLiteral("C"));
    if (!tmp || !aux) return false;
    aux->rIniTable(QStringLiteral("oNumREGISTRO"));
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    TDataSet* origem = tmp->rDataSET();
    TDataSet* destino = aux->rDataSET();
    if (!origem || !destino) return false;
    for (tmp->rFirst(); tmp->rNotEOF(); tmp->rNext()) {
      if (tmp->rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) == QStringLiteral("AEBECEDEE")) continue;
      for (const QString& campo : std::as_const(Config.CamposCOMISSAO)) {
        const QString valor = tmp->rAsString(campo).trimmed();
        if (rUTILisEMPTY(valor)) continue;
        // "code · name": the code finds the rate; none found, none paid.
        const QString codigo = valor.section(QStringLiteral(" · "), 0, 0).trimmed();
        // Starts from zero for each field, so no rate carries over from the row before. With "12 ·
        // Centro", a rate of 3 and an order total of 5000.00, the code is 12 and the commission
        // 150.00. A code that is not all digits is not even looked up.
        double taxa = 0;
        if (numero.match(codigo).hasMatch() && taxas.rQsLOCATE(Config.ChaveTAXA, codigo))
          taxa = taxas.Qs->rAsFloat(Config.CampoTAXA);
        const double comissao = tmp->rAsFloat(QStringLiteral("VALOR_TOTAL")) * taxa / 100.0;
        // The copy comes first; the edit then overwrites the group and the commission on the
        // copied row, leaving the order in TMP as it was read.
        rUTILcopiarREGISTRO(origem, destino, true);
        aux->rEditPOST({QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("OUTRAS_DESPESAS")},
                       {valor, rUTILtextoREAL(comissao)});
      }
    }
    // A zero commission is none.
    aux->rDelete(QStringLiteral("OUTRAS_DESPESAS"));
    rRelerTRABALHO(*aux);
    // The rows were appended in the order of the query; the group index brings equal values
    // together for the grouped report.
    aux->rSetINDEXname(QStringLiteral("oAGRUPAR_ITENs"));
    aux->rFirst();
    TituloATUAL = Config.TituloINICIO + ini + QStringLiteral(" a ") + fim;
    RelatorioFICHAgrupo->rRelatorio(*aux, TituloATUAL);
    FrameATUAL = RelatorioFICHAgrupo.get();
    return true;
  } catch (...) {
    return false;
  }
}
