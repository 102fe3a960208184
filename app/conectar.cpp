/*
 * Turns the numbered server sections of the settings into ServidoresSYS records and opens a
 * connection for each record it sets up. rConectar drives the start-up: rTipoDADOsINI settles
 * kinds and libraries, then for each section rIniSERVIDOR fills the record and rOnSERVIDORfull
 * builds the library's parameters, connects, and on failure recovers or stops. The steps hand over
 * through members, so NUMdoSERVIDOR, ServidorINI and DirDADOSesse must be set before rIniSERVIDOR
 * runs, and the record must exist before the connecting methods index it. The free functions build
 * parameters and message texts without opening a connection.
 */
#include "app/conectar.h"

#include "app/configbde.h"
#include "core/arquivos/backup.h"
#include "ui/caixas/boxes.h"
#include "core/estado/fechar.h"
#include "core/arquivos/inifiles.h"
#include "core/sistema/programas.h"
#include "core/sistema/programasnomes.h"
#include "core/seguranca/scrambler.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "core/texto/textcase.h"
#include "core/seguranca/valoresinternos.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The value starts empty, so a key the reader leaves untouched comes back as an empty string.
QString lerINI(const QString& secao, const QString& chave) {
  QString v;
  rUTILlerINIsistema(secao, chave, v);
  return v;
}

// A folder read from the settings: "/" inside the program, ending in "/".
QString pasta(QString p) {
  // An empty setting must stay empty rather than become "/", because rConectar and nomeNAPASTA
  // take empty to mean no folder. " C:\Dados " gives "C:/Dados/".
  p = p.trimmed().replace(u'\\', u'/');
  if (!p.isEmpty() && !p.endsWith(u'/')) p += u'/';
  return p;
}

bool firebird(TTIPOsDADOs t) { return t == IsFireBIRD || t == IsInterBASE; }

// A non-blank DirVIRTUAL wins over DirDADOS. Folder and file are joined with no separator, so the
// folder must already end in "/", as pasta() leaves it.
QString bancoFIREBIRD(const REGservidores& s) {
  return (s.DirVIRTUAL.trimmed().isEmpty() ? s.DirDADOS : s.DirVIRTUAL) + s.NOMEdoBDpadrao;
}

// The file of that name in the folder, found without regard to case; the name as given
// when there is none.
QString nomeNAPASTA(const QString& Pasta, const QString& Nome) {
  // The empty folder has to leave here, since QDir would take it as the current directory. An
  // exact match also leaves early and spares the listing.
  if (Pasta.isEmpty() || QFileInfo::exists(Pasta + Nome)) return Nome;
  const QStringList achados = QDir(Pasta).entryList(QDir::Files);
  // The spelling on disk is returned: asked for "fV2FDB.FDB" in a folder holding "fv2fdb.fdb", the
  // result is "fv2fdb.fdb".
  for (const QString& a : achados)
    if (a.compare(Nome, Qt::CaseInsensitive) == 0) return a;
  return Nome;
}

}  // namespace

// ---------------------------------------------------------------------------
// Parameters.

QStringList rIniFireDAC(const REGservidores& s, const QString& PastaPROGRAMA) {
  QStringList p{QStringLiteral("DataBASE=") + bancoFIREBIRD(s)};
  if (!s.Servidor.trimmed().isEmpty()) {
    p << QStringLiteral("Protocol=TCPIP");
    // With both set, the internet address takes precedence over the host name and brings port 3051
    // with it. Host "srv" and a blank address give "Server=srv/3050".
    p << (s.IPnet.trimmed().isEmpty() ? QStringLiteral("Server=") + s.Servidor.trimmed() + QStringLiteral("/3050")
                                      : QStringLiteral("Server=") + s.IPnet.trimmed() + QStringLiteral("/3051"));
  }
  p << QStringLiteral("Client DLL name = ") + PastaPROGRAMA + QStringLiteral("fbclient.dll")
    << QStringLiteral("Password=") + s.PassWord << QStringLiteral("User_NAME=") + s.UserNAME
    << QStringLiteral("CharacterSet=WIN1252") << QStringLiteral("DriverID=FB");
  return p;
}

