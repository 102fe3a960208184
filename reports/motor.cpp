/*
 * Lays a report out into pages of drawing items and sends them to paper, preview, PDF or
 * metafiles; a spreadsheet export reads the data rows directly. Callers build bands and elements
 * with rNovaBANDA and rNovoELEMENTO. rPreparar then runs an Execucao, which walks the rows, places
 * bands downwards, breaks pages and leaves the result in Paginas, from which the page outputs
 * draw. Positions are whole report pixels, so the output device only scales them. Running sums and
 * counts are kept in the elements themselves, so two layouts of one report must not overlap.
 */
#include "reports/motor.h"

#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "ui/impressao/impressoras.h"
#include "core/numeros/numeros.h"
#include "core/arquivos/planilhaxls.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/texto/convert.h"
#include "ui/impressao/wmf.h"
#include "reports/estado.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QPrinter>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace {

// A font with its size in report pixels, as the report's canvas holds it: a point size
// becomes -MulDiv(size, 96, 72) pixels, so that every device draws the same glyphs.
QFont fontePX(const QFont& f) {
  // pointSizeF() is -1 for a font already sized in pixels, so without this return it would shrink
  // to one pixel. rExportarWMF relies on it when it passes a converted font to rAlturaTEXTO.
  if (f.pixelSize() > 0) return f;
  QFont r = f;
  r.setPixelSize(std::max(1, int(std::lround(f.pointSizeF() * TRelatorioMOTOR::PixelsPOLEGADA / 72.0))));
  return r;
}

// One term of an expression.
struct Termo {
  enum Tipo { Literal, Soma, Contagem, NumeroPAGINA, TituloRELATORIO, Campo } tipo = Literal;
  QString texto;  // the literal, or the field
};

// Splits at each plus sign outside quotes and classifies the pieces: 'Pagina. '+PAGENUMBER +'  de
// ' becomes a literal, the page number and a literal. Keywords match in upper or lower case, and a
// piece that is none of them counts as a field name. Empty pieces are dropped.
QList<Termo> analisar(const QString& expressao) {
  QList<Termo> termos;
  QString atual;
  bool aspas = false;
  QStringList partes;
  for (QChar c : expressao) {
    // A doubled quote inside a literal flips this twice and so leaves the state as it was.
    if (c == u'\'') aspas = !aspas;
    if (c == u'+' && !aspas) {
      partes << atual;
      atual.clear();
      continue;
    }
    atual += c;
  }
  partes << atual;
  for (QString p : partes) {
    p = p.trimmed();
    if (p.isEmpty()) continue;
    Termo t;
    const QString m = p.toUpper();
    if (p.size() >= 2 && p.startsWith(u'\'') && p.endsWith(u'\'')) {
      t.texto = p.mid(1, p.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    } else if (m.startsWith(QStringLiteral("SUM(")) && m.endsWith(u')')) {
      t.tipo = Termo::Soma;
      // SUM(quantidade) has 15 characters: 10 are taken from position 4, which leaves the field
      // name.
      t.texto = p.mid(4, p.size() - 5).trimmed();
    } else if (m == QStringLiteral("COUNT")) {
      t.tipo = Termo::Contagem;
    } else if (m == QStringLiteral("PAGENUMBER")) {
      t.tipo = Termo::NumeroPAGINA;
    } else if (m == QStringLiteral("REPORTTITLE")) {
      t.tipo = Termo::TituloRELATORIO;
    } else {
      t.tipo = Termo::Campo;
      t.texto = p;
    }
    termos << t;
  }
  return termos;
}

QString textoNUMERO(double v, const QString& mascara) {
  if (!mascara.isEmpty()) return rFormatarMASCARA(v, mascara);
  if (v == std::floor(v) && std::abs(v) < 1e15) return QString::number(qint64(v));
  return rUTILtextoREAL(v);
}

QRect areaIMAGEM(const QRect& caixa, const QImage& img, bool centralizar) {
  if (!centralizar || img.isNull()) return caixa;
  // An image of 200 by 100 in a box of 100 by 100 becomes 100 by 50, placed 25 pixels down.
  QSize s = img.size().scaled(caixa.size(), Qt::KeepAspectRatio);
  return QRect(caixa.left() + (caixa.width() - s.width()) / 2, caixa.top() + (caixa.height() - s.height()) / 2,
               s.width(), s.height());
}

}  // namespace

// The mask gives the decimals, the grouping and whether zeros show; the result has a comma for
// decimals and points for thousands. With #,##0.00 the value 1234.5 is first written 1234.50, then
// grouped and joined as 1.234,50.
QString rFormatarMASCARA(double Valor, const QString& Mascara) {
  const qsizetype ponto = Mascara.indexOf(u'.');
  const int decimais = ponto < 0 ? 0 : int(Mascara.size() - ponto - 1);
  const bool agrupar = Mascara.left(ponto < 0 ? Mascara.size() : ponto).contains(u',');
  const bool comZERO = Mascara.contains(u'0');
  QString t = QString::number(std::abs(Valor), 'f', decimais);
  // Tested on the rounded text, so -0.001 with two decimals counts as zero: it gets no minus sign,
  // and under a mask with no 0 it prints as nothing.
  const bool zero = t.count(u'0') + t.count(u'.') == t.size();
  if (zero && !comZERO) return QString();
  QString inteira = t, fracao;
  if (decimais > 0) {
    inteira = t.section(u'.', 0, 0);
    fracao = t.section(u'.', 1);
  }
  // A mask such as #.00 asks for no leading zero: 0.5 becomes ,50.
  if (inteira == QStringLiteral("0") && !Mascara.left(ponto < 0 ? Mascara.size() : ponto).contains(u'0'))
    inteira.clear();
  if (agrupar)
    for (qsizetype i = inteira.size() - 3; i > 0; i -= 3) inteira.insert(i, u'.');
  QString r = inteira;
  if (decimais > 0) r += u',' + fracao;
  if (Valor < 0 && !zero) r.prepend(u'-');
  return r;
}

