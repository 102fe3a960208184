// The string grid's rows saved and loaded with the record the edit bar saves and
// loads, its memo mode, and its AutoSAVE copy.
#include "tests/entry/barra_fixture.h"

#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/grade/tsg.h"
#include "entry/grade/tsgmodelo.h"

#include <QSignalSpy>

namespace {

class GradeTABELA : public BarraTest {
protected:
  // An address grid on fEndFisc, then the form of the bar.
  TSG* montar(const std::function<void(TSG*)>& ajustar = {}) {
    grade = new TSG(form);
    grade->setObjectName(QStringLiteral("sgENDERECOS"));
    grade->setGeometry(300, 8, 320, 200);
    grade->rSetTabelaDESTINO(QStringLiteral("fEndFisc"));
    if (ajustar) ajustar(grade);
    grade->rSetInfoDIGITEcols(colunas);
    grade->show();
    montarFORMULARIO();
    return grade;
  }
  void linha(qint32 n, const QString& rua, const QString& cidade) {
    grade->rSetCELL(grade->RowINI + n, QStringLiteral("RUA"), rua);
    grade->rSetCELL(grade->RowINI + n, QStringLiteral("CIDADE"), cidade);
  }
  void carregar(const QString& numero) {
    codigo->ME->setFocus();
    codigo->ME->clear();
    digitar(codigo->ME, numero);
    tecla(codigo->ME, Qt::Key_Return, "\r");
  }
  // NUMREGISTRO|RUA of the client's addresses, in record order.
  QStringList enderecos(int cliente) const {
    return linhas(QStringLiteral("SELECT NUMREGISTRO, RUA FROM FENDFISC WHERE NUM_CLIENTE = %1 ORDER BY NUMREGISTRO")
                      .arg(cliente));
  }
  QStringList colunas{"Rua;RUA;C;70;0;", "Cidade;CIDADE;C;40;0;"};
  TSG* grade = nullptr;
};

}  // namespace

TEST_F(GradeTABELA, ANewClientsAddressesAreSavedWithItsKeyAndLoadedBack) {
  montar();
  codigo->ME->rSet(QStringLiteral("7"));
  razao->ME->rSet(QStringLiteral("ANA"));
  linha(0, QStringLiteral("RUA A"), QStringLiteral("RIO"));
  linha(1, QStringLiteral("RUA B"), QStringLiteral("NITEROI"));
  sim();
  tecla(razao->ME, Qt::Key_F2);
  const QString universal = linhas("SELECT IDENTIFICADORUNIVERSAL FROM FCLIENTE").value(0);
  ASSERT_FALSE(universal.isEmpty());
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, RUA, CIDADE FROM FENDFISC ORDER BY "
                   "NUMREGISTRO"),
            QStringList({universal + "|7|ANA|RUA A|RIO", universal + "|7|ANA|RUA B|NITEROI"}));
  EXPECT_TRUE(grade->rGetCELL(grade->RowINI, QStringLiteral("RUA")).isEmpty());

  carregar("7");
  EXPECT_EQ(grade->rGetCOLnotEMPTY(QStringLiteral("RUA")), QStringList({"RUA A", "RUA B"}));
}

// A load writes every cell of its rows and the view hears of them in a few changes
// covering the rows, not one per cell; batches opened inside one another announce once,
// when the outermost ends, and never beyond the grid as it then stands.
TEST_F(GradeTABELA, ALoadReachesTheViewInAFewChangesCoveringItsRows) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"), 3);
  montar();
  TSGmodelo* modelo = grade->Modelo();
  QSignalSpy mudancas(modelo, &QAbstractItemModel::dataChanged);
  carregar("7");
  ASSERT_EQ(grade->rGetCOLnotEMPTY(QStringLiteral("RUA")), QStringList({"RUA 1", "RUA 2", "RUA 3"}));
  EXPECT_LE(mudancas.count(), 6);
  const qint32 rua = grade->rNumCOL(QStringLiteral("RUA"));
  for (qint32 r = grade->RowINI; r < grade->RowINI + 3; ++r) {
    EXPECT_EQ(modelo->data(modelo->index(r, rua), Qt::DisplayRole).toString(), grade->Cells(rua, r));
    bool anunciada = false;
    for (const QList<QVariant>& m : std::as_const(mudancas)) {
      const QModelIndex a = m[0].toModelIndex(), b = m[1].toModelIndex();
      anunciada = anunciada || (a.row() <= r && r <= b.row() && a.column() <= rua && rua <= b.column());
    }
    EXPECT_TRUE(anunciada) << r;
  }

  TSGmodelo solto;
  solto.rDimensionar(4, 4);
  QSignalSpy soltas(&solto, &QAbstractItemModel::dataChanged);
  {
    const TSGmodelo::Lote fora(&solto);
    {
      const TSGmodelo::Lote dentro(&solto);
      solto.setCells(1, 1, QStringLiteral("A"));
      solto.setCells(3, 3, QStringLiteral("B"));
    }
    EXPECT_EQ(soltas.count(), 0);
    solto.setCells(2, 1, QStringLiteral("C"));
    solto.rDimensionar(3, 3);
  }
  ASSERT_EQ(soltas.count(), 1);
  EXPECT_EQ(soltas[0][0].toModelIndex(), solto.index(1, 1));
  EXPECT_EQ(soltas[0][1].toModelIndex(), solto.index(2, 2));
  solto.setCells(0, 0, QStringLiteral("D"));
  EXPECT_EQ(soltas.count(), 2);
}

