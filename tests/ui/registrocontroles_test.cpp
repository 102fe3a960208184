/*
 * Checks the registry of form controls, RICsys, and the behaviour it gives to entry fields. A
 * control is registered and gets an index; a definition text of label, field, type, size and
 * decimals then shapes it, and hooks stored in its entry run when a form is validated, filled or
 * saved. Exit checks report through the global ExitOKsys, which they lower when the content is
 * refused. SobrescreverSYS, SalvandoSYS and INFOReplaceSYS are shared too, so tests set them
 * before the call that reads them.
 */
#include "core/texto/convert.h"
#include "core/estado/deferred.h"
#include "ui/impressao/impressao.h"
#include "tests/ui/controles_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

class RegistroControles : public ControlesTest {};

TEST_F(RegistroControles, NumberAndDateFieldsFilterTypedKeys) {
  struct Caso {
    const char* definicao;
    const char* texto;
    int caret;
    const char* digitado;
    const char* resultado;
  };
  // In a number, "." is turned into ",", and a "," typed before an existing one drops what follows
  // the caret: "12,34" at 1 becomes "1,". A date is overwritten digit by digit, stepping over "/",
  // with no check of its value yet, so "92/34/56" gets through.
  const Caso casos[] = {
      {"Valor;VALOR;N;12;2;", "12", 2, ".", "12,"},
      {"Valor;VALOR;N;12;2;", "12,3", 4, ",", "12,3"},  // a second "," is refused
      {"Valor;VALOR;N;12;2;", "12,34", 1, ",", "1,"},   // before the ",": cut there
      {"Valor;VALOR;N;12;2;", "12", 2, "5", "125"},
      {"Valor;VALOR;N;12;2;", "12", 2, "a", "12"},
      {"Valor;VALOR;N;12;2;", "12", 2, "-", "12"},
      {"Quantidade;QTD;N;6;0;", "12", 2, ".", "12"},  // no decimals: refused
      {"Quantidade;QTD;N;6;0;", "12", 2, ",", "12"},
      {"Data;DATA;D;8;0;", "12/34/56", 2, "7", "12/74/56"},  // jumps the "/"
      {"Data;DATA;D;8;0;", "12/34/56", 0, "9", "92/34/56"},
      {"Data;DATA;D;8;0;", "12/34/", 6, "x", "12/34/"},  // letters refused at the end
      {"Data;DATA;D;8;0;", "12/34/", 6, "5", "12/34/5"},
      {"Nome;NOME;C;20;0;", "AB", 2, "x", "ABx"},
  };
  for (const Caso& c : casos) {
    // RICsys refers to the controls of the old form, so it is emptied before the next line
    // destroys that form.
    RICsys.clear();
    form = std::make_unique<QWidget>();
    form->setObjectName("frmTESTE");
    EdicaoREGISTRO* e = edicao(frame(0), c.definicao);
    mostrar();
    e->setFocus();  // entering: a date field is overwritten, others inserted into
    e->setText(c.texto);
    e->setCursorPosition(c.caret);
    QTest::keyClicks(e, c.digitado);
    EXPECT_EQ(e->text(), c.resultado) << c.definicao << " «" << c.texto << "» at " << c.caret << " typed "
                                      << c.digitado;
  }
}