QStringList TPaginaDESENHO::rTextos() const {
  QStringList t;
  for (const TItemDESENHO& i : Itens)
    if (i.Tipo != TTipoELEMENTO::Retangulo && i.Tipo != TTipoELEMENTO::Linha && i.Tipo != TTipoELEMENTO::Figura)
      t << i.Texto;
  return t;
}

QList<TBandaDESENHO> TPaginaDESENHO::rBandas(TTipoBANDA Tipo) const {
  QList<TBandaDESENHO> r;
  for (const TBandaDESENHO& b : Bandas)
    if (b.Tipo == Tipo) r << b;
  return r;
}

TRelatorioMOTOR::TRelatorioMOTOR() : Pagina(std::make_shared<TPaginaRELATORIO>()) {
  rUTILsubstituirFONTES();
  Fonte = rUTILfonte(QStringLiteral("Arial"), 10);
}

TRelatorioMOTOR::~TRelatorioMOTOR() = default;

TBandaRELATORIO* TRelatorioMOTOR::rNovaBANDA(TTipoBANDA Tipo, qint32 Altura) {
  auto b = std::make_unique<TBandaRELATORIO>();
  b->Tipo = Tipo;
  b->Altura = Altura;
  // Each band is held by its own pointer, so the address handed out stays valid while more bands
  // are added. The order of creation is the printing order among bands of one type, except that of
  // several page headers or footers only the first is used.
  bandas.push_back(std::move(b));
  return bandas.back().get();
}

TElementoRELATORIO* TRelatorioMOTOR::rNovoELEMENTO(TBandaRELATORIO* Banda, TTipoELEMENTO Tipo) {
  auto e = std::make_unique<TElementoRELATORIO>();
  e->Tipo = Tipo;
  // The element takes the report's font as it is now; a later change to Fonte reaches only
  // elements created after it.
  e->Fonte = Fonte;
  // These two types take the width of their text when placed, instead of Width.
  e->AutoTAMANHO = Tipo == TTipoELEMENTO::Rotulo || Tipo == TTipoELEMENTO::Expressao;
  Banda->Elementos.push_back(std::move(e));
  return Banda->Elementos.back().get();
}

TBandaRELATORIO* TRelatorioMOTOR::rBanda(TTipoBANDA Tipo) const {
  for (const auto& b : bandas)
    if (b->Tipo == Tipo) return b.get();
  return nullptr;
}

void TRelatorioMOTOR::rRemoverELEMENTOS(const QList<TElementoRELATORIO*>& Elementos) {
  if (Elementos.isEmpty()) return;
  for (const auto& b : bandas)
    std::erase_if(b->Elementos,
                  [&](const std::unique_ptr<TElementoRELATORIO>& e) { return Elementos.contains(e.get()); });
}

qint32 TRelatorioMOTOR::rDecimosMM(qint32 Decimos) {
  // 254 tenths of a millimetre make an inch: 2100 gives 793.7, rounded to 794 pixels.
  return qint32(std::lround(Decimos * double(PixelsPOLEGADA) / 254.0));
}

qint32 TRelatorioMOTOR::rLarguraPAPEL() const {
  return rDecimosMM(Pagina->Paisagem ? Pagina->Comprimento : Pagina->Largura);
}

qint32 TRelatorioMOTOR::rAlturaPAPEL() const {
  return rDecimosMM(Pagina->Paisagem ? Pagina->Largura : Pagina->Comprimento);
}

qint32 TRelatorioMOTOR::rLarguraTEXTO(const QFont& Fonte, const QString& Texto) {
  return QFontMetrics(fontePX(Fonte), &rUTILdispositivoMEDIDA()).horizontalAdvance(Texto);
}

qint32 TRelatorioMOTOR::rLinhasQUEBRADAS(const QFont& Fonte, qint32 Largura, const QString& Texto) {
  const QFontMetrics m(fontePX(Fonte), &rUTILdispositivoMEDIDA());
  const QRect caixa =
      m.boundingRect(QRect(0, 0, std::max(1, Largura), 100000), Qt::TextWordWrap | Qt::AlignLeft, Texto);
  return std::max(1, (caixa.height() + m.height() - 1) / std::max(1, m.height()));
}

qint32 TRelatorioMOTOR::rAlturaTEXTO(const QFont& Fonte) {
  return QFontMetrics(fontePX(Fonte), &rUTILdispositivoMEDIDA()).height();
}

// ---------------------------------------------------------------------------
// Layout

struct TRelatorioMOTOR::Execucao {
  // The state of one layout run over the report r, which has to outlive it: executar() drives the
  // run, colocar() places one band, and abrir() and fechar() begin and end a page.
  TRelatorioMOTOR& r;
  QList<TPaginaDESENHO> paginas;
  qint32 numeroPAGINA = 0;
  qint32 y = 0;
  qint32 topo = 0, base = 0, esquerda = 0;
  // Parsed once per run and looked up by the element's address.
  QHash<const TElementoRELATORIO*, QList<Termo>> expressoes;
  QList<TElementoRELATORIO*> agregados;
  // Each page total placed: its page, its item and whether its width follows its text.
  struct Total {
    // Indexes rather than pointers, since the lists grow after the entry is made.
    qsizetype pagina, item;
    bool segueTEXTO;
  };
  QList<Total> totais;

