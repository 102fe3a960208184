// The staff register: each save mirrors the person into the list its job title names,
// a delete removes that row, the salary line keeps its decimals, and the manager is
// chosen among the staff.
#include "business/cadastros/tfrmfuncionarioscomfoto.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tcomboselectmf.h"
#include "entry/combos/tcb.h"
#include "entry/combos/tdigcombo.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "core/texto/convert.h"
#include "tests/business/cadastros_fixture.h"
#include "tests/support/outraestacao.h"

#include <QToolButton>

namespace {

class Pessoal : public CadastrosTest {
protected:
  void SetUp() override {
    CadastrosTest::SetUp();
    if (HasFatalFailure()) return;
    rShowFUNCIONARIOScomFOTO();
    f = frmFUNCIONARIOScomFOTO;
    ticks(3);
  }
  // A person typed in and saved; a manager given is the item chosen in the staff list.
  bool pessoa(const QString& numero, const QString& nome, const QString& cargo, const QString& comissao = {},
              const QString& gerente = {}) {
    f->EpcaBARRA1->rClear();
    por(f->dNUM_FUNCIONARIO, numero);
    por(f->dNOME, nome);
    por(f->dFONE, "1111");
    por(f->dCELULAR, "9999");
    documentos(numero);
    f->findChild<TDigite*>("dDATA_DE_NASCIMENTO")->ME->rSet("01/02/1990");
    f->dcCARGO->CB->setCurrentText(cargo);
    TSG* s = f->dsgSALARIO->SG;
    if (!comissao.isEmpty()) s->rSetCELL(s->RowINI, "COMISSAO_VENDEDOR", comissao);
    if (!gerente.isEmpty()) {
      TComboSELECTmf* g = gerencia();
      if (!g) return false;
      g->CB->showPopup();
      const int i = g->CB->findText(gerente);
      g->CB->hidePopup();
      EXPECT_GE(i, 0) << g->CB->count();
      g->CB->setCurrentIndex(i);
      emit g->CB->activated(i);
    }
    const bool ok = salvar(f->EpcaBARRA1);
    EXPECT_TRUE(ok) << mensagens().join('|').toStdString();
    return ok;
  }
  // CPF and RG are further keys of a person: each needs a value.
  void documentos(const QString& numero) {
    por(f->findChild<TDigite*>("dCPF"), "CPF" + numero);
    por(f->findChild<TDigite*>("dRG"), "RG" + numero);
  }
  TComboSELECTmf* gerencia() const {
    auto* g = f->findChild<TComboSELECTmf*>("csmfGERENCIADOPOR");
    EXPECT_TRUE(g);
    return g;
  }
  TfrmFUNCIONARIOScomFOTO* f = nullptr;
};

}  // namespace

TEST_F(Pessoal, TheJobTitleNamesTheMirrorTable) {
  struct Caso {
    const char* cargo;
    const char* tabela;
  } casos[] = {{"VENDEDOR(a)", "fVended"},
               {"vendedora", "fVended"},
               {"GERENTE DE VENDAS", "fVended"},
               {"GERENTE MOTORISTA", "fVended"},
               {"MOTORISTA", "fMotorista"},
               {"DJ", "fEquipe"},
               {"", "fEquipe"}};
  for (const Caso& c : casos)
    EXPECT_EQ(TfrmFUNCIONARIOScomFOTO::rTabelaDOcargo(QString::fromUtf8(c.cargo)), c.tabela) << c.cargo;
}

