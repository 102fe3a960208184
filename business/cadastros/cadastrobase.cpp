#include "business/cadastros/cadastrobase.h"

#include "app/menuprincipal.h"
#include "core/estado/deferred.h"
#include "core/estado/state.h"
#include "core/texto/lists.h"
#include "entry/barra/fecharformulario.h"
#include "entry/barra/retratoformulario.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTabWidget>
#include <QLabel>
#include <QVBoxLayout>

FormularioDECLARADO TCadastroBASE::rLinhasCADASTRO(const QString& TituloDADOs, const PropriedadesCONTROLE& Barra) {
  return {
      {&TCadastroBASE::pcCADASTRO, "QTabWidget", "pcCADASTRO", {}, {}},
      {&TCadastroBASE::tsDADOs, "QWidget", "tsDADOs", {"pcCADASTRO"}, {{"windowTitle", TituloDADOs}}},
      {&TCadastroBASE::EpcaBARRA1, "TEpcaBARRA", "EpcaBARRA1", {}, Barra},
  };
}

FormularioDECLARADO TCadastroBASE::rLinhasPESQUISA(const QString& Titulo, const PropriedadesCONTROLE& Grade) {
  PropriedadesCONTROLE p = Grade;
  p += PropriedadesCONTROLE{{"CamposEDITAR", "TODOS"}, {"CamposNAOeditar", "NENHUM"}, {"AUTOselecionarREGISTRO", true}};
  return {
      {&TCadastroBASE::tsPESQUISA, "QWidget", "tsPESQUISA", {"pcCADASTRO"}, {{"windowTitle", Titulo}}},
      {&TCadastroBASE::egPESQUISA, "TEpcaGRID", "egPESQUISA", {"tsPESQUISA"}, p},
  };
}

namespace {
// The entries of a page flow in their declared order, left to right, a new line when
// the next would pass the page's width; each keeps its own size.
void fluir(QWidget* Pagina, int Largura, const QWidget* Fora) {
  constexpr int Margem = 6, Espaco = 4;
  int x = Margem, y = Margem, altura = 0;
  bool primeira = true;
  for (QObject* o : Pagina->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w == Fora || w->isWindow() || w->isHidden()) continue;
    // The first entry may take the page's width, the others half of it, so that two
    // stand on a line; a narrowed entry's text still scrolls. An entry made wide by its
    // caption keeps its edit, which only shrinks as far as it passes the new width, and
    // its caption breaks onto further lines above the edit rather than being cut.
    const int limite = primeira ? Largura - 2 * Margem : (Largura - 2 * Margem - Espaco) / 2;
    const auto* d = qobject_cast<TDigite*>(w);
    if (d) primeira = false;
    if (d && w->width() > limite) {
      w->resize(limite, w->height());
      if (d->ME) d->ME->resize(std::max(20, std::min(d->ME->width(), limite - d->ME->x() - 2)), d->ME->height());
      QLabel* l = d->Label_ME;
      if (l && d->ME && d->ME->y() > l->y() && l->x() + l->width() > limite) {
        const int largura = limite - l->x() - 2;
        l->setWordWrap(true);
        l->resize(largura, l->heightForWidth(largura));
        d->ME->move(d->ME->x(), l->y() + l->height() + 3);
        w->resize(limite, d->ME->y() + d->ME->height() + 9);
      }
    }
    if (x > Margem && x + w->width() > Largura - Margem) {
      x = Margem;
      y += altura + Espaco;
      altura = 0;
    }
    w->move(x, y);
    x += w->width() + Espaco;
    altura = std::max(altura, w->height());
  }
}
}  // namespace

