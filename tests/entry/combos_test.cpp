// The combo entry and its two frames, driven as a user drives them: frames declared
// through the property builder on a form, keys typed into the combo, its list opened,
// the deferred ticks pumped, and the lists read from an embedded Firebird file.
#include "app/fv1.h"
#include "core/estado/state.h"
#include "entry/combos/tcb.h"
#include "entry/combos/tcomboselectmf.h"
#include "entry/combos/tdigcombo.h"
#include "entry/tdigite.h"
#include "tests/entry/combos_fixture.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString Pessoas = QStringLiteral("Select * From fPessoas Where CARGO =:ParamDJ Order BY NOME");
const QStringList LinhasPESSOA{"nº;NUM_FUNCIONARIO;N;8;0;", "Nome;NOME;C;50;0;", "Fone;FONE;C;23;0;"};

}  // namespace

class CombosTestes : public CombosTest {
protected:
  // A frame under test and an entry after it to move to; both named two ticks on.
  template <class T>
  T* comPROXIMO(const PropriedadesCONTROLE& p) {
    T* f = criar<T>(p, {8, 8});
    proximo = criar<TDigite>({{"InfoDIGITE", "Outro;OUTRO;C;5;0;"}}, {8, 200});
    ticks(3);
    return f;
  }
  static QStringList itens(const QComboBox* cb) {
    QStringList r;
    for (int i = 0; i < cb->count(); ++i) r << cb->itemText(i);
    return r;
  }
  // Stands on the combo, as a click into it does.
  static void focar(QWidget* w) {
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  void pessoa(int n, const QString& nome, const QString& fone, const QString& cargo) {
    sql(QStringLiteral("INSERT INTO FPESSOAS (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME, FONE, CARGO) "
                       "VALUES ('P%1', %1, '%2', '%3', '%4')")
            .arg(n)
            .arg(nome, fone, cargo));
  }
  TDigite* proximo = nullptr;
};

// Options shown, codes stored: a code or an option (any case) shows the option and
// keeps its code; any other text stands as typed.
TEST_F(CombosTestes, CodesBehindTheOptions) {
  TDigCOMBO* dc = criar<TDigCOMBO>({{"InfoDIGITE", "Opção;OPCAO;C;10;0;"},
                                    {"ListaOPCOES", QStringList{"Alfa", "Beta"}},
                                    {"ResultLETRAS", QStringList{"A", "B"}}});
  ticks(3);
  const struct {
    const char* dado;
    const char* mostrado;
    const char* valor;
  } casos[] = {{"b", "Beta", "B"}, {"Beta", "Beta", "B"},    {"bEtA", "Beta", "B"},
               {"A", "Alfa", "A"}, {"Zeta", "Zeta", "Zeta"}, {"", "", ""}};
  for (const auto& c : casos) {
    dc->CB->rSet(QString::fromUtf8(c.dado));
    EXPECT_EQ(dc->CB->currentText(), c.mostrado) << c.dado;
    EXPECT_EQ(dc->CB->Conteudo.AsString, c.valor) << c.dado;
    EXPECT_EQ(RICsys[dc->CB->NumRIC].Conteudo.AsString, c.valor) << c.dado;
  }
  // Chosen from the list, the option stores its code at the exit, double blanks and all.
  dc->CB->setCurrentIndex(0);
  EXPECT_EQ(dc->rAsString(), "A");
  dc->rAddOPCOES({"Um  dois"});
  dc->CB->SLLETRAS << "U";
  dc->CB->setCurrentIndex(2);
  EXPECT_EQ(dc->rAsString(), "U");
  EXPECT_EQ(dc->CB->currentText(), "Um  dois");
  // The slot's set is the combo's own.
  RICsys[dc->CB->NumRIC].rSetCONTEUDO("B");
  EXPECT_EQ(dc->CB->currentText(), "Beta");
}

TEST_F(CombosTestes, ArrowsEnterAndEditingRules) {
  TDigCOMBO* dc = comPROXIMO<TDigCOMBO>(
      {{"InfoDIGITE", "Cargo;CARGO;C;20;0;"}, {"ListaOPCOES", QStringList{"DJ", "MOTORISTA", "TECNICO"}}});
  TCB* cb = dc->CB;
  cb->rSet("DJ");

  // Without MOVERsoENTER, Down leaves for the next entry and the option stays.
  focar(cb);
  tecla(cb, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), proximo->ME);
  EXPECT_EQ(cb->currentText(), "DJ");

