// The edit bar on a form of real entry frames over an embedded Firebird file: layout,
// function keys, quick search and loading, clear, repeat and delete.
#include "tests/entry/barra_fixture.h"

#include "app/autocodigo.h"
#include "ui/caixas/boxes.h"
#include "ui/controles/registrocontroles.h"
#include "entry/teclasform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <tuple>

namespace {

class BarraEDICAO : public BarraTest {
protected:
  // The visible parts of the bar, left to right.
  QStringList visiveis() const {
    QList<QWidget*> w;
    for (QWidget* c : barra->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (c->isVisibleTo(barra)) w << c;
    std::sort(w.begin(), w.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QStringList r;
    for (QWidget* c : w) r << c->objectName();
    return r;
  }
  void buscar(const QString& texto) {
    codigo->ME->setFocus();
    codigo->ME->clear();
    digitar(codigo->ME, texto);
    tecla(codigo->ME, Qt::Key_Return, "\r");
  }
};

}  // namespace

TEST_F(BarraEDICAO, ButtonsAreLaidOutInTheirOrderAndHiddenOnesParked) {
  montarFORMULARIO();
  EXPECT_EQ(visiveis(), QStringList({"sbSALVAR", "sbEXCLUIR", "pTopLAST", "pME", "pPriorNEXT", "sbCLEAR"}));
  // The quick-search entry stands on the form over pME, the check button right of it.
  const QPoint pME = barra->pME->mapTo(form, QPoint(0, 0));
  EXPECT_EQ(codigo->pos(), pME + QPoint(1 + 3, 1 + 2));
  EXPECT_EQ(codigo->height(), barra->pME->height() - 2 - 5);
  EXPECT_FALSE(codigo->Bevel->isVisible());
  EXPECT_EQ(barra->sbCHECK->x(), codigo->width() + 1 + 2);
  EXPECT_EQ(barra->pME->width(), barra->sbCHECK->x() + barra->sbCHECK->width() + 1 + 4);
  const int botoes = barra->width() - barra->pME->width() - 2;
  EXPECT_EQ(botoes, 2 * barra->sbSALVAR->width() + barra->pTopLAST->width() + barra->pPriorNEXT->width() +
                        barra->sbCLEAR->width());

  barra->SetBOTOES({});
  EXPECT_EQ(visiveis(), QStringList({"pME"}));
  // As wide as pME and the 2 pixels the quick-search layout adds.
  EXPECT_EQ(barra->width(), barra->pME->width() + 2);
  EXPECT_EQ(barra->sbSALVAR->parentWidget(), barra->pOCULTAR);
  EXPECT_FALSE(barra->sbSALVAR->isEnabled());

  // One member of a navigation pair shows the pair.
  barra->SetBOTOES({verLastRECORD});
  EXPECT_EQ(visiveis(), QStringList({"pTopLAST", "pME"}));
  EXPECT_TRUE(barra->sbTopRECORD->isVisibleTo(barra));
  EXPECT_TRUE(barra->sbLastRECORD->isVisibleTo(barra));
  EXPECT_EQ(barra->width(), barra->pTopLAST->width() + barra->pME->width() + 2);

  // The slot was bound to the form; the search tables default to the saved ones.
  EXPECT_EQ(barra->NOMEdoFORMULARIO, "frmTeste");
  EXPECT_EQ(slotBARRA().Formulario, "frmTeste");
  EXPECT_EQ(slotBARRA().TABELAsPESQUISA, slotBARRA().TABELAsCADASTRO);
}

TEST_F(BarraEDICAO, FunctionKeysRunEvenHiddenButtonsAfterTheFormsOwnHandler) {
  montarFORMULARIO();
  QWidget* principal = new QWidget;
  FormMAINsys = principal;
  barra->SetBOTOES({verSALVAR});
  QStringList vistas;
  TTeclasFORM* teclas = TTeclasFORM::doFORM(form);
  ASSERT_TRUE(teclas->KeyPreview);
  // The handler the form had is run first; the bar installed itself over it.
  barra->EpcaBARKeyDown = [&](QObject*, quint16& k, Qt::KeyboardModifiers) {
    vistas << QString::number(k);
    if (k == 119) k = 0;  // the form takes F8 for itself
  };
  int emails = 0;
  barra->EnviarEMAIL = [&] { ++emails; };

  tecla(codigo->ME, Qt::Key_F3);
  EXPECT_EQ(vistas, QStringList({"114"}));
  EXPECT_EQ(mensagens(), QStringList({"SELECIONE  UM  REGISTRO  PARA  SER  APAGADO"}));
  EXPECT_EQ(slotBARRA().EPCA, "E");

  tecla(razao->ME, Qt::Key_F4);
  EXPECT_EQ(mensagens().last(), QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( video )"));
  tecla(razao->ME, Qt::Key_F8);
  EXPECT_EQ(emails, 0);
  EXPECT_FALSE(principal->isVisible());
  tecla(form, Qt::Key_F10);
  EXPECT_TRUE(principal->isVisible());
  EXPECT_EQ(vistas, QStringList({"114", "115", "119", "121"}));

  // Switched off: neither the form's handler nor the bar's keys.
  boxes.clear();
  barra->TECLAsDEfuncaoATIVADAs = false;
  tecla(codigo->ME, Qt::Key_F4);
  EXPECT_EQ(vistas.size(), 4);
  EXPECT_TRUE(mensagens().isEmpty());

  // Keys of another window are not the form's.
  barra->TECLAsDEfuncaoATIVADAs = true;
  QWidget outra;
  outra.show();
  tecla(&outra, Qt::Key_F4);
  EXPECT_EQ(vistas.size(), 4);
  delete principal;
}

// A save key opens a box; the box's keys, and the key's own release, come before the
// press travels on to the form: that is still one press, and the next one is another.
TEST(TeclasFORM, APressIsPreviewedOnceThoughABoxTookKeysWhileItsHandlerRan) {
  QWidget form;
  auto* entrada = new QLineEdit(&form);
  QWidget caixa;
  form.show();
  caixa.show();
  TTeclasFORM* teclas = TTeclasFORM::doFORM(&form);
  teclas->KeyPreview = true;
  int vistas = 0;
  teclas->OnKeyDown = [&](QObject*, quint16& k, Qt::KeyboardModifiers) {
    if (k != 113) return;
    ++vistas;
    for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent tecla(t, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(&caixa, &tecla);
    }
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(entrada, &solta);
  };
  QTest::keyClick(entrada, Qt::Key_F2);  // the line edit ignores F2: it reaches the form too
  EXPECT_EQ(vistas, 1);
  QTest::keyClick(entrada, Qt::Key_F2);
  EXPECT_EQ(vistas, 2);
}

TEST_F(BarraEDICAO, QuickSearchLoadsTheClientOrSaysItIsNotThere) {
  cliente(7, QStringLiteral("ANA MARIA"), QStringLiteral("U7"));
  cliente(8, QStringLiteral("BETO"), QStringLiteral("U8"));
  montarFORMULARIO();
  QString movido;
  barra->MoveTO_REG = [&](const QString& n) { movido = n; };

  buscar("7");
  EXPECT_EQ(razao->ME->text(), "ANA MARIA");
  EXPECT_EQ(fone->ME->text(), "7-7");
  EXPECT_EQ(codigo->ME->text(), "7");
  EXPECT_EQ(slotBARRA().EPCA, "P");
  EXPECT_EQ(slotBARRA().IdentificadorUNIVERSAL, "U7");
  const QString numero = linhas("SELECT NUMREGISTRO FROM FCLIENTE WHERE NUM_CLIENTE = 7").value(0);
  EXPECT_EQ(slotBARRA().NumREGISTRO, numero);
  EXPECT_EQ(movido, numero);
  EXPECT_EQ(CamposCHAVEsys, QStringList({"NUM_Cliente"}));  // as the index declares it
  EXPECT_EQ(ConteudosCHAVEsys, QStringList({"7"}));
  EXPECT_TRUE(mensagens().isEmpty());

  // Not found while a record is on the form: its code shows again (a save stores it under
  // no code the user did not type); on a new screen the entry is emptied.
  buscar("999");
  EXPECT_EQ(mensagens(), QStringList({"ERRO  ...  Nº do CLIENTE = 999  NÃO  ENCONTRADO(a)"}));
  EXPECT_EQ(codigo->ME->text(), "7");
  EXPECT_EQ(razao->ME->text(), "ANA MARIA");
  EXPECT_EQ(QApplication::focusWidget(), codigo->ME);
  barra->rClear();
  boxes.clear();
  buscar("999");
  EXPECT_EQ(mensagens(), QStringList({"ERRO  ...  Nº do CLIENTE = 999  NÃO  ENCONTRADO(a)"}));
  EXPECT_TRUE(codigo->ME->text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), codigo->ME);

  // An empty code: the next automatic code, or the message without automatic codes.
  boxes.clear();
  buscar("");
  EXPECT_EQ(mensagens(), QStringList({"ERRO  ...  NÃO  HÁ  CODIGO  AUTOMÁTICO  DISPONÍVEL"}));
  barra->setProperty("AutoCODIGO", true);
  buscar("");
  EXPECT_EQ(codigo->ME->text(), "9");
  EXPECT_EQ(mensagens().size(), 1);
  // The numbering's own lower bound from the listed tables.
  sql("INSERT INTO FENDFISC (NUM_CLIENTE) VALUES (40)");
  barra->setProperty("TABELAsPARAautoCODIGO", QStringList{"fEndFisc;NUM_CLIENTE"});
  EXPECT_EQ(barra->rNEXTautoCODIGO(), 41);

  // A universal key that is not there: false, the form cleared, the state empty.
  buscar("8");
  EXPECT_EQ(razao->ME->text(), "BETO");
  EXPECT_FALSE(barra->rTABELAsTOcontrols(QStringLiteral("NADA"), QString()));
  EXPECT_TRUE(razao->ME->text().isEmpty());
  EXPECT_TRUE(slotBARRA().EPCA.isEmpty());
  EXPECT_TRUE(slotBARRA().IdentificadorUNIVERSAL.isEmpty());
}

// The record the quick search found is the record loaded, whether the search's row is
// taken as it stands or, with two rows of one code, read again by its universal key.
TEST_F(BarraEDICAO, TheQuickSearchLoadsTheRowItFound) {
  cliente(9, QStringLiteral("CARLA"), QStringLiteral("U9A"));
  cliente(10, QStringLiteral("DORA"), QStringLiteral("U10"));
  montarFORMULARIO();
  for (const auto& [codigo, nome, universal] :
       {std::tuple{"10", "DORA", "U10"}, std::tuple{"9", "CARLA", "U9A"}, std::tuple{"10", "DORA", "U10"}}) {
    SCOPED_TRACE(codigo);
    buscar(QString::fromLatin1(codigo));
    EXPECT_EQ(razao->ME->text(), QString::fromLatin1(nome));
    EXPECT_EQ(slotBARRA().IdentificadorUNIVERSAL, QString::fromLatin1(universal));
    EXPECT_EQ(slotBARRA().NumREGISTRO,
              linhas(QStringLiteral("SELECT NUMREGISTRO FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = '%1'")
                         .arg(QString::fromLatin1(universal)))
                  .value(0));
  }
  // A second row of the same code: the search reads two rows and the load takes the
  // first as its own by the universal key and record number.
  cliente(9, QStringLiteral("ELZA"), QStringLiteral("U9B"));
  buscar("9");
  const QString nome = razao->ME->text();
  ASSERT_TRUE(nome == "CARLA" || nome == "ELZA") << nome.toStdString();
  EXPECT_EQ(slotBARRA().IdentificadorUNIVERSAL, nome == "CARLA" ? "U9A" : "U9B");
  EXPECT_EQ(slotBARRA().NumREGISTRO,
            linhas(QStringLiteral("SELECT NUMREGISTRO FROM FCLIENTE WHERE RAZ_SOCIAL = '%1'").arg(nome)).value(0));
  EXPECT_TRUE(mensagens().isEmpty());
}

// Tab and Enter leave the quick-search entry the same way: the record loads and the
// focus goes on to the next entry; Shift+Tab only goes back.
TEST_F(BarraEDICAO, TabOnTheQuickSearchEntryLoadsTheRecordAsEnterDoes) {
  cliente(7, QStringLiteral("ANA MARIA"), QStringLiteral("U7"));
  montarFORMULARIO();
  codigo->ME->setFocus();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Tab, "\t");
  EXPECT_EQ(razao->ME->text(), "ANA MARIA");
  EXPECT_EQ(slotBARRA().IdentificadorUNIVERSAL, "U7");
  EXPECT_EQ(QApplication::focusWidget(), razao->ME);
  EXPECT_TRUE(mensagens().isEmpty());
  // Not found by Tab either: the message and the focus back on the code.
  codigo->ME->setFocus();
  codigo->ME->clear();
  digitar(codigo->ME, "999");
  tecla(codigo->ME, Qt::Key_Tab, "\t");
  EXPECT_EQ(mensagens(), QStringList({"ERRO  ...  Nº do CLIENTE = 999  NÃO  ENCONTRADO(a)"}));
  EXPECT_EQ(QApplication::focusWidget(), codigo->ME);
}

// An entry with an automatic-code table takes the next free code of the shared
// numbering when cleared.
TEST_F(BarraEDICAO, AClearTakesTheNextAutomaticCode) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"));
  cliente(8, QStringLiteral("BETO"), QStringLiteral("U8"));
  TDigite* d = criar<TDigite>({{"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}, {"TabelaAutoCODIGO", "fCliente"}});
  d->ME->setText("12");
  d->ME->rClear();
  EXPECT_EQ(d->ME->text(), "9");
  EXPECT_EQ(d->ME->Conteudo.AsInteger, 9);
  EXPECT_EQ(linhas("SELECT CODIGO FROM FAUTOCOD WHERE TERMINAL = '" + TerminalSYS + "'"), QStringList{"9"});
}

// Further tables reach the grid-like controls by key, or by universal key when the key
// reads empty; a field of OutrosINDICEsPESQUISA finds a row the key misses.
TEST_F(BarraEDICAO, FurtherTablesFillTheirGridControlsOnce) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"), 2);
  montarFORMULARIO();
  QStringList recebidos;
  qint32 n = -1;
  rUTILnovoRICcontroles(form, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  RICsys[n].Formulario = QStringLiteral("frmTeste");
  RICsys[n].TabelaORIGEM = QStringLiteral("fEndFisc");
  RICsys[n].rSetFromTABLE = [&](const ArrayString& c, const ArrayString& v) {
    recebidos << c.join(',') + "=" + v.join(',');
  };
  buscar("7");
  EXPECT_EQ(recebidos, QStringList({"NUM_CLIENTE=7"}));

  // Rows kept under the universal key only.
  sql("UPDATE FENDFISC SET NUM_CLIENTE = NULL");
  recebidos.clear();
  EXPECT_TRUE(barra->rTABELAsTOcontrols(QStringLiteral("U7"), QString()));
  EXPECT_EQ(recebidos, QStringList({"IdentificadorUNIVERSAL=U7"}));

  // A table keyed by another field, found by the listed field of the main row.
  sql("UPDATE FENDFISC SET RAZ_SOCIAL = 'ANA'");
  barra->setProperty("TABELAsPESQUISA", QStringList{"fCliente;oNUM_CLIENTE", "fEndFisc;oCGC_CPF_FILIAL"});
  barra->setProperty("OutrosINDICEsPESQUISA", "RAZ_SOCIAL");
  barra->NOMEdoFORMULARIO.clear();
  barra->rInicializacao();
  recebidos.clear();
  EXPECT_TRUE(barra->rTABELAsTOcontrols(QStringLiteral("U7"), QString()));
  EXPECT_EQ(recebidos, QStringList({"RAZ_SOCIAL=ANA"}));
}

TEST_F(BarraEDICAO, ClearAndRepeat) {
  cliente(7, QStringLiteral("ANA MARIA"), QStringLiteral("U7"));
  montarFORMULARIO();
  buscar("7");
  const QString numero = slotBARRA().NumREGISTRO;

  // Declined, nothing changes; confirmed, the form empties and the number stays.
  nao();
  tecla(razao->ME, Qt::Key_F6);
  EXPECT_EQ(razao->ME->text(), "ANA MARIA");
  sim();
  tecla(razao->ME, Qt::Key_F6);
  EXPECT_EQ(mensagens(), QStringList(2, "Deseja  LIMPAR  o  CONTEUDO  DOS  CAMPOS .."));
  EXPECT_TRUE(razao->ME->text().isEmpty());
  EXPECT_TRUE(codigo->ME->text().isEmpty());
  EXPECT_TRUE(slotBARRA().EPCA.isEmpty());
  EXPECT_TRUE(slotBARRA().IdentificadorUNIVERSAL.isEmpty());
  EXPECT_EQ(slotBARRA().NumREGISTRO, numero);

  // A repeat after a load: the loaded values on a new screen with an empty code.
  buscar("7");
  tecla(razao->ME, Qt::Key_F7);
  EXPECT_EQ(razao->ME->text(), "ANA MARIA");
  EXPECT_EQ(fone->ME->text(), "7-7");
  EXPECT_TRUE(codigo->ME->text().isEmpty());
  EXPECT_TRUE(slotBARRA().EPCA.isEmpty());
  EXPECT_TRUE(slotBARRA().IdentificadorUNIVERSAL.isEmpty());
}

TEST_F(BarraEDICAO, DeleteTakesTheDependentRowsFirstAndOnlyWhenConfirmed) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"), 2);
  cliente(8, QStringLiteral("BETO"), QStringLiteral("U8"), 1);
  montarFORMULARIO();
  auto contar = [&] {
    return linhas(
               "SELECT (SELECT COUNT(*) FROM FCLIENTE) || '/' || (SELECT COUNT(*) FROM FENDFISC) FROM "
               "RDB$DATABASE")
        .value(0);
  };
  int ganchos = 0;
  barra->ExitDEL = [&] { ++ganchos; };
  buscar("7");
  nao();
  tecla(razao->ME, Qt::Key_F3);
  EXPECT_EQ(mensagens().last(), QStringLiteral("CONFIRMA A EXCLUÇÃO DO REGISTRO ???"));
  EXPECT_EQ(contar(), "2/3");
  EXPECT_EQ(slotBARRA().EPCA, "E");

  rLimparCOMANDOsREGISTRADOs();
  sim();
  tecla(razao->ME, Qt::Key_F3);
  EXPECT_EQ(contar(), "1/1");
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE FROM FENDFISC"), QStringList({"8"}));
  QStringList apagados;
  for (const QString& c : rComandosREGISTRADOs())
    if (c.startsWith("DELETE", Qt::CaseInsensitive)) apagados << c.section(' ', 2, 2).toUpper();
  EXPECT_EQ(apagados, QStringList({"FENDFISC", "FCLIENTE"}));
  EXPECT_EQ(ganchos, 1);
  EXPECT_TRUE(slotBARRA().EPCA.isEmpty());
  EXPECT_TRUE(razao->ME->text().isEmpty());
}

// A table whose key the main row cannot give, and an extra delete by an empty entry,
// take nothing.
TEST_F(BarraEDICAO, DeletesWithoutAConditionAreNeverRun) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"), 1);
  cliente(8, QStringLiteral("BETO"), QStringLiteral("U8"), 1);
  sql("INSERT INTO FENDFISC (NUM_CLIENTE, RUA) VALUES (9, NULL)");
  montarFORMULARIO(
      {{"TABELAsCADASTRO", QStringList{"fCliente;oNUM_CLIENTE", "fEndFisc;oRUA", "fEndFisc;oCGC_CPF_FILIAL"}}});
  barra->OutraCHAVEdelete = QStringLiteral("CGC_CPF");
  buscar("7");
  codigo->ME->clear();
  sim();
  tecla(razao->ME, Qt::Key_F3);
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE FROM FCLIENTE"), QStringList({"8"}));
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE FROM FENDFISC ORDER BY 1"), QStringList({"7", "8", "9"}));
}

TEST_F(BarraEDICAO, DeleteAsksForTheRightThenThePassword) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"));
  MENU_SYS menu;
  menu.SenhasMENU = QStringLiteral("\\==\\SEGREDO");
  MenuOPCOEs = {menu};
  SenhasNOMEsSYS = {QStringLiteral("SenhaSALVAR"), QStringLiteral("SenhaEXCLUIR")};
  MENU_UTIL direitos;
  MenuDIREITOs = {direitos};
  ComSENHAsys = true;
  montarFORMULARIO();
  buscar("7");
  tecla(razao->ME, Qt::Key_F3);
  EXPECT_EQ(mensagens(), QStringList({"O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  EXCLUIR / APAGAR  ESSE  CADASTRO"}));
  EXPECT_EQ(slotBARRA().EPCA, "P");