// Fields a case doesn't set keep the struct's defaults: Oracle, for one, comes back with port 0
// and an empty Database.
ConexaoZEOS rIniZEOS(const REGservidores& s, const QString& VersaoFIREBIRD, const QString& PastaPROGRAMA) {
  ConexaoZEOS z;
  z.HostName = s.Servidor;
  z.User = s.UserNAME;
  z.Password = s.PassWord;
  switch (s.TipoDADOs) {
  case IsFireBIRD: {
    const QString v = VersaoFIREBIRD.trimmed();
    // The version must match exactly after trimming; an empty or different text falls to the 2.1
    // protocol.
    z.Protocolo = v == QLatin1String("2.5")   ? QStringLiteral("firebird-2.5")
                  : v == QLatin1String("2.0") ? QStringLiteral("firebird-2.0")
                                              : QStringLiteral("firebird-2.1");
    z.LibraryLocation = PastaPROGRAMA + QStringLiteral("fbclient.dll");
    // With neither host nor address the file is opened locally, so there is no port to give.
    z.Porta = s.Servidor.trimmed().isEmpty() && s.IPnet.trimmed().isEmpty() ? 0 : 3050;
    z.Database = bancoFIREBIRD(s);
    break;
  }
  case IsORACLE: z.Protocolo = QStringLiteral("oracle-9i"); break;
  case IsMySQL:
    z.Database = s.DataBASEname;
    z.Protocolo = QStringLiteral("mysql-5");
    z.Porta = 3306;
    break;
  case IsInterBASE: z.Protocolo = QStringLiteral("interbase-6"); break;
  case IsPostGreSQL: z.Protocolo = QStringLiteral("postgresql-7.4"); break;
  case IsSYBASE: z.Protocolo = QStringLiteral("sybase"); break;
  case IsSqLite: z.Protocolo = QStringLiteral("sqlite-2.8"); break;
  default: break;
  }
  return z;
}

QStringList rIniDBX(const REGservidores& s, bool ODBC) {
  if (s.TipoDADOs != IsFireBIRD || !ODBC) return {};
  // The host goes in front of the path with a colon: host "srv" and folder "C:/Dados/" give
  // "srv:C:/Dados/fV2FDB.FDB". The path is built from DirDADOS; DirVIRTUAL plays no part here.
  const QString banco = s.Servidor.trimmed().isEmpty() ? s.DirDADOS + s.NOMEdoBDpadrao
                                                       : s.Servidor.trimmed() + u':' + s.DirDADOS + s.NOMEdoBDpadrao;
  return {QStringLiteral("DriverName=UIB FireBird15"),
          QStringLiteral("CommitRetain=False"),
          QStringLiteral("DataBASE=") + banco,
          QStringLiteral("Password=") + s.PassWord,
          QStringLiteral("User_NAME=") + s.UserNAME,
          QStringLiteral("SQLDialect=3"),
          QStringLiteral("Interbase TransIsolation=ReadCommited"),
          QStringLiteral("WaitOnLocks=True")};
}

