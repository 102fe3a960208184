#include "core/catalogo/datasets.h"
#include "core/sistema/falhas.h"
#include "tests/support/logcapturado.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// A dataset component that counts how often it was closed.
struct Conjunto {
  explicit Conjunto(QObject* dono, bool falha = false) : objeto(new QObject(dono)) {
    rUTILregistrarDATASETcomponente(objeto, [this, falha] {
      ++fechado;
      if (falha) throw std::runtime_error("close failed");
    });
  }
  QObject* objeto;
  int fechado = 0;
};

}  // namespace

TEST(Datasets, ClosingWalksWhatAComponentOwns) {
  QObject formulario;
  QObject quadro(&formulario);
  Conjunto a(&formulario, true), b(&quadro), fora(nullptr);
  QObject comum(&formulario);  // not a dataset: walked through, nothing closed
  EXPECT_TRUE(rUTILdatasetREGISTRADO(a.objeto));
  EXPECT_FALSE(rUTILdatasetREGISTRADO(&comum));

  rUTILfecharDATASETs(&formulario);
  EXPECT_EQ(a.fechado, 1);  // its failure did not stop the others
  EXPECT_EQ(b.fechado, 1);
  EXPECT_EQ(fora.fechado, 0);
  rUTILfecharDATASETs(b.objeto);
  EXPECT_EQ(b.fechado, 2);

  QObject* morto = b.objeto;
  delete b.objeto;
  EXPECT_FALSE(rUTILdatasetREGISTRADO(morto));
  rUTILretirarDATASETcomponente(fora.objeto);
  rUTILfecharDATASETs(fora.objeto);
  EXPECT_EQ(fora.fechado, 0);
  delete fora.objeto;
}

TEST(Datasets, ClosingEverythingReachesEachDatasetOnce) {
  auto janela = std::make_unique<QWidget>();
  QObject* modulo = new QObject(QCoreApplication::instance());
  Conjunto naJanela(janela.get()), noModulo(modulo), solto(nullptr);
  rUTILfecharTODOSdatasets();
  EXPECT_EQ(naJanela.fechado, 1);
  EXPECT_EQ(noModulo.fechado, 1);
  EXPECT_EQ(solto.fechado, 1);
  delete modulo;
  delete solto.objeto;
}

// A close that fails goes on quietly for the user but leaves one line naming the
// component and the failure's own text.
TEST(Datasets, AFailedCloseIsLoggedWithWhatFailedAndWhy) {
  QObject formulario;
  Conjunto a(&formulario, true);
  a.objeto->setObjectName(QStringLiteral("QsCLIENTE"));
  LogCAPTURADO log("kovamar.nucleo");
  rUTILfecharDATASETs(&formulario);
  const QStringList linhas = log.linhas();
  ASSERT_EQ(linhas.size(), 1) << linhas.join(u'|').toStdString();
  EXPECT_TRUE(linhas[0].contains(QStringLiteral("QsCLIENTE"))) << linhas[0].toStdString();
  EXPECT_TRUE(linhas[0].endsWith(QStringLiteral("falhou: close failed"))) << linhas[0].toStdString();
  EXPECT_TRUE(rUTILtextoEXCECAO().isEmpty());  // outside a catch block there is nothing to tell
}
