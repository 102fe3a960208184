/*
 * Runs the local and the online data copy from one modal form. Both start with the same network
 * question, and once confirmed they set the counters, make a database backup and report progress
 * in the status memo and the bar. The local copy then adds whole folders next to the backup. The
 * online copy zips the backup into numbered volumes, connects, deletes the previous set of that
 * name and uploads the new one. All of it runs inside the click handlers, so the window is
 * repainted by hand, and each early exit after the start has to hide the bar again.
 */
#include "screens/tfrmcopiasys.h"

#include "app/volumeszip.h"
#include "core/arquivos/arquivos.h"
#include "core/arquivos/backup.h"
#include "ui/caixas/boxes.h"
#include "core/arquivos/inifiles.h"
#include "core/sistema/programas.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/formulario.h"
#include "entry/tquepasta.h"
#include "entry/tme.h"
#include "platform/paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Everything a local copy writes goes below this folder of the destination. The final "/" is
// needed because file and folder names are appended directly.
const QString PastaCOPIAlocal = QStringLiteral("copiaTalvory/");

// Takes the name from the same function that names the volumes on disk and drops the folder, so
// deleting and uploading on the server use the names the zip step produced.
QString nomeVOLUME(const QString& Base, qint32 n) { return QFileInfo(rNomeVOLUMEzip(QString(), Base, n)).fileName(); }

// A folder the system's Windows layout puts at the root of the program's drive
// ("C:\NFe\"): here beside the program folder, as the program folder stands for the
// product's folder of that drive.
QString pastaNAraiz(const QString& Nome) {
  // With DirSYS "/opt/prog/", going one folder up gives "/opt/", so "NFe" becomes "/opt/NFe/" and
  // an empty name gives "/opt/" itself.
  QDir d(DirSYS);
  d.cdUp();
  const QString Raiz = platform::withSlash(d.absolutePath());
  return Nome.isEmpty() ? Raiz : Raiz + Nome + QLatin1Char('/');
}

// Whether Dentro is the folder Pasta or lies inside it.
bool dentroDE(const QString& Dentro, const QString& Pasta) {
  // Both paths get a final "/" before the comparison, otherwise "/opt/prog2" would count as lying
  // inside "/opt/prog". The test compares text only, after "." and ".." are resolved, so neither
  // folder has to exist.
  const QString a = platform::withSlash(QDir::cleanPath(QFileInfo(Dentro).absoluteFilePath()));
  const QString b = platform::withSlash(QDir::cleanPath(QFileInfo(Pasta).absoluteFilePath()));
  return a.startsWith(b);
}

}  // namespace

QString rBaseVOLUMEsCOPIA(const QString& CNPJcpf, const QDate& Data) {
  // The closing "-" separates the weekday from the volume number that is added later.
  return QStringLiteral("cnpj") + rUTILsoNUMEROs(CNPJcpf) + QLatin1Char('.') + rDiaSEMANAcopia(Data) + QLatin1Char('-');
}

QString rPastaFTPcopia(const QString& CNPJcpf) {
  // Reduces the number to digits just as the volume names do, so punctuation in the typed CNPJ
  // cannot lead to a second folder for the same company.
  return QStringLiteral("/web/Downloads/CLIENTEs/cnpj") + rUTILsoNUMEROs(CNPJcpf);
}

bool rConectFTP(platform::FtpSession& Sessao, const QString& PastaFTP, QString* Erro) {
  // Drops a connection the session may still hold, so the login below starts from a known state.
  Sessao.disconnect();
  const platform::FtpResult r = Sessao.connect();
  if (!r.ok) {
    if (Erro) *Erro = r.error;
    return false;
  }
  // The result is not tested, because a folder left by an earlier copy may be refused as existing
  // and still be usable.
  if (!PastaFTP.trimmed().isEmpty()) Sessao.makeFolder(PastaFTP);
  return true;
}

// Clears the old set before a new one is sent. If last week's copy had five volumes and today's
// has three, 004 and 005 would otherwise stay behind and mix with the new set.
void rDeleteFTPfiles(platform::FtpSession& Sessao, const QString& PastaFTP, const QString& FileFTP) {
  for (qint32 n = 1; n <= MaxVOLUMEsZIP; ++n)
    if (!Sessao.remove(PastaFTP, nomeVOLUME(FileFTP, n)).ok) break;
}

