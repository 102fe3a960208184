// Paradox table files through pxlib. pxlib writes the table, its blob file and its
// primary index. It fills every new block of a file one byte at a time, each byte a seek
// of its stdio stream (a seek and a read of the file for every byte of a 16 KB block, a
// few milliseconds a block): so it writes the table and its index here into streams of
// memory, and they are written whole at the end. It reads the table's header and fields; the records are read
// here from the data blocks themselves (the chain of blocks and each block's count of
// records, as the format lays them out), since pxlib trusts the header's count and gives
// a record past the data as zeros. Its reading of a blob file overruns a buffer while it
// lists the file's blocks (Debian's pxlib 0.6.8 aborts there), so a value kept in the
// blob file is read here from the block the record points at, and it reads an empty
// whole number or date as a value, so an empty field is told by its bytes here.
#include "data/tabelaparadox.h"

#include "platform/ansi.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

// pxlib's header declares C functions without saying so.
extern "C" {
#include <paradox.h>
}

namespace {

constexpr long DiaZERO = 1721425L;   // pxlib's day number of the day before 01/01/0001
constexpr int TamanhoPONTEIRO = 10;  // a blob's reference at the end of its field
constexpr int CodigoPAGINA = 1252;
constexpr int MaiorREGISTRO = 10800;  // bytes of a keyed table's record
constexpr int MaiorTEXTO = 255;       // characters of a text field
constexpr int CabecaBLOCO = 6;        // next block, previous block, offset of the last record
constexpr qsizetype PassoPROGRESSO = 256;
constexpr qsizetype PassoLEITURA = 1000;    // rows read between two words of progress
constexpr qint64 PassoDUASmetades = 20000;  // rows of a file whose blocks take long to read

void iniciarPXLIB() {
  static const bool iniciado = (PX_boot(), true);
  Q_UNUSED(iniciado);
}

// pxlib's errors go to the document's message, not to the standard error.
void anotarERRO(pxdoc_t*, int Tipo, const char* Texto, void* Dados) {
  if (Tipo == PX_Warning || !Dados || !Texto) return;
  QString& erro = *static_cast<QString*>(Dados);
  if (erro.isEmpty()) erro = QString::fromLocal8Bit(Texto);
}

// A pxlib document, closed and freed however the work ends.
class DocumentoPX {
public:
  DocumentoPX() {
    iniciarPXLIB();
    px_ = PX_new3(anotarERRO, nullptr, nullptr, nullptr, &erro_);
  }
  ~DocumentoPX() {
    if (!px_) return;
    PX_close(px_);
    PX_delete(px_);
  }
  DocumentoPX(const DocumentoPX&) = delete;
  DocumentoPX& operator=(const DocumentoPX&) = delete;
  pxdoc_t* get() const { return px_; }
  const QString& erro() const { return erro_; }

private:
  QString erro_;
  pxdoc_t* px_ = nullptr;
};

// A file made in memory for pxlib. pxlib makes a file on a stdio stream: here one over
// a growing byte array, without a buffer of its own. Once the file is made, the
// document's own reading and writing functions are turned to the array itself, so that
// pxlib's seek before every byte it writes costs a call, not a stream's work (nor a
// system call). The bytes go to disk at once when it is written.
class FluxoMEMORIA {
public:
  FluxoMEMORIA() {
    cookie_io_functions_t f{lerFP, escreverFP, posicionarFP, nullptr};
    fp_ = fopencookie(this, "w+", f);
    if (fp_) {
      setvbuf(fp_, nullptr, _IONBF, 0);
      abertos().insert(fp_, this);
    }
  }
  ~FluxoMEMORIA() {
    if (!fp_) return;
    abertos().remove(fp_);
    std::fclose(fp_);
  }
  FluxoMEMORIA(const FluxoMEMORIA&) = delete;
  FluxoMEMORIA& operator=(const FluxoMEMORIA&) = delete;
  FILE* fp() const { return fp_; }
  bool gravar(const QString& Arquivo) const {
    QFile f(Arquivo);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dados_.constData(), tamanho_) == tamanho_ &&
           f.flush();
  }
  // A document made on such a stream reads and writes the array.
  static void direto(pxdoc_t* d) {
    d->read = [](pxdoc_t*, pxstream_t* s, size_t n, void* b) { return de(s)->ler(static_cast<char*>(b), n); };
    d->seek = [](pxdoc_t*, pxstream_t* s, long o, int w) { return de(s)->posicionar(o, w); };
    d->tell = [](pxdoc_t*, pxstream_t* s) { return long(de(s)->pos_); };
    d->write = [](pxdoc_t*, pxstream_t* s, size_t n, void* b) {
      return de(s)->escrever(static_cast<const char*>(b), n);
    };
  }

private:
  static QHash<FILE*, FluxoMEMORIA*>& abertos() {
    thread_local QHash<FILE*, FluxoMEMORIA*> a;
    return a;
  }
  static FluxoMEMORIA* de(pxstream_t* s) { return abertos().value(s->s.fp); }
  size_t ler(char* b, size_t n) {
    const qint64 k = std::clamp<qint64>(tamanho_ - pos_, 0, qint64(n));
    if (k > 0) std::memcpy(b, dados_.constData() + pos_, size_t(k));
    pos_ += k;
    return size_t(k);
  }
  size_t escrever(const char* b, size_t n) {
    const qint64 fim = pos_ + qint64(n);
    if (fim > dados_.size()) dados_.resize(std::max<qint64>(fim, 2 * dados_.size() + 65536), '\0');
    std::memcpy(dados_.data() + pos_, b, n);
    pos_ = fim;
    tamanho_ = std::max(tamanho_, fim);
    return n;
  }
  int posicionar(qint64 deslocamento, int origem) {
    const qint64 p = (origem == SEEK_SET ? 0 : origem == SEEK_CUR ? pos_ : tamanho_) + deslocamento;
    if (p < 0) return -1;
    pos_ = p;
    return 0;
  }
  static ssize_t lerFP(void* c, char* b, size_t n) { return ssize_t(static_cast<FluxoMEMORIA*>(c)->ler(b, n)); }
  static ssize_t escreverFP(void* c, const char* b, size_t n) {
    return ssize_t(static_cast<FluxoMEMORIA*>(c)->escrever(b, n));
  }
  static int posicionarFP(void* c, off64_t* deslocamento, int origem) {
    auto* m = static_cast<FluxoMEMORIA*>(c);
    if (m->posicionar(*deslocamento, origem) < 0) return -1;
    *deslocamento = m->pos_;
    return 0;
  }

  QByteArray dados_;  // beyond tamanho_, room to grow (zeros)
  qint64 tamanho_ = 0;
  qint64 pos_ = 0;
  FILE* fp_ = nullptr;
};

// The fields given to pxlib for a table it did not take (its creation failed): freed
// here, since pxlib frees them only with a table it made.
void liberarCAMPOS(pxdoc_t* px, pxfield_t* campos, int n) {
  if (!campos) return;
  for (int i = 0; i < n; ++i) px->free(px, campos[i].px_fname);
  px->free(px, campos);
}

bool falhou(QString* Erro, const QString& Texto) {
  if (Erro) *Erro = Texto;
  return false;
}

bool ehCHAVE(const ColunaPARADOX& c) {
  return c.Tipo.toUpper() == u'I' && c.Nome.compare(QLatin1String("NumREGISTRO"), Qt::CaseInsensitive) == 0;
}

// pxlib's kind and field length of a column.
std::pair<char, int> tipoPX(const ColunaPARADOX& c, bool chave) {
  switch (c.Tipo.toUpper().unicode()) {
  case u'I': return {chave ? char(pxfAutoInc) : char(pxfLong), 4};
  case u'N': return {char(pxfNumber), 8};
  case u'D': return {char(pxfDate), 4};
  case u'M': return {char(pxfMemoBLOb), TamanhoPONTEIRO + (c.Tamanho >= 1 && c.Tamanho <= 240 ? c.Tamanho : 10)};
  case u'B': return {char(pxfBLOb), TamanhoPONTEIRO + 1};
  default: return {char(pxfAlpha), std::clamp(c.Tamanho, 1, MaiorTEXTO)};
  }
}

// Arquivo without its extension, and whether the extension was written in lower case.
std::pair<QString, bool> baseDO(const QString& Arquivo) {
  const QFileInfo f(Arquivo);
  const QString ext = f.suffix();
  if (ext.isEmpty()) return {Arquivo, false};
  return {Arquivo.left(Arquivo.size() - ext.size() - 1), ext == ext.toLower()};
}

void colocarCAMPO(pxdoc_t* px, char* dado, const pxfield_t& f, const QVariant& v) {
  if (!v.isValid() || v.isNull()) return;  // a field of zero bytes is empty
  switch (f.px_ftype) {
  case pxfAlpha: {
    QByteArray t = platform::toAnsi(v.toString()).left(f.px_flen);
    if (!t.isEmpty()) PX_put_data_alpha(px, dado, f.px_flen, t.data());
    break;
  }
  case pxfLong:
  case pxfAutoInc: PX_put_data_long(px, dado, f.px_flen, int(v.toLongLong())); break;
  case pxfNumber: PX_put_data_double(px, dado, f.px_flen, v.toDouble()); break;
  case pxfDate: {
    const QDate d = v.toDate();
    if (d.isValid())
      PX_put_data_long(px, dado, f.px_flen, int(PX_GregorianToSdn(d.year(), d.month(), d.day()) - DiaZERO));
    break;
  }
  default: {
    QByteArray b = f.px_ftype == pxfMemoBLOb ? platform::toAnsi(v.toString()) : v.toByteArray();
    if (!b.isEmpty()) PX_put_data_blob(px, dado, f.px_flen, b.data(), int(b.size()));
    break;
  }
  }
}

// The rows in the order they are written: by record number when the table is keyed (a
// row without one, or with one met before, numbered after the highest); the highest
// record number.
QList<QVariantList> linhasEMordem(const TabelaPARADOX& t, bool chave, qint64& maior) {
  QList<QVariantList> linhas = t.Linhas;
  maior = 0;
  if (!chave) return linhas;
  QSet<qint64> vistos;
  for (const QVariantList& l : linhas)
    if (!l.isEmpty() && l[0].isValid() && !l[0].isNull()) maior = std::max(maior, l[0].toLongLong());
  for (QVariantList& l : linhas) {
    if (l.isEmpty()) continue;
    const bool tem = l[0].isValid() && !l[0].isNull() && l[0].toLongLong() > 0;
    if (!tem || vistos.contains(l[0].toLongLong())) l[0] = ++maior;
    vistos.insert(l[0].toLongLong());
  }
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const QVariantList& a, const QVariantList& b) { return a[0].toLongLong() < b[0].toLongLong(); });
  return linhas;
}

quint32 le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

// A value kept in the blob file: the record's reference (offset of its block, its slot
// in the block, its size) leads to its bytes. Nothing when the reference leads nowhere.
std::optional<QByteArray> lerDOblob(QFile& mb, quint32 referencia, quint32 tamanho) {
  const qint64 bloco = referencia & 0xffffff00u;
  const quint32 vaga = referencia & 0xffu;
  if (bloco <= 0 || tamanho > quint32(mb.size()) || !mb.seek(bloco)) return std::nullopt;
  const QByteArray cabeca = mb.read(12);
  if (cabeca.size() < 12) return std::nullopt;
  qint64 inicio = 0;
  if (vaga == 0xffu) {
    // A block of one value: its bytes after the 9 of the block's head.
    if (cabeca[0] != 2 || le32(cabeca.constData() + 3) != tamanho) return std::nullopt;
    inicio = bloco + 9;
  } else {
    // A block of up to 64 small values: the slot gives the start in 16-byte steps.
    if (cabeca[0] != 3 || vaga >= 64 || !mb.seek(bloco + 12 + 5 * qint64(vaga))) return std::nullopt;
    const QByteArray entrada = mb.read(5);
    if (entrada.size() < 5 || entrada[0] == 0) return std::nullopt;
    inicio = bloco + 16 * qint64(quint8(entrada[0]));
  }
  if (!mb.seek(inicio)) return std::nullopt;
  QByteArray dados = mb.read(tamanho);
  if (dados.size() != qsizetype(tamanho)) return std::nullopt;
  return dados;
}

// A table file as pxlib reads it, its header's first block and count of records read as
// none: pxlib walks the chain of data blocks as it opens a table and never ends on a
// chain that comes back to a block met before (a block pointing at itself, at an earlier
// one, the last at the first). The chain is walked here instead (registrosDOSblocos),
// from the header's own values. The file is only read.
class LeituraPX {
public:
  explicit LeituraPX(const QString& Arquivo) : arquivo_(Arquivo) {
    if (!arquivo_.open(QIODevice::ReadOnly)) return;
    cabeca_ = arquivo_.read(0x4f);
    if (cabeca_.size() < 0x14) return;
    const auto palavra = [&](int posicao) {
      return posicao + 2 > cabeca_.size()
                 ? 0u
                 : quint32(quint16(quint8(cabeca_[posicao]) | quint8(cabeca_[posicao + 1]) << 8));
    };
    Registros = qint32(le32(cabeca_.constData() + 6));
    TamanhoREGISTRO = palavra(0x00);
    PrimeiroBLOCO = palavra(0x0e);
    PrimeiroLIVRE = palavra(0x4d);
    cabeca_.replace(6, 4, QByteArray(4, '\0'));
    cabeca_.replace(0x0e, 2, QByteArray(2, '\0'));
    // pxlib refuses a record size of 0; the size is checked against the fields anyway.
    if (TamanhoREGISTRO == 0) cabeca_[0] = 1;
    cookie_io_functions_t f{lerFP, nullptr, posicionarFP, nullptr};
    fp_ = fopencookie(this, "r", f);
  }
  ~LeituraPX() {
    if (fp_) std::fclose(fp_);
  }
  LeituraPX(const LeituraPX&) = delete;
  LeituraPX& operator=(const LeituraPX&) = delete;
  // Null when the file cannot be read or is shorter than a header.
  FILE* fp() const { return fp_; }
  // The header's record size and block size (in KB) as pxlib is given them from now on.
  void corrigir(qint64 Registro, int KB) {
    cabeca_[0] = char(Registro & 0xff);
    cabeca_[1] = char((Registro >> 8) & 0xff);
    cabeca_[5] = char(KB);
  }
  qint32 Registros = 0;
  quint32 TamanhoREGISTRO = 0;  // as the header says
  quint32 PrimeiroBLOCO = 0;
  // The first block of the list of free blocks (0 for none; the header's word at 0x4D),
  // which pxlib neither reads nor keeps (it writes 0 there, and 12 in the word at 0x12
  // of every keyed table, a word whose meaning nobody is sure of): a block the engine
  // frees leaves the chain and goes there, linked by its next block, with whatever it
  // held.
  quint32 PrimeiroLIVRE = 0;

private:
  static ssize_t lerFP(void* c, char* b, size_t n) {
    auto* l = static_cast<LeituraPX*>(c);
    const qint64 pos = l->arquivo_.pos();
    const qint64 lidos = l->arquivo_.read(b, qint64(n));
    if (lidos < 0) return -1;
    for (qint64 i = pos; i < pos + lidos && i < l->cabeca_.size(); ++i) b[i - pos] = l->cabeca_[i];
    return ssize_t(lidos);
  }
  static int posicionarFP(void* c, off64_t* deslocamento, int origem) {
    auto* l = static_cast<LeituraPX*>(c);
    const qint64 base = origem == SEEK_SET ? 0 : origem == SEEK_CUR ? l->arquivo_.pos() : l->arquivo_.size();
    if (base + *deslocamento < 0 || !l->arquivo_.seek(base + *deslocamento)) return -1;
    *deslocamento = l->arquivo_.pos();
    return 0;
  }

  QFile arquivo_;
  QByteArray cabeca_;  // the header's first bytes as pxlib is given them
  FILE* fp_ = nullptr;
};