QString rConnectionSTRING(const REGservidores& s, bool ODBC, const QString& Alias) {
  const QString servidor = s.Servidor.trimmed();
  // The file is an argument because Firebird takes the record's NOMEdoBDpadrao while InterBASE
  // uses a fixed file name. With host "srv" the piece reads "; DBNAME=srv:C:/Dados/fV2GDB.GDB".
  const auto dbname = [&](const QString& arquivo) {
    return servidor.isEmpty() ? QStringLiteral("; DBNAME=") + s.DirDADOS + arquivo
                              : QStringLiteral("; DBNAME=") + servidor + u':' + s.DirDADOS + arquivo;
  };
  const QString cabeca =
      QStringLiteral("DRIVER=Firebird/InterBase(r) driver; UID=") + s.UserNAME + QStringLiteral("; PWD=") + s.PassWord;
  switch (s.TipoDADOs) {
  case IsFireBIRD: return ODBC ? cabeca + dbname(s.NOMEdoBDpadrao) : QString();
  case IsInterBASE: return ODBC ? cabeca + dbname(QStringLiteral("fV2GDB.GDB")) : QString();
  case IsPARADOX: {
    if (ODBC) return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Data Source=Arquivos do dBASE");
    QString p = s.DirDADOS;
    // The folder goes in as catalogue, DBQ and DefaultDir without its closing slash: "C:/Dados/"
    // becomes "C:/Dados". Either slash is accepted, and one at most is cut.
    if (p.endsWith(u'\\') || p.endsWith(u'/')) p.chop(1);
    return QStringLiteral("Provider=MSDASQL;Persist Security Info=False;Initial Catalog=") + p +
           QStringLiteral(";Mode=Read;Extended Properties=\"DSN=Paradox;DBQ=") + p + QStringLiteral(";DefaultDir=") +
           p + QStringLiteral(";DriverId=538;FIL=Paradox 7.X;MaxBufferSize=2048;PageTimeout=600;\"");
  }
  case IsMySQL:
    if (!ODBC) return {};
    // The database name is the record's AliasNAME, unlike rIniZEOS, which takes DataBASEname for
    // MySQL.
    return QStringLiteral("DRIVER={MySQL ODBC 3.51 Driver}; SERVER=") + servidor + QStringLiteral("; DATABASE=") +
           s.AliasNAME + QStringLiteral("; USER=") + s.UserNAME + QStringLiteral("; PassWord=") + s.PassWord +
           QStringLiteral("; OPTION=3;");
  case IsSQLserver:
    return QStringLiteral("Provider=SQLOLEDB.1; Persist Security Info=True; Workstation ID=") + servidor +
           QStringLiteral(";Initial Catalog=") + Alias + QStringLiteral(" ;User ID=") + s.UserNAME +
           QStringLiteral(" ;PassWord=") + s.PassWord;
  // The file name is fixed and NOMEdoBDpadrao is ignored, so just the folder and the password come
  // from the record.
  case IsACCESS:
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0; User ID=Admin; Data Source=") + s.DirDADOS +
           QStringLiteral("fV2MDB.MDB;") + QStringLiteral("Mode=ReadWrite; Extended Properties=\"\"") +
           QStringLiteral("; Jet OLEDB:System database=\"\";") + QStringLiteral("Jet OLEDB:Registry Path=\"\"") +
           QStringLiteral("; Jet OLEDB:Database Password=\"") + s.PassWord + QStringLiteral("\";") +
           QStringLiteral("Jet OLEDB:Engine Type=5; Jet OLEDB:Database Locking Mode=1;") +
           QStringLiteral("Jet OLEDB:Global Partial Bulk Ops=2; Jet OLEDB:Global Bulk Transactions=1;") +
           QStringLiteral("Jet OLEDB:New Database Password=\"\"; Jet OLEDB:Create System Database=False;") +
           QStringLiteral("Jet OLEDB:Encrypt Database=False;") +
           QStringLiteral("Jet OLEDB:Don't Copy Locale on Compact=False;") +
           QStringLiteral("Jet OLEDB:Compact Without Replica Repair=False;Jet OLEDB:SFP=False;");
  default: return {};
  }
}

ArrayString rLinhasFIREBIRDnaoINICIOU(bool EmREDE) {
  // Both variants end in this same instruction, so it is kept once.
  const QString opcao = QStringLiteral(
      "o  sistema  novamente  marcando  a  opção .. Forçar  a  instalação  do  gerenciador  da  base  de  dados  "
      "FireBIRD  ..");
  ArrayString l{QStringLiteral("O  sistema  não  pode  inicializar  o  gerenciador  da  base  de  dados  FireBIRD .. "),
                QString(), QStringLiteral("CASO  TENHA  ACABADO  DE  LIGAR  O  COMPUTADOR  ESPERE  UM  MINUTO"),
                QStringLiteral("E  TENTE  NOVAMENTE"), QString()};
  // Over the network the option text is an entry of its own, while locally it is joined to "Ou
  // instale"; the network list is therefore one entry longer.
  if (EmREDE)
    l << QStringLiteral("Em  rede  verifique  se  o  servidor  esta  acessível  ..  Também  é  possivel  instalar  ")
      << opcao;
  else
    l << QStringLiteral("Ou  instale  ") + opcao;
  l << QStringLiteral("E  depois  reinicie  o  computador  ..  ") << QString()
    << QStringLiteral(
           "Ou  então  no  painel  de  controle  em  adicionar  e  remover  programas  remova  o  FireBIRD  "
           "que  deve  ter  sido  instalado  por  outro  aplicativo .. ")
    << QString() << QStringLiteral("Ou  entre  em  contato  com  a  assistência ") << QString() << SuporteFIRMA
    << u' ' + SuporteFONEA << u' ' + SuporteFONEB << QString() << u' ' + SuporteCELA << u' ' + SuporteCELB;
  return l;
}

