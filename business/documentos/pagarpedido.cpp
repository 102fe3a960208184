#include "business/documentos/pagarpedido.h"

#include "app/fv1.h"
#include "business/documentos/linhaslidas.h"
#include "core/catalogo/catalogo.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerogravado.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/fv2.h"
#include "data/tqs.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

const QString kPAGAR = QStringLiteral("fPagar");
const QString kFORNECEDORES = QStringLiteral("fFornePRped");
const QString kOPERADORES = QStringLiteral("fOperadorPEDI");
const QString kID = QStringLiteral("IdentificadorUNIVERSAL");
const QString kNUM = QStringLiteral("NumREGISTRO");
using Linha = LinhaLIDA;

bool rDataVAZIA(const QString& Data) {
  for (const QChar c : Data)
    if (c.isDigit()) return false;
  return true;
}

// The source a payables row was made from, as the row itself still tells it: its kind,
// the universal key it copied and what tells apart the sources sharing that key. The
// rows of a grid are stored under their record's universal key, so the suppliers of one
// order share it (one source per supplier and item), and so do its operators (one per
// name); a cost is named by its note.
QString rFonte(const QString& Tipo, const QString& Universal, const QStringList& Nomes) {
  QString f = Tipo.trimmed().toUpper() + u'|' + Universal.trimmed();
  for (const QString& n : Nomes) f += u'|' + rUTILmaiusculo(n.trimmed());
  return f;
}
QString rFonteFORNECEDOR(const Linha& l) {
  return rFonte(QStringLiteral("P"), l[kID],
                {l[QStringLiteral("NUM_FORNECEDOR")], l[QStringLiteral("GRUPO")], l[QStringLiteral("CODIGO")]});
}

const char* const kOBSERVACOES[] = {"Custo ALIMENTAÇÃO", "Custo MONTADOREs", "Custo TRANSPORTE", "Custo EXTRA"};

}  // namespace

bool rPagarPAGO(const QString& Pago, const QString& PAGAMENTO) {
  return Pago.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0 || !rDataVAZIA(PAGAMENTO);
}

