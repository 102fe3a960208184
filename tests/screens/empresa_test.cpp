// Company selection: the company's position is its tables' server.
#include "app/frmmain.h"
#include "app/fv1.h"
#include "entry/combos/tcomboselectmf.h"
#include "screens/tfrmselectempresa.h"
#include "tests/screens/telas_fixture.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct Chamada {
  qint32 servidor;
  ArrayString comum, mudam;
};

class EmpresaTest : public TelasTest {
protected:
  void SetUp() override {
    TelasTest::SetUp();
    usarBANCO();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(rCriarMODULOsDADOS());
    const QString e = "INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, FANTASIA) VALUES ";
    sql(e + "('E1', 1, 'PRIMEIRA LTDA', 'UM')");
    sql(e + "('E5', 5, 'SEGUNDA LTDA', '')");
    sql(e + "('E9', 9, 'TERCEIRA LTDA', 'TRES')");
    // Servers 0 to 2.
    ServidoresSYS << ServidoresSYS[1];
    ServidorEMPRESAsys = 1;
    EmpresaSYS = 1;
    NewSERVERsys << TIPOprocedureMETHODintAS2(this, [this](qint32 n, const ArrayString& a, const ArrayString& b) {
      chamadas << Chamada{n, a, b};
    });
  }
  void TearDown() override {
    NewSERVERsys.removeIf([this](const TIPOprocedureMETHODintAS2& h) { return h.owner() == this; });
    delete frmSelectEMPRESA.data();
    delete fV1.data();
    TelasTest::TearDown();
  }
  // Picks the company's item in the combo's list, then presses the button.
  void escolher(qint32 Numero) {
    TfrmSelectEMPRESA* f = rFormSELECTempresa();
    QComboBox* cb = f->csmfEMPRESAEMITENTE->CB;
    if (cb->count() == 0) f->rPreencherESCOLHAs();
    for (int i = 0; i < cb->count(); ++i)
      if (cb->itemText(i).startsWith(QString::number(Numero) + " · ")) cb->setCurrentIndex(i);
    QTest::mouseClick(f->sbALTERAR, Qt::LeftButton);
  }
  QList<qint32> servidores() const {
    QList<qint32> s;
    for (const TabelasLIST& t : TabelasSYS) s << t.nSERVIDOR;
    return s;
  }

  QList<Chamada> chamadas;
};

}  // namespace

// The list shows number, name, fiscal number, branch and destination of every company.
// Choosing the third company puts every table on its server, clamped to the last one
// configured; choosing the current one changes nothing; the second is server 2.
TEST_F(EmpresaTest, ChoosingACompanyMovesTheTablesToItsServer) {
  rIniSelectEMPRESA();
  TfrmSelectEMPRESA* f = rFormSELECTempresa();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), TituloSELECTempresa);
  EXPECT_EQ(f->NUM_EMPRESA, 1);
  EXPECT_EQ(f->csmfEMPRESAEMITENTE->CB->count(), 0);  // filled when the form is shown
  f->rPreencherESCOLHAs();
  ASSERT_EQ(f->csmfEMPRESAEMITENTE->CB->count(), 3);
  EXPECT_EQ(f->csmfEMPRESAEMITENTE->CB->itemText(1), "5 · SEGUNDA LTDA ·  ·  · ");
  EXPECT_EQ(f->csmfEMPRESAEMITENTE->CB->currentIndex(), 0);

  QPlainTextEdit principal;
  f->mEMPRESA = &principal;
  escolher(9);
  EXPECT_EQ(EmpresaSYS, 9);
  EXPECT_EQ(f->NUM_EMPRESA, 9);
  EXPECT_EQ(ServidorEMPRESAsys, 2);
  EXPECT_EQ(servidores(), QList<qint32>({2, 2, 2}));
  ASSERT_EQ(chamadas.size(), 1);
  EXPECT_EQ(chamadas[0].servidor, 2);
  EXPECT_EQ(chamadas[0].comum, ArrayString());
  EXPECT_EQ(chamadas[0].mudam, ArrayString({VAZIOsys}));
  EXPECT_EQ(f->mEmpresaATUAL->toPlainText(), PrefixoEMPRESAatual + "TERCEIRA LTDA");
  EXPECT_EQ(principal.toPlainText(), "TERCEIRA LTDA\n \n ( TRES ) ");

  escolher(9);
  EXPECT_EQ(chamadas.size(), 1);

  escolher(5);
  EXPECT_EQ(ServidorEMPRESAsys, 2);
  EXPECT_EQ(EmpresaSYS, 5);
  EXPECT_EQ(principal.toPlainText(), "SEGUNDA LTDA");
  escolher(1);
  EXPECT_EQ(ServidorEMPRESAsys, 1);
  EXPECT_EQ(servidores(), QList<qint32>({1, 1, 1}));
  EXPECT_EQ(chamadas.size(), 3);
}

