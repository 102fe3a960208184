// Tables made through pxlib's own record calls, with a history of inserts, updates and
// deletes and a model of the rows that live at its end, then damaged one to three times
// from a catalogue of what goes wrong in such files. Every file is read by the system's
// reading and judged against the model: no deleted, old or unknown row comes in, every
// live row is read whole or named (listed among the records left out, or lost with bytes
// a named cut or block of zeros took), and the undamaged file comes in whole with nothing
// to say.
//
// The suite reads a few hundred files; a long run reads as many as asked:
//   KOVAMAR_PX_SEMENTES=5000 build/tests/tests_data --gtest_filter='HistoriasPX*'
// KOVAMAR_PX_SEMENTE names the first seed (a failure names its seed and its damages, and
// one seed reads again alone).
#include "data/tabelaparadox.h"
#include "tests/support/tabelapx.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// A live row of the model.
struct LinhaGERADA {
  QString Universal;
  QString Texto;
  QString Memo;
  bool Fixa = false;  // its memo lies in the blob file: pxlib cannot delete nor change it
};

// What a damage did, for the count of kinds and a failure's account.
struct DanoGERADO {
  QString Tipo;
  QString Como;
};

// A table file and its history, made from one seed.
class TabelaGERADA {
public:
  explicit TabelaGERADA(quint32 Semente, const QString& Pasta) : rng_(Semente), pasta_(Pasta) {}

  bool fazer(QString& Erro);
  // The damages, one to three, drawn from the catalogue; their bytes written over a copy.
  void danificar();
  const QString& arquivo() const { return arquivo_; }
  const QList<DanoGERADO>& danos() const { return danos_; }
  const QMap<qint64, LinhaGERADA>& vivas() const { return vivas_; }
  bool chaveada() const { return chaveada_; }
  bool comINDICE() const { return comINDICE_; }
  bool comMEMO() const { return comMEMO_; }
  bool universal() const { return universal_; }
  int kb() const { return kb_; }
  // The bytes of the file a live row lies in, in the undamaged file.
  std::pair<qint64, qint64> lugarDA(qint64 Numero) const { return lugar_.value(Numero, {-1, -1}); }
  // Bytes a damage took from the file: cut from Corte on, and whole blocks of zeros.
  qint64 corte() const { return corte_; }
  const QList<std::pair<qint64, qint64>>& zerados() const { return zerados_; }
  bool recusavel() const { return recusavel_; }
  QString descricao() const;

private:
  // pxlib's document of the table being made, and the fields.
  bool criar(QString& Erro);
  QByteArray registro(qint64 Numero, const LinhaGERADA& l) const;
  pxval_t** valores(qint64 Numero, const LinhaGERADA& l) const;
  void liberar(pxval_t** v) const;
  qint64 posicaoDA(qint64 Numero) const;
  bool apagar(qint64 Numero);
  bool mudar(qint64 Numero);
  bool inserir(qint64 Numero);
  bool gravarINDICE(const QString& Nome) const;
  // The blocks of the file as its bytes are: each block of the chain with its rows.
  struct Bloco {
    quint32 Numero;
    qint64 Inicio;
    QList<qint64> Linhas;  // record numbers in slot order
  };
  QList<Bloco> blocos() const;
  QByteArray bytes() const;
  bool gravar(const QByteArray& b) const;
  int sorte(int De, int Ate) { return int(rng_.bounded(De, Ate + 1)); }
  bool chance(int Porcento) { return sorte(1, 100) <= Porcento; }
  qint64 umaVIVA(bool Mutavel);
  void dano(const QString& Tipo, const QString& Como) { danos_ << DanoGERADO{Tipo, Como}; }
  QByteArray palavra(qint64 v) const { return rNumeroPXteste(v, 2); }

  QRandomGenerator rng_;
  QString pasta_, arquivo_;
  pxdoc_t* px_ = nullptr;
  QList<CampoPXteste> campos_;
  QList<QByteArray> nomes_;
  bool chaveada_ = false, comINDICE_ = false, universal_ = false, comMEMO_ = false;
  int kb_ = 1, memo_ = 0, texto_ = 0;
  qint64 registro_ = 0, porBLOCO_ = 0, cabecalho_ = 0;
  qint64 proximo_ = 1;
  QMap<qint64, LinhaGERADA> vivas_;
  QSet<qint64> apagadas_;
  QHash<qint64, std::pair<qint64, qint64>> lugar_;
  QList<DanoGERADO> danos_;
  qint64 corte_ = -1;
  QList<std::pair<qint64, qint64>> zerados_;
  bool recusavel_ = false;
};

QString TabelaGERADA::descricao() const {
  QStringList d;
  for (const DanoGERADO& x : danos_) d << x.Tipo + QStringLiteral(" (") + x.Como + u')';
  return QStringLiteral("%1 KB, %2 linhas, %3%4%5%6; danos: %7")
      .arg(kb_)
      .arg(vivas_.size())
      .arg(chaveada_ ? QStringLiteral("chaveada") : QStringLiteral("sem chave"))
      .arg(comINDICE_ ? QStringLiteral(" com .PX") : QString())
      .arg(universal_ ? QStringLiteral(", chave universal") : QString())
      .arg(comMEMO_ ? QStringLiteral(", memo") : QString())
      .arg(d.join(QStringLiteral("; ")));
}

