#pragma once
// The builder that screens are declared through: a control is created with its name
// and place, then its published properties are applied in the order its class
// declares them, whatever order the caller lists them in, because later properties
// rely on earlier ones (a field definition initialises the edit with the clear value,
// rules and captions set before it; the tables and widths set after it lay the frame
// out again). "TabOrder" and "TabStop" are kept as the frame's place in the form's
// keyboard order (read by the navigation).
//
// A property the class does not declare, or a value it cannot take, is refused: the
// refusal is warned under the logging category "kovamar.formulario" (the test programs
// fail the running test on it) and handed back to the caller.
#include <QList>
#include <QLoggingCategory>
#include <QPair>
#include <QPoint>
#include <QVariant>
#include <QWidget>

Q_DECLARE_LOGGING_CATEGORY(lcFormulario)

using PropriedadesCONTROLE = QList<QPair<QByteArray, QVariant>>;

// Applies the properties in declaration order (class properties by their index, the
// keyboard-order pair first). False, with nothing written, when a name is neither
// declared nor one of the pair, or a value cannot be converted; Recusa (when given)
// receives why.
bool rAplicarPROPRIEDADES(QObject* Objeto, const PropriedadesCONTROLE& Propriedades, QString* Recusa = nullptr);

// Creates a control of class T on the parent, names it, places it and applies the
// properties. The control is returned even when a property was refused; Recusa (when
// given) receives the refusal, empty when every property was taken. A control the
// properties hid stays hidden.
template <class T>
T* rCriarCONTROLE(QWidget* Pai, const QString& Nome, QPoint Posicao, const PropriedadesCONTROLE& Propriedades,
                  QString* Recusa = nullptr) {
  T* c = new T(Pai);
  c->setObjectName(Nome);
  c->move(Posicao);
  QString recusa;
  rAplicarPROPRIEDADES(c, Propriedades, &recusa);
  if (Recusa) *Recusa = recusa;
  if (!c->testAttribute(Qt::WA_WState_ExplicitShowHide) || !c->testAttribute(Qt::WA_WState_Hidden)) c->show();
  return c;
}
