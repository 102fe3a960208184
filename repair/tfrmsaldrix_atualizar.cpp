// The update job: every file it installs is named in the site's manifest, whose
// signature verifies against the installation's public key, and arrives under a
// temporary name that takes the file's place only when its size and digest agree.
#include "repair/tfrmsaldrix.h"

#include "core/arquivos/arquivos.h"
#include "ui/caixas/boxes.h"
#include "core/arquivos/inifiles.h"
#include "core/sistema/programasnomes.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "entry/tdigite.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/wait.h"
#include "repair/ferramentas.h"
#include "repair/valores.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

// Names are appended to it directly, so the final slash has to stay.
const QString PastaSITE = QStringLiteral("/Downloads/UpDATE/Quintara/");
const QString NomeMANIFESTO = QStringLiteral("ManifestoUpDATE.TXT");
const QString NomeASSINATURA = QStringLiteral("ManifestoUpDATE.SIG");
// These three files name further files to fetch. The main loop over the manifest passes over them,
// because their contents have to be read after they arrive.
const QString ListaSCHEMAs = QStringLiteral("ListaSCHEMAs.TXT");
const QString ListaIBPTax = QStringLiteral("TabelaIBPTax.TXT");
const QString ListaMAIS = QStringLiteral("AtualizaMAIS.TXT");
const QString SecaoATUALIZACAO = QStringLiteral("ATUALIZACAO");
// 4 MiB, or 4194304 bytes. The manifest is what tells the sizes of the other files, so its own
// download needs a fixed limit.
constexpr qint64 TamanhoMANIFESTOmaximo = 4 * 1024 * 1024;
// Settings that must outlive a replaced settings file. Saved values are matched to these keys by
// position. VersaoMANIFESTO is among them, since without it the comparison with the installed
// version would have nothing to compare against.
const QStringList ChavesATUALIZACAO = {QStringLiteral("SiteHTTP"),     QStringLiteral("SiteFTP"),
                                       QStringLiteral("ChavePUBLICA"), QStringLiteral("CertificadoCA"),
                                       QStringLiteral("FTPsemTLS"),    QStringLiteral("VersaoMANIFESTO")};
const QString SeparadorSERVIDOR = QStringLiteral("\\==\\");
// The order matters: values are joined and split again by position, and the first key, DirDADOS,
// tells whether a server section is in use.
const QStringList ChavesSERVIDOR = {
    QStringLiteral("DirDADOS"),     QStringLiteral("AliasNAME"),     QStringLiteral("TipoARQUIVO"),
    QStringLiteral("MetodoACESSO"), QStringLiteral("SERVIDOR"),      QStringLiteral("USUARIO"),
    QStringLiteral("SENHA"),        QStringLiteral("AcessoTABELAS"), QStringLiteral("SOserver")};

// A file that cannot be opened reads as empty text, just like an empty file. Latin-1 maps each
// byte to one character, so no byte sequence is invalid.
QString lerTEXTO(const QString& Arquivo) {
  QFile f(Arquivo);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromLatin1(f.readAll());
}

}  // namespace

