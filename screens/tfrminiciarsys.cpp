/*
 * Shows the first set-up of the system: the menus in use, the working folders, the administrator
 * and the configuration of server 1. The window is described as a table of controls, which the
 * constructor has built before it fills the menu tree and the default folders. Nothing the user
 * enters is saved until OK, which first checks every folder, then runs the exit handlers, and
 * finally writes the system keys, the server's section and the menu file. The window is created
 * for one showing and its answers live on only in those files.
 */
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
#include "entry/formulario.h"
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

// Once the C++ escapes are resolved the mark is a backslash, two equal signs and a backslash. The
// text builder below puts it after every value, the last one included.
const QString SeparadorMI = QStringLiteral("\\==\\");

// A folder as written to the configuration: with its final separator.
QString comBARRA(const QString& Pasta) {
  // An empty folder stays empty, because adding the separator would turn it into "/", the root of
  // the disk.
  const QString p = Pasta.trimmed();
  return p.isEmpty() || p.endsWith(u'/') || p.endsWith(u'\\') ? p : p + u'/';
}

}  // namespace

// Row limits are not marked in the result: the rows {A, B} and {C} give
// "MenuSYS\==\A\==\B\==\C\==\", the same text as one row {A, B, C}.
QString rTextoV2MENU(const AArrayString& Opcoes) {
  QString texto = QStringLiteral("MenuSYS") + SeparadorMI;
  for (const ArrayString& linha : Opcoes)
    for (const QString& valor : linha) texto += valor + SeparadorMI;
  return texto;
}

