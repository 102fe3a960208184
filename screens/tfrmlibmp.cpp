#include "screens/tfrmlibmp.h"

#include "app/fv1.h"
#include "app/menuprincipal.h"
#include "screens/manutencao.h"
#include "screens/tfrmcopiasys.h"
#include "core/estado/suporte.h"
#include "core/texto/textcase.h"
#include "core/seguranca/valoresinternos.h"
#include "data/tqs.h"
#include "entry/formulario.h"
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

namespace {

// A page of buttons in two columns, filled in reading order (the first across both
// columns when PrimeiroLARGO), with what follows them below.
QVBoxLayout* paginaBOTOES(QWidget* Pagina, bool PrimeiroLARGO) {
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(12);
  g->setVerticalSpacing(6);
  auto* v = new QVBoxLayout(Pagina);
  v->addLayout(g);
  int n = 0;
  for (QPushButton* b : Pagina->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    b->setMinimumHeight(34);
    if (PrimeiroLARGO && n == 0) {
      g->addWidget(b, 0, 0, 1, 2);
      n = 2;
      continue;
    }
    g->addWidget(b, n / 2, n % 2);
    ++n;
  }
  return v;
}

// An entry laid out by the page: the size its definition gave it, its text as typed.
void fixar(TDigBASE* d) {
  d->ME->CharCase = TME::ecNormal;
  d->setFixedSize(d->size());
}

}  // namespace

