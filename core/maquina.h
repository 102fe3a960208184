#pragma once
// What the toolbox asks of the machine: waiting with the program responsive, the
// computer and user names, drives and volume serials, and the release of text
// buffers handed to the system.
#include <QString>

// Runs the event loop until that many milliseconds have passed (one pass over the
// pending events for 0 or a negative value). Always 0.
qint32 rUTILesperar(qint32 ms);

// The computer name in upper case (rUTILmaiusculo): the host name; when the machine
// reports none, "ComputerName" of the registry key
// "System\CurrentControlSet\Services\VXD\VNETSUP"; when that is empty too, the text of
// "NomeCPU.MI" in the local folder, made once as a random "n" name and kept there
// read-only.
QString rUTILnomeCOMPUTADOR();
QString rUTILnomeCOMPUTADOR2();
// The login name of the user (the registry's "DefName" of
// "SOFTWARE\MICROSOFT\MS SETUP (ACME)\USER INFO", upper-cased, when the system gives
// none), trailing blanks and control characters removed.
QString rUTILnomeUSUARIOwindows();

// Release a character buffer made with new[]; the pointer becomes null. True when
// nothing went wrong.
bool rUTILliberarTEXTO(char16_t*& Texto);
bool rUTILliberarTEXTOansi(char*& Texto);

// The drive root of a text ("C:\"). Linux has no drive letters: always empty.
QString rUTILdriveDE(const QString& texto);
// The serial of a volume as 8 upper-case hexadecimal digits: for an absolute path,
// the volume holding it; for the system's drive C ("C", or a text beginning "C:"),
// the volume of the program folder. Empty for any other drive letter or when the
// volume cannot be read.
QString rUTILserialDISCO(const QString& texto);
