#include "app/volumeszip.h"

#include "core/arquivos/zipentradas.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <zip.h>

#include <memory>

namespace {

constexpr qint64 BlocoCOPIA = 1 << 20;

QString pastaCOM(const QString& Pasta) { return platform::withSlash(platform::normalisedPath(Pasta)); }

// Removes an older set of the base: every volume found is deleted; the walk stops
// once misses and failed deletions together pass 3.
void apagarCONJUNTO(const QString& Pasta, const QString& Base) {
  qint32 Faltas = 0;
  for (qint32 n = 1; n <= MaxVOLUMEsZIP && Faltas <= 3; ++n) {
    const QString v = rNomeVOLUMEzip(Pasta, Base, n);
    if (!QFileInfo::exists(v))
      ++Faltas;
    else if (!rDeleteFILE(v, true))
      ++Faltas;
  }
}

// Writes the file as the one entry (deflate) of a new archive.
bool zipar(const QString& Origem, const QString& ArquivoZIP) {
  QFile::remove(ArquivoZIP);
  int Erro = 0;
  zip_t* z = zip_open(QFile::encodeName(ArquivoZIP).constData(), ZIP_CREATE | ZIP_TRUNCATE, &Erro);
  if (!z) return false;
  zip_source_t* Fonte = zip_source_file(z, QFile::encodeName(Origem).constData(), 0, -1);
  const zip_int64_t i =
      Fonte ? zip_file_add(z, QFileInfo(Origem).fileName().toUtf8().constData(), Fonte, ZIP_FL_ENC_UTF_8) : -1;
  if (i < 0) {
    if (Fonte) zip_source_free(Fonte);
    zip_discard(z);
    return false;
  }
  zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0);
  if (zip_close(z) != 0) {
    zip_discard(z);
    QFile::remove(ArquivoZIP);
    return false;
  }
  return true;
}

// Copies up to Quantos bytes of Origem (fewer at its end) into the new file Destino.
bool copiarTRECHO(QFile& Origem, const QString& Destino, qint64 Quantos) {
  QFile Saida(Destino);
  if (!Saida.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray Bloco;
  while (Quantos > 0 && !Origem.atEnd()) {
    Bloco = Origem.read(qMin(Quantos, BlocoCOPIA));
    if (Bloco.isEmpty() || Saida.write(Bloco) != Bloco.size()) return false;
    Quantos -= Bloco.size();
  }
  return Saida.flush();
}

// Cuts the archive into the volumes of the set and removes it.
bool cortar(const QString& ArquivoZIP, const QString& Pasta, const QString& Base, qint64 Tamanho) {
  QFile Zip(ArquivoZIP);
  const qint64 Total = Zip.size();
  if (Total <= Tamanho) return rMoveFILE(ArquivoZIP, rNomeVOLUMEzip(Pasta, Base, 1));
  const qint64 Volumes = (Total + Tamanho - 1) / Tamanho;
  bool ok = Volumes <= MaxVOLUMEsZIP && Zip.open(QIODevice::ReadOnly);
  qint32 Escritos = 0;
  while (ok && Escritos < Volumes) {
    ok = copiarTRECHO(Zip, rNomeVOLUMEzip(Pasta, Base, Escritos + 1), Tamanho);
    ++Escritos;
  }
  Zip.close();
  if (!ok)
    for (qint32 n = 1; n <= Escritos; ++n) rDeleteFILE(rNomeVOLUMEzip(Pasta, Base, n), true);
  rDeleteFILE(ArquivoZIP, true);
  return ok;
}

// The volumes of the set joined in order into Destino, without a leading spanning
// marker. False when the first volume is missing or a copy fails.
bool juntar(const QString& Pasta, const QString& Base, QFile& Destino) {
  for (qint32 n = 1; n <= MaxVOLUMEsZIP; ++n) {
    QFile Volume(rNomeVOLUMEzip(Pasta, Base, n));
    if (!Volume.exists()) return n > 1;
    if (!Volume.open(QIODevice::ReadOnly)) return false;
    if (n == 1) {
      const QByteArray Marca = Volume.peek(4);
      if (Marca == QByteArray("PK\x07\x08", 4) || Marca == QByteArray("PK00", 4)) Volume.seek(4);
    }
    for (QByteArray Bloco = Volume.read(BlocoCOPIA); !Bloco.isEmpty(); Bloco = Volume.read(BlocoCOPIA))
      if (Destino.write(Bloco) != Bloco.size()) return false;
  }
  return Destino.flush();
}

}  // namespace

