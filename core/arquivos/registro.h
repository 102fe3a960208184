#pragma once
// The registry: an INI file of the local folder ("REGISTRO.INI"), one section per
// key, one entry per value, names compared without regard to case.
#include <QString>

// The file holding the registry values: the local folder (the program folder before
// start-up) + "REGISTRO.INI".
QString rUTILarquivoREGISTRO();
// Writes a text value of a key (created when missing); every failure is ignored.
void rUTILgravarREGISTRO(const QString& Chave, const QString& Nome, const QString& Valor);
// Reads a text value; empty when missing or on any failure.
void rUTILlerREGISTRO(const QString& Chave, const QString& Nome, QString& Valor);