// Brings one manifest file into the base folder. True means the new file is in place, or that an
// existing one could stay. A name that is unsafe or not in the manifest goes to RecusadosUPDATE
// and is not retried; a failed download, check or rename goes to Falhas, which rUpDATE tries
// again. After a cancel it returns false and records nothing.
bool TfrmSaldrix::rBaixarARQUIVO(QStringList& Falhas, const QString& Nome, bool Sempre) {
  if (CANCEL) return false;
  const QString n = platform::normalisedPath(Nome);
  // From here on the manifest's own spelling is used, not the caller's: a request for
  // "schemas/a.xsd" is stored as "Schemas/a.xsd" if the manifest writes it so.
  const EntradaMANIFESTO* e = rSALDRIXnomeSEGURO(n) ? ManifestoUPDATE.entrada(n) : nullptr;
  if (!e) {
    if (!RecusadosUPDATE.contains(Nome)) RecusadosUPDATE.append(Nome);
    rMensagemMAIS(QStringLiteral("RECUSADO .. ") + Nome);
    return false;
  }
  const QString W = rPastaTRABALHO();
  // The suffix belongs to the address only: an entry "abc" with suffix ".EXE" is fetched as
  // "abc.EXE" and stored as "abc".
  const QString Endereco = SiteUPDATE + PastaSITE + e->Nome + e->Sufixo;
  rMensagemLOCAL(16, QStringLiteral("VERIFICANDO .. ") + Endereco);
  const QString Local = W + e->Nome;
  // One backup name serves all files, which works because they are handled one after another and
  // each leaves the name free.
  const QString Backup = W + QStringLiteral("COPIA.COPY.CPY");
  // For a file wanted only when missing, presence alone decides; its size and digest are not
  // compared here.
  if (!SobreESCREVER && !Sempre && QFileInfo::exists(Local)) {
    rUTILapagarFORCADO(Backup);
    return true;
  }
  // The temporary file lies beside its target, so the final rename stays within one folder. The
  // download gets two tries: the second call runs only when the first returns false.
  const QString Temporario = Local + QStringLiteral(".BAIXANDO");
  // The manifest gives the size: a site sending more is cut off there.
  bool ok = rUTILbaixarHTTP(Endereco, Temporario, e->Tamanho) || rUTILbaixarHTTP(Endereco, Temporario, e->Tamanho);
  if (ok && !rSALDRIXarquivoCONFERE(Temporario, *e)) {
    ok = false;
    rMensagemMAIS(QStringLiteral("CONTEÚDO  NÃO  CONFERE .. ") + e->Nome);
  }
  if (ok) {
    // The current file waits under the backup name until the new one is in place.
    rUTILapagarFORCADO(Backup);
    const bool Havia = QFileInfo::exists(Local);
    // Permissions are set while the file still has its temporary name, so it never appears under
    // the real name with other ones.
    if (Havia) QFile::setPermissions(Temporario, QFile::permissions(Local));
    // The settings file holds the servers' logins: its owner's only.
    if (e->Nome.compare(QStringLiteral("Rodavo2.INI"), Qt::CaseInsensitive) == 0)
      QFile::setPermissions(Temporario, QFile::ReadOwner | QFile::WriteOwner);
    // QFile::rename does not replace an existing file, so the current one has to move away first.
    // If that fails, the next rename is skipped and the current file stays where it was.
    if (Havia && !QFile::rename(Local, Backup)) ok = false;
    if (ok && !QFile::rename(Temporario, Local)) {
      ok = false;
      // The old file must be back before the backup name is deleted below, or a failed swap would
      // lose both.
      if (Havia) QFile::rename(Backup, Local);
    }
  }
  // After a successful swap this name no longer exists and the call does nothing; after a failure
  // it clears the rejected download.
  QFile::remove(Temporario);
  rUTILapagarFORCADO(Backup);
  if (!ok && !Falhas.contains(e->Nome)) Falhas.append(e->Nome);
  platform::pumpFor(0);
  return ok;
}

void TfrmSaldrix::rBaixarLOGO(QStringList& Falhas, const QString& Nome) {
  const QString n = platform::normalisedPath(Nome);
  const QFileInfo Atual(rPastaTRABALHO() + n);
  const QString Copia = Atual.absolutePath() + QStringLiteral("/COPIA/") + Atual.fileName();
  // The copy is made only while none exists, so later runs, and the second pass of the same run,
  // do not replace the customer's picture with one from the site. "Logos/a.bmp" is kept as
  // "Logos/COPIA/a.bmp". The name is checked here too, because the copying happens before
  // rBaixarARQUIVO makes its own check.
  if (rSALDRIXnomeSEGURO(n) && !QFileInfo::exists(Copia) && Atual.isFile())
    rUTILsubstituirARQUIVO(Atual.filePath(), Copia);
  rBaixarARQUIVO(Falhas, n, true);
}

void TfrmSaldrix::rBaixarLISTA(QStringList& Falhas, const QString& Lista, const QString& Pasta) {
  // A list absent from the manifest is simply passed over; asking rBaixarARQUIVO for it would
  // count it as refused and make the update fail.
  if (CANCEL || !ManifestoUPDATE.entrada(Lista)) return;
  if (!rBaixarARQUIVO(Falhas, Lista, true)) return;
  ArrayString Itens;
  rUTILsplitPV(rUTILsoCHARsVALIDOs(lerTEXTO(rPastaTRABALHO() + Lista)), Itens);
  // A list can only choose among manifest entries: each item goes through the same lookup, and one
  // that is not there ends in RecusadosUPDATE.
  for (const QString& Item : Itens)
    if (!Item.trimmed().isEmpty()) rBaixarARQUIVO(Falhas, Pasta + Item.trimmed(), true);
}

