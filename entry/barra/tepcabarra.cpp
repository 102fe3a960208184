// The edit bar's parts, layout, function keys and buttons.
#include "entry/barra/tepcabarra.h"

#include "app/menuprincipal.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/deferred.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "ui/caixas/senhaoperacao.h"
#include "core/estado/state.h"
#include "core/estado/suporte.h"
#include "ui/controles/walkers.h"
#include "entry/datas/tdigdata.h"
#include "entry/tdigite.h"
#include "entry/teclasform.h"
#include "entry/tsoftbotao.h"

#include <QLabel>
#include <QToolButton>

namespace {

constexpr int AlturaBARRA = 47;  // a button of size class 2 in its panel
// Line width of pME's sunken frame. Offsets inside pME start from it, so the search button and the
// entries clear the frame.
constexpr int BordaPME = 1;

QFrame* novoPAINEL(QWidget* Pai, const char* Nome) {
  auto* p = new QFrame(Pai);
  p->setObjectName(QString::fromLatin1(Nome));
  return p;
}

// Mask for one button: a member whose value is 3 gives 1 << 3 = 8. The result is 32 bits wide, so
// the enum's values must stay below 32.
quint32 bit(TBotaoEPCA m) { return quint32(1) << quint32(m); }

}  // namespace

// Builds one button and ties its click to a member function of this bar. A null Acao leaves
// OnClick unset, as for sbConfigPRN and sbAtualizar.
TSoftBOTAO* TEpcaBARRA::novoBOTAO(QWidget* Pai, const char* Nome, TBotaoBMP Imagem, const QString& Dica,
                                  void (TEpcaBARRA::*Acao)()) {
  auto* b = new TSoftBOTAO(Pai);
  b->setObjectName(QString::fromLatin1(Nome));
  b->SetBitMAP({Imagem});
  b->sbBOTAO->setToolTip(Dica);
  if (Acao) {
    // The click handler holds a guarded pointer rather than a bare this, so a call that comes
    // after the bar is gone does nothing.
    QPointer<TEpcaBARRA> eu(this);
    b->OnClick = TIPOprocedureMETHODsender(this, [eu, Acao](QObject*) {
      if (eu) (eu.data()->*Acao)();
    });
  }
  return b;
}

