// Values only the table component reads its own way; the rest is the shared reading
// side (data/leitura.h) under the table's rules.
#include "data/tts.h"

#include "core/texto/convert.h"
#include "core/texto/texttools.h"
#include "core/texto/textcase.h"
#include "data/dataset.h"

#include <cmath>

QString TTs::rAsString(const QString& Campo, qint32 TamMAX) { return rUTILleft(rAsString(Campo), TamMAX); }

QString TTs::rAsString(qint32 TamFIXO, const QString& Campo) {
  // Pads first and cuts afterwards, so the result has exactly TamFIXO characters: with 5, "ab"
  // gets three spaces and "abcdefg" becomes "abcde". A negative size adds no padding.
  return rUTILleft(rAsString(Campo) + QString(qMax(TamFIXO, 0), u' '), TamFIXO);
}

QString TTs::rAsString(bool OrNULL, const QString& Campo) {
  // The field is asked for first, so one the table lacks reads as an empty text.
  const QString texto = rFieldEXISTs(Campo) ? rAsString(Campo) : QString();
  if (OrNULL && rUTILisEMPTY(texto) && rUTILdataINVALIDA(texto)) return QStringLiteral("NULL");
  return texto;
}

QString TTs::rAsQuotedSTR(const QString& CAMPO) {
  QString t = rAsString(CAMPO);
  // A quote inside the text is doubled, as SQL expects within a literal: D'Avila becomes
  // 'D''Avila'.
  return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString TTs::rAsQuotedSTR2(const QString& CAMPO) { return u'"' + rAsString(CAMPO) + u'"'; }

QString TTs::rAsFLOATmySQL(const QString& CAMPO) {
  QString t = rUTILnumeroTEXTO(rAsString(CAMPO));
  if (rUTILisEMPTY(t)) return QStringLiteral("0");
  // SQL takes a point as the decimal mark whatever the system shows: "12,5" becomes "12.5".
  return t.replace(u',', u'.');
}

double TTs::rAsFLOAT(double MenosESSE, const QString& CAMPO) {
  // A field that cannot be read as a number gives 0, not the negative of MenosESSE.
  try {
    return rAsFloat(CAMPO) - MenosESSE;
  } catch (...) {
    return 0;
  }
}

qint32 TTs::rAsIntegerMAX(const QString& CAMPO, const QString& CampoCHAVE, const QString& ConteudoCHAVE) {
  // This value is the answer when there is no dataset or no record matches.
  qint32 maior = -987654321;
  bool achou = false;
  TDataSet* d = rDataSET();
  if (!d) return maior;
  // The pass moves the cursor and leaves it past the last record.
  rFirst();
  while (!d->Eof()) {
    if (rUTILigual(rAsString(CampoCHAVE), ConteudoCHAVE)) {
      const qint32 v = rAsInteger(CAMPO);
      // achou makes the first match count whatever its value, even one below the starting number.
      if (!achou || v > maior) maior = v;
      achou = true;
    }
    rNext();
  }
  return maior;
}

namespace {

// The minutes of the day of a date-time value.
qint32 minutosDOdia(TDateTime valor) {
  const double fracao = std::abs(valor - std::floor(valor));
  // Rounds to the nearest minute, since a time kept as a fraction is seldom exact. The remainder
  // brings a full day back to 0: 23:59:40 rounds to 1440 minutes and gives 0, not hour 24.
  return qint32(std::llround(fracao * 24 * 60)) % (24 * 60);
}

}  // namespace

qint32 TTs::rAsHoras(const QString& Campo) {
  if (!rUTILnotEMPTY(rAsString(Campo))) return 0;
  // At 10:30 the day has 630 minutes: 630 / 60 gives 10 here, and 630 % 60 gives 30 in rAsMinutos.
  // An empty field gives 0, the same as midnight.
  return minutosDOdia(rAsDateTIME(Campo)) / 60;
}

qint32 TTs::rAsMinutos(const QString& Campo) {
  if (!rUTILnotEMPTY(rAsString(Campo))) return 0;
  return minutosDOdia(rAsDateTIME(Campo)) % 60;
}

bool TTs::eIsEMPTY(const QString& CAMPO) { return rUTILisEMPTY(rAsString(CAMPO)); }

bool TTs::eNotEMPTY(const QString& CAMPO) { return rUTILnotEMPTY(rAsString(CAMPO)); }

ArrayString TTs::rGetCAMPOs() {
  ArrayString r;
  if (TDataSet* d = rDataSET())
    for (const TField* f : d->Fields())
      if (!rUTILigual(f->FieldName, QStringLiteral("NumREGISTRO"))) r << f->FieldName;
  return r;
}

void TTs::rContemCHAVE(ArrayString& CONTEUDOs) {
  CONTEUDOs.clear();
  ArrayString chave;
  rCamposCHAVE(chave);
  // Key fields the table lacks are left out, so the list can be shorter than the key and its
  // positions need not match it.
  for (const QString& c : chave)
    if (rFieldEXISTs(c)) CONTEUDOs << rAsString(c);
}

AArrayString TTs::rGetTABELA(const ArrayString& CAMPOs) {
  AArrayString r;
  TDataSet* d = rDataSET();
  if (!d) return r;
  rFirst();
  while (!d->Eof()) {
    ArrayString linha;
    // Names and values alternate within a row, {"A", "1", "B", "2"}, the form the operations that
    // take pairs expect.
    for (const QString& c : CAMPOs) linha << c << rAsString(c);
    r << linha;
    rNext();
  }
  return r;
}
