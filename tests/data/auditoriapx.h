#pragma once
// Older table files made for the outside look at their reading: tables written through
// pxlib's own record calls, the place of every record the undamaged file holds, a model of
// the rows that live, and the judgement of a reading against them.
#include "data/tabelaparadox.h"
#include "tests/support/tabelapx.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// A table file made for a case: its shape and what lives in it.
struct FormaAUDITADA {
  int KB = 2;
  int PorBLOCO = 8;  // records a block holds
  int Linhas = 40;
  bool Chaveada = false;
  bool ComPX = false;
  bool Universal = false;
  QList<int> Apagadas;  // deleted through pxlib, in that order
};

// Where a record lies in the file as its blocks hold it.
struct LugarPX {
  qint64 Inicio = 0, Fim = 0;
  quint32 Bloco = 0;
};

struct ArquivoAUDITADO {
  QString DB, PX;
  qint64 Registro = 0, Cabecalho = 0, Bloco = 0;
  QList<quint32> Corrente;           // the chain's blocks, in order
  QMap<quint32, QList<int>> Blocos;  // each block's record numbers, slot by slot
  QMap<int, LugarPX> Lugar;          // live rows
  QSet<int> Vivas, Mortas;
  qint64 InicioDO(quint32 b) const { return Cabecalho + qint64(b - 1) * Bloco; }
};

qint64 p16(const QByteArray& b, qint64 i) { return qint64(quint8(b[i]) | quint8(b[i + 1]) << 8); }

