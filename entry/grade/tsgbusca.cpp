// The lookup fill of the string grid: a code typed in a row is looked up in the
// reference table (by the index's fields, or crosswise by the alternative keys) and
// the record found fills the row's columns as the table stores them. A look-up that
// could not read fills nothing, leaves nothing of the row's former record and is looked
// up again before a save.
#include "app/fv1.h"
#include "core/texto/lists.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/logentrada.h"
#include "entry/grade/tsg.h"

#include <utility>

namespace {

ArrayString outrasCHAVEs(const QString& OutrasChavesDIGITE) {
  ArrayString outras;
  rUTILsplit(outras, OutrasChavesDIGITE, QStringLiteral(";"));
  for (QString& o : outras) o = o.trimmed();
  outras.removeAll(QString());
  return outras;
}

// The fields a row is looked up by: the alternative keys, else the index's fields.
ArrayString camposCHAVE(const QString& TabelaDIGITE, const ArrayString& Outras) {
  if (!Outras.isEmpty()) return Outras;
  ArrayString campos;
  rUTILorderBYdoSQL(TabelaDIGITE, campos);
  for (QString& c : campos) c = c.trimmed();
  campos.removeAll(QString());
  return campos;
}

}  // namespace

QString TSG::rChaveBUSCA(qint32 nlRow) const {
  QStringList valores;
  bool algum = false;
  for (const QString& c : camposCHAVE(TabelaDIGITE, outrasCHAVEs(OutrasChavesDIGITE))) {
    const QString v = rUTILmaiusculo(rGetCELL(nlRow, c).trimmed());
    algum = algum || !rUTILisEMPTY(v);
    valores << v;
  }
  return algum ? valores.join(QChar(u'\x1f')) : QString();
}

bool TSG::rColunaDAchaveBUSCA(qint32 nlCol) const {
  if (TabelaDIGITE.trimmed().isEmpty() || nlCol < 0 || nlCol >= COLUNAs.size()) return false;
  return rUTILindexOFsemESPACO(COLUNAs[nlCol].CAMPO, camposCHAVE(TabelaDIGITE, outrasCHAVEs(OutrasChavesDIGITE)));
}

bool TSG::rBuscaPREENCHE() {
  if (TabelaDIGITE.trimmed().isEmpty()) return false;
  if (!fV1 || !fV1->QsSG) {
    rServicoAUSENTE("módulo de dados");
    return false;
  }
  return rBuscarLINHA(std::clamp(Row(), RowINI, std::max(RowINI, RowFIM))) == BuscaLINHA::Achou;
}

