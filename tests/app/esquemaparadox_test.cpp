// The schema pass on a Paradox main server: its tables made in the store of its data
// folder (with the rows of an older installation's table files), marked, checked and
// given the columns their declarations gain, rows kept.
#include "tests/app/esquema_fixture.h"

#include "app/declaracoestabelas.h"
#include "app/ganchos.h"
#include "app/paradoxantigo.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/fechar.h"
#include "tests/support/logcapturado.h"
#include "tests/support/tabelapx.h"
#include "ui/caixas/boxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QProcess>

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
                                                             "ARQUIVO  FICA  COMO  ESTÁ ..  O  QUE  SE  ACHOU :  NÃO  "
                                                             "É  UMA  TABELA  PARADOX")});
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

// An older file cut inside its last block brings the rows it still holds, none of them
// empty, and is named with how many rows it said it had and how many came; a file whose
// first row has no record number (then rows 1 and 2) comes in whole, that row numbered
// after the highest.
TEST_F(EsquemaPARADOX, AShortFileIsNamedWithWhatCameAndARowWithoutANumberTakesOneAfterTheHighest) {
  ASSERT_TRUE(QDir().mkpath(pasta));
  QList<QVariantList> clientes;
  for (int i = 1; i <= 78; ++i) clientes << QVariantList{i, 100 + i, QStringLiteral("CLIENTE %1").arg(i)};
  const QString curto = pasta + QStringLiteral("FCLIENTE.DB");
  ASSERT_TRUE(rGravarPXteste(
      curto, {{"NumREGISTRO", pxfAutoInc, 4}, {"NUM_CLIENTE", pxfLong, 4}, {"RAZ_SOCIAL", pxfAlpha, 60}}, clientes));
  const FormaPXteste forma = rFormaPXteste(curto);
  ASSERT_TRUE(rDanificarPXteste(curto, forma.FimDOregistro(69) + 30));
  QFile arquivoCURTO(curto);
  ASSERT_TRUE(arquivoCURTO.open(QIODevice::ReadOnly));
  const QByteArray bytes = arquivoCURTO.readAll();
  arquivoCURTO.close();
  ASSERT_TRUE(
      rGravarPXteste(pasta + QStringLiteral("fGrupo.DB"), {{"NumREGISTRO", pxfAutoInc, 4}, {"GRUPO", pxfAlpha, 20}},
                     {{QVariant(), QStringLiteral("SOM")}, {1, QStringLiteral("LUZ")}, {2, QStringLiteral("PALCO")}}));
  const QList<DeclaracaoTABELA> declaracoes = {declaracao(QStringLiteral("fCliente"), cliente),
                                               declaracao(QStringLiteral("fGrupo"), {"Grupo;GRUPO;C;20;0;"})};
  {
    LogCAPTURADO log("kovamar.esquema");
    partida(declaracoes);
    EXPECT_TRUE(log.linhas().contains(QStringLiteral("fCliente: 69 linhas trazidas de ") + curto))
        << log.linhas().join(u'\n').toStdString();
  }
  EXPECT_EQ(dados(QStringLiteral("SELECT COUNT(*), MIN(NUMREGISTRO), MAX(NUMREGISTRO), SUM(NUM_CLIENTE), "
                                 "COUNT(RAZ_SOCIAL) FROM FCLIENTE")),
            QStringList{QStringLiteral("69|1|69|%1|69").arg(69 * 100 + 69 * 70 / 2)});
  EXPECT_EQ(dados(QStringLiteral("SELECT NUMREGISTRO, GRUPO FROM FGRUPO ORDER BY NUMREGISTRO")),
            (QStringList{"1|LUZ", "2|PALCO", "3|SOM"}));
  EXPECT_EQ(
      rTextosCAIXAS(boxes),
      QStringList{QStringLiteral("O  ARQUIVO  ") + curto +
                  QStringLiteral("  ESTÁ  DANIFICADO ..  ELE  DIZ  TER  78  LINHAS  E  69  PUDERAM  SER  LIDAS  ...  "
                                 "A  TABELA  fCliente  FICOU  COM  AS  69  E  O  ARQUIVO  FICA  COMO  ESTÁ ..  O  QUE  "
                                 "SE  ACHOU :  O  ARQUIVO  TERMINA  DENTRO  DO  BLOCO  %1")
                      .arg(68 / forma.PorBLOCO + 1)});
  ASSERT_TRUE(arquivoCURTO.open(QIODevice::ReadOnly));
  EXPECT_EQ(arquivoCURTO.readAll(), bytes);
  EXPECT_TRUE(QFileInfo::exists(DirSTRUCTsys + QStringLiteral("fGrupo.STC")));
}

