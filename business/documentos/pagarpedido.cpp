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
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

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

// The source a payables row stands for, as the row itself tells it.
QString rFonteDA(const Linha& l) {
  const QString tipo = l[QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper();
  if (tipo == u"P") return rFonteFORNECEDOR(l);
  if (tipo == u"C") return rFonte(tipo, QString(), {l[QStringLiteral("OBSERVACAO")]});
  return rFonte(tipo, l[kID], {l[QStringLiteral("RAZ_SOCIAL")]});
}

// The columns a payables row takes from the order, in the order they are written: the
// first value of a field counts (the payables' own go before those copied from the
// source row).
struct ContaDERIVADA {
  ArrayString Campos;
  QMap<QString, QString> Valores;  // by field in capitals
  void por(const QString& Campo, const QString& Valor) {
    const QString c = Campo.toUpper();
    if (Valores.contains(c)) return;
    Campos << Campo;
    Valores.insert(c, Valor);
  }
  // The columns of the source row that the payables have too.
  void copiar(const Linha& Fonte) {
    for (const QString& campo : Fonte.Campos)
      if (!rUTILigual(campo, kNUM) && rUTILcampoEXISTE(kPAGAR, campo)) por(campo, Fonte[campo]);
  }
  ArrayString valores() const {
    ArrayString v;
    for (const QString& c : Campos) v << Valores.value(c.toUpper());
    return v;
  }
};

// A supplier's row: its total, its due date or the dismantling date, the product's
// description (else its own) and the order's emission date when it has none.
ContaDERIVADA rContaFORNECEDOR(const Linha& f, const PedidoPAGAR& P, bool ProdutoEXISTE, const QString& Produto) {
  ContaDERIVADA d;
  QString vencimento = f[QStringLiteral("VENCIMENTO")];
  if (rDataVAZIA(vencimento) && !rDataVAZIA(P.RETORNO)) vencimento = P.RETORNO;
  QString emissao = f[QStringLiteral("EMISSAO")];
  if (rDataVAZIA(emissao)) emissao = P.EMISSAO;
  d.por(kID, f[kID]);
  d.por(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("P"));
  d.por(QStringLiteral("VALOR"), f[QStringLiteral("TOTAL_DO_ITEM")]);
  d.por(QStringLiteral("VENCIMENTO"), vencimento);
  d.por(QStringLiteral("DESCRICAO"), ProdutoEXISTE ? Produto : f[QStringLiteral("DESCRICAO")]);
  d.por(QStringLiteral("EMISSAO"), emissao);
  d.copiar(f);
  return d;
}

// An operator's fee ("O") or expenses ("D").
ContaDERIVADA rContaOPERADOR(const Linha& o, const QString& Tipo, const PedidoPAGAR& P) {
  ContaDERIVADA d;
  d.por(kID, o[kID]);
  d.por(QStringLiteral("TIPO_DOCUMENTO"), Tipo);
  d.por(QStringLiteral("VALOR"), Tipo == u"D" ? o[QStringLiteral("DESPESAs")] : o[QStringLiteral("Valor")]);
  d.por(QStringLiteral("VENCIMENTO"), P.ENTREGA);
  d.por(QStringLiteral("RAZ_SOCIAL"), o[QStringLiteral("NOME_DO_FUNCIONARIO")]);
  d.por(QStringLiteral("EMISSAO"), P.EMISSAO);
  d.por(QStringLiteral("Pago"), QStringLiteral("N"));
  d.por(QStringLiteral("PEDIDO"), P.PEDIDO.trimmed());
  d.copiar(o);
  return d;
}

// One of the four costs, with the client's CNPJ and branch.
ContaDERIVADA rContaCUSTO(qsizetype i, const PedidoPAGAR& P, const QString& Cnpj, const QString& Filial) {
  ContaDERIVADA d;
  d.por(QStringLiteral("PEDIDO"), P.PEDIDO.trimmed());
  d.por(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("C"));
  d.por(QStringLiteral("RAZ_SOCIAL"), P.RAZ_SOCIAL);
  d.por(QStringLiteral("CGC_CPF"), Cnpj);
  d.por(QStringLiteral("FILIAL"), Filial);
  d.por(QStringLiteral("EMISSAO"), P.EMISSAO);
  d.por(QStringLiteral("VENCIMENTO"), P.ENTREGA);
  d.por(QStringLiteral("OBSERVACAO"), QString::fromUtf8(kOBSERVACOES[i]));
  d.por(QStringLiteral("VALOR"), P.CUSTOs.value(i));
  return d;
}

bool rMesmoVALOR(const QString& A, const QString& B) {
  return A.trimmed() == B.trimmed() || (rUTILisEMPTY(A) && rUTILisEMPTY(B));
}

// What identifies a row or is the user's own: never taken from the order in place.
bool rCampoDAconta(const QString& Campo) {
  for (const char* c :
       {"IdentificadorUNIVERSAL", "NumREGISTRO", "TIPO_DOCUMENTO", "PEDIDO", "Pago", "PAGAMENTO", "NUM_DESPESA"})
    if (rUTILigual(Campo, QString::fromLatin1(c))) return true;
  return false;
}

// The rows of each source, in the order read.
QHash<QString, QList<const Linha*>> rPorFONTE(const QList<Linha>& Linhas,
                                              const std::function<QStringList(const Linha&)>& Fontes) {
  QHash<QString, QList<const Linha*>> r;
  for (const Linha& l : Linhas)
    for (const QString& f : Fontes(l)) r[f] << &l;
  return r;
}

}  // namespace

