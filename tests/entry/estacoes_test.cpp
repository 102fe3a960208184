// Several workstations saving records on one database: a code another workstation stored
// meanwhile is never saved over (the record takes the next free code), nor is a record
// another workstation stored after this screen loaded it, nor stored again once another
// deleted it; a record another workstation is saving or deleting, and a character the
// database cannot hold, are told in words; a delete takes the row on screen; a cell typed
// into a list is written only over the row the list shows.
#include "app/autocodigo.h"
#include "data/conexoes.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcagrid.h"
#include "tests/entry/barra_fixture.h"
#include "ui/caixas/boxes.h"
#include "ui/caixas/prompts.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <iostream>

namespace {

class EstacoesTest : public BarraTest {};

}  // namespace

// The code on screen was stored by another workstation before the save: the new record
// takes the next free code, says so, and the other record stays as it was.
TEST_F(EstacoesTest, ACodeStoredMeanwhileGivesWayToTheNextFreeCode) {
  montarFORMULARIO({{"AutoCODIGO", true}});
  barra->rAutoCODIGO();
  ASSERT_EQ(codigo->ME->rTexto(), "1");
  cliente(1, QStringLiteral("OUTRA ESTACAO"), QStringLiteral("U1"), 1);
  razao->ME->rSet(QStringLiteral("ANA"));
  sim();  // "CONFIRMA  OS  DADOS  DIGITADOS ???"
  boxes.pushButton(0);
  EXPECT_TRUE(barra->rSalvar(true, true, true));
  EXPECT_EQ(
      mensagens(),
      QStringList({"CONFIRMA  OS  DADOS  DIGITADOS ???",
                   "O  CÓDIGO  1  JÁ  FOI  USADO  EM  OUTRA  ESTAÇÃO ..  O  REGISTRO  FOI  SALVO  COM  O  CÓDIGO  2"}));
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE ORDER BY NUM_CLIENTE"),
            QStringList({"1|OUTRA ESTACAO", "2|ANA"}));
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RUA FROM FENDFISC ORDER BY NUM_CLIENTE"), QStringList({"1|RUA 1", "2|"}));

  // A code typed by hand still finds the stored record and changes it once confirmed.
  codigo->ME->rSet(QStringLiteral("1"));
  razao->ME->rSet(QStringLiteral("OUTRA ESTACAO NOVA"));
  boxes.clear();
  sim();
  EXPECT_TRUE(barra->rSalvar(true, true, true));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens().first().startsWith(QStringLiteral("REGISTRO  JÁ  CADASTRADO")));
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE ORDER BY NUM_CLIENTE"),
            QStringList({"1|OUTRA ESTACAO NOVA", "2|ANA"}));
}

// Four workstations, each saving 250 new clients through the edit bar at the same
// time: 1,000 clients with 1,000 distinct codes, each with its address row, none
// saved over another.
TEST_F(EstacoesTest, FourWorkstationsSaveAThousandClientsWithoutLosingOne) {
  // The first numbering of the pair gives the code its unique key. Made while the four
  // are already writing, it would wait for a table they all hold and be left for a
  // later start.
  ASSERT_EQ(rAutoCODIGO(QStringLiteral("fCliente"), QStringLiteral("NUM_CLIENTE")), QStringLiteral("1"));
  delete fV1.data();
  rDesconectarTODOSbancos();
  QElapsedTimer relogio;
  relogio.start();
  QList<QProcess*> estacoes;
  for (int i = 1; i <= 4; ++i) {
    auto* p = new QProcess;
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QStringLiteral(BARRA_PEER_PROGRAM), {firebirdTestFolder(), firebirdTestLockFolder(), arquivo,
                                                  QStringLiteral("EST%1").arg(i), QStringLiteral("250")});
    estacoes << p;
  }
  int trocas = 0;
  for (QProcess* p : estacoes) {
    EXPECT_TRUE(p->waitForFinished(480000));
    const QString saida = QString::fromUtf8(p->readAll()).trimmed();
    EXPECT_EQ(p->exitCode(), 0) << saida.toStdString();
    // Its log lines may follow (refused messages are summed up when its slot closes).
    const QStringList ok = saida.split(u'\n').filter(QRegularExpression(QStringLiteral("^ok \\d+ \\d+$")));
    ASSERT_EQ(ok.size(), 1) << saida.toStdString();
    EXPECT_EQ(ok.first().section(u' ', 1, 1), QStringLiteral("250")) << saida.toStdString();
    trocas += ok.first().section(u' ', -1).toInt();
    delete p;
  }
  std::cout << "[ estacoes ] 4 x 250 gravações em " << relogio.elapsed() << " ms, " << trocas << " códigos trocados"
            << std::endl;
  QString erro;
  ASSERT_TRUE(rConectarSERVIDOR(1, &erro)) << erro.toStdString();
  EXPECT_EQ(linhas("SELECT COUNT(*), COUNT(DISTINCT NUM_CLIENTE), COUNT(DISTINCT RAZ_SOCIAL) FROM FCLIENTE"),
            QStringList{"1000|1000|1000"});
  EXPECT_EQ(linhas("SELECT COUNT(*), COUNT(DISTINCT E.NUM_CLIENTE) FROM FENDFISC E JOIN FCLIENTE C "
                   "ON C.IDENTIFICADORUNIVERSAL = E.IDENTIFICADORUNIVERSAL AND C.NUM_CLIENTE = E.NUM_CLIENTE"),
            QStringList{"1000|1000"});
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM FCLIENTE WHERE RAZ_SOCIAL STARTING WITH 'EST%1 '").arg(i)),
              QStringList{"250"});
  // The key made by the first numbering holds.
  EXPECT_EQ(linhas("SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                   "I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = 'FCLIENTE' AND I.RDB$UNIQUE_FLAG = 1 AND "
                   "I.RDB$SEGMENT_COUNT = 1 AND TRIM(S.RDB$FIELD_NAME) = 'NUM_CLIENTE'"),
            QStringList{"1"});
}