// Builds all the parts first and chooses the visible ones last, because SetBOTOES walks every part
// that partes() lists and needs each pointer filled in.
TEpcaBARRA::TEpcaBARRA(QWidget* AOwner) : QFrame(AOwner) {
  setObjectName(QStringLiteral("EpcaBARRA"));
  resize(600, AlturaBARRA);
  // 127 is 1111111 in binary, which turns on the seven lowest switches of the button set.
  VerBOTOES = TBotaoVER::deBITS(127);
  AlteraCAMPOsCHAVEs = true;
  // Index of this bar's entry in EPCAsys. slot() uses it unchecked, so it must be assigned before
  // any code reads or writes the slot.
  NUM_EPCA = rUTILnovoEPCA();
  IsRESIZE = false;
  if (AOwner) FormTECLAS = AOwner->window();

  // Parking place for the parts that SetBOTOES leaves out. It stays hidden and disabled, and so
  // does whatever is parented to it.
  pOCULTAR = novoPAINEL(this, "pOCULTAR");
  pOCULTAR->hide();
  pOCULTAR->setEnabled(false);
  pME = novoPAINEL(this, "pME");
  pME->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pME->setLineWidth(BordaPME);
  pME->setGeometry(0, 0, 60, AlturaBARRA);
  pTopLAST = novoPAINEL(this, "pTopLAST");
  pPriorNEXT = novoPAINEL(this, "pPriorNEXT");
  pUltimosREGs = novoPAINEL(this, "pUltimosREGs");
  pUltimosREGs->hide();

  sbSALVAR = novoBOTAO(this, "sbSALVAR", bmpSALVAR, QStringLiteral("Salvar  o  registro  atual ( F2 )"),
                       &TEpcaBARRA::sbSALVARClick);
  sbEXCLUIR = novoBOTAO(this, "sbEXCLUIR", bmpEXCLUIR, QStringLiteral("Excluir  o  registro  atual ( F3 )"),
                        &TEpcaBARRA::sbEXCLUIRClick);
  sbTopRECORD = novoBOTAO(pTopLAST, "sbTopRECORD", bmpTopRECORD, QStringLiteral("Primeiro / Topo"),
                          &TEpcaBARRA::sbTopRECORDClick);
  sbLastRECORD = novoBOTAO(pTopLAST, "sbLastRECORD", bmpLastRECORD, QStringLiteral("Ultimo / Fim"),
                           &TEpcaBARRA::sbLastRECORDClick);
  sbPriorRECORD = novoBOTAO(pPriorNEXT, "sbPriorRECORD", bmpPriorRECORD, QStringLiteral("Subir / Anterior"),
                            &TEpcaBARRA::sbPriorRECORDClick);
  sbNextRECORD = novoBOTAO(pPriorNEXT, "sbNextRECORD", bmpNextRECORD, QStringLiteral("Descer / Próximo"),
                           &TEpcaBARRA::sbNextRECORDClick);
  sbCLEAR =
      novoBOTAO(this, "sbCLEAR", bmpCLEAR, QStringLiteral("Limpar  /  Recomeçar ( F6 )"), &TEpcaBARRA::sbCLEARClick);
  sbRepetirREGs = novoBOTAO(this, "sbRepetirREGs", bmpRepetirREGs,
                            QStringLiteral("Repetir  ultimo  registro  salvo ( F7 )"), &TEpcaBARRA::sbRepetirREGsClick);
  sbVIDEO = novoBOTAO(this, "sbVIDEO", bmpVIDEO, QStringLiteral("Video( relatório ) .. F4"), &TEpcaBARRA::sbVIDEOClick);
  sbVIDEO2 = novoBOTAO(this, "sbVIDEO2", bmpVIDEO2, QString(), &TEpcaBARRA::sbVIDEO2Click);
  sbGerarPDF = novoBOTAO(this, "sbGerarPDF", bmpGerarPDF, QString(), &TEpcaBARRA::sbGerarPDFClick);
  sbIMPRIMIR =
      novoBOTAO(this, "sbIMPRIMIR", bmpIMPRIMIR, QStringLiteral("Imprimir ( F5 )"), &TEpcaBARRA::sbIMPRIMIRClick);
  sbIMPRIMIR2 = novoBOTAO(this, "sbIMPRIMIR2", bmpIMPRIMIR2, QStringLiteral("Imprimir II ( F11 )"),
                          &TEpcaBARRA::sbIMPRIMIR2Click);
  sbPRNcodigoBARRA =
      novoBOTAO(this, "sbPRNcodigoBARRA", bmpPRNcodigoBARRA, QStringLiteral("Imprimir  codigo  de  barra  ( F12 )"),
                &TEpcaBARRA::sbPRNcodigoBARRAClick);
  sbConfigPRN = novoBOTAO(this, "sbConfigPRN", bmpConfigPRN, QStringLiteral("Configurar  impressora"), nullptr);
  sbAtualizar = novoBOTAO(this, "sbAtualizar", bmpAtualizar, QStringLiteral("Atualizar  as  informações"), nullptr);
  sbGoTOmenu = novoBOTAO(this, "sbGoTOmenu", bmpMENU, QStringLiteral("Exibir  o  menu  principal ( F10 )"),
                         &TEpcaBARRA::sbGoTOmenuClick);
  sbEnviarEMAIL = novoBOTAO(this, "sbEnviarEMAIL", bmpEMAIL, QStringLiteral("Enviar  EMAIL ( F8 )"),
                            &TEpcaBARRA::sbEnviarEMAILClick);
  sbSaveAS = novoBOTAO(this, "sbSaveAS", bmpSaveAS, QStringLiteral("Salvar  uma  copia  do  registro  atual ( F9 )"),
                       &TEpcaBARRA::sbSaveASClick);
  sbCORINGA =
      novoBOTAO(this, "sbCORINGA", bmpCORINGA,
                QStringLiteral("Visualizar, imprimir, transformar  em  arquivo  PDF, enviar  por  EMAIL, etc.."),
                &TEpcaBARRA::sbCORINGAClick);
  sbOK = novoBOTAO(this, "sbOK", bmpOK, QStringLiteral("OK ... positivo ... enviar"), &TEpcaBARRA::sbOKClick);
  sbCANCELAR =
      novoBOTAO(this, "sbCANCELAR", bmpEXCLUIR2, QStringLiteral("Cancelar  ... excluir  todos ...  cancelar  todos"),
                &TEpcaBARRA::sbCANCELARClick);
  sbCHECK =
      novoBOTAO(pME, "sbCHECK", bmpCHECK, QStringLiteral("Busca  rápida ( pesquisa )"), &TEpcaBARRA::sbCHECKClick);
  // Centres the button vertically: with a button 33 high, (47 - 33) / 2 puts it at y = 7.
  sbCHECK->move(BordaPME + 2, (AlturaBARRA - sbCHECK->height()) / 2);
  // Width when there is no search entry. A button 30 wide at x = 3 gives 3 + 30 + 1 + 4 = 38.
  // FrameRESIZE widens the panel later to make room for the entries.
  pME->resize(sbCHECK->x() + sbCHECK->width() + BordaPME + 4, AlturaBARRA);

  // The navigation pairs stand one above the other.
  for (auto [painel, a, b] :
       {std::tuple{pTopLAST, sbTopRECORD, sbLastRECORD}, std::tuple{pPriorNEXT, sbPriorRECORD, sbNextRECORD}}) {
    a->move(0, 1);
    b->move(0, a->height() + 1);
    // The panel takes the width of the upper button, so the lower one must not be wider or its
    // edge is cut off.
    painel->resize(a->width(), AlturaBARRA);
  }

  if (IniciouSYS == SistemaRODANDO) {
    if (!frmSuporte) TfrmSuporte::criar();
    if (!frmUTIL) TfrmUTIL::criar();
    // The key hook goes through a deferred call, and the guarded pointer covers a bar destroyed
    // before that call comes.
    QPointer<TEpcaBARRA> eu(this);
    rUTILdispararMETODOapos(2, TIPOprocedureMETHOD(this, [eu] {
                              if (eu) eu->rGetKEYdown();
                            }));
    if (IniciouSYS == SistemaRODANDO) rUTILdispararPROCapos(TipoProcedure(rUTILpreencherFORMULARIOs), 2);
  }
  TECLAsDEfuncaoATIVADAs = true;
  QPointer<TEpcaBARRA> eu(this);
  // The search wrapped as a method value, so that rInicializacao can give it to the entries as
  // their Enter action.
  PesquisaMEs = TIPOprocedureMETHOD(this, [eu] {
    if (eu) eu->rPesquisaMEs();
  });
  // Remembers the menu option current at creation. rNUM_MENU passes it on to find the option for
  // which portao asks.
  NUM_MENU = MenuATUALsys;
  SetBOTOES(VerBOTOES);
}