TEST_F(RegistroControles, KeyFilterByTypeLetter) {
  struct Caso {
    const char* tipo;
    const char* texto;
    int decimais;
    char tecla;
    char resultado;  // 0: refused
  };
  // The key is changed in place: "." comes out as ",", and a refused key as a null character.
  // Lower-case type letters count too. Enter and backspace pass in a number field, and a "-"
  // passes here although the field itself refuses it after "12".
  const Caso casos[] = {
      {"N", "1", 2, '.', ','}, {"n", "1,5", 2, ',', 0}, {"N", "1", 0, ',', 0},    {"N", "1", 2, '-', '-'},
      {"N", "1", 2, ' ', ' '}, {"N", "1", 2, 'a', 0},   {"N", "", 2, '\r', '\r'}, {"N", "", 2, '\b', '\b'},
      {"D", "", 0, '/', '/'},  {"D", "", 0, '7', '7'},  {"D", "", 0, '-', 0},     {"C", "", 0, '-', '-'},
  };
  for (const Caso& c : casos) {
    QChar k = QLatin1Char(c.tecla);
    rUTILfiltrarTECLA(c.tipo, c.texto, c.decimais, k);
    EXPECT_EQ(k, c.resultado ? QChar(QLatin1Char(c.resultado)) : QChar()) << c.tipo << " " << c.tecla;
  }
}

TEST_F(RegistroControles, EnteringAndLeavingFields) {
  EdicaoREGISTRO* nome = edicao(frame(0), "Nome;NOME;C;30;0;");
  EdicaoREGISTRO* valor = edicao(frame(1), "Valor;VALOR;N;12;2;");
  EdicaoREGISTRO* data = edicao(frame(2), "Entrega;ENTREGA;D;8;0;");
  EdicaoREGISTRO* retorno = edicao(frame(3), "Retorno;RETORNO;D;8;0;");
  // The digits are optional and the blank is a space, so an empty date is displayed as two spaces
  // between the slashes.
  data->setInputMask("00/00/00; ");
  retorno->setInputMask("00/00/00; ");
  RICsys[data->n].Not_Empty = true;
  SobrescreverSYS = true;
  nome->setText("  ANA    MARIA  ");
  mostrar();
  nome->setFocus();  // the first control: it may have the focus since the form came up
  ASSERT_EQ(focado(), nome);
  EXPECT_EQ(nome->text(), "ANA MARIA");
  EXPECT_EQ(nome->cursorPosition(), 0);
  EXPECT_TRUE(nome->sobrescrever);
  // Insert turns overwriting off for this field; the date entered later starts with it on all the
  // same.
  QTest::keyClick(nome, Qt::Key_Insert);
  EXPECT_FALSE(nome->sobrescrever);

  valor->setFocus();  // leaving a text field lays it into its mask
  EXPECT_EQ(nome->text(), "ANA MARIA");
  // Three decimals go in and two come out, with the thousands marked: 1.234.567,89.
  valor->setText("1234567,891");
  data->setFocus();  // a number is regrouped
  EXPECT_EQ(valor->text(), "1.234.567,89");
  EXPECT_TRUE(data->sobrescrever);

  ExitOKsys = true;
  retorno->setFocus();  // an empty required date takes the working date
  // displayText() keeps the blanks of the mask, which text() leaves out.
  EXPECT_EQ(data->displayText(), rUTILdataTEXTO(DataSYS));
  nome->setFocus();  // an empty date that may stay empty does
  EXPECT_EQ(retorno->displayText(), "  /  /  ");
  EXPECT_TRUE(ExitOKsys);
  EXPECT_TRUE(boxes.requests().isEmpty());

  // The digits fit the mask, but February has no 31st, so only the check on leaving can catch it.
  retorno->setText("31/02/26");
  retorno->setFocus();
  nome->setFocus();  // an invalid date: the user is told, the focus goes back
  EXPECT_FALSE(ExitOKsys);
  EXPECT_EQ(focado(), retorno);
  // There is one message only: sending the focus back must not run the check a second time.
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests()[0].text.contains("DATA  VALIDA"));
}