// The grid of a further table the bar reads with the record shows the rows of the
// record's key; with none of them, the rows kept under its universal key only; with
// neither, none (after a record that had rows); and no row of the record's universal key
// kept under another key beside the key's own.
TEST_F(GradeTABELA, TheGridTakesTheKeysRowsElseTheUniversalKeysElseNone) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"), 2);
  cliente(8, QStringLiteral("BETO"), QStringLiteral("U8"));
  cliente(10, QStringLiteral("DORA"), QStringLiteral("U10"));
  cliente(9, QStringLiteral("CARLA"), QStringLiteral("U9"));
  sql("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, RUA) VALUES ('U9', 'RUA SEM CHAVE')");
  sql("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RUA) VALUES ('U10', 10, 'RUA DEZ')");
  sql("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RUA) VALUES ('U10', 11, 'RUA ONZE')");
  montar([](TSG* g) { g->rSetTabelaORIGEM(QStringLiteral("fEndFisc")); });
  // The addresses read with the record.
  barra->setProperty("TABELAsPESQUISA", QStringList{"fCliente;oNUM_CLIENTE", "fEndFisc;oNUM_CLIENTE"});
  barra->NOMEdoFORMULARIO.clear();
  barra->rInicializacao();
  const QList<std::pair<const char*, QStringList>> casos{{"7", {"RUA 1", "RUA 2"}}, {"8", {}},
                                                         {"9", {"RUA SEM CHAVE"}},  {"10", {"RUA DEZ"}},
                                                         {"7", {"RUA 1", "RUA 2"}}, {"8", {}}};
  for (const auto& [numero, ruas] : casos) {
    SCOPED_TRACE(numero);
    carregar(QString::fromLatin1(numero));
    EXPECT_FALSE(razao->ME->rTexto().isEmpty());
    EXPECT_EQ(grade->rGetCOLnotEMPTY(QStringLiteral("RUA")), ruas);
  }
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join("\n").toStdString();
}

// Stored rows are updated in record order, extra rows inserted, leftovers deleted.
TEST_F(GradeTABELA, RowsFollowTheGridInRecordOrder) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"), 3);
  cliente(8, QStringLiteral("BETO"), QStringLiteral("U8"), 1);
  montar();
  const QStringList antes = enderecos(7);
  ASSERT_EQ(antes.size(), 3);
  carregar("7");
  ASSERT_EQ(grade->rGetCOLnotEMPTY(QStringLiteral("RUA")), QStringList({"RUA 1", "RUA 2", "RUA 3"}));
  grade->rClearROW(grade->RowINI + 2);
  linha(0, QStringLiteral("RUA X"), QString());
  EXPECT_TRUE(barra->rSalvar());
  const QString n1 = antes[0].section('|', 0, 0), n2 = antes[1].section('|', 0, 0);
  EXPECT_EQ(enderecos(7), QStringList({n1 + "|RUA X", n2 + "|RUA 2"}));

  carregar("7");
  linha(2, QStringLiteral("RUA C"), QString());
  linha(3, QStringLiteral("RUA D"), QString());
  rLimparCOMANDOsREGISTRADOs();
  EXPECT_TRUE(barra->rSalvar());
  const QStringList depois = enderecos(7);
  ASSERT_EQ(depois.size(), 4);
  EXPECT_EQ(depois.mid(0, 2), QStringList({n1 + "|RUA X", n2 + "|RUA 2"}));
  int updates = 0, inserts = 0;
  for (const QString& c : rComandosREGISTRADOs()) {
    if (!c.contains(QStringLiteral("FENDFISC"), Qt::CaseInsensitive)) continue;
    updates += c.startsWith(QStringLiteral("UPDATE"), Qt::CaseInsensitive);
    inserts += c.startsWith(QStringLiteral("INSERT"), Qt::CaseInsensitive);
  }
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(inserts, 2);
  EXPECT_EQ(enderecos(8).size(), 1);  // another client's rows stay
  EXPECT_EQ(linhas("SELECT COUNT(DISTINCT IDENTIFICADORUNIVERSAL) FROM FENDFISC WHERE NUM_CLIENTE = 7"),
            QStringList({"1"}));
}

