#pragma once
// The fixture of every test that uses the system-wide state: a program folder of its
// own, scripted boxes, a recorded program end, timers pumped by hand.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/estado/state.h"
#include "platform/presenter.h"
#include "platform/programend.h"

class SistemaTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Path inside the program folder.
  QString caminho(const QString& nome) const { return DirSYS + nome; }
  // Runs n ticks of the 750 ms deferred-call timer.
  void ticks(int n);

  QTemporaryDir home;
  platform::ScriptedPresenter boxes;
  platform::RecordingProgramEnd fim;
};
