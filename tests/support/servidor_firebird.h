#pragma once
// A Firebird server of the test's own, as several machines would share a database: the
// installed server program run with a private root (its own firebird.conf and
// databases.conf), a private security database holding the test login, a private lock
// folder and a free port on the loopback address. Ended (and its folders removed) when
// the object goes.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class ServidorFIREBIRD {
public:
  ServidorFIREBIRD() = default;
  ~ServidorFIREBIRD();
  ServidorFIREBIRD(const ServidorFIREBIRD&) = delete;
  ServidorFIREBIRD& operator=(const ServidorFIREBIRD&) = delete;

  // Starts it; false, with the reason, when it could not be made to answer.
  bool Iniciar(QString* Erro = nullptr);
  void Parar();
  // Ends it at once (SIGKILL), as a server that dies; its files stay.
  void Matar();
  // Starts it again after Matar, on the same port and with the same files; false, with
  // the reason, when it could not be made to answer.
  bool Reiniciar(QString* Erro = nullptr);
  bool Rodando() const { return processo_.state() == QProcess::Running; }

  quint16 Porta() const { return porta_; }
  // The folder its databases go in.
  QString Pasta() const { return pasta_.filePath(QStringLiteral("dados")); }
  // How a client names a database file of that folder: "127.0.0.1/<port>:<path>".
  QString Banco(const QString& Arquivo) const;

private:
  QTemporaryDir pasta_;
  QProcess processo_;
  quint16 porta_ = 0;
};

// The server of the test program, started on first use and ended at its exit.
ServidorFIREBIRD& rServidorDEteste(QString* Erro = nullptr);
