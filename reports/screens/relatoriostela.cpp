/*
 * Sets up report objects for the screens and adjusts their page and font. A new report gets its
 * columns and switches first and its page last, through the same routine a screen can call later
 * to change the page. Both page routines, for a report object and for a frame, end in one helper
 * that writes the margins.
 */
#include "reports/screens/relatoriostela.h"

#include "data/tts.h"
#include "reports/relatorio.h"
#include "reports/relatoriobase.h"

namespace {
// Margins come in millimetres and are stored in tenths: a bottom margin of 20 becomes 200.
void pagina(TPaginaRELATORIO& p, bool Paisagem, qint32 Topo, qint32 Esquerda, qint32 Direita, qint32 Baixo) {
  p.Paisagem = Paisagem;
  p.MargemSUPERIOR = Topo * 10;
  p.MargemESQUERDA = Esquerda * 10;
  p.MargemDIREITA = Direita * 10;
  p.MargemINFERIOR = Baixo * 10;
}
}  // namespace

TRelatorio* rNovoRELATORIO(QWidget* Dono, const QString& Nome, const QStringList& Campos, const QString& SemTOTAL,
                           bool Paisagem) {
  auto* r = new TRelatorio(Dono);
  r->setObjectName(Nome);
  r->setCampos(Campos);
  r->setCamposSemTOTAL(SemTOTAL);
  r->setCaberNAfolha(true);
  r->setEstiloPLANILHA(true);
  r->setExibirLogoTIPO(true);
  r->setExibirQuantidadeITENs(false);
  r->setExibirTOTALgeral(true);
  r->setExibirTOTALdaPAGINA(true);
  rPaginaRELATORIO(*r, Paisagem, 10, 10, 10, 20);
  return r;
}

void rPaginaRELATORIO(TRelatorio& Relatorio, bool Paisagem, qint32 Topo, qint32 Esquerda, qint32 Direita,
                      qint32 Baixo) {
  // 2 stands for landscape and 1 for portrait; it is set even when there is no page to change.
  Relatorio.IsRETRATO = Paisagem ? 2 : 1;
  if (auto p = Relatorio.PAGINA()) pagina(*p, Paisagem, Topo, Esquerda, Direita, Baixo);
}

void rPaginaRELATORIO(TRelatorioBASE& Frame, bool Paisagem, qint32 Topo, qint32 Esquerda, qint32 Direita,
                      qint32 Baixo) {
  Frame.IsRETRATO = Paisagem ? 2 : 1;
  if (auto p = Frame.PAGINA()) pagina(*p, Paisagem, Topo, Esquerda, Direita, Baixo);
}

void rFonteRELATORIO(TRelatorio& Relatorio, qint32 Tamanho) {
  // Without a current frame the size is dropped, not remembered.
  if (TRelatorioBASE* f = Relatorio.rAtual()) f->Font.setPointSize(Tamanho);
}

qint32 rFonteDETALHADO(TTs& Ts, qint32 Tamanho) {
  if (Tamanho != 8) return Tamanho;
  qint32 nome = 0, descricao = 0, observacao = 0;
  // The three maxima may come from different records, so the sum can exceed that of any single
  // one.
  for (Ts.rFirst(); Ts.rNotEOF(); Ts.rNext()) {
    nome = qMax(nome, qint32(Ts.rAsString(QStringLiteral("RAZ_SOCIAL"), true).trimmed().size()));
    descricao = qMax(descricao, qint32(Ts.rAsString(QStringLiteral("DESCRICAO"), true).trimmed().size()));
    observacao = qMax(observacao, qint32(Ts.rAsString(QStringLiteral("Observacao"), true).trimmed().size()));
  }
  Ts.rFirst();
  const qint32 soma = nome + descricao + observacao;
  // For example 40 + 50 + 10 = 100 gives 7, and 40 + 60 + 20 = 120 gives 6; exactly 90 keeps 8.
  return soma > 116 ? 6 : soma > 90 ? 7 : Tamanho;
}