namespace {

// The client form with client 1 (two addresses) loaded, and a name typed over it.
class RegistroCARREGADO : public EstacoesTest {
protected:
  void SetUp() override {
    EstacoesTest::SetUp();
    if (HasFatalFailure()) return;
    montarFORMULARIO();
    cliente(1, QStringLiteral("ANA"), QStringLiteral("U1"), 2);
    codigo->ME->rSet(QStringLiteral("1"));
    barra->rPesquisaMEs();
    ASSERT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("ANA"));
    razao->ME->rSet(QStringLiteral("ANA MARIA"));
  }
  // The boxes shown, their line breaks as "\n".
  QStringList caixas() const {
    QStringList r = mensagens();
    for (QString& m : r) m.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return r;
  }
  QStringList guardado() const {
    return linhas(
        "SELECT C.RAZ_SOCIAL, C.FONE, (SELECT LIST(E.RUA, ',') FROM FENDFISC E WHERE E.NUM_CLIENTE = 1) "
        "FROM FCLIENTE C WHERE C.NUM_CLIENTE = 1");
  }
};

const QString Alterado = QStringLiteral(
    "O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO  DEPOIS  DE  CARREGADO ..  NADA  FOI  SALVO\n\n"
    "CARREGAR  O  REGISTRO  NOVAMENTE ???");

}  // namespace

// Another workstation stored the record, or one of its further table's rows, after this
// screen loaded it: the save writes nothing and says so, the typing stays when the user
// declines the reload, and the reload shows what is stored, which can then be saved.
TEST_F(RegistroCARREGADO, ASaveOverWhatAnotherWorkstationStoredSinceTheLoadIsRefused) {
  const struct {
    const char* caso;
    const char* outra;
  } casos[] = {
      {"o registro", "UPDATE FCLIENTE SET FONE = 'OUTRA' WHERE NUM_CLIENTE = 1"},
      {"um endereço", "UPDATE FENDFISC SET RUA = 'OUTRA' WHERE NUM_CLIENTE = 1 AND ITEM = 2"},
      {"um endereço novo",
       "INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, ITEM, RUA) VALUES ('U1', 1, 3, "
       "'OUTRA')"},
      {"um endereço apagado", "DELETE FROM FENDFISC WHERE NUM_CLIENTE = 1 AND ITEM = 1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    codigo->ME->rSet(QStringLiteral("1"));
    barra->rPesquisaMEs();
    razao->ME->rSet(QStringLiteral("ANA MARIA"));
    sql(QString::fromLatin1(c.outra));
    const QStringList antes = guardado();
    boxes.clear();
    nao();
    EXPECT_FALSE(barra->rSalvar(false, false, false));
    EXPECT_EQ(caixas(), QStringList{Alterado});
    EXPECT_EQ(guardado(), antes);
    EXPECT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
    // Asked again, the user takes the stored record, and saves over it.
    boxes.clear();
    sim();
    EXPECT_FALSE(barra->rSalvar(false, false, false));
    EXPECT_EQ(caixas(), QStringList{Alterado});
    EXPECT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("ANA"));
    EXPECT_EQ(fone->ME->rTexto().trimmed(), antes.value(0).section(u'|', 1, 1));
    razao->ME->rSet(QStringLiteral("ANA MARIA"));
    boxes.clear();
    EXPECT_TRUE(barra->rSalvar(false, false, false)) << mensagens().join(" | ").toStdString();
    EXPECT_EQ(guardado().value(0).section(u'|', 0, 1),
              QStringLiteral("ANA MARIA|") + antes.value(0).section(u'|', 1, 1));
    sql("UPDATE FCLIENTE SET RAZ_SOCIAL = 'ANA' WHERE NUM_CLIENTE = 1");
  }
}