TSG::BuscaLINHA TSG::rBuscarLINHA(qint32 linha) {
  const ArrayString outras = outrasCHAVEs(OutrasChavesDIGITE);
  const QString chaveLINHA = rChaveBUSCA(linha);

  bool achou = false;
  // A statement that failed is no "not found". By the index it could not read; among the
  // alternative keys a value may only be of another type than a key's field (a text tried
  // on a number field), so the next key is tried: it could not read when the connection
  // was lost, or when no key was read at all.
  bool falhou = false, leu = false;
  if (outras.isEmpty()) {
    const ArrayString campos = camposCHAVE(TabelaDIGITE, outras);
    ArrayString valores;
    bool todos = !campos.isEmpty();
    for (const QString& c : std::as_const(campos)) {
      const QString v = rGetCELL(linha, c);
      if (rUTILisEMPTY(v)) todos = false;
      valores << v;
    }
    if (todos) {
      const quint64 marca = rMarcaFALHAS();
      try {
        achou = fV1->rQsLOCATE(*fV1->QsSG, TabelaDIGITE, campos, valores);
      } catch (...) {
        achou = false;
      }
      falhou = !achou && (fV1->rFalhouLOCATE() || rFalhouDESDE(marca));
      leu = !falhou;
    }
  } else {
    for (const QString& ki : std::as_const(outras)) {
      const QString valor = rGetCELL(linha, ki);
      if (rUTILisEMPTY(valor)) continue;
      for (const QString& kj : std::as_const(outras)) {
        const quint64 marca = rMarcaFALHAS();
        try {
          achou = fV1->rQsLOCATE(*fV1->QsSG, TabelaDIGITE, kj, valor);
        } catch (...) {
          achou = false;
        }
        if (achou) break;
        if (fV1->rFalhouLOCATE() || rFalhouDESDE(marca)) {
          falhou = true;
          if (rFalhouPORconexao()) break;
        } else {
          leu = true;
        }
      }
      if (achou || (falhou && rFalhouPORconexao())) break;
    }
  }
  const bool naoLIDA = !achou && falhou && (!leu || rFalhouPORconexao());

  // The columns the record found fills.
  ArrayString campos;
  for (qint32 c = 0; c < COLUNAs.size(); ++c) {
    const regCOLUNAs& col = COLUNAs[c];
    if (!col.BuscaPREENCHE) continue;
    if (c == 0 && rUTILigual(col.CAMPO, QStringLiteral("ITEM"))) continue;
    if (col.SoVazioOUnovoBUSCA && rUTILnotEMPTY(Cells(c, linha)) &&
        !(!outras.isEmpty() && rUTILindexOFsemESPACO(col.CAMPO, outras)))
      continue;
    campos << col.CAMPO;
  }

  if (naoLIDA) {
    // What the record would have written goes: nothing of the row's former record stays
    // beside the key typed, which the row keeps to be looked up again.
    const ArrayString chave = camposCHAVE(TabelaDIGITE, outras);
    ArrayString esvaziar;
    for (const QString& c : std::as_const(campos))
      if (!rUTILindexOFsemESPACO(c, chave)) esvaziar << c;
    rSetCAMPOs(linha, esvaziar, ArrayString(esvaziar.size()));
    if (!chaveLINHA.isEmpty()) BuscasNAOlidas.insert(chaveLINHA);
    rAvisarSEMresposta();
    return BuscaLINHA::Falhou;
  }
  // Looked up: the key is no longer pending, unless another row still holds it.
  if (!chaveLINHA.isEmpty() && BuscasNAOlidas.contains(chaveLINHA)) {
    bool outra = false;
    for (qint32 r = RowINI; r <= RowFIM && !outra; ++r) outra = r != linha && rChaveBUSCA(r) == chaveLINHA;
    if (!outra) BuscasNAOlidas.remove(chaveLINHA);
  }
  if (!achou) return BuscaLINHA::NaoACHOU;

  ArrayString valores;
  fV1->QsSG->rConteudoDOScamposSOexiste(campos, valores);
  rSetCAMPOs(linha, campos, valores);
  if (BuscaPREENCHEm) BuscaPREENCHEm();
  return BuscaLINHA::Achou;
}

bool TSG::rBuscasCONFERIDAs() {
  if (BuscasNAOlidas.isEmpty()) return true;
  if (TabelaDIGITE.trimmed().isEmpty() || !fV1 || !fV1->QsSG) {
    BuscasNAOlidas.clear();
    return true;
  }
  const QSet<QString> notadas = std::exchange(BuscasNAOlidas, {});
  const qint32 col = Col(), row = Row();
  const bool eventos = EventosLIGADOS;
  // The row looked up is the current one (the fill's hook reads it), selected quietly.
  const auto selecionar = [&](qint32 r) {
    rOffEVENTOs();
    rSelecionar(col, r);
    if (eventos) rOnEVENTOs();
  };
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    const QString chave = rChaveBUSCA(r);
    if (chave.isEmpty() || !notadas.contains(chave)) continue;
    selecionar(r);
    if (rBuscarLINHA(r) == BuscaLINHA::Falhou) {
      // Still not read: the row stays selected, every key noted stays pending.
      BuscasNAOlidas.unite(notadas);
      return false;
    }
  }
  selecionar(row);
  return true;
}