  explicit Execucao(TRelatorioMOTOR& m) : r(m) {
    topo = rDecimosMM(r.Pagina->MargemSUPERIOR);
    base = r.rAlturaPAPEL() - rDecimosMM(r.Pagina->MargemINFERIOR);
    esquerda = rDecimosMM(r.Pagina->MargemESQUERDA);
    for (const auto& b : r.bandas)
      for (const auto& e : b->Elementos) {
        if (e->Tipo != TTipoELEMENTO::Expressao) continue;
        const QList<Termo> t = analisar(e->Texto);
        expressoes.insert(e.get(), t);
        // The totals live in the elements and would otherwise carry over from the previous run.
        e->Soma = 0;
        e->Contagem = 0;
        for (const Termo& x : t)
          if (x.tipo == Termo::Soma || x.tipo == Termo::Contagem) {
            agregados << e.get();
            // One entry per element, however many aggregates its expression has; a second entry
            // would count each row twice.
            break;
          }
      }
  }

  TBandaRELATORIO* banda(TTipoBANDA t) const { return r.rBanda(t); }

  qint32 alturaRODAPE() const {
    const TBandaRELATORIO* b = banda(TTipoBANDA::RodapePAGINA);
    return b && b->Habilitado ? b->Altura : 0;
  }
  // The lowest position the body may reach. An enabled footer's height is reserved on the last
  // page too, even if no footer prints there.
  qint32 limite() const { return base - alturaRODAPE(); }

  QString valorCAMPO(TFonteRELATORIO* f, const QString& campo, const QString& mascara) {
    // A missing source or field prints as empty text and does not stop the report.
    if (!f || !f->rFieldEXISTs(campo)) return QString();
    if (!mascara.isEmpty()) return rFormatarMASCARA(f->rAsFloat(campo), mascara);
    return f->rAsString(campo);
  }

  QString texto(const TElementoRELATORIO& e, TFonteRELATORIO* f) {
    switch (e.Tipo) {
    case TTipoELEMENTO::Rotulo: return e.Texto;
    case TTipoELEMENTO::TextoDADO: return valorCAMPO(f, e.Texto, e.Mascara);
    case TTipoELEMENTO::Memo: return e.Texto.isEmpty() ? e.Linhas.join(u'\n') : valorCAMPO(f, e.Texto, QString());
    case TTipoELEMENTO::Expressao: {
      const QList<Termo>& termos = expressoes[&e];
      // A lone sum, count or page number takes the element's mask. Joined with other terms it is
      // written without one, so a page number inside a sentence is not formatted.
      if (termos.size() == 1 && termos[0].tipo != Termo::Literal && termos[0].tipo != Termo::TituloRELATORIO &&
          termos[0].tipo != Termo::Campo)
        return textoNUMERO(numero(e, termos[0]), e.Mascara);
      QString s;
      for (const Termo& t : termos) {
        if (t.tipo == Termo::Literal)
          s += t.texto;
        else if (t.tipo == Termo::TituloRELATORIO)
          s += r.Titulo;
        else if (t.tipo == Termo::Campo)
          s += valorCAMPO(f, t.texto, e.Mascara);
        else
          s += textoNUMERO(numero(e, t), termos.size() == 1 ? e.Mascara : QString());
      }
      return s;
    }
    default: return QString();
    }
  }

  double numero(const TElementoRELATORIO& e, const Termo& t) const {
    if (t.tipo == Termo::Soma) return e.Soma;
    if (t.tipo == Termo::Contagem) return double(e.Contagem);
    if (t.tipo == Termo::NumeroPAGINA) return numeroPAGINA;
    return 0;
  }

  // The band's height this time: a memo taller than the band stretches it.
  qint32 altura(const TBandaRELATORIO& b, TFonteRELATORIO* f) {
    qint32 h = b.Altura;
    for (const auto& e : b.Elementos) {
      if (!e->Habilitado || e->Tipo != TTipoELEMENTO::Memo) continue;
      const QString t = texto(*e, f);
      const QFontMetrics m(fontePX(e->Fonte), &rUTILdispositivoMEDIDA());
      const QRect caixa =
          m.boundingRect(QRect(0, 0, std::max(1, e->Width), 100000), Qt::TextWordWrap | Qt::AlignLeft, t);
      // A memo at 10 whose wrapped text is 50 high needs a band of 60; the band never gets lower
      // than its Altura.
      h = std::max(h, e->Top + caixa.height());
    }
    return h;
  }

