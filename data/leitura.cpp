/*
 * Gives typed, masked and summed access to the rows of whatever dataset the component supplies
 * through rDataSET. A field name passes through rNomeCAMPO and the dataset's field lookup, and the
 * text, number or date of the current row comes back, with empty or failing reads settled by each
 * member or by Regras. The column members walk the same dataset cursor with rFirst, rNotEOF and
 * rNext, so they change the current row as a side effect. Catalogue data supplies labels and
 * masks, matched to the dataset by field name.
 */
#include "data/leitura.h"

#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/dataset.h"
#include "platform/ansi.h"

namespace {

// Joins in rAsString(CAMPOs) and splits in the short rAsSEPARA, so a text joined here can be taken
// apart by position. Changing it affects both directions.
const QString PontoMEIO = QStringLiteral(" \u00B7 ");
// With the escapes resolved this is four characters: backslash, two equals signs, backslash.
const QString SeparadorARRAY = QStringLiteral("\\==\\");
const QString TresESPACOsDUROs = QStringLiteral("\u00A0\u00A0\u00A0");
// Starting value of rGetCOLmax, and so its answer for a column without rows.
constexpr double InicioMAXIMO = -987654321;

// Shifts only A to Z, by 32 (A is 65, a is 97). Accented letters keep their case, which
// QString::toLower would not do.
QString asciiMINUSCULO(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
  return r;
}

// The lines of a text as a list of lines takes them: CR, LF and CR LF end a line, and a
// break at the very end adds no empty line.
ArrayString linhasDOtexto(const QString& s) {
  ArrayString linhas;
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (c != u'\r' && c != u'\n') continue;
    linhas << s.mid(inicio, i - inicio);
    // Steps over the LF of a CR LF pair, so that the pair ends one line. In "a\r\nb" the next line
    // starts at 3; without the step the LF would add an empty line between a and b.
    if (c == u'\r' && i + 1 < s.size() && s.at(i + 1) == u'\n') ++i;
    inicio = i + 1;
  }
  // Keeps a last line that has no break after it. For "a\n" inicio is already 2, the size, and
  // nothing is added.
  if (inicio < s.size()) linhas << s.mid(inicio);
  return linhas;
}

QString mascaraNUMERO(qint32 TAMANHO, qint32 DECIMAIS) {
  return rUTILmascaraCAMPO(QStringLiteral("N"), TAMANHO, DECIMAIS);
}

QString formatarTEXTO(const QString& texto, const QString& mascara) {
  return rUTILformatNUMERO(texto, mascara, false, true);
}

QString formatarREAL(double valor, const QString& mascara) { return rUTILformatREAL(mascara, false, true, valor); }

// Gives a pointer into the catalogue itself, not to be freed. TabelasSYS is indexed without a
// range test of its own, so rUTILindexCAMPO must answer below 0 for a table number such as -1.
const InfoField* campoDOcatalogo(qint32 tabela, const QString& campo) {
  const qint32 i = rUTILindexCAMPO(tabela, campo);
  return i < 0 ? nullptr : &TabelasSYS[tabela].CAMPOS[i];
}

}  // namespace

bool TLeituraDADOS::rLocalizarPARES(const ArrayString&) { return false; }

QString TLeituraDADOS::rNomeCAMPO(const QString& Campo) const {
  return Regras.NomeMAIUSCULO ? rUTILmaiusculoASCII(Campo) : Campo;
}

// Null means only that there is no dataset. A name the dataset lacks raises instead, so the null
// tests of the callers do not hide a wrong name.
TField* TLeituraDADOS::rCampoLEITURA(const QString& Campo) {
  TDataSet* d = rDataSET();
  return d ? d->FieldByName(rNomeCAMPO(Campo)) : nullptr;
}

// ---------------------------------------------------------------------------
// One field

QString TLeituraDADOS::rAsString(const QString& Campo) {
  const TField* f = rCampoLEITURA(Campo);
  return f ? f->AsString() : QString();
}

// With the rule on, a false flag, a missing field and a failed read all fall through to the one
// empty return at the end.
QString TLeituraDADOS::rAsString(const QString& Campo, bool OrEMPTY) {
  if (!Regras.OrEMPTYconsultado) return rAsString(Campo);
  try {
    if (OrEMPTY && rFieldEXISTs(Campo)) return rAsString(Campo);
  } catch (const std::exception&) {
  }
  return QString();
}

