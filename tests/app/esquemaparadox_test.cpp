// The schema pass on a Paradox main server: its tables made in the store of its data
// folder (with the rows of an older installation's table files), marked, checked and
// given the columns their declarations gain, rows kept.
#include "tests/app/esquema_fixture.h"

#include "app/declaracoestabelas.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/fechar.h"
#include "tests/support/logcapturado.h"
#include "tests/support/tabelapx.h"

#include <QDir>
#include <QFileInfo>

namespace {

class EsquemaPARADOX : public EsquemaTest {
protected:
  // Server 1 a Paradox server of the data folder "dados/"; no Firebird at all.
  void SetUp() override {
    SistemaTest::SetUp();
    if (HasFatalFailure()) return;
    pasta = DirSYS + QStringLiteral("dados/");
    servidoresPARADOXdeTESTE(pasta);
    QString erro;
    ASSERT_TRUE(rConectarSERVIDOR(0, &erro)) << erro.toStdString();
    ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
    TerminalSYS = QStringLiteral("ESTACAO1");
    if (TabelasPORmenuSYS.size() < 2) rUTILcriarTABELASporMENU();
    listar({});
  }
  static QStringList dados(const QString& s) { return rLinhasSQL(rConexaoSERVIDOR(1), s); }
  static void gravar(const QString& s) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  static QStringList tabelas() {
    return dados(
        QStringLiteral("SELECT upper(name) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                       "'sqlite%' ORDER BY 1"));
  }
  static QStringList colunas(const QString& t) {
    return dados(QStringLiteral("SELECT upper(name) FROM pragma_table_info('%1') ORDER BY cid").arg(t));
  }

  QString pasta;
  const QStringList cliente = {QStringLiteral("Nº;NUM_CLIENTE;N;8;0;"), QStringLiteral("Razão;RAZ_SOCIAL;C;60;0;"),
                               QStringLiteral("Data;NASCIMENTO;D;8;0;"), QStringLiteral("Valor;LIMITE;N;12;2;")};
};

}  // namespace

// A new table: made in the store on the first start (no restart), marked on the second;
// a column the declaration gains is added on the next start with the rows kept, found on
// the one after; a wider text is recorded without any widening to do.
TEST_F(EsquemaPARADOX, TableMadeMarkedAndGivenANewColumnWithItsRowsKept) {
  const QList<DeclaracaoTABELA> antes = {declaracao(QStringLiteral("fCliente"), cliente, {"RAZ_SOCIAL"})};
  partida(antes);
  EXPECT_FALSE(ReiniciarSYS);
  EXPECT_EQ(tabelas(), QStringList{"FCLIENTE"});
  EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("TabelasPARADOX.db3")));
  EXPECT_FALSE(QFileInfo::exists(pasta + QStringLiteral("fV2FDB.FDB")));
  EXPECT_EQ(colunas(QStringLiteral("fCliente")), (QStringList{"NUMREGISTRO", "IDENTIFICADORUNIVERSAL", "NUM_CLIENTE",
                                                              "RAZ_SOCIAL", "NASCIMENTO", "LIMITE"}));
  EXPECT_FALSE(QFileInfo::exists(DirSTRUCTsys + QStringLiteral("fCliente.STC")));
  gravar(
      QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL, NASCIMENTO, LIMITE) VALUES (7, 'FESTAS', "
                     "'2018-03-10', 12.5)"));

  partida(antes);
  EXPECT_FALSE(ReiniciarSYS);
  EXPECT_TRUE(QFileInfo::exists(DirSTRUCTsys + QStringLiteral("fCliente.STC")));

  QList<DeclaracaoTABELA> depois = {
      declaracao(QStringLiteral("fCliente"),
                 cliente + QStringList{QStringLiteral("Fone;FONE;C;32;0;"), QStringLiteral("Qtd;VISITAS;N;5;0;")},
                 {"RAZ_SOCIAL"})};
  partida(depois);
  EXPECT_TRUE(ReiniciarSYS);
  EXPECT_EQ(colunas(QStringLiteral("fCliente")).mid(6), (QStringList{"FONE", "VISITAS"}));
  EXPECT_EQ(
      dados(QStringLiteral("SELECT NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL, NASCIMENTO, LIMITE, FONE FROM FCLIENTE")),
      QStringList{"1|7|FESTAS|2018-03-10|12.5|"});
  gravar(QStringLiteral("UPDATE FCLIENTE SET FONE = '555-1234', VISITAS = 3"));

  partida(depois);
  EXPECT_FALSE(ReiniciarSYS);
  EXPECT_EQ(cache("CAMPOS.INI", QStringLiteral("fCliente"), QStringLiteral("FONE")), "S");
  for (const char* i : {"FCLIENTE__ONUMREGISTRO", "FCLIENTE__O19415", "FCLIENTE__ORAZ_SOCIAL"})
    EXPECT_EQ(cache("INDICES.INI", QStringLiteral("fCliente"), QString::fromLatin1(i)), "S") << i;
  EXPECT_EQ(cache("TAMANHO.INI", QStringLiteral("fCliente"), QStringLiteral("RAZ_SOCIAL")), "60");

  depois[0].Campos[1] = QStringLiteral("Razão;RAZ_SOCIAL;C;90;0;");
  partida(depois);
  EXPECT_FALSE(ReiniciarSYS);
  EXPECT_EQ(cache("TAMANHO.INI", QStringLiteral("fCliente"), QStringLiteral("RAZ_SOCIAL")), "90");
  EXPECT_EQ(dados(QStringLiteral("SELECT NUM_CLIENTE, RAZ_SOCIAL, FONE, VISITAS FROM FCLIENTE")),
            QStringList{"7|FESTAS|555-1234|3"});
}