bool rPagarPAGO(const QString& Pago, const QString& PAGAMENTO) {
  return Pago.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0 || !rDataVAZIA(PAGAMENTO);
}

bool rPagarMANTIDA(const LinhaLIDA& Linha) {
  return rPagarPAGO(Linha[QStringLiteral("Pago")], Linha[QStringLiteral("PAGAMENTO")]) ||
         std::llround(rUTILstrToFLOAT(Linha[QStringLiteral("NUM_DESPESA")])) != 0;
}

std::shared_ptr<const PedidoCARREGADO> rPedidoCARREGADO(const PedidoPAGAR& NaTELA) {
  const QString n = NaTELA.PEDIDO.trimmed();
  if (n.isEmpty() || n == u"0" || !fV1) return nullptr;
  const AcaoDADOS acao;
  const quint64 marca = rMarcaFALHAS();
  auto c = std::make_shared<PedidoCARREGADO>();
  c->Pedido = NaTELA;
  c->Pedido.FornecedoresREMOVIDOs.clear();
  c->Fornecedores = rLerLINHAS(kFORNECEDORES, {QStringLiteral("PEDIDO")}, {n});
  c->Operadores = rLerLINHAS(kOPERADORES, {QStringLiteral("PEDIDO")}, {n});
  if (rFalhouDESDE(marca)) return nullptr;
  return c;
}

