#include "screens/tfrminiciarsys.h"

#include "app/configuracao.h"
#include "app/menuprincipal.h"
#include "screens/entradas.h"
#include "screens/tdadosconfiguracao.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/catalogo.h"
#include "core/seguranca/hashsenha.h"
#include "core/arquivos/inifiles.h"
#include "ui/controles/menus.h"
#include "core/seguranca/scrambler.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/combos/checkboxmenu.h"
#include "entry/propriedades.h"
#include "entry/tdigite.h"
#include "entry/grade/tdigsg.h"
#include "entry/tquepasta.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace {

const QString SeparadorMI = QStringLiteral("\\==\\");

// A folder entry whose folder must exist or is created.
TQuePASTA* pasta(QWidget* Pai, const char* Nome, QPoint Onde, const QString& Definicao) {
  return rCriarCONTROLE<TQuePASTA>(Pai, QString::fromLatin1(Nome), Onde,
                                   {{"InfoDIGITE", Definicao}, {"PastaEXISTs", true}, {"PastaCREATE", true}});
}

// A folder as written to the configuration: with its final separator.
QString comBARRA(const QString& Pasta) {
  const QString p = Pasta.trimmed();
  return p.isEmpty() || p.endsWith(u'/') || p.endsWith(u'\\') ? p : p + u'/';
}

