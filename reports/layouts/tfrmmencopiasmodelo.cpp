/*
 * Asks the user, through one shared modal dialog, which print model to use, how many copies to
 * make with and without values, and what to do next. rMenCOPIAsMODELO prepares the dialog, shows
 * it through the presenter and turns the ticked copy buttons into the two quantities. A click
 * stores a result word and closes the dialog. An answer that comes back from the presenter is
 * applied by position in PalavrasBOTOES and rRadios(), so those orders must stay fixed. Because
 * the dialog object is reused, copy choices carry over from one showing to the next.
 */
#include "reports/layouts/tfrmmencopiasmodelo.h"

#include "reports/logrelatorios.h"
#include "platform/presenter.h"
#include "reports/estado.h"
#include "ui/impressao/fontes.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

// Pairs a code with a pointer to member, so one constant table can serve whichever dialog instance
// rRadioMODELO is called on.
struct ModeloRADIO {
  const char* codigo;
  QRadioButton* TfrmMenCOPIAsMODELO::*radio;
};

// The codes in the order they are compared.
const ModeloRADIO ModelosRADIOs[] = {
    {"1", &TfrmMenCOPIAsMODELO::rbComDIARIAs},    {"2", &TfrmMenCOPIAsMODELO::rbSemDIARIAs},
    {"3", &TfrmMenCOPIAsMODELO::rbComPGTs},       {"4", &TfrmMenCOPIAsMODELO::rbSemPGTs},
    {"S", &TfrmMenCOPIAsMODELO::rbSIMPLIFICADO},  {"A", &TfrmMenCOPIAsMODELO::rbAGRUPADO},
    {"P", &TfrmMenCOPIAsMODELO::rbPERSONALIZADO},
};

// The positions tie three places together: the click handlers, the botoes list in rShowMODAL and
// the button index of an answer. Reordering one without the others would return the wrong word.
const QStringList PalavrasBOTOES = {QStringLiteral("IMPRIMIR"), QStringLiteral("VISUALIZAR"),
                                    QStringLiteral("ENVIAREMAIL"), QStringLiteral("CONTINUAR"), QStringLiteral("FIM")};

// Uses the area left free by task bars and moves the top-left corner back by half the size: a 718
// x 372 dialog starts 359 left of and 186 above the centre. Without a primary screen the position
// is left alone.
void centrar(QWidget* w) {
  if (QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    w->move(r.center() - QPoint(w->width() / 2, w->height() / 2));
  }
}

}  // namespace