// The caller's message leads and the fixed text follows. An empty alias or folder just leaves its
// place blank, which rErroBANCO relies on when there is no record yet.
QString rTextoERRObanco(const QString& Mensagem, const QString& Alias, const QString& DirDADOS) {
  return Mensagem + QStringLiteral(" NÃO  É  POSSIVEL  INICIALIZAR  O  BANCO  DE  DADOS  ") + Alias +
         QStringLiteral("  EM  ") + DirDADOS +
         QStringLiteral(", TENTE  REINICIALIZAR  O  COMPUTADOR ..  OU  INSTALAR  ESSE  SISTEMA  NOVAMENTE");
}

// ---------------------------------------------------------------------------

TConectar::TConectar() = default;

// Reads from the section named by ServidorINI, which rConectar changes on every turn of its loop;
// until that is set there is no server section to read.
QString TConectar::secaoVALOR(const QString& Chave) const { return lerINI(ServidorINI, Chave); }

void TConectar::rTipoDADOsINI() {
  // These defaults are put back on every call, so an earlier run's Paradox or ODBC choice can't
  // linger. Server 0 departs from them for "PARADOX" alone.
  ODBC = false;
  TipoDADOsLOCALsys = IsClientDATAset;
  TipoTABLEsLOCALsys = IsDATAaccess;
  if (rUTILmaiusculo(lerINI(QStringLiteral("SERVIDOR0"), QStringLiteral("TipoARQUIVO")).trimmed()) ==
      QLatin1String("PARADOX")) {
    TipoDADOsLOCALsys = IsPARADOX;
    TipoTABLEsLOCALsys = IsBDE;
  }
  // A blank DirDADOS marks section 0 as not set up. The folder has to be written now, because the
  // loop in rConectar stops at the first section without one, which here would be server 0 itself.
  if (rUTILisEMPTY(lerINI(QStringLiteral("SERVIDOR0"), QStringLiteral("DirDADOS")))) {
    const QString s0 = QStringLiteral("SERVIDOR0");
    rUTILgravarINIsistema(s0, QStringLiteral("TipoARQUIVO"), QStringLiteral("ClientDATAset"));
    rUTILgravarINIsistema(s0, QStringLiteral("MetodoACESSO"), QStringLiteral("DATAaccess"));
    rUTILgravarINIsistema(s0, QStringLiteral("DirDADOS"), DirTEMPsys);
    rUTILgravarINIsistema(s0, QStringLiteral("SERVIDOR"), QString());
    rUTILgravarINIsistema(s0, QStringLiteral("USUARIO"), QString());
    rUTILgravarINIsistema(s0, QStringLiteral("SENHA"), QString());
    rUTILgravarINIsistema(s0, QStringLiteral("AcessoTABELAS"), QStringLiteral("DIRETO"));
  }
  const QString tipo = lerINI(QStringLiteral("SERVIDOR1"), QStringLiteral("TipoARQUIVO"));
  const struct {
    const char* Texto;
    TTIPOsDADOs Tipo;
  } tipos[] = {{"FireBIRD", IsFireBIRD},
               {"ClientDATAset", IsClientDATAset},
               {"Paradox", IsPARADOX},
               {"DBF", IsDBF},
               {"DB2", IsDB2},
               {"Oracle", IsORACLE},
               {"MySQL", IsMySQL},
               {"MsSQL", IsMsSQL},
               {"Informix", IsInforMIX},
               {"InterBASE", IsInterBASE},
               {"PostGreSQL", IsPostGreSQL},
               {"Microsoft SQL Server", IsSQLserver},
               {"Microsoft Access", IsACCESS},
               {"SYBASE", IsSYBASE},
               {"SqLIte", IsSqLite}};
  // The kind is looked for inside the text, ignoring case, and the first hit wins: "FireBIRD 2.1"
  // gives IsFireBIRD. A text that matches nothing leaves TipoDADOsSYS as it was.
  for (const auto& t : tipos)
    if (tipo.contains(QLatin1String(t.Texto), Qt::CaseInsensitive)) {
      TipoDADOsSYS = t.Tipo;
      break;
    }
  const QString metodo = lerINI(QStringLiteral("SERVIDOR1"), QStringLiteral("MetodoACESSO"));
  const struct {
    const char* Texto;
    TTIPOsTABLEs Biblioteca;
  } metodos[] = {{"IsFireDAC", IsFireDAC}, {"IsZEOS", IsZEOS}, {"IsDATAaccess", IsDATAaccess},
                 {"IsABS", IsABS},         {"IsADO", IsADO},   {"IsBDE", IsBDE},
                 {"IsDBX", IsDBX},         {"IsIBX", IsIBX},   {"IsIBO", IsIBO},
                 {"IsMDO", IsMDO}};
  bool achou = false;
  // Unlike the kind above, the library name is compared as a whole. With no match here or below,
  // TipoTABLEsSYS keeps its value.
  for (const auto& m : metodos)
    if (rUTILigual(metodo, QLatin1String(m.Texto))) {
      TipoTABLEsSYS = m.Biblioteca;
      achou = true;
      break;
    }
  // This name stands apart from the table because it sets two things: the ADO library and the ODBC
  // flag that rIniDBX and rConnectionSTRING depend on.
  if (!achou && rUTILigual(metodo, QStringLiteral("ODBC com ADO"))) {
    TipoTABLEsSYS = IsADO;
    ODBC = true;
  }
}

