#pragma once
// The configuration file of an installation, "Rodavo2.INI" in the program folder:
// read and written key by key through the toolbox's INI routines (sections and keys
// without regard to case, a missing key reads empty, flags "S" and "N").
#include <QString>

inline const QString ArquivoCONFIGURACAO = QStringLiteral("Rodavo2.INI");
inline const QString SecaoSISTEMA = QStringLiteral("SISTEMA");

// The configuration file of the program folder itself (not of DirSYS): the main
// window reads it before the program folder is known system-wide.
QString rArquivoINIprograma();
// "SERVIDOR" + the server number in decimal.
QString rSecaoSERVIDOR(qint32 Numero);
// Whether the first-run set-up has been confirmed in this program folder: its OK is
// what writes the work folder and the main server's data folder, so a configuration
// file with neither (left by steps that wrote a flag after the form was closed)
// still needs the set-up.
bool rConfiguracaoCONFIRMADA(const QString& PastaPROGRAMA);
