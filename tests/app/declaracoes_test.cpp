// The table declarations of the schema form: counts, order, names and the columns the
// rest of the system relies on, read through the same parser and index-name rule the
// schema uses.
#include "app/declaracoestabelas.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "tests/support/firebird_fixture.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>

#include <gtest/gtest.h>

namespace {

ArrayInfoField colunas(const DeclaracaoTABELA& d) {
  ArrayInfoField campos;
  rUTILlerCAMPOsDEF(d.Campos.join(QStringLiteral("\r\n")), campos);
  return campos;
}

const DeclaracaoTABELA& declaracao(const char* tabela) {
  const DeclaracaoTABELA* d = rDeclaracaoTABELA(QString::fromLatin1(tabela));
  if (!d) throw std::runtime_error(std::string("no declaration of ") + tabela);
  return *d;
}

const InfoField* coluna(const ArrayInfoField& campos, const char* nome) {
  for (const InfoField& f : campos)
    if (f.Campo == QLatin1String(nome)) return &f;
  return nullptr;
}

std::string txt(const QString& s) { return s.toStdString(); }

}  // namespace

// The declarations come in groups of the schema form's pages; each group starts with a
// known table and holds a known number of tables, parsed columns and forced tables.
TEST(DeclaracoesTABELAs, CountsPerGroupFromTheParsedColumns) {
  struct Grupo {
    const char* primeira;
    int tabelas, colunas, forcadas;
  } grupos[] = {
      {"fColor", 33, 446, 13},   {"fOrca", 15, 425, 15}, {"fNota", 20, 370, 9},
      {"fAgencia", 26, 192, 25}, {"fOrcaC", 17, 548, 2}, {"faBanco", 19, 479, 2},
  };
  const QList<DeclaracaoTABELA>& todas = rDeclaracoesTABELAs();
  ASSERT_EQ(todas.size(), 130);
  qsizetype n = 0;
  int totalCOLUNAS = 0, totalFORCADAS = 0, linhasINDICE = 0;
  for (const Grupo& g : grupos) {
    SCOPED_TRACE(g.primeira);
    EXPECT_EQ(todas[n].NOMEdaTABELAsys, QLatin1String(g.primeira));
    int ncolunas = 0, nforcadas = 0;
    for (int i = 0; i < g.tabelas; ++i, ++n) {
      const DeclaracaoTABELA& d = todas[n];
      const ArrayInfoField campos = colunas(d);
      // One column per line, in line order.
      ASSERT_EQ(campos.size(), d.Campos.size()) << txt(d.NOMEdaTABELAsys);
      for (qsizetype c = 0; c < campos.size(); ++c)
        EXPECT_EQ(campos[c].Campo, rUTILmaiusculo(d.Campos[c].section(';', 1, 1)).trimmed()) << txt(d.Campos[c]);
      ncolunas += campos.size();
      nforcadas += d.ForceCREATE;
      linhasINDICE += d.Indices.size();
    }
    EXPECT_EQ(ncolunas, g.colunas);
    EXPECT_EQ(nforcadas, g.forcadas);
    totalCOLUNAS += ncolunas;
    totalFORCADAS += nforcadas;
  }
  EXPECT_EQ(totalCOLUNAS, 2460);
  EXPECT_EQ(totalFORCADAS, 66);
  // The company's number among them, and the product suppliers' code the product form
  // keeps its supplier rows by.
  EXPECT_EQ(linhasINDICE, 187);
}

