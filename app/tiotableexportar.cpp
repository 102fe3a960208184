// Copies and exports of a declaration's table: a table file in a folder (a Paradox
// table, or the saved client dataset for in-memory work tables), a fixed-width text with
// its description, a numbered work table, a spreadsheet, a ";"-separated text, and an
// INSERT ... SELECT into another table.
#include "app/tiotable.h"
#include "app/logesquema.h"

#include "app/fv1.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/nomes.h"
#include "core/numeros/numeros.h"
#include "core/arquivos/planilhaxls.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/cdsxml.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "data/copiaregistros.h"
#include "data/dataset.h"
#include "data/leitura.h"
#include "data/tabelaparadox.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "data/ttsandqs.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

// An empty parameter list is replaced by VazioSYS, the value the exports here hand over when an
// expression takes no parameters; a list with values passes through as it is.
ArrayString ouVAZIO(const ArrayString& valores) { return valores.isEmpty() ? VazioSYS : valores; }

// Makes a folder path ready to be joined to a file name: separators become '/', and a missing last
// one is added, so on Windows C:\saida becomes C:/saida/. An empty path stays empty, because a
// lone '/' would point at the root.
QString pasta(const QString& Dir) {
  QString d = QDir::fromNativeSeparators(Dir);
  if (!d.isEmpty() && !d.endsWith(u'/')) d += u'/';
  return d;
}

// Tells the placeholder row from real ones by its trimmed IdentificadorUNIVERSAL. With no dataset,
// or a dataset without that field, the answer is false and the row counts as data.
bool linhaRESERVA(TDataSet* d) {
  TField* f = d ? d->FindField(QStringLiteral("IdentificadorUNIVERSAL")) : nullptr;
  return f && f->AsString().trimmed() == PlaceholderUNIVERSALsys;
}

// The busy cursor while an export runs; the normal one comes back however it ends.
class CursorOCUPADO {
public:
  // The cast gives null under a plain QCoreApplication or with no application at all, where there
  // is no cursor to change.
  CursorOCUPADO() : ativo_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (ativo_) QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  }
  // Qt keeps override cursors on a stack, so each guard has to pop exactly what it pushed; the
  // flag fixed in the constructor keeps the two calls paired, also when guards nest.
  ~CursorOCUPADO() {
    if (ativo_) QGuiApplication::restoreOverrideCursor();
  }
  // A copied guard would pop the stack twice for a single push, so copying is ruled out.
  CursorOCUPADO(const CursorOCUPADO&) = delete;
  CursorOCUPADO& operator=(const CursorOCUPADO&) = delete;

private:
  bool ativo_;
};

