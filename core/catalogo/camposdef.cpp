/*
 * Turns ";"-separated field definitions into InfoField records, copies and inserts such records,
 * builds default edit masks and looks up single catalogued columns. The parser splits the same
 * filtered text twice, once as typed for the labels and once upper-cased and trimmed for
 * everything else, and finds the end of a group by looking ahead for the start of the next. Each
 * parsed record gets its mask from the mask builder, but rUTILcopiarINFOfield leaves the mask out,
 * so a field that passes through rUTILlerCAMPOdef arrives without it. The lookups read the shared
 * TabelasSYS, and those for type and size also know two built-in column names.
 */
#include "core/catalogo/camposdef.h"

#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"

#include <algorithm>

namespace {

const QString ON = QStringLiteral("ON");
const QString PV = QStringLiteral(";");

// The comparison is exact; lower case and blanks are accepted only because the parser passes items
// already upper-cased and trimmed.
bool ligado(const QString& item, bool padrao) { return item.isEmpty() ? padrao : item == ON; }

QString item(const QString& texto, qsizetype n) {
  ArrayString itens;
  rUTILsplit(itens, texto, PV);
  return itens.value(n);
}

// Whether a new group starts at k + 3: a one-letter type at k + 5 followed by a size
// and a decimals item. The decimals item must be an integer once the first two hold.
bool novoGRUPO(const ArrayString& U, qsizetype k) {
  // Reads up to U[k + 7], so the caller must keep that index inside the array. The strict
  // conversion raises on a non-integer and therefore has to stay last, behind the two cheaper
  // tests.
  return U[k + 5].size() == 1 && (U[k + 6] == QLatin1String("0") || rUTILstrToINT(U[k + 6]) > 0) &&
         rUTILstrToINTestrito(U[k + 7]) >= 0;
}

// The result points into TabelasSYS itself, so it must be used before that array changes. A table
// index of -1 is accepted and gives null.
const InfoField* campoCATALOGADO(qint32 tabela, const QString& campo) {
  if (tabela < 0 || tabela >= TabelasSYS.size()) return nullptr;
  for (const InfoField& f : TabelasSYS[tabela].CAMPOS)
    if (rUTILigual(f.Campo, campo)) return &f;
  return nullptr;
}

const QString NUMEROdoITEM = QStringLiteral("NUMEROdoITEMsys");
const QString IDENTIFICADOR = QStringLiteral("IdentificadorUNIVERSAL");

}  // namespace

// ---------------------------------------------------------------------------

void rUTILlerCAMPOsDEF(const QString& Texto, ArrayInfoField& Campos) {
  const QString filtrado = rUTILsoCHARsVALIDOs(Texto);
  ArrayString O, U;
  rUTILsplit(O, filtrado, PV);
  rUTILsplit(U, rUTILmaiusculo(filtrado), PV);
  rUTILtrimARRAY(U);
  const qsizetype ultimo = U.size() - 1;

  qint32 n = 0;
  // Each group needs its five fixed items; fewer left over are not a field.
  for (qsizetype i = 0; i + 4 <= ultimo;) {
    qsizetype fim = ultimo;
    // In "Nome;NOME;C;40;0;Idade;IDADE;N;3;0" the test first holds at k = 2, where items 7, 8 and
    // 9 are "N", "3" and "0". The next group then starts at 5 and this one ends at fim = 4.
    for (qsizetype k = i; k <= i + 8 && k + 7 <= ultimo; ++k)
      if (novoGRUPO(U, k)) {
        fim = k + 2;
        break;
      }

    QString itens[9];
    itens[0] = O[i];
    for (qsizetype s = 1; s <= 4; ++s) itens[s] = U[i + s];
    for (qsizetype s = 5; s <= 8; ++s)
      if (i + s <= fim) itens[s] = U[i + s];
    // Items beyond fim were never filled and count as empty too: the five-item group above has
    // four, so i moves on by 5.
    qsizetype vazios = 0;
    while (vazios < 9 && itens[8 - vazios].isEmpty()) ++vazios;
    // This must come before the conversions, which would raise on the empty size.
    if (vazios == 9) break;  // nothing but empty items: no progress to make

    // Both conversions run before the array grows, so a bad number leaves no half-filled entry
    // behind.
    const qint32 tamanho = rUTILstrToINTestrito(itens[3]);
    const qint32 decimais = rUTILstrToINTestrito(itens[4]);
    Campos.resize(n + 1);
    InfoField& f = Campos[n];
    f.LabelField = itens[0];
    f.Campo = itens[1];
    f.Tipo = itens[2].isEmpty() ? QChar() : itens[2][0];
    f.Tamanho = tamanho;
    f.Decimais = decimais;
    f.Vou_Editar = ligado(itens[5], true);
    f.Campo_Existe = ligado(itens[6], true);
    f.AutoCodigo = ligado(itens[7], false);
    f.IsChar = itens[8];
    f.Mascara = rUTILmascaraEDICAOcaseUP(f.Campo, itens[2].left(1), f.Tamanho, f.Decimais);

    // An empty item at the end of the group (present or not) is left for the next
    // group, where it becomes the label.
    i += 9 - vazios;
    ++n;
    if (i >= ultimo) break;  // a single item left is no group
  }
  // Matters when no group was read: the old entries are still there and are dropped here.
  // Otherwise the length is already n.
  Campos.resize(n);
}

