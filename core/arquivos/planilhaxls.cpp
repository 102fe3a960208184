/*
 * Builds an Excel workbook in memory and writes it in one go. globais and planilha produce BIFF
 * records through registro, and together they form one stream. rUTILgravarXLS pads that stream to
 * whole sectors and wraps it in a compound file: header, stream, sector allocation table (FAT),
 * directory. Sector numbers are computed before anything is written, so the order of the final
 * writes must match them.
 */
#include "core/arquivos/planilhaxls.h"

#include "core/texto/bytesle.h"

#include <QSaveFile>
#include <QtEndian>

namespace {

constexpr quint32 FIMdeCADEIA = 0xFFFFFFFE;
constexpr quint32 SETORlivre = 0xFFFFFFFF;
constexpr quint32 SETORdeFAT = 0xFFFFFFFD;
constexpr quint32 SEMentrada = 0xFFFFFFFF;
constexpr int TamSETOR = 512;
constexpr int MaxLINHAs = 65536;
constexpr int MaxCOLUNAs = 256;
// Index of the single cell XF: globais writes fifteen style XFs, 0 to 14, and then this one.
// Changing their number means changing this value.
constexpr quint16 XFcelula = 15;

// A record is its type, a 16-bit data length and the data. The largest one made here, a
// 255-character text cell, holds 6 + 2 + 1 + 510 = 519 bytes.
void registro(QByteArray& s, quint16 tipo, const QByteArray& dados) {
  rUTILanexarU16(s, tipo);
  rUTILanexarU16(s, quint32(dados.size()));
  s += dados;
}

QByteArray bof(quint16 tipo) {
  QByteArray d;
  rUTILanexarU16(d, 0x0600);
  rUTILanexarU16(d, tipo);
  rUTILanexarU16(d, 0x0DBB);
  rUTILanexarU16(d, 0x07CC);
  rUTILanexarU32(d, 0);
  rUTILanexarU32(d, 6);
  return d;
}

QByteArray xf(bool estilo) {
  QByteArray d;
  rUTILanexarU16(d, 0);                         // font
  rUTILanexarU16(d, 0);                         // number format: General
  rUTILanexarU16(d, estilo ? 0xFFF5 : 0x0001);  // style XF, or a locked cell XF of style 0
  rUTILanexarU8(d, 0x20);                       // bottom aligned
  rUTILanexarU8(d, 0);
  rUTILanexarU8(d, 0);
  rUTILanexarU8(d, estilo ? 0 : 0xF8);
  rUTILanexarU32(d, 0);
  rUTILanexarU32(d, 0);
  rUTILanexarU16(d, 0x20C0);
  return d;
}

// posPLANILHA goes into a fixed 32-bit field, so the length of the result does not depend on it;
// rUTILgravarXLS relies on this to measure first and fill in afterwards.
QByteArray globais(quint32 posPLANILHA, const QString& nome) {
  QByteArray s;
  registro(s, 0x0809, bof(0x0005));
  QByteArray d;
  rUTILanexarU16(d, 1200);  // code page: UTF-16
  registro(s, 0x0042, d);
  d.clear();
  rUTILanexarU16(d, 0);
  rUTILanexarU16(d, 0);
  rUTILanexarU16(d, 0x4000);
  rUTILanexarU16(d, 0x2000);
  rUTILanexarU16(d, 0x0038);
  rUTILanexarU16(d, 0);
  rUTILanexarU16(d, 0);
  rUTILanexarU16(d, 1);
  rUTILanexarU16(d, 0x0258);
  registro(s, 0x003D, d);
  for (int i = 0; i < 5; ++i) {  // font 4 does not exist in the format; five keep 0 to 5
    d.clear();
    rUTILanexarU16(d, 200);
    rUTILanexarU16(d, 0);
    rUTILanexarU16(d, 0x7FFF);
    rUTILanexarU16(d, 400);
    rUTILanexarU16(d, 0);
    rUTILanexarU8(d, 0);
    rUTILanexarU8(d, 0);
    rUTILanexarU8(d, 0);
    rUTILanexarU8(d, 0);
    const QString arial = QStringLiteral("Arial");
    rUTILanexarU8(d, int(arial.size()));
    rUTILanexarU8(d, 1);
    rUTILanexarUTF16(d, arial);
    registro(s, 0x0031, d);
  }
  for (int i = 0; i < 15; ++i) registro(s, 0x00E0, xf(true));
  registro(s, 0x00E0, xf(false));
  d.clear();
  rUTILanexarU16(d, 0x8000);
  rUTILanexarU8(d, 0);
  rUTILanexarU8(d, 0xFF);
  registro(s, 0x0293, d);
  d.clear();
  rUTILanexarU32(d, posPLANILHA);
  rUTILanexarU16(d, 0);
  // Excel allows at most 31 characters in a sheet name.
  const QString n = nome.left(31);
  rUTILanexarU8(d, int(n.size()));
  rUTILanexarU8(d, 1);
  rUTILanexarUTF16(d, n);
  registro(s, 0x0085, d);
  registro(s, 0x000A, QByteArray());
  return s;
}

QByteArray planilha(const QList<QVariantList>& linhas) {
  QByteArray s;
  registro(s, 0x0809, bof(0x0010));
  int colunas = 0;
  for (const QVariantList& l : linhas) colunas = std::max(colunas, int(l.size()));
  colunas = std::min(colunas, MaxCOLUNAs);
  QByteArray d;
  rUTILanexarU32(d, 0);
  // Row and column bounds are one past the last used, so a full sheet gives 65536, which needs the
  // 32-bit field; the cells' own row index stops at 65535 and fits 16 bits.
  rUTILanexarU32(d, quint32(linhas.size()));
  rUTILanexarU16(d, 0);
  rUTILanexarU16(d, quint32(colunas));
  rUTILanexarU16(d, 0);
  registro(s, 0x0200, d);
  d.clear();
  rUTILanexarU16(d, 0x06B6);
  rUTILanexarU16(d, 0);
  rUTILanexarU16(d, 0);
  rUTILanexarU32(d, 0x40);
  rUTILanexarU16(d, 0);
  rUTILanexarU16(d, 0);
  rUTILanexarU32(d, 0);
  registro(s, 0x023E, d);
  for (int r = 0; r < linhas.size(); ++r) {
    const QVariantList& l = linhas[r];
    for (int c = 0; c < std::min(int(l.size()), colunas); ++c) {
      const QVariant& v = l[c];
      d.clear();
      rUTILanexarU16(d, quint32(r));
      rUTILanexarU16(d, quint32(c));
      rUTILanexarU16(d, XFcelula);
      const int tipo = v.typeId();
      // Types not listed, such as booleans and dates, become text through toString. Integers
      // beyond 2^53 lose digits as a double, and a null variant of a number type is written as 0.
      if (tipo == QMetaType::Double || tipo == QMetaType::Float || tipo == QMetaType::Int ||
          tipo == QMetaType::LongLong || tipo == QMetaType::UInt || tipo == QMetaType::ULongLong) {
        rUTILanexarF64(d, v.toDouble());
        registro(s, 0x0203, d);
        continue;
      }
      const QString t = v.toString().left(255);
      if (t.isEmpty()) continue;
      rUTILanexarU16(d, quint32(t.size()));
      rUTILanexarU8(d, 1);
      rUTILanexarUTF16(d, t);
      registro(s, 0x0204, d);
    }
  }
  registro(s, 0x000A, QByteArray());
  return s;
}

// Returns one 128-byte directory entry. The name may have at most 31 characters, as it shares 64
// bytes with its terminator; the stored length counts both, so "Workbook" gives 8 * 2 + 2 = 18.
// Type 0 makes an unused entry.
QByteArray entradaDIRETORIO(const QString& nome, int tipo, quint32 filho, quint32 inicio, quint32 tamanho) {
  QByteArray e;
  if (tipo != 0) {
    rUTILanexarUTF16(e, nome);
    rUTILanexarU16(e, 0);
  }
  const quint32 tamNOME = quint32(e.size());
  e.append(QByteArray(64 - e.size(), '\0'));
  rUTILanexarU16(e, tamNOME);
  rUTILanexarU8(e, tipo);
  rUTILanexarU8(e, tipo ? 1 : 0);  // black
  rUTILanexarU32(e, SEMentrada);
  rUTILanexarU32(e, SEMentrada);
  rUTILanexarU32(e, filho);
  e.append(QByteArray(16 + 4 + 16, '\0'));
  rUTILanexarU32(e, inicio);
  rUTILanexarU32(e, tamanho);
  rUTILanexarU32(e, 0);
  return e;
}

}  // namespace

