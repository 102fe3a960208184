// The table component's record operations: appends and edits field by field through the
// dataset, changes of many records, conditional deletes and the executor's searches.
#include "data/tts.h"
#include "data/logdados.h"

#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/estado/state.h"
#include "core/numeros/numeros.h"
#include "core/texto/textcase.h"
#include "data/dataset.h"
#include "data/decimais.h"

namespace {

// Stands between key values when several are joined into one text, so that neighbouring values
// cannot run together: "ab","c" gives ab\==\c while "a","bc" gives a\==\bc. Without it both keys
// would read "abc" and rEditPOSTall would edit the wrong record.
const QString SeparadorCHAVE = QStringLiteral("\\==\\");

// The names and values of alternate pairs.
void separarPARES(const ArrayString& PARES, ArrayString& CAMPOs, ArrayString& CONTEUDOs) {
  // The test on i + 1 drops a last name that has no value: five entries give two pairs. Both lists
  // therefore grow in step, and callers may index one by the size of the other.
  for (qsizetype i = 0; i + 1 < PARES.size(); i += 2) {
    CAMPOs << PARES[i];
    CONTEUDOs << PARES[i + 1];
  }
}

// Gives up a pending insert or edit so that a failure leaves nothing to be posted later.
void desistir(TDataSet* d) {
  // Runs inside the callers' catch blocks, so a failure of Cancel is only logged: an exception
  // leaving here would replace the one being handled, which some callers rethrow.
  try {
    if (d && d->Active() && d->State() != dsBrowse) d->Cancel();
  } catch (...) {
    rUTILlogFALHA(lcDados, QStringLiteral("desistir da inclusão ou alteração pendente"));
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Field values

namespace {

// A real written into a field is stored as the field shows it: rounded at the decimals
// the catalogue declares for that field of the table.
void arredondar(TField* f, qint32 Tabela, const QString& Campo) {
  // A null stays null; rounding it would write a number into a field that holds none.
  if (f->DataType != ftFloat || f->IsNull()) return;
  const qint32 k = rUTILindexCAMPO(Tabela, Campo);
  // A field the catalogue does not know keeps its value unrounded, and the index into CAMPOS below
  // is then valid.
  if (k < 0) return;
  const InfoField& definicao = TabelasSYS[Tabela].CAMPOS[k];
  if (definicao.Tipo.toUpper() != u'N' || definicao.Decimais < 1) return;
  f->SetValue(rRealNASdecimais(f->AsFloat(), definicao.Decimais));
}

// Assigns a text to the field when the dataset has it; a text the field cannot take
// raises.
void atribuirTEXTO(TDataSet* d, qint32 Tabela, const QString& Campo, const QString& Contem) {
  if (TField* f = d->FindField(Campo.toUpper())) {
    // The text is converted by the field first and rounded afterwards, because the rounding works
    // on the number the field took and not on the typed text.
    f->SetAsString(Contem);
    arredondar(f, Tabela, Campo);
  }
}

void atribuirREAL(TDataSet* d, qint32 Tabela, const QString& Campo, double Contem) {
  if (TField* f = d->FindField(Campo.toUpper())) {
    f->SetValue(Contem);
    arredondar(f, Tabela, Campo);
  }
}

}  // namespace

void TTs::rEdit() {
  if (TDataSet* d = rDataSET()) {
    // A refusal noted by atribuirOUrecusar lasts until the next edit begins, so it speaks only of
    // the edit in course.
    recusa_.clear();
    d->Edit();
  }
}

bool TTs::atribuirOUrecusar(const QString& Campo, const std::function<void(TDataSet*)>& atribuir) {
  // Both catch blocks end here: the reason is kept in recusa_, the failure is logged and false
  // goes back to the caller. The exception goes no further.
  const auto anotar = [&](const QString& Motivo) {
    recusa_ = Motivo;
    rUTILlogFALHA(lcDados, QStringLiteral("pôr o valor no campo ") + Campo + QStringLiteral(" de ") + NOMEdaTABELA);
    return false;
  };
  try {
    // With no dataset nothing is assigned and the result is still true. The same holds for a field
    // the dataset lacks, since atribuirTEXTO and atribuirREAL pass over it: false means only that
    // a value was refused.
    if (TDataSet* d = rDataSET()) atribuir(d);
    return true;
  } catch (const EDatabaseError& e) {
    return anotar(e.Mensagem);
  } catch (...) {
    return anotar(QStringLiteral("O campo %1 de %2 recusou o valor").arg(Campo, NOMEdaTABELA));
  }
}

bool TTs::rFieldVALUES(const QString& Campo, const QString& Contem) {
  return atribuirOUrecusar(Campo, [&](TDataSet* d) { atribuirTEXTO(d, NUMEROdaTABELAsys, Campo, Contem); });
}

bool TTs::rFieldVALUES(const QString& Campo, double Contem) {
  return atribuirOUrecusar(Campo, [&](TDataSet* d) { atribuirREAL(d, NUMEROdaTABELAsys, Campo, Contem); });
}

bool TTs::rFieldVALUES(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  // The call stands before "&& ok" in the loop, so a refused field does not stop the ones after it
  // from being assigned. The shorter list sets the end, and recusa_ keeps the last refusal.
  bool ok = true;
  for (qsizetype i = 0; i < CAMPOs.size() && i < CONTEUDOs.size(); ++i)
    ok = rFieldVALUES(CAMPOs[i], CONTEUDOs[i]) && ok;
  return ok;
}

// ---------------------------------------------------------------------------
// Appends and edits

bool TTs::gravarCAMPOs(bool Inserir, const std::function<void(TDataSet*)>& Atribuir) {
  // The common path of the appends and edits that take lists. Atribuir writes to the dataset
  // directly and not through rFieldVALUES, so a refused value throws, the pending record is
  // cancelled and none of its fields is stored.
  TDataSet* d = rDataSET();
  if (!d) return false;
  try {
    // Declared inside the try, so it has already ended when the catch block cancels the pending
    // record.
    TransacaoCOMPONENTE transacao(*this);
    if (Inserir)
      rAppend();
    else
      rEdit();
    Atribuir(d);
    d->Post();
    return transacao.Confirmar();
  } catch (...) {
    desistir(d);
    return false;
  }
}

bool TTs::rAppendPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  // Empty contents are skipped, so those fields keep what rAppend left in them.
  return gravarCAMPOs(true, [&](TDataSet* d) {
    for (qsizetype i = 0; i < CAMPOs.size() && i < CONTEUDOs.size(); ++i)
      if (!rUTILisEMPTY(CONTEUDOs[i])) atribuirTEXTO(d, NUMEROdaTABELAsys, CAMPOs[i], CONTEUDOs[i]);
  });
}

bool TTs::rAppendPOST(const ArrayString& INFOReplace) {
  ArrayString campos, conteudos;
  separarPARES(INFOReplace, campos, conteudos);
  return rAppendPOST(campos, conteudos);
}

bool TTs::rAppendPOSTT(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  // The transaction is opened before rAppendPOST, whose own TransacaoCOMPONENTE then runs within
  // it. rAppendPOST returns false instead of throwing on a failed write, so one of the two endings
  // below is reached.
  rBeginTRANSACAO();
  const bool ok = rAppendPOST(CAMPOs, CONTEUDOs);
  if (ok)
    rCommitTRANSACAO();
  else
    rRollBackTRANSACAO();
  return ok;
}

bool TTs::rEditPOST(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  // Unlike the append, empty contents are written too: this is how an edit clears a field.
  return gravarCAMPOs(false, [&](TDataSet* d) {
    for (qsizetype i = 0; i < CAMPOs.size() && i < CONTEUDOs.size(); ++i)
      atribuirTEXTO(d, NUMEROdaTABELAsys, CAMPOs[i], CONTEUDOs[i]);
  });
}

bool TTs::rEditPOST(const ArrayString& INFOReplace) {
  ArrayString campos, conteudos;
  separarPARES(INFOReplace, campos, conteudos);
  return rEditPOST(campos, conteudos);
}

bool TTs::rEditPOST(const QString& Campo, const QString& Contem) {
  TDataSet* d = rDataSET();
  // Without a dataset this overload answers true, where the list overloads answer false through
  // gravarCAMPOs.
  if (!d) return true;
  // Declared outside the try, so the transaction is still open while desistir cancels the edit,
  // and ends only as the exception leaves.
  TransacaoCOMPONENTE transacao(*this);
  try {
    rEdit();
    // A refused value does not throw here: its reason is in recusa_ by the time rPost runs.
    rFieldVALUES(Campo, Contem);
    rPost();
  } catch (...) {
    desistir(d);
    // Failures reach the caller as exceptions, unlike the list overloads, which turn them into
    // false.
    throw;
  }
  return transacao.Confirmar();
}

// The number travels as text and so takes the same path as a typed value, rounding included.
bool TTs::rEditPOST(const QString& Campo, double Contem) { return rEditPOST(Campo, rTextoREALcurto(Contem)); }

bool TTs::rEditPOSTx(const ArrayString& CAMPOs, const QList<double>& CONTEUDOs) {
  // The reals go to the fields as they are, without the passage through text that the overload for
  // a double makes.
  return gravarCAMPOs(false, [&](TDataSet* d) {
    for (qsizetype i = 0; i < CAMPOs.size() && i < CONTEUDOs.size(); ++i)
      atribuirREAL(d, NUMEROdaTABELAsys, CAMPOs[i], CONTEUDOs[i]);
  });
}

bool TTs::rEditPOSTT(const QString& Campo, const QString& Contem) {
  return rEditPOSTT(ArrayString{Campo}, ArrayString{Contem});
}

bool TTs::rEditPOSTT(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  rBeginTRANSACAO();
  const bool ok = rEditPOST(CAMPOs, CONTEUDOs);
  if (ok)
    rCommitTRANSACAO();
  else
    rRollBackTRANSACAO();
  return ok;
}

void TTs::rEditPOSTall(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE, const ArrayString& CAMPOs,
                       const ArrayString& CONTEUDOs) {
  TDataSet* d = rDataSET();
  if (!d) return;
  // The contents must come in the order of CAMPOsCHAVE, since the two joined texts are compared
  // whole, capitals and spaces included.
  const QString procurada = CONTEUDOsCHAVE.join(SeparadorCHAVE);
  rFirst();
  // A record whose edit fails is tried once more; a second failure is passed over and the pass
  // goes on.
  while (!d->Eof()) {
    if (rAsARRAY(CAMPOsCHAVE).join(SeparadorCHAVE) == procurada && !rEditPOST(CAMPOs, CONTEUDOs))
      rEditPOST(CAMPOs, CONTEUDOs);
    rNext();
  }
}

// ---------------------------------------------------------------------------
// Many records

void TTs::rSet(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  TDataSet* d = rDataSET();
  if (!d) return;
  rFirst();
  while (!d->Eof()) {
    // Each record has its own transaction and its result is dropped, so one that fails is left as
    // it was while the others keep their change.
    rEditPOST(CAMPOs, CONTEUDOs);
    rNext();
  }
  rFirst();
}

namespace {

// The texts of the existing named fields, concatenated.
QString textoDOScampos(TTs& t, const ArrayString& CAMPOs) {
  // An empty list gives an empty text, which is what lets rSetTable without a search reach every
  // record.
  QString r;
  for (const QString& c : CAMPOs)
    if (t.rFieldExists(c)) r += t.rAsString(c);
  return r;
}

}  // namespace

void TTs::rSetTable(const ArrayString& INFOLocate, const ArrayString& INFOReplace) {
  TDataSet* d = rDataSET();
  if (!d) return;
  // A record matches when the texts of its search fields, put together, equal the searched values
  // put together: A=1 and B=2 are looked for as "12".
  ArrayString camposLOC, valoresLOC, campos, conteudos;
  separarPARES(INFOLocate, camposLOC, valoresLOC);
  separarPARES(INFOReplace, campos, conteudos);
  const QString procurado = valoresLOC.join(QString());
  rPopRECNO();
  // The table is read again whatever happens: after a failure nothing of the pass was
  // kept in the database, and the rows must not show it either.
  const auto reler = [&] {
    rClose();
    rOpen();
    rPushRECNO();
  };
  try {
    // One transaction covers the whole pass, so the changes are kept together or not at all. It
    // ends with the try block, before reler opens the table again, so the rows read are those the
    // database kept.
    TransacaoCOMPONENTE transacao(*this);
    rFirst();
    while (!d->Eof()) {
      if (textoDOScampos(*this, camposLOC) == procurado) {
        rEdit();
        // separarPARES filled both lists in step, so conteudos[i] exists for every i; names the
        // table lacks are passed over.
        for (qsizetype i = 0; i < campos.size(); ++i)
          if (rFieldExists(campos[i])) rFieldVALUES(campos[i], conteudos[i]);
        rPost();
      }
      d->Next();
    }
    // A refused confirmation is turned into an exception so that it takes the same way out as a
    // failed record: cancel, read again, rethrow.
    if (!transacao.Confirmar()) throw EDatabaseError(transacao.Erro());
  } catch (...) {
    // The pending edit has to go before reler closes the table under it.
    desistir(d);
    reler();
    // Rethrows the first failure; should reler itself throw, that exception goes to the caller in
    // its place.
    throw;
  }
  reler();
}

// With no search pairs both compared texts are empty, so every record matches and is changed.
void TTs::rSetTable(const ArrayString& INFOReplace) { rSetTable(ArrayString(), INFOReplace); }

// ---------------------------------------------------------------------------
// Deletes

bool TTs::rDelete() {
  TDataSet* d = rDataSET();
  if (!d) return false;
  try {
    TransacaoCOMPONENTE transacao(*this);
    d->Delete();
    return transacao.Confirmar();
  } catch (...) {
    return false;
  }
}

bool TTs::rDeleteONDE(const std::function<bool()>& Condicao) {
  TDataSet* d = rDataSET();
  // A closed table counts as a failure and is not opened for the purpose.
  if (!d || !d->Active()) return false;
  // One pass picks the records, then they go in groups of keys.
  d->DisableControls();
  bool ok = true;
  try {
    TransacaoCOMPONENTE transacao(*this);
    // The rows are only noted during the pass. Deleting at once would shift the rows still to be
    // visited and the numbers already noted.
    QList<qint32> apagar;
    d->First();
    while (!d->IsEmpty() && !d->Eof()) {
      // Condicao reads the current record through the component, so it must not move the cursor.
      // RecNo counts from 1 and the noted rows from 0: the first record is noted as 0.
      if (Condicao()) apagar << d->RecNo() - 1;
      d->Next();
    }
    d->DeleteLINHAS(apagar);
    ok = transacao.Confirmar();
  } catch (...) {
    ok = false;
  }
  if (!ok) {
    // What the dataset removed was rolled back in the database: read it again.
    try {
      d->Close();
      d->Open();
    } catch (...) {
      rUTILlogFALHA(lcDados, QStringLiteral("reler a tabela ") + NOMEdaTABELA);
    }
  }
  // Reached on success and failure alike, since both try blocks keep their exceptions; otherwise
  // the controls would stay disabled.
  d->EnableControls();
  return ok;
}

bool TTs::rDeleteALL() {
  return rDeleteONDE([] { return true; });
}

bool TTs::rDelete(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  return rDeleteONDE([&] { return rUTILmesmosVALORES(ArrayString{textoDOScampos(*this, CAMPOs)}, CONTEUDOs); });
}

bool TTs::rDelete(const QString& CAMPO, const QString& CONTEUDO) {
  return rDelete(ArrayString{CAMPO}, ArrayString{CONTEUDO});
}

bool TTs::rDelete(const QString& CAMPO1, const QString& CAMPO2, const QString& CONTEUDO1, const QString& CONTEUDO2) {
  return rDelete(ArrayString{CAMPO1, CAMPO2}, ArrayString{CONTEUDO1, CONTEUDO2});
}

bool TTs::rDelete(const QString& CAMPO, bool IsEMPTY) {
  return rDeleteONDE([&] { return IsEMPTY ? rUTILisEMPTY(rAsString(CAMPO)) : rUTILnotEMPTY(rAsString(CAMPO)); });
}

bool TTs::rDelete(const QString& CAMPOvazio) {
  return rDeleteONDE([&] { return rUTILisEMPTY(rAsString(CAMPOvazio)); });
}

bool TTs::rDelete(const QString& CAMPO, const QString& MAIORouMENOR, double CONTEUDO) {
  // The comparison is strict: with ">" and 10, a record holding 10 stays and one holding 11 goes.
  if (MAIORouMENOR == QStringLiteral(">")) return rDeleteONDE([&] { return rAsFloat(CAMPO) > CONTEUDO; });
  if (MAIORouMENOR == QStringLiteral("<")) return rDeleteONDE([&] { return rAsFloat(CAMPO) < CONTEUDO; });
  return rDataSET() != nullptr;
}

bool TTs::rDelete(const QString& ESSEcampoIGUAL, const ArrayString& UmDESSES) {
  return rDeleteONDE([&] { return rUTILindexOFsemESPACO(rAsString(ESSEcampoIGUAL), UmDESSES); });
}

bool TTs::eDelete(const QString& ESSEcampoDIFERENTE, const ArrayString& DESSEs) {
  // The reverse of the overload above: the listed values are the ones that stay.
  return rDeleteONDE([&] { return !rUTILindexOFsemESPACO(rAsString(ESSEcampoDIFERENTE), DESSEs); });
}

bool TTs::rDelete(const QList<double>& UmDESSES, const QString& IGUALesseCAMPO) {
  // The reals are compared exactly, with no tolerance for rounding.
  return rDeleteONDE([&] { return UmDESSES.contains(rAsFloat(IGUALesseCAMPO)); });
}

namespace {

// The field as a date or as a real, and a bound converted the same way.
double valorFAIXA(TTs& t, const QString& Campo, bool IsDATE) { return IsDATE ? t.rAsDATE(Campo) : t.rAsFloat(Campo); }

double limiteFAIXA(const QString& Limite, bool IsDATE) {
  return IsDATE ? rUTILstrToDATE(Limite) : rUTILstrToFLOAT(Limite);
}

}  // namespace

bool TTs::rDelete(const QString& EsseCAMPO, const QString& MAIORdoQUEesse, const QString& MENORqueESSE, bool IsDATE) {
  // The bounds are converted once, before the pass, in the same way as the field, so dates are
  // compared as dates and not as text.
  const double maior = limiteFAIXA(MAIORdoQUEesse, IsDATE), menor = limiteFAIXA(MENORqueESSE, IsDATE);
  return rDeleteONDE([&] {
    const double v = valorFAIXA(*this, EsseCAMPO, IsDATE);
    // Both bounds are excluded: between 10 and 20, a record holding 15 goes and those holding 10
    // and 20 stay.
    return v > maior && v < menor;
  });
}

bool TTs::rDelete(bool IsDATE, const QString& EsseCAMPO, const QString& MENORqueESSE, const QString& MAIORdoQUEesse) {
  // The lower bound comes first in this overload, and what lies outside goes: with MENORqueESSE 10
  // and MAIORdoQUEesse 20, records holding 9 and 21 are deleted while 10 to 20 stay, ends
  // included.
  const double maior = limiteFAIXA(MAIORdoQUEesse, IsDATE), menor = limiteFAIXA(MENORqueESSE, IsDATE);
  return rDeleteONDE([&] {
    const double v = valorFAIXA(*this, EsseCAMPO, IsDATE);
    return v > maior || v < menor;
  });
}

// ---------------------------------------------------------------------------
// Searches

bool TTs::rLocate(const QString& Campos, const ArrayString& Contem) {
  // The executor works through callbacks that the last caller set, so they are set again before
  // each search; otherwise it could answer for another component.
  rIniLIBRARY();
  TDataSet* d = rDataSET();
  return d && Executor.rLocalizar(d, Campos, Contem);
}

bool TTs::rLocate(const ArrayString& Campos, const ArrayString& Contem, bool PartialKEY) {
  rIniLIBRARY();
  TDataSet* d = rDataSET();
  return d && Executor.rLocalizar(d, Campos, Contem, PartialKEY);
}

bool TTs::rLocate(TTs& Origem) {
  ArrayString chave, pares;
  // The key names come from this table and the values from Origem, which must have fields of the
  // same names. Only this table's cursor is moved.
  rCamposCHAVE(chave);
  for (const QString& c : chave) pares << c << Origem.rAsString(c);
  return rLocate(pares);
}

bool TTs::rSoftLOCATE(const ArrayString& Campos, const ArrayString& Contem) { return rLocate(Campos, Contem, true); }

bool TTs::rSoftLOCATE(const ArrayString& INFOLocate) {
  ArrayString campos, conteudos;
  separarPARES(INFOLocate, campos, conteudos);
  return rSoftLOCATE(campos, conteudos);
}

bool TTs::rSoftLOCATE(const QString& Campo, const QString& Contem) {
  return rSoftLOCATE(ArrayString{Campo}, ArrayString{Contem});
}