// Empties the slot's table lists and gives the form's key handler back to the one found by
// rGetKEYdown. The handler is restored only while this bar still owns it, so one installed later
// by someone else is left in place.
TEpcaBARRA::~TEpcaBARRA() {
  // The slot stays in EPCAsys (slots are never reused); its lists are released.
  if (NUM_EPCA >= 0 && NUM_EPCA < EPCAsys.size()) {
    EPCAsys[NUM_EPCA].TABELAsCADASTRO.clear();
    EPCAsys[NUM_EPCA].TABELAsPESQUISA.clear();
  }
  // The form's key preview no longer reaches this bar.
  if (QWidget* form = FormTECLAS ? FormTECLAS.data() : rUTILformDoControle(this))
    if (TTeclasFORM* t = TTeclasFORM::doFORM(form, false); t && t->OnKeyDown.owner() == this)
      t->OnKeyDown = EpcaBARKeyDown;
}

// Gives a reference into the shared list. Fetch it anew for each use rather than keeping it, since
// growth of the list can move its elements. The const getters use value() instead, which yields
// empty lists for an index out of range.
regEPCA& TEpcaBARRA::slot() { return EPCAsys[NUM_EPCA]; }

// ---------------------------------------------------------------------------
// Properties.

QStringList TEpcaBARRA::getTABELAsCADASTRO() const { return EPCAsys.value(NUM_EPCA).TABELAsCADASTRO; }
// An empty search list takes a copy of this list once, in rInicializacao. A change made after that
// does not reach the search tables.
void TEpcaBARRA::setTABELAsCADASTRO(const QStringList& v) { slot().TABELAsCADASTRO = v; }
QStringList TEpcaBARRA::getTABELAsPESQUISA() const { return EPCAsys.value(NUM_EPCA).TABELAsPESQUISA; }
void TEpcaBARRA::setTABELAsPESQUISA(const QStringList& v) { slot().TABELAsPESQUISA = v; }

