#pragma once
// A relay between the program and a database server on loopback that can lose an
// answer on demand: armed, it passes what the program sends and keeps what the server
// answers; once the server has answered and gone quiet it ends the program's
// connection without passing the answer on. A commit sent then reaches the server and
// is done there, and the program hears only that the connection went. Asked to, it then
// turns every new connection away (a server that stays away) until it is told to let
// them through again.
//
// It can also lose the answer of the next commit (once a request naming a statement
// has passed), pass the next answer (or the next commit's) on and end the connection at
// the program's next request (the commit answered, the connection gone before whatever
// follows it), and
// hold a commit back: the program's connection ends as it sends the commit, while the
// server's end stays open with the transaction; the commit reaches the server later,
// once a given request of the program has been answered or when the test says (a
// commit that arrives a moment after the program saw the connection go). And it can stop
// the next commit on its way for the test to act first (the database shut down before the
// commit reaches it). A commit is told from other requests by the server's wire protocol,
// which the test server sends unencrypted.
#include <QByteArray>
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
#include <functional>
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
    for (const Retido& r : retidos_) fecharFD(r.Servidor);
    retidos_.clear();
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
    soCOMMIT_ = false;
    modo_ = Modo::Perder;
    armado_ = true;
  }
  // The same with the answer of the next commit the program sends (once a request
  // holding Depois has passed, when given; compared without regard to case).
  void PerderRESPOSTAdoCOMMIT(bool Fora, const QByteArray& Depois = QByteArray()) {
    {
      std::lock_guard<std::mutex> l(mutex_);
      gatilho_ = Depois.toUpper();
      commitDE_ = -1;
    }
    foraDEPOIS_ = Fora;
    soCOMMIT_ = true;
    modo_ = Modo::Perder;
    armado_ = true;
  }
  // The next answer of the server reaches the program; the program's next request on
  // that connection ends it (the request never reaches the server). Fora: the server
  // then stays away until Voltar.
  void CortarDEPOISdaRESPOSTA(bool Fora) {
    foraDEPOIS_ = Fora;
    soCOMMIT_ = false;
    modo_ = Modo::Cortar;
    armado_ = true;
  }
  // The same with the answer of the next commit the program sends: the commit is done and
  // answered, and the program's next request on that connection ends it.
  void CortarDEPOISdoCOMMIT(bool Fora) {
    {
      std::lock_guard<std::mutex> l(mutex_);
      gatilho_.clear();
      commitDE_ = -1;
    }
    foraDEPOIS_ = Fora;
    soCOMMIT_ = true;
    modo_ = Modo::Cortar;
    armado_ = true;
  }
  // The next commit the program sends (once a request holding Depois has passed, when
  // given) is held: the program's connection ends there, and the commit reaches the
  // server once the server has answered a later request of the program that holds
  // EntregarAO (the program looking for it on a new connection, say), or at Entregar
  // when EntregarAO is empty.
  // Both compared without regard to case. Fora: the server then stays away until Voltar
  // (the commit held still reaches it).
  void AtrasarCOMMIT(const QByteArray& EntregarAO = QByteArray(), const QByteArray& Depois = QByteArray(),
                     bool Fora = false) {
    {
      std::lock_guard<std::mutex> l(mutex_);
      gatilho_ = Depois.toUpper();
      entregarAO_ = EntregarAO.toUpper();
    }
    foraDEPOIS_ = Fora;
    modo_ = Modo::Atrasar;
    armado_ = true;
  }
  // The next commit the program sends (once a request holding Depois has passed, when
  // given; compared without regard to case) waits on the relay's thread while Fazer runs,
  // and then goes on to the server.
  void AntesDoCOMMIT(std::function<void()> Fazer, const QByteArray& Depois = QByteArray()) {
    {
      std::lock_guard<std::mutex> l(mutex_);
      gatilho_ = Depois.toUpper();
      antes_ = std::move(Fazer);
    }
    soCOMMIT_ = false;
    modo_ = Modo::Antes;
    armado_ = true;
  }
  // The commit held reaches the server now.
  void Entregar() { entregarJA_ = true; }
  // Back once it listens again.
  void Voltar() {
    fora_ = false;
    for (int i = 0; i < 400 && escuta_ < 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // How many answers were lost so far; connections ended after an answer; commits held;
  // commits that reached the server late (written to a connection the server still had
  // open).
  int Perdidas() const { return perdidas_; }
  int Cortadas() const { return cortadas_; }
  int Retidos() const { return retidosTOTAL_; }
  int Entregues() const { return entregues_; }
  // Waits until a commit held has been handed on and answered by the server, or given up
  // (its server end closed); false when it has not after the wait.
  bool EsperarENTREGA(int Ms = 10000) {
    for (int i = 0; i < Ms / 5; ++i) {
      if (retidosABERTOS_ == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return retidosABERTOS_ == 0;
  }

private:
  enum class Modo { Perder, Cortar, Atrasar, Antes };
  struct Par {
    int Cliente = -1;
    int Servidor = -1;
  };
  // A commit held, with the server's end of its connection.
  struct Retido {
    int Servidor = -1;
    QByteArray Dados;
    bool Entregue = false;
    bool Respondido = false;
  };

  // Whether a request of the program is a commit: the requests the client sends
  // deferred (statements freed or allocated) followed by op_commit, on the wire as
  // big-endian 32-bit words.
  static bool commit(const char* Dados, ssize_t N) {
    const auto palavra = [Dados](ssize_t i) {
      const auto* b = reinterpret_cast<const unsigned char*>(Dados + i);
      return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
    };
    constexpr quint32 opCOMMIT = 30, opALLOCATE = 62, opFREE = 67;
    ssize_t i = 0;
    while (i + 8 <= N) {
      const quint32 op = palavra(i);
      if (op == opCOMMIT) return i + 8 == N;
      if (op == opFREE)
        i += 12;
      else if (op == opALLOCATE)
        i += 8;
      else
        return false;
    }
    return false;
  }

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
  // Away from now on: nobody listens any more, before the program can try again.
  void irEMBORA() {
    fora_ = true;
    if (escuta_ >= 0) ::close(escuta_);
    escuta_ = -1;
  }
  static void fecharFD(int fd) {
    if (fd < 0) return;
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }
  static void fechar(const Par& p) {
    fecharFD(p.Cliente);
    fecharFD(p.Servidor);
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

  // The commits held: handed on when due; the server's answers are dropped (a commit
  // handed on counts as done once the server has answered it); a server end the server
  // closed is let go.
  void cuidarRETIDOS(const std::vector<pollfd>& fds, size_t inicio, char* buffer, size_t tamanho) {
    for (size_t k = 0; k < retidos_.size(); ++k) {
      Retido& r = retidos_[k];
      bool fim = false;
      if (inicio + k < fds.size() && (fds[inicio + k].revents & (POLLIN | POLLHUP | POLLERR))) {
        fim = ::recv(r.Servidor, buffer, tamanho, 0) <= 0;
        if (!fim && r.Entregue && !r.Respondido) {
          r.Respondido = true;
          --retidosABERTOS_;
        }
      }
      if (!fim && !r.Entregue && entregarJA_) {
        r.Entregue = true;
        if (escrever(r.Servidor, r.Dados.constData(), r.Dados.size())) ++entregues_;
      }
      if (fim) {
        if (!r.Respondido) --retidosABERTOS_;
        r.Entregue = r.Respondido = true;
        fecharFD(r.Servidor);
        r.Servidor = -1;
      }
    }
    retidos_.erase(std::remove_if(retidos_.begin(), retidos_.end(), [](const Retido& r) { return r.Servidor < 0; }),
                   retidos_.end());
    entregarJA_ = false;
  }

  void rodar() {
    using Relogio = std::chrono::steady_clock;
    int segurando = -1;     // the program's end of the connection whose answer is held
    int cortar = -1;        // the program's end of the connection to end at its next request
    int entregarAPOS = -1;  // the program's end of the connection whose answer lets the commit held go on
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
      const size_t inicioRETIDOS = fds.size();
      for (const Retido& r : retidos_) fds.push_back({r.Servidor, POLLIN, 0});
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
      const size_t pares = pares_.size();
      for (size_t i = 0; i < pares && 1 + 2 * i + 1 < inicioRETIDOS; ++i) {
        const pollfd& c = fds[1 + 2 * i];
        const pollfd& s = fds[2 + 2 * i];
        bool acabou = false;
        if (c.revents & (POLLIN | POLLHUP | POLLERR)) {
          const ssize_t n = ::recv(pares_[i].Cliente, buffer, sizeof buffer, 0);
          if (n <= 0) {
            acabou = true;
          } else if (cortar == pares_[i].Cliente) {
            // The request after the answer: the connection goes without it.
            acabou = true;
            cortar = -1;
            commitDE_ = -1;
            armado_ = false;
            if (foraDEPOIS_) irEMBORA();
            ++cortadas_;
          } else if (armado_ && modo_ == Modo::Antes && reter(buffer, n)) {
            // The test acts before the commit goes on.
            armado_ = false;
            std::function<void()> fazer;
            {
              std::lock_guard<std::mutex> l(mutex_);
              fazer = std::move(antes_);
            }
            if (fazer) fazer();
            acabou = !escrever(pares_[i].Servidor, buffer, n);
          } else if (armado_ && modo_ != Modo::Atrasar && modo_ != Modo::Antes && soCOMMIT_ && commitDE_ < 0 &&
                     reter(buffer, n)) {
            // The commit goes on; its answer is the one kept (or the one after which the
            // connection ends).
            commitDE_ = pares_[i].Cliente;
            acabou = !escrever(pares_[i].Servidor, buffer, n);
          } else if (armado_ && modo_ == Modo::Atrasar && reter(buffer, n)) {
            // The commit is kept from the server for now; the program's end goes at once.
            retidos_.push_back({pares_[i].Servidor, QByteArray(buffer, int(n))});
            ++retidosABERTOS_;
            ++retidosTOTAL_;
            armado_ = false;
            if (foraDEPOIS_) irEMBORA();
            fecharFD(pares_[i].Cliente);
            pares_[i].Cliente = -1;
            pares_[i].Servidor = -1;
            fim.push_back(i);
            continue;
          } else {
            // The commit goes on once the server has answered that request.
            if (retidosABERTOS_ > 0 && entregarEM(buffer, n)) entregarAPOS = pares_[i].Cliente;
            acabou = !escrever(pares_[i].Servidor, buffer, n);
          }
        }
        if (!acabou && (s.revents & (POLLIN | POLLHUP | POLLERR))) {
          const ssize_t n = ::recv(pares_[i].Servidor, buffer, sizeof buffer, 0);
          if (n <= 0) {
            acabou = true;
          } else if (armado_ && modo_ == Modo::Perder && (!soCOMMIT_ || commitDE_ == pares_[i].Cliente) &&
                     (segurando < 0 || segurando == pares_[i].Cliente)) {
            // Kept from the program.
            segurando = pares_[i].Cliente;
            ultima = Relogio::now();
          } else {
            if (armado_ && modo_ == Modo::Cortar && cortar < 0 && (!soCOMMIT_ || commitDE_ == pares_[i].Cliente))
              cortar = pares_[i].Cliente;
            if (entregarAPOS == pares_[i].Cliente) {
              entregarAPOS = -1;
              entregarJA_ = true;
            }
            acabou = !escrever(pares_[i].Cliente, buffer, n);
          }
        }
        if (acabou) fim.push_back(i);
      }
      cuidarRETIDOS(fds, inicioRETIDOS, buffer, sizeof buffer);
      // The server answered and said nothing more for a while: the connection goes
      // without the answer.
      if (segurando >= 0 && Relogio::now() - ultima > std::chrono::milliseconds(150)) {
        for (size_t i = 0; i < pares_.size(); ++i)
          if (pares_[i].Cliente == segurando) fim.push_back(i);
        segurando = -1;
        commitDE_ = -1;
        armado_ = false;
        if (foraDEPOIS_) irEMBORA();
        ++perdidas_;
      }
      std::sort(fim.begin(), fim.end());
      fim.erase(std::unique(fim.begin(), fim.end()), fim.end());
      for (auto i = fim.rbegin(); i != fim.rend(); ++i) {
        if (segurando == pares_[*i].Cliente) segurando = -1;
        if (cortar == pares_[*i].Cliente) cortar = -1;
        if (entregarAPOS == pares_[*i].Cliente) entregarAPOS = -1;
        fechar(pares_[*i]);
        pares_.erase(pares_.begin() + std::ptrdiff_t(*i));
      }
    }
  }

  // Whether the request is the one at which the commit held goes on.
  bool entregarEM(const char* Dados, ssize_t N) {
    std::lock_guard<std::mutex> l(mutex_);
    return !entregarAO_.isEmpty() && QByteArray(Dados, int(N)).toUpper().contains(entregarAO_);
  }
  // Whether the request is the commit to hold: past the trigger, when one was given.
  bool reter(const char* Dados, ssize_t N) {
    std::lock_guard<std::mutex> l(mutex_);
    if (!gatilho_.isEmpty()) {
      if (QByteArray(Dados, int(N)).toUpper().contains(gatilho_)) gatilho_.clear();
      return false;
    }
    return commit(Dados, N);
  }

  quint16 destino_ = 0;
  quint16 porta_ = 0;
  std::atomic<int> escuta_{-1};
  std::vector<Par> pares_;
  std::vector<Retido> retidos_;
  std::thread linha_;
  std::mutex mutex_;
  QByteArray gatilho_, entregarAO_;
  std::function<void()> antes_;
  std::atomic<bool> rodando_{false};
  std::atomic<bool> armado_{false};
  std::atomic<Modo> modo_{Modo::Perder};
  std::atomic<bool> foraDEPOIS_{false};
  std::atomic<bool> soCOMMIT_{false};
  std::atomic<int> commitDE_{-1};  // the program's end of the connection that sent the commit
  std::atomic<bool> fora_{false};
  std::atomic<bool> entregarJA_{false};
  std::atomic<int> perdidas_{0};
  std::atomic<int> cortadas_{0};
  std::atomic<int> retidosTOTAL_{0};
  std::atomic<int> retidosABERTOS_{0};
  std::atomic<int> entregues_{0};
};
