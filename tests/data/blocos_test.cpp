// Block mode: statements gathered on a ZeosLib server and flushed as EXECUTE BLOCK
// statements on a real embedded Firebird file.
#include "data/blocos.h"
#include "data/conexoes.h"
#include "tests/data/fv2_fixture.h"

namespace {

QString comando(qsizetype tamanho, QChar letra = u'x') {
  const QString inicio = QStringLiteral("Update fCliente Set NOME = 'A' Where NOME = '");
  return inicio + QString(tamanho - inicio.size() - 1, letra) + u'\'';
}

QList<qsizetype> tamanhos(const QList<GrupoBLOCO>& grupos) {
  QList<qsizetype> r;
  for (const GrupoBLOCO& g : grupos) r << (g.Sozinho ? -g.SQLs.size() : g.SQLs.size());
  return r;
}

}  // namespace

TEST(Blocos, PartitionByTextBytesAndContexts) {
  struct Caso {
    QList<qsizetype> comandos;
    QList<qsizetype> grupos;  // statements per block; negative: alone, outside a block
  };
  const QList<Caso> casos = {
      {{30000, 30000, 10000}, {2, 1}},
      {{40000, 23000}, {2}},
      {{40000, 23001}, {1, 1}},
      {{70000}, {-1}},
      {{100, 70000, 100}, {1, -1, 1}},
      {{65000}, {1}},
      {{}, {}},
  };
  for (const Caso& c : casos) {
    ArrayString sqls;
    for (qsizetype t : c.comandos) sqls << comando(t);
    EXPECT_EQ(tamanhos(rParticionarBLOCOs(sqls)), c.grupos) << c.comandos.size();
  }
  // Bytes, not characters: a two-byte letter weighs two.
  const QString acentos = comando(20000, u'ç');
  const qsizetype resto = LimiteTEXTOblocoSYS - acentos.toUtf8().size();
  ASSERT_LT(acentos.size() + resto + 1, LimiteTEXTOblocoSYS);
  EXPECT_EQ(tamanhos(rParticionarBLOCOs({acentos, comando(resto)})), (QList<qsizetype>{2}));
  EXPECT_EQ(tamanhos(rParticionarBLOCOs({acentos, comando(resto + 1)})), (QList<qsizetype>{1, 1}));

  // Relation contexts: two per update or delete, one per insert, one per inner select.
  EXPECT_EQ(rContextosDOcomando(QStringLiteral("Insert Into T (A) Values ('Select')")), 1);
  EXPECT_EQ(rContextosDOcomando(QStringLiteral("Delete From T Where A = 1")), 2);
  EXPECT_EQ(rContextosDOcomando(QStringLiteral("Update T Set A = (Select Max(B) From U) Where C = 1")), 3);
  ArrayString curtos, insercoes;
  for (int i = 0; i < 2000; ++i) {
    curtos << QStringLiteral("Update T Set A = %1 Where B = %1").arg(i);
    insercoes << QStringLiteral("Insert Into T (A) Values (%1)").arg(i);
  }
  const QList<GrupoBLOCO> blocos = rParticionarBLOCOs(curtos);
  ASSERT_EQ(blocos.size(), 16);
  EXPECT_EQ(blocos[0].SQLs.size(), 127);
  EXPECT_EQ(blocos.last().SQLs.size(), 2000 - 15 * 127);
  EXPECT_EQ(rParticionarBLOCOs(insercoes).first().SQLs.size(), 255);

  // The block's exact layout, and back.
  const ArrayString pecas = rPecasBLOCO({QStringLiteral("S1"), QStringLiteral("S2")});
  EXPECT_EQ(pecas.join(QString()), "EXECUTE BLOCK AS BEGIN S1 ;S2 ; END; ");
  EXPECT_EQ(rComandosDOblocO(pecas), (ArrayString{"S1", "S2"}));
}

class BlocosTest : public FV2Test {
protected:
  void SetUp() override {
    FV2Test::SetUp();
    biblioteca(IsZEOS);
    base.exec(
        QStringLiteral("CREATE TABLE FNUM (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                       "ID INTEGER, V INTEGER)"));
    base.exec(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                       "INSERT INTO FNUM (ID, V) VALUES (:I, 0); I = I + 1; END END"));
    TabelasSYS << tabelaCATALOGADA(QStringLiteral("FNUM"), QStringLiteral("Id;ID;N;6;0;Valor;V;N;6;0;"));
  }
  void TearDown() override {
    IsBLOCOsys = false;
    FV2Test::TearDown();
  }
  // The blocks among the statements logged since the last call.
  QStringList blocosREGISTRADOs() {
    QStringList r;
    for (const QString& s : registrados())
      if (s.startsWith(InicioBLOCOsys)) r << s;
    return r;
  }
};