bool TabelaGERADA::criar(QString& Erro) {
  static const int Tamanhos[] = {1, 2, 4, 8, 16, 32};
  kb_ = Tamanhos[sorte(0, 5)];
  chaveada_ = chance(50);
  comINDICE_ = chaveada_ && chance(70);
  universal_ = chance(60);
  comMEMO_ = chance(40);
  // Records per block from 2 to 30: the record's size follows, made of text fields.
  const qint64 bloco = qint64(kb_) * 1024 - 6;
  const qint64 alvo = std::clamp<qint64>(bloco / sorte(2, 30), 60, 4000);
  texto_ = sorte(16, 60);
  memo_ = comMEMO_ ? 10 + sorte(10, 30) : 0;
  campos_ = {{"NumREGISTRO", pxfLong, 4}};
  nomes_ = {"NumREGISTRO"};
  if (universal_) campos_ << CampoPXteste{"IdentificadorUNIVERSAL", pxfAlpha, 40};
  campos_ << CampoPXteste{"TEXTO", pxfAlpha, texto_};
  if (comMEMO_) campos_ << CampoPXteste{"OBS", pxfMemoBLOb, memo_};
  qint64 tamanho = 0;
  for (const CampoPXteste& c : campos_) tamanho += c.Tamanho;
  static const char* Preenche[] = {"P1", "P2",  "P3",  "P4",  "P5",  "P6",  "P7",  "P8",
                                   "P9", "P10", "P11", "P12", "P13", "P14", "P15", "P16"};
  for (int i = 0; tamanho < alvo && i < 16; ++i) {
    const int t = int(std::min<qint64>(alvo - tamanho, 250));
    campos_ << CampoPXteste{Preenche[i], pxfAlpha, t};
    tamanho += t;
  }
  registro_ = tamanho;
  porBLOCO_ = bloco / registro_;
  arquivo_ = pasta_ + QStringLiteral("/gerada.DB");
  for (const QString& e : {QStringLiteral("DB"), QStringLiteral("MB"), QStringLiteral("PX")})
    QFile::remove(pasta_ + QStringLiteral("/gerada.") + e);
  px_ = PX_new();
  auto* f = static_cast<pxfield_t*>(px_->malloc(px_, sizeof(pxfield_t) * size_t(campos_.size()), "campos"));
  for (qsizetype i = 0; i < campos_.size(); ++i) {
    f[i].px_fname = PX_strdup(px_, campos_[i].Nome);
    f[i].px_ftype = campos_[i].Tipo;
    f[i].px_flen = campos_[i].Tamanho;
    f[i].px_fdc = 0;
  }
  if (PX_create_file(px_, f, int(campos_.size()), QFile::encodeName(arquivo_).constData(),
                     chaveada_ ? pxfFileTypIndexDB : pxfFileTypNonIndexDB) < 0) {
    Erro = QStringLiteral("PX_create_file");
    return false;
  }
  if (chaveada_) PX_set_value(px_, "numprimkeys", 1);
  px_->px_head->px_maxtablesize = kb_;
  if (comMEMO_) PX_set_blob_file(px_, QFile::encodeName(pasta_ + QStringLiteral("/gerada.MB")).constData());
  return true;
}

QByteArray TabelaGERADA::registro(qint64 Numero, const LinhaGERADA& l) const {
  QByteArray r(registro_, '\0');
  char* d = r.data();
  for (const CampoPXteste& c : campos_) {
    const QByteArray nome(c.Nome);
    if (nome == "NumREGISTRO") PX_put_data_long(px_, d, 4, int(Numero));
    if (nome == "IdentificadorUNIVERSAL") {
      QByteArray u = l.Universal.toLatin1();
      PX_put_data_alpha(px_, d, c.Tamanho, u.data());
    }
    if (nome == "TEXTO") {
      QByteArray t = l.Texto.toLatin1();
      PX_put_data_alpha(px_, d, c.Tamanho, t.data());
    }
    if (nome == "OBS" && !l.Memo.isEmpty()) {
      QByteArray m = l.Memo.toLatin1();
      PX_put_data_blob(px_, d, c.Tamanho, m.data(), int(m.size()));
    }
    d += c.Tamanho;
  }
  return r;
}

pxval_t** TabelaGERADA::valores(qint64 Numero, const LinhaGERADA& l) const {
  auto** v = static_cast<pxval_t**>(px_->malloc(px_, sizeof(pxval_t*) * size_t(campos_.size()), "valores"));
  for (qsizetype i = 0; i < campos_.size(); ++i) {
    MAKE_PXVAL(px_, v[i]);
    v[i]->type = campos_[i].Tipo;
    v[i]->isnull = 1;
    const QByteArray nome(campos_[i].Nome);
    QByteArray texto;
    if (nome == "NumREGISTRO") {
      v[i]->value.lval = long(Numero);
      v[i]->isnull = 0;
      continue;
    }
    if (nome == "IdentificadorUNIVERSAL") texto = l.Universal.toLatin1();
    if (nome == "TEXTO") texto = l.Texto.toLatin1();
    if (nome == "OBS") texto = l.Memo.toLatin1();
    if (texto.isEmpty()) continue;
    v[i]->value.str.val = PX_strdup(px_, texto.constData());
    v[i]->value.str.len = int(texto.size());
    v[i]->isnull = 0;
  }
  return v;
}

