#include "business/documentos/tfrmveritens.h"

#include "app/fv1.h"
#include "business/comum/estado.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "ui/caixas/boxes.h"

#include <QBoxLayout>
#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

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

  bool ok = true;
  QStringList feitos;
  TransacaoTABELAS t({QStringLiteral("fCfgFisc"), QStringLiteral("fPrecoPR")});
  ok = t.Iniciada();
  fV2->GravacaoOK = true;
  for (const QString& tabela : {QStringLiteral("fCfgFisc"), QStringLiteral("fPrecoPR")}) {
    if (!ok) break;
    QList<Registro> linhas = rLer(tabela);
    // Each product takes the first row of its code; a row naming another group is not
    // the product's.
    for (const Registro& p : produtos) {
      if (!ok) break;
      if (p.Codigo.isEmpty()) continue;
      for (Registro& x : linhas) {
        if (!rUTILigual(x.Codigo, p.Codigo)) continue;
        if (!x.Grupo.isEmpty() && !p.Grupo.isEmpty() && !rUTILigual(x.Grupo, p.Grupo)) continue;
        if (x.Id != p.Id) {
          ok = fV2->rUpdate(x.Id, x.Num, tabela, kID, p.Id) && fV2->GravacaoOK;
          feitos << tabela + QStringLiteral("  ") + x.Grupo + QStringLiteral(" .. ") + x.Codigo +
                        QStringLiteral("  ligado  ao  produto");
          x.Id = p.Id;
        }
        break;
      }
    }
    if (tabela != QLatin1String("fPrecoPR")) continue;
    // The prices of products that no longer exist go; a row without code stays.
    for (const Registro& x : std::as_const(linhas)) {
      if (!ok) break;
      if (x.Codigo.isEmpty() || existentes.contains(chave(x.Grupo, x.Codigo))) continue;
      ok = fV2->rDelete(tabela, tabela, {kID, kNUM}, {x.Id, x.Num});
      feitos << tabela + QStringLiteral("  ") + x.Grupo + QStringLiteral(" .. ") + x.Codigo +
                    QStringLiteral("  excluido ( produto  inexistente )");
    }
  }
  ok = t.ConfirmarOUavisar(ok);
  fV2->GravacaoOK = true;
  if (!ok) {
    t.Desfazer();
    mRESULT->appendPlainText(QStringLiteral("NÃO  FOI  POSSIVEL  CORRIGIR .. NADA  FOI  ALTERADO"));
    return;
  }
  if (feitos.isEmpty()) feitos << QStringLiteral("Nada  a  corrigir");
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
