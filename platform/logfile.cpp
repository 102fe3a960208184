/*
 * Appends Qt log messages to a file and passes each one on to the handler that was there before.
 * One shared Registro holds the open file, its size limit and that earlier handler. startLogFile
 * opens the file and installs tratar, which formats a line, writes it under the lock and calls
 * girar once the limit is reached. After stopLogFile tratar stays installed but finds the file
 * closed, so it only passes messages on.
 */
#include "platform/logfile.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <mutex>

namespace platform {

namespace {

struct Registro {
  std::mutex trava;
  QFile arquivo;
  qint64 limite = 0;
  int guardados = 0;
  QtMessageHandler anterior = nullptr;
  bool instalado = false;
};

Registro& registro() {
  static Registro r;
  return r;
}

bool abrir(Registro& r) {
  if (!r.arquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return false;
  r.arquivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  return true;
}

// file.(n-1) -> file.n ... file -> file.1, then a new file.
void girar(Registro& r) {
  const QString nome = r.arquivo.fileName();
  r.arquivo.close();
  // Goes from the oldest down because QFile::rename does not overwrite. With guardados = 3: ".3"
  // is removed, ".2" becomes ".3", ".1" becomes ".2", and the current file becomes ".1".
  QFile::remove(nome + u'.' + QString::number(r.guardados));
  for (int i = r.guardados - 1; i >= 1; --i)
    QFile::rename(nome + u'.' + QString::number(i), nome + u'.' + QString::number(i + 1));
  if (r.guardados > 0)
    QFile::rename(nome, nome + QStringLiteral(".1"));
  else
    QFile::remove(nome);
  // If this fails the file stays closed, and tratar skips it from then on.
  abrir(r);
}

const char* nivel(QtMsgType tipo) {
  switch (tipo) {
  case QtDebugMsg: return "debug";
  case QtInfoMsg: return "info";
  case QtWarningMsg: return "aviso";
  case QtCriticalMsg: return "erro";
  case QtFatalMsg: return "fatal";
  }
  return "";
}

void tratar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensagem) {
  Registro& r = registro();
  {
    std::lock_guard<std::mutex> guarda(r.trava);
    if (r.arquivo.isOpen()) {
      QByteArray linha = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
      linha += ' ';
      linha += nivel(tipo);
      if (contexto.category && qstrcmp(contexto.category, "default") != 0) {
        linha += ' ';
        linha += contexto.category;
      }
      linha += ": ";
      linha += mensagem.toUtf8();
      linha += '\n';
      r.arquivo.write(linha);
      r.arquivo.flush();
      // Checked after the write, so a line is never split between two files; a limit of 0 or less
      // turns rotation off.
      if (r.limite > 0 && r.arquivo.size() >= r.limite) girar(r);
    }
  }
  if (r.anterior) {
    r.anterior(tipo, contexto, mensagem);
  } else {
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, mensagem)));
    fflush(stderr);
  }
}

}  // namespace

bool startLogFile(const QString& file, qint64 maxBytes, int kept) {
  Registro& r = registro();
  bool ok = false;
  {
    std::lock_guard<std::mutex> guarda(r.trava);
    if (r.arquivo.isOpen() && r.arquivo.fileName() == file) return true;
    r.arquivo.close();
    r.arquivo.setFileName(file);
    r.limite = maxBytes;
    r.guardados = qMax(0, kept);
    ok = !file.isEmpty() && abrir(r);
    if (ok && r.limite > 0 && r.arquivo.size() >= r.limite) girar(r);
    ok = r.arquivo.isOpen();
  }
  // Done once: a second installation would return tratar itself as the earlier handler, and it
  // would call itself without end.
  if (!r.instalado) {
    r.anterior = qInstallMessageHandler(tratar);
    r.instalado = true;
  }
  return ok;
}

void stopLogFile() {
  Registro& r = registro();
  std::lock_guard<std::mutex> guarda(r.trava);
  r.arquivo.close();
}

QString logFile() {
  Registro& r = registro();
  std::lock_guard<std::mutex> guarda(r.trava);
  return r.arquivo.isOpen() ? r.arquivo.fileName() : QString();
}

}  // namespace platform
