// The folder and file entries: the checks run when the focus leaves the frame, the
// boxes they show (answered through the presenter), the folder created on request,
// the hooks, and the two choosers.
#include "core/estado/state.h"
#include "entry/tdigite.h"
#include "entry/tquepasta.h"
#include "tests/entry/entrada_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

const QString DefPASTA = QStringLiteral("Use  uma  PASTA  local  PARA  ARQUIVOS  TEMPORÁRIOS;DirTEMP;c;72;0;");
const QString DefARQUIVO = QStringLiteral("Arquivo  .FBK  de  origem;DirORIGEM;C;90;0;");

}  // namespace

class PastasTest : public EntradaTest {
protected:
  template <class T>
  T* comPROXIMO(const PropriedadesCONTROLE& p) {
    T* q = criar<T>(p, {8, 8});
    proximo = criar<TDigite>({{"InfoDIGITE", "Outro;OUTRO;C;5;0;"}}, {8, 200});
    q->rAddExecPATH([this] { ++hooks; });
    ticks(3);
    return q;
  }
  // Types the path into the frame's edit and leaves the frame for the next entry.
  void sair(TQueBASE* q, const QString& texto) {
    q->ME->setFocus();
    q->ME->setText(texto);
    ExitOKsys = true;
    proximo->ME->setFocus();
  }
  TDigite* proximo = nullptr;
  int hooks = 0;
};

// A folder entry destroyed while its edit has the keyboard is not checked once its own
// destructor has run, and the form goes on.
TEST_F(PastasTest, AFolderEntryDestroyedWithTheFocusIsNotLeftAfterItsDestructor) {
  TQuePASTA* q = comPROXIMO<TQuePASTA>({{"InfoDIGITE", DefPASTA}, {"PastaEXISTs", true}});
  q->ME->setFocus();
  q->ME->setText(home.filePath("nao-existe"));
  ASSERT_EQ(QApplication::focusWidget(), q->ME);
  boxes.clear();
  delete q;
  proximo->ME->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), proximo->ME);
  EXPECT_EQ(hooks, 0);
  EXPECT_TRUE(boxes.requests().isEmpty());
}

TEST_F(PastasTest, LeavingAFolderEntryChecksAndOffersToCreateIt) {
  // A plain file where a folder level should be: the folder cannot be created.
  QFile bloqueio(home.filePath("arquivo"));
  ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
  bloqueio.close();
  const QString existe = home.path();
  const QString nova = home.filePath("nova/sub");
  const QString impossivel = home.filePath("arquivo/sub");
  const QString pergunta = "A  PASTA  %1  NÃO  EXISTE,  DESEJA  CRIA-LÁ ..";
  const QString naoEXISTE = "A  PASTA  %1  NÃO  EXISTE ..";

  const struct {
    const char* nome;
    QString texto;
    QList<int> respostas;  // 0: SIM, 1: NÃO
    QStringList caixas;
    bool valido;
    bool criada;
  } casos[] = {
      {"existing folder", existe, {}, {}, true, false},
      {"missing, answered no", nova, {1}, {pergunta.arg(nova), naoEXISTE.arg(nova)}, true, false},
      {"missing, answered yes", nova, {0}, {pergunta.arg(nova)}, true, true},
      {"below a file, answered yes",
       impossivel,
       {0},
       {pergunta.arg(impossivel), "NÃO  FOI  POSSIVEL  CRIAR  A  PASTA  " + impossivel + " ..",
        naoEXISTE.arg(impossivel)},
       false,
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    QDir(home.filePath("nova")).removeRecursively();
    TQuePASTA* q = comPROXIMO<TQuePASTA>({{"InfoDIGITE", DefPASTA}, {"PastaEXISTs", true}, {"PastaCREATE", true}});
    boxes.clear();
    hooks = 0;
    for (int r : c.respostas) boxes.pushButton(r);
    sair(q, c.texto);
    EXPECT_EQ(mensagens(), c.caixas);
    EXPECT_EQ(ExitOKsys, c.valido);
    EXPECT_EQ(hooks, 1);  // the hooks run after a failed check too
    EXPECT_EQ(QDir(c.texto).exists(), c.criada || c.texto == existe);
    // A folder that is missing afterwards takes the focus back.
    EXPECT_EQ(QApplication::focusWidget(), c.caixas.isEmpty() || c.criada ? proximo->ME : q->ME);
    EXPECT_EQ(q->ME->text(), c.texto);  // typed case kept
    delete q;
    delete proximo;
  }
}

TEST_F(PastasTest, ARequiredFolderIsOnlyCheckedForBeingEmpty) {
  TQuePASTA* q = comPROXIMO<TQuePASTA>({{"InfoDIGITE", DefPASTA}, {"Not_EMPTY", true}});
  sair(q, "");
  EXPECT_EQ(mensagens(), QStringList{"É  NECESSÁRIO  ESCOLHER  UMA  PASTA .."});
  EXPECT_EQ(QApplication::focusWidget(), q->ME);
  EXPECT_EQ(hooks, 0);
  boxes.clear();
  sair(q, home.filePath("falta"));
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_FALSE(QDir(home.filePath("falta")).exists());
  EXPECT_EQ(hooks, 0);
}

TEST_F(PastasTest, FolderChooserStartsInTheTypedFolderAndACancelKeepsTheText) {
  TQuePASTA* q = comPROXIMO<TQuePASTA>({{"InfoDIGITE", DefPASTA}});
  q->ME->setText(home.filePath("nao-existe"));
  QTest::mouseClick(q->Botao, Qt::LeftButton);  // cancelled
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].kind, "pasta");
  EXPECT_EQ(boxes.requests()[0].caption, "Selecione a PASTA e CLICK em OK ..");
  EXPECT_EQ(boxes.requests()[0].value, DirSYS);
  EXPECT_EQ(q->ME->text(), home.filePath("nao-existe"));

  QDir().mkpath(home.filePath("dados"));
  q->ME->setText(home.filePath("dados"));
  boxes.pushText(0, home.filePath("outra"));
  QTest::mouseClick(q->Botao, Qt::LeftButton);
  EXPECT_EQ(boxes.requests()[1].value, home.filePath("dados"));
  EXPECT_EQ(q->ME->text(), home.filePath("outra"));
}