// How far a copy of a table file is: the rows into the work table (step 0), then into
// the file (step 1), in the dialog the program shows for long work. It appears once the
// copy looks to take longer than half a second; meanwhile the windows keep painting,
// and typing and clicks wait for the end.
class ProgressoCOPIA {
public:
  explicit ProgressoCOPIA(const QString& Tabela) : tabela_(Tabela) {}
  void operator()(int Passo, qsizetype Feitas, qsizetype Total) {
    // Without a widgets application there can be no dialog, and the copy simply runs without
    // showing its progress.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // The dialog is made at the first report and kept for both steps, so the bar runs on from
    // reading to writing instead of starting again.
    if (!dialogo_) {
      dialogo_ = std::make_unique<QProgressDialog>(QString(), QString(), 0, 1, QApplication::activeWindow());
      dialogo_->setObjectName(QStringLiteral("pdCOPIA"));
      dialogo_->setWindowTitle(QStringLiteral("  Copiar ..  ") + tabela_);
      dialogo_->setWindowModality(Qt::ApplicationModal);
      // The copy has no point where it can be given up, so no cancel button is offered.
      dialogo_->setCancelButton(nullptr);
      dialogo_->setMinimumDuration(500);
      dialogo_->setMinimumWidth(420);
      // By default QProgressDialog resets and hides itself on reaching its maximum; with both
      // switched off it stays until this object is destroyed.
      dialogo_->setAutoClose(false);
      dialogo_->setAutoReset(false);
    }
    // An empty table reports a total of 0, which would make the range 0 to 0, and Qt draws that as
    // an endless busy bar; hence at least 1.
    const qsizetype total = std::max<qsizetype>(Total, 1);
    dialogo_->setMaximum(int(2 * total));
    dialogo_->setLabelText((Passo == 0 ? QStringLiteral("Lendo  ") : QStringLiteral("Gravando  ")) + tabela_ +
                           QStringLiteral(" ..  %1  de  %2").arg(Feitas).arg(Total));
    // Each step fills half of the bar. With 200 rows the maximum is 400: row 50 of step 0 stands
    // at 50, row 50 of step 1 at 250. The min keeps a count above the total from spilling into the
    // other half.
    dialogo_->setValue(int(Passo * total + std::min(Feitas, total)));
    // Paint events are handled here while mouse and keyboard input stays queued, so the user
    // cannot start another action on the shared components in the middle of a copy.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

private:
  QString tabela_;
  // Owned here, so the window goes away with this object, whether the copy returns or throws.
  std::unique_ptr<QProgressDialog> dialogo_;
};

// The catalogue facts of a column (size, decimals, letter); a field the catalogue lacks
// is text of its dataset size.
InfoField coluna(const QString& tabela, TField* f) {
  // A negative index means the catalogue does not know the table; the search is then skipped and
  // the facts are drawn from the dataset field below.
  const qint32 n = rUTILindexTABELA(tabela);
  if (n >= 0)
    for (const InfoField& c : TabelasSYS[n].CAMPOS)
      if (rUTILigual(c.Campo, f->FieldName)) return c;
  InfoField c;
  c.Campo = f->FieldName;
  // The field's own kind picks the letter: N for numbers, D for dates and times, C for the rest. A
  // field that reports no size gets 20.
  c.Tipo = f->IsNumeric() ? u'N' : (f->IsDateTime() ? u'D' : u'C');
  c.Tamanho = f->Size > 0 ? f->Size : 20;
  return c;
}

// A ";"-separated value: as it is, unless it holds the separator, a quote or a line
// break, which would shift every later column; then quoted, its quotes doubled.
QString valorCSV(const QString& v) {
  if (!v.contains(u';') && !v.contains(u'"') && !v.contains(u'\n') && !v.contains(u'\r')) return v;
  QString q = v;
  // Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled as
  // well: a;b"c becomes "a;b""c".
  q.replace(u'"', QStringLiteral("\"\""));
  return u'"' + q + u'"';
}

// A work table of server 0 read whole for a Paradox table file: its columns by their
// declared types (text of its size, whole number, real, date, memo, binary) and its rows
// in record order, the placeholder of an empty table left out.
TabelaPARADOX tabelaDOtrabalho(const QString& Trabalho) {
  // Each failure below is logged and gives back a table without columns, so a half-read work table
  // never passes for a complete one.
  TabelaPARADOX t;
  const QSqlDatabase db = rConexaoSERVIDOR(0);
  QSqlQuery q(db);
  q.prepare(QStringLiteral("Select name, type From pragma_table_info(:tabela) Order By cid"));
  q.bindValue(0, Trabalho);
  if (!q.exec()) {
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    return t;
  }
  while (q.next()) {
    const QString tipo = q.value(1).toString().trimmed().toLower();
    // Text of 255 is what remains when no declared type below matches. For varchar(30) the part
    // after the bracket is "30)", and dropping its last character leaves the size 30.
    ColunaPARADOX c{q.value(0).toString(), u'C', 255};
    if (tipo.startsWith(QLatin1String("varchar(")) || tipo.startsWith(QLatin1String("char(")))
      c.Tamanho = rUTILstrToINT(tipo.mid(tipo.indexOf(u'(') + 1).chopped(1));
    else if (tipo.startsWith(QLatin1String("int")))
      c.Tipo = u'I';
    else if (tipo == QLatin1String("double") || tipo == QLatin1String("float") || tipo == QLatin1String("real"))
      c.Tipo = u'N';
    else if (tipo.startsWith(QLatin1String("date")))
      c.Tipo = u'D';
    else if (tipo == QLatin1String("text"))
      c.Tipo = u'M';
    else if (tipo == QLatin1String("blob"))
      c.Tipo = u'B';
    t.Colunas << c;
  }
  // next() returns false at the end of the rows and on an error alike; only lastError tells a
  // complete column list from one cut short.
  if (q.lastError().isValid()) {
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    return {};
  }
  q.finish();
  // Stays at -1 when the work table has no such column, and then no row is taken for the
  // placeholder.
  qsizetype universal = -1;
  for (qsizetype i = 0; i < t.Colunas.size(); ++i)
    if (rUTILigual(t.Colunas[i].Nome, QStringLiteral("IdentificadorUNIVERSAL"))) universal = i;
  // A table name cannot be bound, so it goes into the text; rCopyTO has already put it through
  // rNomeSQLvalido. The work table must have a NumREGISTRO column.
  if (!q.exec(QStringLiteral("Select * From \"%1\" Order By NumREGISTRO").arg(Trabalho))) {
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    t.Colunas.clear();
    return t;
  }
  while (q.next()) {
    if (universal >= 0 && q.value(int(universal)).toString().trimmed() == PlaceholderUNIVERSALsys) continue;
    QVariantList linha;
    for (qsizetype i = 0; i < t.Colunas.size(); ++i) {
      const QVariant v = q.value(int(i));
      // A null is kept as a null value; converted by type it would turn into 0 or an empty text.
      if (v.isNull()) {
        linha << QVariant();
        continue;
      }
      switch (t.Colunas[i].Tipo.unicode()) {
      case u'I': linha << v.toLongLong(); break;
      case u'N': linha << v.toDouble(); break;
      // Only the first ten characters count, so 2024-03-15 10:20:00 gives 15 March 2024 and the
      // time is dropped. Text that is no ISO date gives an invalid QDate.
      case u'D': linha << QDate::fromString(v.toString().left(10), Qt::ISODate); break;
      case u'B': linha << v.toByteArray(); break;
      default: linha << v.toString(); break;
      }
    }
    t.Linhas << linha;
  }
  // Rows that stopped midway are not the table: nothing is written from them.
  if (q.lastError().isValid()) {
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    return {};
  }
  return t;
}

// The data module's facade bound to the table and opened on the expression.
TTsAndQs& abrirEXPRESSAO(const QString& NomeTABELAsys, const QString& Expressao, const ArrayString& ContemParam) {
  // The facade is shared through the data module, so whatever it had open is closed before it is
  // bound to this table. Callers give it to fimCOPIA at the end, which closes it again.
  TTsAndQs& tq = *rCriarMODULOsDADOS()->TQsys;
  tq.rClose();
  tq.rInicializacao(NomeTABELAsys);
  tq.rINIioTable(Expressao, ouVAZIO(ContemParam));
  return tq;
}

// The end of a copy of an expression: the facade closed, a failure told.
bool fimCOPIA(TTsAndQs& tq, bool ok, const QString& Expressao, const QString& DirDESTINO) {
  // The facade is released before the message appears, and ok is passed back so that an export can
  // end with this call.
  tq.rClose();
  if (!ok)
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  ") + Expressao + QStringLiteral("  PARA  ") +
                   DirDESTINO);
  return ok;
}

}  // namespace

