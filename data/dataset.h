#pragma once
// The one dataset class of the data layer. It stands for every dataset kind the data
// components use (FireDAC, ZeosLib, ADO, BDE and dbExpress queries and tables, the
// client dataset): ClassName tells which one it plays, nothing else differs.
//
// A dataset is a query (SQL with positional "?" values) or a table (TableName, with a
// filter and an index order); the in-memory client dataset is a table of the local
// SQLite database. Opening fetches every row into memory and ends the statement at
// once, so no cursor or read snapshot stays open on the server; moves, locates and
// field reads work on those rows. Writes of a table dataset go to the database by key
// when posted.
//
// Failures raise EDatabaseError, as the callers expect from a dataset; the data
// components catch them where their rules say.
#include "core/types.h"

#include <QBuffer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>
#include <stdexcept>
#include <vector>

class TDataSet;
class QSqlQuery;

// A failure of a dataset operation: the text shown to the user and the database error.
class EDatabaseError : public std::runtime_error {
public:
  explicit EDatabaseError(const QString& mensagem, const QSqlError& erro = QSqlError());
  QString Mensagem;
  QSqlError Erro;
};

// The date of a text as the system reads dates (rUTILstrToDATE); false for a text that
// is no date (01/01/1930 itself is one).
bool rLerDATAsistema(const QString& Texto, TDateTime& Data);
// A date, a time or both in the system's formats, read strictly: "05/03/18",
// "05/03/2018 14:35", "14:35:10" (a time alone has day 0). False for any other text.
bool rLerDATAhoraSISTEMA(const QString& Texto, TDateTime& Valor);
// The number of a text written in the system's format: blanks around, an optional "R$",
// a sign, digits (grouped by the thousands separator or not) and decimals after the
// decimal separator ("1.234,56", "R$ -7,5", "12"). False for any other text ("1e308",
// "12abc", "1,2,3", "12.5"): such a text is refused, never read digit by digit.
bool rLerNUMEROsistema(const QString& Texto, double& Valor);
// The same for a whole number within 64 bits ("1.234" is 1234); false for any other.
bool rLerINTEIROsistema(const QString& Texto, qint64& Valor);
// The text of a real as the dataset writes it: its shortest form, at most 15
// significant digits, "," before the decimals, never an exponent ("12,5", "0,00001"),
// so that every number reader of the system reads it back.
QString rTextoREALcurto(double Valor);

// One ":name" parameter marker of a statement: its position (0-based) and length in
// the text, and its name in upper case. A colon inside quotes or comments, or doubled,
// marks nothing.
struct MarcadorSQL {
  qsizetype Posicao = 0;
  qsizetype Tamanho = 0;
  QString Nome;
};
QList<MarcadorSQL> rMarcadoresSQL(const QString& SQL);
// Whether a character may stand in a name or a marker name: a letter, a digit, "_", "$".
bool rLetraDEnomeSQL(QChar c);
// Where the quoted text or name that opens at Abre (a "'" or a '"') ends: the position
// of its closing quote (a doubled quote stays inside), the text's size when unclosed.
qsizetype rFimDAcitacaoSQL(const QString& SQL, qsizetype Abre);
// The statement with every marker replaced by "?" (positional binding).
QString rMarcadoresPOSICIONAIs(const QString& SQL);

enum TFieldType : qint32 {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftLargeint,
  ftFloat,
  ftBoolean,
  ftDate,
  ftTime,
  ftDateTime,
  ftMemo,
  ftBlob,
};

enum TDataSetState : qint32 { dsInactive, dsBrowse, dsEdit, dsInsert };

// The dataset's one text conversion, used by every field reader of the system and by
// whatever writes texts back as typed values. A value as text: integers in decimal,
// reals by rTextoREALcurto, dates in the system's short date format ("dd/mm/yy"), times
// as "hh:mm:ss", a date-time as both (the time left out at midnight), booleans as
// "True" / "False", binary values as Windows-1252 characters, null as "".
QString rTextoDOvalor(const QVariant& Valor, TFieldType Tipo);
// The reverse: the value a text stands for in a column of that type, as the dataset
// stores it. A blank text is null for numbers, dates and times; numbers are read with
// the system's separators ("1.234,5") or a point alone; dates by rLerDATAsistema,
// date-times and times by rLerDATAhoraSISTEMA. A text that cannot be read raises
// EDatabaseError naming Campo. rValorDOtexto(rTextoDOvalor(v, t), t) gives v back.
QVariant rValorDOtexto(const QString& Texto, TFieldType Tipo, const QString& Campo = QString());

