#pragma once
// The Paradox table files an older installation left in a Paradox main server's data
// folder. Such a server keeps its tables in the store of that folder; a table the store
// does not hold yet, whose file is there, is made in the store with the file's rows.
#include <QString>

#include <functional>

// The table file ("<table>.DB", its name in any case) of the table in the data folder of
// server n when server n keeps its tables in a store; empty otherwise.
QString rArquivoPARADOXantigo(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA);

// Makes the table of server n's store with the rows of the table file Arquivo: Criar
// makes the table and its indexes, and they, the rows and so the table's being there
// commit in one transaction, so that a start cut short leaves no table and the next
// start brings the file in again. The file's columns that the table has go in; a row
// without a record number, or with one met before, takes a number after the highest of
// the file. The count goes to the log. A file short of records (cut, a broken chain of
// blocks, a header that counts otherwise) brings the rows it holds and is named to the
// user with how many rows it held and how many were read; a file that cannot be read at
// all is named and left as it is, and the table is made empty. A database that could
// not describe the table just made, or did not keep it, is named as the database's
// failure: no table is made and the file is left for the next start. True when the
// table was made.
bool rImportarPARADOXantigo(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                            const QString& Arquivo, const std::function<bool()>& Criar);
