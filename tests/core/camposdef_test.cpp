/*
 * Checks the parser that turns semicolon-separated text into column definitions, and the masks,
 * index lists and table catalogue built on them. A group holds label, name, type, size and
 * decimals, then up to four optional items; since nothing marks its end, the parser must recognise
 * where the next group starts. Most parsing tests go through ler, while tests of what is preserved
 * call the library on arrays they prepared. The last test fills TabelasSYS from the example
 * declarations, queries it, and writes the columns back as text to be parsed again.
 */
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "tests/core/declaracoes_exemplo.h"
#include "tests/support/ambiente.h"
#include "tests/support/fixture.h"

#include <gtest/gtest.h>

namespace {

// Starts from an empty array, so what the tests see comes from the text alone and not from
// elements that were there before.
ArrayInfoField ler(const QString& texto) {
  ArrayInfoField campos;
  rUTILlerCAMPOsDEF(texto, campos);
  return campos;
}

}  // namespace

TEST(DefinicaoCAMPOs, OneGroupFillsEveryMember) {
  const ArrayInfoField c = ler("Nome  do  cliente;NOME;c;40;0;");
  ASSERT_EQ(c.size(), 1);
  EXPECT_EQ(c[0].LabelField, "Nome  do  cliente");
  EXPECT_EQ(c[0].Campo, "NOME");
  EXPECT_EQ(c[0].Tipo, QChar('C'));
  EXPECT_EQ(c[0].Tamanho, 40);
  EXPECT_EQ(c[0].Decimais, 0);
  // A text column gets one "c" for each character of its size, here 40, after the ">" sign.
  EXPECT_EQ(c[0].Mascara, ">" + QString(40, 'c') + ";0; ");
  // With the optional items absent, a column is editable and exists but has no automatic code.
  EXPECT_TRUE(c[0].Vou_Editar);
  EXPECT_TRUE(c[0].Campo_Existe);
  EXPECT_FALSE(c[0].AutoCodigo);
  EXPECT_TRUE(c[0].IsChar.isEmpty());

  // Labels keep their case and blanks but lose characters outside the valid set;
  // names and the extra item are upper-cased.
  const ArrayInfoField r = ler("Razão social: (*);razao;C;10;0;;;;abc");
  ASSERT_EQ(r.size(), 1);
  // The colon and the asterisk are dropped, while the accent, the blanks and the parentheses stay.
  EXPECT_EQ(r[0].LabelField, "Razão social ()");
  EXPECT_EQ(r[0].Campo, "RAZAO");
  // The extra item is the ninth. The three empty items before it hold the places of the flags,
  // which keep their defaults.
  EXPECT_EQ(r[0].IsChar, "ABC");
  EXPECT_TRUE(r[0].Vou_Editar);
}

TEST(DefinicaoCAMPOs, FlagsAreTrueOnlyForOn) {
  struct Caso {
    const char* texto;
    // Expected values of the sixth, seventh and eighth items. The first two are true when missing
    // or empty, the third is false; any other text counts as true only if it is "on", in whatever
    // case and with blanks around it.
    bool editar, existe, auto_;
  } casos[] = {
      {"A;F;C;10;0;", true, true, false},           {"A;F;C;10;0", true, true, false},
      {"A;F;C;10;0;off;", false, true, false},      {"A;F;C;10;0;on;off;on", true, false, true},
      {"A;F;C;10;0; On ;ON;oN;", true, true, true}, {"A;F;C;10;0;N;X;S;", false, false, false},
      {"A;F;C;10;0;X", false, true, false},         {"A;F;C;10;0;;off;", true, false, false},
  };
  for (const auto& c : casos) {
    const ArrayInfoField f = ler(c.texto);
    ASSERT_EQ(f.size(), 1) << c.texto;
    EXPECT_EQ(f[0].Vou_Editar, c.editar) << c.texto;
    EXPECT_EQ(f[0].Campo_Existe, c.existe) << c.texto;
    EXPECT_EQ(f[0].AutoCodigo, c.auto_) << c.texto;
  }
}