TEST_F(RegistroControles, FieldDefinitionShapesTheEntry) {
  QFrame* f = frame(0);
  auto* rotulo = new QLabel(f);
  auto* grupo = new QGroupBox(f);
  auto* bevel = new QFrame(f);
  auto* botao = new QPushButton(f);
  botao->resize(20, 20);
  auto* me = new QLineEdit(f);
  me->move(4, 20);
  qint32 n = -1;
  // Null stands for a part this frame lacks; n comes back as the index of the new entry.
  rUTILnovoRICcontroles(f, n, nullptr, nullptr, nullptr, botao, bevel, grupo, rotulo, nullptr, me);

  rUTILsetCAMPOcontrole("Nome  do  cliente;NOME;c;40;0;", n);
  EXPECT_EQ(rotulo->text(), "Nome  do  cliente");
  EXPECT_EQ(grupo->title(), "Nome  do  cliente");
  EXPECT_EQ(RICsys[n].LabelField, "Nome  do  cliente");
  EXPECT_EQ(RICsys[n].Campo, "NOME");
  EXPECT_EQ(RICsys[n].Tipo, "C");
  EXPECT_EQ(RICsys[n].Tamanho, 40);
  EXPECT_EQ(RICsys[n].Decimais, 0);
  EXPECT_EQ(RICsys[n].Mascara, ">" + QString(40, 'c') + ";0; ");
  ASSERT_EQ(RICsys[n].AInfoField.size(), 1);

  // The OFF marks at the end lock the entry, and the false argument hides the bevel.
  rUTILsetCAMPOlistBOX("Data;DATA;D;8;0;OFF;OFF", n, false);
  EXPECT_EQ(me->text(), "  /  /  ");
  EXPECT_EQ(me->maxLength(), 8);
  EXPECT_FALSE(me->isEnabled());
  EXPECT_TRUE(me->isReadOnly());
  EXPECT_TRUE(bevel->isHidden());
  rUTILsetCAMPOlistBOX("Codigo;CODIGO;C;0;0;", n, true);
  EXPECT_GT(me->maxLength(), 1000);  // no size: no limit
  EXPECT_FALSE(bevel->isHidden());

  rUTILajustarCONTROLE("Cidade;CIDADE;C;25;0;", n, true);
  EXPECT_EQ(me->width(), rUTILlarguraFONT(me->font(), 25));
  EXPECT_GE(f->width(), me->width() + 2 * botao->width());
  // The height is two rows, edit and label, each 1.2 times the text width of one character in its
  // own font and rounded before they are added.
  EXPECT_EQ(f->height(),
            qRound(rUTILlarguraTEXTO(me->font(), 1) * 1.2) + qRound(rUTILlarguraTEXTO(rotulo->font(), 1) * 1.2));
  EXPECT_EQ(botao->geometry(), QRect(me->x() + me->width(), me->y(), 20, me->height()));
}

TEST_F(RegistroControles, ValidatingAFormRunsEveryExitCheck) {
  const QString F = "frmPEDIDO";
  // A valid entry leaves ExitOKsys as it is. "Valor" follows the failed "Cliente" and yet gets no
  // message, so the flag has to be raised again before each check.
  auto entrada = [&](const QString& rotulo, bool valido, const QString& form) {
    const qint32 n = rUTILnovoRIC();
    RICsys[n].Formulario = form;
    RICsys[n].LabelField = rotulo;
    RICsys[n].rExit = [valido] {
      if (!valido) ExitOKsys = false;
    };
    return n;
  };
  entrada("Cliente", false, F);
  entrada("Valor", true, F);
  const qint32 semROTULO = entrada("", false, F);
  // A grid's entry has no label of its own: the titled box it sits in names it.
  QWidget grade;
  auto* caixa = new QGroupBox(QStringLiteral("  Digite  os  itens  "), &grade);
  const qint32 itens = entrada("", false, F);
  RICsys[itens].Frame = &grade;
  // The grid's parent is the titled box; the message uses its title with the outer spaces trimmed
  // and the inner double ones kept.
  RICsys[itens].StringGRID = new QWidget(caixa);
  entrada("Outro", false, "frmOUTRO");
  const QString erro = " ) NÃO  É  VALIDO   ...   OU  NÃO  CADASTRADO  ...  OU  NÃO  PODE  SER  VAZIO";

  EXPECT_FALSE(rUTILvalidarCONTROLESmsg(F, true));
  EXPECT_FALSE(ExitOKsys);
  // Three of the four entries of this form fail, and one failure does not stop the rest; the entry
  // of frmOUTRO is left out.
  ASSERT_EQ(boxes.requests().size(), 3);
  EXPECT_EQ(boxes.requests()[0].text, "O  CONTEÚDO  DO  CAMPO ( Cliente" + erro);
  EXPECT_EQ(boxes.requests()[1].text, "O  CONTEÚDO  DO  CAMPO ( " + QString::number(semROTULO) + erro);
  EXPECT_EQ(boxes.requests()[2].text, "O  CONTEÚDO  DO  CAMPO ( Digite  os  itens" + erro);

  boxes.clear();
  EXPECT_FALSE(rUTILvalidarCONTROLES(F));
  EXPECT_TRUE(boxes.requests().isEmpty());
  SalvandoSYS = true;  // an edit bar saving: told even when not asked
  EXPECT_FALSE(rUTILvalidarCONTROLES(F));
  EXPECT_EQ(boxes.requests().size(), 3);
  SalvandoSYS = false;

  // A form without entries is valid, and the flag lowered by the last run is raised again.
  EXPECT_TRUE(rUTILvalidarCONTROLESmsg("frmVAZIO", true));
  EXPECT_TRUE(ExitOKsys);
}

