/*
 * Recalculates a stored order from its own rows: items first, then discount and surcharge, tax,
 * instalments and, last, the order row. The helpers run a grid's calculation lines over a stored
 * row, check its percentages and word the refusals. rRefazerTOTAISpedido reads its three tables
 * before it writes, but a refusal over the instalments can come after item rows were written, so
 * the caller has to drop its write scope when false comes back. All writes report through
 * fV2->GravacaoOK.
 */
#include "business/documentos/totaispedido.h"

#include "app/fv1.h"
#include "business/documentos/linhaslidas.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "business/grades/tdigitensnew.h"
#include "business/grades/tdigreceberpagar.h"
#include "core/catalogo/catalogo.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerodigitado.h"
#include "core/numeros/numerogravado.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/fv2.h"
#include "entry/grade/tsg.h"

#include <QHash>

namespace {

const QString kID = QStringLiteral("IdentificadorUNIVERSAL");
const QString kNUM = QStringLiteral("NumREGISTRO");

double numero(const LinhaLIDA& Linha, const char* Campo) { return rUTILstrToFLOAT(Linha[QString::fromLatin1(Campo)]); }
// Equality to the cent: 10.001 and 10.004 both round to 1000 and match, 10.00 and 10.01 do not.
// Rounding noise thus causes neither a write nor a refusal.
bool igual(double A, double B) { return qRound64(A * 100) == qRound64(B * 100); }

// The calculation lines and the columns of a form's grid, from its settings.
struct CalculoGRADE {
  QStringList Linhas, Colunas;
  explicit CalculoGRADE(const PropriedadesCONTROLE& Propriedades) {
    for (const auto& p : Propriedades) {
      if (p.first == QLatin1String("CamposCALCULADOS")) Linhas = p.second.toStringList();
      if (p.first == QLatin1String("InfoDIGITEcols")) Colunas = p.second.toStringList();
    }
  }
  // The row's values by field, with the results of the lines.
  QHash<QString, double> operator()(const LinhaLIDA& Linha, const QHash<QString, double>& Outros = {}) const {
    // Stored fields go in under upper-case names, so results are looked up in upper case too.
    // Outros goes in afterwards and replaces a stored value of the same name; its keys are taken
    // as given, so the caller must pass them in upper case.
    QHash<QString, double> v;
    for (const QString& c : Linha.Campos) v.insert(c.toUpper(), rUTILstrToFLOAT(Linha[c]));
    for (auto i = Outros.cbegin(); i != Outros.cend(); ++i) v.insert(i.key(), i.value());
    TSG::rCamposCALCULADOS(Linhas, Colunas, v);
    return v;
  }
};

// A row of the instalments' grid is an instalment when it has days or a due date.
bool ehPARCELA(const LinhaLIDA& Linha) {
  return !rUTILisEMPTY(Linha[QStringLiteral("VENCIMENTO")]) || numero(Linha, "DIAS") != 0;
}

// A percentage the calculation of a stored row would use, outside 0..100 (the forms
// refuse one where it is typed; an older record may hold one): the refusal naming the
// field, where it is and the order; empty while it is within. Ignored are the
// document's own below zero, which give no discount or surcharge at all.
QString percentualFORA(const LinhaLIDA& Linha, const QString& Campo, const QString& Rotulo, const QString& Onde,
                       const QString& Pedido, bool NegativoSEMefeito = false) {
  const QString texto = Linha[Campo];
  if (rUTILisEMPTY(texto)) return {};
  const double v = rUTILstrToFLOAT(texto);
  // With NegativoSEMefeito a -5 passes and 150 is still refused; without it both are refused.
  if (rUTILpercentualVALIDO(v) || (NegativoSEMefeito && v < 0)) return {};
  return QStringLiteral("O  VALOR  ") + rUTILvalorMASK(v).trimmed() + QStringLiteral("  DE  ") + Rotulo +
         (Onde.isEmpty() ? QString() : QStringLiteral(" ( ") + Onde + QStringLiteral(" )")) +
         QStringLiteral("  DO  PEDIDO  ") + Pedido + QStringLiteral("  ") + MotivoPERCENTUAL +
         QStringLiteral(
             " ..  O  TOTAL  NÃO  PODE  SER  CALCULADO  COM  ELE ..  CORRIJA  O  VALOR  NA  GERENCIA  DE  "
             "PEDIDOS");
}
// The caption of a field among a grid's column definitions (the field itself when none).
QString rotuloDA(const QStringList& Colunas, const QString& Campo) {
  // A definition is split at semicolons, caption first and field second: "Desconto %;DescontoP"
  // gives "Desconto %" for DescontoP, in whatever case the field is written.
  for (const QString& c : Colunas)
    if (c.section(u';', 1, 1).trimmed().compare(Campo, Qt::CaseInsensitive) == 0)
      return c.section(u';', 0, 0).trimmed();
  return Campo;
}

QString recusa(const QString& Pedido, const QString& Motivo, double Antes, double Depois) {
  // The four texts are filled in by a single arg call, so a percent sign with a digit inside
  // Motivo is not taken for another place to fill.
  return QStringLiteral(
             "O  TOTAL  DO  PEDIDO  %1  MUDA  DE  %2  PARA  %3  E  %4 ..  ALTERE  OS  ITENS  DESTE  PEDIDO  "
             "NA  GERENCIA  DE  PEDIDOS")
      .arg(Pedido, rUTILvalorMASK(Antes).trimmed(), rUTILvalorMASK(Depois).trimmed(), Motivo);
}

}  // namespace

