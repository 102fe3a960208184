/*
 * Tells, for each line asked about, whether stock may run short between delivery and return. It
 * loads the products, marks the kits, adds up day by day what other items hold plus what is out,
 * and compares what is left with the quantity wanted. True means "may be short" and is also the
 * answer when the question cannot be decided, so the list starts all true and is lowered only in
 * the last loop.
 */
#include "business/estoqueorcamento.h"

#include "app/fv1.h"
#include "core/texto/convert.h"
#include "data/tqs.h"

#include <QHash>

#include <cmath>

namespace {
QString chave(const QString& Grupo, const QString& Codigo) {
  // The separator keeps group "A" with code "BC" apart from group "AB" with code "C".
  return Grupo.trimmed() + QLatin1Char('\x1f') + Codigo.trimmed();
}
}  // namespace

QList<bool> rPodemFALTAR(const ArrayString& Grupos, const ArrayString& Codigos, const ArrayReal& Quantidades,
                         TDateTime Entrega, TDateTime Retorno) {
  QList<bool> todas(Grupos.size(), true);
  // The time of day is dropped so that the comparisons work on whole days.
  Entrega = std::trunc(Entrega);
  Retorno = std::trunc(Retorno);
  if (Grupos.isEmpty() || Codigos.size() != Grupos.size() || Quantidades.size() != Grupos.size() || Entrega <= 0 ||
      Retorno < Entrega || !fV1)
    return todas;
  // Both ends count: delivery on the 10th and return on the 12th make 3 days.
  const qint32 dias = qint32(Retorno - Entrega) + 1;

  struct Produto {
    double Quantidade = 0;
    bool Kit = false;
    double Fora = 0;  // in repair and lent out
    // One sum per day, index 0 being the delivery day.
    QList<double> Locada;
  };
  QHash<QString, Produto> produtos;
  QHash<QString, QString> porNUMERO;
  {
    TQs q;
    if (!fV1->rQsLOCATEin(q, QStringLiteral("fProduto"), QStringLiteral("GRUPO"), QStringLiteral("CODIGO"), Grupos,
                          Codigos, true, true))
      return todas;
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      const QString k = chave(q.rAsString(QStringLiteral("GRUPO"), true), q.rAsString(QStringLiteral("CODIGO"), true));
      Produto p;
      p.Quantidade = q.rAsFloat(QStringLiteral("QUANTIDADE"));
      p.Locada = QList<double>(dias, 0);
      produtos.insert(k, p);
      // The kit rows are searched by product number alone, so this map leads from it back to the
      // group and code key.
      porNUMERO.insert(q.rAsString(QStringLiteral("NUM_PRODUTO"), true).trimmed(), k);
    }
  }
  // Kits are judged part by part by the full check.
  {
    TQs q;
    if (!porNUMERO.isEmpty() && fV1->rQsLOCATEin(q, QStringLiteral("fItensPR"), QStringLiteral("NUM_PRODUTO"),
                                                 ArrayString(porNUMERO.keyBegin(), porNUMERO.keyEnd()), false))
      for (q.rFirst(); q.rNotEOF(); q.rNext()) {
        const QString k = porNUMERO.value(q.rAsString(QStringLiteral("NUM_PRODUTO"), true).trimmed());
        if (produtos.contains(k)) produtos[k].Kit = true;
      }
  }
  // What other documents hold on each day of the period.
  {
    const QString ini = rUTILdataTEXTOformato(10, Entrega), fim = rUTILdataTEXTOformato(10, Retorno);
    TQs q;
    // The three conditions catch rows that start in the period, end in it or span it. For the 10th
    // to the 12th these are, say, 11 to 20, 8 to 11 and 5 to 30. The values follow the order of
    // the parameters in the text.
    fV1->rQs(q,
             QStringLiteral("Select GRUPO, CODIGO, ENTREGA, RETORNO, QUANTIDADE From fIPedi Where Retornou "
                            "<>:ParamRETORNOU and ((Entrega >= :DataINI1 and Entrega <= :DataFIM1) or (Retorno >= "
                            ":DataINI2 and Retorno <= :DataFIM2) or (Entrega <= :DataINI3 and Retorno >= :DataFIM3))"),
             ArrayString{QStringLiteral("S"), ini, fim, ini, fim, ini, fim});
    // Without this list everything would seem free, so every line stays true.
    if (!q.rIsOpen()) return todas;
    for (q.rFirst(); q.rNotEOF(); q.rNext()) {
      auto p =
          produtos.find(chave(q.rAsString(QStringLiteral("GRUPO"), true), q.rAsString(QStringLiteral("CODIGO"), true)));
      if (p == produtos.end()) continue;
      const double e = std::trunc(q.rAsDATE(QStringLiteral("ENTREGA"))),
                   r = std::trunc(q.rAsDATE(QStringLiteral("RETORNO")));
      const double qtd = q.rAsFloat(QStringLiteral("QUANTIDADE"));
      // A row holds its goods on its delivery and return days too: 2 units from the 8th to the
      // 11th count on the 10th and 11th, not on the 12th.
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
        // Each row here is one unit, whereas the external stock below brings a quantity. Both are
        // taken off every day of the period.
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
  for (qsizetype r = 0; r < Grupos.size(); ++r) {
    const auto p = produtos.constFind(chave(Grupos[r], Codigos[r]));
    // A product not found and a kit both keep their true.
    if (p == produtos.constEnd() || p->Kit) continue;
    bool falta = false;
    for (qint32 i = 0; i < dias && !falta; ++i) {
      // With 10 owned, 6 held and 1 out, 3 are free: asking for 3 is fine, asking for 4 is short.
      // With nothing free even a request for zero counts as short. The first short day ends the
      // loop.
      const double livre = p->Quantidade - p->Locada[i] - p->Fora;
      falta = livre <= 0 || livre < Quantidades[r];
    }
    todas[r] = falta;
  }
  return todas;
}
