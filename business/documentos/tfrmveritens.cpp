#include "business/documentos/tfrmveritens.h"

#include "app/fv1.h"
#include "business/comum/estado.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/passo.h"
#include "data/tqs.h"
#include "ui/caixas/boxes.h"

#include <QBoxLayout>
#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <algorithm>

QPointer<TfrmVerITENs>& frmVerITENs = NegociosESTADO.frmVerITENs;

namespace {

const QString kID = QStringLiteral("IdentificadorUNIVERSAL");
const QString kNUM = QStringLiteral("NumREGISTRO");

struct Registro {
  QString Id, Num, Grupo, Codigo, Pedido;
};

// The rows of a table by record number (the placeholder row left out).
QList<Registro> rLer(const QString& Tabela) {
  QList<Registro> r;
  if (!fV1) return r;
  TQs q;
  fV1->rQs(q, QStringLiteral("Select * From ") + Tabela + QStringLiteral(" Order BY NumREGISTRO"), ArrayString{});
  if (!q.rIsOpen()) return r;
  TDataSet* d = q.rDataSET();
  const auto campo = [&q, d](const char* Nome) {
    const QString n = QString::fromLatin1(Nome);
    return d && d->FindField(n) ? q.rAsString(n).trimmed() : QString();
  };
  for (q.rFirst(); q.rNotEOF(); q.rNext()) {
    Registro x{campo("IdentificadorUNIVERSAL"), campo("NumREGISTRO"), campo("GRUPO"), campo("CODIGO"), campo("PEDIDO")};
    if (x.Id != QLatin1String("AEBECEDEE")) r << x;
  }
  q.rClose();
  return r;
}

QString chave(const QString& Grupo, const QString& Codigo) { return Grupo.toUpper() + u'\x1f' + Codigo.toUpper(); }

}  // namespace

TfrmVerITENs::TfrmVerITENs(QWidget* Pai) : QWidget(Pai) {
  setObjectName(QStringLiteral("frmVerITENs"));
  setWindowTitle(QStringLiteral("Verifica  e/ou  corrigi  os  itens  das  tabelas"));
  auto* l = new QVBoxLayout(this);
  auto* opcoes = new QHBoxLayout;
  rbORCAMENTO = new QRadioButton(QStringLiteral("Orçamento"), this);
  rbORCAMENTO->setObjectName(QStringLiteral("rbORCAMENTO"));
  rbPEDIDO = new QRadioButton(QStringLiteral("Pedido"), this);
  rbPEDIDO->setObjectName(QStringLiteral("rbPEDIDO"));
  rbNOTA = new QRadioButton(QStringLiteral("Nota"), this);
  rbNOTA->setObjectName(QStringLiteral("rbNOTA"));
  rbPRODUTOs = new QRadioButton(QStringLiteral("Produtos"), this);
  rbPRODUTOs->setObjectName(QStringLiteral("rbPRODUTOs"));
  rbORCAMENTO->setChecked(true);
  for (QRadioButton* b : {rbORCAMENTO, rbPEDIDO, rbNOTA, rbPRODUTOs}) opcoes->addWidget(b);
  opcoes->addStretch();
  sbVER = new QPushButton(QStringLiteral("  Verificar .. corrigir"), this);
  sbVER->setObjectName(QStringLiteral("sbVER"));
  opcoes->addWidget(sbVER);
  l->addLayout(opcoes);
  mRESULT = new QPlainTextEdit(this);
  mRESULT->setObjectName(QStringLiteral("mRESULT"));
  mRESULT->setReadOnly(true);
  l->addWidget(mRESULT);
  connect(sbVER, &QPushButton::clicked, this, [this] { sbVERClick(); });
  resize(560, 420);
}

void TfrmVerITENs::sbVERClick() {
  mRESULT->clear();
  if (rbPEDIDO->isChecked())
    rVerPEDIDOs();
  else if (rbPRODUTOs->isChecked())
    rCorrigirPRODUTOs();
}

