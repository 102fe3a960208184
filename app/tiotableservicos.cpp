// The table services of a declaration: its wrappers, the statements and locates on its
// query, deletes, typed statements and moving tables between servers.
#include "app/tiotable.h"
#include "app/logesquema.h"

#include "app/fv1.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/texto/padraolike.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/comandosql.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "data/ttsandqs.h"

#include <QCoreApplication>

namespace {

// Guards field names before they are joined into a statement, since a name cannot be bound like a
// value: it must be well formed and belong to the table in the catalogue.
bool campoCATALOGADO(const QString& tabela, const QString& campo) {
  return rNomeSQLvalido(campo.trimmed()) && rCampoCATALOGADO(tabela, campo);
}

// The shared test of the locates: the query is open and holds at least one row.
bool achou(TQs& q) { return q.rIsOpen() && q.rRecordCount() > 0; }

// The fields whose values are filled, with their values; false when one of them is not
// a catalogued column of the table or none is filled.
bool preenchidos(const QString& Tabela, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, ArrayString& Campos,
                 ArrayString& Valores) {
  for (qsizetype i = 0; i < CAMPOs.size(); ++i) {
    // value() gives an empty text when CONTEUDOs is shorter than CAMPOs, so a missing value cannot
    // read past the end of the list.
    const QString v = CONTEUDOs.value(i);
    if (rUTILsemVALOR(v)) continue;  // a zero code is a code to look for
    // A name the catalogue does not give the table never reaches the statement.
    if (!campoCATALOGADO(Tabela, CAMPOs[i])) return false;
    // Name and value are added together, so the two result lists keep the same length and order
    // even when fields in between were left out.
    Campos << CAMPOs[i].trimmed();
    Valores << v;
  }
  return !Campos.isEmpty();
}

// An empty list of parameters becomes VazioSYS before it reaches rIniQuery.
ArrayString ouVAZIO(const ArrayString& valores) { return valores.isEmpty() ? VazioSYS : valores; }

}  // namespace

// ---------------------------------------------------------------------------
// Wrappers

void TioTable::rTs() {
  // The pointer goes through a local variable because rTs takes a plain pointer by reference; a
  // newly made table is then stored back in Ts.
  TTs* t = Ts.data();
  rTs(t);
  Ts = t;
}

void TioTable::rTs(TTs*& TsRETORNO) { vincular(TsRETORNO, NOMEdaTABELA); }

// Creates the table when the pointer is null and otherwise closes and reuses it, so pointers
// already held elsewhere stay valid. It ends up bound to NomeTABELAsys as catalogue name and Nome
// as actual table, but is not opened here.
void TioTable::vincular(TTs*& TsRETORNO, const QString& Nome) {
  if (!TsRETORNO)
    TsRETORNO = new TTs;
  else
    TsRETORNO->rClose();
  TsRETORNO->rVERcreateTABLE();
  TsRETORNO->rInicializacao(NomeTABELAsys, Nome);
}

void TioTable::rTQ() { rTQ(NomeTABELAsys, NomeTABELAsys); }
void TioTable::rTQ(const QString& NomeTABELAsys) { rTQ(NomeTABELAsys, NomeTABELAsys); }

// The parameter hides the member of the same name, so the facade can be bound to a table other
// than the declaration's. An empty TMPouSYS means the catalogue name itself.
void TioTable::rTQ(const QString& NomeTABELAsys, const QString& TMPouSYS) {
  TTsAndQs* t = TQ.data();
  if (!t)
    t = new TTsAndQs;
  else
    t->rClose();
  t->rInicializacao(NomeTABELAsys, TMPouSYS.isEmpty() ? NomeTABELAsys : TMPouSYS);
  TQ = t;
}

void TioTable::rTQ(TTsAndQs*& TQretorno) { rTQ(NomeTABELAsys, TQretorno); }

// Works on the caller's pointer, creating the facade if it is null, and leaves the declaration's
// own TQ alone.
void TioTable::rTQ(const QString& NomeTABELAsys, TTsAndQs*& TQretorno) {
  if (!TQretorno)
    TQretorno = new TTsAndQs;
  else
    TQretorno->rClose();
  TQretorno->rInicializacao(NomeTABELAsys, NomeTABELAsys);
}