QString TLeituraDADOS::rAsEXISTs(const QString& CAMPO) { return rFieldEXISTs(CAMPO) ? rAsString(CAMPO) : QString(); }

QString TLeituraDADOS::rAsStringOrESSE(const QString& Campo, const QString& ESSE) {
  try {
    const QString s = rAsString(Campo);
    return rUTILisEMPTY(s) ? ESSE : s;
  } catch (const std::exception&) {
    // The bare throw passes on the same exception, so a caller can still catch it by its own type.
    if (!Regras.OrESSEsemERRO) throw;
    return ESSE;
  }
}

// Differs from rAsString only for texts that hold characters yet count as empty by rUTILisEMPTY.
QString TLeituraDADOS::rAsStringOrVAZIO(const QString& Campo) {
  const QString s = rAsString(Campo);
  return rUTILisEMPTY(s) ? QString() : s;
}

QString TLeituraDADOS::rAsStringOrZERO(const QString& Campo) {
  const QString s = rAsString(Campo);
  return rUTILisEMPTY(s) ? QStringLiteral("0") : s;
}

QString TLeituraDADOS::rAsNUMERO(const QString& CAMPO) { return rUTILsoNUMEROs(rAsString(CAMPO)); }

QString TLeituraDADOS::rAsCHARsNFe(const QString& CAMPO) { return rUTILtextoNFe(rAsString(CAMPO)); }

QChar TLeituraDADOS::rAsCHAR(const QString& CAMPO) {
  try {
    const QString s = rAsString(CAMPO);
    // The empty test must come first, because at(0) requires at least one character.
    return s.isEmpty() ? QChar(0) : s.at(0);
  } catch (const std::exception&) {
    return QChar(0);
  }
}

QString TLeituraDADOS::rLowerCASE(const QString& CAMPO) { return asciiMINUSCULO(rAsString(CAMPO)); }

QString TLeituraDADOS::rAsLowerCASE(const QString& CAMPO) { return rLowerCASE(CAMPO); }

QString TLeituraDADOS::rAsLowerCASE(const QString& CAMPO, bool PrimeiroUPPER) {
  QString s = rLowerCASE(CAMPO);
  // Both case changes touch ASCII letters only: "JOÃO" is first "joÃo" and then "JoÃo".
  if (PrimeiroUPPER && !s.isEmpty()) s.replace(0, 1, rUTILmaiusculoASCII(s.left(1)));
  return s;
}

QString TLeituraDADOS::rAsSEPARA(const QString& CAMPO, const QString& SEPARADOR, qint32 qITEM) {
  try {
    ArrayString pecas;
    rUTILsplit(pecas, rAsString(CAMPO), SEPARADOR);
    // value gives an empty text for a position outside the list, negative ones included, where at
    // would be out of range. "a · b" split at the middle dot gives "b" for position 1.
    return pecas.value(qITEM);
  } catch (const std::exception&) {
    return QString();
  }
}

QString TLeituraDADOS::rAsSEPARA(const QString& CAMPO, qint32 qITEM) { return rAsSEPARA(CAMPO, PontoMEIO, qITEM); }

QString TLeituraDADOS::rAsStringBLOB(const QString& CAMPO) {
  try {
    const TField* f = rCampoLEITURA(CAMPO);
    if (!f) return QString();
    // A text field already delivers decoded text; only raw bytes have to go through the ANSI
    // conversion.
    if (f->IsText()) return f->AsString();
    return platform::fromAnsi(f->AsBytes());
  } catch (const std::exception&) {
    return QString();
  }
}

QString TLeituraDADOS::rAsMEMO(const QString& CAMPO) { return rAsString(CAMPO); }

// ---------------------------------------------------------------------------
// Several fields

QString TLeituraDADOS::rAsString(const ArrayString& CAMPOs) { return rAsARRAY(CAMPOs).join(PontoMEIO); }

QString TLeituraDADOS::rAsString(const ArrayString& CAMPOs, const QString& SEPARADOR) {
  QString s;
  for (const QString& c : CAMPOs) s += rAsString(c) + SEPARADOR;
  // For values A and B and separator "; " the loop builds "A; B; " and this leaves "A; B". With no
  // fields s is empty and nothing is cut. An empty value still keeps its separator, so positions
  // are preserved.
  s.chop(qMin(s.size(), SEPARADOR.size()));
  return s;
}

