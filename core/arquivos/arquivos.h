#pragma once
// Folders and files: paths split into levels, folders created level by level, files
// copied, replaced, moved and deleted with one retry, and folder listings by mask.
// Paths use "/" ("\" in a given path is read as "/"). Nothing here raises or shows a
// message: failures come back as false, 0 or an empty list.
//
// Windows file attributes map to the file's mode: a file without its owner's write
// permission is read-only, a name beginning with "." is hidden. As on Windows, a
// read-only file is not deleted or overwritten unless the routine clears the
// attributes first. Masks follow the Windows rules: "*" and "?", letter case ignored,
// "*.*" matches every name, several masks may be joined by ";".
#include "core/types.h"

#include <QStringList>

// ---------------------------------------------------------------------------
// Folders and paths.

// Whether the folder exists.
bool rUTILpastaEXISTE(const QString& pasta);
// The path trimmed, runs of spaces reduced to one; SemBARRA without one final "/",
// Resultado with one; Verdadeiro when the folder exists. All empty and false for an
// empty path. (A lone drive letter is an ordinary name here.)
void rUTILsepararPATH(const QString& caminho, BooSTR& pasta);
// The folder levels of the path, each ending in "/" ("/a/b" gives "/", "a/", "b/").
void rUTILpartesPATH(ArrayString& partes, const QString& caminho);
// Creates every missing level from the root down, then waits 99 ms. The outcome of
// the last level it had to create; false when every level already existed.
bool rUTILcriarPASTAs(const QString& caminho);
// Creates both folders when missing, then copies the files (and folders, with all
// they hold) of the source that match the mask into the target, replacing what is
// there. Always 0.
qint32 rUTILcopiarPASTA(const QString& origem, const QString& mascara, const QString& destino);

// ---------------------------------------------------------------------------
// Files.

// Copies the file; an existing target is replaced only when Substituir is 1 (and it
// is not read-only). False on any failure.
bool rUTILcopiarARQUIVO(const QString& origem, const QString& destino, qint32 Substituir);
// Puts a copy of the source in the target's place whatever holds it: creates the
// target's folder, deletes the target (moved aside under a random name when it cannot
// be deleted, renamed to target + ".CPY" when still there), copies, and copies again
// when the target is still missing. The last copy's outcome; false without a source.
bool rUTILsubstituirARQUIVO(const QString& origem, const QString& destino);
// Deletes the file (attributes cleared); one that survives is moved under a random
// code into the temporary folder and deleted there, then into its own folder. True
// when the file no longer exists.
bool rUTILapagarFORCADO(const QString& arquivo);
// The size of the file in bytes; 0 when it cannot be opened for reading.
qint64 rUTILtamanhoARQUIVO(const QString& arquivo);
// Deletes the file, trying twice; with LimparATRIBUTOs a read-only file is made
// writable first. The outcome of the last attempt.
bool rUTILapagarARQUIVO(const QString& arquivo, bool LimparATRIBUTOs);
// rUTILapagarARQUIVO; when Mover is set and the file is still there, it is renamed in
// its folder to a random code (no extension) so that its name is free. Always false.
bool rUTILapagarEcopia(const QString& arquivo, bool LimparATRIBUTOs, bool Mover);
// Deletes every file of the folder matching the mask (attributes cleared): the
// normal files, or with TodosTIPOs also read-only and hidden ones.
void rUTILapagarMASCARA(const QString& pasta, const QString& mascara, bool TodosTIPOs);
// Moves (renames) the file, trying twice; an existing target is never replaced.
bool rUTILrenomearARQUIVO(const QString& antigo, const QString& novo);
// Moves every normal file of the source matching the mask to target + "ren" + name.
void rUTILrenomearMASCARA(const QString& origem, const QString& destino, const QString& mascara);

// ---------------------------------------------------------------------------
// Listings: file names without their folder, sorted by name without regard to case.

// The normal files (not read-only, not hidden) matching the mask.
void rUTILlistarARQUIVOs(const QString& pasta, const QString& mascara, QStringList& lista);
// The same; with TodosTIPOs, read-only, hidden and system files too.
void rUTILlistarARQUIVOsTIPO(const QString& pasta, const QString& mascara, bool TodosTIPOs, QStringList& lista);
// The normal files as an array (in name order, as listed; Ordenar kept for callers).
void rUTILlistarARQUIVOsARRAY(const QString& pasta, const QString& mascara, ArrayString& lista, bool Ordenar);
void rUTILlistarARQUIVOsORDEM(const QString& pasta, const QString& mascara, ArrayString& lista);
// One row per normal file: (name, size in decimal padded with zeros to 30 digits);
// sorted by size when PorTAMANHO, else by name.
void rUTILlistarARQUIVOsTAMANHO(const QString& pasta, const QString& mascara, bool PorTAMANHO, AArrayString& linhas);
// The rows of rUTILlistarARQUIVOsTAMANHO for each mask in the given order.
void rUTILlistarARQUIVOsMASCARAs(const QString& pasta, const QStringList& mascaras, AArrayString& linhas,
                                 bool PorTAMANHO);
