/*
 * Checks the routines that look things up by name in the program's shared lists: tables with their
 * fields and indexes, entry controls of forms, menus, buttons, totals and text exports. A test
 * fills global lists such as TabelasSYS or RICsys and compares the answers with the order of
 * filling, so an entry slipped into the middle of a setup shifts the expected positions. A search
 * that finds nothing gives -1 or an emptied list. Two further fixtures supply a widget form and a
 * catalogue parsed from declaration texts. The closing test covers small text and array routines
 * that need none of those lists.
 */
#include "core/texto/arrays.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "core/estado/state.h"
#include "tests/support/ambiente.h"
#include "tests/support/fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Reads the label as UTF-8 so that accents such as the one in "Código" survive; the type is a
// single Latin-1 character.
InfoField campo(const char* label, const char* nome, char tipo, qint32 tamanho, qint32 decimais) {
  InfoField f;
  f.LabelField = QString::fromUtf8(label);
  f.Campo = nome;
  f.Tipo = QLatin1Char(tipo);
  f.Tamanho = tamanho;
  f.Decimais = decimais;
  return f;
}

}  // namespace

using Catalogo = SistemaTest;

TEST_F(Catalogo, TablesAndFieldsByName) {
  TabelasLIST cli;
  cli.Tabela = "FCLIENTE";
  cli.CAMPOS << campo("Código", "CODIGO", 'N', 6, 0) << campo("Razão  social", "RAZAO", 'C', 60, 0)
             << campo("Preço", "PRECO", 'N', 12, 2);
  TabelasLIST ped;
  ped.Tabela = "FPEDIDO";
  ped.CAMPOS << campo("Nº", "NUMERO", 'N', 9, 0);
  TabelasSYS << cli << ped;

  // Case and a file extension are ignored, so "fcliente.db" finds FCLIENTE at 0 and "fPedido.FDB"
  // finds FPEDIDO at 1. An unknown or empty name gives -1.
  EXPECT_EQ(rUTILindexTABELA("fcliente.db"), 0);
  EXPECT_EQ(rUTILindexTABELA("fCliente"), 0);
  EXPECT_EQ(rUTILindexTABELA("fPedido.FDB"), 1);
  EXPECT_EQ(rUTILindexTABELA("fNada"), -1);
  EXPECT_EQ(rUTILindexTABELA(""), -1);

  EXPECT_EQ(rUTILindexCAMPO(0, "razao"), 1);
  EXPECT_EQ(rUTILindexCAMPO(0, "NUMERO"), -1);  // a field of another table
  // Two tables are catalogued, so -1 and 2 both lie outside the list; the answer must be -1,
  // without reading past either end.
  EXPECT_EQ(rUTILindexCAMPO(-1, "CODIGO"), -1);
  EXPECT_EQ(rUTILindexCAMPO(2, "CODIGO"), -1);
  EXPECT_TRUE(rUTILcampoEXISTE("fCliente", "preco"));
  EXPECT_FALSE(rUTILcampoEXISTE("fCliente", "NUMERO"));
  EXPECT_FALSE(rUTILcampoEXISTE("fNada", "CODIGO"));

  // The list starts with junk to prove that the routine replaces the content instead of appending.
  // An unknown table must also empty it, or a caller would go on with the previous table's fields.
  ArrayString lista{"lixo"};
  rUTILcamposTABELA(lista, "fCliente");
  EXPECT_EQ(lista, (ArrayString{"CODIGO", "RAZAO", "PRECO"}));
  rUTILcamposTABELA(lista, "fNada");
  EXPECT_TRUE(lista.isEmpty());

  rUTILcamposDEFtabela(lista, "FCLIENTE");
  // Each field becomes label, name, type, size and decimals, every part closed by a semicolon, the
  // last one included. The double blank in "Razão  social" must come through unchanged.
  EXPECT_EQ(lista, (ArrayString{"Código;CODIGO;N;6;0;", "Razão  social;RAZAO;C;60;0;", "Preço;PRECO;N;12;2;"}));
  lista = {"lixo"};
  rUTILcamposDEFtabela(lista, "fNada");
  EXPECT_TRUE(lista.isEmpty());

  rUTILaddTABELAsMENU("Clientes", {"fCliente", "fContato"});
  ASSERT_EQ(TabelasPORmenuSYS.size(), 1);
  EXPECT_EQ(TabelasPORmenuSYS[0].CaptionMENU, "Clientes");
  EXPECT_EQ(TabelasPORmenuSYS[0].Tabelas, (ArrayString{"fCliente", "fContato"}));
}