bool rRefazerTOTAISpedido(const QString& Pedido, const QSet<QString>& NaoMOSTRADOs) {
  const QString n = Pedido.trimmed();
  // Without an order number or the data objects nothing is calculated, and the true lets the save
  // go on.
  if (n.isEmpty() || !fV1 || !fV2) return true;
  // The mark is taken before the three reads, so a failure in any of them is noticed. Items that
  // could not be read would otherwise look like an order worth nothing.
  const quint64 marca = rMarcaFALHAS();
  const QList<LinhaLIDA> pedidos = rLerLINHAS(QStringLiteral("fPedi"), {QStringLiteral("PEDIDO")}, {n});
  const QList<LinhaLIDA> itens = rLerLINHAS(QStringLiteral("fIPedi"), {QStringLiteral("PEDIDO")}, {n});
  const QList<LinhaLIDA> receber = rLerLINHAS(QStringLiteral("fReceber"), {QStringLiteral("PEDIDO")}, {n});
  if (rFalhouDESDE(marca)) {
    const QString motivo = rMotivoDAultimaFALHA().trimmed();
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  ITENS  E  AS  PARCELAS  DO  PEDIDO  ") + n +
                 (motivo.isEmpty() ? QString() : QStringLiteral(" ..  ") + motivo.left(300)));
    return false;
  }
  if (pedidos.isEmpty()) return true;
  const LinhaLIDA& pedido = pedidos.first();
  // Cleared of any earlier failure, so that the tests below speak of this run's writes.
  fV2->GravacaoOK = true;

  // Each item the form shows, by the priced grid's calculation; those it could not show
  // count as stored.
  const CalculoGRADE item(TfrmPedidoGERAL::rConfiguracaoITENs());
  // A percentage out of range enters no total: the change is refused, naming it.
  const auto recusar = [](const QString& Aviso) {
    rMenBIGaviso(Aviso);
    return false;
  };
  // A pass of its own, ahead of the first write: a bad percentage in the last item is found before
  // any item is changed. The line number told to the user is the position among all the rows read,
  // counting those not shown.
  for (qsizetype k = 0; k < itens.size(); ++k) {
    const LinhaLIDA& i = itens[k];
    if (NaoMOSTRADOs.contains(i[kNUM].trimmed())) continue;
    const QString fora = percentualFORA(
        i, QStringLiteral("DescontoP"), rotuloDA(item.Colunas, QStringLiteral("DescontoP")),
        QStringLiteral("ITEM  ") + i[QStringLiteral("GRUPO")].trimmed() + QStringLiteral(" / ") +
            i[QStringLiteral("CODIGO")].trimmed() + QStringLiteral(",  LINHA  ") + QString::number(k + 1),
        n);
    if (!fora.isEmpty()) return recusar(fora);
  }
  for (const auto& [campo, rotulo] : {std::pair{"DescontoP", "Desconto %"}, std::pair{"AcrescimoP", "Acrescimo %"}}) {
    const QString fora =
        percentualFORA(pedido, QString::fromLatin1(campo), QString::fromLatin1(rotulo), QString(), n, true);
    if (!fora.isEmpty()) return recusar(fora);
  }
  double itensTOTAL = 0;
  for (const LinhaLIDA& i : itens) {
    double total = numero(i, "TOTAL_DO_ITEM");
    if (!NaoMOSTRADOs.contains(i[kNUM].trimmed())) {
      const QHash<QString, double> v = item(i);
      const double semDESCONTO = v.value(QStringLiteral("VALOR_SEM_DESCONTO"));
      total = v.value(QStringLiteral("TOTAL_DO_ITEM"));
      // Only a row that differs by a cent is written, while the sum below takes the recalculated
      // value whether or not the row was.
      if (!igual(semDESCONTO, numero(i, "VALOR_SEM_DESCONTO")) || !igual(total, numero(i, "TOTAL_DO_ITEM"))) {
        fV2->rUpdate(i[kID], i[kNUM], QStringLiteral("fIPedi"),
                     ArrayString{QStringLiteral("Valor_sem_DESCONTO"), QStringLiteral("TOTAL_DO_ITEM")},
                     ArrayString{rUTILtextoREAL(semDESCONTO), rUTILtextoREAL(total)});
        if (!fV2->GravacaoOK) return false;
      }
    }
    itensTOTAL += total;
  }

  // The order's total, its discount and surcharge as the management form works them out.
  const auto informado = [&pedido](const char* Campo) {
    return TDigITENsNEW::ValorDOCUMENTO{true, numero(pedido, Campo)};
  };
  // Discount and surcharge are both worked from the items' sum, so neither depends on the result
  // of the other.
  const TDigITENsNEW::ParteDOCUMENTO desconto =
      TDigITENsNEW::rParteDOCUMENTO(itensTOTAL, informado("DESCONTO"), informado("DescontoP"));
  const TDigITENsNEW::ParteDOCUMENTO acrescimo =
      TDigITENsNEW::rParteDOCUMENTO(itensTOTAL, informado("Acrescimo"), informado("AcrescimoP"));
  const double total = TDigITENsNEW::rTotalDOCUMENTO(itensTOTAL, desconto, acrescimo, 0);
  const double antes = numero(pedido, "VALOR_TOTAL");
  // With the same total to the cent, the instalments and the order row are left alone; item rows
  // already updated above stay updated.
  if (igual(total, antes)) return true;

  // The tax and the grand total, before and after.
  const bool comALIQUOTA = !rUTILisEMPTY(pedido[QStringLiteral("ALIQ_ISS")]);
  const double aliquota = numero(pedido, "ALIQ_ISS");
  // The old grand total serves only to rebuild the split the stored instalments should have come
  // from.
  const TDigRECEBERpagar::ImpostoGERAL impostoANTES = TDigRECEBERpagar::rImpostoGERAL(antes, antes, aliquota);
  const TDigRECEBERpagar::ImpostoGERAL imposto = TDigRECEBERpagar::rImpostoGERAL(total, total, aliquota);

  // The instalments, split again over the same days and terms.
  QList<const LinhaLIDA*> parcelas;
  ArrayString dias;
  QString prazo = pedido[QStringLiteral("PRAZO_DE_PAGAMENTO")];
  for (const LinhaLIDA& r : receber)
    if (ehPARCELA(r)) {
      // These point into receber, which must stay unchanged while they are used. Days are added in
      // step, so index k means the same instalment in parcelas, in dias and in both splits.
      parcelas << &r;
      dias << r[QStringLiteral("DIAS")];
      // The order's own term comes first; when it is empty, the first instalment that has one
      // supplies it.
      if (rUTILisEMPTY(prazo)) prazo = r[QStringLiteral("PRAZO_DE_PAGAMENTO")];
    }
  if (!parcelas.isEmpty()) {
    // simplified() reduces runs of blanks to one, so a term written with two spaces between the
    // words is recognised too.
    const bool aVISTA = prazo.simplified().startsWith(QStringLiteral("A VISTA"), Qt::CaseInsensitive);
    // The same days and term are split twice: eram is what the old total gives, valores what the
    // new one gives.
    const ArrayReal eram = TDigRECEBERpagar::rValoresPARCELAs(antes, impostoANTES.Geral, dias, aVISTA, 2);
    const ArrayReal valores = TDigRECEBERpagar::rValoresPARCELAs(total, imposto.Geral, dias, aVISTA, 2);
    // Values the user typed follow the total only while they are the split of the total
    // they were made from.
    bool seguem = true;
    // If the old total splits into 100, 100 and 100, typed values equal to those still follow,
    // while 150, 50 and 100 stop the change. Without the "S" the stored values are not compared.
    if (pedido[QStringLiteral("DigitarVALORes")].trimmed().toUpper() == QLatin1String("S"))
      for (qsizetype k = 0; k < eram.size() && k < parcelas.size(); ++k)
        seguem = seguem && igual(numero(*parcelas[k], "VALOR"), eram[k]);
    if (!seguem) {
      rMenBIGaviso(recusa(n, QStringLiteral("AS  PARCELAS  TÊM  VALORES  DIGITADOS"), antes, total));
      return false;
    }
    // A received instalment blocks the change only if its value would move by a cent or more. All
    // are tested before the first instalment is written.
    for (qsizetype k = 0; k < valores.size() && k < parcelas.size(); ++k)
      if (!rUTILisEMPTY((*parcelas[k])[QStringLiteral("RECEBIMENTO")]) &&
          !igual(numero(*parcelas[k], "VALOR"), valores[k])) {
        rMenBIGaviso(recusa(n,
                            QStringLiteral("A  PARCELA  ") + (*parcelas[k])[QStringLiteral("PARCELA")].trimmed() +
                                QStringLiteral("  JÁ  FOI  RECEBIDA"),
                            antes, total));
        return false;
      }
    const CalculoGRADE parcela(TfrmPedidoGERAL::rConfiguracaoPARCELAs());
    // Fees are also checked for every instalment before any is written, and here a negative one is
    // refused as well.
    for (const LinhaLIDA* r : std::as_const(parcelas)) {
      const QString fora =
          percentualFORA(*r, QStringLiteral("TAXAs"), rotuloDA(parcela.Colunas, QStringLiteral("TAXAs")),
                         QStringLiteral("PARCELA  ") + (*r)[QStringLiteral("PARCELA")].trimmed(), n);
      if (!fora.isEmpty()) return recusar(fora);
    }
    for (qsizetype k = 0; k < parcelas.size(); ++k) {
      const LinhaLIDA& r = *parcelas[k];
      ArrayString campos, conteudos;
      // An instalment beyond the end of the split keeps its value, but can still receive the new
      // grand total below.
      if (k < valores.size()) {
        // The new value replaces the stored one before the grid's lines run, so the fee loss is
        // worked out on what the instalment will be worth.
        const QHash<QString, double> v = parcela(r, {{QStringLiteral("VALOR"), valores[k]}});
        campos << QStringLiteral("VALOR");
        conteudos << rUTILtextoREAL(valores[k]);
        if (rUTILcampoEXISTE(QStringLiteral("fReceber"), QStringLiteral("PerdaTAXAs"))) {
          campos << QStringLiteral("PerdaTAXAs");
          conteudos << rUTILtextoREAL(v.value(QStringLiteral("PERDATAXAS")));
        }
      }
      // Each instalment row carries the grand total of the whole order, not its own share.
      if (rUTILcampoEXISTE(QStringLiteral("fReceber"), QStringLiteral("TOTAL_DA_NOTA"))) {
        campos << QStringLiteral("TOTAL_DA_NOTA");
        conteudos << rUTILtextoREAL(imposto.Geral);
      }
      if (campos.isEmpty()) continue;
      fV2->rUpdate(r[kID], r[kNUM], QStringLiteral("fReceber"), campos, conteudos);
      if (!fV2->GravacaoOK) return false;
    }
  }

  // The order's own totals.
  ArrayString campos{QStringLiteral("VALOR_TOTAL")}, conteudos{rUTILtextoREAL(total)};
  // Adds a field and its value together, or neither when the table lacks the field, so the two
  // lists stay aligned for the update.
  const auto por = [&](const char* Campo, const QString& Valor) {
    if (!rUTILcampoEXISTE(QStringLiteral("fPedi"), QString::fromLatin1(Campo))) return;
    campos << QString::fromLatin1(Campo);
    conteudos << Valor;
  };
  por("TOTAL_DOS_PRODUTOS", rUTILtextoREAL(total));
  // An amount that comes from a percentage moves with the items' sum and is stored again: 10 % is
  // 20 on 200 and 30 on 300. One given as an amount stays as it is.
  if (desconto.DoPERCENTUAL) por("DESCONTO", rUTILtextoREAL(desconto.Entrada));
  if (acrescimo.DoPERCENTUAL) por("Acrescimo", rUTILtextoREAL(acrescimo.Entrada));
  if (comALIQUOTA) por("TOTAL_DO_ISS", rUTILtextoREAL(imposto.Imposto));
  por("TOTAL_DA_NOTA", rUTILtextoREAL(imposto.Geral));
  // Written last, once every refusal has been passed; its outcome is the outcome of the whole
  // calculation.
  fV2->rUpdate(pedido[kID], pedido[kNUM], QStringLiteral("fPedi"), campos, conteudos);
  return fV2->GravacaoOK;
}
