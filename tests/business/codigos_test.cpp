// New records of every register and document numbered by the edit bar: each save takes
// a new code, also after the program starts again over the same database with whatever
// fAutoCod holds; the code entry stands on the screen; documents keep the user's plain
// name, or none without a log-in.
#include "business/cadastros/tfrmagenciacomclientes.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/cadastros/tfrmempresaeventos.h"
#include "business/cadastros/tfrmfornecedor.h"
#include "business/cadastros/tfrmfuncionarioscomfoto.h"
#include "business/cadastros/tfrmgruposbasico.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/documentos/tfrmpedidoevento.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "business/cadastros/tfrmprodutonumserie.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "entry/barra/fecharformulario.h"
#include "entry/barra/retratoformulario.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/grade/tsg.h"
#include "entry/tsoftdigite.h"
#include "reports/layouts/tfrmglobal.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/tabelaspedidos.h"

#include <QApplication>
#include <QSet>
#include <QTabWidget>

#include <functional>

namespace {

// Every table the registers and documents below write or look up.
const QStringList TabelasCODIGOS =
    rTabelasPEDIDOS() + QStringList{"fEndFisc", "fPrecoPR",        "fFotoPR",     "fGrupo",
                                    "fPessoas", "fAgenciaCONTATO", "fSubRECEBER", "fSubPAGAR",
                                    "fNota",    "fListaVALORes",   "fProgREC",    "fProgPAG"};

// One register or document: how the menu opens it, its bar, what a new record needs
// typed (n tells the records apart), the table and field its automatic code fills.
struct Cadastro {
  const char* nome;
  std::function<TCadastroBASE*()> abrir;
  std::function<void(TCadastroBASE*, int n)> preencher;
  const char* tabela;
  const char* campo;
  const char* usuario = nullptr;  // the table whose USUARIO the save fills
  const char* filtro = "1 = 1";   // its rows among those other forms write there
};

template <class F>
F* como(TCadastroBASE* f) {
  return static_cast<F*>(f);
}

void por(TDigBASE* d, const QString& texto) { d->ME->rSet(texto); }
void porNOME(QWidget* f, const char* nome, const QString& texto) {
  auto* d = f->findChild<TDigBASE*>(QString::fromLatin1(nome));
  ASSERT_TRUE(d) << nome;
  d->ME->rSet(texto);
}

// The event's client, emission, period and assembly dates of the documents.
template <class F>
void evento(F* f) {
  f->sdNUM_CLIENTE->ME->rSet("7");
  f->ddEmissao->ME->rSet("01/03/18");
  f->dpPeriodoEVENTO->meDataINI->rSet("10/03/18");
  f->dpPeriodoEVENTO->meDataFIM->rSet("12/03/18");
  f->ddhENTREGA->meDATA->rSet("10/03/18");
  f->ddhRETORNO->meDATA->rSet("12/03/18");
}

const QList<Cadastro>& cadastros() {
  static const QList<Cadastro> lista{
      {"clientes",
       [] {
         rShowClientePFsimples();
         return frmClientePFsimples.data();
       },
       [](TCadastroBASE* b, int n) {
         auto* f = como<TfrmClientePFsimples>(b);
         por(f->dRaz_Social, QStringLiteral("CLIENTE %1").arg(n));
         f->dsgEMAIL->SG->rSetCELL(f->dsgEMAIL->SG->RowINI, "Email", QStringLiteral("c%1@x.com").arg(n));
       },
       "FCLIENTE", "NUM_CLIENTE"},
      {"fornecedores",
       [] {
         rShowFORNECEDOR();
         return frmFORNECEDOR.data();
       },
       [](TCadastroBASE* b, int n) {
         auto* f = como<TfrmFORNECEDOR>(b);
         por(f->dRaz_Social, QStringLiteral("FORNECEDOR %1").arg(n));
         porNOME(f, "dCGC_CPF", QStringLiteral("CNPJ%1").arg(n));
       },
       "FFORNEC", "NUM_FORNECEDOR"},
      {"produtos",
       [] {
         rShowProdutoNUMserie();
         return frmProdutoNUMserie.data();
       },
       [](TCadastroBASE* b, int n) {
         auto* f = como<TfrmProdutoNUMserie>(b);
         por(f->dCODIGO, QStringLiteral("P%1").arg(n));
         por(f->sdGRUPO, "LUZ");
         por(f->dDESCRICAO, QStringLiteral("PRODUTO %1").arg(n));
       },
       "FPRODUTO", "NUM_PRODUTO"},
      {"funcionarios",
       [] {
         rShowFUNCIONARIOScomFOTO();
         return frmFUNCIONARIOScomFOTO.data();
       },
       [](TCadastroBASE* b, int n) {
         auto* f = como<TfrmFUNCIONARIOScomFOTO>(b);
         por(f->dNOME, QStringLiteral("PESSOA %1").arg(n));
         porNOME(f, "dCPF", QStringLiteral("CPF%1").arg(n));
         porNOME(f, "dRG", QStringLiteral("RG%1").arg(n));
         porNOME(f, "dDATA_DE_NASCIMENTO", "01/02/1990");
       },
       "FPESSOAS", "NUM_FUNCIONARIO"},
      {"agencias",
       [] {
         rShowAGENCIAcomCLIENTES();
         return frmAGENCIAcomCLIENTES.data();
       },
       [](TCadastroBASE* b, int n) {
         por(como<TfrmAGENCIAcomCLIENTES>(b)->dNOME_DA_AGENCIA, QStringLiteral("AGENCIA %1").arg(n));
       },
       "FAGENCIA", "NUM_AGENCIA"},
      {"grupos",
       [] {
         rShowGRUPOsBASICO();
         return frmGRUPOsBASICO.data();
       },
       [](TCadastroBASE* b, int n) {
         auto* f = como<TfrmGRUPOsBASICO>(b);
         por(f->dGRUPO, QStringLiteral("G%1").arg(n));
         por(f->dNOME_DO_GRUPO, QStringLiteral("GRUPO %1").arg(n));
       },
       "FGRUPO", "NUM_GRUPO"},
      {"orcamentos",
       [] {
         rShowOrcaEVENTO();
         return frmOrcaEVENTO.data();
       },
       [](TCadastroBASE* b, int) { evento(como<TfrmOrcaEVENTO>(b)); }, "FORCA", "ORCAMENTO", "FORCA"},
      {"pedidos operacionais",
       [] {
         rShowPedidoEVENTO();
         return frmPedidoEVENTO.data();
       },
       [](TCadastroBASE* b, int) {
         auto* f = como<TfrmPedidoEVENTO>(b);
         evento(f);
         por(f->sdRaz_Social, "FESTAS LTDA");
       },
       "FPEDI", "PEDIDO", "FPEDI"},
      {"pedidos de gerencia",
       [] {
         rShowPedidoGERAL();
         return frmPedidoGERAL.data();
       },
       [](TCadastroBASE* b, int) { evento(como<TfrmPedidoGERAL>(b)); }, "FPEDI", "PEDIDO", "FPEDI"},
      {"contas a receber",
       [] {
         rShowReceberSIMPLES();
         return frmReceberSIMPLES.data();
       },
       [](TCadastroBASE* b, int n) {
         auto* f = como<TfrmReceberSIMPLES>(b);
         por(f->dDESCRICAO, QStringLiteral("RECEITA %1").arg(n));
         por(f->dValor, "10,00");
       },
       "FRECEBER", "NUM_RECEITA", nullptr, "DESCRICAO STARTING WITH 'RECEITA'"},
      {"contas a pagar",
       [] {
         rShowPagarSIMPLES();
         return frmPagarSIMPLES.data();
       },
       [](TCadastroBASE* b, int n) {
         auto* f = como<TfrmPagarSIMPLES>(b);
         por(f->dDESCRICAO, QStringLiteral("DESPESA %1").arg(n));
         por(f->dValor, "10,00");
       },
       "FPAGAR", "NUM_DESPESA", nullptr, "DESCRICAO STARTING WITH 'DESPESA'"},
  };
  return lista;
}

class CodigosTest : public SistemaTest {
protected:
  void SetUp() override {
    SistemaTest::SetUp();
    if (HasFatalFailure()) return;
    banco = std::make_unique<BancoDECLARADO>(TabelasCODIGOS, QList<TabelasLIST>{}, QStringLiteral("codigos.fdb"));
    ASSERT_TRUE(banco->ok()) << banco->erro().toStdString();
    iniciar();
    banco->sql("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO) VALUES (7, 'FESTAS LTDA', 'N')");
    banco->sql("INSERT INTO FGRUPO (GRUPO, NOME_DO_GRUPO) VALUES ('LUZ', 'ILUMINACAO')");
    banco->sql("INSERT INTO FEMPRESA (NUM_EMPRESA, ESTOQUENEGATIVO) VALUES (1, 'S')");
  }
  void TearDown() override {
    delete frmGLOBAL.data();
    SistemaTest::TearDown();
    delete fV1.data();
    banco.reset();
  }

