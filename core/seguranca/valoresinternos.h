#pragma once
// The built-in value store: configuration texts of an installation addressed by
// number (the database administrator's login, the support file, the online-copy
// account, the maintenance passwords). Each value is a setting kept scrambled, as the
// system INI keeps credentials, in a file of the local folder readable by its owner
// only; a number never set reads its default. Values are never logged or shown.
#include <QString>

// The numbers the system reads.
inline constexpr qint32 ValorSENHAadministrador = 1;    // database administrator password
inline constexpr qint32 ValorUSUARIOadministrador = 2;  // database administrator user name
inline constexpr qint32 ValorUSUARIOinterno = 5;        // the built-in user of the login
inline constexpr qint32 ValorSENHAinterna = 6;          // that user's password
inline constexpr qint32 ValorARQUIVOsuporte = 8;        // file name of the support texts
inline constexpr qint32 ValorSENHArestauracao = 10;     // asked before a restore
inline constexpr qint32 ValorSECAOsuporte = 19;         // section of the support texts
inline constexpr qint32 ValorUSUARIOftp = 26;           // account of the online copy
inline constexpr qint32 ValorSENHAftp = 27;             // its password
inline constexpr qint32 ValorSERVIDORftp = 28;          // its host, "host" or "host:port"
inline constexpr qint32 ValorSUPORTEpadrao = 29;        // asks the support form for its defaults
inline constexpr qint32 ValorSENHAmanutencao = 30;      // maintenance tool and repair utility
inline constexpr qint32 ValorUSUARIOgrant = 31;         // grantee of new tables; none while empty
inline constexpr qint32 ValorCHAVEmensagens = 40;       // signs the messages between workstations
inline constexpr qint32 ValorSENHAemail = 41;           // the sender accounts of the e-mail form

// The file of the store: the local folder (the program folder before start-up) +
// "ValoresINTERNOs.INI".
QString rUTILarquivoVALORESinternos();
// The text of number n: the stored value unscrambled, or its default (empty for a
// number the system does not use).
QString rUTILvalorINTERNO(qint32 n);
// The same; with Embaralhado the value comes in the scrambled form the settings files
// keep credentials in, ready to be written into one.
QString rUTILvalorINTERNOb(qint32 n, bool Embaralhado);
// Stores the value of number n (scrambled, file mode 0600). False when it could not
// be written.
bool rUTILgravarVALORinterno(qint32 n, const QString& Valor);
// A new secret for the store (a signing key): 32 bytes of the system's random source, as
// hexadecimal text.
QString rUTILchaveALEATORIA();
// Whether a typed password is the value of number n. An empty value never matches,
// so a password that was never configured cannot be passed.
bool rUTILsenhaINTERNAconfere(qint32 n, const QString& Digitada);
