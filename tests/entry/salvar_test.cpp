// The edit bar's save on a form of real entry frames over an embedded Firebird file.
#include "tests/entry/barra_fixture.h"

#include "app/criatabelas.h"
#include "core/arquivos/inifiles.h"
#include "core/catalogo/catalogo.h"
#include "ui/controles/registrocontroles.h"
#include "data/fv2.h"
#include "core/seguranca/valoresinternos.h"
#include "tests/support/ambiente.h"
#include "core/seguranca/hashsenha.h"
#include "entry/rede/mensagemrede.h"
#include "platform/inifile.h"
#include "data/dataset.h"
#include "tests/support/ilegivel.h"

#include <QTableWidget>
#include <QProcess>
#include <QTest>

namespace {

class SalvarTest : public BarraTest {
protected:
  // A stand-in for an address grid of the form: a table of rows bound to fEndFisc whose
  // own save writes each row through the SQL services, as the grids do.
  void grade(const QStringList& ruas) {
    tabela = new QTableWidget(int(ruas.size()), 1, form);
    qint32 n = -1;
    rUTILnovoRICcontroles(tabela, n, tabela, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    RICsys[n].Formulario = QStringLiteral("frmTeste");
    RICsys[n].TabelaDESTINO = QStringLiteral("fEndFisc");
    RICsys[n].rSAVE = [this, ruas] {
      const QString cliente = ConteudosSYS.value(CamposSYS.indexOf(QStringLiteral("NUM_CLIENTE")));
      for (int i = 0; i < ruas.size(); ++i)
        fV2->rInsert(QStringLiteral("fEndFisc"), {"NUM_CLIENTE", "ITEM", "RUA"},
                     {cliente, QString::number(i + 1), ruas[i]});
    };
  }
  void preencher(const QString& numero, const QString& nome) {
    codigo->ME->rSet(numero);
    razao->ME->rSet(nome);
    fone->ME->rSet(QStringLiteral("5555"));
  }
  QTableWidget* tabela = nullptr;
};

}  // namespace

TEST_F(SalvarTest, ANewClientAndItsAddressesShareOneUniversalKey) {
  montarFORMULARIO();
  grade({"RUA A", "RUA B"});
  preencher("7", "ANA MARIA");
  sim();  // "CONFIRMA  OS  DADOS  DIGITADOS ???"
  tecla(razao->ME, Qt::Key_F2);
  EXPECT_EQ(mensagens(), QStringList({"CONFIRMA  OS  DADOS  DIGITADOS ???"}));
  const QStringList clientes = linhas("SELECT IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, FONE FROM FCLIENTE");
  ASSERT_EQ(clientes.size(), 1);
  const QString universal = clientes.first().section('|', 0, 0);
  EXPECT_EQ(universal.size(), 38);
  EXPECT_EQ(clientes.first().section('|', 1), "7|ANA MARIA|5555");
  EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RUA FROM FENDFISC ORDER BY ITEM"),
            QStringList({universal + "|7|RUA A", universal + "|7|RUA B"}));
  EXPECT_TRUE(razao->ME->text().isEmpty());
  EXPECT_TRUE(slotBARRA().EPCA.isEmpty());
  EXPECT_FALSE(SalvandoSYS);

  // Loaded again and changed: the same rows are updated once confirmed.
  rLimparCOMANDOsREGISTRADOs();
  codigo->ME->setFocus();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  razao->ME->rSet(QStringLiteral("ANA M. SOUZA"));
  boxes.clear();
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE"), QStringList({"ANA M. SOUZA"}));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FENDFISC"), QStringList({"4"}));  // the stand-in grid only ever inserts
}

