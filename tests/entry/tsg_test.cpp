// The string grid driven as a user drives it: a real grid between two entries of a
// form, keys typed into the grid and its cell editor, Enter walking the columns and
// leaving the grid, the exit compacting and normalising rows, the row operations, and
// the lookup fill against the system's product table in an embedded Firebird file.
#include "app/fv1.h"
#include "core/texto/convert.h"
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/grade/tsg.h"
#include "tests/entry/grade_fixture.h"

#include <QLineEdit>

namespace {

const QString SemVALIDADE = QStringLiteral("ESSA  NÃO  É  UMA  DATA  VALIDA ..");

}  // namespace

// Enter and Tab walk the editable columns, pass over the skipped, hidden and
// read-only ones, and leave the grid after its last cell; Up in the first row goes
// back to the previous entry.
TEST_F(GradeTest, EnterWalksTheEditableColumnsAndLeavesAfterTheLastRow) {
  montar({"A;A;C;5;0;", "B;B;C;5;0;OFF;", "C;C;C;5;0;", "D;D;C;5;0;", "E;E;C;5;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 2;
    g->CamposPULAR = QStringLiteral("C");
    g->OcultarCAMPOs = QStringLiteral("D");
  });
  QList<quint16> teclasDOWN;
  grade->rAddExecKeyDOWN([&](quint16& k) { teclasDOWN << k; });
  const qint32 A = grade->rNumCOL("A"), E = grade->rNumCOL("E");

  focar(A, 1);
  escrever("x");
  ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
  teclar(Qt::Key_Tab);
  EXPECT_EQ(celula("A", 1), "X");
  EXPECT_EQ(teclasDOWN.value(teclasDOWN.size() - 1), 13);  // Tab is Enter already in key down
  EXPECT_EQ(grade->KeySGword, 13);                         // and in key up
  EXPECT_EQ(grade->Col(), E);
  enter();
  EXPECT_EQ(grade->Col(), A);
  EXPECT_EQ(grade->Row(), 2);
  enter();
  EXPECT_EQ(grade->Col(), E);
  enter();
  // After the last editable cell the next entry takes the focus; the cursor stays.
  EXPECT_EQ(QApplication::focusWidget(), depois->ME);
  EXPECT_EQ(grade->Col(), E);
  EXPECT_EQ(grade->Row(), 2);

  // Entering the grid starts at its first cell; Up there goes to the entry before.
  grade->setFocus();
  EXPECT_EQ(grade->Row(), 1);
  EXPECT_EQ(grade->Col(), A);
  teclar(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), antes->ME);

  // A read-only column takes no typing, Delete or Backspace; Enter moves on.
  const qint32 B = grade->rNumCOL("B");
  grade->rSetCELL(1, "B", "K");
  focar(B, 1);
  escrever("z");
  teclar(Qt::Key_Backspace, "\b");
  teclar(Qt::Key_Delete);
  EXPECT_EQ(celula("B", 1), "K");
  EXPECT_EQ(QApplication::focusWidget(), grade);
  enter();
  EXPECT_EQ(grade->Col(), E);
}

TEST_F(GradeTest, EnterNeverLandsOnTheReturnColumn) {
  montar({"A;A;C;5;0;", "B;B;C;5;0;", "V;V;C;5;0;", "Z;Z;C;5;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 2;
    g->CampoVOLTA = QStringLiteral("V");
  });
  focar(grade->rNumCOL("B"), 1);
  enter();
  EXPECT_EQ(grade->Col(), grade->rNumCOL("A"));
  EXPECT_EQ(grade->Row(), 2);
  // In the last row the cursor goes to the first column and the focus moves on.
  focar(grade->rNumCOL("B"), 2);
  enter();
  EXPECT_EQ(grade->Col(), grade->rNumCOL("A"));
  EXPECT_EQ(grade->Row(), 2);
  EXPECT_EQ(QApplication::focusWidget(), depois->ME);
}

