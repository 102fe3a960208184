#pragma once
// TSoftDIGITE: the labelled entry with a lookup button. A caption, an upper-case edit
// and a TBotao in one frame: the button (or the open key typed in the edit, "+" by
// default) drops the shared pop-up down under the entry; a row chosen there fills the
// edit with the entry's own field and then the form's other entries from the same row,
// or, when the entry is a key of the register, loads the whole record. With
// ValidoSOjaCADASTRADO a typed value must exist in the lookup table.
#include "entry/tbotao.h"
#include "entry/tdigbase.h"

#include <QPointer>

class TSoftDIGITE : public TDigBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QString AddNAME READ getAddNAME WRITE setAddNAME)
  Q_PROPERTY(QWidget* BotaoPESQUISA READ getBotaoPESQUISA WRITE setBotaoPESQUISA)
  Q_PROPERTY(QStringList CamposGRID READ getCamposGRID WRITE setCamposGRID)
  Q_PROPERTY(QStringList CAMPOsGRID2 MEMBER CamposGRIDii)
  Q_PROPERTY(QString CamposPESQsPREENCHE READ getCamposPESQsPREENCHE WRITE setCamposPESQsPREENCHE)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(QStringList ClearVALUEsg READ getClearVALUEsg WRITE setClearVALUEsg)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(QString DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(bool EmLINHA READ getEmLINHA WRITE setEmLINHA)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(QFont FontLABEL READ getFontLABEL WRITE setFontLABEL)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(QString KEYopenBOTAO MEMBER KeyOB)
  Q_PROPERTY(int LARGURAfrmBOTAO READ getLARGURAfrmBOTAO WRITE setLARGURAfrmBOTAO)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(QStringList ParamPESQUISA READ getParamPESQUISA WRITE setParamPESQUISA)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(QString TabelaAutoCODIGO READ getTabelaAutoCODIGO WRITE setTabelaAutoCODIGO)
  Q_PROPERTY(QString TabelaAutoCOMPLETA READ getTabelaAutoCOMPLETA WRITE setTabelaAutoCOMPLETA)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(QString TabelaPESQUISA READ getTabelaPESQUISA WRITE setTabelaPESQUISA)
  Q_PROPERTY(QString ChavePESQUISA MEMBER PesquisaCHAVE)
  Q_PROPERTY(QString TabelaPESQUISA2 READ getTabelaPESQUISA2 WRITE setTabelaPESQUISA2)
  Q_PROPERTY(int TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
  Q_PROPERTY(int TIPOdaCONSULTA READ getTIPOdaCONSULTA WRITE setTIPOdaCONSULTA)
  Q_PROPERTY(bool ValidoSOjaCADASTRADO MEMBER ValidSOjaCADASTRADO)
public:
  explicit TSoftDIGITE(QWidget* AOwner = nullptr);

  TBotao* Botao = nullptr;
  bool ValidSOjaCADASTRADO = false;
  QStringList CamposGRIDii;
  QString TablePESQUISA2;
  QString KeyOB = QStringLiteral("+");
  TIPOprocedureMETHOD ExecENTERselect, ExecEXITselect, ExecEXITframe;
  QString PesquisaCHAVE;
  QLabel* Label_ME_2 = nullptr;
  QPointer<TBotao> BOTAO2;  // an optional second lookup button elsewhere on the form

  void rSetInfoDIGITE(const QString& Value) override;
  void rTamanhoDIGITE() override;

  // The selection routines given to the buttons.
  void rDATEclick(QObject* Sender);
  void rDBGclick(QObject* Sender);
  void rSGclick(QObject* Sender);
  void rSelfAtualizar(const ArrayString& Campos, const ArrayString& Conteudo);
  void rKeyPRESS();
  void rIniBOTAO2();
  // Two caption lines above the edit.
  void rLABEL_2(const QString& LabelUM, const QString& LabelDOIS);
  void rLABEL(const QString& LabelUM, const QString& LabelDOIS) { rLABEL_2(LabelUM, LabelDOIS); }
  void FrameExit();

  // ---- accessors of the published properties
  QWidget* getBotaoPESQUISA();
  void setBotaoPESQUISA(QWidget* v);
  QStringList getCamposGRID() const { return Botao->CamposGRID; }
  void setCamposGRID(const QStringList& v) { Botao->CamposGRID = v; }
  QStringList getClearVALUEsg() const { return Botao->ConteudoSG; }
  void setClearVALUEsg(const QStringList& v) { Botao->ConteudoSG = v; }
  int getLARGURAfrmBOTAO() const { return Botao->LARGURAfrmBOTAO; }
  void setLARGURAfrmBOTAO(int v);
  QStringList getParamPESQUISA() const { return Botao->slParamPESQUISA; }
  void setParamPESQUISA(const QStringList& v);
  QString getTabelaPESQUISA() const { return Botao->TabelaORIGEM; }
  void setTabelaPESQUISA(const QString& v) { Botao->TabelaORIGEM = v; }
  QString getTabelaPESQUISA2() const { return TablePESQUISA2; }
  void setTabelaPESQUISA2(const QString& v);
  int getTIPOdaCONSULTA() const { return Botao->TIPOdaCONSULTA; }
  void setTIPOdaCONSULTA(int v);

protected:
  void focusOutEvent(QFocusEvent* Evento) override;

private:
  // The exit check of the edit: the typed value must be in the lookup table.
  void rExitVALIDAR();
  void validarBOTAO(TBotao* b);
  void ligarBOTAO(TBotao* b);
  // The registry slots of the form this frame stands on.
  QString formulario() const;
  void fechar();
};