// Items as a reader takes them: "a, b e c", the first eight named and the others counted.
QString itensEMtexto(QStringList Itens) {
  constexpr qsizetype MaisITENS = 8;
  if (Itens.size() > MaisITENS) {
    const qsizetype outros = Itens.size() - MaisITENS;
    Itens = Itens.mid(0, MaisITENS);
    Itens << QStringLiteral("mais %1 %2").arg(outros).arg(outros == 1 ? "outro" : "outros");
  }
  if (Itens.size() <= 1) return Itens.value(0);
  const QString ultimo = Itens.takeLast();
  return Itens.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
}

// Block or record numbers as a reader takes them: runs of three or more joined ("3 a 5, 9
// e 12"), the first eight named and the others counted.
template <typename N>
QString blocosEMtexto(const QList<N>& Blocos) {
  QStringList corridas;
  qsizetype i = 0;
  while (i < Blocos.size()) {
    qsizetype j = i;
    while (j + 1 < Blocos.size() && Blocos[j + 1] == Blocos[j] + 1) ++j;
    if (j > i + 1) {
      corridas << QStringLiteral("%1 a %2").arg(Blocos[i]).arg(Blocos[j]);
    } else {
      for (qsizetype k = i; k <= j; ++k) corridas << QString::number(Blocos[k]);
    }
    i = j + 1;
  }
  return itensEMtexto(corridas);
}

// Where a record keeps its record number and its universal key (offset and bytes; an
// offset of -1 for a field the file does not have).
struct ChaveREGISTRO {
  std::pair<int, int> Numero{-1, 0};
  std::pair<int, int> Universal{-1, 0};
  bool NumeroAUTO = false;  // the record number an auto-increment
};

// The block sizes the format has, in KB.
constexpr int TamanhosBLOCO[] = {1, 2, 3, 4, 8, 16, 32};

// Bytes of an open table through pxlib's stream (which deciphers a protected table and
// reads a block of the header's size at a time); empty when the file does not give them.
QByteArray lerPX(pxdoc_t* px, qint64 Posicao, qint64 Tamanho) {
  QByteArray b(Tamanho, '\0');
  if (px->seek(px, px->px_stream, long(Posicao), SEEK_SET) < 0 ||
      px->read(px, px->px_stream, size_t(Tamanho), b.data()) < size_t(Tamanho))
    b.clear();
  return b;
}

quint32 palavraPX(const char* p) { return quint32(quint16(quint8(p[0]) | quint8(p[1]) << 8)); }

// The header's words that place every record, checked against what the file itself says
// (the header of an open table; RegistroDOcabecalho its record size as written): the
// record size is the sum of the field sizes the header lists; the pair of sizes is
// checked against the blocks themselves every time (their heads' offsets of the last
// record, whole records of that size within a block, and their links to their
// neighbours, within the file and confirmed by them). When the header's pair does not fit
// the blocks, the block size is the one of the format's sizes whose blocks fit best. The
// record size and the block size in KB, a mismatch named in Causas; nothing when no block
// size fits the blocks with that record size (records read so would be misread).
std::optional<std::pair<qint64, int>> formaDOSblocos(pxdoc_t* px, qint64 TamanhoARQUIVO, qint64 RegistroDOcabecalho,
                                                     QStringList& Causas) {
  const pxhead_t& h = *px->px_head;
  const auto ler = [&](qint64 posicao, qint64 tamanho) { return lerPX(px, posicao, tamanho); };
  qint64 somaCAMPOS = 0;
  for (int i = 0; i < PX_get_num_fields(px); ++i) somaCAMPOS += PX_get_field(px, i)->px_flen;
  const qint64 tamanhoREGISTRO = somaCAMPOS > 0 ? somaCAMPOS : RegistroDOcabecalho;
  // Where a record keeps its record number (a whole number of 4 bytes), if it has one.
  qint64 numeroEM = -1;
  for (qint64 i = 0, em = 0; i < PX_get_num_fields(px); em += PX_get_field(px, int(i))->px_flen, ++i) {
    const pxfield_t* f = PX_get_field(px, int(i));
    if (f->px_fname && QByteArray(f->px_fname).compare("NumREGISTRO", Qt::CaseInsensitive) == 0 && f->px_flen == 4 &&
        (f->px_ftype == pxfLong || f->px_ftype == pxfAutoInc))
      numeroEM = em;
  }
  const qint64 inicioDADOS = h.px_headersize;
  if (tamanhoREGISTRO <= 0 || inicioDADOS <= 0) return std::pair{RegistroDOcabecalho, h.px_maxtablesize};
  if (tamanhoREGISTRO != RegistroDOcabecalho)
    Causas << QStringLiteral("o cabeçalho dá %1 bytes a cada registro e os seus campos somam %2")
                  .arg(RegistroDOcabecalho)
                  .arg(tamanhoREGISTRO);
  // The blocks of Bloco bytes, head by head: a head fits when its offset fits (whole
  // records within the block, the empty block's, or none at all: a negative one) and a
  // link of it to a neighbour is confirmed by that neighbour's link back, none of its
  // links being denied; it does not when its offset is neither or its links are only
  // denied, or it is nothing but zeros; a head without links (a chain of one block), or
  // whose links are both, or lead to a block of zeros, says nothing. And how
  // many give an offset of whole records within the block or the empty block's, how many
  // one that is neither (an offset past the block's slots, a count gone wrong whatever the
  // record's size, is not counted).
  struct Encaixe {
    qint64 Bons = 0, Maus = 0;
    qint64 Cabem = 0, NaoCABEM = 0;
    qint64 Impossiveis = 0;  // offsets past the block's slots
    // The record number of the second record of blocks that count two or more, where a
    // record number lies in a record: one as the engine writes it, or not.
    qint64 NumerosBONS = 0, NumerosMAUS = 0;
    double Parte() const { return Bons + Maus == 0 ? 1.0 : double(Bons) / double(Bons + Maus); }
    // Heads that fit, less those that do not, and offsets of whole records besides.
    qint64 Saldo() const { return Bons - Maus + Cabem; }
  };
  const auto encadeados = [&](qint64 bloco) {
    Encaixe e;
    const qint64 porB = (bloco - CabecaBLOCO) / tamanhoREGISTRO;
    const qint64 nb = std::min<qint64>((TamanhoARQUIVO - inicioDADOS + bloco - 1) / bloco, 0xffff);
    if (porB < 1) return e;
    struct Elo {
      qint64 Proximo = -1, Anterior = -1, Ultimo = 0;
    };
    QList<Elo> elos(std::max<qint64>(nb, 0) + 1);
    for (qint64 b = 1; b <= nb; ++b) {
      const QByteArray c = ler(inicioDADOS + (b - 1) * bloco, CabecaBLOCO);
      if (c.size() == CabecaBLOCO)
        elos[b] = {palavraPX(c.constData()), palavraPX(c.constData() + 2), qint16(palavraPX(c.constData() + 4))};
    }
    const auto vazio = [&](qint64 x) { return elos[x].Proximo == 0 && elos[x].Anterior == 0 && elos[x].Ultimo == 0; };
    // 1 confirmed, -1 denied, 0 nothing to say.
    const auto liga = [&](qint64 x, bool proximo, qint64 b) {
      if (x == 0) return 0;
      if (x == b) return -1;
      // Past the end of a file cut inside a block: nothing to say.
      if (x > nb) return (TamanhoARQUIVO - inicioDADOS) % bloco != 0 ? 0 : -1;
      if (elos[x].Proximo < 0 || vazio(x)) return 0;
      return (proximo ? elos[x].Anterior : elos[x].Proximo) == b ? 1 : -1;
    };
    for (qint64 b = 1; b <= nb; ++b) {
      const auto [p, a, u] = elos[b];
      if (p < 0) continue;
      // A head of nothing but zeros where a block of this size would begin: a block of
      // zeros, or no block there.
      if (vazio(b)) {
        ++e.Maus;
        continue;
      }
      const bool semCONTA = u < 0 && u != -tamanhoREGISTRO;
      const bool conta = u == -tamanhoREGISTRO || (u >= 0 && u % tamanhoREGISTRO == 0 && u / tamanhoREGISTRO < porB);
      const int l1 = liga(p, true, b), l2 = liga(a, false, b);
      const bool confirmado = l1 > 0 || l2 > 0, negado = l1 < 0 || l2 < 0;
      // An offset no record of any size starts at in a block of this size.
      const bool alem = u >= bloco - CabecaBLOCO;
      if (confirmado && !negado)
        ++e.Bons;
      else if (!confirmado && (alem || negado))
        ++e.Maus;
      // An offset of one record fits every size; one a few bytes off an aligned one is a
      // count gone wrong as often as another size: neither says much of the size.
      const qint64 fora = u >= 0 ? std::min(u % tamanhoREGISTRO, tamanhoREGISTRO - u % tamanhoREGISTRO) : 0;
      // Past the last slot's start by more than a few bytes, within the block: no count of
      // records of this size.
      const bool depoisDAultima = u > (porB - 1) * tamanhoREGISTRO + 6;
      if (alem) ++e.Impossiveis;
      if (u >= porB * tamanhoREGISTRO) {
      } else if (!semCONTA && u != 0 && (conta || fora > 6 || depoisDAultima))
        (conta ? e.Cabem : e.NaoCABEM) += 1;
      // A negative offset near the size of a record, not this one: the empty block of
      // records of another size.
      else if (semCONTA && -u >= tamanhoREGISTRO / 2 && -u <= 2 * tamanhoREGISTRO && -u - tamanhoREGISTRO > 6 &&
               tamanhoREGISTRO + u > 6)
        ++e.NaoCABEM;
      if (numeroEM >= 0 && u > 0 && u < porB * tamanhoREGISTRO && porB >= 2) {
        const QByteArray n = ler(inicioDADOS + (b - 1) * bloco + CabecaBLOCO + tamanhoREGISTRO + numeroEM, 4);
        if (n.size() == 4 && std::any_of(n.cbegin(), n.cend(), [](char c) { return c != 0; }))
          (quint8(n[0]) == 0x80 && quint8(n[1]) < 0x08 ? e.NumerosBONS : e.NumerosMAUS) += 1;
      }
    }
    return e;
  };
  qint64 tamanhoBLOCO = qint64(h.px_maxtablesize) * 1024;
  const bool doFORMATO =
      std::find(std::cbegin(TamanhosBLOCO), std::cend(TamanhosBLOCO), h.px_maxtablesize) != std::cend(TamanhosBLOCO);
  const Encaixe doCABECALHO = doFORMATO ? encadeados(tamanhoBLOCO) : Encaixe{};
  // The file's length in whole blocks of a size, as many as the header counts: a witness
  // for that size, worth a few heads.
  const auto pelaEXTENSAO = [&](qint64 bloco) {
    return TamanhoARQUIVO - inicioDADOS == qint64(h.px_fileblocks) * bloco ? 3 : 0;
  };
  const bool inteiro = doFORMATO && pelaEXTENSAO(tamanhoBLOCO) > 0;
  Encaixe escolhido = doCABECALHO;
  // Another size only where the heads and the file's length say so more than for the
  // header's, a head fitting it at least: a file whose heads say little (blocks of zeros,
  // a broken chain) keeps the header's.
  // A header's size that holds no record at all gives way to the best of the others.
  const bool semREGISTRO = doFORMATO && (tamanhoBLOCO - CabecaBLOCO) / tamanhoREGISTRO < 1;
  if (doCABECALHO.Parte() < 0.9 || !inteiro || semREGISTRO) {
    qint64 melhor = doFORMATO && !semREGISTRO ? doCABECALHO.Saldo() + pelaEXTENSAO(tamanhoBLOCO)
                                              : std::numeric_limits<qint64>::min();
    for (const int kb : TamanhosBLOCO) {
      if (kb == h.px_maxtablesize) continue;
      if ((qint64(kb) * 1024 - CabecaBLOCO) / tamanhoREGISTRO < 1) continue;
      const Encaixe e = encadeados(qint64(kb) * 1024);
      const qint64 saldo = e.Saldo() + pelaEXTENSAO(qint64(kb) * 1024);
      // A size that heads fit; or, the header's contradicted by offsets it cannot hold or
      // by the file's length, one that nothing contradicts and whose second records give
      // record numbers.
      const bool numeros = numeroEM < 0 || e.NumerosBONS > 0;
      const bool semCONTRA = e.Impossiveis == 0 && ((doCABECALHO.Impossiveis > 0 && e.Maus == 0 && numeros) ||
                                                    (!inteiro && pelaEXTENSAO(qint64(kb) * 1024) > 0 && numeros));
      if (((e.Bons >= 1 && e.Parte() >= 0.5) || semCONTRA || semREGISTRO) && saldo > melhor) {
        melhor = saldo;
        escolhido = e;
        tamanhoBLOCO = qint64(kb) * 1024;
      }
    }
    if (tamanhoBLOCO != qint64(h.px_maxtablesize) * 1024)
      Causas << QStringLiteral("o cabeçalho dá %1 KB a cada bloco e os blocos do arquivo têm %2 KB")
                    .arg(h.px_maxtablesize)
                    .arg(tamanhoBLOCO / 1024);
  }
  // The offsets the blocks give are not, for the most part, of records of that size:
  // every record read with it would be misread (an offset past the block's slots, a count
  // gone wrong, says nothing of it). Nor is a block size that holds no record.
  // Where the records give their record numbers, those of second records say it first.
  const bool pelosNUMEROS = escolhido.NumerosBONS + escolhido.NumerosMAUS > 0;
  if ((pelosNUMEROS ? escolhido.NumerosMAUS > escolhido.NumerosBONS : escolhido.NaoCABEM > escolhido.Cabem) ||
      (tamanhoBLOCO - CabecaBLOCO) / tamanhoREGISTRO < 1) {
    Causas << QStringLiteral(
                  "os blocos do arquivo não guardam registros de %1 bytes, como o cabeçalho e os seus "
                  "campos dizem")
                  .arg(tamanhoREGISTRO);
    return std::nullopt;
  }
  return std::pair{tamanhoREGISTRO, int(tamanhoBLOCO / 1024)};
}

