#pragma once
// Paradox table files, read and written through pxlib: the table (".DB"), its primary
// index (".PX") and its blob file (".MB") beside it. Texts and memos are Windows-1252
// on disk (the files' code page); a file of another code page is read in that one when
// the system knows it.
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QVariant>

// One column. Kinds: C text of Tamanho characters (1 to 255), I whole number, N number,
// D date, M memo, B binary data. The column NumREGISTRO of kind I written first is the
// table's auto-increment primary key.
struct ColunaPARADOX {
  QString Nome;
  QChar Tipo = u'C';
  qint32 Tamanho = 0;
};

// A table's columns and rows. A row holds one value per column, in column order: text
// (C, M) as QString, I as qint64, N as double, D as QDate, B as QByteArray, and an
// invalid QVariant for an empty value.
struct TabelaPARADOX {
  QList<ColunaPARADOX> Colunas;
  QList<QVariantList> Linhas;
};

// Writes Arquivo (a ".DB" name) with the table, and beside it the ".MB" blob file and,
// when the table is keyed on NumREGISTRO, the ".PX" index: the rows go in key order, a
// row without a record number gets the next one. The files are made under provisional
// names and take the places of older ones only once all are whole. False, with the
// reason in Erro, when a file cannot be made.
bool rGravarTABELAparadox(const QString& Arquivo, const TabelaPARADOX& Tabela, QString* Erro = nullptr);

// Reads a Paradox table file whole: its columns of the kinds above (columns of other
// kinds are left out) and its rows; a memo or binary value kept in the ".MB" file beside
// it is read from there. False, with the reason in Erro, when the file cannot be read.
bool rLerTABELAparadox(const QString& Arquivo, TabelaPARADOX& Tabela, QString* Erro = nullptr);

// The file beside Arquivo with the extension Extensao ("MB", "PX"), found whatever the
// case of its name; Arquivo's base with ".Extensao" when there is none.
QString rArquivoPARADOXaolado(const QString& Arquivo, const QString& Extensao);