// A form with its entry controls registered as the kit registers them.
class Registro : public SistemaTest {
protected:
  // The base fixture is set up before the form exists, and TearDown goes the other way round.
  void SetUp() override {
    SistemaTest::SetUp();
    form = std::make_unique<QWidget>();
  }
  void TearDown() override {
    // The form is the Qt parent of the controls made in these tests, so this deletes them too,
    // while the base fixture is still up.
    form.reset();
    SistemaTest::TearDown();
  }
  // A registry entry with a mask edit showing the text; its value is "v:" + campo.
  qint32 edicao(const QString& formulario, const QString& campo, const QString& tabela, const QString& texto = {},
                qint32 tag = 0) {
    // The position returned is the entry's index in RICsys. The lookups are checked against it, so
    // the order in which a test calls these helpers matters.
    const qint32 n = rUTILnovoRIC();
    RegInfoControls& r = RICsys[n];
    r.Formulario = formulario;
    r.Campo = campo;
    r.TabelaDESTINO = tabela;
    r.Conteudo.AsString = "v:" + campo;
    auto* e = new QLineEdit(texto, form.get());
    rUTILdefinirTAG(e, tag);
    r.Mask_Edit = e;
    return n;
  }
  // Makes an entry without any control. The caller attaches a combo box or a list of buttons
  // afterwards, or leaves it bare to show that it is passed over.
  qint32 semEDICAO(const QString& formulario, const QString& campo) {
    const qint32 n = rUTILnovoRIC();
    RICsys[n].Formulario = formulario;
    RICsys[n].Campo = campo;
    RICsys[n].Conteudo.AsString = "v:" + campo;
    return n;
  }
  std::unique_ptr<QWidget> form;
};

// Entries 0 and 2 name the same form and field in different case, so the position returned shows
// where a search began.
TEST_F(Registro, ControlLookups) {
  edicao("frmCLIENTE", "CODIGO", "");
  edicao("frmPEDIDO", "CODIGO", "");
  edicao("frmCliente", "codigo", "fContato");

  EXPECT_EQ(rUTILindexCONTROLE("FRMCLIENTE", "Codigo"), 0);
  // Starting at 1 passes over the match at 0 and reaches the one at 2.
  EXPECT_EQ(rUTILindexCONTROLEde("frmCliente", "CODIGO", 1), 2);
  EXPECT_EQ(rUTILindexCONTROLEde("frmCliente", "CODIGO", 3), -1);  // the registry's length
  EXPECT_EQ(rUTILindexCONTROLEde("frmCliente", "CODIGO", 99), -1);
  // A negative start is taken as the beginning of the registry, hence the match at 0.
  EXPECT_EQ(rUTILindexCONTROLEde("frmCliente", "CODIGO", -5), 0);
  EXPECT_EQ(rUTILindexCONTROLE("frmCliente", "NOME"), -1);
  EXPECT_EQ(rUTILindexCONTROLEform("frmpedido"), 1);
  EXPECT_EQ(rUTILindexCONTROLEform("frmNada"), -1);
  // Only upper case is normalised: spaces count.
  EXPECT_EQ(rUTILindexCONTROLEform("frm PEDIDO"), -1);
}

