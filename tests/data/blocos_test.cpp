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
  // Gathered as ZeosLib sends it: in upper case.
  EXPECT_EQ(BlocosSYS.SQLs[7], "UPDATE FNUM SET V = 8 WHERE ID = 7");
  EXPECT_EQ(contar("SELECT SUM(V) FROM FNUM"), 0);
  registrados();

  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_TRUE(servicos->GravacaoOK);
  EXPECT_FALSE(IsBLOCOsys);
  EXPECT_EQ(contar("SELECT SUM(V) FROM FNUM"), 2001000);
  const QStringList blocos = blocosREGISTRADOs();
  EXPECT_EQ(blocos.size(), 16);
  EXPECT_TRUE(
      blocos[0].startsWith("EXECUTE BLOCK AS BEGIN UPDATE FNUM SET V = 1 WHERE ID = 0 ;UPDATE FNUM SET V = 2 "));
  EXPECT_TRUE(blocos[0].endsWith("WHERE ID = 126 ; END; "));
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

TEST(Blocos, ShapesTakeOutTheLiteralsInValuePlaces) {
  struct Caso {
    QString comando;
    bool valida;
    QString tipos;
    QStringList valores;
    QStringList pedacos;
  };
  const QList<Caso> casos = {
      {"Update fNum Set V = 8 Where ID = 7", true, "II", {"8", "7"}, {"Update fNum Set V = ", " Where ID = ", ""}},
      {"Insert Into T (A,B,C,D) Values ('O''Brien', 12.50, NULL, '12/25/2024')",
       true,
       "TNT",
       {"O'Brien", "12.50", "12/25/2024"},
       {"Insert Into T (A,B,C,D) Values (", ", ", ", NULL, ", ")"}},
      // A sign, a literal after a keyword and a name in quotes stay part of the shape.
      {"Update T Set V = -5, \"X=1\" = 'a' Where ID IN (1,2) Rows 3",
       true,
       "TII",
       {"a", "1", "2"},
       {"Update T Set V = -5, \"X=1\" = ", " Where ID IN (", ",", ") Rows 3"}},
      {"Update T Set A = '' Where B = 'x'", true, "TT", {"", "x"}, {"Update T Set A = ", " Where B = ", ""}},
      {"Update T Set A = 1234567890123456789 Where B = 1.12345678901234567",
       true,
       "I",
       {"1234567890123456789"},
       {"Update T Set A = ", " Where B = 1.12345678901234567"}},
      {"Update T Set A = CAST('1' AS INTEGER)", false, {}, {}, {}},
      {"Update T Set A = 1 -- fim", false, {}, {}, {}},
      {"Update T Set A = 1 /* x */", false, {}, {}, {}},
      {"Update T Set A = ?", false, {}, {}, {}},
      {"Update T Set A = :P", false, {}, {}, {}},
      {"Update TMPatual Set A = 1", false, {}, {}, {}},
      {"Update T Set A = 'aberto", false, {}, {}, {}},
  };
  for (const Caso& c : casos) {
    const FormaCOMANDO f = rFormaDOcomando(c.comando);
    EXPECT_EQ(f.Valida, c.valida) << c.comando.toStdString();
    if (!c.valida) continue;
    EXPECT_EQ(f.Tipos, c.tipos) << c.comando.toStdString();
    EXPECT_EQ(f.Valores, c.valores) << c.comando.toStdString();
    EXPECT_EQ(f.Pedacos, c.pedacos) << c.comando.toStdString();
  }
  const auto mesma = [](const char* a, const char* b) {
    return rFormaDOcomando(QString::fromUtf8(a)).MesmaFORMA(rFormaDOcomando(QString::fromUtf8(b)));
  };
  EXPECT_TRUE(mesma("Update T Set A = 1 Where B = 'x'", "Update T Set A = 22 Where B = 'yy'"));
  EXPECT_FALSE(mesma("Update T Set A = 1", "Update U Set A = 1"));
  EXPECT_FALSE(mesma("Update T Set A = 1", "Update T Set A = 1.5"));
  EXPECT_FALSE(mesma("Update T Set A = 1", "Update T Set A = NULL"));
  EXPECT_FALSE(mesma("Update T Set A = 1 -- x", "Update T Set A = 1 -- x"));

  // Batches: the values bound in order, texts declared by the longest value rounded up,
  // decimals read back with the most decimals of the batch.
  const QList<LoteFORMA> um = rLotesFORMA({rFormaDOcomando("Update T Set A = 'ab', N = 1.5 Where ID = 1"),
                                           rFormaDOcomando("Update T Set A = 'c', N = 2.25 Where ID = 2")});
  ASSERT_EQ(um.size(), 1);
  EXPECT_EQ(um[0].Comandos, 2);
  EXPECT_EQ(um[0].Texto,
            "EXECUTE BLOCK (B0 VARCHAR(32) CHARACTER SET UTF8 = ?, B1 VARCHAR(20) CHARACTER SET ASCII = ?, "
            "B2 BIGINT = ?, B3 VARCHAR(32) CHARACTER SET UTF8 = ?, B4 VARCHAR(20) CHARACTER SET ASCII = ?, "
            "B5 BIGINT = ?) AS BEGIN Update T Set A = :\"B0\", N = CAST(:\"B1\" AS NUMERIC(18,2)) Where ID = :\"B2\" ;"
            "Update T Set A = :\"B3\", N = CAST(:\"B4\" AS NUMERIC(18,2)) Where ID = :\"B5\" ; END");
  EXPECT_EQ(um[0].Valores, (QVariantList{"ab", "1.5", qint64(1), "c", "2.25", qint64(2)}));
  QList<FormaCOMANDO> muitos, juntados, grandes;
  for (int i = 0; i < 300; ++i) {
    muitos << rFormaDOcomando(QStringLiteral("Update T Set A = %1 Where ID = %1").arg(i));
    // Eight relation contexts a statement: the update's two, the select's and five joins.
    juntados << rFormaDOcomando(
        QStringLiteral("Update T Set A = (Select Max(U.X) From U Join V On V.I = U.I Join W On W.I = U.I "
                       "Join Z On Z.I = U.I Join Q On Q.I = U.I Join R On R.I = U.I Where U.Y = %1) Where ID = %1")
            .arg(i));
    grandes << rFormaDOcomando(QStringLiteral("Insert Into T (A) Values ('%1')").arg(QString(3000, u'x')));
  }
  QList<qsizetype> porLOTE;
  for (const LoteFORMA& l : rLotesFORMA(muitos)) porLOTE << l.Comandos;
  EXPECT_EQ(porLOTE, (QList<qsizetype>{32, 32, 32, 32, 32, 32, 32, 32, 32, 12}));  // 32 statements a batch
  porLOTE.clear();
  for (const LoteFORMA& l : rLotesFORMA(juntados)) porLOTE << l.Comandos;
  EXPECT_EQ(porLOTE, (QList<qsizetype>{31, 31, 31, 31, 31, 31, 31, 31, 31, 21}));  // 255 relation contexts
  porLOTE.clear();
  for (const LoteFORMA& l : rLotesFORMA(grandes)) porLOTE << l.Comandos;
  EXPECT_EQ(porLOTE.first(), 1);  // one text of 8191 characters fills the message
}