// Misses are added up over the whole run and are not reset by a volume that is found. With volumes
// 1 to 3 on disk, numbers 4 to 7 are the four misses and the loop ends after 7. With only 1 and 3
// on disk, 2, 4, 5 and 6 are the misses.
EnvioVOLUMEs rEnviarVOLUMEs(platform::FtpSession& Sessao, const QString& Pasta, const QString& Base,
                            const QString& PastaFTP, const std::function<void()>& Antes,
                            const std::function<void()>& AoENVIAR) {
  EnvioVOLUMEs r;
  qint32 Faltas = 0;
  for (qint32 n = 1; n <= MaxVOLUMEsZIP && Faltas < 4; ++n) {
    // Runs for missing numbers too, so the caller's progress moves on even where nothing is sent.
    if (Antes) Antes();
    const QString Local = rNomeVOLUMEzip(Pasta, Base, n);
    if (!QFileInfo::exists(Local)) {
      ++Faltas;
      continue;
    }
    if (AoENVIAR) AoENVIAR();
    // A failed upload is recorded and the loop goes on to the next volume. A missing file enters
    // neither list, so a send that found nothing returns both lists empty.
    const QString Nome = nomeVOLUME(Base, n);
    (Sessao.upload(PastaFTP, Nome, Local).ok ? r.Enviados : r.Falhos) << Nome;
  }
  return r;
}

