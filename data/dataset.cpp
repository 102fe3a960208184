/*
 * Holds the rows of a query or table in memory and moves a cursor over them. Open fills the buffer
 * from SQL or, failing that, from TableName; the moves then change atual_, the zero-based current
 * row (-1 for none), together with bof_ and eof_, and announce it through avisar. Reads by field
 * go to the edit buffer during an edit or insert and to the buffered row otherwise. Locate
 * searches the same buffer without asking the server again. Close empties everything, so field
 * pointers must be looked up again after a reopen.
 */
#include "data/dataset.h"
#include "data/datasetinterno.h"
#include "data/conexoes.h"

#include "core/catalogo/datasets.h"
#include "core/datas/tdatetime.h"

#include <QSqlQuery>

using namespace dataset_interno;

// ---------------------------------------------------------------------------
// TDataSet: state, the buffered rows and moves

TDataSet::TDataSet(const QString& nomeCLASSE, QObject* owner) : QObject(owner), ClassName(nomeCLASSE) {
  // The stop routine closes every dataset before it disconnects the servers.
  rUTILregistrarDATASETcomponente(this, [this] { Close(); });
}

// Without this the stop routine would still hold a callback that closes a destroyed object.
TDataSet::~TDataSet() { rUTILretirarDATASETcomponente(this); }

void TDataSet::SetConnection(const QString& nome) { conexao_ = nome; }

QSqlDatabase TDataSet::banco() const {
  // A connection lost earlier is opened again before the statement (outside a
  // transaction); while its server does not answer the statement fails as lost.
  if (!conexao_.isEmpty() && !rReatarCONEXAO(conexao_))
    throw EDatabaseError(QStringLiteral("O servidor do banco de dados não respondeu"));
  // An empty name skips the reconnection above and is refused here.
  if (conexao_.isEmpty() || !QSqlDatabase::contains(conexao_))
    throw EDatabaseError(QStringLiteral("Conexão com o banco de dados não definida"));
  // The false keeps Qt from opening the connection by itself, so a closed one reaches the
  // exception below.
  QSqlDatabase db = QSqlDatabase::database(conexao_, false);
  if (!db.isOpen()) throw EDatabaseError(QStringLiteral("Conexão com o banco de dados fechada"));
  return db;
}

void TDataSet::avisar() {
  if (!ControlsDisabled()) emit DadosMUDARAM();
}

// Calls nest: each one undoes one DisableControls, and avisar stays silent while ControlsDisabled
// still holds. A surplus call leaves the counter at zero but still notifies.
void TDataSet::EnableControls() {
  if (controlesDESLIGADOs_ > 0) --controlesDESLIGADOs_;
  avisar();
}

void TDataSet::Open() {
  if (Active()) return;
  // SQL wins when both it and TableName are set. Only the table path uses FilterParams, and only
  // while Filtered is on.
  if (!SQL.trimmed().isEmpty()) {
    buscar(SQL, Params);
  } else if (!TableName.trimmed().isEmpty()) {
    buscar(textoDAtabela(), Filtered ? FilterParams : QVariantList());
  } else {
    throw EDatabaseError(QStringLiteral("Nenhum comando ou tabela para abrir"));
  }
}

void TDataSet::Close() {
  // Fields may exist while the state is still inactive, so both are checked before there is
  // nothing to clear.
  if (estado_ == dsInactive && campos_.empty()) return;
  estado_ = dsInactive;
  linhas_.clear();
  edicao_.clear();
  original_.clear();
  camposLISTA_.clear();
  camposNOME_.clear();
  campos_.clear();
  chaveCACHE_.clear();
  indiceLIDO_.clear();
  apagarPREPARADO_.reset();
  atual_ = -1;
  bof_ = eof_ = true;
  avisar();
}

void TDataSet::reabrir() {
  // The controls stay off until the caller switches them on again; a failure switches
  // them on before it goes on.
  try {
    Close();
    Open();
  } catch (...) {
    EnableControls();
    throw;
  }
}

void TDataSet::Refresh() {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  if (estado_ != dsBrowse) throw EDatabaseError(QStringLiteral("O conjunto de dados está em edição"));
  const qint32 linha = atual_;
  DisableControls();
  reabrir();
  // The position is restored by number, not by key: from index 9 with 5 rows left, the cursor
  // lands on index 4. Another row may therefore be current if the order changed.
  if (linha > 0 && !linhas_.isEmpty()) {
    atual_ = qMin(linha, qint32(linhas_.size()) - 1);
    bof_ = atual_ == 0;
  }
  EnableControls();
}

qint32 TDataSet::RecordCount() const { return Active() ? qint32(linhas_.size()) : 0; }

