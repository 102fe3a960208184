#include "entry/rede/tmdmailslot.h"

#include "core/arquivos/inifiles.h"
#include "entry/ganchos.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <string>

namespace {

constexpr quint16 PortaBASEpadrao = 47100;
constexpr qint32 MaiorDATAGRAMA = 65507;  // the most an IPv4 datagram carries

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
  b.reserve(Texto.size() * 2 + 2);
  for (QChar c : Texto) b.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  b.append('\0').append('\0');
  return b;
}

}  // namespace

quint16 TmdMailSlot::rPortaSLOT(const QString& Slot) {
  bool ok = false;
  const int base = lerSISTEMA(QStringLiteral("MailslotPORTA")).toInt(&ok);
  // FNV-1a of the upper-cased name: the same port on every machine and every run.
  quint32 h = 2166136261u;
  for (QChar c : Slot.toUpper()) {
    h ^= c.unicode();
    h *= 16777619u;
  }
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

TmdMailSlot::~TmdMailSlot() { delete socket_.data(); }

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
  FSlotChanged = true;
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

qintptr TmdMailSlot::Handle() const { return socket_ ? socket_->socketDescriptor() : -1; }

quint32 TmdMailSlot::Waiting() const {
  if (!FActive || !socket_) return 0;
  return socket_->hasPendingDatagrams() ? 1 : 0;
}

quint32 TmdMailSlot::NextSize() const {
  if (!FActive || !socket_ || !socket_->hasPendingDatagrams()) return 0;
  return quint32(std::max<qint64>(socket_->pendingDatagramSize(), 0));
}

void TmdMailSlot::Open() {
  if (FActive) Close();
  if (!nomeVALIDO(FSlot)) throw EmdMailSlot(QStringLiteral("Bad mailslot name"));
  auto* s = new QUdpSocket(this);
  if (!s->bind(QHostAddress::AnyIPv4, rPortaSLOT(FSlot), QAbstractSocket::DontShareAddress)) {
    const bool emUSO = s->error() == QAbstractSocket::AddressInUseError;
    delete s;
    throw EmdMailSlot(emUSO ? QStringLiteral("Mailslot already exists") : QStringLiteral("Cannot open mailslot"));
  }
  socket_ = s;
  FActive = true;
  connect(s, &QUdpSocket::readyRead, this, [this] {
    try {
      ReadMessage();
    } catch (const EmdMailSlot&) {
      // the component's own errors end the read quietly
    }
  });
  if (OnOpen) OnOpen(this);
}

void TmdMailSlot::Close() {
  if (!FActive) return;
  delete socket_.data();
  socket_ = nullptr;
  FActive = false;
  if (OnClose) OnClose(this);
}

void TmdMailSlot::ReadMessage() {
  if (!FActive || !socket_) throw EmdMailSlot(QStringLiteral("Not active"));
  if (!socket_->hasPendingDatagrams()) throw EmdMailSlot(QStringLiteral("No messages waiting"));
  while (socket_ && socket_->hasPendingDatagrams()) {
    const qint64 tamanho = socket_->pendingDatagramSize();
    const QNetworkDatagram d = socket_->receiveDatagram();
    const QByteArray dados = d.data();
    const qint64 limite = FMaxSize > 0 ? std::min<qint64>(FMaxSize, MaiorMENSAGEM) : MaiorMENSAGEM;
    if (tamanho > limite || dados.size() > limite) {
      qCWarning(lcEntrada).noquote() << "mensagem de" << dados.size() << "bytes descartada no canal" << FSlot;
      continue;
    }
    // UTF-16LE; the text ends at the first zero character.
    std::u16string unidades;
    for (qsizetype i = 0; i + 1 < dados.size(); i += 2)
      unidades.push_back(char16_t(quint8(dados[i]) | (quint8(dados[i + 1]) << 8)));
    const QString msg = QString::fromStdU16String(unidades.substr(0, unidades.find(u'\0')));
    if (OnMessageAvail) OnMessageAvail(this, msg);
    unidades.push_back(u'\0');
    if (OnBinMessageAvail) OnBinMessageAvail(this, unidades.data(), qint32(dados.size()));
  }
}

bool EnviarMensagemMAILSLOT(const QString& Server, const QString& Slot, const QString& Texto) {
  if (!nomeVALIDO(Slot) || Texto.size() * 2 + 2 > MaiorDATAGRAMA) return false;
  QList<QHostAddress> destinos;
  const QString servidor = Server.trimmed();
  if (servidor == QStringLiteral("*")) {
    const QString lista = lerSISTEMA(QStringLiteral("MailslotDESTINOs"));
    for (const QString& a : lista.split(u';', Qt::SkipEmptyParts))
      if (QHostAddress h; h.setAddress(a.trimmed())) destinos << h;
    if (lista.isEmpty()) destinos << QHostAddress(QHostAddress::LocalHost);
  } else if (servidor.isEmpty() || servidor == QStringLiteral(".")) {
    destinos << QHostAddress(QHostAddress::LocalHost);
  } else if (QHostAddress h; h.setAddress(servidor)) {
    destinos << h;
  } else {
    for (const QHostAddress& a : QHostInfo::fromName(servidor).addresses())
      if (a.protocol() == QAbstractSocket::IPv4Protocol) {
        destinos << a;
        break;
      }
  }
  if (destinos.isEmpty()) return false;
  const QByteArray b = carga(Texto);
  const quint16 porta = TmdMailSlot::rPortaSLOT(Slot);
  QUdpSocket s;
  bool ok = true;
  for (const QHostAddress& a : destinos) ok = s.writeDatagram(b, a, porta) == b.size() && ok;
  return ok;
}