bool rGerarPAGARpedido(const PedidoPAGAR& P, PagarMANTIDAS* Mantidas) {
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
  // The order as loaded, where the form gave it for this order.
  const PedidoCARREGADO* antes = P.CARREGADO && P.CARREGADO->Pedido.PEDIDO.trimmed() == n ? P.CARREGADO.get() : nullptr;

  // The kept rows, by source in the order read: each one stands for one source, and a
  // source that has none gets its row.
  QList<Linha> apagar;
  QHash<QString, QList<qsizetype>> mantidas;
  QSet<qsizetype> usadas;
  for (qsizetype i = 0; i < pagar.size(); ++i) {
    const Linha& l = pagar[i];
    const QString tipo = l[QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper();
    if (tipo != u"P" && tipo != u"O" && tipo != u"D" && tipo != u"C") continue;
    if (rPagarMANTIDA(l))
      mantidas[rFonteDA(l)] << i;
    else
      apagar << l;
  }
  // The kept row standing for the next row of a source, or none.
  const auto mantida = [&](const QString& Fonte) -> const Linha* {
    auto m = mantidas.find(Fonte);
    if (m == mantidas.end() || m->isEmpty()) return nullptr;
    const qsizetype i = m->takeFirst();
    usadas.insert(i);
    return &pagar[i];
  };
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
  // A kept row not paid takes from the order what this save changed of it (Antes: the
  // same source as loaded; none, nothing), and a kept supplier's row still gets what the
  // regeneration fills in where it is empty.
  const auto seguir = [&](const Linha& l, const ContaDERIVADA& Nova, const ContaDERIVADA* Antes,
                          const ArrayString& Vazios = {}) {
    ArrayString campos, valores;
    const bool paga = rPagarPAGO(l[QStringLiteral("Pago")], l[QStringLiteral("PAGAMENTO")]);
    if (!paga && Antes)
      for (const QString& c : Nova.Campos) {
        const QString v = Nova.Valores.value(c.toUpper());
        if (rCampoDAconta(c) || rMesmoVALOR(v, Antes->Valores.value(c.toUpper())) || rMesmoVALOR(v, l[c])) continue;
        campos << c;
        valores << v;
      }
    for (const QString& c : Vazios) {
      const QString v = Nova.Valores.value(c.toUpper());
      const bool posto =
          std::any_of(campos.cbegin(), campos.cend(), [&c](const QString& x) { return rUTILigual(x, c); });
      if (posto || !rUTILisEMPTY(l[c]) || rUTILisEMPTY(v)) continue;
      campos << c;
      valores << v;
    }
    if (campos.isEmpty()) return;
    fV2->rUpdate(l[kID], l[kNUM], kPAGAR, campos, valores);
    gravou();
  };
  TransacaoTABELAS t({kPAGAR, kFORNECEDORES});
  fV2->GravacaoOK = true;
  ok = t.Iniciada();

  // The rows not kept go.
  for (const Linha& l : std::as_const(apagar)) {
    if (!ok) break;
    ok = fV2->rDelete(kPAGAR, kPAGAR, {kID, kNUM}, {l[kID], l[kNUM]});
  }

  // Sub-rental, one row per supplier row: the row's missing due date and description
  // are completed on the row itself, and the copy takes them.
  const auto fontesFORNECEDOR = [](const Linha& f) { return QStringList{rFonteFORNECEDOR(f)}; };
  const QHash<QString, QList<const Linha*>> fornecedoresANTES =
      antes ? rPorFONTE(antes->Fornecedores, fontesFORNECEDOR) : QHash<QString, QList<const Linha*>>{};
  QHash<QString, qsizetype> vistos;
  for (const Linha& f : fornecedores) {
    if (!ok) break;
    ArrayString campos, valores;
    if (rDataVAZIA(f[QStringLiteral("VENCIMENTO")]) && !rDataVAZIA(P.RETORNO)) {
      campos << QStringLiteral("VENCIMENTO");
      valores << P.RETORNO;
    }
    bool existe = false;
    const QString produto = descricaoPRODUTO(f[QStringLiteral("GRUPO")], f[QStringLiteral("CODIGO")], existe);
    if (existe) {
      campos << QStringLiteral("DESCRICAO");
      valores << produto;
    }
    if (!campos.isEmpty()) {
      fV2->rUpdate(f[kID], f[kNUM], kFORNECEDORES, campos, valores);
      if (!gravou()) break;
    }
    const QString fonte = rFonteFORNECEDOR(f);
    const qsizetype k = vistos[fonte]++;
    const ContaDERIVADA nova = rContaFORNECEDOR(f, P, existe, produto);
    if (const Linha* m = mantida(fonte)) {
      const Linha* eraFONTE = fornecedoresANTES.value(fonte).value(k, nullptr);
      std::optional<ContaDERIVADA> era;
      if (eraFONTE) {
        bool existia = false;
        const QString d =
            descricaoPRODUTO((*eraFONTE)[QStringLiteral("GRUPO")], (*eraFONTE)[QStringLiteral("CODIGO")], existia);
        era = rContaFORNECEDOR(*eraFONTE, antes->Pedido, existia, d);
      }
      seguir(*m, nova, era ? &*era : nullptr,
             {QStringLiteral("VENCIMENTO"), QStringLiteral("DESCRICAO"), QStringLiteral("EMISSAO")});
      continue;
    }
    fV2->rInsert(kPAGAR, nova.Campos, nova.valores());
    if (!gravou()) break;
  }

  // A kept sub-rental row no supplier row stands for any more stays, completed where it
  // is empty; when its supplier row is one this save removed, the user hears that it
  // stays.
  for (qsizetype i = 0; i < pagar.size() && ok; ++i) {
    const Linha& l = pagar[i];
    if (usadas.contains(i) || l[QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper() != u"P" || !rPagarMANTIDA(l))
      continue;
    const QString num = l[QStringLiteral("NUM_FORNECEDOR")], grupo = l[QStringLiteral("GRUPO")],
                  codigo = l[QStringLiteral("CODIGO")];
    bool existe = false;
    const QString produto = descricaoPRODUTO(grupo, codigo, existe);
    seguir(l, rContaFORNECEDOR(l, P, existe, produto), nullptr,
           {QStringLiteral("VENCIMENTO"), QStringLiteral("DESCRICAO"), QStringLiteral("EMISSAO")});
    if (!ok) break;
    const bool removido =
        std::any_of(P.FornecedoresREMOVIDOs.cbegin(), P.FornecedoresREMOVIDOs.cend(), [&](const ArrayString& f) {
          return std::llround(rUTILstrToFLOAT(f.value(0))) == std::llround(rUTILstrToFLOAT(num)) &&
                 rUTILigual(f.value(1), grupo) && rUTILigual(f.value(2), codigo);
        });
    if (!removido || !Mantidas) continue;
    QString linha =
        QStringLiteral("FORNECEDOR  %1 ( %2 )  ITEM  %3 / %4  VALOR  %5")
            .arg(QString::number(std::llround(rUTILstrToFLOAT(num))), l[QStringLiteral("RAZ_SOCIAL")].trimmed(),
                 grupo.trimmed(), codigo.trimmed(), rUTILvalorMASK(rUTILstrToFLOAT(l[QStringLiteral("VALOR")])));
    if (rPagarPAGO(l[QStringLiteral("Pago")], l[QStringLiteral("PAGAMENTO")])) {
      Mantidas->Pagas << linha;
    } else {
      linha += QStringLiteral("  DESPESA  Nº  ") +
               QString::number(std::llround(rUTILstrToFLOAT(l[QStringLiteral("NUM_DESPESA")])));
      Mantidas->Numeradas << linha;
    }
  }

  // The operators' fees and expenses.
  const auto fontesOPERADOR = [](const Linha& o) {
    QStringList r;
    for (const QString& tipo : {QStringLiteral("O"), QStringLiteral("D")})
      r << rFonte(tipo, o[kID], {o[QStringLiteral("NOME_DO_FUNCIONARIO")]});
    return r;
  };
  const QHash<QString, QList<const Linha*>> operadoresANTES =
      antes ? rPorFONTE(antes->Operadores, fontesOPERADOR) : QHash<QString, QList<const Linha*>>{};
  for (const Linha& o : operadores) {
    if (!ok) break;
    const QString despesas = o[QStringLiteral("DESPESAs")];
    for (const QString& tipo : {QStringLiteral("O"), QStringLiteral("D")}) {
      if (tipo == u"D" && rUTILisEMPTY(despesas)) continue;
      const QString fonte = rFonte(tipo, o[kID], {o[QStringLiteral("NOME_DO_FUNCIONARIO")]});
      const qsizetype k = vistos[fonte]++;
      const ContaDERIVADA nova = rContaOPERADOR(o, tipo, P);
      if (const Linha* m = mantida(fonte)) {
        const Linha* eraFONTE = operadoresANTES.value(fonte).value(k, nullptr);
        std::optional<ContaDERIVADA> era;
        if (eraFONTE) era = rContaOPERADOR(*eraFONTE, tipo, antes->Pedido);
        seguir(*m, nova, era ? &*era : nullptr);
        if (!ok) break;
        continue;
      }
      fV2->rInsert(kPAGAR, nova.Campos, nova.valores());
      if (!gravou()) break;
    }
  }

  // The order's costs: all four rows as soon as one entry is filled.
  const auto clienteDO = [](const QString& Cliente, QString& Cnpj, QString& Filial) {
    if (rUTILisEMPTY(Cliente)) return;
    const QList<Linha> l = rLerLINHAS(QStringLiteral("fCliente"), {QStringLiteral("NUM_CLIENTE")}, {Cliente.trimmed()});
    if (l.isEmpty()) return;
    Cnpj = l.first()[QStringLiteral("CGC_CPF")];
    Filial = l.first()[QStringLiteral("FILIAL")];
  };
  bool custos = false;
  for (const QString& c : P.CUSTOs) custos = custos || !rUTILisEMPTY(c);
  if (ok && custos) {
    QString cnpj, filial, cnpjANTES, filialANTES;
    clienteDO(P.NUM_CLIENTE, cnpj, filial);
    if (antes) clienteDO(antes->Pedido.NUM_CLIENTE, cnpjANTES, filialANTES);
    for (qsizetype i = 0; i < 4 && ok; ++i) {
      const ContaDERIVADA nova = rContaCUSTO(i, P, cnpj, filial);
      if (const Linha* m = mantida(rFonte(QStringLiteral("C"), QString(), {QString::fromUtf8(kOBSERVACOES[i])}))) {
        std::optional<ContaDERIVADA> era;
        if (antes) era = rContaCUSTO(i, antes->Pedido, cnpjANTES, filialANTES);
        seguir(*m, nova, era ? &*era : nullptr);
        continue;
      }
      QString id;
      rUTILnovoGUID(id);
      fV2->rInsert(kPAGAR, ArrayString{kID} + nova.Campos, ArrayString{id} + nova.valores());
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

void rAvisarPAGASmantidas(const PagarMANTIDAS& Mantidas) {
  QStringList partes;
  if (!Mantidas.Pagas.isEmpty())
    partes
        << QStringLiteral(
               "AS  CONTAS  A  PAGAR  JÁ  PAGAS  DOS  FORNECEDORES  REMOVIDOS  DO  PEDIDO  FICAM  COMO  ESTÃO ..\n") +
               Mantidas.Pagas.join(u'\n');
  if (!Mantidas.Numeradas.isEmpty())
    partes << QStringLiteral(
                  "AS  CONTAS  A  PAGAR  JÁ  LANÇADAS  EM  CONTAS  A  PAGAR ( COM  Nº  DA  DESPESA )  DOS  "
                  "FORNECEDORES  REMOVIDOS  DO  PEDIDO  FICAM  COMO  ESTÃO ..\n") +
                  Mantidas.Numeradas.join(u'\n');
  if (!partes.isEmpty()) rMenBIGaviso(partes.join(QStringLiteral("\n\n")));
}
