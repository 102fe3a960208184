#pragma once
// The item lists documents are printed from: items added with their computed totals,
// and the items of a document key released.
#include "core/types.h"

#include <QColor>
#include <QImage>
#include <QStringList>

// One item of a document as shown or printed.
struct ioITENS {
  QStringList ItemMEMO;
  QImage BitMAP;
  qint32 BMPWidth = 0;
  qint32 BMPHeight = 0;
  qint32 LeftITEM = 0;
  qint32 TopITEM = 0;
  QStringList MemoDESCONTO;
  QColor CORdeFUNDO;
  QColor FontCOLOR;
  QString nITEM;
  QString FontNAME;
  QString STATUS;
  QString S_T;
  QString A_T;
  double QUANTIDADE = 0;
  double PRECO = 0;
  double TOTAL_DO_ITEM = 0;
  double DESCONTO = 0;
  bool negrito = false;
  bool centralizado = false;
  bool IsRIGHT = false;
  bool SomaTOP = false;
  qint32 FontSIZE = 0;
  qint32 DECIMAIsPRECO = 0;
  qint32 DECIMAIsQUANTIDADE = 0;
  qint32 DECIMAIsTOTAL = 0;
  QString CODIGO;
  QString GRUPO;
  QString CODIGO_DE_BARRA;
  QString REFERENCIA;
  QString UNIDADE;
  QString DESCRICAO;
  QString TOTALsemDESCONTO;
};

struct regITENSdocs {
  QString CHAVE;
  QString CODIGO;
  QString GRUPO;
  AioITENS ITENS;
};

// Appends one item and gives its index: code upper-cased (rUTILmaiusculo) and trimmed
// with runs of spaces reduced to one; price and quantity read from their texts and cut
// (not rounded) to their decimals; TOTALsemDESCONTO = quantity × price by
// rUTILfloatTOstr (width 12, DecimaisTOTAL) with every space removed; TOTAL_DO_ITEM =
// that less the discount (+ 0,000000001) cut to DecimaisTOTAL; background the
// button-face colour; not bold, centred or right-aligned; SomaTOP set.
qint32 rUTILaddITEM(AioITENS& Itens, const QString& Status, const QString& Grupo, const QColor& CorFONTE,
                    qint32 TamanhoFONTE, qint32 DecimaisTOTAL, qint32 DecimaisQUANTIDADE, qint32 DecimaisPRECO,
                    double Desconto, const QString& NomeFONTE, const QString& TextoQUANTIDADE,
                    const QString& TextoPRECO, const QString& A_T, const QString& S_T, const QString& Unidade,
                    const QString& Descricao, const QString& Referencia, const QString& CodigoDeBARRA,
                    const QString& Codigo);
// rUTILaddITEM with font colour 0, size 9, discount 0, font "Verdana", empty A_T and S_T;
// the second form with empty reference and barcode.
qint32 rUTILaddITEMverdana(AioITENS& Itens, const QString& Status, const QString& Grupo, qint32 DecimaisTOTAL,
                           qint32 DecimaisQUANTIDADE, qint32 DecimaisPRECO, const QString& TextoQUANTIDADE,
                           const QString& TextoPRECO, const QString& Unidade, const QString& Descricao,
                           const QString& Referencia, const QString& CodigoDeBARRA, const QString& Codigo);
qint32 rUTILaddITEMverdana2(AioITENS& Itens, const QString& Status, const QString& Grupo, qint32 DecimaisTOTAL,
                            qint32 DecimaisQUANTIDADE, qint32 DecimaisPRECO, const QString& TextoQUANTIDADE,
                            const QString& TextoPRECO, const QString& Unidade, const QString& Descricao,
                            const QString& Codigo);
// Releases the visual parts of every item (its memos) and empties the array.
void rUTILliberarITENS(AioITENS& Itens);
// Every entry whose key is the same name as Chave (rUTILigual) gets key, code and group
// emptied and its items released; the entries stay in the list.
void rUTILlimparITENSchave(ITENSdocs& Lista, const QString& Chave);
// The same for every entry whose key + group + code is the same name as Chave + Grupo +
// Codigo.
void rUTILlimparITENSproduto(ITENSdocs& Lista, const QString& Chave, const QString& Grupo, const QString& Codigo);
