#pragma once
// What hangs on a record: for each kind of record the tables whose rows carry its key,
// by which columns, and what makes such a row the user's own work. Every operation that
// changes a record's key, deletes it, regenerates what hangs on it or copies it reads it
// here, inside the write scope of the save or delete that does it.
//
//   Proprias     the record's own rows (a client's addresses, an order's items,
//                instalments and payables): a renumbering moves them with their values;
//                a delete takes them, and is refused in words while one of them is the
//                user's work (TrabalhoDAlinha).
//   Referencias  rows of other records that name this one (a quote's client, a kit's
//                component): a renumbering moves them; a delete is refused while one
//                stands, naming them (as a foreign key that protects its target).
//   Historico    rows of other records that only tell where they came from (an order's
//                quote number): a renumbering moves them; a delete leaves them.
//
// The user's own work in a row, for a regeneration (an order's payables and instalments
// rewritten from its grids and costs): TrabalhoDAlinha on the stored row says why the row
// is the user's, empty when it is not. What it reads:
//   Numeros  a number given to the row in its own form (every save in "CONTAS  a  PAGAR"
//            or "CONTAS  a  RECEBER" numbers the account, so whatever was typed there, a
//            note or a payee, shows as the number);
//   Marcas   a paid or received mark ("S");
//   Datas    a date of payment or receipt;
//   Notas    a column the user types in the account's own screens (a note, a payee, a
//            value) holding what the generation did not write there: where the
//            generation writes the column, it records what it wrote (NotasGERADAS) and the
//            row is the user's where the column no longer holds it; where it writes none
//            of them (NotasGERADAS empty), any value typed is the user's;
//   Sub      rows of another table that hang on the row (sub-payments, sub-receipts);
//   Sempre   every row (money received or paid, recorded row by row).
// Rows settled (a paid or received mark, a date of payment) of a table marked
// QuitadasFICAM are history of their own: they stay when the record goes or its rows are
// generated again, and keep no delete from happening (a schedule's paid months).
//
// A hanging row of the record's own (Proprias) that is itself a kind's record (an order's
// payables, a person's line in the drivers' list) takes what hangs on it along: its own
// hanging rows follow a renumbering, keep a delete from happening and go with it.
// A generation writes columns of its own into the rows it makes (an order's costs carry
// their names in OBSERVACAO, an operator's fee his name in RAZ_SOCIAL): such a column is
// the user's only where it differs from what the generation recorded it wrote, and a
// regeneration tells its own rows from the user's by the identity it wrote at generation,
// never by these texts.
#include "core/types.h"

#include <QList>
#include <QMap>
#include <QString>

enum class TipoREGISTRO {
  Cliente,
  Fornecedor,
  Produto,
  Agencia,
  Funcionario,
  Orcamento,
  Pedido,
  Pagar,
  Receber,
  Musicas,
  Grupo,
  Motorista,
  Equipe,
  Usuario,
  ProgramacaoPAGAR,
  ProgramacaoRECEBER,
};

enum class VinculoPENDENTE { Proprias, Referencias, Historico };

// Rows of another table that hang on a hanging row: those whose Campos hold the row's
// DaLINHA values (a link with an empty value on the row's side finds nothing).
struct SubLINHAsPENDENTEs {
  QString Tabela;
  ArrayString Campos, DaLINHA;
};

