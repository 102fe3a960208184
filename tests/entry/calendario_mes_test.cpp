// The month calendar over the receivables of an embedded Firebird file: the grid of
// six weeks, the day cells, the month, fortnight and week totals, the "Quais" filter,
// the invalid month and the day details.
#include "app/fv1.h"
#include "core/estado/state.h"
#include "data/tts.h"
#include "entry/datas/texibirmes.h"
#include "entry/datas/tfrmcalendario.h"
#include "entry/barra/tfrmdbgrid.h"
#include "tests/entry/entrada_fixture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QTest>

namespace {

const PropriedadesCONTROLE Recebiveis = {
    {"Campos", QStringList{";Vencimento;d;8;0;", ";", "R$ ;Valor;n;12;2;"}},
    {"CamposDETALHES",
     QStringList{"Emissão;EMISSAO;D;8;0;", "Razão Social;RAZ_SOCIAL;C;40;0;", "Descrição;DESCRICAO;C;40;0;",
                 "Vencimento;VENCIMENTO;D;8;0;", "Valor;VALOR;N;12;2;"}},
    {"TabelaORIGEM", "Select * From fReceber Order BY Vencimento"},
    {"CHAVETotalizar", "Vencimento"},
    {"CampoTotalizar", "Valor"},
    {"CampoQUAIS", "Recebimento"},
    {"Quais", QStringList{"Recebidas", "A Receber", "Todas"}},
    {"SizeFONTS", "10"},
    {"ColorFONTS", "BLACK;;BLUE"},
};

}  // namespace