bool rGerarPAGARpedido(const PedidoPAGAR& P, QStringList* PagasMANTIDAS) {
  const QString n = P.PEDIDO.trimmed();
  if (n.isEmpty() || n == u"0") return true;
  if (!fV2 || !fV1) {
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  GERAR  AS  CONTAS  A  PAGAR  DO  PEDIDO  ") + n);
    return false;
  }

  // Everything is read first; the writes below then keep all of it or none. A read that
  // fails anywhere in the generation fails it whole: nothing is deleted or made again.
  const AcaoDADOS acao;
  QString ilegivel;
  const auto ler = [&](const QString& Tabela) {
    const quint64 marca = rMarcaFALHAS();
    QList<Linha> l = rLerLINHAS(Tabela, {QStringLiteral("PEDIDO")}, {n});
    if (rFalhouDESDE(marca) && ilegivel.isEmpty()) ilegivel = Tabela;
    return l;
  };
  const QList<Linha> fornecedores = ler(kFORNECEDORES);
  const QList<Linha> operadores = ler(kOPERADORES);
  const QList<Linha> pagar = ler(kPAGAR);
  if (!ilegivel.isEmpty()) {
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  GERAR  AS  CONTAS  A  PAGAR  DO  PEDIDO  ") + n +
                 QStringLiteral(" .. AS  ANTERIORES  FORAM  MANTIDAS .. ") + rTextoTABELAilegivel(ilegivel));
    return false;
  }
  QList<Linha> apagar;
  // The paid rows, counted by source: each one stands for one source, and a source
  // that has none gets its row.
  QHash<QString, qsizetype> pagas;
  const auto paga = [&pagas](const QString& Fonte) {
    auto i = pagas.find(Fonte);
    if (i == pagas.end() || i.value() == 0) return false;
    --i.value();
    return true;
  };
  for (const Linha& l : pagar) {
    const QString tipo = l[QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper();
    if (tipo != u"P" && tipo != u"O" && tipo != u"D" && tipo != u"C") continue;
    if (!rPagarPAGO(l[QStringLiteral("Pago")], l[QStringLiteral("PAGAMENTO")])) {
      apagar << l;
      continue;
    }
    if (tipo == u"P")
      ++pagas[rFonteFORNECEDOR(l)];
    else if (tipo == u"C")
      ++pagas[rFonte(tipo, QString(), {l[QStringLiteral("OBSERVACAO")]})];
    else
      ++pagas[rFonte(tipo, l[kID], {l[QStringLiteral("RAZ_SOCIAL")]})];
  }
  const auto descricaoPRODUTO = [](const QString& g, const QString& c, bool& existe) {
    existe = false;
    if (rUTILisEMPTY(g) || rUTILisEMPTY(c)) return QString();
    const QList<Linha> l =
        rLerLINHAS(QStringLiteral("fProduto"), {QStringLiteral("GRUPO"), QStringLiteral("CODIGO")}, {g, c});
    existe = !l.isEmpty();
    return existe ? l.first()[QStringLiteral("DESCRICAO")] : QString();
  };

  bool ok = true;
  const auto gravou = [&ok] {
    ok = ok && fV2->GravacaoOK;
    fV2->GravacaoOK = true;
    return ok;
  };
  TransacaoTABELAS t({kPAGAR, kFORNECEDORES});
  fV2->GravacaoOK = true;
  ok = t.Iniciada();

  // The rows not paid go; the paid ones stay as they are.
  for (const Linha& l : std::as_const(apagar)) {
    if (!ok) break;
    ok = fV2->rDelete(kPAGAR, kPAGAR, {kID, kNUM}, {l[kID], l[kNUM]});
  }

  // Sub-rental, one row per supplier row: the row's missing due date and description
  // are completed on the row itself, and the copy takes them.
  for (const Linha& f : fornecedores) {
    if (!ok) break;
    ArrayString campos, valores;
    QString vencimento = f[QStringLiteral("VENCIMENTO")];
    if (rDataVAZIA(vencimento) && !rDataVAZIA(P.RETORNO)) {
      vencimento = P.RETORNO;
      campos << QStringLiteral("VENCIMENTO");
      valores << vencimento;
    }
    bool existe = false;
    QString descricao = descricaoPRODUTO(f[QStringLiteral("GRUPO")], f[QStringLiteral("CODIGO")], existe);
    if (existe) {
      campos << QStringLiteral("DESCRICAO");
      valores << descricao;
    } else {
      descricao = f[QStringLiteral("DESCRICAO")];
    }
    if (!campos.isEmpty()) {
      fV2->rUpdate(f[kID], f[kNUM], kFORNECEDORES, campos, valores);
      if (!gravou()) break;
    }
    if (paga(rFonteFORNECEDOR(f))) continue;
    QString emissao = f[QStringLiteral("EMISSAO")];
    if (rDataVAZIA(emissao)) emissao = P.EMISSAO;
    // The first value of a field counts: the payables' own go first.
    ArrayString c{kID,
                  QStringLiteral("TIPO_DOCUMENTO"),
                  QStringLiteral("VALOR"),
                  QStringLiteral("VENCIMENTO"),
                  QStringLiteral("DESCRICAO"),
                  QStringLiteral("EMISSAO")};
    ArrayString v{f[kID], QStringLiteral("P"), f[QStringLiteral("TOTAL_DO_ITEM")], vencimento, descricao, emissao};
    // The columns of the supplier row that the payables have too.
    for (const QString& campo : f.Campos)
      if (!rUTILigual(campo, kNUM) && rUTILcampoEXISTE(kPAGAR, campo)) {
        c << campo;
        v << f[campo];
      }
    fV2->rInsert(kPAGAR, c, v);
    if (!gravou()) break;
  }

  // A paid sub-rental row no supplier row stands for any more: when its supplier row is
  // one this save removed, the user hears that it stays.
  for (const Linha& l : pagar) {
    if (!ok || !PagasMANTIDAS) break;
    if (l[QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper() != u"P") continue;
    if (!rPagarPAGO(l[QStringLiteral("Pago")], l[QStringLiteral("PAGAMENTO")]) || !paga(rFonteFORNECEDOR(l))) continue;
    const QString num = l[QStringLiteral("NUM_FORNECEDOR")], grupo = l[QStringLiteral("GRUPO")],
                  codigo = l[QStringLiteral("CODIGO")];
    const bool removido =
        std::any_of(P.FornecedoresREMOVIDOs.cbegin(), P.FornecedoresREMOVIDOs.cend(), [&](const ArrayString& f) {
          return std::llround(rUTILstrToFLOAT(f.value(0))) == std::llround(rUTILstrToFLOAT(num)) &&
                 rUTILigual(f.value(1), grupo) && rUTILigual(f.value(2), codigo);
        });
    if (!removido) continue;
    *PagasMANTIDAS << QStringLiteral("FORNECEDOR  %1 ( %2 )  ITEM  %3 / %4  VALOR  %5")
                          .arg(QString::number(std::llround(rUTILstrToFLOAT(num))),
                               l[QStringLiteral("RAZ_SOCIAL")].trimmed(), grupo.trimmed(), codigo.trimmed(),
                               rUTILvalorMASK(rUTILstrToFLOAT(l[QStringLiteral("VALOR")])));
  }

  // The paid sub-rental rows still get what the regeneration fills in.
  for (const Linha& l : pagar) {
    if (!ok) break;
    if (l[QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper() != u"P") continue;
    if (!rPagarPAGO(l[QStringLiteral("Pago")], l[QStringLiteral("PAGAMENTO")])) continue;
    ArrayString campos, valores;
    if (rDataVAZIA(l[QStringLiteral("VENCIMENTO")]) && !rDataVAZIA(P.RETORNO)) {
      campos << QStringLiteral("VENCIMENTO");
      valores << P.RETORNO;
    }
    if (rUTILisEMPTY(l[QStringLiteral("DESCRICAO")])) {
      bool existe = false;
      const QString d = descricaoPRODUTO(l[QStringLiteral("GRUPO")], l[QStringLiteral("CODIGO")], existe);
      if (existe) {
        campos << QStringLiteral("DESCRICAO");
        valores << d;
      }
    }
    if (rDataVAZIA(l[QStringLiteral("EMISSAO")]) && !rDataVAZIA(P.EMISSAO)) {
      campos << QStringLiteral("EMISSAO");
      valores << P.EMISSAO;
    }
    if (campos.isEmpty()) continue;
    fV2->rUpdate(l[kID], l[kNUM], kPAGAR, campos, valores);
    gravou();
  }

  // The operators' fees and expenses.
  for (const Linha& o : operadores) {
    if (!ok) break;
    const QString despesas = o[QStringLiteral("DESPESAs")];
    for (const QString& tipo : {QStringLiteral("O"), QStringLiteral("D")}) {
      if (tipo == u"D" && rUTILisEMPTY(despesas)) continue;
      if (paga(rFonte(tipo, o[kID], {o[QStringLiteral("NOME_DO_FUNCIONARIO")]}))) continue;
      ArrayString c{kID,
                    QStringLiteral("TIPO_DOCUMENTO"),
                    QStringLiteral("VALOR"),
                    QStringLiteral("VENCIMENTO"),
                    QStringLiteral("RAZ_SOCIAL"),
                    QStringLiteral("EMISSAO"),
                    QStringLiteral("Pago"),
                    QStringLiteral("PEDIDO")};
      ArrayString v{o[kID],
                    tipo,
                    tipo == u"D" ? despesas : o[QStringLiteral("Valor")],
                    P.ENTREGA,
                    o[QStringLiteral("NOME_DO_FUNCIONARIO")],
                    P.EMISSAO,
                    QStringLiteral("N"),
                    n};
      for (const QString& campo : o.Campos)
        if (!rUTILigual(campo, kNUM) && rUTILcampoEXISTE(kPAGAR, campo)) {
          c << campo;
          v << o[campo];
        }
      fV2->rInsert(kPAGAR, c, v);
      if (!gravou()) break;
    }
  }

  // The order's costs: all four rows as soon as one entry is filled.
  bool custos = false;
  for (const QString& c : P.CUSTOs) custos = custos || !rUTILisEMPTY(c);
  if (ok && custos) {
    const QString cliente = P.NUM_CLIENTE.trimmed();
    QString cnpj, filial;
    if (!rUTILisEMPTY(cliente)) {
      const QList<Linha> l = rLerLINHAS(QStringLiteral("fCliente"), {QStringLiteral("NUM_CLIENTE")}, {cliente});
      if (!l.isEmpty()) {
        cnpj = l.first()[QStringLiteral("CGC_CPF")];
        filial = l.first()[QStringLiteral("FILIAL")];
      }
    }
    for (qsizetype i = 0; i < 4 && ok; ++i) {
      const QString observacao = QString::fromUtf8(kOBSERVACOES[i]);
      if (paga(rFonte(QStringLiteral("C"), QString(), {observacao}))) continue;
      QString id;
      rUTILnovoGUID(id);
      fV2->rInsert(kPAGAR,
                   {kID, QStringLiteral("PEDIDO"), QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("RAZ_SOCIAL"),
                    QStringLiteral("CGC_CPF"), QStringLiteral("FILIAL"), QStringLiteral("EMISSAO"),
                    QStringLiteral("VENCIMENTO"), QStringLiteral("OBSERVACAO"), QStringLiteral("VALOR")},
                   {id, n, QStringLiteral("C"), P.RAZ_SOCIAL, cnpj, filial, P.EMISSAO, P.ENTREGA, observacao,
                    P.CUSTOs.value(i)});
      gravou();
    }
  }

  ok = t.ConfirmarOUavisar(ok);
  fV2->GravacaoOK = true;
  if (!ok)
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  GERAR  AS  CONTAS  A  PAGAR  DO  PEDIDO  ") + n +
                 QStringLiteral(" .. AS  ANTERIORES  FORAM  MANTIDAS"));
  return ok;
}

void rAvisarPAGASmantidas(const QStringList& PagasMANTIDAS) {
  if (PagasMANTIDAS.isEmpty()) return;
  rMenBIGaviso(QStringLiteral("AS  CONTAS  A  PAGAR  JÁ  PAGAS  DOS  FORNECEDORES  REMOVIDOS  DO  PEDIDO  FICAM  COMO  "
                              "ESTÃO ..\n") +
               PagasMANTIDAS.join(u'\n'));
}
