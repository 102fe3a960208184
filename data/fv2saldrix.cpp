/*
 * Turns an insert into an update of a record already in the table: the number is looked up, the
 * edit-bar slot takes it with a fresh key, then the fields are written.
 */
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/fv2.h"
#include "data/leitura.h"

bool ServicosSALDRIXsys = false;

QString TfV2::rInsertSOBREplaceholder(const QString& Tabela, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                                      bool& Feito) {
  Feito = false;
  if (EPCAsys.isEmpty() || EPCAatualSYS < 0 || EPCAatualSYS >= EPCAsys.size()) return QString();
  QString numero;
  try {
    // A failed read raises here and ends like a missing placeholder: Feito stays false and the
    // slot is untouched.
    numero = rNumREGISTRO(Tabela, PlaceholderUNIVERSALsys);
  } catch (...) {
    return QString();
  }
  if (numero.trimmed().isEmpty()) return QString();
  Feito = true;
  QString chave;
  rUTILnovoGUID(chave);
  regEPCA& slot = EPCAsys[EPCAatualSYS];
  slot.IdentificadorUNIVERSAL = chave;
  slot.NumREGISTRO = numero;
  ArrayString campos = CAMPOs;
  // Padded with empty values, so three names with two values still leave valores[2] to assign
  // below.
  ArrayString valores = CONTEUDOs;
  while (valores.size() < campos.size()) valores << QString();
  bool temCHAVE = false;
  for (qint32 i = 0; i < campos.size(); ++i)
    if (rUTILigual(campos[i], QStringLiteral("IdentificadorUNIVERSAL"))) {
      valores[i] = chave;
      temCHAVE = true;
    }
  if (!temCHAVE) {
    campos << QStringLiteral("IdentificadorUNIVERSAL");
    valores << chave;
  }
  // Found by the old key while the fields carry the new one; the key is returned even when this
  // fails, so only GravacaoOK tells.
  GravacaoOK = rUpdate(PlaceholderUNIVERSALsys, Tabela, campos, valores);
  return chave;
}