TEST(DeclaracoesTABELAs, CatalogueOrderAndDeclarationNames) {
  const QList<DeclaracaoTABELA>& todas = rDeclaracoesTABELAs();
  EXPECT_EQ(rUTILmaiusculo(todas.first().NOMEdaTABELAsys), "FCOLOR");
  EXPECT_EQ(rUTILmaiusculo(todas.last().NOMEdaTABELAsys), "FCODIGOF");
  QSet<QString> catalogo;
  for (const DeclaracaoTABELA& d : todas) {
    ASSERT_TRUE(d.NOMEdaTABELAsys.startsWith('f')) << txt(d.NOMEdaTABELAsys);
    EXPECT_EQ(d.Nome, QStringLiteral("iof") + d.NOMEdaTABELAsys.mid(1));
    EXPECT_TRUE(d.NOMEdaTABELAusuario.isEmpty() && d.RegistrosPREcadastrados.isEmpty() && d.TRIGGERs.isEmpty())
        << txt(d.NOMEdaTABELAsys);
    // Only the staff's net pay, once kept without decimals, and the quote number of the
    // tables that once kept it as a number have their types forced.
    static const QStringList numeroORCAMENTO{"fOrca", "fPedi", "fReceber", "fSubRECEBER", "fSubPAGAR"};
    const QStringList forcados = d.NOMEdaTABELAsys == QLatin1String("fPessoas") ? QStringList{QStringLiteral("LIQUIDO")}
                                 : numeroORCAMENTO.contains(d.NOMEdaTABELAsys)
                                     ? QStringList{QStringLiteral("ORCAMENTO")}
                                     : QStringList{};
    EXPECT_EQ(d.FORCEnewTIPO, forcados) << txt(d.NOMEdaTABELAsys);
    EXPECT_FALSE(catalogo.contains(rUTILmaiusculo(d.NOMEdaTABELAsys))) << txt(d.NOMEdaTABELAsys);
    catalogo << rUTILmaiusculo(d.NOMEdaTABELAsys);
  }
  EXPECT_EQ(rDeclaracaoTABELA("FCLIENTE"), rDeclaracaoTABELA("fCliente"));
  ASSERT_NE(rDeclaracaoTABELA("fCliente"), nullptr);
  EXPECT_EQ(rDeclaracaoTABELA("fCliente")->Nome, "iofCliente");
  EXPECT_EQ(rDeclaracaoTABELA("fNada"), nullptr);
}

// Field names become unquoted column names: plain identifiers of at most 31 characters,
// never repeated within a table nor clashing with the two system columns every table
// gets; every field an index line names is declared.
TEST(DeclaracoesTABELAs, FieldNamesArePlainDistinctAndCoverTheIndexes) {
  const QRegularExpression identificador(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
  for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs()) {
    SCOPED_TRACE(txt(d.NOMEdaTABELAsys));
    QSet<QString> nomes{QStringLiteral("NUMREGISTRO"), QStringLiteral("IDENTIFICADORUNIVERSAL")};
    for (const InfoField& f : colunas(d)) {
      EXPECT_TRUE(identificador.match(f.Campo).hasMatch()) << txt(f.Campo);
      EXPECT_LE(f.Campo.size(), 31) << txt(f.Campo);
      EXPECT_FALSE(nomes.contains(f.Campo)) << txt(f.Campo);
      nomes << f.Campo;
    }
    for (const QString& linha : d.Indices)
      for (const QString& campo : linha.split(';', Qt::SkipEmptyParts))
        EXPECT_TRUE(nomes.contains(rUTILmaiusculo(campo))) << txt(linha);
  }
}

// Every declared index and the two system indexes of each table, named by the schema's
// table-qualified rule: index names are shared by the whole database, so they must be
// distinct, and they are kept to 24 characters.
TEST(DeclaracoesTABELAs, TableQualifiedIndexNamesAreDistinctAndShort) {
  QSet<QString> nomes;
  int total = 0;
  for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs()) {
    QList<ArrayString> indices{{QStringLiteral("NumREGISTRO")}, {QStringLiteral("IdentificadorUNIVERSAL")}};
    for (const QString& linha : d.Indices) indices << linha.split(';', Qt::SkipEmptyParts);
    for (const ArrayString& campos : indices) {
      const QString nome = rUTILnomeINDICEtabela(d.NOMEdaTABELAsys, campos);
      SCOPED_TRACE(txt(d.NOMEdaTABELAsys + QLatin1Char(' ') + campos.join(';')));
      EXPECT_FALSE(nome.isEmpty());
      EXPECT_LE(nome.size(), 24) << txt(nome);
      EXPECT_FALSE(nomes.contains(nome)) << txt(nome);
      nomes << nome;
      ++total;
    }
  }
  EXPECT_EQ(total, 447);
  EXPECT_EQ(nomes.size(), 447);
}