// Prepares the query for a new statement. Whatever it had open is closed, so rows found by an
// earlier locate are lost as soon as another statement or locate starts.
void TioTable::rQs() {
  if (!Qs)
    Qs = new TQs;
  else
    Qs->rClose();
  Qs->rVERcreateQUERY();
  Qs->rInicializacao(NomeTABELAsys, NOMEdaTABELA);
}

void TioTable::rSoftTs(const QString& Indice) { rSoftTs(Indice, QString()); }

// Opens the table only when it is closed or stands on another index; otherwise the open one is
// kept and just goes back to its first row.
void TioTable::rSoftTs(const QString& Indice, const QString& FILTRO) {
  if (!Ts) rTs();
  if (!Ts->rIsOpen() || rUTILindiceDIFERENTE(Ts->rGetINDEXname(), Indice)) {
    Ts->rClose();
    Ts->rIniTable(Indice, FILTRO);
  }
  Ts->rFirst();
}

void TioTable::rSoftTs(const ArrayString& INFOLocate) { rSoftTs(INFOLocate, false); }

void TioTable::rSoftTs(const ArrayString& INFOLocate, bool FECHAR) {
  ArrayString campos;
  // INFOLocate alternates field and value, and only the names matter here: {CODIGO, 7, ANO, 2024}
  // chooses the index made of CODIGO and ANO. The values are not searched for.
  for (qsizetype i = 0; i < INFOLocate.size(); i += 2) campos << INFOLocate[i];
  if (FECHAR && Ts) Ts->rClose();
  rSoftTs(rUTILnomeINDICE(campos));
}

void TioTable::rSoftTsAUX(qint32 NUMdoSERVIDOR, const QString& Indice) {
  TTs* t = TsAUX.data();
  if (!t) rTs(t);
  TsAUX = t;
  // The server is changed while the table is closed, and it is opened only afterwards, on the new
  // server.
  t->rClose();
  t->rNewSERVER(NUMdoSERVIDOR);
  t->rIniTable(Indice);
  t->rFirst();
}

void TioTable::rSoftTQ(const QString& SQL, const ArrayString& ContemParam) {
  if (!TQ) rTQ();
  // The facade can stand on a query or on a table; only an open query with this same statement is
  // reused, anything else is closed and opened again.
  const bool mesmo = TQ->IsQUERY && TQ->Qs && rUTILigual(TQ->Qs->SQLatual, SQL);
  if (!TQ->rIsOpen() || !mesmo) {
    TQ->rClose();
    TQ->rIniQuery(SQL, ouVAZIO(ContemParam));
  }
  TQ->rFirst();
}

void TioTable::rSoftTQ(const QString& Indice) {
  if (!TQ) rTQ();
  // The counterpart for an index: a facade currently on a query never counts as the same, whatever
  // its table has open.
  const bool mesmo = !TQ->IsQUERY && TQ->Ts && !rUTILindiceDIFERENTE(TQ->Ts->rGetINDEXname(), Indice);
  if (!TQ->rIsOpen() || !mesmo) {
    TQ->rClose();
    TQ->rIniTable(Indice);
  }
  TQ->rFirst();
}

// ---------------------------------------------------------------------------
// Statements and locates

void TioTable::rQs(const QString& SQL) { rQs(SQL, VazioSYS); }
void TioTable::rQs(const QString& SQL, const QString& ContemPARAM) { rQs(SQL, ArrayString{ContemPARAM}); }

// Binds the query anew and leaves it open on the result, ready for the caller to read from Qs.
void TioTable::rQs(const QString& SQL, const ArrayString& ContemPARAM) {
  rQs();
  Qs->rIniQuery(SQL, ouVAZIO(ContemPARAM));
}

bool TioTable::rQsLOCATE(const QString& SQL, const ArrayString& ContemPARAM) {
  rQs(SQL, ContemPARAM);
  return achou(*Qs);
}