bool TConectar::rConectar() {
  Parado = false;
  // Has to come before the BDE test and the loop, since both rely on the kinds and libraries it
  // sets.
  rTipoDADOsINI();
  DirTEMP = DirTEMPsys;
  AliasSERVIDOR1 = lerINI(QStringLiteral("SERVIDOR1"), QStringLiteral("AliasNAME"));
  bool conectar = true;
  // A false result means BDE settings were changed and a restart was asked for, so the loop is
  // skipped and no server is connected in this run.
  if (TipoTABLEsLOCALsys == IsBDE) conectar = rConfiguraBDE();
  // Parado is tested on each turn so that a failure which stopped the program at one server
  // doesn't go on to the next.
  for (qint32 n = 0; conectar && n <= 254 && !Parado; ++n) {
    NUMdoSERVIDOR = n;
    ServidorINI = QStringLiteral("SERVIDOR") + QString::number(n);
    const QString arquivo = secaoVALOR(QStringLiteral("NomeARQUIVO"));
    NOMEdoBDpadrao = rUTILnotEMPTY(arquivo) ? arquivo.trimmed() : QStringLiteral("fV2FDB.FDB");
    NOMEdoALIAS = secaoVALOR(QStringLiteral("AliasNAME"));
    // Keeps aliases apart when sections share server 1's name. Server 1 matches itself too: with
    // "BASE" in sections 1 and 2 the aliases become "BASE1" and "BASE2".
    if (rUTILigual(NOMEdoALIAS, AliasSERVIDOR1)) NOMEdoALIAS += QString::number(n);
    const QString dados = pasta(secaoVALOR(QStringLiteral("DirDADOS")));
    // Cleared for each server, or rIniSERVIDOR would take the previous server's day folder for
    // this one.
    DirDADOSesse.clear();
    // The first section without a folder ends the list, so server numbers must run without gaps.
    if (rUTILisEMPTY(dados)) break;
    // pasta() has already turned backslashes round, so "\BDDIARIO" in the settings matches as
    // well. If several sections match, the last one stays as the daily server.
    if (dados.contains(QLatin1String("/BDDIARIO"), Qt::CaseInsensitive)) {
      ServidorDIARIOsys = n;
      ServidorDIARIO2sys = n;
      QString dia;
      rUTILpastaDIAcomBANCO(dados, dia);
      // With no day folder holding a database there is nothing to open, so this number is passed
      // over and the loop goes on.
      if (dia.isEmpty()) continue;
      DirDADOSesse = pasta(dia);
    }
    rIniSERVIDOR();
    rOnSERVIDORfull();
  }
  // Server 0 takes a place too, so a size of 3 means that number 2 or higher was set up.
  if (ServidoresSYS.size() >= 3) VariosSERVIDOREsSYS = true;
  // Comes after the loop so that "F" overrides the daily server found there. ServidorDIARIO2sys
  // keeps the number that was found.
  if (lerINI(QStringLiteral("SISTEMA"), QStringLiteral("BDDIARIO")).trimmed() == QLatin1String("F"))
    ServidorDIARIOsys = 1;
  return false;
}

