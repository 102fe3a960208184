#pragma once
// Outside programs, windows and servers: starting other programs from argument lists
// (never a command line through a shell), waiting for them with a time limit,
// closing the windows of the system's own programs, the process list, the Firebird
// server and server disconnection (typed keys and placing forms on the screen are in
// ui/controles/telas.h).
// Main thread only; the waits run the event loop.
#include "core/types.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Show states a caller asks for a started program's window. A program here places
// its own windows, so they are kept for the callers and otherwise unused.
inline constexpr quint16 SW_HIDE = 0;
inline constexpr quint16 SW_SHOWNORMAL = 1;
inline constexpr quint16 SW_SHOWMINIMIZED = 2;
inline constexpr quint16 SW_SHOWMAXIMIZED = 3;
inline constexpr quint16 SW_SHOW = 5;

// Results of rUTILabrirARQUIVO and rUTILexecutar: above 32 means started.
inline constexpr qint32 ShellINICIADO = 42;
inline constexpr qint32 ShellSEMarquivo = 2;    // the file or program does not exist
inline constexpr qint32 ShellSEMprograma = 31;  // nothing could open or start it

// The longest wait for a program started by rUTILexecutarEesperarFIM (the Firebird
// tools copy and restore whole databases).
inline constexpr qint32 TempoLIMITEprogramaMS = 60 * 60 * 1000;

// ---------------------------------------------------------------------------
// Programs and windows.

// Opens a document or starts a program as the desktop does, with no parameters.
qint32 rUTILabrirARQUIVO(const QString& Arquivo, quint16 Mostrar = SW_SHOWNORMAL);
// Starts the program with these parameters, one argument each, and does not wait.
// A program given with a folder starts in that folder. A document is opened as
// rUTILabrirARQUIVO does.
qint32 rUTILexecutar(const QString& Programa, const ArrayString& Parametros, quint16 Mostrar = SW_SHOWNORMAL);
// Starts the program in its own folder with these parameters, one argument each, and
// the variables of Ambiente added to its environment (passwords go there, never in
// the parameters), and waits for its end running the event loop. A program still
// running after TempoLIMITEms is ended. True when it started and ended by itself
// (whatever its exit code).
bool rUTILexecutarEesperarFIM(const QString& Programa, const ArrayString& Parametros, quint16 Mostrar = SW_HIDE,
                              const QMap<QString, QString>& Ambiente = {},
                              qint32 TempoLIMITEms = TempoLIMITEprogramaMS);
// The folder whose programs the windows routines reach: the program folder.
QString rUTILpastaJANELAs();
// Asks the system's own program whose window has exactly that title to close, then
// pauses 70 ms running the event loop and 70 ms asleep. Windows of other programs
// are not reached. Errors are ignored.
void rUTILfecharJANELA(const QString& Titulo);
// Empties the list, then adds the executable file name of every running process.
void rUTILprocessos(QStringList& Lista);
// Runs the event loop for ms, then sleeps ms.
void rUTILpausa(qint32 ms);

// ---------------------------------------------------------------------------
// Firebird.

// The Firebird installation folder (the one whose "bin/" holds its tools), ending in
// "/"; empty when the tools are not installed.
void rUTILpastaFIREBIRD(QString& Pasta);
// Starts or stops the Firebird services. There are no such services to drive here:
// false, and nothing is run.
bool rUTILligarFIREBIRD(bool Ligar);
// Whether the Firebird guardian or server runs.
bool rUTILfirebirdRODANDO();

// ---------------------------------------------------------------------------
// Servers.

// Closes the connection of server n of ServidoresSYS, whatever its access library
// (every close registered for it, core/estado/fechamentos.h). A number outside the list does
// nothing.
void rUTILdesconectarSERVIDOR(qint32 n);

// ---------------------------------------------------------------------------
// Keys (virtual key codes: 13 Enter, 9 Tab, 27 Esc, 'A'..'Z', '0'..'9', 112.. F1...).
