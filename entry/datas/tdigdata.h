/*
 * Declares four entry frames that share the base class TDigBASE and differ in their edits, their
 * buttons and what they do at exit. Each class overrides rSetInfoDIGITE to take its definition and
 * rTamanhoDIGITE to place its parts. The frames with two edits keep the whole combined text and
 * return it from rGetInfoDIGITE. Their first edit is also the base's ME, so inherited settings
 * that work through ME reach that edit alone unless a class overrides them.
 */
#pragma once
// The date and time entries: TDigDATA (a date with its calendar button), TDigHORA
// (a time of day, hh:mm or hh:mm:ss), TDigHORAdata (a date and a time beside it) and
// TDigPERIODO (a start and an end date, the end not before the start). The two-edit
// frames take one combined definition: the first edit's text, "//==//", the second's.
// The calendar buttons open the shared calendar, which answers with the picked day.
#include "entry/tdigbase.h"

class QToolButton;

// The separator of the combined definitions and clear values.
inline const QString SeparadorDIGITEduplo = QStringLiteral("//==//");

// The plain case: one edit, one button and no state of its own. The accessors named in the
// property list are inherited from TDigBASE, so a property added here needs its getter and setter
// there or in this class.
class TDigDATA : public TDigBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(bool EmLINHA READ getEmLINHA WRITE setEmLINHA)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(bool ForceDATAatual READ getForceDATAatual WRITE setForceDATAatual)
  Q_PROPERTY(bool ForceANOatual READ getForceANOatual WRITE setForceANOatual)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(int TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
public:
  explicit TDigDATA(QWidget* Pai = nullptr);

  QToolButton* Botao = nullptr;  // opens the calendar

  // An empty text is ignored and leaves the frame as it is.
  void rSetInfoDIGITE(const QString& Value) override;
  // Has two layouts, chosen by DIGemLINHA: legend and edit on one row, or the base's layout with
  // the legend above.
  void rTamanhoDIGITE() override;
  void BotaoClick();
  // Runs as an exit hook of the edit and hands the two force flags to the base's rFORCARdata.
  void rExitLOCAL();
};

// Has no calendar button and publishes no forced date. The typed digits become a time only when
// the edit is left, so until then the text is as typed.
class TDigHORA : public TDigBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoHORA READ getAutoHORA WRITE setAutoHORA)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QString AddNAME READ getAddNAME WRITE setAddNAME)
  Q_PROPERTY(QString CamposPESQsPREENCHE READ getCamposPESQsPREENCHE WRITE setCamposPESQsPREENCHE)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(QString DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(bool EmLINHA READ getEmLINHA WRITE setEmLINHA)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(TFormatoHORA FormatoHORA READ getFormatoHORA WRITE setFormatoHORA)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(bool PESQsPREENCHEsoMESMAorigem READ getPESQsPREENCHEsoMESMAorigem WRITE setPESQsPREENCHEsoMESMAorigem)
  Q_PROPERTY(QString TabelaAutoCODIGO READ getTabelaAutoCODIGO WRITE setTabelaAutoCODIGO)
  Q_PROPERTY(QString TabelaAutoCOMPLETA READ getTabelaAutoCOMPLETA WRITE setTabelaAutoCOMPLETA)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
public:
  // HHmm keeps four digits and HHmmSS six; the exit routine fills missing ones with zeros on the
  // right.
  enum TFormatoHORA { HHmm, HHmmSS };
  // Registers the enum with Qt's meta-object system, so FormatoHORA can be set and read by the
  // value's name. Renaming a value would break texts that use the name.
  Q_ENUM(TFormatoHORA)

  explicit TDigHORA(QWidget* Pai = nullptr);

  // Read only at exit: a change shows the next time the edit is left, and a time already written
  // is not laid out again by the setter.
  TFormatoHORA FormaHORA = HHmm;

  TFormatoHORA getFormatoHORA() const { return FormaHORA; }
  void setFormatoHORA(TFormatoHORA v) { FormaHORA = v; }

  void rSetInfoDIGITE(const QString& Value) override;
  void rTamanhoDIGITE() override;
  // Lays the typed digits into hh:mm (hh:mm:ss); hours and minutes are not checked.
  void rExitLOCAL();
};

