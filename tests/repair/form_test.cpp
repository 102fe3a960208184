// The main form: the command line, the password, the unattended mode and the
// structure update through a stand-in main program.
#include "core/estado/deferred.h"
#include "entry/tdigite.h"
#include "entry/tquepasta.h"
#include "tests/repair/saldrix_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString SenhaINCORRETA =
    QStringLiteral("SENHA  INCORRETA .. SE  VOCE  NÃO  É  O  ADMINISTRADOR  DO  SISTEMA .. NÃO  USE  ESSE  UTILITÁRIO");
}

TEST_F(SaldrixTest, LinhaDeComando) {
  const struct {
    QStringList Args;
    bool Caixa;       // the password box was shown
    bool Automatico;  // unattended repair armed
    bool Fechou;      // the program was asked to end
  } casos[] = {
      {{}, false, false, false},
      {{"atualizar", "x"}, false, false, false},
      {{"corrigir", "58716925"}, false, false, false},
      {{"OUTRA"}, false, false, false},
      {{"ATUALIZAR", "wrong"}, true, false, false},
      {{"ATUALIZAR", "wrong", "3"}, true, false, false},
      // The unattended run says so in its window and ends, with no box to click.
      {{"CORRIGIR"}, false, false, true},
      {{"CORRIGIR", "errada"}, false, false, true},
      {{"CORRIGIR", "58716925"}, false, true, false},
  };
  for (const auto& c : casos) {
    boxes.clear();
    fim.quits = 0;
    TfrmSaldrix& f = criarFORM(c.Args);
    f.show();
    ticks(2);
    const QString Caso = c.Args.join(' ');
    EXPECT_EQ(mostrou(SenhaINCORRETA), c.Caixa) << Caso.toStdString();
    EXPECT_EQ(f.AutoCORRIGIR, c.Automatico) << Caso.toStdString();
    EXPECT_EQ(f.TimerAUTO.isActive(), c.Automatico) << Caso.toStdString();
    EXPECT_EQ(fim.quits > 0, c.Fechou) << Caso.toStdString();
    // A refused or unknown word runs nothing: no flags, no update.
    EXPECT_TRUE(lerINI("SISTEMA", "EMSTART").isEmpty()) << Caso.toStdString();
    EXPECT_TRUE(lerINI("SERVIDOR0", "MetodoACESSO").isEmpty()) << Caso.toStdString();
    if (c.Args.value(0) == "CORRIGIR" && !c.Automatico) {
      EXPECT_EQ(rSALDRIXcodigoSAIDA(), 1);
      EXPECT_TRUE(f.mMENSAGEM->toPlainText().contains(SenhaINCORRETA)) << Caso.toStdString();
    }
    rSALDRIXsetCodigoSAIDA(0);
    form.reset();
    TfrmUTIL::destruir();  // the end a refused run scheduled goes with it
  }
}

TEST_F(SaldrixTest, ModoAutomaticoTravaEntradasEFechamento) {
  TfrmSaldrix& f = criarFORM({"CORRIGIR", "58716925"});
  f.show();
  ticks(2);
  ASSERT_TRUE(f.AutoCORRIGIR);
  for (QWidget* w : std::initializer_list<QWidget*>{f.sbCorrigirLOCAL, f.qpDirARQUIVO, f.dNomeARQUIVO, f.dSEGUNDOs,
                                                    f.sbUpDATE, f.bbCANCEL, f.dSENHA, f.dSEGs})
    EXPECT_FALSE(w->isEnabled());
  f.bbCANCELClick();
  EXPECT_FALSE(f.CANCEL);
  QCloseEvent e;
  QApplication::sendEvent(&f, &e);
  EXPECT_FALSE(e.isAccepted());
  EXPECT_TRUE(f.isVisible());
  // The timed run repairs (here: nothing to repair), resets the flags and ends the
  // program with a failure code; the cause is in its window, not in a box.
  f.TimerAUTOTimer();
  EXPECT_EQ(caixas(), QStringList{});
  EXPECT_TRUE(
      f.mMENSAGEM->toPlainText().contains("HOUVE  UM  PROBLEMA  DURANTE  A  ATUALIZAÇÃO / CORREÇÃO .. NENHUM  "
                                          "ARQUIVO  fV2FDB.FDB  ENCONTRADO  EM  "))
      << f.mMENSAGEM->toPlainText().toStdString();
  EXPECT_EQ(lerINI("SISTEMA", "EMSTART"), "N");
  EXPECT_GT(fim.quits, 0);
  EXPECT_EQ(rSALDRIXcodigoSAIDA(), 1);
}

