/*
 * Answers lookups on the shared system arrays: tables with their fields and indexes in TabelasSYS,
 * form controls in RICsys, and smaller registries searched by form, button or file name. A
 * position search gives the first match or -1, except rUTILindexFILEtxt, which adds the entry it
 * does not find. The field search accepts -1 as a table, so a table search can feed it unchecked.
 * Positions refer to the live arrays and hold only while the entries before them stay in place.
 * For a form's data, rUTILcamposCONTROLES lists the field names and rUTILvaloresCONTROLES turns
 * such a list into parallel names and values.
 */
#include "core/catalogo/catalogo.h"

#include "core/mensagens/caixas.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/sqltext.h"
#include "core/estado/janelas.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"

#include <QVariant>

namespace {

bool mesmoNOME(const QString& a, const QString& b) { return rUTILmaiusculo(a) == rUTILmaiusculo(b); }

// The entry belongs to the table: it names none of its own, or names that one.
bool daTABELA(const RegInfoControls& r, const QString& tabela) {
  return r.TabelaDESTINO.isEmpty() || rUTILigual(r.TabelaDESTINO, tabela);
}

// What an edit shows (its "text").
QString textoEXIBIDO(const QObject* w) { return w ? w->property("text").toString() : QString(); }

}  // namespace

// ---------------------------------------------------------------------------

qint32 rUTILindexTABELA(const QString& Tabela) {
  // Only the name sought is normalised, so the names in TabelasSYS must be stored in upper case
  // and without extension to be found.
  const QString alvo = rUTILmaiusculo(rUTILsemEXTENSAO(Tabela));
  for (qsizetype i = 0; i < TabelasSYS.size(); ++i)
    if (TabelasSYS[i].Tabela == alvo) return qint32(i);
  return -1;
}

qint32 rUTILindexCAMPO(qint32 NumTABELA, const QString& Campo) {
  if (NumTABELA < 0 || NumTABELA >= TabelasSYS.size()) return -1;
  const ArrayInfoField& campos = TabelasSYS[NumTABELA].CAMPOS;
  const QString alvo = rUTILmaiusculo(Campo);
  // Upper-casing keeps the length: only names as long as the one sought are compared.
  for (qsizetype i = 0; i < campos.size(); ++i)
    if (campos[i].Campo.size() == alvo.size() && rUTILmaiusculo(campos[i].Campo) == alvo) return qint32(i);
  return -1;
}

bool rUTILcampoEXISTE(const QString& Tabela, const QString& Campo) {
  return rUTILindexCAMPO(rUTILindexTABELA(Tabela), Campo) >= 0;
}

void rUTILcamposTABELA(ArrayString& Campos, const QString& Tabela) {
  Campos.clear();
  const qint32 n = rUTILindexTABELA(Tabela);
  if (n < 0) return;
  for (const InfoField& f : TabelasSYS[n].CAMPOS) Campos.append(f.Campo);
}

// Writes the five fixed items in the order rUTILlerCAMPOsDEF reads them, for example
// "Nome;NOME;C;40;0;". The flags and the extra item are not written, so reading the text back
// gives their defaults.
void rUTILcamposDEFtabela(ArrayString& Definicoes, const QString& Tabela) {
  Definicoes.clear();
  const qint32 n = rUTILindexTABELA(Tabela);
  if (n < 0) return;
  const QString pv = QStringLiteral(";");
  for (const InfoField& f : TabelasSYS[n].CAMPOS)
    Definicoes.append(f.LabelField + pv + f.Campo + pv + (f.Tipo.isNull() ? QString() : QString(f.Tipo)) + pv +
                      QString::number(f.Tamanho) + pv + QString::number(f.Decimais) + pv);
}

void rUTILaddTABELAsMENU(const QString& CaptionMENU, const ArrayString& Tabelas) {
  TabelasPORmenu m;
  m.CaptionMENU = CaptionMENU;
  m.Tabelas = Tabelas;
  TabelasPORmenuSYS.append(m);
}

// ---------------------------------------------------------------------------

qint32 rUTILtagCONTROLE(const QObject* Controle) { return Controle ? Controle->property("Tag").toInt() : 0; }

void rUTILdefinirTAG(QObject* Controle, qint32 Tag) {
  if (Controle) Controle->setProperty("Tag", Tag);
}

