#include "entry/combos/tdigitemfin.h"

#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "core/estado/deferred.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "core/texto/nomes.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"

#include <QPointer>

TDigiteMFin::TDigiteMFin(QWidget* Pai) : TDigBASE(Pai) {
  setObjectName(QStringLiteral("DigiteMFin"));
  // The caption of the first part is the label that carries the definitions.
  delete Label_ME;
  SoftLABEL = new TSoftLABEL(this);
  SoftLABEL->setObjectName(QStringLiteral("Label_ME"));
  SoftLABEL->move(8, 4);
  Label_ME = SoftLABEL;
  meDMFIN = new TME(this);
  meDMFIN->setObjectName(QStringLiteral("meDMFIN"));
  meDMFIN->setFocusPolicy(Qt::ClickFocus);
  meDMFIN->move(8, 20);
  ME = new TME(this);
  ME->setEnabled(false);
  ME->hide();
  ME->ExecSET = TIPOprocedureMETHODstr(this, [this](const QString& v) { rSET(v); });
  MEs = {meDMFIN};
  ME->rAddExecEXIT(TIPOprocedureMETHOD(this, [this] { rEXIT(); }));
  Label_MEs = {Label_ME};
  const QPointer<TDigiteMFin> eu(this);
  if (IniciouSYS == SistemaRODANDO)
    rUTILdispararMETODOapos(9, TIPOprocedureMETHOD(this, [eu] {
                              if (eu) eu->rCopyToMEs();
                            }));
  // A form reads the list before it fills it: the first attempt comes on the next tick.
  agendarINICIALIZACAO();
}

void TDigiteMFin::agendarINICIALIZACAO() {
  // One attempt pending at a time, however often the list is read while empty.
  if (Agendado) return;
  Agendado = true;
  const QPointer<TDigiteMFin> eu(this);
  rUTILdispararMETODO(TIPOprocedureMETHOD(this, [eu] {
    if (!eu) return;
    eu->Agendado = false;
    eu->rInicializacao();
  }));
}

QStringList TDigiteMFin::getInfoDIGITEcols() {
  rInicializacao();
  return SoftLABEL->InfoDIGITEcolsLABEL;
}

void TDigiteMFin::setDispararROTINAs(const QString& v) {
  ME->DispararROTINAs = v;
  rInicializacao();
}

void TDigiteMFin::setTamanhoDIGITEpares(const QString& v) {
  TamDIGITEpares = v;
  if (!v.isEmpty()) rTamanhoDIGITE();
}

void TDigiteMFin::rInicializacao() {
  const QStringList& lista = SoftLABEL->InfoDIGITEcolsLABEL;
  if (rUTILisEMPTY(lista.join(QStringLiteral("\r\n")))) {
    if (!InINI) agendarINICIALIZACAO();
    return;
  }
  if (InINI) return;
  InINI = true;
  for (qsizetype i = 0; i < lista.size(); ++i) {
    const QString& linha = lista[i];
    if (linha.isEmpty()) continue;
    while (MEs.size() <= i) {
      const qsizetype n = MEs.size();
      auto* e = new TME(this);
      e->setObjectName(QStringLiteral("dmfin") + rUTILcodigoALEATORIO() + QString::number(n));
      auto* l = new QLabel(this);
      l->setObjectName(QStringLiteral("lmfin") + rUTILcodigoALEATORIO() + QString::number(n));
      e->show();
      l->show();
      MEs << e;
      Label_MEs << l;
    }
    TME* e = MEs[i];
    try {
      e->rSetInfoDIGITE(linha);
      guardarPARTES(e, nullptr, Bevel, Label_MEs[i], nullptr);
      RegInfoControls& s = RICsys[e->NumRIC];
      Label_MEs[i]->setText(s.LabelField);
      Label_MEs[i]->adjustSize();
      s.Campo += SufixoCAMPOinexistente;
    } catch (...) {
      e->InfoDIGITE = linha;
    }
  }
  ME->rSetInfoDIGITE(lista.first());
  // The joined value is longer than the first part's field: the hidden edit keeps it
  // whole, and stays out of reach.
  ME->setMaxLength(32767);
  ME->setEnabled(false);
  const QString nome = QStringLiteral("dmfin") + RICsys[ME->NumRIC].Campo + AddNOME;
  if (AutoNOME && !rUTILigual(objectName(), nome)) renomear(nome);
  rTamanhoDIGITE();
}