void TConectar::rIniSERVIDOR() {
  const qint32 n = NUMdoSERVIDOR;
  // The index is the server number, so server 3 needs four entries. The list grows but never
  // shrinks here, which keeps records already filled.
  if (ServidoresSYS.size() < n + 1) ServidoresSYS.resize(n + 1);
  // Taken after the resize, which may move the records and would leave an earlier reference
  // dangling.
  REGservidores& s = ServidoresSYS[n];
  s.NOMEdoBDpadrao = NOMEdoBDpadrao;
  s.AcessoDIRETOasTABELAS = secaoVALOR(QStringLiteral("AcessoTABELAS")).trimmed() == QLatin1String("DIRETO");
  s.UserNAME = rUTILembaralhar(secaoVALOR(QStringLiteral("USUARIO")), false);
  s.PassWord = rUTILembaralhar(secaoVALOR(QStringLiteral("SENHA")), false);
  const QString menus = secaoVALOR(QStringLiteral("MENUS"));
  // Splitting an empty text would give a list with one empty entry, so no menus has to be handled
  // apart.
  s.Menus = menus.isEmpty() ? ArrayString{} : menus.split(QStringLiteral("\\==\\"));
  s.Servidor = secaoVALOR(QStringLiteral("SERVIDOR")).trimmed();
  s.DirVIRTUAL = pasta(secaoVALOR(QStringLiteral("DirVIRTUAL")));
  // A day folder chosen by rConectar replaces the configured one, which is just the parent of the
  // day folders.
  s.DirDADOS = DirDADOSesse.isEmpty() ? pasta(secaoVALOR(QStringLiteral("DirDADOS"))) : DirDADOSesse;
  // A "V:\" virtual drive has no meaning here: nothing is copied to it.
  s.IPnet = secaoVALOR(QStringLiteral("IPINTERNET")).trimmed();
  // A missing or unknown value counts as Windows.
  s.SOserver = rUTILigual(secaoVALOR(QStringLiteral("SOserver")), QStringLiteral("LINUX")) ? IsLINUX : IsWINDOWS;
  s.NUMEROdoSERVIDOR = n;
  // Server 0 has its own kind and library; all the other servers share the single pair read from
  // section 1.
  s.TipoTABLEs = n == 0 ? TipoTABLEsLOCALsys : TipoTABLEsSYS;
  s.TipoDADOs = n == 0 ? TipoDADOsLOCALsys : TipoDADOsSYS;
  s.DataBASEname = s.TipoDADOs == IsMySQL ? QStringLiteral("fV2MySQL") : QString();
  s.AliasNAME = NOMEdoALIAS;
  if (n == 0) {
    // The local work tables: in memory for the in-memory kind, else a SQLite file of the
    // server's folder (never a file of the name of a main database).
    s.DataBASEname =
        s.TipoDADOs == IsClientDATAset ? QStringLiteral(":memory:") : s.DirDADOS + QStringLiteral("TabelasLOCAIs.db3");
  } else if (firebird(s.TipoDADOs)) {
    // Must follow the DirDADOS assignment, as the search is made in that folder. Where file names
    // are case sensitive, the settings' spelling alone might miss the file.
    s.NOMEdoBDpadrao = nomeNAPASTA(s.DirDADOS, s.NOMEdoBDpadrao);
  }
  // Lock files are cleared in the current folder before moving one level down. Each BDE server
  // nests further: "C:/T/" becomes "C:/T/Temp/", then "C:/T/Temp/Temp/".
  if (s.TipoTABLEs == IsBDE) {
    QDir().mkpath(DirTEMP);
    rApagaLCKparadox(DirTEMP);
    DirTEMP = pasta(DirTEMP) + QStringLiteral("Temp/");
  }
}

void TConectar::rErroBANCO(const QString& Mensagem) {
  // The number is checked against the list because a failure could be reported before the record
  // exists; the alias then comes from NOMEdoALIAS.
  const REGservidores* s =
      NUMdoSERVIDOR >= 0 && NUMdoSERVIDOR < ServidoresSYS.size() ? &ServidoresSYS[NUMdoSERVIDOR] : nullptr;
  rMenBIGaviso(rTextoERRObanco(Mensagem, s ? s->AliasNAME : NOMEdoALIAS, s ? s->DirDADOS : QString()));
  // Set before the closing calls, so the loop in rConectar ends if control comes back to it.
  Parado = true;
  rUTILfecharSISTEMA();
  rUTILterminarJA();
}

