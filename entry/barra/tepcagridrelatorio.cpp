// The search grid's list report (handed to the report set-up service with its two
// widening steps, to more fields and to more tables) and its in-cell editor, which
// writes one field of one row straight to the database.
#include "ui/caixas/boxes.h"
#include "core/mensagens/caixas.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/numeros/numeros.h"
#include "ui/controles/telas.h"
#include "ui/controles/registrocontroles.h"
#include "ui/caixas/senhaoperacao.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/texttools.h"
#include "data/tqs.h"
#include "entry/barra/relatorioconfig.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/teclas.h"
#include "entry/teclasform.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

const QString MaisCAMPOS = QStringLiteral(" Mais  campos");
const QString MaisTABELAS = QStringLiteral(" Mais tabelas");
const QString SeparadorFONTE = QStringLiteral("\\==\\");

QString descritor(const InfoField& f) {
  return f.LabelField + QLatin1Char(';') + f.Campo + QLatin1Char(';') + QString(f.Tipo) + QLatin1Char(';') +
         QString::number(f.Tamanho) + QLatin1Char(';') + QString::number(f.Decimais) + QLatin1Char(';');
}

// The grid's controls stay off while a report is prepared, and come back on every path.
struct ControlesOFF {
  QWidget* w;
  explicit ControlesOFF(QWidget* Grade) : w(Grade) { w->setEnabled(false); }
  ~ControlesOFF() { w->setEnabled(true); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Report

void TEpcaGRID::sbImprimirClick() {
  if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaIMPRIMIR"))) return;
  if (RelPRINT)
    RelPRINT();
  else if (RelPRINTm)
    RelPRINTm();
  else
    rRelatorioGRID(false);
}

void TEpcaGRID::sbVideoClick() {
  if (!rUTILsenhaMENU(rNUM_MENU(), QStringLiteral("SenhaVISUALIZAR"))) return;
  if (RelVIDEO)
    RelVIDEO();
  else if (RelVIDEOm)
    RelVIDEOm();
  else
    rRelatorioGRID(true);
}

ArrayString TEpcaGRID::rDescritoresVISIVEIS() const {
  ArrayString r;
  for (qint32 c = 0; c < DBG->AInfoField.size(); ++c)
    if (!DBG->isColumnHidden(c)) r << descritor(DBG->AInfoField[c]);
  return r;
}

QString TEpcaGRID::rSQLrelatorio() const {
  return QStringLiteral("Select * From ") + DBG->TabelaORIGEM + rTextoWHEREdbg(DBG->WhereATUAL) +
         rTextoORDERdbg(DBG->OrderBYatual);
}

QString TEpcaGRID::rTituloRELATORIO(bool Preview) const {
  const QWidget* f = window();
  return (f ? f->windowTitle() : QString()) + (Preview ? QStringLiteral(" ( Screen )") : QStringLiteral(" ( Print )"));
}

void TEpcaGRID::rRelatorioGRID(bool Preview) {
  IRelatorioCONFIG* s = rRelatorioCONFIGsys();
  if (!s) {
    rMenSmallAVISO(Preview ? QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( video )")
                           : QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( impressora )"));
    return;
  }
  ControlesOFF off(DBG);
  try {
    const ArrayString campos = rDescritoresVISIVEIS();
    if (DialogoRELATORIO* d = s->rDialogo()) {
      d->CaptionMaisCAMPOs = MaisCAMPOS;
      d->SQLrelato.clear();
      d->MaisCAMPOs = false;
    }
    PedidoRELATORIO p;
    p.SQLs = {rSQLrelatorio()};
    p.Parametros = DBG->ParamATUAL;
    p.Campos = campos;
    p.Preview = Preview;
    p.Titulo = rTituloRELATORIO(Preview);
    p.SemTOTAL = {campos.isEmpty() ? QString() : rUTILsegundoITEM(campos.first())};
    s->rRelatorioCONFIG(p);
    DialogoRELATORIO* d = s->rDialogo();
    if (!d) return;
    d->CaptionMaisCAMPOs = MaisCAMPOS;
    if (!d->MaisCAMPOs) return;
    d->SQLrelato.clear();
    d->MaisCAMPOs = false;
    rRelatorioMaisCAMPOS(p);
  } catch (const std::exception&) {
  }
}

void TEpcaGRID::rRelatorioMaisCAMPOS(PedidoRELATORIO Pedido) {
  IRelatorioCONFIG* s = rRelatorioCONFIGsys();
  DialogoRELATORIO* d = s->rDialogo();
  d->CaptionMaisCAMPOs = MaisTABELAS;
  d->ListaCHECKall = false;
  ArrayString todos = Pedido.Campos, daTABELA;
  rUTILcamposDEFtabela(daTABELA, rUTILtabelaDoSQL(Pedido.SQLs.first()));
  todos << daTABELA;
  rUTILsemREPETIDOs(todos, Pedido.Campos);
  s->rRelatorioCONFIG(Pedido);
  d = s->rDialogo();
  if (d && d->MaisCAMPOs) rRelatorioMaisTABELAS(Pedido);
  if ((d = s->rDialogo())) d->ListaCHECKall = true;
}

void TEpcaGRID::rRelatorioMaisTABELAS(PedidoRELATORIO Pedido) {
  IRelatorioCONFIG* s = rRelatorioCONFIGsys();
  s->rDialogo()->ListaCHECKall = false;
  const QString sql = Pedido.SQLs.first();
  ArrayString sqls{sql};
  if (auto* barra = qobject_cast<TEpcaBARRA*>(BarraEPCA.data())) {
    const QStringList t = barra->getTABELAsCADASTRO();
    if (!t.isEmpty()) {
      sqls = t;
      sqls[0] = sql;
    }
  }
  ArrayString pares;
  for (const QString& c : rDescritoresVISIVEIS()) pares << c + SeparadorFONTE + sql;
  for (const QString& item : std::as_const(sqls)) {
    ArrayString defs;
    rUTILcamposDEFtabela(defs, rUTILtabelaDoSQL(item));
    for (const QString& c : std::as_const(defs)) pares << c + SeparadorFONTE + item;
  }
  ArrayString unicos;
  rUTILsemREPETIDOs(pares, unicos);
  Pedido.SQLs = sqls;
  Pedido.Campos.clear();
  Pedido.Fontes.clear();
  for (const QString& par : std::as_const(unicos)) {
    const qsizetype k = par.indexOf(SeparadorFONTE);
    Pedido.Campos << par.left(k);
    Pedido.Fontes << par.mid(k + SeparadorFONTE.size());
  }
  s->rRelatorioCONFIG(Pedido);
  if (DialogoRELATORIO* d = s->rDialogo()) {
    d->SQLrelato.clear();
    d->MaisCAMPOs = false;
    d->ListaCHECKall = true;
  }
}

// ---------------------------------------------------------------------------
// In-cell editor

void TEpcaGRID::rDigiteKeyPress(QChar& Key) {
  if (!digitarLIGADO_) return;
  if (EDITANDO) {
    const qint32 c = DBG->rNumCOL(CampoATUAL);
    if (c < 0) return;
    const InfoField& f = DBG->AInfoField[c];
    const QChar digitada = Key;
    // An emptied editor begins anew.
    if (meDIGITE->text().isEmpty()) teclaRECUSADA_ = false;
    rUTILfiltrarTECLA(QString(f.Tipo), meDIGITE->text(), f.Decimais, Key);
    // A key the filter leaves out makes the text other than what was typed: what was
    // typed is what the cell is judged by when the editor closes.
    if (Key.isNull() && !teclaRECUSADA_) {
      teclaRECUSADA_ = true;
      digitadoEDITOR_ = meDIGITE->text();
    }
    if (teclaRECUSADA_) digitadoEDITOR_ += digitada;
    return;
  }
  const ushort u = Key.unicode();
  if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
    rIniciarEDITOR(Key);
    Key = QChar();
  }
}

void TEpcaGRID::rIniciarEDITOR(QChar Key) {
  if (EDITANDO) return;
  const QModelIndex i = DBG->currentIndex();
  if (!i.isValid()) return;
  // The numbers the record is known by, and the fields never edited, take no typing here.
  const QString campo = DBG->rCampoSELECIONADO();
  if (DBG->rCampoDAchave(campo) || DBG->CamposNAOeditar.contains(campo.trimmed(), Qt::CaseInsensitive)) return;
  EDITANDO = true;
  teclaRECUSADA_ = false;
  digitadoEDITOR_.clear();
  CampoATUAL = DBG->rCampoSELECIONADO();
  NUMcampoATUAL = DBG->rNumCOL(CampoATUAL);
  const QRect r = DBG->visualRect(i);
  meDIGITE->setEnabled(true);
  meDIGITE->show();
  meDIGITE->setGeometry(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2);
  meDIGITE->setText(QString(Key));
  meDIGITE->raise();
  meDIGITE->setFocus();
  meDIGITE->setCursorPosition(1);
}

void TEpcaGRID::rDigiteKeyDown(quint16& Key) {
  if (!EDITANDO) return;
  switch (Key) {
  case vkESCAPE:
  case vkPRIOR:
  case vkNEXT: rDigiteExit(meDIGITE); break;
  case vkRETURN: rFinalizarEDITOR(); break;
  case vkLEFT:
  case vkUP:
  case vkRIGHT:
  case vkDOWN:
    rFinalizarEDITOR();
    rUTILteclar(Key);
    break;
  default: return;
  }
  Key = 0;
}

void TEpcaGRID::rFinalizarEDITOR() {
  if (!EDITANDO) return;
  TQs* q = DBG->QueryORIGEM;
  const QString id = q ? q->rAsString(QStringLiteral("IdentificadorUNIVERSAL")) : QString();
  // A row stored without a universal key (an old import's) is its record number: the
  // value typed is written to it too, never dropped unsaid.
  const QString numero = q ? q->rAsString(QStringLiteral("NumREGISTRO"), true).trimmed() : QString();
  const qint32 c = DBG->rNumCOL(CampoATUAL);
  if (q && (!id.trimmed().isEmpty() || !numero.isEmpty()) && c >= 0) {
    const InfoField f = DBG->AInfoField[c];
    QString v = meDIGITE->text();
    if (f.Tipo.toUpper() == u'C') v = rUTILmascaraMELHOR(v, f.Mascara);
    // Judged as the form's entry of the field judges it; a refusal keeps the stored value.
    QString digitado = digitadoEDITOR_;
    QString recusa = teclaRECUSADA_ ? DBG->rRecusaDAcelula(c, digitado) : QString();
    if (recusa.isEmpty()) recusa = DBG->rRecusaDAcelula(c, v);
    // A cell is a change of the row: while somebody is logged in it needs that right,
    // and the alter password, which the grid's write asks. The typing editor closes
    // first (the value is taken), so that a box never opens over it.
    rDigiteExit(meDIGITE);
    // The write may tell something in a box, whose loop may free the list's form.
    const QPointer<TEpcaGRID> eu(this);
    if (!recusa.isEmpty()) {
      rMenSmallAVISO(recusa);
    } else if (!DBG->rCampoDAchave(f.Campo)) {
      // The list's own check of a value typed, as for a cell typed in the grid's editor.
      if (!DBG->ValidarCELULA || DBG->ValidarCELULA(f.Campo, v)) {
        if (!eu) return;
        DBG->rGravarCELULA(f.Campo, v);
      }
    }
    if (!eu) return;
  }
  rDigiteExit(meDIGITE);
  DBG->rRefresh();
  if (q && !id.trimmed().isEmpty())
    q->rLocate(QStringLiteral("IdentificadorUNIVERSAL"), id);
  else if (q && !numero.isEmpty())
    q->rLocate(QStringLiteral("NumREGISTRO"), numero);
}

void TEpcaGRID::rDigiteExit(QObject*) {
  if (!EDITANDO) return;
  EDITANDO = false;
  meDIGITE->clear();
  DBG->raise();
  DBG->setFocus();
  meDIGITE->hide();
  meDIGITE->setEnabled(false);
}

bool TEpcaGRID::editorEVENTO(QEvent* Evento) {
  if (Evento->type() == QEvent::FocusOut) {
    // Another window taking the keyboard (a box, the window the user clicked, a menu)
    // is no leaving of the cell: the editor stays open with what is typed, and has the
    // keyboard again when its window has it.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(Evento)->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
    rDigiteExit(meDIGITE);
    return false;
  }
  if (Evento->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(Evento);
  quint16 vk = rUTILteclaVK(k->key());
  if (vk != 0) {
    rDigiteKeyDown(vk);
    if (vk == 0) return true;
  }
  const QString t = k->text();
  if (t.isEmpty() || !t[0].isPrint()) return false;
  QChar c = t[0];
  rDigiteKeyPress(c);
  if (c.isNull()) return true;
  if (c != t[0]) {
    meDIGITE->insert(QString(c).toUpper());
    return true;
  }
  return false;
}
