#pragma once
// The fixture of the item-frame tests: the system's state in a temporary program
// folder, a declared database (quotes, their items, products, kits, supplier products,
// automatic codes) as server 1 with the data modules, and two host forms shown
// offscreen:
//   - the quote host: the quote number, an edit bar writing fOrca and fIOrca, and the
//     item frame with the quote's configuration;
//   - the rental host: an order number (the frame's key control), the delivery and
//     return dates, and the item frame checking rental stock.
#include "app/fv1.h"
#include "business/instalar.h"
#include "business/documentos/regraseventos.h"
#include "business/grades/tdigitensnew.h"
#include "business/documentos/tfrmorcaevento.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "data/comandosql.h"
#include "data/conexoes.h"
#include "entry/barra/tepcabarra.h"
#include "entry/formulario.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/caixas.h"
#include "tests/support/consultas.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

// The quote form's item settings.
inline PropriedadesCONTROLE rConfiguracaoORCAMENTO() { return TfrmOrcaEVENTO::rConfiguracaoITENs(); }

// The properties with the extras' values in place of the same names, new names after.
inline PropriedadesCONTROLE rComPROPRIEDADES(PropriedadesCONTROLE Base, const PropriedadesCONTROLE& Extras) {
  for (const auto& e : Extras) {
    bool trocada = false;
    for (auto& b : Base)
      if (b.first == e.first) {
        b.second = e.second;
        trocada = true;
      }
    if (!trocada) Base << e;
  }
  return Base;
}

class NegocioTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    if (HasFatalFailure()) return;
    DataSYS = dtFromQDate(QDate(2024, 5, 10));
    TerminalSYS = QStringLiteral("ESTACAO1");
    banco = std::make_unique<BancoDECLARADO>(
        QStringList{"fAutoCod", "fOrca", "fIOrca", "fProduto", "fItensPR", "fFornePR", "fNumSERIE", "fEstoqueEXTERNO"} +
            tabelasEXTRAS(),
        tabelasPROPRIAS());
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
    rInstalarNEGOCIO();
  }
  void TearDown() override {
    for (QWidget* f : formularios) delete f;
    delete fV1.data();
    banco.reset();
    rDesconectarTODOSbancos();
    SistemaTest::TearDown();
  }

  // Declared tables a test program needs besides the item frame's.
  virtual QStringList tabelasEXTRAS() const { return {}; }
  // Tables of the test's own that no declaration makes.
  virtual QList<TabelasLIST> tabelasPROPRIAS() const { return {}; }

  // A form shown offscreen, named as the system names its forms.
  QWidget* novoFORMULARIO(const QString& Nome) {
    auto* f = new QWidget;
    f->setObjectName(Nome);
    f->resize(900, 420);
    f->show();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    formularios << f;
    return f;
  }

  // The quote host: the quote number, the item frame with the quote's model (and the
  // given properties after it), and the edit bar.
  TDigITENsNEW* montarORCAMENTO(const PropriedadesCONTROLE& extras = {}, const QString& Nome = "frmOrcaTESTE") {
    form = novoFORMULARIO(Nome);
    const QString recusas = rMontarFORMULARIO(
        form, {{nullptr, "TDigite", "dORCAMENTO", {8, 4}, {{"InfoDIGITE", "Orçamento;ORCAMENTO;n;10;0;"}}},
               {nullptr,
                "TDigITENsNEW",
                "difPRODUTOs",
                {8, 50, 880, 330},
                rComPROPRIEDADES(rConfiguracaoORCAMENTO(), extras)}});
    EXPECT_TRUE(recusas.isEmpty()) << recusas.toStdString();
    orcamento = form->findChild<TDigite*>(QStringLiteral("dORCAMENTO"));
    itens = form->findChild<TDigITENsNEW*>(QStringLiteral("difPRODUTOs"));
    barra = rCriarCONTROLE<TEpcaBARRA>(form, QStringLiteral("EpcaBARRA1"), {0, 385},
                                       {{"PESQdigite1", QVariant::fromValue<QWidget*>(orcamento)},
                                        {"TABELAsCADASTRO", QStringList{"fOrca;oORCAMENTO", "fIOrca;oORCAMENTO"}}});
    // As the quote form does: the frame's products' total has no column on a quote.
    rNaoSALVARforaDAStabelas(barra->getTABELAsCADASTRO(), {itens});
    ticks(3);
    return itens;
  }

  // The rental host: order number (the key control), delivery and return, and the
  // frame on fIOrca checking rental stock with the kit table.
  TDigITENsNEW* montarLOCACAO() {
    form = novoFORMULARIO(QStringLiteral("frmLOCACAO"));
    const QString recusas = rMontarFORMULARIO(
        form, {{nullptr, "TDigite", "dPEDIDO", {8, 4}, {{"InfoDIGITE", "Pedido;PEDIDO;c;10;0;"}}},
               {nullptr, "TDigite", "dENTREGA", {120, 4}, {{"InfoDIGITE", "Entrega;Entrega;D;8;0;"}}},
               {nullptr, "TDigite", "dRETORNO", {240, 4}, {{"InfoDIGITE", "Retorno;Retorno;D;8;0;"}}}});
    EXPECT_TRUE(recusas.isEmpty()) << recusas.toStdString();
    auto* pedido = form->findChild<TDigite*>(QStringLiteral("dPEDIDO"));
    const PropriedadesCONTROLE p =
        rComPROPRIEDADES(rConfiguracaoORCAMENTO(), {{"TIPOdoESTOQUE", int(TEaluguelPRODUTO)},
                                                    {"TabelaITENsPRODUTO", "fItensPR"},
                                                    {"CampoCHAVE", QVariant::fromValue<QWidget*>(pedido)}});
    itens = rCriarCONTROLE<TDigITENsNEW>(form, QStringLiteral("difPRODUTOs"), {8, 50}, p);
    itens->resize(880, 330);
    pedido->ME->rSet(QStringLiteral("120"));
    form->findChild<TDigite*>(QStringLiteral("dENTREGA"))->ME->rSet(QStringLiteral("01/03/24"));
    form->findChild<TDigite*>(QStringLiteral("dRETORNO"))->ME->rSet(QStringLiteral("03/03/24"));
    ticks(3);
    return itens;
  }

  static void produto(const QString& grupo, const QString& codigo, const QString& descricao, double preco,
                      double minimo, double quantidade = 0, int num = 0) {
    BancoDECLARADO::sql(QStringLiteral("INSERT INTO FPRODUTO (GRUPO, CODIGO, DESCRICAO, PRECO, MINIMO, QUANTIDADE, "
                                       "NUM_PRODUTO, UNIDADE) VALUES (?, ?, ?, ?, ?, ?, ?, 'UN')"),
                        {grupo, codigo, descricao, preco, minimo, quantidade, num});
  }
  static void parteKIT(int kit, const QString& grupo, const QString& codigo, double quantidade) {
    BancoDECLARADO::sql(
        QStringLiteral("INSERT INTO FITENSPR (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE) VALUES (?, ?, ?, ?)"),
        {kit, grupo, codigo, quantidade});
  }
  static QStringList linhas(const QString& s) { return BancoDECLARADO::linhas(s); }

  // The grid, its cells and what the user does to them.
  TSG* grade() const { return itens->SG; }
  QString celula(qint32 linha, const QString& campo) const { return grade()->rGetCELL(grade()->RowINI + linha, campo); }
  void escrever(qint32 linha, const QString& campo, const QString& texto) {
    grade()->rSetCELL(grade()->RowINI + linha, campo, texto);
  }
  // Selects a cell as a click does, which recomputes and totals the rows.
  void selecionar(qint32 linha, const QString& campo) {
    grade()->setFocus();
    grade()->rSelecionar(grade()->rNumCOL(campo), grade()->RowINI + linha);
  }
  // Types into the focused widget, key by key.
  static void teclar(const QString& texto) {
    for (QChar c : texto) {
      QWidget* w = QApplication::focusWidget();
      ASSERT_TRUE(w);
      int k = c.toUpper().unicode();
      if (c == QLatin1Char(',')) k = Qt::Key_Comma;
      if (c == QLatin1Char('-')) k = Qt::Key_Minus;
      tecla(w, k, QString(c));
    }
  }
  static void enter() { tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r")); }
  // Types the text into an amount edit and leaves it for the quote number.
  void digitarVALOR(TDigite* d, const QString& texto) {
    d->ME->setFocus();
    d->ME->clear();
    teclar(texto);
    orcamento->ME->setFocus();
  }
  // The total cell of a column.
  QString total(const QString& campo) const { return grade()->Cells(grade()->rNumCOL(campo), 2); }
  RegTOTAL_DOS_ITENS& totais() const { return TotalITENsSYS[itens->NumTDI]; }
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }

  std::unique_ptr<BancoDECLARADO> banco;
  QList<QWidget*> formularios;
  QWidget* form = nullptr;
  TDigite* orcamento = nullptr;
  TDigITENsNEW* itens = nullptr;
  TEpcaBARRA* barra = nullptr;
};
