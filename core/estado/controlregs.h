#pragma once
// The records that hold references to widgets: the entry-control registry and the
// filter rows of search grids. A reference empties itself when its widget is
// destroyed; holding one needs only the declaration of QWidget.
#include "core/types.h"

#include <QPointer>

class QWidget;

// Visual pieces of an entry control; they belong to their forms, and a reference
// empties itself when its control is destroyed.
using ControlREF = QPointer<QWidget>;
using ArrayListaRB = QList<ControlREF>;
using ArrayListaCB = QList<ControlREF>;

// The entry of one data-entry control in the entry-control registry.
struct RegInfoControls {
  bool Flag = false;
  QString TabelaORIGEMatual;
  QString TabelaDESTINO;
  QString TabelaORIGEM;
  QString Formulario;
  AABasicTipos AAConteudo;
  BasicTIPOs Conteudo;
  ArrayInfoField AInfoField;
  QString LabelField;
  QString Mascara;
  QString Campo;
  QString Tipo;
  qint32 Tamanho = 0;
  qint32 Decimais = 0;
  bool Not_Empty = false;
  ControlREF CheckListBox;
  ControlREF StringGRID;
  ArrayListaCB ListaCB;
  ArrayListaRB ListaRB;
  ControlREF Mask_Edit;
  ControlREF Botao;
  ControlREF GroupBox;
  ControlREF ComboBox;
  ControlREF Label_ME;
  ControlREF Bevel;
  ControlREF Frame;
  ControlREF Memo;
  ControlREF CheckBOX;
  ATIPOprocedureMETHOD ASaveJAok;
  qint32 SALVAsoUM = 0;
  TIPOprocedureMETHOD rSAVE;
  TIPOprocedureMETHOD rExit;
  TIPOprocedureMETHOD rClear;
  TIPOprocedureMETHOD rSetRIC;
  TIPOprocedureMETHOD rRepetir;
  TIPOprocedureMETHOD rAtualizar;
  TIPOprocedureMETHODstr rSetCONTEUDO;
  TIPOprocedureMethodKEYteclado rKeyTECLADO;
  TIPOprocedureMETHOD2array rSetFromTABLE;
  TIPOSelfAtualizar rSelfAtualizar;
  TProcedureMask_Edit ProcedureENTER = NotExec;
  TProcedureMask_Edit ProcedureEXIT = NotExec;
};
using ARegRIC = QList<RegInfoControls>;

// One filter row of a search grid.
struct TMEsComboBOXs {
  ControlREF CB;
  ControlREF ME;
};
