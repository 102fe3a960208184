/*
 * Copies, restores and prepares the main database by running gbak and gfix as child processes, and
 * uploads single files by FTP. New databases and backups are written under a temporary name in the
 * final folder and renamed over the target only after the tool's outcome is checked. A restore
 * goes one step further: it writes the new database first, then reserves the old one through
 * TBancoEXCLUSIVO, swaps the files and closes the program. Where the database goes comes from
 * shared globals such as DirDADOSsys and TipoDADOsSYS, which must be set before a copy or restore;
 * logins are read from the internal value store at each use.
 */
#include "core/arquivos/backup.h"

#include "core/arquivos/arquivos.h"
#include "core/mensagens/caixas.h"
#include "core/arquivos/compressao.h"
#include "core/estado/fechar.h"
#include "core/arquivos/inifiles.h"
#include "core/sistema/programas.h"
#include "core/sistema/programasnomes.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/seguranca/valoresinternos.h"
#include "platform/firebird.h"
#include "platform/ftp.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

const QString ArquivoFDB = QStringLiteral("fV2FDB.FDB");
const QString ArquivoMDB = QStringLiteral("fV2MDB.MDB");

QString pastaCOMbarra(const QString& pasta) { return platform::withSlash(platform::normalisedPath(pasta)); }

// Size counts as well as existence, so a zero-byte output is refused even when the tool that made
// it reported success.
bool existeCHEIO(const QString& arquivo) {
  const QFileInfo f(arquivo);
  return f.isFile() && f.size() > 0;
}

// Replaces destino by origem in one step (rename within one folder).
bool trocar(const QString& origem, const QString& destino) {
  // POSIX rename replaces an existing target atomically, so a reader sees the old file or the new
  // one, never a half-written one. Both names must lie on the same file system; callers ensure
  // this by building the temporary name from the target's own path plus a suffix.
  return std::rename(QFile::encodeName(origem).constData(), QFile::encodeName(destino).constData()) == 0;
}

void fecharAGUARDE() { rEsconderCAIXA(CaixaFIXA::BIG); }

// Runs gbak with the administrator's login in its environment (unless Login is false);
// true when it ended by itself with exit code 0. Motivo, when given, gets what went
// wrong otherwise: gbak's own error lines (never the login), or why it did not end.
bool rodarGBAK(const QString& gbak, const QStringList& argumentos, bool Login = true, QString* Motivo = nullptr) {
  // Success is decided by the process result alone; the captured text is used only to explain a
  // failure, and only when Motivo was given. gfix goes through here too, with Login false for a
  // local file.
  platform::ProcessRun run;
  run.program = gbak;
  run.arguments = argumentos;
  run.folder = QFileInfo(gbak).absolutePath();
  if (Login) {
    run.environment.insert(QStringLiteral("ISC_USER"), rUTILvalorINTERNO(ValorUSUARIOadministrador));
    run.environment.insert(QStringLiteral("ISC_PASSWORD"), rUTILvalorINTERNO(ValorSENHAadministrador));
  }
  run.timeoutMs = TempoLIMITEprogramaMS;
  run.captureOutput = true;  // its messages may name the login: only its error lines are passed on
  const platform::ProcessResult r = platform::runAndWait(run);
  // All four conditions count: a process that never started, was stopped at the time limit or
  // crashed has no meaningful exit code, so a 0 there proves nothing.
  const bool ok = r.started && r.finished && !r.crashed && r.exitCode == 0;
  if (ok || !Motivo) return ok;
  if (!r.started) {
    *Motivo = r.error;
  } else if (r.timedOut) {
    *Motivo = QStringLiteral("o  programa  gbak  não  terminou  no  tempo  limite");
  } else {
    const QString senha = rUTILvalorINTERNO(ValorSENHAadministrador);
    QStringList linhas;
    // Both streams are read, errors first, and stripped of their prefixes: "gbak: ERROR:no
    // permission" becomes "no permission". Duplicates are dropped after stripping, so the same
    // message with and without a prefix appears once. At most four lines reach Motivo, joined by "
    // .. "; with none left, the exit code is given instead.
    for (const QString& l : QString::fromLocal8Bit(r.errorOutput + '\n' + r.output).split(u'\n')) {
      QString t = l.trimmed();
      if (t.startsWith(QStringLiteral("gbak:"))) t = t.mid(5).trimmed();
      if (t.startsWith(QStringLiteral("ERROR:"), Qt::CaseInsensitive)) t = t.mid(6).trimmed();
      // A line holding the password is dropped whole. The isEmpty test must come first, because
      // contains() with an empty string is true for every line and would discard all messages.
      if (t.isEmpty() || (!senha.isEmpty() && t.contains(senha)) || linhas.contains(t)) continue;
      if (t.startsWith(QStringLiteral("Exiting before completion"), Qt::CaseInsensitive)) continue;
      linhas << t;
    }
    *Motivo = linhas.isEmpty() ? QStringLiteral("o  programa  gbak  terminou  com  o  código  %1").arg(r.exitCode)
                               : linhas.mid(0, 4).join(QStringLiteral(" .. "));
  }
  return false;
}