// Locate options.
enum TLocateOption : qint32 { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = qint32;

// A field definition: what CreateDataSet makes a table from.
struct TFieldDef {
  QString Name;
  TFieldType DataType = ftString;
  qint32 Size = 0;      // characters of a text
  qint32 Decimais = 0;  // digits after the point of a number
};

// An index the dataset knows by name: its fields joined by ";".
struct TIndexDef {
  QString Name;
  QString Fields;
};

// One column of an open dataset. Its values are read at the dataset's current row.
class TField {
public:
  QString FieldName;  // as the database reports it
  TFieldType DataType = ftUnknown;
  qint32 Size = 0;      // declared length (characters of a text)
  qint32 Decimais = 0;  // scale of a number
  QString DisplayFormat;
  QString EditMask;

  TDataSet* DataSet() const { return dataset_; }
  qint32 Index() const { return index_; }

  // The value at the current row (null on an empty dataset): QString for texts and
  // memos, qint32 / qint64 / double / bool for numbers, QDate / QTime / QDateTime for
  // dates, QByteArray for binary values.
  QVariant Value() const;
  bool IsNull() const;
  // The value as text: integers in decimal, reals in their shortest form with the
  // system's decimal separator, dates in the system's short date format, times as
  // hh:nn:ss, a date-time as both (its time left out when midnight), binary values as
  // Windows-1252 characters, null as "".
  QString AsString() const;
  // Numbers of the value; a text that is no number raises, null gives 0.
  double AsFloat() const;
  qint32 AsInteger() const;
  qint64 AsLargeInt() const;
  // Days since 30/12/1899 of a date or time (a text is read as a date); null gives 0.
  // Any other type raises.
  TDateTime AsDateTime() const;
  bool AsBoolean() const;
  // The bytes of a binary value (a text as UTF-8).
  QByteArray AsBytes() const;

  // Writing, in edit or insert state only (raises otherwise). A text is converted to
  // the field's type (an unreadable number or date raises).
  void SetValue(const QVariant& valor);
  void SetAsString(const QString& valor);
  void Clear();

  // Whether the type is a number, a date or time, a text.
  bool IsNumeric() const;
  bool IsDateTime() const;
  bool IsText() const;

private:
  friend class TDataSet;
  TDataSet* dataset_ = nullptr;
  qint32 index_ = 0;
  bool fixo_ = false;  // a fixed-width text: trailing blanks are padding
};

// The bytes of a binary or memo field of the current row as a stream, open for reading
// and writing (a memo's text as Windows-1252 bytes). Closing it, or destroying it,
// writes what it holds back into the field when the field's dataset is being edited
// or inserted; otherwise the field is left as it is. It outlives its dataset safely.
class TBlobStream : public QBuffer {
public:
  explicit TBlobStream(TField* Campo);
  ~TBlobStream() override;
  void close() override;

private:
  QPointer<TDataSet> dataset_;
  QString campo_;
  bool memo_ = false;
};

class TDataSet : public QObject {
  Q_OBJECT
public:
  // ClassName: the dataset kind it stands for ("TFDQuery", "TClientDataSet" ...).
  explicit TDataSet(const QString& ClassName, QObject* owner = nullptr);
  ~TDataSet() override;

  QString ClassName;

  // The connection (by name) the dataset runs on.
  QString Connection() const { return conexao_; }
  void SetConnection(const QString& nome);

  // ---- query
  // The statement. With Params, value k goes to its k-th ":name" marker (or "?").
  QString SQL;
  QVariantList Params;  // a null QVariant of a type binds NULL
  // Runs a statement that returns no rows; gives the rows it changed. With no Params
  // the text runs as written, without being prepared (blocks and procedure bodies
  // keep their ":V" variables).
  qint32 ExecSQL();
  qint32 RowsAffected() const { return linhasAFETADAS_; }

