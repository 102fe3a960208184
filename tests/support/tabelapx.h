#pragma once
// Paradox table files made and read in tests straight through pxlib, apart from the
// system's own reading and writing of them.
//
//   rGravarPXteste(pasta + "fCliente.DB", {{"NUM_CLIENTE", pxfLong, 4}, {"RAZ_SOCIAL", pxfAlpha, 60}},
//                  {{7, "FESTAS"}});
//   EXPECT_EQ(rLinhasPXteste(arquivo), QStringList{"7|FESTAS"});
//   rDanificarPXteste(arquivo, rFormaPXteste(arquivo).FimDOregistro(69) + 10);  // cut
#include "platform/ansi.h"

#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <utility>

extern "C" {
#include <paradox.h>
}

struct CampoPXteste {
  const char* Nome;
  char Tipo;  // pxfAlpha, pxfLong, pxfAutoInc, pxfNumber, pxfDate, pxfMemoBLOb, pxfBLOb
  int Tamanho;
};

// Writes the table with the rows: texts (alpha and memo, Windows-1252), whole numbers,
// numbers and dates (QDate), binary data (QByteArray); an invalid value leaves the field
// empty. A memo or binary value longer than its place in the record goes to the ".MB"
// file beside it. Chaveada makes a keyed table (on its first field), whose header pxlib
// writes as it writes every keyed table's (12 in its word at 0x12); KB another size of
// block than pxlib's (1 to 32).
inline bool rGravarPXteste(const QString& Arquivo, const QList<CampoPXteste>& Campos, const QList<QVariantList>& Linhas,
                           const char* Senha = nullptr, bool Chaveada = false, int KB = 0) {
  PX_boot();
  pxdoc_t* px = PX_new();
  auto* campos = static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * size_t(Campos.size()), "campos"));
  bool memo = false;
  for (qsizetype i = 0; i < Campos.size(); ++i) {
    campos[i].px_fname = PX_strdup(px, Campos[i].Nome);
    campos[i].px_ftype = Campos[i].Tipo;
    campos[i].px_flen = Campos[i].Tamanho;
    campos[i].px_fdc = 0;
    memo = memo || Campos[i].Tipo == pxfMemoBLOb || Campos[i].Tipo == pxfBLOb;
  }
  bool ok = PX_create_file(px, campos, int(Campos.size()), QFile::encodeName(Arquivo).constData(),
                           Chaveada ? pxfFileTypIndexDB : pxfFileTypNonIndexDB) >= 0;
  if (ok && Chaveada) ok = PX_set_value(px, "numprimkeys", 1) >= 0;
  if (ok && KB > 0) px->px_head->px_maxtablesize = KB;
  // A password protects (enciphers) the data blocks.
  if (ok && Senha) ok = PX_set_parameter(px, "password", Senha) >= 0;
  if (ok && memo) {
    QString mb = Arquivo;
    mb.chop(2);
    ok = PX_set_blob_file(px, QFile::encodeName(mb + QStringLiteral("MB")).constData()) >= 0;
  }
  QByteArray registro(ok ? PX_get_recordsize(px) : 0, '\0');
  for (const QVariantList& l : Linhas) {
    if (!ok) break;
    registro.fill('\0');
    char* dado = registro.data();
    for (qsizetype i = 0; i < Campos.size(); dado += Campos[i].Tamanho, ++i) {
      const QVariant v = l.value(i);
      if (!v.isValid()) continue;
      QByteArray t = platform::toAnsi(v.toString());
      switch (Campos[i].Tipo) {
      case pxfAlpha: PX_put_data_alpha(px, dado, Campos[i].Tamanho, t.data()); break;
      case pxfNumber: PX_put_data_double(px, dado, Campos[i].Tamanho, v.toDouble()); break;
      case pxfDate: {
        const QDate d = v.toDate();
        PX_put_data_long(px, dado, 4, int(PX_GregorianToSdn(d.year(), d.month(), d.day()) - 1721425L));
        break;
      }
      case pxfMemoBLOb: PX_put_data_blob(px, dado, Campos[i].Tamanho, t.data(), int(t.size())); break;
      case pxfBLOb: {
        QByteArray b = v.toByteArray();
        PX_put_data_blob(px, dado, Campos[i].Tamanho, b.data(), int(b.size()));
        break;
      }
      default: PX_put_data_long(px, dado, Campos[i].Tamanho, v.toInt()); break;
      }
    }
    ok = PX_put_record(px, registro.data()) >= 0;
  }
  PX_close(px);
  PX_delete(px);
  return ok;
}