// ---------------------------------------------------------------------------
// Table files

bool TioTable::rCopyTO(const QString& Expressao, const ArrayString& ContemParam, const QString& DirDESTINO) {
  // With an empty suffix the file takes the plain NOMEdaTABELA.
  return rCopyTO(Expressao, ContemParam, DirDESTINO, QString());
}

bool TioTable::rCopyTO(const QString& Expressao, const ArrayString& ContemParam, const QString& DirDESTINO,
                       const QString& SomaNOMEdestino) {
  TfV1& m = *rCriarMODULOsDADOS();
  TTs* ts = m.TsSYS;
  const QString falha =
      QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  ") + Expressao + QStringLiteral("  PARA  ") + DirDESTINO;
  if (!rNomeSQLvalido(NOMEdaTABELA + SomaNOMEdestino)) {
    // The copy's name becomes a file's and a table's name as it is: told why, before any work.
    rMenSmallAVISO(falha + QStringLiteral("  ...  O  NOME  ") + NOMEdaTABELA + SomaNOMEdestino +
                   QStringLiteral("  NÃO  SERVE :  SÓ  LETRAS  SEM  ACENTO,  NÚMEROS  E  _  ,  SEM  ESPAÇOS"));
    return false;
  }
  CursorOCUPADO cursor;
  ProgressoCOPIA progresso(NomeTABELAsys);
  bool ok = false;
  // The throw 0 statements below carry no information; they jump to the outer catch, which clears
  // ok and leads to the common message and clean-up.
  try {
    try {
      // The work table and its rows in one transaction: not one commit (a write of the
      // work tables' file) per row.
      TransacaoSERVIDOR trabalho(0);
      rTmp(ts, VazioSYS, 3, QStringLiteral("C"));
      ts->rIniTable(QStringLiteral("oNumREGISTRO"));
      // copiarPARA reports only rows done and total; the lambda adds that this is step 0, the
      // reading half of the bar.
      copiarPARA(*ts, Expressao, ContemParam, [&](qsizetype f, qsizetype t) { progresso(0, f, t); });
      if (!trabalho.Confirmar())
        qCWarning(lcEsquema).noquote() << QStringLiteral("guardar as linhas de ") + Expressao +
                                              QStringLiteral(" falhou: ") + trabalho.Erro();
    } catch (...) {
      rUTILlogFALHA(lcEsquema, QStringLiteral("selecionar ") + Expressao);
    }
    const QString dir = pasta(DirDESTINO);
    const QString nome = NOMEdaTABELA + SomaNOMEdestino;
    // The name is taken while the work table is at hand, because the Paradox branch closes ts and
    // reads the rows again by this name through a query of its own.
    const QString trabalho = ts->NOMEdaTABELA;
    // The work table's name ends up in SQL text, so it is checked first. A missing destination
    // folder is created here, whereas the other exports require it to exist.
    if (!rNomeSQLvalido(trabalho) || !QDir().mkpath(dir)) throw 0;
    if (TipoDADOsLOCALsys == IsClientDATAset) {
      DadosCDS dados;
      TDataSet* d = ts->rDataSET();
      if (!d || !ts->rIsOpen()) throw 0;
      QList<TField*> campos;
      for (TField* f : d->Fields()) {
        // Column facts come from the catalogue where it knows the field; a column without a letter
        // is described as text (C).
        const InfoField c = coluna(NomeTABELAsys, f);
        dados.Campos << CampoCDS{f->FieldName, c.Tipo.isNull() ? QChar(u'C') : c.Tipo.toUpper(), c.Tamanho, c.Decimais};
        // Collected in the same order as dados.Campos, so every value of a row falls under its own
        // description.
        campos << f;
      }
      for (d->First(); !d->Eof(); d->Next()) {
        if (linhaRESERVA(d)) continue;
        ArrayString linha;
        for (TField* f : campos) linha << f->AsString();
        dados.Linhas << linha;
      }
      ok = rGravarCDSxml(dir + nome + QStringLiteral(".XML"), dados);
    } else {
      // The work table as a Paradox table, with its index and blob file.
      ts->rClose();
      QString erro;
      // Writing is reported as step 1, the second half of the bar.
      const bool copiado = rGravarTABELAparadox(dir + nome + QStringLiteral(".DB"), tabelaDOtrabalho(trabalho), &erro,
                                                [&](qsizetype f, qsizetype t) { progresso(1, f, t); });
      // This failure leaves by its own exit because its message also asks to check the
      // destination; it therefore repeats the clean-up found at the end of the method.
      if (!copiado) {
        rUTILlogFALHA(lcEsquema, QStringLiteral("gravar ") + dir + nome + QStringLiteral(".DB: ") + erro);
        rMenSmallAVISO(falha + QStringLiteral(" ... VERIFIQUE  SE  ") + DirDESTINO + QStringLiteral("  ESTA  PRONTO"));
        ts->rClose();
        ts->TipoDADOs = TipoDADOs;
        return false;
      }
      ok = true;
    }
  } catch (...) {
    ok = false;
  }
  if (!ok) rMenSmallAVISO(falha);
  ts->rClose();
  ts->TipoDADOs = TipoDADOs;
  return ok;
}