TEST(DefinicaoCAMPOs, GroupsEndWhereTheNextOneStarts) {
  // Lines of a list, joined by CR LF.
  ArrayInfoField c = ler("Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;off;on;on;\r\nNome;NOME;C;30;0;");
  ASSERT_EQ(c.size(), 2);
  EXPECT_EQ(c[0].LabelField, "Nº do FUNCIONARIO");
  EXPECT_FALSE(c[0].Vou_Editar);
  EXPECT_TRUE(c[0].Campo_Existe);
  EXPECT_TRUE(c[0].AutoCodigo);
  // Eight places: "#" for the first and seven nines, grouped in threes from the right.
  EXPECT_EQ(c[0].Mascara, "#9 999 999;0; ");
  EXPECT_EQ(c[1].Campo, "NOME");
  EXPECT_TRUE(c[1].Vou_Editar);
  EXPECT_FALSE(c[1].AutoCodigo);

  // The one-letter type two items after the next label ends the first group.
  c = ler("Desconto;DESCONTO;N;9;2;Acrescimo;ACRESCIMO;N;9;2;");
  ASSERT_EQ(c.size(), 2);
  EXPECT_EQ(c[0].Campo, "DESCONTO");
  EXPECT_TRUE(c[0].IsChar.isEmpty());
  EXPECT_TRUE(c[0].Vou_Editar);
  EXPECT_EQ(c[1].LabelField, "Acrescimo");
  // The size includes the decimals: 9 with 2 leaves seven places before the comma.
  EXPECT_EQ(c[1].Mascara, "# 999 999,00;0; ");

  // Empty labels are kept: the empty item after a group opens the next one.
  c =
      ler("Serie  da  nota;SerieNFe;C;9;0;\r\n;Paga_ICMS;C;1;0;\r\n;Paga_IPI;C;1;0;\r\n"
          "GetPRECOsenha;GetPRECOsenha;C;1;0;");
  ASSERT_EQ(c.size(), 4);
  // The label item here is just the line break, which is no valid label character, so nothing is
  // left of it.
  EXPECT_EQ(c[1].LabelField, "");
  EXPECT_EQ(c[1].Campo, "PAGA_ICMS");
  EXPECT_EQ(c[2].LabelField, "");
  EXPECT_EQ(c[2].Campo, "PAGA_IPI");
  EXPECT_EQ(c[3].Campo, "GETPRECOSENHA");
  EXPECT_TRUE(ler(";Paga_ICMS;C;1;0;").value(0).LabelField.isEmpty());

  // A line without its final ";" runs into the next one.
  EXPECT_THROW(ler("Cnpj;CGC_CPF;C;20;0\r\nFone;FONE;C;20;0;"), EConvertError);
}

TEST(DefinicaoCAMPOs, NonIntegerSizeRaises) {
  // Size and decimals must each be a whole integer: trailing letters are not ignored, and an empty
  // item is not taken as zero.
  EXPECT_THROW(ler("A;F;C;10a;0;"), EConvertError);
  EXPECT_THROW(ler("A;F;C;10;x;"), EConvertError);
  EXPECT_THROW(ler("A;F;C;;0;"), EConvertError);
  // The look-ahead reads the decimals of what looks like the next group.
  EXPECT_THROW(ler("A;F;C;10;0;B;G;N;5;zz;"), EConvertError);
}

TEST(DefinicaoCAMPOs, ShapesTheSystemNeverPassesEndSafely) {
  EXPECT_TRUE(ler("").isEmpty());
  EXPECT_TRUE(ler(";;;;;;;;;;;;;;;;;;").isEmpty());  // no progress: stops
  EXPECT_TRUE(ler("A;F;C;10").isEmpty());            // too few items for a group
  // Four extra items go to the optional slots; the two left after are no group.
  const ArrayInfoField c = ler("A;F;C;10;0;X;Y;Z;W;P;Q");
  ASSERT_EQ(c.size(), 1);
  EXPECT_FALSE(c[0].Vou_Editar);
  EXPECT_FALSE(c[0].Campo_Existe);
  EXPECT_FALSE(c[0].AutoCodigo);
  // X, Y and Z fill the three flags, each as off, and W becomes the extra item.
  EXPECT_EQ(c[0].IsChar, "W");
  // P, Q, R and S are four items, one short of the five a group needs, so they are ignored.
  EXPECT_EQ(ler("A;F;C;10;0;X;Y;Z;W;P;Q;R;S").size(), 1);
  EXPECT_EQ(ler("A;F;C;10;0;X;Y;Z;W;P;Q;C;1;0").size(), 2);  // five left: a group
  // A group with no type letter is read as such.
  EXPECT_TRUE(ler("A;F;;10;0;").value(0).Tipo.isNull());
}

TEST(DefinicaoCAMPOs, ArrayIsResizedNotCleared) {
  // The array shrinks from five elements to two. The parser does not write Topo and Canto, so
  // positions set beforehand survive a new reading.
  ArrayInfoField campos(5);
  campos[0].Topo = 7;
  campos[0].Canto = 3;
  campos[1].Topo = 9;
  rUTILlerCAMPOsDEF("A;A;C;1;0;B;B;N;2;0;", campos);
  ASSERT_EQ(campos.size(), 2);
  EXPECT_EQ(campos[0].Topo, 7);
  EXPECT_EQ(campos[0].Canto, 3);
  EXPECT_EQ(campos[1].Campo, "B");
}

