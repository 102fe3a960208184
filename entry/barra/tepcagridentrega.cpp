// Handing the search grid's current row to the form: to a string-grid frame as a new
// line, to the form's controls through the grid's own record load, to the edit bar, or
// straight into the controls of the form.
#include "app/fv1.h"
#include "ui/caixas/boxes.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/navegacaogrid.h"
#include "entry/barra/tepcagrid.h"
#include "entry/grade/tsg.h"

#include <QTabWidget>

namespace {

const QString IdentificadorUNIVERSAL = QStringLiteral("IdentificadorUNIVERSAL");

// The name of the form the widget stands on.
QString formDO(const QWidget* w) {
  const QWidget* f = w ? w->window() : nullptr;
  return f ? f->objectName() : QString();
}

bool temCAMPO(TQs& q, const QString& Campo) {
  TDataSet* d = q.rDataSET();
  return d && d->FindField(Campo);
}

}  // namespace

bool TEpcaGRID::rSelecionarREGISTRO() {
  if (!SelecionarREGISTRO || !DBG->QueryORIGEM) return false;
  TQs& q = *DBG->QueryORIGEM;
  const QString form = formDO(this);
  bool algum = false;
  for (RegInfoControls& r : RICsys) {
    if (!rUTILigual(r.Formulario, form) || !r.rSetCONTEUDO) continue;
    if (!r.TabelaORIGEM.isEmpty() && !rUTILigual(r.TabelaORIGEM, DBG->TabelaORIGEM)) continue;
    if (r.Campo.isEmpty() || !temCAMPO(q, r.Campo)) continue;
    r.rSetCONTEUDO(q.rAsString(r.Campo));
    algum = true;
  }
  if (algum) pcPesqGRID->setCurrentIndex(0);
  return algum;
}

bool rCarregarTABELAsGRID(QWidget* Grade, const QStringList& Origens, const QStringList& Destinos,
                          const QString& IdentificadorUNIVERSALvalor, bool ComMARCAs) {
  if (!fV1 || Origens.isEmpty()) return false;
  for (RegInfoControls& r : RICsys) r.Flag = true;
  const QString form = formDO(Grade);
  TQs& grid = *fV1->QsEPCAgrid;
  TQs& zero = *fV1->QsEPCAzero;
  // A record one of whose tables could not be read is not loaded (a copy of it is no
  // copy): the user is told, once, and what was filled from it goes.
  const quint64 marca = rMarcaFALHAS();
  const auto naoLIDO = [&] {
    const bool conexao = rFalhouPORconexao();
    const QString tabela = rTabelaDAultimaFALHA();
    const QString motivo = rMotivoDAultimaFALHA().trimmed();
    for (RegInfoControls& r : RICsys) {
      if (r.Flag || !rUTILigual(r.Formulario, form)) continue;
      r.Flag = true;
      if (r.rSetFromTABLE || r.StringGRID) {
        if (r.rClear) r.rClear();
      } else if (r.rSetCONTEUDO) {
        r.rSetCONTEUDO(QString());
      }
    }
    // The failure told is the read's, not one a clear above may have met.
    if (conexao) {
      rAvisarSEMresposta();
    } else {
      rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  LER  ") +
                   (tabela.trimmed().isEmpty() ? QStringLiteral("O  REGISTRO")
                                               : QStringLiteral("A  TABELA  ") + tabela.trimmed().toUpper()) +
                   QStringLiteral(" ..  O  REGISTRO  NÃO  FOI  CARREGADO") +
                   (motivo.isEmpty() ? QString() : QStringLiteral("  ..  ") + motivo.left(500)));
    }
    return false;
  };
  const QString primeira = Origens.first().section(QLatin1Char(';'), 0, 0);
  const bool achou = fV1->rQsLOCATE(grid, primeira, IdentificadorUNIVERSAL, IdentificadorUNIVERSALvalor);
  if (rFalhouDESDE(marca)) return naoLIDO();
  if (!achou) return false;
  fV1->rQsLOCATE(zero, primeira, IdentificadorUNIVERSAL, IdentificadorUNIVERSALvalor);
  if (rFalhouDESDE(marca)) return naoLIDO();
  for (qsizetype k = 0; k < Origens.size(); ++k) {
    const QStringList partes = Origens[k].split(QLatin1Char(';'));
    const QString tabela = partes.value(0);
    if (k > 0) {
      ArrayString chave;
      rUTILcamposDOindice(chave, tabela, partes.value(1));
      ArrayString valores;
      for (const QString& c : chave) valores << (temCAMPO(zero, c) ? zero.rAsString(c) : QString());
      const bool linha = fV1->rQsLOCATE(grid, tabela, chave, valores);
      if (rFalhouDESDE(marca)) return naoLIDO();
      if (!linha) continue;
    }
    const QString destino = Destinos.value(k).section(QLatin1Char(';'), 0, 0);
    for (RegInfoControls& r : RICsys) {
      if ((ComMARCAs && !r.Flag) || !rUTILigual(r.Formulario, form)) continue;
      if (!r.TabelaORIGEM.isEmpty() && !rUTILigual(r.TabelaORIGEM, destino)) continue;
      if (r.rSetFromTABLE) {
        // A string-grid control: the rows of this table that share the located row's key.
        r.Flag = false;
        if (r.rClear) r.rClear();
        ArrayString chave;
        rUTILcamposDOindice(chave, tabela, partes.value(1));
        ArrayString valores;
        for (const QString& c : chave) valores << (temCAMPO(grid, c) ? grid.rAsString(c) : QString());
        if (TSG* g = r.StringGRID.como<TSG>()) {
          // Read from this table, which need not be the grid's own (an order's items
          // copied into a quote's).
          TQs& qs = *fV1->QsSG;
          const bool linhas = fV1->rQsLOCATE(qs, tabela, chave, valores, true);
          if (rFalhouDESDE(marca)) return naoLIDO();
          if (linhas) g->rSet(qs);
          if (g->ExitSETsg) g->ExitSETsg();
        } else {
          r.rSetFromTABLE(chave, valores);
        }
        if (rFalhouDESDE(marca)) return naoLIDO();
        if (r.rExit) r.rExit();
      } else if (r.rSetCONTEUDO && !r.Campo.isEmpty() && temCAMPO(grid, r.Campo)) {
        r.rSetCONTEUDO(grid.rAsString(r.Campo));
        r.Flag = false;
      }
    }
  }
  if (rFalhouDESDE(marca)) return naoLIDO();
  return true;
}

