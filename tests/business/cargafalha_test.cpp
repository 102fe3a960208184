// A load that could not read the whole record leaves no half screen, and a save never
// takes rows it could not read for none. Each case makes a read fail as it fails in use
// (the database file shut down, or a table whose rows cannot be read), does what the user
// does on the form, brings the database back, saves, and ends with what is stored
// (unchanged) and the box the user saw.
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidoevento.h"
#include "business/grades/tdigitensnew.h"
#include "entry/barra/tepcabarra.h"
#include "entry/datas/tdigdata.h"
#include "entry/formulario.h"
#include "entry/propriedades.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tbotao.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftdigite.h"
#include "platform/firebird.h"
#include "tests/support/caixas.h"
#include "tests/support/desligamento.h"
#include "tests/support/documentos.h"
#include "tests/support/ilegivel.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>

#include <tuple>

#include "tests/support/textoqt.h"

namespace {

// The form of the case: a client register (code, name; its address in a further table),
// the operations order form, the quote form.
enum class Cena { Cliente, Pedido, Orcamento };
// How the reads fail: the database file shut down (an outage), or the rows of one table
// made unreadable.
enum class Falha { Desligado, Ilegivel };
// What the user does while they fail: types another record's code over the record on
// screen, loads a record on a cleared form, or saves the record on screen. Afterwards,
// with the database back, the record on screen is saved (or, Aprovar, approved).
enum class Acao { DigitarCODIGO, Carregar, Salvar };

struct Caso {
  const char* Nome;
  Cena cena;
  Falha falha;
  const char* Tabela;  // the table made unreadable
  Acao acao;
  const char* Codigo;  // the code typed or loaded
  bool Aprovar;        // the quote form's approve button saves afterwards
  // What the search entry shows after the failure ("" for a form cleared).
  const char* CodigoDEPOIS;
  // The beginning of the box the user sees.
  const char* Caixa;
  // What stays stored, whatever happens.
  const char* Guardado;
};

const char* const semRESPOSTA = "O  BANCO  DE  DADOS  NÃO  RESPONDEU";

const Caso casos[] = {
    // The code typed over client 5 during an outage is not saved as client 1's change.
    {"ClientCodeTypedDuringAnOutage", Cena::Cliente, Falha::Desligado, "", Acao::DigitarCODIGO, "1", false, "5",
     semRESPOSTA,
     "SELECT C.NUM_CLIENTE, C.RAZ_SOCIAL, E.RUA FROM FCLIENTE C LEFT JOIN FENDFISC E ON E.NUM_CLIENTE = "
     "C.NUM_CLIENTE ORDER BY 1"},
    // Order 301 typed over order 300 while the orders cannot be read keeps its items
    // and transport.
    {"OrderCodeTypedWhileOrdersCannotBeRead", Cena::Pedido, Falha::Ilegivel, "FPEDI", Acao::DigitarCODIGO, "301", false,
     "300", "NÃO  FOI  POSSIVEL  LER  A  TABELA  FPEDI",
     "SELECT PEDIDO, DESCRICAO, QUANTIDADE FROM FIPEDI UNION ALL SELECT PEDIDO, NOME_DO_MOTORISTA, 0 FROM "
     "FMOTORISTAPEDI ORDER BY 1, 2"},
    // Quote 701 typed over quote 702 during an outage: the approval saves neither over
    // the other.
    {"QuoteCodeTypedDuringAnOutageThenApproved", Cena::Orcamento, Falha::Desligado, "", Acao::DigitarCODIGO, "701",
     true, "702", semRESPOSTA,
     "SELECT ORCAMENTO, DESCRICAO, QUANTIDADE FROM FIORCA UNION ALL SELECT ORCAMENTO, RUA, 0 FROM FENDORCA "
     "ORDER BY 1, 2"},
    // Quote 701 typed over quote 702 while the item rows cannot be read: the form is
    // cleared, so no save takes 701 for loaded.
    {"QuoteCodeTypedWhileItsItemsCannotBeRead", Cena::Orcamento, Falha::Ilegivel, "FIORCA", Acao::DigitarCODIGO, "701",
     false, "", "NÃO  FOI  POSSIVEL  LER  A  TABELA  FIORCA",
     "SELECT ORCAMENTO, DESCRICAO, QUANTIDADE FROM FIORCA UNION ALL SELECT ORCAMENTO, RUA, 0 FROM FENDORCA "
     "ORDER BY 1, 2"},
    // A quote whose address rows cannot be read is not loaded half: its save deletes no
    // item or address.
    {"QuoteLoadedWhileItsAddressesCannotBeRead", Cena::Orcamento, Falha::Ilegivel, "FENDORCA", Acao::Carregar, "702",
     false, "", "NÃO  FOI  POSSIVEL  LER  A  TABELA  FENDORCA",
     "SELECT ORCAMENTO, DESCRICAO, QUANTIDADE FROM FIORCA UNION ALL SELECT ORCAMENTO, RUA, 0 FROM FENDORCA "
     "ORDER BY 1, 2"},
    // A quote saved while its stored item rows cannot be read inserts none of them again.
    {"QuoteSavedWhileItsStoredItemsCannotBeRead", Cena::Orcamento, Falha::Ilegivel, "FIORCA", Acao::Salvar, "702",
     false, "702", "NÃO  FOI  POSSIVEL  LER  AS  LINHAS  GRAVADAS  DA  TABELA  FIORCA",
     "SELECT ORCAMENTO, DESCRICAO, QUANTIDADE FROM FIORCA UNION ALL SELECT ORCAMENTO, RUA, 0 FROM FENDORCA "
     "ORDER BY 1, 2"},
};

class CargaFALHA : public DocumentosTest, public ::testing::WithParamInterface<Caso> {
protected:
  void SetUp() override {
    extras_ = {QStringLiteral("fEndFisc")};
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO) VALUES (7, 'FESTAS LTDA', 'N')");
    sql("INSERT INTO FEMPRESA (NUM_EMPRESA, GETPRECOSENHA, LIBERAPRECOMINIMO, ESTOQUENEGATIVO) VALUES (1, 'N', 'N', "
        "'S')");
    sql("INSERT INTO FPRODUTO (NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE, VERIFICARESTOQUE) VALUES (1, 'G1', 'C1', 9, "
        "'N')");
  }
  void TearDown() override {
    if (!conexao.isEmpty()) platform::closeFirebird(conexao);
    delete cliente.data();
    DocumentosTest::TearDown();
  }

