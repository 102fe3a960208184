// The order print host and the operational sheets: an order with items, kits inside
// kits, suppliers, crews, drivers and a music programme in a real embedded Firebird
// file; the sheets read through the engine's pages and a printed PDF.
#include "app/fv1.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "data/tqs.h"
#include "data/tts.h"
#include "platform/inifile.h"
#include "reports/layouts/tfrmglobal.h"
#include "tests/support/bancodeclarado.h"
#include "tests/support/consultas.h"
#include "tests/support/fixture.h"
#include "ui/impressao/impressao.h"
#include "ui/impressao/impressoras.h"

#include <QDate>
#include <QPrinter>
#include <QProcess>
#include <QWidget>

#include <memory>
#include <ostream>

#include "tests/support/textoqt.h"

namespace {

// Group heading that the expected rows carry for equipment left to the house after the suppliers'
// deliveries are taken off.
const QString PROPRIO = QStringLiteral("Equipamento PROPRIO Boa Festa");
// Supplier heading as the sheet builds it: number, name and phone joined by a middle dot. It fits
// only rows added by `fornece` with number 7 and "Som Alugado Ltda", since the phone there is
// fixed.
const QString FORNECEDOR7 = QStringLiteral("7 · Som Alugado Ltda · (11) 5555-0000");

// Fixture that gives each test order 500 of client 9 with header, address, costs and product kits,
// but no items, deliveries, crews, drivers or music. A test adds what it needs through `item`,
// `fornece`, `exemplo` or `sql`, then calls `construir` and reads the work tables or the prepared
// pages.
class FolhaTest : public SistemaTest {
protected:
  // Stands in for the printers of the machine: one printer, ready and selectable at any time, so
  // results don't depend on what is installed.
  struct Instaladas : ImpressorasINSTALADAS {
    QStringList Nomes() const override { return {QStringLiteral("Escritorio")}; }
    bool Pronta(const QString&) const override { return true; }
    bool Selecionar(const QString&) override { return true; }
  } impressora;

  void SetUp() override {
    SistemaTest::SetUp();
    // Only the address of the member is registered, so TearDown has to take it back before the
    // fixture object dies.
    rUTILdefinirIMPRESSORAS(&impressora);
    banco = std::make_unique<BancoDECLARADO>(QStringList{
        "fEmpresa", "fPedi", "fEndPEDIDO", "fMotoristaPEDI", "fEquipeMONTAped", "fOperadorPEDI", "fEquipeDESMONTAped",
        "fIPedi", "fCliente", "fReceber", "fPediREC", "fMUSICAs", "fFornePRped", "fProduto", "fItensPR"});
    // A fatal failure here skips the test body, but TearDown still runs, so TearDown must cope
    // with a setup that stopped halfway.
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    ASSERT_TRUE(rCriarMODULOsDADOS());
    // Pins the program's date to 25 July 2006, eleven days before the event starts, so nothing
    // that reads it depends on the clock.
    DataSYS = dtFromQDate(QDate(2006, 7, 25));
    sql("INSERT INTO FEMPRESA (NUM_EMPRESA, RAZ_SOCIAL, FANTASIA, FONE, EMAIL, HOMEPAGE) VALUES (1, 'Locadora Boa "
        "Festa', 'Boa Festa', '(19) 3232-1000', 'contato@boafesta.com', 'www.boafesta.com')");
    // The header, footer and cost tests expect exactly these values. ENTREGA with HORAMONTAGEM
    // becomes the assembly date and time, and TOTAL_DA_NOTA, given as text with a decimal comma,
    // becomes the rental cost "R$ 2.985,25".
    sql("INSERT INTO FPEDI (PEDIDO, NUM_CLIENTE, RAZ_SOCIAL, FONE, TEMA, LOCALDOEVENTO, DATAINI, DATAFIM, ENTREGA, "
        "RETORNO, HORAMONTAGEM, HORACARREGAMENTO, HORAINICIO, HORADESMONTAGEM, OBSERVACAO, CUSTOALIMENTACAO, "
        "TOTAL_DA_NOTA, CUSTOMONTADORES, CUSTOTRANSPORTE, CUSTOEXTRA) VALUES (500, 9, 'Maria Souza', '(19) "
        "9999-0000', 'Casamento', 'Salao Azul', '2006-08-05', '2006-08-06', '2006-08-04', '2006-08-07', '08:00', "
        "'07:00', '20:00', '09:00', 'Levar toalhas', 150, '2985,25', 300, 80, 20)");
    sql("INSERT INTO FENDPEDIDO (PEDIDO, RUA, BAIRRO, CIDADE, ESTADO, CEP) VALUES ('500', 'Rua das Flores 10', "
        "'Centro', 'Campinas', 'SP', '13000-000')");
    sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL) VALUES (9, 'Maria Souza')");
    // Product 15 is a sound kit of 4 speakers and the mixer set 22, itself a kit of 1
    // mixer and 2 cables; product 31 (chairs) has no kit.
    produto("SOM", "KIT15", 15);
    // A component names its product by group and code, while the rows of a kit hang on the product
    // number. SET22 therefore needs this entry: SOM/SET22 inside kit 15 leads to number 22, and
    // number 22 to the mixer and the cables.
    produto("SOM", "SET22", 22);
    produto("MOV", "CAD31", 31);
    componente(15, "SOM", "CX", "4", "Caixa de som");
    componente(15, "SOM", "SET22", "1", "Mesa de som completa");
    componente(22, "SOM", "MIX", "1", "Mixer");
    componente(22, "SOM", "CABO", "2", "Cabo");
  }
  void TearDown() override {
    // The host hands out tables that may still be open, so it is destroyed while the database
    // exists. Deleting a null pointer does nothing, which covers tests that never created the
    // host.
    delete frmGLOBAL.data();
    delete fV1.data();
    banco.reset();
    platform::IniFile::clearCache();
    rUTILdefinirIMPRESSORAS(nullptr);
    SistemaTest::TearDown();
  }