  // With it, Down changes the option and the focus stays; Enter still moves on.
  cb->MOVERsoENTER = true;
  focar(cb);
  tecla(cb, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), cb);
  EXPECT_EQ(cb->currentText(), "MOTORISTA");
  tecla(cb, Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), proximo->ME);

  // Typed letters take the frame's case; without PodeEDITAR they are ignored, the list
  // still chooses and Enter still moves on.
  focar(cb);
  cb->setEditText(QString());
  digitar(cb, "dj");
  EXPECT_EQ(cb->currentText(), "DJ");
  cb->PodeEDITAR = false;
  focar(cb);
  digitar(cb, "xy");
  tecla(cb->lineEdit(), Qt::Key_Z, "z");  // straight into the line edit as well
  EXPECT_EQ(cb->currentText(), "DJ");
  cb->rSet("DJ");
  tecla(cb, Qt::Key_Down);
  EXPECT_EQ(cb->currentText(), "MOTORISTA");
  tecla(cb, Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), proximo->ME);

  // "+" drops the list down; the dropped list shows eight rows unless told otherwise.
  EXPECT_EQ(cb->maxVisibleItems(), 8);
  dc->setProperty("DROPdownCOUNT", 3);
  EXPECT_EQ(cb->maxVisibleItems(), 3);
  focar(cb);
  tecla(cb, Qt::Key_Plus, "+");
  EXPECT_TRUE(cb->view()->isVisible());
  cb->hidePopup();
}

TEST_F(CombosTestes, NumbersClearToTheFormattedZeroAndTheHooksRunInOrder) {
  TDigCOMBO* dc = criar<TDigCOMBO>({{"EmptyIsZERO", true}, {"InfoDIGITE", "Valor;VALOR;N;9;2;"}});
  EXPECT_EQ(dc->CB->currentText(), "0,00");
  dc->CB->rSet("12,5");
  dc->CB->rClear();
  EXPECT_EQ(dc->CB->currentText(), "0,00");
  EXPECT_EQ(dc->CB->RepetirVALUE, "12,5");
  dc->CB->rRepetir();
  EXPECT_EQ(dc->CB->currentText(), "12,5");

  // Required rules clear the validity flag, never set it.
  dc->setProperty("Not_ZERO", true);
  dc->CB->rClear();
  ExitOKsys = true;
  RICsys[dc->CB->NumRIC].rExit();
  EXPECT_FALSE(ExitOKsys);
  dc->CB->rSet("3");
  ExitOKsys = false;
  dc->CB->rExit();
  EXPECT_FALSE(ExitOKsys);
  ExitOKsys = true;
  dc->CB->rExit();
  EXPECT_TRUE(ExitOKsys);
  EXPECT_EQ(dc->rAsFloat(), 3.0);

  QStringList vistos;
  dc->CB->rAddExecEXIT([&] { vistos << "sair1"; });
  dc->CB->rAddExecEnterKEYouEXIT([&] { vistos << "enter"; });
  dc->CB->ExecEXITok = [&] { vistos << "ok"; };
  dc->CB->rExit();
  EXPECT_EQ(vistos, (QStringList{"sair1", "enter", "ok"}));
}

// A frame names itself after its field, takes its caption and lays itself out.
TEST_F(CombosTestes, FramesNameThemselvesAndLayTheCaptionOut) {
  TDigCOMBO* dc = criar<TDigCOMBO>({{"AddNAME", "2"}, {"InfoDIGITE", "Cargo;CARGO;C;20;0;"}});
  TComboSELECTmf* cs = criar<TComboSELECTmf>({{"InfoDIGITE", "Gerenciado(a)  POR;GerenciadoPOR;c;40;0;"}}, {8, 80});
  EXPECT_EQ(dc->objectName(), "dcCARGO2");
  EXPECT_EQ(cs->objectName(), "csmfGerenciadoPOR");
  EXPECT_EQ(dc->Label_CB->text(), "Cargo");
  // Caption above the combo in the option frame, beside it in the select frame.
  EXPECT_GT(dc->CB->y(), dc->Label_CB->y());
  EXPECT_GT(cs->CB->x(), cs->Label_CB->x() + cs->Label_CB->width());
  EXPECT_GE(cs->width(), cs->CB->x() + cs->CB->width());
  EXPECT_EQ(RICsys[dc->CB->NumRIC].ComboBox, dc->CB);
  EXPECT_EQ(RICsys[dc->CB->NumRIC].Frame, dc);
  EXPECT_EQ(RICsys[cs->CB->NumRIC].Label_ME, cs->Label_CB);
  dc->setProperty("NaoSALVAR", true);
  EXPECT_TRUE(dc->property("NaoSALVAR").toBool());
}

