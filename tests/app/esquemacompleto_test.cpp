// The whole schema of the 130 declarations on a fresh embedded Firebird database: the
// forced tables of a bare installation, and every table over the starts that create,
// mark and cache it.
#include "tests/app/esquema_fixture.h"

#include "app/declaracoestabelas.h"
#include "core/catalogo/camposdef.h"
#include "core/estado/fechar.h"
#include "core/arquivos/inifiles.h"
#include "data/comandosql.h"
#include "data/estoque.h"

#include <QFileInfo>

namespace {

class EsquemaCompletoTest : public EsquemaTest {
protected:
  // Server 1 and the test's connection on a new, empty database file.
  void SetUp() override {
    EsquemaTest::SetUp();
    if (HasFatalFailure()) return;
    bancoVAZIO();
  }
  QStringList tabelasDObanco() const {
    return linhas(
        QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1"));
  }
  // Records read so far by server 1's connection.
  static qint64 leituras() {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.exec(
        QStringLiteral("SELECT R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS A JOIN "
                       "MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = "
                       "CURRENT_CONNECTION"));
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  QString contar(const QString& sql) const { return linhas(sql).value(0); }
  // Type, subtype, length in characters, precision and scale of a column.
  QString tipo(const QString& tabela, const QString& campo) const {
    return linhas(
               QStringLiteral(
                   "SELECT F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$CHARACTER_LENGTH, 0), "
                   "COALESCE(F.RDB$FIELD_PRECISION, 0), F.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS "
                   "F "
                   "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '%1' AND "
                   "RF.RDB$FIELD_NAME = '%2'")
                   .arg(tabela, campo))
        .value(0, QStringLiteral("<nenhuma>"));
  }
  static QStringList nomesFORCADOs(bool SoFORCADOs) {
    QStringList r;
    for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs())
      if (!SoFORCADOs || d.ForceCREATE) r << d.NOMEdaTABELAsys.toUpper();
    r.sort();
    return r;
  }
};

}  // namespace

// A bare installation (only the system menu enabled): V2DB.MI names no table, and the
// start creates exactly the tables every installation needs.
TEST_F(EsquemaCompletoTest, BareInstallationHasTheForcedTables) {
  TabelasPORmenuSYS.clear();
  QFile::setPermissions(DirSYS + QStringLiteral("V2DB.MI"), QFile::ReadOwner | QFile::WriteOwner);
  ASSERT_TRUE(QFile::remove(DirSYS + QStringLiteral("V2DB.MI")));
  {
    QFile menus(DirSYS + QStringLiteral("V2MENU.MI"));
    ASSERT_TRUE(menus.open(QIODevice::WriteOnly | QIODevice::Truncate));
    menus.write("MenuSYS\\==\\");
  }
  partida();
  QString v2db;
  rUTILlerTXT(DirSYS + QStringLiteral("V2DB.MI"), v2db);
  EXPECT_EQ(v2db, "IOTABLESSYS\\==\\");
  const QStringList tabelas = tabelasDObanco();
  EXPECT_EQ(tabelas.size(), 66);
  EXPECT_EQ(tabelas, nomesFORCADOs(true));
  for (const char* t : {"FAUTOCOD", "FEMPRESA", "FSENHA", "FISENHA", "FORCA", "FPEDI", "FIPEDI"})
    EXPECT_TRUE(tabelas.contains(QString::fromLatin1(t))) << t;
  EXPECT_FALSE(tabelas.contains(QStringLiteral("FPRODUTO")));
  EXPECT_FALSE(tabelas.contains(QStringLiteral("FCLIENTE")));
}

// Every table named in V2DB.MI: the first start creates the whole schema and restarts
// once, the second marks the tables, the third fills the caches, and the fourth does no
// database work and asks for no restart. The catalogue then gives back every declaration.
TEST_F(EsquemaCompletoTest, WholeSchemaOverFourStarts) {
  listar(nomesFORCADOs(false));
  partida();
  EXPECT_EQ(fim.started.size(), 1);
  EXPECT_EQ(tabelasDObanco(), nomesFORCADOs(false));
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R ON "
                                  "R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE R.RDB$SYSTEM_FLAG = 0")),
            "2720");
  // Indexes named by the rule (TABLE__name); the primary keys Firebird names RDB$PRIMARYn.
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0 AND "
                                  "RDB$INDEX_NAME CONTAINING '__' AND RDB$INDEX_NAME NOT STARTING WITH 'RDB$'")),
            "448");
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0 AND "
                                  "RDB$GENERATOR_NAME STARTING WITH 'GEN_'")),
            "130");
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$SYSTEM_FLAG = 0 AND "
                                  "RDB$TRIGGER_NAME STARTING WITH 'TRI_'")),
            "130");
  EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'FEMPRESA'")),
            "73");
  EXPECT_EQ(tipo(QStringLiteral("FEMPRESA"), QStringLiteral("MENRODAPE")), "261|1|0|0|0");
  EXPECT_EQ(tipo(QStringLiteral("FIORCA"), QStringLiteral("DESCRICAO")), "37|0|512|0|0");
  EXPECT_EQ(tipo(QStringLiteral("FORCA"), QStringLiteral("ORCAMENTO")), "37|0|10|0|0");
  EXPECT_EQ(tipo(QStringLiteral("FIORCA"), QStringLiteral("ORCAMENTO")), "37|0|10|0|0");
  EXPECT_EQ(tipo(QStringLiteral("FSIORCA"), QStringLiteral("MOEDA")), "16|1|0|17|-6");

  partida();
  EXPECT_EQ(fim.started.size(), 1);
  for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs())
    EXPECT_TRUE(QFileInfo::exists(DirSTRUCTsys + d.NOMEdaTABELAsys + QStringLiteral(".STC"))) << qPrintable(d.Nome);

  partida();
  EXPECT_EQ(fim.started.size(), 1);
  EXPECT_EQ(cache("CAMPOS.INI", QStringLiteral("fEmpresa"), QStringLiteral("MENRODAPE")), "S");
  EXPECT_EQ(cache("INDICES.INI", QStringLiteral("fCodigoF"), QStringLiteral("FCODIGOF__ONUMREGISTRO")), "S");

  // The fourth start neither writes nor reads a record on the server's connection.
  rLimparCOMANDOsREGISTRADOs();
  const qint64 base = leituras(), vazio = leituras() - base;
  const qint64 antes = leituras();
  partida();
  EXPECT_EQ(leituras() - antes, vazio);
  EXPECT_EQ(fim.started.size(), 1);
  EXPECT_EQ(rComandosREGISTRADOs(), QStringList());

  // The catalogue's entries rebuilt as declarations read back to the same entries.
  ASSERT_EQ(TabelasSYS.size(), 130);
  const auto igual = [](const InfoField& a, const InfoField& b) {
    return a.LabelField == b.LabelField && a.Campo == b.Campo && a.Tipo == b.Tipo && a.Tamanho == b.Tamanho &&
           a.Decimais == b.Decimais && a.Vou_Editar == b.Vou_Editar && a.Campo_Existe == b.Campo_Existe &&
           a.IsChar == b.IsChar;
  };
  IniciouSYS = 0;
  for (const TabelasLIST& entrada : QList<TabelasLIST>(TabelasSYS)) {
    TioTable t;
    t.rGetTableSYS(entrada.Tabela);
    ArrayInfoField lidos;
    rUTILlerCAMPOsDEF(t.Campos().join(QString()), lidos);
    ASSERT_EQ(lidos.size(), entrada.CAMPOS.size()) << qPrintable(entrada.Tabela);
    for (qsizetype i = 0; i < lidos.size(); ++i)
      EXPECT_TRUE(igual(lidos[i], entrada.CAMPOS[i])) << qPrintable(entrada.Tabela + u'.' + entrada.CAMPOS[i].Campo);
    EXPECT_EQ(t.Indices().size(), entrada.INDICES.size()) << qPrintable(entrada.Tabela);
  }
  IniciouSYS = SistemaRODANDO;
}

