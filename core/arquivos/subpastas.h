#pragma once
// The folder tree: a folder and every folder below it, listed without showing anything.
#include "core/types.h"

// Lista becomes the folder, then every sub-folder depth first, each level in
// alphabetical order (letter case ignored), every entry ending in "/". The folder
// is given with or without its final separator ("\" is read as "/") and stands first
// as given. Hidden folders (names beginning with ".") and links to folders are left
// out, so a link back to a parent cannot make the walk endless; a folder that cannot
// be read ends only its own branch. An empty folder text gives an empty list.
void rGetPATHeSUBpastas(ArrayString& Lista, const QString& Pasta);
// The same with the arguments the other way round.
void rUTILsubPASTAs(const QString& Pasta, ArrayString& Lista);
ArrayString rUTILsubPASTAs(const QString& Pasta);
