/*
 * Builds a report of the events that start in a chosen period, grouped by order. rProcessamento
 * reads the orders into a map, copies their item lines into the TMP work table, then writes on
 * each line a heading and a sort key taken from its order. With values on, the price adjustments
 * are appended to TMP as extra rows under the same headings. The sort index is chosen after the
 * last write, and one of the two reports made in the constructor, with or without price columns,
 * takes the table.
 */
#include "reports/screens/tfrmseventoperiodo.h"

#include "app/tiotable.h"
#include "core/datas/tdatetime.h"
#include "core/numeros/numeros.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/motor.h"
#include "reports/relgrupo.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"

#include <QCheckBox>
#include <QMap>

// A reference to the slot in RelatoriosTELAS, not a second pointer. Being a QPointer, it turns
// null when the form is deleted.
QPointer<TfrmsEventoPERIODO>& frmsEventoPERIODO = RelatoriosTELAS.frmsEventoPERIODO;

namespace {
// What one order gives to its lines, held while the item lines are read. Cabecalho stays empty
// until the first item is met, because the client's name and number come from the item line.
struct PedidoEVENTO {
  QString Local, Observacao, Data, Chave, Cabecalho;
  double Desconto = 0, DescontoP = 0, Acrescimo = 0, AcrescimoP = 0;
  bool Visto = false;  // some item of it reached the report
};

void configurar(TRelGRUPO& r, const QStringList& Campos) {
  r.setCampos(Campos);
  r.setExibirTOTALgeral(true);
  r.setExibirTOTALdaPAGINA(true);
  rPaginaRELATORIO(r, false, 7, 7, 7, 10);
  // A period without events still shows its title and period.
  r.qrQuickREP.ImprimirSEMdados = true;
}
}  // namespace

FormularioDECLARADO TfrmsEventoPERIODO::rControles() {
  return {
      {&TfrmsEventoPERIODO::Periodo,
       "TPeriodo",
       "Periodo",
       {10, 10},
       {{"TITULO", "Digite o PERIODO DESEJADO .."}, {"AutoDATA", true}}},
      {&TfrmsEventoPERIODO::snsSemVALORES, "QCheckBox", "snsSemVALORES", {10, 110}, {{"text", "Sem  valores"}}},
      {&TfrmsEventoPERIODO::PRNbar,
       "TPRNbar",
       "PRNbar",
       {370, 10},
       {{"BMPforVIDEO", 0}, {"VideoVisible", true}, {"PRNvisible", true}, {"ConfigPRNvisible", true}}},
  };
}

TfrmsEventoPERIODO::TfrmsEventoPERIODO(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmsEventoPERIODO"));
  setWindowTitle(QStringLiteral("Eventos  no  periodo"));
  rMontarFORMULARIO(this, rControles());
  snsSemVALORES->adjustSize();
  // Each column text reads caption;field;type;width;decimals. The report without values uses these
  // three alone and the other adds price and total to them, so a column added here appears in
  // both.
  const QStringList campos{"Quantidade;QUANTIDADE;N;10;0;", "Descrição PRODUTO;DESCRICAO;C;50;0;",
                           ";LOCAL_DO_EQUIPAMENTO;C;21;0;"};
  RelatorioGRUPO = std::make_unique<TRelGRUPO>();
  configurar(*RelatorioGRUPO, campos + QStringList{"Preço;PRECO;N;14;2;", "Valor total;TOTAL_DO_ITEM;N;14;2;"});
  // A unit price is no amount to add up: the totals add the quantities and the values.
  RelatorioGRUPO->setCamposSemTOTAL(QStringLiteral("PRECO;"));
  RelatorioGRUPO2 = std::make_unique<TRelGRUPO>();
  configurar(*RelatorioGRUPO2, campos);
  rLigarBARRA();
  resize(630, 140);
}