// A plain file name: no folder, nothing that climbs out of one.
bool nomeSIMPLES(const QString& nome) {
  // Both separators are refused, since "\" is also read as "/" in paths. The dot names are
  // compared whole, so "a..b" still passes. Trimming serves only the blank test; the name itself
  // is not changed.
  return !nome.trimmed().isEmpty() && !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) &&
         nome != QStringLiteral(".") && nome != QStringLiteral("..");
}

}  // namespace

QString rUTILdataCOPIA(const QDate& Data) { return Data.toString(QStringLiteral("dd-MM-yy")); }

// CopiaPATH is cleared first and set only after the final step succeeds, so callers can take a
// non-empty path as proof of a copy. A second copy with the same working date replaces the first,
// as the name holds only the date.
void rUTILcopiarBANCO(const QString& Pasta, QString& CopiaPATH) {
  CopiaPATH.clear();
  const QString pasta = pastaCOMbarra(Pasta);
  const QString D = rUTILdataCOPIA(dtToQDate(DataSYS));
  if (TipoDADOsSYS == IsFireBIRD) {
    const QString gbak = rUTILarquivoPROGRAMA(QStringLiteral("gbak.exe"));
    if (gbak.isEmpty()) return;  // an open database is never copied as a file
    const QString alvo = pasta + QStringLiteral("Copia_") + D + QStringLiteral(".FBK");
    const QString temporario = alvo + QStringLiteral(".tmp");
    // Clears what an interrupted run may have left, so that the size check below can only see this
    // run's output.
    QFile::remove(temporario);
    rMenBIGmostrar(AguardeCOPIANDOsys, false);
    const bool ok = rodarGBAK(gbak, {QStringLiteral("-b"), DirDADOSsys + ArquivoFDB, temporario});
    if (ok && existeCHEIO(temporario) && trocar(temporario, alvo)) CopiaPATH = alvo;
    // After a successful rename the temporary name no longer exists and this does nothing; after a
    // failure it discards the partial backup.
    QFile::remove(temporario);
  } else if (TipoDADOsSYS == IsACCESS) {
    const QString alvo = pasta + QStringLiteral("Copia_") + D + QStringLiteral(".MDB");
    if (rUTILcopiarARQUIVO(DirDADOSsys + ArquivoMDB, alvo, 1)) CopiaPATH = alvo;
  }
  fecharAGUARDE();
}

void rUTILcopiarBANCOpadrao(QString& CopiaPATH) { rUTILcopiarBANCO(DirDADOSsys, CopiaPATH); }

// Opens its own short-lived connection to ask the server's monitoring tables. An empty list alone
// does not mean that nobody is attached: the open or the query may have failed, so a caller
// deciding on it must look at Erro too.
QStringList rUTILoutrasCONEXOES(const QString& Banco, QString* Erro) {
  static int contador = 0;
  // The counter gives each call its own connection name, because Qt replaces an existing
  // connection when the same name is registered again.
  const QString nome = QStringLiteral("kovamarCONEXOES%1").arg(++contador);
  QString erro;
  if (!platform::openFirebird(nome, Banco, rUTILvalorINTERNO(ValorUSUARIOadministrador),
                              rUTILvalorINTERNO(ValorSENHAadministrador), &erro)) {
    if (Erro) *Erro = erro;
    return {};
  }
  QStringList estacoes;
  {
    // The query and its database handle live only in this block. They must be destroyed before
    // closeFirebird below, as Qt does not allow a connection to be removed cleanly while a query
    // still uses it. The false argument keeps database() from opening the connection again.
    QSqlQuery q(QSqlDatabase::database(nome, false));
    q.setForwardOnly(true);
    const bool ok = q.exec(
        QStringLiteral("SELECT A.MON$ATTACHMENT_ID, A.MON$REMOTE_ADDRESS, A.MON$REMOTE_PROCESS, A.MON$REMOTE_PID, "
                       "(SELECT FIRST 1 V.MON$VARIABLE_VALUE FROM MON$CONTEXT_VARIABLES V WHERE V.MON$ATTACHMENT_ID = "
                       "A.MON$ATTACHMENT_ID AND V.MON$VARIABLE_NAME = 'ESTACAO') FROM MON$ATTACHMENTS A "
                       "WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND A.MON$SYSTEM_FLAG = 0 ORDER BY 1"));
    while (ok && q.next()) {
      // Column 4 is the ESTACAO context variable. Without it the label joins whichever of address,
      // process and process number are present, and with none of those it falls back to the
      // attachment number, as in "conexão 42".
      QString e = q.value(4).toString().trimmed();
      if (e.isEmpty()) {
        QStringList partes;
        for (int i = 1; i <= 3; ++i)
          if (!q.value(i).isNull() && !q.value(i).toString().trimmed().isEmpty())
            partes << q.value(i).toString().trimmed();
        e = partes.isEmpty() ? QStringLiteral("conexão %1").arg(q.value(0).toString()) : partes.join(u' ');
      }
      estacoes << e;
    }
    if (!ok && Erro) *Erro = platform::firebirdErrorText(q.lastError());
  }
  platform::closeFirebird(nome);
  return estacoes;
}