void TfrmSaldrix::rGuardarSERVIDORES(QStringList& Servidores) {
  // The empty item in front makes the index equal the section number: item 1 is SERVIDOR1.
  Servidores = {QString()};
  const QString INI = DirBASE + QStringLiteral("Rodavo2.INI");
  for (int n = 1; n <= 987; ++n) {
    const QString Secao = QStringLiteral("SERVIDOR%1").arg(n);
    QStringList Valores;
    for (const QString& Chave : ChavesSERVIDOR) {
      QString Valor;
      rUTILlerINI(INI, Secao, Chave, Valor);
      Valores.append(Valor);
    }
    // The first section without a DirDADOS ends the reading. With SERVIDOR1 and SERVIDOR2 filled
    // and SERVIDOR3 empty, the list has three items, counting the empty one in front.
    if (Valores.first().isEmpty()) break;
    Servidores.append(Valores.join(SeparadorSERVIDOR));
  }
}

void TfrmSaldrix::rRestaurarSERVIDORES(const QStringList& Servidores) {
  for (int n = 1; n < Servidores.size(); ++n) {
    // split keeps empty parts, so each value returns to the key it was read from even when its
    // neighbours are empty.
    const QStringList Partes = Servidores[n].split(SeparadorSERVIDOR);
    bool Vazias = true;
    for (const QString& p : Partes) Vazias = Vazias && p.isEmpty();
    if (Partes.size() < 4 || Vazias) break;
    for (int k = 0; k < ChavesSERVIDOR.size(); ++k)
      rUTILgravarINIsistema(QStringLiteral("SERVIDOR%1").arg(n), ChavesSERVIDOR[k], Partes.value(k));
  }
}

// One pass over the whole manifest. Entries come first, each by its mode, then the fixed settings,
// then the two lists with the files they name. rUpDATE calls it twice.
void TfrmSaldrix::rBaixarARQUIVOsSISTEMA(QStringList& Falhas) {
  if (CANCEL) return;
  const QString W = rPastaTRABALHO();
  if (!QFileInfo::exists(W + QStringLiteral("VersaoATUAL.TXT")) && !rSALDRIXsiteFTP().isEmpty()) {
    QString Texto;
    rUTILlerFTPtexto1(QStringLiteral("/web/Downloads/UpDATE/"), QStringLiteral("VersaoATUAL.TXT"),
                      W + QStringLiteral("VersaoATUAL.TXT"), Texto);
  }
  // New builds left by an earlier run are fetched again.
  for (const char* Programa : {"Kovamar", "Saldrix"}) {
    const QString L = rUTILnomeLINUX(QString::fromLatin1(Programa));
    rUTILapagarFORCADO(W + L + QStringLiteral(".MI"));
    rUTILapagarFORCADO(W + L + QStringLiteral(".MI.ZIP"));
  }
  for (const EntradaMANIFESTO& e : ManifestoUPDATE.Entradas) {
    if (CANCEL) return;
    if (e.Nome.compare(ListaSCHEMAs, Qt::CaseInsensitive) == 0 ||
        e.Nome.compare(ListaIBPTax, Qt::CaseInsensitive) == 0 || e.Nome.compare(ListaMAIS, Qt::CaseInsensitive) == 0)
      continue;
    if (e.Nome.compare(QStringLiteral("Rodavo2.INI"), Qt::CaseInsensitive) == 0) {
      // A fresh settings file keeps the servers and the update's own settings.
      QStringList Servidores;
      QStringList Atualizacao;
      // Without overwriting, an existing settings file is left alone by the call below, so there
      // is nothing to save.
      if (SobreESCREVER) {
        rGuardarSERVIDORES(Servidores);
        for (const QString& Chave : ChavesATUALIZACAO) {
          QString Valor;
          rUTILlerINIsistema(SecaoATUALIZACAO, Chave, Valor);
          Atualizacao.append(Valor);
        }
      }
      rBaixarARQUIVO(Falhas, e.Nome, false);
      // Done whether or not the download worked: after a failure the old file is still there and
      // gets its own values again. Update settings that were empty are not written, so a new
      // file's values stand for them.
      if (SobreESCREVER) {
        rRestaurarSERVIDORES(Servidores);
        for (int k = 0; k < ChavesATUALIZACAO.size(); ++k)
          if (!Atualizacao[k].isEmpty()) rUTILgravarINIsistema(SecaoATUALIZACAO, ChavesATUALIZACAO[k], Atualizacao[k]);
      }
      continue;
    }
    // The false of SeFALTAR is overruled by SobreESCREVER inside rBaixarARQUIVO. Lista does
    // nothing here, since such a file is fetched only when a list names it.
    switch (e.modo) {
    case EntradaMANIFESTO::SeFALTAR: rBaixarARQUIVO(Falhas, e.Nome, false); break;
    case EntradaMANIFESTO::Sempre: rBaixarARQUIVO(Falhas, e.Nome, true); break;
    case EntradaMANIFESTO::Logo: rBaixarLOGO(Falhas, e.Nome); break;
    case EntradaMANIFESTO::Lista: break;
    }
  }
  // Written after the loop, so that a settings file fetched in it receives these values too.
  rUTILgravarINIsistema(QStringLiteral("SERVIDOR0"), QStringLiteral("MetodoACESSO"), QStringLiteral("DATAaccess"));
  rUTILgravarINIsistema(QStringLiteral("SERVIDOR0"), QStringLiteral("TipoARQUIVO"), QStringLiteral("ClientDATAset"));
  rBaixarLISTA(Falhas, ListaSCHEMAs, QStringLiteral("Schemas/"));
  rBaixarLISTA(Falhas, ListaIBPTax, QStringLiteral("TabelaIBPTax/"));
}