// Leaving the grid compacts the filled rows and writes them back normalised.
TEST_F(GradeTest, LeavingTheGridCompactsAndNormalisesTheRows) {
  montar({"Nome;NOME;C;10;0;", "Valor;VALOR;N;8;2;", "Data;DATA;D;8;0;"}, [](TSG* g) { g->QuantidadeLINHAS = 4; });
  grade->rSetCELL(1, "NOME", "ana");
  grade->rSetCELL(3, "NOME", "  a   b ");
  grade->rSetCELL(3, "VALOR", "12,5");
  focar(grade->rNumCOL("NOME"), 1);
  depois->ME->setFocus();  // the grid is left
  EXPECT_EQ(celula("NOME", 1), "ana");
  EXPECT_EQ(celula("NOME", 2), "a b");
  EXPECT_EQ(celula("VALOR", 2), "12,50");
  EXPECT_EQ(celula("DATA", 2), "  /  /  ");
  EXPECT_EQ(celula("NOME", 3), "");
  EXPECT_EQ(celula("VALOR", 3), "");
  // The registry holds the rows as typed values.
  const AABasicTipos& valores = RICsys[grade->NumRIC].AAConteudo;
  ASSERT_EQ(valores.size(), 2);
  EXPECT_EQ(valores[1][grade->rNumCOL("VALOR")].AsFloat, 12.5);
}

// An e-mail or a home page keeps what is typed, case and punctuation included, also in
// an upper-case grid; other text columns still take capitals.
TEST_F(GradeTest, TypedAddressesKeepWhatIsTyped) {
  montar({"Email(s);Email;c;78;0;", "Home PAGE;HomePAGE;c;40;0;", "Nome;NOME;C;20;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 3;
    g->IsMEMO = true;
  });
  focar(grade->rNumCOL("Email"), 1);
  escrever("Contato@OBrien.com.br");
  enter();
  focar(grade->rNumCOL("HomePAGE"), 1);
  escrever("www.o-brien_x.com.br");
  enter();
  focar(grade->rNumCOL("NOME"), 1);
  escrever("ana.b");
  enter();
  depois->ME->setFocus();
  EXPECT_EQ(celula("Email", 1), "Contato@OBrien.com.br");
  EXPECT_EQ(celula("HomePAGE", 1), "www.o-brien_x.com.br");
  EXPECT_EQ(celula("NOME", 1), "ANA.B");
  // Loaded back into a lower-case grid it keeps its case too.
  grade->CaseUP = false;
  grade->rSetMEMO("Email", QStringLiteral("A@B.COM") + QString(3, QChar(0xA0)) + QStringLiteral("x@y.com"));
  EXPECT_EQ(grade->rGetCOL("Email").mid(0, 2), (ArrayString{"A@B.COM", "x@y.com"}));
}

TEST_F(GradeTest, MemoModeKeepsOneBlankLineBetweenLines) {
  montar({"Texto;TEXTO;C;20;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 5;
    g->IsMEMO = true;
  });
  grade->rSetCOL("TEXTO", ArrayString{"UM", "", "", "DOIS"});
  grade->rExit();
  EXPECT_EQ(grade->rGetCOL("TEXTO"), (ArrayString{"UM", "", "DOIS", "", ""}));
}

// Dates typed into the masked editor: the stand-in for "no date" shows empty, an
// impossible date is refused with the message and keeps the cursor.
TEST_F(GradeTest, TypedDatesAreCheckedOnEnter) {
  montar({"Data;DATA;D;8;0;", "Nome;NOME;C;10;0;"}, [](TSG* g) { g->QuantidadeLINHAS = 3; });
  const qint32 D = grade->rNumCOL("DATA");
  focar(D, 1);
  escrever("01/01/30");
  enter();
  EXPECT_EQ(celula("DATA", 1), "  /  /  ");
  EXPECT_EQ(grade->Col(), grade->rNumCOL("NOME"));

  focar(D, 2);
  escrever("31/02/2024");
  enter();
  EXPECT_EQ(mensagens().value(mensagens().size() - 1), SemVALIDADE);
  EXPECT_EQ(celula("DATA", 2), "31/02/2024");
  EXPECT_EQ(grade->Col(), D);
  EXPECT_EQ(grade->Row(), 2);
}

