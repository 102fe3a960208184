#pragma once
// The records that hold references to widgets: the entry-control registry and the
// filter rows of search grids. A reference empties itself when its control is
// destroyed; the entry library, which made the control, casts it back.
#include "core/types.h"

#include <QPointer>

// Visual pieces of an entry control; they belong to their forms, and a reference
// empties itself when its control is destroyed. Read as the class the control was
// made of (a QLineEdit* taken from it is null when the control is no line edit).
class ControlREF {
public:
  ControlREF() = default;
  ControlREF(QObject* Controle) : p(Controle) {}
  ControlREF& operator=(QObject* Controle) {
    p = Controle;
    return *this;
  }
  QObject* data() const { return p.data(); }
  QObject* operator->() const { return p.data(); }
  explicit operator bool() const { return !p.isNull(); }
  template <class T>
  operator T*() const {
    return qobject_cast<T*>(p.data());
  }
  template <class T>
  T* como() const {
    return qobject_cast<T*>(p.data());
  }
  template <class T>
  friend bool operator==(const ControlREF& a, const T* b) {
    return a.p.data() == b;
  }
  friend bool operator==(const ControlREF& a, const ControlREF& b) { return a.p.data() == b.p.data(); }
  friend bool operator==(const ControlREF& a, std::nullptr_t) { return a.p.isNull(); }

private:
  QPointer<QObject> p;
};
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
  // Commits what is being typed in the control and not yet in its value (a grid's cell
  // whose editor is open), with what depends on it: run before any check of its form.
  TIPOprocedureMETHOD rConfirmar;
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