// Puts a downloaded build, left beside the program as ".MI" or ".MI.ZIP", in the program's place.
// The previous program remains as ".COPY" after a successful swap by rename.
void TfrmSaldrix::rTrocarEXE(const QString& X) {
  const QString L = rUTILnomeLINUX(X);
  if (L.isEmpty()) return;
  const QString W = rPastaTRABALHO();
  const QString Atual = W + L;
  const QString Copia = Atual + QStringLiteral(".COPY");
  const auto executavel = [](const QString& Arquivo) {
    // Adds to the permissions already there; without the execute bits the new program could not be
    // started.
    QFile::setPermissions(Arquivo, QFile::permissions(Arquivo) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther |
                                       QFile::ReadOwner | QFile::WriteOwner);
  };
  if (QFileInfo::exists(Atual + QStringLiteral(".MI"))) {
    // An older copy would make the rename below fail, as QFile::rename does not overwrite.
    rUTILapagarFORCADO(Copia);
    if (QFileInfo::exists(Atual) && QFile::rename(Atual, Copia)) {
      // If the new build cannot take the name, the old program gets it back, so the installation
      // is not left without one.
      if (QFile::rename(Atual + QStringLiteral(".MI"), Atual))
        executavel(Atual);
      else
        QFile::rename(Copia, Atual);
    } else if (!QFileInfo::exists(Atual)) {
      if (QFile::rename(Atual + QStringLiteral(".MI"), Atual)) executavel(Atual);
    }
  }
  // Comes after the plain ".MI", so the packed build has the last word when both are present.
  if (QFileInfo::exists(Atual + QStringLiteral(".MI.ZIP")) &&
      rZIPdescompactar(Atual + QStringLiteral(".MI.ZIP"), Atual))
    executavel(Atual);
}

