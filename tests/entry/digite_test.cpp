// The mask edit and the labelled entry frames, driven as a user drives them: frames
// declared through the property builder on a form, keys typed, Enter moving on through
// the registry's order, the deferred ticks pumped.
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "app/fv1.h"
#include "app/menuprincipal.h"
#include "app/tft.h"
#include "data/ttsandqs.h"
#include "entry/instalar.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "tests/entry/entrada_fixture.h"

#include <gtest/gtest-spi.h>

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

const QString SemVALIDADE = QStringLiteral("ESSA  NÃO  É  UMA  DATA  VALIDA ..");

}  // namespace

class DigiteTest : public EntradaTest {
protected:
  // A frame under test and one after it to move to; both named by the form two ticks on.
  TDigite* comPROXIMO(const PropriedadesCONTROLE& p) {
    TDigite* d = criar<TDigite>(p, {8, 8});
    proximo = criar<TDigite>({{"InfoDIGITE", "Outro;OUTRO;C;5;0;"}}, {8, 200});
    ticks(3);
    return d;
  }
  TDigite* proximo = nullptr;
};

// One table of exits: what is typed, what the exit leaves, whether it passes, what it
// says and where the focus stays.
TEST_F(DigiteTest, EnterLeavesTheEntryAndItsExitNormalisesAndValidatesByType) {
  const struct {
    const char* nome;
    PropriedadesCONTROLE props;
    QString teclas;
    QString digitado;  // the text before the exit ("" not checked)
    QString depois;
    bool valido;
    QString mensagem;  // the box shown ("" for none)
  } casos[] = {
      {"zero without EmptyIsZERO", {{"InfoDIGITE", "Valor;VALOR;N;12;2;"}}, "0", "", "", true, ""},
      {"plain decimal form", {{"InfoDIGITE", "Valor;VALOR;N;12;2;"}}, "12,50", "", "12,5", true, ""},
      {"zero with EmptyIsZERO",
       {{"EmptyIsZERO", true}, {"InfoDIGITE", "Valor;VALOR;N;12;2;"}},
       "0",
       "",
       "0,00",
       true,
       ""},
      {"a typed number that is no number stays, refused in words",
       {{"InfoDIGITE", "Valor;VALOR;N;12;2;"}},
       "1.5,a",
       "1.5,A",
       "1.5,A",
       false,
       "O  VALOR  1.5,A  DE  Valor  NÃO  É  UM  NÚMERO ( SÓ  ALGARISMOS,  UMA  VÍRGULA  E  O  SINAL ) ..  CORRIJA  O  "
       "VALOR"},
      {"a decimal point is read as the decimal mark",
       {{"InfoDIGITE", "Valor;VALOR;N;12;2;"}},
       "1.5",
       "1.5",
       "1,5",
       true,
       ""},
      {"an impossible date stays as typed after its box, which names it and the entry",
       {{"InfoDIGITE", "Data;DATA;d;8;0;"}},
       "310224",
       "31/02/24",
       "31/02/24",
       false,
       SemVALIDADE + " 31/02/24  EM  Data ..  CORRIJA  A  DATA"},
      {"empty date takes the working date",
       {{"AutoDATA", true}, {"InfoDIGITE", "Data;DATA;d;8;0;"}},
       "",
       "",
       "10/05/24",
       true,
       ""},
      {"only the allowed characters",
       {{"DigitarCHARs", "sn"}, {"InfoDIGITE", "Sim;SIM;C;3;0;"}},
       "sxn",
       "SN",
       "SN",
       true,
       ""},
      {"Not_EMPTY with a zero", {{"Not_EMPTY", true}, {"InfoDIGITE", "Valor;VALOR;N;12;2;"}}, "0", "", "", false, ""},
      {"Not_ZERO with a zero",
       {{"Not_ZERO", true}, {"EmptyIsZERO", true}, {"InfoDIGITE", "Valor;VALOR;N;12;2;"}},
       "0",
       "",
       "0,00",
       false,
       ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TDigite* d = comPROXIMO(c.props);
    d->ME->clear();
    d->ME->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), d->ME);
    digitar(d->ME, c.teclas);
    if (!c.digitado.isEmpty()) {
      EXPECT_EQ(d->ME->rTexto(), c.digitado);
    }
    ExitOKsys = true;
    const qsizetype antes = boxes.requests().size();
    tecla(d->ME, Qt::Key_Return, "\r");
    EXPECT_EQ(d->ME->rTexto(), c.depois);
    EXPECT_EQ(ExitOKsys, c.valido);
    EXPECT_EQ(boxes.requests().size() > antes, !c.mensagem.isEmpty());
    if (!c.mensagem.isEmpty()) {
      EXPECT_EQ(mensagens().last(), c.mensagem);
    }
    // A refused value keeps the focus; anything else moves on to the next entry.
    EXPECT_EQ(QApplication::focusWidget(), c.mensagem.isEmpty() ? proximo->ME : d->ME);
    EXPECT_EQ(RICsys[d->ME->NumRIC].Conteudo.AsString, d->ME->Conteudo.AsString);
    delete d;
    delete proximo;
  }
}