// Controls name their parent by object name, and each parent stands earlier in the list than its
// children. Entries with an empty first field are not stored in a member and can be reached only
// by name or through a child.
FormularioDECLARADO TfrmIniciarSYS::rControles() {
  // These folders are asked to exist and may be created, unlike the database folder of the server
  // frame, which may lie on another machine.
  const auto pasta = [](const char* Definicao) {
    return PropriedadesCONTROLE{{"InfoDIGITE", Definicao}, {"PastaEXISTs", true}, {"PastaCREATE", true}};
  };
  FormularioDECLARADO t = {
      {&TfrmIniciarSYS::pcINICIAR, "QTabWidget", "pcINICIAR", {0, 0, 820, 600}, {}},
      {{}, "QWidget", "tsOPCOES", {"pcINICIAR"}, {{"windowTitle", "Opções  do  SISTEMA"}}},
      {&TfrmIniciarSYS::lbOPCOES,
       "QLabel",
       "lbOPCOES",
       {"tsOPCOES", 12, 12},
       {{"text", "Selecione  as  OPÇÕES  que  você  REALMENTE  USA"}}},
      {&TfrmIniciarSYS::cbMainMENU,
       "TCheckBoxMainMenu",
       "cbMainMENU",
       {"tsOPCOES", 8, 40},
       {{"CheckBoxMarcados", QVariant::fromValue(ckDefault)}}},
      {&TfrmIniciarSYS::sbSAIR,
       "QPushButton",
       "sbSAIR",
       {"tsOPCOES", 380, 500, 130, 34},
       {{"text", "Sair "}, {"autoDefault", false}}},
      {&TfrmIniciarSYS::sbPADRAO,
       "QPushButton",
       "sbPADRAO",
       {"tsOPCOES", 520, 500, 130, 34},
       {{"text", "Padrão"}, {"autoDefault", false}}},
      {&TfrmIniciarSYS::sbOK,
       "QPushButton",
       "sbOK",
       {"tsOPCOES", 660, 500, 130, 34},
       {{"text", "OK"}, {"autoDefault", false}}},

      {{}, "QWidget", "tsPASTAS", {"pcINICIAR"}, {{"windowTitle", "PASTAS  /  configurações"}}},
      {&TfrmIniciarSYS::qpDirTRAB,
       "TQuePASTA",
       "qpDirTRAB",
       {"tsPASTAS", 12, 12},
       pasta("Informe a pasta onde serão criados os arquivos( ou selecione uma usando o botão ao lado "
             ");DirTRAB;c;72;0;")},
      {&TfrmIniciarSYS::qpDirTEMP,
       "TQuePASTA",
       "qpDirTEMP",
       {"tsPASTAS", 12, 76},
       pasta("Use  uma  PASTA  local  PARA  ARQUIVOS  TEMPORÁRIOS;DirTEMP;c;72;0;")},
      {&TfrmIniciarSYS::qpDirLOCAL,
       "TQuePASTA",
       "qpDirLOCAL",
       {"tsPASTAS", 12, 140},
       pasta("Use  uma  pasta  para  CONFIGURAÇÕES  PERSONALIZADAS ( LOCAL É  BEM  MELHOR );DirLOCAL;c;72;0;")},
      {&TfrmIniciarSYS::cbFazerBACKUP,
       "QCheckBox",
       "cbFazerBACKUP",
       {"tsPASTAS", 16, 210},
       {{"text", "Fazer  BACKUP  AUTOMATICAMENTE"}}},
      {&TfrmIniciarSYS::dUsuario,
       "TDigite",
       "dUsuario",
       {"tsPASTAS", 12, 250},
       {{"InfoDIGITE", "Usuário ( administrador );Usuario;c;34;0;"}}},
      {&TfrmIniciarSYS::dSenha,
       "TDigite",
       "dSenha",
       {"tsPASTAS", 12, 314},
       {{"CHARsPASSword", QChar(u'*')}, {"InfoDIGITE", "Senha ( administrador );Senha;c;34;0;"}}},

      {{}, "QWidget", "tsAVANCADO", {"pcINICIAR"}, {{"windowTitle", "AVANÇADO"}}},
      {&TfrmIniciarSYS::pcAVANCADO, "QTabWidget", "pcAVANCADO", {"tsAVANCADO", 4, 4, 804, 556}, {}},
      {&TfrmIniciarSYS::mLEIA,
       "QPlainTextEdit",
       "mLEIA",
       {"pcAVANCADO"},
       {{"windowTitle", "  Leia  com  ATENÇÃO  "},
        {"readOnly", true},
        {"plainText",
         "O  SISTEMA  pode  distribuir  as  suas  OPÇÕES  por  vários  SERVIDORES  de  banco  de  dados.\n\n"
         "Por  exemplo :  um  servidor  para  os  PEDIDOS  e  as  NOTAS  FISCAIS,  e  outro  servidor  para  "
         "todo  o  restante.\n\n"
         "Configure  aqui  somente  o  que  você  conhece  bem :  o  SERVIDOR  1  guarda  todas  as  tabelas  "
         "que  não  forem  indicadas  para  outro  servidor."}}},
      {&TfrmIniciarSYS::pcSERVIDORES,
       "QTabWidget",
       "pcSERVIDORES",
       {"pcAVANCADO"},
       {{"windowTitle", "  Configurações  AVANÇADAS  "}, {"documentMode", true}}},
  };
  // Makes seven server pages. Pages 3 to 7 are plain empty widgets, while 1 and 2 are wrapped in a
  // scroll area because their contents can be taller than the tab.
  for (int n = 1; n <= 7; ++n) {
    const QString servidor = QStringLiteral("Servidor %1").arg(n);
    const QString pagina = QStringLiteral("tsSERVIDOR%1").arg(n);
    if (n > 2) {
      t.append({{}, "QWidget", pagina, {"pcSERVIDORES"}, {{"windowTitle", servidor}}});
      continue;
    }
    // The first two servers: the menus they would hold (not saved), and for server 1
    // its configuration, one below the other.
    const QString rolagem = QStringLiteral("sbSERVIDOR%1").arg(n);
    t.append({{}, "QScrollArea", rolagem, {"pcSERVIDORES"}, {{"windowTitle", servidor}}});
    t.append({{}, "QWidget", pagina, {rolagem}, {}});
    int topo = 4;
    if (n == 1) {
      // The frame's number and file arrive as properties. Number 1 sends its save to the section
      // of server 1, the one the copy form later reads the host from.
      t.append({&TfrmIniciarSYS::DADOsCONFIGURACAO1,
                "TDADOsCONFIGURACAO",
                "DADOsCONFIGURACAO1",
                {pagina, 4, topo},
                {{"NUMEROdaREPLICA", 1}, {"ArquivoINI", "RODAVO2.INI"}}});
      // Moves the next control below the frame: 4 + 476 + 8 = 488 on page 1, while on page 2 the
      // menu table starts at 4.
      topo += AlturaDADOsCONFIGURACAO + 8;
    }
    // The numbered name is the only handle to this table. The constructor looks it up to size the
    // page, so both places have to build the name alike.
    t.append({{},
              "TDigSG",
              QStringLiteral("dsgMENUs%1").arg(n),
              {pagina, 4, topo, 540, 436},
              {{"InfoDIGITEcols", QStringList{"MENUs;MENUs;C;60;0;"}},
               {"IsUpperCASE", true},
               {"QuantidadeLINHAS", 21},
               {"TITULO", "MENUs"}}});
  }
  return t;
}

TfrmIniciarSYS::TfrmIniciarSYS(QWidget* Dono)
    : QDialog(Dono, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) {
  setObjectName(QStringLiteral("frmIniciarSYS"));
  setWindowTitle(TituloINICIARsys);
  resize(820, 600);
  // The static variable makes the registration run once, on the first window created. It has to
  // come before the form is built, because the table names this class only as text.
  static const bool frame = (rRegistrarCLASSEcontrole<TDADOsCONFIGURACAO>(), true);
  Q_UNUSED(frame);
  rMontarFORMULARIO(this, rControles());
  rEntradasCOMOdigitadas({dUsuario, dSenha});
  // Each server page as tall as what it holds.
  for (int n = 1; n <= 2; ++n)
    if (auto* menus = findChild<TDigSG*>(QStringLiteral("dsgMENUs%1").arg(n))) {
      // The scroll area scrolls over the size of its page, so the page has to reach below the
      // table.
      QWidget* pagina = menus->parentWidget();
      // The bottom edge of a Qt rectangle is top + height - 1, hence the + 1, and 8 is the margin.
      // As declared, page 1 becomes 488 + 436 + 8 = 932 high and page 2 becomes 448.
      pagina->resize(784, menus->geometry().bottom() + 1 + 8);
    }
  connect(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });

  FormCreate();
}

