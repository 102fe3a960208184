#pragma once
// TfrmVerITENs: the item integrity check ("Verifica  e/ou  corrigi  os  itens  das
// tabelas"). "Pedido" lists orders without items and item rows without an order;
// "Produtos", once confirmed, links each product's fiscal and price rows to the product
// again and removes the price rows of products that no longer exist, listing every
// change in the memo.
#include <QPointer>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TfrmVerITENs : public QWidget {
  Q_OBJECT
public:
  explicit TfrmVerITENs(QWidget* Pai = nullptr);

  QPushButton* sbVER = nullptr;
  QPlainTextEdit* mRESULT = nullptr;
  QRadioButton *rbORCAMENTO = nullptr, *rbPEDIDO = nullptr, *rbNOTA = nullptr, *rbPRODUTOs = nullptr;

  void sbVERClick();
  void rVerPEDIDOs();
  void rCorrigirPRODUTOs();
};

extern QPointer<TfrmVerITENs>& frmVerITENs;
void rShowVerITENs();
