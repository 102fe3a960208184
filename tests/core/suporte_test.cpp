// The support form: its pictures, the support texts with and without the support file,
// and the wheel turned into row moves on a data grid.
#include "core/arquivos/inifiles.h"
#include "core/estado/suporte.h"
#include "core/seguranca/valoresinternos.h"
#include "tests/support/fixture.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <QWheelEvent>

class SuporteTest : public SistemaTest {
protected:
  // The form goes first, while the shared state it works with still exists; the base fixture is
  // torn down after it.
  void TearDown() override {
    TfrmSuporte::destruir();
    SistemaTest::TearDown();
  }
  // Built anew on each call, so the path follows DirTRABsys if a test changes it.
  QString arquivo() const { return DirTRABsys + rUTILvalorINTERNO(ValorARQUIVOsuporte); }
  void gravar(const char* chave, const char* valor) {
    rUTILgravarINI(arquivo(), rUTILvalorINTERNO(ValorSECAOsuporte), QString::fromLatin1(chave),
                   QString::fromUtf8(valor));
  }
};

TEST_F(SuporteTest, HoldsTheSharedPictures) {
  // The prepared state comes with the support form.
  ASSERT_TRUE(frmSuporte);
  TfrmSuporte* f = frmSuporte;
  ASSERT_EQ(TfrmSuporte::NomesIMAGENs().size(), 27);
  for (const QString& nome : TfrmSuporte::NomesIMAGENs()) EXPECT_FALSE(f->Imagem(nome).isNull()) << nome.toStdString();
  EXPECT_EQ(f->iGerarPDF.size(), QSize(24, 24));
  // A name that is not in the list gives a null picture, so a caller can test for it instead of
  // failing.
  EXPECT_TRUE(f->Imagem("iNADA").isNull());
}

TEST_F(SuporteTest, SupportTextsComeFromTheSupportFileWhenThereIsOne) {
  TfrmSuporte* f = TfrmSuporte::criar();
  // No support file exists yet: the built-in firm name is used, the phone places stay blank and
  // SuporteLT is empty.
  EXPECT_EQ(SuporteLT, "");
  EXPECT_EQ(SuporteFIRMA, "Kovamar");
  EXPECT_EQ(SuporteFIRMAfone, "Kovamar, Informações  ligue   .. \r\n .. ");

  gravar("FONEA", "1111");
  gravar("FONEB", "2222");
  gravar("CELA", "3333");
  gravar("CELB", "4444");
  // Loads the texts again, now that the file exists. A null argument lets the file be used, unlike
  // the default marker further down.
  f->rJdfslkjghjnflsgjhl(QString());
  // The file has no FIRMA key yet, so the text starts with a bare comma: once a file is found, a
  // missing key gives an empty text and not the built-in name. SuporteLT turns to LT as the sign
  // that the file was used.
  EXPECT_EQ(SuporteFIRMAfone, ", Informações  ligue  1111 .. 2222\r\n3333 .. 4444");
  EXPECT_EQ(SuporteLT, "LT");

  gravar("FIRMA", "Firma T");
  f->rJdfslkjghjnflsgjhl(QString());
  EXPECT_EQ(SuporteFIRMAfone, "Firma T, Informações  ligue  1111 .. 2222\r\n3333 .. 4444");
  // Two layouts of the same four numbers: one per line here, and in pairs joined by dots in
  // SuporteFONEsLINHA.
  EXPECT_EQ(SuporteFIRMAfones, "Firma T, Informações  ligue\r\n1111\r\n2222\r\n3333\r\n4444");
  EXPECT_EQ(SuporteFONEsLINHA, "1111 .. 2222\r\n3333 .. 4444");
  EXPECT_TRUE(SuporteAUTOR.endsWith("\r\n1111 .. 2222\r\n3333 .. 4444"));
  EXPECT_EQ(SuporteLT, "LT");

  // The store's default marker asks for the built-in texts whatever the file says.
  f->rJdfslkjghjnflsgjhl(rUTILvalorINTERNO(ValorSUPORTEpadrao));
  EXPECT_EQ(SuporteFIRMA, "Kovamar");
  EXPECT_EQ(SuporteLT, "");

  // Before the work folder is known, the file is looked for in the program folder.
  rUTILgravarINI(DirSYS + rUTILvalorINTERNO(ValorARQUIVOsuporte), rUTILvalorINTERNO(ValorSECAOsuporte), "FIRMA",
                 "Firma P");
  const QString trabalho = DirTRABsys;
  // A work folder that is set but has no support file gives the built-in texts, even though the
  // program folder holds one. Only the empty work folder below leads to "Firma P".
  DirTRABsys = DirSYS + "outra/";
  f->rJdfslkjghjnflsgjhl(QString());
  EXPECT_EQ(SuporteLT, "");
  DirTRABsys.clear();
  f->rJdfslkjghjnflsgjhl(QString());
  EXPECT_EQ(SuporteFIRMA, "Firma P");
  // Puts the real work folder back before the message box and the teardown run.
  DirTRABsys = trabalho;

  rUTILmostrarAUTOR();
  ASSERT_EQ(boxes.requests().size(), 1);
  // Line breaks are removed on both sides, so the comparison is about the words and not about how
  // the box breaks its lines.
  EXPECT_EQ(QString(boxes.requests().first().text).remove('\r').remove('\n'),
            QString(SuporteAUTOR).remove('\r').remove('\n'));
}

TEST_F(SuporteTest, TheWheelMovesADataGridOneRowPerNotch) {
  TfrmSuporte::criar();
  QStandardItemModel modelo(6, 1);
  QWidget janela;
  // The window owns both grids and deletes them. The model is declared before the window, so it
  // outlives the views that use it.
  auto* gradeP = new QTableView(&janela);
  auto* outraP = new QTableView(&janela);
  QTableView& grade = *gradeP;
  QTableView& outra = *outraP;
  grade.setModel(&modelo);
  // This property is what marks a grid as a data grid; the second grid goes without it and serves
  // as the counterexample.
  grade.setProperty(PropriedadeGRADEdados, true);
  outra.setModel(&modelo);
  outra.move(0, 300);
  janela.resize(400, 600);
  janela.show();
  QApplication::setActiveWindow(&janela);
  // Activation arrives through the event queue, so events are pumped for at most 50 rounds; the
  // assertion after it stops the test if the window never became active.
  for (int i = 0; i < 50 && QApplication::activeWindow() != &janela; ++i) QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), &janela);
  grade.setCurrentIndex(modelo.index(2, 0));

  // Sends one wheel event, where 120 units make a notch and a negative delta moves down. It goes
  // to the child under the point, since a table view receives the wheel on its viewport, or to the
  // widget itself if there is none.
  auto girar = [](QWidget* w, int delta) {
    QWheelEvent roda(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->childAt(5, 5) ? w->childAt(5, 5) : w, &roda);
  };
  grade.setFocus();
  // Starting from row 2, two notches down give 3 and 4, and one notch up gives 3 again.
  girar(&grade, -120);
  EXPECT_EQ(grade.currentIndex().row(), 3);
  girar(&grade, -120);
  EXPECT_EQ(grade.currentIndex().row(), 4);
  girar(&grade, 120);
  EXPECT_EQ(grade.currentIndex().row(), 3);

  // A grid that is no data grid scrolls as usual: its current row stays.
  outra.setCurrentIndex(modelo.index(2, 0));
  outra.setFocus();
  girar(&outra, -120);
  EXPECT_EQ(outra.currentIndex().row(), 2);
}