TEST_F(PastasTest, FileEntryReportsAMissingFileAndStillRunsItsHooks) {
  TQueFILE* f = comPROXIMO<TQueFILE>({{"InfoDIGITE", DefARQUIVO}, {"ArquivoEXISTs", true}});
  EXPECT_EQ(f->objectName(), "qfDirORIGEM");
  EXPECT_EQ(f->Botao->x(), f->ME->x() + f->ME->width() + 1);
  sair(f, home.filePath("copia.fbk"));
  EXPECT_EQ(mensagens(), QStringList{"O  ARQUIVO  NÃO  EXISTE .. É  NECESSÁRIO  ESCOLHER  UM  ARQUIVO"});
  EXPECT_EQ(hooks, 1);
  EXPECT_TRUE(ExitOKsys);
  EXPECT_EQ(QApplication::focusWidget(), proximo->ME);

  QFile copia(home.filePath("copia.fbk"));
  ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
  copia.close();
  boxes.clear();
  sair(f, home.filePath("copia.fbk"));
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_EQ(hooks, 2);

  // The open dialog starts at the typed file; a confirmed file goes into the edit.
  boxes.clear();
  boxes.pushText(0, home.filePath("outro.fbk"));
  QTest::mouseClick(f->Botao, Qt::LeftButton);
  ASSERT_EQ(boxes.requests().size(), 1);
  EXPECT_EQ(boxes.requests()[0].kind, "arquivo");
  EXPECT_EQ(boxes.requests()[0].value, home.filePath("copia.fbk"));
  EXPECT_EQ(f->ME->text(), home.filePath("outro.fbk"));
  QTest::mouseClick(f->Botao, Qt::LeftButton);  // cancelled
  EXPECT_EQ(f->ME->text(), home.filePath("outro.fbk"));

  // With a typed file in no existing folder it starts in the clear value.
  f->ME->ClearVALUE = home.path();
  f->ME->setText("/sem/pasta/x.fbk");
  QTest::mouseClick(f->Botao, Qt::LeftButton);
  EXPECT_EQ(boxes.requests().last().value, home.path());
}

TEST_F(PastasTest, LayoutsBesideAndAboveKeepTheButtonRightOfTheEdit) {
  for (bool linha : {false, true}) {
    SCOPED_TRACE(linha);
    TQuePASTA* q = criar<TQuePASTA>({{"EmLINHA", linha}, {"InfoDIGITE", DefPASTA}, {"TamanhoDIGITE", 40}});
    EXPECT_EQ(q->Botao->x(), q->ME->x() + q->ME->width() + 1);
    EXPECT_EQ(q->Botao->y(), q->ME->y());
    EXPECT_LE(q->Botao->x() + q->Botao->width(), q->width());
    if (linha)
      EXPECT_EQ(q->ME->y(), 4);
    else
      EXPECT_GT(q->ME->y(), q->Label_ME->y());
    delete q;
  }
}
