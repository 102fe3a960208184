/*
 * Sums all of fIPedi by group and product code, then completes each sum with stock and cost from
 * fProduto. The results are posted into the TMP work table, which is then reordered into a second
 * table, and that one goes to the report. No period or other choice is read.
 */
#include "reports/screens/tfrmicustoxlocacao.h"

#include "app/tiotable.h"
#include "core/datas/datemath.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"

QPointer<TfrmiCustoXLocacao>& frmiCustoXLocacao = RelatoriosTELAS.frmiCustoXLocacao;

TfrmiCustoXLocacao::TfrmiCustoXLocacao(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmiCustoXLocacao"));
  setWindowTitle(QStringLiteral("Custo X Locação .."));
  // Estoque and Unidades PAGAS borrow the fields PRECO and VALOR_DO_IPI, filled in by
  // rProcessamento.
  Relatorio = rNovoRELATORIO(
      this, QStringLiteral("Relatorio"),
      {"Grupo;GRUPO;C;20;0;", "Codigo;CODIGO;C;24;0;", "Descrição;DESCRICAO;C;50;0;", "Estoque;PRECO;N;10;0;",
       "QTD. Locações;QUANTIDADE;N;10;0;", "Valor TOTAL;TOTAL_DO_ITEM;N;14;2;", "Unidades PAGAS;VALOR_DO_IPI;N;12;2;"},
      QStringLiteral(""), true);
}

bool TfrmiCustoXLocacao::rProcessamento() {
  try {
    TTs*& tmp = rTrabalho(QStringLiteral("TMP"));
    rTabela(QStringLiteral("fIPedi"))
        .rSumTabela(tmp, QStringLiteral("Select * From fIPedi Order By Grupo,Codigo"), {},
                    {QStringLiteral("GRUPO"), QStringLiteral("CODIGO")});
    if (!tmp || !tmp->rIsOpen()) return false;
    TioTable& produtos = rTabela(QStringLiteral("fProduto"));
    for (tmp->rFirst(); tmp->rNotEOF(); tmp->rNext()) {
      if (tmp->rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) == QStringLiteral("AEBECEDEE")) continue;
      // A successful search leaves produtos.Qs on the product, and the reads below depend on that
      // position. A row whose product is not found stays in the list without these two values
      // posted.
      if (!produtos.rQsLOCATE(QStringLiteral("GRUPO"), QStringLiteral("CODIGO"),
                              tmp->rAsString(QStringLiteral("GRUPO")), tmp->rAsString(QStringLiteral("CODIGO"))))
        continue;
      // How many units the rentals have paid for; a cost of zero divides by 1.
      const double pagas =
          rUTILdividir(tmp->rAsFloat(QStringLiteral("TOTAL_DO_ITEM")), produtos.Qs->rAsFloat(QStringLiteral("CUSTO")));
      // Rentals of 3000 against a cost of 1200 give 2.5 units paid.
      tmp->rEditPOSTx({QStringLiteral("PRECO"), QStringLiteral("VALOR_DO_IPI")},
                      {produtos.Qs->rAsFloat(QStringLiteral("QUANTIDADE")), pagas});
    }
    // By client name.
    TTs* ordenada =
        rOrdenarTRABALHO(QStringLiteral("fIPedi"), *tmp, QStringLiteral("ORDEM"), QStringLiteral("Raz_Social"));
    // The report takes this ordered table, so the posts above have to be finished before the
    // ordering.
    if (!ordenada) return false;
    TituloATUAL = QStringLiteral("Custo X Locação");
    Relatorio->rRelatorio(*ordenada, TituloATUAL);
    RelatorioATUAL = Relatorio;
    return true;
  } catch (...) {
    return false;
  }
}

void rListaCustoXLocacao() { rListarTELA(frmiCustoXLocacao); }