  // The program's state as a start leaves it, over the database as it is.
  void iniciar() {
    DataSYS = dtFromQDate(QDate(2018, 3, 1));
    TerminalSYS = QStringLiteral("ESTACAO1");
    TabelasSYS = BancoDECLARADO::catalogo(TabelasCODIGOS);
    servidoresDEteste(banco->arquivo(), kTestUser, kTestPassword);
    for (qint32 s : {0, 1}) {
      QString e;
      ASSERT_TRUE(rConectarSERVIDOR(s, &e)) << e.toStdString();
    }
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
    rInstalarNEGOCIO();
  }
  // The program ends (its windows and state go) and starts again in the same folder.
  void reiniciar() {
    delete frmGLOBAL.data();
    rUTILliberarESTADO();
    delete fV1.data();
    rDesconectarTODOSbancos();
    rUTILprepararESTADO();
    iniciar();
  }

  QStringList mensagens() const {
    QStringList r;
    for (const auto& p : boxes.requests()) r << p.text;
    return r;
  }
  QStringList linhas(const QString& s) const { return banco->linhas(s); }

  // A new record typed into the register opened by its menu routine and saved.
  void novo(const Cadastro& c, int n) {
    TCadastroBASE* f = c.abrir();
    ticks(3);
    ASSERT_TRUE(f);
    f->EpcaBARRA1->rClear();
    c.preencher(f, n);
    boxes.clear();
    ASSERT_TRUE(f->EpcaBARRA1->rSalvar(false, false, false)) << c.nome << ": " << mensagens().join('|').toStdString();
  }
  // The codes stored, in the order the records were saved, past the fixture's own rows
  // (client 7, group LUZ).
  QStringList codigos(const Cadastro& c) const {
    return linhas(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY NUMREGISTRO")
                      .arg(QString::fromLatin1(c.campo), QString::fromLatin1(c.tabela), QString::fromLatin1(c.filtro)))
        .mid(QString(c.tabela) == "FCLIENTE" || QString(c.tabela) == "FGRUPO" ? 1 : 0);
  }