struct PendenteTABELA {
  QString Tabela;          // "fReceber"
  ArrayString Campos;      // the columns that carry the record's key ...
  ArrayString DoREGISTRO;  // ... each the value of this field of the record's row
  VinculoPENDENTE Vinculo = VinculoPENDENTE::Proprias;
  // The rows also carry the record's universal key (the sub-receipts of a receivable,
  // whose other columns several accounts share): only those are the record's.
  bool MesmoUNIVERSAL = false;
  // ... or, written before they carried it, hold these fields of the record in these
  // columns (a person's line in the drivers' list, by the person's name).
  ArrayString LegadoCAMPOs, LegadoDoREGISTRO;
  // When another stored record shares the record's key (a driver registered on its own
  // and a person's line in the drivers' list under one number), only the rows whose these
  // columns hold these fields of the record are its.
  ArrayString DesempateCAMPOs, DesempateDoREGISTRO;
  // Columns whose text begins with the record's number, "-" and more (an instalment,
  // "521-1"): a renumbering rewrites that beginning.
  ArrayString Prefixados;
  QString Nome;  // the rows in the user's words: "PARCELAS  A  RECEBER"
  // What makes a row the user's own work (see above).
  ArrayString Numeros, Marcas, Datas, Notas;
  // The column where the generation records what it wrote in the Notas columns, one mark
  // per column written ("VALOR=1a2b3c4d;OBSERVACAO=…"); empty when it writes none.
  QString NotasGERADAS;
  QList<SubLINHAsPENDENTEs> Sub;
  bool Sempre = false;
  bool QuitadasFICAM = false;
};

struct DeclaracaoREGISTRO {
  TipoREGISTRO Tipo;
  QString Nome;       // "PEDIDO"
  QString Tabela;     // the record's own table, "fPedi"
  ArrayString Chave;  // the fields that number it, "PEDIDO"
  // Numbers no two stored records share (the key's among them): a record another one's
  // save writes over keeps its own.
  ArrayString Unicos;
  QList<PendenteTABELA> Pendentes;
};

// A row as read: field (upper case) → value as text.
using LinhaREGISTRO = QMap<QString, QString>;

// Every kind's declaration.
const QList<DeclaracaoREGISTRO>& rDeclaracoesREGISTROs();
const DeclaracaoREGISTRO& rDeclaracaoREGISTRO(TipoREGISTRO Tipo);
// The declaration of the kind whose own table that is (compared ignoring case, the index
// part of a reference left out); nullptr when no kind is kept there.
const DeclaracaoREGISTRO* rDeclaracaoDAtabela(const QString& Tabela);
// A kind's hanging table of that name and link, or nullptr.
const PendenteTABELA* rPendenteDE(TipoREGISTRO Tipo, const QString& Tabela,
                                  VinculoPENDENTE Vinculo = VinculoPENDENTE::Proprias);

// The values of a record's row the hanging rows carry (the record's row, or the screen).
ArrayString rValoresDOregistro(const PendenteTABELA& Pendente, const LinhaREGISTRO& Registro);
// Whether two values of a key are the same (numbers by value, texts without blanks and
// case, an empty number being zero).
bool rMesmoVALORchave(const QString& A, const QString& B);

// What the generation wrote in a row's Notas columns, as recorded: column (upper case) →
// mark; empty when the row holds no record (made before there was one, or not generated).
using NotasGRAVADAS = QMap<QString, QString>;
NotasGRAVADAS rNotasGERADAS(const PendenteTABELA& Pendente, const LinhaREGISTRO& Linha);
// The mark of a value of a Notas column: the same for every text that stores the same
// value (numbers by value at the column's decimals, dates by day, texts trimmed).
QString rMarcaNOTA(const PendenteTABELA& Pendente, const QString& Campo, const QString& Valor);
// The record of those marks, in the declaration's order of the columns.
QString rTextoNOTASgeradas(const PendenteTABELA& Pendente, const NotasGRAVADAS& Marcas);
// The Notas columns of a row that hold what the user typed: those the record (or, for a row
// holding none, Referencia) has a mark for whose value no longer has it, and those it has
// none for that hold a value. Without a record nor a reference, none of a table whose
// generation records what it writes.
ArrayString rNotasDIGITADAS(const PendenteTABELA& Pendente, const LinhaREGISTRO& Linha,
                            const NotasGRAVADAS* Referencia = nullptr);
// Those columns in the user's words ("RAZÃO SOCIAL,  VALOR").
QString rNomesDAsNOTAS(const PendenteTABELA& Pendente, const ArrayString& Campos);

// Why a hanging row is the user's own work, in words ("RECEBIDA", "COM  2  PAGAMENTOS");
// empty when it is not. Sub-rows are read from the database: a read that fails sets
// Falhou and counts as work.
QString rTrabalhoDAlinha(const PendenteTABELA& Pendente, const LinhaREGISTRO& Linha, bool* Falhou = nullptr);

