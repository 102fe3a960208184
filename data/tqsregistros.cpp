// Record changes of the query component: every insert, update, delete, blob load and
// record copy is built and run by the SQL services (fV2) on the component's table; the
// open result keeps showing the old rows until it is run again.
#include "data/tqs.h"

#include "core/arquivos/compressao.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/fv2.h"
#include "platform/ansi.h"

#include <QFile>

namespace {

// These two columns address the current row's record for updates, deletes and blob loads, so a
// query that serves those calls has to select them.
const QString IdentificadorUNIVERSAL = QStringLiteral("IdentificadorUNIVERSAL");
const QString NumREGISTRO = QStringLiteral("NumREGISTRO");

// UTF-8 text that was read as Windows-1252 characters, given its characters back.
QString relerUTF8(const QString& Valor) { return QString::fromUtf8(platform::toAnsi(Valor)); }

// Keeps order and count, so value k still belongs to field k.
ArrayString relerUTF8(const ArrayString& Valores) {
  ArrayString r;
  for (const QString& v : Valores) r << relerUTF8(v);
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// Inserts

QString TQs::rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  TfV2* servicos = rVERcreateFV2();
  // GravacaoOK is read from the same service object straight after rInsert, so it speaks for this
  // insert and not a later one.
  const QString chave = servicos->rInsert(NOMEdaTABELAsys, CAMPOs, CONTEUDOs);
  // A record that was not stored has no key to give.
  return servicos->GravacaoOK ? chave : QString();
}

// The new key goes last in both lists. CAMPOs and CONTEUDOs must be equally long: with two fields
// and one value, the key would land at position 1 while its column sits at position 2.
QString TQs::rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, bool AddGUID) {
  if (!AddGUID) return rAppendPOST(CAMPOs, CONTEUDOs);
  QString chave;
  rUTILnovoGUID(chave);
  return rAppendPOST(CAMPOs + ArrayString{QStringLiteral("IDENTIFICADORUNIVERSAL")}, CONTEUDOs + ArrayString{chave});
}

// Takes a key the caller already has; a blank one means a plain insert without the key column.
QString TQs::rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, const QString& AddGUID) {
  if (!rUTILnotEMPTY(AddGUID)) return rAppendPOST(CAMPOs, CONTEUDOs);
  return rAppendPOST(CAMPOs + ArrayString{QStringLiteral("IDENTIFICADORUNIVERSAL")}, CONTEUDOs + ArrayString{AddGUID});
}

// Without this overload a string literal would pick the bool one, since C++ prefers pointer to
// bool over a conversion to QString, and the record would get a new key instead of the given one.
QString TQs::rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, const char* AddGUID) {
  return rAppendPOST(CAMPOs, CONTEUDOs, QString::fromUtf8(AddGUID));
}

QString TQs::rAppendPOSTansi(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  return rAppendPOST(CAMPOs, relerUTF8(CONTEUDOs));
}

QString TQs::rAppendPOSTansi(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, bool AddGUID) {
  return rAppendPOST(CAMPOs, relerUTF8(CONTEUDOs), AddGUID);
}

// Only the values are read again as UTF-8; field names and the key go as they came.
QString TQs::rAppendPOSTansi(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, const QString& AddGUID) {
  return rAppendPOST(CAMPOs, relerUTF8(CONTEUDOs), AddGUID);
}

// ---------------------------------------------------------------------------
// Updates of the current row's record

bool TQs::rEditPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  if (!rDataSET()) return false;
  // The keys are read first: a result without them raises before anything is built.
  const QString iu = rAsString(IdentificadorUNIVERSAL);
  const QString nr = rAsString(NumREGISTRO);
  return rVERcreateFV2()->rUpdate(iu, nr, NOMEdaTABELAsys, CAMPOs, CONTEUDOs);
}

bool TQs::rEditPOST(const QString& CAMPO, const QString& CONTEM) {
  return rEditPOST(ArrayString{CAMPO}, ArrayString{CONTEM});
}

bool TQs::rEditPOST(const QString& CAMPO, double CONTEM) { return rEditPOST(CAMPO, rTextoREALcurto(CONTEM)); }

// Unlike the text versions, it turns a standard exception, such as the one raised by a result
// without the key columns, into false.
bool TQs::rEditPOSTx(const ArrayString& CAMPOs, const ArrayReal& CONTEUDOs) {
  try {
    ArrayString textos;
    for (double v : CONTEUDOs) textos << rTextoREALcurto(v);
    return rEditPOST(CAMPOs, textos);
  } catch (const std::exception&) {
    return false;
  }
}