// A first start killed while an older file's rows come in (a real process, stopped after
// half of them went into the store) leaves no table behind: the next start brings the
// file in whole and marks the table.
TEST_F(EsquemaPARADOX, AStartKilledWhileAFileComesInBringsItWholeAtTheNext) {
  ASSERT_TRUE(QDir().mkpath(pasta));
  QList<QVariantList> clientes;
  for (int i = 1; i <= 3000; ++i) clientes << QVariantList{i, i, QStringLiteral("CLIENTE %1").arg(i)};
  ASSERT_TRUE(rGravarPXteste(
      pasta + QStringLiteral("fCliente.DB"),
      {{"NumREGISTRO", pxfAutoInc, 4}, {"NUM_CLIENTE", pxfLong, 4}, {"RAZ_SOCIAL", pxfAlpha, 60}}, clientes));
  rDesconectarBANCO(1);
  QProcess outra;
  outra.start(QStringLiteral(PARADOX_PEER_PROGRAM), {home.path(), pasta, QStringLiteral("1500")});
  QString saida;
  while (!saida.contains(QStringLiteral("meio")) && !saida.contains(QStringLiteral("fim")) &&
         !saida.contains(QStringLiteral("erro")) && outra.waitForReadyRead(120000))
    saida += QString::fromUtf8(outra.readAllStandardOutput());
  outra.kill();
  ASSERT_TRUE(outra.waitForFinished(60000));
  ASSERT_EQ(saida.trimmed(), QStringLiteral("meio")) << QString::fromUtf8(outra.readAllStandardError()).toStdString();
  EXPECT_EQ(outra.exitStatus(), QProcess::CrashExit);

  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  {
    LogCAPTURADO log("kovamar.esquema");
    partida({declaracao(QStringLiteral("fCliente"), {"Nº;NUM_CLIENTE;N;8;0;", "Razão;RAZ_SOCIAL;C;60;0;"})});
    EXPECT_TRUE(log.linhas().contains(QStringLiteral("fCliente: 3000 linhas trazidas de ") + pasta +
                                      QStringLiteral("fCliente.DB")))
        << log.linhas().join(u'\n').toStdString();
  }
  EXPECT_EQ(dados(QStringLiteral("SELECT COUNT(*), MIN(NUMREGISTRO), MAX(NUMREGISTRO), SUM(NUM_CLIENTE), "
                                 "COUNT(RAZ_SOCIAL) FROM FCLIENTE")),
            QStringList{QStringLiteral("3000|1|3000|%1|3000").arg(3000 * 3001 / 2)});
  EXPECT_TRUE(rTextosCAIXAS(boxes).isEmpty());
  EXPECT_TRUE(QFileInfo::exists(DirSTRUCTsys + QStringLiteral("fCliente.STC")));
}

