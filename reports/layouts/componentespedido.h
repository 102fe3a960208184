/*
 * Lets a layout describe its components as compact table rows. The makers start from rotulo, which
 * fills place, size and text, and then set the element type and what that type needs; fonte and
 * alinhado wrap a finished row to change its look. Everything works on values, so no row is shared
 * between calls.
 */
#pragma once
// Short makers of the rows of the order layouts' tables.
#include "reports/layouts/tprintpedidolocacao.h"

namespace pedido {

// A label: its own width unless Largura is given (then fixed).
inline TComponentePEDIDO rotulo(const QString& Banda, const QString& Nome, qint32 L, qint32 T,
                                const QString& Texto = {}, qint32 Largura = 0, qint32 Altura = 0) {
  TComponentePEDIDO c;
  c.Banda = Banda;
  c.Nome = Nome;
  c.Left = L;
  c.Top = T;
  c.Width = Largura;
  c.Height = Altura;
  // A width of 0 means the label sizes itself; 80 would fix it at 80.
  c.LarguraFIXA = Largura > 0;
  c.Texto = Texto;
  return c;
}

// A data text on a field of the items, of a fixed width.
inline TComponentePEDIDO campo(const QString& Banda, const QString& Nome, qint32 L, qint32 T, qint32 Largura,
                               const QString& Campo, int Alinhamento = Qt::AlignLeft) {
  // The column's name travels in Texto, the same member that holds a label's words; the height is
  // fixed at 14.
  TComponentePEDIDO c = rotulo(Banda, Nome, L, T, Campo, Largura, 14);
  c.Tipo = TTipoELEMENTO::TextoDADO;
  c.Alinhamento = Alinhamento;
  return c;
}

inline TComponentePEDIDO memo(const QString& Banda, const QString& Nome, qint32 L, qint32 T, qint32 W, qint32 H,
                              const QStringList& Linhas = {}, int Alinhamento = Qt::AlignLeft) {
  // The text stays empty because a memo's content goes in Linhas.
  TComponentePEDIDO c = rotulo(Banda, Nome, L, T, {}, W, H);
  c.Tipo = TTipoELEMENTO::Memo;
  c.Linhas = Linhas;
  c.Alinhamento = Alinhamento;
  return c;
}

inline TComponentePEDIDO caixa(const QString& Banda, const QString& Nome, qint32 L, qint32 T, qint32 W, qint32 H) {
  TComponentePEDIDO c = rotulo(Banda, Nome, L, T, {}, W, H);
  c.Tipo = TTipoELEMENTO::Retangulo;
  return c;
}

// A rule: horizontal when wider than high, else vertical.
inline TComponentePEDIDO traco(const QString& Banda, const QString& Nome, qint32 L, qint32 T, qint32 W, qint32 H) {
  // The smaller side becomes 0: 200 by 2 gives a horizontal rule of 200 by 0, and 2 by 50 a
  // vertical one of 0 by 50. Equal sides count as horizontal.
  TComponentePEDIDO c = rotulo(Banda, Nome, L, T, {}, W >= H ? W : 0, W >= H ? 0 : H);
  c.Tipo = TTipoELEMENTO::Linha;
  return c;
}

inline TComponentePEDIDO figura(const QString& Banda, const QString& Nome, qint32 L, qint32 T, qint32 W, qint32 H) {
  TComponentePEDIDO c = rotulo(Banda, Nome, L, T, {}, W, H);
  c.Tipo = TTipoELEMENTO::Figura;
  return c;
}

inline TComponentePEDIDO expressao(const QString& Banda, const QString& Nome, qint32 L, qint32 T, const QString& Texto,
                                   qint32 Largura = 0, int Alinhamento = Qt::AlignLeft) {
  // Without a width the height is 0 too, so both are left open.
  TComponentePEDIDO c = rotulo(Banda, Nome, L, T, Texto, Largura, Largura > 0 ? 14 : 0);
  c.Tipo = TTipoELEMENTO::Expressao;
  c.Alinhamento = Alinhamento;
  return c;
}

// Sets all four font members, so a bold or italic set earlier is lost unless passed again.
inline TComponentePEDIDO fonte(TComponentePEDIDO c, const QString& Nome, qint32 Tamanho, bool Negrito = false,
                               bool Italico = false) {
  c.Fonte = Nome;
  c.Tamanho = Tamanho;
  c.Negrito = Negrito;
  c.Italico = Italico;
  return c;
}

inline TComponentePEDIDO alinhado(TComponentePEDIDO c, int Alinhamento) {
  c.Alinhamento = Alinhamento;
  return c;
}

}  // namespace pedido