TDigDATA* TEpcaBARRA::DATAnaBARRA1() const { return DATAnaBARRAum.data(); }
TDigDATA* TEpcaBARRA::DATAnaBARRA2() const { return DATAnaBARRAdois.data(); }
TDigite* TEpcaBARRA::PESQdigite1() const { return DigitePESQ1.data(); }
TDigite* TEpcaBARRA::PESQdigite2() const { return DigitePESQ2.data(); }
void TEpcaBARRA::setDATAnaBARRA1(TDigDATA* v) { DATAnaBARRAum = v; }
void TEpcaBARRA::setDATAnaBARRA2(TDigDATA* v) { DATAnaBARRAdois = v; }
// Set the search entries before the first layout that finds the form: rInicializacao gives them
// their Enter action only in that one pass. Their position, in contrast, is worked out again at
// each layout.
void TEpcaBARRA::setPESQdigite1(TDigite* v) { DigitePESQ1 = v; }
void TEpcaBARRA::setPESQdigite2(TDigite* v) { DigitePESQ2 = v; }
QWidget* TEpcaBARRA::getDATAnaBARRA1w() const { return DATAnaBARRA1(); }
QWidget* TEpcaBARRA::getDATAnaBARRA2w() const { return DATAnaBARRA2(); }
QWidget* TEpcaBARRA::getPESQdigite1w() const { return PESQdigite1(); }
QWidget* TEpcaBARRA::getPESQdigite2w() const { return PESQdigite2(); }
// The cast yields null for a widget of another class, so passing the wrong type clears the
// reference instead of storing it.
void TEpcaBARRA::setDATAnaBARRA1w(QWidget* v) { setDATAnaBARRA1(qobject_cast<TDigDATA*>(v)); }
void TEpcaBARRA::setDATAnaBARRA2w(QWidget* v) { setDATAnaBARRA2(qobject_cast<TDigDATA*>(v)); }
void TEpcaBARRA::setPESQdigite1w(QWidget* v) { setPESQdigite1(qobject_cast<TDigite*>(v)); }
void TEpcaBARRA::setPESQdigite2w(QWidget* v) { setPESQdigite2(qobject_cast<TDigite*>(v)); }

// ---------------------------------------------------------------------------
// Layout.

QList<TEpcaBARRA::ParteBARRA> TEpcaBARRA::partes() const {
  // The order here is the order on screen, left to right. Bits of 0 marks a part that is always
  // shown. A navigation pair has two bits, and either one brings up the whole panel with both
  // buttons.
  return {{sbSALVAR, bit(verSALVAR)},
          {sbEXCLUIR, bit(verEXCLUIR)},
          {pTopLAST, bit(verTopRECORD) | bit(verLastRECORD)},
          {pME, 0},
          {pPriorNEXT, bit(verPriorRECORD) | bit(verNextRECORD)},
          {sbCLEAR, bit(verCLEAR)},
          {sbRepetirREGs, bit(verRepetirREGs)},
          {sbVIDEO, bit(verVIDEO)},
          {sbVIDEO2, bit(verVIDEO2)},
          {sbGerarPDF, bit(verGerarPDF)},
          {sbIMPRIMIR, bit(verIMPRIMIR)},
          {sbIMPRIMIR2, bit(verIMPRIMIR2)},
          {sbPRNcodigoBARRA, bit(verPRNcodigoBARRA)},
          {sbConfigPRN, bit(verConfigPRN)},
          {sbAtualizar, bit(verATUALIZAR)},
          {sbGoTOmenu, bit(verMENU)},
          {sbEnviarEMAIL, bit(verEMAIL)},
          {sbSaveAS, bit(verSaveAS)},
          {sbCORINGA, bit(verCORINGA)},
          {sbOK, bit(verOK)},
          {sbCANCELAR, bit(verCANCELAR)}};
}