// The records the data blocks of an open table hold that are rows, the table opened with
// the record and block sizes formaDOSblocos found. Every block's head is read (next
// block, previous block, offset of its last record). The chain is walked from the
// header's first block; the walk stops where the chain leaves the file's blocks, comes
// back to a block met before, reaches a block past the end of the file, a block of
// nothing but zeros, or a block on the header's list of free blocks by a link that block
// does not confirm (or as the first block, its next cleared while the block after it
// still names it): a block freed, or freed half way, its own links cleared while its
// neighbours still link to it. Such a block is no part of the chain, and the blocks that
// name it as their previous are cut off the chain.
//
// How many of a block's slots hold rows:
// - a whole count (an aligned offset within the block) gives that many, but a deletion
//   moves the later records of a block one slot down and leaves the freed slot as it was:
//   a later slot holding the same row (record number and universal key) as an earlier
//   one is a copy left behind, the earlier slot the row's current one, and a keyed block
//   whose slots all hold one record is what a deletion left of an emptied block (no row);
//   in a table whose rows have neither, the blocks holding more records than the header
//   counts, by just as many as the records that repeat byte for byte the one before them
//   at the ends of their counts, hold those copies;
// - an offset a few bytes off an aligned one names at most the record whose start is
//   nearest, and a block that gives no count (a negative offset other than the empty
//   block's, or one past the block) at most its slots: either holds at most the records
//   before its first slot of zeros, before a slot repeating a record of the same block
//   and before a copy of a row a sure block holds, and no more than the header's count
//   leaves;
// - a block whose offset is the empty block's gives none: pxlib empties a block without
//   clearing its slots, so its distinct records are deleted rows as often as live ones
//   whose count went wrong. When the header lacks rows, they are doubts.
// The chain's blocks of whole count holding more records than the header counts: a
// stretch of the chain entered by a link its first block does not confirm (it names
// another block as its previous), through a block on the header's list of free blocks or
// past the block the header names as the chain's last, that holds just the excess, was
// reached by a link gone wrong; it is set aside and named. The blocks off the chain: a
// block that names as its previous a block of the chain (or one so found) whose own link
// to its next is not confirmed by that next block (or is none, while the header names
// another block as the chain's last), or a block the chain set apart, and whose next
// names it back (or cannot: gone, or nothing but zeros), was cut off the chain: its rows
// are read. Other blocks off the chain give their rows only when the header's count
// leaves room for them whole; those on the list of free blocks (the header's word at
// 0x4D, linked by their next blocks: a claim, checked like the rest) last, named with
// their counts when left out while the chain faulted or fell short; those it names not,
// doubts when left out. What the header's count leaves after the sure blocks bounds the
// blocks of doubtful count, then the blocks off the chain, then the free blocks; where
// two of them could have taken the same rows, their records are doubts.
//
// No clue settles another. A keyed table's primary index is a witness like a block's
// count: where the two agree the count is confirmed, where they differ the records
// between them are doubts (Indice, none without an index). A block the chain reaches by a
// link it confirms and the list of free blocks names holds doubts only. The header's
// count confirms the counts no index confirmed only when it is just what they give with
// what a cut is known to have taken, and no other fault lies beside: a loss of unknown
// size (a block of zeros, blocks a cut took, records of zeros within counts), a count
// reaching copies of its own rows, a block of doubtful count it bounded below its
// records, blocks in doubt whole or left off the chain. Otherwise a count too high over a
// deleted row, or too low over a live one, cannot be told from a right one: the last
// records each such block counts (as many as the excess, and one or two more where a
// count too low or another fault may hide one), the records of the blocks that read as
// empty and the distinct records past the ends of the counts are doubts; and beside a
// loss of unknown size a block of doubtful count gives doubts only. The index confirming
// a block does not silence the header: a header's count that can be a count and gives
// fewer rows than the blocks and the index agree on (or more than those and the doubts
// could make) leaves the edges of the confirmed counts in doubt too.
//
// Two copies of a row (the same record number and universal key, or record number where
// that is the row's own: a keyed table's, or an auto-increment) in one block: the earlier
// is the current one. In two blocks: the one from a block of whole count wins over one
// from a doubtful block, then the one whose block the chain reaches, then the later one.
// A record without either is known by all its bytes, and then only a doubtful one is a
// copy (a file may hold two rows alike). A record of nothing but zeros is no row
// (counted as missed only within a block's own count). Doubts are left out and named
// with their block and their record number; Causas says what was missed, set apart or
// left in doubt (a few named, the others counted), DeFORA lists every record left out,
// SemCERTEZA counts the doubts. The bytes come through pxlib's stream, which deciphers a
// protected table. Lendo is told now and then how many records were read.
QList<QByteArray> registrosDOSblocos(pxdoc_t* px, qint64 TamanhoARQUIVO, quint32 PrimeiroLIVRE,
                                     const ChaveREGISTRO& Chave, const std::optional<QHash<quint32, qint64>>& Indice,
                                     QStringList& Causas, qint64& SemCERTEZA, QList<RegistroDEfora>& DeFORA,
                                     const std::function<void(qint64 Lidos)>& Lendo) {
  const pxhead_t& h = *px->px_head;
  // What the header's shape was found to lack is named before: the blocks' own causes
  // are those from here on.
  const qsizetype causasANTES = Causas.size();
  const auto ler = [&](qint64 posicao, qint64 tamanho) { return lerPX(px, posicao, tamanho); };
  const auto zeros = [](const QByteArray& r) {
    return std::all_of(r.cbegin(), r.cend(), [](char b) { return b == 0; });
  };
  const auto plural = [](qint64 n, const char* um, const char* varios) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? um : varios));
  };
  const auto ficaramDEfora = [&](qint64 n) {
    return plural(n, "registro", "registros") +
           (n == 1 ? QStringLiteral(" que ficou de fora") : QStringLiteral(" que ficaram de fora"));
  };

  const qint64 tamanhoREGISTRO = h.px_recordsize;
  const qint64 tamanhoBLOCO = qint64(h.px_maxtablesize) * 1024;
  const qint64 inicioDADOS = h.px_headersize;
  const qint64 porBLOCO = tamanhoREGISTRO > 0 ? (tamanhoBLOCO - CabecaBLOCO) / tamanhoREGISTRO : 0;
  if (porBLOCO < 1 || inicioDADOS <= 0) {
    Causas << QStringLiteral("o cabeçalho do arquivo não descreve os seus blocos");
    return {};
  }
  const auto inicioDO = [&](quint32 bloco) { return inicioDADOS + qint64(bloco - 1) * tamanhoBLOCO; };
  const qint64 noARQUIVO =
      std::clamp<qint64>((TamanhoARQUIVO - inicioDADOS + tamanhoBLOCO - 1) / tamanhoBLOCO, 0, 0xffff);

  // Every block's head.
  struct Cabeca {
    bool Lida = false;
    quint32 Proximo = 0;
    quint32 Anterior = 0;
    qint64 Ultimo = 0;
  };
  QList<Cabeca> cabecas(noARQUIVO + 1);
  for (quint32 b = 1; b <= noARQUIVO; ++b) {
    if (inicioDO(b) + CabecaBLOCO > TamanhoARQUIVO) continue;
    const QByteArray c = ler(inicioDO(b), CabecaBLOCO);
    if (c.isEmpty()) continue;
    cabecas[b] = {true, palavraPX(c.constData()), palavraPX(c.constData() + 2), qint16(palavraPX(c.constData() + 4))};
  }
  const Cabeca nenhuma;
  const auto cabeca = [&](quint32 b) -> const Cabeca& { return b >= 1 && b <= noARQUIVO ? cabecas[b] : nenhuma; };
  // A block of nothing but zeros, its head too.
  const auto zerado = [&](quint32 b) {
    const Cabeca& c = cabeca(b);
    if (!c.Lida || c.Proximo != 0 || c.Anterior != 0 || c.Ultimo != 0) return false;
    const qint64 resto = std::min(tamanhoBLOCO, TamanhoARQUIVO - inicioDO(b)) - CabecaBLOCO;
    const QByteArray d = resto > 0 ? ler(inicioDO(b) + CabecaBLOCO, resto) : QByteArray();
    return !d.isEmpty() && zeros(d);
  };

  // A block's count.
  enum class Conta { Inteira, Vazia, Torta, Nenhuma };
  struct Contagem {
    Conta Tipo = Conta::Inteira;
    qint64 Quantos = 0;  // the records a whole or misaligned count names, those the file holds
    qint64 Vagas = 0;    // the slots of the block the file holds
    qint64 Alem = 0;     // the records it names past the end of the file
  };
  const auto contarNOcabeca = [&](quint32 b) {
    Contagem c;
    const qint64 ultimo = cabeca(b).Ultimo;
    const qint64 cabem = std::max<qint64>(0, (TamanhoARQUIVO - inicioDO(b) - CabecaBLOCO) / tamanhoREGISTRO);
    c.Vagas = std::min(porBLOCO, cabem);
    if (ultimo == -tamanhoREGISTRO) {
      c.Tipo = Conta::Vazia;
      return c;
    }
    if (ultimo < 0 || ultimo / tamanhoREGISTRO >= porBLOCO) {
      c.Tipo = Conta::Nenhuma;
      return c;
    }
    qint64 ultimoREGISTRO = ultimo / tamanhoREGISTRO;
    if (ultimo % tamanhoREGISTRO != 0) {
      c.Tipo = Conta::Torta;
      if (2 * (ultimo % tamanhoREGISTRO) > tamanhoREGISTRO && ultimoREGISTRO + 1 < porBLOCO) ++ultimoREGISTRO;
    }
    c.Quantos = ultimoREGISTRO + 1;
    c.Alem = std::max<qint64>(0, c.Quantos - cabem);
    c.Quantos = std::min(c.Quantos, cabem);
    return c;
  };
  const auto contar = contarNOcabeca;
  const auto duvidosa = [](const Contagem& c) { return c.Tipo == Conta::Torta || c.Tipo == Conta::Nenhuma; };

  // The list of free blocks the header names, linked by their next blocks: a claim.
  QList<quint32> lista;
  QSet<quint32> listados;
  for (quint32 b = PrimeiroLIVRE; b >= 1 && b <= noARQUIVO && cabeca(b).Lida && !listados.contains(b);
       b = cabeca(b).Proximo) {
    lista << b;
    listados.insert(b);
  }

  // The chain. What the header's count may lack for losses the file shows (a cut, a
  // block of zeros), none for no bound.
  constexpr qint64 SemLIMITE = std::numeric_limits<qint64>::max();
  qint64 perda = 0;
  // The same, apart: the records a cut is known to have taken (those its block counts past
  // the end of the file), and whether a loss of unknown size was met (a block the file
  // ends before, a cut block the chain goes on from, a block of zeros).
  qint64 perdaEXATA = 0;
  bool perdaINCERTA = false;
  bool cortado = false;
  QList<quint32> corrente, apartados, zerados;
  QSet<quint32> vistos;
  quint32 anterior = 0;
  bool quebrada = false;
  // A block of the list of free blocks the chain reached (from the block before it, 0
  // from the header) by a link it does not confirm, or as its first block while its own
  // next is cleared and the block after it still names it: freed, or freed half way. And
  // where it is named.
  std::optional<std::pair<quint32, quint32>> livreNAcorrente;
  qsizetype ondeLIVRE = 0;
  QSet<quint32> nomeados;  // the blocks some block names as its previous
  if (!lista.isEmpty())
    for (quint32 b = 1; b <= noARQUIVO; ++b)
      if (cabeca(b).Lida) nomeados.insert(cabeca(b).Anterior);
  for (quint32 bloco = h.px_fileblocks > 0 ? h.px_firstblock : 0; bloco != 0;) {
    quebrada = true;
    if (bloco == anterior) {
      Causas << QStringLiteral("o bloco %1 aponta para si mesmo").arg(bloco);
      break;
    }
    if (vistos.contains(bloco)) {
      Causas << QStringLiteral("o bloco %1 aponta de volta para o bloco %2").arg(anterior).arg(bloco);
      break;
    }
    if (bloco > h.px_fileblocks) {
      Causas << QStringLiteral("a corrente de blocos se perde no bloco %1").arg(bloco);
      break;
    }
    if (!cabeca(bloco).Lida) {
      Causas << QStringLiteral("o arquivo termina antes do bloco %1").arg(bloco);
      perda = SemLIMITE;
      perdaINCERTA = true;
      cortado = true;
      break;
    }
    if (zerado(bloco)) {
      vistos.insert(bloco);
      zerados << bloco;
      apartados << bloco;
      break;
    }
    if (listados.contains(bloco) &&
        (anterior != 0 ? cabeca(bloco).Anterior != anterior : cabeca(bloco).Proximo == 0 && nomeados.contains(bloco))) {
      livreNAcorrente = std::pair{anterior, bloco};
      ondeLIVRE = Causas.size();
      apartados << bloco;
      break;
    }
    vistos.insert(bloco);
    corrente << bloco;
    const Contagem c = contar(bloco);
    if (duvidosa(c)) Causas << QStringLiteral("o bloco %1 não diz quantos registros guarda").arg(bloco);
    if (c.Alem > 0) {
      Causas << QStringLiteral("o arquivo termina dentro do bloco %1").arg(bloco);
      perda = cabeca(bloco).Proximo != 0 ? SemLIMITE : c.Alem;
      perdaEXATA = c.Alem;
      perdaINCERTA = cabeca(bloco).Proximo != 0;
      cortado = true;
      break;
    }
    quebrada = false;
    anterior = bloco;
    bloco = cabeca(bloco).Proximo;
  }
  if (!zerados.isEmpty()) Causas << QStringLiteral("o bloco %1 só tem zeros").arg(zerados.first());
  // A file cut short where the chain did not reach (it broke before): named all the same,
  // and what it took is not known.
  if (!cortado) {
    const qint64 dados = TamanhoARQUIVO - inicioDADOS;
    const qint64 inteiros = std::max<qint64>(dados, 0) / tamanhoBLOCO;
    if (dados % tamanhoBLOCO != 0) {
      Causas << QStringLiteral("o arquivo termina dentro do bloco %1").arg(inteiros + 1);
      perdaINCERTA = true;
    } else if (inteiros < qint64(h.px_fileblocks)) {
      // Whole blocks no link reaches past the end: a cut there, or a count gone wrong,
      // cannot be told apart; what is sure is the count past the file.
      Causas << QStringLiteral("o cabeçalho conta %1 blocos e o arquivo tem %2").arg(h.px_fileblocks).arg(inteiros);
      perdaINCERTA = true;
    }
  }

  // The list of free blocks, read up to a block the chain reaches (whose links are the
  // chain's).
  QSet<quint32> naLISTA;
  for (const quint32 b : std::as_const(lista)) {
    naLISTA.insert(b);
    if (vistos.contains(b)) break;
  }

  // The blocks cut off the chain: named as previous by a block of the chain (or one so
  // found) whose next does not name it back, or by a block the chain set apart, and named
  // back by their own next. A block on the list of free blocks is one of them when so
  // found.
  const auto eloCONFIRMADO = [&](quint32 p) {
    const quint32 q = cabeca(p).Proximo;
    return q != 0 && q != p && cabeca(q).Lida && cabeca(q).Anterior == p;
  };
  QHash<quint32, QList<quint32>> depoisDE;
  for (quint32 b = 1; b <= noARQUIVO; ++b)
    if (cabeca(b).Lida && !vistos.contains(b)) depoisDE[cabeca(b).Anterior] << b;
  QSet<quint32> ligados;
  QList<quint32> fila = corrente + apartados;
  for (qsizetype i = 0; i < fila.size(); ++i) {
    const quint32 p = fila[i];
    const auto achados = depoisDE.constFind(p);
    if (achados == depoisDE.cend()) continue;
    const bool apartado = apartados.contains(p);
    for (const quint32 x : *achados) {
      if (x == p || ligados.contains(x) || apartados.contains(x)) continue;
      const quint32 q = cabeca(p).Proximo, y = cabeca(x).Proximo;
      // The chain ending at a block the header does not name as its last, while another
      // block names it as its previous: the chain went on there.
      const bool fimANTES =
          q == 0 && !corrente.isEmpty() && p == corrente.last() && p != h.px_lastblock && !naLISTA.contains(x);
      // Its next block names it back, or cannot: gone, or nothing but zeros.
      const bool deVOLTA = y == 0 || !cabeca(y).Lida || cabeca(y).Anterior == x ||
                           (cabeca(y).Proximo == 0 && cabeca(y).Anterior == 0 && cabeca(y).Ultimo == 0);
      if ((apartado || q == x || (q != 0 && !eloCONFIRMADO(p)) || fimANTES) && deVOLTA) {
        ligados.insert(x);
        fila << x;
      }
    }
  }
  const bool falhou = quebrada || !ligados.isEmpty();

  // The blocks that may hold rows, in the order their rows come: the chain's, then
  // those off it in the order of the file. Each keeps the slots read.
  enum class Origem { Corrente, Ligado, Solto, Livre };
  struct Peca {
    quint32 Bloco = 0;
    Origem De = Origem::Corrente;
    Contagem C;
    QList<QByteArray> Vagas;
    QList<bool> Sobra;      // a whole count's slots that repeat a record of the block before them
    qint64 Sobras = 0;      // how many
    bool Repetido = false;  // every slot one record: a deletion's leftover
    qint64 Cheias = 0;      // the slots of such a block that are not zeros
    bool ComCOPIA = false;  // a block that reads as empty: its distinct records end at a copy of one
    qint64 Uteis = 0;       // the records a whole count gives
    bool Afastado = false;  // reached by a link gone wrong
    qint64 Maximo = 0;      // the slots that may be rows (a doubtful block)
    qint64 Tomadas = 0;     // the slots taken
    qint64 Orcamento = 0;   // what the header's count left a doubtful block when it took them
    // The index's count agrees with the block's (on the records both give): a count
    // confirmed. SoINDICE: a block that gives no count of its own, read by the index's.
    bool Confirmada = false;
    bool SoINDICE = false;
    qint64 FimDISPUTA = -1;  // the greater of the two counts, when they differ
  };
  QList<Peca> pecas;
  qint64 lidos = 0;
  const auto acrescentar = [&](quint32 b, Origem de) {
    Peca p;
    p.Bloco = b;
    p.De = de;
    p.C = contar(b);
    const qint64 n = p.C.Tipo == Conta::Inteira || p.C.Tipo == Conta::Torta ? p.C.Quantos : p.C.Vagas;
    const QByteArray dados = n > 0 ? ler(inicioDO(b) + CabecaBLOCO, n * tamanhoREGISTRO) : QByteArray();
    for (qint64 i = 0; i < n && !dados.isEmpty(); ++i) p.Vagas << dados.mid(i * tamanhoREGISTRO, tamanhoREGISTRO);
    const qint64 antes = lidos;
    lidos += p.Vagas.size();
    if (Lendo && lidos / PassoLEITURA > antes / PassoLEITURA) Lendo(lidos);
    pecas << p;
  };
  for (const quint32 b : corrente) acrescentar(b, Origem::Corrente);
  QList<quint32> zeradosFORA;
  for (quint32 b = 1; b <= noARQUIVO; ++b) {
    if (!cabeca(b).Lida || vistos.contains(b)) continue;
    if (zerado(b)) {
      zeradosFORA << b;
    } else if (ligados.contains(b)) {
      acrescentar(b, Origem::Ligado);
    } else if (contar(b).Tipo != Conta::Vazia || (Indice && Indice->value(b) > 0) || apartados.contains(b)) {
      acrescentar(b, naLISTA.contains(b) ? Origem::Livre : Origem::Solto);
    }
  }
  if (!zeradosFORA.isEmpty())
    Causas << (zeradosFORA.size() == 1 ? QStringLiteral("o bloco %1, fora da corrente, só tem zeros")
                                       : QStringLiteral("os blocos %1, fora da corrente, só têm zeros"))
                  .arg(blocosEMtexto(zeradosFORA));
  zerados << zeradosFORA;
  if (perda != SemLIMITE) perda += qint64(zerados.size()) * porBLOCO;
  // A block of zeros held a count nobody knows, unless the index gives it.
  for (const quint32 b : std::as_const(zerados)) {
    if (Indice && Indice->contains(b)) {
      perdaEXATA += std::clamp<qint64>(Indice->value(b), 0, porBLOCO);
    } else {
      perdaINCERTA = true;
    }
  }

  const auto campo = [](const QByteArray& r, const std::pair<int, int>& c) {
    return c.first < 0 ? QByteArray() : r.mid(c.first, c.second);
  };
  // The row a record is: its record number and universal key, or its record number alone
  // in a table keyed on it or whose record numbers the engine gives (an auto-increment,
  // never given twice); none for a record without either (two rows alike may then be two
  // rows).
  const bool chavePELOnumero = (h.px_primarykeyfields >= 1 && Chave.Numero.first == 0) || Chave.NumeroAUTO;
  const auto linhaDE = [&](const QByteArray& r) -> std::optional<QByteArray> {
    const auto algum = [](const QByteArray& b) {
      return std::any_of(b.cbegin(), b.cend(), [](char c) { return c != 0; });
    };
    const QByteArray numero = campo(r, Chave.Numero), universal = campo(r, Chave.Universal);
    if (algum(universal) || (chavePELOnumero && algum(numero))) return numero + universal;
    return std::nullopt;
  };
  // What tells a record from another: its row, else all its bytes.
  const auto chaveDE = [&](const QByteArray& r) -> std::pair<QByteArray, bool> {
    if (std::optional<QByteArray> l = linhaDE(r)) return {*l, true};
    return {r, false};
  };

  // A block that gives no count whose slots hold nothing but zeros: what it held is lost.
  {
    QList<quint32> soZEROS;
    for (const Peca& p : std::as_const(pecas))
      if ((duvidosa(p.C) || (p.C.Tipo == Conta::Inteira && p.De != Origem::Corrente && p.De != Origem::Ligado) ||
           (p.C.Tipo == Conta::Vazia && cabeca(p.Bloco).Proximo == 0 && cabeca(p.Bloco).Anterior == 0)) &&
          !p.Vagas.isEmpty() &&
          std::all_of(p.Vagas.cbegin(), p.Vagas.cend(), [&](const QByteArray& v) { return zeros(v); })) {
        soZEROS << p.Bloco;
        perdaINCERTA = true;
      }
    if (!soZEROS.isEmpty())
      Causas << (soZEROS.size() == 1 ? QStringLiteral("os registros do bloco %1 só têm zeros")
                                     : QStringLiteral("os registros dos blocos %1 só têm zeros"))
                    .arg(blocosEMtexto(soZEROS));
  }

  // Every record left out, as it is found: its block, its bytes, and whether it is a
  // doubt.
  struct Fora {
    quint32 Bloco;
    QByteArray Registro;
    bool Duvida;
  };
  QList<Fora> foraREG;
  qint64 deixadas = 0;  // the doubts among them

  // A keyed table's primary index is a witness like the block's own count, never a judge:
  // where it gives a block the count the block gives itself, it confirms that count; where
  // the two differ, the records between the two counts are doubts, whatever the other
  // clues say, and the block gives only the records both agree on. A block the index
  // does not name has none by it. A block that gives no count of its own (none, or one
  // off its records) is read by the index's count alone, unconfirmed; a block the chain
  // does not reach, on the list of free blocks, that the index gives records, is in
  // doubt whole.
  struct DoINDICE {
    quint32 Bloco;
    qint64 DoBLOCO;  // -1 when the block gives no count
    qint64 Indice;
    QList<QByteArray> Duvidas;
  };
  QList<DoINDICE> doINDICE;
  const auto vagasDE = [&](quint32 b, qint64 de, qint64 ate) {
    QList<QByteArray> v;
    const qint64 cabem =
        std::min(ate, std::max<qint64>(0, (TamanhoARQUIVO - inicioDO(b) - CabecaBLOCO) / tamanhoREGISTRO));
    if (cabem <= de) return v;
    const QByteArray dados = ler(inicioDO(b) + CabecaBLOCO + de * tamanhoREGISTRO, (cabem - de) * tamanhoREGISTRO);
    for (qint64 i = 0; i < cabem - de && !dados.isEmpty(); ++i) v << dados.mid(i * tamanhoREGISTRO, tamanhoREGISTRO);
    return v;
  };
  if (Indice) {
    for (Peca& p : pecas) {
      const qint64 i = std::clamp<qint64>(Indice->value(p.Bloco, 0), 0, porBLOCO);
      const bool temCONTA = p.C.Tipo != Conta::Nenhuma;
      const qint64 n = p.C.Tipo == Conta::Vazia ? 0 : temCONTA ? p.C.Quantos + p.C.Alem : -1;
      DoINDICE d{p.Bloco, n, i, {}};
      if (!temCONTA) {
        // Its count is the index's, which nothing confirms.
        p.C.Tipo = Conta::Inteira;
        p.C.Quantos = std::min(i, p.C.Vagas);
        p.C.Alem = std::max<qint64>(0, i - p.C.Vagas);
        p.Vagas = vagasDE(p.Bloco, 0, p.C.Quantos);
        p.SoINDICE = true;
        continue;
      }
      if (n == i) {
        if (p.C.Tipo == Conta::Torta) p.C.Tipo = Conta::Inteira;
        p.Confirmada = true;
        continue;
      }
      // The records between the two counts, those the file holds; those both give stay.
      const qint64 ambos = std::min(n, i);
      p.FimDISPUTA = std::max(n, i);
      const QList<QByteArray> entre = n > i ? p.Vagas.mid(std::min<qint64>(i, p.Vagas.size())) : vagasDE(p.Bloco, n, i);
      if (p.C.Tipo == Conta::Vazia) {
        d.Duvidas = entre;
        p.Vagas.clear();
      } else {
        p.Vagas = p.Vagas.mid(0, std::min<qint64>(ambos, p.Vagas.size()));
        p.C.Tipo = Conta::Inteira;
        p.C.Alem = std::max<qint64>(0, ambos - p.Vagas.size());
        p.C.Quantos = p.Vagas.size();
        d.Duvidas = entre;
      }
      p.Confirmada = true;
      doINDICE << d;
    }
    // A block off the chain, on the list of free blocks, that both its count and the
    // index give records: the list says it holds none.
    for (Peca& p : pecas) {
      if (p.De != Origem::Livre || !p.Confirmada || p.Vagas.isEmpty()) continue;
      doINDICE << DoINDICE{p.Bloco, p.C.Quantos, p.C.Quantos, p.Vagas};
      p.Vagas.clear();
      p.C.Quantos = 0;
    }
  }

  // A block the chain reaches by a link it confirms, that the header's list of free
  // blocks names too: the chain and the list disagree on all its records, doubts.
  QList<std::pair<quint32, QList<QByteArray>>> naCORRENTEeLIVRE;
  qint64 talvezLIVRES = 0;
  for (Peca& p : pecas) {
    if (p.De != Origem::Corrente || !naLISTA.contains(p.Bloco) || p.Vagas.isEmpty() || p.C.Tipo == Conta::Vazia)
      continue;
    QList<QByteArray> r;
    for (const QByteArray& v : std::as_const(p.Vagas))
      if (!zeros(v)) {
        r << v;
        foraREG << Fora{p.Bloco, v, true};
      }
    deixadas += r.size();
    talvezLIVRES += r.size();
    naCORRENTEeLIVRE << std::pair{p.Bloco, r};
    p.FimDISPUTA = p.C.Quantos;
    p.Vagas.clear();
    p.C.Quantos = 0;
    p.C.Alem = 0;
  }

  // A whole count: a deletion moves the later records of a block one slot down and leaves
  // the freed slot as it was, so a later slot holding a row of an earlier one is a copy
  // left behind (the earlier slot is the row's current one), and a keyed block whose slots
  // all hold one record is what a deletion left of a block emptied.
  for (Peca& p : pecas) {
    if (p.C.Tipo != Conta::Inteira) continue;
    p.Sobra = QList<bool>(p.Vagas.size(), false);
    p.Repetido =
        p.Vagas.size() >= 2 && linhaDE(p.Vagas[0]) &&
        std::all_of(p.Vagas.cbegin() + 1, p.Vagas.cend(), [&](const QByteArray& v) { return v == p.Vagas[0]; });
    if (p.Repetido) {
      p.Cheias = p.Vagas.size();
    } else {
      QSet<QByteArray> doBLOCO;
      for (qsizetype k = 0; k < p.Vagas.size(); ++k) {
        const std::optional<QByteArray> l = zeros(p.Vagas[k]) ? std::nullopt : linhaDE(p.Vagas[k]);
        if (!l) continue;
        if (doBLOCO.contains(*l)) {
          p.Sobra[k] = true;
          ++p.Sobras;
        } else {
          doBLOCO.insert(*l);
        }
      }
    }
    p.Uteis = p.Repetido ? 0 : p.C.Quantos - p.Sobras;
  }
  // Blocks of a whole count on the chain or cut off it give all their rows.
  // A block off the chain whose count the index confirms gives them too.
  const auto fixa = [](const Peca& p) {
    return p.C.Tipo == Conta::Inteira &&
           (p.De == Origem::Corrente || p.De == Origem::Ligado || (p.De == Origem::Solto && p.Confirmada)) &&
           !p.Afastado;
  };

  // A block whose records a whole count gave.
  const auto contada = [](const Peca& p) {
    return p.C.Tipo == Conta::Inteira && p.Tomadas > 0 && !p.Afastado && !p.Repetido;
  };

  // More records in those blocks than the header counts: a stretch of the chain entered
  // by a link its first block does not confirm (its previous block is another), through
  // a block on the list of free blocks or past the block the header names as the chain's
  // last, that holds just the excess, is no part of it.
  const qint64 cabecalho = h.px_numrecords;
  const auto somaSEGURAS = [&] {
    qint64 s = 0;
    for (const Peca& p : pecas)
      if (fixa(p)) s += p.Uteis;
    return s;
  };
  if (const qint64 seguras = somaSEGURAS(); cabecalho >= 0 && seguras > cabecalho) {
    const qint64 excesso = seguras - cabecalho;
    QList<qint64> soma(corrente.size() + 1, 0);
    for (qsizetype i = 0; i < corrente.size(); ++i) soma[i + 1] = soma[i] + (fixa(pecas[i]) ? pecas[i].Uteis : 0);
    const auto livre = [&](qsizetype i) { return naLISTA.contains(corrente[i]); };
    const auto negado = [&](qsizetype i) { return cabeca(corrente[i]).Anterior != corrente[i - 1]; };
    QList<qsizetype> entradas;
    for (qsizetype i = 1; i < corrente.size(); ++i)
      if (livre(i) || negado(i) || corrente[i - 1] == h.px_lastblock) entradas << i;
    QList<std::pair<qsizetype, qsizetype>> trechos;
    for (qsizetype k = 0; k < entradas.size(); ++k) {
      const qsizetype de = entradas[k];
      // A block on the list of free blocks may be the stretch alone (its links kept).
      for (const qsizetype fim : {livre(de) ? de + 1 : corrente.size(),
                                  k + 1 < entradas.size() ? entradas[k + 1] : corrente.size(), corrente.size()})
        if (soma[fim] - soma[de] == excesso && !trechos.contains(std::pair{de, fim})) trechos << std::pair{de, fim};
    }
    if (trechos.size() == 1) {
      const auto [de, ate] = trechos.first();
      QList<quint32> blocos;
      for (qsizetype i = de; i < ate; ++i) {
        pecas[i].Afastado = true;
        blocos << pecas[i].Bloco;
      }
      const QString guardam =
          (blocos.size() == 1 ? QString() : QStringLiteral(": os blocos ") + blocosEMtexto(blocos)) +
          (blocos.size() == 1 ? QStringLiteral(" guarda ") : QStringLiteral(" guardam ")) + ficaramDEfora(excesso);
      const QString entrada =
          QStringLiteral("o bloco %1 aponta para o bloco %2").arg(corrente[de - 1]).arg(corrente[de]);
      if (livre(de))
        Causas << entrada + QStringLiteral(", da lista de blocos livres") +
                      (blocos.size() == 1 ? QStringLiteral(", que") : QString()) + guardam;
      else if (negado(de))
        Causas << entrada + QStringLiteral(", que não aponta de volta") +
                      (blocos.size() == 1 ? QStringLiteral(" e") : QString()) + guardam;
      else
        Causas << QStringLiteral("o bloco %1, o último segundo o cabeçalho, aponta para o bloco %2")
                          .arg(corrente[de - 1])
                          .arg(corrente[de]) +
                      (blocos.size() == 1 ? QStringLiteral(", que") : QString()) + guardam;
    }
  }
  // Still more, in a table whose rows have neither record number nor universal key to
  // tell them by: a deletion's copy repeats byte for byte the record before it, so the
  // records at the ends of the sure blocks' counts that repeat the one before them are
  // those copies when there are just as many as the excess.
  if (const qint64 excesso = somaSEGURAS() - cabecalho; cabecalho >= 0 && excesso > 0) {
    QList<std::pair<qsizetype, qsizetype>> gemeas;
    for (qsizetype i = 0; i < pecas.size(); ++i) {
      const Peca& p = pecas[i];
      if (!fixa(p) || p.Repetido) continue;
      for (qsizetype k = p.Vagas.size() - 1; k >= 1; --k) {
        const QByteArray& v = p.Vagas[k];
        if (p.Sobra[k] || zeros(v) || linhaDE(v) || v != p.Vagas[k - 1]) break;
        gemeas << std::pair{i, k};
      }
    }
    if (gemeas.size() == excesso) {
      for (const auto& [i, k] : std::as_const(gemeas)) {
        pecas[i].Sobra[k] = true;
        ++pecas[i].Sobras;
        --pecas[i].Uteis;
      }
    }
  }

  QSet<QByteArray> certas;
  qint64 resta = cabecalho;
  for (Peca& p : pecas) {
    if (!fixa(p)) continue;
    p.Tomadas = p.Repetido ? 0 : p.Vagas.size();
    resta -= p.Uteis;
    for (qint64 k = 0; k < p.Tomadas; ++k)
      if (!zeros(p.Vagas[k]) && !p.Sobra[k]) certas.insert(chaveDE(p.Vagas[k]).first);
  }
  // How many slots of a doubtful block may be rows: its distinct records, up to a slot
  // of zeros, a copy of one of them or of a sure row. A block that reads as empty: its
  // slots all one record are a deletion's leftovers, no rows.
  for (Peca& p : pecas) {
    if (p.C.Tipo == Conta::Inteira || p.Afastado) continue;
    QSet<QByteArray> doBLOCO;
    qint64 i = 0;
    bool copia = false;
    for (; i < p.Vagas.size(); ++i) {
      const QByteArray& r = p.Vagas[i];
      if (zeros(r)) break;
      const QByteArray k = chaveDE(r).first;
      if (certas.contains(k)) break;
      if (doBLOCO.contains(k)) {
        copia = true;
        break;
      }
      doBLOCO.insert(k);
    }
    p.Maximo = i;
    if (p.C.Tipo != Conta::Vazia) continue;
    QSet<QByteArray> todos;
    for (const QByteArray& v : p.Vagas) {
      if (zeros(v)) continue;
      ++p.Cheias;
      todos.insert(chaveDE(v).first);
    }
    p.Repetido = p.Cheias >= 2 && todos.size() == 1;
    p.ComCOPIA = copia && !p.Repetido;
    if (p.Repetido) p.Maximo = 0;
  }

  // What the header's count leaves, shared out: the blocks of doubtful count, the blocks
  // off the chain, the blocks that read as empty, the free blocks.
  const auto grupo = [](const Peca& p) {
    if (p.Afastado) return -1;
    const bool naCORRENTE = p.De == Origem::Corrente || p.De == Origem::Ligado;
    if (naCORRENTE && (p.C.Tipo == Conta::Nenhuma || p.C.Tipo == Conta::Torta)) return 0;
    if (p.C.Tipo == Conta::Inteira && p.De == Origem::Solto) return p.Confirmada ? -1 : 1;
    if (p.De == Origem::Solto) return 2;
    if (naCORRENTE && p.C.Tipo == Conta::Vazia && !p.Confirmada) return 3;
    if (p.C.Tipo == Conta::Inteira && p.De == Origem::Livre) return 4;
    return -1;
  };
  // The records past the ends of the sure blocks' counts (counts too low) that no row
  // taken is: for each block, its distinct records from its end up to a slot of zeros, a
  // copy of one of its own or a row taken.
  const auto depoisDOSfins = [&](const QSet<QByteArray>& Vistas) {
    QSet<QByteArray> vistas = Vistas;
    QList<std::pair<qsizetype, QList<QByteArray>>> achados;
    for (qsizetype i = 0; i < pecas.size(); ++i) {
      const Peca& p = pecas[i];
      const bool disputada = p.FimDISPUTA >= 0;
      const qint64 k = disputada ? p.FimDISPUTA : p.Vagas.size();
      const bool torta = p.C.Tipo == Conta::Torta && grupo(p) == 0;
      const bool vaziaDISPUTADA = disputada && p.C.Tipo == Conta::Vazia;
      if ((!fixa(p) && !contada(p) && !torta && !vaziaDISPUTADA) || p.Repetido || (!disputada && k != p.C.Quantos) ||
          k >= porBLOCO)
        continue;
      const qint64 inicio = inicioDO(p.Bloco) + CabecaBLOCO + k * tamanhoREGISTRO;
      const qint64 cabem = std::min(porBLOCO - k, (TamanhoARQUIVO - inicio) / tamanhoREGISTRO);
      const QByteArray dados = cabem > 0 ? ler(inicio, cabem * tamanhoREGISTRO) : QByteArray();
      QList<QByteArray> doBLOCO;
      QSet<QByteArray> proprias;
      for (const QByteArray& v : p.Vagas) proprias.insert(chaveDE(v).first);
      for (qint64 j = 0; j < cabem && !dados.isEmpty(); ++j) {
        const QByteArray v = dados.mid(j * tamanhoREGISTRO, tamanhoREGISTRO);
        if (zeros(v)) break;
        const QByteArray c = chaveDE(v).first;
        const std::optional<QByteArray> l = linhaDE(v);
        if (proprias.contains(c) || vistas.contains(c) || (l && vistas.contains(*l))) break;
        proprias.insert(c);
        vistas.insert(c);
        if (l) vistas.insert(*l);
        doBLOCO << v;
      }
      if (!doBLOCO.isEmpty()) achados << std::pair{i, doBLOCO};
    }
    return achados;
  };
  const auto inteiro = [&](const Peca& p) {
    const int g = grupo(p);
    return g == 1 || g == 4;
  };
  const auto quer = [&](const Peca& p) { return inteiro(p) ? p.Uteis : p.Maximo; };
  const qint64 restava = resta;
  // The header counting fewer rows than the sure blocks hold cannot bound the others:
  // the blocks of doubtful count give what they may hold, in doubt.
  const bool semCONTA = resta < 0;
  QList<bool> duvida(pecas.size(), false);
  for (int g = 0; g <= 4; ++g) {
    QList<qsizetype> ordem;
    qint64 querem = 0, disputantes = 0;
    for (qsizetype i = 0; i < pecas.size(); ++i)
      if (grupo(pecas[i]) == g) {
        ordem << i;
        querem += quer(pecas[i]);
        disputantes += quer(pecas[i]) > 0 ? 1 : 0;
      }
    // A block that reads as empty gives no row: pxlib empties a block without clearing
    // its slots, so its records are deleted rows as often as live ones whose count went
    // wrong. What the header lacks past them is weighed at the end, as doubts.
    if (g == 3) continue;
    // Blocks of one kind that could have taken the same rows.
    const bool disputa = !semCONTA && resta > 0 && querem > resta && disputantes > 1;
    for (const qsizetype i : ordem) {
      Peca& p = pecas[i];
      if (semCONTA) {
        if (g == 0) p.Tomadas = p.Maximo;
        if (g == 1 && falhou && !p.Repetido) p.Tomadas = p.Vagas.size();
        duvida[i] = g == 0 && p.Tomadas > 0;
        continue;
      }
      if (inteiro(p)) {
        if (!p.Repetido && p.Uteis <= resta) {
          p.Tomadas = p.Vagas.size();
          resta -= p.Uteis;
        }
      } else {
        p.Orcamento = std::max<qint64>(resta, 0);
        p.Tomadas = std::min(p.Maximo, p.Orcamento);
        resta -= p.Tomadas;
      }
      duvida[i] = disputa && quer(p) > 0;
    }
  }
  // The records that may be rows no whole count gives and that a fault keeps out: those
  // of blocks of doubtful count the header's count left out, of blocks in doubt whole, of
  // blocks off the chain it had no room for. What the header's count left a block of
  // doubtful count holds only if none of those is a row: its records past what it would
  // leave were they all rows are doubts.
  qint64 candidatas = talvezLIVRES;
  for (const Peca& p : std::as_const(pecas)) {
    if ((grupo(p) == 0 || grupo(p) == 2) && !semCONTA) candidatas += p.Maximo - p.Tomadas;
    if (grupo(p) == 1 && !p.Repetido && p.Tomadas == 0) candidatas += p.Uteis;
  }
  // Beside a loss of unknown size the header's count bounds no such block: its records
  // are all doubts.
  if (!semCONTA)
    for (qsizetype i = 0; i < pecas.size(); ++i) {
      Peca& p = pecas[i];
      if ((grupo(p) != 0 && grupo(p) != 2) || duvida[i] || p.Tomadas == 0) continue;
      const qint64 minimo = perdaINCERTA ? 0 : p.Orcamento - (candidatas - (p.Maximo - p.Tomadas));
      p.Tomadas = std::clamp<qint64>(minimo, 0, p.Tomadas);
    }

  // The rows, the blocks off the chain that gave them, and what was left out.
  struct Lido {
    QByteArray Registro;
    bool Certo;
    bool NaCorrente;
    qsizetype Peca;
  };
  QList<Lido> registros;
  QList<quint32> fora, semCONTAfora, deFORA, livresFORA, comZEROS;
  qsizetype deles = 0, zeradas = 0, deFORAregistros = 0, livresFORAregistros = 0;
  QStringList duvidas;
  // How a record is named to the reader: its record number, else its universal key.
  const auto algum = [](const QByteArray& b) {
    return std::any_of(b.cbegin(), b.cend(), [](char c) { return c != 0; });
  };
  const auto nomeDO = [&](const QByteArray& r) -> QString {
    QByteArray n = campo(r, Chave.Numero);
    if (algum(n)) {
      long l = 0;
      short c = 0;
      if (n.size() == 4 && PX_get_data_long(px, n.data(), 4, &l) > 0) return QString::number(l);
      if (n.size() == 2 && PX_get_data_short(px, n.data(), 2, &c) > 0) return QString::number(c);
    }
    const QByteArray u = campo(r, Chave.Universal);
    if (algum(u)) return platform::fromAnsi(u.left(u.indexOf('\0') < 0 ? u.size() : u.indexOf('\0'))).trimmed();
    return QStringLiteral("sem número");
  };
  // The records' names: numbers in runs, in order; other names as met.
  const auto nomesEMtexto = [&](const QList<QByteArray>& Registros) {
    QList<qint64> numeros;
    QStringList nomes;
    bool todos = true;
    for (const QByteArray& r : Registros) {
      const QString n = nomeDO(r);
      bool ok = false;
      const qint64 v = n.toLongLong(&ok);
      todos = todos && ok;
      numeros << v;
      nomes << n;
    }
    if (todos) {
      std::sort(numeros.begin(), numeros.end());
      return blocosEMtexto(numeros);
    }
    return itensEMtexto(nomes);
  };
  // Records of one or several blocks named: "69 e 70", or "30 do bloco 3 e 70 do bloco 7".
  const auto porBLOCOemTEXTO = [&](const QList<std::pair<quint32, QList<QByteArray>>>& Doubts) {
    if (Doubts.size() == 1) return nomesEMtexto(Doubts.first().second);
    constexpr qsizetype MaisBLOCOS = 12;
    QStringList partes;
    for (const auto& [b, r] : Doubts) {
      if (partes.size() == MaisBLOCOS) {
        const qsizetype outros = Doubts.size() - MaisBLOCOS;
        partes << QStringLiteral("os de mais %1 %2").arg(outros).arg(outros == 1 ? "bloco" : "blocos");
        break;
      }
      partes << nomesEMtexto(r) + QStringLiteral(" do bloco %1").arg(b);
    }
    const QString ultima = partes.takeLast();
    return partes.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima;
  };
  // The records left out in doubt, each named.
  const auto ficouSEMcerteza = [](qint64 n) {
    return n == 1 ? QStringLiteral("ficou de fora sem certeza") : QStringLiteral("ficaram de fora sem certeza");
  };
  // Records of several blocks left out in doubt, in one cause: "5 registros do fim da
  // conta dos blocos 3 e 7 ficaram de fora sem certeza: ...", by block.
  const auto emDUVIDApor = [&](QList<std::pair<quint32, QList<QByteArray>>> PorBLOCO, qint64 Quantos,
                               const QString& DoBLOCO, const QString& DosBLOCOS) {
    std::sort(PorBLOCO.begin(), PorBLOCO.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<quint32> blocos;
    for (const auto& [b, r] : std::as_const(PorBLOCO)) blocos << b;
    return plural(Quantos, "registro", "registros") + (blocos.size() == 1 ? DoBLOCO : DosBLOCOS) +
           blocosEMtexto(blocos) + u' ' + ficouSEMcerteza(Quantos) + QStringLiteral(": ") + porBLOCOemTEXTO(PorBLOCO);
  };
  const bool faltam = falhou || restava > 0;
  bool limitadaPELOcabecalho = false;
  // The records of a block left out whole, each listed.
  const auto blocoDEfora = [&](const Peca& p, bool Duvida = false) {
    if (p.Repetido) {
      if (!p.Vagas.isEmpty()) foraREG << Fora{p.Bloco, p.Vagas.first(), false};
      return;
    }
    for (qsizetype k = 0; k < p.Vagas.size(); ++k)
      if (!zeros(p.Vagas[k]) && (p.Sobra.isEmpty() || !p.Sobra[k])) foraREG << Fora{p.Bloco, p.Vagas[k], Duvida};
  };
  // The block of the list of free blocks the chain reached.
  const QString livreALCANCADO =
      !livreNAcorrente ? QString()
      : livreNAcorrente->first != 0
          ? QStringLiteral("o bloco %1 aponta para o bloco %2, da lista de blocos livres")
                .arg(livreNAcorrente->first)
                .arg(livreNAcorrente->second)
          : QStringLiteral("o cabeçalho começa a corrente no bloco %1, da lista de blocos livres")
                .arg(livreNAcorrente->second);
  QString entradaLIVRE =
      livreALCANCADO +
      (livreNAcorrente && livreNAcorrente->first != 0 ? QStringLiteral(", que não aponta de volta") : QString());
  for (qsizetype i = 0; i < pecas.size(); ++i) {
    Peca& p = pecas[i];
    qsizetype n = 0, nulos = 0;
    // Rows of a block that others could have given as well, or given past what the
    // header counts: doubts, left out.
    QList<QByteArray> emDUVIDA;
    for (qint64 k = 0; k < (!duvida[i] ? p.Tomadas : inteiro(p) ? p.Vagas.size() : p.Maximo); ++k) {
      if (zeros(p.Vagas[k])) {
        nulos += fixa(p) || p.C.Tipo == Conta::Inteira ? 1 : 0;
        continue;
      }
      if (!p.Sobra.isEmpty() && p.Sobra[k]) continue;
      if (duvida[i]) {
        emDUVIDA << p.Vagas[k];
        continue;
      }
      registros << Lido{p.Vagas[k], p.C.Tipo == Conta::Inteira, p.De == Origem::Corrente, i};
      ++n;
    }
    if (nulos > 0) {
      zeradas += nulos;
      comZEROS << p.Bloco;
    }
    // A block of doubtful count the header's count bounded below what its records allow:
    // the header and the block disagree on the records past that bound.
    if ((grupo(p) == 0 || grupo(p) == 2) && !duvida[i] && !semCONTA && p.Tomadas < p.Maximo) {
      limitadaPELOcabecalho = true;
      for (qint64 k = p.Tomadas; k < p.Maximo; ++k)
        if (!zeros(p.Vagas[k])) emDUVIDA << p.Vagas[k];
    }
    if (p.De != Origem::Corrente && n > 0) {
      fora << p.Bloco;
      deles += n;
    }
    if (p.De != Origem::Corrente && duvidosa(p.C)) {
      if (n > 0 && p.De == Origem::Ligado)
        Causas << QStringLiteral("o bloco %1 não diz quantos registros guarda").arg(p.Bloco);
      else if (n == 0 && faltam)
        semCONTAfora << p.Bloco;
    }
    if (p.C.Tipo == Conta::Vazia && n > 0)
      Causas << QStringLiteral("o bloco %1 diz estar vazio e guarda %2")
                    .arg(p.Bloco)
                    .arg(plural(n, "registro", "registros"));
    if (p.Sobras > 0 && p.Tomadas > 0)
      Causas << (p.Sobras == 1
                     ? QStringLiteral("o bloco %1 guarda 1 cópia antiga de um registro depois da atual: ficou a atual")
                           .arg(p.Bloco)
                     : QStringLiteral("o bloco %1 guarda %2 cópias antigas de registros depois das atuais: ficaram as "
                                      "atuais")
                           .arg(p.Bloco)
                           .arg(p.Sobras));
    // A deletion's leftover: named when it was on the chain, or could have given rows
    // the chain or the header's count lacked.
    const bool sobraNOMEADA =
        p.C.Tipo == Conta::Inteira ? fixa(p) || (inteiro(p) && faltam) : grupo(p) == 3 && !semCONTA && resta > perda;
    if (p.Repetido && sobraNOMEADA) {
      Causas << QStringLiteral(
                    "o bloco %1 guarda só %2 cópias de 1 registro, sobras de uma exclusão, que ficaram de fora")
                    .arg(p.Bloco)
                    .arg(p.Cheias);
      blocoDEfora(p);
    }
    if (p.Afastado) blocoDEfora(p);
    if (livreNAcorrente && p.Bloco == livreNAcorrente->second) {
      if (inteiro(p) && !p.Repetido && p.Tomadas == 0) {
        entradaLIVRE = livreALCANCADO + QStringLiteral(", que guarda ") + ficaramDEfora(p.Uteis);
        blocoDEfora(p);
      } else if (p.C.Tipo != Conta::Inteira && p.Tomadas == 0) {
        // Reached by the chain, named free, without a whole count: its records are doubts.
        for (qint64 k = 0; k < p.Maximo; ++k)
          if (!zeros(p.Vagas[k])) emDUVIDA << p.Vagas[k];
      }
    } else if (inteiro(p) && !p.Repetido && p.Tomadas == 0 && p.Uteis > 0 && (faltam || grupo(p) == 1)) {
      // A block off the chain that no list of free blocks names, whose count gives rows:
      // its count and the chain disagree on them, doubts. One the list names too is left
      // out, named when the chain or the header's count lacked rows.
      (grupo(p) == 1 ? deFORA : livresFORA) << p.Bloco;
      (grupo(p) == 1 ? deFORAregistros : livresFORAregistros) += p.Uteis;
      blocoDEfora(p, grupo(p) == 1);
      if (grupo(p) == 1) deixadas += p.Uteis;
    }
    for (const QByteArray& r : std::as_const(emDUVIDA)) foraREG << Fora{p.Bloco, r, true};
    if (!emDUVIDA.isEmpty()) {
      duvidas << QStringLiteral("%1 do bloco %2 %3: %4")
                     .arg(plural(emDUVIDA.size(), "registro", "registros"))
                     .arg(p.Bloco)
                     .arg(ficouSEMcerteza(emDUVIDA.size()))
                     .arg(nomesEMtexto(emDUVIDA));
      deixadas += emDUVIDA.size();
    }
  }
  if (livreNAcorrente) Causas.insert(ondeLIVRE, entradaLIVRE);
  if (!fora.isEmpty())
    Causas << (fora.size() == 1 ? QStringLiteral("a corrente de blocos não passa pelo bloco %1, que guarda %2")
                                : QStringLiteral("a corrente de blocos não passa pelos blocos %1, que guardam %2"))
                  .arg(blocosEMtexto(fora))
                  .arg(plural(deles, "registro", "registros"));
  if (!semCONTAfora.isEmpty())
    Causas << (semCONTAfora.size() == 1
                   ? QStringLiteral("o bloco %1, fora da corrente, não diz quantos registros guarda")
                   : QStringLiteral("os blocos %1, fora da corrente, não dizem quantos registros guardam"))
                  .arg(blocosEMtexto(semCONTAfora));
  if (!deFORA.isEmpty())
    Causas << (deFORA.size() == 1 ? QStringLiteral("o bloco %1, fora da corrente, guarda %2 %3")
                                  : QStringLiteral("os blocos %1, fora da corrente, guardam %2 %3"))
                  .arg(blocosEMtexto(deFORA))
                  .arg(plural(deFORAregistros, "registro", "registros"))
                  .arg(deFORAregistros == 1 ? QStringLiteral("que ficou de fora sem certeza")
                                            : QStringLiteral("que ficaram de fora sem certeza"));
  if (!livresFORA.isEmpty())
    Causas << (livresFORA.size() == 1 ? QStringLiteral("o bloco %1, da lista de blocos livres, guarda %2")
                                      : QStringLiteral("os blocos %1, da lista de blocos livres, guardam %2"))
                  .arg(blocosEMtexto(livresFORA))
                  .arg(ficaramDEfora(livresFORAregistros));
  Causas << duvidas;
  if (zeradas > 0)
    Causas << plural(zeradas, "registro", "registros") + QStringLiteral(" só de zeros ") +
                  (comZEROS.size() == 1 ? QStringLiteral("no bloco ") : QStringLiteral("nos blocos ")) +
                  blocosEMtexto(comZEROS);

  // A piece's last record kept is what a count one too high reaches: nothing in the block
  // tells it from a live one (a copy after it is what a deletion leaves either way).
  QList<qsizetype> ultimoDA(pecas.size(), -1);  // each piece's last record in registros
  for (qsizetype i = 0; i < registros.size(); ++i) ultimoDA[registros[i].Peca] = i;
  const auto noFIM = [&](qsizetype i) {
    const qsizetype p = registros[i].Peca;
    return fixa(pecas[p]) && !pecas[p].Confirmada && ultimoDA[p] == i;
  };

  // Two copies of a row: the one of a sure block, then the one the chain reaches, then
  // the later one wins. Of two in sure blocks, the one only a count one too high reaches
  // (the last its block counts, that count unconfirmed) is the suspect; when both are
  // such, the earlier one wins (a row put back goes to the first block with room, never
  // after the block it left); the choice is named. The sure blocks holding more rows than
  // the header counts, a row is also known by its record number alone.
  const auto peso = [](const Lido& l) { return (l.Certo ? 2 : 0) + (l.NaCorrente ? 1 : 0); };
  const bool porNUMERO = semCONTA && Chave.Numero.first >= 0;
  QHash<QByteArray, qsizetype> dono;
  dono.reserve(registros.size());
  QList<bool> fica(registros.size(), true);
  qsizetype copias = 0;
  bool copiaNAconta = false;  // a block's count reaching a copy of one of its own rows
  QStringList escolhas;
  for (qsizetype i = 0; i < registros.size(); ++i) {
    auto [k, universal] = chaveDE(registros[i].Registro);
    if (!universal && porNUMERO && fixa(pecas[registros[i].Peca])) {
      const QByteArray n = campo(registros[i].Registro, Chave.Numero);
      if (algum(n)) {
        k = QByteArrayLiteral("#") + n;
        universal = true;
      }
    }
    const auto it = dono.find(k);
    if (it == dono.end()) {
      dono.insert(k, i);
      continue;
    }
    const qsizetype j = *it;
    // In one block, a later slot holding the row is a copy a deletion left behind.
    if (universal && registros[i].Peca == registros[j].Peca) {
      ++copias;
      copiaNAconta = true;
      fica[i] = false;
      continue;
    }
    if (!universal && registros[i].Certo && registros[j].Certo) continue;  // two rows alike
    const bool seguras = fixa(pecas[registros[i].Peca]) && fixa(pecas[registros[j].Peca]) && registros[i].NaCorrente &&
                         registros[j].NaCorrente && registros[i].Peca != registros[j].Peca;
    bool novo = universal ? peso(registros[i]) >= peso(registros[j]) : !registros[j].Certo && registros[i].Certo;
    if (seguras && universal) {
      const bool fimI = noFIM(i), fimJ = noFIM(j);
      novo = fimI == fimJ ? !fimI : fimJ;
      const qsizetype ficou = novo ? i : j;
      foraREG << Fora{pecas[registros[novo ? j : i].Peca].Bloco, registros[novo ? j : i].Registro, true};
      escolhas << QStringLiteral("o registro %1 está nos blocos %2 e %3: ficou o do bloco %4, sem certeza")
                      .arg(nomeDO(registros[ficou].Registro))
                      .arg(pecas[registros[std::min(i, j)].Peca].Bloco)
                      .arg(pecas[registros[std::max(i, j)].Peca].Bloco)
                      .arg(pecas[registros[ficou].Peca].Bloco);
      ++deixadas;
    } else {
      ++copias;
    }
    if (novo) {
      fica[j] = false;
      *it = i;
    } else {
      fica[i] = false;
    }
  }
  // The slots past what a block that gives no count was taken for that copy a row read:
  // old copies too.
  for (const Peca& p : pecas) {
    if (p.C.Tipo != Conta::Nenhuma) continue;
    for (qint64 k = p.Tomadas; k < p.Vagas.size(); ++k)
      if (!zeros(p.Vagas[k]) && dono.contains(chaveDE(p.Vagas[k]).first)) ++copias;
  }
  if (copias > 0)
    Causas << (copias == 1 ? QStringLiteral("1 cópia antiga de um registro já lido ficou de fora")
                           : QStringLiteral("%1 cópias antigas de registros já lidos ficaram de fora").arg(copias));
  Causas << escolhas;

  // What the index and the blocks disagree on, block by block: the records between the
  // two counts (but zeros and copies of rows read) are doubts.
  QSet<QByteArray> linhasLIDAS;
  for (qsizetype i = 0; i < registros.size(); ++i)
    if (fica[i]) {
      linhasLIDAS.insert(chaveDE(registros[i].Registro).first);
      if (const std::optional<QByteArray> l = linhaDE(registros[i].Registro)) linhasLIDAS.insert(*l);
    }
  const auto jaLIDA = [&](const QByteArray& r) {
    if (linhasLIDAS.contains(chaveDE(r).first)) return true;
    const std::optional<QByteArray> l = linhaDE(r);
    return l && linhasLIDAS.contains(*l);
  };
  if (Indice) {
    QStringList frases;
    QList<std::pair<quint32, QList<QByteArray>>> emDUVIDAindice;
    qint64 quantos = 0;
    for (const DoINDICE& d : std::as_const(doINDICE)) {
      QList<QByteArray> duvidasDO;
      QSet<QByteArray> vistas;
      for (const QByteArray& r : d.Duvidas) {
        if (zeros(r) || jaLIDA(r) || vistas.contains(chaveDE(r).first)) continue;
        vistas.insert(chaveDE(r).first);
        duvidasDO << r;
        foraREG << Fora{d.Bloco, r, true};
      }
      const QString dele =
          d.DoBLOCO == 0 ? QStringLiteral("o bloco %1 diz estar vazio").arg(d.Bloco)
          : d.DoBLOCO == d.Indice
              ? QStringLiteral("o bloco %1 é da lista de blocos livres").arg(d.Bloco)
              : QStringLiteral("o bloco %1 conta %2").arg(d.Bloco).arg(plural(d.DoBLOCO, "registro", "registros"));
      frases << dele + QStringLiteral(" e o índice da tabela dá ") + plural(d.Indice, "registro", "registros");
      if (!duvidasDO.isEmpty()) {
        emDUVIDAindice << std::pair{d.Bloco, duvidasDO};
        quantos += duvidasDO.size();
      }
    }
    deixadas += quantos;
    // A few blocks named one by one; more, counted.
    constexpr qsizetype MaisFRASES = 8;
    if (frases.size() > MaisFRASES) {
      const qsizetype outros = frases.size() - MaisFRASES;
      frases = frases.mid(0, MaisFRASES);
      frases << QStringLiteral("a conta de mais %1 %2 não é a do índice da tabela")
                    .arg(outros)
                    .arg(outros == 1 ? "bloco" : "blocos");
    }
    if (!frases.isEmpty())
      Causas << itensEMtexto(frases) +
                    (emDUVIDAindice.isEmpty()
                         ? QString()
                         : QStringLiteral(": ") + emDUVIDApor(emDUVIDAindice, quantos, QStringLiteral(" do bloco "),
                                                              QStringLiteral(" dos blocos ")));
    // Records the index gives to blocks the file does not hold, or holds only as zeros.
    QList<quint32> semBLOCO, soZEROS;
    qint64 semBLOCOregistros = 0, soZEROSregistros = 0;
    QList<quint32> nomeados = Indice->keys();
    std::sort(nomeados.begin(), nomeados.end());
    for (const quint32 b : std::as_const(nomeados)) {
      const qint64 n = Indice->value(b);
      if (n <= 0) continue;
      if (b < 1 || b > noARQUIVO || !cabeca(b).Lida) {
        semBLOCO << b;
        semBLOCOregistros += n;
      } else if (zerados.contains(b)) {
        soZEROS << b;
        soZEROSregistros += n;
      }
    }
    if (!semBLOCO.isEmpty())
      Causas << QStringLiteral("o índice da tabela dá %1 %2 %3, que o arquivo não tem")
                    .arg(plural(semBLOCOregistros, "registro", "registros"))
                    .arg(semBLOCO.size() == 1 ? QStringLiteral("ao bloco") : QStringLiteral("aos blocos"))
                    .arg(blocosEMtexto(semBLOCO));
    if (!soZEROS.isEmpty())
      Causas << QStringLiteral("o índice da tabela dá %1 %2 %3, que só tem zeros")
                    .arg(plural(soZEROSregistros, "registro", "registros"))
                    .arg(soZEROS.size() == 1 ? QStringLiteral("ao bloco") : QStringLiteral("aos blocos"))
                    .arg(blocosEMtexto(soZEROS));
  }

  for (const auto& [b, r] : std::as_const(naCORRENTEeLIVRE))
    Causas << QStringLiteral("o bloco %1 está na corrente e na lista de blocos livres: %2 %3: %4")
                  .arg(b)
                  .arg(plural(r.size(), "registro", "registros"))
                  .arg(ficouSEMcerteza(r.size()))
                  .arg(nomesEMtexto(r));

  // What the header's count and the blocks still disagree on. It confirms the counts of
  // the blocks no index confirmed only when it is just what they give, with what a cut is
  // known to have taken, and no loss of unknown size lies beside (a block of zeros, blocks
  // a cut took whole, a block without a count whose records it had to bound): a fault
  // found never stands for the difference. Otherwise nothing in a block tells a deleted
  // row a count too high reaches from a live one, nor a live row past a count too low from
  // a deleted one: the last records each such block counts, as many as the excess and one
  // more where a count too low or a loss may lie beside it (at least one), the records of
  // the blocks that read as empty, and every distinct record past the ends of their counts
  // are doubts, left out and named with their blocks. The difference is named when nothing
  // else was.
  const bool semOUTRAS = Causas.size() == causasANTES;
  qsizetype lidas = std::count(fica.cbegin(), fica.cend(), true);
  // A record of nothing but zeros within a sure block's count is a record lost, or one
  // the count reaches too far; copies a deletion left behind within a count, a count too
  // high: faults that leave the header's count unable to confirm the others.
  qint64 nulasCONTADAS = 0;
  bool sobrasCONTADAS = false;
  for (const Peca& p : pecas)
    if (fixa(p)) {
      for (qint64 k = 0; k < p.Tomadas; ++k) nulasCONTADAS += zeros(p.Vagas[k]) ? 1 : 0;
      sobrasCONTADAS = sobrasCONTADAS || (p.Sobras > 0 && p.Tomadas > 0);
    }
  const bool incerta = perdaINCERTA || limitadaPELOcabecalho || nulasCONTADAS > 0 || sobrasCONTADAS || copiaNAconta;
  const qint64 diferenca = lidas + perdaEXATA - cabecalho;
  // The most the counts read may be over, one of them wrong beside the faults found: were
  // every record those faults kept out a row (records of zeros within counts, those a
  // block of doubtful count was denied), the header's count would leave that many too
  // many. (A loss of unknown size bounds nothing: beside it a count too high is looked
  // for as beside any other fault; of a block the chain and the list of free blocks
  // dispute, or one off the chain, the header's count is a witness, not a loss.)
  qint64 talvez = nulasCONTADAS;
  for (const Peca& p : pecas)
    if ((grupo(p) == 0 || grupo(p) == 2) && !semCONTA) talvez += p.Maximo - p.Tomadas;
  const qint64 excessoMAXIMO = diferenca + talvez;
  if (cabecalho >= 0 && diferenca != 0 && semOUTRAS)
    Causas << QStringLiteral("os blocos guardam ") + plural(std::abs(diferenca), "registro", "registros") +
                  (diferenca > 0 ? QStringLiteral(" a mais do que o cabeçalho diz")
                                 : QStringLiteral(" a menos do que o cabeçalho diz"));
  // A count below zero confirms nothing and bounds nothing, whatever else was found.
  if (cabecalho < 0)
    Causas << QStringLiteral("o cabeçalho diz ter %1 registros, uma conta abaixo de zero").arg(cabecalho);
  // A count that can be a count (not below zero, nor past the room of every block the
  // file holds) is a witness against the rows the blocks and the index agree on when it
  // gives fewer, or more than those and every record already left in doubt could make:
  // the index agreeing with a block does not silence it, and the records at the edges of
  // the counts the index confirmed are doubts too. One that cannot be a count is set
  // aside.
  const bool cabecalhoCONTRA = cabecalho >= 0 && cabecalho <= qint64(noARQUIVO) * porBLOCO &&
                               (diferenca > 0 || (!perdaINCERTA && diferenca + deixadas < 0));
  const auto confirmada = [&](const Peca& p) { return p.Confirmada && !cabecalhoCONTRA; };
  const auto aCONFIRMAR = [&](qsizetype p) {
    return (contada(pecas[p]) || (fixa(pecas[p]) && !pecas[p].Repetido)) && !confirmada(pecas[p]);
  };
  bool algumaCONTA = false;
  for (qsizetype p = 0; p < pecas.size(); ++p)
    algumaCONTA = algumaCONTA || aCONFIRMAR(p) || grupo(pecas[p]) == 3 || pecas[p].FimDISPUTA >= 0;
  // Records left in doubt whole, or blocks off the chain left out, are faults beside the
  // counts that the header's count can no more confirm.
  const bool outrasFALTAS = talvezLIVRES > 0 || deFORAregistros > 0;
  if (algumaCONTA && (cabecalho < 0 || diferenca != 0 || incerta || outrasFALTAS)) {
    QSet<QByteArray> vistas;
    const auto ver = [&](const QByteArray& r) {
      vistas.insert(chaveDE(r).first);
      if (const std::optional<QByteArray> l = linhaDE(r)) vistas.insert(*l);
    };
    for (qsizetype i = 0; i < registros.size(); ++i)
      if (fica[i]) ver(registros[i].Registro);
    for (const Fora& f : std::as_const(foraREG)) ver(f.Registro);
    bool vazios = false;
    for (const Peca& p : pecas)
      if (grupo(p) == 3 && !p.Repetido)
        for (qint64 k = 0; k < p.Maximo; ++k) {
          ver(p.Vagas[k]);
          vazios = true;
        }
    QList<std::pair<qsizetype, QList<QByteArray>>> fins;
    for (const auto& f : depoisDOSfins(vistas))
      if (!confirmada(pecas[f.first]) || pecas[f.first].FimDISPUTA >= 0) fins << f;
    // A count too high beside another fault may be hidden by it: beside a shortfall or a
    // fault found, by as much as two more; beside a record past a count's end that may be
    // a row, by one more.
    const qint64 mais = cabecalho < 0 || diferenca < 0 || incerta || outrasFALTAS ? 2
                        : vazios || !fins.isEmpty()                               ? 1
                                                                                  : 0;
    // An excess no block's count can hold is the header's: the edges alone.
    const qint64 janela = cabecalho < 0 || diferenca > porBLOCO
                              ? std::max<qint64>(mais, 1)
                              : std::clamp<qint64>(std::max<qint64>(excessoMAXIMO, 0) + mais, 1, porBLOCO);
    QList<std::pair<quint32, QList<QByteArray>>> suspeitos;
    qint64 quantos = 0;
    // The blocks of doubtful count whose records the header's count bounded as well.
    for (qsizetype p = 0; p < pecas.size(); ++p) {
      if ((!aCONFIRMAR(p) && grupo(pecas[p]) != 0 && grupo(pecas[p]) != 2) || ultimoDA[p] < 0) continue;
      QList<QByteArray> doBLOCO;
      for (qsizetype i = ultimoDA[p]; i >= 0 && registros[i].Peca == p && doBLOCO.size() < janela; --i) {
        if (!fica[i]) continue;
        fica[i] = false;
        doBLOCO.prepend(registros[i].Registro);
      }
      if (doBLOCO.isEmpty()) continue;
      for (const QByteArray& r : std::as_const(doBLOCO)) foraREG << Fora{pecas[p].Bloco, r, true};
      quantos += doBLOCO.size();
      suspeitos << std::pair{pecas[p].Bloco, doBLOCO};
    }
    if (!suspeitos.isEmpty()) {
      Causas << emDUVIDApor(suspeitos, quantos, QStringLiteral(" do fim da conta do bloco "),
                            QStringLiteral(" do fim da conta dos blocos "));
      deixadas += quantos;
    }
    for (const Peca& p : pecas) {
      if (grupo(p) != 3 || p.Repetido || p.Maximo == 0) continue;
      Causas << QStringLiteral("o bloco %1 diz estar vazio e guarda %2 %3: %4")
                    .arg(p.Bloco)
                    .arg(plural(p.Maximo, "registro", "registros"))
                    .arg(p.Maximo == 1 ? QStringLiteral("que ficou de fora sem certeza")
                                       : QStringLiteral("que ficaram de fora sem certeza"))
                    .arg(nomesEMtexto(p.Vagas.mid(0, p.Maximo)));
      for (qint64 k = 0; k < p.Maximo; ++k) foraREG << Fora{p.Bloco, p.Vagas[k], true};
      deixadas += p.Maximo;
    }
    if (!fins.isEmpty()) {
      QList<std::pair<quint32, QList<QByteArray>>> porBLOCO;
      qint64 quantosFIM = 0;
      for (const auto& [i, r] : std::as_const(fins)) {
        porBLOCO << std::pair{pecas[i].Bloco, r};
        for (const QByteArray& x : r) foraREG << Fora{pecas[i].Bloco, x, true};
        quantosFIM += r.size();
      }
      Causas << emDUVIDApor(porBLOCO, quantosFIM, QStringLiteral(" depois do fim do bloco "),
                            QStringLiteral(" depois do fim dos blocos "));
      deixadas += quantosFIM;
    }
  }
  lidas = std::count(fica.cbegin(), fica.cend(), true);

  // The list of the records left out, each once.
  QSet<std::pair<quint32, QByteArray>> jaLISTADOS;
  for (const Fora& f : std::as_const(foraREG)) {
    if (jaLISTADOS.contains({f.Bloco, f.Registro})) continue;
    jaLISTADOS.insert({f.Bloco, f.Registro});
    DeFORA << RegistroDEfora{f.Bloco, nomeDO(f.Registro), f.Duvida};
  }
  deixadas = std::count_if(DeFORA.cbegin(), DeFORA.cend(), [](const RegistroDEfora& r) { return r.Duvida; });
  std::stable_sort(DeFORA.begin(), DeFORA.end(),
                   [](const RegistroDEfora& a, const RegistroDEfora& b) { return a.Bloco < b.Bloco; });

  QList<QByteArray> unicos;
  unicos.reserve(lidas);
  SemCERTEZA = deixadas;
  for (qsizetype i = 0; i < registros.size(); ++i)
    if (fica[i]) unicos << registros[i].Registro;
  return unicos;
}

