// The date, time and period frames and the shared calendar, on a form offscreen.
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"
#include "entry/datas/tfrmcalendario.h"
#include "tests/entry/entrada_fixture.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// The doubled spaces count: messages are compared exactly.
const QString HoraINVALIDA = QStringLiteral("ESSA  HORA  NÃO  É  VALIDA");
const QString PeriodoINVALIDO = QStringLiteral("A  DATA INICIAL  NÃO  pode  ser  MAIOR  que  a  DATA FINAL");

}  // namespace

class DatasTest : public EntradaTest {};

// A time is laid into hours and minutes (and seconds); what is no time of day (past
// 23:59, or letters) stays as typed, refused in words naming the entry.
TEST_F(DatasTest, TimesAreLaidIntoHoursAndMinutesAndWhatIsNoTimeIsRefused) {
  // One or four digits are laid out, so "9" becomes "09:00"; three digits, as in "930", are
  // refused. "2400" fails on its hour and "1260" on its minutes, while an empty entry and "00"
  // pass unchanged.
  const struct {
    QString digitado;
    QString depois;
    bool valido;
  } horas[] = {{"9", "09:00", true},    {"930", "930", false},   {"0930", "09:30", true}, {"", "", true},
               {"00", "00", true},      {"2359", "23:59", true}, {"2599", "2599", false}, {"2400", "2400", false},
               {"1260", "1260", false}, {"ABC", "ABC", false},   {"9H30", "9H30", false}, {"09:30", "09:30", true}};
  TDigHORA* h = criar<TDigHORA>({{"InfoDIGITE", "Hora;HORA;C;5;0;"}});
  EXPECT_EQ(h->objectName(), "dhHORA");
  for (const auto& c : horas) {
    SCOPED_TRACE(c.digitado.toStdString());
    boxes.clear();
    h->ME->setText(c.digitado);
    // The flag is global and is raised before the exit, so a false afterwards comes from this case
    // and not from an earlier refusal.
    ExitOKsys = true;
    h->ME->rExit();
    EXPECT_EQ(h->ME->text(), c.depois);
    EXPECT_EQ(ExitOKsys, c.valido);
    EXPECT_EQ(mensagens(), c.valido
                               ? QStringList{}
                               : QStringList{HoraINVALIDA + " .. " + c.digitado + "  EM  Hora ..  CORRIJA  A  HORA"});
  }
  // With seconds in the format, six digits are needed: "093015" becomes "09:30:15", while the five
  // digits of "93015" stay as typed.
  TDigHORA* s = criar<TDigHORA>({{"FormatoHORA", TDigHORA::HHmmSS}, {"InfoDIGITE", "Saída;SAIDA;C;8;0;"}}, {8, 40});
  s->ME->setText("93015");
  s->ME->rExit();
  EXPECT_EQ(s->ME->text(), "93015");
  s->ME->setText("093015");
  ExitOKsys = true;
  s->ME->rExit();
  EXPECT_EQ(s->ME->text(), "09:30:15");
  EXPECT_TRUE(ExitOKsys);

  // One string carries two definitions, split at "//==//": the date first, then the time. The
  // time's size picks its mask, 8 giving hours, minutes and seconds and 5 giving hours and
  // minutes. The frame takes its name from the date's field.
  TDigHORAdata* dh = criar<TDigHORAdata>(
      {{"InfoDIGITE", "Montagem;ENTREGA;D;8;0;//==//Hora  da  montagem;HoraMontagem;C;8;0;"}}, {8, 80});
  EXPECT_EQ(dh->meHORA->EditMask(), "!99:99:99;1; ");
  EXPECT_EQ(dh->objectName(), "ddhENTREGA");
  EXPECT_EQ(dh->property("InfoDIGITE").toString(),
            "Montagem;ENTREGA;D;8;0;//==//Hora  da  montagem;HoraMontagem;C;8;0;");
  EXPECT_EQ(RICsys[dh->meDATA->NumRIC].Botao, dh->Botao);
  TDigHORAdata* curta =
      criar<TDigHORAdata>({{"InfoDIGITE", "Retorno;RETORNO;D;8;0;//==//Hora;HoraRetorno;C;5;0;"}}, {8, 160});
  EXPECT_EQ(curta->meHORA->EditMask(), "!99:99;1; ");

  for (const char* hora : {"2500", "1275"}) {
    SCOPED_TRACE(hora);
    curta->meHORA->setText(hora);
    ExitOKsys = true;
    boxes.clear();
    curta->meHORA->rExit();
    EXPECT_FALSE(ExitOKsys);
    const QString texto = curta->meHORA->rTexto();
    // The mask supplies the colon, so "2500" reads back as "25:00", and the message quotes it in
    // that form.
    EXPECT_EQ(texto, QString::fromLatin1(hora).insert(2, u':'));
    EXPECT_EQ(mensagens(), QStringList{HoraINVALIDA + " .. " + texto + "  EM  Hora ..  CORRIJA  A  HORA"});
  }

  // Letters typed over a stored time neither go in nor take it away.
  curta->meHORA->rSet("08:30");
  curta->meHORA->setFocus();
  curta->meHORA->selectAll();
  digitar(curta->meHORA, "abc");
  EXPECT_EQ(curta->meHORA->rTexto(), "08:30");
  curta->meHORA->selectAll();
  digitar(curta->meHORA, "0915");
  EXPECT_EQ(curta->meHORA->rTexto(), "09:15");

  // The boxes are not cleared here, so the count before the exit is what shows that no new one
  // appeared. With So24horas off, 25:00 is accepted.
  const qsizetype antes = boxes.requests().size();
  curta->setProperty("So24horas", false);
  curta->meHORA->setText("2500");
  ExitOKsys = true;
  curta->meHORA->rExit();
  EXPECT_TRUE(ExitOKsys);
  EXPECT_EQ(boxes.requests().size(), antes);
}

