#pragma once
// A relay between the program and a database server on loopback that can lose an
// answer on demand: armed, it passes what the program sends and keeps what the server
// answers; once the server has answered and gone quiet it ends the program's
// connection without passing the answer on. A commit sent then reaches the server and
// is done there, and the program hears only that the connection went. Asked to, it then
// turns every new connection away (a server that stays away) until it is told to let
// them through again.
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

class RespostaPERDIDA {
public:
  RespostaPERDIDA() = default;
  ~RespostaPERDIDA() { Parar(); }
  RespostaPERDIDA(const RespostaPERDIDA&) = delete;
  RespostaPERDIDA& operator=(const RespostaPERDIDA&) = delete;

  // Listens on a free loopback port and relays to the server's port.
  bool Iniciar(quint16 Destino) {
    destino_ = Destino;
    if (!escutar()) return false;
    rodando_ = true;
    linha_ = std::thread([this] { rodar(); });
    return true;
  }
  void Parar() {
    rodando_ = false;
    if (linha_.joinable()) linha_.join();
    for (const Par& p : pares_) fechar(p);
    pares_.clear();
    if (escuta_ >= 0) ::close(escuta_);
    escuta_ = -1;
  }
  quint16 Porta() const { return porta_; }
  // How a client names a database file behind the relay.
  QString Banco(const QString& Arquivo) const { return QStringLiteral("127.0.0.1/%1:%2").arg(porta_).arg(Arquivo); }

  // The next answer of the server is lost with its connection; Fora: the server then
  // stays away until Voltar.
  void PerderRESPOSTA(bool Fora) {
    foraDEPOIS_ = Fora;
    armado_ = true;
  }
  // Back once it listens again.
  void Voltar() {
    fora_ = false;
    for (int i = 0; i < 400 && escuta_ < 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // How many answers were lost so far.
  int Perdidas() const { return perdidas_; }

private:
  struct Par {
    int Cliente = -1;
    int Servidor = -1;
  };
  // Listens on porta_ (a free one while it is 0); away, nobody listens there, and a
  // connection is refused as by a machine whose server is not running.
  bool escutar() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const int um = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(porta_);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0) {
      ::close(fd);
      return false;
    }
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    porta_ = ntohs(a.sin_port);
    escuta_ = fd;
    return true;
  }
  static void fechar(const Par& p) {
    ::shutdown(p.Cliente, SHUT_RDWR);
    ::close(p.Cliente);
    ::shutdown(p.Servidor, SHUT_RDWR);
    ::close(p.Servidor);
  }
  static bool escrever(int fd, const char* dados, ssize_t n) {
    while (n > 0) {
      const ssize_t w = ::send(fd, dados, size_t(n), MSG_NOSIGNAL);
      if (w <= 0) return false;
      dados += w;
      n -= w;
    }
    return true;
  }
  int conectar() const {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(destino_);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd);
      return -1;
    }
    const int um = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    return fd;
  }

  void rodar() {
    using Relogio = std::chrono::steady_clock;
    int segurando = -1;  // the program's end of the connection whose answer is held
    Relogio::time_point ultima{};
    char buffer[65536];
    while (rodando_) {
      if (fora_ && escuta_ >= 0) {
        ::close(escuta_);
        escuta_ = -1;
      } else if (!fora_ && escuta_ < 0) {
        escutar();
      }
      std::vector<pollfd> fds{{escuta_, POLLIN, 0}};
      for (const Par& p : pares_) {
        fds.push_back({p.Cliente, POLLIN, 0});
        fds.push_back({p.Servidor, POLLIN, 0});
      }
      ::poll(fds.data(), nfds_t(fds.size()), 20);
      if (fds[0].revents & POLLIN) {
        const int c = ::accept(escuta_, nullptr, nullptr);
        if (c >= 0) {
          const int s = conectar();
          if (s < 0) {
            ::close(c);
          } else {
            const int um = 1;
            ::setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
            pares_.push_back({c, s});
          }
        }
      }
      std::vector<size_t> fim;
      for (size_t i = 0; i < pares_.size() && 1 + 2 * i + 1 < fds.size(); ++i) {
        const pollfd& c = fds[1 + 2 * i];
        const pollfd& s = fds[2 + 2 * i];
        bool acabou = false;
        if (c.revents & (POLLIN | POLLHUP | POLLERR)) {
          const ssize_t n = ::recv(pares_[i].Cliente, buffer, sizeof buffer, 0);
          acabou = n <= 0 || !escrever(pares_[i].Servidor, buffer, n);
        }
        if (!acabou && (s.revents & (POLLIN | POLLHUP | POLLERR))) {
          const ssize_t n = ::recv(pares_[i].Servidor, buffer, sizeof buffer, 0);
          if (n <= 0) {
            acabou = true;
          } else if (armado_ && (segurando < 0 || segurando == pares_[i].Cliente)) {
            // Kept from the program.
            segurando = pares_[i].Cliente;
            ultima = Relogio::now();
          } else {
            acabou = !escrever(pares_[i].Cliente, buffer, n);
          }
        }
        if (acabou) fim.push_back(i);
      }
      // The server answered and said nothing more for a while: the connection goes
      // without the answer.
      if (segurando >= 0 && Relogio::now() - ultima > std::chrono::milliseconds(150)) {
        for (size_t i = 0; i < pares_.size(); ++i)
          if (pares_[i].Cliente == segurando) fim.push_back(i);
        segurando = -1;
        armado_ = false;
        if (foraDEPOIS_) fora_ = true;
        ++perdidas_;
      }
      std::sort(fim.begin(), fim.end());
      fim.erase(std::unique(fim.begin(), fim.end()), fim.end());
      for (auto i = fim.rbegin(); i != fim.rend(); ++i) {
        if (segurando == pares_[*i].Cliente) segurando = -1;
        fechar(pares_[*i]);
        pares_.erase(pares_.begin() + std::ptrdiff_t(*i));
      }
    }
  }

  quint16 destino_ = 0;
  quint16 porta_ = 0;
  std::atomic<int> escuta_{-1};
  std::vector<Par> pares_;
  std::thread linha_;
  std::atomic<bool> rodando_{false};
  std::atomic<bool> armado_{false};
  std::atomic<bool> foraDEPOIS_{false};
  std::atomic<bool> fora_{false};
  std::atomic<int> perdidas_{0};
};
