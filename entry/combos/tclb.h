#pragma once
// The check list of the data-entry kit and the frame that wraps it in a group box.
// The list's value is the captions of its checked items, in list order, joined with
// "\==\" (no separator after the last), so one character column holds a multiple
// choice; single choice (SoUM) keeps at most one item checked through clicks. The
// list takes a registry slot when it is created and registers its hooks when its
// field definition is set; the edit bar loads a stored value by checking the captions
// it lists. Header items (rCabecario) are section titles without a check box.
#include "ui/controles/entrycontrols.h"

#include <QFrame>
#include <QListWidget>
#include <QStringList>

#include <initializer_list>

class QGroupBox;

// The separator of the checked captions in the value.
inline const QString SeparadorESCOLHAs = QStringLiteral("\\==\\");

// The hooks of one item caption.
struct regExecutarCLICK {
  ATIPOprocedureMETHOD AExecCLICK;
  QString CaptionITEM;
};

class TCLB : public QListWidget {
  Q_OBJECT
public:
  explicit TCLB(QWidget* Pai = nullptr);
  ~TCLB() override;

  bool InSET = false;                     // true while the items are rebuilt
  TIPOprocedureMETHOD ExecutarCHECK;      // called after every change of a check made by the user
  QList<regExecutarCLICK> ExecutarCLICK;  // hooks per item caption
  bool CHECKEDall = false;                // after a fill or a clear, check every item
  bool UnCHECKEDall = false;              // after a fill or a clear, uncheck every item (wins)
  ArrayBOOLEAN CHECKs;                    // the checks the last fill gave (restored by rClear)
  BasicTIPOs CONTEUDO;                    // the value, written by rExit
  QString InfoDIGITE;
  qint32 NumRIC = -1;
  QString SoUMesse;        // single choice: caption checked by default
  bool SoUMclean = false;  // single choice: check nothing by default
  bool SoUM = false;       // single choice
  bool AutoALINHAMENTO = true;
  bool AutoPOSICAO = true;

  // Registers the hooks and the field of the definition in the list's slot.
  void rSetInfoDIGITE(const QString& Value);
  // Fills the list; "text;ON" starts checked and shows only the text.
  void rSet(const ArrayString& ESCOLHAs);
  void rSet(std::initializer_list<QString> ESCOLHAs) { rSet(ArrayString(ESCOLHAs)); }
  // Fills from a value text: the pieces between "\==\".
  void rSet(const QString& ESCOLHAs);
  // The value text.
  QString rAsString() const { return rGet(); }
  QString rGet() const { return rGet(SeparadorESCOLHAs); }
  // The checked captions joined with the separator.
  QString rGet(const QString& Separador) const;
  // The positions of the checked items, ascending.
  void rGet(ArrayInteger& INDICEs) const;
  void rGet(ArrayString& ESCOLHAs) const;
  void rGetUnCHECK(ArrayString& ESCOLHAs) const;
  // The caption (or index) of the last checked item; empty (or -1) when none.
  QString GetCHECK() const;
  qint32 rGetCHECK() const;
  // Checks every item of that caption (with SoUM, unchecks all first).
  void rCHECK(const QString& CaptionITEM);
  void rUnCHECK(const QString& CaptionITEM);
  // Checks each caption of a value text in turn; other checks stay.
  void rMULTcheck(const QString& ESCOLHAs);
  // Checks the items whose caption contains the text (with SoUM: the first only).
  void rParcialCHECK(const QString& CaptionITEM);
  void rCHECKall();
  void rUnCHECKall();
  // The check of the last item of that caption; false when none.
  bool rIsCHECKED(const QString& CaptionITEM) const;
  bool rNotCHECKED(const QString& CaptionITEM) const { return !rIsCHECKED(CaptionITEM); }
  // The items at these positions become section titles (all others plain items).
  void rCabecario(const ArrayInteger& ESCOLHAs);
  bool rIsCABECARIO(qint32 Indice) const;
  qint32 rAscanExecCLICK(const QString& CaptionITEM) const;
  void rAddExecCLICK(const TIPOprocedureMETHOD& ExecCLICK, const QString& CaptionITEM);
  // The registry hooks.
  void rClear();
  void rExit();

protected:
  void keyPressEvent(QKeyEvent* Evento) override;

private:
  void marcar(qint32 Indice, bool Marcado);
  void rMarcarTODOS(bool Marcar);
  void CLBclickCHECK(QListWidgetItem* Item);
  bool Mudando = false;
};

class TmultESCOLHA : public QFrame, public IEscolhas {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(bool ESCOLHERsoUM READ getSoUM WRITE SetESCOLHERsoUM)
  Q_PROPERTY(bool SoUM READ getSoUM WRITE SetESCOLHERsoUM)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE SetInfoDIGITE)
  Q_PROPERTY(QString TITULO READ getTITULO WRITE rSetTITULO)
  Q_PROPERTY(QStringList ListaESCOLHAs READ getListaESCOLHAs WRITE setListaESCOLHAs)
public:
  explicit TmultESCOLHA(QWidget* Pai = nullptr);

  QGroupBox* gbGroupBOX = nullptr;
  TCLB* CLBmultESCOLHA = nullptr;
  TCLB* CLB = nullptr;    // the same list
  bool IsRESIZE = false;  // items already loaded
  QString gbTITULO;
  ArrayString slListaESCOLHAs;

  void SetESCOLHERsoUM(bool SoUM) override { CLB->SoUM = SoUM; }
  bool getSoUM() const { return CLB->SoUM; }
  // Registers the list in its slot together with the frame and the group box.
  void SetInfoDIGITE(const QString& Value);
  QString getInfoDIGITE() const { return CLB->InfoDIGITE; }
  void rSetTITULO(const QString& Value);
  QString getTITULO() const { return gbTITULO; }
  QStringList getListaESCOLHAs() const { return slListaESCOLHAs; }
  void setListaESCOLHAs(const QStringList& v) { slListaESCOLHAs = v; }
  bool getAutoALINHAMENTO() const { return CLB->AutoALINHAMENTO; }
  void setAutoALINHAMENTO(bool v) { CLB->AutoALINHAMENTO = v; }
  bool getAutoPOSICAO() const { return CLB->AutoPOSICAO; }
  void setAutoPOSICAO(bool v) { CLB->AutoPOSICAO = v; }
  // (Re)builds the items from slListaESCOLHAs.
  void rInicializacao() { CLB->rSet(slListaESCOLHAs); }

  QWidget* controle() override { return this; }
  QWidget* lista() override { return CLB; }
  void rSet(const ArrayString& ESCOLHAs) override { CLB->rSet(ESCOLHAs); }
  void rGet(ArrayInteger& INDICEs) override { CLB->rGet(INDICEs); }

protected:
  void resizeEvent(QResizeEvent* Evento) override;
};