// Rows moved by the row and block moves and by the sort carry their cells as they are:
// an empty date stays empty and a date refused when it was typed is not asked about
// again, once per row moved. Before, each empty date moved was read as 00/00/00 and
// refused with the message.
TEST_F(GradeTest, MovedRowsAskNothingAboutTheirDates) {
  montar({"Data;DATA;D;8;0;", "Nome;NOME;C;10;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 5;
    g->CHAVEmoveBLOCO = QStringLiteral("NOME");
  });
  grade->rSetCOL("NOME", ArrayString{"A", "B", "C", "D"});
  grade->rSetCELL(3, "DATA", "01/04/2018");
  focar(grade->rNumCOL("DATA"), 2);
  escrever("31/02/2024");
  enter();
  ASSERT_EQ(mensagens(), QStringList{SemVALIDADE});
  boxes.clear();
  const auto datas = [this] {
    ArrayString r;
    for (qint32 l = 1; l <= 5; ++l) r << celula("NOME", l) + "=" + celula("DATA", l);
    return r;
  };
  grade->rMoveRowDOWN(1);
  EXPECT_EQ(datas(), (ArrayString{"=", "A=  /  /  ", "B=31/02/2024", "C=01/04/2018", "D=  /  /  "}));
  grade->rMoveRowUP(3);
  grade->rMoveBLOCOdown(2);
  grade->rSort({"NOME"});
  EXPECT_EQ(datas(), (ArrayString{"=  /  /  ", "B=31/02/2024", "C=01/04/2018", "D=  /  /  ", "="}));
  EXPECT_EQ(mensagens(), QStringList());
}

TEST_F(GradeTest, ZeroShowsFormattedOnlyWithEmptyIsZero) {
  for (const bool zero : {false, true}) {
    SCOPED_TRACE(zero);
    montar({"Valor;VALOR;N;8;2;", "Nome;NOME;C;10;0;"}, [zero](TSG* g) {
      g->QuantidadeLINHAS = 3;
      g->EmptyIsZERO = zero;
    });
    const QString esperado = zero ? "0,00" : "";
    EXPECT_EQ(celula("VALOR", 2), esperado);  // a cleared row
    focar(grade->rNumCOL("VALOR"), 1);
    escrever("0");
    enter();
    EXPECT_EQ(celula("VALOR", 1), esperado);
    delete grade;
    delete antes;
    delete depois;
  }
}

// A grid destroyed while it or its open cell editor has the keyboard hears no more of
// the application's focus changes once its own destructor has run (the focus leaves it
// while the widget below is taken apart).
TEST_F(GradeTest, AGridDestroyedWithTheFocusHearsNoFocusChangeAfterItsDestructor) {
  for (const bool editando : {false, true}) {
    SCOPED_TRACE(editando);
    montar({"Nome;NOME;C;10;0;"}, [](TSG* g) { g->QuantidadeLINHAS = 3; });
    focar(grade->rNumCOL("NOME"), 1);
    if (editando) escrever("a");
    ASSERT_TRUE(QApplication::focusWidget() == grade || grade->isAncestorOf(QApplication::focusWidget()));
    delete grade;
    grade = nullptr;
    // The form goes on: the focus moves to the next entry as ever.
    depois->ME->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), depois->ME);
    delete antes;
    delete depois;
  }
}

TEST_F(GradeTest, ClearWritesTheDefaultValues) {
  QStringList nomes;
  for (int i = 1; i <= 17; ++i) nomes << QStringLiteral("NOME%1;;").arg(i);
  montar({"Nome;NOME;C;10;0;", "Obs;OBS;C;10;0;"}, [&](TSG* g) {
    g->QuantidadeLINHAS = 20;
    g->ClearVALUE = nomes;
  });
  EXPECT_EQ(grade->rGetCOLnotEMPTY("NOME").size(), 17);
  EXPECT_EQ(celula("NOME", 17), "NOME17");
  EXPECT_TRUE(grade->rGetCOLnotEMPTY("OBS").isEmpty());

  montar({"Fone;FONE;C;10;0;", "Data;DATA;D;8;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 5;
    g->ClearVALUEporCAMPO = {"FONE=1;2", "DATA=DATE"};
  });
  EXPECT_EQ(grade->rGetCOL("FONE"), (ArrayString{"1", "2", "1", "2", "1"}));
  EXPECT_EQ(grade->rGetCOL("DATA"), ArrayString(5, "10/05/2024"));
}

