// The two steps that complete a declaration after the schema check: its pre-registered
// rows and its forced column types.
#include "app/esquemabanco.h"
#include "app/logesquema.h"
#include "app/tiotable.h"

#include "core/texto/arrays.h"
#include "core/texto/convert.h"
#include "core/estado/fechar.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/textcase.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "platform/inifile.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A declared line that starts with this word is no row: its other items name the key fields used
// to check the row lines that follow it.
const QString ChaveLINHA = QStringLiteral("TALVORYcamposCHAVE");

// Whether the dataset type the column comes back as is the one its letter declares.
bool tipoCONFERE(const InfoField& c, const ColunaBANCO& b, bool firebird) {
  // The letter is compared with the Qt type the column is read as, so several database types can
  // satisfy one letter.
  const int id = b.Tipo.id();
  switch (c.Tipo.toUpper().unicode()) {
  case 'C': return id == QMetaType::QString;
  case 'D': return id == QMetaType::QDate || id == QMetaType::QTime || id == QMetaType::QDateTime;
  // On Firebird both G and M arrive as byte arrays, and only SubTIPO 1 tells a memo from binary
  // data. On other databases a byte array satisfies either letter.
  case 'G': return id == QMetaType::QByteArray && (!firebird || b.SubTIPO != 1);
  case 'M':
    return firebird ? id == QMetaType::QByteArray && b.SubTIPO == 1
                    : id == QMetaType::QByteArray || id == QMetaType::QString;
  case 'N':
    // With decimals only a double will do, without them only an integer: an N column with Decimais
    // 0 that is read as a double counts as different and is listed for change.
    if (c.Decimais > 0) return id == QMetaType::Double;
    return id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::Short;
  // A letter not listed here counts as matching, so such a column is marked as checked and never
  // changed.
  default: return true;
  }
}

// A value converted to the column's declared letter by the system's own rules.
QVariant converter(const QVariant& v, const InfoField& c) {
  const QChar letra = c.Tipo.toUpper();
  // A null stays null but takes the type of the declared letter, so no zero or empty text is
  // written in its place.
  if (v.isNull()) {
    if (letra == u'N')
      return c.Decimais > 0 ? QVariant(QMetaType(QMetaType::Double)) : QVariant(QMetaType(QMetaType::Int));
    if (letra == u'D') return QVariant(QMetaType(QMetaType::QDate));
    if (letra == u'G') return QVariant(QMetaType(QMetaType::QByteArray));
    return QVariant(QMetaType(QMetaType::QString));
  }
  const bool numero = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
                      v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Short;
  switch (letra.unicode()) {
  case 'N':
    if (c.Decimais > 0) return numero ? v.toDouble() : rUTILstrToFLOAT(v.toString());
    // The cast drops the fraction and does not round: 12.9 becomes 12.
    return numero ? qint32(v.toDouble()) : rUTILstrToINT(v.toString());
  case 'D':
    if (v.typeId() == QMetaType::QDate) return v;
    // Only the day is kept; the time part of the old value is dropped.
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return dtToQDate(rUTILstrToDATE(v.toString()));
  case 'G': return v.toByteArray();
  case 'M': return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
  default:
    // A date becomes its 10-character text before it is cut to the column's size. The qMax keeps
    // at least one character when Tamanho is 0, here and in the cuts below.
    if (v.typeId() == QMetaType::QDate)
      return rUTILdataTEXTOformato(10, dtFromQDate(v.toDate())).left(qMax(1, c.Tamanho));
    if (v.typeId() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray()).left(qMax(1, c.Tamanho));
    return v.toString().left(qMax(1, c.Tamanho));
  }
}

// Runs one statement outside any dataset wrapper. A failure is only logged and returned, so the
// caller decides what to undo.
bool executar(const QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (q.exec(sql)) return true;
  qCWarning(lcEsquema).noquote() << "falhou:" << sql << q.lastError().text();
  return false;
}

}  // namespace