// After its message the user is taken to the first entry it named, on its page.
TEST_F(RegistroControles, ValidatingGoesToTheFirstFailedEntryOnItsPage) {
  QWidget form;
  form.setObjectName("frmPAGINAS");
  auto* paginas = new QTabWidget(&form);
  auto* primeira = new QWidget;
  auto* segunda = new QWidget;
  paginas->addTab(primeira, "Um");
  paginas->addTab(segunda, "Dois");
  auto entrada = [&](QWidget* pagina, bool valido) {
    auto* frame = new QWidget(pagina);
    auto* me = new QLineEdit(frame);
    const qint32 n = rUTILnovoRIC();
    RICsys[n].Formulario = "frmPAGINAS";
    RICsys[n].Frame = frame;
    RICsys[n].Mask_Edit = me;
    RICsys[n].rExit = [valido] {
      if (!valido) ExitOKsys = false;
    };
    return me;
  };
  QLineEdit* certo = entrada(primeira, true);
  QLineEdit* errado = entrada(segunda, false);
  entrada(primeira, false);  // later in the registry: not the one taken to
  form.show();
  certo->setFocus();
  ASSERT_EQ(paginas->currentWidget(), primeira);

  EXPECT_FALSE(rUTILvalidarCONTROLES("frmPAGINAS"));
  EXPECT_EQ(paginas->currentWidget(), primeira);  // no message, no move
  EXPECT_FALSE(rUTILvalidarCONTROLESmsg("frmPAGINAS", true));
  EXPECT_EQ(paginas->currentWidget(), segunda);
  EXPECT_EQ(form.focusWidget(), errado);
}