void rUTILlerCAMPOdef(const QString& Texto, InfoField& Campo) {
  ArrayInfoField campos;
  rUTILlerCAMPOsDEF(Texto, campos);
  if (!campos.isEmpty()) rUTILcopiarINFOfield(campos[0], Campo);
}

// ---------------------------------------------------------------------------

void rUTILcopiarINFOfield(const InfoField& Origem, InfoField& Destino) {
  Destino.Campo_Existe = Origem.Campo_Existe;
  Destino.Vou_Editar = Origem.Vou_Editar;
  Destino.AutoCodigo = Origem.AutoCodigo;
  Destino.LabelField = Origem.LabelField;
  Destino.Campo = Origem.Campo;
  Destino.IsChar = Origem.IsChar;
  Destino.Tamanho = Origem.Tamanho;
  Destino.Decimais = Origem.Decimais;
  Destino.Tipo = Origem.Tipo;
}

void rUTILcopiarCAMPOsDE(const ArrayInfoField& Origem, ArrayInfoField& Destino, qint32 N) {
  // A negative N counts as 0. With five entries and N = 3, Destino gets two, from places 3 and 4.
  // Destino is resized before Origem is read, so for N above 0 they must be different arrays.
  const qsizetype de = qMax<qsizetype>(N, 0);
  Destino.resize(qMax<qsizetype>(Origem.size() - de, 0));
  for (qsizetype k = 0; k < Destino.size(); ++k) rUTILcopiarINFOfield(Origem[de + k], Destino[k]);
}

void rUTILcopiarCAMPOs(const ArrayInfoField& Origem, ArrayInfoField& Destino) {
  rUTILcopiarCAMPOsDE(Origem, Destino, 0);
}

void rUTILinserirCAMPO(ArrayInfoField& Campos, const QString& Texto, qint32 N) {
  const qsizetype p = std::clamp<qsizetype>(N, 0, Campos.size());
  InfoField novo;
  // Parsed before Campos is touched, so a text that raises leaves the array as it was. A text
  // without a group still inserts a blank record.
  rUTILlerCAMPOdef(Texto, novo);
  Campos.resize(Campos.size() + 1);
  // Runs from the end down so that each entry is copied before it is overwritten.
  for (qsizetype i = Campos.size() - 1; i > p; --i) rUTILcopiarINFOfield(Campos[i - 1], Campos[i]);
  Campos[p] = novo;
}

void rUTILaddCAMPOvazio(ArrayInfoField& Campos) {
  InfoField vazio;
  vazio.Campo_Existe = false;
  vazio.Vou_Editar = false;
  vazio.AutoCodigo = false;
  Campos.append(vazio);
}

void rUTILcopiarINDICEs(const ArrayInfoIndex& Origem, ArrayInfoIndex& Destino) {
  Destino.resize(Origem.size());
  for (qsizetype i = 0; i < Origem.size(); ++i) Destino[i] = Origem[i];
}