// The declared lines are taken in order, and each becomes at most one row. The table name is
// checked first because it is joined into the SQL text, where it cannot be bound.
void TioTable::rPreencheREGsPREcad() {
  if (registrosPRE_.isEmpty() || !rNomeSQLvalido(NOMEdaTABELA)) return;
  try {
    TQs tabela;
    tabela.rVERcreateQUERY();
    tabela.rInicializacao(NomeTABELAsys, NomeTABELAsys);
    const QString ordem = QStringLiteral("Select * From ") + NOMEdaTABELA + QStringLiteral(" Order BY NumREGISTRO");
    if (!tabela.rExecSQL(ordem, VazioSYS, false)) return;
    // Loaded once per database: on an empty table, or one that starts with the placeholder.
    if (!tabela.rTableEMPTY() && tabela.rAsString(QStringLiteral("IdentificadorUNIVERSAL")) != PlaceholderUNIVERSALsys)
      return;

    // The key fields stay in force from line to line until another key line replaces them; while
    // the list is empty, rows are written without a search for duplicates.
    ArrayString chaves;
    for (const QString& linha : registrosPRE_) {
      ArrayString itens;
      // Both separators cut the line into one flat list, names and values in turn:
      // "CODIGO=1;NOME=ABC" gives CODIGO, 1, NOME, ABC.
      rUTILsplitMULTI(itens, {QStringLiteral(";"), QStringLiteral("=")}, linha);
      if (itens.isEmpty()) continue;
      if (rUTILigual(itens[0], ChaveLINHA)) {
        chaves = itens.mid(1);
        continue;
      }
      for (QString& item : itens) item = rUTILsemESPACOs(item.trimmed(), true);
      ArrayString campos, valores;
      // Items are taken in pairs, so a last name without a value is ignored.
      for (qsizetype i = 0; i + 1 < itens.size(); i += 2) {
        campos << itens[i];
        valores << itens[i + 1];
      }
      if (!chaves.isEmpty()) {
        ArrayString valoresCHAVE;
        rUTILvaloresDOSnomes(chaves, itens, valoresCHAVE);
        // Fewer values than keys means the line does not fill every key field, and the search
        // below could not bind all its parameters.
        if (valoresCHAVE.size() < chaves.size()) {
          qCInfo(lcEsquema).noquote() << "linha pré-cadastrada sem os campos chave" << chaves.join(u';') << "de"
                                      << NomeTABELAsys << "ignorada:" << linha;
          continue;
        }
        bool chavesOK = true;
        // Key names become part of the statement's text, while their values are bound; one invalid
        // name skips the line.
        for (const QString& k : chaves) chavesOK = chavesOK && rNomeSQLvalido(k);
        if (!chavesOK) continue;
        TQs busca;
        busca.rVERcreateQUERY();
        busca.rInicializacao(NomeTABELAsys, NomeTABELAsys);
        if (!busca.rExecSQL(QStringLiteral("Select * From ") + NOMEdaTABELA + rUTILwhereParams(chaves, true),
                            valoresCHAVE, false))
          continue;
        // A row with the same key values is already there, perhaps from an earlier line of this
        // same list, so it is neither repeated nor overwritten.
        if (!busca.rTableEMPTY()) continue;
      }
      QString guid;
      rUTILnovoGUID(guid);
      try {
        // The first row written over the placeholder takes its place.
        if (tabela.rAsString(QStringLiteral("IdentificadorUNIVERSAL")) == PlaceholderUNIVERSALsys) {
          // An edit would keep the placeholder's identifier, so the new one is written as an
          // ordinary field. The SELECT then runs again, so that the test for the next line reads
          // the stored row and goes on to append. If the edit fails, the placeholder stays for the
          // next line to try.
          if (tabela.rEditPOST(campos + ArrayString{QStringLiteral("IdentificadorUNIVERSAL")},
                               valores + ArrayString{guid}))
            tabela.rExecSQL(ordem, VazioSYS, false);
        } else {
          tabela.rAppendPOST(campos, valores, guid);
        }
      } catch (...) {
        // A failure costs only this line; the loop goes on with the next one.
        rUTILlogFALHA(lcEsquema, QStringLiteral("gravar a linha pré-cadastrada em ") + NOMEdaTABELA);
      }
    }
  } catch (...) {
    rUTILlogFALHA(lcEsquema, QStringLiteral("completar as linhas pré-cadastradas de ") + NOMEdaTABELA);
  }
}

