/*
 * Keeps BDE settings and aliases in a BDE.INI file whose section names are BDE-style paths such as
 * "\DATABASES\BASE1". rConfiguraBDE adjusts the general settings once, guarded by a marker file,
 * and may ask for a restart. rIniALIASes then prepares the alias a server's kind needs, checking
 * what is stored and rewriting it when it doesn't fit. The functions share no state in memory
 * beyond the global folders: each goes through the file, whose place rArquivoCONFIGbde works out.
 */
#include "app/configbde.h"

#include "core/estado/fechar.h"
#include "core/arquivos/inifiles.h"
#include "core/arquivos/pastas.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/seguranca/valoresinternos.h"
#include "platform/ansi.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <QFile>

namespace {

// An alias keeps its driver and its parameters (joined by this separator) in one section.
const QString SeparadorPARAMs = QStringLiteral("\\==\\");
// A non-blank value under this key is what makes an alias exist for rAliasEXISTE and rAliasOK.
const QString ChaveDRIVER = QStringLiteral("TYPE");
const QString ChavePARAMs = QStringLiteral("PARAMETROS");

QString secaoALIAS(const QString& Alias) { return QStringLiteral("\\DATABASES\\") + Alias.trimmed(); }

// Built anew on each call, so the path follows the global folders if they are set later.
platform::IniFile loja() { return platform::IniFile(rArquivoCONFIGbde()); }

void gravarALIAS(const QString& Alias, const QString& Driver, const QStringList& Parametros) {
  loja().setValues(
      {{secaoALIAS(Alias), ChaveDRIVER, Driver}, {secaoALIAS(Alias), ChavePARAMs, Parametros.join(SeparadorPARAMs)}});
}

void apagarALIAS(const QString& Alias) {
  // Blanking the driver is enough for the alias to count as missing; the parameters go with it so
  // that none are left behind.
  loja().setValues({{secaoALIAS(Alias), ChaveDRIVER, QString()}, {secaoALIAS(Alias), ChavePARAMs, QString()}});
}

}  // namespace

QString rArquivoCONFIGbde() {
  // The first folder set wins: local, then system, then the program's own.
  const QString pasta = !DirLOCALsys.isEmpty() ? DirLOCALsys : !DirSYS.isEmpty() ? DirSYS : platform::programFolder();
  return platform::withSlash(pasta) + QStringLiteral("BDE.INI");
}

void rGetConfigBDE(const QString& Caminho, AArrayString& Linhas) {
  // Emptied before the file is opened, so a missing file gives no lines rather than the caller's
  // old ones.
  Linhas.clear();
  QFile f(rArquivoCONFIGbde());
  if (!f.open(QIODevice::ReadOnly)) return;
  const QString alvo = Caminho.trimmed().toUpper();
  bool dentro = false;
  for (QString linha : platform::fromAnsi(f.readAll()).split(u'\n')) {
    // Trimming also drops the carriage return that splitting at the line feed leaves behind.
    linha = linha.trimmed();
    if (linha.startsWith(u'[') && linha.endsWith(u']')) {
      // Both sides are in upper case, so section names match in any case. Each new header switches
      // the flag on or off.
      dentro = linha.mid(1, linha.size() - 2).trimmed().toUpper() == alvo;
      continue;
    }
    const qsizetype igual = linha.indexOf(u'=');
    // Position 0 would be a line with no key name, and -1 one without "="; both are skipped.
    if (!dentro || igual <= 0) continue;
    // The cut is at the first "=", so later ones stay in the value: "PARAMETROS=PATH=C:/Dados/"
    // gives "PARAMETROS" and "PATH=C:/DADOS/". Values come back in upper case, so they can't be
    // written back unchanged.
    Linhas << ArrayString{rUTILmaiusculo(linha.left(igual).trimmed()), rUTILmaiusculo(linha.mid(igual + 1).trimmed())};
  }
}

void rSetConfigBDE(const QString& Caminho, const QString& Chave, const QString& Valor) {
  loja().setValue(Caminho.trimmed(), Chave.trimmed().toUpper(), Valor);
}

