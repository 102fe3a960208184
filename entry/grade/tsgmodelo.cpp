#include "entry/grade/tsgmodelo.h"

#include "entry/teclasform.h"
#include "entry/tme.h"
#include "entry/grade/tsg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include <algorithm>

QString rLinhaVISIVEL(const QString& Texto, qint32 Largura) {
  qsizetype fim = Texto.size();
  for (const QChar quebra : {QChar(u'\n'), QChar(u'\r')}) {
    const qsizetype p = Texto.indexOf(quebra);
    if (p >= 0 && p < fim) fim = p;
  }
  fim = std::min(fim, qsizetype(std::max(Largura, 0)) + 2);
  return fim == Texto.size() ? Texto : Texto.left(fim);
}

TSGmodelo::TSGmodelo(QObject* Pai) : QAbstractTableModel(Pai) {}

void TSGmodelo::rDimensionar(qint32 Linhas, qint32 Colunas) {
  Linhas = std::max(Linhas, 0);
  Colunas = std::max(Colunas, 0);
  if (Linhas == this->Linhas() && Colunas == colunas) return;
  beginResetModel();
  celulas.resize(Linhas);
  registros.resize(Linhas);
  for (QStringList& l : celulas) l.resize(Colunas);
  colunas = Colunas;
  endResetModel();
}

QString TSGmodelo::Cells(qint32 Col, qint32 Row) const {
  if (Row < 0 || Row >= Linhas() || Col < 0 || Col >= colunas) return {};
  return celulas[Row][Col];
}

void TSGmodelo::setCells(qint32 Col, qint32 Row, const QString& Texto) {
  if (Row < 0 || Row >= Linhas() || Col < 0 || Col >= colunas) return;
  if (celulas[Row][Col] == Texto) return;
  celulas[Row][Col] = Texto;
  if (lotes > 0) {
    if (loteLinha1 < loteLinha0) {
      loteLinha0 = loteLinha1 = Row;
      loteColuna0 = loteColuna1 = Col;
    } else {
      loteLinha0 = std::min(loteLinha0, Row);
      loteLinha1 = std::max(loteLinha1, Row);
      loteColuna0 = std::min(loteColuna0, Col);
      loteColuna1 = std::max(loteColuna1, Col);
    }
    return;
  }
  const QModelIndex i = index(Row, Col);
  emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

QString TSGmodelo::Registro(qint32 Row) const { return registros.value(Row); }

void TSGmodelo::setRegistro(qint32 Row, const QString& Numero) {
  if (Row >= 0 && Row < registros.size()) registros[Row] = Numero.trimmed();
}

TSGmodelo::Lote::Lote(TSGmodelo* Modelo) : modelo_(Modelo) {
  if (modelo_) ++modelo_->lotes;
}

TSGmodelo::Lote::~Lote() {
  if (modelo_ && --modelo_->lotes == 0) modelo_->anunciarLOTE();
}

void TSGmodelo::anunciarLOTE() {
  // The grid may have shrunk since the cells were written.
  const qint32 l1 = std::min(loteLinha1, Linhas() - 1), c1 = std::min(loteColuna1, colunas - 1);
  const qint32 l0 = loteLinha0, c0 = loteColuna0;
  loteLinha0 = loteColuna0 = 0;
  loteLinha1 = loteColuna1 = -1;
  if (l1 < l0 || c1 < c0) return;
  emit dataChanged(index(l0, c0), index(l1, c1), {Qt::DisplayRole, Qt::EditRole});
}

int TSGmodelo::rowCount(const QModelIndex& Pai) const { return Pai.isValid() ? 0 : Linhas(); }
int TSGmodelo::columnCount(const QModelIndex& Pai) const { return Pai.isValid() ? 0 : colunas; }

QVariant TSGmodelo::data(const QModelIndex& Indice, int Papel) const {
  if (!Indice.isValid()) return {};
  const qint32 r = Indice.row(), c = Indice.column();
  switch (Papel) {
  case Qt::DisplayRole:
  case Qt::EditRole: return Cells(c, r);
  case Qt::BackgroundRole:
    if (Fixa(c, r)) return QApplication::palette().button();
    return {};
  case Qt::TextAlignmentRole:
    if (c < AlinharDIREITA.size() && AlinharDIREITA[c]) return int(Qt::AlignRight | Qt::AlignVCenter);
    return int(Qt::AlignLeft | Qt::AlignVCenter);
  default: return {};
  }
}

bool TSGmodelo::setData(const QModelIndex& Indice, const QVariant& Valor, int Papel) {
  if (!Indice.isValid() || Papel != Qt::EditRole) return false;
  setCells(Indice.column(), Indice.row(), Valor.toString());
  return true;
}

Qt::ItemFlags TSGmodelo::flags(const QModelIndex& Indice) const {
  if (!Indice.isValid()) return Qt::NoItemFlags;
  const qint32 r = Indice.row(), c = Indice.column();
  if (Fixa(c, r)) return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!Editavel || Editavel(c, r)) f |= Qt::ItemIsEditable;
  return f;
}

// ---------------------------------------------------------------------------