QString TLeituraDADOS::rSomarCAMPOs(const ArrayString& CAMPOs) { return rAsARRAY(CAMPOs).join(QString()); }

void TLeituraDADOS::rAsARRAY(const ArrayString& CAMPOs, ArrayString& CONTEUDOs) {
  // Collecting in a local array leaves CONTEUDOs untouched when a field raises, and lets a caller
  // pass the same array for names and results.
  ArrayString valores;
  for (const QString& c : CAMPOs) valores << rAsString(c);
  CONTEUDOs = valores;
}

ArrayString TLeituraDADOS::rAsARRAY(const ArrayString& CAMPOs) {
  ArrayString valores;
  rAsARRAY(CAMPOs, valores);
  return valores;
}

void TLeituraDADOS::rAsARRAY(const QString& CAMPO, ArrayString& CONTEUDOs) {
  const QString s = rAsString(CAMPO);
  rUTILsplit(CONTEUDOs, s, SeparadorARRAY);
}

// ---------------------------------------------------------------------------
// Memo fields

void TLeituraDADOS::rAsMEMO(const QString& CAMPO, ArrayString& LINHAs) {
  try {
    LINHAs = linhasDOtexto(rAsString(CAMPO));
  } catch (const std::exception&) {
    // Without this a failed read would leave the caller with the lines of an earlier one.
    LINHAs.clear();
  }
}

void TLeituraDADOS::rAsMEMOnotEMPTY(const QString& CAMPO, ArrayString& CONTEUDOs) {
  const QString s = rAsString(CAMPO);
  ArrayString pecas;
  rUTILsplit(pecas, s, TresESPACOsDUROs);
  CONTEUDOs.clear();
  // Adjacent separators produce empty pieces, which are dropped here. The position of a piece in
  // the result therefore need not be its position in the memo.
  for (const QString& p : std::as_const(pecas))
    if (rUTILnotEMPTY(p)) CONTEUDOs << p;
}

QString TLeituraDADOS::rAsMEMO(const QString& CAMPO, const QString& SEPARADOR) {
  ArrayString pecas;
  rAsMEMOnotEMPTY(CAMPO, pecas);
  return rUTILjoin(SEPARADOR, pecas);
}

// ---------------------------------------------------------------------------
// Numbers

namespace {
// The field's real, 0 on any failure.
double realOUzero(TLeituraDADOS& c, const QString& Campo) {
  try {
    // Uses the public rFieldByNAME because a free function cannot reach the protected
    // rCampoLEITURA.
    const TField* f = c.rFieldByNAME(Campo);
    return f ? f->AsFloat() : 0;
  } catch (const std::exception&) {
    return 0;
  }
}
}  // namespace

double TLeituraDADOS::rAsFloat(const QString& Campo) {
  // The rule applies only to this member and rAsInteger(Campo). rAsFLOAT, rAsMINIMO and the masks
  // that calculate call realOUzero directly and read 0 on failure whatever the rule says.
  if (Regras.NumeroSEMerro) return realOUzero(*this, Campo);
  const TField* f = rCampoLEITURA(Campo);
  return f ? f->AsFloat() : 0;
}

double TLeituraDADOS::rAsFLOAT(const QString& CAMPO, double MaisESSEpercentual) {
  const double v = realOUzero(*this, CAMPO);
  // A field of 200 with 10 percent gives 220; with -10 it gives 180.
  return v + v * MaisESSEpercentual / 100;
}

qint32 TLeituraDADOS::rAsInteger(const QString& Campo) {
  try {
    const TField* f = rCampoLEITURA(Campo);
    return f ? f->AsInteger() : 0;
  } catch (const std::exception&) {
    if (!Regras.NumeroSEMerro) throw;
    return 0;
  }
}

// Converts the text instead of asking the field for an integer. With SoNUMERO everything but
// digits goes, the sign too: "-12.5" is read as 125.
qint32 TLeituraDADOS::rAsInteger(const QString& CAMPO, bool SoNUMERO) {
  const QString s = rAsString(CAMPO);
  return rUTILstrToINT(SoNUMERO ? rUTILsoNUMEROs(s) : s);
}