// An older installation's damaged files never stop a start: a chain of blocks in a loop
// (back to an earlier block, at itself, the last at the first; pxlib alone never ends on
// one, so a start that hangs fails by CTest's time limit), a block that counts more than
// it holds, a chain past the end of the file, and a blob file gone, cut or not needed.
// Every readable row is stored once, what was lost is named in the damaged-file box, and
// the rows are told as they go in.
TEST_F(EsquemaPARADOX, DamagedOlderFilesNeverHangAStartAndBringEveryReadableRowOnce) {
  ASSERT_TRUE(QDir().mkpath(pasta));
  // 35 rows of 1,544 bytes, ten to a block: blocks 1 to 3 full, block 4 with 5; the
  // five wide columns are not the table's.
  QList<CampoPXteste> largos = {{"NumREGISTRO", pxfAutoInc, 4}, {"NOME", pxfAlpha, 40}};
  for (const char* c : {"L1", "L2", "L3", "L4", "L5", "L6"}) largos << CampoPXteste{c, pxfAlpha, 250};
  QList<QVariantList> socios;
  for (int i = 1; i <= 35; ++i) socios << QVariantList{i, QStringLiteral("SOCIO %1").arg(i), QStringLiteral("x")};
  const auto nomes = [](const char* prefixo, int ate) {
    QStringList r;
    for (int i = 1; i <= ate; ++i) r << QStringLiteral("%1|%2 %1").arg(i).arg(QLatin1String(prefixo));
    return r;
  };
  struct Dano {
    const char* Tabela;
    qint64 Tamanho;
    qint64 Bloco, Posicao, Valor;  // a word of a block's head made Valor
    int Linhas;
    const char* Causa;
    QList<int> Duvidas = {};  // rows left out in doubt, listed beside the file
  };
  const Dano danos[] = {
      {"fVolta", -1, 3, 0, 2, 35,
       "O  BLOCO  3  APONTA  DE  VOLTA  PARA  O  BLOCO  2  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELO  BLOCO  4,  "
       "QUE  GUARDA  5  REGISTROS"},
      {"fLaco", -1, 2, 0, 2, 35,
       "O  BLOCO  2  APONTA  PARA  SI  MESMO  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  3  E  4,  QUE  "
       "GUARDAM  15  REGISTROS"},
      {"fCirculo", -1, 4, 0, 1, 35, "O  BLOCO  4  APONTA  DE  VOLTA  PARA  O  BLOCO  1"},
      {"fMUSICAs", -1, 2, 4, 0x7000, 35, "O  BLOCO  2  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"},
      // The cut may hide a count too high: the last records the blocks count are doubts.
      {"fFora",
       0,
       0,
       0,
       0,
       20,
       "O  ARQUIVO  TERMINA  ANTES  DO  BLOCO  3  ;  4  REGISTROS  DO  FIM  DA  CONTA  DOS  BLOCOS  1  E  2  FICARAM  "
       "DE  FORA  SEM  CERTEZA:  9  E  10  DO  BLOCO  1  E  19  E  20  DO  BLOCO  2",
       {9, 10, 19, 20}},
  };
  QList<DeclaracaoTABELA> declaracoes;
  QStringList avisos;
  const auto aviso = [&](const QString& arquivo, const QString& causa, int linhas, int lidas, const QString& tabela,
                         int duvidas = 0) {
    return QStringLiteral("O  ARQUIVO  ") + arquivo +
           QStringLiteral("  ESTÁ  DANIFICADO ..  ELE  DIZ  TER  %1  LINHAS  E  %2  PUDERAM  SER  LIDAS")
               .arg(linhas)
               .arg(lidas) +
           (duvidas > 0 ? QStringLiteral(",  %1  FICARAM  DE  FORA  SEM  CERTEZA").arg(duvidas) : QString()) +
           QStringLiteral("  ...  A  TABELA  ") + tabela +
           QStringLiteral("  FICOU  COM  AS  %1  E  O  ARQUIVO  FICA  COMO  ESTÁ").arg(lidas) +
           (duvidas > 0 ? QStringLiteral(" ..  OS  REGISTROS  QUE  FICARAM  DE  FORA  ESTÃO  LISTADOS  EM  ") + pasta +
                              tabela + QStringLiteral("_FORA.TXT")
                        : QString()) +
           QStringLiteral(" ..  O  QUE  SE  ACHOU :  ") + causa;
  };
  for (const Dano& d : danos) {
    const QString tabela = QString::fromLatin1(d.Tabela);
    const QString arquivo = pasta + tabela + QStringLiteral(".DB");
    ASSERT_TRUE(rGravarPXteste(arquivo, largos, socios));
    const FormaPXteste forma = rFormaPXteste(arquivo);
    ASSERT_EQ(forma.PorBLOCO, 10);
    if (d.Tamanho == 0)
      ASSERT_TRUE(rDanificarPXteste(arquivo, forma.InicioDObloco(3) + 3));
    else
      ASSERT_TRUE(
          rDanificarPXteste(arquivo, -1, {{forma.InicioDObloco(d.Bloco) + d.Posicao, rNumeroPXteste(d.Valor, 2)}}));
    declaracoes << declaracao(tabela, {"Nome;NOME;C;40;0;"});
    avisos << aviso(arquivo, QString::fromUtf8(d.Causa), 35, d.Linhas - int(d.Duvidas.size()), tabela,
                    int(d.Duvidas.size()));
  }

  // Pictures and memos in the blob file: fPessoas's gone (5 of 10 rows had a picture),
  // fFotoPR's cut (6 of 12), fAgencia's gone, its memo no column of the table.
  const auto foto = [](int i) { return QByteArray(5000, char(i)); };
  const QList<CampoPXteste> comFOTO = {
      {"NumREGISTRO", pxfAutoInc, 4}, {"NOME", pxfAlpha, 40}, {"FotoBLOB", pxfBLOb, 11}};
  QList<QVariantList> pessoas, fotos, agencias;
  for (int i = 1; i <= 10; ++i)
    pessoas << QVariantList{i, QStringLiteral("PESSOA %1").arg(i), i <= 5 ? QVariant(foto(i)) : QVariant()};
  for (int i = 1; i <= 12; ++i)
    fotos << QVariantList{i, QStringLiteral("FOTO %1").arg(i), i % 2 ? QVariant(foto(i)) : QVariant()};
  for (int i = 1; i <= 5; ++i) agencias << QVariantList{i, QStringLiteral("AGENCIA %1").arg(i), QString(300, u'a')};
  ASSERT_TRUE(rGravarPXteste(pasta + QStringLiteral("fPessoas.DB"), comFOTO, pessoas));
  ASSERT_TRUE(rGravarPXteste(pasta + QStringLiteral("fFotoPR.DB"), comFOTO, fotos));
  ASSERT_TRUE(rGravarPXteste(pasta + QStringLiteral("fAgencia.DB"),
                             {{"NumREGISTRO", pxfAutoInc, 4}, {"NOME", pxfAlpha, 40}, {"OBS", pxfMemoBLOb, 20}},
                             agencias));
  ASSERT_TRUE(QFile::remove(pasta + QStringLiteral("fPessoas.MB")));
  ASSERT_TRUE(QFile::remove(pasta + QStringLiteral("fAgencia.MB")));
  QFile mbCORTADO(pasta + QStringLiteral("fFotoPR.MB"));
  ASSERT_TRUE(mbCORTADO.open(QIODevice::ReadWrite));
  ASSERT_TRUE(mbCORTADO.resize(mbCORTADO.size() / 2));
  mbCORTADO.close();
  for (const char* t : {"fPessoas", "fFotoPR"})
    declaracoes << declaracao(QString::fromLatin1(t), {"Nome;NOME;C;40;0;", "Foto;FotoBLOB;G;9;0;"});
  declaracoes << declaracao(QStringLiteral("fAgencia"), {"Nome;NOME;C;40;0;"});
  // A whole file of many rows, told as they go in.
  QList<QVariantList> muitas;
  for (int i = 1; i <= 4100; ++i) muitas << QVariantList{i, QStringLiteral("N%1").arg(i)};
  ASSERT_TRUE(rGravarPXteste(pasta + QStringLiteral("fGrande.DB"),
                             {{"NumREGISTRO", pxfAutoInc, 4}, {"NOME", pxfAlpha, 40}}, muitas));
  declaracoes << declaracao(QStringLiteral("fGrande"), {"Nome;NOME;C;40;0;"});

  QStringList contadas;
  rGanchosSISTEMA().ProgressoLINHAS = [&](const QString& Tabela, qint64 Linhas, qint64 Total) {
    contadas << QStringLiteral("%1 %2 de %3").arg(Tabela).arg(Linhas).arg(Total);
  };
  partida(declaracoes);
  rGanchosSISTEMA().ProgressoLINHAS = nullptr;

  for (const Dano& d : danos) {
    QStringList vivas = nomes("SOCIO", d.Linhas);
    for (const int n : d.Duvidas) vivas.removeAll(QStringLiteral("%1|SOCIO %1").arg(n));
    EXPECT_EQ(dados(QStringLiteral("SELECT NUMREGISTRO, NOME FROM %1 ORDER BY NUMREGISTRO").arg(d.Tabela)), vivas)
        << d.Tabela;
  }
  QStringList comFOTOS;
  for (int i = 1; i <= 10; ++i) comFOTOS << QStringLiteral("%1|PESSOA %1|0").arg(i);
  EXPECT_EQ(dados(QStringLiteral("SELECT NUMREGISTRO, NOME, FOTOBLOB IS NOT NULL FROM FPESSOAS ORDER BY 1")), comFOTOS);
  // The pictures before the cut whole, the others empty.
  const QStringList lidas =
      dados(QStringLiteral("SELECT NUMREGISTRO, NOME, hex(FOTOBLOB) FROM FFOTOPR ORDER BY NUMREGISTRO"));
  ASSERT_EQ(lidas.size(), 12);
  int perdidas = 0;
  for (int i = 1; i <= 12; ++i) {
    const QStringList v = lidas[i - 1].split(u'|');
    EXPECT_EQ(v.mid(0, 2), (QStringList{QString::number(i), QStringLiteral("FOTO %1").arg(i)}));
    if (i % 2 && v[2].isEmpty())
      ++perdidas;
    else
      EXPECT_EQ(v[2], i % 2 ? QString::fromLatin1(foto(i).toHex().toUpper()) : QString()) << i;
  }
  EXPECT_GT(perdidas, 0);
  EXPECT_LT(perdidas, 6);
  EXPECT_EQ(dados(QStringLiteral("SELECT NUMREGISTRO, NOME FROM FAGENCIA ORDER BY NUMREGISTRO")), nomes("AGENCIA", 5));

  avisos << aviso(pasta + QStringLiteral("fPessoas.DB"),
                  QStringLiteral("FALTA  O  ARQUIVO  ") + pasta +
                      QStringLiteral("fPessoas.MB :  5  VALORES  GUARDADOS  NELE  NÃO  PUDERAM  SER  LIDOS"),
                  10, 10, QStringLiteral("fPessoas"))
         << aviso(pasta + QStringLiteral("fFotoPR.DB"),
                  QStringLiteral("%1  VALORES  DE  ").arg(perdidas) + pasta +
                      QStringLiteral("fFotoPR.MB  NÃO  PUDERAM  SER  LIDOS"),
                  12, 12, QStringLiteral("fFotoPR"));
  EXPECT_EQ(rTextosCAIXAS(boxes), avisos);
  EXPECT_EQ(contadas, (QStringList{"fVolta 35 de 35", "fLaco 35 de 35", "fCirculo 35 de 35", "fMUSICAs 35 de 35",
                                   "fFora 16 de 16", "fPessoas 10 de 10", "fFotoPR 12 de 12", "fAgencia 5 de 5",
                                   "fGrande 2000 de 4100", "fGrande 4000 de 4100", "fGrande 4100 de 4100"}));
  EXPECT_EQ(dados(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT NOME), MAX(NUMREGISTRO) FROM FGRANDE")),
            QStringList{"4100|4100|4100"});
  for (const DeclaracaoTABELA& d : declaracoes)
    EXPECT_TRUE(QFileInfo::exists(DirSTRUCTsys + d.NOMEdaTABELAsys + QStringLiteral(".STC"))) << qPrintable(d.Nome);
}