TEST_F(CombosTestes, SelectComboListsTheRowsOfItsSearch) {
  usarBANCOcombos();
  pessoa(7, "ANA", "123", "DJ");
  pessoa(8, "BETO", "456", "MOTORISTA");
  pessoa(9, "CAIO", "789", "DJ");
  // A row whose listed fields are all empty adds no item.
  sql("INSERT INTO FPESSOAS (IDENTIFICADORUNIVERSAL, CARGO) VALUES ('P0', 'DJ')");
  TComboSELECTmf* cs = comPROXIMO<TComboSELECTmf>({{"CamposGRID", LinhasPESSOA},
                                                   {"InfoDIGITE", "DJ;DJ;C;82;0;"},
                                                   {"ParamPESQUISA", "DJ"},
                                                   {"PodeEDITAR", false},
                                                   {"TabelaPESQUISA", Pessoas}});
  TCB* cb = cs->CB;
  EXPECT_EQ(cs->objectName(), "csmfDJ");
  cb->showPopup();
  EXPECT_EQ(itens(cb), (QStringList{"7 · ANA · 123", "9 · CAIO · 789"}));
  cb->hidePopup();

  // "+" opens the list with its first item chosen; Enter takes it and moves on.
  focar(cb);
  tecla(cb, Qt::Key_Plus, "+");
  EXPECT_TRUE(cb->view()->isVisible());
  EXPECT_EQ(cb->view()->currentIndex().row(), 0);
  // A window system hands the keyboard to the open list: that is no exit of the combo.
  QFocusEvent paraLISTA(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(cb, &paraLISTA);
  tecla(cb->view(), Qt::Key_Down);
  tecla(cb->view(), Qt::Key_Return, "\r");
  EXPECT_FALSE(cb->view()->isVisible());
  // (the offscreen platform may leave no window active once a list closed)
  EXPECT_EQ(form->focusWidget(), proximo->ME);
  EXPECT_EQ(cb->currentText(), "9 · CAIO · 789");
  EXPECT_EQ(RICsys[cb->NumRIC].Conteudo.AsString, "9 · CAIO · 789");

  // Parts of the value by field name.
  cs->rSet("7 · ANA · 123");
  EXPECT_EQ(cs->rAsString(QStringLiteral("nome")), "ANA");
  EXPECT_EQ(cs->rAsString(QStringLiteral("NUM_FUNCIONARIO")), "7");
  EXPECT_EQ(cs->rAsString(QStringLiteral("CARGO")), "");
  EXPECT_EQ(cs->rCAMPOs(), (QStringList{"NUM_FUNCIONARIO", "NOME", "FONE"}));
  EXPECT_EQ(cs->rNumCAMPO(QStringLiteral("fone")), 2);
  cs->rSet(ArrayString{"9", "CAIO", "789"});
  EXPECT_EQ(cb->currentIndex(), 1);

  // A value matching no item leaves none chosen and the text empty.
  cs->rSet("7 · ANA");
  EXPECT_EQ(cb->currentIndex(), -1);
  EXPECT_EQ(cb->currentText(), "");

  // A clear keeps the value before it for the repeat.
  cs->rSet("9 · CAIO · 789");
  RICsys[cb->NumRIC].rClear();
  EXPECT_EQ(cb->currentText(), "");
  RICsys[cb->NumRIC].rRepetir();
  EXPECT_EQ(cb->currentText(), "9 · CAIO · 789");

  // A stored value reaches the combo through its slot even before the list was read,
  // and survives the next refill.
  RICsys[cb->NumRIC].rSetCONTEUDO("7 · ANA · 123");
  EXPECT_EQ(cb->currentText(), "7 · ANA · 123");
  cb->showPopup();
  EXPECT_EQ(cb->currentIndex(), 0);
  cb->hidePopup();
}

// What is typed into the search is only ever a bound value.
TEST_F(CombosTestes, SearchParametersAreBoundNotSpliced) {
  usarBANCOcombos();
  pessoa(7, "ANA", "123", "DJ");
  TComboSELECTmf* cs = criar<TComboSELECTmf>({{"CamposGRID", LinhasPESSOA},
                                              {"InfoDIGITE", "DJ;DJ;C;82;0;"},
                                              {"ParamPESQUISA", "X' OR '1'='1"},
                                              {"TabelaPESQUISA", Pessoas}});
  cs->CB->showPopup();
  EXPECT_EQ(cs->CB->count(), 0);
  cs->CB->hidePopup();
}

TEST_F(CombosTestes, OptionFrameListsFixedAddedAndStoredOptions) {
  TDigCOMBO* fixo = criar<TDigCOMBO>(
      {{"InfoDIGITE", "Cargo;CARGO;C;60;0;"}, {"ListaOPCOES", QStringList{"VENDEDOR(a)", "MOTORISTA", "DJ"}}});
  ticks(3);
  EXPECT_EQ(itens(fixo->CB), (QStringList{"VENDEDOR(a)", "MOTORISTA", "DJ"}));
  EXPECT_EQ(fixo->CB->ListaOPCOES, itens(fixo->CB));
  fixo->rAddOPCOES({"TECNICO"});
  EXPECT_EQ(itens(fixo->CB), (QStringList{"VENDEDOR(a)", "MOTORISTA", "DJ", "TECNICO"}));

  usarBANCOcombos();
  for (const char* e : {"b@x.com", "a@x.com", "b@x.com", ""})
    sql(QStringLiteral("INSERT INTO FEMAILSORIGEM (IDENTIFICADORUNIVERSAL, EMAIL) VALUES ('%1', '%2')")
            .arg(QString::number(qHash(QString::fromUtf8(e) + QString::number(contador++))), QString::fromUtf8(e)));
  // The stored form sets the origin before the definition: the read waits for it.
  TDigCOMBO* email =
      criar<TDigCOMBO>({{"CharCASE", "ecLowerCase"}, {"TabelaORIGEM", "fEMAILsORIGEM;oEMAIL"}}, {8, 100});
  EXPECT_EQ(email->CB->count(), 0);
  email->setProperty("InfoDIGITE", "Email;EMAIL;c;90;0;");
  ticks(1);
  EXPECT_EQ(itens(email->CB), (QStringList{"a@x.com", "b@x.com", "b@x.com"}));
  // Options from a statement: the column of every row, in order.
  fixo->CB->rSetListaOPCOES(QStringLiteral("Select * From fEMAILsORIGEM Order BY EMAIL"), QStringLiteral("EMAIL"));
  EXPECT_EQ(itens(fixo->CB), (QStringList{"", "a@x.com", "b@x.com", "b@x.com"}));
  EXPECT_EQ(fixo->CB->ListaOPCOES, itens(fixo->CB));

  focar(email->CB);
  email->CB->setEditText(QString());
  digitar(email->CB, "Q");
  EXPECT_EQ(email->CB->currentText(), "q");
}

// Completion starts at the third character, from the table, then the further fields.
TEST_F(CombosTestes, AutoCompleteStartsAtTheThirdCharacter) {
  usarBANCOcombos();
  pessoa(7, "ANABELA", "123", "DJ");
  pessoa(8, "BRUNO", "ANTONIO", "DJ");
  TDigCOMBO* dc = criar<TDigCOMBO>(
      {{"InfoDIGITE", "Nome;NOME;C;50;0;"}, {"TabelaAutoCOMPLETA", "fPessoas;oNOME"}, {"ListaOPCOES", QStringList{}}});
  TCB* cb = dc->CB;
  focar(cb);
  cb->setEditText(QString());
  digitar(cb, "an");
  EXPECT_EQ(cb->currentText(), "AN");
  digitar(cb, "a");
  EXPECT_EQ(cb->currentText(), "ANABELA");
  EXPECT_EQ(cb->lineEdit()->selectedText(), "B");

  // Nothing begins with "ANT" in the order field: the further field finds the row.
  cb->OutrasAutoCOMPLETA = "FONE";
  cb->setEditText(QString());
  digitar(cb, "ant");
  EXPECT_EQ(cb->currentText(), "BRUNO");

  // A text put in widens to the first item that begins with it.
  dc->rAddOPCOES({"ANA", "BRUNO MARS"});
  cb->setEditText(QString());
  digitar(cb, "bru");
  EXPECT_EQ(cb->currentText(), "BRUNO MARS");
}