// A row another workstation holds in a save of its own: the save says so in words, stores
// nothing, and keeps the typing.
TEST_F(RegistroCARREGADO, ARecordBeingSavedElsewhereIsToldInWords) {
  EsperaTRAVAsys = 1;
  const QStringList antes = guardado();
  {
    QSqlDatabase outra = QSqlDatabase::cloneDatabase(rConexaoSERVIDOR(1), QStringLiteral("outraESTACAO"));
    ASSERT_TRUE(outra.open()) << outra.lastError().text().toStdString();
    ASSERT_TRUE(outra.transaction());
    QSqlQuery q(outra);
    ASSERT_TRUE(q.exec("UPDATE FCLIENTE SET FONE = 'OUTRA' WHERE NUM_CLIENTE = 1"));
    EXPECT_FALSE(barra->rSalvar(false, false, false));
    outra.rollback();
    q = QSqlQuery();
    outra.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("outraESTACAO"));
  EXPECT_EQ(mensagens(),
            QStringList{QStringLiteral(
                "O  REGISTRO  ESTÁ  SENDO  SALVO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  SALVO ..  TENTE  NOVAMENTE")});
  EXPECT_EQ(guardado(), antes);
  EXPECT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
  // Once the other save has ended, the same save goes through.
  boxes.clear();
  EXPECT_TRUE(barra->rSalvar(false, false, false)) << mensagens().join(" | ").toStdString();
  EXPECT_EQ(guardado().value(0).section(u'|', 0, 0), QStringLiteral("ANA MARIA"));
}

// A character the database's character set cannot hold: the entry and the character are
// named before anything is written, and the typing stays.
TEST_F(RegistroCARREGADO, ACharacterTheDatabaseCannotHoldIsNamedBeforeWriting) {
  const struct {
    TDigite* entrada;
    QString texto, aviso;
  } casos[] = {
      {razao, QStringLiteral("ANA \U0001F600 MARIA"),
       QStringLiteral("O  CARACTERE  \U0001F600  ( U+1F600 )  DE  Razão social")},
      {fone, QStringLiteral("11 \u2192 12"), QStringLiteral("O  CARACTERE  \u2192  ( U+2192 )  DE  Fone")},
  };
  const QStringList antes = guardado();
  for (const auto& c : casos) {
    boxes.clear();
    c.entrada->ME->rSet(c.texto);
    EXPECT_FALSE(barra->rSalvar(false, false, false));
    EXPECT_EQ(
        mensagens(),
        QStringList{c.aviso + QStringLiteral("  NÃO  PODE  SER  GRAVADO  NO  BANCO  DE  DADOS ..  NADA  FOI  SALVO")});
    EXPECT_EQ(c.entrada->ME->rTexto(), c.texto);
    EXPECT_EQ(guardado(), antes);
    c.entrada->ME->rSet(QStringLiteral("ÁÉ€"));
  }
  boxes.clear();
  EXPECT_TRUE(barra->rSalvar(false, false, false)) << mensagens().join(" | ").toStdString();
  EXPECT_EQ(guardado().value(0).section(u'|', 0, 1), QStringLiteral("ÁÉ€|ÁÉ€"));
}

namespace {

const QString Excluido = QStringLiteral("O  REGISTRO  FOI  EXCLUÍDO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  SALVO");
const QString GravarNOVO = Excluido + QStringLiteral("\n\nGRAVAR  COMO  UM  NOVO  REGISTRO ???");

}  // namespace

// Another workstation deleted the record this screen loaded, before the save or between
// its look-up and its writes: nothing is stored, the user is told and keeps the typing,
// and the record is stored again only when the user asks for exactly that.
TEST_F(RegistroCARREGADO, ARecordDeletedElsewhereIsStoredAgainOnlyWhenAsked) {
  const QString apagar = QStringLiteral(
      "EXECUTE BLOCK AS BEGIN DELETE FROM FENDFISC WHERE NUM_CLIENTE = 1; "
      "DELETE FROM FCLIENTE WHERE NUM_CLIENTE = 1; END");
  for (const bool entreLEITURAeESCRITA : {false, true}) {
    SCOPED_TRACE(entreLEITURAeESCRITA ? "entre a procura e a gravação" : "antes de salvar");
    if (entreLEITURAeESCRITA) {
      cliente(1, QStringLiteral("ANA"), QStringLiteral("U1"), 2);
      codigo->ME->rSet(QStringLiteral("1"));
      barra->rPesquisaMEs();
      razao->ME->rSet(QStringLiteral("ANA MARIA"));
      barra->EnterSAVEjaOK = [&] { sql(apagar); };
    } else {
      sql(apagar);
    }
    boxes.clear();
    boxes.pushButton(0);  // NÃO, at the left
    EXPECT_FALSE(barra->rSalvar(false, false, false));
    barra->EnterSAVEjaOK = nullptr;
    EXPECT_EQ(caixas(), QStringList{GravarNOVO});
    EXPECT_EQ(linhas("SELECT (SELECT COUNT(*) FROM FCLIENTE) || '/' || (SELECT COUNT(*) FROM FENDFISC) FROM "
                     "RDB$DATABASE"),
              QStringList{"0/0"});
    EXPECT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
    // Asked for, the screen is stored as a new record under its code.
    boxes.clear();
    boxes.pushButton(1);
    EXPECT_TRUE(barra->rSalvar(false, false, false)) << mensagens().join(" | ").toStdString();
    EXPECT_EQ(caixas(), QStringList{GravarNOVO});
    EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL, IIF(IDENTIFICADORUNIVERSAL = 'U1', 'U1', 'NOVO') FROM FCLIENTE"),
              QStringList{"1|ANA MARIA|NOVO"});
    sql(apagar);
  }
}

