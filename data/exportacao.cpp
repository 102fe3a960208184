// INI and text record exports of the shared reading side. A file is written whole in
// one atomic step (the INI layer's batch write, the text writer's save-and-rename), so a
// failure part way leaves the previous file as it was, never a partial or missing one.
#include "data/leitura.h"

#include "core/arquivos/arquivos.h"
#include "core/catalogo/catalogo.h"
#include "core/arquivos/inifiles.h"
#include "core/estado/state.h"
#include "data/dataset.h"
#include "platform/inifile.h"

namespace {

const QString SeparadorCAMPO = QStringLiteral("\\==\\");
const QString FimREGISTRO = QStringLiteral("\\/\\/\\");

// Null for an index outside the catalogue, which callers take as no fields. The pointer leads into
// TabelasSYS itself, so it must not be kept across a change to the catalogue.
const ArrayInfoField* camposDOcatalogo(qint32 tabela) {
  return tabela >= 0 && tabela < TabelasSYS.size() ? &TabelasSYS[tabela].CAMPOS : nullptr;
}

}  // namespace

QString rPastaEXPORTACAO(const QString& PathFILE) {
  BooSTR pasta;
  rUTILsepararPATH(PathFILE, pasta);
  if (pasta.Resultado.isEmpty()) return QString();
  if (!pasta.Verdadeiro) rUTILcriarPASTAs(pasta.Resultado);
  // Checked again after the attempt to create it: an empty result tells the caller there is no
  // folder to write to. The file name is appended to the result directly, with no separator added.
  return rUTILpastaEXISTE(pasta.SemBARRA) ? pasta.Resultado : QString();
}

// ---------------------------------------------------------------------------
// INI exports

namespace {

// The current row's catalogued fields as the keys of one section.
void secaoDAlinha(TLeituraDADOS& c, const QString& Secao, QList<platform::IniFile::Value>& valores) {
  if (const ArrayInfoField* campos = camposDOcatalogo(c.rNumeroTABELAsys()))
    for (const InfoField& f : *campos) valores.append({Secao, f.Campo, c.rAsString(f.Campo)});
}

bool gravarINI(const QString& PathFILE, const QString& NomeFILE, const QList<platform::IniFile::Value>& valores,
               bool DoZERO) {
  const QString pasta = rPastaEXPORTACAO(PathFILE);
  if (pasta.isEmpty()) return false;
  return platform::IniFile(pasta + NomeFILE + QStringLiteral(".INI")).setValues(valores, DoZERO);
}

}  // namespace

bool TLeituraDADOS::rSaveToINI() { return rSaveToINI(DirREGsINIsys, 0); }

bool TLeituraDADOS::rSaveToINI(qint32 INDICEnumero) { return rSaveToINI(DirREGsINIsys, INDICEnumero); }

bool TLeituraDADOS::rSaveToINI(const QString& PathFILE, qint32 INDICEnumero) {
  try {
    const QString nome = rNomeTABELAsys();
    QList<platform::IniFile::Value> valores;
    // The file keeps the plain table name while the section takes the number, so numbered rows
    // share one file. For a table T, index 0 gives section T and index 1 gives T1, both with
    // DoZERO true; index 3 gives T3 with DoZERO false.
    secaoDAlinha(*this, INDICEnumero > 0 ? nome + QString::number(INDICEnumero) : nome, valores);
    return gravarINI(PathFILE, nome, valores, INDICEnumero < 2);
  } catch (const std::exception&) {
    return false;
  }
}

bool TLeituraDADOS::rSaveToINI(const QString& PathFILE, const QString& NomeFILE, const QString& NomeTABELA) {
  try {
    QList<platform::IniFile::Value> valores;
    secaoDAlinha(*this, NomeTABELA, valores);
    return gravarINI(PathFILE, NomeFILE, valores, true);
  } catch (const std::exception&) {
    return false;
  }
}

