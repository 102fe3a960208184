/*
 * Keeps numbered internal values scrambled in an INI file, with built-in defaults for numbers that
 * have no entry. Reading unscrambles what is stored, and writing scrambles it under the same
 * section and key. The file path is worked out again at each call, so a change of the folder
 * variables switches to another file at once.
 */
#include "core/seguranca/valoresinternos.h"

#include "core/seguranca/scrambler.h"
#include "core/estado/state.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <QRandomGenerator>

namespace {

const QString SecaoVALORES = QStringLiteral("VALORES");

// Part of the file format: number 3 is stored under "V3", so renumbering a value would orphan its
// saved entry.
QString chave(qint32 n) { return QStringLiteral("V%1").arg(n); }

QString padrao(qint32 n) {
  switch (n) {
  case ValorUSUARIOadministrador: return QStringLiteral("SYSDBA");
  case ValorUSUARIOinterno: return QStringLiteral("SUPORTE");
  case ValorARQUIVOsuporte: return QStringLiteral("Suporte.INI");
  case ValorSECAOsuporte: return QStringLiteral("SUPORTE");
  case ValorSUPORTEpadrao: return QStringLiteral("PADRAO");
  case ValorSENHArestauracao:
  case ValorSENHAmanutencao: return QStringLiteral("58716925");
  default:
    return QString();  // no database password (the embedded engine checks none),
                       // no online-copy host or account, no built-in password
  }
}

}  // namespace

QString rUTILarquivoVALORESinternos() {
  QString pasta = !DirLOCALsys.isEmpty() ? DirLOCALsys : !DirSYS.isEmpty() ? DirSYS : platform::programFolder();
  return platform::withSlash(pasta) + QStringLiteral("ValoresINTERNOs.INI");
}

// The default applies only when no entry is found; an entry that is found wins even if its text is
// empty.
QString rUTILvalorINTERNO(qint32 n) {
  bool achou = false;
  const QString guardado = platform::IniFile(rUTILarquivoVALORESinternos(), true).value(SecaoVALORES, chave(n), &achou);
  return achou ? rUTILembaralhar(guardado, false) : padrao(n);
}

QString rUTILvalorINTERNOb(qint32 n, bool Embaralhado) {
  const QString v = rUTILvalorINTERNO(n);
  return Embaralhado ? rUTILembaralhar(v, true) : v;
}

bool rUTILgravarVALORinterno(qint32 n, const QString& Valor) {
  return platform::IniFile(rUTILarquivoVALORESinternos(), true)
      .setValue(SecaoVALORES, chave(n), rUTILembaralhar(Valor, true));
}

// 32 random bytes, filled as eight 32-bit numbers, give 64 lower-case hexadecimal digits.
QString rUTILchaveALEATORIA() {
  QByteArray aleatorio(32, Qt::Uninitialized);
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(aleatorio.data()), aleatorio.size() / 4);
  return QString::fromLatin1(aleatorio.toHex());
}

// An empty value refuses everything, even an empty entry; otherwise case and blanks must match
// exactly.
bool rUTILsenhaINTERNAconfere(qint32 n, const QString& Digitada) {
  const QString v = rUTILvalorINTERNO(n);
  return !v.isEmpty() && v == Digitada;
}