void TabelaGERADA::liberar(pxval_t** v) const {
  for (qsizetype i = 0; i < campos_.size(); ++i) {
    if (campos_[i].Tipo != pxfLong && !v[i]->isnull) px_->free(px_, v[i]->value.str.val);
    FREE_PXVAL(px_, v[i]);
  }
  px_->free(px_, v);
}

// pxlib's place of a row in its order of records, as it walks its blocks.
qint64 TabelaGERADA::posicaoDA(qint64 Numero) const {
  QByteArray r(registro_, '\0');
  for (int i = 0; i < PX_get_num_records(px_); ++i) {
    long n = 0;
    if (PX_get_record(px_, i, r.data()) && PX_get_data_long(px_, r.data(), 4, &n) > 0 && n == Numero) return i;
  }
  return -1;
}

bool TabelaGERADA::apagar(qint64 Numero) {
  const qint64 i = posicaoDA(Numero);
  if (i < 0 || PX_delete_record(px_, int(i)) < 0) return false;
  vivas_.remove(Numero);
  apagadas_.insert(Numero);
  return true;
}

bool TabelaGERADA::mudar(qint64 Numero) {
  const qint64 i = posicaoDA(Numero);
  if (i < 0) return false;
  LinhaGERADA l = vivas_.value(Numero);
  l.Texto = QStringLiteral("MUDADA %1 %2").arg(Numero).arg(sorte(1, 9999));
  pxval_t** v = valores(Numero, l);
  const bool ok = PX_update_record(px_, v, int(i)) >= 0;
  liberar(v);
  if (ok) vivas_[Numero] = l;
  return ok;
}

bool TabelaGERADA::inserir(qint64 Numero) {
  LinhaGERADA l;
  l.Universal = universal_ ? QStringLiteral("U%1-%2").arg(Numero).arg(sorte(1, 999)) : QString();
  l.Texto = QStringLiteral("NOVA %1").arg(Numero);
  if (comMEMO_ && chance(50)) l.Memo = QStringLiteral("m%1").arg(Numero).left(memo_ - 10);
  pxval_t** v = valores(Numero, l);
  const bool ok = PX_insert_record(px_, v) >= 0;
  liberar(v);
  if (ok) {
    vivas_[Numero] = l;
    apagadas_.remove(Numero);
  }
  return ok;
}

qint64 TabelaGERADA::umaVIVA(bool Mutavel) {
  QList<qint64> n;
  for (auto i = vivas_.cbegin(); i != vivas_.cend(); ++i)
    if (!Mutavel || !i->Fixa) n << i.key();
  return n.isEmpty() ? -1 : n[sorte(0, int(n.size()) - 1)];
}

bool TabelaGERADA::gravarINDICE(const QString& Nome) const {
  pxdoc_t* pi = PX_new();
  auto* chave = static_cast<pxfield_t*>(pi->malloc(pi, sizeof(pxfield_t), "chave"));
  chave[0] = *PX_get_field(px_, 0);
  chave[0].px_fname = PX_strdup(pi, PX_get_field(px_, 0)->px_fname);
  const bool ok = PX_create_file(pi, chave, 1, QFile::encodeName(Nome).constData(), pxfFileTypPrimIndex) >= 0 &&
                  PX_write_primary_index(px_, pi) >= 0;
  PX_close(pi);
  PX_delete(pi);
  return ok;
}