FormularioDECLARADO TfrmLibMP::rControles() {
  const auto botao = [](QPushButton* TfrmLibMP::*Membro, const char* Nome, const char* Pagina, const char* Texto) {
    return ControleDECLARADO{Membro, "QPushButton", QString::fromLatin1(Nome), {Pagina}, {{"text", Texto}}};
  };
  return {
      {&TfrmLibMP::pcPAGINAs, "QTabWidget", "pcPAGINAs", {}, {{"tabPosition", QVariant::fromValue(QTabWidget::South)}}},

      {{}, "QWidget", "tsCOPIAs", {"pcPAGINAs"}, {{"windowTitle", "     Copias  e  suporte     "}}},
      botao(&TfrmLibMP::sbCopiaSYS, "sbCopiaSYS", "tsCOPIAs",
            "   Criar  uma  copia  dos  dados  do  sistema / fazer  backup ( local  e / ou  OnLINE )"),
      botao(&TfrmLibMP::sbLimparNUMEROnota, "sbLimparNUMEROnota", "tsCOPIAs",
            " Limpar/reiniciar  numeros  notas/pedidos"),
      botao(&TfrmLibMP::sbCompactarCLIENTE, "sbCompactarCLIENTE", "tsCOPIAs", "  Compactar ..  corrigir"),
      botao(&TfrmLibMP::sbAMMYYv3, "sbAMMYYv3", "tsCOPIAs", " Conectar  usando  AMMYY  v3"),
      botao(&TfrmLibMP::sbTS, "sbTS", "tsCOPIAs", " Conectar  usando  TeamViewer"),
      {&TfrmLibMP::mMENSAGEM, "QPlainTextEdit", "mMENSAGEM", {"tsCOPIAs"}, {{"readOnly", true}}},
      {&TfrmLibMP::eEMPRESA, "QLineEdit", "eEMPRESA", {"tsCOPIAs"}, {{"readOnly", true}}},
      {&TfrmLibMP::gbNotaXML,
       "QGroupBox",
       "gbNotaXML",
       {"tsCOPIAs"},
       {{"title", "Visualizar  nota  usando  arquivo  XML ( informe  o  nº  da  nota )"}}},
      {{}, "TDigite", "dArquivoXML", {"gbNotaXML"}, {{"InfoDIGITE", "Arquivo  XML;ArquivoXML;C;60;0;"}}},
      {{}, "TDigite", "dNotaXML", {"gbNotaXML"}, {{"InfoDIGITE", "Nº  da  nota;NotaXML;N;9;0;"}}},
      {{}, "QPushButton", "sbVisualizarXML", {"gbNotaXML"}, {{"text", "  Visualizar"}}},

      {{}, "QWidget", "tsOUTRAs", {"pcPAGINAs"}, {{"windowTitle", "     Outras  opções  de  manutenção     "}}},
      botao(&TfrmLibMP::sbPRECOs, "sbPRECOs", "tsOUTRAs",
            " Copiar  campo  preço  dos  produtos  na  1º  tabela  de  preços"),
      botao(&TfrmLibMP::sbResetTABLEs, "sbResetTABLEs", "tsOUTRAs",
            "   Reiniciar  tabelas  de  conf.  fiscal  de  produtos  e  clientes"),
      botao(&TfrmLibMP::sbVerITENs, "sbVerITENs", "tsOUTRAs", "  Verificar  itens  das  tabelas"),
      botao(&TfrmLibMP::sbENDERECOs, "sbENDERECOs", "tsOUTRAs", "Corrigir  endereços"),
      botao(&TfrmLibMP::sbZERAR, "sbZERAR", "tsOUTRAs", "   ZERAR  quantidades  em  estoque"),
      botao(&TfrmLibMP::sbTabelasAUX, "sbTabelasAUX", "tsOUTRAs", "Tabelas.aux "),
      botao(&TfrmLibMP::sbNCM, "sbNCM", "tsOUTRAs", "Corrigir NCM ( clas. fiscal )"),
      botao(&TfrmLibMP::sbRestauraFBK, "sbRestauraFBK", "tsOUTRAs", "Restaurar FBK"),
      botao(&TfrmLibMP::sbTabelasPRECO, "sbTabelasPRECO", "tsOUTRAs", "  Nova  tabela de  preço   "),
      botao(&TfrmLibMP::sbTabelasPRODUTOs, "sbTabelasPRODUTOs", "tsOUTRAs", "corrigir  tabela  produtos   "),
      botao(nullptr, "sbApagarNOTAs", "tsOUTRAs", "Limpar .. zerar .. APAGAR  todas  as  notas /pedidos"),
      botao(nullptr, "sbDIVERSOs", "tsOUTRAs", "DIVERSOs"),
      {&TfrmLibMP::dSENHA, "TDigite", "dSENHA", {"tsOUTRAs"}, {{"InfoDIGITE", "Senha;SENHA;C;14;0;"}}},
      {&TfrmLibMP::qfDirORIGEM,
       "TQueFILE",
       "qfDirORIGEM",
       {"tsOUTRAs"},
       {{"InfoDIGITE", "Arquivo  .FBK  de  origem;DirORIGEM;C;92;0;"}, {"ArquivoEXISTs", true}}},

      {{}, "QWidget", "tsMAIs", {"pcPAGINAs"}, {{"windowTitle", "     Mais  opções  de  manutenção     "}}},
      botao(&TfrmLibMP::sbInsDLL, "sbInsDLL", "tsMAIs", "Corrigir  os  arquivos  CapiCOM  etc .. ( InsDLL )"),
      botao(&TfrmLibMP::sbApagarPRODUTOs, "sbApagarPRODUTOs", "tsMAIs",
            "  Apagar ( limpar .. zerar .. APAGAR ) todos  os  produtos  "),
      botao(&TfrmLibMP::sbREPETIDO, "sbREPETIDO", "tsMAIs", "  Verificar  codigos  de  produtos  repetidos  "),
      botao(&TfrmLibMP::sbCopiarPAGrec, "sbCopiarPAGrec", "tsMAIs",
            "  Copiar  pagar  e  RECEBER  para  PagarAUX  e  ReceberAUX"),
      botao(nullptr, "sbApagarDUPLICADOs", "tsMAIs", "Apagar  limpar  pagar  e  RECEBER  DUPLICADOs"),
      botao(nullptr, "sbNOTAparaDIVERSAs", "tsMAIs", "Copiar  nota  pra  nota  diversas"),
      botao(nullptr, "sbDIVERSAsPARAnota", "tsMAIs", "Copiar  nota diversas  pra  nota"),
      botao(&TfrmLibMP::sbApagarNOTAsSEMvalor, "sbApagarNOTAsSEMvalor", "tsMAIs",
            " Apagar  limpar  NOTAs  SEM  VALOR  fiscal"),
      botao(&TfrmLibMP::sbGENERATOR, "sbGENERATOR", "tsMAIs", "Corrigir  valores  generator"),
      botao(&TfrmLibMP::sbVerESTOQUE, "sbVerESTOQUE", "tsMAIs", "Verificar / corrigir  estoque"),
      {&TfrmLibMP::mMEMO, "QPlainTextEdit", "mMEMO", {"tsMAIs"}, {{"readOnly", true}}},
  };
}