// Rows kept under another header with the same key are taken over; with a partly
// empty key only the header's own rows are walked.
TEST_F(GradeTABELA, OnlyAFullKeyTakesRowsOfAnotherHeader) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"));
  sql("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RUA) VALUES ('ANTIGO', 7, 'RUA VELHA')");
  montar();
  carregar("7");
  ASSERT_EQ(grade->rGetCOLnotEMPTY(QStringLiteral("RUA")), QStringList({"RUA VELHA"}));
  linha(0, QStringLiteral("RUA NOVA"), QString());
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, RUA FROM FENDFISC"), QStringList({"U7|RUA NOVA"}));

  // A key of two fields of which one is empty on the form.
  sql("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, CGC_CPF, FILIAL, RUA) VALUES ('OUTRO', '', '1', 'RUA OUTRA')");
  barra->setProperty("TABELAsCADASTRO", QStringList{"fCliente;oNUM_CLIENTE", "fEndFisc;oCGC_CPF_FILIAL"});
  carregar("7");
  linha(0, QStringLiteral("RUA NOVA"), QString());
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, RUA FROM FENDFISC ORDER BY 1"),
            QStringList({"OUTRO|RUA OUTRA", "U7|RUA NOVA"}));
}

// Rows the save has no key to keep by (the index the form names for the grid's table is
// not declared, or the grid's table is none of the form's) fail the save whole, in
// words, and nothing is written; an empty grid there stands in no save's way. Before,
// the record was stored and the rows left out without a word.
TEST_F(GradeTABELA, RowsWithNoKeyToKeepThemByFailTheSaveInWords) {
  const struct {
    const char* nome;
    QStringList tabelas;
    QString aviso;
  } casos[] = {
      {"an index the table does not have",
       {"fCliente;oNUM_CLIENTE", "fEndFisc;oNaoDECLARADO"},
       "O  INDICE  oNaoDECLARADO  DA  TABELA  FENDFISC  NÃO  EXISTE ..  AS  LINHAS  DA  PLANILHA  NÃO  TÊM  COMO  "
       "SER  GRAVADAS ..  NADA  FOI  SALVO"},
      {"a table that is none of the form's",
       {"fCliente;oNUM_CLIENTE"},
       "A  TABELA  FENDFISC  DA  PLANILHA  NÃO  É  UMA  DAS  TABELAS  DO  CADASTRO ..  AS  LINHAS  NÃO  TÊM  COMO  SER "
       " "
       "GRAVADAS ..  NADA  FOI  SALVO"},
  };
  montar();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    barra->rClear();
    slotBARRA().TABELAsCADASTRO = c.tabelas;
    boxes.clear();
    codigo->ME->rSet(QStringLiteral("7"));
    razao->ME->rSet(QStringLiteral("ANA"));
    linha(0, QStringLiteral("RUA A"), QStringLiteral("RIO"));
    EXPECT_FALSE(barra->rSalvar());
    EXPECT_TRUE(mensagens().contains(c.aviso)) << mensagens().join('|').toStdString();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList{"0"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FENDFISC"), QStringList{"0"});
    // The typing stays for the user to see.
    EXPECT_EQ(grade->rGetCELL(grade->RowINI, QStringLiteral("RUA")), "RUA A");
  }
  grade->rClearROW(grade->RowINI);
  grade->rExit();
  EXPECT_TRUE(barra->rSalvar()) << mensagens().join('|').toStdString();
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE"), QStringList{"ANA"});
}

