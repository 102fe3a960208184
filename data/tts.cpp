/*
 * Opens one table as a dataset on a chosen index and handles its index changes, record moves,
 * appends and posts. An opening copies the table's names and kinds into Executor, which does the
 * work and reaches back through the callbacks set at construction. Changing the index closes the
 * dataset, sets the index property that suits the library, and opens it again. Two stacks,
 * PopPushOPEN and PopPushRecno, carry the open state and the record number across such closings.
 * Mind the naming: the rPop methods save onto a stack and the rPush methods take the last entry
 * off and restore it, so they are called in that order and in pairs.
 */
#include "data/tts.h"

#include "data/logdados.h"
#include "core/catalogo/catalogo.h"
#include "core/mensagens/caixas.h"
#include "core/catalogo/datasets.h"
#include "core/numeros/numeros.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/leitura.h"
#include "data/perfis.h"

#include <QRegularExpression>

namespace {

const QString NUMREGISTRO = QStringLiteral("NumREGISTRO");
const QString IDENTIFICADOR = QStringLiteral("IdentificadorUNIVERSAL");
// The fallback when a requested index cannot be applied, and the index on which rPopOPEN opens a
// closed table.
const QString INDICEpadrao = QStringLiteral("oNumREGISTRO");

// The libraries in the order the table component closes its datasets.
const QList<TTIPOsTABLEs>& ordemFECHAR() {
  static const QList<TTIPOsTABLEs> ordem = {IsFireDAC, IsDATAaccess, IsADO, IsBDE, IsIBX, IsDBX, IsZEOS, IsIBO, IsMDO};
  return ordem;
}

// The field names of an index text: pieces cut at "," or ";".
ArrayString camposDOtexto(const QString& Texto) {
  ArrayString r;
  // Pieces are trimmed and blank ones dropped: "A; B,,C" gives A, B and C, and an empty text gives
  // an empty list.
  for (const QString& p : Texto.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
    if (!p.trimmed().isEmpty()) r << p.trimmed();
  return r;
}

// Which property an index goes to, for a library and a database kind.
PropriedadeINDICE propriedadeDOindice(TTIPOsTABLEs Biblioteca, TTIPOsDADOs TipoDADOs) {
  const PropriedadeINDICE p = rPerfilBIBLIOTECA(Biblioteca).Indice;
  // The library's profile decides first; the database kind counts only when the profile leaves the
  // choice to it. With such a library, IsFireBIRD leads to IndexFieldNames, IsPARADOX to
  // IndexName, and a kind not listed to no property at all.
  if (p != PropriedadeINDICE::PorTIPOdeDADOS) return p;
  switch (TipoDADOs) {
  case IsFireBIRD:
  case IsInterBASE:
  case IsMsSQL:
  case IsSQLserver: return PropriedadeINDICE::IndexFieldNames;
  case IsPARADOX:
  case IsACCESS: return PropriedadeINDICE::IndexName;
  default: return PropriedadeINDICE::Nenhuma;
  }
}

}  // namespace

TTs::TTs(QObject* AOwner) : TQsCOMUM(AOwner, QStringLiteral("TTs")) {
  // What the table reads differently from the query: the OrEMPTY flag is not consulted,
  // no default mask, and a catalogued field the table lacks raises in a whole-record read
  // and makes a text export fail.
  Regras.OrEMPTYconsultado = false;
  Regras.MascaraPADRAO = false;
  Regras.RegistroVAZIOsiNAOexiste = false;
  Regras.TXTsoCAMPOsEXISTENTES = false;
  // The executor reaches back into this component only.
  Executor.rSetINDEXname = TIPOprocedureMETHODstr(this, [this](const QString& i) { rSetINDEXname(i); });
  Executor.rFieldEXISTs = TIPOfunctionBOOresultSTR(this, [this](const QString& c) { return rFieldEXISTs(c); });
  Executor.rSetSERVER = TIPOprocedureMETHODint(this, [this](qint32 n) { rSetSERVER(n); });
  Executor.rFirst = TIPOprocedureMETHOD(this, [this] { rFirst(); });
  Executor.rClose = TIPOprocedureMETHOD(this, [this] { rClose(); });
  Executor.rOPEN = TIPOprocedureMETHOD(this, [this] { rOpen(); });
  if (IniciouSYS == SistemaRODANDO) rCreateTABLE();
  // The registered callback captures this object, so the entry must not outlive it; the destructor
  // withdraws it before closing.
  rUTILregistrarDATASETcomponente(this, [this] { rClose(); });
}

TTs::~TTs() {
  rUTILretirarDATASETcomponente(this);
  rClose();
}

void TTs::rCreateTABLE() { criarDATASET(true); }

void TTs::rVERcreateTABLE() {
  if (!rObjetoDA(TipoTABLEs)) rCreateTABLE();
}

void TTs::criarAOvincular(const PerfilBIBLIOTECA& Perfil) {
  if (Perfil.CriaAoLIGAR || IniciouSYS == SistemaRODANDO) rCreateTABLE();
}

// The executor holds copies, not references: after a new binding or a change of library it keeps
// the old names until this runs again. That is why opening and locating start here.
void TTs::rIniLIBRARY() {
  Executor.NOMEdaTABELAsys = NOMEdaTABELAsys;
  Executor.NOMEdaTABELA = NOMEdaTABELA;
  Executor.TipoTABLEs = TipoTABLEs;
  Executor.TipoDADOs = TipoDADOs;
}

// ---------------------------------------------------------------------------
// Opening

void TTs::rIniTable(const QString& Indice, const QString& FILTRO) {
  rIniLIBRARY();
  if (!rPerfilBIBLIOTECA(TipoTABLEs).TemDATASET) return;
  try {
    Executor.rIniTabela(TipoTABLEs, rObjetoDA(TipoTABLEs), Indice, FILTRO);
  } catch (...) {
    // The caller sees a closed table.
    rUTILlogFALHA(lcDados, QStringLiteral("abrir a tabela ") + NOMEdaTABELA);
  }
}

void TTs::rIniTable(const QString& Indice) { rIniTable(Indice, QString()); }

bool TTs::rIniTable(const ArrayString& INFOLocate) {
  ArrayString campos;
  // Even positions hold the fields, odd ones the values: {"CODIGO", "7", "GRUPO", "2"} gives
  // CODIGO and GRUPO.
  for (qsizetype i = 0; i < INFOLocate.size(); i += 2) campos << INFOLocate[i];
  rIniTable(rUTILnomeINDICE(campos));
  return rLocate(INFOLocate);
}

void TTs::rIniTable(TTs& ORIGEM, bool CloseORIGEM) {
  rClose();
  NOMEdaTABELAsys = ORIGEM.NOMEdaTABELAsys;
  NOMEdaTABELA = ORIGEM.NOMEdaTABELA;
  TipoDADOs = ORIGEM.TipoDADOs;
  rIniDataBASEs(ORIGEM.TipoDADOs == TipoDADOsLOCALsys);
  NUMEROdaTABELAsys = rUTILindexTABELA(ORIGEM.NOMEdaTABELAsys);
  if (CloseORIGEM) ORIGEM.rClose();
  rIniTable(ORIGEM.rGetINDEXname());
}

void TTs::rSoftTs(const QString& Indice) {
  if (rNotOpen() || rUTILindiceDIFERENTE(rGetINDEXname(), Indice)) {
    rClose();
    rIniTable(Indice);
  }
  rFirst();
}

void TTs::rSoOPEN() {
  if (TDataSet* d = rDataSET()) d->Open();
}

void TTs::rOpen() {
  rSoOPEN();
  TDataSet* d = rDataSET();
  // Reading an empty table therefore writes to it: the caller finds the placeholder row instead of
  // no record.
  if (d && d->Active() && d->IsEmpty()) rAppendBLANK();
}

void TTs::rAppendBLANK() {
  for (int tentativa = 0; tentativa < 2; ++tentativa) {
    try {
      rClose();
      // rSoOPEN and not rOpen: the table is still empty here, and rOpen would call this method
      // again without end.
      rSoOPEN();
      TransacaoCOMPONENTE transacao(*this);
      rAppend();
      // Replaces the new key that rAppend has just given, so the row can be recognised as the
      // placeholder.
      rDataSET()->FieldByName(IDENTIFICADOR)->SetAsString(PlaceholderUNIVERSALsys);
      rPost();
      // A confirmed or a refused transaction ends the work; any other outcome goes to the second
      // attempt.
      if (transacao.Confirmar() || transacao.Recusada()) return;
    } catch (...) {
      // The transaction scope has already ended when control gets here. The half-made record is
      // cancelled so that the next attempt, or the caller, does not meet a dataset still in insert
      // state.
      try {
        if (TDataSet* d = rDataSET(); d && d->Active() && d->State() != dsBrowse) d->Cancel();
      } catch (...) {
        rUTILlogFALHA(lcDados, QStringLiteral("desistir da inclusão em ") + NOMEdaTABELA);
      }
    }
  }
}

void TTs::rClose() { fecharDATASETs(ordemFECHAR()); }

bool TTs::rReOPEN() {
  TDataSet* d = rDataSET();
  if (!d) return false;
  try {
    // Must come before the closing: rPopRECNO reads the number only while the table is open.
    rPopRECNO();
    d->DisableControls();
    rClose();
    rOpen();
    rNext();
    rPushRECNO();
    d->EnableControls();
    return true;
  } catch (...) {
    return false;
  }
}

bool TTs::rRefreshDADOs() { return refrescarDATASET(); }

bool TTs::rRefresh() { return refrescarDEnovo(); }

// ---------------------------------------------------------------------------
// Records

void TTs::rAppend() {
  TDataSet* d = rDataSET();
  if (!d) return;
  // A refusal noted for an earlier record must not make rPost reject this one.
  recusa_.clear();
  d->Append();
  QString chave;
  rUTILnovoGUID(chave);
  // The key is set after Append, because a field takes a value only while the dataset is in insert
  // or edit state.
  d->FieldByName(IDENTIFICADOR)->SetAsString(chave);
}

void TTs::rPost() {
  TDataSet* d = rDataSET();
  if (!d) return;
  if (!recusa_.isEmpty() && (d->State() == dsEdit || d->State() == dsInsert)) {
    // The record lacks a value it was given: storing it without that value would lose it.
    const QString motivo = recusa_;
    recusa_.clear();
    d->Cancel();
    throw EDatabaseError(motivo);
  }
  recusa_.clear();
  d->Post();
}

void TTs::rGoto(const QString& NumREGISTRO) {
  if (rUTILnotEMPTY(NumREGISTRO)) rLocate(NUMREGISTRO, NumREGISTRO);
}

void TTs::rGoto(qint32 NumREGISTRO) { rGoto(QString::number(NumREGISTRO)); }

bool TTs::rLocate(const ArrayString& INFOLocate) {
  rIniLIBRARY();
  TDataSet* d = rDataSET();
  return d && Executor.rLocalizar(d, INFOLocate);
}

bool TTs::rLocate(const QString& Campo, const QString& Contem) {
  rIniLIBRARY();
  TDataSet* d = rDataSET();
  return d && Executor.rLocalizar(d, ArrayString{Campo}, ArrayString{Contem}, false);
}

// ---------------------------------------------------------------------------
// Indexes

void TTs::aplicarINDICE(const QString& IndiceATUAL, QString& Resolvido) {
  ArrayString campos;
  rUTILcamposDOindice(campos, NOMEdaTABELAsys, IndiceATUAL);
  const QString texto = campos.join(u';');
  const QString longo = campos.isEmpty() ? QString() : rUTILnomeINDICEtabela(NOMEdaTABELA, campos);
  // rSetINDEXname passes one variable for both parameters, so IndiceATUAL must not be read after
  // this assignment. An index that yields no fields leaves Resolvido as it was.
  if (!longo.isEmpty()) Resolvido = longo;
  TDataSet* d = rDataSET();
  if (!d) return;
  switch (propriedadeDOindice(TipoTABLEs, TipoDADOs)) {
  case PropriedadeINDICE::IndexName: d->SetIndexName(longo); break;
  // Both take the field list itself: CODIGO and GRUPO are set as "CODIGO;GRUPO". IndexName takes
  // the long name built with the table's name instead.
  case PropriedadeINDICE::IndexFieldNames:
  case PropriedadeINDICE::SortedFields: d->SetIndexFieldNames(texto); break;
  case PropriedadeINDICE::Nenhuma:
  case PropriedadeINDICE::PorTIPOdeDADOS: break;
  }
}

// Saves the record number, closes, applies the index, reopens if the table was open and returns to
// the record. On failure it calls itself once with INDICEpadrao; aplicandoRESERVA_ marks that
// inner call, so a second failure clears the index and raises to the outer call instead of
// recursing again. The outer call logs it, reopens the table and shows the message.
void TTs::rSetINDEXname(const QString& IndiceATUAL) {
  const bool aberta = rIsOpen();
  if (aberta) rPopRECNO();
  QString resolvido = rUTILmaiusculo(IndiceATUAL);
  try {
    rClose();
    aplicarINDICE(resolvido, resolvido);
    if (aberta) rOpen();
  } catch (...) {
    if (aplicandoRESERVA_) {
      // Not even the record-number index applies (a table without it): the natural
      // order, and the caller reports.
      if (TDataSet* d = rDataSET()) {
        try {
          d->SetIndexFieldNames(QString());
        } catch (...) {
          rUTILlogFALHA(lcDados, QStringLiteral("tirar o índice de ") + NOMEdaTABELA);
        }
      }
      throw;
    }
    aplicandoRESERVA_ = true;
    try {
      rSetINDEXname(INDICEpadrao);
    } catch (...) {
      rUTILlogFALHA(lcDados, QStringLiteral("aplicar o índice padrão em ") + NOMEdaTABELA);
    }
    aplicandoRESERVA_ = false;
    try {
      // The inner call normally finds the table closed already, so it applies the index without
      // opening; the reopening is left to this point.
      if (aberta && rNotOpen()) rOpen();
    } catch (...) {
      rUTILlogFALHA(lcDados, QStringLiteral("reabrir a tabela ") + NOMEdaTABELA);
    }
    rMenSmallAVISO(QStringLiteral("INDICE ") + resolvido + QStringLiteral("  DA  TABELA  ") + NOMEdaTABELA +
                   QStringLiteral("  NÃO  EXISTE ..."));
  }
  // Reached after the fallback too, so the number saved at the start leaves the stack in both
  // cases.
  if (aberta) rPushRECNO();
}

void TTs::rSetINDEXname(const ArrayString& INFOLocate) {
  ArrayString campos;
  for (qsizetype i = 0; i < INFOLocate.size(); i += 2) campos << INFOLocate[i];
  // The pairs {"CODIGO", "7", "GRUPO", "2"} give "oCODIGO_GRUPO".
  rSetINDEXname(QStringLiteral("o") + campos.join(u'_'));
}

void TTs::rAddINDEX(const ArrayString& CAMPOs) {
  const bool aberta = rIsOpen();
  if (aberta) rPopRECNO();
  try {
    TDataSet* d = rDataSET();
    const QString longo = rUTILnomeINDICEtabela(NOMEdaTABELA, CAMPOs);
    const QString campos = CAMPOs.join(u';');
    // The client dataset receives the index while open, so a closed table is opened for it and
    // closed again; the other libraries are closed first.
    if (TipoTABLEs == IsDATAaccess) {
      if (!aberta) rOpen();
      if (d) d->AddIndex(longo, campos);
      if (!aberta) rClose();
    } else {
      rClose();
      if (d && (TipoTABLEs == IsFireDAC || TipoTABLEs == IsBDE || TipoTABLEs == IsMDO)) {
        // Caught below, so an empty field list ends in the message and not in an exception for the
        // caller.
        if (longo.isEmpty()) throw EDatabaseError(QStringLiteral("Índice sem campos"));
        d->AddIndex(longo, campos);
        const qint32 n = NUMEROdaTABELAsys;
        // For the BDE the catalogue entry is extended as well, once the table number is known to
        // be within TabelasSYS and the index is not listed there yet.
        if (TipoTABLEs == IsBDE && n >= 0 && n < TabelasSYS.size() && !rIndexEXISTs(n, CAMPOs))
          rUTILaddINDICE(TabelasSYS[n].INDICES, CAMPOs, NOMEdaTABELA);
      }
      if (aberta) rOpen();
    }
  } catch (...) {
    rMenSmallAVISO(QStringLiteral("INDICE ") + rUTILnomeINDICE(CAMPOs) + QStringLiteral("  DA  TABELA  ") +
                   NOMEdaTABELA + QStringLiteral("  NÃO  PODE  SER  CRIADO"));
  }
  if (aberta) rPushRECNO();
}

QString TTs::rGetINDEXfieldsNAMEs() {
  const TDataSet* d = rDataSET();
  return d ? d->IndexFieldNames() : QString();
}

QString TTs::rGetINDEXname() {
  const TDataSet* d = rDataSET();
  if (!d) return QString();
  const QString nome = d->IndexName();
  if (rUTILnotEMPTY(nome)) return nome;
  // With a library that sorts by field names IndexName is empty, so the name is rebuilt from the
  // fields in the long form aplicarINDICE uses. rSoftTs and the saved open states rely on getting
  // a name either way.
  return rUTILnomeINDICEtabela(NOMEdaTABELA, camposDOtexto(rGetINDEXfieldsNAMEs()));
}

QString TTs::rGetIndexNAMEsemTABELA() {
  const QString nome = rUTILmaiusculo(rGetINDEXname());
  const qsizetype p = nome.indexOf(QStringLiteral("__O"));
  // Skips the two underscores but keeps the O: "CLIENTES__OCODIGO" has the mark at 8 and gives
  // "OCODIGO". A name without the mark comes back whole, in capitals.
  return p < 0 ? nome : nome.mid(p + 2);
}

QString TTs::rCamposCHAVE(const QString& Separador) {
  TDataSet* d = rDataSET();
  if (!d) return QString();
  QString campos = rGetINDEXfieldsNAMEs();
  // No field list means the index was set by name, so its fields are looked up in the dataset's
  // definitions. Without a name either, the result is an empty text.
  if (campos.isEmpty()) {
    const QString nome = rGetINDEXname();
    if (!nome.isEmpty()) {
      bool achou = false;
      for (const TIndexDef& def : d->IndexDefs())
        if (def.Name.compare(nome, Qt::CaseInsensitive) == 0) {
          campos = def.Fields;
          achou = true;
          break;
        }
      if (!achou)
        throw EDatabaseError(QStringLiteral("Índice '%1' não encontrado na tabela %2").arg(nome, NOMEdaTABELA));
    }
  }
  return campos.replace(QStringLiteral(";"), Separador, Qt::CaseInsensitive);
}

bool TTs::rIndiceJAexiste(const QString& Indice) {
  try {
    QStringList nomes;
    TDataSet* d = rDataSET();
    if (d && TipoTABLEs != IsZEOS)
      for (const TIndexDef& def : d->IndexDefs()) nomes << def.Name;
    // For ZeosLib the definitions are not read, so the list is empty and the SQL services answer.
    if (nomes.isEmpty())
      return rVERcreateFV2()->rIndiceJAexiste(NUMEROdoSERVIDOR, NOMEdaTABELAsys, Indice, NOMEdaTABELA);
    rUTILmaiusculoLISTA(nomes);
    ArrayString campos;
    rUTILcamposDOindice(campos, NOMEdaTABELAsys, Indice);
    return nomes.contains(rUTILnomeINDICEtabela(NOMEdaTABELA, campos));
  } catch (...) {
    // A failure while asking counts as an index that does not exist.
    return false;
  }
}

bool TTs::rMesmaTabela(TTs& TabelaUM, const QString& TabelaDOIS) {
  // "CLIENTES;X" compares the table with CLIENTES and the current index name with X, ignoring
  // case; without ";", or with nothing after it, the table alone decides.
  const qsizetype p = TabelaDOIS.indexOf(u';');
  const QString tabela = p < 0 ? TabelaDOIS : TabelaDOIS.left(p);
  const QString indice = p < 0 ? QString() : TabelaDOIS.mid(p + 1);
  if (!TabelaUM.rMesmaTabela(tabela)) return false;
  return indice.isEmpty() || rUTILmaiusculo(TabelaUM.rGetINDEXname()) == rUTILmaiusculo(indice);
}

void TTs::rGetTABLEsNAMEs(QStringList& TABLEsNAMEs) {
  switch (TipoTABLEs) {
  case IsFireDAC:
  case IsZEOS:
  case IsADO:
  case IsDBX:
  case IsBDE:
  case IsMDO: {
    const QSqlDatabase db = rConexaoSERVIDOR(NUMEROdoSERVIDOR);
    // With a closed connection, or a library not listed above, the caller's list stays as it came.
    if (db.isValid() && db.isOpen()) TABLEsNAMEs = db.tables();
    break;
  }
  default: break;
  }
}

// ---------------------------------------------------------------------------
// Saved states

void TTs::rPopOPEN() {
  if (rIsOpen()) {
    PopPushOPEN << rGetINDEXname();
  } else {
    PopPushOPEN << MarcaFECHADA;
    rIniTable(INDICEpadrao);
  }
}

void TTs::rPopOPEN(bool Fechar) {
  PopPushOPEN << (rIsOpen() ? rGetINDEXname() : MarcaFECHADA);
  if (Fechar) rClose();
}

// An index name on top restores the index but does not open a table closed meanwhile, since
// rSetINDEXname reopens only what it found open.
void TTs::rPushOPEN() {
  if (PopPushOPEN.isEmpty()) return;
  const QString topo = PopPushOPEN.takeLast();
  if (topo == MarcaFECHADA)
    rClose();
  else
    rSetINDEXname(topo);
}

// With Abrir an index name opens the table if needed and goes to the first record. Without it the
// entry is dropped and the table stays as it is.
void TTs::rPushOPEN(bool Abrir) {
  if (PopPushOPEN.isEmpty()) return;
  const QString topo = PopPushOPEN.takeLast();
  if (topo == MarcaFECHADA)
    rClose();
  else if (Abrir)
    rSoftTs(topo);
}

void TTs::rPopRECNO() {
  QString numero;
  try {
    if (rIsOpen()) numero = rAsString(NUMREGISTRO);
  } catch (...) {
    rUTILlogFALHA(lcDados, QStringLiteral("ler o número do registro de ") + NOMEdaTABELA);
  }
  // One entry is added even when the table is closed or the reading fails, so that each rPushRECNO
  // takes off its own entry; an empty one moves nothing.
  PopPushRecno << numero;
}

void TTs::rPushRECNO() {
  if (PopPushRecno.isEmpty()) return;
  const QString topo = PopPushRecno.takeLast();
  if (rUTILnotEMPTY(topo)) rGoto(topo);
}

// ---------------------------------------------------------------------------
// Transactions

void TTs::rCommitTRANSACAO() {
  // In block mode neither the commit nor the saving and restoring takes place.
  if (IsBLOCOsys) return;
  // The form with a flag is needed: rPopOPEN without one would open a closed table just before the
  // commit.
  rPopOPEN(false);
  TQsCOMUM::rCommitTRANSACAO();
  rPushOPEN(true);
}

void TTs::rRollBackTRANSACAO() {
  if (IsBLOCOsys) return;
  rPopOPEN(false);
  TQsCOMUM::rRollBackTRANSACAO();
  rPushOPEN(true);
}