// A field is listed when its entry belongs to the form, is not tagged TagNAOsalvar, names either
// no table or the one asked for, and has something that holds a value. The result follows registry
// order.
TEST_F(Registro, FieldsTheFormSaves) {
  edicao("frmCliente", "CODIGO", "");           // no table of its own: saved
  edicao("frmCliente", "CONTATO", "fContato");  // another table: left out
  edicao("frmCliente", "RAZAO", "fCliente");
  edicao("frmCliente", "TOTAL", "", "", TagNAOsalvar);  // never saved
  edicao("frmOutro", "NOME", "");
  const qint32 combo = semEDICAO("frmCliente", "GRUPO");
  RICsys[combo].ComboBox = new QComboBox(form.get());
  const qint32 radios = semEDICAO("frmCliente", "TIPO");
  // One button in ListaRB is enough for the entry to count as holding a value, so TIPO is listed.
  RICsys[radios].ListaRB << ControlREF(new QCheckBox(form.get()));
  semEDICAO("frmCliente", "NADA");  // holds no value
  const qint32 vazio = semEDICAO("frmCliente", "LISTA");
  // An empty ListaCB does not count as a value, so LISTA stays out of the result.
  RICsys[vazio].ListaCB.clear();

  ArrayString campos{"lixo"};
  rUTILcamposCONTROLES("FRMCLIENTE", "fcliente", campos);
  EXPECT_EQ(campos, (ArrayString{"CODIGO", "RAZAO", "GRUPO", "TIPO"}));
  // The table may also be given as a whole Select statement; the name after From is what counts,
  // and the result equals that of the plain name.
  rUTILcamposCONTROLES("frmCliente", "Select A, B From fCliente Where A = 1", campos);
  EXPECT_EQ(campos, (ArrayString{"CODIGO", "RAZAO", "GRUPO", "TIPO"}));
  // Asking for the other table swaps RAZAO for CONTATO, while the entries without a table of their
  // own stay in both answers.
  rUTILcamposCONTROLES("frmCliente", "fContato", campos);
  EXPECT_EQ(campos, (ArrayString{"CODIGO", "CONTATO", "GRUPO", "TIPO"}));
}

// The list of names is both input and output: a name that yields no value is removed from it, so
// position i in one list always belongs to position i in the other.
TEST_F(Registro, ValuesStayAlignedWithTheirNames) {
  edicao("frmCliente", "CODIGO", "");
  edicao("frmCliente", "NOME", "fContato");
  edicao("frmCliente", "RAZAO", "", "", TagNAOsalvar);  // passed over ...
  edicao("frmCliente", "RAZAO", "fCliente");            // ... for the next entry
  // TagSALVARtexto makes the text shown in the edit the value, so "12.345-678" is expected and not
  // the stored "v:CEP".
  edicao("frmCliente", "CEP", "", "12.345-678", TagSALVARtexto);
  edicao("frmCliente", "FONE", "", "", TagNAOsalvar);  // no other entry: dropped

  ArrayString campos{"codigo", "nome", "Razao", "FALTA", "cep", "FONE", "CODIGO"};
  ArrayString valores{"lixo"};
  rUTILvaloresCONTROLES("frmcliente", "fCliente", campos, valores);
  // NOME goes because its entry belongs to fContato, FALTA because no control has it, and FONE
  // because its sole entry is not saved. The names left take the registry's spelling, and the
  // repeated CODIGO is answered twice.
  EXPECT_EQ(campos, (ArrayString{"CODIGO", "RAZAO", "CEP", "CODIGO"}));
  EXPECT_EQ(valores, (ArrayString{"v:CODIGO", "v:RAZAO", "12.345-678", "v:CODIGO"}));
  ASSERT_EQ(campos.size(), valores.size());
}

