#pragma once
// The table declarations of the schema form: one record per database table, holding
// the published properties of its declaration component as declared, in the order the
// schema form declares them (page by page), which is the order the table catalogue
// receives them in. Plain data: nothing here touches the database.
#include <QList>
#include <QString>
#include <QStringList>

struct DeclaracaoTABELA {
  // The declaration's own name: "iof" + the table name after its leading "f"
  // ("iofCliente" for fCliente).
  QString Nome;
  // Published properties, in the order they are applied: the table name comes after
  // Campos, ForceCREATE and Indices, since writing it registers the table.
  QStringList Campos;                   // field-definition lines, read joined by rUTILlerCAMPOsDEF
  bool ForceCREATE = false;             // created on every installation, listed in V2DB.MI or not
  QStringList FORCEnewTIPO;             // columns whose database type must match the declared letter
  QStringList Indices;                  // one index per line, its field names joined by ";"
  QString NOMEdaTABELAsys;              // the system table name ("fCliente")
  QString NOMEdaTABELAusuario;          // the name shown to users; empty: the system name
  QStringList RegistrosPREcadastrados;  // rows that must exist in the table
  QStringList TRIGGERs;                 // kept with the declaration, read by nothing
};

// All 130 declarations in the schema form's order (fColor first, fCodigoF last).
const QList<DeclaracaoTABELA>& rDeclaracoesTABELAs();
// The declaration of a system table name (compared ignoring case); nullptr when none.
const DeclaracaoTABELA* rDeclaracaoTABELA(const QString& NomeTABELAsys);
