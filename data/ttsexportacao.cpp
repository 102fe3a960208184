// The table component's semicolon-separated and SQL-script exports. Each file is built
// whole in memory and written in one save-and-rename step (Windows-1252, CR LF), so a
// failed export leaves the previous file as it was.
#include "data/tts.h"
#include "data/logdados.h"

#include "core/arquivos/arquivos.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/texttools.h"
#include "core/texto/convert.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/textcase.h"
#include "data/dataset.h"

namespace {

const QString FimLINHA = QStringLiteral("\r\n");
// Column the SQL export adds after the requested ones, and takes as known whatever the table's
// field list says.
const QString UNIVERSAL = QStringLiteral("IDENTIFICADORUNIVERSAL");

// Null for a number outside TabelasSYS. The CSV export then gives up, as its columns come from
// here; the SQL export goes on with every column untyped.
const ArrayInfoField* camposCATALOGO(qint32 tabela) {
  return tabela >= 0 && tabela < TabelasSYS.size() ? &TabelasSYS[tabela].CAMPOS : nullptr;
}

// A CSV value: quoted, quotes doubled, when it holds the separator, a quote or a line
// break; as it is otherwise.
QString valorCSV(const QString& v) {
  if (!v.contains(u';') && !v.contains(u'"') && !v.contains(u'\r') && !v.contains(u'\n')) return v;
  QString t = v;
  return u'"' + t.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString citadoSQL(QString v) { return u'\'' + v.replace(u'\'', QStringLiteral("''")) + u'\''; }

}  // namespace

bool TTs::rSaveToCSV(const QString& PathFILE, const QString& NomeFILEouTABELA) {
  try {
    TDataSet* d = rDataSET();
    const ArrayInfoField* catalogo = camposCATALOGO(rNumeroTABELAsys());
    if (!d || !catalogo) return false;
    ArrayString campos;
    for (const InfoField& f : *catalogo)
      if (f.Tipo.toUpper() != u'B') campos << f.Campo;
    QString texto;
    // Every field ends with a semicolon, the last one too: columns A and B holding the texts 1 and
    // x;y give the line A;B; and then 1;"x;y";
    for (const QString& c : campos) texto += c + u';';
    texto += FimLINHA;
    rFirst();
    while (!d->Eof()) {
      for (const QString& c : campos) texto += valorCSV(rAsString(c)) + u';';
      texto += FimLINHA;
      rNext();
    }
    const QString pasta = rPastaEXPORTACAO(PathFILE);
    if (pasta.isEmpty()) return false;
    return rUTILgravarTXTprotegido(pasta + NomeFILEouTABELA + QStringLiteral(".CSV"), texto, false);
  } catch (...) {
    return false;
  }
}

bool TTs::rSaveToSQLinsertALL(const QString& PathFILE, const QString& NomeTABELA, const ArrayString& CAMPOs) {
  try {
    TDataSet* d = rDataSET();
    if (!d) return false;
    const QString tabela = NomeTABELA.toUpper();
    ArrayString conhecidos;
    rUTILcamposTABELA(conhecidos, rNomeTABELAsys());
    conhecidos << UNIVERSAL;
    ArrayString pedidos = CAMPOs;
    pedidos << UNIVERSAL;
    const ArrayInfoField* catalogo = camposCATALOGO(rNumeroTABELAsys());
    auto tipoDE = [&](const QString& c) -> QChar {
      if (catalogo)
        for (const InfoField& f : *catalogo)
          if (f.Campo.compare(c, Qt::CaseInsensitive) == 0) return f.Tipo.toUpper();
      return QChar();
    };

    QString texto;
    qint32 linhas = 0;
    rFirst();
    while (!d->Eof()) {
      ArrayString colunas, valores;
      for (const QString& c : pedidos) {
        // A requested name the table does not have is left out silently. The test does not depend
        // on the row, so all the INSERTs list the same columns.
        if (rUTILindexOF(c, conhecidos) < 0) continue;
        const QChar tipo = c.compare(UNIVERSAL, Qt::CaseInsensitive) == 0 ? QChar() : tipoDE(c);
        colunas << c;
        const QString v = tipo == u'B' ? QString() : rAsString(c);
        // NULL only for an empty text: a 0 is a value like any other.
        if (tipo == u'B' || v.trimmed().isEmpty()) {
          valores << QStringLiteral(" NULL ");
        } else if (tipo == u'D') {
          // The field is read again as a date instead of reusing v, so the script gets
          // year-month-day whatever the dataset's text looks like: 5 March 2024 becomes
          // '2024-03-05'.
          valores << citadoSQL(dtToQDate(rAsDATE(c)).toString(QStringLiteral("yyyy-MM-dd")));
        } else if (tipo == u'N') {
          // The dataset's text of a number, read back and written with a decimal point.
          valores << rTextoREALcurto(rUTILstrToFLOAT(v)).replace(u',', u'.');
        } else {
          valores << citadoSQL(v);
        }
      }
      // A row is written only from eight columns up, UNIVERSAL and NULL values counted. With
      // fewer, the script holds just the closing COMMIT.
      if (valores.size() > 7) {
        texto += QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( ") + colunas.join(QStringLiteral(", ")) +
                 QStringLiteral(" ) VALUES ( ") + valores.join(QStringLiteral(", ")) + QStringLiteral(" );") + FimLINHA;
        // Keeps each transaction of the script to 499 rows: 1000 rows are committed after row 499,
        // after row 998, and by the closing COMMIT for the last 2.
        if (++linhas >= 499) {
          texto += QStringLiteral("COMMIT WORK; ") + FimLINHA;
          linhas = 0;
        }
      }
      rNext();
    }
    texto += QStringLiteral("COMMIT WORK; ") + FimLINHA;
    const QString pasta = rPastaEXPORTACAO(PathFILE);
    if (pasta.isEmpty()) return false;
    return rUTILgravarTXTprotegido(pasta + tabela + QStringLiteral(".SQL"), texto, false);
  } catch (...) {
    return false;
  }
}

// ---------------------------------------------------------------------------
// Filling fields

void TTs::rPreencher(TTs& TsORIGEM, const QString& CamposCHAVE, const ArrayString& CamposORIGEM,
                     const ArrayString& CamposDESTINO) {
  // For each row of this table, finds the row of TsORIGEM with the same CamposCHAVE and copies
  // CamposORIGEM[i] into CamposDESTINO[i]. Rows without a match keep their values, and the longer
  // list's extra names are ignored.
  TDataSet* d = rDataSET();
  if (!d) return;
  rPopOPEN();
  TsORIGEM.rPopOPEN();
  // Both saved states are put back whatever ends the walk.
  struct Restaurar {
    TTs& a;
    TTs& b;
    // Runs on a normal end and on an exception alike. Failures are logged here because an
    // exception leaving a destructor would end the program.
    ~Restaurar() {
      try {
        a.rPushOPEN();
        b.rPushOPEN();
      } catch (...) {
        rUTILlogFALHA(lcDados, QStringLiteral("restaurar o estado de ") + a.NOMEdaTABELA + QStringLiteral(" e ") +
                                   b.NOMEdaTABELA);
      }
    }
  } restaurar{*this, TsORIGEM};
  // The index on the key fields is chosen when it exists; without it the lookups run in whatever
  // order TsORIGEM has.
  if (TsORIGEM.rIndexExists(CamposCHAVE)) TsORIGEM.rSetINDEXname(rUTILnomeINDICE(ArrayString{CamposCHAVE}));
  d = rDataSET();
  rFirst();
  while (d && !d->Eof()) {
    ArrayString pares;
    rGetINFOLocate(CamposCHAVE, pares);
    if (TsORIGEM.rLocate(pares))
      for (qsizetype i = 0; i < CamposORIGEM.size() && i < CamposDESTINO.size(); ++i)
        rEditPOST(CamposDESTINO[i], TsORIGEM.rAsString(CamposORIGEM[i]));
    rNext();
  }
}

// Overwrites CampoDESTINO in every row with SomaLABEL followed by the text of CAMPOs, and leaves
// the cursor past the last row.
void TTs::rCopyCAMPOs(const QString& CampoDESTINO, const QString& SomaLABEL, const ArrayString& CAMPOs) {
  TDataSet* d = rDataSET();
  if (!d) return;
  rFirst();
  while (!d->Eof()) {
    rEditPOST(CampoDESTINO, SomaLABEL + rAsString(CAMPOs));
    rNext();
  }
}

// CAMPOs and TAMANHOs pair up by position, and a field without a size is not touched. Every row is
// written back, even when its text already fits.
void TTs::rTamanhoMAXcampos(const ArrayString& CAMPOs, const QList<qint32>& TAMANHOs) {
  TDataSet* d = rDataSET();
  if (!d) return;
  rFirst();
  while (!d->Eof()) {
    for (qsizetype i = 0; i < CAMPOs.size() && i < TAMANHOs.size(); ++i)
      rEditPOST(CAMPOs[i], rUTILleft(rAsString(CAMPOs[i]), TAMANHOs[i]));
    rNext();
  }
}
