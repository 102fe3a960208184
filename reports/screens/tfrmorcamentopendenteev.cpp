/*
 * Lists the quotes of fOrca emitted in a short window that ends today and not yet turned into an
 * order. The window is worked out anew at each run, so the user enters no dates, and the query
 * result goes directly to the report.
 */
#include "reports/screens/tfrmorcamentopendenteev.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"

#include <QDate>

QPointer<TfrmOrcamentoPENDENTEev>& frmOrcamentoPENDENTEev = RelatoriosTELAS.frmOrcamentoPENDENTEev;

TfrmOrcamentoPENDENTEev::TfrmOrcamentoPENDENTEev(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmOrcamentoPENDENTEev"));
  setWindowTitle(QStringLiteral("Orçamentos  PENDENTES .."));
  Relatorio = rNovoRELATORIO(
      this, QStringLiteral("Relatorio"),
      {"Orçamento;ORCAMENTO;N;10;0;", "Emissão;EMISSAO;D;8;0;", "Montagem;ENTREGA;D;8;0;", "Desmontagem;RETORNO;D;8;0;",
       "Razão social;RAZ_SOCIAL;C;50;0;", "Valor Total;VALOR_TOTAL;N;14;2;"},
      QStringLiteral("ORCAMENTO;"), false);
  Relatorio->setCaberNAfolha(false);
  // The third column's title at 7 points.
  Relatorio->setConfigCOLsLABEL({";", ";", ";7"});
  rLigarBARRA();
}

bool TfrmOrcamentoPENDENTEev::rProcessamento() {
  // The computer's calendar, not the working date.
  const QDate hoje = QDate::currentDate();
  // Both ends of the window count: on 20/03/2024 it runs from 11/03/2024 to 20/03/2024, ten days.
  // The query tests GEROU_OUTRO_DOC for null separately because in SQL a null <> 'S' is not true,
  // which would drop those quotes.
  const QString fmt = QStringLiteral("dd/MM/yyyy");
  // A quote approved into an order (marked by the approval) is no longer pending.
  TQs* q = rConsulta(QStringLiteral("fOrca"),
                     QStringLiteral("Select * From fOrca Where EMISSAO >=:DataINI and EMISSAO <=:DataFIM and "
                                    "(GEROU_OUTRO_DOC is null or GEROU_OUTRO_DOC <>:Gerou) Order By Orcamento"),
                     {hoje.addDays(-9).toString(fmt), hoje.toString(fmt), QStringLiteral("S")});
  // An empty result returns false before title and report are set.
  if (!q || !rTemLINHAs(*q)) return false;
  TituloATUAL = QStringLiteral("Orçamentos  pendentes ( não aprovados )");
  Relatorio->rRelatorio(*q, TituloATUAL);
  RelatorioATUAL = Relatorio;
  return true;
}

void rListaOrcamentoPENDENTEev() { rListarTELA(frmOrcamentoPENDENTEev); }