TEST_F(Pessoal, SavesWriteAndUpdateTheMirrorRowsAndADeleteRemovesIt) {
  ASSERT_TRUE(pessoa("12", "ANA", "VENDEDOR(a)", "3,00"));
  EXPECT_EQ(linhas("SELECT NUM_VENDEDOR, VENDEDOR, COMISSAO_VENDEDOR FROM FVENDED"), QStringList({"12|ANA|3"}));
  buscar(f->dNUM_FUNCIONARIO, "12");
  EXPECT_EQ(f->dsgSALARIO->SG->rGetCELL(f->dsgSALARIO->SG->RowINI, "COMISSAO_VENDEDOR"), "3,00");
  f->dsgSALARIO->SG->rSetCELL(f->dsgSALARIO->SG->RowINI, "COMISSAO_VENDEDOR", "4,00");
  ASSERT_TRUE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(linhas("SELECT NUM_VENDEDOR, VENDEDOR, COMISSAO_VENDEDOR FROM FVENDED"), QStringList({"12|ANA|4"}));

  ASSERT_TRUE(pessoa("13", "BETO", "DJ"));
  ASSERT_TRUE(pessoa("14", "CAIO", "MOTORISTA"));
  EXPECT_EQ(linhas("SELECT NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO, FONE, CELULAR FROM FEQUIPE"),
            QStringList({"13|BETO|1111|9999"}));
  EXPECT_EQ(linhas("SELECT NUM_MOTORISTA, NOME_DO_MOTORISTA, FONE, CELULAR FROM FMOTORISTA"),
            QStringList({"14|CAIO|1111|9999"}));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FVENDED"), QStringList({"1"}));

  // A new title keeps the row written under the old one.
  buscar(f->dNUM_FUNCIONARIO, "13");
  f->dcCARGO->CB->setCurrentText("MOTORISTA");
  ASSERT_TRUE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(linhas("SELECT NUM_FUNCIONARIO FROM FEQUIPE"), QStringList({"13"}));
  EXPECT_EQ(linhas("SELECT NUM_MOTORISTA FROM FMOTORISTA ORDER BY NUM_MOTORISTA"), QStringList({"13", "14"}));

  // Deleting a manager removes the manager's row.
  ASSERT_TRUE(pessoa("15", "DORA", "GERENTE OPERACIONAL"));
  EXPECT_EQ(linhas("SELECT NUM_VENDEDOR FROM FVENDED ORDER BY NUM_VENDEDOR"), QStringList({"12", "15"}));
  buscar(f->dNUM_FUNCIONARIO, "15");
  boxes.pushButton(0);
  f->EpcaBARRA1->sbEXCLUIRClick();
  EXPECT_EQ(linhas("SELECT NUM_FUNCIONARIO FROM FPESSOAS WHERE NUM_FUNCIONARIO = 15"), QStringList());
  EXPECT_EQ(linhas("SELECT NUM_VENDEDOR FROM FVENDED"), QStringList({"12"}));
}

// A driver's and a crew member's phones as long as the person's row keeps them are
// kept whole in their list rows too. Before, the lists kept 23 characters of them.
TEST_F(Pessoal, ThePhonesAreKeptWholeInTheListRows) {
  const QString fone = QStringLiteral("(19) 3232-4545 RAMAL 210 OU 211 SALA"), celular = fone.right(26) + "0123456789";
  ASSERT_EQ(fone.size(), 36);
  ASSERT_EQ(celular.size(), 36);
  const struct {
    const char* numero;
    const char* cargo;
    const char* lista;
  } casos[] = {{"21", "MOTORISTA", "SELECT FONE, CELULAR FROM FMOTORISTA WHERE NUM_MOTORISTA = 21"},
               {"22", "DJ", "SELECT FONE, CELULAR FROM FEQUIPE WHERE NUM_FUNCIONARIO = 22"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cargo);
    f->EpcaBARRA1->rClear();
    por(f->dNUM_FUNCIONARIO, c.numero);
    por(f->dNOME, "ANA");
    documentos(c.numero);
    f->findChild<TDigite*>("dDATA_DE_NASCIMENTO")->ME->rSet("01/02/1990");
    f->dcCARGO->CB->setCurrentText(c.cargo);
    por(f->dFONE, fone);
    por(f->dCELULAR, celular);
    ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
    const QStringList pessoa =
        linhas(QStringLiteral("SELECT FONE, CELULAR FROM FPESSOAS WHERE NUM_FUNCIONARIO = %1").arg(c.numero));
    EXPECT_EQ(pessoa, QStringList{fone + u'|' + celular});
    EXPECT_EQ(linhas(c.lista), pessoa);
  }
}