namespace {

// The client form with client 1 loaded and a name typed over it; meanwhile another
// workstation deletes client 1 and stores another client under code 1. Asked, the user
// stores the screen as a new record.
class GravarNOVOsobreOUTRO : public EstacoesTest {
protected:
  void cena(bool Automatico) {
    montarFORMULARIO(Automatico ? PropriedadesCONTROLE{{"AutoCODIGO", true}} : PropriedadesCONTROLE{});
    cliente(1, QStringLiteral("ANA"), QStringLiteral("U1"), 2);
    codigo->ME->rSet(QStringLiteral("1"));
    barra->rPesquisaMEs();
    ASSERT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("ANA"));
    razao->ME->rSet(QStringLiteral("ANA MARIA"));
    sql("EXECUTE BLOCK AS BEGIN DELETE FROM FENDFISC WHERE NUM_CLIENTE = 1; DELETE FROM FCLIENTE WHERE NUM_CLIENTE "
        "= 1; END");
    cliente(1, QStringLiteral("OUTRA ESTACAO"), QStringLiteral("U9"), 1);
    boxes.clear();
    boxes.pushButton(1);  // SIM: "GRAVAR  COMO  UM  NOVO  REGISTRO ???"
  }
  QStringList vistas() const {
    QStringList r = mensagens();
    for (QString& m : r) m.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return r;
  }
  // The other workstation's client as it stored it.
  QStringList daOUTRA() const {
    return linhas(
        "SELECT C.IDENTIFICADORUNIVERSAL, C.NUMREGISTRO, C.RAZ_SOCIAL, C.FONE, (SELECT LIST(E.RUA, ',') FROM "
        "FENDFISC E WHERE E.NUM_CLIENTE = 1) FROM FCLIENTE C WHERE C.NUM_CLIENTE = 1");
  }
};

}  // namespace

// A code the user types is refused by name: nothing is written, the typing stays.
TEST_F(GravarNOVOsobreOUTRO, ATypedCodeStoredElsewhereMeanwhileIsRefusedByName) {
  cena(false);
  const QStringList outra = daOUTRA();
  ASSERT_EQ(outra.size(), 1);
  EXPECT_FALSE(barra->rSalvar(false, false, false));
  EXPECT_EQ(vistas(),
            QStringList({GravarNOVO, "O  CÓDIGO  1  JÁ  FOI  USADO  EM  OUTRO  REGISTRO ..  NADA  FOI  SALVO"}));
  EXPECT_EQ(daOUTRA(), outra);
  EXPECT_EQ(linhas("SELECT (SELECT COUNT(*) FROM FCLIENTE) || '/' || (SELECT COUNT(*) FROM FENDFISC) FROM "
                   "RDB$DATABASE"),
            QStringList{"1/1"});
  EXPECT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
}

// A code the form numbers takes the next free one, as a new record does, and says so.
TEST_F(GravarNOVOsobreOUTRO, ANumberedCodeStoredElsewhereMeanwhileTakesTheNextFreeOne) {
  cena(true);
  const QStringList outra = daOUTRA();
  ASSERT_EQ(outra.size(), 1);
  EXPECT_TRUE(barra->rSalvar(false, false, false)) << mensagens().join(" | ").toStdString();
  EXPECT_EQ(vistas(), QStringList({GravarNOVO,
                                   "O  CÓDIGO  1  JÁ  FOI  USADO  EM  OUTRA  ESTAÇÃO ..  O  REGISTRO  FOI  "
                                   "SALVO  COM  O  CÓDIGO  2"}));
  EXPECT_EQ(daOUTRA(), outra);
  EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL, IIF(IDENTIFICADORUNIVERSAL IN ('U1', 'U9'), 'VELHO', 'NOVO') FROM "
                   "FCLIENTE ORDER BY NUM_CLIENTE"),
            QStringList({"1|OUTRA ESTACAO|VELHO", "2|ANA MARIA|NOVO"}));
}