// Looks for rows where each filled field equals its value, and leaves Qs open on them. Fields
// without a value drop out: with CODIGO, NOME and ANO and no value for NOME, the condition is
// CODIGO =:ParamCODIGO0 and ANO =:ParamANO1. False when no field is left or a name is not
// catalogued.
bool TioTable::rQsLOCATE(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, bool ComNUMregistro) {
  rQs();
  ArrayString campos, valores;
  if (!preenchidos(NomeTABELAsys, CAMPOs, CONTEUDOs, campos, valores) || !rNomeSQLvalido(NOMEdaTABELA)) return false;
  QStringList condicoes;
  // The position at the end of each parameter name keeps them apart when the same field is given
  // twice.
  for (qsizetype i = 0; i < campos.size(); ++i)
    condicoes << campos[i] + QStringLiteral(" =:Param") + campos[i] + QString::number(i);
  ArrayString ordem = campos;
  // The condition already fixes the other fields of the order, so NumREGISTRO is what decides
  // which matching row comes first.
  if (ComNUMregistro) ordem << QStringLiteral("NumREGISTRO");
  Qs->rIniQuery(QStringLiteral("Select * From ") + NOMEdaTABELA + QStringLiteral(" Where ") +
                    condicoes.join(QStringLiteral(" and ")) + QStringLiteral(" Order BY ") + ordem.join(u','),
                valores);
  return achou(*Qs);
}

bool TioTable::rQsLOCATE(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  return rQsLOCATE(CAMPOs, CONTEUDOs, true);
}
bool TioTable::rQsLOCATE(const QString& CAMPO, const QString& CONTEUDO) {
  return rQsLOCATE(ArrayString{CAMPO}, ArrayString{CONTEUDO}, true);
}
// Both fields come first and then both values, unlike the alternating order of the list form.
bool TioTable::rQsLOCATE(const QString& CAMPO1, const QString& CAMPO2, const QString& CONTEUDO1,
                         const QString& CONTEUDO2) {
  return rQsLOCATE(ArrayString{CAMPO1, CAMPO2}, ArrayString{CONTEUDO1, CONTEUDO2}, true);
}
bool TioTable::rQsLOCATE(const ArrayString& INFOLocate) {
  ArrayString campos, valores;
  // Takes field and value in pairs; a last field without its value is ignored.
  for (qsizetype i = 0; i + 1 < INFOLocate.size(); i += 2) {
    campos << INFOLocate[i];
    valores << INFOLocate[i + 1];
  }
  return rQsLOCATE(campos, valores, true);
}

namespace {

// How localizarIN treats the date column: not at all, only rows where it is empty, or only rows
// where it is filled.
enum class DataIN { Nenhuma, Vazia, Preenchida };

// "Select * From t Where [date condition and ]( F IN (:Valor0,...)) Order BY F", every
// value bound; the date condition keeps the rows whose date column is empty (no date,
// or the system's empty date 01/01/1930 and before), or filled. The bound goes with its
// four-digit year: a date of 1990 is a date.
bool localizarIN(TioTable& io, const QString& CAMPO, const ArrayString& CONTEUDOs, DataIN Modo,
                 const QString& CampoDATA) {
  io.rQs();
  const QString tabela = io.NOMEdaTABELA, sys = io.NomeTABELAsys;
  // An empty list is refused because it would produce IN () with nothing inside.
  if (CONTEUDOs.isEmpty() || !campoCATALOGADO(sys, CAMPO) || !rNomeSQLvalido(tabela)) return false;
  if (Modo != DataIN::Nenhuma && !campoCATALOGADO(sys, CampoDATA)) return false;
  QStringList m;
  for (qsizetype i = 0; i < CONTEUDOs.size(); ++i) m << QStringLiteral(":Valor") + QString::number(i);
  const QString campo = CAMPO.trimmed(), d = CampoDATA.trimmed();
  const QString in = campo + QStringLiteral(" IN (") + m.join(u',') + u')';
  QString sql = QStringLiteral("Select * From ") + tabela + QStringLiteral(" Where ");
  ArrayString valores = CONTEUDOs;
  if (Modo == DataIN::Nenhuma) {
    sql += in;
  } else {
    // The outer parentheses hold the OR of the empty case together; AND binds tighter, so without
    // them rows with a null date would be found whatever their CAMPO holds.
    sql += Modo == DataIN::Preenchida ? QStringLiteral("((") + d + QStringLiteral(" IS NOT NULL ) and ( ") + d +
                                            QStringLiteral(" > :pCAMPOdata )) and ")
                                      : QStringLiteral("((") + d + QStringLiteral(" IS NULL ) or ( ") + d +
                                            QStringLiteral(" <= :pCAMPOdata )) and ");
    sql += QStringLiteral("( ") + in + u')';
    // The date parameter comes before :Valor0 in the statement, so its value has to lead the list
    // as well.
    valores.prepend(QStringLiteral("01/01/1930"));
  }
  io.Qs->rIniQuery(sql + QStringLiteral(" Order BY ") + campo, valores);
  return achou(*io.Qs);
}

}  // namespace