// The rows of a Paradox table read through pxlib, each row's fields as texts joined by
// "|": texts in Windows-1252, whole numbers, numbers as Qt writes them, dates as
// yyyy-MM-dd, memos kept in the record (a memo in the blob file reads as "<MB>"); an
// empty field as "". One line "<ilegível>" when pxlib cannot open the file.
inline QStringList rLinhasPXteste(const QString& Arquivo) {
  PX_boot();
  pxdoc_t* px = PX_new();
  QStringList r;
  if (PX_open_file(px, QFile::encodeName(Arquivo).constData()) < 0) {
    PX_delete(px);
    return {QStringLiteral("<ilegível>")};
  }
  const int n = PX_get_num_fields(px);
  pxfield_t* campos = PX_get_fields(px);
  QByteArray registro(PX_get_recordsize(px), '\0');
  for (int linha = 0; linha < PX_get_num_records(px); ++linha) {
    if (!PX_get_record(px, linha, registro.data())) {
      r << QStringLiteral("<linha ilegível>");
      continue;
    }
    QStringList valores;
    char* dado = registro.data();
    for (int i = 0; i < n; dado += campos[i].px_flen, ++i) {
      QString v;
      // pxlib reads an empty whole number as the least one: an empty field is all zeros.
      if (std::all_of(dado, dado + campos[i].px_flen, [](char b) { return b == 0; })) {
        valores << v;
        continue;
      }
      char* t = nullptr;
      long l = 0;
      double d = 0;
      int mod = 0, tamanho = 0;
      switch (campos[i].px_ftype) {
      case pxfAlpha:
        if (PX_get_data_alpha(px, dado, campos[i].px_flen, &t) > 0 && t) {
          v = platform::fromAnsi(QByteArray(t));
          px->free(px, t);
        }
        break;
      case pxfNumber:
        if (PX_get_data_double(px, dado, campos[i].px_flen, &d) > 0) v = QString::number(d);
        break;
      case pxfDate:
        if (PX_get_data_long(px, dado, campos[i].px_flen, &l) > 0) {
          int a = 0, m = 0, dia = 0;
          PX_SdnToGregorian(l + 1721425L, &a, &m, &dia);
          v = QDate(a, m, dia).toString(Qt::ISODate);
        }
        break;
      case pxfMemoBLOb:
      case pxfBLOb: {
        const int lido = PX_get_data_blob(px, dado, campos[i].px_flen, &mod, &tamanho, &t);
        if (lido > 0 && t) {
          v = platform::fromAnsi(QByteArray(t, tamanho));
          px->free(px, t);
        } else if (lido < 0) {
          v = QStringLiteral("<MB>");
        }
        break;
      }
      default:
        if (PX_get_data_long(px, dado, campos[i].px_flen, &l) > 0) v = QString::number(l);
        break;
      }
      valores << v;
    }
    r << valores.join(u'|');
  }
  PX_close(px);
  PX_delete(px);
  return r;
}

// Where the records of a table file written in one go lie, from its header: the blocks
// are filled in order, each block holding PorBLOCO records after its 6 bytes of head.
struct FormaPXteste {
  qint64 Cabecalho = 0;  // bytes of the header, where block 1 begins
  qint64 Bloco = 0;      // bytes of a block
  qint64 Registro = 0;   // bytes of a record
  qint64 PorBLOCO = 0;
  qint64 Blocos = 0;
  // The byte after record n (counted from 1).
  qint64 FimDOregistro(qint64 n) const {
    const qint64 b = (n - 1) / PorBLOCO;
    return Cabecalho + b * Bloco + 6 + ((n - 1) % PorBLOCO + 1) * Registro;
  }
  qint64 InicioDObloco(qint64 b) const { return Cabecalho + (b - 1) * Bloco; }
};

inline FormaPXteste rFormaPXteste(const QString& Arquivo) {
  PX_boot();
  pxdoc_t* px = PX_new();
  FormaPXteste f;
  if (PX_open_file(px, QFile::encodeName(Arquivo).constData()) >= 0) {
    f.Cabecalho = px->px_head->px_headersize;
    f.Bloco = qint64(px->px_head->px_maxtablesize) * 1024;
    f.Registro = px->px_head->px_recordsize;
    f.PorBLOCO = (f.Bloco - 6) / f.Registro;
    f.Blocos = px->px_head->px_fileblocks;
    PX_close(px);
  }
  PX_delete(px);
  return f;
}

// Damages a table file: cuts it to Tamanho bytes (when not negative), then writes each
// (position, bytes) over it.
inline bool rDanificarPXteste(const QString& Arquivo, qint64 Tamanho,
                              const QList<std::pair<qint64, QByteArray>>& Trocas = {}) {
  QFile f(Arquivo);
  if (!f.open(QIODevice::ReadWrite)) return false;
  if (Tamanho >= 0 && !f.resize(Tamanho)) return false;
  for (const auto& [posicao, bytes] : Trocas)
    if (!f.seek(posicao) || f.write(bytes) != bytes.size()) return false;
  return true;
}