bool TLeituraDADOS::rSaveToINIall(const QString& PathFILE) {
  return rSaveToINIall(PathFILE, rNomeTABELAsys(), rNomeTABELAsys());
}

bool TLeituraDADOS::rSaveToINIall(const QString& PathFILE, const QString& NomeFILE, const QString& NomeTABELA) {
  try {
    QList<platform::IniFile::Value> valores;
    if (rDataSET()) {
      qint32 n = 0;
      // The number rises before use, so the first row's section ends in 1. All rows are gathered
      // before the file is touched, and the cursor is left at the end of the data.
      for (rFirst(); rNotEOF(); rNext()) secaoDAlinha(*this, NomeTABELA + QString::number(++n), valores);
    }
    return gravarINI(PathFILE, NomeFILE, valores, true);
  } catch (const std::exception&) {
    return false;
  }
}

// ---------------------------------------------------------------------------
// Text record exports

namespace {

// One record: name, "\==\", text, "\==\" for each field.
QString registroTXT(TLeituraDADOS& c, bool TodosTIPOs, bool SoEXISTENTES) {
  // A field CODIGO holding 7 followed by NOME holding Ana gives CODIGO\==\7\==\NOME\==\Ana\==\, so
  // the last value is closed by a mark too.
  QString texto;
  const ArrayInfoField* campos = camposDOcatalogo(c.rNumeroTABELAsys());
  if (!campos) return texto;
  for (const InfoField& f : *campos) {
    if (!TodosTIPOs && f.Tipo.toUpper() == u'B') continue;
    if (SoEXISTENTES && !c.rFieldEXISTs(f.Campo)) continue;
    texto += f.Campo + SeparadorCAMPO + c.rAsString(f.Campo) + SeparadorCAMPO;
  }
  return texto;
}

// The text to the export list and/or the file, by the text-export mode.
bool entregarTXT(const QString& PathFILE, const QString& NomeFILEouTABELA, const QString& Texto) {
  // Modes below 2 fill only the list, 2 fills the list and the file, and higher ones write only
  // the file. In mode 2 the list already holds the new text when the folder or the file fails.
  if (ModoTXTsys <= 2) ArquivosTXTsys[rUTILindexFILEtxt(NomeFILEouTABELA)].TEXTO = Texto;
  if (ModoTXTsys < 2) return true;
  const QString pasta = rPastaEXPORTACAO(PathFILE);
  if (pasta.isEmpty()) return false;
  return rUTILgravarTXTprotegido(pasta + NomeFILEouTABELA + QStringLiteral(".TXT"), Texto, false);
}

}  // namespace

bool TLeituraDADOS::rSaveToTXT() { return rSaveToTXT(DirTEXTOsys, rNomeTABELAsys()); }

bool TLeituraDADOS::rSaveToTXT(const QString& PathFILE, const QString& NomeFILEouTABELA) {
  try {
    // A single record leaves out the type B fields and gets no end-of-record mark, unlike the
    // export of all rows.
    return entregarTXT(PathFILE, NomeFILEouTABELA, registroTXT(*this, false, Regras.TXTsoCAMPOsEXISTENTES));
  } catch (const std::exception&) {
    return false;
  }
}

bool TLeituraDADOS::rSaveToTXTall(const QString& PathFILE) { return rSaveToTXTall(PathFILE, rNomeTABELAsys()); }

bool TLeituraDADOS::rSaveToTXTall(const QString& PathFILE, const QString& NomeFILEouTABELA) {
  try {
    QString texto;
    // Every catalogued field goes in here, type B included, with no check that the column exists.
    // Without a dataset the text stays empty but is still delivered, replacing the list entry in
    // modes up to 2.
    if (rDataSET())
      for (rFirst(); rNotEOF(); rNext()) texto += registroTXT(*this, true, false) + FimREGISTRO;
    return entregarTXT(PathFILE, NomeFILEouTABELA, texto);
  } catch (const std::exception&) {
    return false;
  }
}