// Works in three stages: choose the listed columns, compare them with the real table, change those
// that differ. The marks in CAMPOS.INI let a later start skip the last two.
void TioTable::rCriarNovoTIPOforce() {
  if (forceNEWtipo_.isEmpty() || NUMsysTABELA < 0 || NUMsysTABELA >= TabelasSYS.size()) return;
  if (!rNomeSQLvalido(NOMEdaTABELA)) return;
  const QString texto = forceNEWtipo_.join(QStringLiteral("\r\n"));
  const QString secao = QStringLiteral("TIPOSestaoOK") + NomeTABELAsys;
  platform::IniFile camposINI(DirTRABsys + QStringLiteral("CAMPOS.INI"));
  ArrayInfoField listados;
  bool todos = true;
  for (const InfoField& c : TabelasSYS[NUMsysTABELA].CAMPOS)
    if (rUTILcontem(c.Campo, texto)) {
      listados.append(c);
      todos = todos && camposINI.value(secao.toUpper(), c.Campo) == QStringLiteral("S");
    }
  if (todos) return;

  const bool firebird = TipoDADOs == IsFireBIRD || TipoDADOs == IsInterBASE;
  // Only server 1 is compared; its columns decide what is changed on every server below.
  const TabelaBANCO banco = rLerTABELAbanco(1, NOMEdaTABELA);
  if (!banco.Existe) return;
  ArrayInfoField mudar;
  QList<platform::IniFile::Value> marcas;
  for (const InfoField& c : listados) {
    const auto coluna = banco.Colunas.constFind(c.Campo.toUpper());
    // A column the table lacks gets neither a mark nor a change, so it is looked at again next
    // time.
    if (coluna == banco.Colunas.constEnd()) continue;
    // A column whose change fails keeps no mark, so that the next start tries again.
    if (tipoCONFERE(c, *coluna, firebird))
      marcas.append({secao.toUpper(), c.Campo, QStringLiteral("S")});
    else
      mudar.append(c);
  }
  if (!marcas.isEmpty()) camposINI.setValues(marcas);
  if (mudar.isEmpty()) return;

  ArrayInteger servidores = {1};
  if (VariosSERVIDOREsSYS) {
    servidores.clear();
    // Numbering starts at 1 because server 0 holds the work tables: with three entries in
    // ServidoresSYS, servers 1 and 2 are changed.
    for (qint32 s = 1; s < ServidoresSYS.size(); ++s) servidores << s;
  }
  bool tudoOK = true;
  QList<platform::IniFile::Value> mudados;
  for (const InfoField& c : mudar) {
    bool ok = true;
    // The call stands before "&& ok" so that a failure on one server does not stop the attempt on
    // the others. The column is marked only if all succeeded.
    for (qint32 s : servidores) ok = rMudarTIPOcoluna(s, c) && ok;
    if (ok) mudados.append({secao.toUpper(), c.Campo, QStringLiteral("S")});
    tudoOK = tudoOK && ok;
  }
  if (!mudados.isEmpty()) camposINI.setValues(mudados);
  // The marks are saved before the restart, so the next start finds these columns done and does
  // not restart for them again.
  if (!mudados.isEmpty()) rUTILreiniciarSISTEMA();
  (void)tudoOK;
}

