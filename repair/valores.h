#pragma once
// The values the utility needs from the installation: the maintenance password,
// the logins of the Firebird tools, the update site, the FTP endpoint and the key that
// signs the update manifest. Nothing here is ever written to the memo, a log or a
// command line.
#include <QByteArray>
#include <QString>

// The maintenance password that the main program hands over (default "58716925").
QString rSALDRIXsenhaMANUTENCAO();
// Compares a typed password with the maintenance password in constant time. An empty
// stored password never passes.
bool rSALDRIXsenhaCONFERE(const QString& Digitada);
// Constant-time comparison of two texts (their lengths are not hidden).
bool rSALDRIXtextosIGUAIS(const QString& a, const QString& b);

// The login of the first run of a Firebird tool on a server database, and the
// fall-back login tried only after that run was refused for its credentials.
QString rSALDRIXusuarioADMIN();
QString rSALDRIXsenhaADMIN();
QString rSALDRIXusuarioRESERVA();
QString rSALDRIXsenhaRESERVA();

// The FTP account of the maker's endpoint (empty: anonymous).
QString rSALDRIXusuarioFTP();
QString rSALDRIXsenhaFTP();

// Settings of section "ATUALIZACAO" of the system INI file:
//   "SiteHTTP"      the update site, "https://host[:port]"
//   "SiteFTP"       the FTP endpoint, "host[:port]"
//   "ChavePUBLICA"  the Ed25519 public key of the manifest, 32 bytes in base64
//   "CertificadoCA" a file of trusted certificates used instead of the system's
QString rSALDRIXsiteHTTP();
QString rSALDRIXsiteFTP();
QByteArray rSALDRIXchavePUBLICA();
QString rSALDRIXcertificadoCA();

// The environment variable through which the maintenance password reaches the utility.
inline constexpr const char* SALDRIXsenhaAMBIENTE = "SALDRIX_SENHA";

// The exit code the utility ends with: 0, or 1 after an unattended run that failed.
int rSALDRIXcodigoSAIDA();
void rSALDRIXsetCodigoSAIDA(int Codigo);