QPushButton* botao(QWidget* Pai, const char* Nome, const QString& Texto, QRect Onde) {
  auto* b = new QPushButton(Texto, Pai);
  b->setObjectName(QString::fromLatin1(Nome));
  b->setGeometry(Onde);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

QString rTextoV2MENU(const AArrayString& Opcoes) {
  QString texto = QStringLiteral("MenuSYS") + SeparadorMI;
  for (const ArrayString& linha : Opcoes)
    for (const QString& valor : linha) texto += valor + SeparadorMI;
  return texto;
}

TfrmIniciarSYS::TfrmIniciarSYS(QWidget* Dono)
    : QDialog(Dono, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) {
  setObjectName(QStringLiteral("frmIniciarSYS"));
  setWindowTitle(TituloINICIARsys);
  resize(820, 600);

  pcINICIAR = new QTabWidget(this);
  pcINICIAR->setObjectName(QStringLiteral("pcINICIAR"));
  pcINICIAR->setGeometry(rect());

  auto* opcoes = new QWidget;
  opcoes->setObjectName(QStringLiteral("tsOPCOES"));
  pcINICIAR->addTab(opcoes, QStringLiteral("Opções  do  SISTEMA"));
  lbOPCOES = new QLabel(QStringLiteral("Selecione  as  OPÇÕES  que  você  REALMENTE  USA"), opcoes);
  lbOPCOES->setObjectName(QStringLiteral("lbOPCOES"));
  lbOPCOES->move(12, 12);
  cbMainMENU = new TCheckBoxMainMenu(opcoes);
  cbMainMENU->setObjectName(QStringLiteral("cbMainMENU"));
  cbMainMENU->move(8, 40);
  rAplicarPROPRIEDADES(cbMainMENU, {{"CheckBoxMarcados", QVariant::fromValue(ckDefault)}});
  sbSAIR = botao(opcoes, "sbSAIR", QStringLiteral("Sair "), {380, 500, 130, 34});
  sbPADRAO = botao(opcoes, "sbPADRAO", QStringLiteral("Padrão"), {520, 500, 130, 34});
  sbOK = botao(opcoes, "sbOK", QStringLiteral("OK"), {660, 500, 130, 34});
  connect(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });

  auto* pastas = new QWidget;
  pastas->setObjectName(QStringLiteral("tsPASTAS"));
  pcINICIAR->addTab(pastas, QStringLiteral("PASTAS  /  configurações"));
  qpDirTRAB = pasta(pastas, "qpDirTRAB", {12, 12},
                    QStringLiteral("Informe a pasta onde serão criados os arquivos( ou selecione uma usando o botão ao "
                                   "lado );DirTRAB;c;72;0;"));
  qpDirTEMP = pasta(pastas, "qpDirTEMP", {12, 76},
                    QStringLiteral("Use  uma  PASTA  local  PARA  ARQUIVOS  TEMPORÁRIOS;DirTEMP;c;72;0;"));
  qpDirLOCAL = pasta(
      pastas, "qpDirLOCAL", {12, 140},
      QStringLiteral("Use  uma  pasta  para  CONFIGURAÇÕES  PERSONALIZADAS ( LOCAL É  BEM  MELHOR );DirLOCAL;c;72;0;"));
  cbFazerBACKUP = new QCheckBox(QStringLiteral("Fazer  BACKUP  AUTOMATICAMENTE"), pastas);
  cbFazerBACKUP->setObjectName(QStringLiteral("cbFazerBACKUP"));
  cbFazerBACKUP->move(16, 210);
  dUsuario = rEntradaTELA(pastas, "dUsuario", {12, 250}, QStringLiteral("Usuário ( administrador );Usuario;c;34;0;"));
  dSenha = rEntradaTELA(pastas, "dSenha", {12, 314}, QStringLiteral("Senha ( administrador );Senha;c;34;0;"), true);

  auto* avancado = new QWidget;
  avancado->setObjectName(QStringLiteral("tsAVANCADO"));
  pcINICIAR->addTab(avancado, QStringLiteral("AVANÇADO"));
  pcAVANCADO = new QTabWidget(avancado);
  pcAVANCADO->setObjectName(QStringLiteral("pcAVANCADO"));
  pcAVANCADO->setGeometry(4, 4, 804, 556);
  mLEIA = new QPlainTextEdit;
  mLEIA->setObjectName(QStringLiteral("mLEIA"));
  mLEIA->setReadOnly(true);
  mLEIA->setPlainText(QStringLiteral(
      "O  SISTEMA  pode  distribuir  as  suas  OPÇÕES  por  vários  SERVIDORES  de  banco  de  dados.\n\n"
      "Por  exemplo :  um  servidor  para  os  PEDIDOS  e  as  NOTAS  FISCAIS,  e  outro  servidor  para  "
      "todo  o  restante.\n\n"
      "Configure  aqui  somente  o  que  você  conhece  bem :  o  SERVIDOR  1  guarda  todas  as  tabelas  "
      "que  não  forem  indicadas  para  outro  servidor."));
  pcAVANCADO->addTab(mLEIA, QStringLiteral("  Leia  com  ATENÇÃO  "));
  pcSERVIDORES = new QTabWidget;
  pcSERVIDORES->setObjectName(QStringLiteral("pcSERVIDORES"));
  pcSERVIDORES->setDocumentMode(true);
  pcAVANCADO->addTab(pcSERVIDORES, QStringLiteral("  Configurações  AVANÇADAS  "));
  for (int n = 1; n <= 7; ++n) {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tsSERVIDOR%1").arg(n));
    if (n > 2) {
      pcSERVIDORES->addTab(pagina, QStringLiteral("Servidor %1").arg(n));
      continue;
    }
    // The first two servers: the menus they would hold (not saved), and for server 1
    // its configuration, one below the other.
    auto* rolagem = new QScrollArea;
    rolagem->setObjectName(QStringLiteral("sbSERVIDOR%1").arg(n));
    rolagem->setWidget(pagina);
    pcSERVIDORES->addTab(rolagem, QStringLiteral("Servidor %1").arg(n));
    int topo = 4;
    if (n == 1) {
      DADOsCONFIGURACAO1 = new TDADOsCONFIGURACAO(pagina);
      DADOsCONFIGURACAO1->setObjectName(QStringLiteral("DADOsCONFIGURACAO1"));
      rAplicarPROPRIEDADES(DADOsCONFIGURACAO1, {{"NUMEROdaREPLICA", 1}, {"ArquivoINI", QStringLiteral("RODAVO2.INI")}});
      DADOsCONFIGURACAO1->move(4, topo);
      topo += DADOsCONFIGURACAO1->height() + 8;
    }
    auto* menus = rCriarCONTROLE<TDigSG>(pagina, QStringLiteral("dsgMENUs%1").arg(n), {4, topo},
                                         {{"InfoDIGITEcols", QStringList{QStringLiteral("MENUs;MENUs;C;60;0;")}},
                                          {"IsUpperCASE", true},
                                          {"QuantidadeLINHAS", 21},
                                          {"TITULO", QStringLiteral("MENUs")}});
    menus->resize(540, 436);
    pagina->resize(784, topo + menus->height() + 8);
  }

  FormCreate();
}

