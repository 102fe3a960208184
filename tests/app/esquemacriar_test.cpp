// Schema creation and changes through the data module's generators and the SQL
// services, against real embedded Firebird files.
#include "tests/app/esquema_fixture.h"

#include "app/declaracoestabelas.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/fechar.h"

#include <QFileInfo>

namespace {

class EsquemaCriarTest : public EsquemaTest {
protected:
  static DeclaracaoTABELA real(const char* nome) {
    const DeclaracaoTABELA* d = rDeclaracaoTABELA(QString::fromLatin1(nome));
    DeclaracaoTABELA r = d ? *d : DeclaracaoTABELA{};
    r.ForceCREATE = true;
    return r;
  }
  QStringList tabelas(const QSqlDatabase& banco) const {
    QSqlQuery q(banco);
    q.exec(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"));
    QStringList r;
    while (q.next()) r << q.value(0).toString();
    return r;
  }
  // Length and scale of a column as the database describes it.
  QString coluna(const QString& tabela, const QString& campo) const {
    const QStringList r = linhas(
        QStringLiteral(
            "SELECT F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS RF JOIN "
            "RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '%1' AND "
            "RF.RDB$FIELD_NAME = '%2'")
            .arg(tabela, campo));
    return r.value(0, QStringLiteral("<nenhuma>"));
  }
  void marcarSTC(const QString& tabela) const {
    QDir().mkpath(DirSTRUCTsys);
    QFile(DirSTRUCTsys + tabela + QStringLiteral(".STC")).open(QIODevice::WriteOnly);
  }
  QStringList ColunasCLIENTE = {QStringLiteral("Nº;NUM_CLIENTE;N;8;0;"), QStringLiteral("Razão;RAZ_SOCIAL;C;60;0;"),
                                QStringLiteral("Cnpj;CGC_CPF;C;20;0;")};
};

}  // namespace

// A new table: created on the first start (restart asked), marked on the second, and
// its caches filled on the third; with "NotCREATE.STC" nothing is created.
TEST_F(EsquemaCriarTest, ThreeStartsOfANewTable) {
  const QList<DeclaracaoTABELA> declaracoes = {real("fEmpresa"), real("fConfig")};
  QFile(DirSTRUCTsys + QStringLiteral("NotCREATE.STC")).open(QIODevice::WriteOnly);
  iniciar(declaracoes);
  EXPECT_FALSE(tabelas(db()).contains(QStringLiteral("FEMPRESA")));
  EXPECT_FALSE(ReiniciarSYS);
  QFile::remove(DirSTRUCTsys + QStringLiteral("NotCREATE.STC"));

  iniciar(declaracoes);
  EXPECT_TRUE(ReiniciarSYS);
  EXPECT_TRUE(tabelas(db()).contains(QStringLiteral("FEMPRESA")));
  EXPECT_TRUE(tabelas(db()).contains(QStringLiteral("FCONFIG")));
  EXPECT_FALSE(QFileInfo::exists(DirSTRUCTsys + QStringLiteral("fEmpresa.STC")));
  // The start-up restarts the program once the schema changed.
  if (ReiniciarSYS) rUTILreiniciarSISTEMA();
  EXPECT_EQ(fim.started.size(), 1);
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  IniciouSYS = SistemaRODANDO;

  iniciar(declaracoes);
  EXPECT_FALSE(ReiniciarSYS);
  EXPECT_TRUE(QFileInfo::exists(DirSTRUCTsys + QStringLiteral("fEmpresa.STC")));
  EXPECT_FALSE(QFileInfo::exists(DirTRABsys + QStringLiteral("CAMPOS.INI")));

  iniciar(declaracoes);
  EXPECT_FALSE(ReiniciarSYS);
  EXPECT_EQ(cache("CAMPOS.INI", QStringLiteral("fEmpresa"), QStringLiteral("RAZ_SOCIAL")), "S");
  EXPECT_EQ(cache("TAMANHO.INI", QStringLiteral("fEmpresa"), QStringLiteral("RAZ_SOCIAL")), "90");
  EXPECT_EQ(cache("INDICES.INI", QStringLiteral("fEmpresa"), QStringLiteral("FEMPRESA__ONUMREGISTRO")), "S");
  EXPECT_EQ(cache("CAMPOS.INI", QStringLiteral("fConfig"), QStringLiteral("CONFIGURACAO")), "S");
}

// A missing column is added with a restart, and found on the next start.
TEST_F(EsquemaCriarTest, MissingColumnIsAdded) {
  marcarSTC(QStringLiteral("fCliente"));
  const QList<DeclaracaoTABELA> d = {
      declaracao(QStringLiteral("fCliente"), ColunasCLIENTE + QStringList{QStringLiteral("Fone;FONE;C;32;0;")})};
  iniciar(d);
  EXPECT_TRUE(ReiniciarSYS);
  EXPECT_EQ(coluna(QStringLiteral("FCLIENTE"), QStringLiteral("FONE")), "37|32|0");
  EXPECT_EQ(cache("CAMPOS.INI", QStringLiteral("fCliente"), QStringLiteral("FONE")), "");
  iniciar(d);
  EXPECT_FALSE(ReiniciarSYS);
  EXPECT_EQ(cache("CAMPOS.INI", QStringLiteral("fCliente"), QStringLiteral("FONE")), "S");
  EXPECT_EQ(cache("INDICES.INI", QStringLiteral("fCliente"), QStringLiteral("FCLIENTE__O19415")), "S");
}

// Tables with short names ("D", a name that looks like an extension) get their declared
// columns and indexes like any other.
TEST_F(EsquemaCriarTest, ShortTableNamesGetTheirDeclaredColumns) {
  const QStringList colunas = {QStringLiteral("Codigo;CODIGO;C;10;0;"), QStringLiteral("Valor;VALOR;N;12;2;")};
  QList<DeclaracaoTABELA> d;
  for (const char* t : {"D", "F", "DB", "SQL"}) d << declaracao(QString::fromLatin1(t), colunas, {"CODIGO"});
  iniciar(d);
  for (const char* t : {"D", "F", "DB", "SQL"}) {
    SCOPED_TRACE(t);
    const QString tabela = QString::fromLatin1(t);
    ASSERT_GE(rUTILindexTABELA(tabela), 0);
    EXPECT_EQ(TabelasSYS[rUTILindexTABELA(tabela)].Tabela, tabela);
    EXPECT_EQ(coluna(tabela, QStringLiteral("CODIGO")), "37|10|0");
    EXPECT_EQ(coluna(tabela, QStringLiteral("VALOR")).section(u'|', 2), "-4");
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = '%1'")
                         .arg(rUTILnomeINDICEtabela(tabela, {QStringLiteral("CODIGO")}))),
              QStringList{"1"});
  }
}