TEST_F(SalvarTest, AnIncompleteKeyAChangedKeyAndMissingRightsStopTheSave) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"));
  montarFORMULARIO({{"AlterarCAMPOsCHAVEs", false}});
  // A zero code counts as empty.
  preencher("0", "NOVO");
  EXPECT_FALSE(barra->rSalvar(true, true, true));
  EXPECT_EQ(mensagens(),
            QStringList({QStringLiteral(
                "NÃO  É  POSSIVEL  SALVAR  UM  REGISTRO  COM  AS  INFORMAÇÕES  INCOMPLETAS ( Nº do CLIENTE )")}));
  // Without messages the save stops silently.
  boxes.clear();
  EXPECT_FALSE(barra->rSalvar());
  EXPECT_TRUE(mensagens().isEmpty());

  // The code of a loaded client changed, with key changes refused.
  codigo->ME->setFocus();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  codigo->ME->rSet(QStringLiteral("70"));
  EXPECT_FALSE(barra->rSalvar(true, true, true));
  EXPECT_EQ(mensagens(), QStringList({QStringLiteral("O(s)  CAMPO(s)  CHAVE( Nº do CLIENTE )  NÃO  PODEM  SER  "
                                                     "ALTERADO(s)  ..  OPERAÇÃO  INVALIDA")}));
  EXPECT_EQ(slotBARRA().EPCA, "A");
  // A hook may allow it.
  barra->EXECalterarCHAVE = [] { return true; };
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, IDENTIFICADORUNIVERSAL FROM FCLIENTE"), QStringList({"70|U7"}));

  // A login without the right to insert.
  MenuDIREITOs = {MENU_UTIL{}};
  ComSENHAsys = true;
  boxes.clear();
  preencher("9", "NOVO");
  EXPECT_FALSE(barra->rSalvar(false, false, false));
  EXPECT_EQ(mensagens(),
            QStringList({QStringLiteral("O  SEU  USUÁRIO  NÃO  TEM  PERMISSÃO  PARA  CADASTRAR  NESSE  MENU")}));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList({"1"}));
  MenuDIREITOs[0].CADASTRO = true;
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList({"2"}));
}

// A rejected address row takes the whole save back; the retry inserts once.
TEST_F(SalvarTest, AFailedWriteKeepsNothingAndTheRetrySavesOnce) {
  sql("CREATE EXCEPTION ERUA 'rua recusada'");
  sql("CREATE TRIGGER TRECUSA FOR FENDFISC ACTIVE BEFORE INSERT POSITION 5 AS BEGIN "
      "IF (NEW.RUA = 'RUA B') THEN EXCEPTION ERUA; END");
  montarFORMULARIO();
  grade({"RUA A", "RUA B"});
  preencher("7", "ANA");
  EXPECT_FALSE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList({"0"}));
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FENDFISC"), QStringList({"0"}));
  EXPECT_EQ(razao->ME->text(), "ANA");
  EXPECT_EQ(slotBARRA().EPCA, "C");
  EXPECT_TRUE(slotBARRA().IdentificadorUNIVERSAL.isEmpty());
  ASSERT_FALSE(mensagens().isEmpty());
  EXPECT_TRUE(mensagens().last().startsWith(QStringLiteral("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO")));
  EXPECT_FALSE(SalvandoSYS);

  sql("DROP TRIGGER TRECUSA");
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList({"1"}));
  EXPECT_EQ(linhas("SELECT COUNT(DISTINCT IDENTIFICADORUNIVERSAL) || '/' || COUNT(*) FROM FENDFISC"),
            QStringList({"1/2"}));
}