// Applies a new button set: chosen parts become children of the bar, the others go to pOCULTAR,
// and the widths are added up again from zero.
void TEpcaBARRA::SetBOTOES(TBotaoVER Value) {
  WidthBOTOES = 0;
  VerBOTOES = Value;
  for (const ParteBARRA& p : partes()) {
    const bool mostrar = p.Bits == 0 || (VerBOTOES.bits() & p.Bits) != 0;
    if (mostrar) {
      // Changing the parent hides a widget in Qt, so setVisible has to come after this call.
      p.Parte->setParent(this);
      p.Parte->setEnabled(true);
      p.Parte->setVisible(true);
      WidthBOTOES += p.Parte->width();
    } else {
      p.Parte->setVisible(false);
      p.Parte->setEnabled(false);
      // The parent is what posicionar tests to tell whether a part takes up room. Visibility would
      // not serve, as children of a bar not yet shown do not count as visible.
      p.Parte->setParent(pOCULTAR);
    }
  }
  // pME was added in the loop, but its width changes with the search entries, so WidthBOTOES keeps
  // only the rest. Three buttons of 30 and a pME of 38 add up to 128; 90 is stored and the bar
  // becomes 128 wide.
  WidthBOTOES -= pME->width();
  posicionar();
  resize(WidthBOTOES + pME->width(), height());
}

// Packs the shown parts side by side from x = 0, without gaps. Call it after any change in a
// part's width or parent.
void TEpcaBARRA::posicionar() {
  int x = 0;
  for (const ParteBARRA& p : partes()) {
    if (p.Parte->parentWidget() != this) continue;
    p.Parte->move(x, 0);
    x += p.Parte->width();
  }
  // Keeps the panel along the bottom edge at full width, with its own height unchanged.
  pUltimosREGs->setGeometry(0, height() - pUltimosREGs->height(), width(), pUltimosREGs->height());
}

void TEpcaBARRA::resizeEvent(QResizeEvent* Evento) {
  QFrame::resizeEvent(Evento);
  FrameRESIZE();
}

// Lays out again on showing, because the entries are placed through screen coordinates and the bar
// may have moved since the last pass.
void TEpcaBARRA::showEvent(QShowEvent* Evento) {
  QFrame::showEvent(Evento);
  FrameRESIZE();
}

void TEpcaBARRA::pUltimosREGsResize() {
  if (IsRESIZE) return;
  IsRESIZE = true;
  FrameRESIZE();
}

