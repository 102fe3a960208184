/*
 * Builds the maintenance dialog in code and ties its buttons to the repair routines. rShowLibMP is
 * the way in: it reuses one global form, makes the data modules, lets rPreparar load the first
 * company and empty the password, then runs the dialog modally. The constructor only lays out
 * controls and connects slots; the slots read the password, the file name and CNPJcpf at the
 * moment of the click. CNPJcpf is empty until rPreparar has run, so the form must be prepared
 * before it is shown.
 */
#include "screens/tfrmlibmp.h"

#include "app/fv1.h"
#include "app/menuprincipal.h"
#include "screens/manutencao.h"
#include "screens/tfrmcopiasys.h"
#include "core/estado/suporte.h"
#include "core/texto/textcase.h"
#include "core/seguranca/valoresinternos.h"
#include "data/tqs.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tquepasta.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmLibMP* frmLibMP = nullptr;

namespace {

// The info string is set first and the size is frozen last, so the control keeps whatever size it
// has after its description is applied and the surrounding layouts cannot stretch it. The result
// is owned by Pai.
TDigite* entrada(QWidget* Pai, const QString& Info) {
  auto* d = new TDigite(Pai);
  d->rSetInfoDIGITE(Info);
  d->ME->CharCase = TME::ecNormal;
  d->setFixedSize(d->size());
  return d;
}

// A page of buttons in two columns, filled in reading order.
QGridLayout* grade(QWidget* Pagina) {
  // The grid is nested in a vertical layout installed on the page, not installed itself. The
  // constructor depends on this: it casts the page's layout back to QVBoxLayout to append memos
  // and fields below the buttons, so changing the outer layout type here would break those casts.
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(12);
  g->setVerticalSpacing(6);
  auto* v = new QVBoxLayout(Pagina);
  v->addLayout(g);
  return g;
}

// Posicao is a running cell index that each call advances for the next one: the row is Posicao / 2
// and the column Posicao % 2, so index 5 lands in row 2, column 1. Buttons therefore appear in the
// order of the calls, and inserting one shifts those after it.
QPushButton* botao(QWidget* Pai, QGridLayout* Grade, const QString& Texto, int& Posicao) {
  auto* b = new QPushButton(Texto, Pai);
  b->setMinimumHeight(34);
  Grade->addWidget(b, Posicao / 2, Posicao % 2);
  ++Posicao;
  return b;
}

}  // namespace

