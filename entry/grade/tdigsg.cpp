/*
 * Builds the framed string grids and keeps their traffic-light marks. The marks live twice: as row
 * lists per colour in the grid, and as values in fields of the rows. A double-click goes through
 * rExecDBLclickFAROL, which toggles the lists and has rSetCAMPOsFAROL write the fields;
 * rSetCOLORsFAROL goes the other way, reading the fields to rebuild the lists. rCriarGRADE must
 * run before the property accessors, as they use the grid it creates.
 */
#include "entry/grade/tdigsg.h"

#include "ui/impressao/impressao.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// The colour words of the mark lines, by their beginnings.
enum Cor { Verde, Amarela, Vermelha, Nenhuma };

// Testing the start of the word accepts both genders: AMARELO and AMARELA both give Amarela.
Cor corDA(const QString& Palavra) {
  if (rUTILpos(QStringLiteral("VERDE"), Palavra) == 1) return Verde;
  if (rUTILpos(QStringLiteral("AMAREL"), Palavra) == 1) return Amarela;
  if (rUTILpos(QStringLiteral("VERMELH"), Palavra) == 1) return Vermelha;
  return Nenhuma;
}

// A mark line: colour word, field, value; fewer items make no line.
bool linhaFAROL(const QString& Linha, QString& Palavra, QString& Campo, QString& Valor) {
  // Items past the third are dropped and nothing is trimmed: "VERDE;SIT;A;B" gives the value "A".
  const QStringList itens = Linha.split(QLatin1Char(';'));
  if (itens.size() < 3) return false;
  Palavra = itens[0];
  Campo = itens[1];
  Valor = itens[2];
  return true;
}

// A row can be in a list twice, when two mark lines of one colour match it, so removeAll is needed
// for one toggle to unmark it.
void alternar(ArrayInteger& Linhas, qint32 Row) {
  if (Linhas.contains(Row))
    Linhas.removeAll(Row);
  else
    Linhas << Row;
}

}  // namespace

QString rCaminhoAutoSAVE(const QWidget* Frame) {
  if (!Frame) return {};
  const QWidget* form = Frame->window();
  // A frame without a parent is its own window. The path uses the names as they are at the call,
  // so both must be set before AutoSAVE is turned on; renaming later does not move the file.
  if (!form || form == Frame) return {};
  return DirLOCALsys + form->objectName() + Frame->objectName() + QStringLiteral(".TXT");
}

// ---------------------------------------------------------------------------

TDigSGbase::TDigSGbase(QWidget* AOwner) : QFrame(AOwner) {}

// Leaves the group box without a layout; each derived constructor adds its own and puts the grid
// in it.
void TDigSGbase::rCriarGRADE(const QString& NomeCAIXA, const QString& NomeGRADE) {
  auto* borda = new QVBoxLayout(this);
  borda->setContentsMargins(0, 0, 0, 0);
  Caixa = new QGroupBox(this);
  Caixa->setObjectName(NomeCAIXA);
  borda->addWidget(Caixa);
  SG = new TSG(Caixa);
  SG->setObjectName(NomeGRADE);
  SG->setBackgroundRole(QPalette::Window);
}

int TDigSGbase::getAlturaLINHA() const { return SG->verticalHeader()->defaultSectionSize(); }
void TDigSGbase::setAlturaLINHA(int v) { SG->verticalHeader()->setDefaultSectionSize(v); }
int TDigSGbase::getLarguraCOLUNA() const { return SG->horizontalHeader()->defaultSectionSize(); }
void TDigSGbase::setLarguraCOLUNA(int v) { SG->horizontalHeader()->setDefaultSectionSize(v); }
QString TDigSGbase::getTITULO() const { return Caixa->title(); }
void TDigSGbase::setTITULO(const QString& v) { Caixa->setTitle(v); }

// A NumRIC outside RICsys leaves that table untouched.
void TDigSGbase::setInfoDIGITEcols(const QStringList& v) {
  SG->rSetInfoDIGITEcols(v);
  // The edit bars and the navigation reach the grid through its frame.
  if (SG->NumRIC >= 0 && SG->NumRIC < RICsys.size()) RICsys[SG->NumRIC].Frame = this;
}

void TDigSGbase::setTITULOdaLINHAdosTOTAIS(const QString& v) {
  SG->TITULOrowTOTAL = v;
  SG->rTITULOrowTOTAL();
}

// ---------------------------------------------------------------------------

TDigSG::TDigSG(QWidget* AOwner) : TDigSGbase(AOwner) {
  rCriarGRADE(QStringLiteral("GroupBOXdsg"), QStringLiteral("sgDigSG"));
  GroupBOXdsg = Caixa;
  sgDigSG = SG;
  auto* dentro = new QVBoxLayout(Caixa);
  dentro->setContentsMargins(2, 2, 2, 2);
  dentro->addWidget(SG);
  SG->rAddExecDBLclick(TIPOprocedureMETHOD(this, [this] { rExecDBLclickDIGsg(); }));
  // Rebuilds the marks from the field values when the grid runs this hook, so a changed mark field
  // shows its colour.
  SG->ExecExitOK = TIPOprocedureMETHOD(this, [this] { rSetCOLORs(); });
}

// Blank items are skipped: "OBS; ;NOTA" gives OBS and NOTA. Having at least one memo field also
// turns row resizing on.
void TDigSG::setCAMPOsMEMO(const QString& v) {
  SG->CAMPOsMEMO.clear();
  for (const QString& i : v.split(QLatin1Char(';')))
    if (!i.trimmed().isEmpty()) SG->CAMPOsMEMO << i.trimmed();
  if (!SG->CAMPOsMEMO.isEmpty()) setRowRESIZE(true);
}

