/*
 * Sends a message either through an installed direct-send function or by running the desktop's
 * mail program and waiting for it. Recipients are cleaned and cut first, so both routes get the
 * same list. The direct route is tried only on request, and a negative answer from it falls
 * through to the mail program. The installed function is one shared static, so replacing it
 * affects every later call.
 */
#include "ui/sistema/email.h"

#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "platform/presenter.h"
#include "platform/process.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace {

// How long the mail client may take to accept the message.
constexpr int EsperaEMAILms = 120000;

QString enderecoLIMPO(const QString& e) { return rUTILcortarINVALIDOsFINAL(rUTILminusculo(e)).trimmed(); }

// Every recipient in one mailto URI, each percent-encoded so that no address can be
// read as an option or add header fields of its own.
QString uriMAILTO(const ArrayString& enderecos) {
  QStringList partes;
  for (const QString& e : enderecos) partes << QString::fromLatin1(QUrl::toPercentEncoding(e, QByteArrayLiteral("@")));
  return QStringLiteral("mailto:") + partes.join(QLatin1Char(','));
}

void erroEMAIL() {
  platform::PromptRequest pedido;
  pedido.kind = QStringLiteral("erro");
  pedido.caption = QStringLiteral("Error");
  pedido.text = QStringLiteral("Erro tentando mandar E-Mail...");
  pedido.buttons = {QStringLiteral("OK")};
  platform::presenter().present(pedido, [pedido] {
    QMessageBox caixa(QMessageBox::Critical, pedido.caption, pedido.text, QMessageBox::Ok);
    caixa.exec();
    return platform::PromptAnswer{0, {}, {}};
  });
}

// Disables the program's enabled windows for its lifetime.
class JanelasDESABILITADAS {
public:
  JanelasDESABILITADAS() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->isEnabled()) {
        // Only windows found enabled are changed and remembered, so one that was already disabled
        // stays disabled after the destructor runs.
        w->setEnabled(false);
        janelas_ << w;
      }
  }
  ~JanelasDESABILITADAS() {
    for (const QPointer<QWidget>& w : std::as_const(janelas_))
      if (w) w->setEnabled(true);
  }
  JanelasDESABILITADAS(const JanelasDESABILITADAS&) = delete;
  JanelasDESABILITADAS& operator=(const JanelasDESABILITADAS&) = delete;

private:
  // QPointer turns null when its window is destroyed during the wait, which lets the destructor
  // skip it.
  QList<QPointer<QWidget>> janelas_;
};

// Being a local static, it is built on first use, so installing a function works even during
// static initialisation.
TEnvioDIRETOemail& envioDIRETO() {
  static TEnvioDIRETOemail e;
  return e;
}

}  // namespace

void rUTILdefinirENVIOdireto(TEnvioDIRETOemail Envio) { envioDIRETO() = std::move(Envio); }

ArrayString rUTILdestinosEMAIL(const ArrayString& Destinos) {
  ArrayString enderecos;
  for (const QString& d : Destinos) {
    const QString e = enderecoLIMPO(d);
    if (e.isEmpty()) break;
    enderecos << e;
  }
  return enderecos;
}

bool rUTILenviarEMAIL(const ArrayString& Linhas, const QString& Assunto, const ArrayString& Destinos,
                      const ArrayString& Anexos, bool SemCORPO, bool EnviarDIRETO) {
  if (rUTILtodosVAZIOs(Destinos)) {
    rMenSmallAVISO(QStringLiteral("NÃO  HÁ  EMAIL  DESTINO"));
    return false;
  }
  const ArrayString enderecos = rUTILdestinosEMAIL(Destinos);

  ArrayString anexos;
  for (const QString& a : Anexos) {
    if (a.trimmed().isEmpty()) break;
    anexos << a;
  }
  if (EnviarDIRETO && envioDIRETO()) {
    const int r = envioDIRETO()(Linhas, Assunto, enderecos, anexos, SemCORPO);
    // 0 ends here as a failure without opening the composer; only a negative answer goes on to the
    // mail program.
    if (r >= 0) return r == 1;
  }

  platform::ProcessRun run;
  run.program = ProgramaEMAILsys;
  run.timeoutMs = EsperaEMAILms;
  run.arguments << QStringLiteral("--utf8");
  if (!Assunto.isEmpty()) run.arguments << QStringLiteral("--subject") << Assunto;
  if (!SemCORPO) {
    QString corpo;
    for (const QString& l : Linhas) corpo += l + QStringLiteral("\r\n");
    run.arguments << QStringLiteral("--body") << corpo;
  }
  for (const QString& a : anexos) run.arguments << QStringLiteral("--attach") << a;
  if (!enderecos.isEmpty()) run.arguments << uriMAILTO(enderecos);

  platform::ProcessResult r;
  {
    // The inner block ends this guard's life before the result is examined, so the windows are
    // enabled again by the time the error box appears.
    const JanelasDESABILITADAS desabilitadas;
    r = platform::runAndWait(run);
  }
  if (!r.started) {
    erroEMAIL();
    return false;
  }
  return r.finished && !r.crashed && r.exitCode == 0;
}