QString rUTILbancoEMuso(const QStringList& Estacoes) {
  return QStringLiteral("O  BANCO  DE  DADOS  ESTÁ  EM  USO  EM  OUTRA(s)  ESTAÇÃO(ões) ( ") +
         Estacoes.join(QStringLiteral(", ")) + QStringLiteral(" ) .. FECHE  O  SISTEMA  NELAS  E  TENTE  NOVAMENTE");
}

namespace {

// gfix on a database: a file of this machine opens embedded and needs no login; a
// server's gets the administrator's in the environment.
bool rodarGFIX(const QStringList& argumentos) {
  const QString gfix = rUTILarquivoPROGRAMA(QStringLiteral("gfix.exe"));
  // The database must be the last argument, as both callers pass it; it decides whether a login is
  // sent. "srv/3050:/d/x.fdb" has its colon at index 8 and counts as a server, "C:/x.fdb" has it
  // at 1 and "/d/a:b.fdb" begins with "/", so both count as local files.
  const QString banco = argumentos.value(argumentos.size() - 1);
  const qsizetype doisPONTOS = banco.indexOf(u':');
  const bool servidor = doisPONTOS > 1 && !banco.startsWith(u'/');
  return !gfix.isEmpty() && rodarGBAK(gfix, argumentos, servidor);
}

}  // namespace

bool rUTILbancoONLINE(const QString& Banco) { return rodarGFIX({QStringLiteral("-online"), Banco}); }

TBancoEXCLUSIVO::TBancoEXCLUSIVO(const QString& Banco) : banco_(Banco) {
  static int contador = 0;
  // Nothing is reserved yet: the constructor only picks a unique connection name, and Tomar does
  // the work.
  conexao_ = QStringLiteral("kovamarEXCLUSIVO%1").arg(++contador);
}

TBancoEXCLUSIVO::~TBancoEXCLUSIVO() {
  // The attachment is released first, because a database shut down to single mode accepts only one
  // and gfix needs that place to bring it online.
  Soltar();
  if (fechado_ && !substituido_) rUTILbancoONLINE(banco_);
}

bool TBancoEXCLUSIVO::Tomar(QString& Motivo) {
  QString erro;
  const QStringList outras = rUTILoutrasCONEXOES(banco_, &erro);
  // The error is tested before the list, since a failed question also returns an empty list and
  // would otherwise pass for a free database.
  if (!erro.isEmpty()) {
    Motivo = erro;
    return false;
  }
  if (!outras.isEmpty()) {
    Motivo = rUTILbancoEMuso(outras);
    return false;
  }
  // From here on no other attachment can begin; one that began since the question is
  // ended (its work not committed is lost, what it committed stays in the file).
  const QStringList fechar{QStringLiteral("-shut"), QStringLiteral("single"), QStringLiteral("-force"),
                           QStringLiteral("0"), banco_};
  // A database left shut down by a run that was killed is brought online and shut again.
  if (!rodarGFIX(fechar) && !(rUTILbancoONLINE(banco_) && rodarGFIX(fechar))) {
    Motivo = QStringLiteral("NÃO  FOI  POSSIVEL  RESERVAR  O  BANCO  DE  DADOS  ") + banco_;
    return false;
  }
  // Set before Segurar, so that the destructor brings the database online again even when the
  // attachment could not be taken.
  fechado_ = true;
  return Segurar(Motivo);
}

