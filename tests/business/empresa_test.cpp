// The company settings form: its cleared options and footer, the print model code, the
// logo files made on save, and the master password kept only as a hash.
#include "business/cadastros/tfrmempresaeventos.h"
#include "core/seguranca/hashsenha.h"
#include "entry/combos/tdigcombo.h"
#include "entry/combos/tcb.h"
#include "entry/combos/tsimnao.h"
#include "entry/tdigite.h"
#include "entry/tfotoimagem.h"
#include "entry/tme.h"
#include "entry/tsoftmemo.h"
#include "screens/tfrmsenhasys.h"
#include "tests/business/cadastros_fixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace {

class Empresa : public CadastrosTest {
protected:
  void SetUp() override {
    CadastrosTest::SetUp();
    if (HasFatalFailure()) return;
    rShowEmpresaEVENTOs();
    f = frmEmpresaEVENTOs;
    ASSERT_TRUE(f);
    ticks(3);
  }
  // A new company ready to save.
  void nova(const QString& numero = "1") {
    por(f->dNUM_EMPRESA, numero);
    por(f->dRaz_Social, "LOCADORA X");
  }
  QString opcao(const char* campo) {
    auto* s = f->findChild<TSNsmall*>(QStringLiteral("sns") + QString::fromLatin1(campo));
    return s ? s->rStrRESULT() : QStringLiteral("?");
  }
  // A picture file of that format in the program folder.
  QString figura(const QString& nome, const char* formato, QColor cor) const {
    const QString p = DirSYS + nome;
    QImage i(16, 12, QImage::Format_RGB32);
    i.fill(cor);
    EXPECT_TRUE(i.save(p, formato));
    return p;
  }
  QStringList logos() const {
    QDir d(TfrmEmpresaEVENTOs::rPastaLOGOs());
    QStringList r = d.entryList(QDir::Files, QDir::Name);
    return r;
  }
  TfrmEmpresaEVENTOs* f = nullptr;
};

}  // namespace

TEST_F(Empresa, AClearedFormOffersTheFooterAndTheDefaultOptions) {
  EXPECT_EQ(f->windowTitle(), "Preencha  aqui  os  dados  da  sua  empresa");
  EXPECT_EQ(f->dMenRODAPE->MEMO->toPlainText().split(u'\n'), TfrmEmpresaEVENTOs::rRodapePADRAO());
  EXPECT_EQ(TfrmEmpresaEVENTOs::rRodapePADRAO().size(), 8);
  for (const char* s : {"ShowLOCAL", "ShowDIARIAs", "ShowDESCONTO", "VerPRECOminimo"}) EXPECT_EQ(opcao(s), "S") << s;
  for (const char* n : {"GetPRECOsenha", "LiberaPRECOminimo", "ShowAGRUPARitens", "EstoqueNEGATIVO"})
    EXPECT_EQ(opcao(n), "N") << n;

  // Saved as cleared, the options reach the row as shown; "Simplificado" is stored as "S".
  nova();
  f->dcModeloPEDIDO->CB->setCurrentText("Simplificado");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT SHOWLOCAL, SHOWDIARIAS, SHOWDESCONTO, VERPRECOMINIMO, GETPRECOSENHA, LIBERAPRECOMINIMO, "
                   "SHOWAGRUPARITENS, ESTOQUENEGATIVO, MODELOPEDIDO FROM FEMPRESA"),
            QStringList({"S|S|S|S|N|N|N|N|S"}));
}