// An older installation's files whose blocks a split, a deletion or a broken chain left
// behind: a block whose last-record offset is misaligned with old copies of rows (or
// deleted rows) in its spare slots, a block whose count is negative, a chain that leaves
// the file and one that skips a block. Each row comes into the store once with its own
// universal key, what was set apart is named in the wide box, whose text fits it; a
// blob value lost and a file of one row are told in the singular. A file's rows are told
// on the splash's hook while they are read, before they are told as they go in.
TEST_F(EsquemaPARADOX, StaleCopiesNegativeCountsAndBlocksOffTheChainComeInOnceAndAreNamed) {
  ASSERT_TRUE(QDir().mkpath(pasta));
  // 30 rows of 1,584 bytes, ten to a block: blocks 1 to 3 full.
  QList<CampoPXteste> campos = {
      {"NumREGISTRO", pxfAutoInc, 4}, {"IdentificadorUNIVERSAL", pxfAlpha, 40}, {"NOME", pxfAlpha, 40}};
  for (const char* c : {"L1", "L2", "L3", "L4", "L5", "L6"}) campos << CampoPXteste{c, pxfAlpha, 250};
  QList<QVariantList> linhas;
  for (int i = 1; i <= 30; ++i)
    linhas << QVariantList{i, QStringLiteral("UNIV-%1").arg(i), QStringLiteral("AGENCIA %1").arg(i)};
  struct Dano {
    const char* Tabela;
    int Linhas, Cabecalho;
    const char* Causa;
  };
  const Dano danos[] = {
      {"fAgencia", 24, 24, "O  BLOCO  1  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"},
      {"fBanco", 24, 24, "O  BLOCO  1  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"},
      {"fConta", 30, 30, "O  BLOCO  2  NÃO  DIZ  QUANTOS  REGISTROS  GUARDA"},
      {"fFornec", 30, 30,
       "A  CORRENTE  DE  BLOCOS  SE  PERDE  NO  BLOCO  200  ;  A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELOS  BLOCOS  2  "
       "E  3,  QUE  GUARDAM  20  REGISTROS"},
      {"fSalta", 30, 30, "A  CORRENTE  DE  BLOCOS  NÃO  PASSA  PELO  BLOCO  2,  QUE  GUARDA  10  REGISTROS"},
  };
  QList<DeclaracaoTABELA> declaracoes;
  QStringList avisos;
  for (const Dano& d : danos) {
    const QString tabela = QString::fromLatin1(d.Tabela);
    const QString arquivo = pasta + tabela + QStringLiteral(".DB");
    ASSERT_TRUE(rGravarPXteste(arquivo, campos, linhas));
    const FormaPXteste f = rFormaPXteste(arquivo);
    ASSERT_EQ(f.PorBLOCO, 10);
    const auto vaga = [&](qint64 bloco, qint64 i) { return f.InicioDObloco(bloco) + 6 + i * f.Registro; };
    const auto ultimo = [&](qint64 bloco) { return f.InicioDObloco(bloco) + 4; };
    const std::pair<qint64, QByteArray> desalinhado{ultimo(1), rNumeroPXteste(3 * f.Registro + 5, 2)};
    const std::pair<qint64, QByteArray> conta24{6, rNumeroPXteste(24, 4)};
    QList<std::pair<qint64, QByteArray>> trocas;
    if (tabela == QLatin1String("fAgencia")) {
      // Block 1 as a split leaves it: rows 1 to 4 its own, its other slots holding the
      // rows 21 to 26 that block 3 holds now.
      QFile a(arquivo);
      ASSERT_TRUE(a.open(QIODevice::ReadOnly) && a.seek(vaga(3, 0)));
      trocas = {{vaga(1, 4), a.read(6 * f.Registro)}, desalinhado, conta24};
    } else if (tabela == QLatin1String("fBanco")) {
      trocas = {desalinhado, conta24};  // rows 5 to 10 deleted, left in their slots
    } else if (tabela == QLatin1String("fConta")) {
      trocas = {{ultimo(2), rNumeroPXteste(-5, 2)}};
    } else {
      trocas = {{f.InicioDObloco(1), rNumeroPXteste(tabela == QLatin1String("fFornec") ? 200 : 3, 2)}};
    }
    ASSERT_TRUE(rDanificarPXteste(arquivo, -1, trocas));
    declaracoes << declaracao(tabela, {"Nome;NOME;C;40;0;"});
    avisos << QStringLiteral("O  ARQUIVO  ") + arquivo +
                  QStringLiteral(
                      "  ESTÁ  DANIFICADO ..  ELE  DIZ  TER  %1  LINHAS  E  %2  PUDERAM  SER  LIDAS  ...  "
                      "A  TABELA  ")
                      .arg(d.Cabecalho)
                      .arg(d.Linhas) +
                  tabela +
                  QStringLiteral("  FICOU  COM  AS  %1  E  O  ARQUIVO  FICA  COMO  ESTÁ ..  O  QUE  SE  ACHOU :  ")
                      .arg(d.Linhas) +
                  QString::fromUtf8(d.Causa);
  }
  // One row, its picture in a blob file that is gone.
  ASSERT_TRUE(rGravarPXteste(pasta + QStringLiteral("fPessoas.DB"),
                             {{"NumREGISTRO", pxfAutoInc, 4}, {"NOME", pxfAlpha, 40}, {"FotoBLOB", pxfBLOb, 11}},
                             {{1, QStringLiteral("PESSOA"), QByteArray(5000, 'f')}}));
  ASSERT_TRUE(QFile::remove(pasta + QStringLiteral("fPessoas.MB")));
  declaracoes << declaracao(QStringLiteral("fPessoas"), {"Nome;NOME;C;40;0;", "Foto;FotoBLOB;G;9;0;"});
  avisos << QStringLiteral("O  ARQUIVO  ") + pasta +
                QStringLiteral(
                    "fPessoas.DB  ESTÁ  DANIFICADO ..  ELE  DIZ  TER  1  LINHA  E  1  PÔDE  SER  LIDA  ...  "
                    "A  TABELA  fPessoas  FICOU  COM  ELA  E  O  ARQUIVO  FICA  COMO  ESTÁ ..  O  QUE  SE  "
                    "ACHOU :  FALTA  O  ARQUIVO  ") +
                pasta + QStringLiteral("fPessoas.MB :  1  VALOR  GUARDADO  NELE  NÃO  PÔDE  SER  LIDO");
  // A whole file of many rows.
  QList<QVariantList> muitas;
  for (int i = 1; i <= 2500; ++i) muitas << QVariantList{i, QStringLiteral("N%1").arg(i)};
  ASSERT_TRUE(rGravarPXteste(pasta + QStringLiteral("fGrande.DB"),
                             {{"NumREGISTRO", pxfAutoInc, 4}, {"NOME", pxfAlpha, 40}}, muitas));
  declaracoes << declaracao(QStringLiteral("fGrande"), {"Nome;NOME;C;40;0;"});

  QStringList contadas;
  rGanchosSISTEMA().ProgressoLEITURA = [&](const QString& Tabela, qint64 Lidas, qint64 Total) {
    if (Tabela == QLatin1String("fGrande")) contadas << QStringLiteral("lidas %1 de %2").arg(Lidas).arg(Total);
  };
  rGanchosSISTEMA().ProgressoLINHAS = [&](const QString& Tabela, qint64 Linhas, qint64 Total) {
    if (Tabela == QLatin1String("fGrande")) contadas << QStringLiteral("gravadas %1 de %2").arg(Linhas).arg(Total);
  };
  partida(declaracoes);
  rGanchosSISTEMA().ProgressoLEITURA = nullptr;
  rGanchosSISTEMA().ProgressoLINHAS = nullptr;

  for (const Dano& d : danos) {
    SCOPED_TRACE(d.Tabela);
    EXPECT_EQ(dados(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT IDENTIFICADORUNIVERSAL), COUNT(DISTINCT "
                                   "NUMREGISTRO), MAX(NUMREGISTRO) FROM %1")
                        .arg(d.Tabela)),
              QStringList{QStringLiteral("%1|%1|%1|30").arg(d.Linhas)});
    // Each row with its own record number, universal key and name.
    EXPECT_EQ(dados(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDENTIFICADORUNIVERSAL <> 'UNIV-' || NUMREGISTRO "
                                   "OR NOME <> 'AGENCIA ' || NUMREGISTRO")
                        .arg(d.Tabela)),
              QStringList{"0"});
  }
  EXPECT_EQ(dados(QStringLiteral("SELECT NUMREGISTRO FROM FAGENCIA WHERE NUMREGISTRO BETWEEN 5 AND 10")),
            QStringList{});
  EXPECT_EQ(dados(QStringLiteral("SELECT NUMREGISTRO FROM FBANCO WHERE NUMREGISTRO BETWEEN 5 AND 10")), QStringList{});
  EXPECT_EQ(rTextosCAIXAS(boxes), avisos);
  // The wide box, its text whole in it.
  ASSERT_TRUE(frmMenBIG4);
  EXPECT_EQ(frmMenBIG4->Memo->toPlainText(), avisos.last());
  for (const QString& a : avisos) {
    frmMenBIG4->rPreparar(a, false, false, true);
    const qreal altura = frmMenBIG4->rLinhasMEMO(a) * QFontMetricsF(frmMenBIG4->Memo->font()).lineSpacing() +
                         2 * frmMenBIG4->Memo->document()->documentMargin();
    EXPECT_LE(altura, frmMenBIG4->Memo->height()) << a.toStdString();
  }
  EXPECT_EQ(contadas, (QStringList{"lidas 1000 de 2500", "lidas 2000 de 2500", "lidas 2500 de 2500",
                                   "gravadas 2000 de 2500", "gravadas 2500 de 2500"}));
}