TSGdelegado::TSGdelegado(TSG* Grade) : QStyledItemDelegate(Grade), grade(Grade) {}

QWidget* TSGdelegado::createEditor(QWidget* Pai, const QStyleOptionViewItem&, const QModelIndex& Indice) const {
  auto* e = new QLineEdit(Pai);
  e->setObjectName(QStringLiteral("EditorSG"));
  e->setFrame(false);
  e->setFont(grade->font());
  QString mascara = grade->SGGetEditMask(Indice.column(), Indice.row());
  // A text stops at what its column keeps, also where the cell's own size is larger.
  if (const qint32 limite = grade->rLimiteTEXTO(Indice.column()); limite > 0) {
    static const QRegularExpression texto(QStringLiteral("^([<>]?)(c+)(;.*)$"));
    const QRegularExpressionMatch m = texto.match(mascara);
    if (m.hasMatch() && m.capturedLength(2) > limite)
      mascara = m.captured(1) + QString(limite, QLatin1Char('c')) + m.captured(3);
    else if (mascara.isEmpty() || !m.hasMatch())
      e->setMaxLength(limite);
  }
  e->setInputMask(rMEmascaraQT(mascara));
  grade->EditorATUAL = e;
  // Every change reaches the cell at once.
  const QPersistentModelIndex alvo(Indice);
  TSG* g = grade;
  QObject::connect(e, &QLineEdit::textEdited, e, [g, e, alvo] {
    if (!alvo.isValid()) return;
    const QString texto = e->inputMask().isEmpty() ? e->text() : e->displayText();
    g->setCells(alvo.column(), alvo.row(), texto);
    g->CelulaDIGITADA = alvo;
    g->TextoDIGITADO = texto;
    g->SGSetEditText();
  });
  return e;
}

void TSGdelegado::setEditorData(QWidget* Editor, const QModelIndex& Indice) const {
  auto* e = qobject_cast<QLineEdit*>(Editor);
  if (!e) return;
  const QString t = Indice.data(Qt::EditRole).toString();
  // A longer text the cell already holds (put in by the program) is shown whole, never
  // cut by the editor: the save names it.
  if (t.size() > e->maxLength() && grade->AInfoField.value(Indice.column()).Tipo.toUpper() == u'C') {
    e->setInputMask(QString());
    e->setMaxLength(qint32(t.size()));
  }
  if (e->text() != t && e->displayText() != t) e->setText(t);
}

void TSGdelegado::setModelData(QWidget* Editor, QAbstractItemModel* Modelo, const QModelIndex& Indice) const {
  auto* e = qobject_cast<QLineEdit*>(Editor);
  if (!e) return;
  Modelo->setData(Indice, e->inputMask().isEmpty() ? e->text() : e->displayText(), Qt::EditRole);
}

void TSGdelegado::destroyEditor(QWidget* Editor, const QModelIndex& Indice) const {
  if (grade->EditorATUAL == Editor) grade->EditorATUAL = nullptr;
  QStyledItemDelegate::destroyEditor(Editor, Indice);
}

void TSGdelegado::paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const {
  QStyleOptionViewItem o(Opcao);
  initStyleOption(&o, Indice);
  // One line of what fits: the style lays out and elides only that.
  o.text = rLinhaVISIVEL(o.text, o.rect.width());
  const QWidget* w = o.widget;
  QStyle* estilo = w ? w->style() : QApplication::style();
  estilo->drawControl(QStyle::CE_ItemViewItem, &o, Pintor, w);
  grade->SGDrawCell(Pintor, Indice.column(), Indice.row(), Opcao.rect);
}

bool TSGdelegado::eventFilter(QObject* Objeto, QEvent* Evento) {
  auto* e = qobject_cast<QLineEdit*>(Objeto);
  const QEvent::Type tipo = Evento->type();
  if (!e || (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease && tipo != QEvent::FocusOut)) {
    // The editor leaves through the grid's own steps: the base filter would close it
    // and move on by itself on Tab, Enter and Escape.
    return false;
  }
  // Only the grid's open editor: one the view has let go is no cell of it any more.
  if (!grade || e != grade->EditorATUAL) return false;
  // A key hook or the commit may open a box, whose loop frees the editor that lost the
  // keyboard to it, or rewrite or close the grid (and this delegate with it): what is
  // gone is reached by nothing more, the event stops here.
  const QPointer<QLineEdit> editor(e);
  const QPointer<TSG> g(grade);
  bool feito = false;
  if (tipo == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(Evento);
    quint16 vk = rUTILteclaVK(k->key());
    if (!k->isAutoRepeat()) grade->SGKeyUP(vk);
  } else if (tipo == QEvent::KeyPress) {
    if (grade->Encaminhando) return false;
    feito = grade->rTeclaPRESSIONADA(static_cast<QKeyEvent*>(Evento), e);
  } else {
    // Another window taking the keyboard (a box, a window the user clicked, a menu) is
    // no leaving of the cell: the editor stays open with what is typed and has the
    // keyboard again, nothing selected, when its window has it.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(Evento)->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
    feito = QStyledItemDelegate::eventFilter(Objeto, Evento);
  }
  if (!editor || !g) return true;
  return feito;
}