// Both pictures make the six files; a second change of the small logo sets aside only
// its own files and keeps the large one; a GIF stops the save with nothing written.
TEST_F(Empresa, LogoFilesAreMadeAndReplacedOneLogoAtATime) {
  nova();
  f->fiLogoTIPOsmall->meFOTO->rSet(figura("pequeno.jpg", "JPEG", Qt::red).replace(".jpg", ".JPG"));
  QFile::rename(DirSYS + "pequeno.jpg", DirSYS + "pequeno.JPG");
  f->fiLogoTIPO->meFOTO->rSet(figura("grande.BMP", "BMP", Qt::blue));
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(logos(),
            QStringList({"Logo180.BMP", "Logo180.JPG", "LogoBIG.BMP", "LogoBIG.JPG", "LogoTELA.BMP", "LogoTELA.JPG"}));
  const QString pasta = TfrmEmpresaEVENTOs::rPastaLOGOs();
  EXPECT_EQ(QImage(pasta + "LogoBIG.BMP").pixelColor(1, 1), QColor(Qt::blue));
  EXPECT_FALSE(QImage(pasta + "LogoTELA.JPG").isNull());

  // A second change: a new small logo, the large one unpicked.
  buscar(f->dNUM_EMPRESA, "1");
  f->fiLogoTIPO->meFOTO->rSet(QString());
  f->fiLogoTIPOsmall->meFOTO->rSet(figura("outro.BMP", "BMP", Qt::green));
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(logos(),
            QStringList({"Logo180.BMP", "Logo180.JPG", "LogoBIG.BMP", "LogoBIG.JPG", "LogoTELA.BMP", "LogoTELA.JPG",
                         "renLogo180.BMP", "renLogo180.JPG", "renLogoTELA.BMP", "renLogoTELA.JPG"}));
  EXPECT_EQ(QImage(pasta + "Logo180.BMP").pixelColor(1, 1), QColor(Qt::green));
  EXPECT_EQ(QImage(pasta + "LogoBIG.BMP").pixelColor(1, 1), QColor(Qt::blue));

  // A GIF: the first logo message, the row and the files as they were.
  boxes.clear();
  buscar(f->dNUM_EMPRESA, "1");
  f->fiLogoTIPOsmall->meFOTO->rSet(figura("x.GIF", "PNG", Qt::black));
  por(f->dRaz_Social, "OUTRO NOME");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(mensagens(),
            QStringList({"O  LOGOTIPO  SELECIONADO  NÃO  É  COMPATIVEL .. USE  UMA  IMAGEM  JPG ( foto )  ou  BMP"}));
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FEMPRESA"), QStringList({"LOCADORA X"}));
  EXPECT_EQ(QImage(pasta + "Logo180.BMP").pixelColor(1, 1), QColor(Qt::green));

  // A picture that cannot be read is said, not passed over.
  boxes.clear();
  QFile ruim(DirSYS + "ruim.JPG");
  ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
  ruim.write("not a picture");
  ruim.close();
  f->fiLogoTIPOsmall->meFOTO->rSet(DirSYS + "ruim.JPG");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens()[0].startsWith("NÃO  FOI  POSSIVEL  GRAVAR  O  LOGOTIPO"));
}

// The master user's entry holds its 47 characters in view, and the master password's
// entries keep the case typed (the log-in compares it exactly).
TEST_F(Empresa, TheMasterEntriesFitTheirTextAndKeepItsCase) {
  TME* me = f->dUsuarioMASTER->ME;
  EXPECT_GE(me->width(), me->fontMetrics().averageCharWidth() * 47) << me->width();
  EXPECT_GE(f->dUsuarioMASTER->width(), me->x() + me->width());
  // The long caption reads whole: broken onto the lines it needs inside the entry, above
  // its edit.
  const QLabel* l = f->dUsuarioMASTER->Label_ME;
  ASSERT_TRUE(l);
  const QRect todo = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text());
  EXPECT_LE(todo.width(), l->width()) << l->text().toStdString();
  EXPECT_LE(todo.height(), l->height()) << l->text().toStdString();
  EXPECT_LE(l->x() + l->width(), f->dUsuarioMASTER->width());
  EXPECT_GE(me->y(), l->y() + l->height());
  for (TDigite* d : {f->dSenhaMASTER, f->dSenhaMASTERok}) {
    d->ME->setFocus();
    for (QChar c : QStringLiteral("Ab9")) tecla(d->ME, c.toUpper().unicode(), QString(c));
    EXPECT_EQ(d->ME->text(), "Ab9");
  }
}

// A typo in the master password's confirmation is told before the save's question, and
// nothing is asked or stored.
TEST_F(Empresa, TheMasterPairIsCheckedBeforeTheSaveIsAskedAbout) {
  nova();
  por(f->dUsuarioMASTER, "CHEFE");
  por(f->dSenhaMASTER, "abc");
  por(f->dSenhaMASTERok, "abd");
  EXPECT_FALSE(f->EpcaBARRA1->rSalvar(true, true, true));
  EXPECT_EQ(mensagens(), QStringList({"A  SENHA  NÃO  CONFERE, TENTE  NOVAMENTE .."}));
  EXPECT_TRUE(linhas("SELECT NUM_EMPRESA FROM FEMPRESA").isEmpty());
}

