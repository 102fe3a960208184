/*
 * Checks the queue of deferred calls in DisparoMETODOs, which TimerUtil works through tick by
 * tick. Scheduling a call appends an entry and turns the timer on; once nothing is pending the
 * list is emptied and the timer goes off. A wait of n lets n ticks pass, so the call runs at tick
 * n + 1. The tests also cover calls that change the queue or pump ticks while they run.
 */
#include "core/estado/deferred.h"
#include "core/estado/state.h"
#include "tests/support/fixture.h"

#include <QWidget>

class Deferred : public SistemaTest {
protected:
  QStringList log;
  TIPOprocedureMETHOD marca(const QString& s) {
    return [this, s] { log << s; };
  }
};

TEST_F(Deferred, FireAfterTheirTicksInAppendOrder) {
  EXPECT_FALSE(frmUTIL->TimerUtil.isEnabled());
  rUTILdispararMETODOapos(2, marca("a"));
  rUTILdispararMETODO(marca("b"));
  EXPECT_TRUE(frmUTIL->TimerUtil.isEnabled());
  ticks(1);
  EXPECT_EQ(log, QStringList{"b"});
  ticks(1);
  EXPECT_EQ(log, QStringList{"b"});
  // The fired "b" keeps its place while "a" still waits; the list is emptied once both are done.
  EXPECT_EQ(DisparoMETODOs.size(), 2);
  ticks(1);
  EXPECT_EQ(log, (QStringList{"b", "a"}));
  EXPECT_TRUE(DisparoMETODOs.isEmpty());
  EXPECT_FALSE(frmUTIL->TimerUtil.isEnabled());
}

TEST_F(Deferred, EqualWaitsFireInAppendOrderAndMethodWinsOverRoutine) {
  rUTILdispararPROCapos([this] { log << "p1"; }, 1);
  rUTILdispararMETODOapos(1, marca("m2"));
  // No wait is set on this entry, so it fires at the first tick, ahead of the two appended earlier
  // with a wait of 1.
  RegDisparoMetodos both;
  both.rDispararTP = [this] { log << "routine"; };
  both.rDispararTPM = marca("method");
  DisparoMETODOs.append(both);
  ticks(1);
  EXPECT_EQ(log, QStringList{"method"});
  ticks(1);
  EXPECT_EQ(log, (QStringList{"method", "p1", "m2"}));
}

TEST_F(Deferred, ACallThatSchedulesKeepsTheTimerOn) {
  rUTILdispararMETODO([this] {
    log << "first";
    rUTILdispararMETODO(marca("second"));
  });
  ticks(1);
  EXPECT_EQ(log, QStringList{"first"});  // not visited in the same pass
  EXPECT_TRUE(frmUTIL->TimerUtil.isEnabled());
  ticks(1);
  EXPECT_EQ(log, (QStringList{"first", "second"}));
  EXPECT_FALSE(frmUTIL->TimerUtil.isEnabled());
}

TEST_F(Deferred, ANestedTickDoesNotFireTheRunningCallAgain) {
  int runs = 0;
  // The entry has to count as fired before its call begins, otherwise the inner ticks would run it
  // again and recurse.
  rUTILdispararMETODO([&] {
    ++runs;
    ticks(2);  // a modal box pumping messages
  });
  ticks(2);
  EXPECT_EQ(runs, 1);
}

TEST_F(Deferred, ACallThatEmptiesTheListEndsThePassSafely) {
  rUTILdispararMETODO([this] {
    log << "clear";
    // The pass is still walking this list, so it must look at the size again after each call; the
    // two later entries are gone and never run.
    DisparoMETODOs.clear();
  });
  rUTILdispararMETODO(marca("dropped"));
  rUTILdispararMETODO(marca("dropped2"));
  ticks(2);
  EXPECT_EQ(log, QStringList{"clear"});
  EXPECT_FALSE(frmUTIL->TimerUtil.isEnabled());
}

TEST_F(Deferred, SlowTimerStopsAtItsFirstIdleTickAndCreationDropsEarlierCalls) {
  EXPECT_TRUE(frmUTIL->TimerUtilLENTO.isEnabled());
  rUTILdispararMETODO(marca("x"));
  frmUTIL->TimerUtilLENTO.tick();  // a pending call keeps it on
  EXPECT_TRUE(frmUTIL->TimerUtilLENTO.isEnabled());
  ticks(1);
  frmUTIL->TimerUtilLENTO.tick();
  EXPECT_FALSE(frmUTIL->TimerUtilLENTO.isEnabled());

  rUTILdispararMETODO(marca("lost"));
  TfrmUTIL::criar();
  EXPECT_TRUE(DisparoMETODOs.isEmpty());
}

TEST_F(Deferred, FormNamesRepairedFromTheFrameParentChain) {
  QWidget form;
  form.setObjectName("frmCliente");
  // The frame itself has no name; the form's name is found by going up through its parents.
  QWidget* frame = new QWidget(&form);
  QWidget loose;
  QWidget atual;
  atual.setObjectName("frmATUAL");
  FormATUALsys = &atual;
  const qint32 a = rUTILnovoRIC(), b = rUTILnovoRIC(), c = rUTILnovoRIC();
  RICsys[a].Frame = frame;
  RICsys[b].Frame = &loose;
  RICsys[c].Frame = frame;
  RICsys[c].Formulario = "ab";
  rUTILdispararPROCapos(rUTILnomearFORMULARIOvazio, 2);
  ticks(3);
  EXPECT_EQ(RICsys[a].Formulario, "frmCliente");
  // A frame without a named parent falls back to the name of FormATUALsys.
  EXPECT_EQ(RICsys[b].Formulario, "frmATUAL");
  // Two letters are not empty, so this pass keeps them; rUTILnomearFORMULARIOcurto below replaces
  // them.
  EXPECT_EQ(RICsys[c].Formulario, "ab");
  rUTILnomearFORMULARIOcurto();
  EXPECT_EQ(RICsys[c].Formulario, "frmCliente");
}
