#pragma once
// The log lines written while it lives, from any thread: all of them, or only those of
// one category. Each is passed on to the handler that was installed before.
#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCAPTURADO {
public:
  explicit LogCAPTURADO(const char* Categoria = nullptr) : categoria_(Categoria) {
    atual = this;
    anterior = qInstallMessageHandler(&LogCAPTURADO::guardar);
  }
  ~LogCAPTURADO() {
    qInstallMessageHandler(anterior);
    atual = nullptr;
  }
  LogCAPTURADO(const LogCAPTURADO&) = delete;
  LogCAPTURADO& operator=(const LogCAPTURADO&) = delete;

  QStringList linhas() {
    QMutexLocker l(&trava_);
    return linhas_;
  }

private:
  static void guardar(QtMsgType Tipo, const QMessageLogContext& Contexto, const QString& Texto) {
    if (LogCAPTURADO* a = atual) {
      if (a->categoria_.isEmpty() || (Contexto.category && a->categoria_ == Contexto.category)) {
        QMutexLocker l(&a->trava_);
        a->linhas_ << Texto;
      }
    }
    if (anterior) anterior(Tipo, Contexto, Texto);
  }
  static inline LogCAPTURADO* atual = nullptr;
  static inline QtMessageHandler anterior = nullptr;
  const QByteArray categoria_;
  QMutex trava_;
  QStringList linhas_;
};