TEST_F(Registro, FilledGridNeedsTwoDataRows) {
  const qint32 n = edicao("frmPedido", "ITENS", "fItens");
  // The grid starts with two rows, one of them fixed, which leaves one data row and is not enough.
  // A third row makes 3 - 1 = 2 and the grid counts as filled.
  auto* grade = new QTableWidget(2, 3, form.get());
  grade->setProperty("FixedRows", 1);  // titles kept as the first row
  RICsys[n].StringGRID = grade;

  EXPECT_FALSE(rUTILgradePREENCHIDA("frmPedido", "fItens"));  // one fixed, one data row
  grade->setRowCount(3);
  EXPECT_TRUE(rUTILgradePREENCHIDA("FRMPEDIDO", "Select * From FITENS"));
  // Both the form and the entry's target table must match; a filled grid registered under another
  // name is no answer.
  EXPECT_FALSE(rUTILgradePREENCHIDA("frmPedido", "fOutra"));
  EXPECT_FALSE(rUTILgradePREENCHIDA("frmOutro", "fItens"));

  // Titles in the header: every row is a data row.
  grade->setProperty("FixedRows", QVariant());
  grade->setRowCount(2);
  EXPECT_TRUE(rUTILgradePREENCHIDA("frmPedido", "fItens"));
  grade->setRowCount(1);
  EXPECT_FALSE(rUTILgradePREENCHIDA("frmPedido", "fItens"));
}

TEST_F(Catalogo, MenusButtonsRecordsAndTotals) {
  MENU_SYS m;
  m.Formulario = "frmCliente";
  m.MenuName = "MNCLIENTE";
  // The blank entry in front puts the real one at 1, so a search that simply answered 0 would
  // fail.
  MenuOPCOEs << MENU_SYS{} << m;
  EXPECT_EQ(rUTILindexMENU("frmCliente", "mnCliente"), 1);
  EXPECT_EQ(rUTILindexMENU("FRMCLIENTE", "mnCliente"), -1);  // the form name is exact

  RegOpcaoBotaoChamar b;
  b.Botao = "btCHAMAR";
  b.Formulario = "frmCliente";
  BotaoCHAMARsys << b;
  EXPECT_EQ(rUTILindexBOTAOchamar("BTCHAMAR", "frmcliente"), 0);
  // The button comes first and the form second; swapping them finds nothing.
  EXPECT_EQ(rUTILindexBOTAOchamar("frmCliente", "btCHAMAR"), -1);

  regRegistroATUAL r;
  r.Formulario = "frmPedido";
  RegistroATUALsys << regRegistroATUAL{} << r;
  EXPECT_EQ(rUTILindexREGISTROatual("FRMPEDIDO"), 1);

  // Neither a position nor the -1 of a failed search can be -7, so the value shows whether the
  // routine wrote to its argument at all. It does so when it adds a total and leaves it alone when
  // the form already has one.
  qint32 posicao = -7;
  rUTILnovoTOTAL("frmPedido", posicao);
  EXPECT_EQ(posicao, 0);
  ASSERT_EQ(TotalITENsSYS.size(), 1);
  EXPECT_EQ(TotalITENsSYS[0].Formulario, "frmPedido");
  EXPECT_EQ(TotalITENsSYS[0].TOTAL_DO_PEDIDO, 0);
  EXPECT_TRUE(TotalITENsSYS[0].CampoCHAVE.isEmpty());
  posicao = -7;
  rUTILnovoTOTAL("FRMPEDIDO", posicao);
  EXPECT_EQ(posicao, -7);  // already there: untouched
  EXPECT_EQ(TotalITENsSYS.size(), 1);
  EXPECT_EQ(rUTILindexTOTAL("frmpedido"), 0);
  EXPECT_EQ(rUTILindexTOTAL("frmOutro"), -1);
}

// A catalogue filled as the schema fills it: names upper-cased, columns parsed from the
// declaration texts, indexes named from their fields.
class CatalogoDEtextos : public SistemaTest {
protected:
  // Catalogued under a checksum name, its fields being too long to spell.
  const ArrayString longo{"NUM_NOTA", "TIPO_DOCUMENTO", "DATA"};

