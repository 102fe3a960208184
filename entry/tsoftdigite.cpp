/*
 * Joins an upper-case edit to a lookup button: a click or the open key shows the shared pop-up,
 * and one of three click routines writes the chosen date or row back. The two row routines fill
 * the entry's own field, try to load the whole record when the entry is a key, otherwise fill the
 * form's other entries, and end in fechar. They and the exit check read the field name from the
 * global RICsys at ME->NumRIC, so the definition has to be applied first. A refused value is
 * signalled by clearing the global ExitOKsys.
 */
#include "entry/tsoftdigite.h"

#include "app/fv1.h"
#include "app/menuprincipal.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "core/estado/deferred.h"
#include "ui/impressao/impressao.h"
#include "core/datas/tdatetime.h"
#include "ui/controles/registrocontroles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/barra/tdbg.h"
#include "entry/grade/tsg.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPointer>

TSoftDIGITE::TSoftDIGITE(QWidget* AOwner) : TDigBASE(AOwner) {
  setObjectName(QStringLiteral("SoftDIGITE"));
  ME = new TME(this);
  ME->CharCase = TME::ecUpperCase;
  ME->move(8, 20);
  Botao = new TBotao(this);
  Botao->setObjectName(QStringLiteral("Botao"));
  ME->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rExitVALIDAR(); }));
  ME->rAddExecKeyPRESS(TIPOprocedureMETHOD(this, [this] { rKeyPRESS(); }));
  ligarBOTAO(Botao);
  // The entry may be gone by the next tick (its form closed and freed before it).
  QPointer<TSoftDIGITE> eu(this);
  // Deferred because BOTAO2, CamposGRIDii and TablePESQUISA2 are still unset while the constructor
  // runs; called directly, rIniBOTAO2 would find no second button and return.
  rUTILdispararMETODO(TIPOprocedureMETHOD(this, [eu] {
    if (eu) eu->rIniBOTAO2();
  }));
}

// Copies the slot number as it is at the moment of the call and routes the button's three
// selection hooks to this entry, so a second button fills the same edit.
void TSoftDIGITE::ligarBOTAO(TBotao* b) {
  b->NumRIC = ME->NumRIC;
  b->rDATEclick = TIPOprocedureMETHODsender(this, [this](QObject* s) { rDATEclick(s); });
  b->rDBGclick = TIPOprocedureMETHODsender(this, [this](QObject* s) { rDBGclick(s); });
  b->rSGclick = TIPOprocedureMETHODsender(this, [this](QObject* s) { rSGclick(s); });
}

QString TSoftDIGITE::formulario() const {
  const QWidget* f = window();
  return f ? f->objectName() : QString();
}

// ---------------------------------------------------------------------------
// Definition and layout

void TSoftDIGITE::rSetInfoDIGITE(const QString& Value) {
  if (!rUTILnotEMPTY(Value)) return;
  try {
    // The second button is linked here, so it has to be assigned before the definition is.
    if (BOTAO2) ligarBOTAO(BOTAO2);
    rAplicarDEFINICAO(Value, Botao, nullptr, QStringLiteral("sd"), AutoNOME);
    RegInfoControls& e = RICsys[ME->NumRIC];
    e.rSelfAtualizar = TIPOSelfAtualizar(
        this, [this](const ArrayString& Campos, const ArrayString& Conteudo) { rSelfAtualizar(Campos, Conteudo); });
    // Only an empty list is replaced by the definition, so grid columns set earlier are kept.
    if (Botao->CamposGRID.isEmpty()) Botao->CamposGRID = {Value};
  } catch (...) {
    // The exception stops here; the edit still keeps the definition's text.
    ME->InfoDIGITE = Value;
  }
}

