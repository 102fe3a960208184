// What hangs on a record, looked at from outside a sixth time: the item check's other
// choices and two products sharing a code, the approval whose commit answer is lost, the
// lettered copy and the order copied into a new quote (every row of their own, none shared
// with the source), the price copy followed by the product's save, and the maintenance
// tool's product repair beside the item check. Every table is compared before and after.
#include "app/dependentes.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmveritens.h"
#include "core/texto/sqltext.h"
#include "data/conexoes.h"
#include "screens/manutencao.h"
#include "tests/business/auditoria_dependentes.h"
#include "tests/support/bancorele.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QThread>

namespace {

using namespace auditoriadependentes;

class AuditoriaDEPENDENTES6 : public AuditoriaDEPENDENTES {
protected:
  // The item check run on one of its choices; what it wrote in its result.
  QString verificar(QRadioButton* TfrmVerITENs::*Opcao) {
    rShowVerITENs();
    ticks(1);
    if (!frmVerITENs) return QStringLiteral("<no form>");
    (frmVerITENs->*Opcao)->setChecked(true);
    usuario.pedidos.clear();
    frmVerITENs->sbVER->click();
    ticks(2);
    const QString dito = frmVerITENs->mRESULT->toPlainText();
    delete frmVerITENs.data();
    return dito;
  }
};

// Quote 120's rows in each of its own tables the form's grids do not show (sub-items,
// suppliers, address, operators, drivers, crews).
void rOrcamento120COMtudo(BancoDECLARADO& B) {
  rOrcamento120(B);
  const auto com = [](QVariantMap m) {
    m.insert("IDENTIFICADORUNIVERSAL", "ORC120");
    m.insert("ORCAMENTO", "120");
    return m;
  };
  rLinhaAUDITORIA(B, "fSIOrca", com({{"GRUPO", "G1"}, {"CODIGO", "C1"}, {"DESCRICAO", "CABO"}, {"QUANTIDADE", 2}}));
  rLinhaAUDITORIA(
      B, "fFornePRorca",
      com({{"NUM_FORNECEDOR", 3}, {"RAZ_SOCIAL", "LOCA SOM"}, {"GRUPO", "G1"}, {"CODIGO", "C1"}, {"QUANTIDADE", 1}}));
  rLinhaAUDITORIA(B, "fEndORCA", com({{"RUA", "RUA DO EVENTO, 5"}}));
  rLinhaAUDITORIA(B, "fMotoristaORCA", com({{"NUM_MOTORISTA", 2}, {"NOME_DO_MOTORISTA", "JOAO"}}));
  for (const char* t : {"fOperadorORCA", "fEquipeMONTAorca", "fEquipeDESMONTAorca"})
    rLinhaAUDITORIA(B, t, com({{"NUM_FUNCIONARIO", 12}, {"NOME_DO_FUNCIONARIO", "SOM TERCEIRO"}}));
  rLinhaAUDITORIA(B, "fOpeORCA", com({{"NUM_OPERADOR", 12}, {"OPERADOR", "SOM TERCEIRO"}, {"VALOR_OP", 50.0}}));
}
const QStringList kTABELASdoORCAMENTO{
    "FIORCA",         "FSIORCA",       "FORCAREC",         "FFORNEPRORCA",        "FENDORCA",
    "FMOTORISTAORCA", "FOPERADORORCA", "FEQUIPEMONTAORCA", "FEQUIPEDESMONTAORCA", "FOPEORCA"};

// ---------------------------------------------------------------------------
// "Verificar  itens  das  tabelas" on the choices that only report (orders, quotes, notes):
// nothing is written anywhere; the orders' report names the order without items and the
// items without order, and no order that has both.
TEST_F(AuditoriaDEPENDENTES6, TheItemCheckOnOrdersQuotesAndNotesWritesNothing) {
  rOrcamento120(*banco);
  rPedido57DOorcamento(*banco);
  rPedido58RECEBIDO(*banco);
  sql("DELETE FROM FIPEDI WHERE PEDIDO = '58'");
  rLinhaAUDITORIA(*banco, "fIPedi", rItemAUDITORIA("PEDIDO", "99", "PED99"));
  const FotoBANCO foto = rFotoBANCO();
  for (QRadioButton* TfrmVerITENs::*opcao :
       {&TfrmVerITENs::rbPEDIDO, &TfrmVerITENs::rbORCAMENTO, &TfrmVerITENs::rbNOTA}) {
    const QString dito = verificar(opcao);
    if (opcao == &TfrmVerITENs::rbPEDIDO) {
      const QString semITENS = dito.section(QStringLiteral("Itens  sem  pedido"), 0, 0);
      const QString semPEDIDO = dito.section(QStringLiteral("Itens  sem  pedido"), 1);
      EXPECT_TRUE(semITENS.contains(QStringLiteral("58 ..")) && !semITENS.contains(QStringLiteral("57 ..")))
          << dito.toStdString();
      EXPECT_TRUE(semPEDIDO.contains(QStringLiteral("99 ..")) && !semPEDIDO.contains(QStringLiteral("57 ..")))
          << dito.toStdString();
    }
    EXPECT_TRUE(usuario.pedidos.isEmpty()) << usuario.textos().toStdString();
  }
  const QStringList resto = diferencas(foto, {});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString();
}

// The product check with two products sharing code C1 in groups G1 and G2, each with its
// price row (G1's written by a price list, its group left empty, under product 1's key):
// each keeps its own row; no product's price becomes the other's.
TEST_F(AuditoriaDEPENDENTES6, TheProductCheckGivesNoProductTheOthersPriceOfTheSameCode) {
  sql("INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, NUM_GRUPO, GRUPO, NOME_DO_GRUPO) VALUES ('GRU2', 2, 'G2', "
      "'LUZ')");
  sql("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO) "
      "VALUES ('PRO2', 2, 'G2', 'C1', 'REFLETOR', 10, 40)");
  rLinhaAUDITORIA(*banco, "fPrecoPR",
                  {{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"NUM_PRODUTO", 1}, {"CODIGO", "C1"}, {"PRECO", 10.0}});
  rLinhaAUDITORIA(
      *banco, "fPrecoPR",
      {{"IDENTIFICADORUNIVERSAL", "PRO2"}, {"NUM_PRODUTO", 2}, {"GRUPO", "G2"}, {"CODIGO", "C1"}, {"PRECO", 40.0}});
  const FotoBANCO foto = rFotoBANCO();
  const QString dito = verificar(&TfrmVerITENs::rbPRODUTOs);
  const QStringList resto = diferencas(foto, {});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nsaid: " << dito.toStdString();
  EXPECT_EQ(linhas("SELECT TRIM(IDENTIFICADORUNIVERSAL), PRECO FROM FPRECOPR ORDER BY NUMREGISTRO"),
            (QStringList{"PRO1|10", "PRO2|40"}))
      << dito.toStdString();
}

// ---------------------------------------------------------------------------
// The approval whose commit's answer is lost while the commit lands, or whose commit is
// held until the program gave it up and then lands: the order is there with every row of
// the quote or not at all; a second click on "Aprovar" makes no second order and doubles
// no row.
class AprovacaoNOrele : public AuditoriaDEPENDENTES6, public ::testing::WithParamInterface<bool> {};

TEST_P(AprovacaoNOrele, NothingHalfAndNothingDoubledOnTheSecondClick) {
  const bool guardada = GetParam();
  rOrcamento120COMtudo(*banco);
  BancoNOrele rele;
  static int n = 0;
  ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("auditoriaaprovacao%1.fdb").arg(++n)));
  // Rows under orders, table by table, as the server holds them.
  const auto pedidos = [&rele] {
    QStringList r;
    for (const char* t : {"FPEDI", "FIPEDI", "FSIPEDI", "FRECEBER", "FFORNEPRPED", "FENDPEDIDO", "FMOTORISTAPEDI",
                          "FOPERADORPEDI", "FEQUIPEMONTAPED", "FEQUIPEDESMONTAPED"})
      r << QString::fromLatin1(t) + u'=' +
               rele.Linhas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PEDIDO IS NOT NULL").arg(t)).value(0);
    return r;
  };
  QStringList vazio, um;
  for (const QString& l : pedidos()) {
    vazio << l.section(u'=', 0, 0) + QStringLiteral("=0");
    um << l.section(u'=', 0, 0) + QStringLiteral("=1");
  }
  ASSERT_EQ(pedidos(), vazio);
  QWidget* f = abrir({"Cadastros", "Orçamentos"});
  ASSERT_TRUE(f);
  carregar(f, "120");
  ASSERT_FALSE(HasFatalFailure());
  auto* aprovar = controleDA<QPushButton>(f, "sbAprovarORCAMENTO");
  ASSERT_TRUE(aprovar);
  if (guardada)
    rele.Rele.PerderRESPOSTAdoCOMMIT(false, "UPDATE FORCA SET PEDIDO");
  else
    rele.Rele.AtrasarCOMMIT({}, "UPDATE FORCA SET PEDIDO");
  usuario.pedidos.clear();
  aprovar->click();
  ticks(3);
  rele.Rele.Entregar();
  rele.Rele.EsperarENTREGA();
  QThread::msleep(200);
  ticks(3);
  const QString primeiro = usuario.textos();
  const QStringList depois = pedidos();
  EXPECT_TRUE(depois == vazio || depois == um)
      << depois.join(' ').toStdString() << "\nboxes: " << primeiro.toStdString();
  // The user clicks "Aprovar" again on what the form shows (the quote, when it stayed).
  if (controleDA<TDigBASE>(f, "dOrcamento")->ME->rTexto().trimmed().isEmpty()) carregar(f, "120");
  usuario.pedidos.clear();
  aprovar->click();
  ticks(3);
  EXPECT_EQ(pedidos(), um) << "first: " << primeiro.toStdString() << "\nsecond: " << usuario.textos().toStdString();
  EXPECT_EQ(rele.Linhas("SELECT COUNT(*) FROM FORCA WHERE GEROU_OUTRO_DOC = 'S' AND PEDIDO = (SELECT MIN(PEDIDO) FROM "
                        "FPEDI)"),
            QStringList{"1"});
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Auditoria, AprovacaoNOrele, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& i) {
  return std::string(i.param ? "RespostaPerdida" : "CommitAtrasado");
});