// The records of each data block as a keyed table's primary index (the ".PX" beside it)
// gives them, its entries that lead to the data blocks (a block named twice, both
// counts): none when there is no index. An index that cannot be read whole (empty, cut
// short within its blocks, no index, or keyed otherwise than the table Tabela) is no
// witness: none, and Motivo says why it was set aside. Whether one read whole is this
// table's, and as it stands, the reading weighs block by block.
std::optional<QHash<quint32, qint64>> contasDOindice(const QString& Arquivo, pxdoc_t* Tabela, QString& Motivo) {
  const QString px = rArquivoPARADOXaolado(Arquivo, QStringLiteral("PX"));
  const QFileInfo info(px);
  if (!info.exists()) return std::nullopt;
  const QString nome = QStringLiteral("o índice da tabela, ") + info.fileName() + QStringLiteral(", ");
  const QString deLADO = QStringLiteral(", e ficou de lado");
  if (info.size() == 0) {
    Motivo = nome + QStringLiteral("está vazio") + deLADO;
    return std::nullopt;
  }
  DocumentoPX doc;
  pxdoc_t* p = doc.get();
  if (!p || PX_open_file(p, QFile::encodeName(px).constData()) < 0 || !p->px_head ||
      p->px_head->px_filetype != pxfFileTypPrimIndex) {
    Motivo = nome + QStringLiteral("não é um índice que se leia") + deLADO;
    return std::nullopt;
  }
  // pxlib reads entries past the end of a file cut short as zeros: the file must hold
  // every block its header counts.
  const pxhead_t& h = *p->px_head;
  if (info.size() < qint64(h.px_headersize) + qint64(h.px_fileblocks) * qint64(h.px_maxtablesize) * 1024) {
    Motivo = nome + QStringLiteral("está cortado") + deLADO;
    return std::nullopt;
  }
  // Its fields: the table's key fields, alike in kind (a whole number of 4 bytes the
  // same kind as an auto-increment) and size.
  const auto tipo = [](const pxfield_t* f) { return f->px_ftype == pxfAutoInc ? char(pxfLong) : f->px_ftype; };
  const int chaves = Tabela->px_head->px_primarykeyfields;
  bool mesma = PX_get_num_fields(p) == chaves;
  for (int i = 0; mesma && i < chaves; ++i) {
    const pxfield_t* a = PX_get_field(p, i);
    const pxfield_t* b = PX_get_field(Tabela, i);
    mesma = a && b && tipo(a) == tipo(b) && a->px_flen == b->px_flen;
  }
  if (!mesma) {
    Motivo = nome + QStringLiteral("não tem a chave da tabela") + deLADO;
    return std::nullopt;
  }
  if (PX_read_primary_index(p) < 0 || (!p->px_data && h.px_fileblocks > 0)) {
    Motivo = nome + QStringLiteral("não é um índice que se leia") + deLADO;
    return std::nullopt;
  }
  const auto* entradas = static_cast<const pxpindex_t*>(p->px_data);
  QHash<quint32, qint64> contas;
  for (int i = 0; entradas && i < p->px_datalen; ++i) {
    if (entradas[i].level != 1) continue;
    const qint64 n = std::max(entradas[i].numrecords, 0);
    if (entradas[i].blocknumber < 1 || entradas[i].blocknumber > 0xffff) continue;
    contas[quint32(entradas[i].blocknumber)] += n;
  }
  return contas;
}

}  // namespace