// Net pay = salary + extras - discounts, kept with its cents.
TEST_F(Pessoal, TheNetPayKeepsItsCents) {
  TSG* s = f->dsgSALARIO->SG;
  const int l = s->RowINI;
  por(f->dNUM_FUNCIONARIO, "20");
  por(f->dNOME, "EVA");
  documentos("20");
  f->findChild<TDigite*>("dDATA_DE_NASCIMENTO")->ME->rSet("01/02/1990");
  f->dcCARGO->CB->setCurrentText("TECNICO");
  s->rSetCELL(l, "SALARIO", "1.000,50");
  s->rSetCELL(l, "TOTAL_EXTRAS", "100,00");
  s->rSetCELL(l, "DESCONTO", "50,25");
  s->rCamposCALCULADOS();
  EXPECT_DOUBLE_EQ(rUTILstrToFLOAT(s->rGetCELL(l, "LIQUIDO")), 1050.25);
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT SALARIO, TOTAL_EXTRAS, DESCONTO, LIQUIDO FROM FPESSOAS WHERE NUM_FUNCIONARIO = 20"),
            QStringList({"1000.5|100|50.25|1050.25"}));
  buscar(f->dNUM_FUNCIONARIO, "20");
  EXPECT_EQ(s->rGetCELL(l, "LIQUIDO"), "1.050,25");
  EXPECT_EQ(s->rGetCELL(l, "SALARIO"), "1.000,50");
}

// The manager is picked from the staff list (number, name and job title) and kept with
// the manager's number; the search grid lets its cells be typed in.
TEST_F(Pessoal, TheManagerIsChosenFromTheStaffAndKeptWithTheirNumber) {
  ASSERT_TRUE(pessoa("15", "DORA", "GERENTE OPERACIONAL"));
  ASSERT_TRUE(pessoa("16", "ELI", "DJ", {}, QString::fromUtf8("15 · DORA · GERENTE OPERACIONAL")));
  EXPECT_EQ(linhas("SELECT GERENCIADOPOR FROM FPESSOAS WHERE NUM_FUNCIONARIO = 16"),
            QStringList{QString::fromUtf8("15 · DORA · GERENTE OPERACIONAL")});

  // Reloaded, the choice shows the manager again; the list offers every person.
  f->EpcaBARRA1->rClear();
  buscar(f->dNUM_FUNCIONARIO, "16");
  TComboSELECTmf* g = gerencia();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->rAsString("NUM_FUNCIONARIO"), "15");
  EXPECT_EQ(g->rAsString("NOME"), "DORA");
  g->rGetCAMPOsPESQ();
  EXPECT_EQ(g->CB->count(), 2);
  EXPECT_EQ(g->CB->currentText(), QString::fromUtf8("15 · DORA · GERENTE OPERACIONAL"));

  EXPECT_TRUE(f->egPESQUISA->sbDigitar->isVisibleTo(f->egPESQUISA));
}

// A list row the database refuses to delete keeps the person as well, and the refusal is
// shown: the person and the list stay in step.
TEST_F(Pessoal, AListRowThatCannotBeDeletedKeepsThePersonAndSaysSo) {
  ASSERT_TRUE(pessoa("13", "BETO", "DJ"));
  sql("CREATE EXCEPTION EQUIPE_FICA 'a equipe fica'");
  sql("CREATE TRIGGER EQUIPE_NAO_APAGA FOR FEQUIPE BEFORE DELETE AS BEGIN EXCEPTION EQUIPE_FICA; END");
  buscar(f->dNUM_FUNCIONARIO, "13");
  boxes.clear();
  boxes.pushButton(0);
  f->EpcaBARRA1->sbEXCLUIRClick();
  EXPECT_EQ(linhas("SELECT NOME FROM FPESSOAS WHERE NUM_FUNCIONARIO = 13"), QStringList({"BETO"}));
  EXPECT_EQ(linhas("SELECT NUM_FUNCIONARIO FROM FEQUIPE"), QStringList({"13"}));
  const QString falhas = mensagens().filter("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO").join('|');
  EXPECT_TRUE(falhas.contains("FEQUIPE", Qt::CaseInsensitive)) << mensagens().join('|').toStdString();
}