QByteArray lerTUDO(const QString& a) {
  QFile f(a);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool gravarTUDO(const QString& a, const QByteArray& b) {
  QFile f(a);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}

// The blocks of the undamaged file, walked by their chain.
void lerBLOCOS(ArquivoAUDITADO& a) {
  const QByteArray b = lerTUDO(a.DB);
  a.Registro = p16(b, 0);
  a.Cabecalho = p16(b, 2);
  a.Bloco = qint64(quint8(b[5])) * 1024;
  QSet<qint64> vistos;
  for (qint64 n = p16(b, 0x0e); n > 0 && !vistos.contains(n);) {
    vistos.insert(n);
    const qint64 o = a.Cabecalho + (n - 1) * a.Bloco;
    if (o + 6 > b.size()) break;
    a.Corrente << quint32(n);
    const qint16 ultimo = qint16(p16(b, o + 4));
    const qint64 conta = ultimo < 0 ? 0 : ultimo / a.Registro + 1;
    QList<int>& numeros = a.Blocos[quint32(n)];
    for (qint64 k = 0; k < conta; ++k) {
      const qint64 r = o + 6 + k * a.Registro;
      const int v = int(quint32(quint8(b[r]) ^ 0x80) << 24 | quint32(quint8(b[r + 1])) << 16 |
                        quint32(quint8(b[r + 2])) << 8 | quint32(quint8(b[r + 3])));
      numeros << v;
      a.Lugar[v] = {r, r + a.Registro, quint32(n)};
    }
    n = p16(b, o);
  }
}

QString textoDA(int n) { return QStringLiteral("LINHA %1").arg(n); }

// Fields: NumREGISTRO, the universal key when asked, TEXTO filling the record up to its
// share of the block.
bool fazer(const QString& Pasta, const QString& Nome, const FormaAUDITADA& f, ArquivoAUDITADO& a) {
  a.DB = Pasta + u'/' + Nome + QStringLiteral(".DB");
  a.PX = Pasta + u'/' + Nome + QStringLiteral(".PX");
  const int registro = (f.KB * 1024 - 6) / f.PorBLOCO;
  QList<CampoPXteste> campos = {{"NumREGISTRO", pxfLong, 4}};
  if (f.Universal) campos << CampoPXteste{"IdentificadorUNIVERSAL", pxfAlpha, 40};
  int texto = registro - 4 - (f.Universal ? 40 : 0);
  QList<QVariantList> linhas;
  for (int i = 1; i <= f.Linhas; ++i)
    linhas << (f.Universal ? QVariantList{i, QStringLiteral("U%1").arg(i), textoDA(i)} : QVariantList{i, textoDA(i)});
  // A text field holds 255 bytes at most: the rest in more of them.
  int parte = 0;
  static const char* Nomes[] = {"TEXTO", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11", "P12"};
  while (texto > 0 && parte < 13) {
    const int t = std::min(texto, 250);
    campos << CampoPXteste{Nomes[parte++], pxfAlpha, t};
    texto -= t;
  }
  if (!rGravarPXteste(a.DB, campos, linhas, nullptr, f.Chaveada, f.KB)) return false;
  if (!f.Apagadas.isEmpty() && !rApagarPXteste(a.DB, f.Apagadas)) return false;
  if (f.ComPX && !rIndicePXteste(a.DB)) return false;
  for (int i = 1; i <= f.Linhas; ++i) a.Vivas.insert(i);
  for (const int n : f.Apagadas) {
    a.Vivas.remove(n);
    a.Mortas.insert(n);
  }
  lerBLOCOS(a);
  return true;
}

// The reading judged against the rows that live: Perdidas may be missing unnamed (their
// bytes gone with a cut or a block of zeros the reading names).
::testing::AssertionResult leituraJUSTA(const TabelaPARADOX& t, const ArquivoAUDITADO& a,
                                        const QSet<int>& Perdidas = {}) {
  QStringList falhas;
  qsizetype iTEXTO = -1, iNUM = -1;
  for (qsizetype i = 0; i < t.Colunas.size(); ++i) {
    if (t.Colunas[i].Nome == QLatin1String("TEXTO")) iTEXTO = i;
    if (t.Colunas[i].Nome == QLatin1String("NumREGISTRO")) iNUM = i;
  }
  if (iNUM < 0 || iTEXTO < 0) return ::testing::AssertionFailure() << "colunas " << t.Colunas.size();
  QSet<int> lidas;
  for (const QVariantList& l : t.Linhas) {
    const int n = l[iNUM].toInt();
    if (!a.Vivas.contains(n))
      falhas << (a.Mortas.contains(n) ? QStringLiteral("veio %1, apagada").arg(n)
                                      : QStringLiteral("veio %1, que não existe").arg(n));
    else if (l[iTEXTO].toString() != textoDA(n))
      falhas << QStringLiteral("%1 veio como \"%2\"").arg(n).arg(l[iTEXTO].toString());
    if (lidas.contains(n)) falhas << QStringLiteral("%1 veio duas vezes").arg(n);
    lidas.insert(n);
  }
  QSet<QString> nomeados;
  qsizetype duvidas = 0;
  for (const RegistroDEfora& r : t.DeFORA) {
    nomeados.insert(r.Registro);
    duvidas += r.Duvida ? 1 : 0;
  }
  QList<int> semNOME;
  for (const int v : a.Vivas)
    if (!lidas.contains(v) && !Perdidas.contains(v) && !nomeados.contains(QString::number(v)) &&
        !nomeados.contains(QStringLiteral("U%1").arg(v)))
      semNOME << v;
  std::sort(semNOME.begin(), semNOME.end());
  for (const int v : semNOME) falhas << QStringLiteral("%1 não veio nem foi listada").arg(v);
  if (duvidas != t.LinhasSEMcerteza)
    falhas << QStringLiteral("conta %1 sem certeza e lista %2").arg(t.LinhasSEMcerteza).arg(duvidas);
  if (!t.DeFORA.isEmpty() && t.Dano.isEmpty()) falhas << QStringLiteral("deixou registros de fora sem dizer");
  if (falhas.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << qPrintable(falhas.join(u'\n') + QStringLiteral("\ndano: ") + t.Dano);
}

// The live rows whose bytes lie at or past Corte, or within [De, Ate).
QSet<int> linhasEM(const ArquivoAUDITADO& a, qint64 De, qint64 Ate) {
  QSet<int> r;
  for (auto i = a.Lugar.cbegin(); i != a.Lugar.cend(); ++i)
    if (a.Vivas.contains(i.key()) && i->Fim > De && i->Inicio < Ate) r.insert(i.key());
  return r;
}

QByteArray w16(qint64 v) { return rNumeroPXteste(v, 2); }
QByteArray w32(qint64 v) { return rNumeroPXteste(v, 4); }

void por(QByteArray& b, qint64 i, const QByteArray& v) { b.replace(i, v.size(), v); }

// The count of block n (as the offset of its last record) set to Conta records.
void conta(const ArquivoAUDITADO& a, QByteArray& b, quint32 n, qint64 Conta) {
  por(b, a.InicioDO(n) + 4, w16((Conta - 1) * a.Registro));
}

qint64 contaDO(const ArquivoAUDITADO& a, quint32 n) { return a.Blocos.value(n).size(); }

// A keyed table of 1 KB blocks, 6 records to a block, rows 2, 10 and 12 deleted: 35 live
// rows over 7 blocks, its index written as pxlib keeps it.
FormaAUDITADA chaveada() {
  FormaAUDITADA f;
  f.KB = 1;
  f.PorBLOCO = 6;
  f.Linhas = 38;
  f.Chaveada = f.ComPX = true;
  f.Apagadas = {2, 10, 12};
  return f;
}

// An unkeyed item table of Linhas rows over 1 KB blocks, 7 records of 145 bytes to a block
// (record number, universal key "U<n>", code "P<n>", quantity), row 14, block 2's last,
// deleted through pxlib and block 2 then counting it again: the reading leaves the last
// record of every block in doubt.
inline ::testing::AssertionResult gravarITENSduvidosos(const QString& Arquivo, int Linhas) {
  QList<QVariantList> linhas;
  for (int i = 1; i <= Linhas; ++i)
    linhas << QVariantList{i, QStringLiteral("U%1").arg(i), QStringLiteral("P%1").arg(i), 1.0 * i};
  if (!rGravarPXteste(Arquivo,
                      {{"NUMREGISTRO", pxfLong, 4},
                       {"IDENTIFICADORUNIVERSAL", pxfAlpha, 40},
                       {"CODIGO", pxfAlpha, 93},
                       {"QUANTIDADE", pxfNumber, 8}},
                      linhas, nullptr, false, 1))
    return ::testing::AssertionFailure() << "gravar";
  const FormaPXteste forma = rFormaPXteste(Arquivo);
  if (forma.PorBLOCO != 7) return ::testing::AssertionFailure() << forma.PorBLOCO << " por bloco";
  if (!rApagarPXteste(Arquivo, {14}) ||
      !rDanificarPXteste(Arquivo, -1, {{forma.InicioDObloco(2) + 4, rNumeroPXteste(6 * forma.Registro, 2)}}))
    return ::testing::AssertionFailure() << "danificar";
  return ::testing::AssertionSuccess();
}

}  // namespace
