/*
 * Checks how dates become text: stamps for file names, swapped or reformatted short dates, weekday
 * names and long dates in Portuguese. The inputs are fixed dates built by em, so the expected
 * texts can be written out; form 4 has just the shape of its time checked. The long-date calls
 * also leave their results in the global DataEXTENSOsys, which the last test reads and then
 * empties.
 */
#include "core/datas/datastexto.h"

#include "core/estado/state.h"
#include "core/datas/tdatetime.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
TDateTime em(int a, int m, int d, int h = 0, int n = 0, int s = 0) {
  return dtFromQDateTime(QDateTime(QDate(a, m, d), QTime(h, n, s)));
}
}  // namespace

TEST(DatasTexto, StampsForFileNames) {
  EXPECT_EQ(rUTILnomeDATAhora("Copia_", em(2018, 3, 5, 14, 7, 9)), "Copia_05-03-18_14.07.09");
  EXPECT_EQ(rUTILnomeDATAhora("Copia_", em(2018, 3, 5)), "Copia_05-03-18");  // midnight
  EXPECT_EQ(rUTILnomeDATAhora("", em(2018, 3, 5, 0, 0, 1)), "05-03-18_00.00.01");
  EXPECT_EQ(rUTILnomeDATA("Dia_", em(2018, 12, 25, 18)), "Dia_25-12-18");
}

TEST(DatasTexto, InvertedAndReformattedDates) {
  EXPECT_EQ(rUTILinverterDATA("25/12/2018"), "12/25/2018");
  EXPECT_EQ(rUTILinverterDATA("12/25/2018"), "25/12/2018");
  EXPECT_EQ(rUTILinverterDATA(""), "");
  struct Caso {
    const char* texto;
    int tamanho;
    const char* resultado;
  };
  // The size decides the year: "251218" at 10 gives 25/12/2018, while "25/12/2018" at 8 gives
  // 25/12/18. Missing digits leave the slashes standing, as in "25/12/".
  for (const Caso& c :
       {Caso{"25/12/2018", 8, "25/12/18"}, Caso{"251218", 10, "25/12/2018"}, Caso{"25/12/2018", 10, "25/12/2018"},
        Caso{"25/12/18", 8, "25/12/18"}, Caso{"25-12-18", 10, "25/12/2018"}, Caso{"2512", 8, "25/12/"}})
    EXPECT_EQ(rUTILdataFORMATO(c.texto, c.tamanho), c.resultado) << c.texto << " " << c.tamanho;
}

TEST(DatasTexto, WeekdaysAndTheDateInWords) {
  const char* dias[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
  // 23 December 2018 was a Sunday, so day 23 + i lines up with dias[i].
  for (int i = 0; i < 7; ++i) EXPECT_EQ(rUTILdiaDAsemana(em(2018, 12, 23 + i)), dias[i]);

  const TDateTime natal = em(2018, 12, 25, 10, 30);
  EXPECT_EQ(rUTILdataEXTENSO(1, natal), "25/12/2018");
  EXPECT_EQ(rUTILdataEXTENSO(2, natal), "25 de Dezembro de 2018");
  EXPECT_EQ(rUTILdataEXTENSO(3, em(2018, 3, 5)), "Segunda, 5 de Março de 2018");
  EXPECT_EQ(rUTILdataEXTENSO(5, em(2018, 3, 5)), "0503/2018");
  EXPECT_EQ(rUTILdataEXTENSO(6, natal), "");
  const QString quatro = rUTILdataEXTENSO(4, natal);
  EXPECT_TRUE(QRegularExpression("^Terça, 25 de Dezembro de 2018  \\d\\d:\\d\\d:\\d\\d$").match(quatro).hasMatch())
      << quatro.toStdString();
  // Forms count from 1 and entries from 0, so entry 2 holds form 3.
  EXPECT_EQ(DataEXTENSOsys[0], "25/12/2018");
  EXPECT_EQ(DataEXTENSOsys[2], "Terça, 25 de Dezembro de 2018");

  // The longest text shorter than the limit; the given form when none is.
  EXPECT_EQ(rUTILdataEXTENSOlimite(4, natal, 30), "Terça, 25 de Dezembro de 2018");
  // The text has 29 characters, so it fits a limit of 30 but not 29; the next shorter one has 22.
  EXPECT_EQ(rUTILdataEXTENSOlimite(4, natal, 29), "25 de Dezembro de 2018");
  EXPECT_EQ(rUTILdataEXTENSOlimite(4, natal, 11), "25/12/2018");
  EXPECT_EQ(rUTILdataEXTENSOlimite(2, natal, 5), "25 de Dezembro de 2018");
  EXPECT_EQ(rUTILdataEXTENSOlimite(2, natal, 0), "25 de Dezembro de 2018");
  DataEXTENSOsys = {};
}