  // Places the band; false when it is off or its hook skipped it.
  bool colocar(TBandaRELATORIO& b, TFonteRELATORIO* f, bool rodape = false) {
    if (!b.Habilitado) return false;
    bool imprimir = true;
    // The hook runs before the height is measured, so it can change the elements' texts and still
    // get a band that fits them.
    if (b.AntesIMPRIMIR) b.AntesIMPRIMIR(b, imprimir);
    if (!imprimir) return false;
    qint32 h = altura(b, f);
    if (!rodape) {
      // Breaks when the band, with the height tied to it, would pass the limit. On a fresh page y
      // equals topoCORPO and no break follows, so a band taller than the page is placed anyway
      // instead of breaking forever. The footer skips this test because it starts at the limit
      // itself.
      if (y + h + b.AlturaVINCULADA > limite() && y > topoCORPO) {
        quebrar();
      }
      if (b.NoFUNDOdaPAGINA) y = std::max(y, limite() - h);
    }
    // Taken only now, because quebrar() appends a page, which can move the earlier ones in memory.
    TPaginaDESENHO& p = paginas.last();
    p.Bandas.append({b.Tipo, y, h});
    for (const auto& e : b.Elementos) {
      if (!e->Habilitado) continue;
      TItemDESENHO i;
      // The item gets its own copy of the style, so a hook that alters the element later does not
      // touch what is already placed.
      static_cast<TEstiloDESENHO&>(i) = *e;
      qint32 w = e->Width, hh = e->Height;
      switch (e->Tipo) {
      case TTipoELEMENTO::Retangulo:
        if (e->EsticarCOMbanda) hh += h - b.Altura;
        break;
      case TTipoELEMENTO::Linha:
      case TTipoELEMENTO::Figura: break;
      case TTipoELEMENTO::Memo:
        i.Texto = texto(*e, f);
        // A memo fills the band from its own top to the band's bottom, so its wrapped text has
        // room.
        hh = h - e->Top;
        break;
      default:
        i.Texto = texto(*e, f);
        if (e->AutoTAMANHO) {
          w = rLarguraTEXTO(e->Fonte, i.Texto);
          // A rule of dashes longer than the paper ends, in whole dashes, at the right
          // margin.
          const qint32 fim = p.Largura - rDecimosMM(r.Pagina->MargemDIREITA);
          if (esquerda + e->Left + w > fim && !i.Texto.isEmpty() && i.Texto == QString(i.Texto.size(), u'-')) {
            const qint32 traco = std::max(1, rLarguraTEXTO(e->Fonte, QStringLiteral("-")));
            // The division gives a first estimate; the loop then takes off dashes while the
            // measured run still passes the margin, since a run need not be exactly as wide as its
            // dashes added up.
            i.Texto.truncate(std::max<qint32>(0, (fim - esquerda - e->Left) / traco));
            while (!i.Texto.isEmpty() && esquerda + e->Left + rLarguraTEXTO(e->Fonte, i.Texto) > fim) i.Texto.chop(1);
            w = rLarguraTEXTO(e->Fonte, i.Texto);
          }
        }
        if (hh <= 0) hh = rAlturaTEXTO(e->Fonte);
        break;
      }
      i.Area = QRect(esquerda + e->Left, y + e->Top, w, hh);
      p.Itens.append(std::move(i));
      // The number of pages is not known yet; executar() fills these items in at the end.
      if (e->TotalPAGINAS) totais.append({paginas.size() - 1, p.Itens.size() - 1, e->AutoTAMANHO});
      if (e->ZerarAposIMPRIMIR) {
        // The text is already in the item, so the printed value stays while the next group or page
        // starts from zero.
        e->Soma = 0;
        e->Contagem = 0;
      }
    }
    y += h;
    if (b.AposIMPRIMIR) b.AposIMPRIMIR(b);
    return true;
  }

  qint32 topoCORPO = 0;

  void abrir() {
    // Counted before the headers are placed, so a PAGENUMBER in them shows the page being opened.
    ++numeroPAGINA;
    TPaginaDESENHO p;
    p.Largura = r.rLarguraPAPEL();
    p.Altura = r.rAlturaPAPEL();
    paginas.append(p);
    y = topo;
    // With a lower value a tall header could break the page, and abrir() would call itself through
    // quebrar() again and again.
    topoCORPO = 1 << 30;  // no page break while the page's own headers are placed
    if (TBandaRELATORIO* b = banda(TTipoBANDA::CabecalhoPAGINA); b && (numeroPAGINA > 1 || r.CabecalhoPRIMEIRApagina))
      colocar(*b, r.Dados);
    if (numeroPAGINA == 1)
      for (const auto& b : r.bandas)
        if (b->Tipo == TTipoBANDA::Titulo) colocar(*b, r.Dados);
    for (const auto& b : r.bandas)
      if (b->Tipo == TTipoBANDA::CabecalhoCOLUNAS) colocar(*b, r.Dados);
    topoCORPO = y;
  }

  // The footer starts at the limit, so it ends at the bottom margin whatever space the body left
  // free above it. AoFIMdaPAGINA runs for each page, with or without a footer.
  void fechar(bool ultima) {
    TBandaRELATORIO* b = banda(TTipoBANDA::RodapePAGINA);
    if (b && b->Habilitado && (!ultima || r.RodapeULTIMApagina)) {
      y = limite();
      colocar(*b, r.Dados, true);
    }
    if (r.AoFIMdaPAGINA) r.AoFIMdaPAGINA();
  }

  void quebrar() {
    fechar(false);
    abrir();
  }

  // Runs after the row was placed. If that row caused a page break, the footer of the closed page
  // was printed earlier and holds the totals without it. A SUM over a field the rows lack stays at
  // 0.
  void acumular() {
    for (TElementoRELATORIO* e : agregados) {
      ++e->Contagem;
      for (const Termo& t : expressoes[e])
        if (t.tipo == Termo::Soma && r.Dados && r.Dados->rFieldEXISTs(t.texto)) e->Soma += r.Dados->rAsFloat(t.texto);
    }
  }

  QList<TBandaRELATORIO*> deTIPO(TTipoBANDA t) const {
    QList<TBandaRELATORIO*> l;
    for (const auto& b : r.bandas)
      if (b->Tipo == t) l << b.get();
    return l;
  }

  QStringList valoresGRUPO(const QList<TBandaRELATORIO*>& grupos) {
    QStringList v;
    // A group field the rows lack never changes: one group over every row.
    for (TBandaRELATORIO* g : grupos)
      v << (r.Dados && r.Dados->rFieldEXISTs(g->CampoGRUPO) ? r.Dados->rAsString(g->CampoGRUPO) : QString());
    return v;
  }