QByteArray TabelaGERADA::bytes() const {
  QFile f(arquivo_);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TabelaGERADA::gravar(const QByteArray& b) const {
  QFile f(arquivo_);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}

QList<TabelaGERADA::Bloco> TabelaGERADA::blocos() const {
  const QByteArray b = bytes();
  QList<Bloco> r;
  if (b.size() < 0x20) return r;
  const auto p16 = [&](qint64 i) { return qint64(quint8(b[i]) | quint8(b[i + 1]) << 8); };
  const qint64 inicio = p16(2), tamanho = qint64(quint8(b[5])) * 1024;
  QSet<qint64> vistos;
  for (qint64 n = p16(0x0e); n > 0 && !vistos.contains(n);) {
    vistos.insert(n);
    const qint64 o = inicio + (n - 1) * tamanho;
    if (o + 6 > b.size()) break;
    Bloco x{quint32(n), o, {}};
    const qint16 ultimo = qint16(p16(o + 4));
    const qint64 conta = ultimo < 0 ? 0 : ultimo / registro_ + 1;
    for (qint64 k = 0; k < conta; ++k) {
      const qint64 a = o + 6 + k * registro_;
      const qint32 v = qint32(quint32(quint8(b[a]) ^ 0x80) << 24 | quint32(quint8(b[a + 1])) << 16 |
                              quint32(quint8(b[a + 2])) << 8 | quint32(quint8(b[a + 3])));
      x.Linhas << v;
    }
    r << x;
    n = p16(o);
  }
  return r;
}

bool TabelaGERADA::fazer(QString& Erro) {
  PX_boot();
  if (!criar(Erro)) return false;
  // Rows put in one after another, some with a memo in the blob file (pxlib cannot delete
  // nor change those), some with a short one kept in the record.
  const qint64 linhas = std::min<qint64>(porBLOCO_ * sorte(2, 8) + sorte(0, int(porBLOCO_) - 1), 500);
  for (qint64 n = 1; n <= linhas; ++n) {
    LinhaGERADA l;
    l.Universal = universal_ ? QStringLiteral("U%1").arg(n) : QString();
    l.Texto = QStringLiteral("LINHA %1").arg(n);
    if (comMEMO_ && chance(40)) {
      l.Fixa = chance(25);
      l.Memo = l.Fixa ? QStringLiteral("memo longo %1 ").arg(n).repeated(sorte(5, 40))
                      : QStringLiteral("m%1").arg(n).left(memo_ - 10);
    }
    QByteArray r = registro(n, l);
    if (PX_put_record(px_, r.data()) < 0) {
      Erro = QStringLiteral("PX_put_record");
      return false;
    }
    vivas_.insert(n, l);
  }
  proximo_ = linhas + 1;
  // pxlib inserts only into a table it opened (it learns its blocks as it opens one); it
  // is opened without its blob file, which it cannot open for writing again.
  PX_close(px_);
  PX_delete(px_);
  px_ = PX_new();
  if (PX_open_file(px_, QFile::encodeName(arquivo_).constData()) < 0) {
    Erro = QStringLiteral("PX_open_file");
    return false;
  }
  // The history: deletes, updates, inserts (a new row, or one deleted put back), an older
  // index written half way through it.
  const int passos = sorte(0, int(linhas));
  const int meio = sorte(0, passos);
  const QString velho = pasta_ + QStringLiteral("/velho.PX");
  QFile::remove(velho);
  for (int i = 0; i < passos; ++i) {
    if (i == meio && comINDICE_ && !gravarINDICE(velho)) {
      Erro = QStringLiteral("índice velho");
      return false;
    }
    const int o = sorte(1, 100);
    bool ok = true;
    qint64 n = 0;
    if (o <= 50) {
      n = umaVIVA(true);
      if (n > 0 && vivas_.size() > 2) ok = apagar(n);
    } else if (o <= 75) {
      n = umaVIVA(true);
      if (n > 0) ok = mudar(n);
    } else {
      const bool devolver = !apagadas_.isEmpty() && chance(20);
      n = devolver ? *std::next(apagadas_.cbegin(), sorte(0, int(apagadas_.size()) - 1)) : proximo_++;
      ok = inserir(n);
    }
    if (!ok) {
      Erro = QStringLiteral("passo %1 da história: %2 %3")
                 .arg(i)
                 .arg(o <= 50   ? QStringLiteral("apagar")
                      : o <= 75 ? QStringLiteral("mudar")
                                : QStringLiteral("inserir"))
                 .arg(n);
      return false;
    }
  }
  // Blocks emptied at the end, newest row first (pxlib loses its count of records past a
  // block it emptied, so the later block first): never in a table whose index pxlib
  // writes, since pxlib's index of an emptied block is no index.
  if (!comINDICE_ && chance(30)) {
    std::fflush(px_->px_stream->s.fp);
    QList<Bloco> bs = blocos();
    QList<qsizetype> escolhidos;
    for (qsizetype b = bs.size() - 1; b >= 0 && escolhidos.size() < 2; --b) {
      bool mutaveis = !bs[b].Linhas.isEmpty();
      for (const qint64 n : std::as_const(bs[b].Linhas)) mutaveis = mutaveis && vivas_.contains(n) && !vivas_[n].Fixa;
      if (mutaveis && chance(40)) escolhidos << b;
    }
    for (const qsizetype b : escolhidos)
      for (qsizetype k = bs[b].Linhas.size() - 1; k >= 0; --k)
        if (!apagar(bs[b].Linhas[k])) {
          Erro = QStringLiteral("esvaziar o bloco %1").arg(bs[b].Numero);
          return false;
        }
  }
  if (comINDICE_ && !gravarINDICE(pasta_ + QStringLiteral("/gerada.PX"))) {
    Erro = QStringLiteral("índice");
    return false;
  }
  if (comINDICE_ && !QFile::exists(velho)) QFile::copy(pasta_ + QStringLiteral("/gerada.PX"), velho);
  PX_close(px_);
  PX_delete(px_);
  px_ = nullptr;
  // Where every live row lies: the file pxlib wrote agrees with the model.
  const QList<Bloco> bs = blocos();
  const QByteArray b = bytes();
  cabecalho_ = qint64(quint8(b[2]) | quint8(b[3]) << 8);
  QSet<qint64> achadas;
  for (const Bloco& x : bs)
    for (qsizetype k = 0; k < x.Linhas.size(); ++k) {
      if (!vivas_.contains(x.Linhas[k]) || achadas.contains(x.Linhas[k])) {
        Erro = QStringLiteral("o bloco %1 guarda %2, que o modelo não tem").arg(x.Numero).arg(x.Linhas[k]);
        return false;
      }
      achadas.insert(x.Linhas[k]);
      lugar_[x.Linhas[k]] = {x.Inicio + 6 + k * registro_, x.Inicio + 6 + (k + 1) * registro_};
    }
  if (achadas.size() != vivas_.size()) {
    Erro = QStringLiteral("os blocos guardam %1 linhas e o modelo %2").arg(achadas.size()).arg(vivas_.size());
    return false;
  }
  return true;
}

void TabelaGERADA::danificar() {
  const QByteArray original = bytes();
  QByteArray b = original;
  const auto por = [&](qint64 i, const QByteArray& v) { b.replace(i, v.size(), v); };
  const qint64 tamanho = qint64(kb_) * 1024;
  const qint64 nBLOCOS = (b.size() - cabecalho_) / tamanho;
  const QList<Bloco> bs = blocos();
  const auto inicioDO = [&](qint64 n) { return cabecalho_ + (n - 1) * tamanho; };
  const auto umBLOCO = [&]() { return qint64(sorte(1, int(nBLOCOS))); };
  const QString px = pasta_ + QStringLiteral("/gerada.PX");
  QFile fpx(px);
  QByteArray indice;
  if (comINDICE_ && fpx.open(QIODevice::ReadOnly)) indice = fpx.readAll();
  fpx.close();
  // The entries of an index leading to the data blocks: where each lies in its file.
  qint64 chavePX = 4;
  const auto entradasDE = [&](const QByteArray& x) {
    QList<qint64> e;
    if (x.size() <= 0x20) return e;
    const qint64 rPX = qint64(quint8(x[0]) | quint8(x[1]) << 8);
    const qint64 hPX = qint64(quint8(x[2]) | quint8(x[3]) << 8);
    const qint64 bPX = qint64(quint8(x[5])) * 1024;
    chavePX = rPX - 6;
    for (qint64 o = hPX; bPX > 0 && rPX > 0 && o + 6 <= x.size(); o += bPX) {
      const qint16 u = qint16(quint8(x[o + 4]) | quint8(x[o + 5]) << 8);
      for (qint64 k = 0; u >= 0 && k <= u / rPX; ++k) e << o + 6 + k * rPX;
    }
    return e;
  };
  QList<qint64> entradas = entradasDE(indice);
  pxdoc_t* cod = PX_new();
  const auto curta = [&](qint64 v) {
    QByteArray s(2, '\0');
    PX_put_data_short(cod, s.data(), 2, short(v));
    return s;
  };
  const auto contaDO = [&](qint64 e) {
    short v = 0;
    PX_get_data_short(cod, indice.data() + e, 2, &v);
    return qint64(v);
  };
  const QByteArray indiceORIGINAL = indice;
  const QList<qint64> entradasORIGINAIS = entradas;
  // Damages whose false clues agree with each other are drawn again: counts changed by as
  // much as the header's count, with no index to tell; a count changed to what the index
  // (changed too, or older) gives, unless the header's count alone tells them; room the
  // header's count leaves a block whose count is gone. No reading can tell such a file from one whose history left it
  // so.
  bool refazerINDICE = false;
  for (int tentativa = 0;; ++tentativa) {
    b = original;
    indice = indiceORIGINAL;
    entradas = entradasORIGINAIS;
    danos_.clear();
    zerados_.clear();
    corte_ = -1;
    recusavel_ = false;
    QHash<qint64, qint64> novas;  // a block's count changed: to a whole count, or -1
    qint64 mudouCABECALHO = 0;
    const int quantos = sorte(1, 3);
    for (int d = 0; d < quantos; ++d) {
      QStringList tipos = {"conta", "conta", "conta", "cabecalho", "elo", "livres", "tamanhos", "corte", "zeros"};
      if (!entradas.isEmpty())
        tipos << "pxconta"
              << "pxconta"
              << "pxbloco"
              << "pxidade";
      const QString tipo = tipos[sorte(0, int(tipos.size()) - 1)];
      if (tipo == QLatin1String("conta") && !bs.isEmpty()) {
        const Bloco& x = bs[sorte(0, int(bs.size()) - 1)];
        const qint64 c = x.Linhas.size();
        const int o = sorte(1, 9);
        qint64 novo = 0;
        QString como;
        if (o <= 2) {
          novo = (c + o - 1) * registro_;
          como = QStringLiteral("+%1").arg(o);
        } else if (o <= 4 && c >= 2) {
          novo = (c - (o - 2) - 1) * registro_;
          como = QStringLiteral("-%1").arg(o - 2);
        } else if (o == 5) {
          novo = -1234;
          como = QStringLiteral("-1234");
        } else if (o == 6) {
          novo = -registro_;
          como = QStringLiteral("vazio");
        } else if (o == 7) {
          novo = (c - 1) * registro_ + 5;
          como = QStringLiteral("torto");
        } else if (o == 8) {
          novo = 0x7000;
          como = QStringLiteral("além do bloco");
        } else {
          novo = (c + 1) * registro_;
          como = QStringLiteral("+2");
        }
        if (como.isEmpty()) continue;
        por(x.Inicio + 4, palavra(novo));
        novas[x.Numero] =
            novo >= -registro_ && novo % registro_ == 0 && novo / registro_ < porBLOCO_ ? novo / registro_ + 1 : -1;
        dano(tipo, QStringLiteral("bloco %1 (%2 registros) %3").arg(x.Numero).arg(c).arg(como));
      } else if (tipo == QLatin1String("cabecalho")) {
        const qint64 h = qint64(quint8(b[6]) | quint8(b[7]) << 8 | quint8(b[8]) << 16 | quint8(b[9]) << 24);
        const int o = sorte(1, 5);
        const qint64 novo = o == 1   ? h + 1
                            : o == 2 ? h - 1
                            : o == 3 ? h + 2
                            : o == 4 ? h - 2
                                     : sorte(0, int(2 * h + 2));
        if (novo == h) continue;
        por(6, rNumeroPXteste(novo, 4));
        mudouCABECALHO = novo - h;
        dano(tipo, QStringLiteral("%1 em vez de %2").arg(novo).arg(h));
      } else if (tipo == QLatin1String("elo") && nBLOCOS >= 2) {
        const qint64 x = umBLOCO();
        const int o = sorte(1, 6);
        const bool anterior = o == 6;
        const qint64 novo = o == 1 ? x : o == 2 ? 200 : o == 3 ? 0 : umBLOCO();
        por(inicioDO(x) + (anterior ? 2 : 0), palavra(novo));
        dano(tipo, QStringLiteral("%1 do bloco %2 para %3").arg(anterior ? "anterior" : "próximo").arg(x).arg(novo));
      } else if (tipo == QLatin1String("livres")) {
        const qint64 x = umBLOCO();
        por(0x4D, palavra(x));
        dano(tipo, QStringLiteral("bloco %1").arg(x));
      } else if (tipo == QLatin1String("tamanhos")) {
        const int o = sorte(1, 3);
        if (o == 1) {
          // The record size and its last field's size two bytes over: they agree, the
          // blocks do not.
          // The header's field descriptions: a kind and a size byte each.
          QByteArray descricoes;
          for (const CampoPXteste& c : campos_) descricoes += QByteArray(1, c.Tipo) + QByteArray(1, char(c.Tamanho));
          const qint64 campos = b.indexOf(descricoes);
          if (campos < 0 || campos_.last().Tamanho > 250) continue;
          por(0, palavra(registro_ + 2));
          por(campos + descricoes.size() - 1, QByteArray(1, char(campos_.last().Tamanho + 2)));
          recusavel_ = true;
          dano(tipo, QStringLiteral("registro e último campo +2"));
        } else if (o == 2) {
          static const int Outros[] = {1, 2, 4, 8, 16, 32};
          const int kb = Outros[sorte(0, 5)];
          if (kb == kb_) continue;
          por(5, QByteArray(1, char(kb)));
          dano(tipo, QStringLiteral("bloco de %1 KB").arg(kb));
        } else {
          por(0, palavra(registro_ + sorte(1, 3) * (chance(50) ? 1 : -1)));
          dano(tipo, QStringLiteral("tamanho do registro"));
        }
      } else if (tipo == QLatin1String("corte")) {
        const qint64 em = cabecalho_ + qint64(rng_.bounded(quint64(std::max<qint64>(1, b.size() - cabecalho_))));
        if (corte_ >= 0 && corte_ <= em) continue;
        corte_ = em;
        dano(tipo, QStringLiteral("em %1 de %2").arg(em).arg(b.size()));
      } else if (tipo == QLatin1String("zeros")) {
        const qint64 x = umBLOCO();
        por(inicioDO(x), QByteArray(tamanho, '\0'));
        zerados_ << std::pair{inicioDO(x), inicioDO(x) + tamanho};
        dano(tipo, QStringLiteral("bloco %1").arg(x));
      } else if (tipo == QLatin1String("pxconta")) {
        const qint64 e = entradas[sorte(0, int(entradas.size()) - 1)];
        short atual = 0;
        PX_get_data_short(cod, indice.data() + e + chavePX + 2, 2, &atual);
        const int o = sorte(1, 5);
        const qint64 novo = o == 1 ? atual + 1 : o == 2 ? atual - 1 : o == 3 ? atual + 2 : o == 4 ? 0 : sorte(0, 60);
        if (novo == atual) continue;
        indice.replace(e + chavePX + 2, 2, curta(novo));
        dano(tipo, QStringLiteral("%1 em vez de %2").arg(novo).arg(atual));
      } else if (tipo == QLatin1String("pxbloco")) {
        const qint64 e = entradas[sorte(0, int(entradas.size()) - 1)];
        short atual = 0;
        PX_get_data_short(cod, indice.data() + e + chavePX, 2, &atual);
        const qint64 novo = chance(30) ? 300 : umBLOCO();
        if (novo == atual) continue;
        indice.replace(e + chavePX, 2, curta(novo));
        dano(tipo, QStringLiteral("bloco %1 em vez de %2").arg(novo).arg(atual));
      } else if (tipo == QLatin1String("pxidade")) {
        QFile v(pasta_ + QStringLiteral("/velho.PX"));
        if (!v.open(QIODevice::ReadOnly)) continue;
        const QByteArray velho = v.readAll();
        if (velho == indice) continue;
        indice = velho;
        entradas.clear();
        dano(tipo, QStringLiteral("índice de antes"));
      }
    }
    qint64 soma = 0;
    bool silenciosa = false, igualADOindice = false;
    QHash<qint64, qint64> doINDICE;
    for (const qint64 e : entradasDE(indice)) doINDICE[contaDO(e + chavePX)] += contaDO(e + chavePX + 2);
    for (auto i = novas.cbegin(); i != novas.cend(); ++i) {
      if (*i < 0) continue;
      qint64 antes = 0;
      for (const Bloco& x : bs)
        if (x.Numero == i.key()) antes = x.Linhas.size();
      soma += *i - antes;
      // The index giving more (or fewer) records than there are, as the count does.
      const qint64 indice = doINDICE.value(i.key(), 0);
      igualADOindice =
          igualADOindice || (comINDICE_ && ((*i > antes && indice > antes) || (*i < antes && indice < antes)));
    }
    // A count and the index changed alike are told by the header's count when it was left
    // as it was and nothing else was damaged; beside other damages they may pass unseen.
    const bool soCONTAS = std::all_of(danos_.cbegin(), danos_.cend(), [](const DanoGERADO& d) {
      return d.Tipo == QLatin1String("conta") || d.Tipo == QLatin1String("pxconta");
    });
    silenciosa = silenciosa || (igualADOindice && (soma == mudouCABECALHO || !soCONTAS));
    // A block left without a count takes what the header's count leaves it: counts lowered
    // (or the header's raised) leave it room for records its count once left out.
    const bool numericas = std::any_of(novas.cbegin(), novas.cend(), [](qint64 v) { return v >= 0; });
    const bool semCONTA = std::any_of(novas.cbegin(), novas.cend(), [](qint64 v) { return v < 0; });
    // Blocks' counts changed and then the index written again from the blocks as they
    // count: the index agrees with them, the header's count alone tells them.
    refazerINDICE = comINDICE_ && numericas && !semCONTA &&
                    std::all_of(danos_.cbegin(), danos_.cend(),
                                [](const DanoGERADO& d) { return d.Tipo == QLatin1String("conta"); });
    if (refazerINDICE) dano(QStringLiteral("pxrefeito"), QStringLiteral("das contas dos blocos"));
    silenciosa = silenciosa || (!comINDICE_ && numericas && soma == mudouCABECALHO) ||
                 (!comINDICE_ && semCONTA && mudouCABECALHO - soma > 0) || (refazerINDICE && soma == mudouCABECALHO);
    if (!silenciosa || tentativa >= 30) break;
  }
  PX_delete(cod);
  if (corte_ >= 0) b.truncate(corte_);
  gravar(b);
  if (refazerINDICE && rIndicePXteste(arquivo())) return;
  if (comINDICE_ && fpx.open(QIODevice::WriteOnly | QIODevice::Truncate)) fpx.write(indice);
}

// How a file was read, against its model.
struct JuizoGERADO {
  QStringList Falhas;
  bool Recusada = false;
  qint64 Duvidas = 0, DeFORA = 0, Perdidas = 0;
};

JuizoGERADO julgarGERADA(const TabelaGERADA& g, bool Danificada) {
  JuizoGERADO j;
  TabelaPARADOX t;
  QString erro;
  if (!rLerTABELAparadox(g.arquivo(), t, &erro)) {
    j.Recusada = true;
    if (!Danificada || !g.recusavel() || erro.isEmpty()) j.Falhas << QStringLiteral("recusada: ") + erro;
    return j;
  }
  if (!Danificada && (!t.Dano.isEmpty() || !t.DeFORA.isEmpty()))
    j.Falhas << QStringLiteral("inteira, mas diz: ") + t.Dano;
  qsizetype numero = -1, universal = -1, texto = -1, memo = -1;
  for (qsizetype i = 0; i < t.Colunas.size(); ++i) {
    const QString& c = t.Colunas[i].Nome;
    if (c == QLatin1String("NumREGISTRO")) numero = i;
    if (c == QLatin1String("IdentificadorUNIVERSAL")) universal = i;
    if (c == QLatin1String("TEXTO")) texto = i;
    if (c == QLatin1String("OBS")) memo = i;
  }
  QSet<qint64> lidas;
  for (const QVariantList& l : t.Linhas) {
    const qint64 n = l.value(numero).toLongLong();
    const auto v = g.vivas().constFind(n);
    if (v == g.vivas().cend()) {
      j.Falhas << QStringLiteral("veio a linha %1, que não vive").arg(n);
      continue;
    }
    if (lidas.contains(n)) j.Falhas << QStringLiteral("a linha %1 veio duas vezes").arg(n);
    lidas.insert(n);
    if ((universal >= 0 && l.value(universal).toString() != v->Universal) || l.value(texto).toString() != v->Texto ||
        (memo >= 0 && l.value(memo).toString() != v->Memo))
      j.Falhas << QStringLiteral("a linha %1 veio como \"%2\" em vez de \"%3\"")
                      .arg(n)
                      .arg(l.value(texto).toString())
                      .arg(v->Texto);
  }
  QSet<QString> nomeadas;
  qint64 duvidas = 0;
  for (const RegistroDEfora& r : t.DeFORA) {
    nomeadas.insert(r.Registro);
    duvidas += r.Duvida ? 1 : 0;
  }
  if (duvidas != t.LinhasSEMcerteza)
    j.Falhas << QStringLiteral("conta %1 registros sem certeza e lista %2").arg(t.LinhasSEMcerteza).arg(duvidas);
  j.Duvidas = t.LinhasSEMcerteza;
  j.DeFORA = t.DeFORA.size();
  const bool cortada = t.Dano.contains(QStringLiteral("termina"));
  const bool comZEROS = t.Dano.contains(QStringLiteral("zeros"));
  for (auto v = g.vivas().cbegin(); v != g.vivas().cend(); ++v) {
    if (lidas.contains(v.key()) || nomeadas.contains(QString::number(v.key()))) continue;
    const auto [de, ate] = g.lugarDA(v.key());
    bool perdida = cortada && g.corte() >= 0 && ate > g.corte();
    for (const auto& [z, fim] : g.zerados()) perdida = perdida || (comZEROS && de < fim && ate > z);
    if (perdida) {
      ++j.Perdidas;
      continue;
    }
    j.Falhas << QStringLiteral("a linha %1 não veio nem foi nomeada").arg(v.key());
  }
  if (!j.Falhas.isEmpty()) j.Falhas << QStringLiteral("o que se achou: ") + t.Dano;
  return j;
}

quint32 numeroDOambiente(const char* Nome, quint32 Padrao) {
  bool ok = false;
  const quint32 v = qEnvironmentVariable(Nome).toUInt(&ok);
  return ok ? v : Padrao;
}

}  // namespace

