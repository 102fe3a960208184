// Tables of a database made before they had the columns the screens now use (the
// instalment grids', the address parts, the supplier's product code, the receivable's
// note): the start adds and widens them, and the rows stay.
#include "tests/app/esquema_fixture.h"

#include "app/declaracoestabelas.h"
#include "core/estado/fechar.h"

namespace {

class EsquemaParcelasTest : public EsquemaTest {
protected:
  // Server 1 and the test's connection on a new, empty database file.
  void SetUp() override {
    EsquemaTest::SetUp();
    if (HasFatalFailure()) return;
    bancoVAZIO();
  }
  // Length in characters of a text column, or its type and scale; "<nenhuma>" when absent.
  QString coluna(const QString& tabela, const QString& campo) const {
    return linhas(QStringLiteral("SELECT F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, 0), F.RDB$FIELD_SCALE "
                                 "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
                                 "RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '%1' AND RF.RDB$FIELD_NAME = '%2'")
                      .arg(tabela, campo))
        .value(0, QStringLiteral("<nenhuma>"));
  }
};

}  // namespace

TEST_F(EsquemaParcelasTest, InstalmentColumnsReachAnExistingDatabaseWithItsRowsKept) {
  for (const QString& s : ddlTABELA(QStringLiteral("FRECEBER"), QStringLiteral("PEDIDO NUMERIC(10,0), VALOR "
                                                                               "NUMERIC(14,2), PARCELA VARCHAR(12)")))
    sql(s);
  for (const char* t : {"FSUBRECEBER", "FSUBPAGAR"})
    for (const QString& s :
         ddlTABELA(QString::fromLatin1(t), QStringLiteral("PEDIDO NUMERIC(10,0), VALOR NUMERIC(14,2), NEGOCIADO "
                                                          "VARCHAR(1), DESCONTADO VARCHAR(1)")))
      sql(s);
  sql(QStringLiteral("INSERT INTO FRECEBER (PEDIDO, VALOR, PARCELA) VALUES (57, 100, '57-1')"));
  sql(QStringLiteral("INSERT INTO FSUBRECEBER (PEDIDO, VALOR, NEGOCIADO) VALUES (57, 60, 'S')"));
  sql(QStringLiteral("INSERT INTO FSUBPAGAR (PEDIDO, VALOR, DESCONTADO) VALUES (58, 40, 'N')"));
  listar({QStringLiteral("fReceber"), QStringLiteral("fSubRECEBER"), QStringLiteral("fSubPAGAR")});
  partida();
  partida();

  for (const char* c : {"TAXAS", "PERDATAXAS"})
    EXPECT_NE(coluna(QStringLiteral("FRECEBER"), QString::fromLatin1(c)), "<nenhuma>") << c;
  struct Caso {
    const char* campo;
    const char* tipo;
  };
  const Caso casos[] = {{"NOME_EMISSOR", "37|70|0"}, {"NUM_BANCO", "37|10|0"}, {"NOME_DO_BANCO", "37|25|0"},
                        {"NUM_AGENCIA", "37|10|0"},  {"CONTA", "37|20|0"},     {"NUM_CHEQUE", "37|12|0"},
                        {"DEPOSITADO", "37|30|0"},   {"NEGOCIADO", "37|30|0"}, {"DESCONTADO", "37|30|0"}};
  for (const char* t : {"FSUBRECEBER", "FSUBPAGAR"})
    for (const Caso& c : casos)
      EXPECT_EQ(coluna(QString::fromLatin1(t), QString::fromLatin1(c.campo)), QString::fromLatin1(c.tipo))
          << t << "." << c.campo;
  EXPECT_NE(coluna(QStringLiteral("FSUBPAGAR"), QStringLiteral("ITEM")), "<nenhuma>");

  EXPECT_EQ(linhas(QStringLiteral("SELECT PEDIDO, VALOR, PARCELA FROM FRECEBER")), QStringList{"57|100|57-1"});
  EXPECT_EQ(linhas(QStringLiteral("SELECT PEDIDO, VALOR, TRIM(NEGOCIADO) FROM FSUBRECEBER")), QStringList{"57|60|S"});
  EXPECT_EQ(linhas(QStringLiteral("SELECT PEDIDO, VALOR, TRIM(DESCONTADO) FROM FSUBPAGAR")), QStringList{"58|40|N"});
  // A widened column takes the longer texts the sub-item grids write.
  sql(QStringLiteral("UPDATE FSUBPAGAR SET NEGOCIADO = 'NEGOCIADO COM O BANCO EM 10/03'"));
}

