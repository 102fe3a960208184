/*
 * Gathers one order into work tables and feeds them to one of two print layouts. rGLOBALsetPEDIDO
 * names the order and client on a single host object; an entry method then marks the failure
 * count, loads the queries with rProcessamento, builds the sheet through rConstruir, and shows or
 * prints it only when nothing failed since the mark. rConstruir keeps the company's items and the
 * suppliers' items apart, each with a companion table for kit parts, until the supplied quantities
 * are deducted, and then merges them into the company's pair.
 */
#include "reports/layouts/tfrmglobal.h"

#include "app/fv1.h"
#include "app/tft.h"
#include "app/tiotable.h"
#include "core/arquivos/logotipos.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerogravado.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/copiaregistros.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "reports/estado.h"
#include "ui/caixas/boxes.h"
#include "ui/impressao/impressao.h"

#include <QCoreApplication>
#include <QMap>
#include <QPair>

#include <algorithm>

namespace {

const QString IndiceTMP = QStringLiteral("oNumREGISTRO");
const QString Sublinhado = QString(102, u'_');

// A column the query lacks reads as empty text, here and in valor, which differs only in reading
// the masked form.
QString texto(TQs& Q, const QString& Campo) { return Q.rFieldEXISTs(Campo) ? Q.rAsString(Campo) : QString(); }

QString valor(TQs& Q, const QString& Campo) { return Q.rFieldEXISTs(Campo) ? Q.rAsStrMASK(Campo) : QString(); }

// The first n characters of the text filled up with blanks.
QString coluna(const QString& t, qint32 n) { return (t + QString(33, u' ')).left(n); }

// The non-empty lines of a memo column, joined by one blank.
QString linhas(TQs& Q, const QString& Campo) {
  if (!Q.rFieldEXISTs(Campo)) return QString();
  ArrayString l;
  Q.rAsMEMO(Campo, l);
  l.removeIf([](const QString& s) { return s.trimmed().isEmpty(); });
  return l.join(u' ');
}

// Tells a placeholder row by its identifier. Such rows are left out when quantities are summed,
// deducted or merged.
bool reserva(TTs& T) {
  return T.rAsString(QStringLiteral("IdentificadorUNIVERSAL")).trimmed() == PlaceholderUNIVERSALsys;
}

QString numero(double x) { return rUTILtextoREAL(x); }

}  // namespace

void rGLOBALsetPEDIDO(const QString& PEDIDO, const QString& NUM_CLIENTE) {
  // The host is made on first use as a child of the application. If it is deleted earlier, the
  // QPointer turns null and the next call makes a new one. Later calls replace only the two
  // numbers, so the host's tables and layouts are reused.
  if (!frmGLOBAL) frmGLOBAL = new TfrmGLOBAL(QCoreApplication::instance());
  frmGLOBAL->NUM_CLIENTE = NUM_CLIENTE;
  frmGLOBAL->PEDIDO = PEDIDO;
}

TfrmGLOBAL::TfrmGLOBAL(QObject* AOwner)
    : QObject(AOwner),
      PrintPEDIDOlocacaot101(std::make_unique<TPrintPEDIDOlocacaot10>()),
      PrintPEDIDOlocacaot121(std::make_unique<TPrintPEDIDOlocacaot12>()) {
  setObjectName(QStringLiteral("frmGLOBAL"));
  // The two layouts differ in their set-up: this one prints quantities without decimals and names
  // the fields to total, the other uses two decimals.
  auto& t10 = *PrintPEDIDOlocacaot101;
  t10.Empresa = QStringLiteral("Produção  de  eventos");
  t10.CAMPO_DO_NUMERO = QStringLiteral("Pedido");
  t10.LABEL_DO_NUMERO = QStringLiteral("Pedido  Nº ");
  t10.CASAS_DECIMAIS_DA_QUANTIDADE = 0;
  t10.TotalizarCAMPOs = {TCAMPOsTOTAL::SumQUANTIDADE, TCAMPOsTOTAL::SumPRECO, TCAMPOsTOTAL::SumTOTAL_DO_ITEM};
  auto& t12 = *PrintPEDIDOlocacaot121;
  t12.CAMPO_DO_NUMERO = QStringLiteral("Pedido");
  t12.LABEL_DO_NUMERO = QStringLiteral("Pedido Nº ");
  t12.CASAS_DECIMAIS_DA_QUANTIDADE = 2;
}

