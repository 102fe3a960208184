#include "screens/tdadosconfiguracao.h"

#include "app/configuracao.h"
#include "screens/entradas.h"
#include "ui/caixas/boxes.h"
#include "core/arquivos/inifiles.h"
#include "core/seguranca/scrambler.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/combos/tclb.h"
#include "entry/formulario.h"
#include "entry/tdigite.h"
#include "entry/tquepasta.h"

#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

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
const QStringList MetodosACESSOconfiguracao = {"IsADO",     "IsBDE", "IsDBX", "IsIBX",
                                               "IsZEOS;ON", "IsIBO", "IsMDO", "ODBC  com  ADO"};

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
  for (const auto& [tipo, alias] : aliases)
    if (TipoARQUIVO.contains(tipo, Qt::CaseInsensitive)) return alias;
  return QStringLiteral("V2FireBIRD");
}

FormularioDECLARADO TDADOsCONFIGURACAO::rControles() {
  return {
      // The data folder may be on another machine: it is neither checked nor created here.
      {&TDADOsCONFIGURACAO::qpDirDADOS,
       "TQuePASTA",
       "qpDirDADOS",
       {8, 8},
       {{"InfoDIGITE", "Informe  a  pasta ( LOCAL, REDE, INTERNET );DirDADOS;c;72;0;"},
        {"PastaEXISTs", false},
        {"PastaCREATE", false}}},
      {&TDADOsCONFIGURACAO::mExemplos,
       "QPlainTextEdit",
       "mExemplos",
       {8, 70, 380, 96},
       {{"readOnly", true},
        {"plainText",
         "Exemplos :\n"
         "/home/quintara/BDados/   ( pasta local )\n"
         "//servidor/Quintara/BDados/   ( pasta na rede )\n"
         "200.150.10.1:C:\\Quintara\\BDados\\   ( internet, Windows )\n"
         "200.150.10.1:/opt/quintara/BDados/   ( internet, Linux )"}}},
      {&TDADOsCONFIGURACAO::dServidor,
       "TDigite",
       "dServidor",
       {8, 176},
       {{"TamanhoDIGITE", 46}, {"InfoDIGITE", "Nome  do  servidor ( computador );Servidor;c;74;0;"}}},
      {&TDADOsCONFIGURACAO::dUsuario,
       "TDigite",
       "dUsuario",
       {8, 236},
       {{"TamanhoDIGITE", 46},
        {"CHARsPASSword", QChar(u'*')},
        {"InfoDIGITE", "Usuário ( administrador );Usuario;c;74;0;"}}},
      {&TDADOsCONFIGURACAO::dSenha,
       "TDigite",
       "dSenha",
       {8, 296},
       {{"CHARsPASSword", QChar(u'*')}, {"InfoDIGITE", "Senha ( administrador );Senha;c;34;0;"}}},
      {&TDADOsCONFIGURACAO::rgAcessoTABELAS,
       "QGroupBox",
       "rgAcessoTABELAS",
       {8, 360, 200, 84},
       {{"title", "Tipo  de  acesso  as  tabelas"}}},
      {&TDADOsCONFIGURACAO::rbDireto,
       "QRadioButton",
       "rbDireto",
       {"rgAcessoTABELAS", 12, 24},
       {{"text", "Direto"}, {"checked", true}}},
      {&TDADOsCONFIGURACAO::rbIndireto,
       "QRadioButton",
       "rbIndireto",
       {"rgAcessoTABELAS", 12, 50},
       {{"text", "Indireto"}}},
      {&TDADOsCONFIGURACAO::meTipoARQUIVO,
       "TmultESCOLHA",
       "meTipoARQUIVO",
       {400, 70, 370, 250},
       {{"ESCOLHERsoUM", true},
        {"TITULO", "Selecione  o  tipo  de  ARQUIVO"},
        {"ListaESCOLHAs", TiposARQUIVOconfiguracao}}},
      {&TDADOsCONFIGURACAO::meMetodoACESSO,
       "TmultESCOLHA",
       "meMetodoACESSO",
       {400, 326, 150, 144},
       {{"ESCOLHERsoUM", true}, {"TITULO", "Metodo  de  acesso"}, {"ListaESCOLHAs", MetodosACESSOconfiguracao}}},
      {&TDADOsCONFIGURACAO::rgSOserver,
       "QGroupBox",
       "rgSOserver",
       {556, 326, 220, 84},
       {{"title", "Sistema  operacional  do  servidor"}}},
      {&TDADOsCONFIGURACAO::rbWindows,
       "QRadioButton",
       "rbWindows",
       {"rgSOserver", 12, 24},
       {{"text", "Windows"}, {"checked", true}}},
      {&TDADOsCONFIGURACAO::rbLinux, "QRadioButton", "rbLinux", {"rgSOserver", 12, 50}, {{"text", "LINUX"}}},
  };
}