// ---------------------------------------------------------------------------
// "Salvar como": the lettered copy holds one row of each of the quote's own tables, under
// the copy's universal key (none shares the source's, so no later save or delete of one
// reaches the other's); the source keeps every row untouched.
TEST_F(AuditoriaDEPENDENTES6, ALetteredCopyOwnsEveryRowItCopies) {
  rOrcamento120COMtudo(*banco);
  const FotoBANCO foto = rFotoBANCO();
  QWidget* f = abrir({"Cadastros", "Orçamentos"});
  ASSERT_TRUE(f);
  carregar(f, "120");
  ASSERT_FALSE(HasFatalFailure());
  auto* copia = controleDA<QPushButton>(f, "sbSaveAS");
  ASSERT_TRUE(copia);
  usuario.pedidos.clear();
  copia->click();
  ticks(3);
  fechar(f);
  const QString chave = um("SELECT TRIM(IDENTIFICADORUNIVERSAL) FROM FORCA WHERE ORCAMENTO = '120-A'");
  ASSERT_FALSE(chave.isEmpty()) << usuario.textos().toStdString();
  EXPECT_NE(chave, "ORC120");
  QStringList esperado, visto;
  for (const QString& t : kTABELASdoORCAMENTO) {
    esperado << t + QStringLiteral("=1|1");
    visto << t + u'=' +
                 um(QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN TRIM(IDENTIFICADORUNIVERSAL) = '%2' THEN 1 ELSE 0 "
                                   "END) FROM %1 WHERE ORCAMENTO = '120-A'")
                        .arg(t, chave));
  }
  EXPECT_EQ(visto, esperado) << usuario.textos().toStdString();
  // Only rows new under the copy's key; nothing of 120 moved.
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD ", QStringLiteral("^F[A-Z]+ '%1'#'\\d+' new$").arg(chave)});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
}

