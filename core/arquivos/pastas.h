#pragma once
// Where the system's folders are on this machine, its few registry values, and the
// periodic removal of temporary files.
//
// The Windows folder, the Windows programs folder and the Windows family do not exist
// here: their routines answer what they answer when those are missing. The registry
// is an INI file of the local folder ("REGISTRO.INI"): one section per key, one
// entry per value, names compared without regard to case.
#include "core/arquivos/registro.h"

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
// the list. Only the program's own temporary folder (the work or program folder's
// "Temp/") or one the program created and marked is cleaned; an empty or relative
// path, the root, the home folder, the program folder, any other folder and one
// that is, holds or (not being the program's own) lies inside a data folder are
// refused, the user being told once: a misconfigured folder never loses files.
void rUTILlimparTEMPORARIOs();
// Marks a temporary folder the program has just created (in the registry), so that
// the clean-up may empty it.
void rUTILmarcarTEMPORARIA(const QString& Pasta);
