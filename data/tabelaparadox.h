#pragma once
// Paradox table files, read and written through pxlib: the table (".DB"), its primary
// index (".PX") and its blob file (".MB") beside it. Texts and memos are Windows-1252
// on disk (the files' code page); a file of another code page is read in that one when
// the system knows it.
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <functional>

// One column. Kinds: C text of Tamanho characters (a text wider than 255, the most a
// Paradox text field holds, is written as a memo), I whole number, N number, D date,
// M memo, B binary data. The column NumREGISTRO of kind I written first is the table's
// auto-increment primary key.
struct ColunaPARADOX {
  QString Nome;
  QChar Tipo = u'C';
  qint32 Tamanho = 0;
};

// A record a reading left out of the rows: its block, and the record as a reader finds it
// in the file (its record number, else its universal key, else "sem número"). Duvida
// when the file's clues disagree on it (a doubt); otherwise it lay in a block left out
// whole (off the chain, on the list of free blocks, reached by a link gone wrong).
struct RegistroDEfora {
  quint32 Bloco = 0;
  QString Registro;
  bool Duvida = true;
};

// A table's columns and rows. A row holds one value per column, in column order: text
// (C, M) as QString, I as qint64, N as double, D as QDate, B as QByteArray, and an
// invalid QVariant for an empty value.
struct TabelaPARADOX {
  QList<ColunaPARADOX> Colunas;
  QList<QVariantList> Linhas;
  // Filled by the reading: the rows the file's header announces, and what kept rows or
  // values from being read or what the reading had to tell apart (a header that misplaces
  // the records, a file cut short, a block of nothing but zeros, a chain of blocks that
  // breaks, comes back on itself, does not pass by blocks that hold rows or reaches a
  // block by a link gone wrong, a block that does not say how many records it holds or
  // reads as empty and holds rows, a block off the chain or on the list of free blocks
  // left out, records left out without certainty, a record of nothing but zeros, old
  // copies of rows, a block holding nothing but copies of one record, values the blob file
  // does not give, the blocks holding more or fewer records than the header says), empty
  // when every record the blocks hold was read whole and they are the header's count. The
  // rows read may then be fewer, or more, than the header says.
  qint64 LinhasDOcabecalho = 0;
  QString Dano;
  // The same, apart: what the blocks lost, cause by cause (no file named), how many
  // records that might have been rows were left out as doubts (each named with its block
  // and its record number in Causas; the file keeps them), and
  // how many values kept in the blob file ArquivoBLOB could not be read (left empty),
  // BLOBfalta when that file is missing.
  QStringList Causas;
  qint64 LinhasSEMcerteza = 0;
  // Every record left out, each once, in the order of the blocks: the doubts (as many
  // as LinhasSEMcerteza) and the records of the blocks left out whole. Causas may name
  // them in part; this list is whole.
  QList<RegistroDEfora> DeFORA;
  qint64 ValoresPERDIDOS = 0;
  QString ArquivoBLOB;
  bool BLOBfalta = false;
};

// Told now and then while rows are written (Feitas of Total), and once at the end.
using ProgressoPARADOX = std::function<void(qsizetype Feitas, qsizetype Total)>;

// Writes Arquivo (a ".DB" name) with the table, and beside it the ".MB" blob file and,
// when the table is keyed on NumREGISTRO, the ".PX" index: the rows go in key order, a
// row without a record number (or with one met before) gets a number after the highest.
// The files are made under provisional names (the table and its index in memory first)
// and take the places of older ones only once all are whole. False, with the reason in Erro, when a file cannot be
// made.
bool rGravarTABELAparadox(const QString& Arquivo, const TabelaPARADOX& Tabela, QString* Erro = nullptr,
                          const ProgressoPARADOX& Progresso = {});

// Reads a Paradox table file whole: its columns of the kinds above (columns of other
// kinds are left out, and with LerCOLUNA those it refuses by name) and the rows its data
// blocks really hold, in the order of their chain; a memo or binary value kept in the
// ".MB" file beside it is read from there, and left empty when that file is missing or
// does not hold it. Records past the end of the file are no rows. The header's record
// size and block size are checked first against the fields it lists, the format's block
// sizes, the file's length, the blocks' own heads (their offsets and links) and the
// record numbers the records hold, every time: a block size the blocks do not have is
// read with the one they have, and named; a record size their offsets or record numbers
// do not fit refuses the file (records read so would be misread). A record is a row only
// where the file's clues agree on it, no clue settling another: a block's own count; the
// header's count; for a keyed table, its primary index beside it (".PX"), whose count of
// a block confirms the block's or, differing, leaves the records between the two in
// doubt (an index that cannot be read whole, empty, cut short, no index or keyed
// otherwise, is no witness: set aside and named); the blocks' links to their
// neighbours, which tell a block cut off a broken or skipping chain (its rows read after
// the chain's) from a free one, and a link gone wrong; the header's list of free blocks,
// a claim checked against the others; and, for a block whose count is doubtful
// (misaligned, none), what the header's count leaves after the sure blocks, its slots of
// zeros and its copies of rows (a deletion leaves deleted rows and copies behind a
// block's last record). A fault found (a cut, a block of zeros, a count gone) never
// stands for another: where the header's count cannot confirm the counts, the records a
// count too high or too low may reach are doubts; a header's count that can be one and
// disagrees with the rows the blocks and the index agree on leaves those at the edges of
// the counts the index confirmed in doubt as well. A copy a deletion left behind a row in
// its own block never wins over the row's current slot; of two copies of a row in two
// blocks the one of a block of sure count, then the one the chain reaches, then the
// later one is kept, but of two in sure blocks of the chain the one a count one too high
// may reach is the suspect. Every record left out is in DeFORA, each doubt named in Dano
// with its block and its record number (a few, the others counted; LinhasSEMcerteza
// counts them). The file is never changed, and a chain of blocks in a loop ends the
// reading. Progresso is told now and then how many of the records found were read (a
// long file in two halves: its blocks, then its values), and once at the end. False,
// with the reason in Erro (every cause found, joined by "; "), when the file cannot be
// read at all.
bool rLerTABELAparadox(const QString& Arquivo, TabelaPARADOX& Tabela, QString* Erro = nullptr,
                       const std::function<bool(const QString& Coluna)>& LerCOLUNA = {},
                       const ProgressoPARADOX& Progresso = {});

// A reading's reasons (causes joined by "; ", as a refusal gives them) in the words of a
// box: upper case, two spaces between words, the causes joined by "  ;  ".
QString rMotivoPARADOXaviso(const QString& Motivo);

// What a reading missed, in the words of a box (upper case, two spaces between words):
// the causes, and the count of values of the blob file that could not be read, naming
// it (and saying when it is missing). Empty when nothing was missed but the header's
// count.
QString rDanoPARADOXaviso(const TabelaPARADOX& Tabela);

// The counts of a reading in the words of a box, the first thing a box about a damaged
// file says: the rows the header announces, the rows read and, when records were left
// out as doubts, how many ("ELE  DIZ  TER  78  LINHAS  E  72  PUDERAM  SER  LIDAS,  6
// FICARAM  DE  FORA  SEM  CERTEZA"). Lidas: the rows read, when Tabela no longer holds
// them.
QString rContasPARADOXaviso(const TabelaPARADOX& Tabela, qsizetype Lidas = -1);

// The file beside Arquivo with the extension Extensao ("MB", "PX"), found whatever the
// case of its name; Arquivo's base with ".Extensao" when there is none.
QString rArquivoPARADOXaolado(const QString& Arquivo, const QString& Extensao);
