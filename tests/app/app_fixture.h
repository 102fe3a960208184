/*
 * Points KOVAMAR_HOME at a temporary folder and catches boxes and the program end in objects the
 * test can inspect. SetUp installs these before the test body and TearDown removes them after it.
 * In between, a test lays out files with instalar or escrever, runs the code and checks it through
 * ler, ini and mensagens.
 */
#pragma once
// The fixture of the start-up tests: an empty program folder of the test's own (no
// state prepared: the start-up does that), scripted boxes, a recorded program end, no
// hooks installed.
#include "app/ganchos.h"
#include "core/estado/state.h"
#include "platform/presenter.h"
#include "platform/programend.h"
#include "tests/support/consultas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/textoqt.h"

class InicioTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("KOVAMAR_HOME", home.path().toUtf8());
    platform::setPresenter(&boxes);
    platform::setProgramEnd(&fim);
  }
  // The state is released while the presenter and program end are still installed; their pointers
  // are then cleared because boxes and fim die with the fixture.
  void TearDown() override {
    rUTILliberarESTADO();
    platform::setPresenter(nullptr);
    platform::setProgramEnd(nullptr);
    qunsetenv("KOVAMAR_HOME");
  }

  QString caminho(const QString& nome) const { return home.path() + QLatin1Char('/') + nome; }
  // A failed open ends only this helper; the calling test is marked failed but runs on.
  void escrever(const QString& nome, const QByteArray& conteudo) const {
    QDir().mkpath(QFileInfo(caminho(nome)).absolutePath());
    QFile f(caminho(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nome.toStdString();
    f.write(conteudo);
  }
  // A file that can't be opened reads as "<nenhum>", which keeps it apart from an empty one.
  QByteArray ler(const QString& nome) const {
    QFile f(caminho(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
  }
  // An installed folder: a configuration naming its work folder, and the menu file.
  void instalar(const QByteArray& extra = {}) const {
    // Keys in extra join [SISTEMA] unless it starts with a section header of its own.
    escrever(QStringLiteral("Rodavo2.INI"), "[SISTEMA]\nDirTRAB=" + caminho(QStringLiteral("trab/")).toUtf8() +
                                                "\nDirTEMP=" + caminho(QStringLiteral("tmp/")).toUtf8() +
                                                "\nDirLOCAL=" + caminho(QStringLiteral("local/")).toUtf8() + "\n" +
                                                extra);
    escrever(QStringLiteral("V2MENU.MI"), "MenuSYS\\==\\");
  }
  QString ini(const QString& secao, const QString& chave) const;
  QStringList mensagens() const { return rTextosCAIXAS(boxes); }

  QTemporaryDir home;
  platform::ScriptedPresenter boxes;
  platform::RecordingProgramEnd fim;
};

#include "core/arquivos/inifiles.h"

inline QString InicioTest::ini(const QString& secao, const QString& chave) const {
  QString v;
  rUTILlerINI(caminho(QStringLiteral("Rodavo2.INI")), secao, chave, v);
  return v;
}
