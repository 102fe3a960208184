/*
 * Takes SELECT texts and table references apart, builds condition and ordering pieces, and derives
 * index names. The reading functions first trim the text and collapse its spaces, so that keywords
 * written with single blanks are found; rUTILpos then gives 1-based positions, 0 meaning absent.
 * Tables come from rUTILpartesSQL, conditions from rUTILwhereDoSQL and ordering fields from
 * camposORDEM; rUTILsqlTODOScampos puts these parts together again. Index names are formed from
 * the fields, or from a checksum when long, and rIndexEXISTs searches the shared catalogue
 * TabelasSYS by fields.
 */
#include "core/texto/sqltext.h"

#include "core/mensagens/caixas.h"
#include "core/catalogo/catalogo.h"
#include "core/arquivos/inifiles.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "platform/ansi.h"

#include <algorithm>

namespace {

bool ehSQL(const QString& t) { return rUTILmaiusculo(t.left(6)) == QLatin1String("SELECT"); }

// rUTILpos counts from 1, so p - 1 + chave.size() is the 0-based index just past the keyword; an
// absent keyword gives an empty text.
QString textoAPOS(const QString& t, const QString& chave) {
  const qsizetype p = rUTILpos(chave, t);
  return p > 0 ? t.mid(p - 1 + chave.size()) : QString();
}

// The ORDER BY fields of a text, trimmed or as written.
void camposORDEM(const QString& texto, bool aparar, ArrayString& campos, QString& lista) {
  campos.clear();
  lista.clear();
  const QString t = rUTILsemESPACOs(texto, true);
  if (ehSQL(t)) {
    if (rUTILpos(QStringLiteral(" ORDER BY "), t) == 0) return;
    lista = textoAPOS(t, QStringLiteral("ORDER BY "));
    campos = lista.split(',');
    if (aparar)
      for (QString& c : campos) c = c.trimmed();
    return;
  }
  // A table reference holds no fields itself: rUTILcamposDOindice is asked for them by table and
  // index name, and a reference without ";" has no ordering.
  const QStringList pecas = t.split(';');
  if (pecas.size() < 2) return;
  rUTILcamposDOindice(campos, pecas[0], pecas[1]);
  lista = campos.join(',');
}

}  // namespace

// ---------------------------------------------------------------------------

QString rUTILtabelaDoSQL(const QString& Texto) {
  const QString t = rUTILsemESPACOs(Texto, true);
  if (t.isEmpty()) return {};
  if (!ehSQL(t)) return t.section(';', 0, 0);
  ArrayString partes;
  rUTILpartesSQL(t, partes);
  return partes.value(0);
}

bool rUTILmesmaTABELA(const QString& A, const QString& B) {
  return rUTILigual(rUTILtabelaDoSQL(A), rUTILtabelaDoSQL(B));
}

bool rUTILtabelaNAlista(const ArrayString& Lista, const QString& Tabela) {
  return std::any_of(Lista.cbegin(), Lista.cend(), [&](const QString& t) { return rUTILmesmaTABELA(t, Tabela); });
}

QString rUTILnomeTABELAext(const QString& Texto, TTIPOsDADOs TipoDADOs) {
  const QString tabela = rUTILtabelaDoSQL(Texto);
  const QString extensao = rUTILextensaoBD(TipoDADOs);
  // With a two-letter extension the dot takes part in the comparison (".DB"); with a three-letter
  // one just the letters do, so "X.FDB" and "XFDB" both stay as they are.
  if (rUTILmaiusculo(tabela.right(3)) != rUTILmaiusculo((QLatin1Char('.') + extensao).right(3)))
    return tabela + QLatin1Char('.') + extensao;
  return tabela;
}