  std::unique_ptr<BancoDECLARADO> banco;
};

}  // namespace

// Two new records in every register and document, the program started again, two more:
// four records, four codes, none empty or repeated; the code entry is on the screen.
TEST_F(CodigosTest, EveryNewRecordGetsANewCodeInEveryRun) {
  for (int rodada = 0; rodada < 2; ++rodada) {
    if (rodada > 0) reiniciar();
    for (const Cadastro& c : cadastros()) {
      SCOPED_TRACE(c.nome);
      for (int i = 0; i < 2; ++i) novo(c, 10 * rodada + i);
      TCadastroBASE* f = c.abrir();
      TDigite* numero = f->EpcaBARRA1->PESQdigite1();
      ASSERT_TRUE(numero);
      EXPECT_TRUE(numero->isVisible() && !numero->ME->visibleRegion().isEmpty()) << "a entrada do código não aparece";
    }
  }
  for (const Cadastro& c : cadastros()) {
    SCOPED_TRACE(c.nome);
    QStringList lidos = codigos(c);
    if (QString(c.tabela) == "FPEDI") continue;  // both orders number fPedi: below
    EXPECT_EQ(lidos.size(), 4) << lidos.join(',').toStdString();
    EXPECT_EQ(QSet<QString>(lidos.begin(), lidos.end()).size(), lidos.size()) << lidos.join(',').toStdString();
    EXPECT_FALSE(lidos.contains("") || lidos.contains("0")) << lidos.join(',').toStdString();
  }
  const QStringList pedidos = linhas("SELECT PEDIDO FROM FPEDI ORDER BY NUMREGISTRO");
  EXPECT_EQ(pedidos.size(), 8) << pedidos.join(',').toStdString();
  EXPECT_EQ(QSet<QString>(pedidos.begin(), pedidos.end()).size(), pedidos.size()) << pedidos.join(',').toStdString();
}

