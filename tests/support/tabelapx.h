#pragma once
// Paradox table files made and read in tests straight through pxlib, apart from the
// system's own reading and writing of them.
//
//   rGravarPXteste(pasta + "fCliente.DB", {{"NUM_CLIENTE", pxfLong, 4}, {"RAZ_SOCIAL", pxfAlpha, 60}},
//                  {{7, "FESTAS"}});
//   EXPECT_EQ(rLinhasPXteste(arquivo), QStringList{"7|FESTAS"});
#include "platform/ansi.h"

#include <QDate>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>

extern "C" {
#include <paradox.h>
}

struct CampoPXteste {
  const char* Nome;
  char Tipo;  // pxfAlpha, pxfLong, pxfAutoInc, pxfNumber, pxfDate, pxfMemoBLOb
  int Tamanho;
};

// Writes the table with the rows: texts (alpha and memo, Windows-1252), whole numbers,
// numbers and dates (QDate); an invalid value leaves the field empty. A memo longer
// than its place in the record goes to the ".MB" file beside it.
inline bool rGravarPXteste(const QString& Arquivo, const QList<CampoPXteste>& Campos,
                           const QList<QVariantList>& Linhas) {
  PX_boot();
  pxdoc_t* px = PX_new();
  auto* campos = static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * size_t(Campos.size()), "campos"));
  bool memo = false;
  for (qsizetype i = 0; i < Campos.size(); ++i) {
    campos[i].px_fname = PX_strdup(px, Campos[i].Nome);
    campos[i].px_ftype = Campos[i].Tipo;
    campos[i].px_flen = Campos[i].Tamanho;
    campos[i].px_fdc = 0;
    memo = memo || Campos[i].Tipo == pxfMemoBLOb;
  }
  bool ok =
      PX_create_file(px, campos, int(Campos.size()), QFile::encodeName(Arquivo).constData(), pxfFileTypNonIndexDB) >= 0;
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
