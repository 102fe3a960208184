// The multi-field choice over the client table of an embedded Firebird file: a row
// chosen in the lookup list fills the one-row grid, with or without typing allowed, and
// the registry's self-update fills it from key fields.
#include "tests/entry/barra_fixture.h"

#include "entry/tbotao.h"
#include "entry/barra/tdbg.h"
#include "entry/combos/tdigitemf.h"
#include "entry/grade/tsg.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

const QStringList ColunasCLIENTE{"Razão social;Raz_Social;c;30;0;", "Cnpj ou Cpf;CGC_CPF;C;20;0;",
                                 "Cliente Nº;NUM_CLIENTE;N;9;0;"};

class EscolhaMF : public BarraTest {
protected:
  TDigiteMF* escolha(bool editar) {
    TDigiteMF* m = criar<TDigiteMF>({{"AlturaLINHA", 17},
                                     {"InfoDIGITEcols", ColunasCLIENTE},
                                     {"LarguraCOLUNA", 20},
                                     {"LARGURAfrmBOTAO", int(LarguraFORM)},
                                     {"ParamPESQUISA", QStringList{"999999999"}},
                                     {"podeEDITAR", editar},
                                     {"TabelaDESTINO", "fCliente"},
                                     {"TabelaORIGEM", "fCliente"},
                                     {"TabelaPESQUISA", "fCliente;oRaz_SOCIAL"}},
                                    {8, 8});
    m->resize(500, 60);
    ticks(1);
    return m;
  }
  static QStringList linha(TDigiteMF* m) { return m->SG->rGetROW(m->SG->RowINI); }
};

}  // namespace

TEST_F(EscolhaMF, AChosenRowFillsTheThreeCellsAndFocusesTheGrid) {
  TDigiteMF* m = escolha(true);
  EXPECT_EQ(m->SG->RowFIM - m->SG->RowINI, 0);      // one row
  EXPECT_EQ(m->SG->ColINI, 0);                      // no row numbers
  EXPECT_EQ(m->Botao->CamposGRID, ColunasCLIENTE);  // the list shows the grid's columns
  EXPECT_EQ(RICsys[m->SG->NumRIC].Botao.data(), static_cast<QWidget*>(m->Botao));

  // The button opens the shared pop-up on the search table; its chosen row fills the
  // three cells and closes it.
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF) VALUES ('U5', 5, 'CARLA', "
      "'55')");
  QTest::mouseClick(m->Botao, Qt::LeftButton);
  TfrmBOTAO* popup = frmBOTAO();
  ASSERT_TRUE(popup->isVisible());
  ASSERT_GE(popup->dbgBOTAO->model()->rowCount(), 1);
  popup->dbgBOTAO->setCurrentIndex(popup->dbgBOTAO->model()->index(0, 0));
  popup->sbSelectClick();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(linha(m), (QStringList{"CARLA", "55", "5"}));

  codigo = criar<TDigite>({{"InfoDIGITE", "Outro;OUTRO;C;5;0;"}}, {8, 200});
  codigo->ME->setFocus();
  m->rEscolherLINHA({"NUM_CLIENTE", "FONE", "RAZ_SOCIAL", "CGC_CPF"}, {"7", "7-7", "ANA MARIA", "123"});
  EXPECT_EQ(linha(m), (QStringList{"ANA MARIA", "123", "7"}));
  EXPECT_EQ(QApplication::focusWidget(), m->SG);
  // A row without some of the fields leaves their cells empty.
  m->rEscolherLINHA({"raz_social"}, {"BETO"});
  EXPECT_EQ(linha(m), (QStringList{"BETO", "", ""}));
}

TEST_F(EscolhaMF, WithoutEditingTheCellsTakeNoTypingButAPickFillsThem) {
  for (bool editar : {true, false}) {
    SCOPED_TRACE(editar);
    TDigiteMF* m = escolha(editar);
    m->SG->setFocus();
    m->SG->rSetCOLrowINI();
    QTest::keyClick(m->SG, Qt::Key_X, Qt::NoModifier);
    // Typing opens the cell's editor only where the cells may be edited.
    EXPECT_EQ(QApplication::focusWidget() != m->SG, editar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    m->rEscolherLINHA({"RAZ_SOCIAL", "CGC_CPF", "NUM_CLIENTE"}, {"ANA", "1", "7"});
    EXPECT_EQ(linha(m), (QStringList{"ANA", "1", "7"}));
    delete m;
  }
}

TEST_F(EscolhaMF, TheSelfUpdateFillsTheRowFromTheLocatedRecord) {
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF) VALUES ('U7', 7, 'ANA', '11')");
  TDigiteMF* m = escolha(true);
  const TIPOSelfAtualizar atualizar = RICsys[m->SG->NumRIC].rSelfAtualizar;
  ASSERT_TRUE(atualizar);
  atualizar({"NUM_CLIENTE"}, {"7"});
  EXPECT_EQ(linha(m), (QStringList{"ANA", "11", "7"}));
  atualizar({"NUM_CLIENTE"}, {"8"});
  EXPECT_EQ(linha(m), (QStringList{"", "", ""}));

  // With a statement, only the fields it names count, and their values become its
  // parameter values.
  m->setTabelaPESQUISA("Select * From fCliente Where NUM_CLIENTE = :NUM_CLIENTE");
  atualizar({"FONE", "NUM_CLIENTE"}, {"9-9", "7"});
  EXPECT_EQ(m->Botao->slParamPESQUISA, QStringList{"7"});
}