// Writes two files named after NomeTABELAsys into an existing folder: a .SCH that describes name,
// type, width, decimals and start of each column, and a .TXT whose rows follow those widths
// exactly. One list of columns drives both, so they cannot disagree.
bool TioTable::rCopyTOascii(const QString& Expressao, const ArrayString& ContemParam, const QString& DirDESTINO) {
  TTsAndQs& tq = *rCriarMODULOsDADOS()->TQsys;
  bool ok = false;
  try {
    abrirEXPRESSAO(NomeTABELAsys, Expressao, ContemParam);
    TDataSet* d = tq.rDataSET();
    if (d && tq.rIsOpen()) {
      struct Coluna {
        TField* f;
        QChar tipo;
        qint32 largura;
        qint32 decimais;
      };
      QList<Coluna> colunas;
      QStringList esquema = {u'[' + NomeTABELAsys + u']', QStringLiteral("FILETYPE = FIXED"),
                             QStringLiteral("CHARSET = ascii")};
      qint32 inicio = 0;
      for (TField* f : d->Fields()) {
        const InfoField c = coluna(NomeTABELAsys, f);
        const QChar t = c.Tipo.toUpper();
        if (t == u'G' || t == u'B') continue;  // pictures and bytes have no text form
        // The width depends on the letter: 20 for N, 10 for D, 254 for M, otherwise the catalogue
        // size. A size of 0 is raised to 1, so that each column takes up some room.
        Coluna col{f, t, t == u'N' ? 20 : (t == u'D' ? 10 : (t == u'M' ? 254 : std::max<qint32>(c.Tamanho, 1))),
                   t == u'N' ? c.Decimais : 0};
        const QString tipo =
            t == u'N' ? QStringLiteral("FLOAT") : (t == u'D' ? QStringLiteral("DATE") : QStringLiteral("CHAR"));
        // For a first column CODIGO of type N without decimals the line is Field1 =
        // CODIGO,FLOAT,20,00,00; a 30-character NOME after it gives Field2 = NOME,CHAR,30,00,20.
        esquema << QStringLiteral("Field%1 = %2,%3,%4,%5,%6")
                       .arg(colunas.size() + 1)
                       .arg(f->FieldName, tipo)
                       .arg(col.largura)
                       .arg(col.decimais, 2, 10, QLatin1Char('0'))
                       .arg(inicio, 2, 10, QLatin1Char('0'));
        // The next column starts where this one ends. Skipped columns never get here, so they
        // leave no gap in the numbering or in the positions.
        inicio += col.largura;
        colunas << col;
      }
      QString linhas;
      for (d->First(); !d->Eof(); d->Next()) {
        if (linhaRESERVA(d)) continue;
        for (const Coluna& c : colunas) {
          // Longer values are cut and shorter ones padded, since one wrong width would shift the
          // rest of the row. In an N column the text 12.5 gets 16 spaces before it; other types
          // are padded after the value.
          const QString v = c.f->AsString().left(c.largura);
          linhas += c.tipo == u'N' ? v.rightJustified(c.largura, u' ') : v.leftJustified(c.largura, u' ');
        }
        linhas += QStringLiteral("\r\n");
      }
      const QString dir = pasta(DirDESTINO);
      // The conditions run in order: without the folder nothing is written, and without the
      // description the rows are not written either.
      ok = QDir(dir).exists() &&
           rUTILgravarTXTsemMSG(dir + NomeTABELAsys + QStringLiteral(".SCH"),
                                esquema.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), true) &&
           rUTILgravarTXTsemMSG(dir + NomeTABELAsys + QStringLiteral(".TXT"), linhas, true);
    }
  } catch (...) {
    ok = false;
  }
  return fimCOPIA(tq, ok, Expressao, DirDESTINO);
}

