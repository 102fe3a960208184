#pragma once
// The fixture of the tests that drive the forms as a user reaches them from the main menu:
// a database of every table the schema declares (those of the document forms first), the
// main menu with every option the installation enables, the user at the boxes (each box
// noted, and written out when the test fails), a form's own edit bar and controls, and a
// record loaded by the key typed on the bar.
#include "app/declaracoestabelas.h"
#include "app/menuprincipal.h"
#include "entry/barra/tepcabarra.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "reports/layouts/tfrmglobal.h"
#include "tests/support/caixas.h"
#include "tests/business/menucompleto.h"
#include "tests/support/documentos.h"
#include "tests/support/formulariomenu.h"
#include "tests/support/itemmenu.h"
#include "tests/support/usuarioboxes.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <functional>
#include <iostream>
#include <memory>

// The control of that name on the form itself, not on a form docked in one of its pages
// (an order's music programme has entries of the same names).
template <typename T>
T* doFORMULARIO(QWidget* F, const char* Nome) {
  if (!F) return nullptr;
  for (T* c : F->findChildren<T*>(QString::fromLatin1(Nome))) {
    QWidget* w = c->parentWidget();
    while (w && w != F && !w->findChild<TEpcaBARRA*>(QString(), Qt::FindDirectChildrenOnly)) w = w->parentWidget();
    if (w == F) return c;
  }
  return nullptr;
}

class FormulariosDOmenu : public SistemaTest {
public:
  using SistemaTest::ticks;

  void SetUp() override {
    SistemaTest::SetUp();
    if (HasFatalFailure()) return;
    // Every table the schema declares, those of the document forms first.
    QStringList outras;
    for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs())
      if (!rTabelasPEDIDOS().contains(d.NOMEdaTABELAsys, Qt::CaseInsensitive)) outras << d.NOMEdaTABELAsys;
    rPrepararDOCUMENTOs(banco, outras, QStringLiteral("formularios.fdb"));
    if (HasFatalFailure()) return;
    platform::setPresenter(&usuario);
    // The installation's enabled menus, as its V2MENU.MI lists them: every option.
    menu = rMenuCOMtodasASopcoes();
  }
  void TearDown() override {
    if (HasFailure())
      for (const QString& t : usuario.textos()) std::cerr << "box " << t.toStdString() << '\n';
    menu.reset();
    delete frmGLOBAL.data();
    SistemaTest::TearDown();
    delete fV1.data();
    banco.reset();
  }

  static void sql(const QString& s, const QVariantList& v = {}) { BancoDECLARADO::sql(s, v); }
  // The installation's registers the typed-value looks start from: company 1, client 7,
  // supplier 3, product 1 (G1 / C1) and its group G1.
  static void registrosDAinstalacao() {
    sql("INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, GETPRECOSENHA, LIBERAPRECOMINIMO, "
        "VERPRECOMINIMO, ESTOQUENEGATIVO, MODELOPEDIDO, SHOWAGRUPARITENS) VALUES ('EMP1', 1, 'FESTAS ALEGRIA', 'N', "
        "'N', 'N', 'S', '2', 'N')");
    sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, NUM_TABELA, DESCONTOP, "
        "EMAIL) VALUES ('CLI7', 7, 'FESTAS LTDA', 'N', 1, 5, 'FESTAS@LTDA.COM')");
    sql("INSERT INTO FFORNEC (IDENTIFICADORUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES ('FOR3', 3, 'LOCA SOM')");
    sql("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO, "
        "MINIMO, VERIFICARESTOQUE, UNIDADE) VALUES ('PRO1', 1, 'G1', 'C1', 'CAIXA', 500, 10, 0, 'S', 'UN')");
    sql("INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, NUM_GRUPO, GRUPO, NOME_DO_GRUPO) VALUES ('GRU1', 1, 'G1', "
        "'EQUIPAMENTOS')");
  }
  static QStringList linhas(const QString& s) { return BancoDECLARADO::linhas(s); }

  // The form the menu item opens (made on first use, shown again later): the window it
  // shows that holds an edit bar (any window it shows, for a list with none: SemBARRA).
  QWidget* abrir(const QStringList& Caminho, bool SemBARRA = false) {
    return rFormularioDOmenu(
        menu.get(), Caminho, [this] { ticks(3); }, SemBARRA);
  }
  // The form's own edit bar (not a bar of a form docked in it).
  static TEpcaBARRA* barraDE(QWidget* Form) { return rBarraDOformulario(Form); }
  // The record's number typed on the bar's quick search, as the user does.
  void carregar(QWidget* Form, const QString& Chave) {
    rCarregarPELAbarra(Form, Chave, [this] { ticks(2); });
  }

  std::unique_ptr<BancoDECLARADO> banco;
  std::unique_ptr<QMenuBar> menu;
  UsuarioNASboxes usuario;
};
