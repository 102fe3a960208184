// Table declarations, the schema form, the schema check with its caches, and the
// pre-registered rows, against a real embedded Firebird file.
#include "tests/app/esquema_fixture.h"

#include "app/declaracoestabelas.h"
#include "core/catalogo/catalogo.h"
#include "data/tqs.h"
#include "data/tts.h"

#include <QFileInfo>

namespace {

using TioTableTest = EsquemaTest;

QStringList ColunasCLIENTE = {QStringLiteral("Nº;NUM_CLIENTE;N;8;0;"), QStringLiteral("Razão;RAZ_SOCIAL;C;60;0;"),
                              QStringLiteral("Cnpj;CGC_CPF;C;20;0;")};

DeclaracaoTABELA real(const char* nome) {
  const DeclaracaoTABELA* d = rDeclaracaoTABELA(QString::fromLatin1(nome));
  return d ? *d : DeclaracaoTABELA{};
}

}  // namespace

// The table name loses its database extension; outside a running system it only names
// the declaration.
TEST_F(TioTableTest, NamesAndTheRunningMarker) {
  IniciouSYS = 0;
  TioTable t;
  t.setForceCREATE(true);
  t.setCampos(ColunasCLIENTE);
  t.rSetNOMEdaTABELAsys(QStringLiteral("fCliente.FDB"));
  EXPECT_EQ(t.NomeTABELAsys, "fCliente");
  EXPECT_EQ(t.NOMEdaTABELA, "fCliente");
  EXPECT_EQ(t.Caption, "fCliente");
  EXPECT_TRUE(TabelasSYS.isEmpty());
  EXPECT_EQ(t.NUMsysTABELA, -1);

  // Running: the first declaration catalogues the table, a second one binds to it.
  IniciouSYS = SistemaRODANDO;
  DeclaracaoTABELA outra = declaracao(QStringLiteral("fCliente"), {QStringLiteral("Outro;OUTRO;C;5;0;")});
  iniciar({declaracao(QStringLiteral("fCliente"), ColunasCLIENTE), outra});
  ASSERT_EQ(TabelasSYS.size(), 1);
  EXPECT_EQ(TabelasSYS[0].Tabela, "FCLIENTE");
  EXPECT_EQ(TabelasSYS[0].TABELAusuario, "fCliente");
  EXPECT_EQ(TabelasSYS[0].CAMPOS.size(), 3);
  EXPECT_EQ(fT->Tabelas()[1]->NUMsysTABELA, 0);
  EXPECT_EQ(fT->rTabela(QStringLiteral("FCLIENTE.fdb")), fT->Tabelas()[0]);
  EXPECT_EQ(fT->rTabela(QStringLiteral("fNada")), nullptr);
}

// A table is catalogued when V2DB.MI names it (a longer name holding it counts) or when
// it is forced.
TEST_F(TioTableTest, CataloguedWhenListedOrForced) {
  struct Caso {
    QStringList lista;
    bool forcar;
    bool catalogada;
  };
  const Caso casos[] = {{{}, false, false},
                        {{}, true, true},
                        {{QStringLiteral("fCliente")}, false, true},
                        {{QStringLiteral("fClienteFINAL")}, false, true},
                        {{QStringLiteral("fPedi")}, false, false}};
  for (const Caso& c : casos) {
    listar(c.lista);
    iniciar({declaracao(QStringLiteral("fCliente"), ColunasCLIENTE, {}, c.forcar)});
    EXPECT_EQ(TabelasSYS.size(), c.catalogada ? 1 : 0) << c.lista.join(',').toStdString() << c.forcar;
    EXPECT_EQ(fT->Tabelas()[0]->NUMsysTABELA, c.catalogada ? 0 : -1);
  }
}

