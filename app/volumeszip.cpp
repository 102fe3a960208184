#include "app/volumeszip.h"

#include "core/arquivos/zipentradas.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <zip.h>

#include <memory>

namespace {

constexpr qint64 BlocoCOPIA = 1 << 20;
constexpr qint64 RazaoMAXIMAdeflate = 1032;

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
  const qint64 TamanhoJUNTO = Juntos.size();
  Juntos.close();

  int Erro = 0;
  std::unique_ptr<zip_t, decltype(&zip_discard)> z(
      zip_open(QFile::encodeName(Juntos.fileName()).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &Erro), &zip_discard);
  if (!z) return false;
  const QString PastaALVO = QFileInfo(A).absolutePath() + QLatin1Char('/');
  const zip_int64_t Entradas = zip_get_num_entries(z.get(), 0);
  // Deflate packs at most 1032 bytes into one: a set that claims more than that of its
  // volumes, or more than the disk holds, is refused before anything is written.
  const qint64 Limite = TamanhoJUNTO * RazaoMAXIMAdeflate;
  qint64 Declarado = 0;
  QStringList Nomes;
  QList<qint64> Tamanhos;
  for (zip_int64_t i = 0; i < Entradas; ++i) {
    const char* Bruto = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    const QString Nome = Bruto ? QString::fromUtf8(Bruto) : QString();
    if (!rUTILnomeRELATIVOseguro(Nome)) return false;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    if (st.size > zip_uint64_t(Limite) || (Declarado += qint64(st.size)) > Limite) return false;
    Nomes << platform::normalisedPath(Nome);
    Tamanhos << qint64(st.size);
  }
  // A set without the target changes nothing.
  bool TemALVO = false;
  for (const QString& n : std::as_const(Nomes)) TemALVO = TemALVO || PastaALVO + n == A;
  if (!TemALVO) return false;
  if (!QDir().mkpath(PastaALVO)) return false;
  const QStorageInfo Disco(PastaALVO);
  if (Disco.isValid() && Disco.bytesAvailable() >= 0 && Declarado > Disco.bytesAvailable()) return false;

  // Every entry is unpacked into a folder of its own beside the target first; the files
  // change only when all are whole, and a swap that fails half-way is undone.
  QTemporaryDir Novos(PastaALVO + QStringLiteral(".restaurando-XXXXXX"));
  if (!Novos.isValid()) return false;
  const QString N = Novos.path() + QStringLiteral("/novos/");
  const QString V = Novos.path() + QStringLiteral("/antigos/");
  QStringList Arquivos;
  for (zip_int64_t i = 0; i < Entradas; ++i) {
    if (Nomes[i].endsWith(QLatin1Char('/'))) continue;
    if (!QDir().mkpath(QFileInfo(N + Nomes[i]).absolutePath()) ||
        !rZIPextrairENTRADA(z.get(), i, N + Nomes[i], Tamanhos[i]))
      return false;
    Arquivos << Nomes[i];
  }
  struct Troca {
    QString Nome;
    bool TinhaANTIGO;
  };
  QList<Troca> Feitas;
  QStringList Criadas;  // folders the swap made, the deepest last
  const auto criarPASTA = [&](const QString& Caminho) {
    QStringList Faltam;
    for (QString c = QDir::cleanPath(Caminho); !c.isEmpty() && !QFileInfo::exists(c); c = QFileInfo(c).absolutePath())
      Faltam.prepend(c);
    if (!QDir().mkpath(Caminho)) return false;
    Criadas += Faltam;
    return true;
  };
  const auto desfazer = [&] {
    for (auto t = Feitas.crbegin(); t != Feitas.crend(); ++t) {
      QFile::remove(PastaALVO + t->Nome);
      if (t->TinhaANTIGO) QFile::rename(V + t->Nome, PastaALVO + t->Nome);
    }
    for (auto c = Criadas.crbegin(); c != Criadas.crend(); ++c) QDir().rmdir(*c);
    return false;
  };
  for (const QString& Nome : std::as_const(Nomes))
    if (Nome.endsWith(QLatin1Char('/')) && !criarPASTA(PastaALVO + Nome)) return desfazer();
  for (const QString& Nome : std::as_const(Arquivos)) {
    const QString Destino = PastaALVO + Nome;
    const QFileInfo Atual(Destino);
    // A folder of that name is never put aside for a file.
    if (Atual.isDir() && !Atual.isSymLink()) return desfazer();
    const bool Tinha = Atual.exists() || Atual.isSymLink();
    if (Tinha && (!QDir().mkpath(QFileInfo(V + Nome).absolutePath()) || !QFile::rename(Destino, V + Nome)))
      return desfazer();
    Feitas.append({Nome, Tinha});
    if (!criarPASTA(QFileInfo(Destino).absolutePath()) || !QFile::rename(N + Nome, Destino)) return desfazer();
  }
  return QFileInfo::exists(A);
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
