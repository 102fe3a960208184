/*
 * Builds the frame in which one database server is described and writes its answers to that
 * server's section of the configuration file. The constructor creates the controls with their
 * starting values. The save then runs the entries' exit handlers, reads the controls, derives the
 * target file, section and alias into the frame's fields, and writes one key after another. The
 * owner has to set the server number and the file name before saving, because both decide where
 * the keys go. The alias is not typed by the user but worked out from the ticked database kind.
 */
#include "screens/tdadosconfiguracao.h"

#include "app/configuracao.h"
#include "screens/entradas.h"
#include "core/arquivos/inifiles.h"
#include "core/seguranca/scrambler.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/combos/tclb.h"
#include "entry/propriedades.h"
#include "entry/tdigite.h"
#include "entry/tquepasta.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

// These texts are also what rAliasDOtipo searches. A new or reworded kind has to contain one of
// the names in its table, or it silently gets the fallback alias.
const QStringList TiposARQUIVOconfiguracao = {"DB2",
                                              "SqLite",
                                              "Oracle",
                                              "MySQL",
                                              "MsSQL",
                                              "Informix",
                                              "SyBASE",
                                              "FireBIRD;ON",
                                              "InterBASE",
                                              "PostGreSQL",
                                              "Paradox (.DB)",
                                              "Microsoft SQL Server 7.0  ou  superior",
                                              "Microsoft Access 2000 (.MDB)  ou  superior"};
// rSave writes the text of the ticked row as MetodoACESSO, so rewording an item, even its double
// spaces, changes the stored value too.
const QStringList MetodosACESSOconfiguracao = {"IsADO",     "IsBDE", "IsDBX", "IsIBX",
                                               "IsZEOS;ON", "IsIBO", "IsMDO", "ODBC  com  ADO"};

// Matches by containment, not equality, because the offered texts carry extra words: "Paradox
// (.DB)" contains "Paradox" and gives V2paradox, and "Microsoft SQL Server 7.0  ou  superior"
// gives V2SQLserver.
QString rAliasDOtipo(const QString& TipoARQUIVO) {
  static const QList<QPair<QString, QString>> aliases = {{"DB2", "V2DB2s"},
                                                         {"Oracle", "V2ORACLE"},
                                                         {"MySQL", "V2MySQL"},
                                                         {"MsSQL", "V2MsSQL"},
                                                         {"Informix", "V2InforMIX"},
                                                         {"FireBIRD", "V2FireBIRD"},
                                                         {"InterBASE", "V2InterBASE"},
                                                         {"PostGreSQL", "V2PostGreSQL"},
                                                         {"Paradox", "V2paradox"},
                                                         {"Microsoft SQL Server", "V2SQLserver"},
                                                         {"Microsoft Access", "V2MDBs"}};
  // The first match wins, so an entry whose name is part of another entry's name would have to
  // stand after the longer one.
  for (const auto& [tipo, alias] : aliases)
    if (TipoARQUIVO.contains(tipo, Qt::CaseInsensitive)) return alias;
  // Reached by "SqLite" and "SyBASE", which have no entry in the table, and by an empty text when
  // no kind is ticked.
  return QStringLiteral("V2FireBIRD");
}

namespace {

// Title, single-choice flag and items are all set before rInicializacao, which takes no arguments
// and so has only the control's own state to work from.
TmultESCOLHA* escolhaUNICA(QWidget* Pai, const char* Nome, QRect Onde, const QString& Titulo,
                           const QStringList& Itens) {
  auto* m = new TmultESCOLHA(Pai);
  m->setObjectName(QString::fromLatin1(Nome));
  m->setGeometry(Onde);
  m->rSetTITULO(Titulo);
  m->SetESCOLHERsoUM(true);
  m->slListaESCOLHAs = Itens;
  m->rInicializacao();
  return m;
}

// Radio buttons with the same parent exclude each other in Qt. Making the group box the parent
// keeps the access pair and the operating system pair independent.
QRadioButton* opcao(QGroupBox* Grupo, const QString& Texto, int Topo, bool Marcada) {
  auto* r = new QRadioButton(Texto, Grupo);
  r->move(12, Topo);
  r->setChecked(Marcada);
  return r;
}

}  // namespace