// The master password: a typo in the confirmation refuses the save; the stored value is
// a hash the login verifies, the confirmation is never stored, nothing is shown again.
TEST_F(Empresa, TheMasterPasswordIsConfirmedAndKeptAsAHash) {
  nova();
  por(f->dUsuarioMASTER, "CHEFE");
  por(f->dSenhaMASTER, "abc");
  por(f->dSenhaMASTERok, "abd");
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(mensagens(), QStringList({"A  SENHA  NÃO  CONFERE, TENTE  NOVAMENTE .."}));
  EXPECT_TRUE(linhas("SELECT NUM_EMPRESA FROM FEMPRESA").isEmpty());

  por(f->dSenhaMASTERok, "abc");
  const QString digitada = f->dSenhaMASTER->ME->text();  // as the entry keeps it
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QStringList r = linhas("SELECT USUARIOMASTER, SENHAMASTER, COALESCE(SENHAMASTEROK, '') FROM FEMPRESA");
  ASSERT_EQ(r.size(), 1);
  const QStringList c = r[0].split('|');
  EXPECT_EQ(c[0], "CHEFE");
  EXPECT_TRUE(rUTILsenhaEhHASH(c[1]));
  EXPECT_TRUE(rUTILconferirSENHA(digitada, c[1], false));
  EXPECT_FALSE(rUTILconferirSENHA("abd", c[1], false));
  EXPECT_EQ(c[2], "");
  EXPECT_TRUE(f->dSenhaMASTER->ME->text().isEmpty());

  // Found again: the edits stay empty; a save without typing keeps the stored hash.
  buscar(f->dNUM_EMPRESA, "1");
  EXPECT_EQ(f->dRaz_Social->ME->text(), "LOCADORA X");
  EXPECT_TRUE(f->dSenhaMASTER->ME->text().isEmpty());
  EXPECT_TRUE(f->dSenhaMASTERok->ME->text().isEmpty());
  ASSERT_TRUE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(linhas("SELECT SENHAMASTER FROM FEMPRESA"), QStringList({c[1]}));
}

// The master password typed with small letters is kept as typed: the log-in, which
// compares it exactly, takes it as typed and refuses it in capitals.
TEST_F(Empresa, TheMasterPasswordTypedKeepsItsCaseAndLogsIn) {
  nova();
  por(f->dUsuarioMASTER, "CHEFE");
  QTest::keyClicks(f->dSenhaMASTER->ME, "Festa#24x");
  QTest::keyClicks(f->dSenhaMASTERok->ME, "Festa#24x");
  EXPECT_EQ(f->dSenhaMASTER->ME->text(), "Festa#24x");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QString guardada = linhas("SELECT SENHAMASTER FROM FEMPRESA").value(0);
  EXPECT_TRUE(rUTILconferirSENHA("Festa#24x", guardada, false)) << guardada.toStdString();
  EXPECT_FALSE(rUTILconferirSENHA("FESTA#24X", guardada, false));
  EXPECT_TRUE(rSenhaOK("chefe", "Festa#24x"));
  EXPECT_FALSE(rSenhaOK("CHEFE", "FESTA#24X"));
}

