#pragma once
// What the toolbox asks of the machine: waiting with the program responsive, the
// computer and user names, drives and volume serials, and the release of text
// buffers handed to the system.
#include "core/arquivos/discos.h"
#include "core/sistema/esperar.h"

#include <QString>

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
