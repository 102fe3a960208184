#pragma once
// A saved client dataset: the XML file of fields and rows the table services write for
// in-memory work tables, and that the table component copies rows from.
//
//   <?xml version="1.0" encoding="windows-1252"?>
//   <clientdataset version="1">
//     <fields>
//       <field name="CODIGO" type="C" size="30" decimals="0"/>
//       <field name="PRECO" type="N" size="12" decimals="2"/>
//     </fields>
//     <rows>
//       <row><v>mesa</v><v>12,50</v></row>
//       <row><v></v><v>0</v></row>
//     </rows>
//   </clientdataset>
//
// type is the catalogue's type letter; each row holds one <v> per field, in field
// order, with the value as the system's text (an empty text for an empty value).
// The file is Windows-1252; a character the code page lacks is written as a character
// reference, so every text reads back as it was. Line breaks and tabs inside values are
// kept; other control characters cannot be carried and the write fails.
#include "core/types.h"

#include <QChar>
#include <QList>
#include <QString>

struct CampoCDS {
  QString Nome;
  QChar Tipo = u'C';
  qint32 Tamanho = 0;
  qint32 Decimais = 0;
};

struct DadosCDS {
  QList<CampoCDS> Campos;
  QList<ArrayString> Linhas;  // one text per field
};

// Writes the whole file through a temporary file and a rename, so a failed write keeps
// the previous file. False on any failure (a row of another width, a name that is
// empty, a value XML cannot carry, a file that cannot be written).
bool rGravarCDSxml(const QString& Arquivo, const DadosCDS& Dados);
// Reads the file; false (Dados emptied) when it is not such a file or is malformed.
bool rLerCDSxml(const QString& Arquivo, DadosCDS& Dados);