  // A connection of the test's own to server 1's file.
  QSqlDatabase propria() {
    if (conexao.isEmpty()) {
      conexao = QStringLiteral("kvmTESTEcarga");
      QString erro;
      EXPECT_TRUE(platform::openFirebird(conexao, banco->arquivo(), kTestUser, kTestPassword, &erro))
          << erro.toStdString();
    }
    return QSqlDatabase::database(conexao, false);
  }

  // Clients 1 (ANA, RUA A) and 5 (EVA, RUA E) on a register of code, name and address,
  // client 5 loaded.
  void cenaCLIENTE() {
    cliente = new QWidget;
    cliente->setObjectName(QStringLiteral("frmClienteCARGA"));
    cliente->resize(640, 420);
    cliente->show();
    QApplication::setActiveWindow(cliente);
    const QString recusas = rMontarFORMULARIO(
        cliente, {{nullptr, "TDigite", "dNUM_CLIENTE", {8, 8}, {{"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}}},
                  {nullptr, "TDigite", "dRAZ_SOCIAL", {8, 60}, {{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}}},
                  {nullptr, "TDigite", "dRUA", {8, 110}, {{"InfoDIGITE", "Rua;RUA;C;60;0;"}}}});
    ASSERT_TRUE(recusas.isEmpty()) << recusas.toStdString();
    codigo = cliente->findChild<TDigite*>(QStringLiteral("dNUM_CLIENTE"));
    barra = rCriarCONTROLE<TEpcaBARRA>(
        cliente, QStringLiteral("EpcaBARRA1"), {0, 360},
        {{"PESQdigite1", QVariant::fromValue<QWidget*>(codigo)},
         {"TABELAsCADASTRO", QStringList{"fCliente;oNUM_CLIENTE", "fEndFisc;oNUM_CLIENTE"}}});
    ticks(3);
    for (const auto& [numero, nome, rua] : {std::tuple{"1", "ANA", "RUA A"}, std::tuple{"5", "EVA", "RUA E"}}) {
      barra->rClear();
      codigo->ME->rSet(QString::fromLatin1(numero));
      cliente->findChild<TDigite*>(QStringLiteral("dRAZ_SOCIAL"))->ME->rSet(QString::fromLatin1(nome));
      cliente->findChild<TDigite*>(QStringLiteral("dRUA"))->ME->rSet(QString::fromLatin1(rua));
      ASSERT_TRUE(barra->rSalvar()) << todas().toStdString();
    }
    carregar("5");
    ASSERT_EQ(cliente->findChild<TDigite*>(QStringLiteral("dRAZ_SOCIAL"))->ME->rTexto().trimmed(), "EVA");
  }

  // Orders 300 (2 items, a driver) and 301 (1 item) of client 7, order 300 loaded.
  void cenaPEDIDO() {
    rShowPedidoEVENTO();
    ticks(3);
    pedido = frmPedidoEVENTO;
    ASSERT_TRUE(pedido);
    barra = pedido->EpcaBARRA1;
    codigo = pedido->dPEDIDO;
    for (const char* numero : {"300", "301"}) {
      barra->rClear();
      pedido->dPEDIDO->ME->rSet(QString::fromLatin1(numero));
      pedido->sdNUM_CLIENTE->ME->rSet("7");
      pedido->sdRaz_Social->ME->rSet("FESTAS LTDA");
      pedido->ddEmissao->ME->rSet("01/03/18");
      pedido->dpPeriodoEVENTO->meDataINI->rSet("10/03/18");
      pedido->dpPeriodoEVENTO->meDataFIM->rSet("12/03/18");
      pedido->ddhENTREGA->meDATA->rSet("10/03/18");
      pedido->ddhRETORNO->meDATA->rSet("12/03/18");
      boxes.pushButton(NAO);
      ASSERT_TRUE(barra->rSalvar(false, false, false)) << todas().toStdString();
    }
    for (const auto& [numero, descricao, qtd] :
         {std::tuple{"300", "CAIXA A", 2}, std::tuple{"300", "CAIXA B", 1}, std::tuple{"301", "CAIXA C", 3}})
      sql("INSERT INTO FIPEDI (PEDIDO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, ENTREGA, RETORNO, RETORNOU) VALUES (?, "
          "'G1', 'C1', ?, ?, '2018-03-10', '2018-03-12', 'N')",
          {QString::fromLatin1(numero), QString::fromLatin1(descricao), qtd});
    sql("INSERT INTO FMOTORISTAPEDI (PEDIDO, NOME_DO_MOTORISTA) VALUES ('300', 'JOSE')");
    carregar("300");
    ASSERT_EQ(pedido->sdNUM_CLIENTE->ME->rTexto().trimmed(), "7") << todas().toStdString();
  }

  // Quotes 701 (1 item, an address) and 702 (2 items, an address) of client 7, quote 702
  // loaded.
  void cenaORCAMENTO() {
    rShowOrcaEVENTO();
    ticks(3);
    orcamento = frmOrcaEVENTO;
    ASSERT_TRUE(orcamento);
    barra = orcamento->EpcaBARRA1;
    codigo = orcamento->dOrcamento;
    for (const char* numero : {"701", "702"}) {
      barra->rClear();
      orcamento->dOrcamento->ME->rSet(QString::fromLatin1(numero));
      orcamento->sdNUM_CLIENTE->ME->rSet("7");
      orcamento->dpPeriodoEVENTO->meDataINI->rSet("10/03/18");
      orcamento->dpPeriodoEVENTO->meDataFIM->rSet("12/03/18");
      orcamento->ddhENTREGA->meDATA->rSet("10/03/18");
      orcamento->ddhRETORNO->meDATA->rSet("12/03/18");
      ASSERT_TRUE(barra->rSalvar(false, false, false)) << todas().toStdString();
    }
    for (const auto& [numero, descricao, qtd] :
         {std::tuple{"701", "CAIXA A", 1}, std::tuple{"702", "CAIXA B", 2}, std::tuple{"702", "CAIXA C", 3}})
      sql("INSERT INTO FIORCA (ORCAMENTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO) VALUES (?, 'G1', 'C1', ?, ?, "
          "10)",
          {QString::fromLatin1(numero), QString::fromLatin1(descricao), qtd});
    for (const char* numero : {"701", "702"})
      sql("INSERT INTO FENDORCA (ORCAMENTO, RUA) VALUES (?, ?)",
          {QString::fromLatin1(numero), QStringLiteral("RUA ") + QString::fromLatin1(numero)});
    carregar("702");
    ASSERT_EQ(orcamento->difPRODUTOs->SG->rGetCELL(orcamento->difPRODUTOs->SG->RowINI, "DESCRICAO").trimmed(),
              "CAIXA B")
        << todas().toStdString();
  }

  // The code typed into the search entry, confirmed as Enter confirms it.
  void carregar(const QString& Numero) {
    codigo->ME->rSet(Numero);
    barra->rPesquisaMEs();
    QCoreApplication::processEvents();
  }

  QPointer<QWidget> cliente;
  TfrmPedidoEVENTO* pedido = nullptr;
  TfrmOrcaEVENTO* orcamento = nullptr;
  TEpcaBARRA* barra = nullptr;
  TDigite* codigo = nullptr;
  QString conexao;
};

}  // namespace

TEST_P(CargaFALHA, NothingHalfReadIsSavedOverAStoredRecord) {
  const Caso& c = GetParam();
  switch (c.cena) {
  case Cena::Cliente: cenaCLIENTE(); break;
  case Cena::Pedido: cenaPEDIDO(); break;
  case Cena::Orcamento: cenaORCAMENTO(); break;
  }
  if (HasFatalFailure()) return;
  if (c.acao == Acao::Carregar) barra->rClear();
  const QStringList guardado = linhas(QString::fromUtf8(c.Guardado));
  ASSERT_FALSE(guardado.isEmpty());
  ASSERT_FALSE(guardado.first().startsWith("<erro>")) << guardado.first().toStdString();
  boxes.clear();

  const QString arquivo = banco->arquivo();
  QString erro;
  if (c.falha == Falha::Desligado) {
    rDesligarARQUIVO(arquivo);
  } else {
    ASSERT_TRUE(rTornarILEGIVEL(propria(), QString::fromLatin1(c.Tabela), &erro)) << erro.toStdString();
    // The fixture works: the table's rows fail at their fetch.
    QSqlQuery q(propria());
    EXPECT_FALSE(q.exec(QStringLiteral("SELECT * FROM ") + c.Tabela) && q.next());
  }
  if (HasFatalFailure()) return;

  if (c.acao == Acao::Salvar)
    EXPECT_FALSE(barra->rSalvar(false, false, false));
  else
    carregar(QString::fromLatin1(c.Codigo));
  QCoreApplication::processEvents();
  EXPECT_EQ(codigo->ME->rTexto().trimmed(), QString::fromLatin1(c.CodigoDEPOIS)) << todas().toStdString();
  const QStringList vistas = mensagens();
  ASSERT_FALSE(vistas.isEmpty());
  EXPECT_TRUE(vistas.first().startsWith(QString::fromUtf8(c.Caixa))) << todas().toStdString();

  if (c.falha == Falha::Desligado) {
    rReligarARQUIVO(arquivo);
  } else {
    ASSERT_TRUE(rTornarLEGIVEL(propria(), QString::fromLatin1(c.Tabela), &erro)) << erro.toStdString();
  }
  if (HasFatalFailure()) return;
  for (int i = 0; i < 4; ++i) boxes.pushButton(SIM);
  if (c.Aprovar)
    orcamento->sbAprovarORCAMENTO->click();
  else
    barra->rSalvar(false, true, false);
  QCoreApplication::processEvents();
  EXPECT_EQ(linhas(QString::fromUtf8(c.Guardado)), guardado) << todas().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, CargaFALHA, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.Nome); });