void TfrmIniciarSYS::FormCreate() {
  // The menu file is written by OK alone: a form closed without it leaves the file
  // the start-up restored (or none) in place.
  rCriarMainMENU(cbMainMENU->MainMenu, true, false);
  // Comes after the menu has been created, since this control works on that same menu.
  cbMainMENU->rInicializa();
  rSetPastasPADRAO(DirSYS);
}

// The program folder is joined without a separator, so it has to end with one: "/opt/prog/" gives
// "/opt/prog/Quintara/" for the files, with "Temp/" and "Config/" below it.
void TfrmIniciarSYS::rSetPastasPADRAO(const QString& Disco) {
  const QString raiz = Disco + QStringLiteral("Quintara/");
  qpDirTRAB->setClearVALUE(raiz);
  qpDirTEMP->setClearVALUE(raiz + QStringLiteral("Temp/"));
  qpDirLOCAL->setClearVALUE(raiz + QStringLiteral("Config/"));
  for (TQuePASTA* d : {qpDirTRAB, qpDirTEMP, qpDirLOCAL}) {
    d->ME->setMaxLength(32767);  // a typed path is never cut to the entry's width
    d->ME->rClear();
  }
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
  // Refusing leaves the window open with all entries as they were.
  if (!rMenSmallSIMnao(ConfirmaOPCOESsys)) return;
  // Every folder in the form it is stored in, before anything is written or created.
  for (TQuePASTA* d : {qpDirTRAB, qpDirTEMP, qpDirLOCAL}) {
    QString erro;
    // False says the folder is not on a server, so a relative path is completed from the program
    // folder instead of being refused.
    const QString pasta = rPastaCONFIGURACAO(d->ME->text(), false, erro);
    if (!erro.isEmpty()) {
      rMenSmallAVISO(erro);
      d->ME->rSetFOCUS();
      // The first folder that cannot be stored ends the whole save with the cursor in its entry.
      // Folders checked before it may already show their completed form.
      return;
    }
    // Puts the completed path back into the entry, so the user sees, and the steps below read, the
    // form that will be stored.
    if (pasta != d->ME->text()) d->ME->rSet(pasta);
  }
  if (QString erro; !DADOsCONFIGURACAO1->rConferirPASTA(erro)) {
    rMenSmallAVISO(erro);
    DADOsCONFIGURACAO1->qpDirDADOS->ME->rSetFOCUS();
    return;
  }
  // A second loop, not part of the first, because these handlers belong to entries that may create
  // their folder. None of them should run while another folder can still be refused.
  for (TQuePASTA* d : {qpDirTRAB, qpDirTEMP, qpDirLOCAL}) {
    d->ME->rExit();
    d->rExit();
  }
  for (TDigite* d : {dUsuario, dSenha}) d->ME->rExit();

  // The same file the server frame writes to, as its own file name is mapped to this one when they
  // differ only in letter case.
  const QString ini = DirSYS + ArquivoCONFIGURACAO;
  auto sistema = [&](const char* chave, const QString& valor) {
    rUTILgravarINI(ini, SecaoSISTEMA, QString::fromLatin1(chave), valor, true);
  };
  // Kept in a variable because three keys are built from it and have to agree.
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
  // An empty password is stored as an empty value and not as a hash, so the key itself shows that
  // none was given.
  sistema("MasterSENHA", senha.isEmpty() ? QString() : rUTILhashSENHA(senha, false));
  // One level below the temporary folder: with the default "Quintara/Temp/" this key ends in
  // "Quintara/Temp/Temp/", while TabelasTMP gets "Quintara/Temp/" itself.
  rUTILgravarINI(ini, QStringLiteral("TabelasPARADOX"), QStringLiteral("DirDADOS"), temp + QStringLiteral("Temp/"),
                 true);
  rUTILgravarINI(ini, QStringLiteral("TabelasTMP"), QStringLiteral("DirDADOS"), temp, true);

  // Writes nothing when the database folder is empty, and the system keys above and the menus
  // below are saved all the same.
  DADOsCONFIGURACAO1->rSave();
  rSalvarMENUs();
  // Closes the window only after the last write.
  accept();
}

// The result of the window is not passed on, so a caller that needs to know whether OK was used
// has to look at the configuration.
void rExibirIniciarSYS() {
  TfrmIniciarSYS f;
  f.exec();
}