// The damaged-file box says first how many rows the file announced and how many came,
// and what became of the table, then what was found: a long list of faults never hides
// the counts past the box's text, and records left out as doubts are counted there and
// each named.
TEST_F(EsquemaPARADOX, TheDamagedFileBoxShowsItsCountsFirstAndAJudgementBesideCountsThatAgree) {
  ASSERT_TRUE(QDir().mkpath(pasta));
  // Rows of 1,584 bytes, ten to a block.
  QList<CampoPXteste> campos = {
      {"NumREGISTRO", pxfAutoInc, 4}, {"IdentificadorUNIVERSAL", pxfAlpha, 40}, {"NOME", pxfAlpha, 40}};
  for (const char* c : {"L1", "L2", "L3", "L4", "L5", "L6"}) campos << CampoPXteste{c, pxfAlpha, 250};
  const auto linhas = [](int n) {
    QList<QVariantList> l;
    for (int i = 1; i <= n; ++i)
      l << QVariantList{i, QStringLiteral("UNIV-%1").arg(i), QStringLiteral("AGENCIA %1").arg(i)};
    return l;
  };
  // fJulgado: rows 22 and 30 deleted through pxlib (block 3 then holds 21, 23 to 29, the
  // deleted 30 and a copy of it), block 3 then counted as the empty block.
  const QString julgado = pasta + QStringLiteral("fJulgado.DB");
  ASSERT_TRUE(rGravarPXteste(julgado, campos, linhas(30)));
  ASSERT_TRUE(rApagarPXteste(julgado, {22, 30}));
  const FormaPXteste f = rFormaPXteste(julgado);
  ASSERT_EQ(f.PorBLOCO, 10);
  ASSERT_TRUE(rDanificarPXteste(julgado, -1, {{f.InicioDObloco(3) + 4, rNumeroPXteste(-f.Registro, 2)}}));
  // fLongo: 300 rows, every block's count gone.
  const QString longo = pasta + QStringLiteral("fLongo.DB");
  ASSERT_TRUE(rGravarPXteste(longo, campos, linhas(300)));
  QList<std::pair<qint64, QByteArray>> semCONTA;
  for (int b = 1; b <= 30; ++b) semCONTA << std::pair{f.InicioDObloco(b) + 4, rNumeroPXteste(-5, 2)};
  ASSERT_TRUE(rDanificarPXteste(longo, -1, semCONTA));
  partida({declaracao(QStringLiteral("fJulgado"), {"Nome;NOME;C;40;0;"}),
           declaracao(QStringLiteral("fLongo"), {"Nome;NOME;C;40;0;"})});

  // Block 3's rows cannot be told from rows pxlib emptied: they stay in the file, each named;
  // the header's count lacking rows, the last records the other blocks count (a count too
  // high may hide beside the shortfall) are doubts too.
  QStringList vivas;
  for (int i = 1; i <= 20; ++i)
    if (i % 10 != 9 && i % 10 != 0) vivas << QStringLiteral("%1|UNIV-%1|AGENCIA %1").arg(i);
  EXPECT_EQ(dados(QStringLiteral("SELECT NUMREGISTRO, IDENTIFICADORUNIVERSAL, NOME FROM FJULGADO ORDER BY 1")), vivas);
  EXPECT_EQ(dados(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT IDENTIFICADORUNIVERSAL), MAX(NUMREGISTRO) FROM "
                                 "FLONGO WHERE IDENTIFICADORUNIVERSAL = 'UNIV-' || NUMREGISTRO")),
            QStringList{"300|300|300"});
  const QStringList avisos = rTextosCAIXAS(boxes);
  ASSERT_EQ(avisos.size(), 2);
  EXPECT_EQ(
      avisos[0],
      QStringLiteral("O  ARQUIVO  ") + julgado +
          QStringLiteral("  ESTÁ  DANIFICADO ..  ELE  DIZ  TER  28  LINHAS  E  16  PUDERAM  SER  "
                         "LIDAS,  13  FICARAM  DE  FORA  SEM  CERTEZA  ...  A  TABELA  fJulgado  FICOU  COM  "
                         "AS  16  E  O  ARQUIVO  FICA  COMO  ESTÁ ..  OS  REGISTROS  QUE  FICARAM  DE  FORA  "
                         "ESTÃO  LISTADOS  EM  ") +
          pasta +
          QStringLiteral("fJulgado_FORA.TXT ..  O  QUE  SE  ACHOU :  OS  BLOCOS  GUARDAM  8  REGISTROS  A  "
                         "MENOS  DO  QUE  O  CABEÇALHO  DIZ  ;  4  REGISTROS  DO  FIM  DA  CONTA  DOS  BLOCOS  1  "
                         "E  2  FICARAM  DE  FORA  SEM  CERTEZA:  9  E  10  DO  BLOCO  1  E  19  E  20  DO  BLOCO  "
                         "2  ;  O  BLOCO  3  DIZ  ESTAR  VAZIO  E  GUARDA  9  REGISTROS  QUE  FICARAM  DE  FORA  "
                         "SEM  CERTEZA:  21  E  23  A  30"));
  // The long box: longer than its text area, its counts and the table's fate within it.
  const QString contas = QStringLiteral("O  ARQUIVO  ") + longo +
                         QStringLiteral(
                             "  ESTÁ  DANIFICADO ..  ELE  DIZ  TER  300  LINHAS  E  300  PUDERAM  SER  "
                             "LIDAS  ...  A  TABELA  fLongo  FICOU  COM  AS  300  E  O  ARQUIVO  FICA  COMO  "
                             "ESTÁ");
  EXPECT_TRUE(avisos[1].startsWith(contas + QStringLiteral(" ..  O  QUE  SE  ACHOU :  O  BLOCO  1  NÃO  DIZ  QUANTOS  "
                                                           "REGISTROS  GUARDA  ;  O  BLOCO  2  NÃO  DIZ")))
      << avisos[1].toStdString();
  ASSERT_TRUE(frmMenBIG4);
  frmMenBIG4->rPreparar(avisos[1], false, false, true);
  const auto altura = [&](const QString& texto) {
    return frmMenBIG4->rLinhasMEMO(texto) * QFontMetricsF(frmMenBIG4->Memo->font()).lineSpacing() +
           2 * frmMenBIG4->Memo->document()->documentMargin();
  };
  EXPECT_GT(altura(avisos[1]), frmMenBIG4->Memo->height());
  EXPECT_LE(altura(contas), frmMenBIG4->Memo->height());
}