void TSoftDIGITE::rTamanhoDIGITE() {
  const int legenda = larguraLEGENDA();
  const int x = Label_ME->x();
  if (DIGemLINHA) {
    ME->move(ME->x(), 4);
    Botao->move(Botao->x(), 4);
    Label_ME->move(x, 8);
    int largura = legenda + ME->width() + x + 3;
    largura += Botao->width() + x + 3;
    // A set TamDIGITE replaces the summed width. With a text width of 300, caption 50, button 20
    // and label at x 8, the edit starts at 62 and is 300 - 50 - 20 - 21 = 209 wide; the button
    // stands at 272 and ends at 292, leaving 8 on the right.
    if (TamDIGITE > 0) largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
    ME->move(legenda + x + 4, ME->y());
    ME->resize(std::max(20, largura - legenda - Botao->width() - 21), ME->height());
    resize(largura, ME->height() + 9);
    Botao->move(ME->x() + ME->width() + 1, ME->y());
    return;
  }
  int largura = width();
  if (TamDIGITE > 0) {
    largura = rUTILlarguraFONT(ME->font(), TamDIGITE);
    // The 18 matches the 2 * x + 2 added below for an edit at x 8: for a width of 300 and a button
    // of 20 the edit gets 262, and 262 + 20 + 18 gives 300 again. A caption longer than edit and
    // button widens the frame instead.
    ME->resize(std::max(20, largura - Botao->width() - 18), ME->height());
  }
  largura = std::max(ME->width() + Botao->width(), legenda);
  largura += 2 * ME->x() + 2;
  // With an edit 22 high and a label 15 high the frame becomes 53 high and the edit goes to y 22.
  // The button is placed afterwards because it follows the edit's final position.
  if (ME->height() + Label_ME->height() + 16 != height()) {
    resize(width(), ME->height() + Label_ME->height() + 16);
    ME->move(ME->x(), Label_ME->height() + 7);
  }
  Botao->move(ME->x() + ME->width() + 1, ME->y());
  resize(largura, height());
}

void TSoftDIGITE::rLABEL_2(const QString& LabelUM, const QString& LabelDOIS) {
  // The second label is made on the first call and reused by later ones.
  if (!Label_ME_2) {
    Label_ME_2 = new QLabel(this);
    Label_ME_2->setObjectName(QStringLiteral("Label_ME_2"));
  }
  Label_ME->setText(LabelUM);
  Label_ME->adjustSize();
  Label_ME->move(Label_ME->x(), 1);
  Label_ME_2->setFont(Label_ME->font());
  Label_ME_2->setText(LabelDOIS);
  Label_ME_2->adjustSize();
  Label_ME_2->move(Label_ME->x(), 14);
  Label_ME_2->show();
  ME->move(ME->x(), 27);
  Botao->move(Botao->x(), 27);
  // The frame only grows here; one already tall enough keeps its height.
  if (height() < ME->y() + ME->height() + 4) resize(width(), ME->y() + ME->height() + 4);
}

// ---------------------------------------------------------------------------
// Properties that reach the second button too

QWidget* TSoftDIGITE::getBotaoPESQUISA() { return BOTAO2.data(); }
// A widget that is not a TBotao clears the link.
void TSoftDIGITE::setBotaoPESQUISA(QWidget* v) { BOTAO2 = qobject_cast<TBotao*>(v); }

void TSoftDIGITE::setLARGURAfrmBOTAO(int v) {
  Botao->LARGURAfrmBOTAO = TLarguraBOTAOfrm(v);
  // Reaches the second button only if it is already assigned; a value set before that is not
  // carried over later.
  if (BOTAO2) BOTAO2->LARGURAfrmBOTAO = TLarguraBOTAOfrm(v);
}

void TSoftDIGITE::setParamPESQUISA(const QStringList& v) {
  Botao->slParamPESQUISA = v;
  if (BOTAO2) BOTAO2->slParamPESQUISA = v;
}

void TSoftDIGITE::setTabelaPESQUISA2(const QString& v) {
  Botao->TabelaORIGEMp2 = v;
  TablePESQUISA2 = v;
  // Botao also gets this edit along with the second table, while TablePESQUISA2 keeps the name for
  // rIniBOTAO2 to hand to BOTAO2.
  Botao->MEpesquisa = ME;
}

