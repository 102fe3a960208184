// The price authorisation dialog driven as a supervisor uses it, and the hosts' check of
// what was typed against the users and their special right.
#include "business/acesso/tfrmgetsenha.h"
#include "core/seguranca/hashsenha.h"
#include "core/seguranca/scrambler.h"
#include "tests/business/cadastros_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class GetSENHA : public CadastrosTest {
protected:
  // Opens the dialog and, inside its modal loop, types the three texts and ends it.
  void abrir(const QString& usuario, const QString& senha, const QString& valor, const std::function<void()>& fim,
             const QString& definicao = QStringLiteral("Preço;PRECO;N;12;2;")) {
    dentroDaCAIXA([=] {
      TfrmGetSENHA* f = frmGetSENHA;
      QTest::keyClicks(f->dUSUARIO->ME, usuario);
      QTest::keyClicks(f->dSENHA->ME, senha);
      f->dCAMPO->ME->rSet(valor);
      fim();
    });
    rShowGetSENHA(definicao);
  }
  QStringList textos() const { return {frmGetSENHA->rUsuario(), frmGetSENHA->rSenha(), frmGetSENHA->rValor()}; }

  void usuario(const QString& nome, const QString& guardada, bool comDIREITO) {
    sql("INSERT INTO FSENHA (IDENTIFICADORUNIVERSAL, USUARIO, SENHA) VALUES (?, ?, ?)", {"U" + nome, nome, guardada});
    if (comDIREITO)
      sql("INSERT INTO FISENHA (USUARIO, MENU, CADASTRO, ALTERACAO, PESQUISA, EXCLUSAO) VALUES (?, ?, 'N', 'N', 'N', "
          "'N')",
          {nome, MenuACEITAabaixoMINIMO});
  }
};

}  // namespace

TEST_F(GetSENHA, CancelOrCloseLeaveThreeEmptyTextsAndOkKeepsThem) {
  const QStringList vazios{QString(), QString(), QString()};
  abrir("SUP", "x", "10,00", [] { frmGetSENHA->sbCANCELA->click(); });
  EXPECT_EQ(textos(), vazios);
  abrir("SUP", "x", "10,00", [] { frmGetSENHA->close(); });
  EXPECT_EQ(textos(), vazios);
  abrir("SUP", "x", "10,00", [] { tecla(frmGetSENHA, Qt::Key_Escape); });
  EXPECT_EQ(textos(), vazios);
  EXPECT_FALSE(frmGetSENHA->isVisible());

  abrir("SUP", "SEGREDO", "12,50", [] { frmGetSENHA->sbOK->click(); });
  EXPECT_EQ(textos(), QStringList({"SUP", "SEGREDO", "12,50"}));
  EXPECT_EQ(frmGetSENHA->dSENHA->ME->echoMode(), QLineEdit::Password);
  EXPECT_EQ(frmGetSENHA->windowTitle(), "Identificação");
}

// The value field takes the label and format of the definition of each opening.
TEST_F(GetSENHA, TheValueFieldFollowsTheDefinitionOfEachOpening) {
  abrir(
      "", "", "", [] { frmGetSENHA->sbOK->click(); }, "Quantidade;QTD;N;9;0;");
  EXPECT_EQ(frmGetSENHA->dCAMPO->getInfoDIGITE(), "Quantidade;CAMPO;N;9;0;");
  abrir("", "", "", [] { frmGetSENHA->sbOK->click(); });
  EXPECT_EQ(frmGetSENHA->dCAMPO->getInfoDIGITE(), "Preço;CAMPO;N;12;2;");
  EXPECT_EQ(frmGetSENHA->dCAMPO->Label_ME->text(), "Preço");
  EXPECT_EQ(frmGetSENHA->dCAMPO->ME->Campo.Decimais, 2);
  EXPECT_TRUE(frmGetSENHA->dCAMPO->isVisible() || !frmGetSENHA->dCAMPO->isHidden());
  EXPECT_EQ(frmGetSENHA->height(), 280);
  EXPECT_EQ(frmGetSENHA->sbOK->y(), 202);
}

// Only a user with the special right and a password that verifies may release a price;
// the stored value typed back is no password.
TEST_F(GetSENHA, ThePriceIsReleasedOnlyForAVerifiedPasswordAndTheRight) {
  const QString hash = rUTILhashSENHA("abc", true);
  usuario("SUP", hash, true);
  usuario("ZE", rUTILhashSENHA("abc", true), false);
  usuario("VELHO", rUTILembaralhar("velha", true), true);
  const QString semDIREITO = "O  USUARIO  INFORMADO  NÃO  TEM  PERMISSÃO  PARA  ESSA  OPÇÃO";
  const QString incorreto = "SENHA  OU  USUARIO  INCORRETO";
  struct Caso {
    QString usuario, senha;
    bool aceita;
    QString mensagem;
  } casos[] = {
      {"SUP", "abc", true, ""},
      {"sup", "ABC", true, ""},  // user names and passwords are compared as the login does
      {"SUP", "abd", false, incorreto},
      {"SUP", hash, false, incorreto},
      {"ZE", "abc", false, semDIREITO},
      {"NINGUEM", "abc", false, semDIREITO},
      {"VELHO", "velha", true, ""},
  };
  for (const Caso& c : casos) {
    boxes.clear();
    EXPECT_EQ(rAutorizarPRECOsenha(c.usuario, c.senha), c.aceita) << c.usuario.toStdString() << c.senha.toStdString();
    EXPECT_EQ(mensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.usuario.toStdString();
  }
  // The older scrambled password passed once and is a hash from then on.
  const QString agora = linhas("SELECT SENHA FROM FSENHA WHERE USUARIO = 'VELHO'").value(0);
  EXPECT_TRUE(rUTILsenhaEhHASH(agora));
  EXPECT_TRUE(rUTILconferirSENHA("velha", agora, true));
}