  // Declares fNota first and fCliente second, so the tests find them at 0 and 1, on servers 2 and
  // 1. Columns are separated by line breaks, and SITUACAO has an empty label on purpose.
  void SetUp() override {
    SistemaTest::SetUp();
    declarar("fNota", 2,
             "Nº da nota;NUM_NOTA;N;8;0;off;on;on;\r\nTipo do documento;TIPO_DOCUMENTO;C;2;0;\r\n"
             "Data;DATA;D;8;0;\r\n;SITUACAO;C;1;0;\r\nValor total;VALOR_TOTAL;N;12;2;",
             {{"TIPO_DOCUMENTO", "DATA"}, {"NUM_NOTA"}, {"SITUACAO"}, longo});
    declarar("fCliente", 1, "Código;CODIGO;N;6;0;\r\nRazão social;RAZAO;C;60;0;", {{"CODIGO"}});
  }
  void declarar(const QString& nome, qint32 servidor, const QString& colunas, const QList<ArrayString>& indices) {
    TabelasLIST t = tabelaCATALOGADA(rUTILmaiusculo(nome), colunas, servidor);
    // The indexes go in before the table joins TabelasSYS, in the order given, which is also the
    // order rListaINDICEs is expected to return.
    for (const ArrayString& campos : indices) rUTILaddINDICE(t.INDICES, campos, nome);
    TabelasSYS << t;
  }
};

TEST_F(CatalogoDEtextos, AnswersEveryLookup) {
  EXPECT_EQ(rUTILindexTABELA("FNOTA.FDB"), 0);
  EXPECT_EQ(rUTILindexTABELA("fNada"), -1);
  EXPECT_EQ(rUTILindexCAMPO(0, "tipo_documento"), 1);
  EXPECT_TRUE(rUTILcampoEXISTE("fNota", "SITUACAO"));

  EXPECT_EQ(rUTILservidorDAtabela("fNota"), 2);
  // The server is found from a plain name, from a name followed by a semicolon and an index, or
  // from a select statement; all three lead to fNota's server 2.
  EXPECT_EQ(rUTILservidorDAtabela("fNota;oNUM_NOTA"), 2);
  EXPECT_EQ(rUTILservidorDAtabela("select * from fnota where DATA > :D"), 2);
  EXPECT_EQ(rUTILservidorDAtabela("fCliente"), 1);
  // An unknown table answers 1, the same as fCliente, so this number does not prove that the table
  // exists.
  EXPECT_EQ(rUTILservidorDAtabela("fNada"), 1);

  QString label = "lixo";
  rUTILlabelDOcampo("fNota", "num_nota", label);
  EXPECT_EQ(label, "Nº da nota");
  rUTILlabelDOcampo("Select * From fNota", "SITUACAO", label);
  EXPECT_TRUE(label.isEmpty());  // declared without a label
  label = "lixo";
  rUTILlabelDOcampo("fNota", "NADA", label);
  EXPECT_TRUE(label.isEmpty());
  label = "lixo";
  rUTILlabelDOcampo("fNada", "DATA", label);
  EXPECT_TRUE(label.isEmpty());

  ArrayString labels;
  rUTILlabelsCAMPOs(TabelasSYS[1].CAMPOS, labels);
  EXPECT_EQ(labels, (ArrayString{"Código", "Razão social"}));
  rUTILlabelsCAMPOs2({}, labels);
  EXPECT_TRUE(labels.isEmpty());
  ArrayInteger tamanhos{99};
  rUTILtamanhosCAMPOs(TabelasSYS[0].CAMPOS, tamanhos);
  EXPECT_EQ(tamanhos, (ArrayInteger{8, 2, 8, 1, 12}));
}

