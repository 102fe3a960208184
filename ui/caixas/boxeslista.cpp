/*
 * Lets the user tick choices in a list above a message and confirm with OK or Cancelar.
 * okCANCELlista lays out the form through rInicializar, sets the coded buttons, shows the box and
 * turns the ticked positions into values. The list control comes from a factory and may be absent,
 * so its uses are guarded.
 */
#include "ui/caixas/boxes.h"
#include "ui/caixas/boxespartes.h"
#include "ui/controles/entrycontrols.h"
#include "ui/impressao/fontes.h"
#include "ui/impressao/impressao.h"
#include "core/texto/textcase.h"

#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>

using namespace caixas;

// The list box: choices ticked from a list, with OK and Cancelar.

namespace {

// The choice captions as the list shows them: the text before ";".
QStringList legendasESCOLHAs(const ArrayString& escolhas) {
  QStringList r;
  // "Azul;3" is listed as "Azul"; a choice without ";" is listed whole.
  for (const QString& e : escolhas) r << e.section(QLatin1Char(';'), 0, 0);
  return r;
}

// RetornarESSEs works both ways: on entry it holds one value per choice, by position, and on
// return the values of the ticked ones. It comes back empty unless OK was answered.
bool okCANCELlista(TfrmMenLISTA* f, const ArrayString& ESCOLHAs, const ArrayString& TEXTO, ArrayString& RetornarESSEs,
                   bool ESCOLHERsoUM) {
  if (f && f->meESCOLHAs) f->meESCOLHAs->SetESCOLHERsoUM(ESCOLHERsoUM);
  if (f) f->rInicializar(ESCOLHAs, TEXTO);
  const ArrayString valores = RetornarESSEs;
  RetornarESSEs.clear();

  PromptRequest pedido;
  pedido.kind = QStringLiteral("lista");
  pedido.caption = CaptionBOXsys;
  pedido.text = TEXTO.join(QLatin1Char('\n'));
  pedido.items = legendasESCOLHAs(ESCOLHAs);
  QList<QPushButton*> mostrados;
  if (f) {
    // Needs the TopBOTAO that rInicializar has just worked out.
    f->rBOTOES({3, 4});
    if (f->isVisible()) f->hide();
    f->Resultado.clear();
    mostrados = mostradosPorPOSICAO(f->BOTOES);
    pedido.buttons = textosDE(mostrados);
  } else {
    pedido.buttons = textosDosCODIGOS({3, 4});
  }
  const PromptAnswer a = apresentar(f, pedido, f ? &f->TimerMENSAGEM : nullptr, mostrados,
                                    f ? &f->BotaoCLICADO : nullptr, [f](PromptAnswer& r) {
                                      // Puts the ticks into the answer, where the code below reads
                                      // them with or without a form.
                                      if (f->meESCOLHAs) f->meESCOLHAs->rGet(r.chosen);
                                    });
  const QString resultado = botaoRESPONDIDO(pedido, a);
  if (f) f->Resultado = resultado;

  const bool ok = rUTILigual(resultado, QStringLiteral("OK"));
  if (ok) {
    ArrayInteger marcados;
    // Drops positions outside the list and repeats, then sorts into list order. With three choices
    // and the values {"10", "20"}, chosen {2, 0, 2} becomes {0, 2} and returns "10" and an empty
    // text.
    for (int i : a.chosen)
      if (i >= 0 && i < ESCOLHAs.size() && !marcados.contains(i)) marcados << i;
    std::sort(marcados.begin(), marcados.end());
    for (int i : std::as_const(marcados)) RetornarESSEs << (i < valores.size() ? valores[i] : QString());
  }
  // The form is reused, so the single-choice mode must not carry over to the next question.
  if (f && f->meESCOLHAs) f->meESCOLHAs->SetESCOLHERsoUM(false);
  return ok;
}

}  // namespace

TfrmMenLISTA::TfrmMenLISTA() : TfrmMenCODIGOs(QStringLiteral("frmMenLISTA"), {434, 344}, {8, 76, 144, 208}) {
  if (const auto& fabrica = rUTILfabricaCONTROLES(); fabrica.Escolhas) {
    meESCOLHAs = fabrica.Escolhas(this);
    if (meESCOLHAs) {
      meESCOLHAs->controle()->setObjectName(QStringLiteral("meESCOLHAs"));
      meESCOLHAs->controle()->setGeometry(8, 8, 418, 100);
    }
  }
}

TfrmMenLISTA* TfrmMenLISTA::garantir() { return garantirFORM(frmMenLISTA); }

// Stacks list, memo and buttons from the top down, each placed from the height of the one above.
void TfrmMenLISTA::rInicializar(const ArrayString& ESCOLHAs, const ArrayString& TEXTO) {
  if (!meESCOLHAs) {
    // Tries again for a control that the constructor could not get.
    if (const auto& fabrica = rUTILfabricaCONTROLES(); fabrica.Escolhas) {
      meESCOLHAs = fabrica.Escolhas(this);
      if (meESCOLHAs) meESCOLHAs->controle()->setObjectName(QStringLiteral("meESCOLHAs"));
    }
  }
  const int topoLISTA = 8;
  // Room for one line more than the choices, and at least five: three choices give 5, eight give
  // 9.
  const qint32 linhasLISTA = std::max<qint32>(5, qint32(ESCOLHAs.size()) + 1);
  const QFont fonteLISTA = meESCOLHAs ? meESCOLHAs->lista()->font() : font();
  const qint32 alturaLISTA = rUTILlarguraTEXTO(fonteLISTA, linhasLISTA);
  if (meESCOLHAs) {
    meESCOLHAs->rSet(ESCOLHAs);
    meESCOLHAs->controle()->setGeometry(8, topoLISTA, width() - 16, alturaLISTA);
    meESCOLHAs->controle()->show();
  }
  const int topoMEMO = topoLISTA + alturaLISTA + 9;
  // Serves as an estimate of the characters per memo line at this font size. At size 12, 120
  // characters in two entries give max(120 / 33, 1) = 3, and so a memo of four lines.
  const int divisor = FontSIZE == 12 ? 33 : FontSIZE == 10 ? 44 : 29;
  qint32 e = qint32(TEXTO.join(QString()).size()) / divisor;
  e = std::max<qint32>(e, qint32(TEXTO.size()) - 1);
  const qint32 alturaMEMO = rUTILlarguraTEXTO(Memo->font(), std::max<qint32>(2, e + 1));
  Memo->setGeometry(8, topoMEMO, width() - 16, alturaMEMO);
  TopBOTAO = topoMEMO + alturaMEMO + 9;
  resize(width(), 3 * BitBtnOK->height() + TopBOTAO);
  Memo->clear();
  Memo->setPlainText(TEXTO.join(QLatin1Char('\n')));
}

bool TfrmMenLISTA::rOKcancel(const ArrayString& ESCOLHAs, const ArrayString& TEXTO, ArrayString& RetornarESSEs,
                             bool ESCOLHERsoUM) {
  return okCANCELlista(this, ESCOLHAs, TEXTO, RetornarESSEs, ESCOLHERsoUM);
}

// Uses the shared form and lets several choices be ticked.
bool TfrmMenLISTA::rOKcancel(const ArrayString& ESCOLHAs, const ArrayString& TEXTO, ArrayString& RetornarESSEs) {
  return okCANCELlista(garantir(), ESCOLHAs, TEXTO, RetornarESSEs, false);
}