// A rectangle that begins with a group name is measured inside that group. Each group box precedes
// its radio buttons in the list, and the three groups keep separate choices for values, no values
// and model.
FormularioDECLARADO TfrmMenCOPIAsMODELO::rControles() {
  using F = TfrmMenCOPIAsMODELO;
  // One copy with values and none without start ticked. No model is ticked here, because
  // rMenCOPIAsMODELOpreparar ticks one before each showing.
  return {
      {&F::lMenCOPIAs, "QLabel", "lMenCOPIAs", {12, 8, 694, 30}, {}},
      {&F::gbComVALOR,
       "QGroupBox",
       "gbComVALOR",
       {12, 44, 342, 136},
       {{"title", "Quantidade  de  copias  com  as  informações  financeiras"}}},
      {&F::rbTresCOM,
       "QRadioButton",
       "rbTresCOM",
       {"gbComVALOR", 16, 26, 310, 22},
       {{"text", "Três  copias  com  os  valores"}}},
      {&F::rbDuasCOM,
       "QRadioButton",
       "rbDuasCOM",
       {"gbComVALOR", 16, 52, 310, 22},
       {{"text", "Duas  copias  com  os  valores"}}},
      {&F::rbUmaCOM,
       "QRadioButton",
       "rbUmaCOM",
       {"gbComVALOR", 16, 78, 310, 22},
       {{"text", "Uma  copia  com  os  valores"}, {"checked", true}}},
      {&F::rbNenhumaCOM,
       "QRadioButton",
       "rbNenhumaCOM",
       {"gbComVALOR", 16, 104, 310, 22},
       {{"text", "Nenhum  copia  com  valores"}}},
      {&F::gbSemVALOR,
       "QGroupBox",
       "gbSemVALOR",
       {364, 44, 342, 136},
       {{"title", "Quantidade  de  copias  sem  as  informações  financeiras"}}},
      {&F::rbDuasSEM,
       "QRadioButton",
       "rbDuasSEM",
       {"gbSemVALOR", 16, 26, 310, 22},
       {{"text", "Duas  copias  SEM  os  valores"}}},
      {&F::rbUmaSEM,
       "QRadioButton",
       "rbUmaSEM",
       {"gbSemVALOR", 16, 52, 310, 22},
       {{"text", "Uma  copia  SEM  os  valores"}}},
      {&F::rbNenhumaSEM,
       "QRadioButton",
       "rbNenhumaSEM",
       {"gbSemVALOR", 16, 78, 310, 22},
       {{"text", "Nenhum  copia  SEM  valores"}, {"checked", true}}},
      {&F::gbMODELOsCOMouSEMvalores,
       "QGroupBox",
       "gbMODELOsCOMouSEMvalores",
       {12, 188, 694, 96},
       {{"title", "Modelo  do  impresso"}}},
      {&F::rbComDIARIAs,
       "QRadioButton",
       "rbComDIARIAs",
       {"gbMODELOsCOMouSEMvalores", 16, 28, 210, 22},
       {{"text", "Modelo  com  diárias"}}},
      {&F::rbSemDIARIAs,
       "QRadioButton",
       "rbSemDIARIAs",
       {"gbMODELOsCOMouSEMvalores", 246, 28, 210, 22},
       {{"text", "Modelo  sem  diárias"}}},
      {&F::rbSIMPLIFICADO,
       "QRadioButton",
       "rbSIMPLIFICADO",
       {"gbMODELOsCOMouSEMvalores", 476, 28, 200, 22},
       {{"text", "Simplificado"}}},
      {&F::rbComPGTs,
       "QRadioButton",
       "rbComPGTs",
       {"gbMODELOsCOMouSEMvalores", 16, 60, 180, 22},
       {{"text", "Financeiro  no  rodapé"}}},
      {&F::rbSemPGTs,
       "QRadioButton",
       "rbSemPGTs",
       {"gbMODELOsCOMouSEMvalores", 204, 60, 160, 22},
       {{"text", "Sem  financeiro"}}},
      {&F::rbAGRUPADO,
       "QRadioButton",
       "rbAGRUPADO",
       {"gbMODELOsCOMouSEMvalores", 376, 60, 140, 22},
       {{"text", "Agrupado"}}},
      {&F::rbPERSONALIZADO,
       "QRadioButton",
       "rbPERSONALIZADO",
       {"gbMODELOsCOMouSEMvalores", 526, 60, 150, 22},
       {{"text", "Personalizado"}}},
      {&F::bbIMPRIMIR, "QPushButton", "bbIMPRIMIR", {12, 300, 128, 48}, {{"text", "Imprimir"}}},
      {&F::bbVisualizar, "QPushButton", "bbVisualizar", {153, 300, 128, 48}, {{"text", "Visualizar"}}},
      {&F::sbEnviarEMAIL, "QPushButton", "sbEnviarEMAIL", {294, 300, 128, 48}, {{"text", "Enviar  por  EMAIL"}}},
      {&F::bbVoltarCONTINUAR,
       "QPushButton",
       "bbVoltarCONTINUAR",
       {435, 300, 130, 48},
       {{"text", "Voltar  / continuar"}}},
      {&F::bbCancelOUfim, "QPushButton", "bbCancelOUfim", {578, 300, 128, 48}, {{"text", "Finaliza"}}},
  };
}