// A row stored without a universal key (an import, another program) is saved: it takes
// one inside the save, found by its row number, and so does the further table's row of
// its key; no other record's row is touched.
TEST_F(EstacoesTest, ARowWithoutAUniversalKeyIsSavedWithOne) {
  montarFORMULARIO();
  for (const char* vazio : {"NULL", "''"}) {
    SCOPED_TRACE(vazio);
    sql(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL) VALUES (%1, 5, 'ANA')")
            .arg(QLatin1String(vazio)));
    // Another client's address takes the row number this record has in its own table.
    if (QLatin1String(vazio) == QLatin1String("NULL")) cliente(6, QStringLiteral("OUTRO"), QStringLiteral("U6"), 1);
    sql(QStringLiteral("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, ITEM, RUA) VALUES (%1, 5, 1, "
                       "'RUA 5')")
            .arg(QLatin1String(vazio)));
    codigo->ME->rSet(QStringLiteral("5"));
    barra->rPesquisaMEs();
    ASSERT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("ANA"));
    razao->ME->rSet(QStringLiteral("ANA MARIA"));
    boxes.clear();
    EXPECT_TRUE(barra->rSalvar(false, false, false)) << mensagens().join(" | ").toStdString();
    EXPECT_EQ(linhas("SELECT C.RAZ_SOCIAL, IIF(CHAR_LENGTH(TRIM(C.IDENTIFICADORUNIVERSAL)) > 0, 'S', 'N'), (SELECT "
                     "COUNT(*) FROM "
                     "FENDFISC E WHERE E.IDENTIFICADORUNIVERSAL = C.IDENTIFICADORUNIVERSAL AND E.NUM_CLIENTE = 5 AND "
                     "E.RUA = 'RUA 5') FROM FCLIENTE C WHERE C.NUM_CLIENTE = 5"),
              QStringList{"ANA MARIA|S|1"});
    EXPECT_EQ(linhas("SELECT IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RUA FROM FENDFISC WHERE NUM_CLIENTE <> 5"),
              QStringList{"U6|6|RUA 1"});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM FENDFISC"), QStringList{"2"});
    sql("DELETE FROM FENDFISC WHERE NUM_CLIENTE = 5");
    sql("DELETE FROM FCLIENTE WHERE NUM_CLIENTE = 5");
  }
}

// The delete of a record another workstation holds in a save of its own says so in
// words, deletes nothing and keeps the form; once that save has ended it goes through.
TEST_F(RegistroCARREGADO, ADeleteOfARecordBeingSavedElsewhereIsToldInWords) {
  EsperaTRAVAsys = 1;
  {
    QSqlDatabase outra = QSqlDatabase::cloneDatabase(rConexaoSERVIDOR(1), QStringLiteral("outraESTACAO"));
    ASSERT_TRUE(outra.open()) << outra.lastError().text().toStdString();
    ASSERT_TRUE(outra.transaction());
    QSqlQuery q(outra);
    ASSERT_TRUE(q.exec("UPDATE FCLIENTE SET FONE = 'OUTRA' WHERE NUM_CLIENTE = 1"));
    sim();
    barra->sbEXCLUIRClick();
    outra.rollback();
    q = QSqlQuery();
    outra.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("outraESTACAO"));
  EXPECT_EQ(mensagens(), QStringList({QStringLiteral("CONFIRMA A EXCLUÇÃO DO REGISTRO ???"),
                                      QStringLiteral("O  REGISTRO  ESTÁ  SENDO  SALVO  EM  OUTRA  ESTAÇÃO ..  NADA  "
                                                     "FOI  EXCLUÍDO ..  TENTE  NOVAMENTE")}));
  EXPECT_EQ(linhas("SELECT (SELECT COUNT(*) FROM FCLIENTE) || '/' || (SELECT COUNT(*) FROM FENDFISC) FROM "
                   "RDB$DATABASE"),
            QStringList{"1/2"});
  EXPECT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("ANA MARIA"));
  boxes.clear();
  sim();
  barra->sbEXCLUIRClick();
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("CONFIRMA A EXCLUÇÃO DO REGISTRO ???")});
  EXPECT_EQ(linhas("SELECT (SELECT COUNT(*) FROM FCLIENTE) || '/' || (SELECT COUNT(*) FROM FENDFISC) FROM "
                   "RDB$DATABASE"),
            QStringList{"0/0"});
  EXPECT_TRUE(razao->ME->rTexto().trimmed().isEmpty());
}