TEST_F(DatasTest, ThePeriodEndMayNotComeBeforeItsStart) {
  TDigPERIODO* p = criar<TDigPERIODO>(
      {{"TITULO", "Período"}, {"InfoDIGITE", "data inicial;DataINI;d;8;0;//==//data final;DataFIM;d;8;0;"}});
  // A second entry gives the focus somewhere to go when Enter leaves the period.
  TDigite* depois = criar<TDigite>({{"InfoDIGITE", "Outro;OUTRO;C;5;0;"}}, {8, 200});
  EXPECT_EQ(p->Label_ME->text(), "Período");
  EXPECT_EQ(RICsys[p->meDataFIM->NumRIC].Campo, "DATAFIM");
  // The form's deferred ticks must run before the keys below move the focus.
  ticks(3);
  int saidas = 0;
  // Counts exits whether the period passes or is refused, hence five after the five cases.
  p->ExecEXITm = [&] { ++saidas; };

  const struct {
    QString inicio, fim;
    bool valido;
  } casos[] = {{"10/05/24", "09/05/24", false},
               {"10/05/24", "10/05/24", true},
               // An empty end is no earlier than the start; a date the entry refused is
               // not compared (the entry said so already).
               {"10/05/24", "", true},
               {"31/02/27", "10/05/24", true},
               {"10/05/27", "31/02/27", true}};
  for (const auto& c : casos) {
    p->meDataINI->setText(c.inicio);
    p->meDataFIM->setText(c.fim);
    ExitOKsys = true;
    const qsizetype antes = boxes.requests().size();
    p->rExit();
    EXPECT_EQ(ExitOKsys, c.valido) << c.fim.toStdString();
    EXPECT_EQ(boxes.requests().size() > antes, !c.valido);
    if (!c.valido) {
      EXPECT_EQ(mensagens().last(), PeriodoINVALIDO);
    }
  }
  EXPECT_EQ(saidas, 5);

  // Leaving the frame runs the same check; moving between its two dates does not.
  p->meDataINI->setText("10/05/24");
  p->meDataFIM->setText("01/05/24");
  p->meDataINI->setFocus();
  // Enter on the start date moves to the end date inside the same frame, so the exit hook stays at
  // five even though the dates are already in the wrong order.
  tecla(p->meDataINI, Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), p->meDataFIM);
  EXPECT_EQ(saidas, 5);
  ExitOKsys = true;
  // Enter on the end date leaves the frame: the sixth exit runs the check and refuses 10/05/24 to
  // 01/05/24.
  tecla(p->meDataFIM, Qt::Key_Return, "\r");
  EXPECT_EQ(saidas, 6);
  EXPECT_FALSE(ExitOKsys);
  Q_UNUSED(depois);

  // The clear values go to both edits; the working date stands in for an empty date.
  p->setProperty("ClearVALUE", "01/01/24//==//31/12/24");
  EXPECT_EQ(p->property("ClearVALUE").toString(), "01/01/24//==//31/12/24");
  p->rClear();
  EXPECT_EQ(p->meDataFIM->rTexto(), "31/12/24");
  // Only the start is emptied, and rDataINI then answers the working date, 10/05/2024.
  p->meDataINI->clear();
  EXPECT_EQ(dtToQDate(p->rDataINI()), QDate(2024, 5, 10));
}