// Several servers: a missing table is made on each; a failure on one skips the rest.
TEST_F(EsquemaCriarTest, SeveralServers) {
  QTemporaryDir outra;
  const QString segunda = outra.filePath(QStringLiteral("dois.fdb"));
  ASSERT_TRUE(QFile::copy(baseMODELO(), segunda));
  QFile::setPermissions(segunda, QFile::ReadOwner | QFile::WriteOwner);
  ServidoresSYS.append(ServidoresSYS[1]);
  ServidoresSYS[2].DataBASEname = segunda;
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(2, &erro)) << erro.toStdString();
  VariosSERVIDOREsSYS = true;

  iniciar({real("fConfig")});
  EXPECT_TRUE(tabelas(db()).contains(QStringLiteral("FCONFIG")));
  EXPECT_TRUE(tabelas(rConexaoSERVIDOR(2)).contains(QStringLiteral("FCONFIG")));

  // fEmpresa cannot be made on server 1 (its generator is there already): not on 2 either.
  sql(QStringLiteral("CREATE GENERATOR GEN_FEMPRESA"));
  iniciar({real("fEmpresa")});
  EXPECT_FALSE(tabelas(db()).contains(QStringLiteral("FEMPRESA")));
  EXPECT_FALSE(tabelas(rConexaoSERVIDOR(2)).contains(QStringLiteral("FEMPRESA")));
  VariosSERVIDOREsSYS = false;
}