// A delete goes by the row the screen loaded: a row without a key of its own among rows
// of its universal key (the instalments of one document) goes alone, and a row already
// gone is told, the form kept.
TEST_F(EstacoesTest, ADeleteTakesTheRowOnScreenOrSaysItIsGone) {
  montarFORMULARIO();
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL) VALUES ('DOC', 3, 'PRIMEIRA')");
  sql("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, RAZ_SOCIAL) VALUES ('DOC', 'SEGUNDA')");
  const QString segunda = linhas("SELECT NUMREGISTRO FROM FCLIENTE WHERE RAZ_SOCIAL = 'SEGUNDA'").value(0);
  ASSERT_TRUE(barra->rTABELAsTOcontrols(QStringLiteral("DOC"), segunda));
  ASSERT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("SEGUNDA"));
  sim();
  barra->sbEXCLUIRClick();
  EXPECT_EQ(mensagens(), QStringList{QStringLiteral("CONFIRMA A EXCLUÇÃO DO REGISTRO ???")});
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE"), QStringList{"PRIMEIRA"});
  EXPECT_TRUE(razao->ME->rTexto().trimmed().isEmpty());

  // The first one, deleted at another workstation after the load.
  ASSERT_TRUE(barra->rTABELAsTOcontrols(QStringLiteral("DOC"), QString()));
  ASSERT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("PRIMEIRA"));
  sql("DELETE FROM FCLIENTE");
  boxes.clear();
  sim();
  barra->sbEXCLUIRClick();
  EXPECT_EQ(mensagens(), QStringList({QStringLiteral("CONFIRMA A EXCLUÇÃO DO REGISTRO ???"),
                                      QStringLiteral("O  REGISTRO  NÃO  EXISTE  MAIS ( FOI  EXCLUÍDO  EM  OUTRA  "
                                                     "ESTAÇÃO ) ..  NADA  FOI  EXCLUÍDO")}));
  EXPECT_EQ(razao->ME->rTexto().trimmed(), QStringLiteral("PRIMEIRA"));
  EXPECT_EQ(slotBARRA().EPCA, "E");
}

namespace {

// A list of the clients whose cells are typed into, as the lists that mark receipts are.
TDBG* listaDIGITAVEL(QWidget* Form) {
  auto* g = new TDBG(Form);
  g->setGeometry(8, 8, 600, 300);
  g->show();
  g->rSetEditando(true);
  g->rSetTabelaORIGEM(QStringLiteral("fCliente;oNUM_CLIENTE"));
  g->rSetCamposDBG(QStringLiteral("Nº;NUM_CLIENTE;N;8;0;\r\nRazão social;RAZ_SOCIAL;C;60;0;"));
  return g;
}

}  // namespace

// A cell typed into a list (the lists that mark receipts and payments) is written only
// while its row is stored as the list shows it, compared inside the write's transaction
// by the row's record version when the page holds it, else by its values: a row another
// workstation changed, deleted or holds in a save of its own is not written, the user
// is told and the list shows the rows again.
TEST_F(EstacoesTest, ACellTypedIntoAListIsWrittenOnlyOverTheRowItShows) {
  IniciouSYS = SistemaRODANDO;
  EsperaTRAVAsys = 1;
  const QString alterado = QStringLiteral(
      "O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  SALVO ..  A  LISTA  FOI  ATUALIZADA");
  const QString excluido = QStringLiteral(
      "O  REGISTRO  FOI  EXCLUÍDO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  SALVO ..  A  LISTA  FOI  ATUALIZADA");
  const QString emUSO =
      QStringLiteral("O  REGISTRO  ESTÁ  SENDO  SALVO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  SALVO ..  TENTE  NOVAMENTE");
  const struct {
    const char* caso;
    const char* outra;
    bool segura;  // the other workstation's transaction is still open
    QString aviso;
  } casos[] = {
      {"alterada", "UPDATE FCLIENTE SET FONE = 'OUTRA' WHERE NUM_CLIENTE = 1", false, alterado},
      {"excluída", "DELETE FROM FCLIENTE WHERE NUM_CLIENTE = 1", false, excluido},
      {"sendo salva", "UPDATE FCLIENTE SET FONE = 'OUTRA' WHERE NUM_CLIENTE = 1", true, emUSO},
  };
  for (const bool versao : {true, false}) {
    SCOPED_TRACE(versao ? "com a versão do registro" : "pelos valores");
    TDBG* g = listaDIGITAVEL(form);
    // The pages of a list whose cells are typed into hold each row's record version; the
    // rows its quick search finds hold their values only.
    const auto mostrar = [&] {
      if (versao)
        g->rRefresh();
      else
        g->rBusca({QStringLiteral("NUM_CLIENTE")}, {QStringLiteral("1")});
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      sql("DELETE FROM FCLIENTE");
      cliente(1, QStringLiteral("ANA"), QStringLiteral("U1"));
      mostrar();
      ASSERT_EQ(g->QueryORIGEM->rFieldEXISTs(TfV1::CampoVERSAO), versao);
      const QString nome = QStringLiteral("outraESTACAO");
      boxes.clear();
      {
        QSqlDatabase outra = QSqlDatabase::cloneDatabase(rConexaoSERVIDOR(1), nome);
        ASSERT_TRUE(outra.open()) << outra.lastError().text().toStdString();
        ASSERT_TRUE(outra.transaction());
        QSqlQuery q(outra);
        ASSERT_TRUE(q.exec(QString::fromLatin1(c.outra)));
        if (!c.segura) outra.commit();
        EXPECT_FALSE(g->model()->setData(g->model()->index(0, 1), QStringLiteral("NOVA"), Qt::EditRole));
        if (c.segura) outra.rollback();
        // Told once the cell's editor would have closed.
        QApplication::processEvents();
        q = QSqlQuery();
        outra.close();
      }
      QSqlDatabase::removeDatabase(nome);
      EXPECT_EQ(mensagens(), QStringList{c.aviso});
      EXPECT_EQ(linhas("SELECT COUNT(*) FROM FCLIENTE WHERE RAZ_SOCIAL = 'NOVA'"), QStringList{"0"});
      // The list shows what is stored now.
      EXPECT_EQ(g->model()->rowCount(), c.outra[0] == 'D' ? 0 : 1);
    }
    // A row as the list shows it is written.
    mostrar();
    boxes.clear();
    EXPECT_TRUE(g->model()->setData(g->model()->index(0, 1), QStringLiteral("NOVA"), Qt::EditRole))
        << mensagens().join(" | ").toStdString();
    EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE"), QStringList{"NOVA"});
    delete g;
  }
}

