// The yes/no entries, the multi-field line and the check list on a register form with
// a real edit bar over an embedded Firebird file: a record found by the quick search
// loads into them, a clear resets them, the values they hand the save are the ones the
// record holds, and what is changed in them is saved by the bar.
#include "tests/entry/barra_fixture.h"

#include "ui/controles/registrocontroles.h"
#include "entry/combos/tclb.h"
#include "entry/combos/tdigcombo.h"
#include "entry/combos/tdigitemfin.h"
#include "entry/combos/tsimnao.h"

#include <QRadioButton>
#include <QTest>

namespace {

class BarraENTRADAS : public BarraTest {
protected:
  void montar() {
    restricao = criar<TSNsmall>({{"InfoDIGITE", "Restrição;RESTRICAO;C;1;0;"}}, {300, 8});
    simnao = criar<TSIMouNAOnew>({{"InfoDIGITE", "Com  DDD;DDD;C;1;0;"}}, {300, 40});
    endereco = criar<TDigiteMFin>(
        {{"InfoDIGITEcols", QStringList{"Rua;FILIAL;C;20;0;", "nº;NUMERO;C;6;0;", "Complemento;COMPL;C;10;0;"}}},
        {8, 160});
    escolhas = criar<TmultESCOLHA>(
        {{"InfoDIGITE", "Observação;ObsRESTRICAO;C;90;0;"}, {"ListaESCOLHAs", QStringList{"A", "B", "C;ON"}}},
        {8, 230});
    escolhas->resize(200, 100);
    montarFORMULARIO();
  }
  // What each control hands the save: its slot's value after the form's validation.
  QStringList valores() {
    EXPECT_TRUE(rUTILvalidarCONTROLES("frmTeste"));
    return {RICsys[restricao->NumRIC].Conteudo.AsString, RICsys[simnao->ME->NumRIC].Conteudo.AsString,
            endereco->ME->rTexto(), RICsys[escolhas->CLB->NumRIC].Conteudo.AsString};
  }
  void buscar(const QString& texto) {
    codigo->ME->setFocus();
    codigo->ME->clear();
    digitar(codigo->ME, texto);
    tecla(codigo->ME, Qt::Key_Return, "\r");
  }
  TSNsmall* restricao = nullptr;
  TSIMouNAOnew* simnao = nullptr;
  TDigiteMFin* endereco = nullptr;
  TmultESCOLHA* escolhas = nullptr;
};

}  // namespace

TEST_F(BarraENTRADAS, ARecordLoadsIntoTheControlsAndTheirValuesMatchIt) {
  // The joined line as a column gives it back: trimmed.
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, DDD, FILIAL, OBSRESTRICAO) "
      "VALUES ('U7', 7, 'ANA', 'S', 'N', 'R. A · 12 · ap 3 ·', 'B\\==\\A')");
  montar();
  ASSERT_EQ(endereco->MEs.size(), 3);

  buscar("7");
  ASSERT_EQ(slotBARRA().EPCA, "P");
  EXPECT_TRUE(restricao->isChecked());
  EXPECT_TRUE(simnao->rbNAO->isChecked());
  ArrayString partes;
  endereco->rGet(partes);
  EXPECT_EQ(partes, (ArrayString{"R. A", "12", "ap 3"}));
  // A loaded value adds its captions to the fill's marks.
  EXPECT_EQ(escolhas->CLB->rGet(), "A\\==\\B\\==\\C");
  EXPECT_EQ(valores(), (QStringList{"S", "N", "R. A · 12 · ap 3 · ", "A\\==\\B\\==\\C"}));

  // The bar's clear (F6, confirmed) resets every one of them.
  sim();
  tecla(razao->ME, Qt::Key_F6);
  EXPECT_FALSE(restricao->isChecked());
  EXPECT_TRUE(simnao->rbSIM->isChecked());
  EXPECT_TRUE(endereco->rIsEMPTY());
  EXPECT_EQ(escolhas->CLB->rGet(), "C");
  EXPECT_EQ(valores(), (QStringList{"N", "S", " ·  ·  · ", "C"}));

  // A line with an empty part, as the column keeps it, loads back with that part empty.
  sql("UPDATE FCLIENTE SET FILIAL = 'R. B · · fundos ·' WHERE NUM_CLIENTE = 7");
  buscar("7");
  endereco->rGet(partes);
  EXPECT_EQ(partes, (ArrayString{"R. B", "", "fundos"}));
}

