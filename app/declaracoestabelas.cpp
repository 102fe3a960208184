/*
 * Joins the eight family lists into one catalogue, built once and shared, and finds a declaration
 * in it by its system table name with a linear scan.
 */
#include "app/declaracoestabelas.h"

#include "app/declaracoestabelas_familias.h"

const QList<DeclaracaoTABELA>& rDeclaracoesTABELAs() {
  // Built on the first call and kept until the program ends, so pointers into it stay valid. The
  // order of the operands is the order in which the catalogue receives the tables.
  static const QList<DeclaracaoTABELA> declaracoes =
      rDeclaracoesSISTEMA() + rDeclaracoesESTOQUE() + rDeclaracoesCLIENTES() + rDeclaracoesVENDAS() +
      rDeclaracoesCADASTROS() + rDeclaracoesEVENTOS() + rDeclaracoesCOMPRAS() + rDeclaracoesDIVERSOS();
  return declaracoes;
}

const DeclaracaoTABELA* rDeclaracaoTABELA(const QString& NomeTABELAsys) {
  // The first match wins, so "FCLIENTE" finds fCliente, and a later declaration with the same name
  // would not be reached.
  for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs())
    if (d.NOMEdaTABELAsys.compare(NomeTABELAsys, Qt::CaseInsensitive) == 0) return &d;
  return nullptr;
}