// Fills DESTINO, a work table with a random name, from ORIGEM and then numbers its OrdemDasLinhas.
// Failures are logged and not returned, so a caller has to look at DESTINO itself.
void TioTable::rCopyToDataSETstring(TTs& ORIGEM, TTs*& DESTINO) {
  TfV1& m = *rCriarMODULOsDADOS();
  try {
    // The work table keeps the declaration's typed columns: the copied values stay
    // numbers and dates for whoever reads them.
    const QString nome = rUTILnomeALEATORIO(QStringLiteral("T"));
    rIniTMP(DESTINO, nome, QStringLiteral("oNumREGISTRO"));
    ORIGEM.rPopOPEN();
    // The inner try keeps a failed copy from skipping rPushOPEN, the counterpart of the rPopOPEN
    // above.
    try {
      if (!ORIGEM.rIsOpen()) ORIGEM.rOpen();
      TDataSet* o = ORIGEM.rDataSET();
      if (o && ORIGEM.rIsOpen() && DESTINO->rIsOpen()) rUTILcopiarTABELA(o, DESTINO->rDataSET());
    } catch (...) {
      rUTILlogFALHA(lcEsquema,
                    QStringLiteral("copiar ") + ORIGEM.NOMEdaTABELA + QStringLiteral(" para a tabela de trabalho"));
    }
    ORIGEM.rPushOPEN();
    m.QsSYS->rClose();
    // The shared query keeps the catalogue name but is bound to the random work table, so the
    // update works on the copy.
    m.QsSYS->rInicializacao(NomeTABELAsys, nome);
    m.QsSYS->rVERcreateQUERY();
    // Record 3 gets 60 and record 4 gets 80, which leaves room for lines to be put between them
    // later. Records numbered 0 or below are not touched.
    m.QsSYS->rExecSQL(QStringLiteral("Update TMPatual Set OrdemDasLinhas =NumREGISTRO*20 Where NumREGISTRO >0"),
                      VazioSYS, false);
    // The numbering was written through another component, so DESTINO is read again before it goes
    // to its first row.
    DESTINO->rRefresh();
    DESTINO->rFirst();
  } catch (...) {
    rUTILlogFALHA(lcEsquema, QStringLiteral("preparar a cópia de ") + ORIGEM.NOMEdaTABELA);
  }
  m.QsSYS->rClose();
}