  // Values in `v` are bound in order to the question marks of the statement, so names and texts
  // need no quoting.
  static void sql(const char* s, const QVariantList& v = {}) { BancoDECLARADO::sql(QString::fromUtf8(s), v); }
  static void produto(const char* g, const char* c, qint32 num) {
    sql("INSERT INTO FPRODUTO (GRUPO, CODIGO, NUM_PRODUTO, DESCRICAO) VALUES (?, ?, ?, ?)",
        {QString::fromUtf8(g), QString::fromUtf8(c), num, QString::fromUtf8(c)});
  }
  static void componente(qint32 kit, const char* g, const char* c, const char* qtd, const char* descricao) {
    sql("INSERT INTO FITENSPR (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE, DESCRICAO) VALUES (?, ?, ?, ?, ?)",
        {kit, QString::fromUtf8(g), QString::fromUtf8(c), QString::fromUtf8(qtd).toDouble(),
         QString::fromUtf8(descricao)});
  }
  // The description gets the prefix "Item ", so a search for the bare code on a page finds the
  // code cell and not the description.
  static void item(const char* g, const char* c, double qtd, const char* local = "Palco") {
    sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, LOCAL_DO_EQUIPAMENTO) VALUES ('500', ?, "
        "?, ?, ?, ?)",
        {QString::fromUtf8(g), QString::fromUtf8(c), QStringLiteral("Item ") + QString::fromUtf8(c), qtd,
         QString::fromUtf8(local)});
  }
  // A delivery has no place column, so any place shown on a supplier's row has to come from the
  // order's own line. Nothing checks `razao` against a supplier table; the caller keeps number and
  // name matched.
  static void fornece(qint32 num, const char* razao, const char* g, const char* c, double qtd) {
    sql("INSERT INTO FFORNEPRPED (PEDIDO, NUM_FORNECEDOR, RAZ_SOCIAL, FONE, GRUPO, CODIGO, DESCRICAO, QUANTIDADE) "
        "VALUES ('500', ?, ?, '(11) 5555-0000', ?, ?, ?, ?)",
        {num, QString::fromUtf8(razao), QString::fromUtf8(g), QString::fromUtf8(c),
         QStringLiteral("Item ") + QString::fromUtf8(c), qtd});
  }
  // The example order: 2 sound kits and 10 chairs; supplier 7 delivers 1 sound kit.
  static void exemplo() {
    item("SOM", "KIT15", 2);
    item("MOV", "CAD31", 10);
    fornece(7, "Som Alugado Ltda", "SOM", "KIT15", 1);
  }

  // Loads order 500 of client 9 and builds the sheet.
  TfrmGLOBAL& construir(bool t12 = false, bool custo = true, const QString& pedido = QStringLiteral("500")) {
    // Must come first, because it is what makes `frmGLOBAL` available. The host is reused by later
    // calls, so a reference returned earlier shows the newest build.
    rGLOBALsetPEDIDO(pedido, QStringLiteral("9"));
    // EXPECT and not ASSERT, since ASSERT returns without a value and can't be used in a function
    // that returns a reference.
    EXPECT_TRUE(frmGLOBAL->rProcessamento());
    if (t12)
      frmGLOBAL->rPedidoINIsubI12(custo);
    else
      frmGLOBAL->rPedidoINIsubI(custo);
    return *frmGLOBAL;
  }

  // The rows of a work table: group | key | code | quantity [| description].
  static QStringList linhas(TTs& t, bool descricao = false) {
    QStringList r;
    // The walk moves the table's own cursor and leaves it at the end, so a test that reads a row
    // afterwards has to position it again. A closed table gives an empty list.
    for (t.rFirst(); t.rIsOpen() && t.rNotEOF(); t.rNext()) {
      QString l = t.rAsString(QStringLiteral("AGRUPAR_ITENs")) + u'|' +
                  t.rAsString(QStringLiteral("AGRUPAR_Sub_ITENs")) + u'|' + t.rAsString(QStringLiteral("CODIGO")) +
                  u'|' + QString::number(t.rAsFloat(QStringLiteral("QUANTIDADE")));
      // The description is added on request, as only the test for kits holding themselves needs
      // the text of the mark.
      if (descricao) l += u'|' + t.rAsString(QStringLiteral("DESCRICAO"));
      r << l;
    }
    return r;
  }
  static QStringList textos(TPrintPEDIDOlocacao& L) {
    QStringList t;
    // `rPreparar` lays the pages out in memory, so printed texts can be checked without a printer.
    // The result runs through all pages in order.
    for (const TPaginaDESENHO& p : L.qrQuickREP.rPreparar()) t << p.rTextos();
    return t;
  }
  static QString texto(TPrintPEDIDOlocacao& L, const char* nome) {
    // Reads the text held by the component itself, so no pages have to be laid out for it.
    return L.rComponente(QString::fromUtf8(nome))->Texto;
  }
  static QString textoPDF(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // If the tool can't start or takes over a minute, the marker is returned in place of the text.
    // The caller's searches then fail and show it in their message.
    if (!p.waitForFinished(60000)) return QStringLiteral("<pdftotext>");
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  std::unique_ptr<BancoDECLARADO> banco;
};