QString rArquivoPARADOXaolado(const QString& Arquivo, const QString& Extensao) {
  const auto [base, minusculas] = baseDO(Arquivo);
  const QFileInfo b(base);
  const QStringList achados =
      QDir(b.absolutePath()).entryList({b.fileName() + u'.' + Extensao}, QDir::Files | QDir::CaseSensitive) +
      QDir(b.absolutePath()).entryList({b.fileName() + u'.' + Extensao}, QDir::Files);
  if (!achados.isEmpty()) return QDir(b.absolutePath()).filePath(achados.first());
  return base + u'.' + (minusculas ? Extensao.toLower() : Extensao.toUpper());
}

bool rGravarTABELAparadox(const QString& Arquivo, const TabelaPARADOX& Tabela, QString* Erro,
                          const ProgressoPARADOX& Progresso) {
  const qsizetype n = Tabela.Colunas.size();
  if (n == 0 || n > 255) return falhou(Erro, QStringLiteral("a tabela não tem colunas que caibam num arquivo"));
  const auto [base, minusculas] = baseDO(Arquivo);
  const auto nome = [&, base = base, minusculas = minusculas](const char* ext) {
    const QString e = QString::fromLatin1(ext);
    return base + u'.' + (minusculas ? e.toLower() : e);
  };
  const QString finais[3] = {Arquivo, nome("MB"), nome("PX")};
  QString provisorios[3];
  for (int i = 0; i < 3; ++i) {
    provisorios[i] = finais[i] + QStringLiteral(".novo");
    QFile::remove(provisorios[i]);
  }
  const auto desfazer = [&](const QString& motivo) {
    for (const QString& p : provisorios) QFile::remove(p);
    return falhou(Erro, motivo.isEmpty() ? QStringLiteral("não foi possível gravar ") + Arquivo : motivo);
  };

  // A text wider than a text field holds is a memo, kept whole in the blob file. A
  // record beyond Paradox's size for a keyed table (pxlib fails on records a little
  // larger): the widest texts become memos too, whose record part is small.
  QList<ColunaPARADOX> colunas = Tabela.Colunas;
  for (ColunaPARADOX& c : colunas)
    if (c.Tipo.toUpper() == u'C' && c.Tamanho > MaiorTEXTO) c = {c.Nome, u'M', 10};
  const bool chave = ehCHAVE(colunas.first());
  const auto tamanhoREGISTRO = [&] {
    int t = 0;
    for (qsizetype i = 0; i < n; ++i) t += tipoPX(colunas[i], chave && i == 0).second;
    return t;
  };
  while (tamanhoREGISTRO() > MaiorREGISTRO) {
    qsizetype larga = -1;
    for (qsizetype i = 0; i < n; ++i)
      if (colunas[i].Tipo.toUpper() == u'C' && colunas[i].Tamanho > 20 &&
          (larga < 0 || colunas[i].Tamanho > colunas[larga].Tamanho))
        larga = i;
    if (larga < 0) return falhou(Erro, QStringLiteral("as linhas da tabela não cabem num arquivo"));
    colunas[larga] = {colunas[larga].Nome, u'M', 10};
  }
  qint64 maior = 0;
  const QList<QVariantList> linhas = linhasEMordem(Tabela, chave, maior);
  // The table and its index in memory; they outlive the documents, whose closing writes
  // to them. The blob file is written by pxlib itself (its stream for a blob file given
  // as a stdio stream is never freed), under its provisional name.
  FluxoMEMORIA tabela, indice;
  if (!tabela.fp() || !indice.fp()) return desfazer(QStringLiteral("sem memória"));
  {
    DocumentoPX doc;
    pxdoc_t* px = doc.get();
    if (!px) return desfazer(QStringLiteral("sem memória"));
    auto* campos = static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * size_t(n), "campos"));
    if (!campos) return desfazer(QStringLiteral("sem memória"));
    QList<int> posicoes;
    int posicao = 0;
    for (qsizetype i = 0; i < n; ++i) {
      const auto [tipo, tamanho] = tipoPX(colunas[i], chave && i == 0);
      campos[i].px_fname = PX_strdup(px, platform::toAnsi(colunas[i].Nome).constData());
      campos[i].px_ftype = tipo;
      campos[i].px_flen = tamanho;
      campos[i].px_fdc = 0;
      posicoes << posicao;
      posicao += tamanho;
    }
    if (PX_create_fp(px, campos, int(n), tabela.fp(), chave ? pxfFileTypIndexDB : pxfFileTypNonIndexDB) < 0) {
      liberarCAMPOS(px, campos, int(n));
      return desfazer(doc.erro());
    }
    FluxoMEMORIA::direto(px);
    if (chave) PX_set_value(px, "numprimkeys", 1);
    PX_set_value(px, "codepage", CodigoPAGINA);
    PX_set_parameter(px, "tablename", platform::toAnsi(QFileInfo(base).fileName()).constData());
    px->px_head->px_autoinc = int(maior);
    if (PX_set_blob_file(px, QFile::encodeName(provisorios[1]).constData()) < 0) return desfazer(doc.erro());
    QByteArray registro(PX_get_recordsize(px), '\0');
    for (qsizetype r = 0; r < linhas.size(); ++r) {
      const QVariantList& l = linhas[r];
      registro.fill('\0');
      for (qsizetype i = 0; i < n && i < l.size(); ++i)
        colocarCAMPO(px, registro.data() + posicoes[i], campos[i], l[i]);
      if (PX_put_record(px, registro.data()) < 0) return desfazer(doc.erro());
      if (Progresso && (r + 1) % PassoPROGRESSO == 0) Progresso(r + 1, linhas.size());
    }
    if (chave) {
      DocumentoPX docINDICE;
      pxdoc_t* pi = docINDICE.get();
      if (!pi) return desfazer(QStringLiteral("sem memória"));
      auto* chaves = static_cast<pxfield_t*>(pi->malloc(pi, sizeof(pxfield_t), "chave"));
      if (!chaves) return desfazer(QStringLiteral("sem memória"));
      chaves[0] = campos[0];
      chaves[0].px_fname = PX_strdup(pi, campos[0].px_fname);
      if (PX_create_fp(pi, chaves, 1, indice.fp(), pxfFileTypPrimIndex) < 0) {
        liberarCAMPOS(pi, chaves, 1);
        return desfazer(docINDICE.erro().isEmpty() ? doc.erro() : docINDICE.erro());
      }
      FluxoMEMORIA::direto(pi);
      if (PX_write_primary_index(px, pi) < 0)
        return desfazer(docINDICE.erro().isEmpty() ? doc.erro() : docINDICE.erro());
    }
    if (!doc.erro().isEmpty()) return desfazer(doc.erro());
  }
  // Whole: written beside the older files, then in their places (an older index goes
  // with them when this table has none).
  if (!tabela.gravar(provisorios[0])) return desfazer(QStringLiteral("não foi possível gravar ") + finais[0]);
  if (chave && !indice.gravar(provisorios[2])) return desfazer(QStringLiteral("não foi possível gravar ") + finais[2]);
  for (int i = 0; i < 3; ++i) {
    QFile::remove(finais[i]);
    if (i == 2 && !chave) continue;
    if (!QFile::rename(provisorios[i], finais[i]))
      return desfazer(QStringLiteral("não foi possível gravar ") + finais[i]);
  }
  if (Progresso) Progresso(linhas.size(), linhas.size());
  return true;
}