void TSoftDIGITE::setTIPOdaCONSULTA(int v) {
  Botao->TIPOdaCONSULTA = TBotaoTYPE(v);
  if (BOTAO2) BOTAO2->TIPOdaCONSULTA = TBotaoTYPE(v);
}

void TSoftDIGITE::rIniBOTAO2() {
  if (!BOTAO2) return;
  // Overwrites the second button's own columns and table, even with empty values.
  BOTAO2->CamposGRID = CamposGRIDii;
  BOTAO2->TabelaORIGEM = TablePESQUISA2;
}

// ---------------------------------------------------------------------------
// Opening, checking, refreshing

void TSoftDIGITE::rKeyPRESS() {
  // Only the first character of KeyOB counts, and an empty KeyOB turns the key off; that test must
  // stay first, since at(0) needs a character.
  if (!KeyOB.isEmpty() && !ME->KeyME.isNull() && ME->KeyME == KeyOB.at(0)) Botao->BotaoClick();
}

void TSoftDIGITE::rExitVALIDAR() {
  if (!ValidSOjaCADASTRADO) return;
  // Each check can only clear ExitOKsys, so with two buttons the value has to pass both.
  if (BOTAO2) validarBOTAO(BOTAO2);
  validarBOTAO(Botao);
}

void TSoftDIGITE::validarBOTAO(TBotao* b) {
  if (!b || b->TabelaORIGEM.trimmed().isEmpty() || ME->NumRIC < 0) return;
  QString indice;
  rUTILindiceDoSQL(b->TabelaORIGEM, indice);
  const QString campo = RICsys[ME->NumRIC].Campo;
  // The value is judged only when rUTILpos gives 2 for the field in the table's index text;
  // otherwise the exit goes on unchecked.
  if (campo.isEmpty() || rUTILpos(campo, indice) != 2) return;
  const QString texto = ME->text();
  bool achou = false;
  if (fV1) {
    achou = fV1->rQsLOCATE(b->TabelaORIGEM, campo, texto);
    bool falhou = !achou && fV1->rFalhouLOCATE();
    // The search without accents is a second try, made only when the first one was answered and
    // found nothing.
    if (!achou && !falhou && rUTILtemACENTO(texto)) {
      achou = fV1->rQsLOCATEsemACENTO(b->TabelaORIGEM, campo, texto);
      falhou = !achou && fV1->rFalhouLOCATE();
    }
    if (falhou) {
      // Not read is not "not registered": a save hears why it is refused.
      ExitOKsys = false;
      if (SalvandoSYS) {
        rAvisarSEMresposta();
        rUTILsaidaAVISADA();
      }
      return;
    }
  }
  if (achou) return;
  // An empty entry that may stay empty is not a missing value.
  if (rUTILisEMPTY(texto) && !ME->Not_EMPTY) return;
  ExitOKsys = false;
}

void TSoftDIGITE::rSelfAtualizar(const ArrayString& Campos, const ArrayString& Conteudo) {
  TQs* q = frmBOTAO()->dbgBOTAO->QueryORIGEM;
  if (q && q->rIsOpen()) q->rResetPARAMETERS(Campos, Conteudo);
}

void TSoftDIGITE::focusOutEvent(QFocusEvent* Evento) {
  TDigBASE::focusOutEvent(Evento);
  FrameExit();
}

void TSoftDIGITE::FrameExit() {
  if (ExecEXITframe) ExecEXITframe();
}

// ---------------------------------------------------------------------------
// Selections

void TSoftDIGITE::fechar() {
  // The pop-up closes before the edit takes the focus back, and ExecEXITselect comes last so that
  // it sees the entries already filled.
  frmBOTAO()->close();
  ME->rSetFOCUS();
  if (ExecEXITselect) ExecEXITselect();
}

void TSoftDIGITE::rDATEclick(QObject*) {
  if (ExecENTERselect) ExecENTERselect();
  ME->rSet(rUTILdataTEXTO(dtFromQDate(frmBOTAO()->mcCalendario->selectedDate())));
  fechar();
}