// An impossible date is said and stays in its entry as typed, which keeps the focus:
// leaving it again goes on quietly, the date still refused (a save tells it again);
// another impossible date typed is said again, and a cleared entry passes.
TEST_F(DigiteTest, AnImpossibleDateIsSaidAndKeptThenTheUserMayLeave) {
  TDigite* d = comPROXIMO({{"InfoDIGITE", "Data;DATA;d;8;0;"}});
  d->ME->clear();
  d->ME->setFocus();
  digitar(d->ME, "310227");
  ExitOKsys = true;
  tecla(d->ME, Qt::Key_Tab, "\t");
  EXPECT_EQ(mensagens(), QStringList{SemVALIDADE + " 31/02/27  EM  Data ..  CORRIJA  A  DATA"});
  EXPECT_EQ(QApplication::focusWidget(), d->ME);
  EXPECT_FALSE(ExitOKsys);
  EXPECT_EQ(d->ME->rTexto(), "31/02/27");
  for (int vez = 0; vez < 2; ++vez) {
    d->ME->setFocus();
    ExitOKsys = true;
    tecla(d->ME, Qt::Key_Tab, "\t");
    EXPECT_EQ(QApplication::focusWidget(), proximo->ME);
    EXPECT_FALSE(ExitOKsys);
  }
  EXPECT_EQ(mensagens().size(), 1);
  EXPECT_EQ(d->ME->rTexto(), "31/02/27");

  d->ME->setFocus();
  d->ME->clear();
  digitar(d->ME, "300227");
  tecla(d->ME, Qt::Key_Tab, "\t");
  EXPECT_EQ(mensagens().size(), 2);
  EXPECT_EQ(QApplication::focusWidget(), d->ME);
  EXPECT_EQ(d->ME->rTexto(), "30/02/27");
  // Cleared, it passes.
  d->ME->selectAll();
  tecla(d->ME, Qt::Key_Delete);
  ExitOKsys = true;
  tecla(d->ME, Qt::Key_Tab, "\t");
  EXPECT_TRUE(ExitOKsys);
  EXPECT_EQ(QApplication::focusWidget(), proximo->ME);
  EXPECT_EQ(mensagens().size(), 2);
}

// An upper-case entry shows every typed letter as it will be stored, accented or not.
TEST_F(DigiteTest, TypedLettersTakeTheEntrysCaseAccentsIncluded) {
  TDigite* d = comPROXIMO({{"InfoDIGITE", "Nome;NOME;C;30;0;"}});
  d->ME->setFocus();
  digitar(d->ME, QStringLiteral("joão úrsula à ôí ÿ"));
  EXPECT_EQ(d->ME->text(), QStringLiteral("JOÃO ÚRSULA À ÔÍ ÿ"));
  EXPECT_EQ(rMEcaixaDIGITADA(QStringLiteral("ÀÉÚÇ"), false), QStringLiteral("àéúç"));
  // An address keeps what is typed.
  TDigite* email = criar<TDigite>({{"InfoDIGITE", "Email(s);Email;c;92;0;"}}, {8, 120});
  email->ME->setFocus();
  digitar(email->ME, QStringLiteral("Contato@OBrien.com.br"));
  email->ME->rExit();
  EXPECT_EQ(email->ME->text(), QStringLiteral("Contato@OBrien.com.br"));
}

TEST_F(DigiteTest, TheExitKeepsOnlyTheAllowedCharactersAsTheyStand) {
  TDigite* d = comPROXIMO({{"DigitarCHARs", "sn"}, {"InfoDIGITE", "Sim;SIM;c;3;0;"}});
  d->ME->setText("SAN");
  d->ME->rExit();
  EXPECT_EQ(d->ME->text(), "SN");
  // A typed key is tested in upper case; the exit compares the text as it stands.
  d->ME->CharCase = TME::ecNormal;
  d->ME->setText("sN");
  d->ME->rExit();
  EXPECT_EQ(d->ME->text(), "N");
}