// Deletes through pxlib's own delete the rows whose first field (a whole number) holds
// each of the numbers, in that order: the engine moves the later records of the row's
// block one slot down and counts one less, leaving the freed slot as it was (a copy of
// the block's last record, or the deleted row itself when it was the last); a block left
// without rows stays in the chain, counted empty. False when a row is not found.
inline bool rApagarPXteste(const QString& Arquivo, const QList<int>& Numeros) {
  PX_boot();
  pxdoc_t* px = PX_new();
  bool ok = PX_open_file(px, QFile::encodeName(Arquivo).constData()) >= 0;
  QByteArray registro(ok ? PX_get_recordsize(px) : 0, '\0');
  // The rows' numbers in pxlib's order of records, read once (pxlib finds a record by
  // walking the blocks from the first): a deletion takes its row out of that order.
  QList<long> numeros;
  for (int i = 0; ok && i < PX_get_num_records(px); ++i) {
    long l = 0;
    numeros << (PX_get_record(px, i, registro.data()) && PX_get_data_long(px, registro.data(), 4, &l) > 0 ? l : 0);
  }
  for (const int n : Numeros) {
    if (!ok) break;
    const qsizetype achado = numeros.indexOf(long(n));
    ok = achado >= 0 && PX_delete_record(px, int(achado)) >= 0;
    if (ok) numeros.removeAt(achado);
  }
  PX_close(px);
  PX_delete(px);
  return ok;
}

// Changes through pxlib's own update the text field Campo (counted from 0) of the row
// whose first field (a whole number) holds Numero to Texto: the engine writes the record
// over its own slot, and copies of it a deletion left behind keep the old text. False
// when the row is not found.
inline bool rMudarPXteste(const QString& Arquivo, int Numero, int Campo, const char* Texto) {
  PX_boot();
  pxdoc_t* px = PX_new();
  bool ok = PX_open_file(px, QFile::encodeName(Arquivo).constData()) >= 0;
  QByteArray registro(ok ? PX_get_recordsize(px) : 0, '\0');
  int achado = -1;
  for (int i = 0; ok && i < PX_get_num_records(px) && achado < 0; ++i) {
    long l = 0;
    if (PX_get_record(px, i, registro.data()) && PX_get_data_long(px, registro.data(), 4, &l) > 0 && l == Numero)
      achado = i;
  }
  pxval_t** valores = achado >= 0 ? PX_retrieve_record(px, achado) : nullptr;
  ok = valores && Campo < PX_get_num_fields(px) && PX_get_field(px, Campo)->px_ftype == pxfAlpha;
  if (ok) {
    px->free(px, valores[Campo]->value.str.val);
    valores[Campo]->value.str.val = PX_strdup(px, Texto);
    valores[Campo]->value.str.len = int(std::strlen(Texto));
    valores[Campo]->isnull = 0;
    ok = PX_update_record(px, valores, achado) >= 0;
  }
  if (valores) {
    for (int i = 0; i < PX_get_num_fields(px); ++i) {
      const char tipo = PX_get_field(px, i)->px_ftype;
      if (tipo == pxfAlpha || tipo == pxfMemoBLOb || tipo == pxfBLOb) px->free(px, valores[i]->value.str.val);
      FREE_PXVAL(px, valores[i]);
    }
    px->free(px, valores);
  }
  PX_close(px);
  PX_delete(px);
  return ok;
}

// Writes beside a keyed table its primary index (".PX") as it stands, through pxlib's
// own index writing: an entry for each data block, with its first key and its count of
// records, as the engine keeps it in step with the table.
inline bool rIndicePXteste(const QString& Arquivo) {
  PX_boot();
  pxdoc_t* px = PX_new();
  bool ok = PX_open_file(px, QFile::encodeName(Arquivo).constData()) >= 0 && PX_get_num_fields(px) >= 1;
  pxdoc_t* pi = PX_new();
  if (ok) {
    auto* chave = static_cast<pxfield_t*>(pi->malloc(pi, sizeof(pxfield_t), "chave"));
    chave[0] = *PX_get_field(px, 0);
    chave[0].px_fname = PX_strdup(pi, PX_get_field(px, 0)->px_fname);
    QString nome = Arquivo;
    nome.chop(2);
    ok = PX_create_file(pi, chave, 1, QFile::encodeName(nome + QStringLiteral("PX")).constData(),
                        pxfFileTypPrimIndex) >= 0 &&
         PX_write_primary_index(px, pi) >= 0;
  }
  PX_close(pi);
  PX_delete(pi);
  PX_close(px);
  PX_delete(px);
  return ok;
}

// A little-endian number of n bytes, as the format keeps its counts and links.
inline QByteArray rNumeroPXteste(qint64 Valor, int Bytes) {
  QByteArray b;
  for (int i = 0; i < Bytes; ++i) b += char((Valor >> (8 * i)) & 0xff);
  return b;
}
