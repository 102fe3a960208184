#pragma once
// The Firebird stock objects: eight procedures that add or subtract quantities in the
// product table FPRODUTO (directly and through the kit items of fItensPR), a procedure
// that formats time stamps, and four triggers that keep the stock-movement table
// FMOVPROD and FPRODUTO in step. Each object has a script (its lines end in CR LF, the
// last three are "END ", " ^ ", "SET TERM ; ^ "); the creation pass writes every script
// as "<script>.SQL" into the script folder and runs it in-process on the server's own
// connection, each statement in a transaction of its own, the outcome written to
// "<script>.LOG" beside it. No password is written anywhere.
#include "core/types.h"

#include <QString>
#include <QStringList>

// The names of the current stock procedures and of the earlier ones, in their fixed
// orders, and the four triggers.
const ArrayString& rProcedimentosESTOQUE();
const ArrayString& rProcedimentosESTOQUEantigos();
const ArrayString& rGatilhosESTOQUE();
// Whether the table is one whose widening touches the stock objects ("fProduto",
// "fItensPR", "fPrecoPR", "fMovPROD"; case, accents and blanks ignored).
bool rTabelaDEestoque(const QString& Tabela);

// The lines of the script of that name (a procedure name, or "TRIGGERinsertESTOQUE",
// "TRIGGERdeleteESTOQUE", "TRIGGERajusteINSERT", "TRIGGERajusteUPDATE"), the three
// tail lines included; empty for any other name.
ArrayString rScriptESTOQUE(const QString& Script);
// The scripts of one creation pass, in the order they run (each group twice).
ArrayString rOrdemSCRIPTsESTOQUE();

// The statements of a script: split at the current terminator (";" until a
// "SET TERM <new> <old>" statement changes it), quotes and comments kept whole; the
// SET TERM statements themselves and empty pieces are left out.
QStringList rDividirSCRIPT(const QString& Texto);

// The folder the scripts go to: the Firebird installation's "bin/" when isql is there,
// the folder can be written and the installation is the system's own (under the
// program or the work folder); else the work folder.
QString rPastaSCRIPTs();

// Writes the script into Pasta and runs it on server n: each statement in its own
// transaction, failures written to the log and the rest still run, no statement begun
// once LimiteMS milliseconds have passed (the time-out is logged). True when every
// statement ran.
bool rExecutarSCRIPT(qint32 NUMdoSERVIDOR, const QString& Pasta, const QString& Script, qint32 LimiteMS = 60000);
// Whether server n holds every current stock procedure and the four triggers.
bool rObjetosESTOQUEpresentes(qint32 NUMdoSERVIDOR);
// The whole creation pass on server n (a Firebird or InterBase server): every script
// in its order; true when the objects are all present afterwards.
bool rCriarOBJETOsESTOQUE(qint32 NUMdoSERVIDOR, qint32 LimiteMS = 60000);