bool TioTable::rQsLOCATEin(const QString& CAMPO, const ArrayString& CONTEUDOs) {
  return localizarIN(*this, CAMPO, CONTEUDOs, DataIN::Nenhuma, QString());
}
bool TioTable::rQsLOCATEin(const QString& CAMPO, const ArrayString& CONTEUDOs, const QString& CAMPOdataVAZIA) {
  return localizarIN(*this, CAMPO, CONTEUDOs, DataIN::Vazia, CAMPOdataVAZIA);
}
// Here the date field stands before the values; this order alone separates the filled form from
// the empty one above.
bool TioTable::rQsLOCATEin(const QString& CAMPO, const QString& CAMPOdataNAOvazio, const ArrayString& CONTEUDOs) {
  return localizarIN(*this, CAMPO, CONTEUDOs, DataIN::Preenchida, CAMPOdataNAOvazio);
}

bool TioTable::rQsLOCATEallLIKE(const QString& CAMPO, const QString& CONTEUDO) {
  return rQsLOCATEallLIKE(VazioSYS, ArrayString{CAMPO}, ArrayString{CONTEUDO});
}
bool TioTable::rQsLOCATEallLIKE(const ArrayString& PARAMETROs, const QString& CAMPO, const QString& CONTEUDO) {
  return rQsLOCATEallLIKE(PARAMETROs, ArrayString{CAMPO}, ArrayString{CONTEUDO});
}

bool TioTable::rQsLOCATEallLIKE(const ArrayString& /*PARAMETROs*/, const ArrayString& CAMPOs,
                                const ArrayString& CONTEUDOs) {
  rQs();
  ArrayString campos, padroes;
  if (!preenchidos(NomeTABELAsys, CAMPOs, CONTEUDOs, campos, padroes) || !rNomeSQLvalido(NOMEdaTABELA)) return false;
  // rUTILtextoLIKE treats the value before the outer percent signs go on, so those two stay
  // wildcards: MAR becomes %MAR% and is found anywhere in the field.
  for (QString& p : padroes) p = QStringLiteral("%") + rUTILtextoLIKE(p) + QStringLiteral("%");
  QStringList condicoes;
  for (qsizetype i = 0; i < campos.size(); ++i)
    condicoes << u'(' + campos[i] + QStringLiteral(" LIKE :Padrao") + campos[i] + QString::number(i) + LikeESCAPE +
                     u')';
  Qs->rIniQuery(QStringLiteral("Select * From ") + NOMEdaTABELA + QStringLiteral(" Where ") +
                    condicoes.join(QStringLiteral(" and ")) + QStringLiteral(" Order BY ") + campos.join(u','),
                padroes);
  return achou(*Qs);
}