void TConectar::pararFIREBIRD() {
  const REGservidores& s = ServidoresSYS[NUMdoSERVIDOR];
  // Under ZeosLib an internet address alone counts as a network server; under the other libraries
  // the host name decides. The result picks which advice the user sees.
  const bool rede = !s.Servidor.trimmed().isEmpty() || (s.TipoTABLEs == IsZEOS && !s.IPnet.trimmed().isEmpty());
  rMenBIG3(true, rLinhasFIREBIRDnaoINICIOU(rede));
  Parado = true;
  rUTILfecharSISTEMA();
}

void TConectar::rGsecADDuser() {
  const REGservidores& s = ServidoresSYS[NUMdoSERVIDOR];
  // The embedded engine opens a file with any login: there is no user to add.
  if (s.Servidor.trimmed().isEmpty() && s.IPnet.trimmed().isEmpty()) return;
  // gsec talks to a running server, so the server is started and given a pause before the tool is
  // called.
  rUTILligarFIREBIRD(true);
  rUTILpausa(1234);
  const QString gsec = rUTILarquivoPROGRAMA(QStringLiteral("gsec.exe"));
  if (!gsec.isEmpty()) {
    // The administrator's login goes in the environment, never on the command line.
    const QString host = s.Servidor.trimmed().isEmpty() ? s.IPnet.trimmed() : s.Servidor.trimmed();
    // The tool's outcome isn't looked at: the caller finds out whether the user was added by
    // trying to connect again.
    rUTILexecutarEesperarFIM(
        gsec,
        {QStringLiteral("-database"), host + QStringLiteral(":security.db"), QStringLiteral("-add"), s.UserNAME,
         QStringLiteral("-pw"), s.PassWord, QStringLiteral("-fname"), QStringLiteral("Talvory"),
         QStringLiteral("-lName"), QStringLiteral("Admin")},
        SW_HIDE,
        {{QStringLiteral("ISC_USER"), rUTILvalorINTERNO(ValorUSUARIOadministrador)},
         {QStringLiteral("ISC_PASSWORD"), rUTILvalorINTERNO(ValorSENHAadministrador)}},
        60000);
  }
  rUTILpausa(2345);
}

// Returns false with Erro for the caller to handle, and never stops the program itself.
// rOnSERVIDORfull may call it twice; once the first call has made the file, the second goes
// straight to the connection.
bool TConectar::conectarFIREBIRD(QString& Erro) {
  REGservidores& s = ServidoresSYS[NUMdoSERVIDOR];
  // A first run on a fresh machine: the local main database is made empty.
  if (NUMdoSERVIDOR == 1 && s.Servidor.trimmed().isEmpty() && s.IPnet.trimmed().isEmpty() && !s.DirDADOS.isEmpty() &&
      !QFileInfo::exists(s.DirDADOS + s.NOMEdoBDpadrao)) {
    // An engine already in place is left alone. Otherwise it is prepared under DirLOCALsys, then
    // DirSYS, and under the temporary folder when both are empty.
    if (platform::firebirdRoot().isEmpty()) {
      const QString raiz = DirLOCALsys.isEmpty() ? DirSYS : DirLOCALsys;
      if (!platform::prepareFirebird(raiz.isEmpty() ? QDir::tempPath() : raiz, &Erro)) return false;
    }
    // The folder must exist before the database file can be created in it.
    QDir().mkpath(s.DirDADOS);
    if (!platform::createFirebirdDatabase(s.DirDADOS + s.NOMEdoBDpadrao, s.UserNAME, s.PassWord, &Erro)) return false;
  }
  return rConectarSERVIDOR(NUMdoSERVIDOR, &Erro);
}