double TLeituraDADOS::rAsMINIMO(const QString& CAMPO, double MINIMO) {
  const double v = realOUzero(*this, CAMPO);
  // A field of 3 with a minimum of 5 gives 5. A NaN fails the comparison and also gives MINIMO.
  return v >= MINIMO ? v : MINIMO;
}

// ---------------------------------------------------------------------------
// Dates and times

TDateTime TLeituraDADOS::rAsDATE(const QString& CAMPO) {
  try {
    // The text is tested first, so an empty field gives 0 without a date conversion. Otherwise the
    // field converts itself, whereas rAsDateTIME parses the text.
    if (rUTILisEMPTY(rAsString(CAMPO))) return 0;
    const TField* f = rCampoLEITURA(CAMPO);
    return f ? f->AsDateTime() : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

TDateTime TLeituraDADOS::rAsDateTIME(const QString& Campo) {
  const QString s = rAsString(Campo);
  if (!rUTILnotEMPTY(s)) return 0;
  TDateTime v = 0;
  // Depends on the dataset writing dates in the form rLerDATAhoraSISTEMA reads. rAsTIME catches
  // this exception by type, so throwing another one would bypass its handling.
  if (!rLerDATAhoraSISTEMA(s, v)) throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(s));
  return v;
}

// Handles only EConvertError, so other failures of the first read, such as a missing field, go
// straight to the caller.
TDateTime TLeituraDADOS::rAsTIME(const QString& Campo) {
  try {
    const TDateTime v = rAsDateTIME(Campo);
    // Subtracts the whole days and keeps the fraction: 43164.75 gives 0.75, which is 18:00.
    return v - double(qint64(v));
  } catch (const EConvertError&) {
    // A text that holds no time to read, or a field without a positive value, has none.
    const QString s = rAsString(Campo);
    if (rUTILisEMPTY(s) || s.contains(FormatoSYS.TimeSeparator) || rAsFloat(Campo) <= 0) return 0;
    throw;
  }
}

TDateTime TLeituraDADOS::rAsDateTIME(TDateTime DATA, const QString& Campo) {
  // Date and time are written as one text and parsed back, so both must suit the system's formats.
  // The time is written to whole seconds; anything finer is lost.
  const QString texto =
      rUTILdataTEXTOformato(10, DATA) + u' ' + dtToQTime(rAsTIME(Campo)).toString(QStringLiteral("hh:mm:ss"));
  TDateTime v = 0;
  if (!rLerDATAhoraSISTEMA(texto, v))
    throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(texto));
  return v;
}

QString TLeituraDADOS::rAsDateSTR(const QString& Campo) {
  // An empty field counts as day 0 and so comes out as 1899/12/30, not as an empty text. With the
  // year first and two-digit month and day, as in 2018/03/05, four-digit years sort correctly as
  // text.
  const QDate d = dtToQDate(rAsDateTIME(Campo));
  return QString::number(d.year()) + u'/' + rUTILzerosESQUERDA(2, d.month()) + u'/' + rUTILzerosESQUERDA(2, d.day());
}

// ---------------------------------------------------------------------------
// Masked numbers

QString TLeituraDADOS::rAsStrMASK(const QString& Campo) {
  return Regras.MascaraPADRAO ? rAsStrMASK(Campo, 12, 2) : rAsString(Campo);
}

QString TLeituraDADOS::rAsStrMASK(const QString& Campo, qint32 TAMANHO, qint32 DECIMAIS) {
  return formatarTEXTO(rAsString(Campo), mascaraNUMERO(TAMANHO, DECIMAIS));
}

QString TLeituraDADOS::rAsStrMASK(const QString& Campo, qint32 TAMANHO, qint32 DECIMAIS, bool ArredondaUP) {
  QString s = rAsString(Campo);
  // Rounding has to precede the mask, since afterwards it would have to work on an already
  // formatted text.
  if (ArredondaUP) s = rUTILarredondarCIMAtexto(s, DECIMAIS);
  return formatarTEXTO(s, mascaraNUMERO(TAMANHO, DECIMAIS));
}

QString TLeituraDADOS::rAsStrMASK(const QString& Campo, const QString& Mascara) {
  return formatarTEXTO(rAsString(Campo), Mascara);
}