// A read of the form's own that fails in the key that saves (before the writes began)
// fails the save: nothing is stored and the user hears which table could not be read.
// The same key once the table reads stores the client.
TEST_F(SalvarTest, AReadThatFailedInTheKeyThatSavesKeepsNothing) {
  sql("CREATE TABLE FCONFERIDA (ID INTEGER)");
  sql("INSERT INTO FCONFERIDA VALUES (1)");
  QString erro;
  ASSERT_TRUE(rTornarILEGIVEL(rConexaoSERVIDOR(1), QStringLiteral("FCONFERIDA"), &erro)) << erro.toStdString();
  montarFORMULARIO();
  barra->EnterSAVEjaOK = [] {
    TDataSet ds(QStringLiteral("TFDQuery"));
    ds.SetConnection(rNomeCONEXAO(1));
    ds.SQL = QStringLiteral("Select * From FCONFERIDA");
    try {
      ds.Open();
    } catch (const EDatabaseError&) {
    }
  };
  preencher("7", "ANA MARIA");
  sim();
  tecla(razao->ME, Qt::Key_F2);
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList({"0"}));
  ASSERT_EQ(mensagens().size(), 2) << mensagens().join(u'\n').toStdString();
  EXPECT_TRUE(mensagens()[1].startsWith(
      QStringLiteral("OS  REGISTROS  DE  FCONFERIDA  NÃO  PUDERAM  SER  LIDOS ..  NADA  FOI  GRAVADO  ..  ")))
      << mensagens()[1].toStdString();
  EXPECT_EQ(razao->ME->text(), "ANA MARIA");
  EXPECT_FALSE(SalvandoSYS);

  ASSERT_TRUE(rTornarLEGIVEL(rConexaoSERVIDOR(1), QStringLiteral("FCONFERIDA"), &erro)) << erro.toStdString();
  boxes.clear();
  sim();
  tecla(razao->ME, Qt::Key_F2);
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE || '|' || RAZ_SOCIAL FROM FCLIENTE"), QStringList({"7|ANA MARIA"}));
  EXPECT_EQ(mensagens(), QStringList({"CONFIRMA  OS  DADOS  DIGITADOS ???"}));
}

// The addresses on a second Firebird server that refuses them only at its commit: the
// client stays off the first server too, and the user is told nothing was saved.
TEST_F(SalvarTest, ASecondServerRefusingItsCommitKeepsNothingOnTheFirst) {
  TestDatabase segunda;
  ASSERT_TRUE(segunda.ok()) << segunda.error().toStdString();
  segunda.db().close();
  ServidoresSYS << ServidoresSYS[1];
  ServidoresSYS[2].DataBASEname = segunda.file();
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(2, &erro)) << erro.toStdString();
  TabelasSYS[rUTILindexTABELA(QStringLiteral("fEndFisc"))].nSERVIDOR = 2;
  ASSERT_TRUE(rCriarTABELAsql(2, QStringLiteral("FENDFISC"), QStringLiteral("FENDFISC")));
  QSqlQuery q(rConexaoSERVIDOR(2));
  ASSERT_TRUE(q.exec(QStringLiteral("CREATE EXCEPTION ERUA 'rua recusada'")));
  ASSERT_TRUE(
      q.exec(QStringLiteral("CREATE TRIGGER TRECUSA ON TRANSACTION COMMIT AS BEGIN "
                            "IF (EXISTS(SELECT 1 FROM FENDFISC WHERE RUA = 'RUA B')) THEN EXCEPTION ERUA; END")));
  montarFORMULARIO();
  grade({"RUA A", "RUA B"});
  preencher("7", "ANA");
  EXPECT_FALSE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList({"0"}));
  EXPECT_EQ(rLinhasSQL(rConexaoSERVIDOR(2), QStringLiteral("SELECT COUNT(*) FROM FENDFISC")), QStringList({"0"}));
  ASSERT_EQ(mensagens().size(), 2);
  EXPECT_TRUE(mensagens()[0].startsWith(QStringLiteral("o servidor 2 recusou a gravação")))
      << mensagens()[0].toStdString();
  EXPECT_EQ(mensagens()[1], QStringLiteral("NÃO  FOI  POSSIVEL  SALVAR  O  REGISTRO"));
  EXPECT_EQ(slotBARRA().EPCA, "C");
  EXPECT_FALSE(SalvandoSYS);
}