TEST(DefinicaoCAMPOs, RealDeclarationsParseColumnByColumn) {
  for (const DeclaracaoEXEMPLO& d : DeclaracoesEXEMPLO) {
    // The whole declaration is parsed at once, while the expected values come from each line split
    // on its own. A group boundary set wrongly therefore shows up as a shifted column or a
    // different count.
    const ArrayInfoField campos = ler(d.linhas.join("\r\n"));
    ASSERT_EQ(campos.size(), d.linhas.size()) << d.tabela;
    for (qsizetype i = 0; i < d.linhas.size(); ++i) {
      const QStringList it = d.linhas[i].split(';');
      const InfoField& f = campos[i];
      SCOPED_TRACE(d.linhas[i].toStdString());
      EXPECT_EQ(f.LabelField, rUTILsoCHARsVALIDOs(it[0]));
      EXPECT_EQ(f.Campo, rUTILmaiusculo(it[1]));
      EXPECT_EQ(f.Tipo, it[2].toUpper()[0]);
      EXPECT_EQ(f.Tamanho, it[3].toInt());
      EXPECT_EQ(f.Decimais, it[4].toInt());
      // The sizes count the empty item that a final ";" leaves: "A;F;C;10;0;" splits into 6 items,
      // so 7, 8 and 9 items mean one, two and three flags.
      EXPECT_EQ(f.Vou_Editar, it.size() < 7 || it[5].isEmpty() || it[5].toUpper() == "ON");
      EXPECT_EQ(f.Campo_Existe, it.size() < 8 || it[6].isEmpty() || it[6].toUpper() == "ON");
      EXPECT_EQ(f.AutoCodigo, it.size() >= 9 && it[7].toUpper() == "ON");
      EXPECT_EQ(f.Mascara, rUTILmascaraEDICAOcaseUP(f.Campo, it[2], f.Tamanho, f.Decimais));
    }
  }
  const ArrayInfoField empresa = ler(DeclaracoesEXEMPLO[1].linhas.join("\r\n"));
  // The double blanks and the blank at the end are kept; labels are not trimmed.
  EXPECT_EQ(empresa[5].LabelField, "Desconto  %  maximo ");
  EXPECT_EQ(empresa[70].Tipo, QChar('M'));
  EXPECT_TRUE(empresa[70].Mascara.isEmpty());
}