bool rUTILgravarXLS(const QString& Arquivo, const QList<QVariantList>& Linhas, const QString& NomePLANILHA) {
  if (Linhas.size() > MaxLINHAs) return false;
  // The sheet's position inside the stream is known once the globals are laid out.
  const QByteArray g0 = globais(0, NomePLANILHA);
  QByteArray fluxo = globais(quint32(g0.size()), NomePLANILHA) + planilha(Linhas);
  // At least the size below which a stream would go to the mini stream.
  if (fluxo.size() < 4096) fluxo.append(QByteArray(4096 - fluxo.size(), '\0'));
  // A stream of 5000 bytes grows by 120 to 5120, exactly 10 sectors. The directory records this
  // padded size; the zeros come after the sheet's closing record.
  if (fluxo.size() % TamSETOR) fluxo.append(QByteArray(TamSETOR - fluxo.size() % TamSETOR, '\0'));
  const quint32 tamFLUXO = quint32(fluxo.size());
  const quint32 setoresFLUXO = tamFLUXO / TamSETOR;
  // The FAT has 128 four-byte entries per sector and must cover the stream, itself and the one
  // directory sector. With 126 stream sectors, 126 + 1 + 1 = 128 fits in one; with 127, a second
  // is needed.
  quint32 setoresFAT = 1;
  while ((setoresFLUXO + setoresFAT + 1 + 127) / 128 > setoresFAT) ++setoresFAT;
  // The header has room for 109 FAT sector numbers, which limits the stream to 13842 sectors, or
  // 7087104 bytes.
  if (setoresFAT > 109) return false;
  // Sector 0 begins right after the 512-byte header, so the stream takes sectors 0 to setoresFLUXO
  // - 1.
  const quint32 primeiroFAT = setoresFLUXO;
  const quint32 setorDIR = setoresFLUXO + setoresFAT;

  QByteArray cab;
  cab.append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
  cab.append(QByteArray(16, '\0'));
  rUTILanexarU16(cab, 0x003E);
  rUTILanexarU16(cab, 0x0003);
  rUTILanexarU16(cab, 0xFFFE);
  rUTILanexarU16(cab, 9);
  rUTILanexarU16(cab, 6);
  cab.append(QByteArray(6, '\0'));
  rUTILanexarU32(cab, 0);
  rUTILanexarU32(cab, setoresFAT);
  rUTILanexarU32(cab, setorDIR);
  rUTILanexarU32(cab, 0);
  rUTILanexarU32(cab, 4096);
  rUTILanexarU32(cab, FIMdeCADEIA);
  rUTILanexarU32(cab, 0);
  rUTILanexarU32(cab, FIMdeCADEIA);
  rUTILanexarU32(cab, 0);
  for (quint32 i = 0; i < 109; ++i) rUTILanexarU32(cab, i < setoresFAT ? primeiroFAT + i : SETORlivre);

  QByteArray fat;
  // Each stream sector points to the next and the last one ends the chain; the entries follow the
  // order of the sectors in the file.
  for (quint32 i = 0; i < setoresFLUXO; ++i) rUTILanexarU32(fat, i + 1 < setoresFLUXO ? i + 1 : FIMdeCADEIA);
  for (quint32 i = 0; i < setoresFAT; ++i) rUTILanexarU32(fat, SETORdeFAT);
  rUTILanexarU32(fat, FIMdeCADEIA);
  while (fat.size() < qsizetype(setoresFAT) * TamSETOR) rUTILanexarU32(fat, SETORlivre);

  // Four entries of 128 bytes fill the directory sector. The root's child is entry 1, the
  // workbook, whose stream starts at sector 0.
  QByteArray dir = entradaDIRETORIO(QStringLiteral("Root Entry"), 5, 1, FIMdeCADEIA, 0) +
                   entradaDIRETORIO(QStringLiteral("Workbook"), 2, SEMentrada, 0, tamFLUXO) +
                   entradaDIRETORIO(QString(), 0, SEMentrada, 0, 0) + entradaDIRETORIO(QString(), 0, SEMentrada, 0, 0);

  QSaveFile f(Arquivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(cab);
  f.write(fluxo);
  f.write(fat);
  f.write(dir);
  // Fails if any earlier write failed, so those results need no check, and the previous file then
  // stays in place.
  return f.commit();
}