TfrmLibMP::TfrmLibMP(QWidget* Pai) : QDialog(Pai) {
  setObjectName(QStringLiteral("frmLibMP"));
  setWindowTitle(QStringLiteral("Utilitário  de  manutenção  do  sistema"));
  pcPAGINAs = new QTabWidget(this);
  pcPAGINAs->setTabPosition(QTabWidget::South);

  // First page.
  auto* p1 = new QWidget;
  QGridLayout* g1 = grade(p1);
  int n = 0;
  sbCopiaSYS = botao(
      p1, g1, QStringLiteral("   Criar  uma  copia  dos  dados  do  sistema / fazer  backup ( local  e / ou  OnLINE )"),
      n);
  // Adding the button again moves it from its single cell to one spanning both columns of row 0.
  g1->addWidget(sbCopiaSYS, 0, 0, 1, 2);
  // botao left n at 1, which is now covered by the wide button, so counting resumes at index 2,
  // the first cell of row 1.
  n = 2;
  sbLimparNUMEROnota = botao(p1, g1, QStringLiteral(" Limpar/reiniciar  numeros  notas/pedidos"), n);
  sbCompactarCLIENTE = botao(p1, g1, QStringLiteral("  Compactar ..  corrigir"), n);
  sbAMMYYv3 = botao(p1, g1, QStringLiteral(" Conectar  usando  AMMYY  v3"), n);
  sbTS = botao(p1, g1, QStringLiteral(" Conectar  usando  TeamViewer"), n);
  mMENSAGEM = new QPlainTextEdit(p1);
  mMENSAGEM->setReadOnly(true);
  eEMPRESA = new QLineEdit(p1);
  eEMPRESA->setReadOnly(true);
  gbNotaXML = new QGroupBox(QStringLiteral("Visualizar  nota  usando  arquivo  XML ( informe  o  nº  da  nota )"), p1);
  auto* Nota = new QHBoxLayout(gbNotaXML);
  Nota->addWidget(entrada(gbNotaXML, QStringLiteral("Arquivo  XML;ArquivoXML;C;60;0;")));
  Nota->addWidget(entrada(gbNotaXML, QStringLiteral("Nº  da  nota;NotaXML;N;9;0;")));
  Nota->addWidget(new QPushButton(QStringLiteral("  Visualizar"), gbNotaXML), 0, Qt::AlignBottom);
  Nota->addStretch();
  // Valid because grade gave the page a QVBoxLayout. The button grid is already its first item, so
  // what is added here goes below it, and the stretch factor of 1 gives the memo the spare height.
  auto* v1 = static_cast<QVBoxLayout*>(p1->layout());
  v1->addWidget(mMENSAGEM, 1);
  v1->addWidget(eEMPRESA);
  v1->addWidget(gbNotaXML);
  pcPAGINAs->addTab(p1, QStringLiteral("     Copias  e  suporte     "));

  // Second page.
  auto* p2 = new QWidget;
  QGridLayout* g2 = grade(p2);
  n = 0;
  sbPRECOs = botao(p2, g2, QStringLiteral(" Copiar  campo  preço  dos  produtos  na  1º  tabela  de  preços"), n);
  sbResetTABLEs =
      botao(p2, g2, QStringLiteral("   Reiniciar  tabelas  de  conf.  fiscal  de  produtos  e  clientes"), n);
  sbVerITENs = botao(p2, g2, QStringLiteral("  Verificar  itens  das  tabelas"), n);
  sbENDERECOs = botao(p2, g2, QStringLiteral("Corrigir  endereços"), n);
  sbZERAR = botao(p2, g2, QStringLiteral("   ZERAR  quantidades  em  estoque"), n);
  sbTabelasAUX = botao(p2, g2, QStringLiteral("Tabelas.aux "), n);
  sbNCM = botao(p2, g2, QStringLiteral("Corrigir NCM ( clas. fiscal )"), n);
  sbRestauraFBK = botao(p2, g2, QStringLiteral("Restaurar FBK"), n);
  sbTabelasPRECO = botao(p2, g2, QStringLiteral("  Nova  tabela de  preço   "), n);
  sbTabelasPRODUTOs = botao(p2, g2, QStringLiteral("corrigir  tabela  produtos   "), n);
  botao(p2, g2, QStringLiteral("Limpar .. zerar .. APAGAR  todas  as  notas /pedidos"), n);
  botao(p2, g2, QStringLiteral("DIVERSOs"), n);
  dSENHA = entrada(p2, QStringLiteral("Senha;SENHA;C;14;0;"));
  dSENHA->setCHARsPASSword(QLatin1Char('*'));
  qfDirORIGEM = new TQueFILE(p2);
  qfDirORIGEM->rSetInfoDIGITE(QStringLiteral("Arquivo  .FBK  de  origem;DirORIGEM;C;92;0;"));
  qfDirORIGEM->ME->CharCase = TME::ecNormal;
  qfDirORIGEM->EXISTsFILE = true;
  qfDirORIGEM->setFixedSize(qfDirORIGEM->size());
  auto* v2 = static_cast<QVBoxLayout*>(p2->layout());
  auto* Campos = new QHBoxLayout;
  Campos->addWidget(dSENHA);
  Campos->addWidget(qfDirORIGEM);
  Campos->addStretch();
  v2->addLayout(Campos);
  // The stretch takes the free height, keeping the buttons and the two fields together at the top
  // of the page.
  v2->addStretch();
  pcPAGINAs->addTab(p2, QStringLiteral("     Outras  opções  de  manutenção     "));

  // Third page.
  auto* p3 = new QWidget;
  QGridLayout* g3 = grade(p3);
  n = 0;
  sbInsDLL = botao(p3, g3, QStringLiteral("Corrigir  os  arquivos  CapiCOM  etc .. ( InsDLL )"), n);
  sbApagarPRODUTOs = botao(p3, g3, QStringLiteral("  Apagar ( limpar .. zerar .. APAGAR ) todos  os  produtos  "), n);
  sbREPETIDO = botao(p3, g3, QStringLiteral("  Verificar  codigos  de  produtos  repetidos  "), n);
  sbCopiarPAGrec = botao(p3, g3, QStringLiteral("  Copiar  pagar  e  RECEBER  para  PagarAUX  e  ReceberAUX"), n);
  botao(p3, g3, QStringLiteral("Apagar  limpar  pagar  e  RECEBER  DUPLICADOs"), n);
  botao(p3, g3, QStringLiteral("Copiar  nota  pra  nota  diversas"), n);
  botao(p3, g3, QStringLiteral("Copiar  nota diversas  pra  nota"), n);
  sbApagarNOTAsSEMvalor = botao(p3, g3, QStringLiteral(" Apagar  limpar  NOTAs  SEM  VALOR  fiscal"), n);
  sbGENERATOR = botao(p3, g3, QStringLiteral("Corrigir  valores  generator"), n);
  sbVerESTOQUE = botao(p3, g3, QStringLiteral("Verificar / corrigir  estoque"), n);
  mMEMO = new QPlainTextEdit(p3);
  mMEMO->setReadOnly(true);
  static_cast<QVBoxLayout*>(p3->layout())->addWidget(mMEMO, 1);
  pcPAGINAs->addTab(p3, QStringLiteral("     Mais  opções  de  manutenção     "));

  auto* Tudo = new QVBoxLayout(this);
  Tudo->addWidget(pcPAGINAs);
  resize(860, 642);

  // The form is passed as the context object, so the connections end with it and no lambda can run
  // with a dead this. The generic parameter is needed because every lambda has its own type.
  const auto ligar = [this](QPushButton* b, auto f) { connect(b, &QPushButton::clicked, this, f); };
  // CNPJcpf is read through this on the click, so the copy screen gets the value rPreparar loaded
  // and not the empty string present at construction.
  ligar(sbCopiaSYS, [this] { rShowCopiaSYS(CNPJcpf); });
  ligar(sbLimparNUMEROnota, [this] { rLibMPlimparNUMEROnota(rSenha()); });
  ligar(sbAMMYYv3, [] { rLibMPsuporteREMOTO(QStringLiteral("ProgramaAMMYY"), QStringLiteral("AMMYY")); });
  ligar(sbTS, [] { rLibMPsuporteREMOTO(QStringLiteral("ProgramaTeamViewer"), QStringLiteral("TeamViewer")); });
  ligar(sbCompactarCLIENTE, [] { rLibMPcompactarCLIENTE(); });
  ligar(sbPRECOs, [this] { rLibMPcopiarPRECOs(rSenha()); });
  ligar(sbResetTABLEs, [this] { rLibMPreiniciarCfgFISC(rSenha()); });
  ligar(sbVerITENs, [] { rChamarROTINAmenu(QStringLiteral("rShowVerITENs")); });
  ligar(sbENDERECOs, [] { rLibMPcorrigirENDERECOs(); });
  ligar(sbZERAR, [this] { rLibMPzerarESTOQUE(rSenha()); });
  ligar(sbTabelasAUX, [this] { rLibMPtabelasAUX(rSenha()); });
  // Both the password and the path are taken from the fields when the button is clicked, so a file
  // chosen after the form opened is the one handed over.
  ligar(sbRestauraFBK, [this] { rLibMPrestaurarFBK(rSenha(), qfDirORIGEM->ME->text()); });
  ligar(sbTabelasPRODUTOs, [this] { rLibMPcorrigirPRODUTOs(rSenha()); });
  ligar(sbInsDLL, [] { rLibMPinstalarDLLs(); });
  ligar(sbApagarPRODUTOs, [this] { rLibMPapagarPRODUTOs(rSenha()); });
  ligar(sbREPETIDO, [this] {
    // Cleared before the search, so that a list from an earlier run does not remain if the search
    // fails with an exception. When no code is repeated the joined text is empty and the memo
    // stays blank.
    mMEMO->clear();
    mMEMO->setPlainText(rLibMPcodigosREPETIDOs().join(QLatin1Char('\n')));
  });
  // Its work is not settled: only the password is checked.
  ligar(sbCopiarPAGrec, [this] { rSenhaLibMPconfere(ValorSENHAmanutencao, rSenha()); });
  ligar(sbApagarNOTAsSEMvalor, [this] { rLibMPapagarNOTAsSEMvalor(rSenha()); });
  ligar(sbGENERATOR, [] { rLibMPcorrigirGENERATORs(); });
  ligar(sbVerESTOQUE, [this] { rLibMPverificarESTOQUE(rSenha()); });
}