bool rConfiguraBDE() {
  const QString marcador = platform::withSlash(DirSYS) + QStringLiteral("V2BDE.MI");
  // The marker means the set-up has been done; deleting it makes the next start run through it
  // again.
  if (QFile::exists(marcador)) return true;
  const QString usuario = rUTILvalorINTERNO(ValorUSUARIOadministrador);
  const QString sistema = QStringLiteral("\\SYSTEM\\INIT");
  const QString numeros = QStringLiteral("\\SYSTEM\\FORMATS\\NUMBER");
  const struct {
    QString Caminho, Chave, Valor;
  } desejados[] = {
      {QStringLiteral("\\DRIVERS\\PARADOX\\INIT"), QStringLiteral("NET DIR"), DirTRABsys},
      {QStringLiteral("\\DRIVERS\\MSACCESS\\INIT"), QStringLiteral("DLL32"), QStringLiteral("IDDA3532.DLL")},
      {QStringLiteral("\\DRIVERS\\MSACCESS\\INIT"), QStringLiteral("USER NAME"), usuario},
      {QStringLiteral("\\DRIVERS\\MSSQL\\INIT"), QStringLiteral("USER NAME"), usuario},
      {sistema, QStringLiteral("LOCAL SHARE"), QStringLiteral("FALSE")},
      {sistema, QStringLiteral("LOW MEMORY USAGE LIMIT"), QStringLiteral("64")},
      {sistema, QStringLiteral("MAXBUFSIZE"), QStringLiteral("8192")},
      {sistema, QStringLiteral("MAXFILEHANDLES"), QStringLiteral("2048")},
      {sistema, QStringLiteral("MEMSIZE"), QStringLiteral("16")},
      {sistema, QStringLiteral("MINBUFSIZE"), QStringLiteral("4096")},
      {sistema, QStringLiteral("SHAREDMEMSIZE"), QStringLiteral("4096")},
      {sistema, QStringLiteral("SHAREDMEMLOCATION"), QStringLiteral("5BDE")},
      {numeros, QStringLiteral("DECIMALSEPARATOR"), QStringLiteral(".")},
      {numeros, QStringLiteral("THOUSANDSEPARATOR"), QStringLiteral(",")},
  };
  bool gravou = false;
  const platform::IniFile store = loja();
  for (const auto& d : desejados) {
    bool existe = false;
    const QString atual = store.value(d.Caminho, d.Chave, &existe);
    // A setting that isn't in the file is not added; just those present with another value are
    // changed. Case and outer spaces don't count as a difference.
    if (!existe || rUTILmaiusculo(atual.trimmed()) == rUTILmaiusculo(d.Valor)) continue;
    rSetConfigBDE(d.Caminho, d.Chave, d.Valor);
    gravou = true;
  }
  const QString chaveDIALETO =
      QStringLiteral("\\Software\\Borland\\Database Engine\\Settings\\DRIVERS\\INTRBASE\\DB OPEN");
  QString dialeto;
  rUTILlerREGISTRO(chaveDIALETO, QStringLiteral("SQLDIALECT"), dialeto);
  // A registry value that couldn't be read leaves the text empty, which also differs from "3" and
  // gets written.
  if (dialeto.trimmed() != QLatin1String("3")) {
    rUTILgravarREGISTRO(chaveDIALETO, QStringLiteral("SQLDIALECT"), QStringLiteral("3"));
    gravou = true;
  }
  // Written before the restart; otherwise the next start would go through the whole set-up again
  // instead of returning at once.
  rUTILgravarTXTprotegido(marcador, QStringLiteral("V2BDE OK"), true);
  if (!gravou) return true;
  rUTILreiniciarSISTEMA();
  // Tells rConectar to connect nothing, as the changes wait for the restart.
  return false;
}

bool rAliasEXISTE(const QString& Alias) { return !loja().value(secaoALIAS(Alias), ChaveDRIVER).trimmed().isEmpty(); }

// Not a pure test: an alias that fails is erased, so the caller can write it afresh.
bool rAliasOK(const QString& Alias, const QString& Texto) {
  // The driver counts among the parameters, as "TYPE=<driver>".
  const platform::IniFile store = loja();
  const QString driver = store.value(secaoALIAS(Alias), ChaveDRIVER).trimmed();
  // For Paradox the text reads "TYPE=PARADOX\==\PATH=C:/Dados/", so one search finds either a
  // driver name or a file extension.
  const QString juntos = ChaveDRIVER + u'=' + driver + SeparadorPARAMs + store.value(secaoALIAS(Alias), ChavePARAMs);
  if (!driver.isEmpty() && juntos.contains(Texto.trimmed(), Qt::CaseInsensitive)) return true;
  apagarALIAS(Alias);
  return false;
}

void rAddALIAS(const QString& Alias, const QString& DirDADOS, const QString& Extensao, const QString& Arquivo,
               const QString& Driver) {
  // An alias that already mentions the extension is kept as it stands. Otherwise rAliasOK has
  // cleared it and it is written new.
  if (rAliasOK(Alias, Extensao)) return;
  gravarALIAS(Alias, Driver, {QStringLiteral("DATABASE NAME=") + DirDADOS + Arquivo});
}

void rApagaLCKparadox(const QString& Pasta) {
  const QString p = platform::withSlash(Pasta);
  // A file that is absent or can't be removed is passed over without notice.
  for (const char* nome : {"Pdoxusrs.net", "Pdoxusrs.lck", "Paradox.lck"}) QFile::remove(p + QLatin1String(nome));
}

void rIniALIASes(const REGservidores& s, const QString& DirTEMP) {
  const QString alias = s.AliasNAME;
  switch (s.TipoDADOs) {
  case IsPARADOX:
    rApagaLCKparadox(DirTEMP);
    // Lock files are cleared one level down as well, since rOnSERVIDORfull moves into that folder
    // when server 0's try fails.
    rApagaLCKparadox(platform::withSlash(DirTEMP) + QStringLiteral("Temp/"));
    if (!rAliasOK(alias, QStringLiteral("PARADOX")))
      gravarALIAS(alias, QStringLiteral("PARADOX"), {QStringLiteral("PATH=") + s.DirDADOS});
    break;
  case IsInterBASE:
    rAddALIAS(alias, s.DirDADOS, QStringLiteral(".GDB"), QStringLiteral("fV2GDB.GDB"), QStringLiteral("INTRBASE"));
    break;
  case IsSQLserver:
    // Existence is enough here: no text is looked for, and a stored alias is never erased.
    if (!rAliasEXISTE(alias))
      gravarALIAS(alias, QStringLiteral("MSSQL"),
                  {QStringLiteral("USER NAME=") + s.UserNAME, QStringLiteral("SERVER NAME=") + s.Servidor,
                   QStringLiteral("DATABASE NAME=") + alias});
    break;
  case IsACCESS:
    rAddALIAS(alias, s.DirDADOS, QStringLiteral(".MDB"), QStringLiteral("fV2MDB.MDB"), QStringLiteral("MSACCESS"));
    break;
  // Other kinds, Firebird among them, get no alias.
  default: break;
  }
}
