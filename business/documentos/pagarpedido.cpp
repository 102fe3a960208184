#include "business/documentos/pagarpedido.h"

#include "app/dependentes.h"
#include "app/fv1.h"
#include "business/documentos/linhaslidas.h"
#include "core/catalogo/catalogo.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerogravado.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/conexoes.h"
#include "data/fv2.h"
#include "data/tqs.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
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
  for (const char* c : {"IdentificadorUNIVERSAL", "NumREGISTRO", "IdentificadorORIGEM", "TIPO_DOCUMENTO", "PEDIDO",
                        "Pago", "PAGAMENTO", "NUM_DESPESA"})
    if (rUTILigual(Campo, QString::fromLatin1(c))) return true;
  return false;
}

QString rNumeroTEXTO(const QString& Numero) { return QString::number(std::llround(rUTILstrToFLOAT(Numero))); }

// One source of a payable: its kind, the row of the supplier or operator (or the cost's
// entry) it is, what its row is given as its origin, and what a row made before the
// origin was written is matched by.
struct FonteCONTA {
  QString Tipo;
  qsizetype Indice = 0;
  QString Origem, Anterior;
};

const char* const kCUSTOs[] = {"CustoALIMENTACAO", "CustoMONTADOREs", "CustoTRANSPORTE", "CustoEXTRA"};

bool rComCUSTOs(const ArrayString& Custos) {
  for (const QString& c : Custos)
    if (!rUTILisEMPTY(c)) return true;
  return false;
}

// The sources of an order's payables, in the order their rows are written.
QList<FonteCONTA> rFontesDOpedido(const QList<Linha>& Fornecedores, const QList<Linha>& Operadores,
                                  const ArrayString& Custos) {
  QList<FonteCONTA> r;
  QHash<QString, int> vezes;
  const auto origem = [&vezes](const QString& Base) {
    const int k = vezes[Base]++;
    return k == 0 ? Base : Base + u'|' + QString::number(k + 1);
  };
  for (qsizetype i = 0; i < Fornecedores.size(); ++i) {
    const Linha& f = Fornecedores[i];
    r << FonteCONTA{QStringLiteral("P"), i,
                    origem(QStringLiteral("P|") + rNumeroTEXTO(f[QStringLiteral("NUM_FORNECEDOR")]) + u'|' +
                           rUTILmaiusculo(f[QStringLiteral("GRUPO")].trimmed()) + u'|' +
                           rUTILmaiusculo(f[QStringLiteral("CODIGO")].trimmed())),
                    rFonteFORNECEDOR(f)};
  }
  for (qsizetype i = 0; i < Operadores.size(); ++i) {
    const Linha& o = Operadores[i];
    const QString nome = o[QStringLiteral("NOME_DO_FUNCIONARIO")];
    const QString numero = rNumeroTEXTO(o[QStringLiteral("NUM_FUNCIONARIO")]);
    const QString quem = numero != u"0" ? numero : rUTILmaiusculo(nome.trimmed());
    for (const QString& tipo : {QStringLiteral("O"), QStringLiteral("D")}) {
      if (tipo == u"D" && rUTILisEMPTY(o[QStringLiteral("DESPESAs")])) continue;
      r << FonteCONTA{tipo, i, origem(tipo + u'|' + quem), rFonte(tipo, o[kID], {nome})};
    }
  }
  if (rComCUSTOs(Custos))
    for (qsizetype i = 0; i < 4; ++i)
      r << FonteCONTA{QStringLiteral("C"), i, QStringLiteral("C|") + rUTILmaiusculo(QString::fromLatin1(kCUSTOs[i])),
                      rFonte(QStringLiteral("C"), QString(), {QString::fromUtf8(kOBSERVACOES[i])})};
  return r;
}

