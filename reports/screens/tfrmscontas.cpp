/*
 * Lists or totals the accounts of one table over a period, by due date or by settlement date. A
 * derived screen passes its ContasCONFIG, builds the shared controls through rMontarCOMUNS and may
 * override the filter and sorting hooks. On each run rDADOS turns the choices into a query, leaves
 * its result in either DadosTs or DadosQs and sets IsUM and IsTRES; rProcessamento then picks the
 * report that fits. The option texts in ContasCONFIG serve both as labels and as the values rDADOS
 * compares.
 */
#include "reports/screens/tfrmscontas.h"

#include "app/tiotable.h"
#include "core/texto/textcase.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "entry/combos/opcoes.h"
#include "reports/relatorio.h"
#include "reports/relatoriobase.h"
#include "reports/screens/tperiodo.h"
#include "reports/screens/tprnbar.h"
#include "reports/screens/relatoriostela.h"

#include <QGroupBox>
#include <QRadioButton>

// The first pass runs even on an empty table, because the count starts at -1. If 10 rows fall to 7
// and the next pass leaves 7, the equal counts end the loop.
void rManterCONTAS(TTs& Ts, const QString& CampoQUITACAO, bool Abertas) {
  // Passes until one deletes nothing; a failing pass ends the cleaning.
  for (qint32 antes = -1; Ts.rIsOpen();) {
    const qint32 n = Ts.rRecordCount();
    if (n == antes) break;
    antes = n;
    if (!Ts.rDelete(CampoQUITACAO, !Abertas)) break;
  }
  Ts.rFirst();
}

TfrmsCONTAS::TfrmsCONTAS(const ContasCONFIG& C, QWidget* Pai) : TfrmRELATORIOperiodo(Pai), Config(C) {}

FormularioDECLARADO TfrmsCONTAS::rControlesCOMUNS(const ContasCONFIG& C, qint32 Topo) {
  // rDADOS recognises a choice by comparing it with these same Config texts; "Todas" is simply
  // what matches neither. The text "Total  por  DIA" below is likewise repeated in rDADOS, so
  // change both together.
  const QString quais = C.OpcaoABERTA + u';' + C.OpcaoQUITADA + QStringLiteral(";Todas");
  return {
      {&TfrmsCONTAS::eQuais,
       "TEscolha",
       "eQuais",
       {10, Topo, 330, 52},
       {{"ListaOPCOES", quais}, {"EspacoCBs", 100}, {"Info_Digite", "Quais;Quais;C;12;0;"}}},
      {&TfrmsCONTAS::eTotalizar,
       "TEscolha",
       "eTotalizar",
       {350, Topo, 260, 52},
       {{"ListaOPCOES", "Detalhado;Total  por  DIA"},
        {"EspacoCBs", 120},
        {"Info_Digite", "Totalizar;Totalizar;C;15;0;"}}},
      {&TfrmsCONTAS::gbFILTRAR, "QGroupBox", "gbFILTRAR", {10, Topo + 60, 600, 52}, {{"title", C.TituloFILTRO}}},
      {&TfrmsCONTAS::rbQUITACAO,
       "QRadioButton",
       C.NomeQUITACAO,
       {"gbFILTRAR", 12, 22},
       {{"text", C.CaptionQUITACAO}, {"checked", true}}},
      {&TfrmsCONTAS::rbVENCIMENTO,
       "QRadioButton",
       "rbVENCIMENTO",
       {"gbFILTRAR", 220, 22},
       {{"text", "do  vencimento"}}},
  };
}

// The shared list holds neither Periodo nor the print bar, so the derived screen has to declare
// them itself; rDADOS reads Periodo without a null check.
void TfrmsCONTAS::rMontarCOMUNS(qint32 Topo) {
  rMontarFORMULARIO(this, rControlesCOMUNS(Config, Topo));
  rMontarRELATORIOs();
  rLigarBARRA();
}

void TfrmsCONTAS::rMontarRELATORIOs() {
  RelatorioUM = rNovoRELATORIO(this, QStringLiteral("RelatorioUM"),
                               {QStringLiteral("Vencimento;VENCIMENTO;D;8;0;"), QStringLiteral("Valor;VALOR;N;14;2;")},
                               QStringLiteral("PEDIDO;"), false);
  RelatorioTRES = rNovoRELATORIO(this, QStringLiteral("RelatorioTRES"),
                                 {Config.CampoQUITACAO + u';' + Config.CampoQUITACAO + QStringLiteral(";D;8;0;"),
                                  QStringLiteral("Valor;VALOR;N;14;2;")},
                                 QStringLiteral("PEDIDO;"), false);
  // Eight columns, or nine when ColunaNOTA is set; the label settings below take their count from
  // this list and so stay in step with it.
  QStringList dois;
  if (Config.ColunaNOTA) dois << QStringLiteral("Nota;NOTA;") + Config.TipoPEDIDO + QStringLiteral(";10;0;");
  dois << QStringLiteral("Pedido;PEDIDO;") + Config.TipoPEDIDO + QStringLiteral(";10;0;")
       << QStringLiteral("Emissão;EMISSAO;D;8;0;") << QStringLiteral("Vencimento;VENCIMENTO;D;8;0;")
       << Config.CampoQUITACAO + u';' + Config.CampoQUITACAO + QStringLiteral(";D;8;0;")
       << QStringLiteral("Valor;VALOR;N;14;2;") << QStringLiteral("Razão social;RAZ_SOCIAL;C;40;0;")
       << QStringLiteral("Descrição;DESCRICAO;C;40;0;") << QStringLiteral("Observação;OBSERVACAO;C;40;0;");
  RelatorioDOIS = rNovoRELATORIO(this, QStringLiteral("RelatorioDOIS"), dois, QStringLiteral("PEDIDO;"), true);
  rPaginaRELATORIO(*RelatorioDOIS, true, 5, 7, 7, 9);
  // The column labels in 8 points, broken after 12 characters.
  RelatorioDOIS->setConfigCOLsLABEL(QStringList(dois.size(), QStringLiteral(";8;12;")));
}

