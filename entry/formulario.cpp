/*
 * Builds a form's controls from a declaration table, using a registry that maps class names to
 * factories. The registry fills itself with the standard classes the first time a form is built or
 * a class is looked up. rMontarFORMULARIO then takes each row through its checks, its factory, its
 * placement in the parent and its storage in the form's member. Problems are gathered as text, and
 * the remaining rows go on.
 */
#include "entry/formulario.h"

#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/barra/tepcagridmini.h"
#include "entry/combos/checkboxmenu.h"
#include "entry/combos/opcoes.h"
#include "entry/combos/tcb.h"
#include "entry/combos/tclb.h"
#include "entry/combos/tcomboselectmf.h"
#include "entry/combos/tdigcombo.h"
#include "entry/combos/tdigitemf.h"
#include "entry/combos/tdigitemfin.h"
#include "entry/combos/tsimnao.h"
#include "entry/combos/tsoftdiglistbox.h"
#include "entry/datas/tdigdata.h"
#include "entry/datas/texibirmes.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tfotoimagem.h"
#include "entry/tquepasta.h"
#include "entry/tsoftbotao.h"
#include "entry/tsoftdigite.h"
#include "entry/tsoftmemo.h"
#include "entry/tsoftpagecontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

namespace {

QHash<QByteArray, FabricaCONTROLE>& classes() {
  static QHash<QByteArray, FabricaCONTROLE> c;
  return c;
}

// The name comes from the class's own meta-object, so a listed class needs Q_OBJECT; without it,
// it would inherit its base's name and replace the base's factory.
template <class... T>
void registrar() {
  (rRegistrarCLASSEcontrole<T>(), ...);
}

// The static runs the registrations once. Registering must not call this function, as that would
// re-enter the static while it is being initialised.
void registrarINICIAIS() {
  static const bool feito = [] {
    // Plain Qt widgets.
    registrar<QWidget, QFrame, QLabel, QPushButton, QToolButton, QCheckBox, QRadioButton, QGroupBox, QTabWidget,
              QPlainTextEdit, QLineEdit, QComboBox, QListWidget, QScrollArea, QProgressBar>();
    // The entry kit.
    registrar<TDigite, TDigite2, TDigLINHA, TSoftDIGITE, TQuePASTA, TQueFILE, TFotoIMAGEM, TSoftMEMO, TDigMEMO,
              TSoftBOTAO, TSoftPAGEcontrol, TSoftPAGEcontrolMINI>();
    registrar<TCB, TCLB, TmultESCOLHA, TComboSELECTmf, TDigCOMBO, TDigiteMF, TDigiteMFin, TSNsmall, TSIMouNAOnew,
              TSoftDigListBox, TSoftDigUniListBox, TEscolhaNEW, TEscolha, TCheckBoxMenu, TCheckBoxMainMenu>();
    registrar<TDigDATA, TDigHORA, TDigHORAdata, TDigPERIODO, TExibirMES>();
    registrar<TSG, TDigSG, TDigSGbotoes, TDigMEMOsg, TDBG, TEpcaBARRA, TEpcaGRID, TEpcaGRIDmini>();
    return true;
  }();
  Q_UNUSED(feito);
}

QString recusar(QString& Recusas, const QString& Texto) {
  qCWarning(lcFormulario).noquote() << Texto;
  // The break goes before each later refusal, so one refusal has no line break and an empty text
  // means success.
  if (!Recusas.isEmpty()) Recusas += QLatin1Char('\n');
  Recusas += Texto;
  return Texto;
}

}  // namespace

void rRegistrarCLASSEcontrole(const QByteArray& Classe, const FabricaCONTROLE& Fabrica) {
  classes().insert(Classe, Fabrica);
}

bool rClasseCONTROLEregistrada(const QByteArray& Classe) {
  registrarINICIAIS();
  return classes().contains(Classe);
}

QString rMontarFORMULARIO(QWidget* Form, const FormularioDECLARADO& Tabela) {
  registrarINICIAIS();
  QString recusas;
  if (!Form) {
    recusar(recusas, QStringLiteral("no form to build"));
    return recusas;
  }
  const QString form = Form->objectName();
  // Holds the controls built so far, by name. A row that fails its checks never enters it, so rows
  // naming it as parent are refused too.
  QHash<QString, QWidget*> feitos;
  for (const ControleDECLARADO& linha : Tabela) {
    const auto falha = [&](const QString& Texto) {
      recusar(recusas, QStringLiteral("%1.%2: %3").arg(form, linha.Nome, Texto));
    };
    const auto fabrica = classes().constFind(linha.Classe);
    if (fabrica == classes().cend()) {
      falha(QStringLiteral("unknown class %1").arg(QString::fromLatin1(linha.Classe)));
      continue;
    }
    if (linha.Nome.isEmpty() || feitos.contains(linha.Nome)) {
      falha(linha.Nome.isEmpty() ? QStringLiteral("a control needs a name")
                                 : QStringLiteral("the name is declared twice"));
      continue;
    }
    QWidget* pai = Form;
    if (!linha.Posicao.Pai.isEmpty()) {
      pai = feitos.value(linha.Posicao.Pai);
      if (!pai) {
        falha(QStringLiteral("parent %1 is not declared before it").arg(linha.Posicao.Pai));
        continue;
      }
    }
    auto* paginas = qobject_cast<QTabWidget*>(pai);
    auto* rolagem = qobject_cast<QScrollArea*>(pai);
    const QRect g = linha.Posicao.Geometria;
    QString recusa;
    // The factory gets only the position; the size waits until the properties have been applied.
    QWidget* c = (*fabrica)(pai, linha.Nome, g.topLeft(), linha.Propriedades, &recusa);
    // Stored even when a property was refused: the control exists, can be a parent and still goes
    // through the steps below.
    feitos.insert(linha.Nome, c);
    if (!recusa.isEmpty()) {
      if (!recusas.isEmpty()) recusas += QLatin1Char('\n');
      recusas += QStringLiteral("%1.%2: %3").arg(form, linha.Nome, recusa);
    }
    // The tab takes its caption now, so windowTitle must already have been set by the row's
    // properties. Pages and scrolled widgets ignore the declared size; elsewhere both sides must
    // be above 0, so 200 by 0 leaves the size alone.
    if (paginas)
      paginas->addTab(c, c->windowTitle());
    else if (rolagem)
      rolagem->setWidget(c);
    else if (g.width() > 0 && g.height() > 0)
      c->resize(g.size());
    // A row without a member skips the call, since calling an empty std::function throws. A type
    // mismatch is reported, but the control stays on the form.
    if (linha.Membro && !linha.Membro(Form, c))
      falha(QStringLiteral("the member does not take a %1").arg(QString::fromLatin1(linha.Classe)));
  }
  return recusas;
}