void TDigSG::setColRESIZE(bool v) {
  SG->ColRESIZE = v;
  if (v) SG->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void TDigSG::setRowRESIZE(bool v) {
  SG->RowRESIZE = v;
  if (v) SG->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void TDigSG::setNot_EDIT(bool v) {
  NotEDIT = v;
  if (v) {
    SG->SemEDICAO = true;
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
}

void TDigSG::setTITULOdaLINHAdosTOTAIS2(const QString& v) {
  SG->TITULOrowTOTAL2 = v;
  SG->rTITULOrowTOTAL();
}

// Names fill column 0 downwards from RowINI: with RowINI 1, "A;B;C" goes to rows 1, 2 and 3. The
// column never gets narrower, and the width is measured in the current font, so SGFont has to be
// applied first.
void TDigSG::setTITULOdaLINHA(const QString& v) {
  TituloLINHA = v;
  const QStringList nomes = v.split(QLatin1Char(';'));
  qint32 largura = SG->columnWidth(0);
  for (qsizetype i = 0; i < nomes.size(); ++i) {
    SG->rSetCELL(SG->RowINI + qint32(i), 0, nomes[i]);
    largura = std::max(largura, rUTILpixelsTEXTO(false, SG->font(), nomes[i]));
  }
  SG->setColumnWidth(0, largura + 3);
}

void rExecDBLclickFAROL(TSG& SG, const FAROISgrade& Farois, qint32 QCol, qint32 QRow, bool SetarSG) {
  const qint32 col = QCol < 0 ? SG.Col() : QCol;
  const qint32 row = QRow < 0 ? SG.Row() : QRow;
  // References to the grid's own lists, so the loop below changes the grid directly, once per
  // colour.
  struct Luz {
    bool linha;
    const QString& campos;
    ArrayInteger& colunas;
    ArrayInteger& linhas;
  } luzes[] = {{Farois.RowGREEN, Farois.VERDEcols, SG.COLsFAROLverde, SG.FAROLverde},
               {Farois.RowYELLOW, Farois.AMARELAcols, SG.COLsFAROLamarelo, SG.FAROLamarelo},
               {Farois.RowRED, Farois.VERMELHAcols, SG.COLsFAROLvermelho, SG.FAROLvermelho}};
  bool alguma = false;
  for (Luz& l : luzes) {
    if (l.linha) {
      alguma = true;
      // The columns are worked out once and kept in the grid for later calls.
      if (l.colunas.isEmpty()) {
        // Finds the last column wider than 7 pixels, then takes all columns up to it, narrow ones
        // included. With ColINI 1 and widths 80, 60, 0, 70 and 5, it takes columns 1 to 4; if none
        // is wide enough, the list stays empty.
        qint32 ultima = SG.ColINI - 1;
        for (qint32 c = SG.ColINI; c <= SG.ColFIM; ++c)
          if (SG.columnWidth(c) > 7) ultima = c;
        for (qint32 c = SG.ColINI; c <= ultima; ++c) l.colunas << c;
      }
      alternar(l.linhas, row);
    }
    if (!l.campos.trimmed().isEmpty()) {
      alguma = true;
      if (l.colunas.isEmpty())
        for (const QString& campo : l.campos.split(QLatin1Char(';'))) {
          // A field that is no column marks nothing.
          const qint32 c = SG.rNumCOL(campo);
          if (c >= 0) l.colunas << c;
        }
      // With a field list, only a click in one of its columns toggles the row.
      if (l.colunas.contains(col)) alternar(l.linhas, row);
    }
  }
  // With no colour configured, neither the display nor the fields are touched.
  if (!alguma) return;
  SG.viewport()->update();
  if (SetarSG) rSetCAMPOsFAROL(SG, Farois);
}

void rSetCAMPOsFAROL(TSG& SG, const FAROISgrade& Farois) {
  for (qint32 r = SG.RowINI; r <= SG.RowFIM; ++r)
    for (const QString& linha : Farois.CAMPOsalvaFAROL) {
      QString palavra, campo, valor;
      if (!linhaFAROL(linha, palavra, campo, valor)) continue;
      const Cor cor = corDA(palavra);
      const bool marcada = (cor == Verde && SG.FAROLverde.contains(r)) ||
                           (cor == Amarela && SG.FAROLamarelo.contains(r)) ||
                           (cor == Vermelha && SG.FAROLvermelho.contains(r));
      // An unmarked row has its field emptied, so removing a mark also removes its stored value.
      // For "VERDE;SIT;1", a green row gets 1 in SIT and any other row gets nothing.
      SG.rSetCELL(r, campo, marcada ? valor : QString());
    }
}

void rSetCOLORsFAROL(TSG& SG, const FAROISgrade& Farois) {
  // Called to fill the column lists before the rows are marked. SetarSG must be false: writing the
  // fields now would overwrite the very values the loop below reads.
  rExecDBLclickFAROL(SG, Farois, 1, 1, false);
  SG.rClearCOLOR(false, true);
  for (qint32 r = SG.RowINI; r <= SG.RowFIM; ++r)
    for (const QString& linha : Farois.CAMPOsalvaFAROL) {
      QString palavra, campo, valor;
      if (!linhaFAROL(linha, palavra, campo, valor) || SG.rNumCOLprimeira(campo) < 0) continue;
      // The match is exact, spaces included.
      if (SG.rGetCELL(r, campo) != valor) continue;
      switch (corDA(palavra)) {
      case Verde: SG.FAROLverde << r; break;
      case Amarela: SG.FAROLamarelo << r; break;
      case Vermelha: SG.FAROLvermelho << r; break;
      case Nenhuma: break;
      }
    }
  SG.viewport()->update();
  // Writes the rebuilt marks back, so the fields agree with the lists.
  rSetCAMPOsFAROL(SG, Farois);
}