TEST_F(DigiteTest, ClearAndRepeat) {
  int limpezas = 0;
  // The code table is listed first; the builder still applies it after the definition,
  // so the first clear uses the clear value.
  TDigite* d = criar<TDigite>({{"TabelaAutoCODIGO", "Select * From fCliente"},
                               {"ClearVALUE", "5"},
                               {"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}});
  EXPECT_EQ(d->ME->text(), "5");
  EXPECT_EQ(d->ME->TabelaAutoCODIGO, "fCliente");
  d->ME->ExecCLEAR = [&] { ++limpezas; };

  d->ME->setText("12");
  d->ME->TabelaAutoCODIGO.clear();
  d->ME->rClear();
  EXPECT_EQ(d->ME->text(), "5");
  EXPECT_EQ(d->ME->RepetirVALUE, "12");
  d->ME->rRepetir();
  EXPECT_EQ(d->ME->text(), "12");
  EXPECT_EQ(d->ME->Conteudo.AsInteger, 5);  // a repeat sets the text only

  d->setProperty("NaoLIMPAR", true);
  d->ME->rClear();
  EXPECT_EQ(d->ME->text(), "12");
  EXPECT_EQ(limpezas, 1);
}

TEST_F(DigiteTest, TheDefinitionFillsTheSlotNamesTheFrameAndTheFormFollowsTwoTicksLater) {
  TDigite* d = criar<TDigite>({{"InfoDIGITE", "Razão social;RAZ_SOCIAL;c;60;0;"}});
  const RegInfoControls& e = RICsys[d->ME->NumRIC];
  EXPECT_EQ(d->objectName(), "dRAZ_SOCIAL");
  EXPECT_EQ(e.LabelField, "Razão social");
  EXPECT_EQ(e.Campo, "RAZ_SOCIAL");
  EXPECT_EQ(e.Tipo, "C");
  EXPECT_EQ(e.Tamanho, 60);
  EXPECT_EQ(e.Mask_Edit, d->ME);
  EXPECT_EQ(e.Frame, d);
  EXPECT_EQ(e.Label_ME, d->Label_ME);
  EXPECT_EQ(e.Bevel, d->Bevel);
  EXPECT_TRUE(e.rExit && e.rClear && e.rSetRIC && e.rRepetir && e.rSetCONTEUDO && e.rKeyTECLADO);
  EXPECT_EQ(d->Label_ME->text(), "Razão social");
  EXPECT_EQ(d->ME->maxLength(), 60);

  // A second frame of the same field keeps its design name and still works.
  TDigite* outro = criar<TDigite>({{"InfoDIGITE", "Razão social;RAZ_SOCIAL;c;60;0;"}}, {8, 80}, "dSEGUNDO");
  EXPECT_EQ(outro->objectName(), "dSEGUNDO");
  outro->ME->setFocus();
  digitar(outro->ME, "ana");
  EXPECT_EQ(outro->ME->text(), "ANA");

  ticks(2);
  EXPECT_TRUE(RICsys[d->ME->NumRIC].Formulario.isEmpty());
  ticks(1);
  EXPECT_EQ(RICsys[d->ME->NumRIC].Formulario, "frmTeste");
  EXPECT_EQ(RICsys[outro->ME->NumRIC].Formulario, "frmTeste");

  // The hooks of the slot reach the edit; an empty definition changes nothing else.
  RICsys[outro->ME->NumRIC].rSetCONTEUDO("BRUNO");
  EXPECT_EQ(outro->ME->text(), "BRUNO");
  outro->setProperty("InfoDIGITE", "");
  EXPECT_EQ(outro->property("InfoDIGITE").toString(), "Razão social;RAZ_SOCIAL;c;60;0;");
  bool aceito = true;
  EXPECT_NONFATAL_FAILURE(aceito = rAplicarPROPRIEDADES(outro, {{"SemEssa", 1}}), "has no property SemEssa");
  EXPECT_FALSE(aceito);
}

TEST_F(DigiteTest, LayoutTagsAndValueGetters) {
  TDigite* linha = criar<TDigite>({{"EmLINHA", true}, {"InfoDIGITE", "Nome;NOME;C;20;0;"}, {"TamanhoDIGITE", 40}});
  const int legenda = linha->Label_ME->fontMetrics().horizontalAdvance(linha->Label_ME->text());
  EXPECT_EQ(linha->ME->width(), linha->width() - legenda - 19);
  EXPECT_EQ(linha->height(), linha->ME->height() + 9);
  EXPECT_GT(linha->ME->x(), linha->Label_ME->x() + legenda);

  TDigite2* grupo = criar<TDigite2>({{"InfoDIGITE", "Obs;OBS;C;20;0;"}, {"NaoSALVAR", true}, {"SALVARmeTEXT", false}});
  EXPECT_EQ(rUTILtagCONTROLE(grupo->ME), 0);
  EXPECT_EQ(RICsys[grupo->ME->NumRIC].GroupBox.data(), static_cast<QWidget*>(grupo->gbGroupBOX));
  TDigite* naoSALVA = criar<TDigite>({{"InfoDIGITE", "Obs;OBS2;C;20;0;"}, {"NaoSALVAR", true}});
  EXPECT_EQ(rUTILtagCONTROLE(naoSALVA->ME), TagNAOsalvar);

  TDigite* valor = criar<TDigite>({{"InfoDIGITE", "Valor;VALOR;N;12;2;"}, {"Not_EMPTY", true}});
  valor->ME->clear();
  // A reading judges nothing: the entry's own check refuses it empty.
  ExitOKsys = true;
  EXPECT_EQ(valor->rAsFloat(), 0.0);
  EXPECT_TRUE(ExitOKsys);
  valor->ME->rExit();
  EXPECT_FALSE(ExitOKsys);
  valor->ME->setText("1234,5");
  ExitOKsys = true;
  EXPECT_EQ(valor->rAsFloat(), 1234.5);
  EXPECT_EQ(valor->rAsNUMERO(), "1234");
  EXPECT_TRUE(ExitOKsys);
  valor->ME->rSet(2.25);
  EXPECT_EQ(valor->ME->text(), "2,25");

  TDigLINHA* dl = criar<TDigLINHA>({{"InfoDIGITE", "Cidade;Cidade;C;30;0;"}});
  EXPECT_EQ(dl->objectName(), "dlCIDADE");
}

// Enter in a code entry finds the client in the real table and fills the form.
TEST_F(DigiteTest, EnterLocatesTheClientAndFillsTheForm) {
  usarBANCO();
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL, FONE) "
      "VALUES ('U7', 1, 7, 'ANA MARIA', '3333-4444')");
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL, FONE) "
      "VALUES ('U8', 2, 8, 'ANABELA', '5555')");
  ASSERT_TRUE(rCriarMODULOsDADOS());
  TDigite* codigo = criar<TDigite>({{"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}, {"TabelaDIGITE", "fCliente"}});
  TDigite* razao = criar<TDigite>({{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}}, {8, 60});
  TDigite* fone = criar<TDigite>({{"InfoDIGITE", "Fone;FONE;C;32;0;"}}, {8, 110});
  ticks(3);

  codigo->ME->setFocus();
  digitar(codigo->ME, "99");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  EXPECT_TRUE(razao->ME->text().isEmpty());

  codigo->ME->setFocus();
  codigo->ME->clear();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  EXPECT_EQ(razao->ME->text(), "ANA MARIA");
  EXPECT_EQ(fone->ME->text(), "3333-4444");

  // Left with Tab after typing, the entry searches as Enter does; passed through without
  // typing, it searches nothing.
  codigo->ME->setFocus();
  codigo->ME->clear();
  razao->ME->rSet("");
  digitar(codigo->ME, "8");
  tecla(codigo->ME, Qt::Key_Tab, "\t");
  EXPECT_NE(QApplication::focusWidget(), codigo->ME);
  EXPECT_EQ(razao->ME->text(), "ANABELA");
  razao->ME->rSet("");
  codigo->ME->setFocus();
  tecla(codigo->ME, Qt::Key_Tab, "\t");
  EXPECT_TRUE(razao->ME->text().isEmpty());

  // A value that is no code is tried under the further key fields, in order.
  codigo->setProperty("OutrasChavesDIGITE", "CGC_CPF;FONE");
  codigo->ME->setFocus();
  codigo->ME->clear();
  digitar(codigo->ME, "5555");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  EXPECT_EQ(razao->ME->text(), "ANABELA");
  codigo->setProperty("OutrasChavesDIGITE", "");

  // A register key loads the record through the form's tables-to-controls entry.
  QStringList carregados;
  RegTTCsys = {RegTablesToControls{QStringLiteral("frmTeste"), QStringLiteral("fCliente"), {}, [&] {
                                     const ArrayString& chave = RegTTCsys[0].INFOLocate;
                                     carregados << chave.join(u'=');
                                     TQs t;
                                     t.rInicializacao(QStringLiteral("fCliente"));
                                     t.rIniQuery(chave);
                                     razao->ME->rSet(t.rAsString(QStringLiteral("RAZ_SOCIAL")) +
                                                     QStringLiteral(" (CADASTRO)"));
                                   }}};
  codigo->setProperty("ISchaveCADASTRO", true);
  codigo->ME->setFocus();
  codigo->ME->clear();
  digitar(codigo->ME, "8");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  EXPECT_EQ(carregados, QStringList{"NUM_CLIENTE=8"});
  EXPECT_EQ(razao->ME->text(), "ANABELA (CADASTRO)");
  // Tab loads it once too.
  codigo->ME->setFocus();
  codigo->ME->clear();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Tab, "\t");
  EXPECT_EQ(carregados, (QStringList{"NUM_CLIENTE=8", "NUM_CLIENTE=7"}));
  EXPECT_EQ(razao->ME->text(), "ANA MARIA (CADASTRO)");

  // Typed text completes to the first stored name it begins; the caret stays.
  TDigite* nome = criar<TDigite>(
      {{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}, {"TabelaAutoCOMPLETA", "fCliente;oRaz_Social"}}, {8, 160},
      "dNOME");
  nome->ME->setFocus();
  digitar(nome->ME, "an");
  EXPECT_EQ(nome->ME->text(), "AN");
  digitar(nome->ME, "a");
  EXPECT_EQ(nome->ME->text(), "ANA MARIA");
  EXPECT_EQ(nome->ME->cursorPosition() - nome->ME->selectedText().size(), 3);
  EXPECT_EQ(nome->ME->selectedText(), " ");
  EXPECT_TRUE(nome->ME->TabelaAutoCOMPLETA.startsWith("Select RAZ_SOCIAL From fCliente", Qt::CaseInsensitive));
}

TEST_F(DigiteTest, KeysMoveThroughTheRegistryTurnPagesAndReachTheHooks) {
  auto* paginas = new QTabWidget(form);
  paginas->setGeometry(0, 0, 600, 400);
  auto* primeira = new QWidget;
  paginas->addTab(primeira, "Um");
  paginas->addTab(new QWidget, "Dois");
  paginas->show();
  TDigite* a =
      rCriarCONTROLE<TDigite>(primeira, "a", {8, 8}, {{"ProximoDIGITE", "dCAMPOC"}, {"InfoDIGITE", "A;CAMPOA;C;5;0;"}});
  TDigite* b = rCriarCONTROLE<TDigite>(primeira, "b", {8, 60}, {{"InfoDIGITE", "B;CAMPOB;N;8;2;"}});
  TDigite* c = rCriarCONTROLE<TDigite>(primeira, "c", {8, 120}, {{"InfoDIGITE", "C;CAMPOC;C;5;0;"}});
  ticks(3);

  b->ME->setFocus();
  tecla(b->ME, Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), a->ME);
  tecla(a->ME, Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), b->ME);
  EXPECT_EQ(RICatualSYS, b->ME->NumRIC);

  // The key as typed reaches the form's handler and the number entry takes it as typed
  // (its exit reads the number).
  QString vistas;
  b->ME->OrigemKEYpress = [&](QObject*, QChar& k) { vistas += k; };
  digitar(b->ME, "1.5");
  EXPECT_EQ(vistas, "1.5");
  EXPECT_EQ(b->ME->text(), "1.5");
  RICsys[b->ME->NumRIC].rKeyTECLADO(QChar('0'), quint16('0'));
  EXPECT_EQ(b->ME->text(), "1.50");

  // Enter moves on, then jumps to the named entry.
  a->ME->setFocus();
  tecla(a->ME, Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), c->ME);

  int escapes = 0;
  c->ME->ExecESC = [&] { ++escapes; };
  c->ME->setText("AB");
  tecla(c->ME, Qt::Key_Escape, "\x1b");
  EXPECT_EQ(escapes, 1);
  EXPECT_EQ(c->ME->text(), "AB");

  tecla(c->ME, Qt::Key_PageDown);
  EXPECT_EQ(paginas->currentIndex(), 1);
  tecla(c->ME, Qt::Key_PageUp);
  EXPECT_EQ(paginas->currentIndex(), 0);
}