TEST(MascarasEDICAO, DefaultMaskByTypeSizeAndDecimals) {
  struct Caso {
    const char* tipo;
    qint32 tamanho, decimais;
    // For type N the size includes the decimals: 12 with 3 gives nine places before the comma,
    // "#99 999 999,000", and 2 with 2 leaves none, ",00". A single place is "9" without the "#".
    // Types without a mask give an empty text.
    const char* mascara;
  } casos[] = {
      {"C", 5, 0, ">ccccc;0; "},
      {"c", 3, 0, ">ccc;0; "},
      {"D", 8, 0, "99/99/99;1; "},
      {"N", 1, 0, "9;0; "},
      {"N", 2, 2, ",00;0; "},
      {"N", 3, 0, "#99;0; "},
      {"N", 4, 0, "# 999;0; "},
      {"N", 8, 0, "#9 999 999;0; "},
      {"n", 9, 2, "# 999 999,00;0; "},
      {"N", 12, 2, "# 999 999 999,00;0; "},
      {"N", 12, 3, "#99 999 999,000;0; "},
      {"N", 0, 0, ";0; "},
      {"M", 10, 0, ""},
      {"G", 9, 0, ""},
      {"B", 9, 0, ""},
      {"", 9, 0, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(rUTILmascaraEDICAOcaseUP("QUALQUER", c.tipo, c.tamanho, c.decimais), c.mascara)
        << c.tipo << c.tamanho << "," << c.decimais;
  // With false as first argument the mask opens with "<" instead of the ">" given by the caseUP
  // form.
  EXPECT_EQ(rUTILmascaraEDICAO(false, "X", "C", 5, 0), "<ccccc;0; ");
  EXPECT_EQ(rUTILmascaraCAMPO("N", 9, 2), "# 999 999,00;0; ");
}

using MascarasNOMEADAS = SistemaTest;

// By type and size "placa" would get "#9 999 999", so the result shows that the name is looked up
// first, without regard to case.
TEST_F(MascarasNOMEADAS, NamedMaskWinsOverTheType) {
  // The start-up rows: ("F?O?N?E", ...), ("F?A?X", ...), (C?G?C_C?P?F, ...), ("PLACA", ...).
  EXPECT_EQ(rUTILmascaraEDICAOcaseUP("placa", "N", 8, 0), "aaa-9999");
  // Names are compared exactly, the "?" being no wildcard.
  EXPECT_EQ(rUTILmascaraEDICAOcaseUP("FONE", "C", 3, 0), ">ccc;0; ");
  EXPECT_EQ(rUTILmascaraEDICAOcaseUP("f?o?n?e", "C", 3, 0), "99 9999-9999");
  const ArrayInfoField c = ler("Placa;Placa;C;8;0;");
  // The parser uses the same lookup, so a named column does not get the usual row of "c" either.
  EXPECT_EQ(c.value(0).Mascara, "aaa-9999");
}

TEST(DefinicaoCAMPOs, SingleItemsAsSplit) {
  const QString t = " Nome ; nome ;C;40;2;ON";
  // Single items come back exactly as split, with blanks and case kept, unlike the names that the
  // full parser upper-cases. An item that is not there gives an empty text.
  EXPECT_EQ(rUTILprimeiroITEM(t), " Nome ");
  EXPECT_EQ(rUTILsegundoITEM(t), " nome ");
  EXPECT_EQ(rUTILterceiroITEM(t), "C");
  EXPECT_EQ(rUTILquartoITEM(t), "40");
  EXPECT_EQ(rUTILquintoITEM(t), "2");
  EXPECT_EQ(rUTILquintoITEM("A;B"), "");
}

TEST(DefinicaoCAMPOs, CopyingAndInsertingLeaveMaskAndPlaceAlone) {
  InfoField alvo;
  alvo.Mascara = "m";
  alvo.Topo = 4;
  alvo.Canto = 5;
  rUTILlerCAMPOdef("Valor;VALOR;n;12;2;off", alvo);
  EXPECT_EQ(alvo.Campo, "VALOR");
  EXPECT_FALSE(alvo.Vou_Editar);
  EXPECT_EQ(alvo.Mascara, "m");
  EXPECT_EQ(alvo.Topo, 4);
  EXPECT_EQ(alvo.Canto, 5);
  rUTILlerCAMPOdef("", alvo);  // no group: nothing changes
  EXPECT_EQ(alvo.Campo, "VALOR");

  const ArrayInfoField origem = ler("A;A;C;1;0;B;B;C;2;0;C;C;C;3;0;");
  ArrayInfoField destino(1);
  destino[0].Mascara = "fica";
  // Copies from index 1 on, so origem[1] lands in destino[0] and the array becomes 3 - 1 = 2 long.
  rUTILcopiarCAMPOsDE(origem, destino, 1);
  ASSERT_EQ(destino.size(), 2);
  EXPECT_EQ(destino[0].Campo, "B");
  EXPECT_EQ(destino[0].Mascara, "fica");
  EXPECT_EQ(destino[1].Tamanho, 3);
  // The source column has a mask, but masks are not copied: existing elements keep theirs and new
  // ones start empty.
  EXPECT_TRUE(destino[1].Mascara.isEmpty());
  // A start equal to the size or beyond it leaves an empty array rather than a negative length.
  rUTILcopiarCAMPOsDE(origem, destino, 3);
  EXPECT_TRUE(destino.isEmpty());
  rUTILcopiarCAMPOsDE(origem, destino, 9);
  EXPECT_TRUE(destino.isEmpty());
  rUTILcopiarCAMPOs(origem, destino);
  EXPECT_EQ(destino.size(), 3);

  ArrayInfoField grade = ler("Nome;NOME;C;30;0;Valor;VALOR;N;9;2;");
  rUTILinserirCAMPO(grade, "Item;Item;n;9;0", 0);
  ASSERT_EQ(grade.size(), 3);
  EXPECT_EQ(grade[0].Campo, "ITEM");
  // Inserting parses the definition without making a mask, so the caller has to set one if it is
  // needed.
  EXPECT_TRUE(grade[0].Mascara.isEmpty());
  EXPECT_EQ(grade[1].Campo, "NOME");
  EXPECT_EQ(grade[2].Campo, "VALOR");
  rUTILinserirCAMPO(grade, "..;CheckBOX;C;2;0", 99);  // past the end: appended
  EXPECT_EQ(grade.last().Campo, "CHECKBOX");

  rUTILaddCAMPOvazio(grade);
  EXPECT_EQ(grade.size(), 5);
  // The opposite of a parsed group, where missing flags mean editable and existing.
  EXPECT_FALSE(grade.last().Vou_Editar);
  EXPECT_FALSE(grade.last().Campo_Existe);
  EXPECT_TRUE(grade.last().Campo.isEmpty());
}

TEST(DefinicaoCAMPOs, IndexArrays) {
  ArrayInfoIndex origem;
  rUTILaddINDICE(origem, {"CODIGO"}, "fCliente");
  rUTILaddINDICE(origem, {"GRUPO", "CODIGO"}, "fCliente");
  ArrayInfoIndex destino(5);
  rUTILcopiarINDICEs(origem, destino);
  // The five elements made beforehand are cut down to the two of the source.
  ASSERT_EQ(destino.size(), 2);
  EXPECT_EQ(destino[1].CAMPOs, (ArrayString{"GRUPO", "CODIGO"}));
  // The short name is "o" followed by the fields joined with "_"; the long one puts the table and
  // "__" before it and is all upper case.
  EXPECT_EQ(destino[1].NOME_DO_INDICE_SEM_TABELA, "oGRUPO_CODIGO");
  EXPECT_EQ(destino[1].NOME_DO_INDICE_COM_TABELA, "FCLIENTE__OGRUPO_CODIGO");
  ArrayInfoIndex tamanho;
  // Takes over the number of entries but not their content.
  rUTILtamanhoINDICEs(tamanho, origem);
  EXPECT_EQ(tamanho.size(), 2);
  EXPECT_TRUE(tamanho[0].CAMPOs.isEmpty());
}

// The catalogue as the schema fills it: one entry per declaration, parsed from its text.
using CatalogoDECLARADO = SistemaTest;

TEST_F(CatalogoDECLARADO, ColumnFactsAndDefinitionsRoundTrip) {
  for (const DeclaracaoEXEMPLO& d : DeclaracoesEXEMPLO)
    TabelasSYS << tabelaCATALOGADA(rUTILmaiusculo(d.tabela), d.linhas.join("\r\n"));
  EXPECT_EQ(rUTILtipoDoCAMPO("fOrca", "desconto"), "N");
  EXPECT_EQ(rUTILdecimaisCAMPO("fOrca", "DESCONTO"), 2);
  // The table is found by a file name too, with its extension and in another case.
  EXPECT_EQ(rUTILtamanhoCAMPO(rUTILindexTABELA("forca.fdb"), "Valor_Total"), 14);
  EXPECT_EQ(rUTILtipoDoCAMPO("fEmpresa", "MenRODAPE"), "M");
  EXPECT_EQ(rUTILtipoDoCAMPO("fOrca", "NADA"), "");
  // Two system columns are answered even for an unknown table or the index -1; any other unknown
  // column gives an empty type and size 0.
  EXPECT_EQ(rUTILtipoDoCAMPO("fNada", "NUMEROdoITEMsys"), "N");
  EXPECT_EQ(rUTILtipoDoCAMPO("fOrca", "IdentificadorUNIVERSAL"), "C");
  EXPECT_EQ(rUTILdecimaisCAMPO("fNada", "DESCONTO"), 0);
  EXPECT_EQ(rUTILtamanhoCAMPO(-1, "NUMEROdoITEMsys"), 9);
  EXPECT_EQ(rUTILtamanhoCAMPO(0, "IdentificadorUNIVERSAL"), 40);
  EXPECT_EQ(rUTILtamanhoCAMPO(0, "NADA"), 0);

  // Every column written back as a definition text parses to the same column.
  for (const DeclaracaoEXEMPLO& d : DeclaracoesEXEMPLO) {
    ArrayString defs;
    rUTILcamposDEFtabela(defs, d.tabela);
    // Joined with nothing in between, so each definition must end with its own ";" or it would run
    // into the next label.
    const ArrayInfoField lidos = ler(defs.join(QString()));
    const TabelasLIST& t = TabelasSYS[rUTILindexTABELA(d.tabela)];
    ASSERT_EQ(lidos.size(), t.CAMPOS.size()) << d.tabela;
    for (qsizetype i = 0; i < lidos.size(); ++i) {
      EXPECT_EQ(lidos[i].LabelField, t.CAMPOS[i].LabelField);
      EXPECT_EQ(lidos[i].Campo, t.CAMPOS[i].Campo);
      EXPECT_EQ(lidos[i].Tipo, t.CAMPOS[i].Tipo);
      EXPECT_EQ(lidos[i].Tamanho, t.CAMPOS[i].Tamanho);
    }
  }
}