TfrmMenCOPIAsMODELO::TfrmMenCOPIAsMODELO(QWidget* Pai)
    : QDialog(Pai),
      TimerMENSAGEM(
          3000, [this] { TimerMENSAGEMTimer(); }, this) {
  setObjectName(QStringLiteral("frmMenCOPIAsMODELO"));
  setWindowTitle(QStringLiteral(" ATENÇÃO ..."));
  // A caption and no title-bar buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFont(rUTILfonte(QStringLiteral("MS Sans Serif"), 8));
  // Fills the member pointers from the declaration, so it has to run before the fonts and
  // connections below use them.
  rMontarFORMULARIO(this, rControles());
  // The rightmost button ends at 578 + 128 = 706, which leaves the same 12 pixel margin as on the
  // left.
  setFixedSize(718, 372);

  QFont titulo = font();
  titulo.setPixelSize(16);
  lMenCOPIAs->setFont(titulo);
  // The largest copy count of each group stands out in bold.
  for (QRadioButton* r : {rbTresCOM, rbDuasSEM}) {
    QFont f = r->font();
    f.setBold(true);
    r->setFont(f);
  }

  connect(bbIMPRIMIR, &QPushButton::clicked, this, &TfrmMenCOPIAsMODELO::bbIMPRIMIRClick);
  connect(bbVisualizar, &QPushButton::clicked, this, &TfrmMenCOPIAsMODELO::bbVisualizarClick);
  connect(sbEnviarEMAIL, &QPushButton::clicked, this, &TfrmMenCOPIAsMODELO::sbEnviarEMAILClick);
  connect(bbVoltarCONTINUAR, &QPushButton::clicked, this, &TfrmMenCOPIAsMODELO::bbVoltarCONTINUARClick);
  connect(bbCancelOUfim, &QPushButton::clicked, this, &TfrmMenCOPIAsMODELO::bbCancelOUfimClick);
  // These rules hang on clicked, which setChecked does not emit. Ticking a button from code
  // therefore does not set them off, and the two handlers cannot trigger each other.
  connect(rbNenhumaCOM, &QRadioButton::clicked, this, &TfrmMenCOPIAsMODELO::rbNenhumaCOMClick);
  connect(rbNenhumaSEM, &QRadioButton::clicked, this, &TfrmMenCOPIAsMODELO::rbNenhumaSEMClick);
  // QDialog presses a default button on Enter. With both flags off, Enter cannot start a print by
  // accident.
  for (QPushButton* b : {bbIMPRIMIR, bbVisualizar, sbEnviarEMAIL, bbVoltarCONTINUAR, bbCancelOUfim}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
}

// Differs from the order in rControles, where rbSIMPLIFICADO comes before rbComPGTs. Here index 2
// is rbUmaCOM, 6 is rbNenhumaSEM and 9 is rbComPGTs.
QList<QRadioButton*> TfrmMenCOPIAsMODELO::rRadios() const {
  return {rbTresCOM,    rbDuasCOM,    rbUmaCOM,  rbNenhumaCOM, rbDuasSEM,      rbUmaSEM,   rbNenhumaSEM,
          rbComDIARIAs, rbSemDIARIAs, rbComPGTs, rbSemPGTs,    rbSIMPLIFICADO, rbAGRUPADO, rbPERSONALIZADO};
}

// The comparison is case-sensitive and does not trim: "s" finds nothing, and the model already
// ticked by the caller stays.
QRadioButton* TfrmMenCOPIAsMODELO::rRadioMODELO(const QString& Modelo) const {
  for (const ModeloRADIO& m : ModelosRADIOs)
    if (Modelo == QLatin1String(m.codigo)) return this->*m.radio;
  return nullptr;
}

// The word is stored before close(), because closing ends exec() and rShowMODAL reads Resultado
// straight afterwards.
void TfrmMenCOPIAsMODELO::fechar(const QString& Palavra) {
  Resultado = Palavra;
  close();
}

void TfrmMenCOPIAsMODELO::bbIMPRIMIRClick() { fechar(PalavrasBOTOES[0]); }
void TfrmMenCOPIAsMODELO::bbVisualizarClick() { fechar(PalavrasBOTOES[1]); }
void TfrmMenCOPIAsMODELO::sbEnviarEMAILClick() { fechar(PalavrasBOTOES[2]); }
void TfrmMenCOPIAsMODELO::bbVoltarCONTINUARClick() { fechar(PalavrasBOTOES[3]); }
void TfrmMenCOPIAsMODELO::bbCancelOUfimClick() { fechar(PalavrasBOTOES[4]); }

// Runs every 3 seconds while the dialog shows. If another window of this program is active, the
// dialog takes the focus from it.
void TfrmMenCOPIAsMODELO::TimerMENSAGEMTimer() {
  // In front only while this program is the active one.
  if (!QApplication::activeWindow()) return;
  raise();
  activateWindow();
}

// Keeps at least one copy selected: clicking "none with values" while "none without" is ticked
// moves the other group to one copy, giving 0 and 1.
void TfrmMenCOPIAsMODELO::rbNenhumaCOMClick() {
  if (rbNenhumaSEM->isChecked()) rbUmaSEM->setChecked(true);
}

// The mirror case: one copy with values is ticked, giving 1 and 0.
void TfrmMenCOPIAsMODELO::rbNenhumaSEMClick() {
  if (rbNenhumaCOM->isChecked()) rbUmaCOM->setChecked(true);
}

// QDialog would reject on Esc and leave Resultado empty. Going through the button yields "FIM"
// instead.
void TfrmMenCOPIAsMODELO::keyPressEvent(QKeyEvent* Evento) {
  if (Evento->key() == Qt::Key_Escape) {
    bbCancelOUfim->click();
    return;
  }
  QDialog::keyPressEvent(Evento);
}

void TfrmMenCOPIAsMODELO::rShowMODAL() {
  // Ends a showing that is still open before exec() is called again; on a hidden dialog it has no
  // effect.
  close();
  const QList<QPushButton*> botoes = {bbIMPRIMIR, bbVisualizar, sbEnviarEMAIL, bbVoltarCONTINUAR, bbCancelOUfim};
  platform::PromptRequest pedido;
  pedido.kind = QStringLiteral("copiasmodelo");
  pedido.caption = windowTitle();
  pedido.text = lMenCOPIAs->text();
  for (QPushButton* b : botoes) pedido.buttons << b->text();
  for (QRadioButton* r : rRadios()) pedido.items << r->text();
  TimerMENSAGEM.setEnabled(true);
  platform::PromptAnswer a;
  try {
    // The callback is the real showing, and the presenter decides whether to run it. It reports
    // the outcome as indexes, the same form a scripted answer has.
    a = platform::presenter().present(pedido, [this] {
      centrar(this);
      exec();
      platform::PromptAnswer r;
      // An empty Resultado gives -1, which the range check at the end ignores, so the result stays
      // empty.
      r.button = PalavrasBOTOES.indexOf(Resultado);
      const QList<QRadioButton*> radios = rRadios();
      for (qsizetype i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked()) r.chosen << int(i);
      return r;
    });
  } catch (...) {
    // Whatever went wrong while it showed, the caller reads what the dialog holds.
    rUTILlogFALHA(lcRelatorios, QStringLiteral("mostrar a escolha do modelo de cópias"));
  }
  // Reached after a failure too, since the catch above does not rethrow; otherwise the timer would
  // keep raising a closed dialog.
  TimerMENSAGEM.setEnabled(false);
  // A scripted answer ticks its radio buttons and presses its button.
  const QList<QRadioButton*> radios = rRadios();
  // After a real showing this ticks what is already ticked. Indexes outside the list are skipped,
  // and within one group the last index wins.
  for (int i : a.chosen)
    if (i >= 0 && i < radios.size()) radios[i]->setChecked(true);
  if (a.button >= 0 && a.button < PalavrasBOTOES.size()) Resultado = PalavrasBOTOES[a.button];
}

void rMenCOPIAsMODELOpreparar(const QString& Modelo) {
  // Made without a parent and kept for later calls.
  if (!frmMenCOPIAsMODELO) frmMenCOPIAsMODELO = new TfrmMenCOPIAsMODELO(nullptr);
  TfrmMenCOPIAsMODELO* f = frmMenCOPIAsMODELO.data();
  // Ticked before the code is looked up, so an unknown code falls back to this model. The copy
  // buttons are not touched and keep the previous choice.
  f->rbComPGTs->setChecked(true);
  f->QuantidadeCOM = 1;
  if (QRadioButton* r = f->rRadioMODELO(Modelo)) r->setChecked(true);
}

void rMenCOPIAsMODELO(const QString& Titulo, const QString& Modelo) {
  rMenCOPIAsMODELOpreparar(Modelo);
  TfrmMenCOPIAsMODELO* f = frmMenCOPIAsMODELO.data();
  f->lMenCOPIAs->setText(Titulo);
  f->Resultado.clear();
  // Cancels the 1 set by the preparation; that value only lasts for callers that use
  // rMenCOPIAsMODELOpreparar alone.
  f->QuantidadeCOM = 0;
  f->QuantidadeSEM = 0;
  f->rShowMODAL();
  // The quantities are read whatever button closed the dialog, even "FIM", so callers must look at
  // Resultado first. With "none" ticked the zero set above remains.
  if (f->rbTresCOM->isChecked())
    f->QuantidadeCOM = 3;
  else if (f->rbDuasCOM->isChecked())
    f->QuantidadeCOM = 2;
  else if (f->rbUmaCOM->isChecked())
    f->QuantidadeCOM = 1;
  if (f->rbDuasSEM->isChecked())
    f->QuantidadeSEM = 2;
  else if (f->rbUmaSEM->isChecked())
    f->QuantidadeSEM = 1;
}