void TfrmIniciarSYS::FormCreate() {
  // The menu file is written by OK alone: a form closed without it leaves the file
  // the start-up restored (or none) in place.
  rCriarMainMENU(cbMainMENU->MainMenu, true, false);
  cbMainMENU->rInicializa();
  rSetPastasPADRAO(DirSYS);
}

void TfrmIniciarSYS::rSetPastasPADRAO(const QString& Disco) {
  const QString raiz = Disco + QStringLiteral("Quintara/");
  qpDirTRAB->setClearVALUE(raiz);
  qpDirTEMP->setClearVALUE(raiz + QStringLiteral("Temp/"));
  qpDirLOCAL->setClearVALUE(raiz + QStringLiteral("Config/"));
  for (TQuePASTA* d : {qpDirTRAB, qpDirTEMP, qpDirLOCAL}) d->ME->rClear();
}

AArrayString TfrmIniciarSYS::rOpcoesSELECT() const {
  AArrayString linhas;
  cbMainMENU->rOpcoesSELECT(linhas);
  return linhas;
}

void TfrmIniciarSYS::rSalvarMENUs() {
  rUTILgravarTXTprotegido(DirSYS + QStringLiteral("V2MENU.MI"), rTextoV2MENU(rOpcoesSELECT()), true);
}

void TfrmIniciarSYS::sbOKClick() {
  if (!rMenSmallSIMnao(ConfirmaOPCOESsys)) return;
  for (TQuePASTA* d : {qpDirTRAB, qpDirTEMP, qpDirLOCAL}) {
    d->ME->rExit();
    d->rExit();
  }
  for (TDigite* d : {dUsuario, dSenha}) d->ME->rExit();

  const QString ini = DirSYS + ArquivoCONFIGURACAO;
  auto sistema = [&](const char* chave, const QString& valor) {
    rUTILgravarINI(ini, SecaoSISTEMA, QString::fromLatin1(chave), valor, true);
  };
  const QString temp = comBARRA(qpDirTEMP->ME->text());
  sistema("EXECPROCEDURE", QStringLiteral("S"));
  sistema("FazerBACKUP", cbFazerBACKUP->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
  sistema("DirLOCAL", comBARRA(qpDirLOCAL->ME->text()));
  sistema("DirTRAB", comBARRA(qpDirTRAB->ME->text()));
  sistema("DirTEMP", temp);
  sistema("naoESTAemREDE", QStringLiteral("ABORTA"));
  sistema("MasterUSUARIO", rUTILembaralhar(dUsuario->ME->text(), true));
  // Nothing reads the master password back: only its hash is kept.
  const QString senha = dSenha->ME->text();
  sistema("MasterSENHA", senha.isEmpty() ? QString() : rUTILhashSENHA(senha, false));
  rUTILgravarINI(ini, QStringLiteral("TabelasPARADOX"), QStringLiteral("DirDADOS"), temp + QStringLiteral("Temp/"),
                 true);
  rUTILgravarINI(ini, QStringLiteral("TabelasTMP"), QStringLiteral("DirDADOS"), temp, true);

  DADOsCONFIGURACAO1->rSave();
  rSalvarMENUs();
  accept();
}

void rExibirIniciarSYS() {
  TfrmIniciarSYS f;
  f.exec();
}