// Every declaration on an empty Paradox server: the first start makes every table and
// its indexes, the second marks them all, and the third finds every column and index
// (nothing added, no restart).
TEST_F(EsquemaPARADOX, WholeSchemaOverThreeStarts) {
  QStringList nomes;
  for (const DeclaracaoTABELA& d : rDeclaracoesTABELAs()) nomes << d.NOMEdaTABELAsys;
  listar(nomes);
  partida(rDeclaracoesTABELAs());
  EXPECT_FALSE(ReiniciarSYS);
  QStringList esperadas;
  for (const QString& n : nomes) esperadas << n.toUpper();
  esperadas.sort();
  EXPECT_EQ(tabelas(), esperadas);

  partida(rDeclaracoesTABELAs());
  EXPECT_FALSE(ReiniciarSYS);
  for (const QString& n : nomes)
    EXPECT_TRUE(QFileInfo::exists(DirSTRUCTsys + n + QStringLiteral(".STC"))) << qPrintable(n);

  partida(rDeclaracoesTABELAs());
  EXPECT_FALSE(ReiniciarSYS);
  EXPECT_EQ(fim.started.size(), 0);
  ASSERT_EQ(TabelasSYS.size(), nomes.size());
  platform::IniFile::clearCache();
  const platform::IniFile campos(DirTRABsys + QStringLiteral("CAMPOS.INI"));
  for (const TabelasLIST& t : QList<TabelasLIST>(TabelasSYS))
    for (const InfoField& c : t.CAMPOS)
      EXPECT_EQ(campos.value(t.Tabela, c.Campo), "S") << qPrintable(t.Tabela + u'.' + c.Campo);
  EXPECT_EQ(cache("INDICES.INI", QStringLiteral("fCodigoF"), QStringLiteral("FCODIGOF__ONUMREGISTRO")), "S");
  EXPECT_EQ(cache("INDICES.INI", QStringLiteral("fAutoCod"), QStringLiteral("FAUTOCOD__O17832")), "S");
}

// The table files an older installation left in the data folder: at the first start
// each declared table comes into the store with its file's rows (whatever the case of
// the file's name) and counts as found there; a later start brings nothing again. A
// file that cannot be read is named to the user and left as it is, its table made empty.
TEST_F(EsquemaPARADOX, OlderTableFilesComeIntoTheStoreOnceAndAnUnreadableOneIsNamed) {
  ASSERT_TRUE(QDir().mkpath(pasta));
  ASSERT_TRUE(rGravarPXteste(pasta + QStringLiteral("FCLIENTE.DB"),
                             {{"NumREGISTRO", pxfAutoInc, 4},
                              {"NUM_CLIENTE", pxfLong, 4},
                              {"RAZ_SOCIAL", pxfAlpha, 60},
                              {"NASCIMENTO", pxfDate, 4},
                              {"LIMITE", pxfNumber, 8},
                              {"VELHA", pxfAlpha, 10}},
                             {{4, 7, QStringLiteral("FESTAS E AÇÃO"), QDate(2018, 3, 10), 12.5, QStringLiteral("x")},
                              {9, 8, QStringLiteral("BUFFET"), QVariant(), QVariant(), QVariant()}}));
  const QString lixo = pasta + QStringLiteral("fGrupo.DB");
  {
    QFile f(lixo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'z'));
  }
  const QList<DeclaracaoTABELA> declaracoes = {declaracao(QStringLiteral("fCliente"), cliente, {"RAZ_SOCIAL"}),
                                               declaracao(QStringLiteral("fGrupo"), {"Grupo;GRUPO;C;20;0;"})};
  {
    LogCAPTURADO log("kovamar.esquema");
    partida(declaracoes);
    EXPECT_TRUE(log.linhas().contains(QStringLiteral("fCliente: 2 linhas trazidas de ") + pasta +
                                      QStringLiteral("FCLIENTE.DB")))
        << log.linhas().join(u'\n').toStdString();
  }
  EXPECT_EQ(tabelas(), (QStringList{"FCLIENTE", "FGRUPO"}));
  const QString clientes = QStringLiteral(
      "SELECT NUMREGISTRO, NUM_CLIENTE, RAZ_SOCIAL, NASCIMENTO, LIMITE FROM FCLIENTE "
      "ORDER BY NUMREGISTRO");
  EXPECT_EQ(dados(clientes), (QStringList{"4|7|FESTAS E AÇÃO|2018-03-10|12.5", "9|8|BUFFET||"}));
  EXPECT_EQ(dados(QStringLiteral("SELECT COUNT(*) FROM FGRUPO")), QStringList{"0"});
  EXPECT_EQ(rTextosCAIXAS(boxes), QStringList{QStringLiteral("NÃO  FOI  POSSIVEL  LER  ") + lixo +
                                              QStringLiteral("  ...  A  TABELA  fGrupo  COMEÇA  VAZIA  E  O  "
                                                             "ARQUIVO  FICA  COMO  ESTÁ")});
  QFile f(lixo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray(4096, 'z'));
  EXPECT_TRUE(QFileInfo::exists(DirSTRUCTsys + QStringLiteral("fCliente.STC")));

  // A client typed in since: the next starts bring no row again and say nothing.
  gravar(QStringLiteral("INSERT INTO FCLIENTE (NUM_CLIENTE, RAZ_SOCIAL) VALUES (10, 'NOVO')"));
  partida(declaracoes);
  partida(declaracoes);
  EXPECT_EQ(dados(clientes), (QStringList{"4|7|FESTAS E AÇÃO|2018-03-10|12.5", "9|8|BUFFET||", "10|10|NOVO||"}));
  EXPECT_EQ(rTextosCAIXAS(boxes).size(), 1);
  EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("FCLIENTE.DB")));
}