// A row stored without a universal key (an import) is written from the list by its
// record number, and only that row.
TEST_F(EstacoesTest, ACellOfARowWithoutAUniversalKeyIsWritten) {
  for (const char* vazio : {"NULL", "''"}) {
    SCOPED_TRACE(vazio);
    sql("DELETE FROM FCLIENTE");
    sql(QStringLiteral("INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL) VALUES (%1, 1, 'ANA')")
            .arg(QLatin1String(vazio)));
    cliente(2, QStringLiteral("BETO"), QStringLiteral("U2"));
    TDBG* g = listaDIGITAVEL(form);
    g->rRefresh();
    ASSERT_EQ(g->model()->rowCount(), 2);
    boxes.clear();
    EXPECT_TRUE(g->model()->setData(g->model()->index(0, 1), QStringLiteral("NOVA"), Qt::EditRole))
        << mensagens().join(" | ").toStdString();
    QApplication::processEvents();
    EXPECT_EQ(mensagens(), QStringList());
    EXPECT_EQ(linhas("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE ORDER BY NUM_CLIENTE"),
              QStringList({"1|NOVA", "2|BETO"}));
    delete g;
  }
}

// A cell typed into the list's own editor and refused: the user is told once the editor
// has closed, and the list goes on with the next key (a box shown while the view hands
// the editor's text over let the editor be deleted under the view, and the next key
// ended the program).
TEST_F(EstacoesTest, ARefusedCellIsToldOnceItsEditorHasClosed) {
  IniciouSYS = SistemaRODANDO;
  cliente(1, QStringLiteral("ANA"), QStringLiteral("U1"));
  TDBG* g = listaDIGITAVEL(form);
  sql("UPDATE FCLIENTE SET FONE = 'OUTRA' WHERE NUM_CLIENTE = 1");
  const QModelIndex i = g->model()->index(0, 1);
  g->setFocus();
  g->setCurrentIndex(i);
  g->edit(i);
  auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(i));
  ASSERT_TRUE(editor);
  editor->setText(QStringLiteral("NOVA"));
  // The real box, answered with its OK as soon as it shows.
  boxes.setShowWhenEmpty(true);
  VigiaCAIXAS vigia;
  QString mostrado;
  QTimer ok;
  QObject::connect(&ok, &QTimer::timeout, [&] {
    if (auto* caixa = qobject_cast<TfrmMenFIXO*>(QApplication::activeModalWidget())) {
      mostrado = caixa->Memo->toPlainText();
      caixa->BitBtnOK->click();
    }
  });
  ok.start(10);
  QTest::keyClick(editor, Qt::Key_Return);
  for (int k = 0; k < 20 && mostrado.isEmpty(); ++k) QApplication::processEvents();
  QTest::keyClick(g, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(mostrado.startsWith(QStringLiteral("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO")))
      << mostrado.toStdString();
  EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE"), QStringList{"ANA"});
  EXPECT_EQ(g->model()->index(0, 1).data().toString().trimmed(), QStringLiteral("ANA"));
  delete g;
}

