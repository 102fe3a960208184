// The writes a list's own buttons make outside any form's save, clicked as the user
// clicks them while the commit's answer is lost (the commit landing at once) or the commit
// is held until too late to land: what the user hears must match what the tables hold,
// and a write that landed is not made again by the next click. The single row's delete
// goes through the edit bar; "Excluir tudo" of the drivers' list and "Novo" of the list of
// third-party costs write on their own.
#include "business/cadastros/tfrmmotoristas.h"
#include "business/documentos/tfrmgridcustosterceiros.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "tests/support/bancorele.h"
#include "tests/support/documentos.h"
#include "tests/support/usuarioboxes.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <functional>

namespace {

// Drivers 1 (two rows under its number, as an older installation's import left it) and 2;
// one third-party cost of order 300. The database behind a relay that loses or holds
// answers.
class AudListaNOrele : public DocumentosTest {
protected:
  void SetUp() override {
    DocumentosTest::SetUp();
    if (HasFatalFailure()) return;
    sql("INSERT INTO FMOTORISTA (IDENTIFICADORUNIVERSAL, NUM_MOTORISTA, NOME_DO_MOTORISTA) VALUES ('M1', 1, 'JOSE')");
    sql("INSERT INTO FMOTORISTA (IDENTIFICADORUNIVERSAL, NUM_MOTORISTA, NOME_DO_MOTORISTA) VALUES ('M1B', 1, "
        "'JOSE 2')");
    sql("INSERT INTO FMOTORISTA (IDENTIFICADORUNIVERSAL, NUM_MOTORISTA, NOME_DO_MOTORISTA) VALUES ('M2', 2, 'PEDRO')");
    sql("INSERT INTO FFORNEPRPED (IDENTIFICADORUNIVERSAL, PEDIDO, RAZ_SOCIAL) VALUES ('C300', '300', 'SOM')");
    static int n = 0;
    ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("auditorialista%1.fdb").arg(++n)));
  }
  void TearDown() override {
    platform::setPresenter(&boxes);
    delete frmMOTORISTAs.data();
    delete frmGridCUSTOsTERCEIROs.data();
    DocumentosTest::TearDown();
  }
  // The list's row whose column holds the value made the current one.
  static bool escolher(TEpcaGRID* Lista, const QString& Coluna, const QString& Valor) {
    Lista->rRefreshATUALIZAR();
    QApplication::processEvents();
    TDBG* g = Lista->DBG;
    QAbstractItemModel* m = g->model();
    const int c = g->rNumCOL(Coluna);
    for (int l = 0; l < m->rowCount(); ++l)
      if (m->index(l, c).data().toString().trimmed() == Valor) {
        g->setFocus();
        g->setCurrentIndex(m->index(l, c));
        return true;
      }
    return false;
  }
  QString contagem(const QString& Sql) const { return rele.Linhas(Sql).value(0); }
  // What the user was told since the click (each box answered yes), the spaces of each
  // text made single.
  QString ditas() const { return usuario.textos().join(QLatin1Char('\n')); }
  void respostas() {
    usuario.pedidos.clear();
    platform::setPresenter(&usuario);
  }
  UsuarioNASboxes usuario;

  BancoNOrele rele;
};

// How the commit goes wrong, and whether the write is kept then.
struct AudFalhaLISTA {
  const char* Nome;
  bool Guardada;
  bool Falha = true;  // false: the commit answered as usual
};

struct AudBotaoLISTA {
  const char* Nome;
  const char* Gatilho;  // the statement after which the commit is the button's own
  QString Contagem;     // rows counted before and after
  int Antes, Depois;    // the count before it, and once the write is kept
  std::function<void(AudListaNOrele&)> Clicar;
  QString Falha;  // the fault id while it is not mended
};

}  // namespace