  // ---- table
  QString TableName;  // a table dataset when SQL is empty
  QString Filter;     // a condition on the table's columns; markers for FilterParams
  QVariantList FilterParams;
  bool Filtered = false;
  // The order of a table: an index by name (a database index of the table, or one
  // added with AddIndex), or field names joined by ";" or ",". Setting either clears
  // the other; an active table is read again in the new order, from its first row. An
  // index the table does not have raises.
  QString IndexName() const { return indexNAME_; }
  QString IndexFieldNames() const { return indexCAMPOs_; }
  void SetIndexName(const QString& nome);
  void SetIndexFieldNames(const QString& campos);
  // The fields of the current order joined by ";" (empty for the natural order).
  QString IndexFields() const;
  // The indexes the table has (database ones and added ones); needs the connection.
  QList<TIndexDef> IndexDefs();
  // Adds an index known to this dataset only (it orders, the database is not changed).
  void AddIndex(const QString& nome, const QString& campos);
  // The definitions CreateDataSet makes the table from.
  QList<TFieldDef> FieldDefs;
  // Creates TableName on the connection from FieldDefs (raises when it cannot).
  void CreateDataSet();

  // ---- state
  bool Active() const { return estado_ != dsInactive; }
  TDataSetState State() const { return estado_; }
  void Open();
  void Close();
  // Reads the rows again, staying on the same row number when it still exists.
  void Refresh();
  // The text the dataset last ran (the statement, or the table's select).
  QString LastText() const { return ultimoTEXTO_; }

  // ---- rows and moves (positions from 1)
  qint32 RecordCount() const;
  qint32 RecNo() const;
  bool IsEmpty() const { return RecordCount() == 0; }
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  void First();
  void Last();
  void Next();
  void Prior();
  // Moves by n rows (backwards when negative); gives the rows actually moved.
  qint32 MoveBy(qint32 n);
  // Makes row n (from 1) the current row; false, staying, when there is no such row.
  bool SetRecNo(qint32 n);
  // The value of field campo (by position) in row linha (from 0) without moving; a null
  // value outside the rows and fields. Views that show many rows at once read this.
  QVariant ValorEM(qint32 linha, qint32 campo) const;
  // Finds the first row whose fields (names joined by ";") hold the values: texts
  // compared case-insensitively with loCaseInsensitive and by their beginning with
  // loPartialKey, numbers and dates by value. Moves there and gives true; otherwise
  // stays and gives false.
  bool Locate(const QString& campos, const QVariantList& valores, TLocateOptions opcoes);

  // ---- fields (names compared without regard to case)
  const QList<TField*>& Fields() const { return camposLISTA_; }
  TField* FindField(const QString& nome) const;
  TField* FieldByName(const QString& nome) const;  // raises when absent
  QStringList FieldNames() const;

  // ---- changes of a table dataset (the key: the table's primary key, else
  // NumREGISTRO, else IdentificadorUNIVERSAL, else every column of the row)
  void Append();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // Deletes the rows at these 0-based positions (ascending). Rows with a one-column key
  // that holds a value go in groups, one statement for many keys; the others one by one
  // as Delete does. The dataset then stands on its last row, past it when that row
  // stayed.
  void DeleteLINHAS(const QList<qint32>& Posicoes);

  // ---- data-aware controls
  void DisableControls() { ++controlesDESLIGADOs_; }
  void EnableControls();
  bool ControlsDisabled() const { return controlesDESLIGADOs_ > 0; }

signals:
  // The rows or the current row changed (not sent while the controls are disabled).
  void DadosMUDARAM();

private:
  friend class TField;
  QSqlDatabase banco() const;
  void buscar(const QString& texto, const QVariantList& valores);
  void buscarUMAvez(const QString& texto, const QVariantList& valores);
  // The rows of a statement that ran; Kept is the transaction's kept statement it ran
  // through, whose columns are described once.
  void carregar(class QSqlQuery& q, struct ComandoPREPARADO* Kept = nullptr);
  QString textoDAtabela() const;
  QStringList camposDOindice(const QString& nome);
  QStringList camposCHAVE();
  QStringList camposCHAVEdoBANCO();
  void avisar();
  void reordenar();
  // Close and Open with the controls switched off by the caller.
  void reabrir();
  QVariant& celula(qint32 campo);
  const QVariant* celulaLEITURA(qint32 campo) const;
  void exigirTABELA(const char* operacao) const;