TfrmGLOBAL::~TfrmGLOBAL() = default;

// Prefers a table that fT already has; otherwise it makes one on first request, owned by this
// object, and returns the same one afterwards.
TioTable* TfrmGLOBAL::rTabela(const QString& NomeTABELAsys) {
  if (fT)
    if (TioTable* io = fT->rTabela(NomeTABELAsys)) return io;
  // A reference into the map, so the assignment below also stores the new table. The upper-case
  // key makes "fPedi" and "FPEDI" one entry.
  TioTable*& io = proprias[NomeTABELAsys.toUpper()];
  if (!io) {
    io = new TioTable(this);
    io->rSetNOMEdaTABELAsys(NomeTABELAsys);
  }
  return io;
}

// After a successful rConstruir this holds the merged items, the company's and the suppliers';
// rSubITENs holds their kit parts.
TTs* TfrmGLOBAL::rItens() { return rTabela(QStringLiteral("fIPedi"))->TsTMP; }
TTs* TfrmGLOBAL::rSubITENs() { return rTabela(QStringLiteral("fIPedi"))->TsAUX; }

// ---------------------------------------------------------------------------
// Loading

bool TfrmGLOBAL::rProcessamento() {
  if (rUTILisEMPTY(PEDIDO) || rUTILisEMPTY(NUM_CLIENTE)) {
    rMenSmallAVISO(QStringLiteral("Pedido  ou  cliente  invalido"));
    return false;
  }
  // A table name cannot be a bound parameter, so it is joined from this fixed list, while the
  // order number is bound.
  for (const QString& t : {QStringLiteral("fPedi"), QStringLiteral("fEndPEDIDO"), QStringLiteral("fMotoristaPEDI"),
                           QStringLiteral("fEquipeMONTAped"), QStringLiteral("fOperadorPEDI"),
                           QStringLiteral("fEquipeDESMONTAped"), QStringLiteral("fIPedi")})
    rTabela(t)->rQs(QStringLiteral("Select * From ") + t + QStringLiteral(" Where PEDIDO =:ParamPEDIDO"), PEDIDO);
  rTabela(QStringLiteral("fCliente"))
      ->rQs(QStringLiteral("Select * From fCliente Where NUM_CLIENTE =:ParamNUM_CLIENTE"), NUM_CLIENTE);
  for (const QString& t : {QStringLiteral("fReceber"), QStringLiteral("fPediREC"), QStringLiteral("fMUSICAs")})
    rTabela(t)->rQs(QStringLiteral("Select * From ") + t + QStringLiteral(" Where PEDIDO =:ParamPEDIDO"), PEDIDO);
  return true;
}

// ---------------------------------------------------------------------------
// Products and kits

QString TfrmGLOBAL::rNumPRODUTO(const QString& GRUPO, const QString& CODIGO) {
  // A product that is not found and one without a number both give "0", which also ends up in row
  // keys such as "0-3".
  TioTable* io = rTabela(QStringLiteral("fProduto"));
  if (!io->rQsLOCATE(QStringLiteral("GRUPO"), QStringLiteral("CODIGO"), GRUPO, CODIGO) || !io->Qs)
    return QStringLiteral("0");
  const QString n = io->Qs->rAsString(QStringLiteral("NUM_PRODUTO")).trimmed();
  return n.isEmpty() ? QStringLiteral("0") : n;
}

