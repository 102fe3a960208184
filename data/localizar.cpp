/*
 * Turns lists of field names and values into one search on a dataset and decides whether the row
 * found is acceptable. The helpers split or trim the lists so that a name and its value share the
 * same position. The locate then builds a reduced list for the search itself and keeps the full
 * one, normalised alike, to check the row afterwards.
 */
#include "data/localizar.h"

#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/dataset.h"

QString rValorNORMALIZADO(const QString& Tabela, const QString& Campo, const QString& Valor) {
  if (rUTILtipoDoCAMPO(Tabela, Campo) != QLatin1String("N")) return Valor;
  if (rUTILdecimaisCAMPO(Tabela, Campo) == 0) return QString::number(rUTILstrToINT(Valor));
  return rTextoREALcurto(rUTILstrToFLOAT(Valor));
}

void rParesDaLISTA(const QString& Campos, ArrayString& Nomes) { rUTILsplitPONTOvirgula(Campos, Nomes); }

void rParesINFOLocate(const ArrayString& INFOLocate, ArrayString& Campos, ArrayString& Contem) {
  Campos.clear();
  Contem.clear();
  // Even positions are names, odd ones values. An odd-sized list leaves the last name without a
  // value, so Campos can be one longer than Contem.
  for (qsizetype i = 0; i < INFOLocate.size(); ++i) (i % 2 == 0 ? Campos : Contem).append(INFOLocate.at(i));
}

void rParesPREENCHIDOs(ArrayString& Campos, ArrayString& Contem) {
  while (Contem.size() < Campos.size()) Contem << QString();
  Contem = Contem.mid(0, Campos.size());
  ArrayInteger removidos;
  rUTILtirarVAZIOs(Contem, removidos);
  // Uses the positions removed from Contem to keep the lists paired: A, B, C with 1, empty, 3
  // become A, C with 1, 3.
  rUTILremoverIndices(Campos, removidos);
}

bool rLocalizarCHAVE(TDataSet* Dataset, const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY,
                     const QString& Tabela, const TIPOfunctionBOOresultSTR& rFieldEXISTs) {
  if (!Dataset) return false;
  try {
    TLocateOptions opcoes = loCaseInsensitive;
    if (PartialKEY) opcoes |= loPartialKey;

    // Every field keeps a value (an empty one when the list of values is shorter).
    ArrayString campos = Campos, valores;
    for (qsizetype i = 0; i < campos.size(); ++i) valores.append(Contem.value(i));

    ArrayString buscaCAMPOs, buscaVALORES;
    for (qsizetype i = 0; i < campos.size(); ++i) {
      if (rUTILisEMPTY(valores.at(i))) continue;
      if (!rFieldEXISTs || !rFieldEXISTs(campos.at(i))) continue;
      buscaCAMPOs.append(campos.at(i));
      buscaVALORES.append(rValorNORMALIZADO(Tabela, campos.at(i), valores.at(i)));
    }
    for (qsizetype i = 0; i < campos.size(); ++i) valores[i] = rValorNORMALIZADO(Tabela, campos.at(i), valores.at(i));

    // Returns before Locate, so the cursor does not move when no pair is usable, which includes a
    // call without rFieldEXISTs.
    if (buscaCAMPOs.isEmpty()) return false;
    QVariantList procurados;
    for (const QString& v : std::as_const(buscaVALORES)) procurados.append(v);
    if (!Dataset->Locate(buscaCAMPOs.join(u';'), procurados, opcoes)) return false;
    if (PartialKEY) return true;

    // The found row must hold every pair, those left out of the search included.
    for (qsizetype i = 0; i < campos.size(); ++i) {
      const TField* f = Dataset->FindField(campos.at(i));
      // A field the dataset lacks rejects the row here, even though the search skipped it.
      if (!f || !rUTILigual(f->AsString(), valores.at(i))) return false;
    }
    return true;
  } catch (...) {
    return false;
  }
}