QString TLeituraDADOS::rAsStrMASK(const QString& Campo, const QString& Mascara, bool OrVAZIO) {
  const QString s = rAsStrMASK(Campo, Mascara);
  return OrVAZIO && rUTILisEMPTY(s) ? QString() : s;
}

// The argument list picks the operation: a trailing IsABS turns this product into the subtraction
// of the next overload. A field of 10 with 4 gives 40 here and 6 there.
QString TLeituraDADOS::rAsStrMASK(const QString& Campo, double MultiplicarPOR, qint32 TAMANHO, qint32 DECIMAIS) {
  return formatarREAL(realOUzero(*this, Campo) * MultiplicarPOR, mascaraNUMERO(TAMANHO, DECIMAIS));
}

QString TLeituraDADOS::rAsStrMASK(const QString& Campo, double MenosESSE, qint32 TAMANHO, qint32 DECIMAIS, bool IsABS) {
  // A field of 10 less 12 is -2, shown as 2 with IsABS.
  const double v = realOUzero(*this, Campo) - MenosESSE;
  return formatarREAL(IsABS ? qAbs(v) : v, mascaraNUMERO(TAMANHO, DECIMAIS));
}

QString TLeituraDADOS::rAsStrMASK(double MaisESSE, const QString& Campo, qint32 TAMANHO, qint32 DECIMAIS, bool IsABS) {
  const double v = realOUzero(*this, Campo) + MaisESSE;
  return formatarREAL(IsABS ? qAbs(v) : v, mascaraNUMERO(TAMANHO, DECIMAIS));
}

// ---------------------------------------------------------------------------
// Columns

double TLeituraDADOS::rTOTAL(const QString& CAMPO) {
  double soma = 0;
  // This test also protects the loop: with NegacaoSEMdatasetVERDADEIRA set, rNotEOF stays true
  // without a dataset and the walk would never end. The other column walks need it for the same
  // reason.
  if (!rDataSET()) return soma;
  // Leaves the dataset after its last row; a caller that still needs its former row has to find it
  // again.
  for (rFirst(); rNotEOF(); rNext()) soma += rAsFloat(CAMPO);
  return soma;
}

double TLeituraDADOS::rAsTOTAL(const QString& CAMPO) { return rTOTAL(CAMPO); }

double TLeituraDADOS::rTOTAL(const QString& CAMPO, const QString& CampoCHAVE, const QString& ContemCHAVE,
                             bool EmORDEM) {
  double soma = 0;
  if (!rDataSET()) return soma;
  // The locate runs only with EmORDEM, and rFirst is skipped when it succeeds, as it would lose
  // the row found.
  if (!EmORDEM || !rLocalizarPARES({CampoCHAVE, ContemCHAVE})) rFirst();
  for (; rNotEOF(); rNext()) {
    // EmORDEM needs the rows sorted by key. For keys A, A, B, B, C and key B the walk starts at
    // the third row, adds two and stops at C. Without EmORDEM other keys are passed over and every
    // row is visited.
    if (rUTILigual(rAsString(CampoCHAVE), ContemCHAVE))
      soma += rAsFloat(CAMPO);
    else if (EmORDEM)
      break;
  }
  return soma;
}

QString TLeituraDADOS::rTOTALmask(const QString& CAMPO) { return rTOTALmask(CAMPO, 0, 12, 2); }

QString TLeituraDADOS::rTOTALmask(const QString& CAMPO, qint32 TAMANHO, qint32 DECIMAIS) {
  return rTOTALmask(CAMPO, 0, TAMANHO, DECIMAIS);
}

// The shorter forms and the rAsTOTALmask ones end here. Each call walks the whole column again and
// moves the current row.
QString TLeituraDADOS::rTOTALmask(const QString& CAMPO, double SomaESSE, qint32 TAMANHO, qint32 DECIMAIS) {
  return rUTILfloatTOstr(TAMANHO, DECIMAIS, false, rTOTAL(CAMPO) + SomaESSE);
}

QString TLeituraDADOS::rAsTOTALmask(const QString& CAMPO) { return rTOTALmask(CAMPO); }

QString TLeituraDADOS::rAsTOTALmask(const QString& CAMPO, qint32 TAMANHO, qint32 DECIMAIS) {
  return rTOTALmask(CAMPO, TAMANHO, DECIMAIS);
}