// The client's addresses also take the client's branch whole: its 12 characters widen to
// the client's 40.
TEST_F(EsquemaParcelasTest, AddressSupplierAndNoteColumnsReachAnExistingDatabaseWithItsRowsKept) {
  for (const char* t : {"FENDFISC", "FENDCOBR", "FENDENTR"})
    for (const QString& s : ddlTABELA(QString::fromLatin1(t),
                                      QStringLiteral("NUM_CLIENTE NUMERIC(8,0), RUA VARCHAR(60), FILIAL VARCHAR(12)")))
      sql(s);
  for (const QString& s :
       ddlTABELA(QStringLiteral("FFORNEPR"), QStringLiteral("CODIGO VARCHAR(24), PRECO NUMERIC(9,2)")))
    sql(s);
  for (const QString& s :
       ddlTABELA(QStringLiteral("FRECEBER"), QStringLiteral("PEDIDO NUMERIC(10,0), PARCELA VARCHAR(12)")))
    sql(s);
  sql(QStringLiteral("INSERT INTO FENDFISC (NUM_CLIENTE, RUA, FILIAL) VALUES (5, 'RUA A, 10', 'MATRIZ')"));
  sql(QStringLiteral("INSERT INTO FFORNEPR (CODIGO, PRECO) VALUES ('C1', 6.5)"));
  sql(QStringLiteral("INSERT INTO FRECEBER (PEDIDO, PARCELA) VALUES (57, '57-1')"));
  listar({QStringLiteral("fEndFisc"), QStringLiteral("fEndCobr"), QStringLiteral("fEndEntr"),
          QStringLiteral("fFornePR"), QStringLiteral("fReceber")});
  partida();
  partida();

  for (const char* t : {"FENDFISC", "FENDCOBR", "FENDENTR"}) {
    EXPECT_NE(coluna(QString::fromLatin1(t), QStringLiteral("SORUA")), "<nenhuma>") << t;
    EXPECT_EQ(coluna(QString::fromLatin1(t), QStringLiteral("NUMERO")), "37|9|0") << t;
    EXPECT_EQ(coluna(QString::fromLatin1(t), QStringLiteral("COMPLEMENTO")), "37|21|0") << t;
  }
  EXPECT_EQ(coluna(QStringLiteral("FFORNEPR"), QStringLiteral("COD_FORNECEDOR")), "37|24|0");
  EXPECT_NE(coluna(QStringLiteral("FRECEBER"), QStringLiteral("NOTA")), "<nenhuma>");

  EXPECT_EQ(coluna(QStringLiteral("FENDFISC"), QStringLiteral("FILIAL")), "37|40|0");
  EXPECT_EQ(linhas(QStringLiteral("SELECT NUM_CLIENTE, RUA, FILIAL FROM FENDFISC")), QStringList{"5|RUA A, 10|MATRIZ"});
  sql(QStringLiteral("UPDATE FENDFISC SET FILIAL = '0001 MATRIZ CAMPINAS CENTROX'"));
  EXPECT_EQ(linhas(QStringLiteral("SELECT CODIGO, PRECO FROM FFORNEPR")), QStringList{"C1|6.5"});
  EXPECT_EQ(linhas(QStringLiteral("SELECT PEDIDO, PARCELA FROM FRECEBER")), QStringList{"57|57-1"});
}

// The payables an order generates name their source in a column of their own: a
// database made before it gets it at the start, empty, with its rows kept.
TEST_F(EsquemaParcelasTest, ThePayablesSourceColumnReachesAnExistingDatabaseWithItsRowsKept) {
  for (const QString& s : ddlTABELA(QStringLiteral("FPAGAR"), QStringLiteral("PEDIDO VARCHAR(10), TIPO_DOCUMENTO "
                                                                             "VARCHAR(9), VALOR NUMERIC(12,2)")))
    sql(s);
  sql(QStringLiteral("INSERT INTO FPAGAR (PEDIDO, TIPO_DOCUMENTO, VALOR) VALUES ('57', 'C', 200)"));
  listar({QStringLiteral("fPagar")});
  partida();
  partida();

  EXPECT_EQ(coluna(QStringLiteral("FPAGAR"), QStringLiteral("IDENTIFICADORORIGEM")), "37|100|0");
  EXPECT_EQ(linhas(QStringLiteral("SELECT PEDIDO, TIPO_DOCUMENTO, VALOR, COALESCE(IDENTIFICADORORIGEM, '<vazia>') FROM "
                                  "FPAGAR")),
            QStringList{"57|C|200|<vazia>"});
}

