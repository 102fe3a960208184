#pragma once
// How statements gathered in block mode are cut into Firebird EXECUTE BLOCK statements.
// A block is a list of pieces run as their plain concatenation:
//   "EXECUTE BLOCK AS BEGIN ", then each statement followed by " ;", then " END; "
// so two statements S1 and S2 read "EXECUTE BLOCK AS BEGIN S1 ;S2 ; END; ".
//
// A block takes statements in order while
// - the statements' own text stays within 63000 bytes (a total of exactly 63000 still
//   fits; for plain ASCII text this is 63000 characters),
// - the whole block stays within 64 KB once encoded (UTF-8, the connection's character
//   set), and
// - the relation contexts of its statements stay within 255 (Firebird refuses a block
//   with more: an INSERT takes one, an UPDATE or DELETE two, each SELECT or JOIN inside
//   one more).
// A statement that fits no block by itself runs alone, outside any block; there its
// text literals longer than LimiteLITERALsys bytes (a memo over 32 KB: Firebird takes
// no literal over 64 KB) are sent as bound values.
#include "core/types.h"
#include "data/comandosql.h"

inline constexpr qsizetype LimiteTEXTOblocoSYS = 63000;
inline constexpr qsizetype LimiteBYTESblocoSYS = 65535;
inline constexpr qint32 LimiteCONTEXTOSblocoSYS = 255;
inline constexpr qsizetype LimiteLITERALsys = 32767;

inline const QString InicioBLOCOsys = QStringLiteral("EXECUTE BLOCK AS BEGIN ");
inline const QString SeparadorBLOCOsys = QStringLiteral(" ;");
inline const QString FimBLOCOsys = QStringLiteral(" END; ");

// One group of statements: a block, or a statement that runs alone.
struct GrupoBLOCO {
  ArrayString SQLs;
  bool Sozinho = false;
};

// The relation contexts a statement takes inside a block.
qint32 rContextosDOcomando(const QString& SQL);
// The statements cut into groups, in order.
QList<GrupoBLOCO> rParticionarBLOCOs(const ArrayString& SQLs);
// The pieces of the block of these statements.
ArrayString rPecasBLOCO(const ArrayString& SQLs);
// The statements of a block's pieces (the pieces between the first and the last, each
// without its trailing " ;").
ArrayString rComandosDOblocO(const ArrayString& BLOCO);
// The statement with each text literal over LimiteLITERALsys bytes replaced by a
// marker ":LONGO" + n bound to the literal's text (doubled quotes made single); no
// values when it has no such literal. Quotes inside comments and names are no literals.
ComandoSQL rComandoLITERAISlongos(const QString& SQL);

// ---------------------------------------------------------------------------
// Gathered statements of one shape run as one prepared EXECUTE BLOCK with input
// parameters: the statements differ only in their literals, so the block text is the same
// from batch to batch and the engine compiles it once per transaction. The values are
// bound; the text that is logged stays the plain block above.
//
// A literal counts as a value when it stands right after "=", "<", ">", "," or "(": a
// text ('...'), a whole number that fits 64 bits, or a decimal number of at most 15
// digits. Anything else (NULL, a signed number, a literal after a keyword) stays part of
// the shape. A statement with comments, a marker (":" or "?" outside quotes), a CAST, a
// "TMPatual"/"TQatual" stand-in or a text over LimiteLITERALblocoSYS characters has no
// shape and runs as plain text.

inline constexpr qsizetype LimiteLITERALblocoSYS = 8191;

struct FormaCOMANDO {
  bool Valida = false;
  QStringList Pedacos;        // the text around the values: one more than the values
  QString Tipos;              // per value: 'T' text, 'I' whole number, 'N' decimal number
  QStringList Valores;        // the values as written (texts with their quotes undone)
  QList<qsizetype> Tamanhos;  // per value: characters of a text, decimals of a number
  qint32 Contextos = 0;
  // Two statements of one shape differ only in their values.
  bool MesmaFORMA(const FormaCOMANDO& Outra) const {
    return Valida && Outra.Valida && Tipos == Outra.Tipos && Pedacos == Outra.Pedacos;
  }
};

FormaCOMANDO rFormaDOcomando(const QString& SQL);

// One prepared batch: the block text with its input parameters and the values in order.
struct LoteFORMA {
  QString Texto;
  QVariantList Valores;
  qsizetype Comandos = 0;
};
// Statements of one shape cut into prepared batches, in order: at most 128 statements
// and 255 relation contexts a batch, its input message within 48,000 bytes. A text value
// is declared with the length of its longest value rounded up (32, 128, 512, 2048 or
// LimiteLITERALblocoSYS characters), so that batches of one shape share their text.
QList<LoteFORMA> rLotesFORMA(const QList<FormaCOMANDO>& Formas);
