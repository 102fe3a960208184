/*
 * Checks what the program learns from its machine: computer and user names, volume serials, event
 * handling while waiting, and the release of text buffers. Expected values are read from Qt or the
 * platform layer at run time, so the tests do not depend on one computer.
 */
#include "core/sistema/maquina.h"

#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "platform/machine.h"
#include "tests/support/fixture.h"

#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>

using Maquina = SistemaTest;

TEST(Esperar, EvenANegativeWaitRunsThePendingEvents) {
  bool disparou = false;
  // A timer of zero fires once the event loop gets a turn, so the flag shows that the wait did run
  // it.
  QTimer::singleShot(0, [&] { disparou = true; });
  EXPECT_EQ(rUTILesperar(-1), 0);
  EXPECT_TRUE(disparou);
}

TEST_F(Maquina, NamesOfTheComputerAndTheUser) {
  ASSERT_FALSE(QSysInfo::machineHostName().isEmpty());
  EXPECT_EQ(rUTILnomeCOMPUTADOR(), rUTILmaiusculo(QSysInfo::machineHostName()));
  EXPECT_EQ(rUTILnomeCOMPUTADOR2(), rUTILnomeCOMPUTADOR());
  EXPECT_EQ(TerminalSYS, rUTILnomeCOMPUTADOR());
  EXPECT_FALSE(QFile::exists(DirLOCALsys + "NomeCPU.MI"));  // only made when there is no name
  EXPECT_EQ(rUTILnomeUSUARIOwindows(), platform::userName().trimmed());
  EXPECT_FALSE(rUTILnomeUSUARIOwindows().isEmpty());
}

TEST_F(Maquina, DrivesAndVolumeSerials) {
  for (const char* t : {"c:\\Dados", "C", "A", "S", "1", ""}) EXPECT_EQ(rUTILdriveDE(t), "") << t;
  const QString sistema = platform::volumeSerial(DirSYS);
  EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}$").match(sistema).hasMatch());
  // Drive C in each of these spellings stands for the volume that holds the system folder.
  for (const char* t : {"C", "c:", "C:\\", "C:\\Quintara\\"}) EXPECT_EQ(rUTILserialDISCO(t), sistema) << t;
  EXPECT_EQ(rUTILserialDISCO(DirSYS), sistema);
  EXPECT_EQ(rUTILserialDISCO("/"), platform::volumeSerial("/"));
  // Other letters, plain words and paths that do not exist give an empty serial.
  for (const char* t : {"D", "Casa", "", "/nao/existe"}) EXPECT_EQ(rUTILserialDISCO(t), "") << t;
}

TEST(LiberarTexto, BuffersAreReleasedAndForgotten) {
  char16_t* largo = new char16_t[8]{};
  char* estreito = new char[8]{};
  EXPECT_TRUE(rUTILliberarTEXTO(largo));
  EXPECT_TRUE(rUTILliberarTEXTOansi(estreito));
  EXPECT_EQ(largo, nullptr);
  EXPECT_EQ(estreito, nullptr);
  // The pointer is null by now, and releasing it again still reports success.
  EXPECT_TRUE(rUTILliberarTEXTO(largo));
}
