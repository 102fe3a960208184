// The memo entries: a TDigMEMO declared on a form through the property builder, its
// memo driven by keys and by the registry hooks the edit bar uses.
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "entry/tdigite.h"
#include "entry/grade/tdigmemosg.h"
#include "entry/tsoftmemo.h"
#include "tests/entry/entrada_fixture.h"

#include <QGroupBox>

class MemoTest : public EntradaTest {
protected:
  TDigMEMO* memo(PropriedadesCONTROLE p) {
    p << qMakePair(QByteArray("InfoDIGITE"), QVariant(QStringLiteral("Observações para o DJ;OBSERVACAO;C;254;0;")));
    auto* m = criar<TDigMEMO>(p);
    proximo = criar<TDigite>({{"InfoDIGITE", "Outro;OUTRO;C;5;0;"}}, {8, 200});
    ticks(3);
    return m;
  }
  static const RegInfoControls& slot(TDigMEMO* m) { return RICsys[m->MEMO->NumRIC]; }
  TDigite* proximo = nullptr;
};

// A clear puts the clear value in (or the clear lines when it is empty); repeating
// brings back the text from before the clear.
TEST_F(MemoTest, ClearAndRepeat) {
  const struct {
    const char* nome;
    PropriedadesCONTROLE props;
    QString limpo;
  } casos[] = {
      {"dash", {{"ClearVALUE", "-"}}, "-"},
      {"clear lines", {{"ClearVALUEtxt", QStringList{"Entrada 19h", "Jantar 21h"}}}, "Entrada 19h\r\nJantar 21h"},
      {"nothing", {}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TDigMEMO* m = memo(c.props);
    EXPECT_EQ(m->MEMO->rTexto(), c.limpo);
    RICsys[m->MEMO->NumRIC].rSetCONTEUDO(QStringLiteral("primeira\r\nsegunda"));
    EXPECT_EQ(m->MEMO->toPlainText(), "primeira\nsegunda");
    EXPECT_EQ(slot(m).Conteudo.AsString, "primeira\r\nsegunda");
    slot(m).rClear();
    EXPECT_EQ(m->MEMO->rTexto(), c.limpo);
    slot(m).rRepetir();
    EXPECT_EQ(m->MEMO->rTexto(), "primeira\r\nsegunda");
    delete m;
    delete proximo;
  }
}

// The exit stores the text; an empty memo takes its empty value, and with Not_EMPTY
// it fails the validation.
TEST_F(MemoTest, TheExitStoresTheText) {
  TDigMEMO* m = memo({{"EmptyVALUE", "SEM  OBSERVAÇÕES"}});
  ExitOKsys = true;
  slot(m).rExit();
  EXPECT_EQ(slot(m).Conteudo.AsString, "SEM  OBSERVAÇÕES");
  EXPECT_TRUE(ExitOKsys);

  TDigMEMO* obrigatorio = memo({{"Not_EMPTY", true}});
  slot(obrigatorio).rExit();
  EXPECT_FALSE(ExitOKsys);
  ExitOKsys = true;
  obrigatorio->MEMO->setPlainText(QStringLiteral("algo"));
  slot(obrigatorio).rExit();
  EXPECT_TRUE(ExitOKsys);
  EXPECT_EQ(slot(obrigatorio).Conteudo.AsString, "algo");
}

// Enter adds a line; Ctrl+Enter leaves for the next control, running the exit.
TEST_F(MemoTest, EnterAddsALineAndCtrlEnterLeaves) {
  TDigMEMO* m = memo({});
  m->MEMO->setFocus();
  digitar(m->MEMO, "ab");
  tecla(m->MEMO, Qt::Key_Return, "\r");
  digitar(m->MEMO, "c");
  EXPECT_EQ(m->MEMO->toPlainText(), "ab\nc");
  EXPECT_EQ(QApplication::focusWidget(), m->MEMO);
  QKeyEvent ctrlENTER(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier, "\r");
  QApplication::sendEvent(m->MEMO, &ctrlENTER);
  EXPECT_EQ(QApplication::focusWidget(), proximo->ME);
  EXPECT_EQ(slot(m).Conteudo.AsString, "ab\r\nc");
  // Ctrl+Up goes to the previous control: before the first, the last one.
  m->MEMO->setFocus();
  QKeyEvent ctrlUP(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier);
  QApplication::sendEvent(m->MEMO, &ctrlUP);
  EXPECT_EQ(QApplication::focusWidget(), proximo->ME);
}

// The frame is named after its field, shows the label, keeps the not-saved mark in the
// memo's tag, and without its frame line holds the memo itself.
TEST_F(MemoTest, NameCaptionTagAndFrameLine) {
  TDigMEMO* m = memo({});
  EXPECT_EQ(m->objectName(), "dmOBSERVACAO");
  EXPECT_EQ(m->gbMEMO->title(), "Observações para o DJ");
  EXPECT_EQ(slot(m).GroupBox.data(), m->gbMEMO);
  EXPECT_EQ(slot(m).Memo.data(), m->MEMO);
  EXPECT_EQ(slot(m).Campo, "OBSERVACAO");

  m->setProperty("NaoSALVAR", true);
  EXPECT_EQ(rUTILtagCONTROLE(m->MEMO), TagNAOsalvar);
  EXPECT_TRUE(m->property("NaoSALVAR").toBool());
  rUTILdefinirTAG(m->MEMO, TagSALVARtexto);
  EXPECT_FALSE(m->property("NaoSALVAR").toBool());

  m->setProperty("comMOLDURA", false);
  EXPECT_EQ(m->MEMO->parentWidget(), m);
  EXPECT_FALSE(m->gbMEMO->isVisible());
  m->setProperty("comMOLDURA", true);
  EXPECT_EQ(m->MEMO->parentWidget(), m->gbMEMO);
  EXPECT_TRUE(m->MEMO->isVisible());

  // A second one of the same field takes the suffix.
  TDigMEMO* outro = criar<TDigMEMO>({{"AddNAME", "2"}, {"InfoDIGITE", "Observações para o DJ;OBSERVACAO;C;254;0;"}});
  EXPECT_EQ(outro->objectName(), "dmOBSERVACAO2");
}

// The list of lines: a memo-mode grid without row numbers, its settings the grid's own,
// its AutoSAVE copy named after the form and the frame.
TEST_F(MemoTest, TheLinesFrameIsAMemoModeGrid) {
  auto* m = criar<TDigMEMOsg>({{"TabelaMEMO", "fCliente"},
                               {"InfoDIGITEcols", QStringList{"EMail;EMail;c;90;0;"}},
                               {"QuantidadeLINHAS", 5},
                               {"IsUpperCASE", false},
                               {"AutoSAVE", true},
                               {"TITULO", "E-mails"}},
                              {8, 8}, QStringLiteral("dmsgEMAIL"));
  ticks(3);
  EXPECT_TRUE(m->SG->IsMEMO);
  EXPECT_FALSE(m->SG->exibirNUMEROlinha);
  EXPECT_EQ(m->SG->ColINI, 0);
  EXPECT_FALSE(m->SG->CaseUP);
  EXPECT_EQ(m->SG->TabelaMEMO, "fCliente");
  EXPECT_EQ(m->GroupBOX->title(), "E-mails");
  EXPECT_EQ(m->SG->AutoSAVEpathFILE, DirLOCALsys + "frmTeste" + "dmsgEMAIL.TXT");
  EXPECT_TRUE(m->property("AutoSAVE").toBool());
  m->setProperty("AutoSAVE", false);
  EXPECT_TRUE(m->SG->AutoSAVEpathFILE.isEmpty());
  EXPECT_EQ(m->SG->RowFIM - m->SG->RowINI + 1, 5);
  m->SG->setCells(m->SG->ColINI, m->SG->RowINI, QStringLiteral("l1@a.com"));
  EXPECT_EQ(m->SG->Cells(0, m->SG->RowINI), "l1@a.com");
}