// The database that cannot describe the table it has just made (its connection lost) is
// not the file's fault: the user is told the database failed, the file stays for the
// next start, and that start brings its rows in.
TEST_F(EsquemaPARADOX, ADatabaseFailureWhileAFileComesInIsNotBlamedOnTheFile) {
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString arquivo = pasta + QStringLiteral("FCLIENTE.DB");
  ASSERT_TRUE(rGravarPXteste(arquivo, {{"NumREGISTRO", pxfAutoInc, 4}, {"RAZ_SOCIAL", pxfAlpha, 60}},
                             {{4, QStringLiteral("FESTAS")}, {9, QStringLiteral("BUFFET")}}));
  bool perder = true;
  const auto criar = [&perder] {
    QSqlQuery q(rConexaoSERVIDOR(1));
    const bool ok = q.exec(QStringLiteral("CREATE TABLE FCLIENTE (NUMREGISTRO INTEGER, RAZ_SOCIAL VARCHAR(60))"));
    if (perder) rConexaoSERVIDOR(1).close();
    return ok;
  };
  boxes.clear();
  EXPECT_FALSE(rImportarPARADOXantigo(1, QStringLiteral("fCliente"), QStringLiteral("FCLIENTE"), arquivo, criar));
  ASSERT_EQ(rTextosCAIXAS(boxes).size(), 1);
  const QString aviso = rTextosCAIXAS(boxes)[0];
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  GRAVAR  A  TABELA  fCliente  NO  BANCO  DE  DADOS")))
      << aviso.toStdString();
  EXPECT_TRUE(aviso.endsWith(QStringLiteral("  FICA  COMO  ESTÁ  E  SERÁ  TRAZIDO  NA  PRÓXIMA  PARTIDA")))
      << aviso.toStdString();
  EXPECT_TRUE(QFileInfo::exists(arquivo));

  rDesconectarBANCO(1);
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  perder = false;
  boxes.clear();
  EXPECT_TRUE(rImportarPARADOXantigo(1, QStringLiteral("fCliente"), QStringLiteral("FCLIENTE"), arquivo, criar));
  EXPECT_EQ(dados(QStringLiteral("SELECT NUMREGISTRO, RAZ_SOCIAL FROM FCLIENTE ORDER BY 1")),
            (QStringList{"4|FESTAS", "9|BUFFET"}));
  EXPECT_TRUE(rTextosCAIXAS(boxes).isEmpty()) << rTextosCAIXAS(boxes).join(u'|').toStdString();
}