TEST_F(CatalogoDEtextos, FieldsOfAnIndex) {
  // One lookup: the table as the caller writes it, the index name, and the fields expected, where
  // an empty list means that no index was recognised.
  struct Caso {
    const char* tabela;
    const char* indice;
    ArrayString campos;
  } casos[] = {
      {"fNota", "oTIPO_DOCUMENTO_DATA", {"TIPO_DOCUMENTO", "DATA"}},
      {"fNota", "FNOTA__ONUM_NOTA", {"NUM_NOTA"}},
      {"fNota", "onum_nota", {"NUM_NOTA"}},
      {"fNota", "oNumREGISTRO", {"NumREGISTRO"}},
      {"fNada", "oIdentificadorUNIVERSAL", {"IdentificadorUNIVERSAL"}},
      // Spelled out by its fields though catalogued under a checksum; a piece that
      // names no field is skipped.
      {"fNota", "oNUM_NOTA_TIPO_DOCUMENTO_DATA", {"NUM_NOTA", "TIPO_DOCUMENTO", "DATA"}},
      {"fNota", "oNUM_NOTA_X_TIPO_DOCUMENTO_DATA", {"NUM_NOTA", "TIPO_DOCUMENTO", "DATA"}},
      // Fields that exist but no index on them in this order.
      {"fNota", "oDATA_TIPO_DOCUMENTO", {}},
      {"fNota", "oVALOR_TOTAL", {}},
      {"fNota", "oNADA", {}},
      {"fNota", "", {}},
      {"fNada", "oCODIGO", {}},
      {"select NUM_NOTA from fNota", "oSITUACAO", {"SITUACAO"}},
  };
  // Field names contain underscores themselves, so "oTIPO_DOCUMENTO_DATA" must come apart as
  // TIPO_DOCUMENTO and DATA, not as three pieces. The junk entry makes the rows that expect
  // nothing prove that the list is cleared.
  for (const auto& c : casos) {
    ArrayString campos{"lixo"};
    rUTILcamposDOindice(campos, c.tabela, c.indice);
    EXPECT_EQ(campos, c.campos) << c.tabela << " " << c.indice;
  }
}

TEST_F(CatalogoDEtextos, IndexNamesOfATable) {
  ArrayString nomes{"lixo"};
  // The flag chooses between the bare index name and the one prefixed with its table, as in
  // "oNUM_NOTA" against "FNOTA__ONUM_NOTA".
  rListaINDICEs(nomes, "fNota", false);
  EXPECT_EQ(nomes, (ArrayString{"oTIPO_DOCUMENTO_DATA", "oNUM_NOTA", "oSITUACAO", rUTILnomeINDICE(longo)}));
  rListaINDICEs(nomes, "fnota", true);
  EXPECT_EQ(nomes, (ArrayString{rUTILnomeINDICEtabela("fNota", {"TIPO_DOCUMENTO", "DATA"}), "FNOTA__ONUM_NOTA",
                                "FNOTA__OSITUACAO", rUTILnomeINDICEtabela("fNota", longo)}));
  EXPECT_TRUE(boxes.requests().isEmpty());

  // A missing table empties the list and also shows one message box, whereas the known table above
  // raised none.
  rListaINDICEs(nomes, "fSumida", true);
  EXPECT_TRUE(nomes.isEmpty());
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].text.toStdString(),
            "A  TABELA  DO  SISTEMA  fSumida  NÃO  FOI  ENCONTRADA  EM  rListaINDICEs  em  util  "
            "...  VERIFIQUE  ...");
}

