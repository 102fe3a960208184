// The recurring schedules: the due dates a schedule generates, the checks on its days,
// and what a second save and a delete do to the rows it generated.
#include "business/financeiro/programacaobase.h"
#include "business/financeiro/tfrmprogramacaopagarsimplesgrupo.h"
#include "business/financeiro/tfrmprogramacaorecebersimplesgrupo.h"
#include "tests/business/contas_fixture.h"
#include "tests/support/ilegivel.h"
#include "tests/support/outraestacao.h"

#include <optional>

// Runs rDatasPROGRAMACAO over a table of cases. The months count from the working month: with 3
// months from 15/03, day 20 is still ahead and gives March to June, four dates, while day 10 is
// past and gives only April to June. A day equal to the working date counts, as 31/01 and Monday
// 05/03 show. The weekday series for 1 month stops at 02/04, since the next Monday, 09/04, lies
// beyond 05/04.
TEST_F(ContasTest, ScheduleDueDatesByDayOfMonthAndWeekday) {
  const struct {
    QDate trabalho;
    const char *dia1, *dia2, *semana;
    qint32 meses;
    // Expected dates in the order returned, which is not by date when two days are given: all
    // those of dia1 come first, so 10/04 stands before 20/03.
    QStringList datas;
  } casos[] = {
      {QDate(2018, 3, 15), "10", "", "", 3, {"10/04/2018", "10/05/2018", "10/06/2018"}},
      {QDate(2018, 3, 15), "20", "", "", 3, {"20/03/2018", "20/04/2018", "20/05/2018", "20/06/2018"}},
      {QDate(2018, 1, 31), "31", "", "", 1, {"31/01/2018", "28/02/2018"}},
      // a series begun in February stays on the 28th
      {QDate(2018, 2, 10), "31", "", "", 2, {"28/02/2018", "28/03/2018", "28/04/2018"}},
      {QDate(2018, 3, 15), "10", "20", "", 1, {"10/04/2018", "20/03/2018", "20/04/2018"}},
      {QDate(2018, 3, 5), "", "", "SEGUNDA", 1, {"05/03/2018", "12/03/2018", "19/03/2018", "26/03/2018", "02/04/2018"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.trabalho.toString("dd/MM/yyyy").toStdString() + " " + c.dia1 + c.semana);
    // The call takes no date, so the case's working date has to be in the globals before it.
    DataSYS = dtFromQDate(c.trabalho);
    HojeSYS = DataSYS;
    QStringList r;
    for (const QDate& d : rDatasPROGRAMACAO(c.dia1, c.dia2, c.semana, c.meses)) r << d.toString("dd/MM/yyyy");
    EXPECT_EQ(r, c.datas);
  }
}

// Follows one schedule through its first save, a second save after one month was received, and its
// delete, reading the generated rows from FRECEBER after each step.
TEST_F(ContasTest, SavingAScheduleGeneratesItsReceivables) {
  rShowPROGRAMACAOreceberSIMPLESgrupo();
  auto* f = frmPROGRAMACAOreceberSIMPLESgrupo.data();
  ticks(3);
  EXPECT_EQ(f->windowTitle(), "Manipulando  as  PROGRAMAÇÕES  de  RECEBIMENTOS");
  por(f->dRaz_Social, "ALUGUEL GALPAO");
  por(f->dVALOR, "1500,00");
  por(f->sdGRUPO, "ALUGUEL");
  por(f->sdlbDiaMES1, "10");
  por(f->dQtdMESEs, "3");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  // No number was typed, so it is read back from the table; the generated rows must carry the same
  // one, as it ties them to their schedule.
  const QStringList prog = linhas("SELECT NUM_PROGRAMACAO FROM FPROGREC");
  ASSERT_EQ(prog.size(), 1);
  // Day 10 is past on the issue date, 15 March, so 3 months give April, May and June, each with
  // the full value and not a share of it.
  EXPECT_EQ(linhas("SELECT NUM_PROGRAMACAO, VALOR, EMISSAO, VENCIMENTO, RAZ_SOCIAL, GRUPO FROM FRECEBER "
                   "ORDER BY VENCIMENTO"),
            QStringList({prog[0] + "|1500|2018-03-15|2018-04-10|ALUGUEL GALPAO|ALUGUEL",
                         prog[0] + "|1500|2018-03-15|2018-05-10|ALUGUEL GALPAO|ALUGUEL",
                         prog[0] + "|1500|2018-03-15|2018-06-10|ALUGUEL GALPAO|ALUGUEL"}));

  // A month received is neither deleted nor owed again by a second save.
  sql("UPDATE FRECEBER SET RECEBIMENTO = '2018-04-10' WHERE VENCIMENTO = '2018-04-10'");
  // The universal key loads the stored schedule into the form, so that the next save and the
  // delete act on it and not on a new one.
  const QStringList id = linhas("SELECT IDENTIFICADORUNIVERSAL FROM FPROGREC");
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols(id[0], QString()));
  EXPECT_EQ(f->sdGRUPO->ME->rTexto().trimmed(), "ALUGUEL");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  // Still three rows: April keeps its receipt and gets no open twin. COALESCE turns a null receipt
  // into "-", which tells open rows from received ones.
  EXPECT_EQ(linhas("SELECT VENCIMENTO, COALESCE(RECEBIMENTO, '-') FROM FRECEBER ORDER BY VENCIMENTO"),
            QStringList({"2018-04-10|2018-04-10", "2018-05-10|-", "2018-06-10|-"}));

  // Deleting the schedule removes only its open rows.
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols(id[0], QString()));
  boxes.clear();
  // The answer to the delete's confirmation must be queued before the click, because the question
  // is asked during it.
  boxes.pushButton(0);
  f->EpcaBARRA1->sbEXCLUIRClick();
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPROGREC"), QStringList({"0"})) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT VENCIMENTO FROM FRECEBER"), QStringList({"2018-04-10"}));
}