bool TBancoEXCLUSIVO::Segurar(QString& Motivo) {
  // A connection already registered under this name counts as held, which makes repeated calls
  // harmless.
  if (QSqlDatabase::contains(conexao_)) return true;
  QString erro;
  if (platform::openFirebird(conexao_, banco_, rUTILvalorINTERNO(ValorUSUARIOadministrador),
                             rUTILvalorINTERNO(ValorSENHAadministrador), &erro))
    return true;
  // Another attachment took the one place the shut database leaves.
  Motivo = QStringLiteral("O  BANCO  DE  DADOS  FOI  ABERTO  POR  OUTRA  ESTAÇÃO  DURANTE  A  OPERAÇÃO .. ") + erro;
  return false;
}

void TBancoEXCLUSIVO::Soltar() { platform::closeFirebird(conexao_); }

// The backup is fully restored beside the main file before anyone is refused or disconnected, so
// an unreadable backup never disturbs the database in use.
bool rUTILrestaurarBANCO(const QString& ArquivoBACKUP) {
  if (TipoDADOsSYS != IsFireBIRD) return false;
  const QString gbak = rUTILarquivoPROGRAMA(QStringLiteral("gbak.exe"));
  if (gbak.isEmpty()) {
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  ENCONTAR  ") + DirTRABsys +
                 rUTILnomeLINUX(QStringLiteral("gbak.exe")));
    return false;
  }
  const QString banco = DirDADOSsys + ArquivoFDB;
  const QString temporario = banco + QStringLiteral(".restaurando");
  QFile::remove(temporario);
  rMenBIGmostrar(AguardeCOPIANDOsys, false);
  QString falhaGBAK;
  bool ok = rodarGBAK(gbak, {QStringLiteral("-c"), ArquivoBACKUP, temporario}, true, &falhaGBAK);
  if (ok && !existeCHEIO(temporario)) {
    ok = false;
    falhaGBAK = QStringLiteral("o  programa  gbak  não  gravou  o  banco  restaurado");
  }
  QString motivo;
  if (ok) {
    // The file is replaced only while nobody else can be attached to it.
    TBancoEXCLUSIVO exclusivo(banco);
    // With no main file there is nothing to reserve, and Tomar would fail trying to open it. The
    // object's block ends before the message boxes, so after a failed swap the old database is
    // online again before the user is told.
    ok = !QFileInfo::exists(banco) || exclusivo.Tomar(motivo);
    if (ok) ok = trocar(temporario, banco);
    // Must follow the rename at once: the path now names the new file, and without this the
    // destructor would run gfix on it. A reason already given by Tomar is kept; the general text
    // is for a failed rename.
    if (ok) exclusivo.Substituido();
    if (!ok && motivo.isEmpty())
      motivo = QStringLiteral("NÃO  FOI  POSSIVEL  SUBSTITUIR  O  BANCO  DE  DADOS  ") + banco;
  } else {
    motivo = QStringLiteral("NÃO  FOI  POSSIVEL  RESTAURAR  A  COPIA  ") + ArquivoBACKUP +
             QStringLiteral(" .. O  BANCO  DE  DADOS  FICOU  COMO  ESTAVA .. ") + falhaGBAK;
  }
  QFile::remove(temporario);
  fecharAGUARDE();
  // Nothing restored: the program goes on with the database it had.
  if (!ok) {
    rMenBIGaviso(motivo);
    return false;
  }
  rMenBIGaviso(
      QStringLiteral("A  restauração  do  banco  de  dados  foi  executada  com  sucesso .. "
                     "é  necessario  fechar  o  sistema"));
  rUTILfecharSISTEMA();
  return true;
}

void rUTILpastaDIAcomBANCO(const QString& Pasta, QString& PastaDIA) {
  // Uses the computer's current date, while rUTILcopiarBANCO uses the working date DataSYS; the
  // two can differ.
  PastaDIA = pastaCOMbarra(Pasta) + QStringLiteral("Dia_") + rUTILdataCOPIA(QDate::currentDate()) + QLatin1Char('/');
  QDir().mkpath(PastaDIA);
  const QString banco = PastaDIA + QStringLiteral("FV2FDB.FDB");
  // An existing daily database is kept, so calling this again on the same day loses nothing. Each
  // later source is tried only while the file is still missing, and the final test looks at the
  // file itself, not at the results of the steps.
  if (!QFileInfo::exists(banco)) {
    if (!rUTILsubstituirARQUIVO(DirTRABsys + QStringLiteral("FV2FDB.VAZIO.FDB"), banco)) {
      const QString zip = DirTRABsys + QStringLiteral("FV2FDB.VAZIO.ZIP");
      rUTILdescomprimirARQUIVO(zip, banco);
      if (!QFileInfo::exists(banco)) rUTILdescomprimirARQUIVO(zip, banco);
    }
    if (!QFileInfo::exists(banco))
      platform::createFirebirdDatabase(banco, rUTILvalorINTERNO(ValorUSUARIOadministrador),
                                       rUTILvalorINTERNO(ValorSENHAadministrador));
  }
  if (!QFileInfo::exists(banco)) PastaDIA.clear();
}