  QString conexao_;
  TDataSetState estado_ = dsInactive;
  QString indexNAME_;
  QString indexCAMPOs_;
  mutable QStringList indiceLIDO_;  // the fields SetIndexName read, for the next open
  QList<TIndexDef> indicesADICIONADOs_;
  std::vector<std::unique_ptr<TField>> campos_;
  QList<TField*> camposLISTA_;
  // The fields by a hash of their names that ignores case, made at the first look-up
  // after the fields change; emptied whenever they do.
  mutable QMultiHash<size_t, TField*> camposNOME_;
  // The rows: their values in one buffer, row after row, and where each row starts. A
  // table of many rows costs two allocations, not one per row; a deleted row only leaves
  // the list of starts.
  class Linhas {
  public:
    void clear(qsizetype colunas = 0) {
      valores_.clear();
      inicios_.clear();
      colunas_ = colunas;
    }
    qsizetype size() const { return inicios_.size(); }
    bool isEmpty() const { return inicios_.isEmpty(); }
    qsizetype colunas() const { return colunas_; }
    const QVariant* operator[](qsizetype l) const { return valores_.constData() + inicios_[l]; }
    QVector<QVariant> linha(qsizetype l) const { return valores_.mid(inicios_[l], colunas_); }
    void append(const QVector<QVariant>& linha) {
      inicios_.append(valores_.size());
      for (qsizetype c = 0; c < colunas_; ++c) valores_.append(c < linha.size() ? linha[c] : QVariant());
    }
    void replace(qsizetype l, const QVector<QVariant>& linha) {
      for (qsizetype c = 0; c < colunas_; ++c) valores_[inicios_[l] + c] = c < linha.size() ? linha[c] : QVariant();
    }
    void removeAt(qsizetype l) {
      for (qsizetype c = 0; c < colunas_; ++c) valores_[inicios_[l] + c] = QVariant();  // frees its texts
      inicios_.remove(l);
    }
    // Removes the rows at these positions (ascending) in one pass.
    void removeAll(const QList<qint32>& ls) {
      qsizetype k = 0, destino = 0;
      for (qsizetype l = 0; l < inicios_.size(); ++l) {
        if (k < ls.size() && ls[k] == l) {
          for (qsizetype c = 0; c < colunas_; ++c) valores_[inicios_[l] + c] = QVariant();
          ++k;
          continue;
        }
        inicios_[destino++] = inicios_[l];
      }
      inicios_.resize(destino);
    }
    // The loader's way in: values appended row after row, then indexar() once.
    QVector<QVariant>& valores() { return valores_; }
    void indexar() {
      inicios_.resize(colunas_ > 0 ? valores_.size() / colunas_ : 0);
      for (qsizetype l = 0; l < inicios_.size(); ++l) inicios_[l] = l * colunas_;
    }

  private:
    QVector<QVariant> valores_;
    QVector<qsizetype> inicios_;
    qsizetype colunas_ = 0;
  };
  Linhas linhas_;
  QVector<QVariant> edicao_;    // the row being edited or inserted
  QVector<QVariant> original_;  // the row as it was before the edit
  qint32 atual_ = -1;           // 0-based current row
  bool bof_ = true;
  bool eof_ = true;
  qint32 linhasAFETADAS_ = 0;
  qint32 controlesDESLIGADOs_ = 0;
  QString ultimoTEXTO_;
  QStringList chaveCACHE_;  // the key of the open table's changes, asked once per open
  // The last delete statement, prepared once for a run of deletes of one shape.
  std::unique_ptr<QSqlQuery> apagarPREPARADO_;
  QString apagarTEXTO_;
};

// Points the data-aware controls at a dataset.
class TDataSource : public QObject {
  Q_OBJECT
public:
  explicit TDataSource(QObject* owner = nullptr) : QObject(owner) {}
  TDataSet* DataSet() const { return dataset_; }
  void SetDataSet(TDataSet* d) { dataset_ = d; }

private:
  QPointer<TDataSet> dataset_;
};