// Tries the number in its masked form, then as bare digits, and as a last resort compares the
// digits of every stored value. The first two are plain locates, so the slow reading of the whole
// column happens only when both fail.
bool TioTable::rQsLOCATEcnpjCPF(const QString& CAMPO, const QString& CONTEUDO) {
  if (CONTEUDO.trimmed().isEmpty()) return false;
  const QString digitos = rUTILsoNUMEROs(CONTEUDO);
  if (rQsLOCATE(CAMPO, rUTILmascaraCNPJcpf(digitos))) return true;
  if (rQsLOCATE(CAMPO, digitos)) return true;
  if (!campoCATALOGADO(NomeTABELAsys, CAMPO) || !rNomeSQLvalido(NOMEdaTABELA)) return false;
  rQs(QStringLiteral("Select ") + CAMPO.trimmed() + QStringLiteral(" From ") + NOMEdaTABELA);
  QString guardado;
  bool tem = false;
  for (Qs->rFirst(); Qs->rIsOpen() && Qs->rNotEOF(); Qs->rNext()) {
    const QString v = Qs->rAsString(CAMPO.trimmed());
    // Only digits are compared, so a value stored as 123.456-7 matches 1234567 whatever its
    // punctuation. Blank values are skipped.
    if (!v.trimmed().isEmpty() && rUTILsoNUMEROs(v) == digitos) {
      guardado = v;
      tem = true;
      break;
    }
  }
  // The scan read a single column; locating again by the text exactly as stored leaves Qs on the
  // complete row.
  return tem && rQsLOCATE(CAMPO, guardado);
}

// ---------------------------------------------------------------------------
// Deletes and statements

bool TioTable::rDelete(const QString& CAMPO, const QString& CONTEUDO) {
  return rDelete(ArrayString{CAMPO}, ArrayString{CONTEUDO});
}

bool TioTable::rDelete(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE) {
  // The form that carries out the delete is created on demand; if there is still none, the answer
  // is false.
  rVERcreateFV2();
  return fV2 && fV2->rDelete(NomeTABELAsys, NomeTABELAsys, CAMPOsCHAVE, CONTEUDOsCHAVE);
}

// Deletes from this declaration's table the rows whose key has no match in TabelaSECUNDARIA. Both
// tables are opened on the index of the same key fields, and the secondary one goes through the
// shared TsSYS, so anything that had been open there is replaced.
void TioTable::rDeleteREGs(const QString& /*TabelaPRINCIPAL*/, const QString& TabelaSECUNDARIA,
                           const ArrayString& CAMPOsCHAVE) {
  if (!fV1 || CAMPOsCHAVE.isEmpty()) return;
  const QString indice = rUTILnomeINDICE(CAMPOsCHAVE);
  const QString chave = CAMPOsCHAVE.join(u';');
  try {
    fV1->rTs(TabelaSECUNDARIA, indice);
    TTs& secundaria = *fV1->TsSYS;
    rSoftTs(indice);
    // Passes are repeated until one deletes nothing, seven at most. If a delete fails or throws,
    // the pass ends there and the next one starts again from the first row, provided something was
    // deleted.
    for (int passo = 0; passo < 7; ++passo) {
      qint32 apagados = 0;
      try {
        // The loop has no step of its own: a row with a match moves on by rNext, and a deleted one
        // gives way to the row after it. A step here would skip a row after each delete.
        for (Ts->rFirst(); Ts->rIsOpen() && Ts->rNotEOF();) {
          ArrayString valores;
          for (const QString& c : CAMPOsCHAVE) valores << Ts->rAsString(c.trimmed());
          if (secundaria.rLocate(chave, valores)) {
            Ts->rNext();
            continue;
          }
          // The delete leaves the cursor on the row that followed.
          if (!Ts->rDelete()) break;
          ++apagados;
        }
      } catch (...) {
        rUTILlogFALHA(lcEsquema, QStringLiteral("apagar as linhas sem par de ") + NOMEdaTABELA);
      }
      if (apagados == 0) break;
    }
    secundaria.rClose();
  } catch (...) {
    rUTILlogFALHA(lcEsquema, QStringLiteral("comparar as linhas de ") + NOMEdaTABELA);
  }
}

bool TioTable::rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM) {
  return rSQLexec(SQL, PARAMETROs, TIPOsPARAM, true);
}

bool TioTable::rSQLexec(const QString& SQL, const ArrayString& PARAMETROs, const ArrayString& TIPOsPARAM,
                        bool ExibirMENSAGEM) {
  // Closes and rebinds the query first, so running a statement discards any rows Qs still had
  // open.
  rQs();
  return Qs->rSQLexec(SQL, PARAMETROs, TIPOsPARAM, ExibirMENSAGEM);
}

