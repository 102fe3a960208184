/*
 * Carries short texts between programs as signed UDP datagrams on a port worked out from the
 * slot's name. Sending signs the text once and writes the same bytes to each destination.
 * Receiving runs on a thread of its own, where LeitorMAILSLOT checks signature, time, repetition,
 * size and rate before it puts the text in a queue shared under a mutex. A queued call then makes
 * ReadMessage empty that queue on the owner's thread and raise the events. Opening and closing
 * wait for the reading thread, so they must not be called from it.
 */
#include "entry/rede/tmdmailslot.h"

#include "core/arquivos/inifiles.h"
#include "core/seguranca/valoresinternos.h"
#include "core/texto/texttools.h"
#include "entry/logentrada.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QNetworkDatagram>
#include <QQueue>
#include <QRandomGenerator>
#include <QHash>
#include <QThread>
#include <QUdpSocket>
#include <QtEndian>

#include <string>

namespace {

constexpr quint16 PortaBASEpadrao = 47100;
constexpr qint32 MaiorDATAGRAMA = 65507;  // the most an IPv4 datagram carries
const QByteArray MarcaASSINATURA = QByteArrayLiteral("KVS1");
constexpr qint32 TamanhoASSINATURA = 4 + 8 + 8 + 32;  // mark, time, nonce, digest
constexpr qint64 ToleranciaMS = 120000;               // clocks of the office may differ this much
constexpr qint32 FilaMAXIMA = 1000;                   // checked messages waiting for the main thread

QString lerSISTEMA(const QString& Chave) {
  QString v;
  rUTILlerINIsistema(QStringLiteral("SISTEMA"), Chave, v);
  return v.trimmed();
}

// A slot name is a plain name: letters, digits and "_-.$", nothing that reads as a path.
bool nomeVALIDO(const QString& Slot) {
  if (Slot.trimmed().isEmpty() || Slot.size() > 200) return false;
  for (QChar c : Slot)
    if (!(c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.' || c == u'$')) return false;
  return true;
}

// UTF-16LE and one zero character.
QByteArray carga(const QString& Texto) {
  QByteArray b;
  // Leaves room for the signature, so assinar can append it without a new allocation.
  b.reserve(Texto.size() * 2 + 2 + TamanhoASSINATURA);
  // Low byte first, whatever the byte order of the machine.
  for (QChar c : Texto) b.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  b.append('\0').append('\0');
  return b;
}

// The signing key: the value store's text, made at random when it is still empty.
QByteArray chaveMENSAGENS() {
  // Two copies accept each other's messages only when they read the same stored text here.
  QString v = rUTILvalorINTERNO(ValorCHAVEmensagens).trimmed();
  if (v.isEmpty()) {
    const QString aleatoria = rUTILchaveALEATORIA();
    rUTILgravarVALORinterno(ValorCHAVEmensagens, aleatoria);
    // Another copy may have stored its own at the same moment: the stored one holds.
    v = rUTILvalorINTERNO(ValorCHAVEmensagens).trimmed();
    if (v.isEmpty()) v = aleatoria;
  }
  // Hashing gives a key of 32 bytes whatever the length of the stored text.
  return QCryptographicHash::hash(v.toUtf8(), QCryptographicHash::Sha256);
}

// HMAC-SHA256 over the slot name, a zero byte and the signed bytes. With the name included, a
// datagram made for one slot does not pass on another whose name falls on the same port.
// Upper-casing matches rPortaSLOT, which ignores letter case too.
QByteArray resumo(const QByteArray& Chave, const QString& Slot, QByteArrayView Assinado) {
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, Chave);
  mac.addData(Slot.toUpper().toUtf8());
  mac.addData("\0", 1);
  mac.addData(Assinado.data(), Assinado.size());
  return mac.result();
}

// Builds text, mark, time, random number and digest, in that order. "AB" takes 6 bytes as text
// with its zero and 52 as signature, 58 in all.
QByteArray assinar(const QByteArray& Chave, const QString& Slot, const QString& Texto, qint64 MomentoMS) {
  QByteArray b = carga(Texto);
  b += MarcaASSINATURA;
  char numero[8];
  qToLittleEndian<qint64>(MomentoMS, numero);
  b.append(numero, 8);
  // The random number makes two sendings of the same text in the same millisecond differ, so the
  // second is not taken for a repeat.
  qToLittleEndian<quint64>(QRandomGenerator::system()->generate64(), numero);
  b.append(numero, 8);
  // The digest covers all the bytes before it, so it has to be added last.
  b += resumo(Chave, Slot, b);
  return b;
}

// Goes through all the bytes even after a difference, so the time taken does not show how many
// matched.
bool iguaisEMtempoCONSTANTE(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  unsigned char d = 0;
  for (qsizetype i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
  return d == 0;
}

// The text part (UTF-16LE with its zero) of a datagram whose signature holds and whose
// stamp is near Agora; empty when it does not pass. Digest gets the signature's digest.
QByteArray conferir(const QByteArray& Chave, const QString& Slot, const QByteArray& Dados, qint64 AgoraMS,
                    QByteArray* Digest = nullptr) {
  // What precedes the signature is the text: 58 bytes received leave n = 6.
  const qsizetype n = Dados.size() - TamanhoASSINATURA;
  // The shortest text is its zero character, 2 bytes, and UTF-16 needs an even count. A datagram
  // shorter than the signature makes n negative and stops here, before any offset is read.
  if (n < 2 || n % 2 != 0) return {};
  if (Dados.mid(n, 4) != MarcaASSINATURA) return {};
  const qint64 momento = qFromLittleEndian<qint64>(Dados.constData() + n + 4);
  if (momento < AgoraMS - ToleranciaMS || momento > AgoraMS + ToleranciaMS) return {};
  // From n on stand the mark at 0, the time at 4, the random number at 12 and the digest at 20, so
  // the first n + 20 bytes are the signed ones.
  const QByteArrayView assinado(Dados.constData(), n + 20);
  const QByteArrayView dado(Dados.constData() + n + 20, 32);
  if (!iguaisEMtempoCONSTANTE(resumo(Chave, Slot, assinado), dado)) return {};
  if (Digest) *Digest = dado.toByteArray();
  return Dados.left(n);
}

// The returned text ends at the first zero character, while Todas receives every unit, including
// those after it.
QString textoDE(const QByteArray& Unidades, std::u16string* Todas = nullptr) {
  std::u16string u;
  for (qsizetype i = 0; i + 1 < Unidades.size(); i += 2)
    u.push_back(char16_t(quint8(Unidades[i]) | (quint8(Unidades[i + 1]) << 8)));
  const QString t = QString::fromStdU16String(u.substr(0, u.find(u'\0')));
  if (Todas) *Todas = std::move(u);
  return t;
}

qint64 agoraMS() { return QDateTime::currentMSecsSinceEpoch(); }

}  // namespace

// The checked messages between the reading thread and the main thread.
struct FilaMAILSLOT {
  // Guards both fields below, which the two threads read and write.
  QMutex trava;
  QQueue<QByteArray> mensagens;  // the text part, UTF-16LE with its zero
  // True from the moment a ReadMessage call is posted until one takes the messages, so a burst
  // posts a single call.
  bool entregaPEDIDA = false;
};

// Lives on the slot's thread: owns the socket, reads and checks every datagram.
class LeitorMAILSLOT : public QObject {
public:
  LeitorMAILSLOT(TmdMailSlot* Dono, std::shared_ptr<FilaMAILSLOT> Fila, QString Slot, QByteArray Chave, qint64 Limite)
      : dono_(Dono), fila_(std::move(Fila)), slot_(std::move(Slot)), chave_(std::move(Chave)), limite_(Limite) {}

  // Binds the port; false with emUSO set when a program that does not share it holds it.
  bool abrir(quint16 Porta, bool& EmUSO, qintptr& Descritor) {
    // Made here, not in the constructor, because this runs on the slot's thread and the socket
    // must belong to the thread that uses it.
    socket_ = new QUdpSocket(this);
    // Sharing the address lets several copies on one machine listen on the same port.
    if (!socket_->bind(QHostAddress::AnyIPv4, Porta,
                       QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
      EmUSO = socket_->error() == QAbstractSocket::AddressInUseError;
      delete socket_;
      socket_ = nullptr;
      return false;
    }
    socket_->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 << 20);
    Descritor = socket_->socketDescriptor();
    // ficha and recusar read this clock, so it starts before the first datagram can be handled.
    relogio_.start();
    connect(socket_, &QUdpSocket::readyRead, this, [this] { ler(); });
    return true;
  }

  // Runs on the slot's thread, where the socket lives, and logs the refusals counted since the
  // last warning.
  void fechar() {
    delete socket_;
    socket_ = nullptr;
    if (recusadas_ > 0)
      qCWarning(lcEntrada).noquote() << "canal" << rUTILtextoPARAlog(slot_) << ":" << recusadas_
                                     << "mensagem(ns) recusada(s) desde o último aviso";
    recusadas_ = 0;
  }

private:
  void ler() {
    // Reads until nothing is pending, because readyRead is not raised for a new datagram while an
    // earlier one is unread.
    while (socket_ && socket_->hasPendingDatagrams()) {
      const QNetworkDatagram d = socket_->receiveDatagram(MaiorDATAGRAMA);
      const QByteArray dados = d.data();
      const qint64 agora = agoraMS();
      QByteArray digest;
      const QByteArray texto = conferir(chave_, slot_, dados, agora, &digest);
      if (texto.isEmpty()) {
        recusar(QStringLiteral("sem assinatura válida"), d.senderAddress().toString());
        continue;
      }
      if (visto(digest)) {
        recusar(QStringLiteral("repetida"), d.senderAddress().toString());
        continue;
      }
      // Remembered before the size and rate tests, so a second arrival of a message refused by
      // them counts as repeated.
      lembrar(digest, agora);
      if (texto.size() > limite_) {
        recusar(QStringLiteral("grande demais (%1 bytes)").arg(texto.size()), d.senderAddress().toString());
        continue;
      }
      if (!ficha()) {
        recusar(QStringLiteral("acima do ritmo"), d.senderAddress().toString());
        continue;
      }
      bool pedir = false;
      {
        QMutexLocker l(&fila_->trava);
        if (fila_->mensagens.size() >= FilaMAXIMA) {
          // Unlocked before logging, so the main thread does not wait for the log to be written.
          l.unlock();
          recusar(QStringLiteral("com a fila cheia"), d.senderAddress().toString());
          continue;
        }
        fila_->mensagens.enqueue(texto);
        // Read before the flag is set: only the message that finds no call pending asks for one.
        pedir = !fila_->entregaPEDIDA;
        fila_->entregaPEDIDA = true;
      }
      if (pedir)
        QMetaObject::invokeMethod(
            dono_,
            [d = dono_] {
              try {
                // Runs on the owner's thread. If the slot was closed or the queue emptied since
                // the call was posted, ReadMessage throws and there is nothing to do.
                d->ReadMessage();
              } catch (const EmdMailSlot&) {
                // closed meanwhile: nothing to hand over
              }
            },
            Qt::QueuedConnection);
    }
  }

  // A token of the rate: a burst, then TaxaMENSAGENS a second.
  bool ficha() {
    const qint64 agora = relogio_.elapsed();
    // Tokens grow with the time passed, up to the burst: a rate of 50 would add 10 in 200 ms.
    // Dividing by 1000.0 keeps the fractions that short intervals bring.
    fichas_ = std::min<double>(TmdMailSlot::RajadaMENSAGENS,
                               fichas_ + (agora - ultimaFICHA_) * TmdMailSlot::TaxaMENSAGENS / 1000.0);
    ultimaFICHA_ = agora;
    if (fichas_ < 1) return false;
    fichas_ -= 1;
    return true;
  }

  bool visto(const QByteArray& Digest) const { return vistos_.contains(Digest); }

  // Only stamps within the tolerance pass, so a digest older than twice it can go.
  void lembrar(const QByteArray& Digest, qint64 Agora) {
    // A message stamped 120 s ahead still passes 240 s after it arrived, hence twice the
    // tolerance. The sweep starts at 4096 entries, and the limit of 65536 bounds the memory.
    if (vistos_.size() >= 4096) {
      for (auto i = vistos_.begin(); i != vistos_.end();)
        i = Agora - i.value() > 2 * ToleranciaMS ? vistos_.erase(i) : std::next(i);
      if (vistos_.size() >= 65536) vistos_.clear();
    }
    vistos_.insert(Digest, Agora);
  }

  // Refusals are counted and logged at most once a second, one line each.
  void recusar(const QString& Motivo, const QString& Origem) {
    ++recusadas_;
    // -1 means nothing was logged yet, so the first refusal is told at once; those silenced
    // afterwards are included in the next count.
    if (ultimoAVISO_ >= 0 && relogio_.elapsed() - ultimoAVISO_ < 1000) return;
    ultimoAVISO_ = relogio_.elapsed();
    qCWarning(lcEntrada).noquote() << "canal" << rUTILtextoPARAlog(slot_) << ":" << recusadas_
                                   << "mensagem(ns) recusada(s);"
                                   << "a última" << Motivo << "de" << rUTILtextoPARAlog(Origem, 60);
    recusadas_ = 0;
  }

  TmdMailSlot* dono_;
  std::shared_ptr<FilaMAILSLOT> fila_;
  QString slot_;
  QByteArray chave_;
  qint64 limite_;
  QUdpSocket* socket_ = nullptr;
  QElapsedTimer relogio_;
  // Starts full, so a burst right after opening passes.
  double fichas_ = TmdMailSlot::RajadaMENSAGENS;
  qint64 ultimaFICHA_ = 0;
  qint64 ultimoAVISO_ = -1;
  qint64 recusadas_ = 0;
  // Digest of each remembered message, with the time it arrived.
  QHash<QByteArray, qint64> vistos_;
};

quint16 TmdMailSlot::rPortaSLOT(const QString& Slot) {
  bool ok = false;
  const int base = lerSISTEMA(QStringLiteral("MailslotPORTA")).toInt(&ok);
  // FNV-1a of the upper-cased name: the same port on every machine and every run.
  quint32 h = 2166136261u;
  for (QChar c : Slot.toUpper()) {
    h ^= c.unicode();
    h *= 16777619u;
  }
  // The base must leave room for the 900 ports above it: the highest accepted, 64635, reaches
  // 65534 and still fits 16 bits. With the default base the ports run from 47100 to 47999.
  const int inicio = ok && base > 0 && base <= 65535 - 900 ? base : PortaBASEpadrao;
  return quint16(inicio + int(h % 900));
}

TmdMailSlot::TmdMailSlot(QObject* AOwner) : QObject(AOwner) {
  setObjectName(QStringLiteral("mdMailSlot1"));
  FSlot = QStringLiteral("mdMailSlot1");
  FServer = QStringLiteral(".");
  FMaxSize = 0;
  Close();
}

TmdMailSlot::~TmdMailSlot() {
  // Cleared first, so the closing below raises no event from an object being destroyed.
  OnClose = {};
  Close();
}

void TmdMailSlot::SetActive(bool Value) {
  if (Value)
    Open();
  else
    Close();
}

void TmdMailSlot::SetServer(const QString& Value) {
  if (Value.compare(FServer, Qt::CaseInsensitive) == 0) return;
  FServer = Value;
  if (FActive) Open();
}

void TmdMailSlot::SetSlot(const QString& Value) {
  if (Value.compare(FSlot, Qt::CaseInsensitive) == 0) return;
  FSlot = Value;
  // From here on SetName no longer renames the slot along with the object.
  FSlotChanged = true;
  // Reopening drops the messages still waiting and can throw, as in the other setters that call
  // Open.
  if (FActive) Open();
}

void TmdMailSlot::SetMaxSize(quint32 Value) {
  if (Value == FMaxSize) return;
  FMaxSize = Value;
  if (FActive) Open();
}

void TmdMailSlot::SetName(const QString& Nome) {
  setObjectName(Nome);
  if (!FSlotChanged && Nome.compare(FSlot, Qt::CaseInsensitive) != 0) {
    FSlot = Nome;
    if (FActive) Open();
  }
}

qintptr TmdMailSlot::Handle() const { return FActive ? descritor_ : -1; }

quint32 TmdMailSlot::Waiting() const {
  if (!FActive || !fila_) return 0;
  QMutexLocker l(&fila_->trava);
  return quint32(fila_->mensagens.size());
}

quint32 TmdMailSlot::NextSize() const {
  if (!FActive || !fila_) return 0;
  QMutexLocker l(&fila_->trava);
  // Size in bytes with the ending zero: 6 for "AB".
  return fila_->mensagens.isEmpty() ? 0 : quint32(fila_->mensagens.head().size());
}

// A slot already open is closed before the name is checked, so any failure here leaves it closed.
void TmdMailSlot::Open() {
  if (FActive) Close();
  if (!nomeVALIDO(FSlot)) throw EmdMailSlot(QStringLiteral("Bad mailslot name"));
  const qint64 limite = FMaxSize > 0 ? std::min<qint64>(FMaxSize, MaiorMENSAGEM) : MaiorMENSAGEM;
  // Each opening gets its own queue; ReadMessage compares it to notice that an event closed or
  // reopened the slot.
  auto fila = std::make_shared<FilaMAILSLOT>();
  auto* thread = new QThread;
  thread->setObjectName(QStringLiteral("mailslot ") + FSlot);
  auto* leitor = new LeitorMAILSLOT(this, fila, FSlot, chaveMENSAGENS(), limite);
  leitor->moveToThread(thread);
  thread->start();
  bool aberto = false, emUSO = false;
  qintptr descritor = -1;
  const quint16 porta = rPortaSLOT(FSlot);
  // Blocks until abrir has run on the new thread, which keeps the captured local variables valid
  // and the result ready for the test below.
  QMetaObject::invokeMethod(
      leitor, [&] { aberto = leitor->abrir(porta, emUSO, descritor); }, Qt::BlockingQueuedConnection);
  if (!aberto) {
    // The thread must have ended before the reader living on it is deleted from here.
    thread->quit();
    thread->wait();
    delete leitor;
    delete thread;
    throw EmdMailSlot(emUSO ? QStringLiteral("Mailslot already exists") : QStringLiteral("Cannot open mailslot"));
  }
  leitura_ = thread;
  leitor_ = leitor;
  fila_ = fila;
  descritor_ = descritor;
  // Set only after the bind worked and the other fields are filled, so the event that follows sees
  // a slot in full use.
  FActive = true;
  if (OnOpen) OnOpen(this);
}

void TmdMailSlot::Close() {
  if (!FActive) return;
  // The socket is deleted on its own thread first; then the thread ends, and only then can the
  // reader and the thread object go.
  QMetaObject::invokeMethod(
      leitor_, [l = leitor_] { l->fechar(); }, Qt::BlockingQueuedConnection);
  leitura_->quit();
  leitura_->wait();
  delete leitor_;
  delete leitura_;
  leitor_ = nullptr;
  leitura_ = nullptr;
  // Messages not yet read are lost with the queue.
  fila_.reset();
  descritor_ = -1;
  FActive = false;
  if (OnClose) OnClose(this);
}

void TmdMailSlot::ReadMessage() {
  if (!FActive || !fila_) throw EmdMailSlot(QStringLiteral("Not active"));
  const std::shared_ptr<FilaMAILSLOT> fila = fila_;
  QQueue<QByteArray> mensagens;
  {
    QMutexLocker l(&fila->trava);
    // Takes the whole queue in one step, so the events run without the lock and the reader can go
    // on adding. Clearing the flag under the same lock lets the next message post a new call.
    mensagens.swap(fila->mensagens);
    fila->entregaPEDIDA = false;
  }
  if (mensagens.isEmpty()) throw EmdMailSlot(QStringLiteral("No messages waiting"));
  // An event may close the slot: what is left then goes with it.
  while (!mensagens.isEmpty() && FActive && fila_ == fila) {
    const QByteArray dados = mensagens.dequeue();
    std::u16string unidades;
    const QString msg = textoDE(dados, &unidades);
    if (OnMessageAvail) OnMessageAvail(this, msg);
    // An extra zero unit ends the buffer, but the size handed on is that of the received text
    // alone. The pointer holds only during the event.
    unidades.push_back(u'\0');
    if (OnBinMessageAvail) OnBinMessageAvail(this, unidades.data(), qint32(dados.size()));
  }
}

QByteArray rDatagramaMAILSLOT(const QString& Slot, const QString& Texto, qint64 MomentoMS) {
  return assinar(chaveMENSAGENS(), Slot, Texto, MomentoMS);
}

// Applies the reader's signature and time tests, but not those for repetition, size and rate.
// Texto is emptied when the datagram does not pass.
bool rConferirDatagramaMAILSLOT(const QString& Slot, const QByteArray& Dados, qint64 AgoraMS, QString& Texto) {
  const QByteArray t = conferir(chaveMENSAGENS(), Slot, Dados, AgoraMS);
  Texto = t.isEmpty() ? QString() : textoDE(t);
  return !t.isEmpty();
}

bool EnviarMensagemMAILSLOT(const QString& Server, const QString& Slot, const QString& Texto) {
  if (!nomeVALIDO(Slot) || Texto.size() * 2 + 2 > TmdMailSlot::MaiorMENSAGEM) return false;
  // This machine is its loopback broadcast address: every copy listening hears it.
  const QHostAddress estaMAQUINA(QStringLiteral("127.255.255.255"));
  const auto destino = [&](const QHostAddress& a) { return a.isLoopback() ? estaMAQUINA : a; };
  QList<QHostAddress> destinos;
  const QString servidor = Server.trimmed();
  if (servidor == QStringLiteral("*")) {
    const QString lista = lerSISTEMA(QStringLiteral("MailslotDESTINOs"));
    for (const QString& a : lista.split(u';', Qt::SkipEmptyParts))
      if (QHostAddress h;
          h.setAddress(a.trimmed()) && h.protocol() == QAbstractSocket::IPv4Protocol && !destinos.contains(destino(h)))
        destinos << destino(h);
    // Only an empty setting falls back to this machine; a list without one usable IPv4 address
    // leaves no destination and the sending returns false.
    if (lista.isEmpty()) destinos << estaMAQUINA;
  } else if (servidor.isEmpty() || servidor == QStringLiteral(".")) {
    destinos << estaMAQUINA;
  } else if (QHostAddress h; h.setAddress(servidor)) {
    if (h.protocol() == QAbstractSocket::IPv4Protocol) destinos << destino(h);
  } else {
    // Waits for the name lookup, then takes the first IPv4 address.
    for (const QHostAddress& a : QHostInfo::fromName(servidor).addresses())
      if (a.protocol() == QAbstractSocket::IPv4Protocol) {
        destinos << destino(a);
        break;
      }
  }
  if (destinos.isEmpty()) return false;
  // Signed once for all destinations, so a copy reached by two addresses keeps the first arrival
  // and refuses the other as repeated.
  const QByteArray b = rDatagramaMAILSLOT(Slot, Texto, agoraMS());
  const quint16 porta = TmdMailSlot::rPortaSLOT(Slot);
  QUdpSocket s;
  bool ok = true;
  // The write stands before ok in the test, so a failure does not keep the remaining destinations
  // from being tried.
  for (const QHostAddress& a : destinos) ok = s.writeDatagram(b, a, porta) == b.size() && ok;
  return ok;
}