// The catalogue's table-qualified index names, which key INDICES.INI.
TEST_F(TioTableTest, IndexCacheKeysOfTheDeclarations) {
  struct Caso {
    const char* tabela;
    QStringList campos;
    const char* chave;
  };
  const Caso casos[] = {{"fAutoCod", {"Tabela", "Campo", "Terminal"}, "FAUTOCOD__O17832"},
                        {"fISenha", {"Usuario", "Menu"}, "FISENHA__OUSUARIO_MENU"},
                        {"fSenha", {"NUM_FUNCIONARIO", "USUARIO"}, "FSENHA__O21954"},
                        {"fEquipeDESMONTAped", {"PEDIDO"}, "F11557__O1549"}};
  QList<DeclaracaoTABELA> declaracoes;
  for (const Caso& c : casos) {
    DeclaracaoTABELA d = real(c.tabela);
    ASSERT_FALSE(d.NOMEdaTABELAsys.isEmpty()) << c.tabela;
    d.ForceCREATE = true;
    declaracoes << d;
  }
  iniciar(declaracoes);
  for (const Caso& c : casos) {
    const qint32 n = rUTILindexTABELA(QString::fromLatin1(c.tabela));
    ASSERT_GE(n, 0) << c.tabela;
    QStringList chaves;
    for (const InfoIndex& i : TabelasSYS[n].INDICES) {
      if (i.CAMPOs == c.campos) chaves << i.NOME_DO_INDICE_COM_TABELA;
    }
    EXPECT_EQ(chaves, QStringList{QString::fromLatin1(c.chave)}) << c.tabela;
  }
  // The form's own declaration of fISenha names its first index without the table.
  EXPECT_EQ(TabelasSYS[rUTILindexTABELA(QStringLiteral("fISenha"))].INDICES[0].NOME_DO_INDICE_SEM_TABELA,
            "oUsuario_Menu");
}

// A catalogued table's declaration taken back from the catalogue.
TEST_F(TioTableTest, DeclarationTakenFromTheCatalogue) {
  DeclaracaoTABELA config = real("fConfig");
  config.ForceCREATE = true;
  iniciar({config});
  TioTable t;
  t.rGetTableSYS(QStringLiteral("fConfig"));
  EXPECT_EQ(t.Campos(),
            QStringList{QStringLiteral("Chave;CHAVE;C;60;0;on;on;Configuração;CONFIGURACAO;C;254;0;on;on;")});
  EXPECT_EQ(t.NomeTABELAsys, "fConfig");
  TioTable nada;
  nada.rGetTableSYS(QStringLiteral("fNada"));
  EXPECT_TRUE(nada.Campos().isEmpty());
  EXPECT_TRUE(nada.NomeTABELAsys.isEmpty());
}

// A table found in the database gets its read-only marker on one start and its caches
// on the next; with "NotCREATE.STC" nothing is looked at or written.
TEST_F(TioTableTest, ExistingTableMarkerThenCaches) {
  const QList<DeclaracaoTABELA> declaracoes = {real("fAutoCod"),
                                               declaracao(QStringLiteral("fCliente"), ColunasCLIENTE)};
  listar({QStringLiteral("fAutoCod")});
  const QString stc = DirSTRUCTsys + QStringLiteral("fAutoCod.STC");

  QFile(DirSTRUCTsys + QStringLiteral("NotCREATE.STC")).open(QIODevice::WriteOnly);
  iniciar(declaracoes);
  EXPECT_EQ(TabelasSYS.size(), 2);
  EXPECT_FALSE(QFileInfo::exists(stc));
  QFile::remove(DirSTRUCTsys + QStringLiteral("NotCREATE.STC"));

  iniciar(declaracoes);
  ASSERT_TRUE(QFileInfo::exists(stc));
  EXPECT_FALSE(QFileInfo(stc).permissions() & QFile::WriteOwner);
  EXPECT_FALSE(QFileInfo::exists(DirTRABsys + QStringLiteral("CAMPOS.INI")));
  EXPECT_FALSE(ReiniciarSYS);

  iniciar(declaracoes);
  EXPECT_FALSE(ReiniciarSYS);
  for (const char* c : {"TABELA", "CAMPO", "TERMINAL", "ISLOCK", "CODIGO"})
    EXPECT_EQ(cache("CAMPOS.INI", QStringLiteral("fAutoCod"), QString::fromLatin1(c)), "S") << c;
  EXPECT_EQ(cache("TAMANHO.INI", QStringLiteral("fAutoCod"), QStringLiteral("TABELA")), "24");
  EXPECT_EQ(cache("TAMANHO.INI", QStringLiteral("fAutoCod"), QStringLiteral("CODIGO")), "10");
  for (const char* i : {"FAUTOCOD__O17832", "FAUTOCOD__ONUMREGISTRO", "FAUTOCOD__O19415"})
    EXPECT_EQ(cache("INDICES.INI", QStringLiteral("fAutoCod"), QString::fromLatin1(i)), "S") << i;
  EXPECT_EQ(cache("CAMPOS.INI", QStringLiteral("fCliente"), QStringLiteral("RAZ_SOCIAL")), "S");
  EXPECT_EQ(cache("INDICES.INI", QStringLiteral("fCliente"), QStringLiteral("FCLIENTE__O19415")), "S");
}

