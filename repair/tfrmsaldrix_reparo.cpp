// The repair job: for every copy of the database file under the data folder, a
// verified safety copy, gfix, a backup and a restore into a new file that takes the
// old one's place only when every step succeeded; then the main program updates the
// structure.
#include "repair/tfrmsaldrix.h"

#include "app/frmmain.h"
#include "core/arquivos/arquivos.h"
#include "core/arquivos/backup.h"
#include "ui/caixas/boxes.h"
#include "core/estado/fechar.h"
#include "core/arquivos/inifiles.h"
#include "core/sistema/programas.h"
#include "core/sistema/programasnomes.h"
#include "core/estado/state.h"
#include "core/arquivos/subpastas.h"
#include "core/datas/tdatetime.h"
#include "entry/tdigite.h"
#include "platform/endpoint.h"
#include "platform/paths.h"
#include "platform/wait.h"
#include "repair/ferramentas.h"
#include "repair/valores.h"

#include <QCheckBox>
#include <QDateTime>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <sys/stat.h>

namespace {

const QString SecaoSISTEMA = QStringLiteral("SISTEMA");

// Copies the file and reads the copy back against the original; false (and no copy
// left) unless both hold the same bytes.
bool copiarCONFERIDO(const QString& Origem, const QString& Destino) {
  // Written under a passing name: a run killed meanwhile leaves no half copy that looks
  // whole (the next run removes it).
  const QString Parcial = Destino + QStringLiteral(".parcial");
  QFile::remove(Parcial);
  if (!QFile::copy(Origem, Parcial)) return false;
  QFile a(Origem), b(Parcial);
  bool Iguais = a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.size() > 0 && a.size() == b.size();
  constexpr qint64 Bloco = 4 << 20;
  QByteArray x(Bloco, Qt::Uninitialized), y(Bloco, Qt::Uninitialized);
  while (Iguais && !a.atEnd()) {
    const qint64 n = a.read(x.data(), Bloco);
    Iguais =
        n > 0 && b.read(y.data(), n) == n && std::memcmp(x.constData(), y.constData(), static_cast<size_t>(n)) == 0;
  }
  b.close();
  if (Iguais) Iguais = std::rename(QFile::encodeName(Parcial).constData(), QFile::encodeName(Destino).constData()) == 0;
  if (!Iguais) QFile::remove(Parcial);
  return Iguais;
}

// A second name for the file: a hard link, or a checked copy where the file system
// has none.
bool outroNOME(const QString& Arquivo, const QString& Nome) {
  if (::link(QFile::encodeName(Arquivo).constData(), QFile::encodeName(Nome).constData()) == 0) return true;
  return copiarCONFERIDO(Arquivo, Nome);
}

// What a run killed in the middle left in the folder: the new database not yet swapped
// in, the backup not yet complete, half-written safety copies.
void limparRESTOs(const QString& F) {
  const QDir Pasta(F);
  for (const QString& n : Pasta.entryList({QStringLiteral("Dia_*.NOVO.FDB")}, QDir::Files | QDir::Hidden))
    QFile::remove(F + n);
  QFile::remove(F + QStringLiteral("fBAK.FBK.NOVO"));
  for (const QString& d : Pasta.entryList({QStringLiteral("Dia_*")}, QDir::Dirs | QDir::NoDotAndDotDot))
    for (const QString& n : QDir(F + d).entryList({QStringLiteral("*.parcial")}, QDir::Files | QDir::Hidden))
      QFile::remove(F + d + u'/' + n);
}

// A dated name of a repair: "Dia_" + date + "_" + time. The daily databases' folders
// ("Dia_" + date alone) are no repair's.
bool nomeDEreparo(const QString& Nome) {
  static const QRegularExpression Carimbo(QStringLiteral("^Dia_\\d[\\d-]*_\\d[\\d.-]*"));
  return Carimbo.match(Nome).hasMatch();
}

bool mesmoARQUIVO(const QString& a, const QString& b) {
  struct stat x {
  }, y{};
  return ::stat(QFile::encodeName(a).constData(), &x) == 0 && ::stat(QFile::encodeName(b).constData(), &y) == 0 &&
         x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// The full-size copies earlier repairs left beside the database D of folder F: the
// safety copies in their dated folders and the old files moved aside. The newest
// complete one stays; a name that is only a second name of D itself (a run killed
// between the two renames) is no copy and goes too. Names this process made are kept.
// Gives back what was removed.
QStringList limparCOPIASantigas(const QString& F, const QString& D, const QSet<QString>& Proprios) {
  const QString Base = QFileInfo(D).completeBaseName(), Ext = QLatin1Char('.') + QFileInfo(D).suffix();
  const auto daCOPIA = [&](const QString& n) {
    return n.startsWith(Base, Qt::CaseInsensitive) && n.endsWith(Ext, Qt::CaseInsensitive);
  };
  QList<QFileInfo> Copias;
  const QDir Pasta(F);
  for (const QFileInfo& i : Pasta.entryInfoList({QStringLiteral("Dia_*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (!nomeDEreparo(i.fileName()) || Proprios.contains(i.absoluteFilePath())) continue;
    for (const QFileInfo& c : QDir(i.absoluteFilePath()).entryInfoList(QDir::Files | QDir::Hidden))
      if (daCOPIA(c.fileName())) Copias << c;
  }
  for (const QFileInfo& i : Pasta.entryInfoList({QStringLiteral("Dia_*.FDB")}, QDir::Files | QDir::Hidden))
    if (nomeDEreparo(i.fileName()) && !Proprios.contains(i.absoluteFilePath())) Copias << i;

  QStringList Removidos;
  const QString Banco = F + D;
  for (qsizetype k = Copias.size() - 1; k >= 0; --k)
    if (mesmoARQUIVO(Copias[k].absoluteFilePath(), Banco)) {
      if (QFile::remove(Copias[k].absoluteFilePath())) Removidos << Copias[k].absoluteFilePath();
      Copias.removeAt(k);
    }
  std::sort(Copias.begin(), Copias.end(), [](const QFileInfo& a, const QFileInfo& b) {
    return a.lastModified() != b.lastModified() ? a.lastModified() > b.lastModified()
                                                : a.absoluteFilePath() > b.absoluteFilePath();
  });
  for (qsizetype k = 1; k < Copias.size(); ++k)
    if (QFile::remove(Copias[k].absoluteFilePath())) Removidos << Copias[k].absoluteFilePath();
  // Dated folders left empty go with them.
  for (const QString& d : Pasta.entryList({QStringLiteral("Dia_*")}, QDir::Dirs | QDir::NoDotAndDotDot))
    if (nomeDEreparo(d) && !Proprios.contains(F + d)) QDir(F).rmdir(d);
  return Removidos;
}

// The file of that name in the folder, whatever its letter case; empty when absent.
QString arquivoNA(const QString& Pasta, const QString& Nome) {
  if (QFileInfo(Pasta + Nome).isFile()) return Pasta + Nome;
  const QStringList Achados = QDir(Pasta).entryList({Nome}, QDir::Files | QDir::Hidden);
  return Achados.isEmpty() ? QString() : Pasta + Achados.first();
}

// A name in the folder that nothing holds yet: Base + Ext, else Base + "_2" + Ext...
QString nomeLIVRE(const QString& Base, const QString& Ext) {
  QString Nome = Base + Ext;
  for (int i = 2; QFileInfo::exists(Nome); ++i) Nome = Base + QStringLiteral("_%1").arg(i) + Ext;
  return Nome;
}

bool falhaDEacesso(const QByteArray& Saida) {
  const QByteArray s = Saida.toLower();
  return s.contains("user name and password are not defined") || s.contains("login");
}

}  // namespace

ArrayString TfrmSaldrix::rPastasCANDIDATAs() {
  ArrayString Pastas = rUTILsubPASTAs(rPastaDADOS());
  for (const char* Fora : {"/VAZIO/", "/Dia_", "/OLD"}) rUTILremoverITENs(QString::fromLatin1(Fora), Pastas);
  rMensagemMAIS(QStringLiteral("Pastas  verificadas:"));
  for (const QString& p : Pastas) rMensagemMAIS(QStringLiteral("  ") + p);
  return Pastas;
}

TfrmSaldrix::Execucao TfrmSaldrix::rFerramenta(const QString& Nome, const QStringList& Args, const QString& Banco) {
  Execucao r;
  const QString Programa = rUTILarquivoPROGRAMA(Nome);
  if (Programa.isEmpty()) {
    rMensagemMAIS(QStringLiteral("NÃO  FOI  POSSIVEL  ENCONTRAR  ") + Nome);
    return r;
  }
  // A file on this machine opens embedded and needs no login; a server database gets
  // the administrator's login in the environment, and the fall-back login only when
  // that one was refused.
  const bool Servidor = Banco.contains(QLatin1Char(':')) && !Banco.startsWith(QLatin1Char('/'));
  QList<QMap<QString, QString>> Logins{{}};
  if (Servidor) {
    Logins = {
        {{QStringLiteral("ISC_USER"), rSALDRIXusuarioADMIN()}, {QStringLiteral("ISC_PASSWORD"), rSALDRIXsenhaADMIN()}},
        {{QStringLiteral("ISC_USER"), rSALDRIXusuarioRESERVA()},
         {QStringLiteral("ISC_PASSWORD"), rSALDRIXsenhaRESERVA()}}};
  }
  for (const auto& Login : Logins) {
    QProcess p;
    QProcessEnvironment Ambiente = QProcessEnvironment::systemEnvironment();
    Ambiente.remove(QStringLiteral("ISC_USER"));
    Ambiente.remove(QStringLiteral("ISC_PASSWORD"));
    Ambiente.remove(QString::fromLatin1(SALDRIXsenhaAMBIENTE));
    for (auto it = Login.begin(); it != Login.end(); ++it) Ambiente.insert(it.key(), it.value());
    p.setProcessEnvironment(Ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(Programa, Args);
    r = Execucao{};
    r.iniciou = p.waitForStarted(10000);
    if (!r.iniciou) return r;
    // The tool is waited for by its own handle; cancel stops it at once, and the wait
    // ends at the form's time limit.
    platform::pumpUntil([&] { return p.state() == QProcess::NotRunning || CANCEL; }, rSEGUNDOs() * 1000);
    if (p.state() != QProcess::NotRunning) {
      p.terminate();
      if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
      }
      r.saida = p.readAll();
      return r;
    }
    r.saida = p.readAll();
    r.terminou = p.exitStatus() == QProcess::NormalExit;
    r.codigo = p.exitCode();
    if (r.terminou && r.codigo == 0) return r;
    if (!falhaDEacesso(r.saida)) return r;
  }
  return r;
}

bool TfrmSaldrix::rCorrigirPASTA(const QString& F, const QString& D, const QString& Dia, bool DelayFIX, bool MenOK) {
  const QString Banco = F + D;
  const auto erro = [&](const QString& Texto) {
    rMensagemLOCAL(20, QStringLiteral("ERRO  AO  CORRIGIR .. O ARQUIVO ") + Banco + QStringLiteral(" .. ") + Texto);
    return false;
  };

  limparRESTOs(F);
  const QStringList Removidos = limparCOPIASantigas(F, D, CopiasPROPRIAs);
  // 1. A safety copy under a name nothing holds yet, checked byte for byte. It is taken
  // before anything attaches to the file: even a look at who is connected writes its
  // header.
  const QString PastaDIA = F + Dia;
  const bool PastaNOVA = !QFileInfo::exists(PastaDIA);
  rUTILcriarPASTAs(PastaDIA);
  const QString Copia = nomeLIVRE(PastaDIA + QFileInfo(D).completeBaseName(), QLatin1Char('.') + QFileInfo(D).suffix());
  const auto semCOPIA = [&] {
    QFile::remove(Copia);
    if (PastaNOVA) QDir().rmdir(PastaDIA);
  };
  rMensagemLOCAL(16, QStringLiteral("Criando  copia  de  segurança  adicional .. ") + Copia);
  for (const QString& r : Removidos) {
    const QString Linha = QStringLiteral("Removida  a  copia  de  uma  correção  anterior .. ") + r;
    rMensagemMAIS(Linha);
    RemovidosREPARO << Linha;
    qInfo().noquote() << Linha;
  }
  CopiasPROPRIAs << QFileInfo(PastaDIA).absoluteFilePath();
  if (!copiarCONFERIDO(Banco, Copia)) {
    semCOPIA();
    return erro(QStringLiteral("NÃO  FOI  POSSIVEL  CRIAR  A  COPIA  DE  SEGURANÇA"));
  }

  // The file is replaced at the end: no other workstation may be writing into it; a copy
  // taken while one was is no safety copy.
  QString Motivo;
  const QStringList Outras = rUTILoutrasCONEXOES(Banco, &Motivo);
  if (!Outras.isEmpty()) {
    semCOPIA();
    return erro(rUTILbancoEMuso(Outras));
  }
  if (CANCEL) return false;

  // From here to the swap no other workstation can attach: the database is shut down
  // for one attachment, which the tools take in turn.
  TBancoEXCLUSIVO Exclusivo(Banco);
  if (!Exclusivo.Tomar(Motivo)) return erro(Motivo);
  Exclusivo.Soltar();

  // 2. gfix.
  if (DelayFIX) {
    rMensagemLOCAL(20, QStringLiteral("Corrigindo  o  arquivo .. ") + Banco);
    const Execucao g =
        rFerramenta(QStringLiteral("gfix.exe"), {QStringLiteral("-m"), QStringLiteral("-i"), Banco}, Banco);
    if (CANCEL) return false;
    if (!g.terminou || g.codigo != 0)
      return erro(QStringLiteral("gfix  FALHOU ") + QString::fromLocal8Bit(g.saida).trimmed());
  }

  // 3. The backup, under a temporary name until gbak has ended well.
  const QString Backup = F + QStringLiteral("fBAK.FBK");
  const QString BackupNOVO = F + QStringLiteral("fBAK.FBK.NOVO");
  QFile::remove(BackupNOVO);
  rMensagemLOCAL(20, QStringLiteral("Preparando  a  restauração  do  arquivo .. ") + Banco);
  const Execucao b =
      rFerramenta(QStringLiteral("gbak.exe"),
                  {QStringLiteral("-g"), QStringLiteral("-b"), QStringLiteral("-l"), Banco, BackupNOVO}, Banco);
  if (CANCEL) {
    QFile::remove(BackupNOVO);
    return false;
  }
  if (!b.terminou || b.codigo != 0 || rUTILtamanhoARQUIVO(BackupNOVO) <= 0) {
    QFile::remove(BackupNOVO);
    return erro(QStringLiteral("NÃO  PODE  SER  CORRIGIDO  NO  TEMPO  DETERMINADO ") +
                QString::fromLocal8Bit(b.saida).trimmed());
  }
  QFile::remove(Backup);
  if (!QFile::rename(BackupNOVO, Backup)) return erro(QStringLiteral("NÃO  FOI  POSSIVEL  GRAVAR  ") + Backup);

  // 4. The restore into a new file, which takes the original's name only when it is whole.
  const QString Aside = nomeLIVRE(F + Dia.chopped(1), QStringLiteral(".FDB"));
  const QString Novo = nomeLIVRE(F + Dia.chopped(1), QStringLiteral(".NOVO.FDB"));
  CopiasPROPRIAs << QFileInfo(Aside).absoluteFilePath();
  rMensagemLOCAL(20, QStringLiteral("Restaurando  o  arquivo .. ") + Banco);
  const Execucao c = rFerramenta(QStringLiteral("gbak.exe"), {QStringLiteral("-c"), Backup, Novo}, Novo);
  if (CANCEL || !c.terminou || c.codigo != 0 || rUTILtamanhoARQUIVO(Novo) <= 0) {
    QFile::remove(Novo);
    if (CANCEL) return false;
    return erro(QStringLiteral("A  RESTAURAÇÃO  FALHOU ") + QString::fromLocal8Bit(c.saida).trimmed());
  }
  // The original keeps its name until one rename puts the new file there, after it got
  // a second name beside it; a run killed at any moment leaves it reachable.
  if (!Exclusivo.Segurar(Motivo)) {
    QFile::remove(Novo);
    return erro(Motivo);
  }
  if (!outroNOME(Banco, Aside)) {
    QFile::remove(Novo);
    return erro(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  O  ARQUIVO  PARA  ") + Aside);
  }
  if (std::rename(QFile::encodeName(Novo).constData(), QFile::encodeName(Banco).constData()) != 0) {
    QFile::remove(Aside);
    QFile::remove(Novo);
    return erro(QStringLiteral("NÃO  FOI  POSSIVEL  RENOMEAR  O  ARQUIVO  RESTAURADO"));
  }
  Exclusivo.Substituido();
  Exclusivo.Soltar();
  // The old file, now under its aside name only, opens again like any copy.
  rUTILbancoONLINE(Aside);
  if (MenOK && !CANCEL)
    rMensagemLOCAL(20, QStringLiteral("ARQUIVO ") + Banco + QStringLiteral(" CORRIGIDO  COM  SUCESSO"));
  return true;
}

bool TfrmSaldrix::rCorrigirLOCAL(bool DelayFIX, bool MenOK) {
  if (!cbCorrigiDADOs->isChecked()) return true;
  if (CANCEL) return false;
  rGetDirEXE(QStringLiteral("gfix.exe"));
  const QString Dia = rUTILpastaDIA(dtNow());
  rMensagemLOCAL(16, QString());
  const ArrayString Pastas = rPastasCANDIDATAs();
  bool Algum = false;
  bool Todos = true;
  for (const QString& F : Pastas) {
    if (CANCEL) break;
    const QString Banco = arquivoNA(F, rNomeARQUIVO());
    if (Banco.isEmpty()) continue;
    Algum = true;
    if (!rCorrigirPASTA(F, QFileInfo(Banco).fileName(), Dia, DelayFIX, MenOK)) Todos = false;
  }
  const bool ok = Algum && Todos && !CANCEL;
  const QString Nenhum =
      QStringLiteral("NENHUM  ARQUIVO  ") + rNomeARQUIVO() + QStringLiteral("  ENCONTRADO  EM  ") + rPastaDADOS();
  if (!Algum && !CANCEL) {
    rMensagemMAIS(Nenhum);
    MotivoFALHA = Nenhum;
  } else if (!ok && !CANCEL) {
    MotivoFALHA = QStringLiteral("O  ARQUIVO  NÃO  PODE  SER  CORRIGIDO .. VEJA  AS  MENSAGENS");
  }
  if (MenOK && !CANCEL) {
    if (ok)
      rAVISO(QStringLiteral("ARQUIVO(s)  CORRIGIDO(s)  COM  SUCESSO"));
    else if (!Algum)
      rAVISO(Nenhum);
    else
      rAVISO(QStringLiteral("HOUVE  UM  PROBLEMA  DURANTE  A  CORREÇÃO .. VEJA  AS  MENSAGENS"));
  }
  if (ok) rMensagemLOCAL(10, MENSAGEM);
  // What went of earlier runs stays on the display.
  for (const QString& r : std::as_const(RemovidosREPARO)) rMensagemMAIS(r);
  RemovidosREPARO.clear();
  return ok;
}

void TfrmSaldrix::rAjustarSEGUNDOs() {
  const qint32 s = rSALDRIXsegundosPARAtamanho(rUTILtamanhoARQUIVO(rPastaDADOS() + rNomeARQUIVO()));
  if (s <= 0) return;
  dSEGUNDOs->ME->setText(QString::number(s));
  dSEGs->ME->setText(QString::number(s));
}

void TfrmSaldrix::rApagarCACHEs() {
  // The main program's schema-check caches, in its work folder: its next start checks
  // every table again.
  for (const char* Nome : {"CAMPOS.INI", "INDICES.INI", "TAMANHO.INI"})
    rUTILapagarEcopia(DirTRAB + QString::fromLatin1(Nome), true, false);
  rUTILapagarMASCARA(DirTRAB + QStringLiteral("Struct/"), QStringLiteral("*.STC"), true);
}

void TfrmSaldrix::rFecharMAIN() {
  if (Principal.state() == QProcess::NotRunning) return;
  // Asked through its window's endpoint first, then by signal, then killed.
  platform::sendCommand(TituloMAINsys, QStringLiteral("CLOSE"), rUTILpastaJANELAs(), 2000);
  if (Principal.waitForFinished(5000)) return;
  Principal.terminate();
  if (Principal.waitForFinished(5000)) return;
  Principal.kill();
  Principal.waitForFinished(5000);
}

bool TfrmSaldrix::rAtualizarESTRUTURA(qint32 n) {
  if (CANCEL) return false;
  rMensagemLOCAL(16, QStringLiteral("Atualizando  a  extrutura  da  base  de  dados"));
  const QString Programa = rUTILarquivoPROGRAMA(QStringLiteral("Kovamar.EXE"));
  if (Programa.isEmpty()) {
    MotivoFALHA = QStringLiteral("O  PROGRAMA  PRINCIPAL ( kovamar )  NÃO  FOI  ENCONTRADO  NA  PASTA  ") + DirBASE +
                  QStringLiteral("  NEM  AO  LADO  DESTE  UTILITÁRIO");
    rMensagemMAIS(MotivoFALHA);
    return false;
  }
  bool ok = true;
  for (qint32 i = 0; i <= n && !CANCEL; ++i) {
    if (i == 0 || i == 2) rApagarCACHEs();
    if (!rUTILexecutarEaguardar(Principal, Programa, TituloMAINsys, 9)) {
      MotivoFALHA = QStringLiteral("O  PROGRAMA  PRINCIPAL ( ") + Programa +
                    QStringLiteral(" )  NÃO  ABRIU  A  SUA  JANELA .. TENTE  NOVAMENTE  AUMENTANDO  O  TEMPO");
      rMensagemMAIS(MotivoFALHA);
      ok = false;
      break;
    }
    // Until the main program says its structure work is done, it ends, or the time
    // runs out.
    const auto pronto = [&] {
      QString Valor;
      rUTILlerINIsistema(SecaoSISTEMA, QStringLiteral("EMSTART"), Valor);
      return CANCEL || Valor == QLatin1String("N") || Principal.state() == QProcess::NotRunning;
    };
    qint64 Proxima = 0;
    platform::pumpUntil(
        [&] {
          const qint64 Agora = QDateTime::currentMSecsSinceEpoch();
          if (Agora < Proxima) return false;
          Proxima = Agora + 100;
          return pronto();
        },
        rSEGs() * 1000);
    QString Valor;
    rUTILlerINIsistema(SecaoSISTEMA, QStringLiteral("EMSTART"), Valor);
    if (Valor != QLatin1String("N") && !CANCEL) {
      ok = false;
      if (Principal.state() == QProcess::NotRunning)
        MotivoFALHA = QStringLiteral(
                          "O  PROGRAMA  PRINCIPAL  TERMINOU  ANTES  DE  ATUALIZAR  A  EXTRUTURA  ( "
                          "CODIGO  %1 )")
                          .arg(Principal.exitCode());
      else
        MotivoFALHA = QStringLiteral(
            "O  PROGRAMA  PRINCIPAL  NÃO  TERMINOU  DE  ATUALIZAR  A  EXTRUTURA  NO  TEMPO .. TENTE  NOVAMENTE  "
            "AUMENTANDO  O  TEMPO");
      rMensagemMAIS(MotivoFALHA);
    }
    rFecharMAIN();
  }
  return ok && !CANCEL;
}

void TfrmSaldrix::sbCorrigirLOCALClick() {
  if (AutoCORRIGIR) return;
  if (!rSenhaCONFERE()) return;
  if (!cbCorrigiDADOs->isChecked() && !cbRodaMAIN->isChecked()) {
    rMenBIGaviso(QStringLiteral("SELECIONE  CORRIGIR  E/OU  ATUALIZAR  A  BASE  DE  DADOS"));
    return;
  }
  rCorrigirLOCALclick();
}

void TfrmSaldrix::rCorrigirLOCALclick() {
  bool ok = true;
  MotivoFALHA.clear();
  try {
    CANCEL = false;
    rGetDirEXE(QStringLiteral("Kovamar.EXE"));
    rUTILgravarINIsistema(SecaoSISTEMA, QStringLiteral("EMSTART"), QStringLiteral("S"));
    rUTILgravarINIsistema(SecaoSISTEMA, QStringLiteral("TEMPOSTART"), QStringLiteral("S"));
    const QString Banco = rPastaDADOS() + rNomeARQUIVO();
    if (AutoCORRIGIR) {
      rAjustarSEGUNDOs();
    } else if (rUTILtamanhoARQUIVO(Banco) > 70000000) {
      if (rMenBIGsimNAO(
              QStringLiteral("O  BANCO  DE  DADOS .. ") + Banco +
              QStringLiteral(" .. É  MUITO  GRANDE  DESEJA  AUMENTAR  O  TEMPO  PARA  CORRIGIR  E/OU  ATUALIZAR "))) {
        rAjustarSEGUNDOs();
        show();
        repaint();
      }
    }
    if (cbRodaMAIN->isChecked()) {
      // Both repairs and every structure cycle must succeed before success is shown.
      ok = rCorrigirLOCAL(true, false);
      if (ok) ok = rAtualizarESTRUTURA(3);
      if (!CANCEL) {
        if (ok) ok = rCorrigirLOCAL(false, false);
        if (ok) {
          rUTILgravarINIsistema(SecaoSISTEMA, QStringLiteral("EXECPROCEDURE"), QStringLiteral("S"));
          ok = rAtualizarESTRUTURA(1);
        }
        if (!CANCEL) {
          if (ok) {
            rMensagemLOCAL(10, MENSAGEM);
            rAVISO(QStringLiteral("ARQUIVO  ATUALIZADO / CORRIGIDO  COM  SUCESSO"));
          } else {
            // The cause found is said; more time is suggested only when time ran out.
            rAVISO(QStringLiteral("HOUVE  UM  PROBLEMA  DURANTE  A  ATUALIZAÇÃO / CORREÇÃO .. ") +
                   (MotivoFALHA.isEmpty() ? QStringLiteral("TENTE  NOVAMENTE  AUMENTANDO  O  TEMPO") : MotivoFALHA));
          }
        }
      }
    } else {
      ok = rCorrigirLOCAL(true, true);
    }
  } catch (...) {
    ok = false;
    MotivoFALHA = QStringLiteral("ERRO  INESPERADO  DURANTE  A  ATUALIZAÇÃO / CORREÇÃO");
    rAVISO(MotivoFALHA);
  }
  rUTILgravarINIsistema(SecaoSISTEMA, QStringLiteral("TEMPOSTART"), QStringLiteral("N"));
  rUTILgravarINIsistema(SecaoSISTEMA, QStringLiteral("EMSTART"), QStringLiteral("N"));
  if (Argumentos.value(0) == QLatin1String("CORRIGIR")) {
    if (!ok || CANCEL) rSALDRIXsetCodigoSAIDA(1);
    rUTILfecharSISTEMA();
  } else {
    dSEGUNDOs->rSetFOCUS();
  }
}