  void executar() {
    // Without rows there is no page at all, unless the report may print empty. The comma puts the
    // source on its first row before the test, so the headers placed by abrir() read that row.
    if (!r.ImprimirSEMdados && (!r.Dados || (r.Dados->rFirst(), r.Dados->rEOF()))) return;
    abrir();
    const QList<TBandaRELATORIO*> cabGRUPO = deTIPO(TTipoBANDA::CabecalhoGRUPO);
    const QList<TBandaRELATORIO*> rodGRUPO = deTIPO(TTipoBANDA::RodapeGRUPO);
    const QList<TBandaRELATORIO*> detalhes = deTIPO(TTipoBANDA::Detalhe);
    const QList<TBandaRELATORIO*> subs = deTIPO(TTipoBANDA::SubDetalhe);
    if (r.Dados) {
      // Needed here as well, since the test above does not move the source when ImprimirSEMdados
      // is set.
      r.Dados->rFirst();
      QStringList grupoATUAL;
      bool primeiro = true;
      while (!r.Dados->rEOF()) {
        const QStringList g = valoresGRUPO(cabGRUPO);
        // A change in one group field prints the headers of all groups again.
        if (primeiro || g != grupoATUAL)
          for (TBandaRELATORIO* b : cabGRUPO) colocar(*b, r.Dados);
        grupoATUAL = g;
        primeiro = false;
        bool impresso = false;
        // colocar() stands first so that it runs for each band; the other way round, the first
        // printed band would keep the rest from being placed.
        for (TBandaRELATORIO* b : detalhes) impresso = colocar(*b, r.Dados) || impresso;
        // Sums and counts take the rows that printed.
        if (impresso) acumular();
        // Sub-details run over their own source from its start for each main row, even one whose
        // detail a hook skipped.
        for (TBandaRELATORIO* s : subs) {
          if (!s->Fonte) continue;
          for (s->Fonte->rFirst(); !s->Fonte->rEOF(); s->Fonte->rNext())
            if (!s->Filtro || s->Filtro()) colocar(*s, s->Fonte);
        }
        // A group ends where the next row differs; its footer prints with the group's
        // last row current.
        const QStringList atual = valoresGRUPO(rodGRUPO);
        r.Dados->rNext();
        if (!rodGRUPO.isEmpty()) {
          const bool fim = r.Dados->rEOF();
          if (fim || valoresGRUPO(rodGRUPO) != atual) {
            // The comparison needed the next row, so the source steps back for the footers and
            // then forward again. At the end of the data it stays where it is.
            if (!fim) r.Dados->rPrior();
            for (TBandaRELATORIO* b : rodGRUPO) colocar(*b, r.Dados);
            if (!fim) r.Dados->rNext();
          }
        }
      }
    }
    for (TBandaRELATORIO* b : deTIPO(TTipoBANDA::Sumario)) colocar(*b, r.Dados);
    fechar(true);
    // The page totals read the pages of this layout, whatever paper it was made on.
    const QString total = QString::number(paginas.size());
    // With 12 pages each total reads 12, and an item that follows its text is measured again, as
    // it was placed with another one.
    for (const Total& t : totais) {
      TItemDESENHO& i = paginas[t.pagina].Itens[t.item];
      i.Texto = total;
      if (t.segueTEXTO) i.Area.setWidth(rLarguraTEXTO(i.Fonte, total));
    }
  }
};

const QList<TPaginaDESENHO>& TRelatorioMOTOR::rPreparar() {
  Execucao e(*this);
  e.executar();
  Paginas = std::move(e.paginas);
  return Paginas;
}

// ---------------------------------------------------------------------------
// Drawing

void TRelatorioMOTOR::rDesenharPAGINA(QPainter& p, const TPaginaDESENHO& pagina) {
  // Texts longer than the paper end at its edge.
  p.save();
  p.setClipRect(QRect(0, 0, pagina.Largura, pagina.Altura));
  for (const TItemDESENHO& i : pagina.Itens) {
    switch (i.Tipo) {
    case TTipoELEMENTO::Retangulo:
      p.setPen(i.Espessura > 0 ? QPen(i.Cor, i.Espessura) : QPen(Qt::NoPen));
      p.setBrush(i.Preencher ? QBrush(i.Fundo) : QBrush(Qt::NoBrush));
      // A pen draws the right and bottom edges one pixel beyond the rectangle's own size, so one
      // pixel comes off to keep the border inside the area.
      p.drawRect(i.Area.adjusted(0, 0, -1, -1));
      break;
    case TTipoELEMENTO::Linha:
      p.setPen(QPen(i.Cor, std::max(1, i.Espessura)));
      p.drawLine(i.Area.topLeft(), QPoint(i.Area.left() + i.Area.width(), i.Area.top() + i.Area.height()));
      break;
    case TTipoELEMENTO::Figura:
      if (!i.Figura.isNull()) p.drawImage(areaIMAGEM(i.Area, i.Figura, i.Centralizar), i.Figura);
      if (i.MolduraINFERIOR) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(i.Area.bottomLeft(), i.Area.bottomRight());
      }
      break;
    case TTipoELEMENTO::Memo:
      p.setFont(fontePX(i.Fonte));
      p.setPen(i.Cor);
      p.drawText(i.Area, i.Alinhamento | Qt::AlignTop | Qt::TextWordWrap, i.Texto);
      break;
    default:
      if (i.Texto.isEmpty()) break;
      p.setFont(fontePX(i.Fonte));
      p.setPen(i.Cor);
      p.drawText(i.Area, i.Alinhamento | Qt::AlignTop | Qt::TextSingleLine, i.Texto);
      break;
    }
  }
  p.restore();
}