QString rNomeVOLUMEzip(const QString& Pasta, const QString& Base, qint32 n) {
  return pastaCOM(Pasta) + Base + QStringLiteral("%1.ZIP").arg(n, 3, 10, QLatin1Char('0'));
}

QString rDiaSEMANAcopia(const QDate& Data) {
  static const char* const Nomes[] = {"Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado", "Domingo"};
  const int d = Data.dayOfWeek();
  return d >= 1 && d <= 7 ? QString::fromLatin1(Nomes[d - 1]) : QString();
}

bool rZipVOLUMEs(const QString& Arquivo, const QString& Base, const QString& Pasta, qint32 KB) {
  const QString Origem = platform::normalisedPath(Arquivo);
  const QString P = pastaCOM(Pasta);
  if (!QFileInfo(Origem).isFile() || KB <= 0 || !QDir().mkpath(P)) return false;
  apagarCONJUNTO(P, Base);
  const QString ArquivoZIP = P + Base + QStringLiteral(".ZIP");
  for (int Tentativa = 0; Tentativa < 4 && !QFileInfo::exists(rNomeVOLUMEzip(P, Base, 1)); ++Tentativa)
    if (zipar(Origem, ArquivoZIP) && cortar(ArquivoZIP, P, Base, qint64(KB) * 1000)) return true;
  return false;
}

bool rUnZipVOLUMEs(const QString& Alvo, const QString& Base, const QString& Pasta, qint32 /*KB*/) {
  const QString P = pastaCOM(Pasta);
  const QString A = QFileInfo(platform::normalisedPath(Alvo)).absoluteFilePath();
  if (!QFileInfo::exists(rNomeVOLUMEzip(P, Base, 1))) return false;
  QTemporaryFile Juntos(P + Base + QStringLiteral("XXXXXX.JUNTOS"));
  if (!Juntos.open() || !juntar(P, Base, Juntos)) return false;
  Juntos.close();

  int Erro = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> z(
      zip_open(QFile::encodeName(Juntos.fileName()).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &Erro), &zip_discard);
  if (!z) return false;
  const QString PastaALVO = QFileInfo(A).absolutePath() + QLatin1Char('/');
  const zip_int64_t Entradas = zip_get_num_entries(z.get(), 0);
  QStringList Nomes;
  for (zip_int64_t i = 0; i < Entradas; ++i) {
    const char* Bruto = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    const QString Nome = Bruto ? QString::fromUtf8(Bruto) : QString();
    if (!rUTILnomeRELATIVOseguro(Nome)) return false;
    Nomes << platform::normalisedPath(Nome);
  }
  // Every entry first to its temporary name; the files change only when all are whole.
  QStringList Escritos;
  bool ok = true;
  for (zip_int64_t i = 0; ok && i < Entradas; ++i) {
    const QString Destino = PastaALVO + Nomes[i];
    if (Nomes[i].endsWith(QLatin1Char('/'))) {
      ok = QDir().mkpath(Destino);
      continue;
    }
    ok = QDir().mkpath(QFileInfo(Destino).absolutePath()) &&
         rZIPextrairENTRADA(z.get(), i, Destino + QStringLiteral(".NOVO"));
    if (ok) Escritos << Destino;
  }
  bool TemALVO = false;
  for (const QString& Destino : Escritos) {
    if (ok) ok = rMoveFILE(Destino + QStringLiteral(".NOVO"), Destino);
    QFile::remove(Destino + QStringLiteral(".NOVO"));
    TemALVO = TemALVO || Destino == A;
  }
  return ok && TemALVO;
}

bool rMoveFILE(const QString& De, const QString& Para) {
  const QString d = platform::normalisedPath(De);
  const QString p = platform::normalisedPath(Para);
  for (int Tentativa = 0; Tentativa < 2; ++Tentativa) {
    if (QFileInfo::exists(p)) rDeleteFILE(p, true);
    if (QFile::rename(d, p)) return true;
  }
  return false;
}

bool rDeleteFILE(const QString& Arquivo, bool LimparATRIBUTOS) {
  const QString a = platform::normalisedPath(Arquivo);
  if (LimparATRIBUTOS && QFileInfo::exists(a)) QFile::setPermissions(a, QFile::permissions(a) | QFile::WriteOwner);
  QFile::remove(a);
  return !QFileInfo::exists(a);
}
