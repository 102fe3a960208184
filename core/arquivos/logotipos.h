#pragma once
// The report logos in the bitmap folder, under one spelling, and the reading of an
// existing path without regard to letter case.
#include <QString>

// The logos' places inside the bitmap folder (DirBITMAPsSYS).
inline const QString LogoTELArelatorio = QStringLiteral("LogoTipo/Relatori.O/LogoTELA.BMP");
inline const QString LogoBIGrelatorio = QStringLiteral("LogoTipo/Relatori.O/LogoBIG.BMP");

// The existing file or folder Pasta + Relativo ("/"-separated), each name of Relativo
// matched without regard to case when the exact one is missing; empty when none exists.
QString rUTILcaminhoEXISTENTE(const QString& Pasta, const QString& Relativo);
// The logo file (one of the two places above) in the bitmap folder; empty when missing.
QString rUTILarquivoLOGO(const QString& Relativo);