// In block mode the controls' own rows arrive through EXECUTE BLOCK; the form's table
// rows are written directly.
TEST_F(SalvarTest, BlockModeGathersTheControlsOwnRows) {
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("ISBLOCO"), QStringLiteral("S"));
  // Block mode gathers what the ZeosLib library runs.
  ServidoresSYS[1].TipoTABLEs = IsZEOS;
  TipoTABLEsSYS = IsZEOS;
  montarFORMULARIO();
  grade({"RUA A", "RUA B", "RUA C"});
  preencher("7", "ANA");
  EXPECT_TRUE(barra->rSalvar());
  QStringList blocos, insercoes;
  for (const QString& c : rComandosREGISTRADOs()) {
    if (c.startsWith(QStringLiteral("EXECUTE BLOCK"))) blocos << c;
    if (c.startsWith(QStringLiteral("INSERT"), Qt::CaseInsensitive)) insercoes << c.section(' ', 2, 2).toUpper();
  }
  ASSERT_EQ(blocos.size(), 1);
  EXPECT_EQ(blocos.first().count(QStringLiteral("RUA ")), 3);
  EXPECT_EQ(insercoes.count(QStringLiteral("FCLIENTE")), 1);
  EXPECT_EQ(linhas("SELECT RUA FROM FENDFISC ORDER BY ITEM"), QStringList({"RUA A", "RUA B", "RUA C"}));
  EXPECT_FALSE(IsBLOCOsys);
}

// In block mode the columns kept as typed keep their case inside the block as well: an
// address, a home page, a photo path and a password's hash that the controls' own saves
// write arrive as typed, whether the block runs as prepared batches or as its text; the
// other texts take the library's upper case as they do outside a block.
TEST_F(SalvarTest, BlockModeKeepsTheCaseOfTheColumnsKeptAsTyped) {
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("ISBLOCO"), QStringLiteral("S"));
  ServidoresSYS[1].TipoTABLEs = IsZEOS;
  TipoTABLEsSYS = IsZEOS;
  sql(
      QStringLiteral("CREATE TABLE FACESSO (IDENTIFICADORUNIVERSAL VARCHAR(40), NUMREGISTRO INTEGER, "
                     "USUARIO VARCHAR(40), SENHA VARCHAR(128))"));
  TabelasSYS << tabelaCATALOGADA(QStringLiteral("FACESSO"),
                                 QStringLiteral("Usuário;USUARIO;C;40;0;Senha;SENHA;C;128;0;"));
  const QString email = QStringLiteral("Ana.Paula@Example.com");
  const QString pagina = QStringLiteral("https://Example.com/Ana");
  const QString foto = QStringLiteral("/home/ana/Fotos/Ana Paula.jpg");
  const QString hash = rUTILhashSENHA(QStringLiteral("Abre Te"), true);
  montarFORMULARIO();
  // A control's own save: the client's addresses and a user for it, once each or three
  // times each, which then go as prepared batches of one shape.
  int vezes = 1;
  QTableWidget* t = new QTableWidget(1, 1, form);
  qint32 n = -1;
  rUTILnovoRICcontroles(t, n, t, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  RICsys[n].Formulario = QStringLiteral("frmTeste");
  RICsys[n].TabelaDESTINO = QStringLiteral("fCliente");
  RICsys[n].rSAVE = [&] {
    const QString cliente = ConteudosSYS.value(CamposSYS.indexOf(QStringLiteral("NUM_CLIENTE")));
    for (int i = 0; i < vezes; ++i)
      fV2->rUpdate({"NUM_CLIENTE"}, {cliente}, QStringLiteral("fCliente"), QStringLiteral("fCliente"),
                   {"EMail", "HomePage", "FOTO", "FANTASIA"}, {email, pagina, foto, QStringLiteral("Ana Paula")});
    for (int i = 0; i < vezes; ++i)
      fV2->rInsert(QStringLiteral("fAcesso"), {"USUARIO", "SENHA"}, {QStringLiteral("Ana"), hash});
  };
  for (const int numero : {7, 8}) {
    vezes = numero == 7 ? 1 : 3;
    SCOPED_TRACE(vezes == 1 ? "the block's text" : "batches of one shape");
    sql(QStringLiteral("DELETE FROM FACESSO"));
    preencher(QString::number(numero), "Ana");
    rLimparCOMANDOsREGISTRADOs();
    EXPECT_TRUE(barra->rSalvar());
    QStringList blocos;
    for (const QString& c : rComandosREGISTRADOs())
      if (c.startsWith(QStringLiteral("EXECUTE BLOCK"))) blocos << c;
    EXPECT_EQ(blocos.size(), 1);
    EXPECT_EQ(linhas(QStringLiteral("SELECT RAZ_SOCIAL, FANTASIA, EMAIL, HOMEPAGE, FOTO FROM FCLIENTE WHERE "
                                    "NUM_CLIENTE = %1")
                         .arg(numero)),
              QStringList({"ANA|ANA PAULA|" + email + "|" + pagina + "|" + foto}));
    EXPECT_EQ(linhas("SELECT USUARIO, SENHA FROM FACESSO"), QStringList(vezes, "ANA|" + hash));
    EXPECT_FALSE(IsBLOCOsys);
  }
}