// To walk through several entries for the same field, pass the last result plus 1 as Inicio. A
// negative start counts as 0, and one past the end gives -1.
qint32 rUTILindexCONTROLEde(const QString& Formulario, const QString& Campo, qint32 Inicio) {
  const QString form = rUTILmaiusculo(Formulario);
  const QString campo = rUTILmaiusculo(Campo);
  for (qsizetype i = qMax<qsizetype>(Inicio, 0); i < RICsys.size(); ++i)
    if (rUTILmaiusculo(RICsys[i].Formulario) == form && rUTILmaiusculo(RICsys[i].Campo) == campo) return qint32(i);
  return -1;
}

qint32 rUTILindexCONTROLE(const QString& Formulario, const QString& Campo) {
  return rUTILindexCONTROLEde(Formulario, Campo, 0);
}

qint32 rUTILindexCONTROLEform(const QString& Formulario) {
  const QString form = rUTILmaiusculo(Formulario);
  for (qsizetype i = 0; i < RICsys.size(); ++i)
    if (rUTILmaiusculo(RICsys[i].Formulario) == form) return qint32(i);
  return -1;
}

void rUTILcamposCONTROLES(const QString& Formulario, const QString& Tabela, ArrayString& Campos) {
  Campos.clear();
  const QString form = rUTILmaiusculo(Formulario);
  const QString tabela = rUTILmaiusculo(rUTILtabelaDoSQL(Tabela));
  for (const RegInfoControls& r : std::as_const(RICsys)) {
    if (rUTILmaiusculo(r.Formulario) != form || !daTABELA(r, tabela)) continue;
    // The first kind of control present decides alone: an entry whose mask edit is tagged
    // TagNAOsalvar is left out even if it also has a combo or a memo.
    if (r.Mask_Edit) {
      if (rUTILtagCONTROLE(r.Mask_Edit) != TagNAOsalvar) Campos.append(r.Campo);
    } else if (r.ComboBox) {
      // A combo tagged "never saved" is left out as a mask edit is.
      if (rUTILtagCONTROLE(r.ComboBox) != TagNAOsalvar) Campos.append(r.Campo);
    } else if (r.CheckBOX && rUTILtagCONTROLE(r.CheckBOX) == TagNAOsalvar) {
      // a check box another operation keeps
    } else if (r.Memo || r.CheckListBox || r.CheckBOX || !r.ListaCB.isEmpty() || !r.ListaRB.isEmpty()) {
      // Memos and lists are taken without looking at their tags. An entry with no control and no
      // list adds nothing.
      Campos.append(r.Campo);
    }
  }
}

// Campos is both input and output. Each name takes its value from the first usable entry of the
// form and table, and the names that found one are written back in upper case, in step with
// Valores. If A, B and C are asked for and B has no entry, Campos becomes A, C and Valores holds
// their two values. A name listed twice gets the same value twice.
void rUTILvaloresCONTROLES(const QString& Formulario, const QString& Tabela, ArrayString& Campos,
                           ArrayString& Valores) {
  Valores.clear();
  const QString form = rUTILmaiusculo(Formulario);
  const QString tabela = rUTILtabelaDoSQL(Tabela);
  // The form's entries of the table, in registry order, picked once for every field.
  QList<const RegInfoControls*> entradas;
  // The pointers lead into RICsys, so nothing in this function may change that array while they
  // are in use.
  for (const RegInfoControls& r : std::as_const(RICsys))
    if (rUTILmaiusculo(r.Formulario) == form && daTABELA(r, tabela)) entradas << &r;
  ArrayString comVALOR;
  for (const QString& nome : std::as_const(Campos)) {
    const QString campo = rUTILmaiusculo(nome);
    for (const RegInfoControls* e : std::as_const(entradas)) {
      const RegInfoControls& r = *e;
      if (r.Campo.size() != campo.size() || rUTILmaiusculo(r.Campo) != campo) continue;
      const qint32 tag = rUTILtagCONTROLE(r.Mask_Edit);
      // Skipping goes on to the next entry, so a later control for the same field can still supply
      // the value.
      if (r.Mask_Edit && tag == TagNAOsalvar) continue;
      // A missing combo or check box reads as tag 0, so this test and the next rely on
      // TagNAOsalvar being different from 0.
      if (!r.Mask_Edit && rUTILtagCONTROLE(r.ComboBox) == TagNAOsalvar) continue;
      if (!r.Mask_Edit && rUTILtagCONTROLE(r.CheckBOX) == TagNAOsalvar) continue;
      // With TagSALVARtexto the value is the text as shown in the edit; otherwise it is the
      // content kept in the registry entry.
      Valores.append(r.Mask_Edit && tag == TagSALVARtexto ? textoEXIBIDO(r.Mask_Edit) : r.Conteudo.AsString);
      comVALOR.append(campo);
      break;
    }
  }
  // A name without a value would shift every later value onto the wrong column.
  Campos = comVALOR;
}