TEST_F(GradeTABELA, MemoModeKeepsAColumnAsOneTextOfTheHeader) {
  colunas = {"Obs;ObsRESTRICAO;C;90;0;"};
  montar([](TSG* g) {
    g->IsMEMO = true;
    g->rSetTabelaDESTINO(QStringLiteral("fCliente"));
  });
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"));
  carregar("7");
  grade->rSetCELL(grade->RowINI, QStringLiteral("ObsRESTRICAO"), QStringLiteral("L1"));
  grade->rSetCELL(grade->RowINI + 2, QStringLiteral("ObsRESTRICAO"), QStringLiteral("L3"));
  EXPECT_TRUE(barra->rSalvar());
  const QString nbsp3(3, QChar(0x00A0));
  QSqlQuery q(rConexaoSERVIDOR(1));
  ASSERT_TRUE(q.exec("SELECT OBSRESTRICAO FROM FCLIENTE") && q.next());
  // The lines joined, nothing after the last.
  EXPECT_EQ(q.value(0).toString(), "L1" + nbsp3 + nbsp3 + "L3");

  carregar("7");
  EXPECT_EQ(grade->rGetCOL(QStringLiteral("ObsRESTRICAO")).mid(0, 4), QStringList({"L1", "", "L3", ""}));
}

TEST_F(GradeTABELA, TheAutoSaveCopyIsWrittenOnSaveAndReadByTheNextClear) {
  colunas = {"Item;DESCRICAO;C;20;0;", "Valor;VALOR;N;10;2;"};
  const QString arquivo = home.filePath(QStringLiteral("grade.sav"));
  montar([&](TSG* g) {
    g->AutoSAVEpathFILE = arquivo;
    g->rSetTabelaDESTINO(QString());
  });
  grade->rSetCELL(grade->RowINI, QStringLiteral("DESCRICAO"), QStringLiteral("Mesa"));
  grade->rSetCELL(grade->RowINI, QStringLiteral("VALOR"), QStringLiteral("12,50"));
  grade->rSetCELL(grade->RowINI + 1, QStringLiteral("DESCRICAO"), QStringLiteral("Cadeira"));
  grade->rSetCELL(grade->RowINI + 1, QStringLiteral("VALOR"), QStringLiteral("3"));
  grade->rSAVE();
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("Mesa\\==\\12,5\\/\\/\\Cadeira\\==\\3\\/\\/\\"));
  f.close();

  grade->rClear();
  EXPECT_EQ(grade->rGetROW(grade->RowINI), QStringList({"Mesa", "12,5"}));
  EXPECT_EQ(grade->rGetROW(grade->RowINI + 1), QStringList({"Cadeira", "3"}));
  EXPECT_TRUE(rUTILtodosVAZIOs(grade->rGetROW(grade->RowINI + 2)));

  // A copy that cannot be written is said so, and the grid is left as it was.
  grade->AutoSAVEpathFILE = home.filePath(QStringLiteral("nao/existe/grade.sav"));
  grade->rSAVE();
  ASSERT_FALSE(mensagens().isEmpty());
  EXPECT_EQ(mensagens().last(), QStringLiteral("Não foi POSSIVEL GRAVAR O ARQUIVO ") +
                                    home.filePath(QStringLiteral("nao/existe/grade.sav")));
}

// A draft's AutoSAVE copy fills the empty list a clear leaves, never a stored record's
// rows: loaded, the client shows his one address, and saved unchanged he keeps it alone.
TEST_F(GradeTABELA, AStoredRecordsRowsTakeNothingFromTheAutoSaveCopy) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"), 1);
  const QString arquivo = home.filePath(QStringLiteral("enderecos.sav"));
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("RUA X\\==\\RIO\\/\\/\\RUA Y\\==\\NITEROI\\/\\/\\RUA Z\\==\\SANTOS\\/\\/\\");
  f.close();
  montar([&](TSG* g) { g->AutoSAVEpathFILE = arquivo; });
  EXPECT_EQ(grade->rGetCOLnotEMPTY(QStringLiteral("RUA")), QStringList({"RUA X", "RUA Y", "RUA Z"}));

  const QStringList antes = enderecos(7);
  carregar("7");
  EXPECT_EQ(grade->rGetCOLnotEMPTY(QStringLiteral("RUA")), QStringList({"RUA 1"}));
  sim();
  tecla(razao->ME, Qt::Key_F2);
  EXPECT_EQ(enderecos(7), antes);
}