// A register whose record was just saved shows a cleared form: F2 on it, with nothing
// typed, neither asks to confirm nor stores a blank record, and the form closes without
// a question. The company, the clients and the products.
TEST_F(CodigosTest, AClearedRegisterWithNothingTypedStoresNoBlankRecordAndClosesQuietly) {
  const Cadastro empresa{"empresa",
                         [] {
                           rShowEmpresaEVENTOs();
                           return frmEmpresaEVENTOs.data();
                         },
                         [](TCadastroBASE* b, int n) {
                           por(como<TfrmEmpresaEVENTOs>(b)->dRaz_Social, QStringLiteral("LOCADORA %1").arg(n));
                         },
                         "FEMPRESA", "NUM_EMPRESA"};
  QList<Cadastro> lista{empresa};
  for (const Cadastro& c : cadastros())
    if (QString(c.nome) == "clientes" || QString(c.nome) == "produtos") lista << c;
  ASSERT_EQ(lista.size(), 3);
  for (const Cadastro& c : lista) {
    SCOPED_TRACE(c.nome);
    novo(c, 1);
    TCadastroBASE* f = c.abrir();
    const QStringList antes = codigos(c);
    ASSERT_FALSE(antes.isEmpty());
    boxes.clear();
    tecla(f->EpcaBARRA1->PESQdigite1()->ME, Qt::Key_F2);
    ticks(3);
    EXPECT_EQ(mensagens(), QStringList());
    EXPECT_EQ(codigos(c), antes);
    // Cleared by its button, the same.
    f->EpcaBARRA1->rClear();
    EXPECT_FALSE(f->EpcaBARRA1->rSalvar(true, true, true));
    EXPECT_EQ(mensagens(), QStringList());
    EXPECT_EQ(codigos(c), antes);
    // A load that found no record leaves the cleared form, the same; one that found its
    // record and then a clear, the same.
    EXPECT_FALSE(f->EpcaBARRA1->rTABELAsTOcontrols(QStringLiteral("{nenhum}"), QString()));
    EXPECT_FALSE(f->EpcaBARRA1->rSalvar(true, true, true));
    EXPECT_EQ(mensagens(), QStringList());
    EXPECT_EQ(codigos(c), antes);
    const QStringList chaves =
        linhas(QStringLiteral("SELECT IDENTIFICADORUNIVERSAL FROM %1 WHERE %2 ORDER BY NUMREGISTRO DESC")
                   .arg(c.tabela, c.filtro));
    ASSERT_FALSE(chaves.isEmpty());
    EXPECT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols(chaves.first(), QString()));
    EXPECT_FALSE(rFormularioLIMPO(*f->EpcaBARRA1));
    f->EpcaBARRA1->rClear();
    EXPECT_TRUE(rFormularioLIMPO(*f->EpcaBARRA1));
    f->close();
    ticks(3);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(mensagens(), QStringList());
  }
}

// The client register shown inside the quote first and then on its own: its new record
// is still numbered and saved as a client.
TEST_F(CodigosTest, TheClientRegisterShownInTheQuoteSavesClientsOnItsOwn) {
  TfrmOrcaEVENTO* orcamento = static_cast<TfrmOrcaEVENTO*>(cadastros()[6].abrir());
  orcamento->rDockCLIENTE();
  ticks(3);
  novo(cadastros()[0], 1);
  EXPECT_EQ(codigos(cadastros()[0]), QStringList({"8"}));
  // Its restriction box stays the register's, docked before the box named its form.
  EXPECT_EQ(linhas("SELECT COALESCE(RESTRICAO, '') FROM FCLIENTE WHERE NUM_CLIENTE = 8"), QStringList{"N"});
  // Back in the quote, the quote saves as a quote.
  orcamento->rDockCLIENTE();
  ticks(3);
  novo(cadastros()[6], 1);
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FORCA"), QStringList{"1"});
}