// A save with automatic numbering tells every copy, this one included, which code it
// took.
TEST_F(SalvarTest, ASaveWithAnAutomaticCodeAnnouncesIt) {
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("MailslotPORTA"),
                        QString::number(20000 + QCoreApplication::applicationPid() % 40000));
  montarFORMULARIO({{"AutoCODIGO", true}});
  razao->ME->rSet(QStringLiteral("ANA"));
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE FROM FCLIENTE"), QStringList({"1"}));
  const auto lista = [&] {
    platform::IniFile::clearCache();
    QString v;
    rUTILlerINI(DirSYS + QStringLiteral("AutoCOD.INI"), QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE"), v);
    return v;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return lista() == QStringLiteral("1;1;;;"); }, 60000)) << lista().toStdString();
}

// Another workstation listening on loopback hears the code twice and merges it.
TEST_F(SalvarTest, AnotherWorkstationMergesTheAnnouncedCode) {
  const QString base = QString::number(20000 + (QCoreApplication::applicationPid() + 7919) % 40000);
  rUTILgravarINIsistema(QStringLiteral("SISTEMA"), QStringLiteral("MailslotPORTA"), base);
  QTemporaryDir outra;
  // The other workstation holds the installation's message key.
  ASSERT_TRUE(rUTILgravarVALORinterno(ValorCHAVEmensagens, QStringLiteral("chave da loja")));
  ASSERT_TRUE(QFile::copy(rUTILarquivoVALORESinternos(), outra.filePath(QStringLiteral("ValoresINTERNOs.INI"))));
  QProcess peer;
  peer.start(QStringLiteral(MENSAGEM_PEER_PROGRAM),
             {outra.path(), base, TfrmMensagemREDE::rNomeSLOT(), QStringLiteral("2"), QStringLiteral("8000")});
  ASSERT_TRUE(peer.waitForReadyRead(8000));
  ASSERT_EQ(peer.readLine().trimmed(), "pronto");
  montarFORMULARIO({{"AutoCODIGO", true}});
  codigo->ME->rSet(QStringLiteral("12"));
  razao->ME->rSet(QStringLiteral("ANA"));
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_TRUE(QTest::qWaitFor([&] { return peer.state() == QProcess::NotRunning; }, 60000));
  EXPECT_EQ(peer.readAllStandardOutput().trimmed(), "12;12;;;");
  EXPECT_EQ(peer.exitCode(), 0);
}