// Forced types: the database's own type change where it can, else a new column with the
// values converted; a restart after the change, nothing on the next start.
TEST_F(EsquemaCriarTest, ForcedTypesKeepTheValues) {
  sql(QStringLiteral("ALTER TABLE FCLIENTE ADD VALOR INTEGER"));
  sql(QStringLiteral("ALTER TABLE FCLIENTE ADD CODIGO VARCHAR(10)"));
  sql(QStringLiteral("ALTER TABLE FCLIENTE ADD QUANDO TIMESTAMP"));
  sql(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, VALOR, CODIGO) VALUES (1, 7, '12')"));
  sql(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, VALOR, CODIGO) VALUES (2, NULL, 'abc')"));
  marcarSTC(QStringLiteral("fCliente"));
  DeclaracaoTABELA d =
      declaracao(QStringLiteral("fCliente"), ColunasCLIENTE + QStringList{QStringLiteral("Valor;VALOR;N;12;2;"),
                                                                          QStringLiteral("Codigo;CODIGO;N;8;0;"),
                                                                          QStringLiteral("Quando;QUANDO;D;8;0;")});
  d.FORCEnewTIPO = {QStringLiteral("VALOR"), QStringLiteral("CODIGO_DE_BARRA"), QStringLiteral("QUANDO")};
  iniciar({d});
  ticks(4);
  EXPECT_EQ(fim.started.size(), 1);
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  IniciouSYS = SistemaRODANDO;
  EXPECT_EQ(coluna(QStringLiteral("FCLIENTE"), QStringLiteral("VALOR")).section(u'|', 2), "-4");
  EXPECT_EQ(coluna(QStringLiteral("FCLIENTE"), QStringLiteral("CODIGO")).section(u'|', 0, 0), "8");
  EXPECT_EQ(coluna(QStringLiteral("FCLIENTE"), QStringLiteral("QUANDO")).section(u'|', 0, 0), "35");
  EXPECT_EQ(
      linhas(QStringLiteral("SELECT NUM_CLIENTE, COALESCE(VALOR, -1), CODIGO FROM FCLIENTE ORDER BY NUM_CLIENTE")),
      QStringList({"1|7|12", "2|-1|0"}));
  const QString secao = QStringLiteral("TIPOSESTAOOKFCLIENTE");
  for (const char* c : {"VALOR", "CODIGO", "QUANDO"})
    EXPECT_EQ(cache("CAMPOS.INI", secao, QString::fromLatin1(c)), "S") << c;

  iniciar({d});
  ticks(4);
  EXPECT_EQ(fim.started.size(), 1);
}

// Quote numbers once stored as numbers become text with every number kept, so that
// lettered copies ("120-A") fit in the quote and its order and receivables.
TEST_F(EsquemaCriarTest, NumericQuoteNumbersBecomeText) {
  sql(QStringLiteral("CREATE TABLE FORCA (NUMREGISTRO INTEGER, ORCAMENTO NUMERIC(10,0))"));
  sql(QStringLiteral("INSERT INTO FORCA (NUMREGISTRO, ORCAMENTO) VALUES (1, 120)"));
  sql(QStringLiteral("INSERT INTO FORCA (NUMREGISTRO, ORCAMENTO) VALUES (2, 7)"));
  marcarSTC(QStringLiteral("fOrca"));
  iniciar({real("fOrca")});
  ticks(4);
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  IniciouSYS = SistemaRODANDO;
  // CHAR or VARCHAR of 10.
  const QString c = coluna(QStringLiteral("FORCA"), QStringLiteral("ORCAMENTO"));
  EXPECT_TRUE(c.startsWith(QStringLiteral("14|10")) || c.startsWith(QStringLiteral("37|10"))) << c.toStdString();
  EXPECT_EQ(linhas(QStringLiteral("SELECT TRIM(ORCAMENTO) FROM FORCA ORDER BY NUMREGISTRO")),
            QStringList({"120", "7"}));
  sql(QStringLiteral("INSERT INTO FORCA (NUMREGISTRO, ORCAMENTO) VALUES (3, '120-A')"));
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FORCA WHERE ORCAMENTO = '120-A'")), QStringList({"1"}));
}
