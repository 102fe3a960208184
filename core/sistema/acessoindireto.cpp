/*
 * Hands each data-changing statement to the writer programs as a uniquely named file in
 * DirTEXTOsys, followed by a short notice. rUTILgravarSQLindireto drives the work: it may first
 * restart the writers, then writes the file, and sends notices only once the file is seen on disk.
 * The use counts and the time of the last check live in frmUTIL, so without that form there is
 * neither a timed start nor a limit on notices.
 */
#include "core/sistema/acessoindireto.h"

#include "core/mensagens/caixas.h"
#include "core/datas/datastexto.h"
#include "core/estado/deferred.h"
#include "core/arquivos/inifiles.h"
#include "core/sistema/programas.h"
#include "core/sistema/programasnomes.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/texttools.h"
#include "platform/endpoint.h"
#include "platform/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cmath>

namespace {

// How long a writer may take to handle a notice before it counts as not answering.
constexpr int EsperaGRAVADORms = 5000;

// The order must match the indexes of usoDE, because the notice loop uses one index for both the
// name and its count.
const QString* const Gravadores[] = {&GravadorCROVATH, &GravadorOSTAVIN, &GravadorTARVOSK};

// Null while frmUTIL does not exist; the caller then counts in a throwaway variable. Every index
// other than 0 and 1 gives Tarvosk.
qint32* usoDE(qint32 i) {
  if (!frmUTIL) return nullptr;
  switch (i) {
  case 0: return &frmUTIL->Crovath;
  case 1: return &frmUTIL->Ostavin;
  default: return &frmUTIL->Tarvosk;
  }
}

// The text folder, created when missing and kept private to the user: the command
// files hold the data being written.
bool prepararPASTA(const QString& pasta) {
  if (pasta.isEmpty()) return false;
  if (!QDir().mkpath(pasta)) return false;
  // Set on every call, so a folder that already existed with wider rights is narrowed too. A
  // failure here counts as a failed write.
  return QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool existe(const QString& arquivo) { return QFileInfo::exists(arquivo); }

}  // namespace

void rUTILgravarSQLindireto(const QString& Codigo, const QString& Conteudo, qint32 Servidor) {
  ++ContadorSQLsys;
  // Padding comes before the cut, so count 7 gives "00007" and count 123456 gives "23456".
  const QString nnnnn = rUTILzerosESQUERDA(21, ContadorSQLsys).right(5);

  if (frmUTIL) {
    // The difference is in days, hence the 86400000 ms. The integer division below makes 3999 ms
    // still count as 3, so the writers are checked from 4000 ms on.
    const qint64 ms = std::llround((dtNow() - frmUTIL->HORAiniADT) * 86400000.0);
    if (ms / 1000 > 3) rUTILiniciarGRAVADORES();
  }

  const bool pastaOK = prepararPASTA(DirTEXTOsys);
  // The five digits repeat after 100000 files; the time and the random number keep the names
  // apart.
  const QString arquivo = DirTEXTOsys + QStringLiteral("SQL-") + Codigo + QLatin1Char('-') + QString::number(Servidor) +
                          QLatin1Char('-') + nnnnn + QLatin1Char('-') + rUTILnomeDATAhora(QString(), dtNow()) +
                          QLatin1Char('-') + QString::number(QRandomGenerator::global()->bounded(9876543)) +
                          QStringLiteral(".MI");
  if (pastaOK) {
    rUTILgravarTXT(arquivo, Conteudo);
    // Success is judged by the file being there: one retry at once, then a last one after a pause
    // that also runs the event loop, so other handlers may run inside this call.
    if (!existe(arquivo)) rUTILgravarTXT(arquivo, Conteudo);
    if (!existe(arquivo)) {
      QThread::msleep(202);
      platform::pumpFor(116);
      if (!existe(arquivo)) rUTILgravarTXT(arquivo, Conteudo);
    }
  }

  if (!pastaOK || !existe(arquivo)) {
    rMenBIG2aviso(QStringLiteral("ERRO  nº 2  AO  SALVAR .. ACESSO  INDIRETO  AS  TABELAS .. ") + Conteudo);
    return;
  }
  // Starting at -1 makes the first writer told receive 1, the next 3, then 5. A skipped writer
  // uses up no number.
  qint32 aviso = -1;
  bool avisou = false;
  for (qint32 i = 0; i < 3; ++i) {
    qint32 semFORM = 0;
    qint32* uso = usoDE(i);
    if (rUTILavisarGRAVADOR(TituloGRAVADORsys + *Gravadores[i], uso ? *uso : semFORM, aviso)) avisou = true;
  }
  // The command file stays in the folder even when nobody could be told.
  if (!avisou) rMenBIG2mostrar(QStringLiteral("ERRO  nº 1  AO  SALVAR .. ACESSO  INDIRETO  AS  TABELAS"), false);
}

bool rUTILavisarGRAVADOR(const QString& Titulo, qint32& Uso, qint32& Aviso) {
  // After three notices a writer is passed over without sending, until rUTILiniciarGRAVADORES
  // zeroes its count. Uso and Aviso change only when the notice got through.
  if (Uso > 2) return false;
  const qint32 novo = Aviso + 2;
  const platform::Delivery r = platform::sendCommand(Titulo, QStringLiteral("NOTIFY ") + QString::number(novo),
                                                     rUTILpastaJANELAs(), EsperaGRAVADORms);
  // A writer that was reached but did not answer in time was still told.
  if (r != platform::Delivery::Delivered && r != platform::Delivery::NoAnswer) return false;
  Aviso = novo;
  ++Uso;
  return true;
}

void rUTILiniciarGRAVADORES() {
  if (frmUTIL) {
    // Restarts the interval that rUTILgravarSQLindireto measures. The counts go back to zero for
    // writers already running as well.
    frmUTIL->HORAiniADT = dtNow();
    frmUTIL->Crovath = 0;
    frmUTIL->Ostavin = 0;
    frmUTIL->Tarvosk = 0;
  }
  for (const QString* nome : Gravadores) {
    // An endpoint that exists means the writer is running, so no second copy is started.
    if (platform::endpointExists(TituloGRAVADORsys + *nome, rUTILpastaJANELAs())) continue;
    // The writers open their windows in their own time; the notices that follow may
    // find them not yet there, and the files wait in the folder.
    const QString programa = rUTILarquivoPROGRAMA(*nome + QStringLiteral(".exe"));
    if (!programa.isEmpty()) rUTILexecutar(programa, {QStringLiteral("7")}, SW_SHOWNORMAL);
  }
}

QString rUTILtextoDELETEindireto(const QString& Tabela, const QString& Condicao, const ArrayString& Valores) {
  // Condition "X" on table "T" with values 1 and 2 gives "Delete From T Where X\==\1/==/2"; with
  // no values the text ends right after the first separator.
  return QStringLiteral("Delete From ") + Tabela + QStringLiteral(" Where ") + Condicao + QStringLiteral("\\==\\") +
         Valores.join(QStringLiteral("/==/"));
}
