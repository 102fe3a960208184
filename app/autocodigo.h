#pragma once
// Automatic numbering: the next free decimal code of a table field, shared by the
// workstations through the table fAutoCod of the company's server (ServidorEMPRESAsys):
//   lock row         TABELA, CAMPO, TERMINAL "_RODAVO2_", ISLOCK "V_E_R_S_A_O_2" while
//                    free or the holder's terminal name, CODIGO one past the last code
//                    handed out;
//   workstation row  TABELA, CAMPO, TERMINAL = TerminalSYS, CODIGO the last code handed
//                    to this workstation.
// The lock is taken by one conditional update whose row count tells whether it was
// taken; every read is a statement of its own, so no snapshot hides a release. A lock
// held by another for 100 reads is taken over. The lock only spares work: a new code is
// reserved by one conditional update that moves the lock row's code past it while the
// row still holds the value read, so no code is handed to two workstations even when a
// slow holder was taken over. Codes stored in the table, listed in the
// skip list AutoCOD.INI (program folder, [table] field=codes;) or, with a shared folder
// ([SISTEMA] ConfigSERVER), listed by another workstation in "AutoCOD.<table>.INI" there
// are passed over. Nothing here shows a message. A connection found lost is made again
// before the codes are read; a statement of the numbering that fails anyway (the server
// does not answer, rows that cannot be read) is noted like any other (rAnotarFALHAsql)
// and gives no code: the numbering answers an empty text then, never a code that a read
// which failed may have hidden as taken.
#include "core/types.h"

#include <QString>
#include <QStringList>

// The next code of the field (ioTABELA: a table name, "table;index" or a SELECT).
QString rAutoCODIGO(const QString& ioTABELA, const QString& CAMPO);
// The next code not below MAIORigualESSE, with the daily server's greatest code taken
// into account; every caller comes through here.
QString rAutoCODIGO(const QString& ioTABELA, const QString& CAMPO, qint32 MAIORigualESSE);
// The numbering itself, with the daily-server selection set to DIARIO.
QString rAutoCODIGO(const QString& ioTABELA, const QString& CAMPO, qint32 MAIORigualESSE, qint32 DIARIO);
// rAutoCODIGO on connections of its own, each statement kept at once: for a caller inside
// a write scope on the same server, which takes a code only once the write is its own
// (the scope's snapshot and the rows it holds play no part in the numbering). Call
// rChaveUNICAcodigo for the pair before the scope begins: a key made meanwhile would
// wait for the scope's writes.
QString rAutoCODIGOavulso(const QString& ioTABELA, const QString& CAMPO);
// The table's last code, at least MAIORigualESSE.
QString rUltimoVALORac(const QString& NOMEdaTABELAsys, const QString& CAMPO, qint32 MAIORigualESSE);
// Greatest codes, Firebird only (0 elsewhere). Items are "table;field".
qint32 rGetMAXcampo(const QStringList& TABELAsCAMPOs);
qint32 rGetMAXcampo(const QString& TABELAsCAMPOs);
// The greatest code among the 33 newest records.
qint32 rGetMAXcampoSTR(const QString& TABELAsCAMPOs);

// The database's own guard against two stored records with one code: a unique index on
// the code where it is the table's key (its catalogue entry indexes that field alone and
// never pairs it with other fields, as item tables do), on Firebird. Made at the first numbering of the pair in a run
// (it waits for the table's open writes) and at the schema check; a table holding one code twice keeps going without it
// (logged under kovamar.autocodigo). True when the key is there.
bool rChaveUNICAcodigo(const QString& Tabela, const QString& Campo);
// The schema check's part: fAutoCod gets its unique key on TABELA, CAMPO and TERMINAL
// (rows of one pair and terminal made twice are merged first: the greatest code stays,
// a lock row is left free), and every pair numbered so far gets rChaveUNICAcodigo.
bool rChavesAUTOCODIGO();

// The lock row's terminal and free mark.
inline const QString TerminalTRAVAsys = QStringLiteral("_RODAVO2_");
inline const QString TravaLIVREsys = QStringLiteral("V_E_R_S_A_O_2");