TEST_F(BarraENTRADAS, ChangesMadeInTheControlsAreSavedByTheBarAndLoadBack) {
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO, DDD, FILIAL, OBSRESTRICAO) "
      "VALUES ('U7', 7, 'ANA', 'S', 'N', 'R. A · 12 · ap 3 ·', 'B')");
  montar();
  buscar("7");
  ASSERT_EQ(slotBARRA().EPCA, "P");
  // Untick the restriction, say yes to the area code, change the line's number and tick A.
  QTest::mouseClick(restricao, Qt::LeftButton, {}, QPoint(6, restricao->height() / 2));
  QTest::mouseClick(simnao->rbSIM, Qt::LeftButton, {}, QPoint(6, simnao->rbSIM->height() / 2));
  endereco->MEs[1]->rSet(QStringLiteral("99"));
  escolhas->CLB->rMULTcheck(QStringLiteral("A"));  // a multiple list keeps its marks
  sim();                                           // "CONFIRMA  OS  DADOS  DIGITADOS ???"
  tecla(razao->ME, Qt::Key_F2);
  // The installation's access library writes the texts upper-cased.
  EXPECT_EQ(linhas("SELECT RESTRICAO, DDD, FILIAL, OBSRESTRICAO FROM FCLIENTE"),
            QStringList{"N|S|R. A · 99 · AP 3 ·|A\\==\\B\\==\\C"});

  // Cleared and found again, the controls show what was saved.
  sim();
  tecla(razao->ME, Qt::Key_F6);
  buscar("7");
  EXPECT_FALSE(restricao->isChecked());
  EXPECT_TRUE(simnao->rbSIM->isChecked());
  ArrayString partes;
  endereco->rGet(partes);
  EXPECT_EQ(partes, (ArrayString{"R. A", "99", "AP 3"}));
  EXPECT_EQ(escolhas->CLB->rGet(), "A\\==\\B\\==\\C");
}

// A combo whose options are longer than the field stores their codes: the option shown
// and chosen is whole, its code reaches the table, and only typing is held to the size.
TEST_F(BarraTest, AComboShowsWholeOptionsAndSavesTheirCodes) {
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RESTRICAO) VALUES ('U7', 7, 'ANA', 'S')");
  TDigCOMBO* restricao = criar<TDigCOMBO>({{"InfoDIGITE", "Restrição;RESTRICAO;C;1;0;"},
                                           {"ListaOPCOES", QStringList{"COM RESTRICAO", "LIVRE"}},
                                           {"ResultLETRAS", QStringList{"S", "N"}}},
                                          {300, 8});
  montarFORMULARIO();
  TCB* cb = restricao->CB;
  // Chosen before any record came: the whole option, and its code.
  cb->setCurrentIndex(1);
  EXPECT_EQ(cb->currentText(), "LIVRE");
  EXPECT_EQ(restricao->rAsString(), "N");

  codigo->ME->setFocus();
  codigo->ME->clear();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  ASSERT_EQ(slotBARRA().EPCA, "P");
  EXPECT_EQ(cb->currentText(), "COM RESTRICAO");

  cb->setCurrentIndex(1);
  EXPECT_EQ(cb->currentText(), "LIVRE");
  ASSERT_TRUE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT RESTRICAO FROM FCLIENTE WHERE NUM_CLIENTE = 7"), QStringList{"N"});

  // Typing stops at the field's size; a shown option can still be typed over.
  cb->setFocus();
  cb->setCurrentIndex(0);
  cb->lineEdit()->selectAll();
  digitar(cb, "NX");
  EXPECT_EQ(cb->currentText(), "N");
}
