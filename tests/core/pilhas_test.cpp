/*
 * Exercises the named value stacks, one list per type, on which a push adds an entry under an ID
 * and a pop looks for the latest entry with that ID. Each pop changes shared lists, so the order
 * of the calls decides every result below.
 */
#include "core/estado/pilhas.h"
#include "core/estado/state.h"
#include "tests/support/fixture.h"

class Pilhas : public SistemaTest {};

TEST_F(Pilhas, PopBelowTheTopLeavesAHoleThatGoesWhenTheTopIsPopped) {
  rUTILpushINT("A", 1);
  rUTILpushINT("B", 2);
  qint32 v = -1;
  EXPECT_EQ(rUTILpopINT("A", v), 1);
  EXPECT_EQ(v, 1);
  ASSERT_EQ(PilhaINTEIROsys.size(), 2);
  // An entry below the top is blanked instead of removed, so B keeps its index. Popping B then
  // leaves one entry.
  EXPECT_TRUE(PilhaINTEIROsys[0].ID.isEmpty());
  EXPECT_EQ(rUTILpopINT("B", v), 2);
  EXPECT_EQ(PilhaINTEIROsys.size(), 1);
  v = 77;
  EXPECT_EQ(rUTILpopINT("A", v), 0);  // the hole is not found again
  EXPECT_EQ(v, 77);
}

TEST_F(Pilhas, SameIdPopsLastPushedFirstAndIdsAreCaseSensitive) {
  rUTILpushSTR("X", "um");
  rUTILpushSTR("X", "dois");
  QString v = "antes", r = "lixo";
  // A miss clears the result r but leaves v as it was.
  rUTILpopSTR("x", v, r);
  EXPECT_EQ(v, "antes");
  EXPECT_TRUE(r.isEmpty());
  rUTILpopSTR("X", v, r);
  EXPECT_EQ(v, "dois");
  EXPECT_EQ(r, "dois");
  rUTILpopSTR("X", v, r);
  EXPECT_EQ(v, "um");
  EXPECT_TRUE(PilhaTEXTOsys.isEmpty());
}

TEST_F(Pilhas, MissingEntriesGiveTheDocumentedDefaults) {
  bool f = false;
  // A missing ID returns true, the same as a stored true, while f stays unchanged.
  EXPECT_TRUE(rUTILpopBOO("nunca", f));
  EXPECT_FALSE(f);
  rUTILpushBOO("F", false);
  f = true;
  EXPECT_FALSE(rUTILpopBOO("F", f));
  EXPECT_FALSE(f);
  double d = 3.5;
  EXPECT_EQ(rUTILpopREAL(d, "nada"), 0.0);
  EXPECT_EQ(d, 3.5);
  EXPECT_EQ(rUTILpopINTauto(), 0);
  rUTILpushINTauto(9);
  EXPECT_EQ(rUTILpopINTauto(), 9);
}

TEST_F(Pilhas, PopTudoFillsOnlyTheFieldsWhoseStackHasTheId) {
  rUTILpushSTR("T", "texto");
  rUTILpushBOO("T", true);
  PilhaREALsys.append({2.5, "T"});
  BasicTIPOs b;
  // No integer is pushed under T, so 42 must survive.
  b.AsInteger = 42;
  rUTILpopTUDO("T", b);
  EXPECT_EQ(b.AsString, "texto");
  EXPECT_EQ(b.AsInteger, 42);
  EXPECT_EQ(b.AsFloat, 2.5);
  EXPECT_TRUE(b.AsBOO);
}
