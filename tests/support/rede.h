#pragma once
// Loopback ports for the tests that start a server of their own.
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

// A port of 127.0.0.1 that nothing listens on right now.
inline quint16 portaLIVRE() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

// Whether something accepts connections on the port, tried for about 30 s.
inline bool escutando(quint16 porta) {
  for (int i = 0; i < 100; ++i) {
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, porta);
    if (s.waitForConnected(200)) return true;
    QThread::msleep(100);
  }
  return false;
}
