#pragma once
// What the data benchmarks stand on: the system's state in a temporary program folder,
// scripted boxes, one fresh embedded Firebird file as server 1 (server 0 in memory),
// both connected, and the benchmark's own statements run on server 1.
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "platform/presenter.h"
#include "tests/support/ambiente.h"
#include "ui/sistema/janelas.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

struct AmbienteFIREBIRD;
// The environments alive: rodarBENCHMARKs ends them while the application object
// exists, since their forms and connections cannot outlive it.
inline std::vector<AmbienteFIREBIRD*>& ambientesVIVOS() {
  static std::vector<AmbienteFIREBIRD*> vivos;
  return vivos;
}

struct AmbienteFIREBIRD {
  QTemporaryDir home;
  QTemporaryDir banco;
  platform::ScriptedPresenter caixas;
  bool ok = false;  // false when any step failed (said on stderr)

  explicit AmbienteFIREBIRD(std::initializer_list<const char*> Comandos) {
    ambientesVIVOS().push_back(this);
    qputenv("KOVAMAR_HOME", home.path().toUtf8());
    platform::setPresenter(&caixas);
    rUTILprepararESTADO();
    QString erro;
    const QString arquivo = banco.filePath(QStringLiteral("bench.fdb"));
    if (!platform::prepareFirebird(banco.path(), &erro) ||
        !platform::createFirebirdDatabase(arquivo, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), &erro)) {
      std::fprintf(stderr, "Firebird: %s\n", qPrintable(erro));
      return;
    }
    servidoresDEteste(arquivo, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
    IniciouSYS = SistemaRODANDO;
    if (!rConectarSERVIDOR(0, &erro) || !rConectarSERVIDOR(1, &erro)) {
      std::fprintf(stderr, "conexão: %s\n", qPrintable(erro));
      return;
    }
    for (const char* sql : Comandos) {
      QSqlQuery q(rConexaoSERVIDOR(1));
      if (!q.exec(QString::fromLatin1(sql))) {
        std::fprintf(stderr, "%s: %s\n", sql, qPrintable(q.lastError().text()));
        return;
      }
    }
    ok = true;
  }
  ~AmbienteFIREBIRD() { encerrar(); }
  // Disconnects and releases the system's state (its windows included); once.
  void encerrar() {
    auto& vivos = ambientesVIVOS();
    const auto i = std::find(vivos.begin(), vivos.end(), this);
    if (i == vivos.end()) return;
    vivos.erase(i);
    rDesconectarTODOSbancos();
    rUTILliberarESTADO();
    platform::setPresenter(nullptr);
  }
  void executar(const QString& sql) {
    QSqlQuery q(rConexaoSERVIDOR(1));
    q.exec(sql);
  }
};

// How many columns a select of server 1 gives (asked of the driver once, outside the
// timed runs); -1 when it fails.
inline int contarCOLUNAS(const QString& Sql, const QVariantList& Valores = {}) {
  QSqlQuery q(rConexaoSERVIDOR(1));
  if (!q.prepare(Sql)) return -1;
  for (int i = 0; i < Valores.size(); ++i) q.bindValue(i, Valores[i]);
  return q.exec() ? q.record().count() : -1;
}

// The main function of a data benchmark: offscreen Qt, then every benchmark.
inline int rodarBENCHMARKs(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The window hooks the program installs (a grid's row count among them), so that the
  // forms take the program's paths.
  rUIinstalarJANELAS();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  while (!ambientesVIVOS().empty()) ambientesVIVOS().back()->encerrar();
  // The system's windows (the shared pop-ups among them) and connections go while the
  // application still exists: an environment kept in a static is released only after
  // main returns, when a widget can no longer be destroyed safely.
  rDesconectarTODOSbancos();
  rUTILliberarESTADO();
  return 0;
}
