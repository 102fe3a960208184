#pragma once
// Two further drop-down pop-ups made once at start-up: TfrmDBgridBOTAO, a read-only grid
// over a given table with the records last stored for that table listed under it, and
// TfrmSTRINGgridBOTAO, a string grid built from text lines. Both close when they lose
// the focus, on Esc and after a selection.
#include "core/types.h"

#include <QTableView>
#include <QWidget>

class QAbstractTableModel;
class TModeloTEXTOs;
class TTsAndQs;

class TfrmDBgridBOTAO : public QWidget {
  Q_OBJECT
public:
  explicit TfrmDBgridBOTAO(QWidget* Pai = nullptr);

  QWidget* pDBgridBOTAO = nullptr;
  QTableView* DBgridBOTAO = nullptr;
  QTableView* sgUltimosREG = nullptr;  // over a TModeloTEXTOs
  QString Formulario;                  // upper-case name of the form it serves
  ArrayInfoField AInfoField;           // the columns
  QString CamposPESQpreenche;          // fields a stored record fills (";"-separated; empty: all)
  ArrayString STRregistros;            // one stored record per row of sgUltimosREG
  TIPOprocedureMETHOD ChamarDBGridDblClick;

  void rIniDBgrid(const QString& QFormulario, const QString& QCamposPESQpreenche, qint32 Largura,
                  const TIPOprocedureMETHOD& ChameDBGridDblClick, TTsAndQs* TQgrid, const QStringList& Campos);
  void rIniPosDBgrid(QPoint XY, qint32 Altura);
  void DBgridBOTAODblClick();
  void sgUltimosREGDblClick();

protected:
  bool event(QEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
  void resizeEvent(QResizeEvent* Evento) override;

private:
  void rArrumar();

  TTsAndQs* tq_ = nullptr;
  QAbstractTableModel* modelo_ = nullptr;
  TModeloTEXTOs* ultimos_ = nullptr;
};

class TfrmSTRINGgridBOTAO : public QWidget {
  Q_OBJECT
public:
  explicit TfrmSTRINGgridBOTAO(QWidget* Pai = nullptr);

  QTableView* StringGrid = nullptr;  // over a TModeloTEXTOs
  TIPOprocedureMETHOD ChamarStringGRIDDblClick;

  void rIniStringGRID(const QStringList& TextoStringGrid, QPoint XY, qint32 Largura,
                      const TIPOprocedureMETHOD& ChameStringGRIDDblClick);
  void rIniPOS(QPoint XY, qint32 Altura);
  void StringGRIDDblClick();

protected:
  bool event(QEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  TModeloTEXTOs* textos_ = nullptr;
};

// The two pop-ups, made by rCriarPOPUPsBOTAO (the start-up's hook); null before.
TfrmDBgridBOTAO* frmDBgridBOTAO();
TfrmSTRINGgridBOTAO* frmSTRINGgridBOTAO();
void rCriarPOPUPsBOTAO();
// The decimal value of a name read as a base-36 number (the recent-record files of a
// table are named "w" + this value).
QString rNumeroBASE36(const QString& Nome);
