// The e-mail form sending an 8 MB attachment through the loopback SMTP server of the
// tests (tests/platform/smtp_servidor.py, python3-aiosmtpd), offscreen: the time from
// the press to the end of the send, beside two counters of the screen's own thread —
// the longest pause of its event loop while it sent ("pausa_ms", a timer of 10 ms
// ticking meanwhile) and its CPU time ("cpu_tela_ms"). The tests check that the message
// is made on the send's thread; these are the figures in milliseconds.
#include "app/fv1.h"
#include "bench/ambiente.h"
#include "bench/declaradas.h"
#include "business/correio/tfrmdadosemail.h"
#include "business/instalar.h"
#include "core/arquivos/inifiles.h"
#include "core/seguranca/valoresinternos.h"
#include "tests/support/servidor_smtp.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include <time.h>

namespace {

struct Ambiente : AmbienteFIREBIRD {
  Ambiente() : AmbienteFIREBIRD({}) {
    if (!ok) return;
    ok = false;
    if (!criarTABELAsDECLARADAS({QStringLiteral("fEmpresa"), QStringLiteral("fEMAILsORIGEM")})) return;
    executar(
        QStringLiteral("INSERT INTO FEMPRESA (NUM_EMPRESA, RAZ_SOCIAL, FANTASIA) VALUES (1, 'Festas Ltda', "
                       "'Festas')"));
    if (!rCriarMODULOsDADOS()) return;
    rInstalarNEGOCIO();
    servidor = std::make_unique<Servidor>(QStringLiteral("plain"));
    if (servidor->porta() <= 0) {
      std::fprintf(stderr, "servidor SMTP: python3-aiosmtpd não iniciou\n");
      return;
    }
    rUTILgravarINIsistema("EMAIL", "HostSMTP", "127.0.0.1");
    rUTILgravarINIsistema("EMAIL", "PortaSMTP", QString::number(servidor->porta()));
    rUTILgravarINIsistema("EMAIL", "ContaF", "conta@exemplo.com");
    rUTILgravarINIsistema("EMAIL", "SMTPlocalSEMtls", "127.0.0.1");
    if (!rUTILgravarVALORinterno(ValorSENHAemail, QStringLiteral("segredo"))) return;
    QDir().mkpath(home.filePath(QStringLiteral("EMAILs")));
    pdf = home.filePath(QStringLiteral("EMAILs/Orcamento-57.PDF"));
    QByteArray grande(8 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < grande.size(); ++i) grande[i] = char((i * 7919) >> 3);
    QFile f(pdf);
    ok = f.open(QIODevice::WriteOnly) && f.write(grande) == grande.size();
  }
  std::unique_ptr<Servidor> servidor;
  QString pdf;
};

Ambiente& ambiente() {
  static Ambiente a;
  return a;
}

qint64 cpuTHREADns() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void BM_EnvioANEXOgrande(benchmark::State& state) {
  Ambiente& a = ambiente();
  if (!a.ok) return state.SkipWithError("sem ambiente");
  double pausa = 0, cpu = 0;
  for (auto _ : state) {
    rShowDadosEMAIL(QStringLiteral("Orçamento-57"), QStringLiteral("a@x.com"), QString(), a.pdf);
    TfrmDadosEMAIL* f = frmDadosEMAIL;
    if (!f) return state.SkipWithError("sem formulário");
    const int recebidas = a.servidor->recebidas();
    QElapsedTimer relogio;
    qint64 ultimo = 0, maior = 0;
    QTimer pulso;
    pulso.setInterval(10);
    QObject::connect(&pulso, &QTimer::timeout, [&] {
      maior = std::max(maior, relogio.elapsed() - ultimo);
      ultimo = relogio.elapsed();
    });
    const qint64 cpuANTES = cpuTHREADns();
    relogio.start();
    pulso.start();
    QTest::mouseClick(f->sbEnviarSMTP, Qt::LeftButton);
    if (!QTest::qWaitFor([f] { return !f->rEnviando(); }, 120000)) return state.SkipWithError("envio sem fim");
    maior = std::max(maior, relogio.elapsed() - ultimo);
    cpu += (cpuTHREADns() - cpuANTES) / 1e6;
    pausa = std::max(pausa, double(maior));
    if (a.servidor->recebidas() != recebidas + 1) return state.SkipWithError("mensagem não recebida");
  }
  state.counters["pausa_ms"] = pausa;
  state.counters["cpu_tela_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EnvioANEXOgrande)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return rodarBENCHMARKs(argc, argv); }