// The rows are generated in the save's own write scope: a schedule the database refuses
// leaves the rows it had generated as they were, and the user is told.
TEST_F(ContasTest, AScheduleTheDatabaseRefusesKeepsItsEarlierRows) {
  // Day 20 for 1 month, from the fixture's 15 March, gives 20 March and 20 April: the same dates
  // as the two rows inserted below, which a save that went through would generate afresh.
  sql("INSERT INTO FPROGPAG (IDENTIFICADORUNIVERSAL, NUM_PROGRAMACAO, DESCRICAO, RAZ_SOCIAL, VALOR, DIAMES1, "
      "QTDMESES, GRUPO) VALUES ('PP', 1, 'SALARIO', 'ANA', 100, '20', 1, 'PESSOAL')");
  for (const char* vencimento : {"2018-03-20", "2018-04-20"})
    sql("INSERT INTO FPAGAR (IDENTIFICADORUNIVERSAL, NUM_PROGRAMACAO, VALOR, VENCIMENTO) VALUES (?, 1, 100, ?)",
        {QString("G") + vencimento, QString(vencimento)});
  // The stored description passes the constraint and only the one typed later breaks it, so the
  // refusal comes from the database at the write and not from a check of the form.
  sql("ALTER TABLE FPROGPAG ADD CONSTRAINT CK_TESTE_DESCRICAO CHECK (DESCRICAO <> 'RECUSADA')");
  rShowPROGRAMACAOpagarSIMPLESgrupo();
  auto* f = frmPROGRAMACAOpagarSIMPLESgrupo.data();
  ticks(3);
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("PP", QString()));
  // A value other than the stored 100 would show up in any generated row that outlived the refused
  // save.
  por(f->dVALOR, "250,00");
  por(f->dDESCRICAO, "RECUSADA");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_FALSE(mensagens().isEmpty());
  EXPECT_EQ(linhas("SELECT VALOR, VENCIMENTO FROM FPAGAR ORDER BY VENCIMENTO"),
            QStringList({"100|2018-03-20", "100|2018-04-20"}));
}

// Two kinds of bad choice: the same day of the month twice is only warned about and saved as one,
// while a day of the month together with a weekday stops the save.
TEST_F(ContasTest, ScheduleDaysAreChecked) {
  rShowPROGRAMACAOpagarSIMPLESgrupo();
  auto* f = frmPROGRAMACAOpagarSIMPLESgrupo.data();
  ticks(3);
  por(f->dRaz_Social, "SALARIO");
  por(f->dVALOR, "100,00");
  por(f->sdGRUPO, "PESSOAL");
  por(f->sdlbDiaMES1, "5");
  por(f->sdlbDiaMES2, "5");
  por(f->dQtdMESEs, "1");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(mensagens(), QStringList({"DIA  DO  MES  IDENTICO( repetido ),  SOMENTE  UM  SERÁ  PROCESSADO ..."}));
  // Day 5 is past in March, so 1 month leaves 5 April alone; handling both equal days would have
  // stored that date twice.
  EXPECT_EQ(linhas("SELECT VENCIMENTO FROM FPAGAR ORDER BY VENCIMENTO"), QStringList({"2018-04-05"}));

  boxes.clear();
  // Empties the form of the schedule just saved, so that what follows is typed as a new one.
  f->EpcaBARRA1->rClear();
  por(f->dRaz_Social, "FAXINA");
  por(f->dVALOR, "50,00");
  por(f->sdGRUPO, "PESSOAL");
  por(f->sdlbDiaMES1, "10");
  por(f->sdlbDiaSEMANA, "SEXTA");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(mensagens(), QStringList({"SELEÇÃO  DE  DATAS  PARA  PAGAMENTO  INADEQUADO,  SELECIONAR  DIA do MES  ou  "
                                      "DIA da SEMANA"}));
  // The single schedule and the single payable are those of the first half; the refused save added
  // neither.
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPROGPAG"), QStringList({"1"}));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FPAGAR"), QStringList({"1"}));
}