// The logo files change only with a save that is kept: a save refused (the company
// changed at another workstation since the load) leaves them as they were; a file that
// cannot be made once the save is kept is told, the company's row kept.
TEST_F(Empresa, LogoFilesChangeOnlyWithASaveThatIsKept) {
  nova();
  f->fiLogoTIPOsmall->meFOTO->rSet(figura("vermelho.BMP", "BMP", Qt::red));
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const QString pasta = TfrmEmpresaEVENTOs::rPastaLOGOs();
  const QStringList feitos = {"Logo180.BMP", "Logo180.JPG", "LogoTELA.BMP", "LogoTELA.JPG"};
  ASSERT_EQ(logos(), feitos);

  buscar(f->dNUM_EMPRESA, "1");
  f->fiLogoTIPOsmall->meFOTO->rSet(figura("verde.BMP", "BMP", Qt::green));
  f->fiLogoTIPO->meFOTO->rSet(figura("azul.BMP", "BMP", Qt::blue));
  sql("UPDATE FEMPRESA SET FONE = 'OUTRA'");
  boxes.clear();
  boxes.pushButton(1);  // "CARREGAR  O  REGISTRO  NOVAMENTE ???": no
  EXPECT_FALSE(salvar(f->EpcaBARRA1));
  EXPECT_TRUE(mensagens().join('|').contains("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO"))
      << mensagens().join('|').toStdString();
  EXPECT_EQ(logos(), feitos);
  EXPECT_EQ(QImage(pasta + "Logo180.BMP").pixelColor(1, 1), QColor(Qt::red));

  // Kept, with a logo file that cannot be set aside: the row is saved, the file named.
  ASSERT_TRUE(QDir().mkpath(pasta + "renLogoTELA.JPG/x"));
  buscar(f->dNUM_EMPRESA, "1");
  f->fiLogoTIPOsmall->meFOTO->rSet(DirSYS + "verde.BMP");
  por(f->dRaz_Social, "LOCADORA Y");
  boxes.clear();
  EXPECT_TRUE(salvar(f->EpcaBARRA1));
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FEMPRESA"), QStringList({"LOCADORA Y"}));
  EXPECT_EQ(mensagens(), QStringList({"NÃO  FOI  POSSIVEL  GRAVAR  O  LOGOTIPO .. " + pasta + "LogoTELA.JPG"}));
}

// The print model's list shows each model's name whole, inside its page; a cleared form
// names no model, and saved so the company keeps none (the print dialog's own choice).
TEST_F(Empresa, ThePrintModelShowsEachNameWholeAndNoneWhenCleared) {
  TCB* cb = f->dcModeloPEDIDO->CB;
  ASSERT_EQ(cb->count(), 6);
  for (int i = 0; i < cb->count(); ++i)
    EXPECT_GE(cb->width(), cb->fontMetrics().horizontalAdvance(cb->itemText(i)) + 20) << cb->itemText(i).toStdString();
  EXPECT_LE(f->dcModeloPEDIDO->geometry().right(), f->pcCADASTRO->width());
  EXPECT_EQ(cb->currentText(), "");
  nova();
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT COALESCE(MODELOPEDIDO, '') FROM FEMPRESA"), QStringList{""});
}

// The footer is stored as the user typed it: its case kept (it is printed so), its lines
// broken as the text came (CR LF for what is typed; a stored text whose lines end in LF
// keeps them, also when a line is added). Before, the save upper-cased it and put CR LF
// in place of every LF.
TEST_F(Empresa, TheFooterIsStoredAsTyped) {
  nova();
  TSoftMEMO* m = f->dMenRODAPE->MEMO;
  m->setFocus();
  m->selectAll();
  QTest::keyClicks(m, "Obs: Em caso");
  QTest::keyClick(m, Qt::Key_Return);
  QTest::keyClicks(m, "de chuva");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  const auto rodape = [this] {
    QSqlQuery q(rConexaoSERVIDOR(1));
    return q.exec("SELECT MENRODAPE FROM FEMPRESA WHERE NUM_EMPRESA = 1") && q.next() ? q.value(0).toString()
                                                                                      : QStringLiteral("?");
  };
  EXPECT_EQ(rodape(), "Obs: Em caso\r\nde chuva");

  QSqlQuery q(rConexaoSERVIDOR(1));
  ASSERT_TRUE(q.prepare("UPDATE FEMPRESA SET MENRODAPE = ? WHERE NUM_EMPRESA = 1"));
  q.addBindValue(QStringLiteral("Primeira linha\nSegunda linha"));
  ASSERT_TRUE(q.exec());
  buscar(f->dNUM_EMPRESA, "1");
  ASSERT_EQ(m->toPlainText(), "Primeira linha\nSegunda linha");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(rodape(), "Primeira linha\nSegunda linha");
  buscar(f->dNUM_EMPRESA, "1");
  m->moveCursor(QTextCursor::End);
  m->setFocus();
  QTest::keyClick(m, Qt::Key_Return);
  QTest::keyClicks(m, "Terceira");
  ASSERT_TRUE(salvar(f->EpcaBARRA1)) << mensagens().join('|').toStdString();
  EXPECT_EQ(rodape(), "Primeira linha\nSegunda linha\nTerceira");
}
