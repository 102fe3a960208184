/*
 * Shows the picture a path entry names and copies it to and from a database column. Setting the
 * value, leaving the entry and picking a file lead to rGetFotoIMAGEM, which tries the disk first
 * and then the record found by the key entries, asking again later while those are empty.
 * SetInfoDIGITE ties the entry's hooks to these methods, including the save hook served by rSAVE.
 * Imagem keeps the picture for printing while the label displays it, so rMostrar and rClear change
 * both together.
 */
#include "entry/tfotoimagem.h"

#include "entry/logentrada.h"
#include "app/fv1.h"
#include "ui/caixas/boxes.h"
#include "core/estado/controlregs.h"
#include "core/estado/deferred.h"
#include "ui/impressao/impressao.h"
#include "ui/impressao/impressoras.h"
#include "core/arquivos/logotipos.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "platform/presenter.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {}) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  b->setToolTip(dica);
  // A click leaves the keyboard focus where it is, so pressing a button does not by itself run the
  // path entry's exit.
  b->setFocusPolicy(Qt::NoFocus);
  b->resize(23, 23);
  return b;
}

// The file the path names; the edit keeps its text in upper case, so a name that
// differs only in letter case is taken too. Empty when there is none.
QString arquivoEXISTENTE(const QString& Caminho) {
  if (QFileInfo::exists(Caminho)) return Caminho;
  // Only an absolute path gets the search that ignores case, from the root without its first
  // slash: /FOTOS/A.JPG is looked up as FOTOS/A.JPG. A relative path must exist as written.
  if (Caminho.startsWith(QLatin1Char('/'))) return rUTILcaminhoEXISTENTE(QStringLiteral("/"), Caminho.mid(1));
  return {};
}

}  // namespace

TFotoIMAGEM::TFotoIMAGEM(QWidget* Pai) : QFrame(Pai) {
  setObjectName(QStringLiteral("FotoIMAGEM"));
  InfoPANEL = new QFrame(this);
  InfoPANEL->setObjectName(QStringLiteral("InfoPANEL"));
  InfoPANEL->setFrameShape(QFrame::Panel);
  InfoPANEL->setFrameShadow(QFrame::Raised);
  sSplitter = new QSplitter(Qt::Vertical, InfoPANEL);
  sSplitter->setObjectName(QStringLiteral("sSplitter"));
  ImagemFOTO = new QLabel(sSplitter);
  ImagemFOTO->setObjectName(QStringLiteral("ImagemFOTO"));
  ImagemFOTO->setAlignment(Qt::AlignCenter);
  // The pixmap is stretched to the label's size without keeping its proportions.
  ImagemFOTO->setScaledContents(true);
  ImagemFOTO->setMinimumHeight(20);
  pME = new QFrame(sSplitter);
  pME->setObjectName(QStringLiteral("pME"));
  Label_ME = new QLabel(pME);
  Label_ME->setObjectName(QStringLiteral("Label_ME"));
  meFOTO = new TME(pME);
  meFOTO->setObjectName(QStringLiteral("meFOTO"));
  meFOTO->CharCase = TME::ecUpperCase;
  Pesquisa = botao(pME, "Pesquisa", QStringLiteral("..."));
  sbClear = botao(pME, "sbClear", QStringLiteral("X"), QStringLiteral("Recomeçar ( novo )"));
  sbIMPRIMIR = botao(pME, "sbIMPRIMIR", QStringLiteral("P"));
  sSplitter->addWidget(ImagemFOTO);
  sSplitter->addWidget(pME);
  sSplitter->setStretchFactor(0, 1);
  sSplitter->setStretchFactor(1, 0);
  auto* layout = new QVBoxLayout(InfoPANEL);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(sSplitter);
  // Cut, copy and paste are offered and change nothing.
  pumFoto = new QMenu(this);
  pumFoto->setObjectName(QStringLiteral("pumFoto"));
  pumFoto->addAction(QStringLiteral("&Recortar"));
  pumFoto->addAction(QStringLiteral("&Copiar"));
  pumFoto->addAction(QStringLiteral("C&olar"));
  ImagemFOTO->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ImagemFOTO, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { pumFoto->popup(ImagemFOTO->mapToGlobal(p)); });
  connect(Pesquisa, &QToolButton::clicked, this, [this] { PesquisaClick(); });
  connect(sbClear, &QToolButton::clicked, this, [this] { rClear(); });
  connect(sbIMPRIMIR, &QToolButton::clicked, this, [this] { ImprimirClick(); });
  pME->setMinimumHeight(44);
  // Dragging the splitter resizes pME without resizing the frame, so resizeEvent alone would miss
  // it.
  pME->installEventFilter(this);
  setBotoes(VerBOTOES);
  resize(200, 220);
}

