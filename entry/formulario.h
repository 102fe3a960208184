#pragma once
// A form declared as a table of its controls, one row each in creation order:
//
//   {member, class, name, position, properties}
//
// the form's member the control is kept in (a pointer to member, or nothing), the
// registered class name, the control's name (unique in the form), where it sits and
// its published properties. rMontarFORMULARIO creates the rows in order through
// rCriarCONTROLE, so each control's properties are applied in its class's declaration
// order. A form file is then its members, its declaration table and its rules (the
// connections, layouts and steps that are not properties).
//
// The position names the parent: nothing for the form itself, or the name of a row
// declared before. On a page control (QTabWidget) the control becomes a page whose tab
// shows its windowTitle; on a scroll area it becomes the scrolled widget; anywhere else
// it is moved to left and top and, with a width and height above 0, resized to them
// once its properties are applied.
//
// An unknown class, a duplicate or empty name, an unknown parent, a member of another
// type or a refused property fails loudly: warned under "kovamar.formulario" and
// returned as the refusal. The rows after a failure are still built.
#include "entry/propriedades.h"

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

// Where a declared control sits.
struct LugarCONTROLE {
  LugarCONTROLE() = default;
  LugarCONTROLE(int Esquerda, int Topo, int Largura = 0, int Altura = 0) : Geometria(Esquerda, Topo, Largura, Altura) {}
  LugarCONTROLE(const char* NomePAI, int Esquerda = 0, int Topo = 0, int Largura = 0, int Altura = 0)
      : Pai(QString::fromUtf8(NomePAI)), Geometria(Esquerda, Topo, Largura, Altura) {}
  LugarCONTROLE(const QString& NomePAI, int Esquerda = 0, int Topo = 0, int Largura = 0, int Altura = 0)
      : Pai(NomePAI), Geometria(Esquerda, Topo, Largura, Altura) {}

  QString Pai;      // empty: the form
  QRect Geometria;  // width and height 0: the size the control gives itself
};

// The form's member a declared control is stored in.
class MembroFORMULARIO {
public:
  MembroFORMULARIO() = default;
  MembroFORMULARIO(std::nullptr_t) {}
  template <class F, class T>
  MembroFORMULARIO(T* F::*Membro) {
    if (Membro)
      guardar = [Membro](QObject* Form, QWidget* Controle) {
        auto* f = dynamic_cast<F*>(Form);
        auto* c = dynamic_cast<T*>(Controle);
        if (!f || !c) return false;
        f->*Membro = c;
        return true;
      };
  }

  explicit operator bool() const { return bool(guardar); }
  // False when the form or the control is not of the member's types.
  bool operator()(QObject* Form, QWidget* Controle) const { return guardar(Form, Controle); }

private:
  std::function<bool(QObject*, QWidget*)> guardar;
};

struct ControleDECLARADO {
  MembroFORMULARIO Membro;
  QByteArray Classe;
  QString Nome;
  LugarCONTROLE Posicao;
  PropriedadesCONTROLE Propriedades;
};

using FormularioDECLARADO = QList<ControleDECLARADO>;

// Creates a control of a registered class through rCriarCONTROLE; Recusa as there.
using FabricaCONTROLE = std::function<QWidget*(QWidget* Pai, const QString& Nome, QPoint Posicao,
                                               const PropriedadesCONTROLE& Propriedades, QString* Recusa)>;

// Registers a class under its name; a later registration of the name replaces it.
// The entry kit's controls and the plain Qt widgets the forms use are registered
// from the start.
void rRegistrarCLASSEcontrole(const QByteArray& Classe, const FabricaCONTROLE& Fabrica);
template <class T>
void rRegistrarCLASSEcontrole(const QByteArray& Classe = T::staticMetaObject.className()) {
  rRegistrarCLASSEcontrole(
      Classe,
      [](QWidget* Pai, const QString& Nome, QPoint Posicao, const PropriedadesCONTROLE& Propriedades,
         QString* Recusa) -> QWidget* { return rCriarCONTROLE<T>(Pai, Nome, Posicao, Propriedades, Recusa); });
}
bool rClasseCONTROLEregistrada(const QByteArray& Classe);

// Builds the table on the form, in order. The refusals, one line each; empty when every
// row was built as declared.
QString rMontarFORMULARIO(QWidget* Form, const FormularioDECLARADO& Tabela);