// When true, the query of fItensPR is left on this product's kit, and rExplodirSubITENs reads it
// straight afterwards. Another call in between would replace it.
bool TfrmGLOBAL::rTemKIT(const QString& NumPRODUTO) {
  return !rUTILisEMPTY(NumPRODUTO) &&
         rTabela(QStringLiteral("fItensPR"))->rQsLOCATE(QStringLiteral("NUM_PRODUTO"), NumPRODUTO);
}

// Writes the parts of a product's kit to Alvo, going down through kits inside kits; a product
// without a kit writes nothing. Quantities multiply on the way: 2 of a kit holding 3 of an inner
// kit with 4 lamps give 2 x 3 = 6, then 6 x 4 = 24 lamps. Rotulo and Chave stay the same at each
// depth, so the parts all hang under the item that started the call.
void TfrmGLOBAL::rExplodirSubITENs(TTs& Alvo, TQs& Origem, const QString& GRUPO, const QString& CODIGO,
                                   double QUANTIDADE, const QString& Rotulo, const QString& Chave,
                                   QStringList& Caminho) {
  if (!rTemKIT(rNumPRODUTO(GRUPO, CODIGO))) return;
  // The whole kit first: the components below run their own statements on its query.
  TQs& kit = *rTabela(QStringLiteral("fItensPR"))->Qs;
  const ArrayString grupos = kit.rGetCOL(QStringLiteral("GRUPO")), codigos = kit.rGetCOL(QStringLiteral("CODIGO")),
                    quantidades = kit.rGetCOL(QStringLiteral("QUANTIDADE")),
                    descricoes = kit.rGetCOL(QStringLiteral("DESCRICAO"));
  // The separator keeps group "1" with code "23" apart from group "12" with code "3".
  const QString este = GRUPO + u'\x1f' + CODIGO;
  // Caminho lists only the kits being expanded at this moment. The removal at the end lets the
  // same kit appear again beside this one without being taken for a loop.
  Caminho << este;
  for (qsizetype i = 0; i < grupos.size(); ++i) {
    // value(i) yields an empty text where one column list is shorter than grupos.
    const QString g = grupos[i], c = codigos.value(i);
    const double q = QUANTIDADE * rUTILstrToFLOAT(quantidades.value(i));
    QString descricao = descricoes.value(i);
    if (rTemKIT(rNumPRODUTO(g, c))) {
      if (!Caminho.contains(g + u'\x1f' + c)) {
        rExplodirSubITENs(Alvo, Origem, g, c, q, Rotulo, Chave, Caminho);
        continue;
      }
      // A kit that holds itself is not entered again; its row says so.
      descricao += QStringLiteral(" .. KIT  QUE  CONTÉM  A  SI  MESMO");
    }
    // The part starts as a copy of the original item, so it keeps that item's other columns; the
    // edit then replaces the six that belong to the part.
    rUTILcopiarREGISTRO(Origem.rDataSET(), Alvo.rDataSET(), true);
    Alvo.rEditPOST({QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("AGRUPAR_Sub_ITENs"), QStringLiteral("GRUPO"),
                    QStringLiteral("CODIGO"), QStringLiteral("QUANTIDADE"), QStringLiteral("DESCRICAO")},
                   {Rotulo, Chave, g, c, numero(q), descricao});
  }
  Caminho.removeLast();
}