void rUTILtamanhoINDICEs(ArrayInfoIndex& Destino, const ArrayInfoIndex& Origem) { Destino.resize(Origem.size()); }

// ---------------------------------------------------------------------------

QString rUTILprimeiroITEM(const QString& Texto) { return item(Texto, 0); }
QString rUTILsegundoITEM(const QString& Texto) { return item(Texto, 1); }
QString rUTILterceiroITEM(const QString& Texto) { return item(Texto, 2); }
QString rUTILquartoITEM(const QString& Texto) { return item(Texto, 3); }
QString rUTILquintoITEM(const QString& Texto) { return item(Texto, 4); }

// ---------------------------------------------------------------------------

QString rUTILmascaraEDICAO(bool CaseUP, const QString& Campo, const QString& Tipo, qint32 Tamanho, qint32 Decimais) {
  // A named mask wins over the type, even when its row has no second column and the result is
  // empty.
  for (const ArrayString& linha : std::as_const(MascarasSYS))
    if (!linha.isEmpty() && rUTILmesmoMAIUSCULO(linha[0], Campo)) return linha.value(1);

  const QChar tipo = Tipo.isEmpty() ? QChar() : Tipo[0].toUpper();
  if (tipo == u'C')
    return (CaseUP ? QStringLiteral(">") : QStringLiteral("<")) + QString(qMax(Tamanho, 0), QLatin1Char('c')) +
           QStringLiteral(";0; ");
  if (tipo == u'D') return QStringLiteral("99/99/99;1; ");
  if (tipo == u'N') {
    static const QString modelo = QStringLiteral("999 999 999 999 999 999 999 999 999");
    const qint32 largura = Tamanho - Decimais;
    // One blank is needed per full group of three that has another digit before it: 3 digits take
    // 3 places, 4 take 5, and 8 take 10.33, cut to 10, giving "99 999 999". The model holds 27
    // digits, so wider numbers get no more places than that.
    const qint32 casas = qint32(largura + (largura - 1) / 3.0);  // toward zero
    QString m = casas > 0 ? modelo.right(casas) : QString();
    if (casas >= 2) m[0] = u'#';
    if (Decimais > 0) m += u',' + QString(Decimais, QLatin1Char('0'));
    return m + QStringLiteral(";0; ");
  }
  return {};
}

QString rUTILmascaraEDICAOcaseUP(const QString& Campo, const QString& Tipo, qint32 Tamanho, qint32 Decimais) {
  return rUTILmascaraEDICAO(true, Campo, Tipo, Tamanho, Decimais);
}

QString rUTILmascaraCAMPO(const QString& Tipo, qint32 Tamanho, qint32 Decimais) {
  return rUTILmascaraEDICAO(true, QString(), Tipo, Tamanho, Decimais);
}

// ---------------------------------------------------------------------------

QString rUTILtipoDoCAMPO(const QString& Tabela, const QString& Campo) {
  // A catalogued column without a type returns empty here and does not reach the built-in names
  // below.
  if (const InfoField* f = campoCATALOGADO(rUTILindexTABELA(Tabela), Campo))
    return f->Tipo.isNull() ? QString() : QString(f->Tipo);
  if (rUTILigual(Campo, NUMEROdoITEM)) return QStringLiteral("N");
  if (rUTILigual(Campo, IDENTIFICADOR)) return QStringLiteral("C");
  return {};
}

qint32 rUTILdecimaisCAMPO(const QString& Tabela, const QString& Campo) {
  const InfoField* f = campoCATALOGADO(rUTILindexTABELA(Tabela), Campo);
  return f ? f->Decimais : 0;
}

qint32 rUTILtamanhoCAMPO(qint32 NumTABELA, const QString& Campo) {
  const InfoField* f = campoCATALOGADO(NumTABELA, Campo);
  // Unlike the type lookup, a catalogued size of 0 falls through to the built-in sizes.
  if (f && f->Tamanho != 0) return f->Tamanho;
  if (rUTILigual(Campo, NUMEROdoITEM)) return 9;
  if (rUTILigual(Campo, IDENTIFICADOR)) return 40;
  return 0;
}