TEST_F(DatasTest, ForcedDatesAndTheDateFrameLayout) {
  // ForceANOatual keeps day and month and puts in the working year, so 03/02/23 leaves as
  // 03/02/24.
  TDigDATA* d = criar<TDigDATA>({{"ForceANOatual", true}, {"InfoDIGITE", "Evento;DataEVENTO;d;8;0;"}});
  EXPECT_EQ(d->objectName(), "ddDataEVENTO");
  EXPECT_TRUE(d->ME->AutoDATA);
  EXPECT_EQ(d->Botao->x(), d->ME->x() + d->ME->width() + 1);
  EXPECT_LE(d->Botao->x() + d->Botao->width(), d->width());
  d->ME->setText("03/02/23");
  d->ME->rExit();
  EXPECT_EQ(d->ME->rTexto(), "03/02/24");
  d->ME->setText("0302");
  d->ME->rExit();
  EXPECT_EQ(d->ME->rTexto(), "10/05/24");  // an incomplete date becomes the working date
  // The year option is switched off first, so the next result comes from ForceDATAatual alone,
  // which replaces the whole date.
  d->setProperty("ForceANOatual", false);
  d->setProperty("ForceDATAatual", true);
  d->ME->setText("01/01/20");
  d->ME->rExit();
  EXPECT_EQ(d->ME->rTexto(), "10/05/24");
}

TEST_F(DatasTest, TheCalendarOpensAboveAFrameNearTheBottomAndAnswersADoubleClickOnADay) {
  const QRect tela = QGuiApplication::primaryScreen()->geometry();
  // Puts the form's lower edge on the last row of the screen. With the frame 60 pixels above that
  // edge, the calendar has to open upwards.
  form->move(tela.left() + 20, tela.bottom() - form->height() + 1);
  TDigDATA* d = criar<TDigDATA>({{"InfoDIGITE", "Evento;DataEVENTO;d;8;0;"}}, {8, form->height() - 60});
  d->ME->rSet("20/03/24");
  QTest::mouseClick(d->Botao, Qt::LeftButton);
  ASSERT_NE(frmCalendario, nullptr);
  TfrmCalendario* c = frmCalendario;
  EXPECT_TRUE(c->isVisible());
  // The calendar records which entry it serves as the form's name followed by the frame's.
  EXPECT_EQ(c->Formulario, "frmTeste" + d->objectName());
  EXPECT_LT(c->geometry().bottom(), d->mapToGlobal(QPoint(0, 0)).y() + 1);
  EXPECT_EQ(c->rData(), QDate(2024, 3, 20));

  // The keys and clicks go to the table view inside QCalendarWidget, which shows the days.
  auto* vista = c->MonthCalendar->findChild<QTableView*>();
  ASSERT_NE(vista, nullptr);
  // PageUp goes forward a month and PageDown back, the reverse of QCalendarWidget's own keys:
  // 20/03 to 20/04, then two steps back to 20/02.
  tecla(vista, Qt::Key_PageUp);
  EXPECT_EQ(c->rData(), QDate(2024, 4, 20));
  tecla(vista, Qt::Key_PageDown);
  tecla(vista, Qt::Key_PageDown);
  EXPECT_EQ(c->rData(), QDate(2024, 2, 20));

  // The month title does not pick a day.
  auto* titulo = c->MonthCalendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_NE(titulo, nullptr);
  QTest::mouseDClick(titulo, Qt::LeftButton);
  EXPECT_TRUE(c->isVisible());
  EXPECT_EQ(d->ME->rTexto(), "20/03/24");

  // A day does: the calendar closes and the edit takes the day.
  QModelIndex dia;
  // Row 0 holds the weekday names. Day 15 is looked for because the neighbouring months' days at
  // the edges of the grid never include it, so the match belongs to February.
  for (int r = 1; r < vista->model()->rowCount() && !dia.isValid(); ++r)
    for (int k = 0; k < vista->model()->columnCount(); ++k)
      if (vista->model()->index(r, k).data().toInt() == 15) {
        dia = vista->model()->index(r, k);
        break;
      }
  ASSERT_TRUE(dia.isValid());
  // An item view takes its mouse events on the viewport, and visualRect is in viewport
  // coordinates.
  QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(dia).center());
  EXPECT_FALSE(c->isVisible());
  EXPECT_EQ(d->ME->rTexto(), "15/02/24");

  // Losing the activation closes it.
  c->show();
  // The event is sent straight to the calendar, so the test needs no other window to take the
  // activation.
  QEvent fora(QEvent::WindowDeactivate);
  QApplication::sendEvent(c, &fora);
  EXPECT_FALSE(c->isVisible());
}
