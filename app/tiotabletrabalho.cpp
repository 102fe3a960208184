// The work-table services of a declaration: new work tables on server 0, filled from a
// statement, from a set of keys or from several tables; reading one through the
// declaration's query; grouped totals; merging two tables.
#include "app/tiotable.h"
#include "app/logesquema.h"

#include "app/criatabelas.h"
#include "app/fv1.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/texto/nomes.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/copiaregistros.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "data/ttsandqs.h"

namespace {

// Work tables are opened on this column before they are filled, through rIniTable.
const QString IndiceTMP = QStringLiteral("oNumREGISTRO");
const QString QuantidadeREGISTROS = QStringLiteral("QuantidadeRegistros");

// An empty list becomes VazioSYS before it goes to a query, so every statement here receives the
// same "no parameters" value.
ArrayString ouVAZIO(const ArrayString& valores) { return valores.isEmpty() ? VazioSYS : valores; }

TfV1& modulo() { return *rCriarMODULOsDADOS(); }

// A null dataset or one without IdentificadorUNIVERSAL answers false, so its rows are treated as
// real rows.
bool linhaRESERVA(TDataSet* d) {
  TField* f = d ? d->FindField(QStringLiteral("IdentificadorUNIVERSAL")) : nullptr;
  return f && f->AsString().trimmed() == PlaceholderUNIVERSALsys;
}

// A column the dataset lacks reads as an empty string, exactly like an empty value, so callers
// can't tell the two apart.
QString texto(TDataSet* d, const QString& campo) {
  TField* f = d->FindField(campo.trimmed());
  return f ? f->AsString() : QString();
}

// The names of the catalogued N columns of the table.
ArrayString colunasN(const QString& tabela) {
  ArrayString r;
  const qint32 n = rUTILindexTABELA(tabela);
  // An uncatalogued table gives an empty list; the totals then add up no column and only count
  // rows.
  if (n < 0) return r;
  for (const InfoField& c : TabelasSYS[n].CAMPOS)
    if (c.Tipo.toUpper() == u'N') r << c.Campo;
  return r;
}

// Strips the sort direction so that the entries can be used as plain column names: "Data desc"
// becomes "Data". The five characters cut are the space and "desc"; no other suffix is recognised.
ArrayString semDESC(const ArrayString& chaves) {
  ArrayString r;
  for (QString c : chaves) {
    c = c.trimmed();
    if (c.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive)) c.chop(5);
    r << c.trimmed();
  }
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// New work tables

bool TioTable::criarTMP(TTs*& TsRETORNO, const QString& Nome, qint32 QTDCamposAUX, const QString& TIPOcamposAUX,
                        const ArrayString& IndicesTEMP) {
  // The other ways of making a single-table work table end here. TsRETORNO is bound to the name
  // even when the creation failed, because callers use it straight away; they find out about a
  // failure through rIsOpen, or through the returned flag.
  OpcoesTABELAlocal o;
  o.QTDregistros = true;
  o.QTDCamposAUX = QTDCamposAUX;
  o.TIPOcamposAUX = TIPOcamposAUX;
  const bool criada = rCriarTABELAlocal(NomeTABELAsys, Nome, o);
  if (criada) rCriarINDICEsLOCAL(NomeTABELAsys, Nome, IndicesTEMP);
  vincular(TsRETORNO, Nome);
  return criada;
}

// The short forms settle on three auxiliary fields of type "C"; callers needing others use the
// form that takes QTDCamposAUX and TIPOcamposAUX.
void TioTable::rTmp(TTs*& TsRETORNO) { rTmp(TsRETORNO, VazioSYS, 3, QStringLiteral("C")); }
void TioTable::rTmp(TTs*& TsRETORNO, const ArrayString& IndicesTEMP) {
  rTmp(TsRETORNO, IndicesTEMP, 3, QStringLiteral("C"));
}
void TioTable::rTmp(const QString& NOMEdaTABELA, const ArrayString& IndicesTEMP, TTs*& TsRETORNO) {
  criarTMP(TsRETORNO, NOMEdaTABELA, 3, QStringLiteral("C"), IndicesTEMP);
}
void TioTable::rTmp(TTs*& TsRETORNO, const ArrayString& IndicesTEMP, qint32 QTDCamposAUX,
                    const QString& TIPOcamposAUX) {
  // A generated name is used because the caller reaches the table only through TsRETORNO; the
  // forms with NOMEdaTABELA are for tables that must be found by name.
  criarTMP(TsRETORNO, rUTILnomeALEATORIO(QStringLiteral("T")), QTDCamposAUX, TIPOcamposAUX, IndicesTEMP);
}
void TioTable::rIniTMP(TTs*& TsRETORNO, const QString& NOMEdaTABELA) {
  criarTMP(TsRETORNO, NOMEdaTABELA, 3, QStringLiteral("C"), VazioSYS);
}
void TioTable::rIniTMP(TTs*& TsRETORNO, const QString& NOMEdaTABELA, const QString& Indice) {
  criarTMP(TsRETORNO, NOMEdaTABELA, 3, QStringLiteral("C"), VazioSYS);
  TsRETORNO->rIniTable(Indice);
}

// ---------------------------------------------------------------------------
// Filled work tables

void TioTable::copiarPARA(TTs& TsRETORNO, const QString& Expressao, const ArrayString& ContemParam,
                          const std::function<void(qsizetype Feitas, qsizetype Total)>& Progresso) {
  // Runs the statement on the module's shared TQsys, so whatever was open there is closed, both
  // before and after the copy. If the query or the target is not open, nothing is copied and
  // nothing is reported. It may be called several times on one target, as the search by keys does
  // for each batch.
  TTsAndQs& tq = *modulo().TQsys;
  tq.rClose();
  tq.rInicializacao(NomeTABELAsys);
  tq.rINIioTable(Expressao, ouVAZIO(ContemParam));
  if (tq.rIsOpen() && TsRETORNO.rIsOpen()) rUTILcopiarTABELA(tq.rDataSET(), TsRETORNO.rDataSET(), {}, Progresso);
  tq.rClose();
}

void TioTable::rTmp(TTs*& TsRETORNO, const QString& Expressao) { rTmp(TsRETORNO, Expressao, VazioSYS); }

void TioTable::rTmp(TTs*& TsRETORNO, const QString& Expressao, const ArrayString& ContemParam) {
  rTmp(TsRETORNO, Expressao, ContemParam, VazioSYS, 3, QStringLiteral("C"));
}

void TioTable::rTmp(TTs*& TsRETORNO, const QString& Expressao, const ArrayString& ContemParam,
                    const ArrayString& IndicesTEMP, qint32 QTDCamposAUX, const QString& TIPOcamposAUX) {
  // The order matters: the table is created, then opened, and only then filled, since copiarPARA
  // skips a target that is not open.
  rTmp(TsRETORNO, IndicesTEMP, QTDCamposAUX, TIPOcamposAUX);
  TsRETORNO->rIniTable(IndiceTMP);
  copiarPARA(*TsRETORNO, Expressao, ContemParam);
  TsRETORNO->rFirst();
}

QString TioTable::rTmp(TTs*& TsRETORNO, const QString& Expressao, const ArrayString& ContemParam,
                       const QString& CampoRESULT) {
  // Fills the work table and also returns the values of CampoRESULT as one text. Each value is
  // followed by the separator, the last one too: rows "A" and "B" give "A / B / ".
  rTmp(TsRETORNO, Expressao, ContemParam);
  QString r;
  TDataSet* d = TsRETORNO->rDataSET();
  // The placeholder of an empty work table is no row of the result.
  for (TsRETORNO->rFirst(); d && TsRETORNO->rIsOpen() && TsRETORNO->rNotEOF(); TsRETORNO->rNext())
    if (!linhaRESERVA(d)) r += TsRETORNO->rAsString(CampoRESULT) + QStringLiteral(" / ");
  // The loop ends past the last row, so the cursor goes back for the caller.
  TsRETORNO->rFirst();
  return r;
}

void TioTable::rTmp(TTs*& TsRETORNO, TQsCOMUM& EstaCADaqui, const ArrayString& CamposCHAVE) {
  rTmp(TsRETORNO, EstaCADaqui, CamposCHAVE, VazioSYS);
}

// Copies the rows of the declaration's table whose key columns match some row of EstaCADaqui. The
// key columns must exist under the same names on both sides. EstaCADaqui must not read through the
// module's TQsys, because copiarPARA closes it at every batch.
void TioTable::rTmp(TTs*& TsRETORNO, TQsCOMUM& EstaCADaqui, const ArrayString& CamposCHAVE,
                    const ArrayString& IndicesTEMP) {
  // Created before the keys are checked, so an early return still hands back a work table without
  // copied rows.
  rTmp(TsRETORNO, IndicesTEMP);
  TsRETORNO->rIniTable(IndiceTMP);
  try {
    ArrayString chaves;
    // The names are written into the SQL text, so each must be a valid name. One rejected key
    // stops the whole search: with three keys and one invalid, the sizes are 2 and 3 and the
    // method returns. Going on with two would match more rows than were asked for.
    for (const QString& c : CamposCHAVE)
      if (rNomeSQLvalido(c.trimmed())) chaves << c.trimmed();
    if (chaves.isEmpty() || chaves.size() != CamposCHAVE.size() || !rNomeSQLvalido(NomeTABELAsys)) return;
    QString condicoes;
    ArrayString valores;
    qint32 linhas = 0, parametro = 0;
    // Sends the conditions gathered so far and empties them for the next batch. The test for zero
    // rows covers an empty source and a row count that is an exact multiple of ten, where the
    // final call would otherwise send a Where with nothing after it.
    const auto buscar = [&] {
      if (linhas == 0) return;
      condicoes.chop(4);  // the last " or "
      copiarPARA(*TsRETORNO, QStringLiteral("Select * From ") + NomeTABELAsys + QStringLiteral(" Where ") + condicoes,
                 valores);
      condicoes.clear();
      valores.clear();
      linhas = 0;
    };
    for (EstaCADaqui.rFirst(); EstaCADaqui.rIsOpen() && EstaCADaqui.rNotEOF(); EstaCADaqui.rNext()) {
      QStringList partes;
      for (const QString& c : chaves) {
        // Values travel as parameters, in the same order as the conditions. For keys A and B the
        // first row gives "(A =:Param1 and B =:Param2) or ".
        partes << c + QStringLiteral(" =:Param") + QString::number(++parametro);
        valores << EstaCADaqui.rAsString(c);
      }
      condicoes += u'(' + partes.join(QStringLiteral(" and ")) + QStringLiteral(") or ");
      // Ten source rows share one select, which keeps the statement and its parameter list short:
      // 25 rows make three selects, of 10, 10 and 5, the last sent after the loop.
      if (++linhas == 10) buscar();
    }
    buscar();
  } catch (...) {
    // A failure is only logged; the caller gets the table with whatever the earlier batches
    // copied.
    rUTILlogFALHA(lcEsquema, QStringLiteral("buscar as linhas de ") + NomeTABELAsys);
  }
  TsRETORNO->rFirst();
}

void TioTable::rTMP(TTs*& TsRETORNO, const ArrayString& ioTABELAs, const ArrayString& ContemPARAM, qint32 QTDCamposAUX,
                    const QString& TIPOcamposAUX) {
  // With no statements no table is made, and TsRETORNO stays as the caller passed it.
  if (ioTABELAs.isEmpty()) return;
  const QString nome = rUTILnomeALEATORIO(QStringLiteral("T"));
  OpcoesTABELAlocal o;
  o.QTDCamposAUX = QTDCamposAUX;
  o.TIPOcamposAUX = TIPOcamposAUX;
  o.CAMPOsADD = {QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("AGRUPAR_SUB_ITENs"),
                 QStringLiteral("DESCR_AGRUPAR_ITENs"), QStringLiteral("LINHA2_AGRUPAR_ITENs")};
  // The work table is built from all the statements together, so it has to exist before the first
  // one supplies rows and the others update them.
  rCriarTABELAlocalMULT(ioTABELAs, nome, o);
  vincular(TsRETORNO, nome);
  TsRETORNO->rIniTable(IndiceTMP);

  TfV1& m = modulo();
  m.TQsys->rClose();
  m.TQsys->rInicializacao(rUTILtabelaDoSQL(ioTABELAs[0]));
  // Only the first statement supplies rows, and only it receives ContemPARAM; the others are run
  // without parameters.
  m.TQsys->rINIioTable(ioTABELAs[0], ouVAZIO(ContemPARAM));
  if (m.TQsys->rIsOpen() && TsRETORNO->rIsOpen()) rUTILcopiarTABELA(m.TQsys->rDataSET(), TsRETORNO->rDataSET());
  ArrayString feitas;
  // Goes from the last statement back to the second, so the second is applied last. Blank entries,
  // repeats of the first and statements already done are skipped, ignoring case among the latter:
  // in {A, B, C, b}, "b" is used, then C, and B is passed over.
  for (qsizetype i = ioTABELAs.size() - 1; i >= 1; --i) {
    const QString ref = ioTABELAs[i].trimmed();
    if (ref.isEmpty() || rUTILigual(ref, ioTABELAs[0]) || feitas.contains(ref, Qt::CaseInsensitive)) continue;
    feitas << ref;
    m.TQsysA->rClose();
    m.TQsysA->rInicializacao(rUTILtabelaDoSQL(ref));
    m.TQsysA->rINIioTable(ref);
    // Rows are matched on the columns of the statement's own order by. Blank names are removed
    // first so that a list holding nothing useful counts as empty and the table's key fields take
    // over. semDESC is applied later because an order by entry may carry " desc".
    ArrayString chave;
    rUTILorderBYdoSQL(ref, chave);
    chave.removeAll(QString());
    if (chave.isEmpty()) chave = m.TQsysA->eCamposCHAVE();
    if (m.TQsysA->rIsOpen() && TsRETORNO->rIsOpen())
      rUTILatualizarPORchave(semDESC(chave), m.TQsysA->rDataSET(), TsRETORNO->rDataSET());
  }
  m.TQsys->rClose();
  m.TQsysA->rClose();
  TsRETORNO->rFirst();
}

void TioTable::rQsTMP(TTs& TsORIGEM) { rQsTMP(TsORIGEM, QString(), VazioSYS); }

// Opens the work table through the declaration's own query, Qs, which is created on first use and
// then reused; a previous result in it is closed.
void TioTable::rQsTMP(TTs& TsORIGEM, const QString& Where_OrderBY, const ArrayString& PARAMETROs) {
  // Every work table is a table of server 0, whatever kind it stands for: a select there
  // reads it.
  if (!Qs)
    Qs = new TQs;
  else
    Qs->rClose();
  Qs->rVERcreateQUERY();
  const QString tabela = TsORIGEM.NOMEdaTABELA;
  // When TsORIGEM has no NOMEdaTABELAsys, the table's real name stands in for it.
  Qs->rInicializacao(TsORIGEM.NOMEdaTABELAsys.isEmpty() ? tabela : TsORIGEM.NOMEdaTABELAsys, tabela);
  Qs->rSetSERVER(0);
  QString sql = QStringLiteral("Select * From ") + tabela;
  // The clause is appended as given, with a space added if it lacks one: "Where X = 1" on table T1
  // gives "Select * From T1 Where X = 1". Values belong in PARAMETROs.
  if (!Where_OrderBY.trimmed().isEmpty()) sql += Where_OrderBY.startsWith(u' ') ? Where_OrderBY : u' ' + Where_OrderBY;
  Qs->rIniQuery(sql, ouVAZIO(PARAMETROs));
}

// ---------------------------------------------------------------------------
// Totals

void TioTable::somarGRUPOs(TTs*& TsRETORNO, TQsCOMUM& Origem, const ArrayString& ChaveGRUPO, const QString& CampoSOmes,
                           const ArrayString& CAMPOsPULAregistro, const ArrayString& ConteudoPULAregistro) {
  // Writes one row per run of consecutive source rows with equal keys. Origem must therefore
  // already be open and ordered by ChaveGRUPO: rows keyed A, B, A would give three groups, not
  // two.
  rTmp(TsRETORNO);
  TsRETORNO->rIniTable(IndiceTMP);
  try {
    const ArrayString chaves = semDESC(ChaveGRUPO);
    // Key columns are left out of the sums, so a numeric key keeps its value instead of being
    // added up within the group.
    ArrayString somar;
    for (const QString& c : colunasN(NomeTABELAsys))
      if (!rUTILindexOFsemESPACO(c, chaves)) somar << c;
    // Both VAZIOsys as first entry and an empty list mean that no rows are skipped.
    const bool pular = !CAMPOsPULAregistro.isEmpty() && !rUTILigual(CAMPOsPULAregistro[0], VAZIOsys);
    // Grouping by month applies only if CampoSOmes is also one of the group keys.
    const bool mes = !rUTILigual(CampoSOmes, VAZIOsys) && !CampoSOmes.trimmed().isEmpty() &&
                     rUTILindexOFsemESPACO(CampoSOmes, chaves);
    // The skip test compares joined texts, so the contents must be given in the order of the
    // fields: contents "1" and "2" skip a row whose fields read "1" then "2".
    const QString pulo = ConteudoPULAregistro.join(QString());
    TDataSet* o = Origem.rDataSET();
    TDataSet* t = TsRETORNO->rDataSET();
    if (!o || !t || !Origem.rIsOpen()) return;
    QString grupo;
    qint32 contagem = 0;
    bool primeiro = true;
    for (o->First(); !o->Eof(); o->Next()) {
      if (linhaRESERVA(o)) continue;
      if (pular) {
        QString valores;
        for (const QString& c : CAMPOsPULAregistro) valores += texto(o, c);
        if (valores == pulo) continue;
      }
      QString chave;
      for (const QString& c : chaves) {
        // With month grouping, "15/03/2024" contributes "03" to the key; a text of seven
        // characters or fewer is used whole.
        QString v = texto(o, c);
        // A "dd/mm/yyyy" date groups by its month.
        if (mes && rUTILigual(c, CampoSOmes) && v.size() > 7) v = v.mid(3, 2);
        chave += v;
      }
      // The separate flag is needed because the first row's key may be empty and would then equal
      // the initial value of grupo, leaving no row to add to.
      if (primeiro || chave != grupo) {
        primeiro = false;
        grupo = chave;
        // The first row of a group is copied whole, so its own amounts start the sums and its
        // other columns stand for the group. The count is written as 1, and contagem is set to 2,
        // the number the next row will write.
        rUTILcopiarREGISTRO(o, t, true);
        t->Edit();
        if (TField* q = t->FindField(QuantidadeREGISTROS)) q->SetValue(1);
        t->Post();
        contagem = 2;
        continue;
      }
      // Adds to the row opened for the group, which must still be the current one in t; nothing in
      // the loop may move that cursor. Amounts 10, 5 and 2 end as 17 with a count of 3.
      t->Edit();
      for (const QString& c : somar) {
        TField* destino = t->FindField(c);
        TField* origem = o->FindField(c);
        if (destino && origem) destino->SetValue(destino->AsFloat() + origem->AsFloat());
      }
      if (TField* q = t->FindField(QuantidadeREGISTROS)) q->SetValue(contagem);
      t->Post();
      ++contagem;
    }
  } catch (...) {
    // The user is warned, and the work table is still returned with what had been written.
    rMenSmallAVISO(QStringLiteral("NÃO  foi  possivel  TOTALIZAR  A  TABELA  ") + NomeTABELAsys);
  }
  TsRETORNO->rFirst();
}

// Takes an already open source; the ordering by ChaveGRUPO is up to the caller, unlike the forms
// that receive SQL.
void TioTable::rSumTabela(TTs*& TsRETORNO, TQsCOMUM& TsTOTALIZAR, const ArrayString& ChaveGRUPO) {
  somarGRUPOs(TsRETORNO, TsTOTALIZAR, ChaveGRUPO, VAZIOsys, VazioSYS, VazioSYS);
}

// Without group keys the whole result is summed into a single row, and the rows may come in any
// order.
void TioTable::rSumTabela(TTs*& TsRETORNO, const QString& SQL, const ArrayString& ContemParam) {
  rTmp(TsRETORNO);
  TsRETORNO->rIniTable(IndiceTMP);
  try {
    TfV1& m = modulo();
    m.QsSYS->rClose();
    m.QsSYS->rInicializacao(NomeTABELAsys, NOMEdaTABELA);
    m.QsSYS->rVERcreateQUERY();
    m.QsSYS->rIniQuery(SQL, ouVAZIO(ContemParam));
    TDataSet* o = m.QsSYS->rDataSET();
    TDataSet* t = TsRETORNO->rDataSET();
    if (o && t && m.QsSYS->rIsOpen()) {
      // The placeholder of the new work table becomes the total row.
      if (linhaRESERVA(t)) {
        // Clearing IdentificadorUNIVERSAL is what turns the placeholder into a real row; otherwise
        // linhaRESERVA would make later readers pass over the total.
        t->First();
        t->Edit();
        if (TField* u = t->FindField(QStringLiteral("IdentificadorUNIVERSAL"))) u->SetAsString(QString());
      } else {
        t->Append();
      }
      // The sums start from an explicit zero, not from what the row held. Columns of other types
      // are not filled from the source.
      const ArrayString somar = colunasN(NomeTABELAsys);
      for (const QString& c : somar)
        if (TField* f = t->FindField(c)) f->SetValue(0.0);
      qint32 contagem = 0;
      // The total row stays in edit during the whole loop and is posted once at the end. If the
      // query returns no rows, it is still posted, with zeros in the summed columns.
      for (o->First(); !o->Eof(); o->Next()) {
        if (linhaRESERVA(o)) continue;
        for (const QString& c : somar) {
          TField* destino = t->FindField(c);
          TField* origem = o->FindField(c);
          if (destino && origem) destino->SetValue(destino->AsFloat() + origem->AsFloat());
        }
        if (TField* q = t->FindField(QuantidadeREGISTROS)) q->SetValue(++contagem);
      }
      t->Post();
    }
  } catch (...) {
    rMenSmallAVISO(QStringLiteral("NÃO  foi  possivel  TOTALIZAR  A  TABELA  ") + NomeTABELAsys);
  }
  TsRETORNO->rFirst();
}

void TioTable::rSumTabela(TTs*& TsRETORNO, const QString& SQL, const ArrayString& ContemParam,
                          const ArrayString& ChaveGRUPO) {
  // VAZIOsys as CampoSOmes turns off month grouping, and the two VazioSYS turn off row skipping.
  rSumTabela(TsRETORNO, SQL, VAZIOsys, ContemParam, ChaveGRUPO, VazioSYS, VazioSYS);
}

void TioTable::rSumTabela(TTs*& TsRETORNO, const QString& SQL, const ArrayString& ContemParam,
                          const ArrayString& ChaveGRUPO, const ArrayString& CAMPOsPULAregistro,
                          const ArrayString& ConteudoPULAregistro) {
  rSumTabela(TsRETORNO, SQL, VAZIOsys, ContemParam, ChaveGRUPO, CAMPOsPULAregistro, ConteudoPULAregistro);
}

void TioTable::rSumTabela(TTs*& TsRETORNO, const QString& SQL, const QString& CampoSOmes,
                          const ArrayString& ContemParam, const ArrayString& ChaveGRUPO,
                          const ArrayString& CAMPOsPULAregistro, const ArrayString& ConteudoPULAregistro) {
  // Reads through the module's shared QsSYS, closing whatever it held; it stays open on return.
  TfV1& m = modulo();
  m.QsSYS->rClose();
  m.QsSYS->rInicializacao(NomeTABELAsys, NOMEdaTABELA);
  m.QsSYS->rVERcreateQUERY();
  // The group keys order the rows, each as given (" desc" included).
  for (const QString& c : semDESC(ChaveGRUPO))
    if (!rNomeSQLvalido(c)) {
      // An invalid key name stops before any SQL is run, but the caller still receives an open
      // attempt at an empty work table, as TsRETORNO is used without a test elsewhere.
      rTmp(TsRETORNO);
      TsRETORNO->rIniTable(IndiceTMP);
      rMenSmallAVISO(QStringLiteral("NÃO  foi  possivel  TOTALIZAR  A  TABELA  ") + NomeTABELAsys);
      return;
    }
  // The order by built from the keys provides the row order that somarGRUPOs depends on.
  m.QsSYS->rIniQuery(m.QsSYS->rCreateOrderBY(ChaveGRUPO, SQL), ouVAZIO(ContemParam));
  somarGRUPOs(TsRETORNO, *m.QsSYS, ChaveGRUPO, CampoSOmes, CAMPOsPULAregistro, ConteudoPULAregistro);
}

// ---------------------------------------------------------------------------
// Merge

void TioTable::rUnirTABELAS(const QString& ioPrincipal, const ArrayString& ContemParamP, const QString& ioSecundaria,
                            const ArrayString& ContemParamS, const QString& Chave,
                            bool Delete_SI_NAO_cadastrado_SECUNDARIA, TTs*& TsRETORNO) {
  // Without the extra flag, the tables are matched by Chave, not appended one after the other.
  rUnirTABELAS(ioPrincipal, ContemParamP, ioSecundaria, ContemParamS, Chave, Delete_SI_NAO_cadastrado_SECUNDARIA, false,
               TsRETORNO);
}

void TioTable::rUnirTABELAS(const QString& ioPrincipal, const ArrayString& ContemParamP, const QString& ioSecundaria,
                            const ArrayString& ContemParamS, const QString& Chave,
                            bool Delete_SI_NAO_cadastrado_SECUNDARIA, bool JUNTAR_SOMAR_TABELAs, TTs*& TsRETORNO) {
  // Both sources are read at the same time, so each needs its own shared query; TQsysA and TQsysB
  // lose whatever they had open.
  TfV1& m = modulo();
  TTsAndQs& p = *m.TQsysA;
  TTsAndQs& s = *m.TQsysB;
  p.rClose();
  p.rInicializacao(rUTILtabelaDoSQL(ioPrincipal));
  p.rINIioTable(ioPrincipal, ouVAZIO(ContemParamP));
  s.rClose();
  s.rInicializacao(rUTILtabelaDoSQL(ioSecundaria));
  s.rINIioTable(ioSecundaria, ouVAZIO(ContemParamS));

  const QString nome = rUTILnomeALEATORIO(QStringLiteral("T"));
  OpcoesTABELAlocal o;
  o.QTDregistros = true;
  // The new table is made from both source tables, so a merged row can take columns from either.
  rCriarTABELAlocalMULT({rUTILtabelaDoSQL(ioPrincipal), rUTILtabelaDoSQL(ioSecundaria)}, nome, o);
  vincular(TsRETORNO, nome);
  TsRETORNO->rIniTable(IndiceTMP);
  TDataSet* t = TsRETORNO->rDataSET();
  TDataSet* dp = p.rDataSET();
  TDataSet* ds = s.rDataSET();
  if (t && dp && ds && p.rIsOpen() && s.rIsOpen() && TsRETORNO->rIsOpen()) {
    // In this mode the rows of both tables are appended, the main table's first; Chave and the
    // delete flag play no part, and no amounts are added up here.
    if (JUNTAR_SOMAR_TABELAs) {
      for (dp->First(); !dp->Eof(); dp->Next())
        if (!linhaRESERVA(dp)) rUTILcopiarREGISTRO(dp, t, true);
      for (ds->First(); !ds->Eof(); ds->Next())
        if (!linhaRESERVA(ds)) rUTILcopiarREGISTRO(ds, t, true);
    } else {
      ArrayString campos;
      // Chave lists the columns separated by ";", as in "A; B", and each must exist in both
      // tables.
      for (const QString& c : Chave.split(u';', Qt::SkipEmptyParts)) campos << c.trimmed();
      for (dp->First(); !dp->Eof(); dp->Next()) {
        if (linhaRESERVA(dp)) continue;
        ArrayString pares;
        // rLocate takes names and values alternately: for A = 1 and B = 2 the list is A, 1, B, 2.
        for (const QString& c : campos) pares << c << texto(dp, c);
        if (s.rLocate(pares)) {
          // rLocate has left the secondary cursor on the matching row, which ds now reads. That
          // row is copied first and the main row after it, so the main table's values are written
          // last.
          rUTILcopiarREGISTRO(ds, t, true);
          rUTILcopiarREGISTRO(dp, t, false);
        } else if (!Delete_SI_NAO_cadastrado_SECUNDARIA) {
          // A main row without a match is kept alone, unless the delete flag is set. Secondary
          // rows that no main row points to don't enter the result.
          rUTILcopiarREGISTRO(dp, t, true);
        }
      }
    }
  }
  // Reached also when one of the tables did not open, so the shared queries are released and the
  // caller gets the work table without merged rows.
  p.rClose();
  s.rClose();
  TsRETORNO->rFirst();
}
