/*
 * Saves and restores values on four separate stacks, one each for integers, reals, texts and
 * flags, which live in the system state. Every pop goes through one template that searches from
 * the top, so the same ID may be pushed repeatedly: X pushed as 1 and then 2 comes back as 2, then
 * 1.
 */
#include "core/estado/pilhas.h"

#include "core/estado/state.h"

namespace {

const QString IDauto = QStringLiteral("POPautoNAME");

// Takes the topmost entry of the ID; answers whether there was one.
template <class Pilha, class T, class Campo>
bool tirar(Pilha& pilha, const QString& ID, T& valor, Campo campo) {
  for (qsizetype i = pilha.size() - 1; i >= 0; --i) {
    if (pilha[i].ID != ID) continue;
    valor = pilha[i].*campo;
    // Clearing the ID hides a taken entry from later searches for it without moving the entries
    // above; only a top entry is really removed.
    pilha[i].ID.clear();
    if (i == pilha.size() - 1) pilha.removeLast();
    return true;
  }
  return false;
}

}  // namespace

void rUTILpushINT(const QString& ID, qint32 Valor) { PilhaINTEIROsys.append({Valor, ID}); }
void rUTILpushSTR(const QString& ID, const QString& Texto) { PilhaTEXTOsys.append({Texto, ID}); }
void rUTILpushBOO(const QString& ID, bool Flag) { PilhaFLAGsys.append({Flag, ID}); }

void rUTILpushINTauto(qint32 Valor) { rUTILpushINT(IDauto, Valor); }

qint32 rUTILpopINTauto() {
  qint32 v = 0;
  return rUTILpopINT(IDauto, v);
}

// A stored 0 and a missing entry both answer 0. Only Valor tells them apart, since it is written
// just when an entry was found.
qint32 rUTILpopINT(const QString& ID, qint32& Valor) {
  qint32 v = 0;
  if (!tirar(PilhaINTEIROsys, ID, v, &REGpopPUSHinteger::NUMERO)) return 0;
  Valor = v;
  return v;
}

double rUTILpopREAL(double& Valor, const QString& ID) {
  double v = 0;
  if (!tirar(PilhaREALsys, ID, v, &REGpopPUSHreal::NUMERO)) return 0;
  Valor = v;
  return v;
}

void rUTILpopSTR(const QString& ID, QString& Valor, QString& Resultado) {
  QString v;
  if (!tirar(PilhaTEXTOsys, ID, v, &REGpopPUSHstring::TEXTO)) {
    Resultado.clear();
    return;
  }
  Valor = v;
  Resultado = v;
}

// A missing entry answers true, unlike the numeric pops, so a false result means that a false was
// really stored.
bool rUTILpopBOO(const QString& ID, bool& Flag) {
  bool v = false;
  if (!tirar(PilhaFLAGsys, ID, v, &regPOPpushBOOLEAN::FLAG)) return true;
  Flag = v;
  return v;
}

// Each stack is searched on its own, so an ID pushed only as text changes AsString and leaves the
// other three fields alone.
void rUTILpopTUDO(const QString& ID, BasicTIPOs& Valores) {
  QString s;
  if (tirar(PilhaTEXTOsys, ID, s, &REGpopPUSHstring::TEXTO)) Valores.AsString = s;
  qint32 i = 0;
  if (tirar(PilhaINTEIROsys, ID, i, &REGpopPUSHinteger::NUMERO)) Valores.AsInteger = i;
  double r = 0;
  if (tirar(PilhaREALsys, ID, r, &REGpopPUSHreal::NUMERO)) Valores.AsFloat = r;
  bool b = false;
  if (tirar(PilhaFLAGsys, ID, b, &regPOPpushBOOLEAN::FLAG)) Valores.AsBOO = b;
}