// Defined here, where TRelGRUPO is a complete type: the header only declares it, and unique_ptr
// needs the whole class to delete it.
TfrmsEventoPERIODO::~TfrmsEventoPERIODO() = default;

bool TfrmsEventoPERIODO::rProcessamento() {
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  const bool comVALORES = !snsSemVALORES->isChecked();
  try {
    TQs* pedidos = rConsulta(QStringLiteral("fPedi"),
                             QStringLiteral("Select * From fPedi where DataINI >=:DI1 and DataINI <=:DF1 Order By "
                                            "DataINI, PEDIDO"),
                             {ini, fim});
    if (!pedidos) return false;
    QMap<QString, PedidoEVENTO> eventos;
    // Keeps the order of the query, by date and then number, which the map loses because a QMap
    // walks its keys sorted.
    QStringList ordem;
    if (rTemLINHAs(*pedidos))
      for (pedidos->rFirst(); pedidos->rNotEOF(); pedidos->rNext()) {
        PedidoEVENTO e;
        e.Local = pedidos->rAsString(QStringLiteral("LOCALdoEVENTO")).trimmed();
        e.Observacao = pedidos->rAsString(QStringLiteral("OBSERVACAO")).trimmed();
        const QDate data = dtToQDate(pedidos->rAsDATE(QStringLiteral("DataINI")));
        e.Data = data.toString(QStringLiteral("dd/MM/yyyy"));
        // Year first, so that comparing texts compares dates. With the day first, as in Data, 1
        // December would sort before 2 January of the same year.
        e.Chave = data.toString(QStringLiteral("yyyy/MM/dd"));
        e.Desconto = pedidos->rAsFloat(QStringLiteral("DESCONTO"));
        e.DescontoP = pedidos->rAsFloat(QStringLiteral("DescontoP"));
        e.Acrescimo = pedidos->rAsFloat(QStringLiteral("ACRESCIMO"));
        e.AcrescimoP = pedidos->rAsFloat(QStringLiteral("AcrescimoP"));
        const QString numero = pedidos->rAsString(QStringLiteral("PEDIDO")).trimmed();
        eventos.insert(numero, e);
        ordem << numero;
      }
    // The loop left the query past its last order, so it is put back on the first before rTmp
    // takes the order numbers from it.
    pedidos->rFirst();

    TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
    rTabela(QStringLiteral("fIPedi")).rTmp(tmp, *pedidos, {QStringLiteral("PEDIDO")}, {QStringLiteral("AUXstr1")});
    if (!tmp || !tmp->rIsOpen()) return false;
    tmp->rDelete(QStringLiteral("PEDIDO"));
    rRelerTRABALHO(*tmp);

    TioTable& clientes = rTabela(QStringLiteral("fCliente"));
    QMap<QString, QString> fones;
    if (rTemLINHAs(*tmp))
      for (tmp->rFirst(); tmp->rNotEOF(); tmp->rNext()) {
        const QString cliente = tmp->rAsString(QStringLiteral("NUM_CLIENTE")).trimmed();
        // One lookup per client, however many lines the client has. A client that is not found is
        // remembered too, with empty phones.
        if (!fones.contains(cliente))
          fones.insert(cliente, clientes.rQsLOCATE(QStringLiteral("NUM_CLIENTE"), cliente)
                                    ? clientes.Qs->rAsString(QStringLiteral("FONE")).trimmed() +
                                          QStringLiteral(" .. ") +
                                          clientes.Qs->rAsString(QStringLiteral("CELULAR")).trimmed()
                                    : QString());
        const QString numero = tmp->rAsString(QStringLiteral("PEDIDO")).trimmed();
        PedidoEVENTO vazio;
        // The reference must reach the entry inside the map, or Visto and Cabecalho would be lost
        // after this line. A line whose order is not in the map works on a blank entry instead,
        // and the map does not grow.
        PedidoEVENTO& e = eventos.contains(numero) ? eventos[numero] : vazio;
        const QString cabecalho = QStringLiteral("Pedido ") + numero + QStringLiteral(" - ") +
                                  tmp->rAsString(QStringLiteral("RAZ_SOCIAL")).trimmed() + QStringLiteral(" - ") +
                                  fones.value(cliente);
        const QString linha2 = QStringLiteral("Local. ") + e.Local + QStringLiteral(" .. Data do evento ") + e.Data +
                               QStringLiteral("  ..  ") + e.Observacao;
        // The date puts the events in time order; the heading, which holds the order number, keeps
        // the lines of one order together within a date.
        const QString chave = e.Chave + cabecalho;
        if (!e.Visto) {
          e.Visto = true;
          e.Cabecalho = cabecalho;
        }
        // The place is cut to 21 characters, the width its column has in the report.
        tmp->rEditPOST({QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("LINHA2_AGRUPAR_ITENs"),
                        QStringLiteral("AUXstr1"), QStringLiteral("CampoAUX1"), QStringLiteral("LOCAL_DO_EQUIPAMENTO")},
                       {cabecalho, linha2, chave, e.Observacao,
                        tmp->rAsString(QStringLiteral("LOCAL_DO_EQUIPAMENTO")).trimmed().left(21)});
      }

    if (comVALORES)
      for (const QString& numero : std::as_const(ordem)) {
        const PedidoEVENTO& e = eventos[numero];
        // An order without item lines has no heading to stand under, so it gets no adjustment
        // rows.
        if (!e.Visto) continue;
        const QStringList campos{"AGRUPAR_ITENs", "AUXstr1", "PEDIDO", "ENTREGA", "DESCRICAO", "TOTAL_DO_ITEM"};
        // Uses the heading and key of the order's items, so the row sorts into their group. A
        // Desconto of 50 adds a row of -50 to the total, while a DescontoP of 10 only shows in the
        // description, with 0 as its amount.
        auto ajuste = [&](const QString& Descricao, double Total) {
          tmp->rAppendPOST(campos,
                           {e.Cabecalho, e.Chave + e.Cabecalho, numero, e.Data, Descricao, rUTILtextoREAL(Total)});
        };
        if (e.Desconto > 0) ajuste(QStringLiteral("Desconto"), -e.Desconto);
        if (e.DescontoP > 0)
          ajuste(QStringLiteral("Desconto ") + rUTILtextoREAL(e.DescontoP) + QStringLiteral(" %"), 0);
        if (e.Acrescimo > 0) ajuste(QStringLiteral("Acrescimo"), e.Acrescimo);
        if (e.AcrescimoP > 0) ajuste(QStringLiteral("Acrescimo % ") + rUTILtextoREAL(e.AcrescimoP), 0);
      }
    rRelerTRABALHO(*tmp);
    // Events in date order, then by heading.
    tmp->rSetINDEXname(QStringLiteral("oAUXstr1"));
    tmp->rFirst();
    TRelGRUPO& relatorio = comVALORES ? *RelatorioGRUPO : *RelatorioGRUPO2;
    // The heading at 8 points, its second line in red.
    for (TElementoRELATORIO* e : {relatorio.Grupos.qrdbAGRUPAR_ITENs, relatorio.Grupos.qrdbLINHA2_AGRUPAR_ITENs})
      if (e) e->Fonte.setPointSize(8);
    if (TElementoRELATORIO* e = relatorio.Grupos.qrdbLINHA2_AGRUPAR_ITENs) e->Cor = Qt::red;
    TituloATUAL = QStringLiteral("Eventos no PERIODO ") + ini + QStringLiteral(" a ") + fim;
    relatorio.rRelatorio(*tmp, {TituloATUAL}, {QStringLiteral("PEDIDO")}, true);
    FrameATUAL = &relatorio;
    return true;
  } catch (...) {
    return false;
  }
}

void rShowsEventoPERIODO() { rExibirTELA(frmsEventoPERIODO); }