TEST_F(DigiteTest, SetAndExitRulesOfTheValue) {
  TDigite* combo = criar<TDigite>({{"InfoDIGITE", "Cliente;CLIENTE;C;40;0;"}});
  combo->ME->separador = QStringLiteral(" · ");
  int mudancas = 0;
  combo->ME->ExecCHANGEnotEMPTY = [&] { ++mudancas; };
  combo->ME->rSet(QStringLiteral("7 · ANA"));
  EXPECT_EQ(combo->ME->text(), "7");
  combo->ME->rSet(QStringLiteral("7"));
  combo->ME->rSet(QString());
  EXPECT_EQ(mudancas, 1);  // only a filled value that changes the text

  TDigite* flag = criar<TDigite>({{"EmptyVALUE", "N"}, {"InfoDIGITE", "Ativo;ATIVO;C;1;0;"}});
  flag->ME->clear();
  flag->ME->rExit();
  EXPECT_EQ(flag->ME->text(), "N");

  TDigite* senha = criar<TDigite>({{"AutoCODIGOrandom", 6}, {"InfoDIGITE", "Senha;SENHA;C;10;0;"}});
  senha->ME->clear();
  senha->ME->rExit();
  EXPECT_EQ(senha->ME->text().size(), 6);
  EXPECT_EQ(rUTILsoNUMEROs(senha->ME->text()), senha->ME->text());

  TDigite* data = criar<TDigite>({{"Not_EMPTY", true}, {"InfoDIGITE", "Data;DATA;D;8;0;"}});
  EXPECT_EQ(data->ME->rTexto(), "  /  /  ");
  ExitOKsys = true;
  data->ME->rExit();
  EXPECT_FALSE(ExitOKsys);
  EXPECT_TRUE(mensagens().isEmpty());

  // The number's own zero comes in on a set of nothing.
  TDigite* valor = criar<TDigite>({{"EmptyIsZERO", true}, {"InfoDIGITE", "Valor;VALOR;N;12;2;"}});
  valor->ME->rSet(QString());
  EXPECT_EQ(valor->ME->text(), "0,00");
  RICsys[valor->ME->NumRIC].rExit();
  EXPECT_EQ(valor->ME->Conteudo.AsFloat, 0.0);
}

