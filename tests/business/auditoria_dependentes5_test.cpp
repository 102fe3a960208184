// What hangs on a record, looked at from outside a fifth time: a renumbering whose commit
// answer is lost or whose commit fails, the quote's approval into an order, the
// maintenance tool's product check and price copy, and an order renumbered on another
// workstation while this one has it loaded. Every table is compared before and after.
#include "app/dependentes.h"
#include "business/documentos/tfrmveritens.h"
#include "core/texto/sqltext.h"
#include "data/conexoes.h"
#include "screens/manutencao.h"
#include "tests/business/auditoria_dependentes.h"
#include "tests/support/bancorele.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>

namespace {

using namespace auditoriadependentes;

class AuditoriaDEPENDENTES5 : public AuditoriaDEPENDENTES {
protected:
  // Tables (having the column) holding the value there, read on that connection.
  QStringList comVALORem(const QSqlDatabase& Db, const QString& Coluna, const QString& Valor) const {
    QStringList r;
    for (const TabelasLIST& t : std::as_const(TabelasSYS)) {
      if (!rUTILcampoEXISTE(t.Tabela, Coluna)) continue;
      const QString n =
          rLinhasSQL(Db,
                     QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'").arg(t.Tabela.toUpper(), Coluna, Valor))
              .value(0);
      if (n != QLatin1String("0")) r << t.Tabela.toUpper() + u'=' + n;
    }
    r.sort();
    return r;
  }
  // Quote 120 approved on its form; the order's number, empty when none was made.
  QString aprovar120() {
    QWidget* f = abrir({"Cadastros", "Orçamentos"});
    if (!f) return {};
    carregar(f, "120");
    if (HasFatalFailure()) return {};
    auto* aprovar = controleDA<QPushButton>(f, "sbAprovarORCAMENTO");
    if (!aprovar) return {};
    usuario.pedidos.clear();
    aprovar->click();
    ticks(3);
    fechar(f);
    return um("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120'").trimmed();
  }
};

// ---------------------------------------------------------------------------
// A renumbering (order, client, product code) whose commit's answer is lost while the
// commit lands, or whose commit is held until the program has given it up: every hanging
// row is under the new value or every one under the old; the user is told failure only
// when nothing landed; the same save clicked again leaves each row once, under the new
// value.
struct RenumeroNOrele {
  const char* Nome;
  QStringList Menu;
  const char* Carregar;
  const char* Entrada;
  const char* Coluna;
  const char* Antes;
  const char* Depois;
  const char* Escrita;          // the statement after which the commit is the renumbering's own
  QStringList Proprias;         // the form's own tables: whatever its save writes there
  bool Guardada;                // the answer lost, the commit kept; or the commit held until given up
  const char* Falha = nullptr;  // a known fault: skipped with these words
};
std::ostream& operator<<(std::ostream& o, const RenumeroNOrele& c) { return o << c.Nome; }

const QList<RenumeroNOrele>& rRenumerosNOrele() {
  static const QList<RenumeroNOrele> casos = [] {
    const QList<RenumeroNOrele> base{
        {"Pedido",
         {"Cadastros", "Gerencia de pedidos"},
         "57",
         "dPEDIDO",
         "PEDIDO",
         "57",
         "570",
         "UPDATE FIPEDI",
         {"FPEDI", "FPAGAR"},
         true},
        {"Cliente",
         {"Cadastros", "CLIENTES"},
         "7",
         "dNUM_Cliente",
         "NUM_CLIENTE",
         "7",
         "70",
         "UPDATE FIPEDI",
         {"FCLIENTE"},
         true},
        {"CodigoDoProduto",
         {"Cadastros", "Produtos"},
         "1",
         "dCODIGO",
         "CODIGO",
         "C1",
         "C9",
         "UPDATE FIPEDI",
         {"FPRODUTO", "FFOTOPR", "FPRECOPR"},
         true},
    };
    QList<RenumeroNOrele> r;
    for (RenumeroNOrele c : base) {
      r << c;
      c.Guardada = false;
      r << c;
    }
    return r;
  }();
  return casos;
}

class RenumeroCOMcommitPERDIDO : public AuditoriaDEPENDENTES5, public ::testing::WithParamInterface<RenumeroNOrele> {
protected:
  // The hanging tables holding the value (the form's own left out).
  QStringList pendentes(const QSqlDatabase& Db, const char* Valor) const {
    QStringList r = comVALORem(Db, GetParam().Coluna, Valor);
    const QStringList proprias = GetParam().Proprias;
    r.removeIf([&proprias](const QString& t) { return proprias.contains(t.section(u'=', 0, 0)); });
    return r;
  }
};

TEST_P(RenumeroCOMcommitPERDIDO, EveryRowMovesOrNoneAndTheNextClickDoublesNothing) {
  const RenumeroNOrele& c = GetParam();
  if (c.Falha) GTEST_SKIP() << c.Falha;
  const QStringList falhou{"NÃO FOI POSSIVEL", "NADA FOI", "TENTE NOVAMENTE", "NÃO RESPONDEU"};
  rOrcamento120(*banco);
  rMotorista2DOpedido57(*banco);
  rLinhaAUDITORIA(*banco, "fSubRECEBER",
                  {{"IDENTIFICADORUNIVERSAL", "PED57"},
                   {"PEDIDO", "57"},
                   {"PARCELA", "57-1"},
                   {"NUM_CLIENTE", 7},
                   {"RECEBIDO", "S"},
                   {"VALOR", 5.0}});
  BancoNOrele rele;
  static int n = 0;
  ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("auditoriarenumero%1.fdb").arg(++n)));
  const QStringList antes = pendentes(rele.Direta(), c.Antes);
  ASSERT_FALSE(antes.isEmpty());
  ASSERT_EQ(pendentes(rele.Direta(), c.Depois), QStringList{});
  QWidget* f = abrir(c.Menu);
  ASSERT_TRUE(f);
  carregar(f, c.Carregar);
  ASSERT_FALSE(HasFatalFailure());
  digitar(f, c.Entrada, c.Depois);
  if (c.Guardada)
    rele.Rele.PerderRESPOSTAdoCOMMIT(false, c.Escrita);
  else
    rele.Rele.AtrasarCOMMIT({}, c.Escrita);
  usuario.pedidos.clear();
  salvar(f);
  rele.Rele.Entregar();
  rele.Rele.EsperarENTREGA();
  QThread::msleep(200);
  ticks(3);
  const QString dito = usuario.textos();
  const QStringList velhos = pendentes(rele.Direta(), c.Antes);
  const QStringList novos = pendentes(rele.Direta(), c.Depois);
  const bool moveu = velhos.isEmpty();
  EXPECT_TRUE((velhos == antes && novos.isEmpty()) || (moveu && novos == antes))
      << "under the old value: " << velhos.join(' ').toStdString()
      << "\nunder the new value: " << novos.join(' ').toStdString() << "\nboxes: " << dito.toStdString();
  bool disseFALHA = false;
  for (const QString& t : falhou) disseFALHA = disseFALHA || dito.contains(t);
  EXPECT_EQ(disseFALHA, !moveu) << dito.toStdString();
  // The user clicks the save again.
  usuario.pedidos.clear();
  salvar(f);
  ticks(2);
  EXPECT_EQ(pendentes(rele.Direta(), c.Antes), QStringList{}) << usuario.textos().toStdString();
  EXPECT_EQ(pendentes(rele.Direta(), c.Depois), antes) << usuario.textos().toStdString();
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, RenumeroCOMcommitPERDIDO, ::testing::ValuesIn(rRenumerosNOrele()),
                         [](const ::testing::TestParamInfo<RenumeroNOrele>& i) {
                           return std::string(i.param.Nome) + (i.param.Guardada ? "CommitGuardado" : "CommitPerdido");
                         });