// By default no condition is added and the report may run.
bool TfrmsCONTAS::rFiltro(QString&, ArrayString&) { return true; }

// By default the rows keep the date order of the query.
void TfrmsCONTAS::rOrdenar(TTs&) {}

bool TfrmsCONTAS::rDADOS() {
  // Both results are cleared first, so a run that stops early leaves no data of the previous run
  // behind, and rProcessamento can tell the source by which pointer is set.
  DadosTs = nullptr;
  DadosQs = nullptr;
  QString condicao;
  ArrayString valores;
  if (!rFiltro(condicao, valores)) return false;
  if (!Periodo->rExit()) return false;
  const QString ini = rDataPARAM(Periodo->rTextoINI());
  const QString fim = rDataPARAM(Periodo->rTextoFIM());
  // The filter's values go before the two dates because its condition stands before them in the
  // SQL text.
  valores << ini << fim;
  const bool aberta = rUTILigual(eQuais->Conteudo, Config.OpcaoABERTA);
  const bool quitada = rUTILigual(eQuais->Conteudo, Config.OpcaoQUITADA);
  const bool dia = rUTILigual(eTotalizar->Conteudo, QStringLiteral("Total  por  DIA"));
  // Settled rows by their settlement date; anything else by the due date.
  const bool porQUITACAO = rbQUITACAO->isChecked() && quitada;
  const QString campo = porQUITACAO ? Config.CampoQUITACAO : QStringLiteral("Vencimento");
  const QString filtro = QStringLiteral(" From ") + Config.Tabela + QStringLiteral(" where ") + condicao + campo +
                         QStringLiteral(" >=:DataINI and ") + campo + QStringLiteral(" <=:DataFIM ");
  // Index into Titulos: the status gives 0, 2 or 4 and a detailed list adds 1, so open accounts in
  // detail use title 3 and all accounts per day title 4.
  const qint32 t = (quitada ? 0 : aberta ? 2 : 4) + (dia ? 0 : 1);
  TituloATUAL = Config.Titulos.value(t) + QStringLiteral(" de ") + ini + QStringLiteral(" a ") + fim;
  IsTRES = dia && porQUITACAO;
  IsUM = dia && !porQUITACAO;
  TioTable& io = rTabela(Config.Tabela);
  // A null settlement date satisfies neither comparison, so open rows drop out in the query
  // itself. The sum is named VALOR because that is the field RelatorioTRES prints.
  if (IsTRES) {
    // Settled rows per settlement day need no cleaning: the server totals them into the
    // table's own query.
    io.rQs(QStringLiteral("Select ") + campo +
               QStringLiteral(", SUM(VALOR) AS VALOR, COUNT(*) AS QuantidadeRegistros") + filtro +
               QStringLiteral("Group By ") + campo + QStringLiteral(" Order By ") + campo,
           valores);
    if (!io.Qs || !io.Qs->rIsOpen()) return false;
    DadosQs = io.Qs;
    DadosQs->rFirst();
    return true;
  }
  TTs*& aux = rTrabalho(QStringLiteral("AUX"));
  io.rTmp(aux, QStringLiteral("Select *") + filtro + QStringLiteral("Order By ") + campo, valores, rIndicesTRABALHO(),
          3, QStringLiteral("C"));
  if (!aux || !aux->rIsOpen()) return false;
  rRelerTRABALHO(*aux);
  // A range on the due date also brings rows of the other status, which are removed here; with
  // "Todas" nothing is removed.
  if (aberta || quitada) rManterCONTAS(*aux, Config.CampoQUITACAO, aberta);
  if (!dia) {
    rOrdenar(*aux);
    aux->rFirst();
    DadosTs = aux;
    return true;
  }
  TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
  aux->rFirst();
  // Here campo is always the due date, since totals per settlement date have already returned
  // above. The sum must follow the cleaning, or unwanted rows would be counted.
  io.rSumTabela(tmp, *aux, {campo});
  if (!tmp) return false;
  rRelerTRABALHO(*tmp);
  DadosTs = tmp;
  return true;
}

bool TfrmsCONTAS::rProcessamento() {
  try {
    if (!rDADOS()) return false;
    if (DadosQs) {
      RelatorioATUAL = RelatorioTRES;
      RelatorioATUAL->rRelatorio(*DadosQs, TituloATUAL);
      return true;
    }
    if (IsUM) {
      RelatorioATUAL = RelatorioUM;
    } else {
      // The size found is stored and passed in again on the next run. The table is then put back
      // on its first row for the report.
      TamanhoFONTEdois = rFonteDETALHADO(*DadosTs, TamanhoFONTEdois);
      rFonteRELATORIO(*RelatorioDOIS, TamanhoFONTEdois);
      DadosTs->rFirst();
      RelatorioATUAL = RelatorioDOIS;
    }
    RelatorioATUAL->rRelatorio(*DadosTs, TituloATUAL);
    return true;
  } catch (...) {
    // The pointer may already name the chosen report when rRelatorio throws, so it is cleared.
    RelatorioATUAL = nullptr;
    return false;
  }
}