// Whether a hanging row is settled (a paid or received mark, a date of payment).
bool rLinhaQUITADA(const PendenteTABELA& Pendente, const LinhaREGISTRO& Linha);

// A hanging row read.
struct LinhaPENDENTE {
  const PendenteTABELA* Pendente = nullptr;
  LinhaREGISTRO Linha;
};
// The rows of the table that hang on the record of that kind whose row (or screen) holds
// Registro (Universal: its universal key, for MesmoUNIVERSAL); false when a read failed.
bool rLinhasPENDENTEs(const DeclaracaoREGISTRO& Declaracao, const PendenteTABELA& Pendente,
                      const LinhaREGISTRO& Registro, const QString& Universal, QList<LinhaPENDENTE>& Linhas);

// What keeps a record from being deleted, one line per table for the user ("PARCELAS  A
// RECEBER:  521-1  RECEBIDA"); empty when nothing does. False when a read failed (the
// user is told by the data layer).
bool rImpedeEXCLUSAO(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro, const QString& Universal,
                     QStringList& Motivos);
// The record's number as the user knows it ("521", "6 / ANA").
QString rNumeroDOregistro(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro);
// What the user reads when the record's delete is refused for those reasons.
QString rTextoEXCLUSAOrecusada(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro,
                               const QStringList& Motivos);
// Takes the record's own hanging rows (Proprias) of every table but those in Exceto
// (the form's own tables, which its delete takes itself); inside the caller's write scope.
bool rApagarPENDENTEs(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Registro, const QString& Universal,
                      const ArrayString& Exceto = {});
// The tables whose rows a renumbering from Antes to Depois would merge with rows already
// stored under the new values (the record's own rows only), in words; empty when none.
// False when a read failed.
bool rPendentesNOnovo(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois,
                      const QString& Universal, QStringList& Tabelas);
// Moves every hanging row from the record's values in Antes to those in Depois, values
// kept; inside the caller's write scope. False when a read or a write failed.
bool rMoverPENDENTEs(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois,
                     const QString& Universal);
// Copies the record's own hanging rows (Proprias) of every table but those in Exceto (the
// tables the copy's own save writes) from the record in Origem to the one in Copia, under
// the copy's universal key, values kept; inside the caller's write scope. False when a
// read or a write failed.
bool rCopiarPENDENTEs(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Origem, const QString& UniversalORIGEM,
                      const LinhaREGISTRO& Copia, const QString& UniversalCOPIA, const ArrayString& Exceto = {});
// What the user reads when the hanging rows could not be read (the table, and why), the
// operation ending with Fim ("NADA  FOI  EXCLUÍDO").
QString rTextoDEPENDENTEsNAOlidos(const QString& Fim);
// The record of another kind whose line a row of that table is (a person's line in the
// drivers' list): under the universal key the line carries or, written before it carried
// one, under its number and name. Declaracao stays nullptr when the row is no one's line;
// false when a read failed.
struct DonoDALINHA {
  const DeclaracaoREGISTRO* Declaracao = nullptr;
  const PendenteTABELA* Pendente = nullptr;  // the owner's list of such lines
  LinhaREGISTRO Linha;                       // the owner's row
};
bool rDonoDAlinha(const QString& Tabela, const LinhaREGISTRO& Linha, DonoDALINHA& Dono);
// The fields that tell a record of the kind from another one of its key on the rows that
// name it (a driver's number and name); empty when its key alone does.
ArrayString rIdentidadeDOregistro(const DeclaracaoREGISTRO& Declaracao);
// Why a record whose row turns from Antes into Depois would become, on every row that names
// it, another stored record of the kind (the other's key and name): in the user's words,
// empty when it would not. False when a read failed.
bool rIdentidadeDEoutro(const DeclaracaoREGISTRO& Declaracao, const LinhaREGISTRO& Antes, const LinhaREGISTRO& Depois,
                        QString& Recusa);
// Every catalogued table of the declaration (the record's own first), for a write scope.
ArrayString rTabelasDAdeclaracao(const DeclaracaoREGISTRO& Declaracao);