// Every file of every seed: the undamaged one whole and silent, the damaged one with no
// deleted, old or unknown row and every live row read or named. The count of files,
// damages by kind, doubts named and faults found is printed at the end.
TEST(HistoriasPX, GeneratedHistoriesAndDamagesBringNoDeletedRowAndNameEveryLiveRowLeftOut) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  const quint32 primeira = numeroDOambiente("KOVAMAR_PX_SEMENTE", 1);
  const quint32 sementes = numeroDOambiente("KOVAMAR_PX_SEMENTES", 250);
  QMap<QString, qint64> porTIPO;
  qint64 arquivos = 0, recusadas = 0, duvidas = 0, deFORA = 0, perdidas = 0, falhas = 0, semHISTORIA = 0;
  QElapsedTimer relogio;
  relogio.start();
  for (quint32 s = primeira; s < primeira + sementes; ++s) {
    TabelaGERADA g(s, pasta.path());
    QString erro;
    if (!g.fazer(erro)) {
      // A history pxlib could not write is no file to judge.
      ++semHISTORIA;
      std::printf("semente %u: sem história (%s)\n", s, qPrintable(erro));
      continue;
    }
    ++arquivos;
    const JuizoGERADO inteira = julgarGERADA(g, false);
    EXPECT_TRUE(inteira.Falhas.isEmpty()) << "semente " << s << ", sem dano: " << qPrintable(g.descricao()) << "\n  "
                                          << qPrintable(inteira.Falhas.join(QStringLiteral("\n  ")));
    g.danificar();
    for (const DanoGERADO& d : g.danos()) ++porTIPO[d.Tipo];
    ++arquivos;
    const JuizoGERADO j = julgarGERADA(g, true);
    recusadas += j.Recusada ? 1 : 0;
    duvidas += j.Duvidas;
    deFORA += j.DeFORA;
    perdidas += j.Perdidas;
    falhas += j.Falhas.isEmpty() && inteira.Falhas.isEmpty() ? 0 : 1;
    EXPECT_TRUE(j.Falhas.isEmpty()) << "semente " << s << ": " << qPrintable(g.descricao()) << "\n  "
                                    << qPrintable(j.Falhas.join(QStringLiteral("\n  ")));
    // KOVAMAR_PX_GUARDAR names a folder that keeps the damaged files of the seeds that fail.
    if (const QString guardar = qEnvironmentVariable("KOVAMAR_PX_GUARDAR"); !j.Falhas.isEmpty() && !guardar.isEmpty())
      for (const QString& e : {QStringLiteral("DB"), QStringLiteral("PX"), QStringLiteral("MB")})
        QFile::copy(pasta.filePath(QStringLiteral("gerada.") + e),
                    QDir(guardar).filePath(QStringLiteral("semente%1.").arg(s) + e));
  }
  QStringList tipos;
  for (auto i = porTIPO.cbegin(); i != porTIPO.cend(); ++i) tipos << QStringLiteral("%1 %2").arg(i.key()).arg(*i);
  std::printf(
      "sementes %u a %u: %lld arquivos (%lld sem história), danos: %s; %lld recusados, %lld registros de fora sem "
      "certeza, %lld listados, %lld linhas perdidas em cortes e zeros; %lld sementes com falhas; %lld ms\n",
      primeira, primeira + sementes - 1, arquivos, semHISTORIA, qPrintable(tipos.join(QStringLiteral(", "))), recusadas,
      duvidas, deFORA, perdidas, falhas, qint64(relogio.elapsed()));
}
