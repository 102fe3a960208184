/*
 * Builds document items with their totals worked out and empties stored item lists by key or by
 * product. The Verdana variants only fill in fixed arguments and end in rUTILaddITEM, which does
 * the arithmetic and the append. Both clearing routines go through limpar, which in turn releases
 * the items with rUTILliberarITENS.
 */
#include "core/catalogo/itensdoc.h"

#include "core/texto/convert.h"
#include "core/numeros/numeros.h"
#include "core/texto/textcase.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Empties the entry but leaves it in place, so the positions of the other entries in the list do
// not move.
void limpar(regITENSdocs& e) {
  e.CHAVE.clear();
  e.CODIGO.clear();
  e.GRUPO.clear();
  rUTILliberarITENS(e.ITENS);
}

}  // namespace

qint32 rUTILaddITEM(AioITENS& Itens, const QString& Status, const QString& Grupo, const QColor& CorFONTE,
                    qint32 TamanhoFONTE, qint32 DecimaisTOTAL, qint32 DecimaisQUANTIDADE, qint32 DecimaisPRECO,
                    double Desconto, const QString& NomeFONTE, const QString& TextoQUANTIDADE,
                    const QString& TextoPRECO, const QString& A_T, const QString& S_T, const QString& Unidade,
                    const QString& Descricao, const QString& Referencia, const QString& CodigoDeBARRA,
                    const QString& Codigo) {
  // Fields not assigned below, such as the picture, the position and nITEM, keep the defaults of
  // the struct.
  ioITENS i;
  i.STATUS = Status;
  i.GRUPO = Grupo;
  i.CODIGO = rUTILsemESPACOs(rUTILmaiusculo(Codigo), true);
  i.DESCRICAO = Descricao;
  i.UNIDADE = Unidade;
  i.REFERENCIA = Referencia;
  i.CODIGO_DE_BARRA = CodigoDeBARRA;
  i.S_T = S_T;
  i.A_T = A_T;
  i.FontNAME = NomeFONTE;
  i.FontSIZE = TamanhoFONTE;
  i.FontCOLOR = CorFONTE;
  i.CORdeFUNDO = QGuiApplication::palette().color(QPalette::Button);
  i.negrito = i.centralizado = i.IsRIGHT = false;
  i.SomaTOP = true;
  // Price and quantity are cut before they are multiplied, so the total agrees with the numbers
  // kept in the item: a price of 1.239 with two decimals counts as 1.23, and three units give
  // 3.69, not 3.717.
  i.PRECO = rUTILcortarDECIMAIs(DecimaisPRECO, rUTILstrToFLOAT(TextoPRECO));
  i.QUANTIDADE = rUTILcortarDECIMAIs(DecimaisQUANTIDADE, rUTILstrToFLOAT(TextoQUANTIDADE));
  i.DESCONTO = Desconto;
  // The spaces that pad the text to its width go away here; the next step reads this same text
  // back as a number.
  i.TOTALsemDESCONTO = rUTILfloatTOstr(12, DecimaisTOTAL, false, i.QUANTIDADE * i.PRECO).remove(u' ');
  // Starts from the text above, not from the raw product, so both totals agree. The small addition
  // keeps a binary fraction from losing a unit in the cut: 0.30 less 0.10 is held as 0.1999...,
  // which would be cut to 0.19 instead of 0.20. A discount above the subtotal gives a negative
  // total.
  i.TOTAL_DO_ITEM = rUTILcortarDECIMAIs(DecimaisTOTAL, rUTILstrToFLOAT(i.TOTALsemDESCONTO) - Desconto + 0.000000001);
  i.DECIMAIsPRECO = DecimaisPRECO;
  i.DECIMAIsQUANTIDADE = DecimaisQUANTIDADE;
  i.DECIMAIsTOTAL = DecimaisTOTAL;
  Itens.append(i);
  return qint32(Itens.size()) - 1;
}

qint32 rUTILaddITEMverdana(AioITENS& Itens, const QString& Status, const QString& Grupo, qint32 DecimaisTOTAL,
                           qint32 DecimaisQUANTIDADE, qint32 DecimaisPRECO, const QString& TextoQUANTIDADE,
                           const QString& TextoPRECO, const QString& Unidade, const QString& Descricao,
                           const QString& Referencia, const QString& CodigoDeBARRA, const QString& Codigo) {
  return rUTILaddITEM(Itens, Status, Grupo, QColor(Qt::black), 9, DecimaisTOTAL, DecimaisQUANTIDADE, DecimaisPRECO, 0,
                      QStringLiteral("Verdana"), TextoQUANTIDADE, TextoPRECO, QString(), QString(), Unidade, Descricao,
                      Referencia, CodigoDeBARRA, Codigo);
}

qint32 rUTILaddITEMverdana2(AioITENS& Itens, const QString& Status, const QString& Grupo, qint32 DecimaisTOTAL,
                            qint32 DecimaisQUANTIDADE, qint32 DecimaisPRECO, const QString& TextoQUANTIDADE,
                            const QString& TextoPRECO, const QString& Unidade, const QString& Descricao,
                            const QString& Codigo) {
  // The two empty texts stand for Referencia and CodigoDeBARRA; neighbouring parameters are all
  // QString, so the compiler will not notice a wrong order.
  return rUTILaddITEMverdana(Itens, Status, Grupo, DecimaisTOTAL, DecimaisQUANTIDADE, DecimaisPRECO, TextoQUANTIDADE,
                             TextoPRECO, Unidade, Descricao, QString(), QString(), Codigo);
}

void rUTILliberarITENS(AioITENS& Itens) {
  for (ioITENS& i : Itens) {
    i.ItemMEMO.clear();
    i.MemoDESCONTO.clear();
  }
  Itens.clear();
}

void rUTILlimparITENSchave(ITENSdocs& Lista, const QString& Chave) {
  // Does not stop at the first match, so repeated entries of the same key are all emptied.
  for (regITENSdocs& e : Lista)
    if (rUTILigual(e.CHAVE, Chave)) limpar(e);
}

void rUTILlimparITENSproduto(ITENSdocs& Lista, const QString& Chave, const QString& Grupo, const QString& Codigo) {
  for (regITENSdocs& e : Lista)
    if (rUTILigual(e.CHAVE + e.GRUPO + e.CODIGO, Chave + Grupo + Codigo)) limpar(e);
}