TEST_F(FolhaTest, KitsAreBrokenDownAndWhatTheSupplierDeliversLeavesTheOwnGroup) {
  exemplo();
  TfrmGLOBAL& g = construir();
  // A key ties a row to its components: product number, then the order line's number, as in "15-1"
  // and "31-2". Supplier rows have a Z in between and a count of their own, so the delivered kit
  // is "15-Z-1" although two own rows come before it.
  const QString k = PROPRIO + QStringLiteral("|15-1|"), s = FORNECEDOR7 + QStringLiteral("|15-Z-1|");
  // Two kits ordered less one delivered leaves one own kit; the 10 chairs are untouched, and the
  // supplier's kit follows under its own group.
  EXPECT_EQ(linhas(*g.rItens()), (QStringList{k + "KIT15|1", PROPRIO + "|31-2|CAD31|10", s + "KIT15|1"}));
  // Only the leaves, quantities multiplied along the path; the mixer set is no row.
  EXPECT_EQ(linhas(*g.rSubITENs()),
            (QStringList{k + "CX|4", k + "MIX|1", k + "CABO|2", s + "CX|4", s + "MIX|1", s + "CABO|2"}));

  // On the sheet: each group once, each row followed by its components only.
  const QList<TPaginaDESENHO> paginas = g.PrintPEDIDOlocacaot101->qrQuickREP.rPreparar();
  // ASSERT, because the lines below index the first page.
  ASSERT_EQ(paginas.size(), 1);
  const QStringList t = paginas[0].rTextos();
  // Each group once: its key (cut to one pixel) and its description.
  EXPECT_EQ(t.count(PROPRIO), 2);
  EXPECT_EQ(t.count(FORNECEDOR7), 2);
  EXPECT_EQ(paginas[0].rBandas(TTipoBANDA::CabecalhoGRUPO).size(), 2);
  EXPECT_EQ(t.count(QStringLiteral("CX")), 2);
  EXPECT_FALSE(t.contains(QStringLiteral("SET22")));
  // Three leaf components for each of the two kit rows, one own and one supplied.
  EXPECT_EQ(paginas[0].rBandas(TTipoBANDA::SubDetalhe).size(), 6);
  const qsizetype cadeiras = t.indexOf(QStringLiteral("CAD31")), fornecedor = t.indexOf(FORNECEDOR7);
  // The first CABO belongs to the own kit and the last one to the supplier's, so these three
  // comparisons prove the order: own kit, chairs, supplier heading, supplied kit.
  EXPECT_LT(t.indexOf(QStringLiteral("CABO")), cadeiras);
  EXPECT_LT(cadeiras, fornecedor);
  EXPECT_LT(fornecedor, t.lastIndexOf(QStringLiteral("CABO")));
  // The place of the supplier's row comes from the order's line of the product.
  g.rItens()->rLast();
  EXPECT_EQ(g.rItens()->rAsString(QStringLiteral("LOCAL_DO_EQUIPAMENTO")), QStringLiteral("Palco"));
  // The group key is hidden behind its description.
  EXPECT_EQ(g.PrintPEDIDOlocacaot101->rComponente(QStringLiteral("qrdbAGRUPAR_ITENs"))->Width, 1);
  EXPECT_EQ(g.PrintPEDIDOlocacaot101->rComponente(QStringLiteral("qrdbDESCR_AGRUPAR_ITENs"))->Left, 4);
}