// Each bit stands alone: 10 (2 + 8) shows search and clear and hides print. The layout is redone
// because a hidden button gives its width back to the entry.
void TFotoIMAGEM::setBotoes(int v) {
  VerBOTOES = v;
  sbClear->setVisible(v & verClear);
  Pesquisa->setVisible(v & verPesquisa);
  sbIMPRIMIR->setVisible(v & verImprimir);
  pMEResize();
}

void TFotoIMAGEM::SetInfoDIGITE(const QString& Value) {
  if (!rUTILnotEMPTY(Value)) {
    meFOTO->InfoDIGITE = Value;
    return;
  }
  try {
    // The entry's rSetInfoDIGITE may resize the frame it finds around it to suit the field, so the
    // size is kept here and put back afterwards.
    const QSize tamanho = size();
    // rSetInfoDIGITE ends by clearing the entry, which would call hooks left by an earlier call
    // while the setup is still under way.
    meFOTO->ExecSET = {};
    meFOTO->ExecCLEAR = {};
    meFOTO->rSetInfoDIGITE(Value);
    resize(tamanho);
    meFOTO->ExecSET = TIPOprocedureMETHODstr(this, [this](const QString& t) { rSet(t); });
    meFOTO->ExecCLEAR = TIPOprocedureMETHOD(this, [this] { rClear(); });
    meFOTO->OrigemEXIT = TIPOprocedureMETHODsender(this, [this](QObject*) { rGetFotoIMAGEM(); });
    // Read after rSetInfoDIGITE, which may give the entry a new registry number.
    RegInfoControls& e = RICsys[meFOTO->NumRIC];
    // The frame is the edit's place among the form's entries (and names its form).
    e.Frame = this;
    e.rSAVE = TIPOprocedureMETHOD(this, [this] { rSAVE(); });
    e.Label_ME = Label_ME;
    Label_ME->setText(e.LabelField);
    pMEResize();
  } catch (...) {
    meFOTO->InfoDIGITE = Value;
  }
}

void TFotoIMAGEM::rSet(const QString& CONTEUDO) {
  // Sets the text without calling ExecSET; the entry's own rSet would call this method again.
  meFOTO->rTextoDIRETO(CONTEUDO);
  Tentativas = 0;
  rGetFotoIMAGEM();
}

void TFotoIMAGEM::rMostrar(const QImage& Figura) {
  Imagem = Figura;
  ImagemFOTO->setPixmap(QPixmap::fromImage(Figura));
}

void TFotoIMAGEM::rAvisarAUSENTE() {
  rMenSmallAVISO(QStringLiteral("ARQUIVO  NÃO  ENCONTRADO ") + meFOTO->rTexto().trimmed() +
                 QStringLiteral(" .. VERIFIQUE"));
}

// Rebuilds both lists in step: each field name has its text at the same position. An entry that is
// unset, destroyed or outside the registry is skipped. Empty texts are listed too, so "12" and ""
// give two pairs and true.
bool TFotoIMAGEM::rColetarCHAVE() {
  CAMPOsCHAVE.clear();
  CONTEUDOsCHAVE.clear();
  bool algum = false;
  for (TDigite* d : {DigiteCHAVE1.data(), DigiteCHAVE2.data()}) {
    if (!d || !d->ME || d->ME->NumRIC < 0 || d->ME->NumRIC >= RICsys.size()) continue;
    CAMPOsCHAVE << RICsys[d->ME->NumRIC].Campo;
    CONTEUDOsCHAVE << d->ME->rTexto().trimmed();
    if (rUTILnotEMPTY(CONTEUDOsCHAVE.last())) algum = true;
  }
  return algum;
}

