#pragma once
// TfrmGLOBAL: the hidden host that prints an order's operational sheet. It loads the
// order with its address, drivers, crews, items, client, receivables, instalments and
// music programme, breaks every kit down into the components that are loaded, splits
// the items into the company's own equipment and what each supplier delivers, and fills
// the sheet with sub-items (t10) or the grouped sheet with the instalment footer (t12).
//
// The host is made on first use (rGLOBALsetPEDIDO) and kept until the program ends;
// callers set the order and client numbers right before one of the entries.
#include "core/types.h"
#include "reports/layouts/tprintpedidolocacao.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TioTable;
class TQs;
class TTs;

class TfrmGLOBAL : public QObject {
  Q_OBJECT
public:
  explicit TfrmGLOBAL(QObject* AOwner = nullptr);
  ~TfrmGLOBAL() override;

  std::unique_ptr<TPrintPEDIDOlocacaot10> PrintPEDIDOlocacaot101;
  std::unique_ptr<TPrintPEDIDOlocacaot12> PrintPEDIDOlocacaot121;
  QString PEDIDO;
  QString NUM_CLIENTE;
  // Sees the preview window before it shows (tests close it from here).
  std::function<void(QWidget*)> AntesVISUALIZAR;

  // Checks the two numbers ("Pedido  ou  cliente  invalido" when one is empty or zero)
  // and opens the order's queries with bound values.
  bool rProcessamento();
  // Builds the sheet and fills the t10, resp. t12, layout; false, the layout not filled,
  // when a work table of the sheet could not be made or opened.
  bool rPedidoINIsubI(bool ExibCUSTO);
  bool rPedidoINIsubI12(bool ExibCUSTO);
  // The entries the order screens call.
  void rPedidoEVENTOvideoSubI(bool ExibCUSTO);
  void rPedidoEVENTOprnSubI(bool ExibCUSTO);
  void rPedidoEVENTOvideoSubI12(bool ExibCUSTO);

  // The NUM_PRODUTO of the registered product, or "0".
  QString rNumPRODUTO(const QString& GRUPO, const QString& CODIGO);
  // The declaration of a table: the schema form's, or one of the host's own.
  TioTable* rTabela(const QString& NomeTABELAsys);

  // ---- results of the last build
  // Main rows (own, then supplier groups) and component rows, tied by AGRUPAR_Sub_ITENs.
  TTs* rItens();
  TTs* rSubITENs();
  // The instalments handed to the layout: the order's instalment rows, or its
  // receivables when it has none.
  TQs* Receber = nullptr;
  ArrayString Cabec;
  QString EMAILandSITE;
  ArrayString Rodape;

private:
  // Every leaf component of the product's kit into Alvo, copies of the row of Origem,
  // quantities multiplied along the path; a kit already on the path is not entered
  // again and its row is marked.
  void rExplodirSubITENs(TTs& Alvo, TQs& Origem, const QString& GRUPO, const QString& CODIGO, double QUANTIDADE,
                         const QString& Rotulo, const QString& Chave, QStringList& Caminho);
  bool rTemKIT(const QString& NumPRODUTO);
  // The rows of Proprio reduced by the quantities of Fornecedor, pooled per product.
  static void rDescontarFORNECEDOR(TTs& Proprio, TTs& Fornecedor);
  bool rConstruir(TPrintPEDIDOlocacaot10& L, bool ExibCUSTO);
  TTs* rNovaTMP(TioTable& io, TTs* Atual);
  void rMostrar(TPrintPEDIDOlocacaot10& L);

  QHash<QString, TioTable*> proprias;
};

// Makes the host when needed and keeps the two numbers for the next entry.
void rGLOBALsetPEDIDO(const QString& PEDIDO, const QString& NUM_CLIENTE);

extern QPointer<TfrmGLOBAL>& frmGLOBAL;