// Fits the search entries over pME, widens pME around them and then moves the parts to its right.
// Without a first entry the layout is skipped, even if a second one is set; rInicializacao still
// runs.
void TEpcaBARRA::FrameRESIZE() {
  // The resize at the end can raise resizeEvent, which calls this method again. The flag stops
  // that nested call in the middle of the layout.
  if (EmRESIZE) return;
  EmRESIZE = true;
  if (TDigite* d1 = PESQdigite1()) {
    const int borda = pME->lineWidth();
    TDigite* d2 = PESQdigite2();
    int esquerda = 0;
    for (TDigite* d : {d1, d2}) {
      if (!d) continue;
      d->Label_ME->move(4, 1);
      d->ME->move(4, d->Label_ME->y() + d->Label_ME->height() + 3);
      d->Bevel->hide();
      d->raise();
      // Room for the wider of entry and label, plus the left margin and 2 more: an entry of 80
      // over a label of 60 gives 80 + 4 + 2 = 86.
      int largura = std::max(d->ME->width(), d->Label_ME->width()) + d->ME->x() + 2;
      // A positive TamDIGITE replaces the measured width, so the label's width no longer counts.
      if (d->TamDIGITE > 0) largura = rUTILlarguraFONT(d->ME->font(), d->TamDIGITE);
      // Leaves the frame and a small margin free: with pME 47 high and a border of 1, the entry
      // gets 47 - 2 - 5 = 40.
      d->resize(largura, pME->height() - 2 * borda - 5);
      // The entries stand on the form: pME's place in the entry's own parent.
      QWidget* pai = d->parentWidget();
      const QPoint origem = pai ? pai->mapFromGlobal(pME->mapToGlobal(QPoint(0, 0))) : pME->pos();
      // The first entry starts 4 to the right of pME's edge. The second starts 3 after the first
      // ends: with a first width of 86, at 4 + 86 + 3 = 93.
      const int x = d == d1 ? origem.x() + borda + 3 : esquerda;
      d->move(x, origem.y() + borda + 2);
      esquerda = x + d->width() + 3;
    }
    // This x is relative to pME, the button's parent. With entries of 86 and 60 it is 86 + 60 + 1
    // + 6 = 153, just where the second entry ends (93 + 60). With the first alone it is 86 + 1 + 2
    // = 89.
    const int checkX = d2 ? d1->width() + d2->width() + borda + 6 : d1->width() + borda + 2;
    sbCHECK->move(checkX, d1->ME->y() + 2);
    pME->resize(sbCHECK->x() + sbCHECK->width() + borda + 4, pME->height());
    posicionar();
    resize(WidthBOTOES + pME->width() + 2, height());
  }
  EmRESIZE = false;
  rInicializacao();
}

// Ties the bar to its form. An empty NOMEdoFORMULARIO means this is still to be done, so the block
// is tried at each layout until a form with an object name is found. The form's name should
// therefore be set before the bar is first laid out.
void TEpcaBARRA::rInicializacao() {
  if (NOMEdoFORMULARIO.isEmpty()) {
    if (QWidget* form = rUTILformDoControle(this); form && form != this) {
      NOMEdoFORMULARIO = form->objectName();
      slot().Formulario = NOMEdoFORMULARIO;
      OutrosINDEXs.clear();
      OutrosINDEXsNotEMPTY.clear();
      OutrosINDEXsPESQ.clear();
      if (!OutrosINDICEsCADASTRO.isEmpty()) rUTILsplit(OutrosINDEXs, OutrosINDICEsCADASTRO, QStringLiteral(";"));
      if (!OutrosINDICEsCADASTROnotEMPTY.isEmpty())
        rUTILsplit(OutrosINDEXsNotEMPTY, OutrosINDICEsCADASTROnotEMPTY, QStringLiteral(";"));
      if (!OutrosINDICEsPESQUISA.isEmpty()) rUTILsplit(OutrosINDEXsPESQ, OutrosINDICEsPESQUISA, QStringLiteral(";"));
      // With no search tables given, the search uses the registration tables.
      if (slot().TABELAsPESQUISA.isEmpty()) slot().TABELAsPESQUISA = slot().TABELAsCADASTRO;
      // A total is created only if the form's name has none yet, so another bar on a form of the
      // same name finds the existing one.
      if (rUTILindexTOTAL(NOMEdoFORMULARIO) < 0) {
        qint32 posicao = 0;
        rUTILnovoTOTAL(NOMEdoFORMULARIO, posicao);
      }
      // Enter in either entry runs the same search as a click on sbCHECK.
      for (TDigite* d : {PESQdigite1(), PESQdigite2()})
        if (d) d->ME->ExecEnterKEY = PesquisaMEs;
    }
  }
  // Stands outside the test above, so it is cleared at each layout pass and not just at the first.
  RecarregarCADASTRO.clear();
}

// ---------------------------------------------------------------------------
// Function keys.