void rUTILpartesSQL(const QString& Texto, ArrayString& Partes) {
  Partes.clear();
  const QString t = rUTILsemESPACOs(Texto, true);
  QString resto;
  if (const qsizetype p = rUTILpos(QStringLiteral("FROM "), t); p > 0)
    resto = t.mid(p - 1 + 5);
  else
    resto = t.mid(rUTILpos(QStringLiteral("UpDate "), t) + 6);  // the 7th character on when absent
  // The first 254 characters after the keyword are read; tables named beyond them are not listed.
  resto = rUTILsemESPACOs(resto.left(254), true);
  // Each cut keeps the first letter of the keyword; cutting at the first blank drops it.
  if (const qsizetype p = rUTILpos(QStringLiteral("WHERE"), resto); p > 0)
    resto = resto.left(p);
  else if (const qsizetype q = rUTILpos(QStringLiteral("ORDER "), resto); q > 0)
    resto = resto.left(q);
  // An UPDATE's assignments start at SET; without this cut their commas would be taken for more
  // tables.
  if (const qsizetype p = rUTILpos(QStringLiteral(" SET "), resto); p > 0) resto = resto.left(p);
  if (resto.trimmed().isEmpty()) return;
  // The first blank ends the name, dropping an alias or the leftover keyword letter: "fPedi P,
  // fCliente C W" gives fPedi and fCliente.
  for (QString peca : resto.split(',')) {
    peca = peca.trimmed();
    const qsizetype espaco = peca.indexOf(' ');
    if (espaco >= 0) peca.truncate(espaco);
    Partes << peca.trimmed();
  }
}

void rUTILwhereDoSQL(ArrayString& Condicoes, const QString& Texto, bool ComWHERE, QString& Resultado) {
  Condicoes.clear();
  Resultado.clear();
  QString t = rUTILsemESPACOs(Texto, true);
  if (rUTILpos(QStringLiteral("SELECT "), t) != 1 || rUTILpos(QStringLiteral(" WHERE "), t) == 0) return;
  if (const qsizetype p = rUTILpos(QStringLiteral(" ORDER BY "), t); p > 0) t.truncate(p - 1);
  const qsizetype w = rUTILpos(QStringLiteral(" WHERE "), t);
  // Looked up again because the WHERE found above may have stood after the ORDER BY just cut off.
  if (w == 0) return;
  // The sentinel closes the last condition with a connector like the others. "A=1 AND B=2" becomes
  // "A=1 AND B=2 OR AND", cut into "A=1 AND " and "B=2 OR "; the remaining "AND" is too short for
  // another turn, and the final chop leaves "B=2 ".
  QString resto = t.mid(w - 1 + 7) + QStringLiteral(" OR AND");
  while (resto.size() > 7) {
    const qsizetype pOU = rUTILpos(QStringLiteral(" OR"), resto);
    const qsizetype pE = rUTILpos(QStringLiteral(" AND"), resto);
    qsizetype fim;
    if (pOU > 0 && (pE == 0 || pOU < pE))
      fim = pOU - 1 + 3;
    else if (pE > 0)
      fim = pE - 1 + 4;
    else
      break;
    Condicoes << resto.left(fim).trimmed() + QLatin1Char(' ');
    resto = resto.mid(fim).trimmed();
  }
  if (!Condicoes.isEmpty()) Condicoes.last().chop(3);  // the sentinel's "OR "
  Resultado = Condicoes.join(QString());
  if (ComWHERE && !Resultado.isEmpty()) Resultado.prepend(QStringLiteral(" Where "));
}

void rUTILwhereClausula(const QString& Texto, QString& Resultado) {
  ArrayString condicoes;
  rUTILwhereDoSQL(condicoes, Texto, true, Resultado);
}

void rUTILorderBYcampos(ArrayString& Campos, const QString& Texto, bool ComORDER, QString& Resultado) {
  camposORDEM(Texto, true, Campos, Resultado);
  if (ComORDER && !Resultado.isEmpty()) Resultado.prepend(QStringLiteral(" Order BY "));
}

void rUTILorderBYtexto(const QString& Texto, bool ComORDER, QString& Resultado) {
  ArrayString campos;
  rUTILorderBYcampos(campos, Texto, ComORDER, Resultado);
}

void rUTILorderBYclausula(const QString& Texto, QString& Resultado) { rUTILorderBYtexto(Texto, true, Resultado); }

void rUTILorderBYsep(const QString& Texto, const QString& Separador, bool ComORDER, QString& Resultado) {
  ArrayString campos;
  QString ordem;
  rUTILorderBYcampos(campos, Texto, ComORDER, ordem);
  Resultado = campos.join(Separador);
}

void rUTILorderBYdoSQL(const QString& Texto, ArrayString& Campos) {
  QString lista;
  camposORDEM(Texto, false, Campos, lista);
  if (Campos.isEmpty()) Campos << QString();
}

