/*
 * Lists the whole of fProduto by description. One query without parameters goes straight to the
 * report, with no work table and no choice read from the user.
 */
#include "reports/screens/tfrmlistaprodutofiscalnao.h"

#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/screens/estado.h"
#include "reports/screens/relatoriostela.h"

QPointer<TfrmListaProdutoFiscalNAO>& frmListaProdutoFiscalNAO = RelatoriosTELAS.frmListaProdutoFiscalNAO;

TfrmListaProdutoFiscalNAO::TfrmListaProdutoFiscalNAO(QWidget* Pai) : TfrmRELATORIOperiodo(Pai) {
  setObjectName(QStringLiteral("frmListaProdutoFiscalNAO"));
  setWindowTitle(QStringLiteral("Lista  dos  PRODUTOS ..."));
  // The field named in each column must exist in fProduto, as the query selects its rows
  // unchanged.
  Relatorio = rNovoRELATORIO(
      this, QStringLiteral("Relatorio"),
      {"Grupo;GRUPO;C;15;0;", "Codigo;CODIGO;C;16;0;", "Descrição;DESCRICAO;C;50;0;", "Quantidade;QUANTIDADE;N;10;0;",
       "Unidade;UNIDADE;C;5;0;", "Preço;PRECO;N;14;2;", "Preço mínimo;MINIMO;N;14;2;"},
      QStringLiteral("QUANTIDADE;PRECO;CUSTO;MINIMO;"), true);
  rLigarBARRA();
}

bool TfrmListaProdutoFiscalNAO::rProcessamento() {
  // Only a missing query counts as failure here; a register without products still returns true
  // and hands over a report.
  TQs* q = rConsulta(QStringLiteral("fProduto"), QStringLiteral("Select * From fProduto Order BY Descricao"), {});
  if (!q) return false;
  TituloATUAL = QStringLiteral("Lista  dos  PRODUTOS ...");
  Relatorio->rRelatorio(*q, TituloATUAL);
  RelatorioATUAL = Relatorio;
  return true;
}

void rListaProdutos() { rListarTELA(frmListaProdutoFiscalNAO); }
