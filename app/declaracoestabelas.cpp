#include "app/declaracoestabelas.h"

const DeclaracaoTABELA* rDeclaracaoTABELA(const QString& NomeTABELAsys) {
  for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs())
    if (d.NOMEdaTABELAsys.compare(NomeTABELAsys, Qt::CaseInsensitive) == 0) return &d;
  return nullptr;
}