void rUTILorderBYdoSQL2(const QString& Texto, ArrayString& Campos) { rUTILorderBYdoSQL(Texto, Campos); }

void rUTILindiceDoSQL(const QString& Texto, QString& Resultado) {
  Resultado.clear();
  const QString t = rUTILsemESPACOs(Texto, true);
  if (ehSQL(t)) {
    if (rUTILpos(QStringLiteral("ORDER BY "), t) > 0)
      Resultado = rUTILnomeINDICE(textoAPOS(t, QStringLiteral("ORDER BY ")).split(','));
    return;
  }
  const QStringList pecas = t.split(';');
  if (pecas.size() >= 2) Resultado = pecas[1];
}

// ---------------------------------------------------------------------------

QString rUTILwhereParams(const ArrayString& Campos, bool ComWHERE) {
  if (Campos.isEmpty()) return {};
  // The position in the marker tells apart two conditions on one field: CODIGO twice gives
  // :ParamCODIGO0 and :ParamCODIGO1. The list is not empty here, so the chop removes exactly the
  // last " and ".
  QString r = ComWHERE ? QStringLiteral(" Where ") : QString();
  for (qsizetype i = 0; i < Campos.size(); ++i)
    r += Campos[i] + QStringLiteral(" =:Param") + Campos[i] + QString::number(i) + QStringLiteral(" and ");
  r.chop(5);
  return r;
}

QString rUTILwhereParamsPARES(const ArrayString& NomesVALORES) {
  QString r;
  qsizetype n = 0;
  // Steps over the values and uses the names at even positions; n numbers the pairs, so the
  // markers run 0, 1, 2 and not 0, 2, 4.
  for (qsizetype i = 0; i < NomesVALORES.size(); i += 2, ++n)
    r += NomesVALORES[i] + QStringLiteral(" = :Param") + NomesVALORES[i] + QString::number(n) + QStringLiteral(" AND ");
  if (!r.isEmpty()) r.chop(5);
  return r;
}

// Adds no connectors: the conditions must carry their own, as those of rUTILwhereDoSQL do.
QString rUTILwhereLISTA(bool ComWHERE, const ArrayString& Condicoes) {
  if (!rUTILalgumPREENCHIDO(Condicoes)) return {};
  return (ComWHERE ? QStringLiteral(" Where ") : QString()) + Condicoes.join(QString());
}

// The third range is for documents that span the period: Entrega on day 1 and Retorno on day 30
// match a period of days 10 to 12, although neither date lies inside it.
QString rUTILcondicaoPERIODO(const QString& Marcador) {
  const QString ini = QStringLiteral(":") + Marcador + QStringLiteral("INI"),
                fim = QStringLiteral(":") + Marcador + QStringLiteral("FIM");
  return QStringLiteral(
             "((Entrega >= %1 and Entrega <= %2) or (Retorno >= %3 and Retorno <= %4) or (Entrega <= %5 and "
             "Retorno >= %6))")
      .arg(ini + u'1', fim + u'1', ini + u'2', fim + u'2', ini + u'3', fim + u'3');
}

// Pairs follow the markers' numbers, so a change to the ranges of rUTILcondicaoPERIODO must be
// matched here.
ArrayString rUTILvaloresPERIODO(const QString& Ini, const QString& Fim) { return {Ini, Fim, Ini, Fim, Ini, Fim}; }

QString rUTILorderBY(const ArrayString& Campos, bool ComORDER) {
  return (ComORDER ? QStringLiteral(" Order BY ") : QString()) + Campos.join(',');
}

QString rUTILorderBYlista(bool ComORDER, const ArrayString& Campos) {
  if (!rUTILalgumPREENCHIDO(Campos)) return {};
  return rUTILorderBY(Campos, ComORDER);
}

void rUTILorderBYdesc(ArrayString& Campos) {
  for (QString& c : Campos) c += QStringLiteral(" desc");
}

// A table reference works too: it has no WHERE part, and its ordering comes from the fields of its
// index.
QString rUTILsqlTODOScampos(const QString& Texto) {
  QString onde, ordem;
  rUTILwhereClausula(Texto, onde);
  rUTILorderBYclausula(Texto, ordem);
  return QStringLiteral("Select * From ") + rUTILtabelaDoSQL(Texto) + onde + ordem;
}

