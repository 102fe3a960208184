#pragma once
// What a reading of an older table file missed, told to the log and to the user the same
// way wherever such a file is read: the first start's import and the table component's
// copy.
#include "data/tabelaparadox.h"

#include <QLoggingCategory>
#include <QString>

using CategoriaLOG = const QLoggingCategory& (*)();

// The file listing every record a reading of Arquivo left out: "<base>_FORA.TXT" beside it.
QString rListaDEforaPARADOX(const QString& Arquivo);

// A reading of Arquivo that missed something (Tabela.Dano not empty), told: the log gets
// the counts and every cause, then every record left out, a line a block, and the file
// rListaDEforaPARADOX names lists them all (replacing an older one); the wide box gives
// the counts, Ficou (what became of the Lidas rows read, in the box's words), where the
// records left out are listed (the log when the list could not be written) and each cause.
// Prefixo leads the log's lines. A reading that left no record out removes the list of an
// earlier one (and says so in the log); the rest is nothing when it missed nothing.
void rAvisarDANOparadox(const QString& Arquivo, const TabelaPARADOX& Tabela, qsizetype Lidas, const QString& Ficou,
                        const QString& Prefixo, CategoriaLOG Categoria);