// ---------------------------------------------------------------------------
// Spreadsheets and text

bool TioTable::rCopyTOexcel(const QString& Expressao, const ArrayString& ContemParam, const QString& DirDESTINO) {
  CursorOCUPADO cursor;
  TTsAndQs& tq = *rCriarMODULOsDADOS()->TQsys;
  bool ok = false;
  try {
    abrirEXPRESSAO(NomeTABELAsys, Expressao, ContemParam);
    TDataSet* d = tq.rDataSET();
    if (d && tq.rIsOpen()) {
      QList<QVariantList> linhas;
      QVariantList titulos;
      // The first row of the sheet holds the field names as titles.
      for (TField* f : d->Fields()) titulos << f->FieldName;
      linhas << titulos;
      for (d->First(); !d->Eof(); d->Next()) {
        if (linhaRESERVA(d)) continue;
        QVariantList linha;
        for (TField* f : d->Fields()) {
          QString v = f->AsString();
          // Two columns, known by name, go out formatted; the others keep the dataset's text.
          // Every cell of this export is text, numbers included.
          if (rUTILigual(f->FieldName, QStringLiteral("CGC_CPF")))
            v = rUTILmascaraCNPJcpf(v);
          else if (rUTILigual(f->FieldName, QStringLiteral("INSCRI_EST")))
            v = rUTILformatNUMERO(v, QStringLiteral("9999.999.999.999;1; "), false, false);
          linha << v;
        }
        linhas << linha;
      }
      const QString arquivo = pasta(DirDESTINO) + NomeTABELAsys + QStringLiteral(".XLS");
      // The earlier file goes first, so a write that fails does not leave an old export to be
      // mistaken for the new one.
      QFile::remove(arquivo);
      ok = rUTILgravarXLS(arquivo, linhas);
    }
  } catch (...) {
    ok = false;
  }
  return fimCOPIA(tq, ok, Expressao, DirDESTINO);
}