bool TioTable::rMudarTIPOcoluna(qint32 NUMdoSERVIDOR, const InfoField& Campo) {
  // Only Firebird and InterBase drop columns; elsewhere nothing changes.
  if (TipoDADOs != IsFireBIRD && TipoDADOs != IsInterBASE) return false;
  if (!rNomeSQLvalido(Campo.Campo)) return false;
  ArrayInfoField um = {Campo};
  // The database converts the values itself where it can.
  if (rEsquemaALTERtipo(TipoDADOs, NUMdoSERVIDOR, NomeTABELAsys, NOMEdaTABELA, um)) return true;

  const QSqlDatabase db = rConexaoSERVIDOR(NUMdoSERVIDOR);
  if (!db.isValid() || !db.isOpen()) return false;
  InfoField novo = Campo;
  // The prefix takes 7 of the 31 characters, so names of up to 24 fit whole and longer ones lose
  // their end. Upper case matches the keys of Colunas searched below.
  novo.Campo = (QStringLiteral("KVNOVO_") + Campo.Campo).left(31).toUpper();
  ArrayInfoField temporaria = {novo};
  const auto apagarTEMPORARIA = [&] {
    executar(db, QStringLiteral("ALTER TABLE ") + NOMEdaTABELA + QStringLiteral(" DROP ") + novo.Campo);
  };
  // A temporary column left by an earlier failed try goes first.
  if (rLerTABELAbanco(NUMdoSERVIDOR, NOMEdaTABELA).Colunas.contains(novo.Campo)) apagarTEMPORARIA();
  // The column is added before the copy's transaction begins, because Firebird lets rows use a new
  // column only once its creation is committed.
  if (!rEsquemaALTERadd(TipoDADOs, NUMdoSERVIDOR, NomeTABELAsys, NOMEdaTABELA, temporaria, false)) return false;

  // The values, converted by the system's rules, into the new column: all or none.
  bool copiou = false;
  {
    // The inner block ends the transaction and both queries before the old column is dropped;
    // statements still open on the table could block that change.
    TransacaoSERVIDOR transacao(NUMdoSERVIDOR);
    QSqlQuery ler(db);
    ler.setForwardOnly(true);
    QSqlQuery gravar(db);
    // The markers are bound by position, value first and row number second, the reverse of the
    // order in which the SELECT returns them.
    gravar.prepare(QStringLiteral("UPDATE ") + NOMEdaTABELA + QStringLiteral(" SET ") + novo.Campo +
                   QStringLiteral(" = ? WHERE NUMREGISTRO = ?"));
    copiou = transacao.Iniciada() &&
             ler.exec(QStringLiteral("SELECT NUMREGISTRO, ") + Campo.Campo + QStringLiteral(" FROM ") + NOMEdaTABELA);
    // Without a started transaction the SELECT never ran, so there is no query error to record.
    if (!copiou && transacao.Iniciada()) rAnotarFALHAsql(ler.lastError(), db.connectionName());
    while (copiou && ler.next()) {
      gravar.addBindValue(converter(ler.value(1), Campo));
      gravar.addBindValue(ler.value(0));
      // The result is also the loop's condition: the first failed update stops the copy and
      // prevents the commit.
      copiou = gravar.exec();
      if (!copiou) {
        rAnotarFALHAsql(gravar.lastError(), db.connectionName());
        qCWarning(lcEsquema).noquote() << "cópia para" << novo.Campo << "falhou:" << gravar.lastError().text();
      }
    }
    // A row that could not be fetched ends the loop as the last one would: the rows after
    // it were not copied, and the old column is kept.
    if (copiou && ler.lastError().isValid()) {
      copiou = false;
      rAnotarFALHAsql(ler.lastError(), db.connectionName());
      qCWarning(lcEsquema).noquote() << "leitura de" << NOMEdaTABELA << "falhou na cópia de" << Campo.Campo << ":"
                                     << ler.lastError().text();
    }
    // Both statements are released before the commit, so no open cursor is left on the table.
    ler.finish();
    ler.clear();
    gravar.clear();
    // A failed commit counts as a failed copy, so the old column is dropped only after the new
    // values are stored for good.
    copiou = copiou && transacao.Confirmar();
  }
  if (!copiou) {
    qCWarning(lcEsquema).noquote() << "tipo de" << NOMEdaTABELA << Campo.Campo
                                   << "não mudado: os valores não foram copiados, a coluna fica como está";
    apagarTEMPORARIA();
    return false;
  }
  if (!rEsquemaALTERdelete(TipoDADOs, NUMdoSERVIDOR, NomeTABELAsys, NOMEdaTABELA, um)) {
    // The old column could not be dropped and still holds its values, so the copy is removed and a
    // later start can begin afresh.
    apagarTEMPORARIA();
    return false;
  }
  // The old column is gone; the values stay in the new one even when the rename fails.
  return executar(db, QStringLiteral("ALTER TABLE ") + NOMEdaTABELA + QStringLiteral(" ALTER ") + novo.Campo +
                          QStringLiteral(" TO ") + Campo.Campo);
}
