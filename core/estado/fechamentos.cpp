/*
 * Holds the close routines of the connections in one list, oldest first, each under a rising
 * number that identifies it for removal. Closing a server works from a copy of its numbers, so the
 * routines may change the list while they run.
 */
#include "core/estado/fechamentos.h"

#include <QList>

namespace {

struct Conexao {
  qint64 numero = 0;
  qint32 servidor = 0;
  const void* dono = nullptr;
  TipoProcedure fechar;
};

QList<Conexao>& lista() {
  static QList<Conexao> entradas;
  return entradas;
}

qint64 ultimoNumero = 0;

}  // namespace

qint64 rUTILregistrarCONEXAO(qint32 Servidor, const TipoProcedure& Desconectar, const void* Dono) {
  lista().append({++ultimoNumero, Servidor, Dono, Desconectar});
  return ultimoNumero;
}

void rUTILremoverCONEXAO(qint64 Numero) {
  lista().removeIf([Numero](const Conexao& c) { return c.numero == Numero; });
}

void rUTILremoverCONEXOEsDE(const void* Dono) {
  // Null is the default owner, so without this test the call would remove every entry registered
  // without one.
  if (!Dono) return;
  lista().removeIf([Dono](const Conexao& c) { return c.dono == Dono; });
}

bool rUTILfecharCONEXOEsREGISTRADAs(qint32 Servidor) {
  // The numbers first: a close may add or remove entries.
  QList<qint64> numeros;
  for (const Conexao& c : std::as_const(lista()))
    if (c.servidor == Servidor) numeros.append(c.numero);
  for (qint64 numero : std::as_const(numeros)) {
    // Looked up again by number and copied: an entry removed by an earlier close is skipped, and a
    // routine that removes its own entry keeps running from the copy.
    TipoProcedure fechar;
    for (const Conexao& c : std::as_const(lista()))
      if (c.numero == numero) fechar = c.fechar;
    // An exception leaves from here, and the closes after it do not run.
    if (fechar) fechar();
  }
  return !numeros.isEmpty();
}

qint32 rUTILquantasCONEXOEsREGISTRADAs() { return static_cast<qint32>(lista().size()); }