// A file the reading refuses says why in the box, not in the log alone: a header whose
// record size and one field's size were both raised two bytes (they agree with each
// other, the blocks do not) leaves its table empty, the file as it was, and the box
// names what the blocks hold.
TEST_F(EsquemaPARADOX, ARefusedFileSaysWhyInTheBox) {
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString arquivo = pasta + QStringLiteral("fCliente.DB");
  QList<QVariantList> clientes;
  for (int i = 1; i <= 30; ++i) clientes << QVariantList{i, 100 + i, QStringLiteral("CLIENTE %1").arg(i)};
  ASSERT_TRUE(rGravarPXteste(
      arquivo, {{"NumREGISTRO", pxfAutoInc, 4}, {"NUM_CLIENTE", pxfLong, 4}, {"RAZ_SOCIAL", pxfAlpha, 60}}, clientes));
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray bytes = f.readAll();
  const qsizetype campos = bytes.indexOf(QByteArray::fromHex("16040404013c"));  // the fields' kinds and sizes
  ASSERT_GT(campos, 0);
  bytes[0] = char(70);           // the record size, 68 before
  bytes[campos + 5] = char(62);  // RAZ_SOCIAL's size, 60 before
  ASSERT_TRUE(f.seek(0) && f.write(bytes) == bytes.size());
  f.close();
  partida({declaracao(QStringLiteral("fCliente"), cliente)});
  EXPECT_EQ(dados(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE")), QStringList{"0"});
  EXPECT_EQ(rTextosCAIXAS(boxes),
            QStringList{QStringLiteral("NÃO  FOI  POSSIVEL  LER  ") + arquivo +
                        QStringLiteral("  ...  A  TABELA  fCliente  COMEÇA  VAZIA  E  O  ARQUIVO  FICA  COMO  ESTÁ ..  "
                                       "O  QUE  SE  ACHOU :  OS  BLOCOS  DO  ARQUIVO  NÃO  GUARDAM  REGISTROS  DE  70  "
                                       "BYTES,  COMO  O  CABEÇALHO  E  OS  SEUS  CAMPOS  DIZEM")});
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), bytes);
}

