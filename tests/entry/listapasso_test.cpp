// A list's own writes outside any form's save (the grid's delete of its row and of every
// row of its key, the mini list's delete and new empty row) with the commit's answer lost
// once it landed, or the commit held until too late to land: what the user hears matches
// what the table holds, counted on the server directly.
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagridmini.h"
#include "tests/entry/entrada_fixture.h"
#include "tests/support/bancorele.h"
#include "tests/support/usuarioboxes.h"

#include <QApplication>
#include <QThread>

#include <functional>
#include <memory>

namespace {

class ListaPASSO : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    if (HasFatalFailure()) return;
    IniciouSYS = SistemaRODANDO;
    usarBANCO();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(rele.Mover(banco->arquivo(), QStringLiteral("listapasso.fdb")));
  }
  void TearDown() override {
    platform::setPresenter(&boxes);
    EntradaTest::TearDown();
  }
  // Clients 1 (two rows under its number, as an older import left them) and 2.
  void restaurar() {
    rele.Executar(QStringLiteral("DELETE FROM FCLIENTE"));
    for (const char* l : {"('U1', 1, 'ANA')", "('U1B', 1, 'ANA 2')", "('U2', 2, 'BETO')"})
      rele.Executar(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL) VALUES %1")
                        .arg(QLatin1String(l)));
  }
  QString contagem() const { return rele.Linhas(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")).value(0); }

  BancoNOrele rele;
  UsuarioNASboxes usuario;
};

// The list's current row made client 1's first row.
void primeira(TDBG* g) {
  g->rRefresh();
  QApplication::processEvents();
  for (int l = 0; l < g->model()->rowCount(); ++l)
    if (g->model()->index(l, 1).data().toString().trimmed() == QLatin1String("ANA")) {
      g->setCurrentIndex(g->model()->index(l, 1));
      return;
    }
}

}  // namespace

// Each write × the commit answered, its answer lost once it landed, or held until too
// late: the rows counted before and after; kept is never told as not done, not kept is
// told as that.
TEST_F(ListaPASSO, AListsOwnWriteWithALostCommitTellsWhatTheTableHolds) {
  const QString colunas = QStringLiteral("Nº;NUM_CLIENTE;N;8;0;\r\nRazão social;RAZ_SOCIAL;C;60;0;");
  // The list over the clients, its current row client 1's first; the mini list's.
  const auto lista = [&](QWidget* Form) {
    auto* g = new TDBG(Form);
    g->rSetTabelaORIGEM(QStringLiteral("fCliente;oNUM_CLIENTE"));
    g->rSetCamposDBG(colunas);
    g->show();
    primeira(g);
    return std::unique_ptr<TDBG>(g);
  };
  const auto mini = [&](QWidget* Form) {
    auto* m = new TEpcaGRIDmini(Form);
    m->NUM_MENU = -1;
    m->DBG->rSetTabelaORIGEM(QStringLiteral("fCliente;oNUM_CLIENTE"));
    m->DBG->rSetCamposDBG(colunas);
    m->show();
    primeira(m->DBG);
    return std::unique_ptr<TEpcaGRIDmini>(m);
  };
  const struct {
    const char* Nome;
    const char* Gatilho;
    int Depois;  // rows once kept (3 before)
    std::function<void(QWidget*)> Clicar;
  } escritas[] = {
      {"lista: excluir a linha", "DELETE FROM", 2, [&](QWidget* Form) { lista(Form)->rDelete(); }},
      {"lista: excluir pela chave", "DELETE FROM", 1, [&](QWidget* Form) { lista(Form)->rDeleteALL(); }},
      {"lista mini: excluir", "DELETE FROM", 2, [&](QWidget* Form) { mini(Form)->sbExcluirClick(); }},
      {"lista mini: novo", "INSERT INTO", 4, [&](QWidget* Form) { mini(Form)->sbNovoClick(); }},
  };
  enum Falha { Nenhuma, RespostaPERDIDA, TardeDEMAIS };
  const auto falhou = [](const QString& Dito) {
    for (const char* t : {"NÃO FOI", "NADA FOI", "TENTE NOVAMENTE", "NÃO RESPONDEU", "NÃO SE SABE"})
      if (Dito.contains(QString::fromUtf8(t))) return true;
    return false;
  };
  for (const auto& e : escritas)
    for (const Falha f : {Nenhuma, RespostaPERDIDA, TardeDEMAIS}) {
      SCOPED_TRACE(std::string(e.Nome) + (f == Nenhuma           ? " / sem falha"
                                          : f == RespostaPERDIDA ? " / resposta perdida, commit feito"
                                                                 : " / commit retido até tarde demais"));
      restaurar();
      ASSERT_EQ(contagem(), "3");
      if (f == RespostaPERDIDA) rele.Rele.PerderRESPOSTAdoCOMMIT(false, e.Gatilho);
      if (f == TardeDEMAIS) rele.Rele.AtrasarCOMMIT({}, e.Gatilho);
      usuario.pedidos.clear();
      platform::setPresenter(&usuario);
      e.Clicar(form);
      QApplication::processEvents();
      rele.Rele.Entregar();
      EXPECT_TRUE(rele.Rele.EsperarENTREGA());
      QThread::msleep(200);
      QApplication::processEvents();
      platform::setPresenter(&boxes);
      const QString dito = usuario.textos().join(u'\n');
      EXPECT_EQ(contagem(), QString::number(f == TardeDEMAIS ? 3 : e.Depois)) << dito.toStdString();
      if (f == TardeDEMAIS)
        EXPECT_TRUE(dito.contains(QStringLiteral("NADA FOI"))) << dito.toStdString();
      else
        EXPECT_FALSE(falhou(dito)) << dito.toStdString();
    }
}
