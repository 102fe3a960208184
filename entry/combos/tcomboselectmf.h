#pragma once
// The multi-field select combo: a labelled frame around one combo entry whose list is
// refilled from the search table every time it drops down. Each row becomes one item
// made of the values of the fields named by the CAMPOsPESQcb lines, joined by " · "
// ("7 · ANA · 123"); the chosen item, the whole joined text, is the entry's value, and
// single parts are read back by field name (rAsString("NOME")).
//
// The search is "Select * From " + the table of TablePESQUISA + its WHERE + its ORDER
// BY, with ParamPESQ bound as the values of its parameters. Typing the first character
// of KeyOB ("+") opens the list with its first item chosen; Enter then takes it and
// moves on to the next control.
//
// Declared as a screen declares it:
//   rCriarCONTROLE<TComboSELECTmf>(form, "csmf1", {8, 8},
//       {{"CamposGRID", QStringList{"nº;NUM_FUNCIONARIO;N;8;0;", "Nome;NOME;C;50;0;"}},
//        {"InfoDIGITE", "DJ;DJ;C;82;0;"},
//        {"ParamPESQUISA", "DJ"},
//        {"TabelaPESQUISA", "Select * From fPessoas Where CARGO =:ParamDJ Order BY NOME"}});
#include "entry/combos/tcombobase.h"

class TDataSet;

class TComboSELECTmf : public TComboBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QStringList CamposGRID READ getCamposGRID WRITE setCamposGRID)
  Q_PROPERTY(QStringList CAMPOsPESQUISAcb READ getCamposGRID WRITE setCamposGRID)
  Q_PROPERTY(QString CamposPESQsPREENCHE READ getCamposPESQsPREENCHE WRITE setCamposPESQsPREENCHE)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool NeverCLEAR READ getNeverCLEAR WRITE setNeverCLEAR)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(QString DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(bool EmLINHA READ getEmLINHA WRITE setEmLINHA)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(QString KEYopenBOTAO READ getKEYopenBOTAO WRITE setKEYopenBOTAO)
  Q_PROPERTY(bool NaoSALVAR READ getNaoSALVAR WRITE setNaoSALVAR)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QString ParamPESQUISA READ getParamPESQUISA WRITE setParamPESQUISA)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(QString OutrasAutoCOMPLETA READ getOutrasAutoCOMPLETA WRITE setOutrasAutoCOMPLETA)
  Q_PROPERTY(bool PESQsPREENCHEsoMESMAorigem READ getPESQsPREENCHEsoMESMAorigem WRITE setPESQsPREENCHEsoMESMAorigem)
  Q_PROPERTY(bool PodeEDITAR READ getPodeEDITAR WRITE setPodeEDITAR)
  Q_PROPERTY(QString TabelaAutoCODIGO READ getTabelaAutoCODIGO WRITE setTabelaAutoCODIGO)
  Q_PROPERTY(QString TabelaAutoCOMPLETA READ getTabelaAutoCOMPLETA WRITE setTabelaAutoCOMPLETA)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaPESQUISA READ getTabelaPESQUISA WRITE setTabelaPESQUISA)
  Q_PROPERTY(int TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
public:
  explicit TComboSELECTmf(QWidget* Pai = nullptr);

  bool IsRESIZE = false;
  QString TablePESQUISA;     // the search table: a table reference or a SELECT
  ArrayString ParamPESQ;     // values of the search's parameters, in order
  ArrayString CAMPOsPESQcb;  // one field-definition line per part of an item

  // Refills the list from the search table (the combo's drop-down hook).
  void rGetCAMPOsPESQ();
  // Chooses the item equal to the text; none (and an empty text) when absent.
  void rSet(const QString& CONTEM);
  // The item equal to the values joined by " · "; none for no values.
  void rSet(const ArrayString& CONTEUDOs);
  // The item made of the values of the dataset's current row (the list is filled first
  // when empty); failures choose nothing.
  void rSet(TDataSet* TABELA);
  // The field names of the CAMPOsPESQcb lines, in order.
  ArrayString rCAMPOs() const;
  // The position of the last line naming the field (case ignored); -1 when none.
  qint32 rNumCAMPO(const QString& CAMPO) const;
  using TComboBASE::rAsString;
  // The part of the current value that holds the field; empty when no line names it.
  QString rAsString(const QString& CAMPO);

  void rClear();
  void rExit();
  // The combo's first key-press step: the open key opens the list.
  void rKeyPRESS(QChar& Key);
  // Puts back the key handlers kept while the list was opened by key.
  void rRestauraKEYs();
  // Typed keys while the list is open by key: Enter takes the item and moves on.
  void csmfKeyPress(QObject* Sender, QChar& Key);

  void rSetInfoDIGITE(const QString& Value) override;

  QStringList getCamposGRID() const { return CAMPOsPESQcb; }
  void setCamposGRID(const QStringList& v) { CAMPOsPESQcb = v; }
  QString getParamPESQUISA() const { return ParamPESQ.join(QLatin1Char(';')); }
  void setParamPESQUISA(const QString& v);
  QString getTabelaPESQUISA() const { return TablePESQUISA; }
  void setTabelaPESQUISA(const QString& v) { TablePESQUISA = v; }

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
  // The item text of the current row of the data module's main query.
  QString itemDaLINHA();
  bool Trocado = false;  // the key handlers are handed over to the open list
};