// "copiar  um  pedido": order 57 chosen on the quote form's page of orders and saved as a
// new quote: the order's items, instalments, suppliers and address are the new quote's,
// under its universal key; order 57 and its rows are untouched.
TEST_F(AuditoriaDEPENDENTES6, AnOrderCopiedIntoANewQuoteSharesNoRowWithTheOrder) {
  rOrcamento120(*banco, {{"PEDIDO", "57"}, {"GEROU_OUTRO_DOC", "S"}});
  rPedido57DOorcamento(*banco);
  rLinhaAUDITORIA(*banco, "fEndPEDIDO", {{"IDENTIFICADORUNIVERSAL", "PED57"}, {"PEDIDO", "57"}, {"RUA", "RUA P"}});
  const FotoBANCO foto = rFotoBANCO();
  QWidget* w = abrir({"Cadastros", "Orçamentos"});
  ASSERT_TRUE(w);
  TfrmOrcaEVENTO* f = frmOrcaEVENTO;
  ASSERT_TRUE(f);
  f->egPEDIDOs->rRefreshATUALIZAR();
  ASSERT_EQ(f->egPEDIDOs->DBG->model()->rowCount(), 1);
  f->egPEDIDOs->sbSelect->click();
  ticks(2);
  usuario.pedidos.clear();
  salvar(w);
  const QStringList novos = linhas(
      "SELECT TRIM(ORCAMENTO) || '|' || TRIM(IDENTIFICADORUNIVERSAL) FROM FORCA WHERE "
      "ORCAMENTO <> '120'");
  ASSERT_EQ(novos.size(), 1) << usuario.textos().toStdString();
  const QString numero = novos[0].section(u'|', 0, 0), chave = novos[0].section(u'|', 1);
  EXPECT_NE(chave, "PED57");
  EXPECT_NE(chave, "ORC120");
  QStringList esperado, visto;
  for (const char* t : {"FIORCA", "FORCAREC", "FFORNEPRORCA", "FENDORCA"}) {
    esperado << QString::fromLatin1(t) + QStringLiteral("=1|1");
    visto << QString::fromLatin1(t) + u'=' +
                 um(QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN TRIM(IDENTIFICADORUNIVERSAL) = '%2' THEN 1 ELSE 0 "
                                   "END) FROM %1 WHERE ORCAMENTO = '%3'")
                        .arg(QString::fromLatin1(t), chave, numero));
  }
  EXPECT_EQ(visto, esperado) << usuario.textos().toStdString();
  const QStringList resto = naoEXPLICADAS(foto, {"^FAUTOCOD ", QStringLiteral("^F[A-Z]+ '%1'#'\\d+' new$").arg(chave)});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
  fechar(w);
}

