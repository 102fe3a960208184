#pragma once
// The multi-field entry line: several small entries on one line of a form, stored
// together in one column. The visible parts are built at run time from a list of field
// definitions (one per part) that a TSoftLABEL carries; their texts, each followed by
// " · ", make the value of a hidden edit registered with the first part's field, and a
// loaded value is split back into the parts. The parts' own registry slots carry their
// field with "ESSEcampoNAOexiste" appended, so the edit bar never saves or loads a part
// by itself.
#include "entry/tdigbase.h"

#include <QLabel>
#include <QStringList>

// The separator after each part of the stored value.
inline const QString SeparadorMULTIcampo = QStringLiteral(" · ");
// Appended to the field of every visible part.
inline const QString SufixoCAMPOinexistente = QStringLiteral("ESSEcampoNAOexiste");

// A label that carries a list of field definitions.
class TSoftLABEL : public QLabel {
  Q_OBJECT
public:
  explicit TSoftLABEL(QWidget* Pai = nullptr) : QLabel(Pai) {}
  QStringList InfoDIGITEcolsLABEL;
  void rSetInfoDIGITEcolsLABEL(const QStringList& Lista) { InfoDIGITEcolsLABEL = Lista; }
};

class TDigiteMFin : public TDigBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QString AddNAME READ getAddNAME WRITE setAddNAME)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(QString DispararROTINAs READ getDispararROTINAs WRITE setDispararROTINAs)
  Q_PROPERTY(QString DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(bool EmLINHA READ getEmLINHA WRITE setEmLINHA)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(QStringList InfoDIGITEcols READ getInfoDIGITEcols WRITE setInfoDIGITEcols)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(QString TabelaAutoCODIGO READ getTabelaAutoCODIGO WRITE setTabelaAutoCODIGO)
  Q_PROPERTY(QString TabelaAutoCOMPLETA READ getTabelaAutoCOMPLETA WRITE setTabelaAutoCOMPLETA)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QString TamanhoDIGITE READ getTamanhoDIGITEpares WRITE setTamanhoDIGITEpares)
public:
  explicit TDigiteMFin(QWidget* Pai = nullptr);

  TSoftLABEL* SoftLABEL = nullptr;  // the caption of the first part, carrying the list
  TME* meDMFIN = nullptr;           // the first visible part
  QList<TME*> MEs;                  // the visible parts
  QList<QLabel*> Label_MEs;         // their captions
  bool InINI = false;               // the parts have been built
  QString TamDIGITEpares;           // "FIELD;chars;FIELD;chars..."

  // Builds the parts from the list, once; with the list still empty it tries again on
  // the next tick, for at most TentativasINICIALIZACAO ticks (a list given after that
  // is built on the tick that follows).
  void rInicializacao();
  static constexpr qint32 TentativasINICIALIZACAO = 40;
  void rTamanhoDIGITE() override;
  // The hidden edit's settings copied into every part (run 9 ticks after creation).
  void rCopyToMEs();
  // The hidden edit's exit hook: the parts' texts, each followed by " · ".
  void rEXIT();
  // The hidden edit's set hook: the value split at " · " into the parts.
  void rSET(const QString& Value);
  void rGet(ArrayString& CONTEUDOs) const;
  // True when every part is empty.
  bool rIsEMPTY() const;
  void rSetInfoDIGITE(const QString& Value) override { ME->rSetInfoDIGITE(Value); }

  QString getDispararROTINAs() const { return ME->DispararROTINAs; }
  void setDispararROTINAs(const QString& v);
  QStringList getInfoDIGITEcols();
  void setInfoDIGITEcols(const QStringList& v);
  QString getTamanhoDIGITEpares() const { return TamDIGITEpares; }
  void setTamanhoDIGITEpares(const QString& v);

private:
  void agendarINICIALIZACAO();
  bool Agendado = false;
  qint32 Tentativas = 0;  // ticks tried in this round with the list still empty
};
