#pragma once
// Indirect table access: with direct access off, the statements that change data are
// not run here but written as command files into the text folder, for three outside
// writer programs to apply. The file names and contents below are read by those
// programs and must not change.
//
// File: DirTEXTOsys + "SQL-" + code + "-" + server + "-" + NNNNN + "-" +
//       dd-mm-yy_hh.mm.ss + "-" + random + ".MI"
//   code "1" insert, "2" update (memo updates too), "3" delete; NNNNN the last five
//   digits of the run's file count; random a number below 9876543.
// Content: the statement as handed over, Windows-1252, no byte-order mark, no line
//   break added. Deletes: "Delete From " + table + " Where " + condition + "\==\" +
//   the condition's values joined by "/==/".
// The text folder is private to the user (mode 0700). The writers are told of each
// file at their endpoints in the program folder ("NOTIFY n"; n = 1, 3, 5 for the
// first, second and third writer told of that file).
#include "core/types.h"

#include <QString>

// The writer programs, in the order they are told.
inline const QString GravadorCROVATH = QStringLiteral("Crovath");
inline const QString GravadorOSTAVIN = QStringLiteral("Ostavin");
inline const QString GravadorTARVOSK = QStringLiteral("Tarvosk");
// Their window titles: this prefix + the program's name.
inline const QString TituloGRAVADORsys = QStringLiteral("Grava  registros   na  base  de  dados - ");

// Writes one command file for server Servidor and tells the writers of it. Error boxes
// when the file cannot be written or no writer could be told.
void rUTILgravarSQLindireto(const QString& Codigo, const QString& Conteudo, qint32 Servidor);
// Starts every writer program that is not running (from the work folder, with the
// parameter "7") and starts a new count of files told to each.
void rUTILiniciarGRAVADORES();
// Tells one writer of the file just written: skipped when it has been told of three
// files since the last check or when it does not run. Otherwise Aviso grows by 2, the
// writer is told that number and its use count Uso grows by 1. True when told.
bool rUTILavisarGRAVADOR(const QString& Titulo, qint32& Uso, qint32& Aviso);

// The content of a delete command file.
QString rUTILtextoDELETEindireto(const QString& Tabela, const QString& Condicao, const ArrayString& Valores);