bool rLerTABELAparadox(const QString& Arquivo, TabelaPARADOX& Tabela, QString* Erro,
                       const std::function<bool(const QString&)>& LerCOLUNA, const ProgressoPARADOX& Progresso) {
  Tabela = {};
  LeituraPX leitura(Arquivo);
  if (!leitura.fp()) return falhou(Erro, QStringLiteral("não é uma tabela Paradox"));
  std::optional<DocumentoPX> doc;
  QString erroPX;
  const auto abrir = [&]() -> pxdoc_t* {
    doc.reset();
    doc.emplace();
    pxdoc_t* p = doc->get();
    if (!p) {
      erroPX = QStringLiteral("sem memória");
      return nullptr;
    }
    if (PX_open_fp(p, leitura.fp()) < 0 || !p->px_head) {
      erroPX = QStringLiteral("não é uma tabela Paradox");
      return nullptr;
    }
    return p;
  };
  pxdoc_t* px = abrir();
  if (!px) return falhou(Erro, erroPX);
  // A header that misplaces the records: the table is opened again with the sizes its
  // fields and its file give.
  const qint64 tamanhoARQUIVO = QFileInfo(Arquivo).size();
  const std::optional<std::pair<qint64, int>> forma =
      formaDOSblocos(px, tamanhoARQUIVO, leitura.TamanhoREGISTRO, Tabela.Causas);
  // Sizes that fit none of the blocks would give misread records for rows.
  // Every cause found, the refusal's last.
  if (!forma) return falhou(Erro, Tabela.Causas.join(QStringLiteral("; ")));
  const auto [registro, kb] = *forma;
  if (registro != px->px_head->px_recordsize || kb != px->px_head->px_maxtablesize) {
    const bool outroBLOCO = kb != px->px_head->px_maxtablesize;
    leitura.corrigir(registro, kb);
    px = abrir();
    if (!px) return falhou(Erro, erroPX);
    // Fields whose sizes a header cannot hold (past 64 KB a record) are no table's.
    if (px->px_head->px_recordsize != registro) return falhou(Erro, QStringLiteral("não é uma tabela Paradox"));
    // A header that gives its blocks another size counts them in that size: the file's
    // length counts them.
    if (outroBLOCO && px->px_head->px_headersize > 0)
      px->px_head->px_fileblocks = unsigned(std::clamp<qint64>(
          (tamanhoARQUIVO - px->px_head->px_headersize + qint64(kb) * 1024 - 1) / (qint64(kb) * 1024), 0, 0xffff));
  }
  px->px_head->px_firstblock = leitura.PrimeiroBLOCO;
  px->px_head->px_numrecords = leitura.Registros;
  const int nCampos = PX_get_num_fields(px);
  pxfield_t* campos = PX_get_fields(px);
  if (nCampos <= 0 || !campos) return falhou(Erro, QStringLiteral("a tabela não tem colunas"));

  // Texts in the file's code page.
  const int pagina = px->px_head->px_doscodepage;
  std::optional<QStringDecoder> outraPAGINA;
  if (pagina > 0 && pagina != CodigoPAGINA) {
    QStringDecoder d(QStringLiteral("cp%1").arg(pagina).toLatin1().constData());
    if (d.isValid()) outraPAGINA.emplace(std::move(d));
  }
  const auto texto = [&](const QByteArray& b) { return outraPAGINA ? (*outraPAGINA)(b) : platform::fromAnsi(b); };

  QList<int> usados, posicoes;
  ChaveREGISTRO chave;
  int posicao = 0;
  for (int i = 0; i < nCampos; ++i) {
    const pxfield_t& c = campos[i];
    const QString nome = texto(QByteArray(c.px_fname));
    if (nome.compare(QLatin1String("NumREGISTRO"), Qt::CaseInsensitive) == 0) {
      chave.Numero = {posicao, c.px_flen};
      chave.NumeroAUTO = c.px_ftype == pxfAutoInc;
    }
    if (nome.compare(QLatin1String("IdentificadorUNIVERSAL"), Qt::CaseInsensitive) == 0)
      chave.Universal = {posicao, c.px_flen};
    QChar tipo;
    switch (c.px_ftype) {
    case pxfAlpha: tipo = u'C'; break;
    case pxfShort:
    case pxfLong:
    case pxfAutoInc: tipo = u'I'; break;
    case pxfNumber:
    case pxfCurrency: tipo = u'N'; break;
    case pxfDate: tipo = u'D'; break;
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb: tipo = u'M'; break;
    case pxfBLOb:
    case pxfGraphic:
    case pxfOLE: tipo = u'B'; break;
    default: break;
    }
    if (!tipo.isNull() && (!LerCOLUNA || LerCOLUNA(nome))) {
      Tabela.Colunas << ColunaPARADOX{nome, tipo, c.px_ftype == pxfAlpha ? c.px_flen : 0};
      usados << i;
      posicoes << posicao;
    }
    posicao += c.px_flen;
  }
  if (usados.isEmpty()) return falhou(Erro, QStringLiteral("a tabela não tem colunas que o sistema leia"));

  QFile mb(rArquivoPARADOXaolado(Arquivo, QStringLiteral("MB")));
  bool semMB = false;
  Tabela.LinhasDOcabecalho = leitura.Registros;
  // A long file is told in two halves: the records found in its blocks, then their
  // values read.
  const qint64 previstas = std::max<qint64>(leitura.Registros, 0);
  const bool duasMETADES = Progresso && previstas >= PassoDUASmetades;
  const auto lendo = [&](qint64 Lidos) {
    if (duasMETADES) Progresso(std::min(Lidos, previstas) / 2, previstas);
  };
  QString semINDICE;
  const std::optional<QHash<quint32, qint64>> indice =
      px->px_head->px_primarykeyfields >= 1 ? contasDOindice(Arquivo, px, semINDICE) : std::nullopt;
  if (!semINDICE.isEmpty()) Tabela.Causas << semINDICE;
  const QList<QByteArray> registros = registrosDOSblocos(px, tamanhoARQUIVO, leitura.PrimeiroLIVRE, chave, indice,
                                                         Tabela.Causas, Tabela.LinhasSEMcerteza, Tabela.DeFORA, lendo);
  Tabela.Linhas.reserve(registros.size());
  for (qsizetype r = 0; r < registros.size(); ++r) {
    if (Progresso && r > 0 && r % PassoLEITURA == 0)
      Progresso(duasMETADES ? (registros.size() + r) / 2 : r, registros.size());
    QByteArray registro = registros[r];
    QVariantList linha;
    for (qsizetype k = 0; k < usados.size(); ++k) {
      const pxfield_t& c = campos[usados[k]];
      char* dado = registro.data() + posicoes[k];
      QVariant v;
      // A field of zero bytes is empty; pxlib reads an empty whole number as the least
      // one.
      if (std::all_of(dado, dado + c.px_flen, [](char b) { return b == 0; })) {
        linha << v;
        continue;
      }
      switch (c.px_ftype) {
      case pxfAlpha: {
        char* t = nullptr;
        if (PX_get_data_alpha(px, dado, c.px_flen, &t) > 0 && t) {
          v = texto(QByteArray(t));
          px->free(px, t);
        }
        break;
      }
      case pxfShort: {
        short n = 0;
        if (PX_get_data_short(px, dado, c.px_flen, &n) > 0) v = qint64(n);
        break;
      }
      case pxfNumber:
      case pxfCurrency: {
        double n = 0;
        if (PX_get_data_double(px, dado, c.px_flen, &n) > 0) v = n;
        break;
      }
      case pxfLong:
      case pxfAutoInc:
      case pxfDate: {
        long n = 0;
        if (PX_get_data_long(px, dado, c.px_flen, &n) > 0) {
          if (c.px_ftype == pxfDate) {
            int ano = 0, mes = 0, dia = 0;
            PX_SdnToGregorian(n + DiaZERO, &ano, &mes, &dia);
            v = QDate(ano, mes, dia);
          } else {
            v = qint64(n);
          }
        }
        break;
      }
      default: {
        // A blob: the leading bytes in the record, the whole value there when it fits,
        // else in the blob file.
        if (c.px_flen < TamanhoPONTEIRO) break;
        const char* ref = dado + c.px_flen - TamanhoPONTEIRO;
        const quint32 referencia = le32(ref), tamanho = le32(ref + 4);
        if (tamanho == 0) break;
        QByteArray b;
        if ((referencia & 0xffffff00u) == 0 && tamanho <= quint32(c.px_flen - TamanhoPONTEIRO)) {
          b = QByteArray(dado, qsizetype(tamanho));
        } else {
          // A value the blob file does not give (the file missing or cut) is left empty
          // and counted; the row comes with its other values.
          if (!mb.isOpen() && !semMB) semMB = !mb.open(QIODevice::ReadOnly);
          const std::optional<QByteArray> lido = semMB ? std::nullopt : lerDOblob(mb, referencia, tamanho);
          if (!lido) {
            ++Tabela.ValoresPERDIDOS;
            Tabela.ArquivoBLOB = mb.fileName();
            break;
          }
          b = *lido;
        }
        // A picture's bytes follow a head of 8.
        if (c.px_ftype == pxfGraphic) b = b.mid(8);
        if (c.px_ftype == pxfMemoBLOb || c.px_ftype == pxfFmtMemoBLOb)
          v = texto(b);
        else if (!b.isEmpty())
          v = b;
        break;
      }
      }
      linha << v;
    }
    Tabela.Linhas << linha;
  }
  if (Progresso) Progresso(registros.size(), registros.size());
  Tabela.BLOBfalta = semMB && Tabela.ValoresPERDIDOS > 0 && !QFileInfo::exists(mb.fileName());
  QStringList dano = Tabela.Causas;
  if (Tabela.ValoresPERDIDOS > 0)
    dano << (Tabela.BLOBfalta
                 ? QStringLiteral("falta o arquivo %2: ") +
                       (Tabela.ValoresPERDIDOS == 1 ? QStringLiteral("%1 valor guardado nele não pôde ser lido")
                                                    : QStringLiteral("%1 valores guardados nele não puderam ser lidos"))
             : Tabela.ValoresPERDIDOS == 1 ? QStringLiteral("%1 valor de %2 não pôde ser lido")
                                           : QStringLiteral("%1 valores de %2 não puderam ser lidos"))
                .arg(Tabela.ValoresPERDIDOS)
                .arg(Tabela.ArquivoBLOB);
  Tabela.Dano = dano.join(QStringLiteral("; "));
  return true;
}