// Runs the whole job: check site and key, fetch and verify the manifest, refuse an older one, make
// two passes over the files, retry what failed, then swap the programs. Nothing from the manifest
// is used before its signature is verified. True needs a run to the end with no failed and no
// refused name.
bool TfrmSaldrix::rUpDATE(bool Forcar) {
  SobreESCREVER = Forcar;
  ExecutouUPDATE = false;
  FalhasUPDATE.clear();
  RecusadosUPDATE.clear();
  rGetDirEXE(QStringLiteral("Kovamar.EXE"));
  SiteUPDATE = rSALDRIXsiteHTTP();
  const QByteArray Chave = rSALDRIXchavePUBLICA();
  if (!SiteUPDATE.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    rMensagemLOCAL(16, QStringLiteral("O  SITE  DE  ATUALIZAÇÃO ( https ) NÃO  ESTÁ  CONFIGURADO"));
    return false;
  }
  if (Chave.size() != 32) {
    rMensagemLOCAL(16, QStringLiteral("A  CHAVE  PÚBLICA  DA  ATUALIZAÇÃO  NÃO  ESTÁ  CONFIGURADA"));
    return false;
  }
  // Manifest and signature stay outside the installation, and the folder is deleted when this
  // method returns.
  QTemporaryDir Temp;
  const QString ArqMANIFESTO = Temp.filePath(NomeMANIFESTO);
  const QString ArqASSINATURA = Temp.filePath(NomeASSINATURA);
  rMensagemLOCAL(16, QStringLiteral("VERIFICANDO .. ") + SiteUPDATE + PastaSITE + NomeMANIFESTO);
  QByteArray Dados;
  QByteArray Assinatura;
  // Both downloads must succeed, or Dados stays empty and the check below refuses. 4096 bytes is
  // ample for the signature: 64 bytes make 88 base64 characters.
  if (rUTILbaixarHTTP(SiteUPDATE + PastaSITE + NomeMANIFESTO, ArqMANIFESTO, TamanhoMANIFESTOmaximo) &&
      rUTILbaixarHTTP(SiteUPDATE + PastaSITE + NomeASSINATURA, ArqASSINATURA, 4096)) {
    QFile m(ArqMANIFESTO), a(ArqASSINATURA);
    if (m.open(QIODevice::ReadOnly)) Dados = m.readAll();
    if (a.open(QIODevice::ReadOnly)) Assinatura = a.readAll();
  }
  if (Dados.isEmpty() || !rSALDRIXassinaturaCONFERE(Dados, Assinatura, Chave)) {
    rMensagemLOCAL(16,
                   QStringLiteral("O  MANIFESTO  DA  ATUALIZAÇÃO  NÃO  PODE  SER  VERIFICADO .. NADA  FOI  INSTALADO"));
    return false;
  }
  ManifestoUPDATE = rSALDRIXlerMANIFESTO(Dados);
  // Even one refused manifest line makes the result false and keeps the version from being
  // recorded, although the good entries are still installed.
  RecusadosUPDATE = ManifestoUPDATE.Recusadas;
  QString Instalada;
  rUTILlerINIsistema(SecaoATUALIZACAO, QStringLiteral("VersaoMANIFESTO"), Instalada);
  // An equal version passes, so an installation can be repeated. With "3.2" installed, "3.10"
  // passes and "3.1" is refused; a manifest without a version counts as 0 and is refused once a
  // version above 0 is recorded.
  if (!Instalada.trimmed().isEmpty() && rSALDRIXcompararVERSOES(ManifestoUPDATE.Versao, Instalada) < 0) {
    rMensagemLOCAL(16, QStringLiteral("O  MANIFESTO  DA  ATUALIZAÇÃO  É  MAIS  ANTIGO  QUE  O  INSTALADO ( ") +
                           Instalada.trimmed() + QStringLiteral(" ) .. NADA  FOI  INSTALADO"));
    ManifestoUPDATE = Manifesto();
    return false;
  }

  QStringList Falhas;
  for (int Vez = 0; Vez < 2; ++Vez) {
    // Only the second pass's failures remain, so a file that failed once and then arrived is not
    // reported. Files wanted only when missing are fetched again only if overwriting is on.
    Falhas.clear();
    rBaixarARQUIVOsSISTEMA(Falhas);
  }
  if (!CANCEL) {
    QFont Fonte = mMENSAGEM->font();
    Fonte.setPointSize(16);
    mMENSAGEM->setFont(Fonte);
    const QString W = rPastaTRABALHO();
    rApagarCACHEs();
    // Each failure is tried once more in its own mode, so that a file kept only
    // because its new copy failed stays on the list.
    for (const QString& Nome : Falhas) {
      const EntradaMANIFESTO* e = ManifestoUPDATE.entrada(Nome);
      rBaixarARQUIVO(FalhasUPDATE, Nome, e && e->modo != EntradaMANIFESTO::SeFALTAR);
    }
    if (ManifestoUPDATE.entrada(ListaMAIS) && rBaixarARQUIVO(FalhasUPDATE, ListaMAIS, true)) {
      const QStringList Pecas = lerTEXTO(W + ListaMAIS).split(QStringLiteral("=-="));
      // The text before the first "=-=" is no name: "x=-=a.txt=-=b.txt" gives three pieces, and
      // the loop starts with the second.
      for (int i = 1; i < Pecas.size(); ++i) {
        const QString Nome = rUTILtrocarCHARs(Pecas[i], QStringLiteral("./\\_-"));
        if (!Nome.isEmpty()) rBaixarARQUIVO(FalhasUPDATE, Nome, true);
      }
    }
    // The programs are swapped after all downloads, since the new builds arrive among them.
    rTrocarEXE(QStringLiteral("Kovamar"));
    // The Windows system folder, its libraries and their installing batch file do not
    // exist here.
    rTrocarEXE(QStringLiteral("Saldrix"));
    // Means that the job reached its end, not that each file succeeded; sbUpDATEClick relies on it
    // to decide whether a repair may follow.
    ExecutouUPDATE = !CANCEL;
    // The version installed whole is the oldest one taken from now on.
    if (ExecutouUPDATE && FalhasUPDATE.isEmpty() && RecusadosUPDATE.isEmpty() && !ManifestoUPDATE.Versao.isEmpty() &&
        rSALDRIXcompararVERSOES(ManifestoUPDATE.Versao, Instalada) > 0)
      rUTILgravarINIsistema(SecaoATUALIZACAO, QStringLiteral("VersaoMANIFESTO"), ManifestoUPDATE.Versao);
  }
  // Replaces the progress lines with the instructions. sbUpDATEClick adds its lists of failed and
  // refused names afterwards, so they stay visible.
  rMensagemLOCAL(10, MENSAGEM);
  return ExecutouUPDATE && FalhasUPDATE.isEmpty() && RecusadosUPDATE.isEmpty();
}