// Looks for a grid with more than one row; a single row does not count as filled. Unlike daTABELA,
// an entry that names no table is not taken to belong to whichever table is asked for.
bool rUTILgradePREENCHIDA(const QString& Formulario, const QString& Tabela) {
  const QString form = rUTILmaiusculo(Formulario);
  const QString tabela = rUTILmaiusculo(rUTILtabelaDoSQL(Tabela));
  for (const RegInfoControls& r : std::as_const(RICsys))
    if (rUTILmaiusculo(r.Formulario) == form && rUTILmaiusculo(r.TabelaDESTINO) == tabela && r.StringGRID &&
        rUTILlinhasGRADE(r.StringGRID) > 1)
      return true;
  return false;
}

// ---------------------------------------------------------------------------

qint32 rUTILindexMENU(const QString& Formulario, const QString& MenuNAME) {
  // Only the menu name is upper-cased: MenuName must be stored in upper case, and the form name
  // has to match letter for letter.
  const QString item = rUTILmaiusculo(MenuNAME);
  for (qsizetype i = 0; i < MenuOPCOEs.size(); ++i)
    if (MenuOPCOEs[i].Formulario == Formulario && MenuOPCOEs[i].MenuName == item) return qint32(i);
  return -1;
}

qint32 rUTILindexBOTAOchamar(const QString& Botao, const QString& Formulario) {
  for (qsizetype i = 0; i < BotaoCHAMARsys.size(); ++i)
    if (mesmoNOME(BotaoCHAMARsys[i].Botao, Botao) && mesmoNOME(BotaoCHAMARsys[i].Formulario, Formulario))
      return qint32(i);
  return -1;
}

qint32 rUTILindexREGISTROatual(const QString& Formulario) {
  for (qsizetype i = 0; i < RegistroATUALsys.size(); ++i)
    if (mesmoNOME(RegistroATUALsys[i].Formulario, Formulario)) return qint32(i);
  return -1;
}

qint32 rUTILindexTOTAL(const QString& Formulario) {
  for (qsizetype i = 0; i < TotalITENsSYS.size(); ++i)
    if (mesmoNOME(TotalITENsSYS[i].Formulario, Formulario)) return qint32(i);
  return -1;
}

// Adds an entry only if the form has none. Posicao is written only in that case; for a form
// already present it keeps the caller's value.
void rUTILnovoTOTAL(const QString& Formulario, qint32& Posicao) {
  if (rUTILindexTOTAL(Formulario) >= 0) return;
  RegTOTAL_DOS_ITENS t;
  t.Formulario = Formulario;
  TotalITENsSYS.append(t);
  Posicao = qint32(TotalITENsSYS.size() - 1);
}

// ---------------------------------------------------------------------------

namespace {
qint32 tabelaDAreferencia(const QString& referencia) { return rUTILindexTABELA(rUTILtabelaDoSQL(referencia)); }
}  // namespace

qint32 rUTILservidorDAtabela(const QString& Tabela) {
  const qint32 n = tabelaDAreferencia(Tabela);
  // A table outside the catalogue is assigned to server 1.
  return n < 0 ? 1 : TabelasSYS[n].nSERVIDOR;
}