// The person and the list row are one save: a list row changed at another workstation
// since the load refuses the save, and a list row the database refuses undoes the
// person's row too; either way nothing is kept and the user is told.
TEST_F(Pessoal, AListRowChangedElsewhereOrRefusedKeepsNothingOfTheSave) {
  ASSERT_TRUE(pessoa("14", "CAIO", "MOTORISTA"));
  const QString mirror = "SELECT NOME_DO_MOTORISTA, FONE FROM FMOTORISTA";
  buscar(f->dNUM_FUNCIONARIO, "14");
  sql("UPDATE FMOTORISTA SET FONE = '2222'");
  por(f->dNOME, "CAIO SILVA");
  boxes.clear();
  boxes.pushButton(1);
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_TRUE(mensagens().join('|').contains("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO"))
      << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT NOME FROM FPESSOAS"), QStringList({"CAIO"}));
  EXPECT_EQ(linhas(mirror), QStringList({"CAIO|2222"}));

  sql("CREATE EXCEPTION MOTORISTA_FICA 'o motorista fica'");
  sql("CREATE TRIGGER MOTORISTA_NAO_MUDA FOR FMOTORISTA BEFORE UPDATE AS BEGIN EXCEPTION MOTORISTA_FICA; END");
  buscar(f->dNUM_FUNCIONARIO, "14");
  por(f->dNOME, "CAIO SILVA");
  boxes.clear();
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_FALSE(mensagens().isEmpty());
  EXPECT_EQ(linhas("SELECT NOME FROM FPESSOAS"), QStringList({"CAIO"}));
  EXPECT_EQ(linhas(mirror), QStringList({"CAIO|2222"}));
}

// The list row goes in the person's delete itself: a delete refused (the person held by
// another workstation's save) keeps the list row, and a delete takes the row of the job
// title stored, not of one chosen on the screen since.
TEST_F(Pessoal, ADeleteRemovesTheListRowOnlyWithThePerson) {
  ASSERT_TRUE(pessoa("12", "ANA", "VENDEDOR(a)", "3,00"));
  buscar(f->dNUM_FUNCIONARIO, "12");
  EsperaTRAVAsys = 1;
  boxes.clear();
  boxes.pushButton(0);
  {
    OutraESTACAOsegurando outra("UPDATE FPESSOAS SET FONE = 'OUTRA' WHERE NUM_FUNCIONARIO = 12");
    ASSERT_TRUE(outra.Erro.isEmpty()) << outra.Erro.toStdString();
    f->EpcaBARRA1->sbEXCLUIRClick();
  }
  EXPECT_EQ(mensagens(), QStringList({"CONFIRMA A EXCLUÇÃO DO REGISTRO ???",
                                      "O  REGISTRO  ESTÁ  SENDO  SALVO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  EXCLUÍDO ..  "
                                      "TENTE  NOVAMENTE"}));
  EXPECT_EQ(linhas("SELECT NOME FROM FPESSOAS"), QStringList({"ANA"}));
  EXPECT_EQ(linhas("SELECT NUM_VENDEDOR, VENDEDOR FROM FVENDED"), QStringList({"12|ANA"}));

  f->dcCARGO->CB->setCurrentText("MOTORISTA");
  boxes.clear();
  boxes.pushButton(0);
  f->EpcaBARRA1->sbEXCLUIRClick();
  EXPECT_EQ(mensagens(), QStringList({"CONFIRMA A EXCLUÇÃO DO REGISTRO ???"}));
  EXPECT_TRUE(linhas("SELECT NOME FROM FPESSOAS").isEmpty());
  EXPECT_TRUE(linhas("SELECT NUM_VENDEDOR FROM FVENDED").isEmpty());
}