// Most entries leave the geometry out because the constructor puts the controls into layouts. The
// group box has no member to be stored in, which is why the constructor reaches it through its
// child qpDESTINO.
FormularioDECLARADO TfrmCopiaSYS::rControles() {
  return {
      {&TfrmCopiaSYS::sbCopiaOnLINE, "QPushButton", "sbCopiaOnLINE", {}, {{"text", "  Copiar  OnLINE"}}},
      {&TfrmCopiaSYS::bbCANCELAR, "QPushButton", "bbCANCELAR", {}, {{"text", "  Cancelar  /  continuar"}}},
      {&TfrmCopiaSYS::lbTEMPO,
       "QLabel",
       "lbTEMPO",
       {},
       {{"text", "Tempo  aproximado  para  fazer  a  copia ( 9 minutos ) "}}},
      {&TfrmCopiaSYS::mEXPLICACAO,
       "QPlainTextEdit",
       "mEXPLICACAO",
       {},
       {{"readOnly", true},
        {"plainText",
         "As  copias  dos  dados  podem  ficar  guardadas  no  site  Talvory.\n"
         "Recomendamos  fazer  pelo  menos  uma  copia  por  dia.\n"
         "\n"
         "Uma  copia  local  em  um  PenDriver  ou  HD  externo  tambem  copia  as  pastas  "
         "\"Quintara\"  e  \"NFe\"  ou  \"NFCe\"."}}},
      {{},
       "QGroupBox",
       "gbLOCAL",
       {},
       {{"title", "Para  fazer  uma  copia  local  em  um  HD  ou  PenDriver  selecione  uma  pasta  ou  disco"}}},
      // A missing destination may be created; the copy creates what it needs anyway.
      {&TfrmCopiaSYS::qpDESTINO,
       "TQuePASTA",
       "qpDESTINO",
       {"gbLOCAL"},
       {{"InfoDIGITE", "Pasta  ou  unidade  de  destino;DESTINO;C;44;0;"},
        {"PastaEXISTs", false},
        {"PastaCREATE", true}}},
      {&TfrmCopiaSYS::sbCopiaLOCAL, "QPushButton", "sbCopiaLOCAL", {"gbLOCAL"}, {{"text", "  Copia  LOCAL"}}},
      {&TfrmCopiaSYS::pbOnLINE,
       "QProgressBar",
       "pbOnLINE",
       {},
       {{"minimum", 1}, {"maximum", 33}, {"value", 1}, {"visible", false}}},
      {&TfrmCopiaSYS::mSTATUS, "QPlainTextEdit", "mSTATUS", {}, {{"readOnly", true}}},
      {&TfrmCopiaSYS::pnPROPAGANDA,
       "QLabel",
       "pnPROPAGANDA",
       {},
       {{"text", "Talvory  ..  Sistema  de  Gerenciamento  Empresárial"},
        {"alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignCenter))},
        {"frameShape", QVariant::fromValue(QFrame::Panel)}}},
  };
}

TfrmCopiaSYS::TfrmCopiaSYS(QWidget* Pai) : QDialog(Pai) {
  setObjectName(QStringLiteral("frmCopiaSYS"));
  setWindowTitle(QStringLiteral("Criar  uma  copia  OnLINE  da  base  de  dados"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // The control members are null until this call has built them, so everything below depends on
  // it.
  rMontarFORMULARIO(this, rControles());

  // Keeps the path in the letter case typed, since folder names may differ by case alone.
  qpDESTINO->ME->CharCase = TME::ecNormal;
  qpDESTINO->ME->ClearVALUE = pastaNAraiz(QString());
  qpDESTINO->ME->setText(qpDESTINO->ME->ClearVALUE);
  // Fixes the entry at the size it was built with, so the layout it joins below cannot stretch or
  // squeeze it.
  qpDESTINO->setFixedSize(qpDESTINO->size());
  QWidget* gbLOCAL = qpDESTINO->parentWidget();

  for (QPushButton* b : {sbCopiaOnLINE, bbCANCELAR, sbCopiaLOCAL}) {
    b->setMinimumHeight(34);
    b->setMinimumWidth(b->sizeHint().width() + 24);
  }
  auto* Local = new QHBoxLayout(gbLOCAL);
  Local->addWidget(qpDESTINO);
  Local->addWidget(sbCopiaLOCAL, 0, Qt::AlignBottom);
  Local->addStretch();
  auto* Botoes = new QHBoxLayout;
  Botoes->addWidget(sbCopiaOnLINE);
  Botoes->addWidget(lbTEMPO, 1);
  Botoes->addWidget(bbCANCELAR);
  auto* Meio = new QHBoxLayout;
  Meio->addWidget(mEXPLICACAO, 2);
  Meio->addWidget(mSTATUS, 1);
  auto* Tudo = new QVBoxLayout(this);
  Tudo->addLayout(Botoes);
  Tudo->addLayout(Meio, 1);
  Tudo->addWidget(gbLOCAL);
  Tudo->addWidget(pbOnLINE);
  Tudo->addWidget(pnPROPAGANDA);
  resize(760, 420);

  connect(sbCopiaOnLINE, &QPushButton::clicked, this, &TfrmCopiaSYS::sbCopiaOnLINEClick);
  connect(sbCopiaLOCAL, &QPushButton::clicked, this, &TfrmCopiaSYS::sbCopiaLOCALClick);
  connect(bbCANCELAR, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmCopiaSYS::rDESTINO() const {
  return platform::withSlash(platform::normalisedPath(qpDESTINO->ME->text().trimmed()));
}

// Rewrites the whole memo on each call from INICIO, QtdFILEs and FIM. The repaint calls draw at
// once, because the copy does not return to the event loop while it runs.
void TfrmCopiaSYS::rMemoSTATUS() {
  QStringList Linhas{QStringLiteral("Inicio  as"),
                     INICIO.time().toString(QStringLiteral("HH:mm:ss")),
                     QString(),
                     QString::number(QtdFILEs) + QStringLiteral(" arquivos"),
                     QStringLiteral("copiados"),
                     QString()};
  if (FIM.isValid()) Linhas << QStringLiteral("Fim  as") << FIM.time().toString(QStringLiteral("HH:mm:ss"));
  mSTATUS->setPlainText(Linhas.join(QLatin1Char('\n')));
  mSTATUS->repaint();
  repaint();
}

bool TfrmCopiaSYS::rInicioCOPIA() {
  QString Servidor;
  // A host name in this key is taken as a sign that the data is on another machine. The user may
  // then stop, since the copy should be made where the data is.
  rUTILlerINI(rUTILarquivoINIsistema(), QStringLiteral("SERVIDOR1"), QStringLiteral("SERVIDOR"), Servidor);
  if (!Servidor.trimmed().isEmpty() &&
      !rMenBIG3simNAO({QStringLiteral("O  SISTEMA  ESTA  EM  REDE"),
                       QStringLiteral("A  COPIA  DEVE  SER  FEITA  ONDE  OS  DADOS  ESTÃO"), QString(),
                       QStringLiteral("EXEMPLO - NO  SERVIDOR"), QString(), QStringLiteral("DESEJA  CONTINUAR ?")},
                      0))
    return false;
  if (ServidoresSYS.size() > 2)
    rMenBIGaviso(QStringLiteral("ERRO ... NÃO  FOI  POSSIVEL  COPIAR ... ENTRE  EM  CONTATO  COM  A  ASSISTÊNCIA"));
  return true;
}

void TfrmCopiaSYS::rComecarCOPIA(qint32 Arquivos) {
  QtdFILEs = Arquivos;
  INICIO = QDateTime::currentDateTime();
  // The form is reused, so the end time of an earlier copy has to be made invalid here or the memo
  // would show it during the new one.
  FIM = QDateTime();
  rMemoSTATUS();
  pbOnLINE->setValue(3);
  pbOnLINE->show();
}

void TfrmCopiaSYS::rFimCOPIA() {
  pbOnLINE->hide();
  // Back to the minimum, so a later copy does not start from the last position of this one.
  pbOnLINE->setValue(1);
}

void TfrmCopiaSYS::sbCopiaLOCALClick() {
  if (!rInicioCOPIA()) return;
  const QString Destino = rDESTINO();
  if (!rMenBIGsimNAO(QStringLiteral("Deseja  criar  uma  copia  local  dos  dados  na  pasta ") + Destino)) {
    rFimCOPIA();
    return;
  }
  rComecarCOPIA(21);

  const QString Alvo = Destino + PastaCOPIAlocal;
  // The folder is made before the backup call, which receives it as its destination.
  rUTILcriarPASTAs(Alvo);
  QString Copia;
  rUTILcopiarBANCO(Alvo, Copia);
  // Success needs both a returned file name and the file itself on disk.
  bool Tudo = !Copia.isEmpty() && QFileInfo::exists(Copia);
  // The program folder and the fiscal-document folders. A folder that holds the
  // target is not copied: the copy would copy itself without end.
  const QList<QPair<QString, QString>> Pastas{{platform::withSlash(DirSYS), QStringLiteral("Quintara/")},
                                              {pastaNAraiz(QStringLiteral("NFe")), QStringLiteral("NFe/")},
                                              {pastaNAraiz(QStringLiteral("NFCe")), QStringLiteral("NFCe/")}};
  for (const auto& [Origem, Nome] : Pastas) {
    // A missing folder is skipped without counting as a failure, so a company that has only one of
    // the two fiscal folders still gets a complete copy.
    if (!rUTILpastaEXISTE(Origem)) continue;
    // With the program in "/opt/prog/" and the destination "/opt/", the target
    // "/opt/copiaTalvory/" is outside and the program folder is copied. With the destination
    // "/opt/prog/bak/" it is skipped, the other folders still go, and the final message reports an
    // incomplete copy.
    if (dentroDE(Alvo, Origem)) {
      Tudo = false;
      continue;
    }
    // The bar starts at 3 and gains 3 for each folder copied, so three folders take it to 12. The
    // limit keeps it within range if folders are added.
    pbOnLINE->setValue(qMin(pbOnLINE->value() + 3, pbOnLINE->maximum()));
    rUTILcopiarPASTA(Origem, QStringLiteral("*.*"), Alvo + Nome);
  }
  FIM = QDateTime::currentDateTime();
  rMemoSTATUS();
  rFimCOPIA();
  if (!Tudo)
    rMenBIGaviso(QStringLiteral("ERRO ... NÃO  FOI  POSSIVEL  COPIAR  TODOS  OS  DADOS"));
  else
    rMenBIGaviso(QStringLiteral("A  copia  dos  dados  foi  criada  com  sucesso .."));
}

void TfrmCopiaSYS::sbCopiaOnLINEClick() {
  // Tested before any question is asked, because both the server folder and the volume names are
  // built from these digits.
  if (!rUTILnotEMPTY(CNPJcpf)) {
    rMenBIGaviso(CopiaONLINEsemCNPJsys);
    return;
  }
  if (!rInicioCOPIA()) return;
  if (!rMenBIGsimNAO(QStringLiteral("Deseja  criar  uma  copia  OnLINE  dos  dados  no  site / servidor  Talvory ")))
    return;
  platform::FtpAccount Conta;
  if (!rUTILcontaFTPcopia(Conta)) {
    rMenBIGaviso(CopiaONLINEnaoCONFIGURADAsys);
    return;
  }
  rComecarCOPIA(1);

  QString Copia;
  rUTILcopiarBANCOpadrao(Copia);
  if (Copia.isEmpty() || !QFileInfo::exists(Copia)) {
    rFimCOPIA();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  COPIAR  OS  DADOS"));
    return;
  }
  // A value of 0 or less skips the pause.
  if (PausaANTESdoZIP > 0) rUTILpausa(PausaANTESdoZIP);
  // Built once and used for zipping, deleting and sending, so a copy that runs past midnight does
  // not change its weekday halfway.
  const QString Base = rBaseVOLUMEsCOPIA(CNPJcpf, QDate::currentDate());
  const QString PastaLOCAL = QFileInfo(Copia).absolutePath();
  // Zipping comes before connecting and deleting, so a failure up to this point leaves the copy
  // already on the server untouched.
  if (!rZipVOLUMEs(Copia, Base, PastaLOCAL, KBvolumeCOPIA)) {
    rFimCOPIA();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  COMPACTAR  OS  DADOS"));
    return;
  }

  pbOnLINE->setValue(9);
  const QString PastaFTP = rPastaFTPcopia(CNPJcpf);
  platform::FtpSession Sessao(Conta);
  QString Erro;
  if (!rConectFTP(Sessao, PastaFTP, &Erro)) {
    rFimCOPIA();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  CONECTAR  AO  SERVIDOR  DE  COPIAS .. ") + Erro);
    return;
  }
  rDeleteFTPfiles(Sessao, PastaFTP, Base);

  pbOnLINE->setValue(12);
  // The bar goes from 12 up by one for each number tried: three volumes mean seven tries and 19,
  // and the limit stops it at 33. QtdFILEs starts at 1 and grows by one for each volume found, so
  // the same run ends at 4.
  const EnvioVOLUMEs Envio = rEnviarVOLUMEs(
      Sessao, PastaLOCAL, Base, PastaFTP,
      [this] {
        rMemoSTATUS();
        pbOnLINE->setValue(qMin(pbOnLINE->value() + 1, pbOnLINE->maximum()));
      },
      [this] { ++QtdFILEs; });
  Sessao.disconnect();
  FIM = QDateTime::currentDateTime();
  rMemoSTATUS();
  pbOnLINE->setValue(pbOnLINE->maximum());
  rFimCOPIA();
  // Two cases fail: some volume was refused, and then the names are listed, or nothing was found
  // to send, and then the message speaks of the files in general.
  if (!Envio.Falhos.isEmpty() || Envio.Enviados.isEmpty())
    rMenBIGaviso(QStringLiteral("ERRO ... NÃO  FOI  POSSIVEL  ENVIAR  ") +
                 (Envio.Falhos.isEmpty() ? QStringLiteral("OS  ARQUIVOS") : Envio.Falhos.join(QStringLiteral(", "))));
  else
    rMenBIGaviso(QStringLiteral("A  copia  dos  dados  foi  criada  com  sucesso .."));
}

bool rShowCopiaSYS(const QString& cnpj) {
  const QString Digitos = rUTILsoNUMEROs(cnpj);
  if (!frmCopiaSYS) frmCopiaSYS = new TfrmCopiaSYS;
  // Set on each call because the form is kept between calls and would otherwise still hold the
  // previous company's digits.
  frmCopiaSYS->CNPJcpf = rUTILnotEMPTY(Digitos) ? Digitos : QString();
  // A destination that no longer exists, such as a removed drive, is cleared so the user has to
  // choose again.
  if (!rUTILpastaEXISTE(frmCopiaSYS->rDESTINO())) frmCopiaSYS->qpDESTINO->ME->clear();
  frmCopiaSYS->exec();
  // True means the form was shown; it does not tell whether a copy was made.
  return true;
}
