#pragma once
// The values the utility needs from the installation: the maintenance password,
// the logins of the Firebird tools, the update site, the FTP endpoint and the key that
// signs the update manifest. Nothing here is ever written to the memo, a log or a
// command line.
#include <QByteArray>
#include <QString>

// The maintenance password that the main program hands over (value 30 of the
// built-in value store).
QString rSALDRIXsenhaMANUTENCAO();
// Compares a typed password with the maintenance password in constant time. An empty
// stored password never passes.
bool rSALDRIXsenhaCONFERE(const QString& Digitada);
// Constant-time comparison of two texts (their lengths are not hidden).
bool rSALDRIXtextosIGUAIS(const QString& a, const QString& b);

// The login of the first run of a Firebird tool on a server database (values 2 and 1
// of the built-in value store), and the fall-back login tried only after that run was
// refused for its credentials (values 32 and 31; "SYSDBA" and "pondvirel" when unset).
inline constexpr qint32 ValorSENHAreserva = 31;
inline constexpr qint32 ValorUSUARIOreserva = 32;
QString rSALDRIXusuarioADMIN();
QString rSALDRIXsenhaADMIN();
QString rSALDRIXusuarioRESERVA();
QString rSALDRIXsenhaRESERVA();

// The FTP account of the maker's endpoint (values 26 and 27; empty: anonymous).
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