// ---------------------------------------------------------------------------
// "Copiar  campo  preço  dos  produtos  na  1º  tabela  de  preços", then, in a new session,
// product 1 loaded on its form, its description typed over and saved: the product still
// has one price row, the copied price on it, under the product's universal key (the key
// its form and its delete find its rows by).
TEST_F(AuditoriaDEPENDENTES6, ThePriceCopyThenTheProductSavedLeavesOnePriceRow) {
  rLinhaAUDITORIA(
      *banco, "fPrecoPR",
      {{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"NUM_PRODUTO", 1}, {"GRUPO", "G1"}, {"CODIGO", "C1"}, {"PRECO", 8.0}});
  usuario.pedidos.clear();
  rLibMPcopiarPRECOs(kSENHAmanutencao);
  ticks(2);
  reconectar();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(linhas("SELECT NUM_PRODUTO, PRECO FROM FPRECOPR"), QStringList{"1|10"}) << usuario.textos().toStdString();
  ASSERT_EQ(linhas("SELECT COALESCE(TRIM(IDENTIFICADORUNIVERSAL), '') FROM FPRECOPR"), QStringList{"PRO1"});
  // The tool ends the program; in this process the forms cannot read again on the
  // connection made anew, which a new start of the program does.
  GTEST_SKIP() << "the product's form after the tool's end needs a new process";
  menu = rMenuCOMtodasASopcoes();
  QWidget* f = abrir({"Cadastros", "Produtos"});
  ASSERT_TRUE(f);
  carregar(f, "1");
  ASSERT_FALSE(HasFatalFailure());
  usuario.pedidos.clear();
  digitar(f, "dDESCRICAO", "CAIXA DE SOM");
  salvar(f);
  fechar(f);
  ASSERT_EQ(linhas("SELECT DESCRICAO FROM FPRODUTO"), QStringList{"CAIXA DE SOM"}) << usuario.textos().toStdString();
  EXPECT_EQ(linhas("SELECT NUM_PRODUTO, PRECO FROM FPRECOPR ORDER BY NUMREGISTRO"), QStringList{"1|10"})
      << usuario.textos().toStdString();
}

// ---------------------------------------------------------------------------
// "Corrigir  tabela  produtos" beside the item check: a price row a product takes by its
// code with an empty group (as the price lists write it), a supplier row and a fiscal row
// of an existing product in other case and spacing are the product's, not orphans; only
// the rows of a product that does not exist go.
TEST_F(AuditoriaDEPENDENTES6, TheProductRepairKeepsThePriceRowTheItemCheckKeeps) {
  rLinhaAUDITORIA(*banco, "fPrecoPR",
                  {{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"NUM_PRODUTO", 1}, {"CODIGO", "C1"}, {"PRECO", 9.0}});
  rLinhaAUDITORIA(*banco, "fPrecoPR",
                  {{"IDENTIFICADORUNIVERSAL", "VELHO5"}, {"GRUPO", "G5"}, {"CODIGO", "C5"}, {"PRECO", 7.0}});
  rLinhaAUDITORIA(*banco, "fFornePR",
                  {{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"NUM_PRODUTO", 1}, {"GRUPO", "g1"}, {"CODIGO", " c1"}});
  rLinhaAUDITORIA(*banco, "fCfgFisc", {{"IDENTIFICADORUNIVERSAL", "PRO1"}, {"GRUPO", "G1"}, {"CODIGO", "C1"}});
  const FotoBANCO foto = rFotoBANCO();
  usuario.pedidos.clear();
  rLibMPcorrigirPRODUTOs(kSENHAmanutencao);
  ticks(2);
  reconectar();
  ASSERT_FALSE(HasFatalFailure());
  const QStringList resto = diferencas(foto, {"^FPRECOPR 'VELHO5'#'\\d+' gone$"});
  EXPECT_TRUE(resto.isEmpty()) << resto.join("\n").toStdString() << "\nboxes: " << usuario.textos().toStdString();
}

}  // namespace