QString TfrmLibMP::rSenha() const { return dSENHA->ME->text(); }

// Runs before every showing, because the form outlives its closing and would otherwise keep old
// company data and the old password.
void TfrmLibMP::rPreparar() {
  QString Razao, Cnpj, Fone;
  {
    // The inner block destroys the query before the controls are filled. Only the first row is
    // read: with companies 0, 2 and 5, the filter and the order pick company 2. If the query fails
    // or returns no row, the three strings stay empty, the line shows just its captions and
    // CNPJcpf becomes empty too.
    TQs q;
    q.rInicializacao(QStringLiteral("fEmpresa"));
    if (q.rExecSQL(QStringLiteral("Select * From fEmpresa Where NUM_EMPRESA >0 Order BY NUM_EMPRESA"),
                   {QStringLiteral("VAZIO")}, false) &&
        q.rNotEOF()) {
      Razao = q.rAsString(QStringLiteral("RAZ_SOCIAL"));
      Cnpj = q.rAsString(QStringLiteral("Cgc_Cpf"));
      Fone = q.rAsString(QStringLiteral("FONE"));
    }
    q.rClose();
  }
  eEMPRESA->setText(Razao + QStringLiteral(" ... Cnpj ") + Cnpj + QStringLiteral(" ... Fone ") + Fone);
  // Punctuation is dropped here, so a stored "12.345/6" is kept as "123456"; the line above still
  // shows the number as stored.
  CNPJcpf = rUTILsoNUMEROs(Cnpj);
  mMENSAGEM->setPlainText(SuporteAUTOR + QStringLiteral("\n\n") + SuporteSITE);
  dSENHA->setCHARsPASSword(QLatin1Char('*'));
  // Without this, the password typed in the previous session would still be in the field and would
  // be passed on by the next click.
  dSENHA->ME->clear();
  // Puts back the height in case the user resized the kept form; the width is left as it was.
  resize(width(), 642);
}

void TfrmLibMP::sbUpDATEClick() { rLibMPatualizar(); }

void rShowLibMP() {
  if (!frmLibMP) frmLibMP = new TfrmLibMP;
  // Comes before rPreparar, which already queries the database.
  rCriarMODULOsDADOS();
  frmLibMP->rPreparar();
  // Blocks until the dialog is closed. Closing does not delete the form, so the selected page and
  // the list of repeated codes are still there at the next call.
  frmLibMP->exec();
}