// A column that cannot be added asks for no restart and stays uncached; a widening that
// does not happen leaves the recorded size, so the next start tries again.
TEST_F(TioTableTest, FailedChangesRequestNoRestartAndKeepTheCaches) {
  QDir().mkpath(DirSTRUCTsys);
  QFile(DirSTRUCTsys + QStringLiteral("fCliente.STC")).open(QIODevice::WriteOnly);
  // "ORDER" cannot be a column name: the add fails.
  QStringList colunas = ColunasCLIENTE;
  colunas << QStringLiteral("Ordem;ORDER;C;10;0;");
  iniciar({declaracao(QStringLiteral("fCliente"), colunas)});
  EXPECT_FALSE(ReiniciarSYS);
  EXPECT_EQ(cache("CAMPOS.INI", QStringLiteral("fCliente"), QStringLiteral("ORDER")), "");
  EXPECT_EQ(cache("CAMPOS.INI", QStringLiteral("fCliente"), QStringLiteral("RAZ_SOCIAL")), "S");
  EXPECT_EQ(cache("TAMANHO.INI", QStringLiteral("fCliente"), QStringLiteral("RAZ_SOCIAL")), "60");
  // The index check waits for a start that finds every column.
  EXPECT_EQ(cache("INDICES.INI", QStringLiteral("fCliente"), QStringLiteral("FCLIENTE__O19415")), "");

  // A column the table lacks cannot be widened: its recorded 60 stays.
  gravarCACHE("CAMPOS.INI", QStringLiteral("fCliente"), QStringLiteral("SUMIDA"), QStringLiteral("S"));
  gravarCACHE("TAMANHO.INI", QStringLiteral("fCliente"), QStringLiteral("SUMIDA"), QStringLiteral("60"));
  iniciar(
      {declaracao(QStringLiteral("fCliente"), ColunasCLIENTE + QStringList{QStringLiteral("Sumida;SUMIDA;C;90;0;")})});
  EXPECT_EQ(cache("TAMANHO.INI", QStringLiteral("fCliente"), QStringLiteral("SUMIDA")), "60");
  EXPECT_FALSE(ReiniciarSYS);
}

// Pre-registered rows, loaded a few ticks after the form is made.
TEST_F(TioTableTest, PreRegisteredRows) {
  struct Caso {
    const char* nome;
    QStringList linhas;
    bool marcador;  // the table holds only the placeholder row
    QStringList esperado;
  };
  const QString chave = QStringLiteral("TALVORYcamposCHAVE;NUM_CLIENTE;");
  const QString um = QStringLiteral("NUM_CLIENTE=1;RAZ_SOCIAL=  ANA   MARIA ;");
  const QString dois = QStringLiteral("NUM_CLIENTE=2;RAZ_SOCIAL=BETO;");
  const Caso casos[] = {
      {"key and one row", {chave, um}, false, {"1|ANA MARIA"}},
      {"same row twice after a key", {chave, um, um}, false, {"1|ANA MARIA"}},
      {"same row twice without a key", {um, um}, false, {"1|ANA MARIA", "1|ANA MARIA"}},
      {"placeholder replaced, then insert", {um, dois}, true, {"1|ANA MARIA", "2|BETO"}},
      {"row without the key field skipped", {chave, QStringLiteral("RAZ_SOCIAL=SEM CHAVE;"), dois}, false, {"2|BETO"}},
  };
  for (const Caso& c : casos) {
    sql(QStringLiteral("DELETE FROM FCLIENTE"));
    if (c.marcador) sql(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL) VALUES ('AEBECEDEE')"));
    DeclaracaoTABELA d = declaracao(QStringLiteral("fCliente"), ColunasCLIENTE);
    d.RegistrosPREcadastrados = c.linhas;
    iniciar({d});
    ticks(2);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE NUM_CLIENTE IS NOT NULL")), QStringList{"0"})
        << c.nome;
    ticks(2);
    EXPECT_EQ(linhas(QStringLiteral("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE ORDER BY NUMREGISTRO")), c.esperado)
        << c.nome;
    const QStringList guids = linhas(QStringLiteral("SELECT IDENTIFICADORUNIVERSAL FROM FCLIENTE"));
    for (const QString& g : guids) EXPECT_TRUE(g.startsWith(u'{') && g.size() == 38) << c.nome << g.toStdString();
    // Once the table starts with a real row, the next start writes nothing.
    iniciar({d});
    ticks(4);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), QStringList{QString::number(c.esperado.size())})
        << c.nome;
  }
}