// Rows written by batches of one shape are those the statements write as text.
class BlocosFORMATest : public BlocosTest {
protected:
  void SetUp() override {
    BlocosTest::SetUp();
    for (const char* t : {"FTA", "FTB"})
      base.exec(QStringLiteral("CREATE TABLE %1 (ID INTEGER, T VARCHAR(300), N NUMERIC(12,3), D DATE, "
                               "M BLOB SUB_TYPE 1, C CHAR(5))")
                    .arg(QString::fromLatin1(t)));
  }
  bool executar(const QString& sql) {
    QSqlQuery q(base.db());
    return q.exec(sql);
  }
  QString tabela(const QString& nome) {
    QSqlQuery q(base.db());
    if (!q.exec(QStringLiteral("SELECT ID, T, N, D, M, C, T IS NULL, CHAR_LENGTH(C) FROM %1 ORDER BY ID").arg(nome)))
      return q.lastError().text();
    QStringList linhas;
    while (q.next()) {
      QStringList v;
      for (int i = 0; i < 8; ++i) {
        const QVariant x = q.value(i);
        v << (x.isNull()                            ? QStringLiteral("<null>")
              : x.typeId() == QMetaType::QByteArray ? QString::fromUtf8(x.toByteArray())
                                                    : x.toString());
      }
      linhas << v.join(u'|');
    }
    return linhas.join(u'\n');
  }
  // The statements of one save over a table: inserts of one shape with every kind of
  // value, then updates of another shape, with NULLs breaking the runs.
  static ArrayString comandos(const QString& t) {
    ArrayString r;
    const QStringList textos = {"simples", "O''Brien", "", "ação ç é ü €", QString(250, u'z'), "a'';--b", "12/25/2024"};
    const QStringList numeros = {"1.5", "12.125", "0.001", "123456789.999", "7.0"};
    for (int i = 0; i < 40; ++i)
      r << QStringLiteral("Insert Into %1 (ID, T, N, D, M, C) Values (%2, '%3', %4, '%5/%6/2024', '%7', '%8')")
               .arg(t)
               .arg(i)
               .arg(textos[i % textos.size()], numeros[i % numeros.size()])
               .arg(1 + i % 12)
               .arg(1 + i % 28)
               .arg(i == 7 ? QString(5000, u'm') : QStringLiteral("memo %1").arg(i), QString::number(i % 3));
    r << QStringLiteral("Insert Into %1 (ID, T, N, D, M, C) Values (40, NULL, NULL, NULL, NULL, NULL)").arg(t);
    for (int i = 0; i < 30; ++i)
      r << (i % 10 == 9 ? QStringLiteral("Update %1 Set T = NULL Where ID = %2").arg(t).arg(i)
                        : QStringLiteral("Update %1 Set T = T || '%2', N = N + 2 Where ID = %3").arg(t).arg(i).arg(i));
    return r;
  }
};