QString TLeituraDADOS::rAsTOTALmask(const QString& CAMPO, double SomaESSE, qint32 TAMANHO, qint32 DECIMAIS) {
  return rTOTALmask(CAMPO, SomaESSE, TAMANHO, DECIMAIS);
}

double TLeituraDADOS::rGetCOLmax(const QString& CAMPO) {
  double maior = InicioMAXIMO;
  if (!rDataSET()) return maior;
  // Under NumeroSEMerro a value that cannot be read takes part as 0, so it beats a column of
  // negative numbers.
  for (rFirst(); rNotEOF(); rNext()) maior = qMax(maior, rAsFloat(CAMPO));
  return maior;
}

// Empty texts are kept, so entry n belongs to row n counted from the first.
ArrayString TLeituraDADOS::rAsStringALL(const QString& CAMPO) {
  ArrayString valores;
  if (!rDataSET()) return valores;
  for (rFirst(); rNotEOF(); rNext()) valores << rAsString(CAMPO);
  return valores;
}

// ---------------------------------------------------------------------------
// Describing fields

TField* TLeituraDADOS::rFieldByNAME(const QString& Campo) { return rCampoLEITURA(Campo); }

TField* TLeituraDADOS::rFieldByName(const QString& Campo) { return rCampoLEITURA(Campo); }

bool TLeituraDADOS::rFieldEXISTs(const QString& Campo) { return rCampoEXISTENTE(Campo) != nullptr; }

// FindField answers null for a missing field where FieldByName raises. Null here therefore means
// either no dataset or no such field.
TField* TLeituraDADOS::rCampoEXISTENTE(const QString& Campo) {
  const TDataSet* d = rDataSET();
  return d ? d->FindField(rNomeCAMPO(Campo)) : nullptr;
}

bool TLeituraDADOS::rCampoJAexiste(const QString& CAMPO) {
  try {
    const TDataSet* d = rDataSET();
    if (!d) return false;
    // Searches the list of names instead of asking for the field, so the NomeMAIUSCULO rule plays
    // no part.
    ArrayString nomes = d->FieldNames();
    rUTILmaiusculoARRAY(nomes);
    return rUTILindexOF(CAMPO, nomes) >= 0;
  } catch (const std::exception&) {
    return false;
  }
}

bool TLeituraDADOS::rBlobEMPTY(const QString& CAMPO) {
  try {
    const TField* f = rCampoLEITURA(CAMPO);
    return !f || f->IsNull();
  } catch (const std::exception&) {
    return true;
  }
}

void TLeituraDADOS::rCreateBLOBstream(std::unique_ptr<TBlobStream>& sStream, const QString& CAMPO) {
  // Drops the earlier stream before the lookup, so when the field is missing and the lookup
  // raises, the caller is not left holding a stream on another field.
  sStream.reset();
  if (TField* f = rCampoLEITURA(CAMPO)) sStream = std::make_unique<TBlobStream>(f);
}

// Names the catalogue lacks are skipped without a gap, so LABELs can be shorter than CAMPOs and
// must not be matched to it by position.
void TLeituraDADOS::rExibirCAMPOs(const ArrayString& CAMPOs, ArrayString& LABELs) {
  LABELs.clear();
  const qint32 tabela = rNumeroTABELAsys();
  for (const QString& c : CAMPOs)
    if (const InfoField* f = campoDOcatalogo(tabela, c)) LABELs << f->LabelField;
}

// A name absent from the catalogue is skipped, but a catalogued one that the dataset lacks raises
// through rAsString.
QString TLeituraDADOS::rExibirCAMPOs(const ArrayString& CAMPOs) {
  QString texto;
  const qint32 tabela = rNumeroTABELAsys();
  for (const QString& c : CAMPOs)
    if (const InfoField* f = campoDOcatalogo(tabela, c))
      texto += f->LabelField + QStringLiteral(" = ") + rAsString(c) + QChar(10);
  return texto;
}

QString TLeituraDADOS::rExibirCAMPOs(const QString& CAMPOs) {
  ArrayString nomes;
  rUTILsplitPV2(CAMPOs, nomes);
  return rExibirCAMPOs(nomes);
}