// ---------------------------------------------------------------------------

QString rUTILsomaCARACTERES(const QString& Texto) {
  const QByteArray codigos = platform::toAnsi(rUTILmaiusculo(Texto));
  qint64 soma = 0;
  for (qsizetype i = 0; i < codigos.size(); ++i) {
    const qint64 posicao = i + 1;
    // The weight makes order count: "AB" gives 66 + 134 = 200, "BA" gives 67 + 132 = 199. The
    // uchar cast keeps codes above 127 positive.
    soma += posicao * uchar(codigos[i]) + posicao;
  }
  return QString::number(soma);
}

QString rUTILnomeINDICE(const ArrayString& Campos) {
  if (!rUTILalgumPREENCHIDO(Campos)) return {};
  QString juntos = Campos.join('_');
  if (juntos.size() > 23) juntos = rUTILsomaCARACTERES(juntos);
  return QLatin1Char('o') + juntos;
}

QString rUTILnomeINDICEtabela(const QString& Texto, const ArrayString& Campos) {
  QString tabela = rUTILtabelaDoSQL(Texto);
  QString curto = rUTILnomeINDICE(Campos);
  if (curto.isEmpty()) return {};
  // Table, two underscores and short name should fit in 24 characters. The fields give way first,
  // the table once the index part is digits already: fCLIENTEPEDIDO with oCODIGO_GRUPO needs 14 +
  // 2 + 13 = 29, so the fields become o6277 and the name takes 21. After two passes it is used
  // whatever its length.
  for (int vez = 0; vez < 2; ++vez) {
    if (tabela.size() + 2 + curto.size() <= 24) break;
    const QString resto = curto.mid(1);
    if (rUTILisDIGITOs(resto))
      tabela = QLatin1Char('f') + rUTILsomaCARACTERES(tabela.mid(1));
    else
      curto = QLatin1Char('o') + rUTILsomaCARACTERES(resto);
  }
  return rUTILmaiusculo(tabela + QStringLiteral("__") + curto);
}

void rUTILaddINDICE(ArrayInfoIndex& Indices, const ArrayString& Campos, const QString& Tabela) {
  InfoIndex ix;
  ix.CAMPOs = Campos;
  ix.NOME_DO_INDICE_SEM_TABELA = rUTILnomeINDICE(Campos);
  ix.NOME_DO_INDICE_COM_TABELA = rUTILnomeINDICEtabela(Tabela, Campos);
  Indices.append(ix);
}

namespace {
// Cuts off the table part: "FPEDI__OCODIGO" and "oCODIGO" both become "OCODIGO".
QString indiceNORMAL(const QString& nome) {
  const QString n = rUTILmaiusculo(nome);
  const qsizetype p = n.lastIndexOf(QStringLiteral("__O"));
  return p >= 0 ? QLatin1Char('O') + n.mid(p + 3) : n;
}
// The fields run together without a separator, and their order counts.
QString camposNORMAIS(const ArrayString& campos) {
  QString r;
  for (const QString& c : campos) r += rUTILtirarESPACOs(rUTILmaiusculo(rUTILsemACENTOs(c)));
  return r;
}
}  // namespace

bool rUTILindiceIGUAL(const QString& A, const QString& B) { return indiceNORMAL(A) == indiceNORMAL(B); }

bool rUTILindiceDIFERENTE(const QString& A, const QString& B) { return !rUTILindiceIGUAL(A, B); }

bool rIndexEXISTs(qint32 NumTABELA, const ArrayString& Campos) {
  // A negative number warns the user, while one past the end of the catalogue just answers false;
  // both must be caught before TabelasSYS is indexed.
  if (NumTABELA < 0) {
    rMenSmallAVISO(QStringLiteral("A  TABELA  DO  SISTEMA  ") +
                   QStringLiteral("  NÃO  FOI  ENCONTRADA  EM  rIndexEXISTs  em  util  ...  VERIFIQUE  ..."));
    return false;
  }
  if (NumTABELA >= TabelasSYS.size()) return false;
  const QString procurados = camposNORMAIS(Campos);
  for (const InfoIndex& ix : TabelasSYS[NumTABELA].INDICES)
    if (camposNORMAIS(ix.CAMPOs) == procurados) return true;
  return false;
}
