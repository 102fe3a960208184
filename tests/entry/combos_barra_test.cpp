// The combos and the option group on a register form with a real edit bar: a record
// saved stores the codes and shows the options when loaded again; a clear and a repeat
// come back to them.
#include "core/catalogo/catalogo.h"
#include "ui/controles/registrocontroles.h"
#include "entry/combos/opcoes.h"
#include "entry/combos/tcomboselectmf.h"
#include "entry/combos/tdigcombo.h"
#include "entry/tdigite.h"
#include "entry/barra/tepcabarra.h"
#include "tests/entry/combos_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QSqlQuery>
#include <QTest>

namespace {

class CombosBARRA : public CombosTest {
protected:
  void SetUp() override {
    CombosTest::SetUp();
    if (HasFatalFailure()) return;
    usarBANCOcombos();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FPESSOAS (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME, FONE, CARGO) "
        "VALUES ('P7', 7, 'ANA', '123', 'DJ')");
    sql("INSERT INTO FMODELO (IDENTIFICADORUNIVERSAL, NUM_MODELO, CARGO, DJ, MODELOPEDIDO) "
        "VALUES ('M1', 1, 'B', '7 · ANA · 123', 'a')");
    codigo = criar<TDigite>({{"InfoDIGITE", "Nº;NUM_MODELO;N;8;0;"}}, {8, 8});
    cargo = criar<TDigCOMBO>({{"InfoDIGITE", "Cargo;CARGO;C;10;0;"},
                              {"ListaOPCOES", QStringList{"Alfa", "Beta"}},
                              {"ResultLETRAS", QStringList{"A", "B"}}},
                             {8, 60});
    dj = criar<TComboSELECTmf>(
        {{"CamposGRID", QStringList{"nº;NUM_FUNCIONARIO;N;8;0;", "Nome;NOME;C;50;0;", "Fone;FONE;C;23;0;"}},
         {"InfoDIGITE", "DJ;DJ;C;82;0;"},
         {"ParamPESQUISA", "DJ"},
         {"TabelaPESQUISA", "Select * From fPessoas Where CARGO =:ParamDJ Order BY NOME"}},
        {8, 120});
    modelo = criar<TEscolhaNEW>(
        {{"ListaOPCOES", QStringList{"Modelo  com  diárias", "Modelo  sem  diárias", "Financeiro  no  rodapé",
                                     "Sem  financeiro", "Simplificado", "Agrupado"}},
         {"ResultLETRAS", QStringList{"1", "2", "3", "4", "S", "A"}},
         {"InfoDIGITE", "Modelo  de  pedido;ModeloPEDIDO;C;1;0;"}},
        {8, 170});
    barra = rCriarCONTROLE<TEpcaBARRA>(form, QStringLiteral("EpcaBARRA1"), {0, 360},
                                       {{"PESQdigite1", QVariant::fromValue<QWidget*>(codigo)},
                                        {"TABELAsCADASTRO", QStringList{"fMODELO;oNUM_MODELO"}}});
    ticks(3);
  }

  void buscar(const QString& texto) {
    codigo->ME->setFocus();
    codigo->ME->clear();
    digitar(codigo->ME, texto);
    tecla(codigo->ME, Qt::Key_Return, "\r");
  }

  // What a save of the form writes to the table: every entry's exit, then the values.
  QStringList gravados() {
    EXPECT_TRUE(rUTILvalidarCONTROLES(QStringLiteral("frmTeste")));
    ArrayString campos, valores;
    rUTILcamposCONTROLES(QStringLiteral("frmTeste"), QStringLiteral("fMODELO"), campos);
    rUTILvaloresCONTROLES(QStringLiteral("frmTeste"), QStringLiteral("fMODELO"), campos, valores);
    QStringList r;
    for (int i = 0; i < campos.size(); ++i) r << campos[i] + QLatin1Char('=') + valores.value(i);
    return r;
  }

  TDigite* codigo = nullptr;
  TDigCOMBO* cargo = nullptr;
  TComboSELECTmf* dj = nullptr;
  TEscolhaNEW* modelo = nullptr;
  TEpcaBARRA* barra = nullptr;
};

}  // namespace

TEST_F(CombosBARRA, LoadedRecordShowsItsOptionsAndTheSaveCollectsTheCodes) {
  buscar("1");
  EXPECT_EQ(EPCAsys[barra->NUM_EPCA].IdentificadorUNIVERSAL, "M1");
  EXPECT_EQ(cargo->CB->currentText(), "Beta");
  EXPECT_EQ(dj->CB->currentText(), "7 · ANA · 123");
  EXPECT_EQ(dj->rAsString(QStringLiteral("NOME")), "ANA");
  EXPECT_EQ(modelo->Label_ME->text(), "Agrupado");
  EXPECT_TRUE(modelo->ListaCB[5]->isChecked());
  EXPECT_EQ(gravados(), (QStringList{"NUM_MODELO=1", "CARGO=B", "DJ=7 · ANA · 123", "MODELOPEDIDO=A"}));

  // Other choices: the codes of the options shown.
  cargo->CB->setCurrentIndex(0);
  QTest::mouseClick(modelo->ListaCB[4], Qt::LeftButton);
  EXPECT_EQ(gravados(), (QStringList{"NUM_MODELO=1", "CARGO=A", "DJ=7 · ANA · 123", "MODELOPEDIDO=S"}));

  // A combo that is never saved stays out of what the save writes.
  cargo->setProperty("NaoSALVAR", true);
  EXPECT_EQ(gravados(), (QStringList{"NUM_MODELO=1", "DJ=7 · ANA · 123", "MODELOPEDIDO=S"}));
  cargo->setProperty("NaoSALVAR", false);

  // The bar's clear empties the combos and chooses the first option; its repeat brings
  // the loaded values back.
  barra->rClear();
  EXPECT_EQ(cargo->CB->currentText(), "");
  EXPECT_EQ(dj->CB->currentText(), "");
  EXPECT_EQ(modelo->Label_ME->text(), "Modelo  com  diárias");
  buscar("1");
  EXPECT_EQ(cargo->CB->currentText(), "Beta");
  tecla(cargo->CB, Qt::Key_F7);
  EXPECT_EQ(cargo->CB->currentText(), "Beta");
  EXPECT_EQ(dj->CB->currentText(), "7 · ANA · 123");
  EXPECT_TRUE(codigo->ME->text().isEmpty());
}

TEST_F(CombosBARRA, ASavedRecordStoresTheCodesAndShowsTheOptionsWhenLoaded) {
  codigo->ME->rSet(QStringLiteral("2"));
  cargo->CB->rSet(QStringLiteral("Beta"));
  dj->rGetCAMPOsPESQ();
  dj->rSet(QStringLiteral("7 · ANA · 123"));
  QTest::mouseClick(modelo->ListaCB[4], Qt::LeftButton);
  ASSERT_TRUE(barra->rSalvar());
  QSqlQuery q(rConexaoSERVIDOR(1));
  ASSERT_TRUE(q.exec("SELECT CARGO, DJ, MODELOPEDIDO FROM FMODELO WHERE NUM_MODELO = 2"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), "B");
  EXPECT_EQ(q.value(1).toString(), "7 · ANA · 123");
  EXPECT_EQ(q.value(2).toString(), "S");
  // The save cleared the form; the record comes back with its options.
  EXPECT_EQ(cargo->CB->currentText(), "");
  buscar("2");
  EXPECT_EQ(cargo->CB->currentText(), "Beta");
  EXPECT_EQ(dj->CB->currentText(), "7 · ANA · 123");
  EXPECT_EQ(modelo->Label_ME->text(), "Simplificado");
}