// Tries three ways in turn: the two fixed indexes, whose names are "o" plus the field; a
// catalogued index with that name, with or without the table; and last the field names contained
// in the index name itself. Campos stays empty when none of them succeeds.
void rUTILcamposDOindice(ArrayString& Campos, const QString& Tabela, const QString& Indice) {
  Campos.clear();
  // The two indexes every table has, whether catalogued or not.
  for (const char* campo : {"NumREGISTRO", "IdentificadorUNIVERSAL"})
    if (rUTILigual(Indice, QLatin1Char('o') + QLatin1String(campo))) {
      Campos.append(QLatin1String(campo));
      return;
    }
  const qint32 n = tabelaDAreferencia(Tabela);
  if (n < 0) return;
  const ArrayInfoIndex& indices = TabelasSYS[n].INDICES;
  // The search does not stop at the first hit, so the fields of each matching index are added one
  // after another.
  for (const InfoIndex& ix : indices)
    if (rUTILigual(ix.NOME_DO_INDICE_SEM_TABELA, Indice) || rUTILigual(ix.NOME_DO_INDICE_COM_TABELA, Indice))
      Campos.append(ix.CAMPOs);
  if (!Campos.isEmpty()) return;

  // The first character is a prefix and is dropped. Field names may contain "_" themselves, so
  // pieces are joined again until they form a known field. With fields COD_CLI and DATA,
  // "oCOD_CLI_DATA" splits into COD, CLI and DATA; COD alone is unknown, COD_CLI matches, and
  // reading resumes at DATA. The shortest match wins, so a field named COD would be taken first.
  const QStringList pecas = Indice.mid(1).split(QLatin1Char('_'));
  ArrayString lidos;
  for (qsizetype i = 0; i < pecas.size();) {
    qsizetype fim = -1;
    for (qsizetype j = i; j < pecas.size() && fim < 0; ++j)
      if (rUTILindexCAMPO(n, pecas.mid(i, j - i + 1).join(QLatin1Char('_'))) >= 0) fim = j;
    if (fim < 0) {
      ++i;  // a piece that never completes a field
      continue;
    }
    lidos.append(pecas.mid(i, fim - i + 1).join(QLatin1Char('_')));
    i = fim + 1;
  }
  if (lidos.isEmpty()) return;
  // The fields read from the name are only a key: the result comes from a catalogued index whose
  // fields agree with them.
  for (const InfoIndex& ix : indices)
    if (rUTILmesmosVALORES(ix.CAMPOs, lidos)) Campos.append(ix.CAMPOs);
}

void rListaINDICEs(ArrayString& Nomes, const QString& Tabela, bool ComTABELA) {
  Nomes.clear();
  const qint32 n = rUTILindexTABELA(Tabela);
  if (n < 0) {
    // Unlike the other lookups here, an unknown table is reported with a message as well as
    // leaving the list empty.
    rMenSmallAVISO(QStringLiteral("A  TABELA  DO  SISTEMA  ") + Tabela +
                   QStringLiteral("  NÃO  FOI  ENCONTRADA  EM  rListaINDICEs  em  util  ...  VERIFIQUE  ..."));
    return;
  }
  for (const InfoIndex& ix : TabelasSYS[n].INDICES)
    Nomes.append(ComTABELA ? ix.NOME_DO_INDICE_COM_TABELA : ix.NOME_DO_INDICE_SEM_TABELA);
}

void rUTILlabelDOcampo(const QString& Tabela, const QString& Campo, QString& Label) {
  // Cleared before the search, so an unknown table or field gives an empty label. Label must not
  // be the same string as Tabela or Campo, which are read afterwards.
  Label.clear();
  const qint32 n = tabelaDAreferencia(Tabela);
  if (n < 0) return;
  for (const InfoField& f : TabelasSYS[n].CAMPOS)
    if (rUTILigual(f.Campo, Campo)) {
      Label = f.LabelField;
      return;
    }
}

void rUTILlabelsCAMPOs(const ArrayInfoField& Campos, ArrayString& Labels) {
  Labels.clear();
  for (const InfoField& f : Campos) Labels.append(f.LabelField);
}

void rUTILlabelsCAMPOs2(const ArrayInfoField& Campos, ArrayString& Labels) { rUTILlabelsCAMPOs(Campos, Labels); }

// Entry k belongs to Campos[k], as in rUTILlabelsCAMPOs, so sizes and labels of the same array can
// be read side by side.
void rUTILtamanhosCAMPOs(const ArrayInfoField& Campos, ArrayInteger& Tamanhos) {
  Tamanhos.clear();
  for (const InfoField& f : Campos) Tamanhos.append(f.Tamanho);
}

// ---------------------------------------------------------------------------

qint32 rUTILachaFILEtxt(const QString& Nome) {
  for (qsizetype i = 0; i < ArquivosTXTsys.size(); ++i)
    if (rUTILigual(ArquivosTXTsys[i].NomeFILEouTABELA, Nome)) return qint32(i);
  return -1;
}

qint32 rUTILindexFILEtxt(const QString& Nome) {
  // Searching first keeps one entry per name, and as a new one goes to the end, positions handed
  // out earlier stay valid.
  const qint32 n = rUTILachaFILEtxt(Nome);
  if (n >= 0) return n;
  TTABELAsFILEsTXT novo;
  novo.NomeFILEouTABELA = Nome;
  ArquivosTXTsys.append(novo);
  return qint32(ArquivosTXTsys.size() - 1);
}