// The open rows go in the schedule's delete itself: a delete refused (the schedule held
// by another workstation's save, or deleted there) keeps every row, and a delete takes
// the rows of the schedule stored, not of a number typed over it on the screen.
TEST_F(ContasTest, AScheduleDeleteRemovesItsOpenRowsOnlyWithTheSchedule) {
  for (const char* n : {"1", "2"})
    sql(QString("INSERT INTO FPROGREC (IDENTIFICADORUNIVERSAL, NUM_PROGRAMACAO, RAZ_SOCIAL, VALOR, DIAMES1, "
                "QTDMESES, GRUPO) VALUES ('P%1', %1, 'ALUGUEL', 100, '20', 1, 'ALUGUEL')")
            .arg(n));
  // Schedule 1 has two open rows, G1 and G2, and one received, G3; schedule 2 has one open row,
  // G4.
  for (const char* linha : {"'G1', 1, '2018-03-20', NULL", "'G2', 1, '2018-04-20', NULL",
                            "'G3', 1, '2018-02-20', '2018-02-20'", "'G4', 2, '2018-03-20', NULL"})
    sql(QString("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUM_PROGRAMACAO, VENCIMENTO, RECEBIMENTO, VALOR) "
                "VALUES (%1, 100)")
            .arg(linha));
  const QString geradas = "SELECT IDENTIFICADORUNIVERSAL FROM FRECEBER ORDER BY IDENTIFICADORUNIVERSAL";
  rShowPROGRAMACAOreceberSIMPLESgrupo();
  auto* f = frmPROGRAMACAOreceberSIMPLESgrupo.data();
  ticks(3);
  // Set low because in the held case the other workstation keeps its hold through the whole click,
  // so a longer wait would gain nothing.
  EsperaTRAVAsys = 1;
  const struct {
    // Each case fills either segura, run by another workstation that keeps its hold, or apaga, run
    // outright. The held case must come first, since the other one removes the schedule that both
    // load.
    const char *caso, *segura, *apaga, *aviso;
  } recusas[] = {
      {"held", "UPDATE FPROGREC SET DESCRICAO = 'OUTRA' WHERE NUM_PROGRAMACAO = 1", "",
       "O  REGISTRO  ESTÁ  SENDO  SALVO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  EXCLUÍDO ..  TENTE  NOVAMENTE"},
      {"gone", "", "DELETE FROM FPROGREC WHERE NUM_PROGRAMACAO = 1",
       "O  REGISTRO  NÃO  EXISTE  MAIS ( FOI  EXCLUÍDO  EM  OUTRA  ESTAÇÃO ) ..  NADA  FOI  EXCLUÍDO"},
  };
  for (const auto& r : recusas) {
    SCOPED_TRACE(r.caso);
    // Loaded before the other workstation acts, so the form shows a schedule that is then held or
    // deleted behind its back.
    ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("P1", QString()));
    boxes.clear();
    boxes.pushButton(0);
    {
      // Built only for the held case. The inner block keeps it alive during the click and destroys
      // it before the rows are checked.
      std::optional<OutraESTACAOsegurando> outra;
      if (*r.segura) {
        outra.emplace(QString::fromUtf8(r.segura));
        ASSERT_TRUE(outra->Erro.isEmpty()) << outra->Erro.toStdString();
      }
      if (*r.apaga) sql(r.apaga);
      f->EpcaBARRA1->sbEXCLUIRClick();
    }
    EXPECT_EQ(mensagens(), QStringList({"CONFIRMA A EXCLUÇÃO DO REGISTRO ???", QString::fromUtf8(r.aviso)}));
    // The open rows G1 and G2 stay even when their schedule is already gone: a delete that finds
    // no schedule takes no rows.
    EXPECT_EQ(linhas(geradas), QStringList({"G1", "G2", "G3", "G4"}));
  }

  // Schedule 2 loaded, its number typed over with 1: schedule 2 goes with its open row.
  sql("INSERT INTO FPROGREC (IDENTIFICADORUNIVERSAL, NUM_PROGRAMACAO, RAZ_SOCIAL, VALOR, DIAMES1, QTDMESES, GRUPO) "
      "VALUES ('P1', 1, 'ALUGUEL', 100, '20', 1, 'ALUGUEL')");
  ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols("P2", QString()));
  // Going by the number on the screen would take G1 and G2 and leave G4 behind; going by the
  // stored schedule takes G4 alone.
  f->dNUM_Programacao->ME->rSet("1");
  boxes.clear();
  boxes.pushButton(0);
  f->EpcaBARRA1->sbEXCLUIRClick();
  EXPECT_EQ(mensagens(), QStringList({"CONFIRMA A EXCLUÇÃO DO REGISTRO ???"}));
  EXPECT_EQ(linhas("SELECT NUM_PROGRAMACAO FROM FPROGREC"), QStringList({"1"}));
  EXPECT_EQ(linhas(geradas), QStringList({"G1", "G2", "G3"}));
}