namespace {

// A client's addresses stored with every column filled, as an older installation's import
// leaves them: the grid shows RUA and CIDADE; ITEM, SORUA, NUMERO and COMPLEMENTO it does
// not. The third holds only columns the grid does not show (its second street).
class GradeREGISTROS : public GradeTABELA {
protected:
  void SetUp() override {
    GradeTABELA::SetUp();
    if (HasFatalFailure()) return;
    cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"));
  }
  void enderecos(const QStringList& Ruas) {
    sql("DELETE FROM FENDFISC");
    for (int i = 1; i <= Ruas.size(); ++i) {
      const QString rua = Ruas[i - 1];
      sql(QStringLiteral("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, ITEM, RUA, CIDADE, "
                         "SORUA, NUMERO, COMPLEMENTO) VALUES ('U7', 7, 'ANA', %1, '%2', '%3', 'SO %1', 'N%1', "
                         "'AP %1')")
              .arg(i)
              .arg(rua)
              .arg(rua.isEmpty() ? QString() : QStringLiteral("CID %1").arg(i)));
    }
  }
  // Every column of the client's addresses, in record order.
  QStringList guardados() const {
    return linhas(
        "SELECT NUMREGISTRO, IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, ITEM, RUA, CIDADE, BAIRRO, "
        "ESTADO, CEP, SORUA, NUMERO, COMPLEMENTO, CGC_CPF, FILIAL FROM FENDFISC ORDER BY NUMREGISTRO");
  }
  // ITEM|RUA|CIDADE|SORUA of each address, in record order: the record's own columns
  // beside the grid's.
  QStringList pares() const {
    return linhas("SELECT COALESCE(ITEM, 0), RUA, CIDADE, COALESCE(SORUA, '') FROM FENDFISC ORDER BY NUMREGISTRO");
  }
};

}  // namespace

// Loaded and saved with nothing changed, twice, every address is as it was: the one whose
// shown cells are empty stays (no row shows it), and every other row goes back to the
// record it came from. Before, the rows were paired with the records by position: the
// fourth address's street went into the third record beside its second street, and the
// last record was deleted.
TEST_F(GradeREGISTROS, AnUnchangedSaveWritesEveryRowBackToItsOwnRecord) {
  montar();
  enderecos({"RUA A", "RUA B", "", "RUA D", "RUA E"});
  const QStringList antes = guardados();
  ASSERT_EQ(antes.size(), 5);
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    carregar("7");
    ASSERT_EQ(grade->rGetCOLnotEMPTY(QStringLiteral("RUA")), QStringList({"RUA A", "RUA B", "RUA D", "RUA E"}));
    EXPECT_TRUE(barra->rSalvar());
    EXPECT_EQ(guardados(), antes);
  }
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join("\n").toStdString();
}

// The same in block mode, where the grid's writes are gathered into one block: an
// unchanged save writes every row back to its record, and a row removed deletes its own.
TEST_F(GradeREGISTROS, InBlockModeEachRowGoesBackToItsOwnRecord) {
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("ISBLOCO"), QStringLiteral("S"));
  ServidoresSYS[1].TipoTABLEs = IsZEOS;
  TipoTABLEsSYS = IsZEOS;
  montar();
  enderecos({"RUA A", "RUA B", "", "RUA D", "RUA E"});
  const QStringList antes = guardados();
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    carregar("7");
    EXPECT_TRUE(barra->rSalvar());
    EXPECT_EQ(guardados(), antes);
  }
  carregar("7");
  grade->rMoveRowUP(grade->RowINI + 2);
  rLimparCOMANDOsREGISTRADOs();
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_EQ(pares(), QStringList({"1|RUA A|CID 1|SO 1", "3|||SO 3", "4|RUA D|CID 4|SO 4", "5|RUA E|CID 5|SO 5"}));
  const QStringList comandos = rComandosREGISTRADOs();
  EXPECT_TRUE(std::any_of(comandos.cbegin(), comandos.cend(), [](const QString& c) {
    return c.startsWith(QStringLiteral("EXECUTE BLOCK"));
  })) << comandos.join(u'\n').toStdString();
  EXPECT_FALSE(IsBLOCOsys);
}