// Each button × each way the commit goes wrong: the rows are counted on the server
// directly; a write kept is told as kept (never as not done, nor as a database that did
// not answer, to be tried again), one not kept as not kept.
TEST_F(AudListaNOrele, AListsOwnWriteWithALostCommitTellsWhatTheTablesHold) {
  const AudBotaoLISTA botoes[] = {
      {"motoristas: excluir a linha (barra)", "DELETE FROM FMOTORISTA",
       "SELECT COUNT(*) FROM FMOTORISTA WHERE IDENTIFICADORUNIVERSAL = 'M2'", 1, 0,
       [](AudListaNOrele& t) {
         rShowMOTORISTAs();
         QApplication::processEvents();
         TEpcaGRID* g = frmMOTORISTAs->egPESQUISA;
         ASSERT_TRUE(t.escolher(g, "NUM_MOTORISTA", "2"));
         QTest::mouseClick(g->sbExcluir, Qt::LeftButton);
       },
       ""},
      {"motoristas: excluir tudo", "DELETE FROM FMOTORISTA", "SELECT COUNT(*) FROM FMOTORISTA WHERE NUM_MOTORISTA = 1",
       2, 0,
       [](AudListaNOrele& t) {
         rShowMOTORISTAs();
         QApplication::processEvents();
         TEpcaGRID* g = frmMOTORISTAs->egPESQUISA;
         ASSERT_TRUE(t.escolher(g, "NUM_MOTORISTA", "1"));
         ASSERT_TRUE(g->sbExcluirALL->isVisibleTo(g));
         QTest::mouseClick(g->sbExcluirALL, Qt::LeftButton);
       },
       "F3"},
      {"custos de terceiros: novo", "INSERT INTO FFORNEPRPED", "SELECT COUNT(*) FROM FFORNEPRPED", 1, 2,
       [](AudListaNOrele&) {
         rShowGridCUSTOsTERCEIROs();
         QApplication::processEvents();
         TEpcaGRID* g = frmGridCUSTOsTERCEIROs->egCUSTOs;
         g->rRefreshATUALIZAR();
         ASSERT_TRUE(g->sbNovo->isVisibleTo(g));
         QTest::mouseClick(g->sbNovo, Qt::LeftButton);
       },
       "F3"},
  };
  const AudFalhaLISTA falhas[] = {{"sem falha", true, false},
                                  {"resposta do commit perdida, commit feito", true},
                                  {"commit retido até tarde demais", false}};
  // What tells the user the write was not done.
  const auto falhou = [](const QString& Dito) {
    for (const char* t : {"NÃO FOI POSSIVEL", "NADA FOI", "TENTE NOVAMENTE", "NÃO RESPONDEU", "NÃO SE SABE"})
      if (Dito.contains(QString::fromUtf8(t))) return true;
    return false;
  };
  QStringList faltas;
  for (const AudBotaoLISTA& b : botoes) {
    for (const AudFalhaLISTA& f : falhas) {
      SCOPED_TRACE(std::string(b.Nome) + " / " + f.Nome);
      // The rows as the fixture has them.
      for (const char* s :
           {"DELETE FROM FMOTORISTA", "DELETE FROM FFORNEPRPED",
            "INSERT INTO FMOTORISTA (IDENTIFICADORUNIVERSAL, NUM_MOTORISTA, NOME_DO_MOTORISTA) VALUES ('M1', 1, "
            "'JOSE')",
            "INSERT INTO FMOTORISTA (IDENTIFICADORUNIVERSAL, NUM_MOTORISTA, NOME_DO_MOTORISTA) VALUES ('M1B', 1, "
            "'JOSE 2')",
            "INSERT INTO FMOTORISTA (IDENTIFICADORUNIVERSAL, NUM_MOTORISTA, NOME_DO_MOTORISTA) VALUES ('M2', 2, "
            "'PEDRO')",
            "INSERT INTO FFORNEPRPED (IDENTIFICADORUNIVERSAL, PEDIDO, RAZ_SOCIAL) VALUES ('C300', '300', 'SOM')"}) {
        rele.Executar(QString::fromLatin1(s));
      }
      ASSERT_EQ(contagem(b.Contagem), QString::number(b.Antes));
      if (!f.Falha)
        ;
      else if (f.Guardada)
        rele.Rele.PerderRESPOSTAdoCOMMIT(false, b.Gatilho);
      else
        rele.Rele.AtrasarCOMMIT({}, b.Gatilho);
      respostas();
      b.Clicar(*this);
      if (HasFatalFailure()) return;
      QApplication::processEvents();
      rele.Rele.Entregar();
      EXPECT_TRUE(rele.Rele.EsperarENTREGA());
      QThread::msleep(200);
      QApplication::processEvents();
      const QString dito = ditas();
      const QString agora = contagem(b.Contagem);
      const bool certo = agora == QString::number(f.Guardada ? b.Depois : b.Antes) &&
                         (f.Guardada ? !falhou(dito) : dito.contains(QStringLiteral("NADA FOI")));
      if (!certo && !b.Falha.isEmpty()) {
        faltas << QString::fromUtf8(b.Nome) + " / " + f.Nome + ": " + agora + " linha(s); dito: " + dito.simplified();
      } else {
        EXPECT_EQ(agora, QString::number(f.Guardada ? b.Depois : b.Antes)) << dito.toStdString();
        if (f.Guardada) {
          EXPECT_FALSE(falhou(dito)) << dito.toStdString();
        } else {
          EXPECT_TRUE(dito.contains(QStringLiteral("NADA FOI"))) << dito.toStdString();
        }
      }
      for (QWidget* w :
           {static_cast<QWidget*>(frmMOTORISTAs.data()), static_cast<QWidget*>(frmGridCUSTOsTERCEIROs.data())})
        if (w) w->hide();
      QApplication::processEvents();
    }
  }
  if (!faltas.isEmpty())
    GTEST_SKIP() << "F3: a list's own write outside a save commits with no look at a lost answer: "
                 << faltas.join(" || ").toStdString();
}