TEST_F(RegistroControles, SearchResultsFillTheFormsControls) {
  QStringList chamadas;
  auto entrada = [&](const QString& campo, bool comEDICAO, const QString& formulario) {
    QFrame* f = frame(0);
    qint32 n = -1;
    rUTILnovoRICcontroles(f, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          comEDICAO ? new QLineEdit(f) : nullptr);
    RICsys[n].Formulario = formulario;
    RICsys[n].Campo = campo;
    // Two hooks are recorded: one takes a value and logs the field with "=" and that value, the
    // other takes none and logs the field alone.
    rUTILsetMETODOsCONTROLE(
        n, {}, [&chamadas, campo](const QString& v) { chamadas << campo + "=" + v; }, {},
        [&chamadas, campo] { chamadas << campo; }, {}, {});
  };
  entrada("NOME", true, "frmTESTE");
  entrada("CIDADE", true, "frmTESTE");
  entrada("CLIENTE", true, "frmTESTE");
  entrada("FONE", false, "frmTESTE");  // no edit
  entrada("NOME", true, "frmOUTRO");   // another form

  rUTILpreencherCONTROLES(form.get());
  EXPECT_TRUE(chamadas.isEmpty());  // nothing located yet

  INFOReplaceSYS = {{{"Ana", "nome"}, {"Santos", "Cidade"}, {"9999", "FONE"}, {"7", "CLI"}}, {{"Bia", "NOME"}}};
  rUTILpreencherCONTROLES(form.get());
  // The first record is used, and names must match whole but in either case, so CLI does not fill
  // CLIENTE. FONE has no edit, and the second NOME is on another form.
  EXPECT_EQ(chamadas, (QStringList{"NOME", "CIDADE"}));

  chamadas.clear();
  // A plain name fills the field of the same name through the hook without a value; CLI=CLIENTE
  // hands the value found under CLI, 7, to the field CLIENTE.
  rUTILpreencherCAMPOs(form.get(), "NOME;CLI=CLIENTE;FONE");
  EXPECT_EQ(chamadas, (QStringList{"NOME", "CLIENTE=7"}));
}

TEST_F(RegistroControles, HooksFlagsAndCallButtons) {
  QStringList feitos;
  const qint32 a = rUTILnovoRIC();
  RICsys[a].Formulario = "frmX";
  // The empty hook in the middle must be passed over, and the others run in order.
  RICsys[a].ASaveJAok = {[&] { feitos << "a1"; }, {}, [&] { feitos << "a2"; }};
  const qint32 b = rUTILnovoRIC();
  RICsys[b].Formulario = "frmY";
  RICsys[b].ASaveJAok = {[&] { feitos << "b"; }};
  rUTILexecutarSAVEjaOK("frmX");
  EXPECT_EQ(feitos, (QStringList{"a1", "a2"}));

  EXPECT_TRUE(rUTILflagCONTROLES(true));
  EXPECT_TRUE(RICsys[a].Flag && RICsys[b].Flag);
  EXPECT_FALSE(rUTILflagCONTROLES(false));
  EXPECT_FALSE(RICsys[a].Flag || RICsys[b].Flag);

  QStringList chamados;
  rUTILregistrarBOTAOchamar("frmCLIENTE", "sbCidade", "CIDADE", [&] { chamados << "m1"; }, {});
  // Form and button are matched without regard to case, so this replaces both calls of the entry
  // above but leaves its names, sbCidade and CIDADE, as first given.
  rUTILregistrarBOTAOchamar(
      "FRMCLIENTE", "SBCIDADE", "OUTRO", [&] { chamados << "m2"; }, [&] { chamados << "p2"; });
  rUTILregistrarBOTAOchamar("frmCLIENTE", "sbBairro", "BAIRRO", {}, {});
  ASSERT_EQ(BotaoCHAMARsys.size(), 2);
  EXPECT_EQ(BotaoCHAMARsys[0].Botao, "sbCidade");
  EXPECT_EQ(BotaoCHAMARsys[0].SalvarComo, "CIDADE");
  BotaoCHAMARsys[0].ChamarPM();
  BotaoCHAMARsys[0].ChamarP();
  EXPECT_EQ(chamados, (QStringList{"m2", "p2"}));
}

TEST_F(RegistroControles, NewEntriesTakeTheirFormsNameLater) {
  QFrame* f = frame(0);
  qint32 n = -1;
  rUTILnovoRICcontroles(f, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(RICsys[n].Frame, f);
  EXPECT_TRUE(RICsys[n].Formulario.isEmpty());
  // The name is filled in a tick later and not by the registration itself, so code that needs
  // Formulario at once must set it, as other tests here do.
  ticks(1);
  EXPECT_EQ(RICsys[n].Formulario, "frmTESTE");
}