// A company that is no longer in the table, or a choice without a number, has no
// server: nothing changes.
TEST_F(EmpresaTest, ACompanyNotFoundChangesNothing) {
  rIniSelectEMPRESA();
  rFormSELECTempresa()->rPreencherESCOLHAs();
  sql("DELETE FROM FEMPRESA WHERE NUM_EMPRESA = 9");
  escolher(9);
  TfrmSelectEMPRESA* f = rFormSELECTempresa();
  QComboBox* cb = f->csmfEMPRESAEMITENTE->CB;
  cb->addItem(" · sem número");
  cb->setCurrentIndex(cb->count() - 1);
  QTest::mouseClick(f->sbALTERAR, Qt::LeftButton);
  EXPECT_EQ(EmpresaSYS, 1);
  EXPECT_EQ(f->NUM_EMPRESA, 1);
  EXPECT_EQ(ServidorEMPRESAsys, 1);
  EXPECT_EQ(servidores(), QList<qint32>({1, 1, 1}));
  EXPECT_TRUE(chamadas.isEmpty());
}

// When every company shares the registers, only the tables that follow the company
// move, and the handlers hear of those.
TEST_F(EmpresaTest, SharedRegistersMoveOnlyTheTablesThatFollowTheCompany) {
  sql("ALTER TABLE FEMPRESA ADD MESMOSCADASTROSTODAS VARCHAR(1)");
  sql("UPDATE FEMPRESA SET MESMOSCADASTROSTODAS = 'S'");
  TabelasMOVEISsys = {"f Senha"};
  rIniSelectEMPRESA();
  escolher(5);
  EXPECT_EQ(ServidorEMPRESAsys, 2);
  EXPECT_EQ(servidores(), QList<qint32>({2, 1, 1}));
  ASSERT_EQ(chamadas.size(), 1);
  EXPECT_EQ(chamadas[0].comum, ArrayString({VAZIOsys}));
  EXPECT_EQ(chamadas[0].mudam, TabelasMOVEISsys);
}

// The longer the name with its prefix, the smaller the font.
TEST_F(EmpresaTest, LongNamesShowInSmallerFonts) {
  const struct {
    qsizetype comprimento;
    int tamanho;
  } casos[] = {{70, 12}, {71, 10}, {75, 10}, {80, 10}, {81, 8}, {90, 8}};
  const QString prefixo = PrefixoEMPRESAatual;
  QPlainTextEdit memo;
  for (const auto& c : casos) {
    sql("UPDATE FEMPRESA SET RAZ_SOCIAL = '" + QString(c.comprimento - prefixo.size(), u'N') +
        "' WHERE NUM_EMPRESA = 1");
    rIniSelectEMPRESA();
    rExibirEMPRESA(&memo, prefixo, false);
    EXPECT_EQ(memo.toPlainText().size(), c.comprimento);
    EXPECT_EQ(memo.font().pointSize(), c.tamanho) << c.comprimento;
  }
}

// The menu routine shows the form modally with the current company, the ticker on
// while it is up and off afterwards.
TEST_F(EmpresaTest, SelectionIsShownModallyWithTheCurrentCompany) {
  bool ligado = false;
  QString atual;
  dentroDaCAIXA([&] {
    TfrmSelectEMPRESA* f = rFormSELECTempresa();
    ligado = f->TimerSHOW.isActive() && f->TimerSHOW.interval() == 3000;
    atual = f->mEmpresaATUAL->toPlainText();
    f->close();
  });
  rSelectEMPRESA();
  EXPECT_TRUE(ligado);
  EXPECT_EQ(atual, PrefixoEMPRESAatual + "PRIMEIRA LTDA");
  EXPECT_FALSE(rFormSELECTempresa()->TimerSHOW.isActive());
}