void TSoftDIGITE::rDBGclick(QObject* Sender) {
  if (ExecENTERselect) ExecENTERselect();
  const QString form = formulario();
  TDBG* g = qobject_cast<TDBG*>(Sender);
  if (!g) g = frmBOTAO()->dbgBOTAO;
  TQs* q = g->QueryORIGEM;
  if (q && q->rIsOpen()) {
    // At the end of the query there is no current row to read, so it is repositioned by its
    // NumRegistro value before the fields are taken.
    if (q->rEof()) q->rGoto(q->rAsString(QStringLiteral("NumRegistro")));
    const QString campo = RICsys[ME->NumRIC].Campo;
    if (q->rFieldEXISTs(campo)) ME->rSet(q->rAsString(campo));
    for (RegInfoControls& r : RICsys)
      if (rUTILigual(r.Formulario, form)) r.TabelaORIGEMatual = q->NOMEdaTABELA;
    bool carregou = false;
    // Loading the record needs a register for this form, a successful locate and a loader hook; if
    // one is lacking, carregou stays false and the row itself fills the entries below.
    if (ME->ISchaveCADASTRO) {
      const qint32 t = rAscanTTC(form);
      if (t >= 0) {
        q->rGetINFOLocate(RegTTCsys[t].INFOLocate);
        if (fV1 && fV1->rQsLOCATE(RegTTCsys[t].PESQUISA, RegTTCsys[t].INFOLocate) && RegTTCsys[t].rTablesToControls) {
          RegTTCsys[t].rTablesToControls();
          carregou = true;
        }
      }
    }
    if (!carregou) {
      // The row goes into the global INFOReplaceSYS first, because the fill routines are given
      // only this entry and the field list, not the query.
      q->rGetINFOReplace(INFOReplaceSYS, PesquisaCHAVE);
      if (ME->CamposPESQsPREENCHE.trimmed().isEmpty())
        rUTILpreencherCONTROLES(this);
      else
        rUTILpreencherCAMPOs(this, ME->CamposPESQsPREENCHE);
    }
  }
  fechar();
}

void TSoftDIGITE::rSGclick(QObject* Sender) {
  if (ExecENTERselect) ExecENTERselect();
  const QString form = formulario();
  TSG* g = qobject_cast<TSG*>(Sender);
  if (!g) g = frmBOTAO()->sgBOTAO;
  const QString campo = RICsys[ME->NumRIC].Campo;
  if (g->rNumCOL(campo) >= 0) ME->rSet(g->rGetCELL(campo));
  bool carregou = false;
  if (ME->ISchaveCADASTRO) {
    const qint32 t = rAscanTTC(form);
    if (t >= 0) {
      // The search key is the entry's own value, so the edit has to be filled from the grid before
      // this point.
      RegTTCsys[t].INFOLocate = {campo, rAsString()};
      if (fV1 && fV1->rQsLOCATE(RegTTCsys[t].PESQUISA, RegTTCsys[t].INFOLocate) && RegTTCsys[t].rTablesToControls) {
        RegTTCsys[t].rTablesToControls();
        carregou = true;
      }
    }
  }
  if (!carregou) {
    // Gives one grid column to the slots of this form with the same field name, several if the
    // field is repeated; a column the grid lacks leaves them untouched.
    auto dar = [&](const QString& Campo) {
      if (g->rNumCOL(Campo) < 0) return;
      for (RegInfoControls& r : RICsys)
        if (rUTILigual(r.Formulario, form) && rUTILigual(r.Campo, Campo) && r.rSetCONTEUDO)
          r.rSetCONTEUDO(g->rGetCELL(Campo));
    };
    if (ME->CamposPESQsPREENCHE.trimmed().isEmpty()) {
      for (const InfoField& f : std::as_const(g->AInfoField)) dar(f.Campo);
    } else {
      // A list such as "NOME; CIDADE;" gives NOME and CIDADE: empty parts are dropped and blanks
      // trimmed.
      for (const QString& c : ME->CamposPESQsPREENCHE.split(QLatin1Char(';'), Qt::SkipEmptyParts)) dar(c.trimmed());
    }
  }
  fechar();
}