void TCadastroBASE::rLigarCADASTRO(TDigite* Numero, int Largura, int Altura) {
  // The bar's quick search stands on the bar, not on the record's page: the entry
  // belongs to the form, where the bar places it over itself; on the page it would be
  // placed below the page's edge, out of sight and out of reach.
  if (Numero) {
    if (Numero->parentWidget() != this) {
      Numero->setParent(this);
      Numero->show();
    }
    EpcaBARRA1->setPESQdigite1(Numero);
  }
  for (int i = 0; i < pcCADASTRO->count(); ++i)
    if (QWidget* p = pcCADASTRO->widget(i); p != tsPESQUISA) fluir(p, Largura, Numero);
  if (egPESQUISA) {
    auto* l = new QVBoxLayout(tsPESQUISA);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(egPESQUISA);
    egPESQUISA->setEpcaBARRA(EpcaBARRA1);
    egPESQUISA->rInicializacao();
  }
  resize(Largura, Altura);
  // The entries and the bar belong to this form from now on, also when another form
  // shows it inside one of its pages later: saving, loading and clearing act on this
  // form's entries, never on the host's.
  rUTILnomearFORMULARIOvazio();
  EpcaBARRA1->rInicializacao();
}

void TCadastroBASE::rEmUSO() {
  if (EmUSO) return;
  EmUSO = true;
  // Nobody typed into it yet: as made and prepared, it shows a new record.
  if (EpcaBARRA1 && EpcaBARRA1->slot().IdentificadorUNIVERSAL.isEmpty()) rAnotarFORMULARIOlimpo(*EpcaBARRA1);
}

void TCadastroBASE::closeEvent(QCloseEvent* Evento) {
  if (!rFecharFORMULARIO(this)) {
    Evento->ignore();
    return;
  }
  QWidget::closeEvent(Evento);
}

void TCadastroBASE::resizeEvent(QResizeEvent* Evento) {
  QWidget::resizeEvent(Evento);
  if (!pcCADASTRO || !EpcaBARRA1) return;
  const int barra = std::max(EpcaBARRA1->height(), 32);
  pcCADASTRO->setGeometry(0, 0, width(), std::max(0, height() - barra - 4));
  EpcaBARRA1->move(2, height() - barra - 2);
  // The quick-search entries stand on the form over the bar: they follow it.
  EpcaBARRA1->FrameRESIZE();
}

quint32 rBotoesPESQUISAcadastro() {
  return rBitBOTAO(verBusca) | rBitBOTAO(verFiltro) | rBitBOTAO(verImprimir) | rBitBOTAO(verVideo) |
         rBitBOTAO(verDigitar) | rBitBOTAO(verTopRecord) | rBitBOTAO(verLastRecord) | rBitBOTAO(verPriorRecord) |
         rBitBOTAO(verNextRecord) | rBitBOTAO(verAtualizar) | rBitBOTAO(verSelect);
}

uint rBotoesCADASTRO(std::initializer_list<int> Mais) {
  uint b = 0;
  for (int n : {verSALVAR, verEXCLUIR, verTopRECORD, verLastRECORD, verPriorRECORD, verNextRECORD, verCLEAR})
    b |= 1u << n;
  for (int n : Mais) b |= 1u << n;
  return b;
}

void rMostrarCADASTRO(QWidget* Form, QWidget* Foco) {
  if (!Form) return;
  if (auto* c = qobject_cast<TCadastroBASE*>(Form)) c->rEmUSO();
  // Brought forward by an option's click (already on the screen, say), it is that
  // option's window.
  rJanelaDAopcaoEMcurso(Form);
  FormATUALsys = Form;
  Form->show();
  Form->raise();
  Form->activateWindow();
  if (auto* d = qobject_cast<TDigBASE*>(Foco)) {
    if (d->ME) d->ME->setFocus();
  } else if (Foco) {
    Foco->setFocus();
  }
}

void rOrigemCOMparametros(TEpcaGRID* Grade, const QString& Origem, const QStringList& Parametros) {
  Grade->Parametros = Parametros;
  rUTILvaloresPARAMETROs(Parametros, Grade->DBG->ParamORIGEM);
  Grade->setTabelaORIGEM(Origem);
}

void rNomesPROPRIOs(FormularioDECLARADO& Tabela) {
  for (ControleDECLARADO& c : Tabela)
    if (c.Classe == "TDigite") c.Propriedades.prepend({"AutoNAME", false});
}