// F2 saves the client register opened after the quote, which took the register in
// while it was shown; and F2 on the quote does not save the register held inside it.
TEST_F(CodigosTest, F2SavesTheClientRegisterOpenedAfterTheQuote) {
  TfrmOrcaEVENTO* orcamento = static_cast<TfrmOrcaEVENTO*>(cadastros()[6].abrir());
  orcamento->rDockCLIENTE();
  ticks(3);
  boxes.clear();
  tecla(orcamento->sdNUM_CLIENTE->ME, Qt::Key_F2);
  ticks(3);
  EXPECT_EQ(codigos(cadastros()[0]), QStringList());

  for (int n = 1; n <= 2; ++n) {
    TCadastroBASE* f = cadastros()[0].abrir();
    ticks(3);
    f->EpcaBARRA1->rClear();
    cadastros()[0].preencher(f, n);
    boxes.clear();
    boxes.pushButton(0);  // confirms the data typed
    tecla(como<TfrmClientePFsimples>(f)->dRaz_Social->ME, Qt::Key_F2);
    ticks(3);
    EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE WHERE NUM_CLIENTE <> 7 ORDER BY NUMREGISTRO"),
              n == 1 ? QStringList{"CLIENTE 1"} : QStringList({"CLIENTE 1", "CLIENTE 2"}))
        << mensagens().join('|').toStdString();
    // Back in the quote between the two.
    orcamento->rDockCLIENTE();
    ticks(3);
  }
}

// The documents keep the user who saved them: the plain name after a log-in, nothing
// without one (never the no-user marker).
TEST_F(CodigosTest, DocumentsKeepThePlainUserOrNone) {
  for (const QString& usuario : {SemUSUARIOsys, QStringLiteral("ANA")}) {
    UsuarioSYS = usuario;
    for (const Cadastro& c : cadastros()) {
      if (!c.usuario) continue;
      SCOPED_TRACE(c.nome);
      novo(c, 1);
      const QString esperado = usuario == SemUSUARIOsys ? QString() : usuario;
      EXPECT_EQ(linhas(QStringLiteral("SELECT COALESCE(USUARIO, '') FROM %1 ORDER BY NUMREGISTRO DESC")
                           .arg(QString::fromLatin1(c.usuario)))
                    .value(0),
                esperado);
    }
  }
}

// Every register and document asks before it closes on typing not saved: "NÃO" keeps
// the form and what was typed, "SIM" gives it up and the form comes back as a new
// record on its first page, nothing stored; with nothing typed (the user's name shown
// after a log-in is no typing) it closes without a question. While the program ends it
// never asks.
TEST_F(CodigosTest, EveryRegisterAndDocumentAsksBeforeClosingOnTypingNotSaved) {
  const QString pergunta = QString::fromUtf8(MensagemFECHARsemSALVAR).replace(QStringLiteral("\r\n"), "\n");
  for (const Cadastro& c : cadastros()) {
    SCOPED_TRACE(c.nome);
    const QStringList antes = codigos(c);
    TCadastroBASE* f = c.abrir();
    ticks(3);
    boxes.clear();
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(mensagens(), QStringList()) << "as opened";

    f = c.abrir();
    ticks(3);
    c.preencher(f, 1);
    const QStringList digitado = rRetratoFORMULARIO(f->objectName());
    f->pcCADASTRO->setCurrentWidget(f->tsPESQUISA);
    boxes.pushButton(0);  // NÃO, at the left
    f->close();
    EXPECT_EQ(mensagens(), QStringList{pergunta});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(rRetratoFORMULARIO(f->objectName()), digitado);

    boxes.clear();
    boxes.pushButton(1);  // SIM
    f->close();
    EXPECT_EQ(mensagens(), QStringList{pergunta});
    EXPECT_FALSE(f->isVisible());
    f = c.abrir();
    ticks(3);
    EXPECT_EQ(f->pcCADASTRO->currentIndex(), 0);
    EXPECT_FALSE(rFormularioALTERADO(*f->EpcaBARRA1));
    EXPECT_NE(rRetratoFORMULARIO(f->objectName()), digitado);
    EXPECT_EQ(codigos(c), antes);

    // The program ending closes its forms without a question.
    c.preencher(f, 1);
    boxes.clear();
    IniciouSYS = 0;
    f->close();
    IniciouSYS = SistemaRODANDO;
    EXPECT_EQ(mensagens(), QStringList()) << "while the program ends";
    EXPECT_FALSE(f->isVisible());
    f = c.abrir();
    f->EpcaBARRA1->rClear();
    f->close();
  }
  // With a user logged in the receivable shows the user's name, which nobody typed.
  UsuarioSYS = QStringLiteral("ANA");
  TCadastroBASE* receber = cadastros()[9].abrir();
  ticks(3);
  boxes.clear();
  receber->close();
  EXPECT_EQ(mensagens(), QStringList()) << "a receivable opened after a log-in";
  EXPECT_FALSE(receber->isVisible());
}