void TfrmSaldrix::sbUpDATEClick() {
  if (AutoCORRIGIR) return;
  if (!rSenhaCONFERE()) return;
  CANCEL = false;
  bool ok = false;
  // An exception counts as a failed update, and the memo gets its instructions back because
  // rUpDATE did not reach its last lines.
  try {
    ok = rUpDATE(cbFORCAR->isChecked());
  } catch (...) {
    ok = false;
    rMensagemLOCAL(10, MENSAGEM);
  }
  if (!FalhasUPDATE.isEmpty()) {
    rMensagemMAIS(QString());
    rMensagemMAIS(QStringLiteral("ARQUIVOS  NÃO  ATUALIZADOS:"));
    for (const QString& n : FalhasUPDATE) rMensagemMAIS(QStringLiteral("  ") + n);
  }
  if (!RecusadosUPDATE.isEmpty()) {
    rMensagemMAIS(QString());
    rMensagemMAIS(QStringLiteral("ARQUIVOS  RECUSADOS:"));
    for (const QString& n : RecusadosUPDATE) rMensagemMAIS(QStringLiteral("  ") + n);
  }
  if (!CANCEL) {
    if (ok) {
      rMenBIGaviso(QStringLiteral("SISTEMA  ATUALIZADO  COM  SUCESSO"));
    } else {
      rMenBIGaviso(QStringLiteral("HOUVE  FALHAS  NA  ATUALIZAÇÃO  DO  SISTEMA .. VEJA  A  LISTA  NA  TELA"));
      // Only a run started from the command line reports failure through its exit code; with the
      // buttons the user sees the box.
      if (Argumentos.value(0) == QLatin1String("ATUALIZAR")) rSALDRIXsetCodigoSAIDA(1);
    }
  }
  // A run with some failed files still goes on to the repair, while a cancelled one or one whose
  // manifest was refused stops here.
  if (!ExecutouUPDATE) return;
  // A database on this machine is repaired and its structure updated by a second,
  // unattended copy of the utility; the password goes in its environment.
  QString Servidor;
  rUTILlerINIsistema(QStringLiteral("SERVIDOR1"), QStringLiteral("SERVIDOR"), Servidor);
  if (!Servidor.trimmed().isEmpty()) return;
  const QString Programa = rUTILarquivoPROGRAMA(QStringLiteral("Saldrix.EXE"));
  if (Programa.isEmpty()) return;
  platform::ProcessRun Run;
  Run.program = Programa;
  Run.arguments = {QStringLiteral("CORRIGIR")};
  Run.folder = DirBASE;
  Run.environment.insert(QString::fromLatin1(SALDRIXsenhaAMBIENTE), dSENHA->ME->text());
  platform::startDetached(Run);
}