namespace {

// The dataset exports need the folder to exist; otherwise the message and false.
bool pastaPRONTA(const QString& DirDESTINO) {
  // The empty path is refused separately because QDir takes it for the current folder, which
  // exists.
  if (!DirDESTINO.isEmpty() && QDir(pasta(DirDESTINO)).exists()) return true;
  rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  PARA  ") + DirDESTINO);
  return false;
}

// The rows of the dataset from its first on, the placeholder left out: per row the
// fields asked, a catalogued N column as its number, any other as its text.
QList<QVariantList> valoresDOSregistros(TQsCOMUM& ORIGEM, const QString& Tabela, const ArrayString& CAMPOS) {
  QList<QVariantList> linhas;
  TDataSet* d = ORIGEM.rDataSET();
  // A closed or missing dataset gives no rows, and the export then consists of its titles alone.
  if (!d || !ORIGEM.rIsOpen()) return linhas;
  for (d->First(); !d->Eof(); d->Next()) {
    if (linhaRESERVA(d)) continue;
    QVariantList linha;
    for (const QString& c : CAMPOS) {
      TField* f = d->FindField(c.trimmed());
      // A field the dataset lacks still adds an empty cell, so the values after it stay under
      // their own labels.
      if (!f)
        linha << QString();
      else if (rUTILtipoDoCAMPO(Tabela, c.trimmed()).toUpper() == QLatin1String("N"))
        linha << f->AsFloat();
      else
        linha << f->AsString();
    }
    linhas << linha;
  }
  return linhas;
}

}  // namespace

// Exports the rows of a dataset the caller owns. LABELs and CAMPOS pair up by position. The file
// is named after this declaration, while the column types are looked up under the table of ORIGEM
// when it names one. The dataset's cursor ends up past its last row.
bool TioTable::rCopyTOexcel(TQsCOMUM& ORIGEM, const ArrayString& LABELs, const ArrayString& CAMPOS,
                            const QString& DirDESTINO) {
  if (!pastaPRONTA(DirDESTINO)) return false;
  CursorOCUPADO cursor;
  const QString tabela = ORIGEM.NOMEdaTABELAsys.isEmpty() ? NomeTABELAsys : ORIGEM.NOMEdaTABELAsys;
  const QString arquivo = pasta(DirDESTINO) + NomeTABELAsys + QStringLiteral(".XLS");
  bool ok = false;
  try {
    QVariantList titulos;
    for (const QString& l : LABELs) titulos << l;
    const QList<QVariantList> linhas = QList<QVariantList>{titulos} + valoresDOSregistros(ORIGEM, tabela, CAMPOS);
    QFile::remove(arquivo);
    ok = rUTILgravarXLS(arquivo, linhas);
  } catch (...) {
    ok = false;
  }
  if (!ok) rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  PARA  ") + arquivo);
  return ok;
}

bool TioTable::rCopyTOexcelCSV(TQsCOMUM& ORIGEM, const ArrayString& LABELs, const ArrayString& CAMPOs,
                               const QString& DirDESTINO) {
  if (!pastaPRONTA(DirDESTINO)) return false;
  CursorOCUPADO cursor;
  const QString tabela = ORIGEM.NOMEdaTABELAsys.isEmpty() ? NomeTABELAsys : ORIGEM.NOMEdaTABELAsys;
  const QString arquivo = pasta(DirDESTINO) + NomeTABELAsys + QStringLiteral(".CSV");
  bool ok = false;
  try {
    QFile::remove(arquivo);
    QString texto;
    // Each value brings its own ';', the last one too: labels A and B give A;B; and then the line
    // break.
    for (const QString& l : LABELs) texto += valorCSV(l) + u';';
    texto += QStringLiteral("\r\n");
    for (const QVariantList& linha : valoresDOSregistros(ORIGEM, tabela, CAMPOs)) {
      // Doubles, which come from catalogued N columns, are written by rUTILtextoREAL; other values
      // go as their plain text. Quoting comes after the conversion, so it sees the final text.
      for (const QVariant& v : linha)
        texto += valorCSV(v.typeId() == QMetaType::Double ? rUTILtextoREAL(v.toDouble()) : v.toString()) + u';';
      texto += QStringLiteral("\r\n");
    }
    ok = rUTILgravarTXTsemMSG(arquivo, texto, true);
  } catch (...) {
    ok = false;
  }
  if (!ok) rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  PARA  ") + arquivo);
  return ok;
}