// Columns that a save copies a wider value into, widened in an existing database: the
// rights' user name (its indexes with it), the phones of the staff register's driver and
// crew lists and of the order's crew rows, the order's user in its instalments and the
// payable's name in its sub-payments. The rows stay, and take the whole value afterwards.
TEST_F(EsquemaParcelasTest, ColumnsASaveCopiesAWiderValueIntoReachAnExistingDatabase) {
  const struct {
    const char* tabela;
    const char* campo;
    int antes, depois;
  } casos[] = {
      {"FISENHA", "USUARIO", 30, 50},     {"FMOTORISTA", "FONE", 23, 36},      {"FMOTORISTA", "CELULAR", 23, 36},
      {"FEQUIPE", "FONE", 23, 36},        {"FEQUIPE", "CELULAR", 23, 36},      {"FOPERADORPEDI", "FONE", 23, 60},
      {"FMOTORISTAPEDI", "FONE", 23, 60}, {"FEQUIPEMONTAPED", "FONE", 23, 60}, {"FEQUIPEDESMONTAPED", "FONE", 23, 60},
      {"FRECEBER", "USUARIO", 20, 30},    {"FSUBPAGAR", "RAZ_SOCIAL", 70, 90}};
  QMap<QString, QStringList> colunas;
  for (const auto& c : casos)
    colunas[QString::fromLatin1(c.tabela)] << QStringLiteral("%1 VARCHAR(%2)").arg(c.campo).arg(c.antes);
  for (auto t = colunas.cbegin(); t != colunas.cend(); ++t)
    for (const QString& s : ddlTABELA(t.key(), t.value().join(QStringLiteral(", ")))) sql(s);
  sql(QStringLiteral("ALTER TABLE FISENHA ADD MENU VARCHAR(120)"));
  sql(QStringLiteral("CREATE INDEX %1 ON FISENHA (USUARIO, MENU)")
          .arg(rUTILnomeINDICEtabela(QStringLiteral("FISENHA"), {QStringLiteral("Usuario"), QStringLiteral("Menu")})));
  sql(QStringLiteral("CREATE INDEX %1 ON FISENHA (USUARIO)")
          .arg(rUTILnomeINDICEtabela(QStringLiteral("FISENHA"), {QStringLiteral("Usuario")})));
  for (const auto& c : casos)
    sql(QStringLiteral("INSERT INTO %1 (%2) VALUES ('%3')").arg(c.tabela, c.campo, QString(c.antes, u'A')));
  listar({QStringLiteral("fISenha"), QStringLiteral("fMotorista"), QStringLiteral("fEquipe"),
          QStringLiteral("fOperadorPEDI"), QStringLiteral("fMotoristaPEDI"), QStringLiteral("fEquipeMONTAped"),
          QStringLiteral("fEquipeDESMONTAped"), QStringLiteral("fReceber"), QStringLiteral("fSubPAGAR")});
  partida();
  partida();

  for (const auto& c : casos) {
    const QString tabela = QString::fromLatin1(c.tabela), campo = QString::fromLatin1(c.campo);
    SCOPED_TRACE(c.tabela + std::string(".") + c.campo);
    EXPECT_EQ(coluna(tabela, campo), QStringLiteral("37|%1|0").arg(c.depois));
    const QString antigo = QString(c.antes, u'A'), inteiro = QString(c.depois, u'B');
    EXPECT_EQ(linhas(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(campo, tabela)), QStringList{antigo});
    sql(QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %2 = '%4'").arg(tabela, campo, inteiro, antigo));
    EXPECT_EQ(linhas(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(campo, tabela)),
              QStringList{inteiro});
  }
  // The rights are found by the whole name through the widened index.
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FISENHA WHERE USUARIO = '%1'").arg(QString(50, u'B'))),
            QStringList{"1"});
}