// The count rises before it is compared: with a limit of 20, calls 1 to 20 schedule another load
// and call 21 does nothing. A new value, a clear, a file found or a filled key starts it again
// from 0.
void TFotoIMAGEM::rAgendarNOVAtentativa() {
  // The key may still be on its way while a record loads: a few more ticks, then the
  // frame stops asking (an empty record, a cleared frame or a hidden form never fill it).
  if (++Tentativas > MaxTENTATIVAs) return;
  // The frame may be gone when the deferred call runs, hence the weak pointer. A hidden frame ends
  // the chain, as nothing schedules the next call.
  QPointer<TFotoIMAGEM> eu(this);
  rUTILdispararMETODO(TIPOprocedureMETHOD(this, [eu] {
    if (!eu || !eu->isVisible()) return;
    eu->rGetFotoIMAGEM();
  }));
}

void TFotoIMAGEM::rGetFotoIMAGEM() {
  try {
    const QString caminho = meFOTO->rTexto().trimmed();
    // An empty path leaves the displayed picture alone; blanking it is rClear's work.
    if (caminho.isEmpty()) return;
    if (const QString arquivo = arquivoEXISTENTE(caminho); !arquivo.isEmpty()) {
      ArquivoDIALOGO = arquivo;
      QImage figura(arquivo);
      // A file that exists but cannot be decoded keeps the previous picture, and the table is not
      // consulted.
      if (!figura.isNull()) rMostrar(figura);
      DirINICIALdialogo = QFileInfo(arquivo).absolutePath();
      Tentativas = 0;
      return;
    }
    if (TableFOTOimagem.trimmed().isEmpty()) {
      rAvisarAUSENTE();
      return;
    }
    if (!rColetarCHAVE()) {
      rAgendarNOVAtentativa();
      return;
    }
    Tentativas = 0;
    if (!fV1 || !fV1->rQsLOCATE(*fV1->QsSYS, TableFOTOimagem, CAMPOsCHAVE, CONTEUDOsCHAVE)) {
      // A picture that could not be read is told as that, not as a missing file.
      if (fV1 && fV1->rFalhouLOCATE())
        rAvisarSEMresposta();
      else
        rAvisarAUSENTE();
      return;
    }
    TField* campo = fV1->QsSYS->rFieldByName(CampoIMAGEMfoto);
    const QByteArray bytes = campo ? campo->AsBytes() : QByteArray();
    const QString maiusculo = caminho.toUpper();
    // The name decides which decoders are tried: FOTO.JPG goes to JPEG alone, while FOTO.BMP or a
    // name with neither extension tries BMP and then JPEG. Empty bytes decode to nothing and keep
    // the current picture.
    const bool jpeg = maiusculo.contains(QStringLiteral(".JPG")) && !maiusculo.contains(QStringLiteral(".BMP"));
    QImage figura;
    if (!jpeg) figura.loadFromData(bytes, "BMP");
    if (figura.isNull()) figura.loadFromData(bytes, "JPEG");
    if (!figura.isNull()) rMostrar(figura);
  } catch (...) {
    // An unreadable picture leaves the one shown.
    rUTILlogFALHA(lcEntrada, QStringLiteral("mostrar a foto de ") + TableFOTOimagem);
  }
}

void TFotoIMAGEM::rExit() {
  // The entry's exit goes first because it may tidy the text used for the lookup.
  meFOTO->rExit();
  rGetFotoIMAGEM();
}

void TFotoIMAGEM::rClear() {
  // The entry's rClear calls ExecCLEAR, which SetInfoDIGITE points at this method, so the hook is
  // taken off during the nested call and then restored.
  const TIPOprocedureMETHOD hook = meFOTO->ExecCLEAR;
  meFOTO->ExecCLEAR = {};
  if (!meFOTO->rTexto().isEmpty()) meFOTO->rClear();
  meFOTO->ExecCLEAR = hook;
  Imagem = QImage();
  rUTILlimparPICTURE(ImagemFOTO);
  Tentativas = 0;
}