TDADOsCONFIGURACAO::TDADOsCONFIGURACAO(QWidget* Dono) : QFrame(Dono) {
  setObjectName(QStringLiteral("DADOsCONFIGURACAO"));
  resize(780, AlturaDADOsCONFIGURACAO);
  DISCO = DirSYS;
  rMontarFORMULARIO(this, rControles());
  rEntradasCOMOdigitadas({dServidor, dUsuario, dSenha});
  for (TmultESCOLHA* m : {meTipoARQUIVO, meMetodoACESSO}) m->rInicializacao();

  // A typed path is never cut to the entry's width.
  qpDirDADOS->ME->setMaxLength(32767);
  qpDirDADOS->setClearVALUE(DISCO + QStringLiteral("Quintara/BDados/"));
  qpDirDADOS->ME->rSet(qpDirDADOS->getClearVALUE());
}

QString TDADOsCONFIGURACAO::rEscolhido(TmultESCOLHA* Lista) {
  ArrayInteger marcados;
  Lista->rGet(marcados);
  if (marcados.isEmpty()) return {};
  const QListWidgetItem* item = Lista->CLB->item(marcados.first());
  return item ? item->text() : QString();
}

void TDADOsCONFIGURACAO::rSetAliasNAME() { AliasNAME = rAliasDOtipo(rEscolhido(meTipoARQUIVO)); }

QString rPastaCONFIGURACAO(const QString& Texto, bool NoSERVIDOR, QString& Erro) {
  Erro.clear();
  const QString p = Texto.trimmed();
  for (QChar c : p)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      QString visivel = p;
      for (QChar& v : visivel)
        if (v.unicode() < 0x20 || v.unicode() == 0x7F) v = u'?';
      Erro = QStringLiteral("A  PASTA  NÃO  PODE  TER  QUEBRA  DE  LINHA  OU  OUTRO  CARACTER  DE  CONTROLE :  ") +
             visivel;
      return {};
    }
  if (p.isEmpty()) return p;
  const QString barra = p.endsWith(u'/') || p.endsWith(u'\\') ? p : p + u'/';
  // "host:path" (not a drive letter), a shared folder, an absolute path: as typed.
  const qsizetype doisPONTOS = p.indexOf(u':');
  const bool servidor = NoSERVIDOR || (doisPONTOS > 1 && !p.startsWith(u'/'));
  const QString caminho = doisPONTOS > 1 && !p.startsWith(u'/') ? p.mid(doisPONTOS + 1) : p;
  const bool completo = caminho.startsWith(u'/') || caminho.startsWith(u'\\') ||
                        (caminho.size() > 1 && caminho[1] == u':' && caminho[0].isLetter());
  if (completo) return barra;
  if (servidor) {
    Erro = QStringLiteral("INFORME  A  PASTA  COMPLETA  DO  SERVIDOR ( /pasta/no/servidor/ ) :  ") + p;
    return {};
  }
  return QDir::cleanPath(DirSYS + QString(p).replace(u'\\', u'/')) + u'/';
}

bool TDADOsCONFIGURACAO::rConferirPASTA(QString& Erro) {
  const QString pasta = rPastaCONFIGURACAO(qpDirDADOS->ME->text(), !dServidor->ME->text().trimmed().isEmpty(), Erro);
  if (!Erro.isEmpty()) return false;
  if (pasta != qpDirDADOS->ME->text()) qpDirDADOS->ME->rSet(pasta);
  return true;
}

bool TDADOsCONFIGURACAO::rSave() {
  for (TDigite* d : {dServidor, dUsuario, dSenha}) d->ME->rExit();
  QString erro;
  if (!rConferirPASTA(erro)) {
    rMenSmallAVISO(erro);
    return false;
  }
  qpDirDADOS->ME->rExit();
  qpDirDADOS->rExit();
  const QString pasta = qpDirDADOS->ME->text().trimmed();
  if (rUTILisEMPTY(pasta)) return true;

  DirDADOS = pasta.endsWith(u'/') || pasta.endsWith(u'\\') ? pasta : pasta + u'/';
  SERVIDOR = rSecaoSERVIDOR(NUMdaREPLICA);
  // The configuration file has one spelling whatever case the form names it in.
  PathFILEini = DirSYS + (rUTILigual(FileINI, ArquivoCONFIGURACAO) ? ArquivoCONFIGURACAO : FileINI);
  rSetAliasNAME();

  auto gravar = [this](const char* chave, const QString& valor) {
    rUTILgravarINI(PathFILEini, SERVIDOR, QString::fromLatin1(chave), valor, true);
  };
  gravar("AliasNAME", AliasNAME);
  gravar("TipoARQUIVO", rEscolhido(meTipoARQUIVO));
  gravar("MetodoACESSO", rEscolhido(meMetodoACESSO));
  gravar("DirDADOS", DirDADOS);
  gravar("SERVIDOR", dServidor->ME->text().trimmed());
  gravar("USUARIO", rUTILembaralhar(dUsuario->ME->text(), true));
  gravar("SENHA", rUTILembaralhar(dSenha->ME->text(), true));
  gravar("AcessoTABELAS", rbIndireto->isChecked() ? QStringLiteral("INDIRETO") : QStringLiteral("DIRETO"));
  gravar("SOserver", rbWindows->isChecked() ? QStringLiteral("WINDOWS")
                     : rbLinux->isChecked() ? QStringLiteral("LINUX")
                                            : QString());
  return true;
}