void TEpcaBARRA::rGetKEYdown() {
  QWidget* form = FormTECLAS ? FormTECLAS.data() : rUTILformDoControle(this);
  if (!form || form == this) return;
  // Kept so that the destructor looks for the key handler on the same form.
  FormTECLAS = form;
  TTeclasFORM* teclas = TTeclasFORM::doFORM(form);
  teclas->KeyPreview = true;
  // Already hooked. Going on would store this bar's own handler as the previous one, and each key
  // would then call itself without end.
  if (teclas->OnKeyDown.owner() == this) return;
  EpcaBARKeyDown = teclas->OnKeyDown;
  QPointer<TEpcaBARRA> eu(this);
  teclas->OnKeyDown =
      TIPOprocedureMethodKEYdown2(this, [eu](QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift) {
        if (eu) eu->rEpcaBARKeyDown(Sender, Key, Shift);
      });
}

// Passes the key to the handler that was there before, then runs the matching button action. With
// TECLAsDEfuncaoATIVADAs off, neither happens.
void TEpcaBARRA::rEpcaBARKeyDown(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift) {
  if (!TECLAsDEfuncaoATIVADAs) return;
  // Key goes by reference and is read again by the switch, so the earlier handler can change it to
  // 0 to keep the bar from acting on it.
  if (EpcaBARKeyDown) EpcaBARKeyDown(Sender, Key, Shift);
  // Windows virtual key codes, where F1 is 112: 113 is F2 and 123 is F12. The click methods are
  // called directly, so a key acts whether or not VerBOTOES shows its button.
  switch (Key) {
  case 113: sbSALVARClick(); break;
  case 114: sbEXCLUIRClick(); break;
  case 115: sbVIDEOClick(); break;
  case 116: sbIMPRIMIRClick(); break;
  case 117: sbCLEARClick(); break;
  case 118: sbRepetirREGsClick(); break;
  case 119: sbEnviarEMAILClick(); break;
  case 120: sbSaveASClick(); break;
  case 121: sbGoTOmenuClick(); break;
  case 122: sbIMPRIMIR2Click(); break;
  case 123: sbPRNcodigoBARRAClick(); break;
  default: break;
  }
}

// ---------------------------------------------------------------------------
// Buttons.

qint32 TEpcaBARRA::rNUM_MENU() const { return rOpcaoDAjanela(this, NUM_MENU); }

// Password check that the actions make before doing their work; false ends the action with nothing
// done. Navigation and search do not call it.
bool TEpcaBARRA::portao(const QString& Nome) const { return rUTILsenhaMENU(rNUM_MENU(), Nome); }

// Runs one hook at most: the plain routine wins over the method when both are set, and the notice
// appears only when neither is.
void TEpcaBARRA::ganchoOUaviso(const TipoProcedure& Rotina, const TIPOprocedureMETHOD& Metodo, const QString& Aviso) {
  if (Rotina)
    Rotina();
  else if (Metodo)
    Metodo();
  else
    rMenSmallAVISO(Aviso);
}

void TEpcaBARRA::sbSALVARClick() {
  if (!portao(QStringLiteral("SenhaSALVAR"))) return;
  rSalvar(true, true, true);
}

// The four navigation buttons ask for no password and do nothing, without a notice, while their
// hook is unset.
void TEpcaBARRA::sbTopRECORDClick() {
  if (GoTO_FIRST) GoTO_FIRST();
}
void TEpcaBARRA::sbLastRECORDClick() {
  if (GoTO_LAST) GoTO_LAST();
}
void TEpcaBARRA::sbPriorRECORDClick() {
  if (GoTO_PRIOR) GoTO_PRIOR();
}
void TEpcaBARRA::sbNextRECORDClick() {
  if (GoTO_NEXT) GoTO_NEXT();
}

void TEpcaBARRA::sbCLEARClick() {
  if (!portao(QStringLiteral("SenhaCLEAR"))) return;
  if (rMenSmallSIMnao(QStringLiteral("Deseja  LIMPAR  o  CONTEUDO  DOS  CAMPOS .."))) rClear();
}