class CalendarioMesTest : public EntradaTest {
protected:
  void SetUp() override {
    EntradaTest::SetUp();
    usarBANCO(QStringLiteral("fReceber"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(rCriarMODULOsDADOS());
    form->resize(640, 520);
  }
  void TearDown() override {
    delete mes;
    delete fV1.data();
    EntradaTest::TearDown();
  }
  void receber(int n, const char* vencimento, double valor, const char* recebimento = nullptr) {
    sql(QStringLiteral("INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUMREGISTRO, VENCIMENTO, VALOR, RECEBIMENTO, "
                       "RAZ_SOCIAL) VALUES ('R%1', %1, '%2', %3, %4, 'CLIENTE %1')")
            .arg(n)
            .arg(QString::fromLatin1(vencimento))
            .arg(valor)
            .arg(recebimento ? QStringLiteral("'%1'").arg(QString::fromLatin1(recebimento)) : QStringLiteral("NULL")));
  }
  void abrir(const PropriedadesCONTROLE& extra = {}) {
    mes = criar<TExibirMES>(Recebiveis + extra, {0, 0});
    mes->MaskEditMesAno->setText(QStringLiteral("03/18"));
    tecla(mes->MaskEditMesAno, Qt::Key_Return, "\r");
  }
  QString legenda(int i) const { return mes->ExibirMFs[i]->GroupBox->title(); }
  QString valor(int i) const { return mes->ExibirMFs[i]->Labels[1]->text(); }
  QStringList totais() const {
    QStringList t;
    for (QLabel* p : mes->PaineisVALOR) t << p->text();
    return t;
  }
  TExibirMES* mes = nullptr;
};

// March 2018 begins on a Thursday: the grid runs from Sunday 25 February to 7 April.
// Days of the neighbouring months show in their cells but stay out of the sums; the
// fortnights and week bands follow the day of the month; "Quais" filters by the
// settlement date.
TEST_F(CalendarioMesTest, TheGridTheCellsAndTheTotals) {
  receber(1, "2018-02-26", 1000);
  receber(2, "2018-03-01", 100);
  receber(3, "2018-03-15", 10, "2018-03-20");
  receber(4, "2018-03-31", 1);
  receber(5, "2018-04-07", 5000);
  receber(6, "2018-04-08", 7);
  abrir();
  EXPECT_EQ(mes->InicioGRADE, dtFromQDate(QDate(2018, 2, 25)));
  EXPECT_EQ(mes->ExibirMFs[4]->pos(), QPoint(4 + 4 * 86, 98));
  EXPECT_EQ(mes->ExibirMFs[41]->pos(), QPoint(4 + 6 * 86, 98 + 5 * 58));
  EXPECT_EQ(legenda(1), "26/02/18");
  EXPECT_EQ(valor(1), "R$ 1.000,00");
  EXPECT_EQ(legenda(4), "01/03/18");
  EXPECT_EQ(valor(4), "R$ 100,00");
  EXPECT_EQ(legenda(41), "07/04/18");
  EXPECT_EQ(legenda(5), "");
  EXPECT_EQ(valor(5), "R$ 0,00");
  EXPECT_EQ(mes->PaineisTITULO[0]->text(), "Totais(MES 03)");
  EXPECT_EQ(totais(),
            (QStringList{"R$ 111,00", "R$ 110,00", "R$ 1,00", "R$ 100,00", "R$ 0,00", "R$ 10,00", "R$ 1,00"}));
  EXPECT_EQ(mes->ExibirMFs[4]->GroupBox->font().pointSize(), 10);

  const struct {
    const char* quais;
    QString mes;
    QString dia15;
  } filtros[] = {
      {"Recebidas", "R$ 10,00", "15/03/18"}, {"A Receber", "R$ 101,00", ""}, {"Todas", "R$ 111,00", "15/03/18"}};
  for (const auto& f : filtros) {
    SCOPED_TRACE(f.quais);
    mes->cbQuais->setCurrentText(QString::fromLatin1(f.quais));
    EXPECT_EQ(totais().value(0), f.mes);
    EXPECT_EQ(legenda(18), f.dia15);
  }

  // A month starting on a Sunday starts its grid on the 1st; an impossible month is
  // refused and leaves the view as it was.
  mes->MaskEditMesAno->setText(QStringLiteral("04/18"));
  tecla(mes->MaskEditMesAno, Qt::Key_Return, "\r");
  EXPECT_EQ(mes->InicioGRADE, dtFromQDate(QDate(2018, 4, 1)));
  EXPECT_EQ(legenda(6), "07/04/18");
  mes->MaskEditMesAno->setText(QStringLiteral("13/18"));
  tecla(mes->MaskEditMesAno, Qt::Key_Return, "\r");
  EXPECT_EQ(mensagens(), QStringList{"DATA  INVALIDA ... Mes e Ano ... 13/18"});
  EXPECT_EQ(mes->InicioGRADE, dtFromQDate(QDate(2018, 4, 1)));
}

// Without the fortnight totals their panels shrink to 3 pixels in both bars.
TEST_F(CalendarioMesTest, WithoutFortnights) {
  receber(1, "2018-03-01", 100);
  abrir({{"TotalizaQUINZENA", false}});
  for (int i : {1, 2}) {
    EXPECT_EQ(mes->PaineisTITULO[i]->width(), 3);
    EXPECT_EQ(mes->PaineisVALOR[i]->width(), 3);
  }
  EXPECT_EQ(mes->PaineisVALOR[3]->width(), 85);
  EXPECT_EQ(mes->PaineisVALOR[3]->x(), 85 + 1 + 2 * 4);
}

// A double click on a day lists that day's records that pass the filters, also when
// the day holds thousands; an empty day says so.
TEST_F(CalendarioMesTest, TheDayDetails) {
  receber(1, "2018-03-01", 100);
  sql("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
      "INSERT INTO FRECEBER (IDENTIFICADORUNIVERSAL, NUMREGISTRO, VENCIMENTO, VALOR, RECEBIMENTO, RAZ_SOCIAL) "
      "VALUES ('M' || :I, 100 + :I, '2018-03-15', 1, IIF(MOD(:I, 2) = 0, DATE '2018-03-16', NULL), 'CLIENTE'); "
      "I = I + 1; END END");
  abrir();
  EXPECT_EQ(valor(18), "R$ 2.000,00");

  QTest::mouseDClick(mes->ExibirMFs[5]->GroupBox, Qt::LeftButton);
  EXPECT_EQ(mensagens(), QStringList{"NÃO  HÁ  INFORMAÇÕES  PARA  EXIBIR .."});
  EXPECT_FALSE(mes->frmDBGrid->isVisible());

  const struct {
    const char* quais;
    int linhas;
  } casos[] = {{"Todas", 2000}, {"A Receber", 1000}, {"Recebidas", 1000}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.quais);
    mes->cbQuais->setCurrentText(QString::fromLatin1(c.quais));
    QTest::mouseDClick(mes->ExibirMFs[18]->GroupBox, Qt::LeftButton);
    EXPECT_TRUE(mes->frmDBGrid->isVisible());
    EXPECT_EQ(mes->frmDBGrid->windowTitle(), "Detalhes 15/03/18");
    EXPECT_EQ(mes->frmDBGrid->Modelo->rowCount(), c.linhas);
    EXPECT_EQ(mes->frmDBGrid->Modelo->columnCount(), 5);
    EXPECT_EQ(mes->frmDBGrid->Modelo->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Razão Social");
    EXPECT_EQ(mes->frmDBGrid->Modelo->index(0, 3).data().toString(), "15/03/18");
    EXPECT_EQ(mes->frmDBGrid->Modelo->index(0, 4).data().toString(), "1,00");
    // Esc closes the list.
    tecla(mes->frmDBGrid->DBGrid, Qt::Key_Escape);
    EXPECT_FALSE(mes->frmDBGrid->isVisible());
  }
  // The first of the month has its one record.
  mes->cbQuais->setCurrentText(QStringLiteral("Todas"));
  QTest::mouseDClick(mes->ExibirMFs[4]->GroupBox, Qt::LeftButton);
  EXPECT_EQ(mes->frmDBGrid->Modelo->rowCount(), 1);
  EXPECT_EQ(mes->frmDBGrid->Modelo->index(0, 4).data().toString(), "100,00");
}

// A selection combo keeps only the records of its value, in the sums and in the
// details; "Todos(as)" keeps all.
TEST_F(CalendarioMesTest, TheSelectionsFilterTheDaysAndTheirDetails) {
  receber(1, "2018-03-01", 100);
  receber(2, "2018-03-01", 20);
  receber(3, "2018-03-02", 3);
  abrir({{"Selecao", QStringList{"Cliente;RAZ_SOCIAL;CLIENTE 1;CLIENTE 2", "Valor;VALOR;20;3"}}});
  ASSERT_EQ(mes->AComboBOX.size(), 2);
  EXPECT_EQ(mes->ALabel[0]->text(), "Cliente");
  EXPECT_EQ(mes->AComboBOX[0]->currentText(), "Todos(as)");
  EXPECT_GT(mes->AComboBOX[1]->x(), mes->AComboBOX[0]->x() + mes->AComboBOX[0]->width());
  EXPECT_EQ(valor(4), "R$ 120,00");

  mes->AComboBOX[0]->setCurrentText(QStringLiteral("CLIENTE 2"));
  EXPECT_EQ(valor(4), "R$ 20,00");
  EXPECT_EQ(valor(5), "R$ 0,00");
  QTest::mouseDClick(mes->ExibirMFs[4]->GroupBox, Qt::LeftButton);
  ASSERT_EQ(mes->frmDBGrid->Modelo->rowCount(), 1);
  EXPECT_EQ(mes->frmDBGrid->Modelo->index(0, 1).data().toString(), "CLIENTE 2");
  mes->frmDBGrid->close();

  // Both combos on values no record of the 1st has: the day is empty, the 2nd is not
  // looked at by them.
  mes->AComboBOX[1]->setCurrentText(QStringLiteral("3"));
  EXPECT_EQ(valor(4), "R$ 0,00");
  mes->AComboBOX[0]->setCurrentText(QStringLiteral("Todos(as)"));
  EXPECT_EQ(valor(5), "R$ 3,00");
}

// The calendar button opens the shared calendar on the month shown; a day picked there
// draws its month.
TEST_F(CalendarioMesTest, TheCalendarButtonPicksTheMonth) {
  receber(1, "2018-03-01", 100);
  receber(2, "2018-04-10", 7);
  abrir();
  QTest::mouseClick(mes->Botao, Qt::LeftButton);
  ASSERT_NE(frmCalendario, nullptr);
  TfrmCalendario* c = frmCalendario;
  EXPECT_TRUE(c->isVisible());
  EXPECT_EQ(c->rData(), QDate(2018, 3, 1));
  auto* vista = c->MonthCalendar->findChild<QTableView*>();
  ASSERT_NE(vista, nullptr);
  tecla(vista, Qt::Key_PageUp);
  QModelIndex dia;
  for (int r = 1; r < vista->model()->rowCount() && !dia.isValid(); ++r)
    for (int k = 0; k < vista->model()->columnCount(); ++k)
      if (vista->model()->index(r, k).data().toInt() == 12) {
        dia = vista->model()->index(r, k);
        break;
      }
  ASSERT_TRUE(dia.isValid());
  QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(dia).center());
  EXPECT_FALSE(c->isVisible());
  EXPECT_EQ(mes->MaskEditMesAno->displayText(), "04/18");
  EXPECT_EQ(mes->InicioGRADE, dtFromQDate(QDate(2018, 4, 1)));
  EXPECT_EQ(valor(9), "R$ 7,00");
}