// While a record is saved, a filled row without a required field is refused with the
// box that names the field and the row.
TEST_F(GradeTest, RequiredFieldsAreCheckedWhileSaving) {
  montar({"Nome;NOME;C;10;0;", "Fone;FONE;C;10;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 4;
    g->CamposNOTempty = QStringLiteral("FONE");
  });
  grade->rSetROW(1, ArrayString{"ANA", "123"});
  grade->rSetROW(3, ArrayString{"BIA", ""});
  ExitOKsys = true;
  grade->rExit();
  EXPECT_TRUE(ExitOKsys);  // not saving: no check
  EXPECT_TRUE(boxes.requests().isEmpty());

  SalvandoSYS = true;
  RICsys[grade->NumRIC].rExit();
  SalvandoSYS = false;
  EXPECT_FALSE(ExitOKsys);
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].caption, "ATENÇÃO");
  EXPECT_EQ(boxes.requests()[0].text.toStdString(),
            "O  CAMPO  FONE  NA  LINHA  2 ... NÃO  PODE  SER  VAZIO ... PREENCHA  OU  USE  O  BOTÃO( lixinho ) PARA  "
            "LIMPAR  A  LINHA  COMPLETAMENTE");
}

// The row operations, each on a fresh grid of a key and a number column.
TEST_F(GradeTest, RowOperations) {
  const struct {
    const char* nome;
    ArrayString chaves;  // column CHAVE from row 1 ("" empty)
    ArrayString numeros;
    std::function<void(TSG*)> agir;
    ArrayString chavesDEPOIS;
    ArrayString numerosDEPOIS;
  } casos[] = {
      {"numeric sort",
       {"A", "B", "C"},
       {"10", "9", "100"},
       [](TSG* g) { g->rSortNUMERO({"NUM"}); },
       {"B", "A", "C", "", ""},
       {"9", "10", "100", "", ""}},
      {"text sort ignores case",
       {"b", "A", "c"},
       {},
       [](TSG* g) { g->rSort({"CHAVE"}); },
       {"A", "b", "c", "", ""},
       {"", "", "", "", ""}},
      {"block up",
       {"X", "B", "A", "A", "A"},
       {"1", "2", "3", "4", "5"},
       [](TSG* g) {
         g->CHAVEmoveBLOCO = QStringLiteral("CHAVE");
         g->rMoveBLOCOup(4);
       },
       {"X", "A", "A", "A", "B"},
       {"1", "3", "4", "5", "2"}},
      {"block down without a block key does nothing",
       {"A", "B"},
       {"1", "2"},
       [](TSG* g) { g->rMoveBLOCOdown(1); },
       {"A", "B", "", "", ""},
       {"1", "2", "", "", ""}},
      {"next row on a full grid writes nothing",
       {"A", "B", "C", "D", "E"},
       {},
       [](TSG* g) {
         LinhaNEXTsys = 7;
         g->rSetROWnext(ArrayString{"Z", "9"});
         EXPECT_EQ(LinhaNEXTsys, -1);
         EXPECT_EQ(g->rNextROWempty(true, true), g->RowCount());
         EXPECT_EQ(g->rNextROWempty(false, true), g->RowFIM);
         EXPECT_EQ(g->rNextROWempty(), -1);
       },
       {"A", "B", "C", "D", "E"},
       {"", "", "", "", ""}},
      {"next row",
       {"A"},
       {"1"},
       [](TSG* g) {
         g->rSetROWnext(ArrayString{"Z", "9"});
       },
       {"A", "Z", "", "", ""},
       {"1", "9", "", "", ""}},
      {"copy a row twice",
       {"A", "B", "C"},
       {"1", "2", "3"},
       [](TSG* g) { g->rCopyROW(2, 2); },
       {"A", "B", "B", "B", "C"},
       {"1", "2", "2", "2", "3"}},
      {"row up and down",
       {"A", "B", "C"},
       {},
       [](TSG* g) {
         g->rMoveRowUP(1);  // the first row: nothing
         g->rMoveRowUP(3);
         g->rMoveRowDOWN(1);
       },
       {"", "A", "C", "", ""},
       {"", "", "", "", ""}},
      {"unknown fields and rows past the end",
       {"A"},
       {"1"},
       [](TSG* g) {
         g->rSetCELL(1, "NADA", "X");
         g->rSetCELL(9, "CHAVE", "X");
         g->rSet(AArrayString{{"P", "1"}, {"Q"}, {"R", "3"}, {"S"}, {"T"}, {"U", "6"}, {"V"}});
         g->rSetCOL("NUM", ArrayString{"7", "8", "9", "10", "11", "12"});
         EXPECT_EQ(g->rGetCELL(1, "NADA"), "");
         EXPECT_EQ(g->Cells(1, 6), "");
         EXPECT_EQ(g->rGetROW(1, {"NUM", "NADA", "CHAVE"}), (ArrayString{"7", "", "P"}));
       },
       {"P", "Q", "R", "S", "T"},
       {"7", "8", "9", "10", "11"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    montar({"Chave;CHAVE;C;5;0;", "Num;NUM;N;5;0;"}, [](TSG* g) {
      g->QuantidadeLINHAS = 5;
      g->CaseUP = false;
    });
    grade->rSetCOL("CHAVE", c.chaves);
    grade->rSetCOL("NUM", c.numeros);
    c.agir(grade);
    EXPECT_EQ(grade->rGetCOL("CHAVE"), c.chavesDEPOIS);
    EXPECT_EQ(grade->rGetCOL("NUM"), c.numerosDEPOIS);
    delete grade;
    delete antes;
    delete depois;
  }
}

// The row clipboard is shared by every grid; the position stack returns to its cell.
TEST_F(GradeTest, RowClipboardAndPositionStack) {
  TSG* um = montar({"Chave;CHAVE;C;5;0;", "Num;NUM;N;5;0;"});
  TSG* dois = new TSG(form);
  dois->rSetInfoDIGITEcols({"Chave;CHAVE;C;5;0;", "Num;NUM;N;5;0;"});
  um->rSetROW(2, ArrayString{"AB", "12"});
  um->rPopROW(2);
  dois->rPushROW(4);
  EXPECT_EQ(dois->rGetROW(4), (ArrayString{"AB", "12"}));

  um->rSelecionar(2, 3);
  um->rPopROWcol();
  um->rSelecionar(1, 7);
  um->rPushROWcol();
  EXPECT_EQ(um->Col(), 2);
  EXPECT_EQ(um->Row(), 3);
  um->rPushROWcol();  // empty stack: nothing
  EXPECT_EQ(um->Row(), 3);
}

// The lookup fill against the system's product table.
class GradeBuscaTest : public GradeTest {
protected:
  void SetUp() override {
    GradeTest::SetUp();
    usarBANCO(QStringLiteral("fProduto"));
    sql("INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUMREGISTRO, NUM_PRODUTO, CODIGO, CODIGO_DE_BARRA, GRUPO, "
        "DESCRICAO, PRECO, MINIMO) VALUES ('U1', 1, 1, 'MESA01', '7891234567890', 'MOVEIS', 'MESA REDONDA', 25.5, 20)");
    ASSERT_TRUE(rCriarMODULOsDADOS());
  }
  void TearDown() override {
    delete fV1.data();
    GradeTest::TearDown();
  }
  void montarPRODUTOS(const std::function<void(TSG*)>& mais = {}) {
    montar({"Código;CODIGO;C;24;0;", "Grupo;GRUPO;C;20;0;", "Descrição;DESCRICAO;C;60;0;", "Preço;PRECO;N;12;2;",
            "Mínimo;MINIMO;N;12;2;", "Qtd;QTD;N;8;0;"},
           [&](TSG* g) {
             g->QuantidadeLINHAS = 3;
             g->TabelaDIGITE = QStringLiteral("fProduto;oCODIGO");
             g->OutrasChavesDIGITE = QStringLiteral("CODIGO;CODIGO_DE_BARRA");
             g->CamposBUSCApreenche = QStringLiteral("Grupo;on;Codigo;Descricao;on;Preco;off;off;on;MINIMO");
             g->CamposPREENCHEsoVAZIOouNOVO = QStringLiteral("CODIGO");
             if (mais) mais(g);
           });
  }
};

TEST_F(GradeBuscaTest, ABarCodeFillsTheRowAndEnterSkipsTheFilledColumns) {
  montarPRODUTOS();
  int preenchidas = 0;
  grade->BuscaPREENCHEm = [&] { ++preenchidas; };
  // A price typed by hand stays.
  grade->rSetCELL(1, "PRECO", "30,00");
  focar(grade->rNumCOL("CODIGO"), 1);
  escrever("7891234567890");
  enter();
  EXPECT_EQ(preenchidas, 1);
  EXPECT_EQ(celula("CODIGO", 1), "MESA01");  // the bar code typed is replaced by the code
  EXPECT_EQ(celula("GRUPO", 1), "MOVEIS");
  EXPECT_EQ(celula("DESCRICAO", 1), "MESA REDONDA");
  EXPECT_EQ(celula("PRECO", 1), "30,00");
  EXPECT_EQ(rUTILstrToFLOAT(celula("MINIMO", 1)), 20.0);
  EXPECT_EQ(grade->Col(), grade->rNumCOL("PRECO"));  // Grupo and Descricao skipped

  // An unknown code changes nothing and keeps the cursor.
  focar(grade->rNumCOL("CODIGO"), 2);
  escrever("NADA");
  enter();
  EXPECT_EQ(celula("GRUPO", 2), "");
  EXPECT_EQ(grade->Col(), grade->rNumCOL("CODIGO"));
  EXPECT_EQ(preenchidas, 1);
}

TEST_F(GradeBuscaTest, AnUnknownCodeMovesOnWhenTheSettingSaysSo) {
  ASSERT_TRUE(rUTILgravarTXT(DirTRABsys + QStringLiteral("Config.INI"), QStringLiteral("[S_G]\r\nPULARVAZIO=S\r\n")));
  montarPRODUTOS();
  ASSERT_TRUE(grade->PularVAZIO);
  focar(grade->rNumCOL("CODIGO"), 1);
  escrever("NADA");
  enter();
  EXPECT_EQ(grade->Col(), grade->rNumCOL("PRECO"));
}

TEST_F(GradeBuscaTest, ATwoFieldKeyWithAnEmptyCellLooksNothingUp) {
  montarPRODUTOS([](TSG* g) {
    g->TabelaDIGITE = QStringLiteral("fProduto;oGRUPO_CODIGO");
    g->OutrasChavesDIGITE.clear();
  });
  grade->rSetCELL(1, "CODIGO", "MESA01");
  grade->rSelecionar(grade->rNumCOL("CODIGO"), 1);
  EXPECT_FALSE(grade->rBuscaPREENCHE());
  EXPECT_EQ(celula("DESCRICAO", 1), "");
  grade->rSetCELL(1, "GRUPO", "MOVEIS");
  EXPECT_TRUE(grade->rBuscaPREENCHE());
  EXPECT_EQ(celula("DESCRICAO", 1), "MESA REDONDA");
}

// A lookup name that is no column is passed over with its flags; the flags of the
// next name stay that name's own.
TEST_F(GradeTest, LookupFlagsOfAnUnknownNameAreIgnored) {
  montar({"Código;CODIGO;C;10;0;", "Grupo;GRUPO;C;10;0;"},
         [](TSG* g) { g->CamposBUSCApreenche = QStringLiteral("NADA;on;on;on;Grupo;off;Codigo"); });
  const regCOLUNAs& item = grade->COLUNAs[0];
  EXPECT_FALSE(item.PULA || item.BuscaPREENCHE || item.SoVazioOUnovoBUSCA);
  EXPECT_TRUE(grade->COLUNAs[grade->rNumCOL("GRUPO")].BuscaPREENCHE);
  EXPECT_FALSE(grade->COLUNAs[grade->rNumCOL("GRUPO")].PULA);
  EXPECT_TRUE(grade->COLUNAs[grade->rNumCOL("CODIGO")].BuscaPREENCHE);
}

// Rows added after the set-up are kept by the repeat like the first ones.
TEST_F(GradeTest, RepeatCoversRowsAddedAfterTheSetUp) {
  montar({"Nome;NOME;C;10;0;"}, [](TSG* g) { g->QuantidadeLINHAS = 2; });
  grade->rSetQuantidadeLINHAS(4);
  EXPECT_EQ(grade->Cells(0, 4).trimmed(), "4");
  grade->rSetCOL("NOME", ArrayString{"A", "B", "C", "D"});
  RICsys[grade->NumRIC].rClear();
  EXPECT_TRUE(grade->rGetCOLnotEMPTY("NOME").isEmpty());
  RICsys[grade->NumRIC].rRepetir();
  EXPECT_EQ(grade->rGetCOL("NOME"), (ArrayString{"A", "B", "C", "D"}));
}

// A number typed into a cell is rounded to the decimals its column in the grid's table
// keeps when the grid's definition has fewer (a quantity of whole units over a column of
// three decimals keeps 1,5), shown with the definition's decimals at least; a column the
// table lacks rounds to the definition's.
TEST_F(GradeBuscaTest, ACellKeepsTheDecimalsItsColumnKeeps) {
  montar({"Qtd;QUANTIDADE;N;7;0;", "Minima;QTD_MINIMA;N;9;2;", "Outra;QTD;N;8;0;"}, [](TSG* g) {
    g->QuantidadeLINHAS = 2;
    g->rSetTabelaDESTINO(QStringLiteral("fProduto"));
  });
  const struct {
    const char *campo, *digitado, *mostrado;
  } casos[] = {
      {"QUANTIDADE", "1,5", "1,5"}, {"QUANTIDADE", "2,0004", "2"},
      {"QUANTIDADE", "3", "3"},     {"QTD_MINIMA", "1,125", "1,125"},
      {"QTD_MINIMA", "2", "2,00"},  {"QTD_MINIMA", "0,1256", "0,126"},
      {"QTD", "1,5", "2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
    focar(grade->rNumCOL(QString::fromLatin1(c.campo)), 1);
    escrever(QString::fromLatin1(c.digitado));
    enter();
    EXPECT_EQ(celula(QString::fromLatin1(c.campo), 1).trimmed(), QString::fromLatin1(c.mostrado));
  }
}

// A number typed into a cell is read against its field: the digits its definition
// keeps, and the fewer its column in the grid's table keeps by its own definition (a
// quantity of 11 digits over the products' quantity, which keeps 9); a quantity, price or
// count of daily rates below zero, a percentage outside 0 to 100, wherever the grid is.
// Refused in words naming the column and line; the cell keeps what was typed.
TEST_F(GradeBuscaTest, ACellIsReadAgainstItsFieldAndItsColumn) {
  montar({"Qtd;QUANTIDADE;N;11;0;", "Preço;PRECO;N;9;2;", "Diarias;DIARIAs;n;5;0;", "Desc.%;DescontoP;n;7;2;",
          "Valor;VALOR;n;9;2;", "Comissão %;COMISSAO;n;9;2;"},
         [](TSG* g) {
           g->QuantidadeLINHAS = 2;
           g->rSetTabelaDESTINO(QStringLiteral("fProduto"));
         });
  const QString corrija = QStringLiteral(" ..  CORRIJA  O  VALOR");
  const struct {
    const char *campo, *digitado;
    QString mensagem;  // "" when taken
  } casos[] = {
      {"QUANTIDADE", "123456789", ""},
      {"QUANTIDADE", "12345678901",
       "O  VALOR  12345678901  DE  Qtd ( LINHA 1 )  TEM  MAIS  ALGARISMOS  DO  QUE  O  CAMPO  GUARDA ( ATÉ  9  ANTES  "
       "DA  VÍRGULA )" +
           corrija},
      {"QUANTIDADE", "-5", "O  VALOR  -5  DE  Qtd ( LINHA 1 )  NÃO  PODE  SER  NEGATIVO" + corrija},
      {"PRECO", "-5", "O  VALOR  -5  DE  Preço ( LINHA 1 )  NÃO  PODE  SER  NEGATIVO" + corrija},
      {"DIARIAs", "-5", "O  VALOR  -5  DE  Diarias ( LINHA 1 )  NÃO  PODE  SER  NEGATIVO" + corrija},
      {"DescontoP", "150", "O  VALOR  150  DE  Desc.% ( LINHA 1 )  NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100" + corrija},
      {"VALOR", "9999999", ""},
      {"VALOR", "99999999",
       "O  VALOR  99999999  DE  Valor ( LINHA 1 )  TEM  MAIS  ALGARISMOS  DO  QUE  O  CAMPO  GUARDA ( ATÉ  7  ANTES  "
       "DA  VÍRGULA )" +
           corrija},
      {"VALOR", "-5", ""},
      // A percentage by its caption, whatever its field's name.
      {"COMISSAO", "150",
       "O  VALOR  150  DE  Comissão % ( LINHA 1 )  NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100" + corrija},
      {"COMISSAO", "-5",
       "O  VALOR  -5  DE  Comissão % ( LINHA 1 )  NÃO  É  UM  PERCENTUAL  ENTRE  0  E  100" + corrija},
      {"COMISSAO", "100", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.digitado);
    boxes.clear();
    grade->rSetCELL(1, QString::fromLatin1(c.campo), QString());
    focar(grade->rNumCOL(QString::fromLatin1(c.campo)), 1);
    escrever(QString::fromLatin1(c.digitado));
    enter();
    EXPECT_EQ(mensagens(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
    if (!c.mensagem.isEmpty()) {
      EXPECT_EQ(celula(QString::fromLatin1(c.campo), 1).trimmed(), QString::fromLatin1(c.digitado));
    }
  }
}