void TFotoIMAGEM::rSAVE() {
  try {
    const QString arquivo = arquivoEXISTENTE(meFOTO->rTexto().trimmed());
    // Without the file on this workstation nothing is written, so a picture shown from the
    // database keeps its stored bytes.
    if (TableFOTOimagem.trimmed().isEmpty() || arquivo.isEmpty() || !fV1) return;
    rColetarCHAVE();
    if (fV1->rQsLOCATE(*fV1->QsSYS, TableFOTOimagem, CAMPOsCHAVE, CONTEUDOsCHAVE))
      fV1->QsSYS->rEditPOST_BLOB(CampoIMAGEMfoto, arquivo, false);
  } catch (...) {
    rUTILlogFALHA(lcEntrada, QStringLiteral("gravar a foto em ") + TableFOTOimagem);
  }
}

void TFotoIMAGEM::PesquisaClick() {
  platform::PromptRequest pedido;
  pedido.kind = QStringLiteral("abrirarquivo");
  pedido.caption = QStringLiteral("Abrir");
  pedido.value = ArquivoDIALOGO.isEmpty() ? DirINICIALdialogo : ArquivoDIALOGO;
  const platform::PromptAnswer r = platform::presenter().present(pedido, [this, pedido] {
    QFileDialog dialogo(window(), pedido.caption, DirINICIALdialogo);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilter(QStringLiteral("Imagens (*.bmp *.jpg *.jpeg *.png *.gif *.ico);;Todos (*)"));
    platform::PromptAnswer a;
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
      a.button = 0;
      a.text = dialogo.selectedFiles().first();
    }
    return a;
  });
  // Only button 0 with a path counts as a choice; anything else leaves the entry and picture
  // unchanged.
  if (r.button != 0 || r.text.isEmpty()) return;
  meFOTO->rTextoDIRETO(r.text);
  rGetFotoIMAGEM();
}

void TFotoIMAGEM::ImprimirClick() {
  ImagemFOTO->repaint();
  // Declared outside the try so that the catch can still end a print already begun.
  QPainter pintor;
  try {
    // The blank check comes first, so without a picture the printer is never asked for.
    if (Imagem.isNull() || !rUTILimpressoraDESTINO(Printer()) || !pintor.begin(&Printer())) return;
    rUTILimprimirBITMAP(&pintor, 9, 9, ImagemFOTO->width(), ImagemFOTO->height(), Imagem);
    pintor.end();
  } catch (...) {
    if (pintor.isActive()) pintor.end();
  }
}

bool TFotoIMAGEM::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == pME && Evento->type() == QEvent::Resize) pMEResize();
  return QFrame::eventFilter(Objeto, Evento);
}

void TFotoIMAGEM::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  InfoPANEL->setGeometry(0, 0, width(), height());
  pMEResize();
}

void TFotoIMAGEM::pMEResize() {
  qint32 botoes = 0;
  // Tests isHidden, not visibility: before the frame is shown no button is visible, yet those not
  // hidden need their room.
  for (QToolButton* b : {Pesquisa, sbClear, sbIMPRIMIR})
    if (!b->isHidden()) botoes += b->width();
  const qint32 alturaLEGENDA = Label_ME->sizeHint().height();
  Label_ME->setGeometry(4, 1, std::max(pME->width() - 8, 1), alturaLEGENDA);
  const qint32 topo = alturaLEGENDA + 2;
  // With pME 200 wide and two 23-pixel buttons shown, the entry is 200 - 46 - 24 = 130 wide,
  // search starts at 135 and clear at 167. The entry never gets narrower than 20.
  meFOTO->setGeometry(4, topo, std::max(pME->width() - botoes - 24, 20), meFOTO->sizeHint().height());
  Pesquisa->move(meFOTO->x() + meFOTO->width() + 1, topo);
  sbClear->move(Pesquisa->x() + Pesquisa->width() + 9, topo);
  sbIMPRIMIR->move(sbClear->x() + sbClear->width() + 3, topo);
}