TEST_F(FolhaTest, SupplierQuantitiesArePooledPerProductAcrossTheOwnLines) {
  struct Caso {
    const char* nome;
    QList<double> proprias;
    QList<std::pair<qint32, double>> fornecedores;
    QList<double> restam;  // own rows left, in order
  };
  // The delivered total of a product is used up line by line. With lines of 3 and 2 and 4
  // delivered, the first line goes entirely and the second keeps 2 - 1 = 1; two suppliers with 2
  // each give the same. A delivery of 5 against 2 leaves no own row, not a negative one.
  const QList<Caso> casos = {
      {"one delivery covers the first line and part of the second", {3, 2}, {{7, 4}}, {1}},
      {"a second supplier reduces the own rows too", {3, 2}, {{7, 2}, {8, 2}}, {1}},
      {"more than the order holds", {2}, {{7, 5}}, {}},
      {"nothing delivered", {3, 2}, {}, {3, 2}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Only items and deliveries are replaced between cases. Rows left from the case before would
    // be pooled into the next one, as the product is the same.
    sql("DELETE FROM FIPEDI");
    sql("DELETE FROM FFORNEPRPED");
    for (double q : c.proprias) item("MOV", "CAD31", q);
    for (auto [f, q] : c.fornecedores) fornece(f, f == 7 ? "Som Alugado Ltda" : "Moveis Ltda", "MOV", "CAD31", q);
    TfrmGLOBAL& g = construir();
    QList<double> restam, entregues;
    TTs& t = *g.rItens();
    // The group heading decides which list a row's quantity goes to; both lists keep the order of
    // the table.
    for (t.rFirst(); t.rNotEOF(); t.rNext())
      (t.rAsString(QStringLiteral("AGRUPAR_ITENs")) == PROPRIO ? restam : entregues)
          << t.rAsFloat(QStringLiteral("QUANTIDADE"));
    EXPECT_EQ(restam, c.restam);
    QList<double> fornecidas;
    for (auto [f, q] : c.fornecedores) fornecidas << q;
    EXPECT_EQ(entregues, fornecidas);  // the suppliers keep their full quantities
  }
}

TEST_F(FolhaTest, ComponentsArePooledAcrossTwoKitLines) {
  item("SOM", "KIT15", 1);
  item("SOM", "KIT15", 1);
  fornece(7, "Som Alugado Ltda", "SOM", "KIT15", 1);
  TfrmGLOBAL& g = construir();
  // The first line is delivered whole; the second stays with its components.
  const QString k = PROPRIO + QStringLiteral("|15-2|");
  // The remaining row is "15-2" and not "15-1": the number counts the order's lines, including the
  // one that was delivered whole. `mid` cuts off the supplier's rows, which come after the own
  // ones.
  EXPECT_EQ(linhas(*g.rItens()).mid(0, 1), QStringList{k + "KIT15|1"});
  EXPECT_EQ(linhas(*g.rSubITENs()).mid(0, 3), (QStringList{k + "CX|4", k + "MIX|1", k + "CABO|2"}));
}

TEST_F(FolhaTest, UnregisteredProductsZeroKitsAndKitsHoldingThemselves) {
  // This product is not registered, so it has no number and its key starts with 0, giving "0-1".
  item("XX", "NOVO", 3);
  sql("INSERT INTO FPRODUTO (GRUPO, CODIGO, NUM_PRODUTO) VALUES ('SOM', 'KITA', 40)");
  sql("INSERT INTO FPRODUTO (GRUPO, CODIGO, NUM_PRODUTO) VALUES ('SOM', 'KITB', 41)");
  // Kits 40 and 41 contain each other. Breaking down KITA goes to KITB, which yields 2 CX and then
  // KITA again; there the descent has to stop.
  componente(40, "SOM", "KITB", "1", "Kit B");
  componente(41, "SOM", "CX", "2", "Caixa de som");
  componente(41, "SOM", "KITA", "1", "Kit A");
  item("SOM", "KITA", 1);
  sql("INSERT INTO FPRODUTO (GRUPO, CODIGO, NUM_PRODUTO) VALUES ('SOM', 'KITZ', 42)");
  // The text becomes quantity 0, so KITZ keeps its own row but shows no component.
  componente(42, "SOM", "CX", "abc", "Caixa de som");
  item("SOM", "KITZ", 2);
  // A line with quantity 0 gives neither a row nor components, although the kit itself is
  // complete.
  item("SOM", "KIT15", 0);
  TfrmGLOBAL& g = construir();
  EXPECT_EQ(linhas(*g.rItens()),
            (QStringList{PROPRIO + "|0-1|NOVO|3", PROPRIO + "|40-2|KITA|1", PROPRIO + "|42-3|KITZ|2"}));
  // The cycle ends: A's components are B's, and A inside B is one marked row.
  EXPECT_EQ(linhas(*g.rSubITENs(), true),
            (QStringList{PROPRIO + "|40-2|CX|2|Caixa de som",
                         PROPRIO + "|40-2|KITA|1|Kit A .. KIT  QUE  CONTÉM  A  SI  MESMO"}));
}

TEST_F(FolhaTest, AMissingOrderOrClientNumberStopsBeforeAnythingIsLoaded) {
  // The order exists with items, so only the number passed in can be the reason for stopping.
  exemplo();
  for (const auto& [pedido, cliente] :
       {std::pair{"0", "9"}, std::pair{"", "9"}, std::pair{"  ", "9"}, std::pair{"500", ""}, std::pair{"500", "0"}}) {
    boxes.clear();
    rGLOBALsetPEDIDO(QString::fromUtf8(pedido), QString::fromUtf8(cliente));
    bool vista = false;
    // The hook holds a reference to a local variable, so it is set anew in each round before the
    // sheets are asked for.
    frmGLOBAL->AntesVISUALIZAR = [&](QWidget*) { vista = true; };
    frmGLOBAL->rPedidoEVENTOvideoSubI(false);
    frmGLOBAL->rPedidoEVENTOvideoSubI12(false);
    EXPECT_FALSE(vista) << pedido << "/" << cliente;
    // One message for each of the two sheets tried.
    EXPECT_EQ(rTextosCAIXAS(boxes), QStringList(2, QStringLiteral("Pedido  ou  cliente  invalido")));
  }
  // The host is kept: the numbers of the next call replace the last ones.
  TfrmGLOBAL* host = frmGLOBAL;
  rGLOBALsetPEDIDO(QStringLiteral("500"), QStringLiteral("9"));
  EXPECT_EQ(frmGLOBAL.data(), host);
  bool vista = false;
  frmGLOBAL->AntesVISUALIZAR = [&](QWidget* w) {
    vista = true;
    // Queued, the reject runs from the event loop and not inside the hook, so the preview can open
    // and then close without a user.
    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
  };
  frmGLOBAL->rPedidoEVENTOvideoSubI(true);
  EXPECT_TRUE(vista);
}

TEST_F(FolhaTest, AnOrderWithoutItemsPrintsOneEmptyRowUnderAnEmptyGroup) {
  TfrmGLOBAL& g = construir();
  // `value(0)` gives an empty page if none was made, so the checks fail instead of reading past
  // the list.
  const TPaginaDESENHO p = g.PrintPEDIDOlocacaot101->qrQuickREP.rPreparar().value(0);
  EXPECT_EQ(p.rBandas(TTipoBANDA::CabecalhoGRUPO).size(), 1);
  EXPECT_EQ(p.rBandas(TTipoBANDA::Detalhe).size(), 1);
  EXPECT_TRUE(p.rBandas(TTipoBANDA::SubDetalhe).isEmpty());
  EXPECT_EQ(p.rBandas(TTipoBANDA::RodapePAGINA).size(), 1);
  const QStringList t = p.rTextos();
  EXPECT_TRUE(t.contains(QStringLiteral("Maria Souza")));
  EXPECT_FALSE(t.contains(PROPRIO));
}

TEST_F(FolhaTest, FooterLinesAndGeometryFollowTheCostsAndTheDj) {
  const QString traco(102, u'_');
  sql("INSERT INTO FMUSICAS (PEDIDO, DJ) VALUES ('500', 'DJ Marcos')");
  // Without costs the footer has four lines; the DJ line brings a closing rule of its own.
  TfrmGLOBAL& g = construir(false, false);
  EXPECT_EQ(g.Rodape, (QStringList{traco, traco, QStringLiteral("DJ. DJ Marcos"), traco}));
  auto& t10 = *g.PrintPEDIDOlocacaot101;
  EXPECT_EQ(t10.qrbTextoRODAPE->Altura, 120);
  EXPECT_EQ(t10.qrsTextoRODAPE->Height, 60);
  EXPECT_EQ(t10.qrmTextoRODAPE->Height, 52);
  EXPECT_EQ(t10.qrlDataHORA->Top, 90);
  // The lines in the memo get a leading space that the entries of `Rodape` don't have.
  EXPECT_EQ(t10.qrmTextoRODAPE->Linhas.value(2), QStringLiteral(" DJ. DJ Marcos"));

  // The rebuild fills the same host and sheet, so `g` and `t10` remain valid and show the new
  // footer.
  construir(false, true);
  // Each cost in the order's column display, the first two blocks cut or filled to 33
  // characters, the transport block to 36.
  const auto bloco = [](const QString& t, qint32 n) { return (t + QString(40, u' ')).left(n); };
  const QString custo1 = bloco(QStringLiteral("Custo alimentação R$ 150,00"), 33) +
                         bloco(QStringLiteral("Custo locação R$ 2.985,25"), 33) +
                         QStringLiteral("Custo montadores R$ 300,00");
  const QString custo2 =
      bloco(QStringLiteral("Custo transporte R$ 80,00"), 36) + QStringLiteral("Custo extra R$ 20,00");
  // The cost lines are appended, so the first four entries stay as they were checked above.
  EXPECT_EQ(g.Rodape.mid(4), (QStringList{custo1, traco, custo2})) << g.Rodape.mid(4).join(u'\n').toStdString();
  // Three more lines raise the frame, the memo and the position of the date by 54 each (60 to 114,
  // 52 to 106, 90 to 144), and the band by 60.
  EXPECT_EQ(t10.qrbTextoRODAPE->Altura, 180);
  EXPECT_EQ(t10.qrsTextoRODAPE->Height, 114);
  EXPECT_EQ(t10.qrmTextoRODAPE->Height, 106);
  EXPECT_EQ(t10.qrlDataHORA->Top, 144);

  // Without a DJ no DJ line; t12 without costs prints no page footer.
  sql("UPDATE FMUSICAS SET DJ = ''");
  construir(true, false);
  // With an empty name both the DJ line and its closing rule disappear, leaving two rules.
  EXPECT_EQ(g.Rodape, (QStringList{traco, traco}));
  const TPaginaDESENHO p = g.PrintPEDIDOlocacaot121->qrQuickREP.rPreparar().value(0);
  EXPECT_TRUE(p.rBandas(TTipoBANDA::RodapePAGINA).isEmpty());
  construir(true, true);
  EXPECT_EQ(g.PrintPEDIDOlocacaot121->qrQuickREP.rPreparar().value(0).rBandas(TTipoBANDA::RodapePAGINA).size(), 1);
}

TEST_F(FolhaTest, HeaderNamesDriversCrewsAndTheEvent) {
  exemplo();
  // One driver row serves both captions, assembly and disassembly.
  sql("INSERT INTO FMOTORISTAPEDI (PEDIDO, NOME_DO_MOTORISTA) VALUES ('500', 'Jose')");
  sql("INSERT INTO FEQUIPEMONTAPED (PEDIDO, NOME_DO_FUNCIONARIO) VALUES ('500', 'Ana')");
  sql("INSERT INTO FEQUIPEMONTAPED (PEDIDO, NOME_DO_FUNCIONARIO) VALUES ('500', 'Rui')");
  TfrmGLOBAL& g = construir();
  auto& L = *g.PrintPEDIDOlocacaot101;
  EXPECT_EQ(texto(L, "qrlMOTORISTAs"), QStringLiteral("Motorista de MONTAGEM - Jose") + QString(7, u' ') +
                                           QStringLiteral("Motorista de DESMONTAGEM - Jose"));
  EXPECT_EQ(texto(L, "qrlEquipeMONTAGEM"), QStringLiteral("Equipe de MONTAGEM - Ana, Rui"));
  // A crew without rows keeps its caption with nothing after it.
  EXPECT_EQ(texto(L, "qrlEquipeOPERACAO"), QStringLiteral("Equipe de OPERAÇÃO - "));
  EXPECT_EQ(texto(L, "qrlEquipeDESMONTAGEM"), QStringLiteral("Equipe de DESMONTAGEM - "));
  EXPECT_EQ(texto(L, "qrlHORAsDATAs1"),
            QStringLiteral("Periodo  do  evento 05/08/2006 a 06/08/2006         Montagem - 04/08/2006 - 08:00         "
                           "Horário  carregamento - 07:00"));
  EXPECT_EQ(texto(L, "qrlENDERECO"),
            QStringLiteral("Endereço - Rua das Flores 10 - Centro - Campinas - SP - Cep.13000-000"));
  EXPECT_EQ(L.rComponente(QStringLiteral("qrmPEDIDO"))->Linhas, QStringList{QStringLiteral("Pedido  Nº 500")});
  EXPECT_EQ(texto(L, "qrlINTERNET"), QStringLiteral("contato@boafesta.com  www.boafesta.com"));
  EXPECT_EQ(L.rComponente(QStringLiteral("qrmCABECARIO"))->Linhas, QStringList{QStringLiteral("(19) 3232-1000")});
  // Without a caption the quantity total still prints.
  EXPECT_EQ(texto(L, "qrlTotalGERAL"), QString());
  // The total counts the rows and not their components: 1 own kit + 10 chairs + 1 supplied kit =
  // 12.
  EXPECT_TRUE(textos(L).contains(QStringLiteral("12")));
  EXPECT_EQ(g.PrintPEDIDOlocacaot121->rComponente(QStringLiteral("qrmPEDIDO"))->Linhas.value(0),
            QString());  // t12 untouched by a t10 build
}

TEST_F(FolhaTest, TheInstalmentGridOfT12) {
  exemplo();
  // The order has receivables but no instalment rows of its own.
  for (const auto& [parcela, dias, valor, obs] :
       {std::tuple{"1", 0, 1000.5, "Sinal"}, std::tuple{"2", 30, 1984.75, "Saldo"}})
    sql("INSERT INTO FRECEBER (PEDIDO, PARCELA, DIAS, VALOR, VENCIMENTO, OBSERVACAO) VALUES ('500', ?, ?, ?, ?, ?)",
        {QString::fromUtf8(parcela), dias, valor, QDate(2006, 8, 5).addDays(dias), QString::fromUtf8(obs)});
  TfrmGLOBAL& g = construir(true, true);
  auto& L = *g.PrintPEDIDOlocacaot121;
  // The host's copy is without values: captions and boxes, 24 blank cells.
  const QStringList t = textos(L);
  for (const char* c : {"VENCIMENTOs", "Valor", "Dias", "Data  _____ /_____ /_________"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
  for (qint32 n = 1; n <= 8; ++n)
    for (const QString& p : {QStringLiteral("qrlVENCIMENTOs"), QStringLiteral("qrlVALOR"), QStringLiteral("qrlDIAS")})
      EXPECT_EQ(L.rComponente(p + QString::number(n))->Texto, QString()) << p.toStdString() << n;
  // ASSERT, because the next line goes through the pointer.
  ASSERT_TRUE(g.Receber);
  EXPECT_EQ(g.Receber->rRecordCount(), 2);  // the receivables stand in for the instalments

  // With values: columns 1-2 filled, 3-5 blank, column 6 the remarks.
  L.rRelatorio(*g.rTabela(QStringLiteral("fPedi"))->Qs, nullptr, nullptr, nullptr, nullptr, g.Receber, *g.rItens(),
               *g.rSubITENs(), *g.rTabela(QStringLiteral("fEndPEDIDO"))->Qs, g.Cabec, g.EMAILandSITE, g.Rodape, true);
  // One entry per column, read from top to bottom. The first instalment is due in 0 days and
  // prints "A VISTA"; the second, 30 days after 5 August, falls on 4 September. In column 6 the
  // three cells hold the remarks of successive instalments, not a date, value and days.
  const QStringList esperado[] = {{"05/08/2006", "1.000,50", "A VISTA"},
                                  {"04/09/2006", "1.984,75", "30"},
                                  {"", "", ""},
                                  {"", "", ""},
                                  {"", "", ""},
                                  {"Sinal", "Saldo", ""},
                                  {"", "", ""},
                                  {"", "", ""}};
  for (qint32 n = 1; n <= 8; ++n) {
    const QString s = QString::number(n);
    EXPECT_EQ((QStringList{L.rComponente(QStringLiteral("qrlVENCIMENTOs") + s)->Texto,
                           L.rComponente(QStringLiteral("qrlVALOR") + s)->Texto,
                           L.rComponente(QStringLiteral("qrlDIAS") + s)->Texto}),
              esperado[n - 1])
        << n;
  }
  // The order's own instalment rows win over its receivables.
  sql("INSERT INTO FPEDIREC (PEDIDO, PARCELA, DIAS, VALOR) VALUES ('500', '1', 10, 2985.25)");
  // One row instead of two shows that the two sources are not mixed: the receivables count only
  // when the order has no instalments.
  construir(true, true);
  EXPECT_EQ(g.Receber->rRecordCount(), 1);
}

TEST_F(FolhaTest, ThePrintQuestionDecidesWhetherTheSheetIsPrinted) {
  // With any other output format the test would put a page on paper.
  if (Printer().outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a real printer is installed";
  exemplo();
  const QString pdf = home.filePath(QStringLiteral("folha.pdf"));
  Printer().setOutputFileName(pdf);
  rGLOBALsetPEDIDO(QStringLiteral("500"), QStringLiteral("9"));
  // Answers are queued before the call, because the question waits for one as soon as it opens.
  boxes.pushButton(1);  // NÃO
  frmGLOBAL->rPedidoEVENTOprnSubI(true);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(rTextosCAIXAS(boxes), QStringList{QStringLiteral("Deseja  IMPRIMIR  O  PEDIDO ..")});
  boxes.pushButton(0);  // SIM
  frmGLOBAL->rPedidoEVENTOprnSubI(true);
  // `Printer()` keeps its settings between calls, so the file name is taken off before the checks
  // to keep later printing out of this file.
  Printer().setOutputFileName(QString());
  const QString t = textoPDF(pdf);
  EXPECT_TRUE(t.contains(QStringLiteral("Pedido Nº"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Caixa de som"))) << t.toStdString();
  EXPECT_TRUE(t.contains(FORNECEDOR7)) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("DJ.")) == false);
  EXPECT_TRUE(t.contains(QStringLiteral("Custo extra R$"))) << t.toStdString();
}

TEST_F(FolhaTest, AWorkTableThatCannotBeMadeStopsTheSheetAndSaysSo) {
  exemplo();
  // Unlike the test above, this one also runs with a real printer, as nothing may be printed; the
  // file is only set and checked where output goes to PDF.
  const bool pdf = Printer().outputFormat() == QPrinter::PdfFormat;
  const QString arquivo = home.filePath(QStringLiteral("folha.pdf"));
  if (pdf) Printer().setOutputFileName(arquivo);
  // The local server takes no more writes: no work table can be made.
  BancoDECLARADO::sql(QStringLiteral("PRAGMA query_only = 1"), {}, 0);
  rGLOBALsetPEDIDO(QStringLiteral("500"), QStringLiteral("9"));
  bool vista = false;
  frmGLOBAL->AntesVISUALIZAR = [&](QWidget* w) {
    vista = true;
    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
  };
  EXPECT_NO_THROW(frmGLOBAL->rPedidoEVENTOvideoSubI(true));
  // Only the printing call asks a question, so one answer is enough for the three calls.
  boxes.pushButton(0);  // SIM
  EXPECT_NO_THROW(frmGLOBAL->rPedidoEVENTOprnSubI(true));
  EXPECT_NO_THROW(frmGLOBAL->rPedidoEVENTOvideoSubI12(true));
  if (pdf) Printer().setOutputFileName(QString());
  EXPECT_FALSE(vista);
  EXPECT_FALSE(QFile::exists(arquivo));
  const QStringList caixas = rTextosCAIXAS(boxes);
  // In order: the error of the first preview, the print question, the error after it, and the
  // error of the t12 preview. ASSERT guards the indexes used below.
  ASSERT_EQ(caixas.size(), 4) << caixas.join(u'\n').toStdString();
  EXPECT_EQ(caixas[1], QStringLiteral("Deseja  IMPRIMIR  O  PEDIDO .."));
  for (qsizetype i : {0, 2, 3}) {
    EXPECT_TRUE(caixas[i].startsWith(
        QStringLiteral("NÃO  FOI  POSSIVEL  MONTAR  O  PEDIDO  PARA  A  IMPRESSÃO ..  NADA  FOI  IMPRESSO ..  ")))
        << caixas[i].toStdString();
    // The database's own reason is part of the message, so the user sees why the tables failed.
    EXPECT_TRUE(caixas[i].contains(QLatin1String("readonly"))) << caixas[i].toStdString();
  }

  // Writable again, the same order is shown.
  BancoDECLARADO::sql(QStringLiteral("PRAGMA query_only = 0"), {}, 0);
  // The hook set above is still in place, so this preview sets `vista` and closes itself too.
  boxes.clear();
  frmGLOBAL->rPedidoEVENTOvideoSubI(true);
  EXPECT_TRUE(vista);
  EXPECT_EQ(rTextosCAIXAS(boxes), QStringList());
  EXPECT_EQ(linhas(*frmGLOBAL->rItens()).size(), 3);
}

}  // namespace

namespace {

TEST_F(FolhaTest, ARowAndItsComponentsPrintOnTheSamePage) {
  // Chairs and kits by turns over three pages: wherever a page ends, no kit row leaves
  // its components for the next one.
  for (qint32 i = 0; i < 16; ++i) {
    item("MOV", "CAD31", 1);
    item("SOM", "KIT15", 1);
  }
  TfrmGLOBAL& g = construir();
  const QList<TPaginaDESENHO> paginas = g.PrintPEDIDOlocacaot101->qrQuickREP.rPreparar();
  // Three or more pages mean at least two page ends; with fewer the check below would prove
  // little.
  ASSERT_GT(paginas.size(), 2);
  for (const TPaginaDESENHO& p : paginas) {
    const QStringList t = p.rTextos();
    // CABO is the last component of a kit. If a page ended between the KIT15 row and its
    // components, the kit would count on one page and the cable on the next, and both pages would
    // differ.
    EXPECT_EQ(t.count(QStringLiteral("KIT15")), t.count(QStringLiteral("CABO"))) << t.join(u' ').toStdString();
  }
}

TEST_F(FolhaTest, ASupplierItemTheOrderLacksHasNoPlaceAndLeavesTheOwnGroupAlone) {
  // The place differs from the default "Palco", and this is the only order line, so a place
  // carried over to the supplier's rows would show up as "Salao".
  item("MOV", "CAD31", 10, "Salao");
  fornece(8, "Moveis Ltda", "SOM", "KIT15", 1);
  TfrmGLOBAL& g = construir();
  const QString s8 = QStringLiteral("8 · Moveis Ltda · (11) 5555-0000|15-Z-1|");
  EXPECT_EQ(linhas(*g.rItens()), (QStringList{PROPRIO + "|31-1|CAD31|10", s8 + "KIT15|1"}));
  EXPECT_EQ(linhas(*g.rSubITENs()), (QStringList{s8 + "CX|4", s8 + "MIX|1", s8 + "CABO|2"}));
  // Nothing of the order's last line reaches the supplier's rows.
  for (TTs* t : {g.rItens(), g.rSubITENs()})
    for (t->rFirst(); t->rNotEOF(); t->rNext())
      if (t->rAsString(QStringLiteral("AGRUPAR_ITENs")) != PROPRIO) {
        // Without an order line for the product there is no place to take over, while the order
        // number is still filled in.
        EXPECT_EQ(t->rAsString(QStringLiteral("LOCAL_DO_EQUIPAMENTO")), QString());
        EXPECT_EQ(t->rAsString(QStringLiteral("PEDIDO")), QStringLiteral("500"));
      }
}

}  // namespace