// Conta is left untouched when no host is set. "srv:2121" gives host "srv" and port 2121;
// "srv:abc", a port outside 1 to 65535 or a text with several colons stays whole as the host, with
// port 21.
bool rUTILcontaFTPcopia(platform::FtpAccount& Conta) {
  const QString servidor = rUTILvalorINTERNO(ValorSERVIDORftp).trimmed();
  if (servidor.isEmpty()) return false;
  Conta.host = servidor;
  Conta.port = 21;
  const qsizetype doisPONTOS = servidor.lastIndexOf(QLatin1Char(':'));
  if (doisPONTOS > 0 && servidor.count(QLatin1Char(':')) == 1) {
    bool numero = false;
    const int porta = servidor.mid(doisPONTOS + 1).toInt(&numero);
    if (numero && porta > 0 && porta < 65536) {
      Conta.host = servidor.left(doisPONTOS);
      Conta.port = porta;
    }
  }
  Conta.user = rUTILvalorINTERNO(ValorUSUARIOftp);
  Conta.password = rUTILvalorINTERNO(ValorSENHAftp);
  Conta.plainAllowed = rUTILftpSEMtlsPERMITIDO(QStringLiteral("SISTEMA"));
  return true;
}

bool rUTILftpSEMtlsPERMITIDO(const QString& Secao) {
  QString valor;
  rUTILlerINIsistema(Secao, QStringLiteral("FTPsemTLS"), valor);
  // Spaces and letter case are ignored, so " sim " allows it; a value other than these three
  // leaves plain FTP refused.
  valor = valor.trimmed().toUpper();
  return valor == QStringLiteral("S") || valor == QStringLiteral("SIM") || valor == QStringLiteral("1");
}

bool rUTILcopiaONLINEftp(const QString& PastaREMOTA, const QString& NomeREMOTO, const QString& ArquivoOUtexto,
                         qint32 TempoLIMITEs) {
  platform::FtpUpload envio;
  if (!rUTILcontaFTPcopia(envio)) {
    rMenSmallAVISO(CopiaONLINEnaoCONFIGURADAsys);
    return false;
  }
  // The name is also joined to DirTEMPsys below when text is sent, so a separator in it could
  // place the local file outside that folder.
  if (!nomeSIMPLES(NomeREMOTO)) {
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  ENVIAR  ") + NomeREMOTO);
    return false;
  }
  envio.timeoutSeconds = TempoLIMITEs;
  envio.remoteFolder = platform::normalisedPath(PastaREMOTA);
  envio.remoteName = NomeREMOTO;

  // Anything that is not an existing file is taken as the content itself, so a path whose file is
  // missing is sent as text.
  const bool texto = !QFileInfo(ArquivoOUtexto).isFile();
  if (texto) {
    envio.localFile = DirTEMPsys + NomeREMOTO;
    rUTILgravarTXTprotegido(envio.localFile, ArquivoOUtexto, false);
  } else {
    envio.localFile = ArquivoOUtexto;
  }
  const platform::FtpResult r = platform::ftpUpload(envio);
  // Only the file written here is deleted, whether or not the upload worked; a file given by the
  // caller stays.
  if (texto) rUTILapagarFORCADO(envio.localFile);
  if (!r.ok)
    rMenSmallAVISO(QStringLiteral("NÃO  FOI  POSSIVEL  ENVIAR  ") + NomeREMOTO + QStringLiteral("\r\n") + r.error);
  return r.ok;
}

bool rUTILcompactarMDB(const QString& Arquivo) {
  const QString aviso = QStringLiteral("NÃO  FOI  POSSIVEL  COMPACTAR  O  ARQUIVO  ") + Arquivo;
  const QString compacto = DirLOCALsys + QStringLiteral("Compacto.MDB");
  if (rUTILcopiarARQUIVO(Arquivo, DirLOCALsys + QStringLiteral("Copia.MDB"), 1)) rUTILapagarARQUIVO(compacto, true);
  // No Access engine runs here: the file stays as it was.
  rMenSmallAVISO(aviso);
  rUTILapagarARQUIVO(compacto, true);
  return false;
}
