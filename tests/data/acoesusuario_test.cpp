// Every user event is an action: a statement that fails anywhere in a click or a key
// fails every write made after it in the same event, a component's own commit included,
// and the user is told; a modal loop's events are actions of their own that the action
// around them still counts; a deferred call a click left is an action too.
#include "core/estado/deferred.h"
#include "core/estado/eventosusuario.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "platform/firebird.h"
#include "platform/firebirdestacoes.h"
#include "tests/data/dados_fixture.h"
#include "tests/support/caixas.h"
#include "tests/support/ilegivel.h"

#include <QDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class AcoesUSUARIOTest : public DadosTest {
protected:
  void SetUp() override {
    DadosTest::SetUp();
    if (HasFatalFailure()) return;
    ServidorEMPRESAsys = 1;
  }
  // A write as the system makes one alone: a component's statement in its own
  // transaction. Whether its caller heard that it was kept.
  static bool gravar(const QString& nome) {
    TQs q;
    q.rInicializacao(QStringLiteral("FCLIENTE"));
    TransacaoCOMPONENTE t(q);
    return q.rExecSQL(
               QStringLiteral("Insert Into FCLIENTE (IDENTIFICADORUNIVERSAL, NOME) Values ('N', '%1')").arg(nome),
               false) &&
           t.Confirmar();
  }
  // A read of every column of the table: it fails while the table is unreadable.
  static void lerTUDO() {
    TQs q;
    q.rInicializacao(QStringLiteral("FCLIENTE"));
    q.rExecSQL(QStringLiteral("Select * From FCLIENTE"), false);
  }
  void ilegivel(bool sim) {
    QString erro;
    ASSERT_TRUE(sim ? rTornarILEGIVEL(base.db(), QStringLiteral("FCLIENTE"), &erro)
                    : rTornarLEGIVEL(base.db(), QStringLiteral("FCLIENTE"), &erro))
        << erro.toStdString();
  }
  QStringList gravados() const {
    return rLinhasSQL(base.db(),
                      QStringLiteral("SELECT NOME FROM FCLIENTE WHERE IDENTIFICADORUNIVERSAL = 'N' ORDER BY NOME"));
  }
  // A button of a real window whose click runs the handler.
  QPushButton* botao(QWidget* pai, std::function<void()> clique) {
    auto* b = new QPushButton(QStringLiteral("OK"), pai);
    QObject::connect(b, &QPushButton::clicked, b, std::move(clique));
    return b;
  }
  static const QString kILEGIVEL;
};
const QString AcoesUSUARIOTest::kILEGIVEL =
    QStringLiteral("OS  REGISTROS  DE  FCLIENTE  NÃO  PUDERAM  SER  LIDOS ..  NADA  FOI  GRAVADO  ..  ");

}  // namespace

// A click whose read failed keeps none of its writes, whatever scope they use, and the
// click's handler hears false; told once for the click. The same write in a later click,
// or made outside any event, is kept.
TEST_F(AcoesUSUARIOTest, AClickWhoseReadFailedKeepsNoneOfItsWrites) {
  ilegivel(true);
  QWidget janela;
  bool sozinha = true, escopo = true;
  QPushButton* b = botao(&janela, [&] {
    lerTUDO();
    sozinha = gravar(QStringLiteral("SOZINHA"));
    TransacaoTABELAS t({QStringLiteral("FCLIENTE")});
    escopo = gravar(QStringLiteral("ESCOPO")) && t.Confirmar();
  });
  janela.show();
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_FALSE(sozinha);
  EXPECT_FALSE(escopo);
  EXPECT_TRUE(gravados().isEmpty());
  ASSERT_EQ(mensagens().size(), 1) << mensagens().join(u'\n').toStdString();
  EXPECT_TRUE(mensagens().first().startsWith(kILEGIVEL)) << mensagens().first().toStdString();
  EXPECT_TRUE(mensagens().first().contains(QStringLiteral("conversion error"), Qt::CaseInsensitive));

  // A key that acts is an action the same way.
  boxes.clear();
  QObject::disconnect(b, nullptr, nullptr, nullptr);
  QObject::connect(b, &QPushButton::clicked, b, [&] {
    lerTUDO();
    sozinha = gravar(QStringLiteral("TECLA"));
  });
  b->setFocus();
  QTest::keyClick(b, Qt::Key_Space);
  EXPECT_FALSE(sozinha);
  EXPECT_TRUE(gravados().isEmpty());
  EXPECT_EQ(mensagens().size(), 1);

  // The next click starts clean; a write outside any event is not refused for a read
  // that failed before it.
  boxes.clear();
  QObject::disconnect(b, nullptr, nullptr, nullptr);
  QObject::connect(b, &QPushButton::clicked, b, [&] { sozinha = gravar(QStringLiteral("DEPOIS")); });
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_TRUE(sozinha);
  lerTUDO();
  EXPECT_TRUE(gravar(QStringLiteral("FORA")));
  EXPECT_EQ(gravados(), QStringList({"DEPOIS", "FORA"}));
  EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(u'\n').toStdString();
}

