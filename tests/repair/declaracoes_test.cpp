// The utility's window, built offscreen from its declaration table: the builder refuses
// nothing, each declared control stands on the form and each field definition parses.
#include "tests/repair/saldrix_fixture.h"
#include "tests/support/formularios.h"

using DeclaracoesSaldrixTest = SaldrixTest;

TEST_F(DeclaracoesSaldrixTest, TheWindowBuildsFromItsDeclaration) {
  rConferirFORMULARIO(&criarFORM(), TfrmSaldrix::rControles());
}