// A database made before the stock columns were declared: a movement table with a status
// of 6 characters and no time stamp, screen or company, a product table without the
// columns its triggers read, fiscal codes of 4 characters. One start adds and widens what
// the stock objects write, keeping the rows; the stock objects can then be made, and an
// 'ENTRADA' movement and a code "5.102" are stored.
TEST_F(EsquemaCompletoTest, StockColumnsReachAnExistingDatabaseWithItsRowsKept) {
  for (const QString& s : ddlTABELA(QStringLiteral("FMOVPROD"),
                                    QStringLiteral("STATUS VARCHAR(6), CODIGO VARCHAR(24), QUANTIDADE NUMERIC(12,3)")))
    sql(s);
  for (const QString& s :
       ddlTABELA(QStringLiteral("FCODIGOF"), QStringLiteral("CF_OP VARCHAR(4), NATUREZA_DA_OPERACAO VARCHAR(30)")))
    sql(s);
  sql(QStringLiteral("INSERT INTO FMOVPROD (STATUS, CODIGO, QUANTIDADE) VALUES ('SAIDA', 'A1', 2)"));
  sql(QStringLiteral("INSERT INTO FCODIGOF (CF_OP, NATUREZA_DA_OPERACAO) VALUES ('5102', 'VENDA')"));
  listar({QStringLiteral("fMovProd"), QStringLiteral("fCodigoF"), QStringLiteral("fProduto"),
          QStringLiteral("fItensPR"), QStringLiteral("fPrecoPR")});
  partida();
  partida();

  EXPECT_EQ(tipo(QStringLiteral("FMOVPROD"), QStringLiteral("STATUS")), "37|0|12|0|0");
  EXPECT_EQ(tipo(QStringLiteral("FMOVPROD"), QStringLiteral("DATAHORA")), "37|0|17|0|0");
  EXPECT_EQ(tipo(QStringLiteral("FMOVPROD"), QStringLiteral("TELASYS")), "37|0|20|0|0");
  EXPECT_NE(tipo(QStringLiteral("FMOVPROD"), QStringLiteral("NUM_EMPRESA")), "<nenhuma>");
  EXPECT_EQ(tipo(QStringLiteral("FCODIGOF"), QStringLiteral("CF_OP")), "37|0|5|0|0");
  for (const char* c : {"QMENUESTOQUE", "USUARIO", "NUM_EMPRESA"})
    EXPECT_NE(tipo(QStringLiteral("FPRODUTO"), QString::fromLatin1(c)), "<nenhuma>") << c;
  EXPECT_EQ(linhas(QStringLiteral("SELECT TRIM(STATUS), CODIGO FROM FMOVPROD")), QStringList{"SAIDA|A1"});
  EXPECT_EQ(linhas(QStringLiteral("SELECT CF_OP FROM FCODIGOF")), QStringList{"5102"});

  ASSERT_TRUE(rCriarOBJETOsESTOQUE(1));
  sql(
      QStringLiteral("INSERT INTO FPRODUTO (NUM_PRODUTO, CODIGO, GRUPO, QUANTIDADE, QMENUESTOQUE, NUM_EMPRESA) "
                     "VALUES (1, 'A1', 'G', 5, 'PRODUTOS', 1)"));
  sql(QStringLiteral("INSERT INTO FMOVPROD (STATUS, CODIGO, QUANTIDADE) VALUES ('ENTRADA', 'A1', 3)"));
  EXPECT_EQ(linhas(QStringLiteral("SELECT QUANTIDADE FROM FPRODUTO WHERE CODIGO = 'A1'")).value(0).toDouble(), 8.0);
  EXPECT_EQ(linhas(QStringLiteral("SELECT TRIM(STATUS) || '|' || TRIM(TELASYS) || '|' || NUM_EMPRESA FROM FMOVPROD "
                                  "WHERE STATUS = 'CADASTRO'")),
            QStringList{"CADASTRO|PRODUTOS|1"});
  sql(QStringLiteral("INSERT INTO FCODIGOF (CF_OP, NATUREZA_DA_OPERACAO) VALUES ('5.102', 'VENDA')"));
}
