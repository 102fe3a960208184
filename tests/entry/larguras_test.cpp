// A header entry whose value the save writes into more tables than its own: typing stops
// at the narrowest column it goes into, and a longer text put in by the program stops the
// save in words, with nothing written. A further table's row, the rows of a grid without
// a column of its own for the field and a joint table named by the field count; a grid
// that keeps its own value of the field and a table only lists write do not.
#include "app/fv1.h"
#include "app/tiotable.h"
#include "data/comandosql.h"
#include "data/fv2.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "tests/entry/entrada_fixture.h"

namespace {

struct CasoLARGURA {
  const char* nome;
  QStringList tabelas;  // the bar's record tables after fCabeca (NOME C 40)
  const char* junta;    // the bar's joint table, or nothing
  const char* soLINHAS;
  const char* grade;  // the grid's table, or nothing
  bool gradeCOMnome;  // whether the grid has a column NOME
  int limite;
  QStringList gravadas;  // where the value is found whole after the save
};

void PrintTo(const CasoLARGURA& c, std::ostream* os) { *os << c.nome; }

class LargurasTest : public EntradaTest, public ::testing::WithParamInterface<CasoLARGURA> {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    if (HasFatalFailure()) return;
    const auto tabela = [](const char* nome, int largura) {
      return rEntradaCATALOGO(QString::fromLatin1(nome), QString::fromLatin1(nome),
                              {"Nº;NUM;N;8;0;", QStringLiteral("Nome;NOME;C;%1;0;").arg(largura), "Rua;RUA;C;20;0;"},
                              {"NUM"});
    };
    usarBANCO({"fAutoCod"},
              {tabela("fCabeca", 40), tabela("fLinha", 10), tabela("fGrade", 8), tabela("fSoLinhas", 5),
               tabela("fJunta", 12)},
              QStringLiteral("larguras.fdb"));
    if (HasFatalFailure()) return;
    TerminalSYS = QStringLiteral("ESTACAO1");
    ASSERT_TRUE(rCriarMODULOsDADOS());
    rLimparCOMANDOsREGISTRADOs();
  }

  void montar(const CasoLARGURA& c) {
    numero = criar<TDigite>({{"InfoDIGITE", "Nº;NUM;N;8;0;"}}, {8, 8});
    nome = criar<TDigite>({{"InfoDIGITE", "Nome;NOME;C;45;0;"}}, {8, 60});
    if (c.grade) {
      QStringList colunas{"Rua;RUA;C;20;0;"};
      if (c.gradeCOMnome) colunas << "Nome;NOME;C;8;0;";
      grade =
          criar<TDigSG>({{"InfoDIGITEcols", colunas}, {"QuantidadeLINHAS", 2}, {"TabelaDESTINO", c.grade}}, {300, 8});
    }
    QStringList tabelas{"fCabeca;oNUM"};
    for (const QString& t : c.tabelas) tabelas << t + QStringLiteral(";oNUM");
    barra = rCriarCONTROLE<TEpcaBARRA>(
        form, QStringLiteral("EpcaBARRA1"), {0, 360},
        {{"PESQdigite1", QVariant::fromValue<QWidget*>(numero)}, {"TABELAsCADASTRO", tabelas}});
    if (c.soLINHAS) barra->TABELAsSOdeLINHAs = {QString::fromLatin1(c.soLINHAS)};
    if (c.junta) {
      // The joint rows take the record's name, as the rights of a user take the user's.
      barra->TABELAsJUNTAs = {QString::fromLatin1(c.junta) + QStringLiteral(";NOME=NOME")};
      barra->GravarJUNTOm = TIPOfunctionBOOresult(barra, [this, c] {
        fV2->GravacaoOK = true;
        fV2->rInsert(QString::fromLatin1(c.junta), {"NOME"}, {nome->ME->rTexto()});
        return fV2->GravacaoOK;
      });
    }
    ticks(3);
  }

  // Puts the number and the name on the form as the program does, and a street on the
  // grid's first row; true when the save completed.
  bool salvar(const QString& Nome) {
    numero->ME->rSet(QStringLiteral("7"));
    nome->ME->rSet(Nome);
    if (grade) grade->SG->rSetCELL(grade->SG->RowINI, QStringLiteral("RUA"), QStringLiteral("RUA A"));
    return barra->rSalvar(false, false, false);
  }
  QStringList linhas(const QString& s) const { return rLinhasSQL(rConexaoSERVIDOR(1), s); }

  TDigite* numero = nullptr;
  TDigite* nome = nullptr;
  TDigSG* grade = nullptr;
  TEpcaBARRA* barra = nullptr;
};

}  // namespace

TEST_P(LargurasTest, AHeaderTextStopsAtTheNarrowestColumnItIsWrittenInto) {
  const CasoLARGURA& c = GetParam();
  montar(c);
  const QString longo = QStringLiteral("CASA DE FESTAS E EVENTOS SAO JOAO DA BOA VISTA");  // 46 characters

  nome->ME->setFocus();
  digitar(nome->ME, longo);
  EXPECT_EQ(nome->ME->text(), longo.left(c.limite));

  if (c.limite < 40) {
    EXPECT_FALSE(salvar(longo.left(c.limite + 1)));
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("O  TEXTO  DE  Nome  TEM  %1  CARACTERES  E  O  CAMPO  "
                                                      "GUARDA  ATÉ  %2 ..  NADA  FOI  SALVO")
                                           .arg(c.limite + 1)
                                           .arg(c.limite)});
    for (const char* t : {"FCABECA", "FLINHA", "FGRADE", "FJUNTA"})
      EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), QStringList{"0"}) << t;
    boxes.clear();
  }

  const QString inteiro = longo.left(c.limite).trimmed();
  ASSERT_TRUE(salvar(inteiro)) << mensagens().join('|').toStdString();
  for (const QString& t : c.gravadas)
    EXPECT_EQ(linhas(QStringLiteral("SELECT NOME FROM %1").arg(t)), QStringList{inteiro}) << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LargurasTest,
    ::testing::Values(
        CasoLARGURA{"FurtherTable", {"fLinha"}, nullptr, nullptr, nullptr, false, 10, {"FCABECA", "FLINHA"}},
        CasoLARGURA{"JointTable", {}, "fJunta", nullptr, nullptr, false, 12, {"FCABECA", "FJUNTA"}},
        CasoLARGURA{
            "GridRowsWithoutTheColumn", {"fGrade"}, nullptr, nullptr, "fGrade", false, 8, {"FCABECA", "FGRADE"}},
        CasoLARGURA{"GridWithItsOwnColumn", {"fGrade"}, nullptr, nullptr, "fGrade", true, 40, {"FCABECA"}},
        CasoLARGURA{"TableOnlyListsWrite", {"fSoLinhas"}, nullptr, "fSoLinhas", nullptr, false, 40, {"FCABECA"}}),
    [](const ::testing::TestParamInfo<CasoLARGURA>& i) { return std::string(i.param.nome); });
