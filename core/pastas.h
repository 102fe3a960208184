#pragma once
// Where the system's folders are on this machine, its few registry values, and the
// periodic removal of temporary files.
//
// The Windows folder, the Windows programs folder and the Windows family do not exist
// here: their routines answer what they answer when those are missing. The registry
// is an INI file of the local folder ("REGISTRO.INI"): one section per key, one
// entry per value, names compared without regard to case.
#include "core/registro.h"

#include <QString>

// The Windows folder: always empty here.
void rUTILpastaWINDOWS(QString& Pasta);
// The programs folder of the Windows drive: always empty here.
void rUTILpastaPROGRAMAS(QString& Pasta);
// The user's documents folder: [SISTEMA] "MEUSDOCS" of the system INI file when it is
// filled (taken as it is, "\" read as "/"); otherwise the user's documents folder,
// or the desktop folder when that one does not exist, each ending in "/".
void rUTILpastaMEUSDOCS(QString& Pasta);
// The Windows family: "WINDOWS 3.1", "WINDOWS 95-98", "WINDOWS NT", or "ERRO" for any
// other platform (this one).
void rUTILversaoWINDOWS(QString& Familia);

// The folder part of the path (up to its last "/"), ending in "/" when not empty.
void rUTILpastaCOMbarra(const QString& Caminho, QString& Pasta);
// The whole text file (rUTILlerTXT).
void rUTILlerTXT2(const QString& Arquivo, QString& Texto);

// One pass of the temporary-file clean-up, run by the main window's timer: in the
// temporary folder and its chain of "Temp/" sub-folders, each normal "T*.*" file is
// remembered (TempVISTOsSYS) at the first pass that sees it and deleted at the next,
// except source and form files (extensions holding "PAS" or "DFM"), which only leave
// the list. Nothing happens when the temporary folder is empty, the root, the home
// folder or the program folder: a misconfigured folder never loses the user's files.
void rUTILlimparTEMPORARIOs();