TEST_F(BlocosTest, TwoThousandShortUpdatesReachTheDatabaseInBlocks) {
  IsBLOCOsys = true;
  for (int i = 0; i < 2000; ++i)
    ASSERT_TRUE(
        servicos->rUpDATE({"V"}, {QString::number(i + 1)}, QStringLiteral("fNum"), QStringLiteral("ID = %1").arg(i)));
  EXPECT_EQ(BlocosSYS.SQLs.size(), 2000);
  EXPECT_EQ(BlocosSYS.SQLs[7], "Update fNum Set V = 8 Where ID = 7");
  EXPECT_EQ(contar("SELECT SUM(V) FROM FNUM"), 0);
  registrados();

  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_TRUE(servicos->GravacaoOK);
  EXPECT_FALSE(IsBLOCOsys);
  EXPECT_EQ(contar("SELECT SUM(V) FROM FNUM"), 2001000);
  const QStringList blocos = blocosREGISTRADOs();
  EXPECT_EQ(blocos.size(), 16);
  EXPECT_TRUE(
      blocos[0].startsWith("EXECUTE BLOCK AS BEGIN Update fNum Set V = 1 Where ID = 0 ;Update fNum Set V = 2 "));
  EXPECT_TRUE(blocos[0].endsWith("Where ID = 126 ; END; "));
  EXPECT_TRUE(boxes.requests().isEmpty());
  // The gathered statements stay until the next save empties them.
  EXPECT_EQ(BlocosSYS.SQLs.size(), 2000);

  // Nothing gathered: nothing runs, and block mode is off all the same.
  BlocosSYS = RegBLOCOsSYS{};
  IsBLOCOsys = true;
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_FALSE(IsBLOCOsys);
  EXPECT_TRUE(registrados().isEmpty());
}

TEST_F(BlocosTest, AFailedBlockIsRetriedOneByOneAndAFailureReachesTheCaller) {
  // A statement that runs alone but breaks a block (its comment swallows the rest).
  BlocosSYS.SQLs = {QStringLiteral("Update FNUM Set V = 1 Where ID = 1"),
                    QStringLiteral("Update FNUM Set V = 2 Where ID = 2 -- sem fim de linha"),
                    QStringLiteral("Update FNUM Set V = 3 Where ID = 3")};
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_EQ(contar("SELECT SUM(V) FROM FNUM"), 6);
  QStringList r = registrados();
  ASSERT_EQ(r.size(), 4);
  EXPECT_TRUE(r[0].startsWith(InicioBLOCOsys));
  EXPECT_EQ(r.mid(1), BlocosSYS.SQLs);
  EXPECT_TRUE(boxes.requests().isEmpty());

  // A statement that fails alone too, in the first block or in the last: the flush is
  // one save, so nothing of it stays (neither its block nor the others), and the caller
  // and the user are told.
  for (const int falha : {5, 128}) {
    boxes.clear();
    ArrayString sqls;
    for (int i = 0; i < 130; ++i) sqls << QStringLiteral("Update FNUM Set V = 10 Where ID = %1").arg(100 + i);
    sqls[falha] = QStringLiteral("Update FNUM Set NAOEXISTE = 1 Where ID = %1").arg(100 + falha);
    BlocosSYS.SQLs = sqls;
    EXPECT_FALSE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
    EXPECT_FALSE(servicos->GravacaoOK);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FNUM WHERE V = 10"), 0) << falha;
    ASSERT_EQ(boxes.requests().size(), 1);
    EXPECT_TRUE(boxes.requests()[0].text.startsWith(
        QStringLiteral("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO Update FNUM Set NAOEXISTE = 1 Where ID = %1")
            .arg(100 + falha)));
  }
  // The connection is free again: a later save commits.
  BlocosSYS.SQLs = {QStringLiteral("Update FNUM Set V = 10 Where ID = 100")};
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FNUM WHERE V = 10"), 1);
  EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));
}