TDADOsCONFIGURACAO::TDADOsCONFIGURACAO(QWidget* Dono) : QFrame(Dono) {
  setObjectName(QStringLiteral("DADOsCONFIGURACAO"));
  resize(780, 476);
  // Used below as a plain prefix with no separator added, so DirSYS has to end with one already.
  DISCO = DirSYS;

  // The data folder may be on another machine: it is neither checked nor created here.
  qpDirDADOS = rCriarCONTROLE<TQuePASTA>(
      this, QStringLiteral("qpDirDADOS"), {8, 8},
      {{"InfoDIGITE", QStringLiteral("Informe  a  pasta ( LOCAL, REDE, INTERNET );DirDADOS;c;72;0;")},
       {"PastaEXISTs", false},
       {"PastaCREATE", false}});
  mExemplos = new QPlainTextEdit(this);
  mExemplos->setObjectName(QStringLiteral("mExemplos"));
  mExemplos->setReadOnly(true);
  mExemplos->setGeometry(8, 70, 380, 96);
  mExemplos->setPlainText(
      QStringLiteral("Exemplos :\n"
                     "/home/quintara/BDados/   ( pasta local )\n"
                     "//servidor/Quintara/BDados/   ( pasta na rede )\n"
                     "200.150.10.1:C:\\Quintara\\BDados\\   ( internet, Windows )\n"
                     "200.150.10.1:/opt/quintara/BDados/   ( internet, Linux )"));
  dServidor = rEntradaTELA(this, "dServidor", {8, 176},
                           QStringLiteral("Nome  do  servidor ( computador );Servidor;c;74;0;"), false, 46);
  dUsuario =
      rEntradaTELA(this, "dUsuario", {8, 236}, QStringLiteral("Usuário ( administrador );Usuario;c;74;0;"), true, 46);
  dSenha = rEntradaTELA(this, "dSenha", {8, 296}, QStringLiteral("Senha ( administrador );Senha;c;34;0;"), true);

  rgAcessoTABELAS = new QGroupBox(QStringLiteral("Tipo  de  acesso  as  tabelas"), this);
  rgAcessoTABELAS->setObjectName(QStringLiteral("rgAcessoTABELAS"));
  rgAcessoTABELAS->setGeometry(8, 360, 200, 84);
  rbDireto = opcao(rgAcessoTABELAS, QStringLiteral("Direto"), 24, true);
  rbIndireto = opcao(rgAcessoTABELAS, QStringLiteral("Indireto"), 50, false);

  meTipoARQUIVO = escolhaUNICA(this, "meTipoARQUIVO", {400, 70, 370, 250},
                               QStringLiteral("Selecione  o  tipo  de  ARQUIVO"), TiposARQUIVOconfiguracao);
  meMetodoACESSO = escolhaUNICA(this, "meMetodoACESSO", {400, 326, 150, 144}, QStringLiteral("Metodo  de  acesso"),
                                MetodosACESSOconfiguracao);
  rgSOserver = new QGroupBox(QStringLiteral("Sistema  operacional  do  servidor"), this);
  rgSOserver->setObjectName(QStringLiteral("rgSOserver"));
  rgSOserver->setGeometry(556, 326, 220, 84);
  rbWindows = opcao(rgSOserver, QStringLiteral("Windows"), 24, true);
  rbLinux = opcao(rgSOserver, QStringLiteral("LINUX"), 50, false);

  // The default is both the value a clear returns to and the starting text. With it the entry does
  // not start empty, a state in which rSave would write nothing.
  qpDirDADOS->setClearVALUE(DISCO + QStringLiteral("Quintara/BDados/"));
  qpDirDADOS->ME->rSet(qpDirDADOS->getClearVALUE());
}

// The ticked positions are used directly as row numbers of the list, and only the first one
// counts.
QString TDADOsCONFIGURACAO::rEscolhido(TmultESCOLHA* Lista) {
  ArrayInteger marcados;
  Lista->rGet(marcados);
  if (marcados.isEmpty()) return {};
  const QListWidgetItem* item = Lista->CLB->item(marcados.first());
  // The item is null when the position has no row. That case gives an empty text, the same result
  // as nothing ticked.
  return item ? item->text() : QString();
}

// With no kind ticked the alias still gets a value, V2FireBIRD, while the TipoARQUIVO key is
// written empty.
void TDADOsCONFIGURACAO::rSetAliasNAME() { AliasNAME = rAliasDOtipo(rEscolhido(meTipoARQUIVO)); }

bool TDADOsCONFIGURACAO::rSave() {
  // The exit handlers run before any text is read, so what is saved is what they leave in the
  // entries.
  qpDirDADOS->ME->rExit();
  qpDirDADOS->rExit();
  for (TDigite* d : {dServidor, dUsuario, dSenha}) d->ME->rExit();
  const QString pasta = qpDirDADOS->ME->text().trimmed();
  // An early return here leaves the file untouched and also keeps the earlier values of DirDADOS,
  // SERVIDOR, PathFILEini and AliasNAME.
  if (rUTILisEMPTY(pasta)) return true;

  // Both kinds of separator count as final, since the folder may be on a Windows server:
  // "C:\Dados\" stays as it is, while "/srv/BDados" becomes "/srv/BDados/".
  DirDADOS = pasta.endsWith(u'/') || pasta.endsWith(u'\\') ? pasta : pasta + u'/';
  // The section follows from NUMdaREPLICA, which is 0 until the owner sets it.
  SERVIDOR = rSecaoSERVIDOR(NUMdaREPLICA);
  // The configuration file has one spelling whatever case the form names it in.
  PathFILEini = DirSYS + (rUTILigual(FileINI, ArquivoCONFIGURACAO) ? ArquivoCONFIGURACAO : FileINI);
  rSetAliasNAME();

  // Takes the file and section from the fields at the moment of each call, so PathFILEini and
  // SERVIDOR have to be set before the first write.
  auto gravar = [this](const char* chave, const QString& valor) {
    rUTILgravarINI(PathFILEini, SERVIDOR, QString::fromLatin1(chave), valor, true);
  };
  gravar("AliasNAME", AliasNAME);
  gravar("TipoARQUIVO", rEscolhido(meTipoARQUIVO));
  gravar("MetodoACESSO", rEscolhido(meMetodoACESSO));
  gravar("DirDADOS", DirDADOS);
  // This key has the same name as the field holding the section name, but its value is the host
  // typed by the user. The copy form reads it from section SERVIDOR1 to tell whether the data is
  // on another machine.
  gravar("SERVIDOR", dServidor->ME->text().trimmed());
  // User and password are scrambled before they are written. Neither is trimmed, so spaces at the
  // ends are kept as part of the value.
  gravar("USUARIO", rUTILembaralhar(dUsuario->ME->text(), true));
  gravar("SENHA", rUTILembaralhar(dSenha->ME->text(), true));
  gravar("AcessoTABELAS", rbIndireto->isChecked() ? QStringLiteral("INDIRETO") : QStringLiteral("DIRETO"));
  // Each button is tested on its own, so with neither checked the key is written empty instead of
  // naming a system.
  gravar("SOserver", rbWindows->isChecked() ? QStringLiteral("WINDOWS")
                     : rbLinux->isChecked() ? QStringLiteral("LINUX")
                                            : QString());
  return true;
}