bool TQs::rEditPOSTansi(const QString& CAMPO, const QString& CONTEM) { return rEditPOST(CAMPO, relerUTF8(CONTEM)); }

// Each row gets its own update, computed from the value in the open result: 200 with 10 gives 220.
// A second call before the query is run again starts from 200 once more and gives 220, not 242. An
// empty result returns true, and the cursor ends past the last row.
bool TQs::rEditPOSTall(const QString& CAMPO, double MaisESSEpercentual, qint32 DECIMAIS) {
  bool ok = true;
  if (!rDataSET()) return false;
  for (rFirst(); rNotEOF(); rNext()) {
    const double v = rAsFloat(CAMPO);
    // The update stands before "&& ok" so that it still runs after an earlier row failed. False
    // therefore means at least one row failed, while others may already be changed.
    ok = rEditPOST(CAMPO, rUTILcortarDECIMAIs(DECIMAIS, v + v * MaisESSEpercentual / 100)) && ok;
  }
  return ok;
}

// Only the argument order separates this from the raising version: with the field last the
// percentage is taken off, so 200 with 10 gives 180.
bool TQs::rEditPOSTall(double MenosESSEpercentual, qint32 DECIMAIS, const QString& CAMPO) {
  bool ok = true;
  if (!rDataSET()) return false;
  for (rFirst(); rNotEOF(); rNext()) {
    const double v = rAsFloat(CAMPO);
    ok = rEditPOST(CAMPO, rUTILcortarDECIMAIs(DECIMAIS, v - v * MenosESSEpercentual / 100)) && ok;
  }
  return ok;
}

// ---------------------------------------------------------------------------
// Deletes

bool TQs::rDelete() {
  if (!rDataSET()) return false;
  const QString nr = rAsString(NumREGISTRO);
  const QString iu = rAsString(IdentificadorUNIVERSAL);
  return rVERcreateFV2()->rDelete(NOMEdaTABELAsys, NOMEdaTABELA, ArrayString{NumREGISTRO, IdentificadorUNIVERSAL},
                                  ArrayString{nr, iu});
}

bool TQs::rDelete(const QString& CAMPO, const QString& CONTEUDO) {
  return rDelete(ArrayString{CAMPO}, ArrayString{CONTEUDO});
}

// Doesn't consult the open result: the field and value pairs alone decide what is deleted, so no
// current row is needed.
bool TQs::rDelete(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  return rVERcreateFV2()->rDelete(NOMEdaTABELAsys, NOMEdaTABELA, CAMPOs, CONTEUDOs);
}

// ---------------------------------------------------------------------------
// Blobs

bool TQs::rEditPOST_BLOB(const QString& CAMPO, const QString& PathFILEname, bool ShowAVISO) {
  if (!rDataSET()) return false;
  const QString iu = rAsString(IdentificadorUNIVERSAL);
  // The record is addressed by IdentificadorUNIVERSAL alone, without NumREGISTRO as rEditPOST
  // does.
  return rVERcreateFV2()->rEditPOST_BLOB(CAMPO, PathFILEname, NOMEdaTABELA, iu, ShowAVISO, DataBASEs.value(0));
}

bool TQs::rEditPOST_BLOB(const QString& CAMPO, const QString& PathFILEname) {
  return rEditPOST_BLOB(CAMPO, PathFILEname, true);
}

// The compressed file has to be written before the load that takes it, and it stays on disk
// afterwards. The load runs with its notice off.
bool TQs::rEditPOSTzipBLOB(const QString& CAMPO, const QString& PathFILEorigem, const QString& PathFILEzip) {
  rUTILcomprimirARQUIVO(PathFILEorigem, PathFILEzip);
  return rEditPOST_BLOB(CAMPO, PathFILEzip, false);
}

// Takes the first path in the list that exists and returns the result of that load; later paths
// are not tried even if it fails. False when none exists.
bool TQs::rEditPOSTzipBLOB(const QString& CAMPO, const QString& PathFILEzip, const ArrayString& PathFILEsORIGEM) {
  for (const QString& origem : PathFILEsORIGEM)
    if (QFile::exists(origem)) return rEditPOSTzipBLOB(CAMPO, origem, PathFILEzip);
  return false;
}