// What suppliers deliver of a product is taken from the company's own rows in their
// order, each row down to 0 at most, until the suppliers' total is used up.
void TfrmGLOBAL::rDescontarFORNECEDOR(TTs& Proprio, TTs& Fornecedor) {
  // Total supplied per group and code, over all suppliers.
  QMap<QPair<QString, QString>, double> entregue;
  const auto chave = [](TTs& t) {
    return qMakePair(t.rAsString(QStringLiteral("GRUPO")), t.rAsString(QStringLiteral("CODIGO")));
  };
  for (Fornecedor.rFirst(); Fornecedor.rIsOpen() && Fornecedor.rNotEOF(); Fornecedor.rNext())
    if (!reserva(Fornecedor)) entregue[chave(Fornecedor)] += Fornecedor.rAsFloat(QStringLiteral("QUANTIDADE"));
  for (Proprio.rFirst(); Proprio.rIsOpen() && Proprio.rNotEOF(); Proprio.rNext()) {
    if (reserva(Proprio)) continue;
    auto it = entregue.find(chave(Proprio));
    if (it == entregue.end() || *it <= 0) continue;
    const double q = Proprio.rAsFloat(QStringLiteral("QUANTIDADE"));
    // With own rows of 5 and 4 and 7 supplied, the first row gives 5 and drops to 0, and the
    // second gives the remaining 2 and keeps 2.
    const double tirar = std::min(q, *it);
    *it -= tirar;
    Proprio.rEditPOST(QStringLiteral("QUANTIDADE"), numero(std::max(0.0, q - tirar)));
  }
}

// Prepares a work table from io, reusing Atual when there is one. Callers store the result back,
// so the next build passes the same table in again.
TTs* TfrmGLOBAL::rNovaTMP(TioTable& io, TTs* Atual) {
  TTs* t = Atual;
  const quint64 marca = rMarcaFALHAS();
  io.rTmp(t, {QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("GRUPO;CODIGO")});
  // Only a table without a parent is adopted; one that already has an owner keeps it.
  if (!t->parent()) t->setParent(this);
  // A work table that could not be made stays closed (its failure is counted).
  if (!rFalhouDESDE(marca)) t->rIniTable(IndiceTMP);
  return t;
}

// ---------------------------------------------------------------------------
// Building