// Every record a reading leaves out can be found. A large table without an index whose
// block counts one record more than it holds (over the row deleted last from it) leaves
// the last records each block counts in doubt, over many blocks: each one is listed
// whole, by its block and its record number, in "<table>_FORA.TXT" beside the file, which
// the box names, and in the log, a line for each block; the box's long text scrolls to
// its last line.
TEST_F(EsquemaPARADOX, EveryRecordLeftOutIsListedBesideTheFileAndInTheLogAndTheBoxScrolls) {
  ASSERT_TRUE(QDir().mkpath(pasta));
  const QString arquivo = pasta + QStringLiteral("fCliente.DB");
  // Blocks of 1 KB, 14 records of 72 bytes each: 2,000 rows in 143 blocks.
  QList<QVariantList> clientes;
  for (int i = 1; i <= 2000; ++i) clientes << QVariantList{i, 100 + i, QStringLiteral("CLIENTE %1").arg(i)};
  ASSERT_TRUE(rGravarPXteste(
      arquivo, {{"NumREGISTRO", pxfAutoInc, 4}, {"NUM_CLIENTE", pxfLong, 4}, {"RAZ_SOCIAL", pxfAlpha, 64}}, clientes,
      nullptr, false, 1));
  const FormaPXteste forma = rFormaPXteste(arquivo);
  ASSERT_EQ(forma.PorBLOCO, 14);
  // Row 70, block 5's last, deleted; block 5 then counting it again.
  ASSERT_TRUE(rApagarPXteste(arquivo, {70}));
  ASSERT_TRUE(rDanificarPXteste(arquivo, -1, {{forma.InicioDObloco(5) + 4, rNumeroPXteste(13 * forma.Registro, 2)}}));
  {
    LogCAPTURADO log("kovamar.esquema");
    partida({declaracao(QStringLiteral("fCliente"), cliente)});
    // The rows that did not come: every one listed beside the file and in the log.
    QSet<QString> faltam;
    const QStringList vieram = dados(QStringLiteral("SELECT NUMREGISTRO FROM FCLIENTE"));
    for (int i = 1; i <= 2000; ++i)
      if (i != 70 && !vieram.contains(QString::number(i))) faltam.insert(QString::number(i));
    ASSERT_GT(faltam.size(), 100);
    EXPECT_FALSE(vieram.contains(QStringLiteral("70")));
    QFile lista(pasta + QStringLiteral("fCliente_FORA.TXT"));
    ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
    QSet<QString> listadas, logadas;
    const QStringList linhas = QString::fromUtf8(lista.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& l : linhas.mid(1)) {
      EXPECT_TRUE(l.startsWith(QStringLiteral("bloco "))) << l.toStdString();
      listadas.insert(l.section(QStringLiteral(": "), 1).section(u' ', 0, 0));
    }
    for (const QString& l : log.linhas())
      if (l.contains(QStringLiteral(", de fora: ")))
        for (const QString& r : l.section(QStringLiteral(", de fora: "), 1).split(u' '))
          logadas.insert(r.endsWith(u'?') ? r.chopped(1) : r);
    for (const QString& n : std::as_const(faltam)) {
      EXPECT_TRUE(listadas.contains(n)) << n.toStdString();
      EXPECT_TRUE(logadas.contains(n)) << n.toStdString();
    }
    EXPECT_TRUE(listadas.contains(QStringLiteral("70")));
  }
  const QStringList avisos = rTextosCAIXAS(boxes);
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(avisos[0].contains(QStringLiteral("OS  REGISTROS  QUE  FICARAM  DE  FORA  ESTÃO  LISTADOS  EM  ") +
                                 pasta + QStringLiteral("fCliente_FORA.TXT")))
      << avisos[0].toStdString();
  // The box shows its text whole: scrolled down, its last characters in view.
  ASSERT_TRUE(frmMenBIG4);
  frmMenBIG4->rPreparar(avisos[0], false, false, true);
  frmMenBIG4->show();
  QCoreApplication::processEvents();
  QScrollBar* rolagem = frmMenBIG4->Memo->verticalScrollBar();
  ASSERT_GT(rolagem->maximum(), 0);
  EXPECT_TRUE(rolagem->isVisible());
  rolagem->setValue(rolagem->maximum());
  QCoreApplication::processEvents();
  const QPlainTextEdit* memo = frmMenBIG4->Memo;
  const int fim =
      memo->cursorForPosition(QPoint(memo->viewport()->width() - 1, memo->viewport()->height() - 1)).position();
  EXPECT_GE(fim, memo->toPlainText().size() - 40);
  frmMenBIG4->hide();
}