// The installed search runs on the data module's own locate.
TEST_F(DigiteTest, TheInstalledSearchUsesTheDataModule) {
  usarBANCO();
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL) "
      "VALUES ('U7', 1, 7, 'ANA MARIA')");
  rENTRYinstalarCONTROLES();
  TDigite* codigo = criar<TDigite>({{"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}, {"TabelaDIGITE", "fCliente"}});
  TDigite* razao = criar<TDigite>({{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}}, {8, 60});
  ticks(3);

  // Without the data module the search is skipped, and nothing is filled.
  codigo->ME->setFocus();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  EXPECT_TRUE(razao->ME->text().isEmpty());

  ASSERT_TRUE(rCriarMODULOsDADOS());
  codigo->ME->setFocus();
  tecla(codigo->ME, Qt::Key_Return, "\r");
  EXPECT_EQ(razao->ME->text(), "ANA MARIA");
  delete fV1.data();
}

// A register key loads the record through the loader the program installs: the form's
// tables-to-controls entry takes the key, the record is found on its search table and
// the entry's loader fills the form.
TEST_F(DigiteTest, ARegisterKeyLoadsTheRecordThroughTheFormsEntry) {
  usarBANCO();
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL) VALUES ('U7', 1, 7, 'ANA')");
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL) VALUES ('U8', 2, 8, 'BIA')");
  rENTRYinstalarCONTROLES();
  ASSERT_TRUE(rCriarMODULOsDADOS());

  TfT esquema(QList<DeclaracaoTABELA>{*rDeclaracaoTABELA(QStringLiteral("fCliente"))});
  fT = &esquema;
  TDigite* codigo = criar<TDigite>(
      {{"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}, {"TabelaDIGITE", "fCliente"}, {"ISchaveCADASTRO", true}});
  TDigite* razao = criar<TDigite>({{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}}, {8, 60});
  ticks(3);
  const auto buscar = [&](const QString& n) {
    codigo->ME->setFocus();
    codigo->ME->clear();
    digitar(codigo->ME, n);
    tecla(codigo->ME, Qt::Key_Return, "\r");
  };

  // No entry for the form: nothing loads.
  buscar("8");
  EXPECT_TRUE(razao->ME->text().isEmpty());

  int cargas = 0;
  RegTTCsys.append(RegTablesToControls{QStringLiteral("FRMTESTE"), QStringLiteral("fCliente"), {}, [&] {
                                         ++cargas;
                                         razao->ME->rSet(fT->rTabela("fCliente")->TQ->rAsString("RAZ_SOCIAL"));
                                       }});
  buscar("8");
  EXPECT_EQ(razao->ME->text(), "BIA");
  EXPECT_EQ(RegTTCsys[0].INFOLocate, (ArrayString{"NUM_CLIENTE", "8"}));
  buscar("7");
  EXPECT_EQ(razao->ME->text(), "ANA");
  EXPECT_EQ(cargas, 2);
  // A key the table does not hold loads nothing.
  EXPECT_FALSE(rCarregarREGISTROformulario(QStringLiteral("frmTeste"), {"NUM_CLIENTE", "99"}));
  EXPECT_FALSE(rCarregarREGISTROformulario(QStringLiteral("frmTeste"), {}));
  EXPECT_EQ(cargas, 2);
  RegTTCsys.clear();
  fT = nullptr;
  delete fV1.data();
}

// Amounts and dates as a hurried clerk types them into a real number entry and a real
// date entry, then Enter: what the entry keeps (what the save stores) or the box that
// refuses it, the entry keeping the focus. Before, the keys dropped letters, a point
// became the decimal mark in front of a thousands group, the decimals were cut, and the
// two-place year took the first two digits of a four-digit one.
TEST_F(DigiteTest, TypedAmountsAndDatesAreKeptAsMeantOrRefusedInWords) {
  const QString naoNUMERO =
      QStringLiteral("  NÃO  É  UM  NÚMERO ( SÓ  ALGARISMOS,  UMA  VÍRGULA  E  O  SINAL ) ..  CORRIJA  O  VALOR");
  const struct {
    const char* definicao;
    QString teclas;
    QString depois;    // the entry's text after Enter
    QString mensagem;  // the box ("" for none)
  } casos[] = {
      {"Valor;VALOR;N;12;2;", "1.234,56", "1234,56", ""},
      {"Valor;VALOR;N;12;2;", "1234,56", "1234,56", ""},
      {"Valor;VALOR;N;12;2;", "1234", "1234", ""},
      {"Valor;VALOR;N;12;2;", "1234.56", "1234,56", ""},
      {"Valor;VALOR;N;12;2;", "10,005", "10,01", ""},
      {"Valor;VALOR;N;12;2;", "0,001", "", ""},
      {"Valor;VALOR;N;12;2;", "1e308", "1E308", "O  VALOR  1E308  DE  Valor" + naoNUMERO},
      {"Valor;VALOR;N;12;2;", "1,5e3", "1,5E3", "O  VALOR  1,5E3  DE  Valor" + naoNUMERO},
      {"Valor;VALOR;N;12;2;", "abc", "ABC", "O  VALOR  ABC  DE  Valor" + naoNUMERO},
      {"Valor;VALOR;N;12;2;", "1,2,3", "1,2,3",
       "O  VALOR  1,2,3  DE  Valor  TEM  MAIS  DE  UMA  VÍRGULA ..  CORRIJA  O  VALOR"},
      // No key past a number entry's width is dropped: what was typed is judged whole.
      {"Desconto%;DescontoP;N;5;2", "1.234,5,6", "1.234,5,6",
       "O  VALOR  1.234,5,6  DE  Desconto%  TEM  MAIS  DE  UMA  VÍRGULA ..  CORRIJA  O  VALOR"},
      {"Dias;DIAS;N;3;0;", "1.234,5,6", "1.234,5,6",
       "O  VALOR  1.234,5,6  DE  Dias  TEM  MAIS  DE  UMA  VÍRGULA ..  CORRIJA  O  VALOR"},
      {"Dias;DIAS;N;3;0;", "1234", "1234",
       "O  VALOR  1234  DE  Dias  TEM  MAIS  ALGARISMOS  DO  QUE  O  CAMPO  GUARDA ( ATÉ  3  ANTES  DA  VÍRGULA ) "
       "..  CORRIJA  O  VALOR"},
      // A value past the field's digits is refused, never shown empty (and stored as 0).
      {"Valor;Valor;n;20;2;", "1234567890123456789", "1234567890123456789",
       "O  VALOR  1234567890123456789  DE  Valor  TEM  MAIS  ALGARISMOS  DO  QUE  O  CAMPO  GUARDA ( ATÉ  18  "
       "ANTES  DA  VÍRGULA ) ..  CORRIJA  O  VALOR"},
      {"Desconto;DESCONTO;N;9;2;", "99999999", "99999999",
       "O  VALOR  99999999  DE  Desconto  TEM  MAIS  ALGARISMOS  DO  QUE  O  CAMPO  GUARDA ( ATÉ  7  ANTES  DA  "
       "VÍRGULA ) ..  CORRIJA  O  VALOR"},
      {"Desconto;DESCONTO;N;9;2;", "9999999,999", "9999999,999",
       "O  VALOR  9999999,999  DE  Desconto  TEM  MAIS  ALGARISMOS  DO  QUE  O  CAMPO  GUARDA ( ATÉ  7  ANTES  DA  "
       "VÍRGULA ) ..  CORRIJA  O  VALOR"},
      {"Desconto;DESCONTO;N;9;2;", "9999999,99", "9999999,99", ""},
      // The kind the field's name gives it: a percentage, a quantity, price or count.
      {"Desconto%;DescontoP;N;5;2", "150", "150",
       "O  VALOR  150  DE  Desconto%  NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100 ..  CORRIJA  O  VALOR"},
      {"Desconto%;DescontoP;N;5;2", "-5", "-5",
       "O  VALOR  -5  DE  Desconto%  NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100 ..  CORRIJA  O  VALOR"},
      {"Desconto%;DescontoP;N;5;2", "12,5", "12,5", ""},
      // A percentage by the caption it is typed under, whatever its field's name.
      {"Comissão %;COMISSAO;N;9;2;", "150", "150",
       "O  VALOR  150  DE  Comissão %  NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100 ..  CORRIJA  O  VALOR"},
      {"Comissão %;COMISSAO;N;9;2;", "-5", "-5",
       "O  VALOR  -5  DE  Comissão %  NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100 ..  CORRIJA  O  VALOR"},
      {"Comissão %;COMISSAO;N;9;2;", "100", "100", ""},
      {"Comissão;COMISSAO;N;9;2;", "150", "150", ""},
      {"Desconto;DESCONTO;N;9;2;", "-5", "-5",
       "O  VALOR  -5  DE  Desconto  NÃO  PODE  SER  NEGATIVO ..  CORRIJA  O  VALOR"},
      {"Quantidade;QUANTIDADE;N;11;0;", "-5", "-5",
       "O  VALOR  -5  DE  Quantidade  NÃO  PODE  SER  NEGATIVO ..  CORRIJA  O  VALOR"},
      {"( parcelas );QtdMESEs;n;7;0;", "-5", "-5",
       "O  VALOR  -5  DE  ( parcelas )  NÃO  PODE  SER  NEGATIVO ..  CORRIJA  O  VALOR"},
      {"Valor;VALOR;N;12;2;", "-5", "-5", ""},
      {"Data;DATA;d;8;0;", "25122018", "25/12/2018", ""},
      {"Data;DATA;d;8;0;", "251218", "25/12/18", ""},
      {"Data;DATA;d;8;0;", "01011900", "  /  /  ",
       "ESSA  NÃO  É  UMA  DATA  VALIDA .. 01/01/1900  EM  Data ..  CORRIJA  A  DATA"},
      {"Data;DATA;d;8;0;", "01010001", "  /  /  ",
       "ESSA  NÃO  É  UMA  DATA  VALIDA .. 01/01/0001  EM  Data ..  CORRIJA  A  DATA"},
      {"Data;DATA;d;8;0;", "0101190", "  /  /  ",
       "ESSA  NÃO  É  UMA  DATA  VALIDA .. 01/01/190  EM  Data ..  CORRIJA  A  DATA"},
      // A date that is no date stays as typed.
      {"Data;DATA;d;8;0;", "310218", "31/02/18",
       "ESSA  NÃO  É  UMA  DATA  VALIDA .. 31/02/18  EM  Data ..  CORRIJA  A  DATA"},
      {"Data;DATA;d;8;0;", "999999", "99/99/99",
       "ESSA  NÃO  É  UMA  DATA  VALIDA .. 99/99/99  EM  Data ..  CORRIJA  A  DATA"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.teclas.toStdString());
    TDigite* d = comPROXIMO({{"InfoDIGITE", c.definicao}});
    d->ME->clear();
    d->ME->setFocus();
    boxes.clear();
    ExitOKsys = true;
    digitar(d->ME, c.teclas);
    // A four-digit year out of range is refused as its last digit is typed.
    if (mensagens().isEmpty()) tecla(d->ME, Qt::Key_Return, "\r");
    EXPECT_EQ(d->ME->rTexto(), c.depois);
    EXPECT_EQ(mensagens(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
    EXPECT_EQ(ExitOKsys, c.mensagem.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), c.mensagem.isEmpty() ? proximo->ME : d->ME);
    delete d;
    delete proximo;
  }
}