TEST_F(SaldrixTest, BotoesPedemSenhaEUmaEscolha) {
  TfrmSaldrix& f = criarFORM();
  f.dSENHA->ME->setText("1234");
  f.sbCorrigirLOCAL->click();
  EXPECT_TRUE(mostrou(SenhaINCORRETA));
  EXPECT_TRUE(lerINI("SISTEMA", "EMSTART").isEmpty());
  boxes.clear();
  f.dSENHA->ME->setText("58716925");
  f.cbCorrigiDADOs->setChecked(false);
  f.cbRodaMAIN->setChecked(false);
  f.sbCorrigirLOCAL->click();
  EXPECT_EQ(caixas(), QStringList{"SELECIONE  CORRIGIR  E/OU  ATUALIZAR  A  BASE  DE  DADOS"});
  // Cancel outside the unattended mode stops the job and says so.
  f.bbCANCELClick();
  EXPECT_TRUE(f.CANCEL);
  EXPECT_EQ(f.mMENSAGEM->toPlainText(), "PROCEDIMENTO  CANCELADO !!!");
}

TEST_F(SaldrixTest, SemBancoNaoAtualizaEstrutura) {
  instalarSTUB("kovamar");
  TfrmSaldrix& f = criarFORM();
  f.dSENHA->ME->setText("58716925");
  f.sbCorrigirLOCAL->click();
  EXPECT_TRUE(mostrou("HOUVE  UM  PROBLEMA  DURANTE  A  ATUALIZAÇÃO / CORREÇÃO"));
  EXPECT_FALSE(mostrou("COM  SUCESSO"));
  EXPECT_TRUE(linhas(DirSYS + "kovamar_stub.log").isEmpty());
  EXPECT_EQ(lerINI("SISTEMA", "EMSTART"), "N");
  EXPECT_EQ(lerINI("SISTEMA", "TEMPOSTART"), "N");
}

TEST_F(SaldrixTest, SoEstruturaIniciaPrincipalSeisVezes) {
  instalarSTUB("kovamar");
  gravar(DirSYS + "CAMPOS.INI", "[x]\n");
  gravar(DirSYS + "Struct/fPedi.STC", "x");
  TfrmSaldrix& f = criarFORM();
  f.dSENHA->ME->setText("58716925");
  f.cbCorrigiDADOs->setChecked(false);
  f.sbCorrigirLOCAL->click();
  const QStringList Log = linhas(DirSYS + "kovamar_stub.log");
  QStringList Inicios;
  for (const QString& l : Log)
    if (l.startsWith("START")) Inicios.append(l);
  EXPECT_EQ(Inicios, (QStringList{"START caches=0", "START caches=1", "START caches=0", "START caches=1",
                                  "START caches=0", "START caches=1"}));
  // Every start was closed through its window's endpoint.
  EXPECT_EQ(Log.count("CLOSE"), 6);
  EXPECT_FALSE(QFileInfo::exists(DirSYS + "Struct/fPedi.STC"));
  EXPECT_EQ(lerINI("SISTEMA", "EMSTART"), "N");
  EXPECT_EQ(lerINI("SISTEMA", "TEMPOSTART"), "N");
  EXPECT_EQ(lerINI("SISTEMA", "EXECPROCEDURE"), "S");
  EXPECT_EQ(caixas(), QStringList{"ARQUIVO  ATUALIZADO / CORRIGIDO  COM  SUCESSO"});
}

TEST_F(SaldrixTest, PrincipalQueNaoFechaRecebeSIGTERM) {
  instalarSTUB("kovamar");
  qputenv("SALDRIX_STUB_SURDO", "1");
  TfrmSaldrix& f = criarFORM();
  EXPECT_TRUE(f.rAtualizarESTRUTURA(0));
  qunsetenv("SALDRIX_STUB_SURDO");
  EXPECT_EQ(linhas(DirSYS + "kovamar_stub.log"), (QStringList{"START caches=0", "CLOSE", "TERM"}));
}