// The client register left on its addresses page with an address typed: closing asks,
// and once given up the typing is gone; opened again it shows a new client on its first
// page, the name focused, and the next client saved keeps no address of the one given
// up. A client loaded and left as it was closes quietly and comes back empty.
TEST_F(CodigosTest, AnAddressGivenUpAtTheCloseIsNeverStoredWithTheNextClient) {
  const Cadastro& clientes = cadastros()[0];
  auto* f = como<TfrmClientePFsimples>(clientes.abrir());
  ticks(3);
  f->pcCADASTRO->setCurrentWidget(f->tsENDERECOs);
  TSG* g = f->dsgENDERECO->SG;
  g->setFocus();
  g->rSelecionar(g->rNumCOL("RUA"), g->RowINI);
  g->rSetCELL(g->RowINI, "RUA", "RUA ABANDONADA");
  g->rSetCELL(g->RowINI, "CIDADE", "SANTOS");
  boxes.clear();
  boxes.pushButton(1);  // SIM: give it up
  f->close();
  EXPECT_EQ(mensagens().size(), 1);
  EXPECT_FALSE(f->isVisible());

  f = como<TfrmClientePFsimples>(clientes.abrir());
  ticks(3);
  EXPECT_EQ(f->pcCADASTRO->currentWidget(), f->tsDADOs);
  EXPECT_EQ(f->focusWidget(), f->dRaz_Social->ME);
  EXPECT_EQ(g->rGetCELL(g->RowINI, "RUA").trimmed(), "");
  clientes.preencher(f, 1);
  boxes.clear();
  ASSERT_TRUE(f->EpcaBARRA1->rSalvar(false, false, false)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FENDFISC"), QStringList{"0"});
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE WHERE NUM_CLIENTE <> 7"), QStringList{"CLIENTE 1"});

  // A client loaded and closed as it was: no question, and back as a new client.
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols(
      linhas("SELECT IDENTIFICADORUNIVERSAL FROM FCLIENTE WHERE RAZ_SOCIAL = 'CLIENTE 1'").value(0), QString()));
  EXPECT_EQ(f->dRaz_Social->ME->rTexto().trimmed(), "CLIENTE 1");
  EXPECT_FALSE(rFormularioALTERADO(*f->EpcaBARRA1));
  boxes.clear();
  f->close();
  EXPECT_EQ(mensagens(), QStringList());
  f = como<TfrmClientePFsimples>(clientes.abrir());
  ticks(3);
  EXPECT_EQ(f->dRaz_Social->ME->rTexto().trimmed(), "");
  // Loaded and changed, it asks.
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols(
      linhas("SELECT IDENTIFICADORUNIVERSAL FROM FCLIENTE WHERE RAZ_SOCIAL = 'CLIENTE 1'").value(0), QString()));
  por(f->dRaz_Social, "CLIENTE UM");
  EXPECT_TRUE(rFormularioALTERADO(*f->EpcaBARRA1));
  boxes.clear();
  boxes.pushButton(0);  // NÃO, at the left
  f->close();
  EXPECT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(f->isVisible());
}
