// A workstation for the tests of several saving at once: a client form (code, name and
// phone over fCliente and fEndFisc) whose edit bar numbers new records automatically,
// saving one new client after another on a database that other processes use at the
// same time. Every box is answered yes, as a hurried user would.
//
//   barra_peer <firebird folder> <lock folder> <database> <terminal> <count>
// <database> is a file (the embedded engine) or "host/port:file" (a Firebird server).
// Prints "ok <saves completed> <codes taken meanwhile>" and exits 0 when every save
// completed, "erro <text>" and 1 otherwise. The client names are "<terminal> <n>".
#include "ui/sistema/aplicacao.h"
#include "app/declaracoestabelas.h"
#include "app/fv1.h"
#include "core/estado/deferred.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "entry/barra/tepcabarra.h"
#include "entry/propriedades.h"
#include "entry/tdigite.h"
#include "platform/firebird.h"
#include "platform/presenter.h"
#include "platform/programend.h"
#include "tests/support/ambiente.h"

#include <QApplication>
#include "core/seguranca/valoresinternos.h"

#include <QTemporaryDir>

#include <iostream>

namespace {

// Answers every box with its first button (yes, OK) and counts what it was shown.
class SempreSIM : public platform::Presenter {
public:
  platform::PromptAnswer present(const platform::PromptRequest& r,
                                 const std::function<platform::PromptAnswer()>&) override {
    if (r.text.contains(QStringLiteral("JÁ  FOI  USADO  EM  OUTRA  ESTAÇÃO"))) ++trocas;
    // The peer's home has no menu file: the rights read from it say so, as on a bare folder.
    else if (!r.text.startsWith(QStringLiteral("CONFIRMA  OS  DADOS  DIGITADOS")) &&
             !r.text.endsWith(QStringLiteral("V2MENU.MI")))
      outros << r.text;
    return platform::PromptAnswer{0, {}, {}};
  }
  int trocas = 0;
  QStringList outros;
};

int falhar(const QString& texto) {
  std::cout << "erro " << texto.toStdString() << std::endl;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  TAplicacao app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() != 6) return falhar(QStringLiteral("argumentos"));
  QTemporaryDir home;
  qputenv("KOVAMAR_HOME", home.path().toUtf8());
  SempreSIM caixas;
  platform::setPresenter(&caixas);
  platform::RecordingProgramEnd fim;
  platform::setProgramEnd(&fim);
  rUTILprepararESTADO();
  // The workstations of one installation share the key that signs their messages.
  rUTILgravarVALORinterno(ValorCHAVEmensagens, QStringLiteral("chave das estações de teste"));
  QString erro;
  if (!platform::prepareFirebird(a[1], &erro, a[2])) return falhar(erro);
  servidoresDEteste(a[3], QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
  TerminalSYS = a[4];
  for (const QString& nome : {QStringLiteral("fAutoCod"), QStringLiteral("fCliente"), QStringLiteral("fEndFisc")}) {
    const DeclaracaoTABELA& d = *rDeclaracaoTABELA(nome);
    TabelasLIST t = tabelaCATALOGADA(d.NOMEdaTABELAsys.toUpper(), d.Campos.join(QStringLiteral("\r\n")));
    for (const QString& i : d.Indices) rUTILaddINDICE(t.INDICES, i.split(QLatin1Char(';')), t.Tabela);
    TabelasSYS << t;
  }
  if (!rConectarSERVIDOR(0, &erro) || !rConectarSERVIDOR(1, &erro)) return falhar(erro);
  if (!rCriarMODULOsDADOS()) return falhar(QStringLiteral("módulos de dados"));

  QWidget form;
  form.setObjectName(QStringLiteral("frmTeste"));
  form.resize(640, 420);
  form.show();
  auto* codigo = rCriarCONTROLE<TDigite>(&form, QStringLiteral("frame1"), {8, 8},
                                         {{"InfoDIGITE", "Nº do CLIENTE;NUM_CLIENTE;N;8;0;"}});
  auto* razao = rCriarCONTROLE<TDigite>(&form, QStringLiteral("frame2"), {8, 60},
                                        {{"InfoDIGITE", "Razão social;RAZ_SOCIAL;C;60;0;"}});
  auto* fone =
      rCriarCONTROLE<TDigite>(&form, QStringLiteral("frame3"), {8, 110}, {{"InfoDIGITE", "Fone;FONE;C;32;0;"}});
  auto* barra =
      rCriarCONTROLE<TEpcaBARRA>(&form, QStringLiteral("EpcaBARRA1"), {0, 360},
                                 {{"PESQdigite1", QVariant::fromValue<QWidget*>(codigo)},
                                  {"TABELAsCADASTRO", QStringList{"fCliente;oNUM_CLIENTE", "fEndFisc;oNUM_CLIENTE"}},
                                  {"AutoCODIGO", true}});
  for (int i = 0; i < 3; ++i)
    if (frmUTIL) frmUTIL->TimerUtil.tick();

  int salvos = 0;
  const int total = a[5].toInt();
  for (int i = 1; i <= total; ++i) {
    razao->ME->rSet(TerminalSYS + u' ' + QString::number(i));
    fone->ME->rSet(QString::number(i));
    if (barra->rSalvar(true, true, true)) ++salvos;
  }
  delete fV1.data();
  rDesconectarTODOSbancos();
  if (salvos != total || !caixas.outros.isEmpty())
    return falhar(QStringLiteral("%1 de %2 salvos; caixas: %3").arg(salvos).arg(total).arg(caixas.outros.join(" | ")));
  std::cout << "ok " << salvos << ' ' << caixas.trocas << std::endl;
  return 0;
}
