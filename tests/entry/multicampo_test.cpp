// The multi-field line: parts built a tick after the list arrives, their widths, the
// joined value in the hidden edit the edit bar saves, and a loaded value split back.
#include "ui/impressao/impressao.h"
#include "ui/controles/registrocontroles.h"
#include "core/estado/state.h"
#include "entry/combos/tdigitemfin.h"
#include "tests/entry/entrada_fixture.h"

#include <QTest>

namespace {

const QStringList PartesEMPRESA{"Rua;RUA;C;85;0;", "nº;NUMERO;C;9;0;", "Complemento;COMPLEMENTO;C;21;0;"};

}  // namespace

class MultiCampoTest : public EntradaTest {
protected:
  TDigiteMFin* linhaEMPRESA() {
    TDigiteMFin* m = criar<TDigiteMFin>({{"InfoDIGITEcols", PartesEMPRESA}, {"TamanhoDIGITE", "RUA;51"}});
    // Nothing is built while the form is still being read.
    EXPECT_EQ(m->MEs.size(), 1);
    ticks(1);
    return m;
  }
};

TEST_F(MultiCampoTest, PartsAreBuiltFromTheListWithTheStreetWidened) {
  TDigiteMFin* m = linhaEMPRESA();
  ASSERT_EQ(m->MEs.size(), 3);
  EXPECT_EQ(m->objectName(), "dmfinRUA");
  EXPECT_TRUE(m->MEs[1]->objectName().startsWith("dmfin"));
  EXPECT_TRUE(m->MEs[1]->objectName().endsWith("1"));
  EXPECT_TRUE(m->Label_MEs[2]->objectName().startsWith("lmfin"));
  EXPECT_EQ(m->Label_MEs[1]->text(), "nº");
  EXPECT_EQ(RICsys[m->MEs[0]->NumRIC].Campo, "RUAESSEcampoNAOexiste");
  EXPECT_EQ(RICsys[m->ME->NumRIC].Campo, "RUA");
  // Only the street part takes the 51 characters; the others keep their own sizes.
  EXPECT_EQ(m->MEs[0]->width(), rUTILlarguraFONT(m->ME->font(), 51));
  EXPECT_EQ(m->MEs[1]->width(), rUTILlarguraFONT(m->ME->font(), 9));
  EXPECT_EQ(m->MEs[2]->width(), rUTILlarguraFONT(m->ME->font(), 21));
  // Side by side, the frame wide enough for all three.
  EXPECT_GT(m->MEs[1]->x(), m->MEs[0]->x() + m->MEs[0]->width());
  EXPECT_GT(m->MEs[2]->x(), m->MEs[1]->x() + m->MEs[1]->width());
  EXPECT_EQ(m->width(), m->MEs[2]->x() + m->MEs[2]->width() + 4 + 8);
  m->setTamanhoDIGITEpares("NADA;10");
  EXPECT_EQ(m->MEs[0]->width(), rUTILlarguraFONT(m->ME->font(), 51));

  // The settings reach the parts nine ticks after creation.
  m->ME->Not_EMPTY = true;
  ticks(9);
  EXPECT_TRUE(m->MEs[2]->Not_EMPTY);
}

TEST_F(MultiCampoTest, TypedPartsAreSavedJoinedAndLoadedBackIntoTheParts) {
  TDigiteMFin* m = linhaEMPRESA();
  ticks(3);
  ASSERT_EQ(RICsys[m->ME->NumRIC].Formulario, "frmTeste");
  EXPECT_TRUE(m->rIsEMPTY());
  const QStringList digitado{"R. A", "12", "ap 3"};
  for (int i = 0; i < 3; ++i) {
    m->MEs[i]->setFocus();
    QTest::keyClicks(m->MEs[i], digitado[i]);
  }
  EXPECT_FALSE(m->rIsEMPTY());
  // The edit bar's validation runs the hidden edit's exit, which joins the parts.
  EXPECT_TRUE(rUTILvalidarCONTROLES("frmTeste"));
  EXPECT_EQ(m->ME->rTexto(), "R. A · 12 · ap 3 · ");
  EXPECT_EQ(m->rAsString(), RICsys[m->ME->NumRIC].Conteudo.AsString);

  // Loading: as joined, as the column gives it back (trimmed, spaces reduced), with
  // fewer pieces, and with more pieces than parts (kept in the last part, so a re-save
  // loses nothing).
  const struct {
    const char* nome;
    QString valor;
    QStringList partes;
  } casos[] = {
      {"joined", "Av. B · 7 · casa · ", {"Av. B", "7", "casa"}},
      {"trimmed", "Av. C · 8 · fundos ·", {"Av. C", "8", "fundos"}},
      {"fewer pieces", "Rua D · ", {"Rua D", "8", "fundos"}},
      {"an empty part, spaces reduced", "Av. C · · fundos ·", {"Av. C", "", "fundos"}},
      {"all parts empty", " ·  ·  · ", {"", "", ""}},
      {"more pieces", "E · 1 · bloco 2 · sala 3 · ", {"E", "1", "bloco 2 · sala 3"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    RICsys[m->ME->NumRIC].rSetCONTEUDO(c.valor);
    ArrayString partes;
    m->rGet(partes);
    EXPECT_EQ(partes, c.partes);
  }
  RICsys[m->ME->NumRIC].rExit();
  EXPECT_EQ(m->ME->rTexto(), "E · 1 · bloco 2 · sala 3 · ");
}