// Date and time stay two separate edits with their own definitions and slots; only the frame, the
// legend and the combined definition are common. Each edit has its own exit hook, so leaving one
// does not run the other's check.
class TDigHORAdata : public TDigBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoHORA READ getAutoHORA WRITE setAutoHORA)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(QString CamposPESQsPREENCHE READ getCamposPESQsPREENCHE WRITE setCamposPESQsPREENCHE)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(bool ForceDATAatual READ getForceDATAatual WRITE setForceDATAatual)
  Q_PROPERTY(bool ForceANOatual READ getForceANOatual WRITE setForceANOatual)
  Q_PROPERTY(bool So24horas READ getSo24horas WRITE setSo24horas)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
public:
  explicit TDigHORAdata(QWidget* Pai = nullptr);

  // The picked day goes into meDATA; the time beside it is not touched.
  QToolButton* Botao = nullptr;
  TME* meDATA = nullptr;  // the same edit as ME
  // Created in the constructor. The AutoHORA accessors below use it without a null check, so they
  // rely on that.
  TME* meHORA = nullptr;
  QString DigiteHORAdata;  // the combined definition
  // When false, rExitHORA returns at once: the typed time is neither completed nor checked there.
  bool Horas24 = true;

  bool getSo24horas() const { return Horas24; }
  void setSo24horas(bool v) { Horas24 = v; }
  // Sent to meHORA because the base's ME is the date edit here, and the option belongs to the
  // time.
  bool getAutoHORA() const override { return meHORA->AutoHORA; }
  void setAutoHORA(bool v) override { meHORA->AutoHORA = v; }

  void rSetInfoDIGITE(const QString& Value) override;
  // Returns the text as it was given, with both parts and the separator, so it can be passed back
  // to rSetInfoDIGITE.
  QString rGetInfoDIGITE() const override { return DigiteHORAdata; }
  void rTamanhoDIGITE() override;
  void BotaoClick();
  void rClear();
  // Runs both exit routines, the date first. Each is also hooked to its own edit, so they must
  // stay harmless when run twice on the same text.
  void rExit();
  void rExitDATA();
  void rExitHORA();
};

// The check of the period belongs to the frame and not to either edit: it runs when the focus
// leaves both, so the user may correct one date after the other without a message in between.
class TDigPERIODO : public TDigBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(bool ForceDATAatual READ getForceDATAatual WRITE setForceDATAatual)
  Q_PROPERTY(bool ForceANOatual READ getForceANOatual WRITE setForceANOatual)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QString TITULO READ getTITULO WRITE setTITULO)
public:
  explicit TDigPERIODO(QWidget* Pai = nullptr);

  // Each button opens the calendar for the edit on its left.
  QToolButton* BotaoINI = nullptr;
  QToolButton* BotaoFIM = nullptr;
  TME* meDataINI = nullptr;  // the same edit as ME
  TME* meDataFIM = nullptr;
  // The short text between the two dates. Its width takes part in the layout, so a new text needs
  // adjustSize and then rTamanhoDIGITE.
  QLabel* ldeA = nullptr;
  QString DigitePERIODO;  // the combined definition
  // Called at the end of every exit, whether the check passed or not.
  TIPOprocedureMETHOD ExecEXITm;

  // Overridden because two edits have to be covered: the start's and the end's clear values are
  // joined with SeparadorDIGITEduplo, and the setter splits them again.
  QString getClearVALUE() const override;
  void setClearVALUE(const QString& v) override;
  QString getTITULO() const;
  // Resizes the label only. The frame keeps its width until rTamanhoDIGITE runs, so a longer title
  // set later needs that call.
  void setTITULO(const QString& v);

  void rSetInfoDIGITE(const QString& Value) override;
  QString rGetInfoDIGITE() const override { return DigitePERIODO; }
  void rTamanhoDIGITE() override;
  void BotaoINIClick();
  void BotaoFIMClick();
  // Empties both edits through their own rClear, without the comparison that rExit makes.
  void rClear();
  // Forces the dates when asked, then checks that the end is not before the start.
  void rExit();
  // Not const, since an empty edit is filled with DataSYS before its date is returned. Call it
  // only where changing the entry is acceptable.
  TDateTime rDataINI();
  TDateTime rDataFIM();

protected:
  // Gives the base class both edits, start first, where ME alone would stand for the start only.
  QList<TME*> escritas() const override { return {meDataINI, meDataFIM}; }
};
