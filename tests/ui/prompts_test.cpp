/*
 * Checks the folder walker, the password prompt, the text viewer and the field width dialog. The
 * windows are kept and reused between calls, so what one call leaves in them has to be reset or
 * replaced by the next. The password prompt holds its caller until it is closed, which is why the
 * typing is set up before the call; the viewer and the width dialog return at once.
 */
#include "ui/caixas/prompts.h"
#include "core/arquivos/subpastas.h"
#include "ui/caixas/vertexto.h"
#include "tests/support/caixas.h"
#include "tests/support/fixture.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QFileSystemModel>
#include <QPushButton>
#include <QLabel>

class Prompts : public SistemaTest {
protected:
  VigiaCAIXAS vigia;
};

TEST_F(Prompts, FolderTreeIsListedDepthFirstInAlphabeticalOrder) {
  QDir raiz(home.path());
  ASSERT_TRUE(raiz.mkpath("X/B"));
  ASSERT_TRUE(raiz.mkpath("X/A/Z"));
  // With A and B around it, a2 tells an order that ignores case from one by character code, which
  // would put it last.
  ASSERT_TRUE(raiz.mkpath("X/a2"));
  ASSERT_TRUE(raiz.mkpath("X/.oculta"));
  QFile arquivo(raiz.filePath("X/A/arquivo.txt"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.close();
  // A link back to the top folder would make the walk endless.
  ASSERT_TRUE(QFile::link(raiz.filePath("X"), raiz.filePath("X/A/volta")));

  const QString x = raiz.filePath("X");
  // A folder comes before its subfolders, and these before its next sibling: A, then A/Z, then a2.
  // The hidden folder, the file and the link are left out.
  const QStringList esperado{x + "/", x + "/A/", x + "/A/Z/", x + "/a2/", x + "/B/"};
  for (const QString& pasta : {x, x + "/", x + "\\"}) {
    // The old entry must be gone afterwards: the list is replaced, not added to.
    ArrayString lista{"antes"};
    rGetPATHeSUBpastas(lista, pasta);
    EXPECT_EQ(lista, esperado) << pasta.toStdString();
    EXPECT_EQ(rUTILsubPASTAs(pasta), esperado);
  }
  ArrayString lista;
  rUTILsubPASTAs(raiz.filePath("nada"), lista);  // a missing folder: only itself
  EXPECT_EQ(lista, QStringList{raiz.filePath("nada") + "/"});
  rUTILsubPASTAs("", lista);
  EXPECT_TRUE(lista.isEmpty());
}

TEST_F(Prompts, FolderWalkerFormWritesTheChosenTree) {
  QDir raiz(home.path());
  ASSERT_TRUE(raiz.mkpath("W/K"));
  TfrmGetPATHsubs* f = TfrmGetPATHsubs::garantir();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Obter as sub-pastas de uma pasta");
  EXPECT_TRUE(f->rbLinhas->isChecked());
  const QString w = raiz.filePath("W");
  // The OK button walks the folder that is current in the tree, so it is picked through the tree's
  // own model.
  f->dlbPath->setCurrentIndex(f->Pastas->index(w));
  f->bbOK->click();
  EXPECT_EQ(f->mPath->toPlainText(), w + "/;\n" + w + "/K/;\n");
  f->rbTexto->setChecked(true);
  f->bbOK->click();
  EXPECT_EQ(f->mPath->toPlainText(), w + "/;" + w + "/K/;");
  EXPECT_EQ(TfrmGetPATHsubs::garantir(), f);
}

TEST_F(Prompts, PasswordPromptReturnsWhatWasTypedHoweverClosed) {
  boxes.setShowWhenEmpty(true);
  QString digitado;
  // Closed by its close box.
  dentroDaCAIXA([] {
    QTest::keyClicks(frmDigSENHA->ME, "abc");
    frmDigSENHA->close();
  });
  rDigSENHA(true, digitado);
  EXPECT_EQ(digitado, "abc");
  ASSERT_TRUE(frmDigSENHA);
  // SENHA is filled by OK or Enter; after the close box it is empty, though the typed text is
  // still returned.
  EXPECT_TRUE(frmDigSENHA->SENHA.isEmpty());
  EXPECT_EQ(frmDigSENHA->windowTitle(), "Digite  a  senha");
  EXPECT_EQ(frmDigSENHA->size(), QSize(322, 82));
  EXPECT_EQ(frmDigSENHA->ME->echoMode(), QLineEdit::Password);
  // The timer is on while the prompt is open, as checked inside the next box, and off once it is
  // closed.
  EXPECT_FALSE(frmDigSENHA->TimerSENHA.isEnabled());

  // Enter acts as OK; without clearing, the earlier text stays.
  dentroDaCAIXA([] {
    EXPECT_TRUE(frmDigSENHA->TimerSENHA.isEnabled());
    QTest::keyClicks(frmDigSENHA->ME, "de");
    QTest::keyClick(frmDigSENHA->ME, Qt::Key_Return);
  });
  rDigSENHA(false, digitado);
  // The "abc" left from the first call, followed by "de".
  EXPECT_EQ(digitado, "abcde");
  EXPECT_EQ(frmDigSENHA->SENHA, "abcde");

  // OK clicked, after clearing.
  dentroDaCAIXA([] {
    EXPECT_TRUE(frmDigSENHA->ME->text().isEmpty());
    QTest::keyClicks(frmDigSENHA->ME, "xy");
    frmDigSENHA->sbOK->click();
  });
  rDigSENHA(true, digitado);
  EXPECT_EQ(digitado, "xy");

  // What is typed never reaches the request.
  for (const auto& r : boxes.requests()) {
    EXPECT_EQ(r.kind, "senha");
    EXPECT_TRUE(r.value.isEmpty());
  }
}

TEST_F(Prompts, TextViewerShowsLinesWithoutWaitingAndIsReused) {
  rUTILverTEXTO("T", {"a", "b"});
  TfrmVerTexto* f = frmVerTexto;
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "T");
  EXPECT_EQ(f->Memo->blockCount(), 2);
  EXPECT_EQ(f->Memo->toPlainText(), "a\nb");
  EXPECT_TRUE(f->Memo->isReadOnly());
  EXPECT_EQ(f->Memo->textCursor().position(), 0);
  // The caret stands at the start with nothing selected, so a long text is shown from its first
  // line.
  EXPECT_FALSE(f->Memo->textCursor().hasSelection());
  EXPECT_TRUE(boxes.requests().isEmpty());

  rUTILverTEXTO("Produtos  em  falta  no  estoque", {"x"});
  EXPECT_EQ(frmVerTexto, f);
  EXPECT_EQ(f->windowTitle(), "Produtos  em  falta  no  estoque");
  EXPECT_EQ(f->Memo->toPlainText(), "x");
  f->sbOK->click();
  EXPECT_FALSE(f->isVisible());
}

TEST_F(Prompts, FieldWidthDialogIsMadeOnceAndReset) {
  rRelatoAUX();
  TfrmRelatoAUX* f = frmRelatoAUX;
  ASSERT_TRUE(f);
  EXPECT_EQ(f->windowTitle(), "Ajustar  o  tamanho  dos  campos  no  relatório");
  EXPECT_EQ(f->size(), QSize(343, 363));
  EXPECT_EQ(f->sbTamanhoCAMPOs->rowCount(), 33);
  EXPECT_EQ(f->sbTamanhoCAMPOs->columnCount(), 2);
  EXPECT_EQ(f->sbTamanhoCAMPOs->rowHeight(0), 21);
  EXPECT_EQ(f->LABELsEDITs.size(), 987);
  EXPECT_TRUE(f->rrPADRAO->isChecked());
  EXPECT_EQ(f->lbTamFONTE->text(), "Tamanho da fonte");

  f->show();
  f->bbOK->click();
  EXPECT_TRUE(f->IsOK);
  EXPECT_FALSE(f->isVisible());
  // Puts in a value for the next call to reset. IsOK, set by the click above, has to go back to
  // false as well, or an old OK would pass for a new one.
  PedidoRelatoAUX = PedidoRelatoAUXpreview;
  rRelatoAUX();
  EXPECT_EQ(frmRelatoAUX, f);
  EXPECT_FALSE(f->IsOK);
  EXPECT_EQ(PedidoRelatoAUX, 0);
}