// The daily server chosen for the writes is put back whether the save completes or a
// hook stops it after the choice.
TEST_F(SalvarTest, TheDailyServerIsPutBackAfterAStoppedSave) {
  montarFORMULARIO();
  ServidorDIARIO2sys = 1;
  ServidorDIARIOsys = 0;
  QList<qint32> vistos;
  barra->EnterSAVEjaOK = [&] {
    vistos << ServidorDIARIOsys;
    barra->ContinueSAVE = vistos.size() > 1;
  };
  preencher("7", "ANA");
  EXPECT_FALSE(barra->rSalvar());
  EXPECT_EQ(ServidorDIARIOsys, 0);
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList({"0"}));
  EXPECT_TRUE(barra->rSalvar());
  EXPECT_EQ(vistos, QList<qint32>({1, 1}));
  EXPECT_EQ(ServidorDIARIOsys, 0);
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE"), QStringList({"1"}));
}

// A change of a stored record is confirmed first; a further index of the record must
// have a value too.
TEST_F(SalvarTest, AStoredRecordIsChangedOnlyWhenConfirmedAndEveryIndexNeedsAValue) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"));
  criar<TDigite>({{"InfoDIGITE", "Cnpj ou Cpf;CGC_CPF;C;20;0;"}}, {8, 160});
  montarFORMULARIO({{"OutrosINDICEsCADASTRO", "oCgc_Cpf_Filial"}});
  codigo->ME->setFocus();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  razao->ME->rSet(QStringLiteral("ANA NOVA"));
  nao();
  EXPECT_FALSE(barra->rSalvar(true, true, true));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens().first().startsWith(QStringLiteral("NÃO  É  POSSIVEL  SALVAR")));
  EXPECT_TRUE(mensagens().first().endsWith(QStringLiteral("( Cnpj ou Cpf .. Filial )")));

  sql("UPDATE FCLIENTE SET CGC_CPF = '123'");
  codigo->ME->setFocus();
  codigo->ME->clear();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  razao->ME->rSet(QStringLiteral("ANA NOVA"));
  boxes.clear();
  nao();
  tecla(razao->ME, Qt::Key_F2);
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens().first().startsWith(QStringLiteral("REGISTRO  JÁ  CADASTRADO")));
  EXPECT_TRUE(mensagens().first().contains(QStringLiteral("Nº do CLIENTE = 7")));
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE"), QStringList({"ANA"}));
  EXPECT_EQ(razao->ME->text(), "ANA NOVA");
  sim();
  tecla(razao->ME, Qt::Key_F2);
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL, IDENTIFICADORUNIVERSAL FROM FCLIENTE"), QStringList({"ANA NOVA|U7"}));
}

// A record whose date lies in the last century: the form shows it "dd/mm/yy", and a save
// of the loaded record writes the date back with its own century.
TEST_F(SalvarTest, ALoadedDateOfTheLastCenturyIsSavedAsItWas) {
  cliente(7, QStringLiteral("ANA"), QStringLiteral("U7"));
  sql("UPDATE FCLIENTE SET CADASTRO = '1960-04-21'");
  TDigite* cadastro = criar<TDigite>({{"InfoDIGITE", "Cadastro;CADASTRO;D;8;0;"}}, {8, 160});
  montarFORMULARIO();
  codigo->ME->setFocus();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  EXPECT_EQ(cadastro->ME->text(), "21/04/60");
  razao->ME->rSet(QStringLiteral("ANA NOVA"));
  sim();
  tecla(razao->ME, Qt::Key_F2);
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL, CADASTRO FROM FCLIENTE"), QStringList({"ANA NOVA|1960-04-21"}));

  // A date typed over it is read as typed.
  codigo->ME->setFocus();
  codigo->ME->clear();
  digitar(codigo->ME, "7");
  tecla(codigo->ME, Qt::Key_Return, "\r");
  cadastro->ME->setFocus();
  cadastro->ME->selectAll();
  digitar(cadastro->ME, "050318");
  tecla(cadastro->ME, Qt::Key_Return, "\r");
  EXPECT_EQ(cadastro->ME->text(), "05/03/18");
  sim();
  tecla(razao->ME, Qt::Key_F2);
  EXPECT_EQ(linhas("SELECT CADASTRO FROM FCLIENTE"), QStringList({"2018-03-05"}));
}
