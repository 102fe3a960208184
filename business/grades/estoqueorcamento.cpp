/*
 * Works out, for a whole list of quote rows at once, which of them might run short on some day of
 * the rental period. It loads the products, then takes off in memory what fIPedi holds on each day
 * and what is in repair or lent out, with the reads grouped in one transaction. The result starts
 * as true for every row and turns false only where the count shows enough units, so unusable
 * arguments, a failed read, a kit or an unknown product leave the row to the slower check.
 */
#include "business/grades/estoqueorcamento.h"

#include "app/fv1.h"
#include "core/texto/convert.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "core/texto/sqltext.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace {
// The separator is a control character, so group "A1" with code "2" and group "A" with code "12"
// give different keys. Both parts are trimmed, so values padded by the database still match those
// of the form.
QString chave(const QString& Grupo, const QString& Codigo) {
  return Grupo.trimmed() + QLatin1Char('\x1f') + Codigo.trimmed();
}
}  // namespace

QList<bool> rPodemFALTAR(const ArrayString& Grupos, const ArrayString& Codigos, const ArrayReal& Quantidades,
                         TDateTime Entrega, TDateTime Retorno, QList<bool>* NaoCONTADOS) {
  if (NaoCONTADOS) NaoCONTADOS->clear();
  QList<bool> todas(Grupos.size(), true);
  // Times of day are cut off so that the period and the movements are compared in whole days.
  Entrega = std::trunc(Entrega);
  Retorno = std::trunc(Retorno);
  if (Grupos.isEmpty() || Codigos.size() != Grupos.size() || Quantidades.size() != Grupos.size() || Entrega <= 0 ||
      Retorno < Entrega || !fV1)
    return todas;
  // Both ends count: delivery on day 10 and return on day 12 make 3 days, and Locada gets one slot
  // for each.
  const qint32 dias = qint32(Retorno - Entrega) + 1;

  struct Produto {
    double Quantidade = 0;
    bool Kit = false;
    double Fora = 0;  // in repair and lent out
    QList<double> Locada;
  };
  QHash<QString, Produto> produtos;
  // Leads from NUM_PRODUTO back to the group and code key, because the kit query below answers
  // with that number alone.
  QHash<QString, QString> porNUMERO;
  // A read that failed clears no row: the full check reads again and tells.
  const quint64 marca = rMarcaFALHAS();
  // Every read in one transaction per server: one snapshot, and one transaction to start
  // and end instead of one per statement.
  TransacaoTABELAS leitura(ArrayString{QStringLiteral("fProduto"), QStringLiteral("fItensPR"), QStringLiteral("fIPedi"),
                                       QStringLiteral("fNumSERIE"), QStringLiteral("fEstoqueEXTERNO")});
  {
    // The quote's products by their codes (each code once; one longer than the column
    // names no product), only the columns this pass reads.
    const qint32 tamanho = rUTILtamanhoCAMPO(rUTILindexTABELA(QStringLiteral("fProduto")), QStringLiteral("CODIGO"));
    ArrayString codigos;
    QSet<QString> vistos;
    for (const QString& c : Codigos) {
      const QString t = c.trimmed();
      if (t.isEmpty() || (tamanho > 0 && t.size() > tamanho) || vistos.contains(t)) continue;
      vistos.insert(t);
      codigos << t;
    }
    // An IN list needs at least one entry, so with no usable code the statement is not sent.
    if (codigos.isEmpty()) return todas;
    QStringList marcas;
    // Each code gets its own parameter: three codes give :Codigo0, :Codigo1 and :Codigo2, in the
    // order of the values passed.
    for (qsizetype i = 0; i < codigos.size(); ++i) marcas << QStringLiteral(":Codigo") + QString::number(i);
    TQs q;
    fV1->rQs(q,
             QStringLiteral("Select GRUPO, CODIGO, QUANTIDADE, NUM_PRODUTO") +
                 (NaoCONTADOS ? QStringLiteral(", VERIFICARESTOQUE") : QString()) +
                 QStringLiteral(" From fProduto Where CODIGO IN (") + marcas.join(u',') + u')',
             codigos);
    if (!q.rIsOpen()) return todas;
    TField* grupo = q.rFieldByName(QStringLiteral("GRUPO"));
    TField* codigo = q.rFieldByName(QStringLiteral("CODIGO"));
    TField* quantidade = q.rFieldByName(QStringLiteral("QUANTIDADE"));
    TField* numero = q.rFieldByName(QStringLiteral("NUM_PRODUTO"));
    if (!grupo || !codigo || !quantidade || !numero) return todas;
    TField* verificar = NaoCONTADOS ? q.rFieldByName(QStringLiteral("VERIFICARESTOQUE")) : nullptr;
    QSet<QString> pedidos, naoCONTADOS;
    // The query filters by code alone and can bring the same code under another group; this set
    // keeps just the pairs the quote asks for.
    for (qsizetype i = 0; i < Grupos.size(); ++i) pedidos.insert(chave(Grupos[i], Codigos[i]));
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      const QString k = chave(grupo->AsString(), codigo->AsString());
      if (!pedidos.contains(k)) continue;
      if (verificar && verificar->AsString().trimmed().toUpper() == QLatin1String("N")) naoCONTADOS.insert(k);
      Produto p;
      p.Quantidade = quantidade->AsFloat();
      p.Locada = QList<double>(dias, 0);
      produtos.insert(k, p);
      porNUMERO.insert(numero->AsString().trimmed(), k);
    }
    // Filled here, one entry per row in row order, so the answer stands even when a later read
    // fails and every row goes to the full check.
    if (verificar)
      for (qsizetype i = 0; i < Grupos.size(); ++i)
        NaoCONTADOS->append(naoCONTADOS.contains(chave(Grupos[i], Codigos[i])));
  }
  // Kits are judged part by part by the full check.
  if (!porNUMERO.isEmpty()) {
    const ArrayString numeros(porNUMERO.keyBegin(), porNUMERO.keyEnd());
    QStringList marcas;
    for (qsizetype i = 0; i < numeros.size(); ++i) marcas << QStringLiteral(":Numero") + QString::number(i);
    TQs q;
    fV1->rQs(
        q,
        QStringLiteral("Select Distinct NUM_PRODUTO From fItensPR Where NUM_PRODUTO IN (") + marcas.join(u',') + u')',
        numeros);
    if (q.rIsOpen())
      for (q.rFirst(); q.rNotEOF(); q.rNext()) {
        const QString k = porNUMERO.value(q.rAsString(QStringLiteral("NUM_PRODUTO"), true).trimmed());
        if (produtos.contains(k)) produtos[k].Kit = true;
      }
  }
  // What other documents hold on each day of the period.
  {
    const QString ini = rUTILdataTEXTOformato(10, Entrega), fim = rUTILdataTEXTOformato(10, Retorno);
    TQs q;
    fV1->rQs(q,
             QStringLiteral("Select GRUPO, CODIGO, ENTREGA, RETORNO, QUANTIDADE From fIPedi Where Retornou "
                            "<>:ParamRETORNOU and ") +
                 rUTILcondicaoPERIODO(QStringLiteral("Data")),
             ArrayString{QStringLiteral("S")} + rUTILvaloresPERIODO(ini, fim));
    if (!q.rIsOpen()) return todas;
    TField* grupo = q.rFieldByName(QStringLiteral("GRUPO"));
    TField* codigo = q.rFieldByName(QStringLiteral("CODIGO"));
    TField* entrega = q.rFieldByName(QStringLiteral("ENTREGA"));
    TField* retorno = q.rFieldByName(QStringLiteral("RETORNO"));
    TField* quantidade = q.rFieldByName(QStringLiteral("QUANTIDADE"));
    if (!grupo || !codigo || !entrega || !retorno || !quantidade) return todas;
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      auto p = produtos.find(chave(grupo->AsString(), codigo->AsString()));
      if (p == produtos.end()) continue;
      const double e = std::trunc(entrega->AsDateTime()), r = std::trunc(retorno->AsDateTime());
      const double qtd = quantidade->AsFloat();
      // A movement counts on each day it covers, both ends included: with Entrega on day 10 and 3
      // days, one out from day 11 to day 15 adds its quantity to Locada[1] and Locada[2].
      for (qint32 i = 0; i < dias; ++i)
        if (e <= Entrega + i && r >= Entrega + i) p->Locada[i] += qtd;
    }
  }
  // In repair and lent out.
  {
    TQs q;
    fV1->rQs(q, QStringLiteral("Select GRUPO, CODIGO From fNumSERIE Where NoCONCERTO >:ParamNoCONCERTO"),
             ArrayString{QStringLiteral("01/01/1930")});
    if (q.rIsOpen())
      for (q.rFirst(); q.rNotEOF(); q.rNext()) {
        auto p = produtos.find(
            chave(q.rAsString(QStringLiteral("GRUPO"), true), q.rAsString(QStringLiteral("CODIGO"), true)));
        // Each fNumSERIE row counts as one unit, while the lent-out rows below bring a quantity.
        // Fora has no dates, so it weighs on every day of the period.
        if (p != produtos.end()) p->Fora += 1;
      }
  }
  {
    TQs q;
    fV1->rQs(q, QStringLiteral("Select GRUPO, CODIGO, QUANTIDADE From fEstoqueEXTERNO"));
    if (q.rIsOpen())
      for (q.rFirst(); q.rNotEOF(); q.rNext()) {
        auto p = produtos.find(
            chave(q.rAsString(QStringLiteral("GRUPO"), true), q.rAsString(QStringLiteral("CODIGO"), true)));
        if (p != produtos.end()) p->Fora += q.rAsFloat(QStringLiteral("QUANTIDADE"));
      }
  }
  // The kit, repair and lent-out reads do not return early when they fail, and missing one would
  // make the stock look larger than it is. The mark is therefore tested before any row is cleared.
  if (rFalhouDESDE(marca)) return todas;
  for (qsizetype r = 0; r < Grupos.size(); ++r) {
    const auto p = produtos.constFind(chave(Grupos[r], Codigos[r]));
    if (p == produtos.constEnd() || p->Kit) continue;
    bool falta = false;
    // The first short day settles the row. With 10 units, 2 in Fora and 5 rented, 3 are free: 3
    // wanted passes, 4 is short. A day with nothing free marks the row even if the quantity wanted
    // is zero.
    for (qint32 i = 0; i < dias && !falta; ++i) {
      const double livre = p->Quantidade - p->Locada[i] - p->Fora;
      falta = livre <= 0 || livre < Quantidades[r];
    }
    todas[r] = falta;
  }
  return todas;
}