// The generated rows cannot be read: neither the save nor the delete builds on "no rows"
// (the received month owed again, the open ones doubled, or left behind); both fail
// whole and say which table could not be read.
TEST_F(ContasTest, AScheduleWhoseRowsCannotBeReadKeepsThemAsTheyWere) {
  rShowPROGRAMACAOreceberSIMPLESgrupo();
  auto* f = frmPROGRAMACAOreceberSIMPLESgrupo.data();
  ticks(3);
  por(f->dRaz_Social, "ALUGUEL GALPAO");
  por(f->dVALOR, "1500,00");
  por(f->sdGRUPO, "ALUGUEL");
  por(f->sdlbDiaMES1, "10");
  por(f->dQtdMESEs, "3");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  sql("UPDATE FRECEBER SET RECEBIMENTO = '2018-04-10' WHERE VENCIMENTO = '2018-04-10'");
  // One received and two open rows, kept as text for comparison at the end; ORDER BY 1 sorts by
  // due date.
  const QStringList antes = linhas("SELECT VENCIMENTO, COALESCE(RECEBIMENTO, '-'), VALOR FROM FRECEBER ORDER BY 1");
  ASSERT_EQ(antes.size(), 3);
  const QStringList id = linhas("SELECT IDENTIFICADORUNIVERSAL FROM FPROGREC");
  ConexaoDOteste propria(banco->arquivo());
  ASSERT_TRUE(propria.erro().isEmpty()) << propria.erro().toStdString();
  QString erro;
  // FRECEBER stays unreadable through both actions, so inside the loop only the messages and
  // FPROGREC are checked.
  ASSERT_TRUE(rTornarILEGIVEL(propria.db(), "FRECEBER", &erro)) << erro.toStdString();
  // Each action returns true if it took effect, and the loop expects false from both. The delete
  // judges this by whether FPROGREC is empty.
  const std::function<bool()> acoes[] = {
      [&] {
        por(f->dVALOR, "1600,00");
        return salvar(f->EpcaBARRA1);
      },
      [&] {
        boxes.pushButton(0);
        f->EpcaBARRA1->sbEXCLUIRClick();
        return linhas("SELECT COUNT(*) FROM FPROGREC") == QStringList({"0"});
      },
  };
  for (const auto& acao : acoes) {
    boxes.clear();
    // Loading again drops the 1600,00 left on the screen by the failed save, so the delete starts
    // from the stored schedule.
    ASSERT_TRUE(f->EpcaBARRA1->rTABELAsTOcontrols(id[0], QString()));
    EXPECT_FALSE(acao());
    EXPECT_TRUE(mensagens().join('|').contains("OS  REGISTROS  DE  FRECEBER  NÃO  PUDERAM  SER  LIDOS"))
        << mensagens().join('|').toStdString();
    // One row at 1500 rules out both effects: the save would have left 1600, the delete no row.
    EXPECT_EQ(linhas("SELECT VALOR FROM FPROGREC"), QStringList({"1500"}));
  }
  ASSERT_TRUE(rTornarLEGIVEL(propria.db(), "FRECEBER", &erro)) << erro.toStdString();
  // Readable again, the rows can at last be compared whole: none doubled, none removed, the April
  // receipt kept.
  EXPECT_EQ(linhas("SELECT VENCIMENTO, COALESCE(RECEBIMENTO, '-'), VALOR FROM FRECEBER ORDER BY 1"), antes);
}