TfrmLibMP::TfrmLibMP(QWidget* Pai) : QDialog(Pai) {
  setObjectName(QStringLiteral("frmLibMP"));
  setWindowTitle(QStringLiteral("Utilitário  de  manutenção  do  sistema"));
  rMontarFORMULARIO(this, rControles());

  // First page: the copy button across both columns, the other four below it, then the
  // memo, the company line and the note group.
  QVBoxLayout* v1 = paginaBOTOES(pcPAGINAs->widget(0), true);
  auto* dArquivoXML = gbNotaXML->findChild<TDigite*>(QStringLiteral("dArquivoXML"));
  auto* dNotaXML = gbNotaXML->findChild<TDigite*>(QStringLiteral("dNotaXML"));
  fixar(dArquivoXML);
  fixar(dNotaXML);
  auto* Nota = new QHBoxLayout(gbNotaXML);
  Nota->addWidget(dArquivoXML);
  Nota->addWidget(dNotaXML);
  Nota->addWidget(gbNotaXML->findChild<QPushButton*>(QStringLiteral("sbVisualizarXML")), 0, Qt::AlignBottom);
  Nota->addStretch();
  v1->addWidget(mMENSAGEM, 1);
  v1->addWidget(eEMPRESA);
  v1->addWidget(gbNotaXML);

  // Second page: the buttons, then the password and the backup file side by side.
  QVBoxLayout* v2 = paginaBOTOES(pcPAGINAs->widget(1), false);
  fixar(dSENHA);
  dSENHA->setCHARsPASSword(QLatin1Char('*'));
  fixar(qfDirORIGEM);
  auto* Campos = new QHBoxLayout;
  Campos->addWidget(dSENHA);
  Campos->addWidget(qfDirORIGEM);
  Campos->addStretch();
  v2->addLayout(Campos);
  v2->addStretch();

  // Third page: the buttons and the results memo.
  paginaBOTOES(pcPAGINAs->widget(2), false)->addWidget(mMEMO, 1);

  auto* Tudo = new QVBoxLayout(this);
  Tudo->addWidget(pcPAGINAs);
  resize(860, 642);

  const auto ligar = [this](QPushButton* b, auto f) { connect(b, &QPushButton::clicked, this, f); };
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
  ligar(sbRestauraFBK, [this] { rLibMPrestaurarFBK(rSenha(), qfDirORIGEM->ME->text()); });
  ligar(sbTabelasPRODUTOs, [this] { rLibMPcorrigirPRODUTOs(rSenha()); });
  ligar(sbInsDLL, [] { rLibMPinstalarDLLs(); });
  ligar(sbApagarPRODUTOs, [this] { rLibMPapagarPRODUTOs(rSenha()); });
  ligar(sbREPETIDO, [this] {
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

void TfrmLibMP::rPreparar() {
  QString Razao, Cnpj, Fone;
  {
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
  CNPJcpf = rUTILsoNUMEROs(Cnpj);
  mMENSAGEM->setPlainText(SuporteAUTOR + QStringLiteral("\n\n") + SuporteSITE);
  dSENHA->setCHARsPASSword(QLatin1Char('*'));
  dSENHA->ME->clear();
  resize(width(), 642);
}

void TfrmLibMP::sbUpDATEClick() { rLibMPatualizar(); }

void rShowLibMP() {
  if (!frmLibMP) frmLibMP = new TfrmLibMP;
  rCriarMODULOsDADOS();
  frmLibMP->rPreparar();
  frmLibMP->exec();
}