TEST_F(BlocosTest, EachStatementRunsOnTheServerItWasGatheredFor) {
  TestDatabase outra;
  ASSERT_TRUE(outra.ok());
  outra.exec(
      QStringLiteral("CREATE TABLE FNUM (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                     "ID INTEGER, V INTEGER)"));
  outra.exec(QStringLiteral("INSERT INTO FNUM (ID, V) VALUES (1, 0)"));
  ServidoresSYS.resize(3);
  ServidoresSYS[2] = ServidoresSYS[1];
  ServidoresSYS[2].DataBASEname = outra.file();
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(2, &erro)) << erro.toStdString();

  IsBLOCOsys = true;
  ASSERT_TRUE(servicos->rUpDATE({"V"}, {"5"}, QStringLiteral("fNum"), QStringLiteral("ID = 1")));
  // The company moves to server 2: the same table's statements now go there.
  TabelasSYS.last().nSERVIDOR = 2;
  for (const auto& h : std::as_const(NewSERVERsys))
    if (h) h(2, {}, {});
  ASSERT_TRUE(servicos->rUpDATE({"V"}, {"7"}, QStringLiteral("fNum"), QStringLiteral("ID = 1")));
  EXPECT_EQ(BlocosSYS.Servidores, (ArrayInteger{1, 2}));
  TabelasSYS.last().nSERVIDOR = 1;
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_EQ(valor("SELECT V FROM FNUM WHERE ID = 1"), "5");
  QSqlQuery q(outra.db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT V FROM FNUM WHERE ID = 1")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 7);
}

TEST_F(BlocosTest, AStatementTooLongForAnyBlockRunsAlone) {
  const QString longo = QString(70000, u' ');
  BlocosSYS.SQLs = {QStringLiteral("Update FNUM Set V = 1 Where ID = 1"),
                    QStringLiteral("Update FNUM Set V = 2 /*%1*/ Where ID = 2").arg(longo),
                    QStringLiteral("Update FNUM Set V = 3 Where ID = 3")};
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  const QStringList r = registrados();
  ASSERT_EQ(r.size(), 3);
  EXPECT_EQ(r[0], "EXECUTE BLOCK AS BEGIN Update FNUM Set V = 1 Where ID = 1 ; END; ");
  EXPECT_EQ(r[1], BlocosSYS.SQLs[1]);
  EXPECT_EQ(r[2], "EXECUTE BLOCK AS BEGIN Update FNUM Set V = 3 Where ID = 3 ; END; ");
  EXPECT_EQ(contar("SELECT SUM(V) FROM FNUM"), 6);
}

// A memo over 64 KB cannot be a literal anywhere: its statement runs alone with the
// text bound, in order with the blocks around it.
TEST_F(BlocosTest, AMemoOver64KbIsSentAloneAndBound) {
  base.exec(
      QStringLiteral("CREATE TABLE FMEMO (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                     "ID INTEGER, M BLOB SUB_TYPE 1)"));
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FMEMO"), QStringLiteral("Id;ID;N;6;0;Memo;M;M;10;0;"));
  QString memo;
  for (int i = 0; memo.size() < 70000; ++i) memo += QStringLiteral("linha %1 d'água -- /* :P */\r\n").arg(i);
  QString literal = memo;
  literal.replace(QStringLiteral("'"), QStringLiteral("''"));
  BlocosSYS.SQLs = {QStringLiteral("Insert Into FMEMO (ID, M) Values (1, 'curto')"),
                    QStringLiteral("Update FMEMO Set M = '%1' Where ID = 1 /* it's here */").arg(literal),
                    QStringLiteral("Update FNUM Set V = 3 Where ID = 3")};
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fMemo")));
  QSqlQuery q(base.db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT M FROM FMEMO WHERE ID = 1")) && q.next());
  EXPECT_EQ(QString::fromUtf8(q.value(0).toByteArray()) == memo, true) << q.value(0).toByteArray().size();
  EXPECT_EQ(valor("SELECT V FROM FNUM WHERE ID = 3"), "3");

  // Only text literals past the limit become values; quotes in comments and names are
  // none, and a short statement is kept as it is.
  const ComandoSQL c = rComandoLITERAISlongos(BlocosSYS.SQLs[1]);
  EXPECT_EQ(c.Texto, "Update FMEMO Set M = :LONGO0 Where ID = 1 /* it's here */");
  ASSERT_EQ(c.Valores.size(), 1);
  EXPECT_EQ(c.Valores[0].toString(), memo);
  for (const QString& curto : {BlocosSYS.SQLs[0], QStringLiteral("Select \"it's\" From T -- it's\nWhere A = 'b'")})
    EXPECT_TRUE(rComandoLITERAISlongos(curto).Valores.isEmpty() && rComandoLITERAISlongos(curto).Texto == curto);
}