TEST_F(BlocosFORMATest, BatchesOfOneShapeWriteTheSameRowsAsTheText) {
  for (const QString& s : comandos(QStringLiteral("FTA"))) ASSERT_TRUE(executar(s)) << s.toStdString();
  biblioteca(IsFireDAC);
  BlocosSYS.SQLs = comandos(QStringLiteral("FTB"));
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_TRUE(boxes.requests().isEmpty());
  const QString esperado = tabela(QStringLiteral("FTA"));
  EXPECT_EQ(esperado.count(u'\n'), 40);
  EXPECT_EQ(tabela(QStringLiteral("FTB")), esperado);
  // The log keeps the plain block text.
  const QStringList blocos = blocosREGISTRADOs();
  ASSERT_EQ(blocos.size(), 1);
  EXPECT_EQ(blocos[0], rPecasBLOCO(BlocosSYS.SQLs).join(QString()));

  // A library the batches do not run through still gets the rows, through the block's
  // text.
  base.exec(QStringLiteral("DELETE FROM FTB"));
  biblioteca(IsDATAaccess);
  servicos = std::make_unique<TfV2>();
  BlocosSYS.SQLs = comandos(QStringLiteral("FTB")).mid(0, 3);
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FTB"), 3);
  biblioteca(IsFireDAC);

  // The batches themselves, run with their values bound, write the same rows.
  base.exec(QStringLiteral("DELETE FROM FTB"));
  QList<FormaCOMANDO> formas;
  for (const QString& s : comandos(QStringLiteral("FTB")).mid(0, 40)) formas << rFormaDOcomando(s);
  for (const LoteFORMA& l : rLotesFORMA(formas)) {
    QSqlQuery q(base.db());
    ASSERT_TRUE(q.prepare(l.Texto)) << q.lastError().text().toStdString();
    for (const QVariant& v : l.Valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  for (const QString& s : comandos(QStringLiteral("FTB")).mid(40)) ASSERT_TRUE(executar(s));
  EXPECT_EQ(tabela(QStringLiteral("FTB")), esperado);
}

TEST_F(BlocosFORMATest, AFailureInALaterBatchLeavesWhatTheTextLeft) {
  // The gathered statements carry ZeosLib's casing already: bound or as text, they are
  // written as they stand.
  BlocosSYS.SQLs = {QStringLiteral("Insert Into FTB (ID, T) Values (1, 'AÇÃO')"),
                    QStringLiteral("Insert Into FTB (ID, T) Values (2, 'Ana@Example.com')")};
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_EQ(valor("SELECT LIST(T, ',') FROM (SELECT T FROM FTB ORDER BY ID)"), QStringLiteral("AÇÃO,Ana@Example.com"));
  base.exec(QStringLiteral("DELETE FROM FTB"));

  // 250 inserts of one shape, one text too long for its column in the second batch: the
  // block fails, runs again one by one, and the flush leaves nothing.
  ArrayString sqls;
  for (int i = 0; i < 250; ++i)
    sqls << QStringLiteral("Insert Into FTB (ID, C) Values (%1, '%2')").arg(i).arg(i == 200 ? "longo" : "ok");
  sqls[200] = QStringLiteral("Insert Into FTB (ID, C) Values (200, 'longo demais')");
  BlocosSYS.SQLs = sqls;
  EXPECT_FALSE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FTB"), 0);
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests()[0].text.contains(sqls[200])) << boxes.requests()[0].text.toStdString();
  EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));

  // The same without the fault: every row, in one go.
  boxes.clear();
  sqls[200] = QStringLiteral("Insert Into FTB (ID, C) Values (200, 'ok')");
  BlocosSYS.SQLs = sqls;
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FTB"), 250);
  EXPECT_TRUE(boxes.requests().isEmpty());
}

TEST_F(BlocosTest, ARecordHeldElsewhereFailsTheFlushWithItsReasonAndLeavesNothing) {
  EsperaTRAVAsys = 1;
  QSqlDatabase outra = base.db();
  ASSERT_TRUE(outra.transaction());
  QSqlQuery q(outra);
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE FNUM SET V = 1 WHERE ID = 5")));
  ArrayString sqls;
  for (int i = 0; i < 10; ++i) sqls << QStringLiteral("Update FNUM Set V = 9 Where ID = %1").arg(i);
  BlocosSYS.SQLs = sqls;
  EXPECT_FALSE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_TRUE(boxes.requests()[0].text.endsWith(RegistroEMusoSYS)) << boxes.requests()[0].text.toStdString();
  EXPECT_FALSE(rEmTRANSACAO(rNomeCONEXAO(1)));
  q.finish();
  ASSERT_TRUE(outra.rollback());
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FNUM WHERE V = 9"), 0);

  boxes.clear();
  EXPECT_TRUE(servicos->rBLOCOsSYS(QStringLiteral("fNum")));
  EXPECT_EQ(contar("SELECT COUNT(*) FROM FNUM WHERE V = 9"), 10);
  EXPECT_TRUE(boxes.requests().isEmpty());
}