// The user's edits reach the records they were made on: a row removed deletes its own
// record, a row inserted in the middle is a new record, a row emptied deletes its record,
// rows reordered each stay with their records; the address no row shows is kept.
TEST_F(GradeREGISTROS, EachEditReachesTheRecordOfItsRow) {
  montar();
  const struct {
    const char* caso;
    std::function<void()> editar;
    QStringList depois;
  } casos[] = {
      {"a row removed in the middle",
       [&] { grade->rMoveRowUP(grade->RowINI + 2); },
       {"1|RUA A|CID 1|SO 1", "3|||SO 3", "4|RUA D|CID 4|SO 4", "5|RUA E|CID 5|SO 5"}},
      {"a row inserted in the middle",
       [&] {
         grade->rMoveRowDOWN(grade->RowINI + 1);
         linha(1, QStringLiteral("RUA NOVA"), QStringLiteral("RIO"));
       },
       {"1|RUA A|CID 1|SO 1", "2|RUA B|CID 2|SO 2", "3|||SO 3", "4|RUA D|CID 4|SO 4", "5|RUA E|CID 5|SO 5",
        "0|RUA NOVA|RIO|"}},
      {"a row emptied by the user",
       [&] { linha(1, QString(), QString()); },
       {"1|RUA A|CID 1|SO 1", "3|||SO 3", "4|RUA D|CID 4|SO 4", "5|RUA E|CID 5|SO 5"}},
      {"a row cleared with the button, another typed at the end",
       [&] {
         grade->rClearROW(grade->RowINI);
         linha(4, QStringLiteral("RUA F"), QString());
       },
       {"2|RUA B|CID 2|SO 2", "3|||SO 3", "4|RUA D|CID 4|SO 4", "5|RUA E|CID 5|SO 5", "0|RUA F||"}},
      {"rows reordered",
       [&] {
         // Stored with the cities the other way round: sorted by city, the rows turn over.
         sql("UPDATE FENDFISC SET CIDADE = 'CID ' || (6 - ITEM) WHERE ITEM <> 3");
         carregar("7");
         ASSERT_EQ(grade->rGetCOLnotEMPTY(QStringLiteral("RUA")), QStringList({"RUA A", "RUA B", "RUA D", "RUA E"}));
         grade->rSort({QStringLiteral("CIDADE")});
         ASSERT_EQ(grade->rGetCOLnotEMPTY(QStringLiteral("RUA")), QStringList({"RUA E", "RUA D", "RUA B", "RUA A"}));
       },
       {"1|RUA A|CID 5|SO 1", "2|RUA B|CID 4|SO 2", "3|||SO 3", "4|RUA D|CID 2|SO 4", "5|RUA E|CID 1|SO 5"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    enderecos({"RUA A", "RUA B", "", "RUA D", "RUA E"});
    carregar("7");
    c.editar();
    grade->rExit();
    ASSERT_TRUE(barra->rSalvar());
    EXPECT_EQ(pares(), c.depois);
  }
}

// A memo grid holding more lines than it shows keeps the others, and says so when it
// loads: saved unchanged the text is as stored, byte for byte; a line changed keeps the
// lines past the grid after the grid's own. Before, they were lost without a word.
TEST_F(GradeTABELA, AMemoGridKeepsTheLinesItCannotShow) {
  colunas = {"Obs;ObsRESTRICAO;C;90;0;"};
  montar([](TSG* g) {
    g->IsMEMO = true;
    g->rSetTabelaDESTINO(QStringLiteral("fCliente"));
  });
  grade->rSetQuantidadeLINHAS(3);
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"));
  const QString s(3, QChar(0x00A0));
  // An older text: its last line ends with the separator too.
  const QString guardado = "L1" + s + "L2" + s + "L3" + s + "L4" + s + "L5" + s;
  {
    QSqlQuery q(rConexaoSERVIDOR(1));
    ASSERT_TRUE(q.prepare("UPDATE FCLIENTE SET OBSRESTRICAO = ?"));
    q.addBindValue(guardado);
    ASSERT_TRUE(q.exec());
  }
  const auto texto = [&] {
    QSqlQuery q(rConexaoSERVIDOR(1));
    return q.exec("SELECT OBSRESTRICAO FROM FCLIENTE") && q.next() ? q.value(0).toString() : QStringLiteral("?");
  };
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    boxes.clear();
    carregar("7");
    EXPECT_EQ(mensagens(),
              QStringList{"A  GRADE  MOSTRA  3  LINHAS  E  O  CAMPO  OBSRESTRICAO  TEM  5 ..  AS  OUTRAS  2  NÃO  "
                          "APARECEM  E  FICAM  COMO  ESTÃO  AO  SALVAR"});
    EXPECT_EQ(grade->rGetCOL(QStringLiteral("ObsRESTRICAO")), QStringList({"L1", "L2", "L3"}));
    EXPECT_TRUE(barra->rSalvar());
    EXPECT_EQ(texto(), guardado);
  }
  carregar("7");
  grade->rSetCELL(grade->RowINI + 1, QStringLiteral("ObsRESTRICAO"), QStringLiteral("X2"));
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_EQ(texto(), "L1" + s + "X2" + s + "L3" + s + "L4" + s + "L5");
}
