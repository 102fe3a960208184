#pragma once
// The manifest of the update site: the only files the update installs. One line per
// file, "MODO;NOME;TAMANHO;SHA256[;SUFIXO]":
//   MODO    "SEFALTAR" (fetched when missing), "SEMPRE" (always), "LOGO" (always,
//           the customer's first picture kept in "COPIA/"), "LISTA" (fetched only
//           when one of the site's lists names it)
//   NOME    the name relative to the work folder ("\" or "/")
//   TAMANHO the size in bytes; SHA256 the file's digest in hexadecimal
//   SUFIXO  what the site adds to the name (".EXE"), may be absent
// One line "VERSAO;n[.n...]" gives the manifest's version (numbers joined by "."): a
// manifest older than the one last installed is refused, so that an old signed
// manifest served again cannot bring old files back.
// Empty lines and lines beginning with "#" are skipped. The manifest comes with a
// detached Ed25519 signature of its exact bytes, in base64.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct EntradaMANIFESTO {
  enum Modo { SeFALTAR, Sempre, Logo, Lista };
  Modo modo = SeFALTAR;
  QString Nome;  // "/" separators
  qint64 Tamanho = -1;
  QByteArray SHA256;  // raw digest
  QString Sufixo;
};

struct Manifesto {
  QList<EntradaMANIFESTO> Entradas;
  QStringList Recusadas;  // lines that were not taken, as given
  QString Versao;         // empty when the manifest gives none
  // The entry of the name (compared without regard to case); null when absent.
  const EntradaMANIFESTO* entrada(const QString& Nome) const;
};

// Whether the signature (base64 text) of the data verifies against the raw 32-byte
// Ed25519 public key.
bool rSALDRIXassinaturaCONFERE(const QByteArray& Dados, const QByteArray& AssinaturaBASE64,
                               const QByteArray& ChavePUBLICA);
// Reads the manifest text; lines with a bad mode, size, digest or an unsafe name go
// to Recusadas.
Manifesto rSALDRIXlerMANIFESTO(const QByteArray& Dados);
// Compares two versions number by number (missing numbers are 0; an empty or
// malformed version counts as 0): negative, zero or positive as a is older, the same
// or newer than b.
int rSALDRIXcompararVERSOES(const QString& a, const QString& b);
// Whether the file has the entry's size and digest.
bool rSALDRIXarquivoCONFERE(const QString& Arquivo, const EntradaMANIFESTO& Entrada);