// ---------------------------------------------------------------------------
// INSERT ... SELECT

bool TioTable::rSaveToSQLinsertALL(const QString& TabelaORIGEM, const QString& TabelaDESTINO) {
  // The form without pairs of fields, for tables whose shared column names are enough.
  return rSaveToSQLinsertALL(TabelaORIGEM, TabelaDESTINO, VazioSYS, VazioSYS);
}

// Appends the rows of one table to another in a single statement. Columns present in both are
// copied by name. GetCAMPOs are columns of the destination and SetCAMPOs columns of the origin,
// paired by position: GetCAMPOs[0] is filled from SetCAMPOs[0].
bool TioTable::rSaveToSQLinsertALL(const QString& TabelaORIGEM, const QString& TabelaDESTINO,
                                   const ArrayString& GetCAMPOs, const ArrayString& SetCAMPOs) {
  const QString origem = rUTILmaiusculo(TabelaORIGEM.trimmed());
  const QString destino = rUTILmaiusculo(TabelaDESTINO.trimmed());
  // Only catalogued tables and their columns are written into the statement.
  if (rUTILindexTABELA(origem) < 0 || rUTILindexTABELA(destino) < 0 || !rNomeSQLvalido(origem) ||
      !rNomeSQLvalido(destino))
    return false;
  ArrayString deORIGEM, deDESTINO;
  rUTILcamposTABELA(deORIGEM, origem);
  rUTILcamposTABELA(deDESTINO, destino);
  // Added to both lists by hand so that it counts as shared; the duplicate test below covers a
  // catalogue that already lists it.
  deORIGEM << QStringLiteral("IDENTIFICADORUNIVERSAL");
  deDESTINO << QStringLiteral("IDENTIFICADORUNIVERSAL");
  ArrayString inserir;
  for (const QString& c : deDESTINO)
    if (rUTILindexOFsemESPACO(c, deORIGEM) && !rUTILindexOFsemESPACO(c, inserir)) inserir << c.trimmed();
  ArrayString selecionar = inserir;
  if (!GetCAMPOs.isEmpty() && !GetCAMPOs[0].trimmed().isEmpty() && !rUTILigual(GetCAMPOs[0], VAZIOsys)) {
    // Lists of different length would give INSERT and SELECT different numbers of columns, so
    // nothing is run.
    if (GetCAMPOs.size() != SetCAMPOs.size()) return false;
    for (const QString& c : GetCAMPOs)
      if (!rUTILcampoEXISTE(destino, c.trimmed()) || !rNomeSQLvalido(c.trimmed())) return false;
    for (const QString& c : SetCAMPOs)
      if (!rUTILcampoEXISTE(origem, c.trimmed()) || !rNomeSQLvalido(c.trimmed())) return false;
    // Takes the paired names out of both lists, keeping them aligned and no destination column
    // named twice. With A, B and C shared, B in GetCAMPOs and C in SetCAMPOs, only A remains, and
    // the statement becomes INSERT (A, B) SELECT A, C.
    const auto tirar = [&](ArrayString& lista) {
      ArrayString r;
      for (const QString& c : lista)
        if (!rUTILindexOFsemESPACO(c, GetCAMPOs) && !rUTILindexOFsemESPACO(c, SetCAMPOs)) r << c;
      lista = r;
    };
    tirar(inserir);
    tirar(selecionar);
    // Both lists are extended in pair order, so each selected column stands at the position of the
    // one it fills.
    for (const QString& c : SetCAMPOs) selecionar << c.trimmed();
    for (const QString& c : GetCAMPOs) inserir << c.trimmed();
  }
  if (inserir.isEmpty()) return false;
  const QString sql = QStringLiteral("INSERT INTO ") + destino + QStringLiteral(" ( ") +
                      inserir.join(QStringLiteral(", ")) + QStringLiteral(" ) SELECT ") +
                      selecionar.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + origem;
  return rSQLexec(sql, VazioSYS, VazioSYS);
}
