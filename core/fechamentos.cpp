#include "core/fechamentos.h"

#include <QList>

namespace {

struct Fechamento {
  qint64 numero = 0;
  bool conexao = false;
  qint32 servidor = 0;
  const void* dono = nullptr;
  TipoProcedure fechar;
};

QList<Fechamento>& lista() {
  static QList<Fechamento> entradas;
  return entradas;
}

qint64 ultimoNumero = 0;

qint64 registrar(Fechamento f) {
  f.numero = ++ultimoNumero;
  lista().append(std::move(f));
  return ultimoNumero;
}

// The entry of that number as it is now: a close may remove or add entries.
const Fechamento* achar(qint64 numero) {
  for (const Fechamento& f : std::as_const(lista()))
    if (f.numero == numero) return &f;
  return nullptr;
}

// The numbers of the entries of one kind (and server), taken before any runs.
QList<qint64> numeros(bool conexao, qint32 servidor) {
  QList<qint64> n;
  for (const Fechamento& f : std::as_const(lista()))
    if (f.conexao == conexao && (!conexao || f.servidor == servidor)) n.append(f.numero);
  return n;
}

} // namespace

qint64 rUTILregistrarDATASET(const TipoProcedure& Fechar, const void* Dono) {
  return registrar({0, false, 0, Dono, Fechar});
}

qint64 rUTILregistrarCONEXAO(qint32 Servidor, const TipoProcedure& Desconectar, const void* Dono) {
  return registrar({0, true, Servidor, Dono, Desconectar});
}

void rUTILremoverFECHAMENTO(qint64 Numero) {
  lista().removeIf([Numero](const Fechamento& f) { return f.numero == Numero; });
}

void rUTILremoverFECHAMENTOsDE(const void* Dono) {
  if (!Dono) return;
  lista().removeIf([Dono](const Fechamento& f) { return f.dono == Dono; });
}

void rUTILfecharDATASETsREGISTRADOs() {
  for (qint64 n : numeros(false, 0)) {
    const Fechamento* f = achar(n);
    if (!f || !f->fechar) continue;
    const TipoProcedure fechar = f->fechar;  // the call may change the list
    try {
      fechar();
    } catch (...) {
      // A dataset that cannot close does not keep the others open.
    }
  }
}

bool rUTILfecharCONEXOEsREGISTRADAs(qint32 Servidor) {
  const QList<qint64> n = numeros(true, Servidor);
  for (qint64 numero : n) {
    const Fechamento* f = achar(numero);
    if (!f || !f->fechar) continue;
    const TipoProcedure fechar = f->fechar;
    fechar();
  }
  return !n.isEmpty();
}

qint32 rUTILquantosDATASETsREGISTRADOs() {
  return static_cast<qint32>(numeros(false, 0).size());
}

qint32 rUTILquantasCONEXOEsREGISTRADAs() {
  qint32 n = 0;
  for (const Fechamento& f : std::as_const(lista()))
    if (f.conexao) ++n;
  return n;
}

void rUTILlimparFECHAMENTOs() { lista().clear(); }
