/*
 * Routes OK message boxes to whatever object has been installed to show them, or to the presenter
 * when there is none. The fixed-size calls differ only in the box and in whether they wait, and
 * they meet in one helper; the plain information box makes the same choice by itself.
 */
#include "core/mensagens/caixas.h"

#include "platform/presenter.h"

#include <QCoreApplication>

namespace {

// Borrowed, and null until installed: its owner must install nullptr before destroying it, or
// later boxes would call through a dead pointer.
MostradorCAIXAS* mostrador = nullptr;

// The box put to the presenter alone: what the user would have been asked.
void apresentarSEMforma(const QString& tipo, const QString& titulo, const QString& texto) {
  platform::PromptRequest pedido;
  pedido.kind = tipo;
  pedido.caption = titulo;
  pedido.text = texto;
  pedido.buttons = {QStringLiteral("OK")};
  platform::presenter().present(pedido, {});
}

void mostrar(CaixaFIXA caixa, const QString& texto, bool esperar) {
  if (mostrador) {
    mostrador->rMostrar(caixa, texto, esperar);
    return;
  }
  // With no forms there is no window to leave open, so a box nobody waits for is dropped.
  if (!esperar) return;
  QString t = texto;
  // Pairs go before lone returns: the other way round "\r\n" would become two line breaks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  apresentarSEMforma(QStringLiteral("aviso"), CaptionBOXsys, t);
}

}  // namespace

void rInstalarCAIXAS(MostradorCAIXAS* Mostrador) { mostrador = Mostrador; }

void rMenSmallAVISO(const QString& Texto) { mostrar(CaixaFIXA::Small, Texto, true); }
void rMenBIGaviso(const QString& Texto) { mostrar(CaixaFIXA::BIG, Texto, true); }
void rMenBIG2aviso(const QString& Texto) { mostrar(CaixaFIXA::BIG2, Texto, true); }
void rMenBIG4aviso(const QString& Texto) { mostrar(CaixaFIXA::BIG4, Texto, true); }

void rMenSmallMOSTRAR(const QString& Texto, bool Esperar) { mostrar(CaixaFIXA::Small, Texto, Esperar); }
void rMenBIGmostrar(const QString& Texto, bool Esperar) { mostrar(CaixaFIXA::BIG, Texto, Esperar); }
void rMenBIG2mostrar(const QString& Texto, bool Esperar) { mostrar(CaixaFIXA::BIG2, Texto, Esperar); }
void rMenBIG4mostrar(const QString& Texto, bool Esperar) { mostrar(CaixaFIXA::BIG4, Texto, Esperar); }

void rEsconderCAIXA(CaixaFIXA Caixa) {
  if (mostrador) mostrador->rEsconder(Caixa);
}

void rUTILmostrarMENSAGEM(const QString& Texto) {
  if (mostrador) {
    mostrador->rInformar(Texto);
    return;
  }
  apresentarSEMforma(QStringLiteral("informacao"), QCoreApplication::applicationName(), Texto);
}