TEST_F(Catalogo, TextExportsByName) {
  // This search leaves the list alone, while rUTILindexFILEtxt adds the name when it is missing:
  // the next call gets 0, the first position of a still empty list.
  EXPECT_EQ(rUTILachaFILEtxt("fCliente"), -1);
  EXPECT_EQ(rUTILindexFILEtxt("fCliente"), 0);
  ArquivosTXTsys[0].TEXTO = "linhas";
  EXPECT_EQ(rUTILindexFILEtxt("fPedido"), 1);  // the former length
  EXPECT_EQ(rUTILindexFILEtxt("FCLIENTE"), 0);
  EXPECT_EQ(rUTILachaFILEtxt("fpedido"), 1);
  ASSERT_EQ(ArquivosTXTsys.size(), 2);
  EXPECT_EQ(ArquivosTXTsys[1].NomeFILEouTABELA, "fPedido");
  EXPECT_TRUE(ArquivosTXTsys[1].TEXTO.isEmpty());
}

TEST(ArraysEvariaveis, SmallRoutines) {
  QString r;
  rUTILterminarCOM("/dados/empresa", "/", r);
  EXPECT_EQ(r, "/dados/empresa/");
  rUTILterminarCOM("/dados/empresa/", "/", r);
  EXPECT_EQ(r, "/dados/empresa/");
  rUTILterminarCOM("C:\\Dados", "\\", r);
  EXPECT_EQ(r, "C:\\Dados\\");
  // The ending is compared without regard to case, so ".ini" already satisfies ".INI" and nothing
  // is appended.
  rUTILterminarCOM("arquivo.ini", ".INI", r);
  EXPECT_EQ(r, "arquivo.ini");
  rUTILterminarCOM("texto", "", r);
  EXPECT_EQ(r, "texto");

  // The characters of the second argument are stripped one after the other, not as a set: first
  // the leading blanks, then the zeros.
  rUTILtirarINICIO("  007 x", " 0", r);
  EXPECT_EQ(r, "7 x");
  rUTILtirarINICIO("00 7", " 0", r);
  EXPECT_EQ(r, " 7");  // a blank after the zeros stays
  rUTILtirarINICIO("", " 0", r);
  EXPECT_EQ(r, "");

  ArrayString valores{"lixo"};
  // The second list alternates names and values. The name "1" must match the fifth element and
  // give "X", not the value "1" that follows "A"; "z" has no pair and is skipped.
  rUTILvaloresDOSnomes({"b", "1", "z", "a"}, {"A", "1", "B", "2", "1", "X"}, valores);
  EXPECT_EQ(valores, (ArrayString{"2", "X", "1"}));

  // Sorting ignores case and accents: "ábaco" falls between "abacaxi" and "banana", where
  // comparing character codes would put it last.
  ArrayString lista{"banana", "Abacate", "ábaco", "Caju", "abacaxi"};
  rUTILordenar(lista);
  EXPECT_EQ(lista, (ArrayString{"Abacate", "abacaxi", "ábaco", "banana", "Caju"}));

  ArrayInteger inteiros{1, 2, 3};
  // Filling keeps the length of three, while setting two values below replaces the array by one of
  // length two.
  rUTILpreencherINTs(inteiros, 7);
  EXPECT_EQ(inteiros, (ArrayInteger{7, 7, 7}));
  rUTILsetARRAYint2(inteiros, {4, 5});
  EXPECT_EQ(inteiros, (ArrayInteger{4, 5}));
  ArrayParesINT pares(2);
  rUTILsetPARES(pares, 3, -1);
  EXPECT_EQ(pares, (ArrayParesINT{{3, -1}, {3, -1}}));

  qint32 a = 1, b = 2, c = 3;
  rUTILzerarINTs3(a, b, c);
  EXPECT_EQ(a + b + c, 0);
  double x = 1, y = 2, z = 3, w = 4;
  rUTILzerarREAIs4(x, y, z, w);
  EXPECT_EQ(x + y + z + w, 0);
  EXPECT_EQ(rUTILmaisUM2(1) + rUTILmaisUM3(1) + rUTILmaisDOIS(1), 7);
  qint32 n = 5;
  // The argument itself is changed and its new value returned, so both must read 7.
  EXPECT_EQ(rUTILincDOIS(n), 7);
  EXPECT_EQ(n, 7);
}