// An index made on demand exists afterwards; one the catalogue declares is not made, and
// a table the catalogue lacks is said in a box.
TEST_F(TioTableTest, IndexOnDemand) {
  iniciar({declaracao(QStringLiteral("fCliente"), ColunasCLIENTE, {QStringLiteral("CGC_CPF")})});
  TioTable* t = fT->rTabela(QStringLiteral("fCliente"));
  t->rNewINDEX({QStringLiteral("RAZ_SOCIAL"), QStringLiteral("CGC_CPF")});
  t->rNewINDEX({QStringLiteral("CGC_CPF")});
  // Named as table creation names indexes; the declared CGC_CPF index is not made here.
  const QString feito =
      rUTILnomeINDICEtabela(QStringLiteral("fCliente"), {QStringLiteral("RAZ_SOCIAL"), QStringLiteral("CGC_CPF")});
  EXPECT_EQ(linhas(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'FCLIENTE' "
                                  "AND RDB$INDEX_NAME NOT STARTING WITH 'RDB$' ORDER BY 1")),
            QStringList({feito, "FCLIENTE__O19415", "FCLIENTE__ONUMREGISTRO"}));
  TioTable solta;
  solta.NomeTABELAsys = QStringLiteral("fNada");
  EXPECT_FALSE(solta.rIndexEXISTs({QStringLiteral("X")}));
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests()[0].text.contains(QStringLiteral("fNada  NÃO  FOI  ENCONTRADA  EM  rIndexEXISTs")));
}

// A SELECT binds the declaration to its table and gives it a query wrapper; a table
// name gives it a table wrapper.
TEST_F(TioTableTest, BindingToASelect) {
  TioTable t;
  t.rInicializacao(QStringLiteral("Select * From fPedi Where NUM_PEDIDO = 1"));
  EXPECT_EQ(t.NomeTABELAsys, "fPedi");
  EXPECT_EQ(t.NOMEdaTABELA, "fPedi");
  ASSERT_TRUE(t.Qs);
  EXPECT_EQ(t.Qs->NOMEdaTABELAsys, "fPedi");
  TioTable u;
  u.rInicializacao(QStringLiteral("fPedi"));
  EXPECT_FALSE(u.Qs);
  ASSERT_TRUE(u.Ts);
  EXPECT_EQ(u.Ts->NOMEdaTABELAsys, "fPedi");
}

// A declaration made outside a running system schedules nothing.
TEST_F(TioTableTest, NothingScheduledOutsideARunningSystem) {
  IniciouSYS = 0;
  DeclaracaoTABELA d = declaracao(QStringLiteral("fCliente"), ColunasCLIENTE);
  d.RegistrosPREcadastrados = {QStringLiteral("NUM_CLIENTE=1;")};
  iniciar({d});
  IniciouSYS = SistemaRODANDO;
  ticks(6);
  EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), QStringList{"0"});
  EXPECT_TRUE(TabelasSYS.isEmpty());
}

// A text column recorded narrower than declared is widened and recorded; no restart.
TEST_F(TioTableTest, WiderTextColumn) {
  QDir().mkpath(DirSTRUCTsys);
  QFile(DirSTRUCTsys + QStringLiteral("fCliente.STC")).open(QIODevice::WriteOnly);
  QStringList colunas = ColunasCLIENTE;
  colunas[1] = QStringLiteral("Razão;RAZ_SOCIAL;C;90;0;");
  iniciar({declaracao(QStringLiteral("fCliente"), colunas)});
  EXPECT_EQ(linhas(QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                                  "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'FCLIENTE' "
                                  "AND RF.RDB$FIELD_NAME = 'RAZ_SOCIAL'")),
            QStringList{"90"});
  EXPECT_EQ(cache("TAMANHO.INI", QStringLiteral("fCliente"), QStringLiteral("RAZ_SOCIAL")), "90");
  EXPECT_FALSE(ReiniciarSYS);
}