void TDigiteMFin::rTamanhoDIGITE() {
  if (!TamDIGITEpares.isEmpty()) {
    const QStringList pares = TamDIGITEpares.split(QLatin1Char(';'));
    for (qsizetype p = 0; p + 1 < pares.size(); p += 2)
      for (TME* e : std::as_const(MEs))
        if (e->NumRIC >= 0 && e->NumRIC < RICsys.size() &&
            rUTILigual(RICsys[e->NumRIC].Campo, pares[p] + SufixoCAMPOinexistente))
          e->resize(rUTILlarguraFONT(ME->font(), rUTILstrToINT(pares[p + 1])), e->height());
  }
  int linha = 0;
  for (qsizetype i = 0; i < MEs.size(); ++i) {
    TME* e = MEs[i];
    QLabel* l = Label_MEs.value(i);
    if (!l) continue;
    if (DIGemLINHA) {
      e->move(e->x(), 4);
      l->move(l->x(), 8);
      linha = std::max({linha, e->height(), l->height()});
    } else {
      l->move(l->x(), 4);
      linha = std::max(linha, e->height() + l->height());
    }
  }
  int altura = height();
  if (DIGemLINHA) {
    altura = 30;
    if (linha + 9 != altura) altura = linha + 9;
  } else if (linha + 16 != altura) {
    altura = linha + 16;
  }
  int x = 8;
  for (qsizetype i = 0; i < MEs.size(); ++i) {
    TME* e = MEs[i];
    QLabel* l = Label_MEs.value(i);
    if (!l) continue;
    const int legenda = l->fontMetrics().horizontalAdvance(l->text());
    l->move(x, l->y());
    if (DIGemLINHA) {
      e->move(legenda + l->x() + 4, e->y());
      x = e->x() + e->width() + 4;
    } else {
      e->move(x, l->height() + 7);
      x += std::max(e->width(), legenda) + 4;
    }
  }
  resize(x + 8, altura);
}

void TDigiteMFin::rCopyToMEs() {
  for (TME* e : std::as_const(MEs)) {
    e->AutoALINHAMENTO = ME->AutoALINHAMENTO;
    e->AutoDATA = ME->AutoDATA;
    e->AutoPOSICAO = ME->AutoPOSICAO;
    e->CamposPESQsPREENCHE = ME->CamposPESQsPREENCHE;
    e->ClearVALUE = ME->ClearVALUE;
    e->DigCHARs = ME->DigCHARs;
    e->EmptyIsZERO = ME->EmptyIsZERO;
    e->EmptyVALUE = ME->EmptyVALUE;
    e->ISchaveCADASTRO = ME->ISchaveCADASTRO;
    e->Not_EMPTY = ME->Not_EMPTY;
    e->Not_ZERO = ME->Not_ZERO;
    e->OutrasChavesDIGITE = ME->OutrasChavesDIGITE;
    e->TabelaAutoCODIGO = ME->TabelaAutoCODIGO;
    e->TabelaAutoCOMPLETA = ME->TabelaAutoCOMPLETA;
    e->TabelaDESTINO = ME->TabelaDESTINO;
    e->TabelaDIGITE = ME->TabelaDIGITE;
    e->TabelaORIGEM = ME->TabelaORIGEM;
    e->CharCase = ME->CharCase;
  }
}

void TDigiteMFin::rEXIT() {
  QString junto;
  for (const TME* e : std::as_const(MEs)) junto += e->rTexto() + SeparadorMULTIcampo;
  ME->rTextoDIRETO(junto);
}

void TDigiteMFin::rSET(const QString& Value) {
  // A stored value comes back as the column keeps it: trimmed, with runs of spaces
  // reduced to one, so an empty part leaves a lone "·" and the last separator loses its
  // final space. Every middle dot is taken as a separator and each piece trimmed; the
  // nothing after the last separator is no piece.
  const QChar ponto = SeparadorMULTIcampo.trimmed().at(0);
  ArrayString pecas = Value.split(ponto);
  for (QString& p : pecas) p = p.trimmed();
  if (pecas.size() > 1 && pecas.last().isEmpty()) pecas.removeLast();
  if (rUTILisEMPTY(Value)) pecas.clear();
  // Pieces beyond the last part stay in the last part, so that a save keeps them.
  if (!MEs.isEmpty() && pecas.size() > MEs.size()) {
    const qsizetype ultimo = MEs.size() - 1;
    pecas[ultimo] = pecas.mid(ultimo).join(SeparadorMULTIcampo);
    pecas.resize(MEs.size());
  }
  for (qsizetype i = 0; i < pecas.size() && i < MEs.size(); ++i) MEs[i]->rTextoDIRETO(pecas[i]);
}

void TDigiteMFin::rGet(ArrayString& CONTEUDOs) const {
  CONTEUDOs.clear();
  for (const TME* e : MEs) CONTEUDOs << e->rTexto();
}

bool TDigiteMFin::rIsEMPTY() const {
  for (const TME* e : MEs)
    if (rUTILnotEMPTY(e->rTexto())) return false;
  return true;
}