void TConectar::rOnSERVIDORfull() {
  REGservidores& s = ServidoresSYS[NUMdoSERVIDOR];
  // Ends in a slash, as rIniFireDAC and rIniZEOS append the client library's name directly.
  const QString programa = platform::withSlash(DirSYS.isEmpty() ? platform::programFolder() : DirSYS);
  QString erro;
  switch (s.TipoTABLEs) {
  case IsFireDAC:
  case IsZEOS: {
    if (s.TipoTABLEs == IsFireDAC) {
      ParametrosCONEXAO = firebird(s.TipoDADOs) ? rIniFireDAC(s, programa) : QStringList{};
    } else {
      const ConexaoZEOS z = rIniZEOS(s, lerINI(QStringLiteral("SISTEMA"), QStringLiteral("FIREBIRD")), programa);
      // User and password are left out of this list, which is kept for showing and logging. The
      // order is protocol, host, port, database.
      ParametrosCONEXAO = {z.Protocolo, z.HostName, QString::number(z.Porta), z.Database};
    }
    // Adding a Firebird user can't help another kind or the local server 0, so these get one try
    // and then the error.
    if (!firebird(s.TipoDADOs) || NUMdoSERVIDOR == 0) {
      if (!rConectarSERVIDOR(NUMdoSERVIDOR, &erro)) rErroBANCO(erro);
      return;
    }
    if (conectarFIREBIRD(erro)) return;
    // For a server without host or address this returns at once, and the next line is a plain
    // second try.
    rGsecADDuser();
    if (conectarFIREBIRD(erro)) return;
    pararFIREBIRD();
    return;
  }
  case IsBDE: {
    // The alias has to be in the store before the first try.
    rIniALIASes(s, DirTEMP);
    // A Firebird main server is made on a first run as under every other library.
    const bool principal = firebird(s.TipoDADOs) && NUMdoSERVIDOR != 0;
    // Server 0 gets up to five tries, each failure moving DirTEMP one "Temp/" deeper and creating
    // that folder. Other servers leave through the break after their first failure.
    for (qint32 tentativa = 1; tentativa <= TentativasSERVIDORzero; ++tentativa) {
      if (principal ? conectarFIREBIRD(erro) : rConectarSERVIDOR(NUMdoSERVIDOR, &erro)) return;
      if (NUMdoSERVIDOR != 0) break;
      DirTEMP = pasta(DirTEMP) + QStringLiteral("Temp/");
      QDir().mkpath(DirTEMP);
    }
    rErroBANCO(erro);
    return;
  }
  // The list has one entry even when the kind has no connection string; that entry is then empty.
  case IsADO: ParametrosCONEXAO = {rConnectionSTRING(s, ODBC, NOMEdoALIAS)}; break;
  case IsDBX: ParametrosCONEXAO = rIniDBX(s, ODBC); break;
  // Cleared so that the previous server's parameters aren't taken for this one's.
  default: ParametrosCONEXAO.clear(); break;
  }
  // Reached by ADO, dbExpress and the libraries without parameters; ZeosLib, FireDAC and BDE have
  // returned above.
  const bool ok =
      firebird(s.TipoDADOs) && NUMdoSERVIDOR != 0 ? conectarFIREBIRD(erro) : rConectarSERVIDOR(NUMdoSERVIDOR, &erro);
  if (!ok) rErroBANCO(erro);
}

void TConectar::rOnSERVIDOR() {
  // Goes straight to the connection: no record is filled, no database is made and no message is
  // shown, unlike rOnSERVIDORfull.
  if (rConectarSERVIDOR(NUMdoSERVIDOR)) return;
  rConectarSERVIDOR(NUMdoSERVIDOR);
}

void TConectar::rOffSERVIDOR() { rDesconectarBANCO(NUMdoSERVIDOR); }

void TConectar::rOnSERVIDORall() {
  for (qint32 n = 0; n <= 254 && n < ServidoresSYS.size(); ++n) {
    // Server 0 is exempt from the folder test, so a blank folder there doesn't keep the others
    // from being connected.
    if (ServidoresSYS[n].DirDADOS.trimmed().isEmpty() && n > 0) break;
    NUMdoSERVIDOR = n;
    rOnSERVIDOR();
  }
}

void TConectar::rOffSERVIDORall() {
  for (qint32 n = 0; n <= 254 && n < ServidoresSYS.size(); ++n) {
    if (ServidoresSYS[n].DirDADOS.trimmed().isEmpty() && n > 0) break;
    // The member is what rOffSERVIDOR reads, so it is moved along and stays on the last server
    // visited after the loop.
    NUMdoSERVIDOR = n;
    rOffSERVIDOR();
  }
}