bool TEpcaGRID::rTABELAsTOcontrols(const QString& IdentificadorUNIVERSALvalor) {
  return rCarregarTABELAsGRID(this, slTABELAsORIGEM, slTABELAsDESTINO, IdentificadorUNIVERSALvalor, true);
}

void TEpcaGRID::rShowPAGEcontrol(QWidget* Objeto) {
  for (QWidget* w = Objeto ? Objeto->parentWidget() : nullptr; w; w = w->parentWidget()) {
    if (auto* pc = qobject_cast<QTabWidget*>(w)) {
      pc->setCurrentIndex(0);
      if (QWidget* p = pc->widget(0)) {
        p->setVisible(true);
        p->raise();
      }
      return;
    }
  }
  if (QWidget* f = Objeto ? Objeto->window() : nullptr) f->show();
}

void TEpcaGRID::rDuploCLICK() {
  if (!(VerBOTOES & rBitBOTAO(verSelect)) || !DBG->QueryORIGEM) return;
  try {
    TQs& q = *DBG->QueryORIGEM;
    if (sgDIGITE) {
      entregarSG();
      rShowPAGEcontrol(DBG);
    } else if (!slTABELAsORIGEM.isEmpty()) {
      // A record that could not be read has been told as that.
      const quint64 marca = rMarcaFALHAS();
      if (rTABELAsTOcontrols(q.rAsString(IdentificadorUNIVERSAL)))
        rShowPAGEcontrol(DBG);
      else if (!rFalhouDESDE(marca))
        rMenSmallAVISO(MensagemREGISTROinvalido);
    } else if (BarraEPCA) {
      if (!entregarBARRA()) rMenSmallAVISO(MensagemREGISTROinvalido);
    } else if (!SelecionarREGISTRO) {
      rMenSmallAVISO(MensagemSELECAOinativa);
    } else if (!rSelecionarREGISTRO()) {
      rMenSmallAVISO(MensagemSELECAOinativa);
    }
  } catch (const std::exception&) {
  }
}

bool TEpcaGRID::entregarBARRA() {
  auto* barra = qobject_cast<TEpcaBARRA*>(BarraEPCA.data());
  if (!barra || !DBG->QueryORIGEM || DBG->model()->rowCount() == 0) return false;
  TQs& q = *DBG->QueryORIGEM;
  if (!barra->rTABELAsTOcontrols(q.rAsString(IdentificadorUNIVERSAL), q.rAsString(QStringLiteral("NumREGISTRO")), &q))
    return false;
  // The record is shown: the grid's page gives way to the form's first page (the bar
  // itself stands beside the pages, on no page of its own).
  rShowPAGEcontrol(this);
  return true;
}

void TEpcaGRID::ligarBARRA() { rLigarBARRAgrid(BarraEPCA, this); }

void TEpcaGRID::entregarSG() {
  TSG* sg = qobject_cast<TSG*>(sgDIGITE.data());
  if (!sg && sgDIGITE) sg = sgDIGITE->findChild<TSG*>();
  if (sg && DBG->QueryORIGEM) rEntregarLINHAsg(sg, *DBG->QueryORIGEM);
}

void rEntregarLINHAsg(TSG* SG, TQs& Q) {
  // The string grid takes the row's values of its fields as its next line.
  const ArrayString campos = SG->rCAMPOs();
  ArrayString valores;
  for (const QString& c : campos) valores << (temCAMPO(Q, c) ? Q.rAsString(c) : QString());
  SG->rSetCAMPOsNEXT(campos, valores);
}
