#pragma once
// TBotao: the small lookup button beside a lookup entry. A click (or the entry's open
// key) rebuilds the one shared pop-up, TfrmBOTAO, for this button and drops it under
// the entry: a paged grid over a table, with or without a search bar, a string grid of
// fixed rows, or a month calendar. The pop-up closes when it loses the focus; a double
// click runs the selection routine the entry gave the button.
#include "core/estado/controlregs.h"
#include "core/types.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class TDBG;
class TME;
class TSG;

// TLarguraBOTAOfrm (how wide the pop-up is: as the entry's form, as its frame, as the
// screen) and TBotaoTYPE (what it shows) are in core/types.h.

class TBotao : public QToolButton {
  Q_OBJECT
  Q_PROPERTY(int ALINHAMENTO READ getALINHAMENTO WRITE setALINHAMENTO)
public:
  explicit TBotao(QWidget* AOwner = nullptr);
  ~TBotao() override;

  int ALinha = 0;  // the alignment the form asked for (kept; the frame places the button)
  QStringList CamposGRID;
  QStringList ConteudoSG;  // rows of the string grid, cells separated by ";"
  bool EXIBIRnumeroLINHA = true;
  TLarguraBOTAOfrm LARGURAfrmBOTAO = LarguraFORM;
  qint32 NumRIC = -1;  // registry slot of the entry's edit
  TIPOprocedureMETHODsender rDATEclick, rDBGclick, rSGclick;
  QStringList slParamPESQUISA;
  QString TabelaORIGEM;
  QString TabelaORIGEMp2;
  TBotaoTYPE TIPOdaCONSULTA = GRIDdbPESQ;
  QString TamCOLUNAs;
  QPointer<TME> MEpesquisa;  // its typed text feeds a "meDIGITADO" origin

  int getALINHAMENTO() const { return ALinha; }
  void setALINHAMENTO(int v) { ALinha = v; }

  void BotaoClick();
  // Prepares the shared pop-up for this button (geometry, content, selection routines).
  void rInicializacao();
};

class TfrmBOTAO : public QWidget {
  Q_OBJECT
public:
  explicit TfrmBOTAO(QWidget* Pai = nullptr);

  QWidget* pBOTAO = nullptr;
  TDBG* dbgBOTAO = nullptr;
  TSG* sgBOTAO = nullptr;
  QCalendarWidget* mcCalendario = nullptr;
  QWidget* pBOTOES = nullptr;
  QToolButton *sbSelect = nullptr, *sbTopRecord = nullptr, *sbLastRecord = nullptr, *sbPriorRecord = nullptr,
              *sbNextRecord = nullptr, *sbFiltro = nullptr, *sbBusca = nullptr, *sbAtualizar = nullptr;
  QLineEdit *meUM = nullptr, *meDOIS = nullptr;
  QComboBox *cbUM = nullptr, *cbDOIS = nullptr;
  TDBG* DBGp2 = nullptr;
  QList<TMEsComboBOXs> MEsCBs;

  // The selection routines of the button last prepared.
  TIPOprocedureMETHODsender rDATEclick, rDBGclick, rSGclick;

  void sbBuscaClick();
  void sbFiltroClick();
  void sbTopRecordClick();
  void sbLastRecordClick();
  void sbPriorRecordClick();
  void sbNextRecordClick();
  void sbAtualizarClick();
  void sbSelectClick();

protected:
  bool event(QEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
  void resizeEvent(QResizeEvent* Evento) override;

private:
  friend class TBotao;
  void dispor();  // lays out the parts that are shown
  void mostrarDADOS();
};

// The shared pop-up, made on first use and owned by the application.
TfrmBOTAO* frmBOTAO();
// The origin text with its WHERE clause taken out (every row listed).
QString rSemWHEREorigem(const QString& Origem);
// Height of N text lines of the font.
qint32 rLinhasFONTE(const QFont& Fonte, double N);