namespace {

const QString MensagemNENHUMApagina =
    QStringLiteral("NADA  FOI  IMPRESSO ( NENHUMA  PÁGINA  NO  INTERVALO  ESCOLHIDO )");

// Whether the choice leaves a page of the report to print; when none, the user is told
// that nothing was printed.
bool haPAGINAs(const TEscolhaIMPRESSAO& Escolha, qsizetype Total) {
  // An empty report passes here without a message; imprimirPAGINAs then prints nothing and returns
  // false.
  if (Total == 0 || !Escolha.rPaginas(Total).isEmpty()) return true;
  rMenSmallAVISO(MensagemNENHUMApagina);
  return false;
}

// Tells which pages of the list the report does not have (they were left out).
void avisarFALTANTES(const TEscolhaIMPRESSAO& Escolha, qsizetype Total) {
  const QList<qint32> faltam = Escolha.rFaltantes(Total);
  if (faltam.isEmpty()) return;
  QStringList numeros;
  for (const qint32 n : faltam) numeros << QString::number(n);
  const QString tem = Total == 1 ? QStringLiteral("1  PÁGINA") : QStringLiteral("%1  PÁGINAS").arg(Total);
  rMenSmallAVISO(
      faltam.size() == 1
          ? QStringLiteral("A  PÁGINA  %1  NÃO  FOI  IMPRESSA ( O  RELATÓRIO  TEM  %2 )").arg(numeros[0], tem)
          : QStringLiteral("AS  PÁGINAS  %1  NÃO  FORAM  IMPRESSAS ( O  RELATÓRIO  TEM  %2 )")
                .arg(numeros.join(u';'), tem));
}

QPageLayout leiaute(const TPaginaRELATORIO& pg) {
  const QPageSize tamanho(QSizeF(pg.Largura / 10.0, pg.Comprimento / 10.0), QPageSize::Millimeter);
  // QPageLayout takes the upright size and turns it itself, so the sides are not swapped here. The
  // margins are 0 because the items' positions already include the report's own.
  return QPageLayout(tamanho, pg.Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

// Draws the chosen pages on a printer whose paper is laid out like the report's, as
// many times as the copies asked where the printer cannot make copies itself.
bool imprimirPAGINAs(QPrinter& impressora, const QList<TPaginaDESENHO>& paginas, const TEscolhaIMPRESSAO& escolha) {
  const QList<qsizetype> escolhidas = escolha.rPaginas(paginas.size());
  if (escolhidas.isEmpty()) return false;
  const qint32 copias = std::max(escolha.Copias, 1);
  qint32 vezes = 1;
  // Either the printer makes the copies or the loop below does; with both, 3 copies would come out
  // as 9. The loop repeats the whole set, in the order 1, 2, 1, 2.
  if (impressora.supportsMultipleCopies())
    impressora.setCopyCount(copias);
  else
    vezes = copias;
  QPainter p;
  if (!p.begin(&impressora)) return false;
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRect papel = impressora.paperRect(QPrinter::DevicePixel).toRect();
  bool primeira = true;
  for (qint32 c = 0; c < vezes; ++c) {
    for (const qsizetype k : escolhidas) {
      // Pages are parted before each one but the first; a newPage() after the last would add a
      // blank sheet.
      if (!primeira) impressora.newPage();
      primeira = false;
      // Maps the page's pixels onto the whole paper: on A4 at 600 dots to the inch, 794 across
      // becomes about 4960. It is set for each page from that page's own size.
      p.setViewport(0, 0, papel.width(), papel.height());
      p.setWindow(0, 0, paginas[k].Largura, paginas[k].Altura);
      TRelatorioMOTOR::rDesenharPAGINA(p, paginas[k]);
    }
  }
  return p.end();
}

void prepararIMPRESSORA(QPrinter& impressora, const TPaginaRELATORIO& pg) {
  // Puts the origin at the paper's corner instead of the printable area's, as the items count from
  // there.
  impressora.setFullPage(true);
  impressora.setPageLayout(leiaute(pg));
}

class TPreviewRELATORIO : public QPrintPreviewDialog {
public:
  TPreviewRELATORIO(QPrinter* impressora, QWidget* pai) : QPrintPreviewDialog(impressora, pai) {
    // Maximised, also where no window manager does it, with the page as wide as the view.
    if (QScreen* tela = QGuiApplication::primaryScreen()) setGeometry(tela->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    if (QPrintPreviewWidget* w = findChild<QPrintPreviewWidget*>()) w->fitToWidth();
    // The print buttons carry the names by which callers switch them off.
    for (QAction* a : findChildren<QAction*>()) {
      // The match is on the untranslated button texts, without the ampersand that marks the
      // shortcut.
      QString t = a->text();
      t.remove(u'&');
      if (t.compare(QStringLiteral("Print"), Qt::CaseInsensitive) == 0) a->setObjectName(QStringLiteral("Print"));
      if (t.compare(QStringLiteral("Page setup"), Qt::CaseInsensitive) == 0)
        a->setObjectName(QStringLiteral("PrintSetup"));
    }
    if (QToolBar* barra = findChild<QToolBar*>()) {
      QAction* tamanho = barra->addAction(QStringLiteral("&Tamanho"));
      tamanho->setObjectName(QStringLiteral("acTamanho"));
      // Closes the preview with a result of its own, which rVisualizar returns, so the caller can
      // tell this from an ordinary close.
      connect(tamanho, &QAction::triggered, this, [this] { done(ResultadoTAMANHO); });
    }
  }
};

}  // namespace

// Gives page indexes counted from 0. A list wins over the interval, keeps its order and drops
// repeats and pages the report lacks: 3;1;3;9 in a report of 5 gives 2 and 0.
QList<qsizetype> TEscolhaIMPRESSAO::rPaginas(qsizetype Total) const {
  QList<qsizetype> r;
  if (!Selecao.isEmpty()) {
    for (const qint32 n : Selecao)
      if (n >= 1 && n <= Total && !r.contains(n - 1)) r << n - 1;
    return r;
  }
  // An Ate of 0 means up to the end: from De 2 in a report of 5 come the indexes 1 to 4. A De
  // beyond the last page gives an empty list.
  const qsizetype ultima = Ate > 0 ? std::min<qsizetype>(Ate, Total) : Total;
  for (qsizetype n = std::max(De, 1); n <= ultima; ++n) r << n - 1;
  return r;
}

QList<qint32> TEscolhaIMPRESSAO::rFaltantes(qsizetype Total) const {
  QList<qint32> r;
  for (const qint32 n : Selecao)
    if ((n < 1 || n > Total) && !r.contains(n)) r << n;
  return r;
}

// Puts the chosen paper on the page while the object lives; the destructor gives the old size
// back, also on an early return. An invalid paper changes nothing. The page must outlive the
// object, which holds a reference to it.
PapelESCOLHIDO::PapelESCOLHIDO(TPaginaRELATORIO& Pagina, const QPageSize& Papel)
    : pagina(Pagina), largura(Pagina.Largura), comprimento(Pagina.Comprimento) {
  rPapelPAGINA(pagina, Papel);
}

PapelESCOLHIDO::~PapelESCOLHIDO() {
  pagina.Largura = largura;
  pagina.Comprimento = comprimento;
}

bool rPapelPAGINA(TPaginaRELATORIO& Pagina, const QPageSize& Papel) {
  if (!Papel.isValid()) return false;
  const QSizeF mm = Papel.size(QPageSize::Millimeter);
  // The shorter side always becomes Largura, as Paisagem alone decides the turn: A4 gives 2100 by
  // 2970 either way.
  Pagina.Largura = qRound(std::min(mm.width(), mm.height()) * 10);
  Pagina.Comprimento = qRound(std::max(mm.width(), mm.height()) * 10);
  return true;
}

// Sets the current screen while the object lives and then restores the one before, so nested
// objects must end in reverse order, as locals do.
TTelaIMPRESSAO::TTelaIMPRESSAO(const QString& Secao) : anterior(RelatoriosESTADO.TelaIMPRESSAO) {
  RelatoriosESTADO.TelaIMPRESSAO = Secao;
}

TTelaIMPRESSAO::~TTelaIMPRESSAO() { RelatoriosESTADO.TelaIMPRESSAO = anterior; }

QString TTelaIMPRESSAO::rAtual() { return RelatoriosESTADO.TelaIMPRESSAO; }

TEscolhaIMPRESSAO rEscolhaIMPRESSAO() {
  TEscolhaIMPRESSAO e;
  // The set-up belongs to the report screen it was opened from.
  const RegInfoPRN* escolha = rEscolhaTELA(TTelaIMPRESSAO::rAtual());
  if (!escolha) return e;
  e.Copias = std::max(escolha->Copias, 1);
  if (escolha->Paginas) {
    // The interval starts at 1 at the earliest, and an end below 0 becomes 0, which rPaginas reads
    // as the last page.
    e.De = std::max(rUTILstrToINT(escolha->De), 1);
    e.Ate = std::max(rUTILstrToINT(escolha->Ate), 0);
  } else if (!escolha->Tudo199 && !escolha->TudoAZ) {
    for (const QString& n : escolha->Selecao.split(u';', Qt::SkipEmptyParts)) e.Selecao << rUTILstrToINT(n);
  }
  if (!escolha->Papel.isEmpty()) e.Papel = rUTILtamanhoPAPEL(escolha->Papel);
  return e;
}

bool TRelatorioMOTOR::rImprimir(QPrinter& Impressora) {
  if (!rUTILimpressoraDESTINO(Impressora)) return false;
  const TEscolhaIMPRESSAO escolha = rEscolhaIMPRESSAO();
  {
    // The paper has to be in force both while the pages are laid out and while the printer is set
    // up, so that the two agree. It can be given back before printing, since each page keeps its
    // own measures.
    PapelESCOLHIDO papel(*Pagina, escolha.Papel);
    rPreparar();
    prepararIMPRESSORA(Impressora, *Pagina);
  }
  if (!haPAGINAs(escolha, Paginas.size())) return false;
  const bool impresso = imprimirPAGINAs(Impressora, Paginas, escolha);
  if (impresso) avisarFALTANTES(escolha, Paginas.size());
  return impresso;
}

bool TRelatorioMOTOR::rExportarPDF(const QString& Arquivo) {
  rPreparar();
  QPdfWriter pdf(Arquivo);
  pdf.setCreator(QStringLiteral("Kovamar"));
  pdf.setTitle(Titulo);
  // One dot per report pixel, so the pages are drawn without the scaling imprimirPAGINAs sets.
  pdf.setResolution(PixelsPOLEGADA);
  pdf.setPageLayout(leiaute(*Pagina));
  QPainter p;
  if (!p.begin(&pdf)) return false;
  p.setRenderHint(QPainter::TextAntialiasing);
  for (qsizetype k = 0; k < Paginas.size(); ++k) {
    if (k > 0) pdf.newPage();
    rDesenharPAGINA(p, Paginas[k]);
  }
  return p.end();
}

// Writes one file per page, numbered from 1, and stops at the first that cannot be written,
// leaving the earlier ones in place.
bool TRelatorioMOTOR::rExportarWMF(const QString& Base) {
  rPreparar();
  for (qsizetype k = 0; k < Paginas.size(); ++k) {
    const TPaginaDESENHO& pg = Paginas[k];
    TMetafileWMF m(pg.Largura, pg.Altura, PixelsPOLEGADA);
    for (const TItemDESENHO& i : pg.Itens) {
      switch (i.Tipo) {
      case TTipoELEMENTO::Retangulo: m.rRetangulo(i.Area, i.Cor, i.Espessura, i.Preencher, i.Fundo); break;
      case TTipoELEMENTO::Linha:
        m.rLinha(i.Area.topLeft(), QPoint(i.Area.left() + i.Area.width(), i.Area.top() + i.Area.height()), i.Cor,
                 std::max(1, i.Espessura));
        break;
      case TTipoELEMENTO::Figura:
        m.rBitmap(areaIMAGEM(i.Area, i.Figura, i.Centralizar), i.Figura);
        if (i.MolduraINFERIOR) m.rLinha(i.Area.bottomLeft(), i.Area.bottomRight(), Qt::black, 1);
        break;
      case TTipoELEMENTO::Memo: {
        const QFont f = fontePX(i.Fonte);
        const qint32 lh = rAlturaTEXTO(f);
        qint32 yy = i.Area.top();
        for (const QString& l : i.Texto.split(u'\n')) {
          m.rTexto(QRect(i.Area.left(), yy, i.Area.width(), lh), f, i.Cor, i.Alinhamento, l);
          yy += lh;
        }
        break;
      }
      default: m.rTexto(i.Area, fontePX(i.Fonte), i.Cor, i.Alinhamento, i.Texto); break;
      }
    }
    if (!m.rGravar(rUTILarquivoPAGINAwmf(Base, qint32(k + 1)))) return false;
  }
  // Pages left by an earlier, longer export of the same base would be read as pages
  // of this one.
  for (qint32 k = qint32(Paginas.size()) + 1;; ++k) {
    const QString a = rUTILarquivoPAGINAwmf(Base, k);
    // Stops at the first gap: when 3 pages replace an earlier 5, files 4 and 5 go and the search
    // ends at 6.
    if (!QFile::exists(a) || !QFile::remove(a)) break;
  }
  return true;
}

// The columns are the elements of the first detail band that have a TituloPLANILHA, ordered from
// left to right. The heading row is written even without data. No page is laid out, and Paginas
// stays as it was.
bool TRelatorioMOTOR::rExportarXLS(const QString& Arquivo) {
  QList<TElementoRELATORIO*> colunas;
  if (TBandaRELATORIO* d = rBanda(TTipoBANDA::Detalhe))
    for (const auto& e : d->Elementos)
      if (!e->TituloPLANILHA.isEmpty()) colunas << e.get();
  std::stable_sort(colunas.begin(), colunas.end(),
                   [](const TElementoRELATORIO* a, const TElementoRELATORIO* b) { return a->Left < b->Left; });
  QList<QVariantList> linhas;
  QVariantList titulos;
  for (const TElementoRELATORIO* e : colunas) titulos << e->TituloPLANILHA;
  linhas << titulos;
  if (Dados) {
    // Built only for texto(), which needs the parsed expressions.
    Execucao x(*this);
    for (Dados->rFirst(); !Dados->rEOF(); Dados->rNext()) {
      QVariantList l;
      for (const TElementoRELATORIO* e : colunas) {
        if (e->NumeroPLANILHA && e->Tipo == TTipoELEMENTO::TextoDADO && Dados->rFieldEXISTs(e->Texto))
          l << QVariant(Dados->rAsFloat(e->Texto));
        else if (e->Tipo == TTipoELEMENTO::TextoDADO)
          l << QVariant(Dados->rAsString(e->Texto));
        else
          l << QVariant(x.texto(*e, Dados));
      }
      linhas << l;
    }
  }
  return rUTILgravarXLS(Arquivo, linhas);
}

int TRelatorioMOTOR::rVisualizar(QWidget* Pai, const std::function<void(QWidget*)>& Antes) {
  const TEscolhaIMPRESSAO escolha = rEscolhaIMPRESSAO();
  // Printing from the preview goes to the current printer (a PDF file without one).
  QPrinter impressora(QPrinter::HighResolution);
  if (!Printer().printerName().isEmpty()) impressora.setPrinterName(Printer().printerName());
  {
    PapelESCOLHIDO papel(*Pagina, escolha.Papel);
    rPreparar();
    prepararIMPRESSORA(impressora, *Pagina);
  }
  TPreviewRELATORIO dlg(&impressora, Pai);
  dlg.setWindowTitle(Titulo);
  // The copy goes into the lambda, so preview and printing keep these pages even if the report is
  // laid out again while the dialog is open.
  const QList<TPaginaDESENHO> paginas = Paginas;
  // The preview shows every page once; what it prints takes the chosen pages and copies.
  QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [paginas, escolha](QPrinter* p) {
    // The preview widget paints through an engine of type Picture, while printing uses another
    // type; this is how one signal serves both.
    const bool previa = p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Picture;
    if (previa) {
      imprimirPAGINAs(*p, paginas, TEscolhaIMPRESSAO{});
      return;
    }
    if (haPAGINAs(escolha, paginas.size()) && imprimirPAGINAs(*p, paginas, escolha))
      avisarFALTANTES(escolha, paginas.size());
  });
  // Antes gets the finished dialog before it opens and can find the named actions to switch them
  // off.
  if (Antes) Antes(&dlg);
  return dlg.exec();
}
