/*
 * Works out one product's figures for one day by passing data through three sources. The open
 * order lines come from a query on ItensPEDIDO, the supplier quantities for those lines are added
 * up from a temporary table, and that sum goes into the stock routine of fV1. The routine leaves
 * its answers in fV1's own fields, so they are copied out right after the call.
 */
#include "reports/screens/disponibilidade.h"

#include "app/fv1.h"
#include "app/tiotable.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "core/texto/sqltext.h"

bool rDisponivelDIA(const QString& Formulario, TioTable& ItensPEDIDO, TioTable& Fornecedores, TTs*& TsFORNECEDOR,
                    const QString& Grupo, const QString& Codigo, const QString& Dia, DisponivelDIA& Resultado) {
  Resultado = DisponivelDIA{};
  try {
    // The day is both ends of the period. The values stand in the order of the conditions: the
    // fixed three first, then the period's.
    ItensPEDIDO.rQs(QStringLiteral("Select * From fIPedi Where Retornou =:pRET and Grupo =:pGRUPO and Codigo =:pCODIGO "
                                   "and ") +
                        rUTILcondicaoPERIODO(QStringLiteral("D")) + QStringLiteral(" Order BY PEDIDO"),
                    ArrayString{QStringLiteral("N"), Grupo, Codigo} + rUTILvaloresPERIODO(Dia, Dia));
    TQs* linhas = ItensPEDIDO.Qs.data();
    if (!linhas || !linhas->rIsOpen()) return false;
    Fornecedores.rTmp(TsFORNECEDOR, *linhas,
                      {QStringLiteral("Pedido"), QStringLiteral("Grupo"), QStringLiteral("Codigo")});
    if (TsFORNECEDOR && TsFORNECEDOR->rIsOpen()) {
      for (TsFORNECEDOR->rFirst(); TsFORNECEDOR->rNotEOF(); TsFORNECEDOR->rNext())
        Resultado.Fornecedor += TsFORNECEDOR->rAsFloat(QStringLiteral("Quantidade"));
      TsFORNECEDOR->rFirst();
    }
    linhas->rFirst();
    // The pointer is borrowed: the query stays with ItensPEDIDO.
    Resultado.Linhas = linhas;
  } catch (...) {
    return false;
  }
  // Linhas and Fornecedor are already filled here, so a caller must go by the return value.
  if (!fV1) return false;
  fV1->rESTOQUE(TEaluguelPRODUTO, Formulario, QStringLiteral("fIPedi"), QString(), QString(),
                QStringLiteral("fNumSERIE"), QStringLiteral("fEstoqueEXTERNO"),
                QStringLiteral("PRODUTO  NÃO  CADASTRADO"), Grupo, Codigo, QStringLiteral("fItensPR"), QString(), 0,
                Resultado.Fornecedor, false);
  Resultado.Disponivel = fV1->QtdDISPONIVEL;
  Resultado.Concerto = fV1->QtdCONCERTO;
  Resultado.SubITENS = fV1->VerSUBitens;
  if (!fV1->QTDsLOCADA.isEmpty()) Resultado.JaLOCADO = fV1->QTDsLOCADA.first().QTDjaLOCADA.value(0, 0);
  return true;
}