void TfrmVerITENs::rVerPEDIDOs() {
  const quint64 marca = rMarcaFALHAS();
  const QList<Registro> pedidos = rLer(QStringLiteral("fPedi"));
  const QList<Registro> itens = rLer(QStringLiteral("fIPedi"));
  if (rFalhouDESDE(marca)) {
    // Rows that could not be read would show as orders without items, or items without order.
    mRESULT->appendPlainText(QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  PEDIDOS .. ") +
                             rMotivoDAultimaFALHA().trimmed().left(300));
    return;
  }
  QSet<QString> comITENS, existentes;
  for (const Registro& i : itens) comITENS.insert(i.Pedido);
  for (const Registro& p : pedidos) existentes.insert(p.Pedido);
  mRESULT->appendPlainText(QStringLiteral("Pedido  sem  itens"));
  for (const Registro& p : pedidos)
    if (!comITENS.contains(p.Pedido)) mRESULT->appendPlainText(p.Pedido + QStringLiteral(" .. "));
  mRESULT->appendPlainText(QStringLiteral("Itens  sem  pedido"));
  for (const Registro& i : itens)
    if (!existentes.contains(i.Pedido)) mRESULT->appendPlainText(i.Pedido + QStringLiteral(" .. "));
}

void TfrmVerITENs::rCorrigirPRODUTOs() {
  if (!fV1 || !fV2) return;
  if (!rMenSmallSIMnao(QStringLiteral("LIGAR  OS  ITENS  FISCAIS  E  PREÇOS  AOS  SEUS  PRODUTOS  E  EXCLUIR  OS  "
                                      "PREÇOS  DE  PRODUTOS  INEXISTENTES ?")))
    return;
  // One action: a read of it that failed keeps its write scope from committing, and a
  // product list that could not be read never makes every price a price of no product.
  AcaoDADOS acao;
  const QList<Registro> produtos = rLer(QStringLiteral("fProduto"));
  if (acao.Falhou()) {
    mRESULT->appendPlainText(QStringLiteral("NÃO  FOI  POSSIVEL  LER  OS  PRODUTOS .. NADA  FOI  ALTERADO .. ") +
                             acao.Motivo().left(300));
    return;
  }
  QSet<QString> existentes;
  for (const Registro& p : produtos) existentes.insert(chave(p.Grupo, p.Codigo));

  // What the check changes, planned on the rows read: the relinks in their order, and
  // each row's key at the start and at the end (empty for a row deleted).
  struct Mudanca {
    QString Tabela, Num, Antes, Depois;
    bool Excluida = false;
  };
  QList<Mudanca> mudancas;
  QList<std::function<bool()>> escritas;
  QStringList feitos;
  const auto mudanca = [&mudancas](const QString& Tabela, const Registro& x) -> Mudanca& {
    for (Mudanca& m : mudancas)
      if (m.Tabela == Tabela && m.Num == x.Num && m.Depois == x.Id) return m;
    mudancas.append({Tabela, x.Num, x.Id, x.Id});
    return mudancas.last();
  };
  for (const QString& tabela : {QStringLiteral("fCfgFisc"), QStringLiteral("fPrecoPR")}) {
    QList<Registro> linhas = rLer(tabela);
    // Each product takes the first row of its code; a row naming another group is not
    // the product's, nor a row another product already holds (by its universal key, or
    // taken by it here), which stays with that product.
    QSet<QString> deOUTRO;
    for (const Registro& p : produtos)
      if (!p.Id.trimmed().isEmpty()) deOUTRO.insert(p.Id);
    for (const Registro& p : produtos) {
      if (p.Codigo.isEmpty()) continue;
      for (Registro& x : linhas) {
        if (!rUTILigual(x.Codigo, p.Codigo)) continue;
        if (!x.Grupo.isEmpty() && !p.Grupo.isEmpty() && !rUTILigual(x.Grupo, p.Grupo)) continue;
        if (x.Id != p.Id && deOUTRO.contains(x.Id)) continue;
        if (x.Id != p.Id) {
          escritas << [tabela, x, p] { return fV2->rUpdate(x.Id, x.Num, tabela, kID, p.Id) && fV2->GravacaoOK; };
          feitos << tabela + QStringLiteral("  ") + x.Grupo + QStringLiteral(" .. ") + x.Codigo +
                        QStringLiteral("  ligado  ao  produto");
          mudanca(tabela, x).Depois = p.Id;
          x.Id = p.Id;
        }
        break;
      }
    }
    if (tabela != QLatin1String("fPrecoPR")) continue;
    // The prices of products that no longer exist go; a row without code stays, and so
    // does a row a product takes by the rule above (its code, with a group that is empty
    // or the product's).
    const auto deUMproduto = [&produtos](const Registro& x) {
      return std::any_of(produtos.cbegin(), produtos.cend(), [&x](const Registro& p) {
        return !p.Codigo.isEmpty() && rUTILigual(x.Codigo, p.Codigo) &&
               (x.Grupo.isEmpty() || p.Grupo.isEmpty() || rUTILigual(x.Grupo, p.Grupo));
      });
    };
    for (const Registro& x : std::as_const(linhas)) {
      if (x.Codigo.isEmpty() || existentes.contains(chave(x.Grupo, x.Codigo)) || deUMproduto(x)) continue;
      escritas << [tabela, x] { return fV2->rDelete(tabela, tabela, {kID, kNUM}, {x.Id, x.Num}); };
      feitos << tabela + QStringLiteral("  ") + x.Grupo + QStringLiteral(" .. ") + x.Codigo +
                    QStringLiteral("  excluido ( produto  inexistente )");
      mudanca(tabela, x).Excluida = true;
    }
  }
  if (acao.Falhou()) {
    mRESULT->appendPlainText(QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR .. NADA  FOI  ALTERADO"));
    return;
  }
  if (feitos.isEmpty()) {
    mRESULT->appendPlainText(QStringLiteral("Nada  a  corrigir"));
    return;
  }

  // Its effect: for each row relinked, how many rows of its number hold the product's key
  // and how many still hold the key it had; for each row deleted, whether it is there.
  PassoGRAVACAO passo;
  passo.Tabelas = {QStringLiteral("fCfgFisc"), QStringLiteral("fPrecoPR")};
  passo.Ler = [mudancas]() -> std::optional<QStringList> {
    QHash<QString, QList<QStringList>> tabelas;
    QStringList r;
    for (const Mudanca& m : mudancas) {
      if (!tabelas.contains(m.Tabela)) {
        const std::optional<QList<QStringList>> l =
            rLinhasEFEITO(m.Tabela, QStringLiteral("Select NumREGISTRO, IdentificadorUNIVERSAL From ") + m.Tabela);
        if (!l) return std::nullopt;
        tabelas.insert(m.Tabela, *l);
      }
      const QList<QStringList>& l = tabelas[m.Tabela];
      const auto contar = [&l, &m](const QString& Id) {
        return QString::number(std::count_if(
            l.cbegin(), l.cend(), [&](const QStringList& x) { return x.value(0) == m.Num && x.value(1) == Id; }));
      };
      if (m.Excluida)
        r << contar(m.Antes);
      else
        r << contar(m.Depois) << contar(m.Antes);
    }
    return r;
  };
  passo.Esperado = [mudancas](const QStringList& Antes) {
    QStringList r;
    qsizetype i = 0;
    for (const Mudanca& m : mudancas) {
      if (m.Excluida) {
        r << QStringLiteral("0");
        ++i;
        continue;
      }
      r << QString::number(Antes.value(i).toLongLong() + Antes.value(i + 1).toLongLong()) << QStringLiteral("0");
      i += 2;
    }
    return r;
  };
  passo.AvisaFALHA = true;
  passo.Escrever = [escritas] {
    fV2->GravacaoOK = true;
    for (const std::function<bool()>& e : escritas)
      if (!e()) return false;
    return true;
  };
  passo.Guardado = QStringLiteral("OS  ITENS  FISCAIS  E  PREÇOS  FORAM  CORRIGIDOS");
  const ResultadoPASSO r = rExecutarPASSO(passo);
  fV2->GravacaoOK = true;
  if (!r.Feito) {
    rAvisarPASSOnaoFEITO(r, QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR .. NADA  FOI  ALTERADO"));
    mRESULT->appendPlainText(r.Pendente ? QStringLiteral("NÃO  SE  SABE  AINDA  SE  FOI  CORRIGIDO")
                                        : QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR .. NADA  FOI  ALTERADO"));
    return;
  }
  for (const QString& f : std::as_const(feitos)) mRESULT->appendPlainText(f);
}

void rShowVerITENs() {
  if (!frmVerITENs) {
    auto* f = new TfrmVerITENs;
    frmVerITENs = f;
    NegociosESTADO.JanelasCADASTROs << f;
  }
  FormATUALsys = frmVerITENs;
  frmVerITENs->show();
  frmVerITENs->raise();
  frmVerITENs->activateWindow();
}
