// What the receivables form opens (the month view from its video key, the list of every
// sub-receipt from its documents grid's "$" button), typing a date into a list's cell,
// the schedules' parties page and list entries, and the group report's preview and print.
#include "business/tfrmdbsubpagarreceber.h"
#include "business/tfrmexibirmesreceber.h"
#include "business/tfrmpagarerecebermensal.h"
#include "business/tfrmpagrecmensalaux.h"
#include "business/tfrmprogramacaopagarsimplesgrupo.h"
#include "business/tfrmprogramacaorecebersimplesgrupo.h"
#include "business/tfrmrecebersimples.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tsoftdiglistbox.h"
#include "entry/datas/texibirmes.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/tsoftdigite.h"
#include "reports/relatorio.h"
#include "tests/business/contas_fixture.h"
#include "ui/impressao/impressao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class ContasVISTAsTest : public ContasTest {
protected:
  void receber(const char* id, const char* vencimento, double valor, const char* recebimento = nullptr) {
    sql(QStringLiteral("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, VENCIMENTO, VALOR, RECEBIMENTO, RAZ_SOCIAL) "
                       "VALUES (?, ?, ?, ?, 'CLIENTE')"),
        {QString::fromLatin1(id), QDate::fromString(QString::fromLatin1(vencimento), "yyyy-MM-dd"), valor,
         recebimento ? QVariant(QDate::fromString(QString::fromLatin1(recebimento), "yyyy-MM-dd"))
                     : QVariant(QMetaType(QMetaType::QDate))});
  }
  static QString textoPDF(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return QStringLiteral("<pdftotext>");
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("[ \\t]+")), " ");
  }
};

}  // namespace

// The video key shows the month of the receivables, drawn again on every show; the "$"
// button lists every sub-receipt by due date.
TEST_F(ContasVISTAsTest, TheReceivablesFormOpensTheMonthViewAndTheSubReceiptsList) {
  receber("R1", "2018-03-10", 100);
  receber("R2", "2018-03-10", 50, "2018-03-12");
  receber("R3", "2018-03-20", 30);
  rShowReceberSIMPLES();
  TfrmReceberSIMPLES* f = frmReceberSIMPLES;
  ticks(3);
  ASSERT_TRUE(f->EpcaBARRA1->sbVIDEO);
  EXPECT_TRUE(f->EpcaBARRA1->sbVIDEO->isVisibleTo(f));
  QTest::mouseClick(f->EpcaBARRA1->sbVIDEO->sbBOTAO, Qt::LeftButton);
  TfrmExibirMESreceber* m = frmExibirMESreceber;
  ASSERT_TRUE(m) << mensagens().join('|').toStdString();
  EXPECT_TRUE(m->isVisible());
  EXPECT_EQ(m->windowTitle(), "Total Mensal a RECEBER ...");
  TExibirMES* v = m->ExibirMES1;
  EXPECT_EQ(v->MaskEditMesAno->text(), "03/18");
  // 25/02 begins the grid: 10/03 is cell 13.
  EXPECT_EQ(v->ExibirMFs[13]->GroupBox->title(), "10/03/18");
  EXPECT_EQ(v->ExibirMFs[13]->Labels[1]->text(), "R$ 150,00");
  EXPECT_EQ(v->PaineisVALOR[0]->text(), "R$ 180,00");
  v->cbQuais->setCurrentText("A Receber");
  EXPECT_EQ(v->PaineisVALOR[0]->text(), "R$ 130,00");
  v->cbQuais->setCurrentText("Todas");

  // A receivable added meanwhile shows at the next show.
  receber("R4", "2018-03-21", 5);
  m->hide();
  QTest::mouseClick(f->EpcaBARRA1->sbVIDEO->sbBOTAO, Qt::LeftButton);
  EXPECT_EQ(v->PaineisVALOR[0]->text(), "R$ 185,00");
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();

  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, VALOR, VENCIMENTO, CHEQUE) "
      "VALUES ('S1', 7, 1234, 200, '2018-04-10', '000123')");
  sql("INSERT INTO FSUBRECEBER (IDENTIFICADORUNIVERSAL, NUM_RECEITA, PEDIDO, VALOR, VENCIMENTO, CHEQUE) "
      "VALUES ('S2', 7, 1234, 300, '2018-03-10', 'DINHEIRO')");
  ASSERT_TRUE(f->dsgPARCELAs->sbCIFRAO);
  EXPECT_TRUE(f->dsgPARCELAs->sbCIFRAO->isVisibleTo(f->dsgPARCELAs));
  QTest::mouseClick(f->dsgPARCELAs->sbCIFRAO, Qt::LeftButton);
  TfrmDBsubPAGARreceber* s = frmDBsubPAGARreceber;
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(s->windowTitle(), "Lista de sub-recebimentos");
  TEpcaGRID* g = s->egSubRECEBER;
  QApplication::processEvents();
  EXPECT_EQ(g->getTabelaORIGEM(), "fSubRECEBER;oVENCIMENTO");
  EXPECT_EQ(g->getCAMPOS().size(), 18);
  EXPECT_EQ(g->getCAMPOS().value(3), "CHEQUE.dinheiro.etc;CHEQUE;C;70;0;");
  EXPECT_EQ(g->getCAMPOS().value(15), "nº  da  RECEITA;NUM_RECEITA;N;9;0;");
  ASSERT_EQ(g->DBG->model()->rowCount(), 2);

  // Typing a date into a cell writes it to the row and shows it back.
  const int recebido = g->DBG->rNumCOL("Recebimento");
  const int cheque = g->DBG->rNumCOL("CHEQUE");
  ASSERT_GE(recebido, 0);
  const int linha = g->DBG->model()->index(0, cheque).data().toString() == "DINHEIRO" ? 0 : 1;
  g->DBG->setFocus();
  g->DBG->setCurrentIndex(g->DBG->model()->index(linha, recebido));
  QTest::keyClick(g->DBG, Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_TRUE(editor && editor != g->DBG);
  if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
  QTest::keyClicks(editor, "20/03/2018");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(linhas("SELECT RECEBIMENTO FROM FSUBRECEBER WHERE IDENTIFICADORUNIVERSAL = 'S2'"),
            QStringList({"2018-03-20"}));
  EXPECT_TRUE(g->DBG->model()->index(linha, recebido).data().toString().startsWith("20/03/"))
      << g->DBG->model()->index(linha, recebido).data().toString().toStdString();
}
