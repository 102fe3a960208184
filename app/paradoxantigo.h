#pragma once
// The Paradox table files an older installation left in a Paradox main server's data
// folder. Such a server keeps its tables in the store of that folder; a table the store
// does not hold yet, whose file is there, is made in the store with the file's rows.
#include <QString>

// The table file ("<table>.DB", its name in any case) of the table in the data folder of
// server n when server n keeps its tables in a store; empty otherwise.
QString rArquivoPARADOXantigo(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELA);

// Brings the rows of the table file Arquivo into the table of server n's store (made
// already and empty), in one transaction: the file's columns that the table has, a
// record number kept unless it repeats. The count goes to the log. A file that cannot
// be read is named to the user and left as it is, the table stays empty, and the
// answer is false.
bool rImportarPARADOXantigo(qint32 NUMdoSERVIDOR, const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA,
                            const QString& Arquivo);
