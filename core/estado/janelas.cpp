/*
 * Passes questions about windows to the hooks a program has installed. Each hook is tested before
 * its call, and an empty one gives the windowless answer instead.
 */
#include "core/estado/janelas.h"

#include <QGuiApplication>
#include <QObject>

GanchosJANELAS& rGanchosJANELAS() {
  static GanchosJANELAS ganchos;
  return ganchos;
}

QList<QObject*> rUTILjanelasPRINCIPAIS() {
  const GanchosJANELAS& g = rGanchosJANELAS();
  return g.JanelasPRINCIPAIS ? g.JanelasPRINCIPAIS() : QList<QObject*>();
}

QObject* rUTILjanelaDE(QObject* Controle) {
  const GanchosJANELAS& g = rGanchosJANELAS();
  if (g.JanelaDE) return g.JanelaDE(Controle);
  // Without the hook, the climb ends at the object that has no parent; a null control answers
  // null.
  QObject* topo = Controle;
  while (topo && topo->parent()) topo = topo->parent();
  return topo;
}

void rUTILtrazerPARAfrente(QObject* Janela) {
  const GanchosJANELAS& g = rGanchosJANELAS();
  if (Janela && g.TrazerPARAfrente) g.TrazerPARAfrente(Janela);
}

qint32 rUTILlinhasGRADE(const QObject* Grade) {
  const GanchosJANELAS& g = rGanchosJANELAS();
  return Grade && g.LinhasGRADE ? g.LinhasGRADE(Grade) : 0;
}

QObject* rUTILcontroleEMfoco() {
  const GanchosJANELAS& g = rGanchosJANELAS();
  if (g.ControleEMfoco) return g.ControleEMfoco();
  // Only a QGuiApplication has a focus object. Under a plain QCoreApplication, or with no
  // application at all, the cast gives null and so does the answer.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::focusObject() : nullptr;
}