// ---------------------------------------------------------------------------
// Copy of the current row into another table

bool TQs::rCopyREG(TDataSet* DESTINO, const QString& ioTABELAdestino, bool llAppend, const ArrayString& CAMPOs,
                   const ArrayString& CONTEUDOs) {
  TDataSet* d = rDataSET();
  // DESTINO is only asked which fields it has; the writing goes through the services to the table
  // named by ioTABELAdestino.
  if (!d || !DESTINO) return false;
  const QString tabela = rUTILtabelaDoSQL(ioTABELAdestino);
  ArrayString nomes, valores;
  for (const TField* f : d->Fields()) {
    // NumREGISTRO is left out so the copy doesn't carry the source row's number.
    // IdentificadorUNIVERSAL is copied when DESTINO has it, unless CAMPOs gives another value.
    if (rUTILigual(f->FieldName, NumREGISTRO) || !DESTINO->FindField(f->FieldName)) continue;
    nomes << f->FieldName;
    valores << f->AsString();
  }
  if (!CAMPOs.isEmpty() && rUTILdiferente(CAMPOs.first(), VAZIOsys)) {
    for (qsizetype i = 0; i < CAMPOs.size(); ++i) {
      // With A and B copied and CAMPOs holding B and C, B takes the given value and C is added.
      // Added fields are not checked against DESTINO, and a field without a matching value gets an
      // empty text.
      const qint32 p = rUTILindexOF(CAMPOs.at(i), nomes);
      if (p >= 0) {
        valores[p] = CONTEUDOs.value(i);
      } else {
        nomes << CAMPOs.at(i);
        valores << CONTEUDOs.value(i);
      }
    }
  }
  TfV2* v2 = rVERcreateFV2();
  if (llAppend) {
    v2->rInsert(tabela, nomes, valores);
    return v2->GravacaoOK;
  }
  // The update looks for the source row's own keys in the destination table, so it suits a
  // destination whose record shares them.
  return v2->rUpdate(rAsString(IdentificadorUNIVERSAL), rAsString(NumREGISTRO), tabela, nomes, valores);
}

bool TQs::rCopyREG(TDataSet* DESTINO, const QString& ioTABELAdestino, bool llAppend) {
  return rCopyREG(DESTINO, ioTABELAdestino, llAppend, VazioSYS, VazioSYS);
}

// ---------------------------------------------------------------------------
// Hand-over of the current record

void TQsCOMUM::rGetINFOReplace(AAInfoReplace& AAIR, const QString& CHAVE) {
  // Cleared first, so the early return below leaves the caller an empty list and not old content.
  AAIR.clear();
  ArrayString campos;
  if (rUTILisEMPTY(CHAVE)) {
    if (rContemCHAVE().isEmpty()) return;
    campos = eCamposCHAVE();
  } else {
    // Trimming lets "A; B" name the fields A and B.
    rUTILsplit(campos, CHAVE, QStringLiteral(";"));
    rUTILtrimARRAY(campos);
  }
  rVERcreateFV2()->rGetINFOReplace(NOMEdaTABELAsys, NOMEdaTABELA, campos, rAsARRAY(campos), AAIR);
}

// The unnamed last parameter is ignored and only selects this overload. Values come from the
// current row, and a blank Campos doesn't fall back to the key fields.
void TQsCOMUM::rGetINFOReplace(AAInfoReplace& AAIR, const QString& Campos, const ArrayString&) {
  ArrayString campos;
  rUTILsplit(campos, Campos, QStringLiteral(";"));
  rUTILtrimARRAY(campos);
  rVERcreateFV2()->rGetINFOReplace(NOMEdaTABELAsys, NOMEdaTABELA, campos, rAsARRAY(campos), AAIR);
}

// INFOLocate alternates field and value, so the even positions are the names: A, 1, B, 2 gives
// "A;B". The search moves the cursor, and the values are then read from the row found; when none
// is found the result is empty.
AAInfoReplace TQs::rGetREGISTRO(const ArrayString& INFOLocate) {
  AAInfoReplace registros;
  if (!rLocate(INFOLocate)) return registros;
  ArrayString nomes;
  for (qsizetype i = 0; i < INFOLocate.size(); i += 2) nomes << INFOLocate.at(i);
  rGetINFOReplace(registros, nomes.join(u';'), ArrayString());
  return registros;
}