void TLeituraDADOS::rSetMASCARA() {
  const qint32 tabela = rNumeroTABELAsys();
  TDataSet* d = rDataSET();
  // The range test is needed because TabelasSYS is indexed directly below, and an uncatalogued
  // table has the number -1.
  if (!d || tabela < 0 || tabela >= TabelasSYS.size()) return;
  for (const InfoField& c : std::as_const(TabelasSYS[tabela].CAMPOS)) {
    if (c.Tipo.toUpper() != u'N') continue;
    // FindField lets a query that selects only some of the catalogued columns pass; the absent
    // ones are skipped.
    TField* f = d->FindField(rNomeCAMPO(c.Campo));
    if (!f || (f->DataType != ftSmallint && f->DataType != ftInteger && f->DataType != ftFloat)) continue;
    f->DisplayFormat = rUTILmascaraNUMERO(c.Tamanho, c.Decimais);
    f->EditMask = rUTILmascaraCAMPO(QStringLiteral("N"), c.Tamanho, c.Decimais);
  }
}

// ---------------------------------------------------------------------------
// Moves and counts

void TLeituraDADOS::rFirst() {
  try {
    TDataSet* d = rDataSET();
    // Active is tested first, so a closed dataset is asked neither whether it is empty nor to
    // move.
    if (d && d->Active() && !d->IsEmpty()) d->First();
  } catch (const std::exception&) {
  }
}

// A failed move is not reported here, nor in rPrior and rLast; rMoveBY lets its failures out.
void TLeituraDADOS::rNext() {
  try {
    if (TDataSet* d = rDataSET()) d->Next();
  } catch (const std::exception&) {
  }
}

void TLeituraDADOS::rPrior() {
  try {
    if (TDataSet* d = rDataSET()) d->Prior();
  } catch (const std::exception&) {
  }
}

void TLeituraDADOS::rLast() {
  try {
    if (TDataSet* d = rDataSET()) d->Last();
  } catch (const std::exception&) {
  }
}

qint32 TLeituraDADOS::rMoveBY(qint32 AndarREGs) {
  if (AndarREGs == 0) return 0;
  TDataSet* d = rDataSET();
  return d ? d->MoveBy(AndarREGs) : 0;
}

bool TLeituraDADOS::rBof() {
  const TDataSet* d = rDataSET();
  return d && d->Bof();
}

bool TLeituraDADOS::rEof() {
  const TDataSet* d = rDataSET();
  return d && d->Eof();
}

// Not the plain opposite of rBof: with no dataset rBof is false, and this is false too unless the
// rule makes it true. rNotEOF and rEof relate in the same way.
bool TLeituraDADOS::rNotBof() {
  const TDataSet* d = rDataSET();
  return d ? !d->Bof() : Regras.NegacaoSEMdatasetVERDADEIRA;
}

bool TLeituraDADOS::rNotEOF() {
  const TDataSet* d = rDataSET();
  return d ? !d->Eof() : Regras.NegacaoSEMdatasetVERDADEIRA;
}

bool TLeituraDADOS::rNext(const ArrayString& CamposMesmaCHAVE) {
  // The texts must be taken before the move, as the fields then read the new row. For keys A, A, B
  // the answer is true from the first row and false from the second, which marks the end of a
  // group.
  const ArrayString antes = rAsARRAY(CamposMesmaCHAVE);
  rNext();
  return rAsARRAY(CamposMesmaCHAVE) == antes;
}

// The caller must pair this with rEnableControls on every way out, exceptions included, since
// nothing here restores the controls.
void TLeituraDADOS::rDisableControls() {
  if (TDataSet* d = rDataSET()) d->DisableControls();
}

void TLeituraDADOS::rEnableControls() {
  if (TDataSet* d = rDataSET()) d->EnableControls();
}

qint32 TLeituraDADOS::rRecordCount() {
  const TDataSet* d = rDataSET();
  if (!d) return 0;
  const qint32 n = d->RecordCount();
  // Only a count of exactly 1 can be the placeholder row, so other results are returned without
  // looking at a field.
  if (n != 1) return n;
  // A result without the universal key cannot be the placeholder row.
  const TField* f = d->FindField(QStringLiteral("IdentificadorUNIVERSAL"));
  return f && f->AsString() == PlaceholderUNIVERSALsys ? 0 : n;
}

// Does not look for the placeholder row, so it can answer false where rRecordCount gives 0. With
// no dataset it also answers false.
bool TLeituraDADOS::rTableEMPTY() {
  const TDataSet* d = rDataSET();
  return d && d->IsEmpty();
}