  // With the right, the password comes next; a wrong one ends it.
  MenuDIREITOs[0].EXCLUSAO = true;
  boxes.clear();
  boxes.pushText(0, QStringLiteral("ERRADA"));
  tecla(razao->ME, Qt::Key_F3);
  ASSERT_EQ(mensagens().size(), 2);
  EXPECT_EQ(mensagens().last(), QStringLiteral("VOCE  NÃO  TEM  PERMISSÃO  PARA  USAR  ESSA  OPÇÃO"));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList({"1"}));
}

// A delete the database refuses halfway keeps every row: the deletes of one record run
// in one transaction.
TEST_F(BarraEDICAO, ARefusedDeleteKeepsEveryRow) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"), 2);
  sql("CREATE EXCEPTION EGUARDA 'cliente guardado'");
  sql("CREATE TRIGGER TGUARDA FOR FCLIENTE ACTIVE BEFORE DELETE POSITION 0 AS BEGIN EXCEPTION EGUARDA; END");
  montarFORMULARIO();
  int saidas = 0;
  barra->ExitDEL = [&] { ++saidas; };
  buscar("7");
  sim();
  tecla(razao->ME, Qt::Key_F3);
  EXPECT_EQ(linhas("SELECT (SELECT COUNT(*) FROM FCLIENTE) || '/' || (SELECT COUNT(*) FROM FENDFISC) FROM "
                   "RDB$DATABASE"),
            QStringList({"1/2"}));
  EXPECT_TRUE(mensagens().last().startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO")));
  EXPECT_EQ(slotBARRA().EPCA, "E");
  EXPECT_EQ(saidas, 0);
  EXPECT_EQ(razao->ME->text(), "ANA");
}