// ---------------------------------------------------------------------------
// The approval makes an order of every row the quote owns: each of the quote's tables,
// holding one row, gives one row under the new order; the quote keeps its rows and is
// marked with the order's number.
struct AprovacaoTABELA {
  const char* Nome;
  const char* Origem;   // the quote's table
  const char* Destino;  // the order's
  QVariantMap Linha;
  const char* Falha = nullptr;  // a known fault: skipped with these words
};
std::ostream& operator<<(std::ostream& o, const AprovacaoTABELA& c) { return o << c.Nome; }

const QList<AprovacaoTABELA>& rAprovacoes() {
  static const QList<AprovacaoTABELA> casos{
      {"Itens", "fIOrca", "fIPedi", {}},
      {"Parcelas", "fOrcaREC", "fReceber", {}},
      {"Subitens", "fSIOrca", "fSIPedi", {{"GRUPO", "G1"}, {"CODIGO", "C1"}, {"DESCRICAO", "CABO"}, {"QUANTIDADE", 2}}},
      {"Fornecedores",
       "fFornePRorca",
       "fFornePRped",
       {{"NUM_FORNECEDOR", 3}, {"RAZ_SOCIAL", "LOCA SOM"}, {"GRUPO", "G1"}, {"CODIGO", "C1"}, {"QUANTIDADE", 1}}},
      {"Endereco", "fEndORCA", "fEndPEDIDO", {{"RUA", "RUA DO EVENTO, 5"}}},
      {"Operadores", "fOperadorORCA", "fOperadorPEDI", {{"NUM_FUNCIONARIO", 12}, {"NOME_DO_FUNCIONARIO", "SOM"}}},
      {"Motoristas", "fMotoristaORCA", "fMotoristaPEDI", {{"NUM_MOTORISTA", 2}, {"NOME_DO_MOTORISTA", "JOAO"}}},
      {"Montagem", "fEquipeMONTAorca", "fEquipeMONTAped", {{"NUM_FUNCIONARIO", 12}, {"NOME_DO_FUNCIONARIO", "SOM"}}},
      {"Desmontagem",
       "fEquipeDESMONTAorca",
       "fEquipeDESMONTAped",
       {{"NUM_FUNCIONARIO", 12}, {"NOME_DO_FUNCIONARIO", "SOM"}}},
  };
  return casos;
}