// A cell typed into a list alters the stored row as the bar's save does: it asks the
// alter password of the list's option, the real prompt shown only once the cell's editor
// has closed (the list's own editor, or the search list's typing editor), never over it.
// Answered wrong, the user hears so and the row stays; right, the value is stored. A
// list freed while the prompt is up (its form closed meanwhile) writes nothing and
// leaves the program standing.
TEST_F(EstacoesTest, ACellTypedIntoAListAsksTheAlterPasswordOnceItsEditorHasClosed) {
  IniciouSYS = SistemaRODANDO;
  ComSENHAsys = true;
  MenuOPCOEs = QList<MENU_SYS>(1);
  MenuOPCOEs[0].SenhasMENU = QStringLiteral("\\==\\\\==\\SEGREDO");  // SenhaALTERAR
  MenuDIREITOs = {MENU_UTIL{0, true, true, true, true}};
  enum Resposta { Errada, Certa, ListaFECHADA };
  const struct {
    const char* caso;
    bool digitacao;  // the search list's typing editor; else the list's own
    Resposta resposta;
  } casos[] = {
      {"editor da lista, senha errada", false, Errada},
      {"editor da lista, senha certa", false, Certa},
      {"editor da lista, lista fechada", false, ListaFECHADA},
      {"digitação, senha errada", true, Errada},
      {"digitação, senha certa", true, Certa},
      {"digitação, lista fechada", true, ListaFECHADA},
  };
  boxes.setShowWhenEmpty(true);
  VigiaCAIXAS vigia;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql("DELETE FROM FCLIENTE");
    cliente(1, QStringLiteral("ANA"), QStringLiteral("U1"));
    QPointer<TEpcaGRID> busca;
    QPointer<TDBG> g;
    QPointer<QWidget> dona;
    if (c.digitacao) {
      busca = new TEpcaGRID(form);
      busca->setTabelaORIGEM(QStringLiteral("fCliente;oNUM_CLIENTE"));
      busca->setCAMPOS({QStringLiteral("Nº;NUM_CLIENTE;N;8;0;"), QStringLiteral("Razão social;RAZ_SOCIAL;C;60;0;")});
      busca->rSetVerBOTOES(8079 | rBitBOTAO(verDigitar));
      busca->setGeometry(0, 0, 620, 400);
      busca->show();
      busca->NUM_MENU = 0;
      QApplication::processEvents();
      busca->rRefreshATUALIZAR();
      g = busca->DBG;
      dona = busca.data();
    } else {
      g = listaDIGITAVEL(form);
      g->OpcaoESCRITA = [] { return 0; };
      g->rRefresh();
      dona = g.data();
    }
    ASSERT_EQ(g->model()->rowCount(), 1);
    // The user at the boxes: the prompt answered (or the list's form closed first), every
    // other box noted and closed with its OK.
    QStringList vistos;
    bool editorABERTO = false;
    QTimer usuario;
    QObject::connect(&usuario, &QTimer::timeout, [&] {
      QWidget* m = QApplication::activeModalWidget();
      if (auto* p = qobject_cast<TfrmDigSENHA*>(m)) {
        if (!vistos.contains(QStringLiteral("senha"))) vistos << QStringLiteral("senha");
        editorABERTO =
            editorABERTO || (g && g->indexWidget(g->currentIndex())) || (busca && busca->meDIGITE->isVisible());
        // The list's form closed while the prompt is up: freed in the prompt's loop, before
        // the right password is typed.
        if (c.resposta == ListaFECHADA && dona) {
          dona->deleteLater();
          return;
        }
        p->ME->setText(c.resposta == Errada ? QStringLiteral("OUTRA") : QStringLiteral("SEGREDO"));
        p->sbOK->click();
      } else if (auto* caixa = qobject_cast<TfrmMenFIXO*>(m)) {
        vistos << caixa->Memo->toPlainText();
        caixa->BitBtnOK->click();
      }
    });
    usuario.start(10);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_B);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
    ASSERT_TRUE(c.digitacao ? editor == busca->meDIGITE : g->indexWidget(g->currentIndex()) == editor);
    QTest::keyClicks(editor, QStringLiteral("ETO"));
    teclaVIVA(editor, Qt::Key_Return);
    for (int k = 0; k < 50 && !vistos.contains(QStringLiteral("senha")); ++k) QApplication::processEvents();
    for (int k = 0; k < 20; ++k) QApplication::processEvents();
    usuario.stop();
    EXPECT_TRUE(vistos.contains(QStringLiteral("senha"))) << vistos.join(" | ").toStdString();
    EXPECT_FALSE(editorABERTO);
    EXPECT_EQ(linhas("SELECT RAZ_SOCIAL FROM FCLIENTE"), QStringList{c.resposta == Certa ? "BETO" : "ANA"})
        << vistos.join(" | ").toStdString();
    if (c.resposta == Errada)
      EXPECT_TRUE(vistos.join('\n').contains(QStringLiteral("VOCE  NÃO  TEM  PERMISSÃO  PARA  USAR  ESSA  OPÇÃO")))
          << vistos.join(" | ").toStdString();
    if (c.resposta == ListaFECHADA) {
      EXPECT_TRUE(dona.isNull());
    } else {
      ASSERT_FALSE(g.isNull());
      EXPECT_EQ(g->model()->index(0, 1).data().toString().trimmed(), c.resposta == Certa ? "BETO" : "ANA");
      delete dona.data();
    }
  }
}