bool TfrmGLOBAL::rConstruir(TPrintPEDIDOlocacaot10& L, bool ExibCUSTO) {
  // The company printed is the one with the lowest number above 0.
  TioTable* ioEMP = rTabela(QStringLiteral("fEmpresa"));
  ioEMP->rQs(QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA >0 Order BY NUM_EMPRESA"));
  TQs& EMP = *ioEMP->Qs;
  EMP.rFirst();
  TQs& P = *rTabela(QStringLiteral("fPedi"))->Qs;
  TQs& MUS = *rTabela(QStringLiteral("fMUSICAs"))->Qs;

  // Footer lines.
  Rodape = {Sublinhado, Sublinhado};
  const QString dj = texto(MUS, QStringLiteral("DJ"));
  if (!dj.trimmed().isEmpty()) Rodape << QStringLiteral("DJ. ") + dj << Sublinhado;
  if (ExibCUSTO) {
    // coluna both fills and cuts: the first label takes 21 of the 33 places, leaving 12 for the
    // amount, and anything longer loses its end. It adds 33 blanks, which still fills the 36
    // places used below because the label there is already 20 long.
    Rodape << coluna(QStringLiteral("Custo alimentação R$ ") + valor(P, QStringLiteral("CustoALIMENTACAO")), 33) +
                  coluna(QStringLiteral("Custo locação R$ ") +
                             rUTILnumeroGRAVADOmask(texto(P, QStringLiteral("TOTAL_DA_NOTA"))),
                         33) +
                  QStringLiteral("Custo montadores ") + QStringLiteral("R$ ") +
                  valor(P, QStringLiteral("CustoMONTADOREs"))
           << Sublinhado
           << coluna(QStringLiteral("Custo transporte R$ ") + valor(P, QStringLiteral("CustoTRANSPORTE")), 36) +
                  QStringLiteral("Custo extra ") + QStringLiteral("R$ ") + valor(P, QStringLiteral("CustoEXTRA"));
  }

  L.rLogoTIPOgrande();
  L.PathFileLogoTIPO = DirBITMAPsSYS + LogoBIGrelatorio;

  // Own pass: every order item, its kit broken down.
  TioTable& ioI = *rTabela(QStringLiteral("fIPedi"));
  TQs& I = *ioI.Qs;
  // Stored on the table object, which is where rItens and rSubITENs look for the result.
  ioI.TsTMP = rNovaTMP(ioI, ioI.TsTMP);
  ioI.TsAUX = rNovaTMP(ioI, ioI.TsAUX);
  // The sheet is built in its work tables or not at all.
  if (!ioI.TsTMP->rIsOpen() || !ioI.TsAUX->rIsOpen()) return false;
  TTs& propria = *ioI.TsTMP;
  TTs& propriaSUB = *ioI.TsAUX;
  const QString rotuloPROPRIO = QStringLiteral("Equipamento PROPRIO ") + texto(EMP, QStringLiteral("FANTASIA"));
  qint32 n = 0;
  QStringList caminho;
  for (I.rFirst(); I.rIsOpen() && I.rNotEOF(); I.rNext()) {
    const QString g = I.rAsString(QStringLiteral("GRUPO")), c = I.rAsString(QStringLiteral("CODIGO"));
    const QString chave = rNumPRODUTO(g, c) + u'-' + QString::number(++n);
    rUTILcopiarREGISTRO(I.rDataSET(), propria.rDataSET(), true);
    propria.rEditPOST(
        {QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("AGRUPAR_Sub_ITENs"), QStringLiteral("DESCR_AGRUPAR_ITENs")},
        {rotuloPROPRIO, chave, rotuloPROPRIO});
    rExplodirSubITENs(propriaSUB, I, g, c, rUTILstrToFLOAT(I.rAsString(QStringLiteral("QUANTIDADE"))), rotuloPROPRIO,
                      chave, caminho);
  }

  // Supplier pass, in supplier order.
  TioTable& ioF = *rTabela(QStringLiteral("fFornePRped"));
  ioF.rQs(QStringLiteral("Select * From fFornePRped Where PEDIDO =:ParamPEDIDO Order BY NUM_FORNECEDOR"), PEDIDO);
  TQs& F = *ioF.Qs;
  // The supplier rows go into the data module's two tables, because the company's pair is still in
  // use. They are made from the same ioI, ready for the merge further down.
  TfV1& modulo = *rCriarMODULOsDADOS();
  modulo.TsTMP = rNovaTMP(ioI, modulo.TsTMP);
  modulo.TsAUX = rNovaTMP(ioI, modulo.TsAUX);
  if (!modulo.TsTMP->rIsOpen() || !modulo.TsAUX->rIsOpen()) return false;
  TTs& fornecedor = *modulo.TsTMP;
  TTs& fornecedorSUB = *modulo.TsAUX;
  n = 0;
  for (F.rFirst(); F.rIsOpen() && F.rNotEOF(); F.rNext()) {
    const QString rotulo = QStringList{texto(F, QStringLiteral("NUM_Fornecedor")),
                                       texto(F, QStringLiteral("RAZ_SOCIAL")), texto(F, QStringLiteral("FONE"))}
                               .join(QStringLiteral(" · "));
    const QString g = F.rAsString(QStringLiteral("GRUPO")), c = F.rAsString(QStringLiteral("CODIGO"));
    // The order's line of the product gives the place; a product the order lacks has
    // none, and its components are copies of the supplier item.
    const bool naORDEM = I.rLocate({QStringLiteral("GRUPO"), g, QStringLiteral("CODIGO"), c});
    const QString local = naORDEM ? texto(I, QStringLiteral("LOCAL_DO_EQUIPAMENTO")) : QString();
    // Numbering starts again for the suppliers, and "-Z-" keeps "45-Z-1" from meeting the
    // company's "45-1" after the merge.
    const QString chave = rNumPRODUTO(g, c) + QStringLiteral("-Z-") + QString::number(++n);
    rUTILcopiarREGISTRO(F.rDataSET(), fornecedor.rDataSET(), true);
    fornecedor.rEditPOST({QStringLiteral("AGRUPAR_ITENs"), QStringLiteral("AGRUPAR_Sub_ITENs"),
                          QStringLiteral("DESCR_AGRUPAR_ITENs"), QStringLiteral("LOCAL_DO_EQUIPAMENTO")},
                         {rotulo, chave, rotulo, local});
    rExplodirSubITENs(fornecedorSUB, naORDEM ? I : F, g, c, rUTILstrToFLOAT(F.rAsString(QStringLiteral("QUANTIDADE"))),
                      rotulo, chave, caminho);
    if (!naORDEM) {
      // The components copied the supplier item: the place stays empty on them too.
      for (fornecedorSUB.rFirst(); fornecedorSUB.rNotEOF(); fornecedorSUB.rNext())
        if (fornecedorSUB.rAsString(QStringLiteral("AGRUPAR_Sub_ITENs")) == chave)
          fornecedorSUB.rEditPOST(QStringLiteral("LOCAL_DO_EQUIPAMENTO"), QString());
    }
  }

  TTs* tabelas[] = {&propria, &propriaSUB, &fornecedor, &fornecedorSUB};
  // Closes and reopens all four tables. The loop continues past one that fails, and the false
  // result then ends the build.
  const auto reabrir = [&] {
    bool abertas = true;
    for (TTs* t : tabelas) {
      t->rClose();
      t->rIniTable(IndiceTMP);
      abertas = abertas && t->rIsOpen();
    }
    return abertas;
  };
  // Runs before the deduction and again after it, since the deduction can bring rows down to 0.
  const auto semVAZIAS = [&] {
    for (TTs* t : tabelas) t->rDelete(QStringLiteral("QUANTIDADE"));
  };
  if (!reabrir()) return false;
  semVAZIAS();
  // Items are deducted from items and parts from parts. This must come before the merge:
  // afterwards the supplier rows would stand among the company's own and be reduced as well.
  rDescontarFORNECEDOR(propria, fornecedor);
  rDescontarFORNECEDOR(propriaSUB, fornecedorSUB);
  if (!reabrir()) return false;
  semVAZIAS();
  // Appends the supplier rows to the company's pair, the only two work tables the layout receives.
  for (auto [de, para] : {std::pair{&fornecedor, &propria}, std::pair{&fornecedorSUB, &propriaSUB}})
    for (de->rFirst(); de->rIsOpen() && de->rNotEOF(); de->rNext())
      if (!reserva(*de)) rUTILcopiarREGISTRO(de->rDataSET(), para->rDataSET(), true);
  if (!reabrir()) return false;

  Cabec = {texto(EMP, QStringLiteral("FONE"))};
  EMAILandSITE = linhas(EMP, QStringLiteral("Email")) + QStringLiteral("  ") + linhas(EMP, QStringLiteral("HomePAGE"));

  TQs& pediREC = *rTabela(QStringLiteral("fPediREC"))->Qs;
  TQs& receber = *rTabela(QStringLiteral("fReceber"))->Qs;
  // An order whose instalments were never written apart shows its receivables.
  TQs& parcelas = pediREC.rRecordCount() > 0 ? pediREC : receber;
  Receber = &parcelas;
  // Only hands the data to the layout; the entry methods decide on showing or printing. The
  // queries and work tables are passed by pointer or reference, so they must outlive that step.
  L.rRelatorio(P, rTabela(QStringLiteral("fMotoristaPEDI"))->Qs, rTabela(QStringLiteral("fEquipeMONTAped"))->Qs,
               rTabela(QStringLiteral("fOperadorPEDI"))->Qs, rTabela(QStringLiteral("fEquipeDESMONTAped"))->Qs,
               &parcelas, propria, propriaSUB, *rTabela(QStringLiteral("fEndPEDIDO"))->Qs, Cabec, EMAILandSITE, Rodape,
               false);
  L.rOcultarAGRUPAR_ITENs();
  return true;
}

// The cost lines need a taller footer: frame and memo grow by 54, the date moves down by the same
// 54, and the band grows by 60. Both sets of sizes are written each time because the layout object
// is kept between calls and would otherwise retain the last choice.
bool TfrmGLOBAL::rPedidoINIsubI(bool ExibCUSTO) {
  auto& L = *PrintPEDIDOlocacaot101;
  const qint32 banda = ExibCUSTO ? 180 : 120, moldura = ExibCUSTO ? 114 : 60, memo = ExibCUSTO ? 106 : 52,
               data = ExibCUSTO ? 144 : 90;
  L.qrbTextoRODAPE->Altura = banda;
  L.qrsTextoRODAPE->Height = moldura;
  L.qrmTextoRODAPE->Height = memo;
  L.qrlDataHORA->Top = data;
  return rConstruir(L, ExibCUSTO);
}

bool TfrmGLOBAL::rPedidoINIsubI12(bool ExibCUSTO) {
  auto& L = *PrintPEDIDOlocacaot121;
  // This layout keeps its sizes and switches the whole footer text band off when costs are not
  // wanted.
  L.qrbTextoRODAPE->Habilitado = ExibCUSTO;
  return rConstruir(L, ExibCUSTO);
}

// ---------------------------------------------------------------------------
// Entries

void TfrmGLOBAL::rMostrar(TPrintPEDIDOlocacaot10& L) { L.qrQuickREP.rVisualizar(nullptr, AntesVISUALIZAR); }

namespace {
// An order sheet built on reads that failed would lack what could not be read (rows, a
// kit's parts), and one whose work tables could not be made was not built: it is
// neither shown nor printed, and the user is told.
bool montadoSEMfalha(quint64 Marca, bool Montado) {
  // Two separate signs: Montado false means the build gave up, while a counted failure can also
  // accompany a sheet that was built but lacks data. Either one stops the output.
  const bool falhou = rFalhouDESDE(Marca);
  if (Montado && !falhou) return true;
  // A reason is added only when a failure was counted since the mark, so an older, unrelated one
  // is not shown; it is cut at 300 characters.
  const QString motivo = falhou ? rMotivoDAultimaFALHA().trimmed() : QString();
  rMenBIGaviso((Montado
                    ? QStringLiteral("NÃO  FOI  POSSIVEL  LER  O  PEDIDO  PARA  A  IMPRESSÃO ..  NADA  FOI  IMPRESSO")
                    : QStringLiteral("NÃO  FOI  POSSIVEL  MONTAR  O  PEDIDO  PARA  A  IMPRESSÃO ..  NADA  FOI  "
                                     "IMPRESSO")) +
               (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
  return false;
}
}  // namespace

void TfrmGLOBAL::rPedidoEVENTOvideoSubI(bool ExibCUSTO) {
  // Taken before loading, so that failed reads in rProcessamento count as well. When that method
  // returns false it has already warned the user, and nothing more is said.
  const quint64 marca = rMarcaFALHAS();
  if (!rProcessamento()) return;
  if (!montadoSEMfalha(marca, rPedidoINIsubI(ExibCUSTO))) return;
  rMostrar(*PrintPEDIDOlocacaot101);
}

void TfrmGLOBAL::rPedidoEVENTOprnSubI(bool ExibCUSTO) {
  // Asked before anything is read, so a refusal costs no queries.
  if (!rMenSmallSIMnao(QStringLiteral("Deseja  IMPRIMIR  O  PEDIDO .."))) return;
  const quint64 marca = rMarcaFALHAS();
  if (!rProcessamento()) return;
  if (!montadoSEMfalha(marca, rPedidoINIsubI(ExibCUSTO))) return;
  PrintPEDIDOlocacaot101->qrQuickREP.rImprimir(Printer());
}

// Same sequence as rPedidoEVENTOvideoSubI, on the other layout; the builder and the layout shown
// must belong together.
void TfrmGLOBAL::rPedidoEVENTOvideoSubI12(bool ExibCUSTO) {
  const quint64 marca = rMarcaFALHAS();
  if (!rProcessamento()) return;
  if (!montadoSEMfalha(marca, rPedidoINIsubI12(ExibCUSTO))) return;
  rMostrar(*PrintPEDIDOlocacaot121);
}