namespace {
QString causaEMaviso(const QString& Causa) {
  return Causa.toUpper().split(u' ', Qt::SkipEmptyParts).join(QStringLiteral("  "));
}
}  // namespace

QString rMotivoPARADOXaviso(const QString& Motivo) {
  QStringList partes;
  for (const QString& c : Motivo.split(QStringLiteral("; "), Qt::SkipEmptyParts)) partes << causaEMaviso(c);
  return partes.join(QStringLiteral("  ;  "));
}

QString rDanoPARADOXaviso(const TabelaPARADOX& Tabela) {
  QStringList partes;
  for (const QString& c : Tabela.Causas) partes << causaEMaviso(c);
  if (Tabela.ValoresPERDIDOS > 0)
    partes << (Tabela.BLOBfalta ? QStringLiteral("FALTA  O  ARQUIVO  %2 :  ") +
                                      (Tabela.ValoresPERDIDOS == 1
                                           ? QStringLiteral("%1  VALOR  GUARDADO  NELE  NÃO  PÔDE  SER  LIDO")
                                           : QStringLiteral("%1  VALORES  GUARDADOS  NELE  NÃO  PUDERAM  "
                                                            "SER  LIDOS"))
               : Tabela.ValoresPERDIDOS == 1 ? QStringLiteral("%1  VALOR  DE  %2  NÃO  PÔDE  SER  LIDO")
                                             : QStringLiteral("%1  VALORES  DE  %2  NÃO  PUDERAM  SER  LIDOS"))
                  .arg(Tabela.ValoresPERDIDOS)
                  .arg(Tabela.ArquivoBLOB);
  return partes.join(QStringLiteral("  ;  "));
}

QString rContasPARADOXaviso(const TabelaPARADOX& Tabela, qsizetype Lidas) {
  const qsizetype lidas = Lidas < 0 ? Tabela.Linhas.size() : Lidas;
  return (Tabela.LinhasDOcabecalho == 1 ? QStringLiteral("ELE  DIZ  TER  %1  LINHA")
                                        : QStringLiteral("ELE  DIZ  TER  %1  LINHAS"))
             .arg(Tabela.LinhasDOcabecalho) +
         (lidas == 1 ? QStringLiteral("  E  %1  PÔDE  SER  LIDA") : QStringLiteral("  E  %1  PUDERAM  SER  LIDAS"))
             .arg(lidas) +
         (Tabela.LinhasSEMcerteza == 1 ? QStringLiteral(",  1  FICOU  DE  FORA  SEM  CERTEZA")
          : Tabela.LinhasSEMcerteza > 1
              ? QStringLiteral(",  %1  FICARAM  DE  FORA  SEM  CERTEZA").arg(Tabela.LinhasSEMcerteza)
              : QString());
}