// What a kept row is called in the line the user reads of it.
QString rLinhaMANTIDA(const Linha& l) {
  const QString tipo = l[QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper();
  const QString valor = QStringLiteral("  VALOR  ") + rUTILvalorMASK(rUTILstrToFLOAT(l[QStringLiteral("VALOR")]));
  if (tipo == u"P")
    return QStringLiteral("FORNECEDOR  %1 ( %2 )  ITEM  %3 / %4")
               .arg(rNumeroTEXTO(l[QStringLiteral("NUM_FORNECEDOR")]), l[QStringLiteral("RAZ_SOCIAL")].trimmed(),
                    l[QStringLiteral("GRUPO")].trimmed(), l[QStringLiteral("CODIGO")].trimmed()) +
           valor;
  if (tipo == u"C") {
    const QString origem = l[kORIGEMpagar].section(u'|', 1);
    QString nome = l[QStringLiteral("OBSERVACAO")].trimmed();
    for (qsizetype i = 0; i < 4; ++i)
      if (rUTILigual(origem, QString::fromLatin1(kCUSTOs[i]))) nome = QString::fromUtf8(kOBSERVACOES[i]);
    return rUTILmaiusculo(nome) + valor;
  }
  return QStringLiteral("OPERADOR  %1 ( %2 )")
             .arg(l[QStringLiteral("RAZ_SOCIAL")].trimmed(),
                  tipo == u"D" ? QStringLiteral("DESPESAS") : QStringLiteral("HONORÁRIO")) +
         valor;
}

const PendenteTABELA& rPendentePAGAR() {
  static const PendenteTABELA vazio;
  const PendenteTABELA* p = rPendenteDE(TipoREGISTRO::Pedido, kPAGAR);
  return p ? *p : vazio;
}

// The marks of what a generation writes in the columns the user may type.
NotasGRAVADAS rMarcasDA(const ContaDERIVADA& Conta) {
  const PendenteTABELA& p = rPendentePAGAR();
  NotasGRAVADAS m;
  for (const QString& c : p.Notas) {
    const auto v = Conta.Valores.constFind(c.toUpper());
    if (v != Conta.Valores.cend()) m.insert(c.toUpper(), rMarcaNOTA(p, c, *v));
  }
  return m;
}

// For a row made before the generation recorded what it wrote: the columns its kind's
// generation writes taken as written, the others as typed.
NotasGRAVADAS rMarcasCOMOgravadas(const Linha& l, const PedidoPAGAR& P) {
  const QString tipo = l[QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper();
  Linha fonte;
  if (tipo == u"P") rUTILcamposTABELA(fonte.Campos, kFORNECEDORES);
  const ContaDERIVADA d = tipo == u"P"   ? rContaFORNECEDOR(fonte, P, false, QString())
                          : tipo == u"C" ? rContaCUSTO(0, P, QString(), QString())
                                         : rContaOPERADOR(fonte, tipo, P);
  const PendenteTABELA& p = rPendentePAGAR();
  NotasGRAVADAS m;
  for (const QString& c : p.Notas)
    if (d.Valores.contains(c.toUpper())) m.insert(c.toUpper(), rMarcaNOTA(p, c, l[c]));
  // A cost's note is one of the four names, or the user's.
  if (tipo == u"C") {
    const QString nota = rMarcaNOTA(p, QStringLiteral("OBSERVACAO"), l[QStringLiteral("OBSERVACAO")]);
    if (std::none_of(std::cbegin(kOBSERVACOES), std::cend(kOBSERVACOES), [&](const char* o) {
          return rMarcaNOTA(p, QStringLiteral("OBSERVACAO"), QString::fromUtf8(o)) == nota;
        }))
      m.remove(QStringLiteral("OBSERVACAO"));
  }
  return m;
}

// A value of a typed column as the user reads it.
QString rValorLIDO(const QString& Campo, const QString& Valor) {
  if (rUTILigual(Campo, QStringLiteral("VALOR"))) return rUTILvalorMASK(rUTILstrToFLOAT(Valor));
  return Valor.trimmed().isEmpty() ? QStringLiteral("( vazio )") : Valor.trimmed();
}

}  // namespace

const QString kORIGEMpagar = QStringLiteral("IdentificadorORIGEM");
const QString kNOTASpagar = QStringLiteral("NotasORIGEM");

bool rPagarPAGO(const QString& Pago, const QString& PAGAMENTO) {
  return Pago.trimmed().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0 || !rDataVAZIA(PAGAMENTO);
}

QString rPagarTRABALHO(const LinhaLIDA& Linha) {
  const PendenteTABELA& pagar = rPendentePAGAR();
  return pagar.Tabela.isEmpty() ? QStringLiteral("NÃO  DECLARADA") : rTrabalhoDAlinha(pagar, Linha.Valores);
}

bool rPagarMANTIDA(const LinhaLIDA& Linha) { return !rPagarTRABALHO(Linha).isEmpty(); }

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

  // Each source's row: the one given its origin, else, among the rows made before there
  // was one, the next one its kind and what it holds name.
  const QList<FonteCONTA> fontes = rFontesDOpedido(fornecedores, operadores, P.CUSTOs);
  QHash<QString, qsizetype> porORIGEM;
  QHash<QString, QList<qsizetype>> semORIGEM;
  QList<qsizetype> geradas;
  for (qsizetype i = 0; i < pagar.size(); ++i) {
    const Linha& l = pagar[i];
    const QString tipo = l[QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper();
    if (tipo != u"P" && tipo != u"O" && tipo != u"D" && tipo != u"C") continue;
    geradas << i;
    const QString origem = l[kORIGEMpagar].trimmed();
    if (origem.isEmpty())
      semORIGEM[rFonteDA(l)] << i;
    else if (!porORIGEM.contains(origem))
      porORIGEM.insert(origem, i);
  }
  // What makes each of them the user's (nothing for most). A row holding no record of
  // what its generation wrote is judged here by the columns its kind's generation does not
  // write, and, where its source was loaded, below by the order as loaded.
  const PendenteTABELA& pendente = rPendentePAGAR();
  QList<QString> trabalho(pagar.size());
  for (const qsizetype i : std::as_const(geradas)) {
    trabalho[i] = rPagarTRABALHO(pagar[i]);
    if (!trabalho[i].isEmpty() || !rNotasGERADAS(pendente, pagar[i].Valores).isEmpty()) continue;
    const NotasGRAVADAS comoGRAVADAS = rMarcasCOMOgravadas(pagar[i], P);
    const ArrayString digitadas = rNotasDIGITADAS(pendente, pagar[i].Valores, &comoGRAVADAS);
    if (!digitadas.isEmpty())
      trabalho[i] = QStringLiteral("DIGITADA ( ") + rNomesDAsNOTAS(pendente, digitadas) + QStringLiteral(" )");
  }
  QList<qsizetype> linhaDA(fontes.size(), -1);
  QSet<qsizetype> usadas;
  for (qsizetype k = 0; k < fontes.size(); ++k) {
    const auto m = porORIGEM.constFind(fontes[k].Origem);
    if (m != porORIGEM.cend()) {
      linhaDA[k] = *m;
      usadas.insert(*m);
    }
  }
  for (qsizetype k = 0; k < fontes.size(); ++k) {
    if (linhaDA[k] >= 0) continue;
    auto m = semORIGEM.find(fontes[k].Anterior);
    if (m == semORIGEM.end() || m->isEmpty()) continue;
    linhaDA[k] = m->takeFirst();
    usadas.insert(linhaDA[k]);
  }
  // A cost's or an operator's row made before there was an origin, whose note or payee
  // the user typed over, names no source: where as many such rows of a kind are left as
  // sources of it, each is its source's, in the order both were made.
  for (const QString& tipo : {QStringLiteral("O"), QStringLiteral("D"), QStringLiteral("C")}) {
    QList<qsizetype> sobras, livres;
    for (const qsizetype i : std::as_const(geradas))
      if (!usadas.contains(i) && pagar[i][kORIGEMpagar].trimmed().isEmpty() &&
          pagar[i][QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper() == tipo)
        sobras << i;
    for (qsizetype k = 0; k < fontes.size(); ++k)
      if (linhaDA[k] < 0 && fontes[k].Tipo == tipo) livres << k;
    if (sobras.isEmpty() || sobras.size() != livres.size()) continue;
    for (qsizetype j = 0; j < livres.size(); ++j) {
      linhaDA[livres[j]] = sobras[j];
      usadas.insert(sobras[j]);
    }
  }
  // The sources the order held as it was loaded: a kept row of one of them that this save
  // no longer has is told, and a source's row takes what this save changed of it.
  const QList<FonteCONTA> fontesANTES =
      antes ? rFontesDOpedido(antes->Fornecedores, antes->Operadores, antes->Pedido.CUSTOs) : QList<FonteCONTA>{};
  QSet<QString> anterioresANTES;
  QHash<QString, const FonteCONTA*> fonteANTES;
  for (const FonteCONTA& f : fontesANTES) {
    fonteANTES.insert(f.Origem, &f);
    anterioresANTES.insert(f.Anterior);
  }

  const auto descricaoPRODUTO = [](const QString& g, const QString& c, bool& existe) {
    existe = false;
    if (rUTILisEMPTY(g) || rUTILisEMPTY(c)) return QString();
    const QList<Linha> l =
        rLerLINHAS(QStringLiteral("fProduto"), {QStringLiteral("GRUPO"), QStringLiteral("CODIGO")}, {g, c});
    existe = !l.isEmpty();
    return existe ? l.first()[QStringLiteral("DESCRICAO")] : QString();
  };
  const auto clienteDO = [](const QString& Cliente, QString& Cnpj, QString& Filial) {
    if (rUTILisEMPTY(Cliente)) return;
    const QList<Linha> l = rLerLINHAS(QStringLiteral("fCliente"), {QStringLiteral("NUM_CLIENTE")}, {Cliente.trimmed()});
    if (l.isEmpty()) return;
    Cnpj = l.first()[QStringLiteral("CGC_CPF")];
    Filial = l.first()[QStringLiteral("FILIAL")];
  };
  QString cnpj, filial, cnpjANTES, filialANTES;
  if (rComCUSTOs(P.CUSTOs)) {
    clienteDO(P.NUM_CLIENTE, cnpj, filial);
    if (antes) clienteDO(antes->Pedido.NUM_CLIENTE, cnpjANTES, filialANTES);
  }
  bool ok = true;
  const auto gravou = [&ok] {
    ok = ok && fV2->GravacaoOK;
    fV2->GravacaoOK = true;
    return ok;
  };
  // The columns a source's row takes: a row of the user's (Mantida) not paid takes from
  // the order what this save changed of it (Antes: the same source as loaded; none,
  // nothing); any other row not paid takes every column the order gives it. A column the
  // user typed is never written: where the order now gives it another value than the
  // generation last wrote, the user hears it stays. A supplier's row still gets what the
  // generation fills in where it is empty, and every row its origin and the record of
  // what the generation wrote. (Indice: the row among those read; SemFONTE: a kept row
  // whose source is gone, of which only what is empty is filled in.)
  const auto colunas = [&](qsizetype Indice, const ContaDERIVADA& Nova, const ContaDERIVADA* Antes,
                           const QString& Origem, ArrayString& Campos, ArrayString& Valores, const ArrayString& Vazios,
                           bool SemFONTE = false) {
    const Linha& l = pagar[Indice];
    const bool paga = SemFONTE || rPagarPAGO(l[QStringLiteral("Pago")], l[QStringLiteral("PAGAMENTO")]);
    const NotasGRAVADAS registradas = rNotasGERADAS(pendente, l.Valores);
    NotasGRAVADAS gravadas = registradas;
    if (gravadas.isEmpty()) gravadas = Antes ? rMarcasDA(*Antes) : rMarcasCOMOgravadas(l, P);
    const ArrayString digitadas = rNotasDIGITADAS(pendente, l.Valores, &gravadas);
    const auto digitada = [&digitadas](const QString& c) { return digitadas.contains(c, Qt::CaseInsensitive); };
    const bool mantida = !trabalho[Indice].isEmpty() || !digitadas.isEmpty();
    const auto por = [&](const QString& c, const QString& v) {
      const bool posto =
          std::any_of(Campos.cbegin(), Campos.cend(), [&c](const QString& x) { return rUTILigual(x, c); });
      if (posto) return;
      Campos << c;
      Valores << v;
    };
    if (!paga)
      for (const QString& c : Nova.Campos) {
        const QString v = Nova.Valores.value(c.toUpper());
        if (digitada(c)) {
          const QString marca = rMarcaNOTA(pendente, c, v);
          if (Mantidas && gravadas.value(c.toUpper(), marca) != marca && rMarcaNOTA(pendente, c, l[c]) != marca)
            Mantidas->Digitadas << rLinhaMANTIDA(l) + QStringLiteral(":  ") + rNomesDAsNOTAS(pendente, {c}) +
                                       QStringLiteral("  FICA  ") + rValorLIDO(c, l[c]) +
                                       QStringLiteral(" ( O  PEDIDO  DÁ  ") + rValorLIDO(c, v) + QStringLiteral(" )");
          continue;
        }
        if (rMesmoVALOR(v, l[c]) || rUTILigual(c, kNUM)) continue;
        if (mantida && (rCampoDAconta(c) || !Antes || rMesmoVALOR(v, Antes->Valores.value(c.toUpper())))) continue;
        por(c, v);
      }
    for (const QString& c : Vazios) {
      const QString v = Nova.Valores.value(c.toUpper());
      if (!rUTILisEMPTY(l[c]) || rUTILisEMPTY(v) || digitada(c)) continue;
      por(c, v);
    }
    if (l[kORIGEMpagar].trimmed() != Origem) por(kORIGEMpagar, Origem);
    // The record: what each column the generation gives holds now, but for a typed one,
    // what the order gives it now (so that a change is told once); a paid row's typed
    // columns keep their record.
    NotasGRAVADAS novas = SemFONTE ? registradas : NotasGRAVADAS{};
    for (const QString& c : pendente.Notas) {
      const QString C = c.toUpper();
      if (!Nova.Valores.contains(C)) continue;
      const qsizetype posto = rUTILindexOF(c, Campos);
      if (posto >= 0)
        novas.insert(C, rMarcaNOTA(pendente, c, Valores[posto]));
      else if (SemFONTE)
        continue;
      else if (digitada(c))
        novas.insert(C, paga && gravadas.contains(C) ? gravadas.value(C) : rMarcaNOTA(pendente, c, Nova.Valores[C]));
      else
        novas.insert(C, rMarcaNOTA(pendente, c, l[c]));
    }
    const QString registro = rTextoNOTASgeradas(pendente, novas);
    if (!(SemFONTE && registradas.isEmpty()) && l[kNOTASpagar].trimmed() != registro) por(kNOTASpagar, registro);
  };
  const auto escrever = [&](const Linha& l, const ArrayString& Campos, const ArrayString& Valores) {
    if (Campos.isEmpty()) return true;
    fV2->rUpdate(l[kID], l[kNUM], kPAGAR, Campos, Valores);
    return gravou();
  };
  const ArrayString vaziosFORNECEDOR{QStringLiteral("VENCIMENTO"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("EMISSAO")};
  TransacaoTABELAS t({kPAGAR, kFORNECEDORES});
  fV2->GravacaoOK = true;
  ok = t.Iniciada();

  // Rows no source stands for any more go, but the user's; those stay (a supplier's
  // completed where it is empty), and the user hears of the ones whose source the order
  // held as it was loaded.
  for (const qsizetype i : std::as_const(geradas)) {
    if (!ok) break;
    if (usadas.contains(i)) continue;
    const Linha& l = pagar[i];
    if (trabalho[i].isEmpty()) {
      ok = fV2->rDelete(kPAGAR, kPAGAR, {kID, kNUM}, {l[kID], l[kNUM]});
      continue;
    }
    const bool fornecedor = l[QStringLiteral("TIPO_DOCUMENTO")].trimmed().toUpper() == u"P";
    if (fornecedor) {
      bool existe = false;
      const QString produto = descricaoPRODUTO(l[QStringLiteral("GRUPO")], l[QStringLiteral("CODIGO")], existe);
      ArrayString campos, valores;
      colunas(i, rContaFORNECEDOR(l, P, existe, produto), nullptr, l[kORIGEMpagar].trimmed(), campos, valores,
              vaziosFORNECEDOR, true);
      if (!escrever(l, campos, valores)) break;
    }
    const QString origem = l[kORIGEMpagar].trimmed();
    bool removida = origem.isEmpty() ? anterioresANTES.contains(rFonteDA(l)) : fonteANTES.contains(origem);
    if (fornecedor)
      removida =
          removida ||
          std::any_of(P.FornecedoresREMOVIDOs.cbegin(), P.FornecedoresREMOVIDOs.cend(), [&](const ArrayString& f) {
            return rNumeroTEXTO(f.value(0)) == rNumeroTEXTO(l[QStringLiteral("NUM_FORNECEDOR")]) &&
                   rUTILigual(f.value(1), l[QStringLiteral("GRUPO")]) &&
                   rUTILigual(f.value(2), l[QStringLiteral("CODIGO")]);
          });
    if (!removida || !Mantidas) continue;
    QString linha = rLinhaMANTIDA(l);
    if (rPagarPAGO(l[QStringLiteral("Pago")], l[QStringLiteral("PAGAMENTO")])) {
      (fornecedor ? Mantidas->Pagas : Mantidas->OutrasPagas) << linha;
    } else if (const qint64 despesa = std::llround(rUTILstrToFLOAT(l[QStringLiteral("NUM_DESPESA")])); despesa != 0) {
      linha += QStringLiteral("  DESPESA  Nº  ") + QString::number(despesa);
      (fornecedor ? Mantidas->Numeradas : Mantidas->OutrasNumeradas) << linha;
    } else {
      linha += QStringLiteral("  ( ") + trabalho[i] + QStringLiteral(" )");
      (fornecedor ? Mantidas->Trabalhadas : Mantidas->OutrasTrabalhadas) << linha;
    }
  }

  // Each source's row, in place or new, in the order of the sources: a supplier row's
  // missing due date and description are completed on the row itself first, and its
  // payable takes them.
  for (qsizetype k = 0; k < fontes.size() && ok; ++k) {
    const FonteCONTA& fonte = fontes[k];
    const FonteCONTA* era = fonteANTES.value(fonte.Origem, nullptr);
    std::optional<ContaDERIVADA> nova, anterior;
    ArrayString vazios;
    if (fonte.Tipo == u"P") {
      const Linha& f = fornecedores[fonte.Indice];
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
      nova = rContaFORNECEDOR(f, P, existe, produto);
      if (era) {
        const Linha& e = antes->Fornecedores[era->Indice];
        bool existia = false;
        const QString d = descricaoPRODUTO(e[QStringLiteral("GRUPO")], e[QStringLiteral("CODIGO")], existia);
        anterior = rContaFORNECEDOR(e, antes->Pedido, existia, d);
      }
      vazios = vaziosFORNECEDOR;
    } else if (fonte.Tipo == u"C") {
      nova = rContaCUSTO(fonte.Indice, P, cnpj, filial);
      if (era) anterior = rContaCUSTO(fonte.Indice, antes->Pedido, cnpjANTES, filialANTES);
    } else {
      nova = rContaOPERADOR(operadores[fonte.Indice], fonte.Tipo, P);
      if (era) anterior = rContaOPERADOR(antes->Operadores[era->Indice], fonte.Tipo, antes->Pedido);
    }
    if (linhaDA[k] >= 0) {
      const Linha& l = pagar[linhaDA[k]];
      ArrayString campos, valores;
      colunas(linhaDA[k], *nova, anterior ? &*anterior : nullptr, fonte.Origem, campos, valores, vazios);
      if (!escrever(l, campos, valores)) break;
      continue;
    }
    ArrayString campos = nova->Campos, valores = nova->valores();
    if (fonte.Tipo == u"C") {
      QString id;
      rUTILnovoGUID(id);
      campos.prepend(kID);
      valores.prepend(id);
    }
    campos << kORIGEMpagar << kNOTASpagar;
    valores << fonte.Origem << rTextoNOTASgeradas(pendente, rMarcasDA(*nova));
    fV2->rInsert(kPAGAR, campos, valores);
    if (!gravou()) break;
  }

  ok = t.ConfirmarOUavisar(ok);
  fV2->GravacaoOK = true;
  if (!ok)
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  GERAR  AS  CONTAS  A  PAGAR  DO  PEDIDO  ") + n +
                 QStringLiteral(" .. AS  ANTERIORES  FORAM  MANTIDAS"));
  return ok;
}

void rAvisarPAGASmantidas(const PagarMANTIDAS& Mantidas) {
  const QString fornecedores = QStringLiteral("DOS  FORNECEDORES  REMOVIDOS  DO  PEDIDO");
  const QString outras = QStringLiteral("DOS  OPERADORES  E  CUSTOS  REMOVIDOS  DO  PEDIDO");
  const QString pagas = QStringLiteral("AS  CONTAS  A  PAGAR  JÁ  PAGAS  ");
  const QString numeradas =
      QStringLiteral("AS  CONTAS  A  PAGAR  JÁ  LANÇADAS  EM  CONTAS  A  PAGAR ( COM  Nº  DA  DESPESA )  ");
  const QString trabalhadas = QStringLiteral("AS  CONTAS  A  PAGAR  TRABALHADAS  EM  CONTAS  A  PAGAR  ");
  const QString ficam = QStringLiteral("  FICAM  COMO  ESTÃO ..\n");
  const std::pair<const QStringList*, QString> grupos[] = {
      {&Mantidas.Pagas, pagas + fornecedores + ficam},
      {&Mantidas.Numeradas, numeradas + fornecedores + ficam},
      {&Mantidas.Trabalhadas, trabalhadas + fornecedores + ficam},
      {&Mantidas.OutrasPagas, pagas + outras + ficam},
      {&Mantidas.OutrasNumeradas, numeradas + outras + ficam},
      {&Mantidas.OutrasTrabalhadas, trabalhadas + outras + ficam},
      {&Mantidas.Digitadas,
       QStringLiteral("O  QUE  FOI  DIGITADO  EM  CONTAS  A  PAGAR  FICA  COMO  ESTÁ,  ONDE  O  PEDIDO  DÁ  OUTRO  "
                      "VALOR ..\n")}};
  QStringList partes;
  for (const auto& [linhas, titulo] : grupos)
    if (!linhas->isEmpty()) partes << titulo + linhas->join(u'\n');
  if (!partes.isEmpty()) rMenBIGaviso(partes.join(QStringLiteral("\n\n")));
}