// Columns other screens and the login depend on, and the oddities kept as declared.
TEST(DeclaracoesTABELAs, ColumnsTheSystemReliesOn) {
  struct Caso {
    const char* tabela;
    const char* campo;
    char tipo;
    int tamanho, decimais;
  } casos[] = {
      {"fEmpresa", "MENRODAPE", 'M', 21, 0},
      {"fIOrca", "DESCRICAO", 'C', 512, 0},
      {"fOrca", "ORCAMENTO", 'C', 10, 0},
      {"fIOrca", "ORCAMENTO", 'C', 10, 0},
      {"fSIOrca", "MOEDA", 'N', 9, 6},
      // Wide enough for the codes the fiscal screens write ("5.102").
      {"fCodigoF", "CF_OP", 'C', 5, 0},
      // What the stock triggers write into a movement and read from a product.
      {"fMovProd", "STATUS", 'C', 12, 0},
      {"fMovProd", "DATAHORA", 'C', 17, 0},
      {"fMovProd", "TELASYS", 'C', 20, 0},
      {"fMovProd", "NUM_EMPRESA", 'N', 10, 0},
      {"fProduto", "QMENUESTOQUE", 'C', 20, 0},
      {"fProduto", "USUARIO", 'C', 30, 0},
      {"fProduto", "NUM_EMPRESA", 'N', 10, 0},
      {"fOrca", "TOTAL_DA_NOTA", 'C', 12, 2},
      // Wide enough for the salted hash the login stores.
      {"fSenha", "SENHA", 'C', 128, 0},
      {"fSenha", "CONFIRMASENHA", 'C', 128, 0},
      {"fEmpresa", "SENHAMASTER", 'C', 128, 0},
      {"fEmpresa", "SENHAMASTEROK", 'C', 128, 0},
      {"fEmpresa", "SENHA", 'C', 40, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tabela) + "." + c.campo);
    const ArrayInfoField campos = colunas(declaracao(c.tabela));
    const InfoField* f = coluna(campos, c.campo);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Tipo, QLatin1Char(c.tipo));
    EXPECT_EQ(f->Tamanho, c.tamanho);
    EXPECT_EQ(f->Decimais, c.decimais);
  }
  EXPECT_EQ(colunas(declaracao("fEmpresa")).size(), 71);

  // Text columns declared with decimals (9 tables) and columns without a label (8).
  int tabelasTEXTOdecimais = 0, semROTULO = 0;
  for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs()) {
    bool textoDECIMAIS = false;
    for (const InfoField& f : colunas(d)) {
      textoDECIMAIS = textoDECIMAIS || (f.Tipo == QLatin1Char('C') && f.Decimais > 0);
      semROTULO += f.LabelField.isEmpty();
    }
    tabelasTEXTOdecimais += textoDECIMAIS;
  }
  EXPECT_EQ(tabelasTEXTOdecimais, 9);
  EXPECT_EQ(semROTULO, 8);

  // Callers elsewhere look for what is not declared here and must cope without it.
  EXPECT_EQ(coluna(colunas(declaracao("fCfgFisc")), "NUM_PRODUTO"), nullptr);
  EXPECT_TRUE(declaracao("fCfgFisc").Indices.isEmpty());
  EXPECT_EQ(coluna(colunas(declaracao("fMovProd")), "NOTA"), nullptr);
  EXPECT_EQ(coluna(colunas(declaracao("fEmpresa")), "MESMOSCADASTROSTODAS"), nullptr);
}

// Firebird itself judges the names: every table and field name used unquoted as a column
// name of one statement. A reserved word or an over-long name fails the statement.
class NomesNoFIREBIRD : public FirebirdTest {};

TEST_F(NomesNoFIREBIRD, TableAndFieldNamesAreNoReservedWords) {
  QStringList nomes;
  QSet<QString> vistos;
  const auto juntar = [&](const QString& nome) {
    if (!vistos.contains(nome)) nomes << nome;
    vistos << nome;
  };
  for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs()) {
    juntar(rUTILmaiusculo(d.NOMEdaTABELAsys));
    for (const InfoField& f : colunas(d)) juntar(f.Campo);
  }
  ASSERT_GT(nomes.size(), 500);
  const auto consulta = [](const QStringList& lista) {
    QString sql = QStringLiteral("SELECT ");
    for (const QString& n : lista) sql += QStringLiteral("0 AS ") + n + QStringLiteral(", ");
    sql.chop(2);
    return sql + QStringLiteral(" FROM RDB$DATABASE");
  };
  QSqlQuery q(base.db());
  EXPECT_TRUE(q.exec(consulta(nomes))) << txt(q.lastError().text());
  // The statement does catch a reserved word.
  EXPECT_FALSE(q.exec(consulta({QStringLiteral("CODIGO"), QStringLiteral("USER")})));
}
