#pragma once
// A step of a tool (an operation of the maintenance tool, the item check, a list's own
// delete): writes on one server that are kept all together or not at all, judged by what
// they do to the tables.
//
// Before the writes the step's effect is read (counts and sums of its tables, the values
// of the rows it writes). A commit that fails keeps nothing. One whose answer is lost (the
// connection gone as it committed, the commit landing there a moment later) is judged by
// that effect read back: at once when the tables already show it, otherwise once its
// transaction has ended on the server, and while the server stays away, at whatever
// action needs it first once it answers again (that action then does nothing more). The
// user hears what the tables hold; a step that was kept is never taken for one to run
// again.
//
//   PassoGRAVACAO p;
//   p.Tabelas = {"fProduto"};
//   p.Ler = [] { return rValoresEFEITO({{"fProduto", "Select Count(*) From fProduto Where QUANTIDADE <> 0"}}); };
//   p.Esperado = [](const QStringList&) { return QStringList{"0"}; };
//   p.Escrever = [] { ... the update through the components ... };
//   const ResultadoPASSO r = rExecutarPASSO(p);
//   if (!r.Feito) rAvisarPASSOnaoFEITO(r, "NÃO  FOI  POSSIVEL ..");
#include "core/types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

struct PassoGRAVACAO {
  // The tables it writes, all on one server.
  ArrayString Tabelas;
  // Reads what it changes; nothing when that cannot all be read.
  std::function<std::optional<QStringList>()> Ler;
  // What Ler gives once the writes are kept, from what it gave before them. Not given when
  // that is not known beforehand (a procedure of the database): a lost answer is then
  // judged kept only by a row version of the step's own transaction; Ler giving anything
  // else than before tells nothing of whose write it was (not known, for the user to
  // check), giving what it gave before once the transaction has ended: not kept.
  std::function<QStringList(const QStringList& Antes)> Esperado;
  // The writes, run inside the step's transaction; false when one failed (AvisaFALHA:
  // having told the user why, as the data layer's writes do).
  std::function<bool()> Escrever;
  bool AvisaFALHA = false;
  // What the user is told when a commit whose answer was lost is found kept (the usual
  // words when empty), and whether the writes only delete.
  QString Guardado;
  bool Exclusao = false;
  // When the look had to wait for the server: called then with whether it was kept.
  std::function<void(bool Guardou)> Depois;
};

struct ResultadoPASSO {
  bool Feito = false;     // kept
  bool Avisado = false;   // the user was told what became of it (a commit whose answer was lost)
  bool Pendente = false;  // not known yet: told (and Depois called) once the server answers
  bool Lido = true;       // its effect could be read before it (nothing ran otherwise)
  bool EmUSO = false;     // refused: another workstation holds one of its rows
  QString Motivo;         // the database's words for what was not kept
};

ResultadoPASSO rExecutarPASSO(const PassoGRAVACAO& Passo);

// Tells the user that the step was not kept: Falha, then (ComMOTIVO) why: another
// workstation holding one of its rows, or the database's words. Nothing when the user was
// told already; a server that does not answer is told as that. True when Falha was told.
bool rAvisarPASSOnaoFEITO(const ResultadoPASSO& Resultado, const QString& Falha, bool ComMOTIVO = true);

// The rows of a select on the server of the catalogue table Tabela, its values bound
// ("?"), each row the texts of its columns in the one form a step's effect compares (a
// number written the same whatever its column's type, null as empty); nothing when the
// statement or any row of it could not be read.
std::optional<QList<QStringList>> rLinhasEFEITO(const QString& Tabela, const QString& SQL,
                                                const QVariantList& Valores = {});

// A select of one value (a count, a sum) on the server of a catalogue table.
struct ConsultaEFEITO {
  QString Tabela, SQL;
  QVariantList Valores = {};
};
// The first column of each one's first row ("" when it has none), in order; nothing when
// one could not be read.
std::optional<QStringList> rValoresEFEITO(const QList<ConsultaEFEITO>& Consultas);