void TEpcaBARRA::sbVIDEOClick() {
  if (!portao(QStringLiteral("SenhaVISUALIZAR"))) return;
  ganchoOUaviso(RelVIDEO, RelVIDEOm, QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( video )"));
}

void TEpcaBARRA::sbVIDEO2Click() {
  if (!portao(QStringLiteral("SenhaVISUALIZARii"))) return;
  ganchoOUaviso(RelVIDEO2, RelVIDEOm2, QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( video )"));
}

void TEpcaBARRA::sbGerarPDFClick() {
  if (!portao(QStringLiteral("SenhaPDF"))) return;
  ganchoOUaviso(RelPDF, RelPDFm, QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( gerar PDF )"));
}

void TEpcaBARRA::sbIMPRIMIRClick() {
  if (!portao(QStringLiteral("SenhaIMPRIMIR"))) return;
  ganchoOUaviso(RelPRINT, RelPRINTm, QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( impressora )"));
}

void TEpcaBARRA::sbIMPRIMIR2Click() {
  if (!portao(QStringLiteral("SenhaIMPRIMIRii"))) return;
  ganchoOUaviso(RelPRINT2, RelPRINTm2, QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( impressora )"));
}

void TEpcaBARRA::sbPRNcodigoBARRAClick() {
  if (!portao(QStringLiteral("SenhaBARRAprn"))) return;
  ganchoOUaviso(RelPRINTcodBARRA, RelPRINTcodBARRAm, QStringLiteral("NÃO  HÁ  RELATÓRIO  DISPONIVEL( impressora )"));
}

void TEpcaBARRA::sbGoTOmenuClick() {
  if (!portao(QStringLiteral("SenhaMENU"))) return;
  if (QWidget* principal = qobject_cast<QWidget*>(FormMAINsys.data())) {
    // show alone does not bring forward a window that is already open behind others, hence raise
    // and activateWindow.
    principal->show();
    principal->raise();
    principal->activateWindow();
  }
}

void TEpcaBARRA::sbEnviarEMAILClick() {
  if (!portao(QStringLiteral("SenhaEMAIL"))) return;
  // Unlike ganchoOUaviso, both hooks run if both are set, and there is no notice if neither is.
  if (EnviarEMAIL) EnviarEMAIL();
  if (EnviarEMAILm) EnviarEMAILm();
}

void TEpcaBARRA::sbSaveASClick() {
  // When set, this hook takes over the whole action, password check and question included.
  if (SaveASm) {
    SaveASm();
    return;
  }
  if (!portao(QStringLiteral("SenhaSALVARii"))) return;
  if (!rMenBIGsimNAO(QStringLiteral("Deseja  salvar  uma  COPIA  do  registro  atual"))) return;
  // The search entries, the slot's identifiers and the memory of the load are cleared before
  // rSalvar, so the save no longer starts from the loaded record's identity. Saving first would
  // still carry that identity.
  for (TDigite* d : {PESQdigite1(), PESQdigite2()})
    if (d) d->ME->rClear();
  slot().IdentificadorUNIVERSAL.clear();
  slot().EPCA.clear();
  esquecerCARGA();
  rSalvar(true, true, true);
}

void TEpcaBARRA::sbCORINGAClick() {
  if (!portao(QStringLiteral("SenhaCORINGA"))) return;
  ganchoOUaviso(ExecCORINGA, ExecCORINGAm, QStringLiteral("NÃO  HÁ  ROTINA  ASSOCIADA"));
}

void TEpcaBARRA::sbOKClick() {
  if (!portao(QStringLiteral("SenhaENVIARok"))) return;
  // Both hooks run if set, the method first.
  if (ExecOKm) ExecOKm();
  if (ExecOK) ExecOK();
}

void TEpcaBARRA::sbCANCELARClick() {
  if (!portao(QStringLiteral("SenhaEXCLUIRmais"))) return;
  ganchoOUaviso(CancelarMAIS, CancelarMAISm, QStringLiteral("NÃO  HÁ  ROTINA  DE  CANCELAMENTO  ASSOCIADA"));
}

void TEpcaBARRA::sbCHECKClick() { rPesquisaMEs(); }