qint32 TDataSet::RecNo() const { return atual_ < 0 ? 0 : atual_ + 1; }

void TDataSet::First() {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  atual_ = linhas_.isEmpty() ? -1 : 0;
  bof_ = true;
  eof_ = linhas_.isEmpty();
  avisar();
}

void TDataSet::Last() {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  atual_ = qint32(linhas_.size()) - 1;
  eof_ = true;
  bof_ = linhas_.isEmpty();
  avisar();
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

// Returns the rows really moved, negative when going back. A flag is set only by a step that finds
// no row: with 3 rows and the cursor on index 1, MoveBy(5) stops at index 2, sets eof_ and returns
// 1. Arriving on the last row does not set eof_, so a loop of Next until Eof still handles that
// row.
qint32 TDataSet::MoveBy(qint32 n) {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  qint32 movidas = 0;
  if (n > 0) {
    while (n-- > 0) {
      if (atual_ + 1 < linhas_.size()) {
        ++atual_;
        ++movidas;
        bof_ = false;
      } else {
        eof_ = true;
        break;
      }
    }
    if (movidas > 0 && atual_ + 1 < linhas_.size()) eof_ = false;
  } else if (n < 0) {
    while (n++ < 0) {
      if (atual_ > 0) {
        --atual_;
        --movidas;
        eof_ = false;
      } else {
        bof_ = true;
        break;
      }
    }
    if (movidas < 0 && atual_ > 0) bof_ = false;
  }
  if (movidas != 0) avisar();
  return movidas;
}

// Takes a number from 1, as RecNo gives it. A number out of range returns false and leaves the
// cursor alone; the current row's own number changes no flag.
bool TDataSet::SetRecNo(qint32 n) {
  if (!Active() || n < 1 || n > linhas_.size()) return false;
  if (atual_ != n - 1) {
    atual_ = n - 1;
    bof_ = eof_ = false;
    avisar();
  }
  return true;
}

// Reads the buffered rows, so values of an edit not yet posted do not appear here. A position out
// of range gives an invalid QVariant.
QVariant TDataSet::ValorEM(qint32 linha, qint32 campo) const {
  if (!Active() || linha < 0 || linha >= linhas_.size()) return {};
  return campo >= 0 && campo < linhas_.colunas() ? linhas_[linha][campo] : QVariant();
}

namespace {

// A hash of a name that two names equal but for case share (ASCII letters folded; any
// other character by Qt's folding of that code unit), and whether the name is ASCII.
size_t hashSEMcaixa(QStringView nome, bool& ascii) {
  // Equal hashes do not prove equal names; FindField compares the candidates in full.
  size_t h = 1469598103934665603ull;
  ascii = true;
  for (QChar c : nome) {
    char16_t u = c.unicode();
    if (u < 128) {
      if (u >= u'A' && u <= u'Z') u = char16_t(u + 32);
    } else {
      ascii = false;
      u = char16_t(QChar::toCaseFolded(char32_t(u)));
    }
    h = (h ^ u) * 1099511628211ull;
  }
  return h;
}

}  // namespace

TField* TDataSet::FindField(const QString& nome) const {
  if (camposLISTA_.isEmpty()) return nullptr;
  const QStringView n = QStringView(nome).trimmed();
  bool ascii = true;
  // The index is built on the first search after it was emptied; Close clears it with the fields
  // it points to.
  if (camposNOME_.isEmpty())
    for (TField* f : camposLISTA_) camposNOME_.insert(hashSEMcaixa(f->FieldName, ascii), f);
  // This call overwrites ascii, so from here it speaks of the searched name alone.
  const size_t h = hashSEMcaixa(n, ascii);
  TField* achado = nullptr;
  // Among fields whose names differ only in case, or not at all, the one with the lowest index_
  // wins, whatever order the hash yields.
  for (auto it = camposNOME_.constFind(h); it != camposNOME_.cend() && it.key() == h; ++it)
    if ((!achado || it.value()->index_ < achado->index_) &&
        QStringView(it.value()->FieldName).compare(n, Qt::CaseInsensitive) == 0)
      achado = it.value();
  if (achado || ascii) return achado;
  // Beyond ASCII Qt folds a character outside the basic plane as a pair, which the hash
  // does not: the list decides.
  for (TField* f : camposLISTA_)
    if (QStringView(f->FieldName).compare(n, Qt::CaseInsensitive) == 0) return f;
  return nullptr;
}

TField* TDataSet::FieldByName(const QString& nome) const {
  TField* f = FindField(nome);
  if (!f) throw EDatabaseError(QStringLiteral("Campo '%1' não encontrado").arg(nome));
  return f;
}

QStringList TDataSet::FieldNames() const {
  QStringList n;
  for (TField* f : camposLISTA_) n << f->FieldName;
  return n;
}

// Null means there is no current row or no such column. The pointer leads into the buffers, so it
// must not be kept across an edit, a move or a Close.
const QVariant* TDataSet::celulaLEITURA(qint32 campo) const {
  if (estado_ == dsEdit || estado_ == dsInsert) return campo < edicao_.size() ? &edicao_[campo] : nullptr;
  if (atual_ < 0 || atual_ >= linhas_.size()) return nullptr;
  return campo < linhas_.colunas() ? &linhas_[atual_][campo] : nullptr;
}

// There is no range check: the edit buffer must already be filled and campo lie within it.
QVariant& TDataSet::celula(qint32 campo) { return edicao_[campo]; }

namespace {

// Whether the value of a field at a row equals what is searched for.
bool valorIGUAL(const TField& f, const QVariant& celula, const QVariant& procurado, TLocateOptions opcoes) {
  // An empty text stands for null in a field that is not text. In a text field it is compared as
  // text, and a null cell does not match it.
  if (procurado.isNull() || (procurado.typeId() == QMetaType::QString && procurado.toString().isEmpty() && !f.IsText()))
    return celula.isNull();
  if (celula.isNull()) return false;
  if (f.IsNumeric()) {
    double d = 0;
    if (procurado.typeId() == QMetaType::QString) {
      if (!lerNUMERO(procurado.toString(), d)) return false;
    } else {
      d = procurado.toDouble();
    }
    // The tolerance grows with the number sought: 1e-9 up to 1, but 0.005 for 5000000.
    return qAbs(celula.toDouble() - d) <= 1e-9 * qMax(1.0, qAbs(d));
  }
  if (f.IsDateTime()) {
    TDateTime d = 0;
    if (procurado.typeId() == QMetaType::QString) {
      if (!lerDATA(procurado.toString(), d)) return false;
    } else if (procurado.typeId() == QMetaType::QDate) {
      d = dtFromQDate(procurado.toDate());
    } else if (procurado.typeId() == QMetaType::QDateTime) {
      d = dtFromQDateTime(procurado.toDateTime());
    } else {
      d = procurado.toDouble();
    }
    TDateTime c = 0;
    if (f.DataType == ftDate)
      c = dtFromQDate(celula.toDate());
    else if (f.DataType == ftTime)
      c = dtFromQTime(celula.toTime());
    else
      c = dtFromQDateTime(celula.toDateTime());
    // For a text key the time of the cell is dropped, so 45000.75 is compared as 45000. A key
    // given as QDateTime must match the time too.
    if (f.DataType == ftDateTime && procurado.typeId() == QMetaType::QString) c = double(qint64(c));
    // The values count days, so 1e-8 is a little under a millisecond and absorbs rounding.
    return qAbs(c - d) < 1e-8;
  }
  if (f.DataType == ftBlob) return celula.toByteArray() == procurado.toByteArray();
  if (f.DataType == ftBoolean) return celula.toBool() == procurado.toBool();
  const QString texto = rTextoDOvalor(celula, f.DataType);
  const QString valor = procurado.toString();
  const Qt::CaseSensitivity cs = (opcoes & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
  if (opcoes & loPartialKey) return texto.startsWith(valor, cs);
  return texto.compare(valor, cs) == 0;
}

}  // namespace

// Names are separated by semicolons and pair with valores by position, so "A;B" needs two values;
// an unknown name raises. The scan starts at the first row wherever the cursor stands, and the
// first match wins. Without a match the cursor and flags stay as they were.
bool TDataSet::Locate(const QString& campos, const QVariantList& valores, TLocateOptions opcoes) {
  if (!Active()) throw EDatabaseError(QStringLiteral("O conjunto de dados não está aberto"));
  const QStringList nomes = campos.split(u';', Qt::SkipEmptyParts);
  if (nomes.isEmpty() || nomes.size() != valores.size())
    throw EDatabaseError(QStringLiteral("Campos e valores da busca não correspondem"));
  QList<TField*> fs;
  for (const QString& n : nomes) fs << FieldByName(n);
  for (qint32 l = 0; l < linhas_.size(); ++l) {
    bool igual = true;
    for (qsizetype i = 0; i < fs.size() && igual; ++i)
      igual = valorIGUAL(*fs[i], linhas_[l][fs[i]->index_], valores[i], opcoes);
    if (!igual) continue;
    atual_ = l;
    bof_ = eof_ = false;
    avisar();
    return true;
  }
  return false;
}