void TioTable::rCreateOrderBY(QString& SQL, const ArrayString& Campos) {
  // The query is made only when there is none; calling rQs regardless would close rows the caller
  // may still be reading.
  if (!Qs) rQs();
  Qs->rCreateOrderBY(SQL, Campos);
}

QString TioTable::rCreateOrderBY(const ArrayString& Campos, const QString& SQL) {
  if (!Qs) rQs();
  return Qs->rCreateOrderBY(Campos, SQL);
}

// Both names get the ending for the same TipoDADOs and are put in upper case, so spelling in
// another case still counts as the same table.
bool TioTable::rMesmaTabela(const QString& Tabela) const {
  return rUTILmaiusculo(rUTILnomeTABELAext(Tabela, TipoDADOs)) ==
         rUTILmaiusculo(rUTILnomeTABELAext(NomeTABELAsys, TipoDADOs));
}

// ---------------------------------------------------------------------------
// Moving tables

void TioTable::rSetSERVERsys(const ArrayString& ListaTABELAs, qint32 NUMdoSERVIDOR) {
  ArrayString movidas;
  for (const QString& t : ListaTABELAs) {
    const qint32 n = rUTILindexTABELA(t);
    // Names the catalogue does not know are passed over; if none is left, no component is touched.
    if (n < 0) continue;
    // A daily table goes to the current daily server.
    const bool diaria = NUMdoSERVIDOR > 0 && rUTILindexOFsemESPACO(t, TabelasDIARIOsys);
    // The catalogue changes first, because the components below ask rUTILservidorDAtabela where
    // their table now lives.
    TabelasSYS[n].nSERVIDOR = diaria ? ServidorDIARIOsys : NUMdoSERVIDOR;
    movidas << t.trimmed();
  }
  if (movidas.isEmpty()) return;
  // The components bound to a moved table follow it: every one the application owns,
  // those of the declarations and facades, each once.
  QList<TQsCOMUM*> componentes;
  // One component can turn up as a child of the application, in a declaration and in a facade;
  // without this test it would be closed and reopened several times.
  const auto juntar = [&componentes](TQsCOMUM* c) {
    if (c && !componentes.contains(c)) componentes << c;
  };
  if (QObject* app = QCoreApplication::instance()) {
    for (TQsCOMUM* c : app->findChildren<TQsCOMUM*>()) juntar(c);
    for (TioTable* d : app->findChildren<TioTable*>()) {
      juntar(d->Qs);
      juntar(d->Ts);
      juntar(d->TsAUX);
      juntar(d->TsTMP);
    }
    for (TTsAndQs* f : app->findChildren<TTsAndQs*>()) {
      juntar(f->Ts.get());
      juntar(f->Qs.get());
    }
  }
  // This declaration may not hang under the application object, so its own components are added
  // explicitly.
  juntar(Qs);
  juntar(Ts);
  juntar(TsAUX);
  juntar(TsTMP);
  for (TQsCOMUM* c : componentes) {
    // Each component has its own try, so one that cannot be reopened on its new server is logged
    // and the others still move.
    try {
      // A work-table copy on server 0 stays where it is.
      if (c->DataBASEs.value(0) == 0 && !rUTILigual(c->NOMEdaTABELA, c->NOMEdaTABELAsys)) continue;
      if (!rUTILindexOFsemESPACO(c->NOMEdaTABELAsys, movidas)) continue;
      // Remembered before the server changes, so that only components that were open are opened
      // again.
      const bool aberto = c->rIsOpen();
      // Asked per table instead of using NUMdoSERVIDOR, since a daily table may have gone to
      // another server.
      const qint32 servidor = rUTILservidorDAtabela(c->NOMEdaTABELAsys);
      if (c->DataBASEs.isEmpty())
        c->DataBASEs = {servidor};
      else
        c->DataBASEs[0] = servidor;
      c->rSetSERVER(servidor);
      // An open component would go on showing rows from the old server; closing and opening it
      // reads them from the new one.
      if (aberto) {
        c->rClose();
        c->rOpen();
      }
    } catch (...) {
      rUTILlogFALHA(lcEsquema, QStringLiteral("levar ") + c->NOMEdaTABELAsys + QStringLiteral(" ao seu servidor"));
    }
  }
}