class AprovacaoCOPIA : public AuditoriaDEPENDENTES5, public ::testing::WithParamInterface<AprovacaoTABELA> {};

TEST_P(AprovacaoCOPIA, EachRowOfTheQuoteIsCopiedUnderTheNewOrder) {
  const AprovacaoTABELA& c = GetParam();
  if (c.Falha) GTEST_SKIP() << c.Falha;
  rOrcamento120(*banco);
  const QString origem = QString::fromLatin1(c.Origem).toUpper(), destino = QString::fromLatin1(c.Destino).toUpper();
  if (!c.Linha.isEmpty()) {
    QVariantMap l = c.Linha;
    l.insert("IDENTIFICADORUNIVERSAL", "ORC120");
    l.insert("ORCAMENTO", "120");
    rLinhaAUDITORIA(*banco, c.Origem, l);
  }
  ASSERT_EQ(um(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ORCAMENTO = '120'").arg(origem)), "1");
  const FotoBANCO foto = rFotoBANCO();
  const QString pedido = aprovar120();
  ASSERT_FALSE(pedido.isEmpty()) << usuario.textos().toStdString();
  EXPECT_EQ(um(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PEDIDO = '%2'").arg(destino, pedido)), "1")
      << usuario.textos().toStdString();
  EXPECT_EQ(linhas("SELECT GEROU_OUTRO_DOC FROM FORCA WHERE ORCAMENTO = '120'"), QStringList{"S"});
  // The quote's rows stay; the order's are new; the quote's row is marked.
  const QStringList resto =
      naoEXPLICADAS(foto, {"^FAUTOCOD ", "^FORCA .* (PEDIDO|GEROU_OUTRO_DOC): ", "^FPEDI .* new$", "^FIPEDI .* new$",
                           "^FRECEBER .* new$", QStringLiteral("^%1 .* new$").arg(destino)});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Auditoria, AprovacaoCOPIA, ::testing::ValuesIn(rAprovacoes()),
                         [](const ::testing::TestParamInfo<AprovacaoTABELA>& i) { return std::string(i.param.Nome); });

// Approval when the order number the counter gives is taken: the order under it keeps
// every row; the new order takes another number, with the quote's rows.
TEST_F(AuditoriaDEPENDENTES5, AnApprovalWhoseNumberIsTakenLeavesThatOrderAlone) {
  rOrcamento120(*banco);
  for (const char* n : {"1", "2"}) {
    const QString u = QStringLiteral("PED") + n;
    rLinhaAUDITORIA(*banco, "fPedi", rCabecalhoAUDITORIA("PEDIDO", n, u));
    rLinhaAUDITORIA(*banco, "fIPedi", rItemAUDITORIA("PEDIDO", n, u));
  }
  const QStringList donos = linhas("SELECT PEDIDO, IDENTIFICADORUNIVERSAL FROM FIPEDI ORDER BY PEDIDO");
  const FotoBANCO foto = rFotoBANCO();
  const QString pedido = aprovar120();
  ASSERT_FALSE(pedido.isEmpty()) << usuario.textos().toStdString();
  EXPECT_NE(pedido, "1");
  EXPECT_NE(pedido, "2");
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FPEDI WHERE PEDIDO = '%1'").arg(pedido)), QStringList{"1"});
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FIPEDI WHERE PEDIDO = '%1'").arg(pedido)), QStringList{"1"});
  EXPECT_EQ(linhas(QStringLiteral("SELECT PARCELA FROM FRECEBER WHERE PEDIDO = '%1'").arg(pedido)),
            QStringList{pedido + "-1"});
  QStringList depois = linhas(
      "SELECT PEDIDO, IDENTIFICADORUNIVERSAL FROM FIPEDI WHERE PEDIDO IN ('1', '2') ORDER BY "
      "PEDIDO");
  EXPECT_EQ(depois, donos);
  const QStringList resto =
      naoEXPLICADAS(foto, {"^FAUTOCOD ", "^FORCA .* (PEDIDO|GEROU_OUTRO_DOC): ", "^(FPEDI|FIPEDI|FRECEBER) .* new$"});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
}

// ---------------------------------------------------------------------------
// "Verificar  itens  das  tabelas", products: each product's price and fiscal rows are
// linked to it and the price rows of no product go. A price row the product owns by its
// code (its group left empty, as the price lists write it) is the product's: it is linked
// and stays; only the row of a product that does not exist goes.
TEST_F(AuditoriaDEPENDENTES5, TheProductCheckKeepsEveryRowOfAnExistingProduct) {
  rLinhaAUDITORIA(*banco, "fPrecoPR",
                  {{"IDENTIFICADORUNIVERSAL", "VELHO1"}, {"NUM_PRODUTO", 1}, {"CODIGO", "C1"}, {"PRECO", 9.0}});
  rLinhaAUDITORIA(*banco, "fPrecoPR",
                  {{"IDENTIFICADORUNIVERSAL", "VELHO5"}, {"GRUPO", "G5"}, {"CODIGO", "C5"}, {"PRECO", 7.0}});
  rLinhaAUDITORIA(*banco, "fCfgFisc", {{"IDENTIFICADORUNIVERSAL", "VELHOF"}, {"GRUPO", "G1"}, {"CODIGO", "C1"}});
  const FotoBANCO foto = rFotoBANCO();
  rShowVerITENs();
  ticks(1);
  ASSERT_TRUE(frmVerITENs);
  frmVerITENs->rbPRODUTOs->setChecked(true);
  usuario.pedidos.clear();
  frmVerITENs->sbVER->click();
  ticks(2);
  const QString dito = frmVerITENs->mRESULT->toPlainText();
  delete frmVerITENs.data();
  // A row linked takes the product's universal key, by which the picture names rows: it
  // shows as gone under its old key and new under the product's, its record number kept.
  const QStringList resto =
      diferencas(foto, {"^FPRECOPR 'VELHO5'#'\\d+' gone$", "^FPRECOPR 'VELHO1'#'1' gone$", "^FPRECOPR 'PRO1'#'1' new$",
                        "^FCFGFISC 'VELHOF'#'1' gone$", "^FCFGFISC 'PRO1'#'1' new$"});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nresult: " << dito.toStdString();
  EXPECT_EQ(linhas("SELECT TRIM(IDENTIFICADORUNIVERSAL), TRIM(CODIGO), PRECO FROM FPRECOPR"), QStringList{"PRO1|C1|9"});
}

// "Copiar  campo  preço  dos  produtos  na  1º  tabela  de  preços": each product has one
// price row afterwards, with its price; none of the rows before is left beside it.
TEST_F(AuditoriaDEPENDENTES5, ThePriceCopyLeavesOnePriceRowForEachProduct) {
  sql("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO) "
      "VALUES ('PRO2', 2, 'G1', 'C2', 'MESA', 10, 4)");
  for (const char* u : {"PRO1", "PRO1B"})
    rLinhaAUDITORIA(
        *banco, "fPrecoPR",
        {{"IDENTIFICADORUNIVERSAL", u}, {"NUM_PRODUTO", 1}, {"GRUPO", "G1"}, {"CODIGO", "C1"}, {"PRECO", 8.0}});
  usuario.pedidos.clear();
  rLibMPcopiarPRECOs(kSENHAmanutencao);
  ticks(2);
  // The tool ends the program; the next session connects again.
  QString erro;
  for (qint32 s : {0, 1}) ASSERT_TRUE(rConectarSERVIDOR(s, &erro)) << erro.toStdString();
  EXPECT_EQ(linhas("SELECT NUM_PRODUTO, TRIM(CODIGO), PRECO FROM FPRECOPR ORDER BY NUM_PRODUTO"),
            (QStringList{"1|C1|10", "2|C2|4"}))
      << usuario.textos().toStdString();
  EXPECT_EQ(linhas("SELECT DISTINCT PRECO FROM FPRODUTO"), QStringList{"0"});
}

// ---------------------------------------------------------------------------
// Order 57 loaded in "Gerencia de pedidos"; another workstation renumbers it 570 (every
// row of it with it). This one then saves the order it shows: 57 does not come back, and
// 570's rows are neither doubled nor left without their order.
TEST_F(AuditoriaDEPENDENTES5, AnOrderRenumberedOnAnotherWorkstationIsNotBroughtBackBySaving) {
  rOrcamento120(*banco, {{"PEDIDO", "57"}, {"GEROU_OUTRO_DOC", "S"}});
  rMotorista2DOpedido57(*banco);
  QWidget* f = abrir({"Cadastros", "Gerencia de pedidos"});
  ASSERT_TRUE(f);
  carregar(f, "57");
  ASSERT_FALSE(HasFatalFailure());
  {
    QSqlDatabase outra = QSqlDatabase::cloneDatabase(rConexaoSERVIDOR(1), QStringLiteral("outraESTACAOaud5"));
    ASSERT_TRUE(outra.open());
    QSqlQuery q(outra);
    for (const char* t : {"FPEDI", "FIPEDI", "FFORNEPRPED", "FMOTORISTAPEDI", "FORCA"})
      ASSERT_TRUE(q.exec(QStringLiteral("UPDATE %1 SET PEDIDO = '570' WHERE PEDIDO = '57'").arg(t))) << t;
    ASSERT_TRUE(q.exec("UPDATE FRECEBER SET PEDIDO = '570', PARCELA = '570-1' WHERE PEDIDO = '57'"));
    outra.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("outraESTACAOaud5"));
  const QStringList seus = comVALOR("PEDIDO", "570");
  const FotoBANCO foto = rFotoBANCO();
  usuario.pedidos.clear();
  digitar(f, "dPEDIDO", "57");
  salvar(f);
  EXPECT_EQ(comVALOR("PEDIDO", "57"), QStringList{}) << usuario.textos().toStdString();
  EXPECT_EQ(comVALOR("PEDIDO", "570"), seus) << usuario.textos().toStdString();
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD "});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
  fechar(f);
}

}  // namespace