// A modal form shown by a click runs further clicks: each one is an action of its own.
// A failure in one of them does not refuse a later save in the form, nor does a failure
// of the click before the form was shown; the click around the form still counts what
// failed in it, and nothing is left over to the next click.
TEST_F(AcoesUSUARIOTest, AModalFormsClicksAreActionsOfTheirOwnThatTheClickAroundItCounts) {
  ilegivel(true);
  QWidget janela;
  bool lerANTES = false;  // the click reads before it shows the form
  QString sufixo;
  bool antes = false, noMODAL = false, depois = true;
  QPushButton* abrir = botao(&janela, [&] {
    if (lerANTES) lerTUDO();
    QDialog d(&janela);
    QPushButton* ler = botao(&d, [] { lerTUDO(); });
    QPushButton* salvar = botao(&d, [&] { noMODAL = gravar(QStringLiteral("MODAL") + sufixo); });
    salvar->move(0, 40);
    // Each step on a turn of the form's loop, as the user's clicks come; a timer of the
    // form's loop is an action of its own too.
    dentroDaCAIXA([&] { antes = gravar(QStringLiteral("ANTES") + sufixo); });
    dentroDaCAIXA([&, ler] {
      if (!lerANTES) QTest::mouseClick(ler, Qt::LeftButton);
    });
    dentroDaCAIXA([&, salvar] {
      QTest::mouseClick(salvar, Qt::LeftButton);
      d.accept();
    });
    d.exec();
    depois = gravar(QStringLiteral("DEPOIS") + sufixo);
  });
  janela.show();

  // A failed click inside the form, then its save.
  QTest::mouseClick(abrir, Qt::LeftButton);
  EXPECT_TRUE(antes);
  EXPECT_TRUE(noMODAL);
  EXPECT_FALSE(depois);
  EXPECT_EQ(gravados(), QStringList({"ANTES", "MODAL"}));
  ASSERT_EQ(mensagens().size(), 1);
  EXPECT_TRUE(mensagens().first().startsWith(kILEGIVEL)) << mensagens().first().toStdString();

  // The click's own failed read before the form: the form's writes are kept, not the
  // click's own.
  boxes.clear();
  lerANTES = true;
  sufixo = QStringLiteral("2");
  QTest::mouseClick(abrir, Qt::LeftButton);
  EXPECT_TRUE(antes);
  EXPECT_TRUE(noMODAL);
  EXPECT_FALSE(depois);
  EXPECT_EQ(gravados(), QStringList({"ANTES", "ANTES2", "MODAL", "MODAL2"}));
  EXPECT_EQ(mensagens().size(), 1);

  // Nothing is left over to the next click.
  boxes.clear();
  bool proximo = false;
  QObject::disconnect(abrir, nullptr, nullptr, nullptr);
  QObject::connect(abrir, &QPushButton::clicked, abrir, [&] { proximo = gravar(QStringLiteral("PROXIMO")); });
  QTest::mouseClick(abrir, Qt::LeftButton);
  EXPECT_TRUE(proximo);
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_TRUE(EventoUSUARIO::Abertos().isEmpty());
}

// What a click leaves to run later is its action too, and a call scheduled with no
// event open is not one.
TEST_F(AcoesUSUARIOTest, ADeferredCallAClickLeftIsAnActionOfItsOwn) {
  ilegivel(true);
  TfrmUTIL::criar();
  QWidget janela;
  bool depois = true;
  QPushButton* b = botao(&janela, [&] {
    rUTILdispararMETODO(TIPOprocedureMETHOD(&janela, [&] {
      lerTUDO();
      depois = gravar(QStringLiteral("ADIADA"));
    }));
  });
  janela.show();
  QTest::mouseClick(b, Qt::LeftButton);
  frmUTIL->TimerUtilTimer();
  EXPECT_FALSE(depois);
  EXPECT_TRUE(gravados().isEmpty());

  rUTILdispararMETODO(TIPOprocedureMETHOD(&janela, [&] {
    lerTUDO();
    depois = gravar(QStringLiteral("SOLTA"));
  }));
  frmUTIL->TimerUtilTimer();
  EXPECT_TRUE(depois);
  EXPECT_EQ(gravados(), QStringList({"SOLTA"}));
  TfrmUTIL::destruir();
}

// A value a unique key holds is an answer on the local kinds' SQLite too, never a
// failure; another constraint is one.
TEST_F(AcoesUSUARIOTest, ASQLiteDuplicateIsAnAnswerNotAFailure) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("acoes_sqlite"));
  db.setDatabaseName(QStringLiteral(":memory:"));
  ASSERT_TRUE(db.open());
  {
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(
        QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, U VARCHAR(10) UNIQUE, N VARCHAR(10) NOT NULL)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO T VALUES (1, 'connection shutdown', 'x')")));
    const struct {
      const char* sql;
      bool duplicado;
    } casos[] = {
        {"INSERT INTO T VALUES (2, 'connection shutdown', 'x')", true},
        {"INSERT INTO T VALUES (1, 'B', 'x')", true},
        {"INSERT INTO T VALUES (3, 'C', NULL)", false},
        {"INSERT INTO NADA VALUES (1)", false},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.sql);
      QSqlQuery i(db);
      ASSERT_FALSE(i.exec(QString::fromLatin1(c.sql)));
      EXPECT_EQ(platform::isDuplicateKey(i.lastError()), c.duplicado) << i.lastError().text().toStdString();
      EXPECT_FALSE(platform::isConnectionLost(i.lastError()));
      const quint64 marca = rMarcaFALHAS();
      rAnotarFALHAsql(i.lastError());
      EXPECT_EQ(rFalhouDESDE(marca), !c.duplicado);
    }
  }
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("acoes_sqlite"));
}
