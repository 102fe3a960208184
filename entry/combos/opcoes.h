#pragma once
// The option groups: a short, fixed set of mutually exclusive options shown as a row
// of small caption-less check boxes, exactly one of them ticked (a click on the ticked
// box keeps it ticked, focusing a box chooses it). The value is the chosen option's
// text, or, with two or more result codes, the code at its position.
//
// TEscolhaNEW keeps its value in a hidden mask edit, which registers and stores it;
// its group box shows the field's label, a label the chosen option and a second label
// the chosen option's remark (ListaOPC2) beside the last box. TEscolha registers
// itself, takes its options as one ";"-separated text and shows the chosen option as
// its group box caption; its value is upper case.
#include "core/types.h"
#include "entry/tme.h"

#include <QFrame>

class QCheckBox;
class QGroupBox;
class QLabel;

class TEscolhaNEW : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QStringList ListaOPCOES READ getListaOPCOES WRITE setListaOPCOES)
  Q_PROPERTY(QStringList ListaOPC2 READ getListaOPC2 WRITE setListaOPC2)
  Q_PROPERTY(QStringList ResultLETRAS READ getResultLETRAS WRITE setResultLETRAS)
  // The boxes' places come before the definition that builds the boxes (which sets their
  // top itself).
  Q_PROPERTY(int EspacoCBs READ getEspacoCBs WRITE setEspacoCBs)
  Q_PROPERTY(int LeftCBs READ getLeftCBs WRITE setLeftCBs)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE SetInfoDIGITE)
  Q_PROPERTY(int TopCBs READ getTopCBs WRITE setTopCBs)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(int TamanhoCHARs READ getTamanhoCHARs WRITE setTamanhoCHARs)
public:
  explicit TEscolhaNEW(QWidget* Pai = nullptr);
  ~TEscolhaNEW() override;

  QGroupBox* gbTITULO = nullptr;
  QLabel* Label_ME = nullptr;  // the chosen option's text
  QLabel* lTITULO = nullptr;   // the chosen option's remark
  TME* meESCOLHA = nullptr;    // hidden: registers and holds the value
  bool AutoNOME = true;
  ArrayString OPCOES;
  QList<QCheckBox*> ListaCB;
  ArrayString SListaOPCOES, SLLETRAS, SListaOPC2;
  qint32 EspacoCB = 20;
  qint32 LeftCB = 8;
  qint32 TopCB = 0;
  qint32 TamCHARs = 0;
  TIPOprocedureMETHOD ExecCLICK;  // after a choice by the user

  void SetInfoDIGITE(const QString& Value);
  // The option of that text (kit's upper case), else of that code, else option 0.
  void rSet(const QString& Contem);
  // rExit, then the hidden edit's text.
  QString rGet();
  void rClear();
  // The value from the shown option; an option without a code clears ExitOKsys.
  void rExit();
  // Chooses option i: its box alone ticked, its text and remark shown, the hidden edit
  // holding its text.
  void rEscolher(qint32 i);

  bool getAutoNAME() const { return AutoNOME; }
  void setAutoNAME(bool v) { AutoNOME = v; }
  QStringList getListaOPCOES() const { return SListaOPCOES; }
  void setListaOPCOES(const QStringList& v) { SListaOPCOES = v; }
  QStringList getListaOPC2() const { return SListaOPC2; }
  void setListaOPC2(const QStringList& v) { SListaOPC2 = v; }
  QStringList getResultLETRAS() const { return SLLETRAS; }
  void setResultLETRAS(const QStringList& v) { SLLETRAS = v; }
  QString getInfoDIGITE() const { return meESCOLHA->InfoDIGITE; }
  int getEspacoCBs() const { return EspacoCB; }
  void setEspacoCBs(int v) { EspacoCB = v; }
  int getLeftCBs() const { return LeftCB; }
  void setLeftCBs(int v) { LeftCB = v; }
  int getTopCBs() const { return TopCB; }
  void setTopCBs(int v) { TopCB = v; }
  QString getTabelaORIGEM() const { return meESCOLHA->TabelaORIGEM; }
  void setTabelaORIGEM(const QString& v) { meESCOLHA->rSetTabelaORIGEM(v); }
  int getTamanhoCHARs() const { return TamCHARs; }
  void setTamanhoCHARs(int v);

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
  void resizeEvent(QResizeEvent* Evento) override;

private:
  void rConstruirOPCOES();
  bool Escolhendo = false;
};

class TEscolha : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString Lista_Opcoes READ getListaOPCOES WRITE setListaOPCOES)
  Q_PROPERTY(QString ListaOPCOES READ getListaOPCOES WRITE setListaOPCOES)
  Q_PROPERTY(QStringList ResultLETRAS READ getResultLETRAS WRITE setResultLETRAS)
  // The boxes' places come before the definition that builds the boxes.
  Q_PROPERTY(int EspacoCBs READ getEspacoCBs WRITE setEspacoCBs)
  Q_PROPERTY(int LeftCBs READ getLeftCBs WRITE setLeftCBs)
  Q_PROPERTY(int TopCBs READ getTopCBs WRITE setTopCBs)
  Q_PROPERTY(QString Info_Digite READ getInfo_Digite WRITE SetInfo_Digite)
  Q_PROPERTY(QString Tabela_Origem READ getTabela_Origem WRITE setTabela_Origem)
  Q_PROPERTY(int Procedure_ENTER READ getProcedure_ENTER WRITE setProcedure_ENTER)
  Q_PROPERTY(int Procedure_EXIT READ getProcedure_EXIT WRITE setProcedure_EXIT)
public:
  explicit TEscolha(QWidget* Pai = nullptr);
  ~TEscolha() override;

  QGroupBox* GroupBox = nullptr;
  TProcedureMask_Edit ProcedureENTER = NotExec;
  TProcedureMask_Edit ProcedureEXIT = NotExec;
  QString InfoDigite;
  ArrayString OPCOES;
  QList<QCheckBox*> ListaCB;
  qint32 EspacoCB = 20;
  qint32 LeftCB = 8;
  qint32 TopCB = 20;
  QString SListaOPCOES;  // the options as one ";"-separated text
  ArrayString SLLETRAS;
  QString TabelaOrigem;
  bool Moldura = false;
  QString Campo, Tipo;
  qint32 Tamanho = 0;
  qint32 Decimais = 0;
  QString Conteudo;  // the current value
  qint32 NumRIC = -1;

  void SetInfo_Digite(const QString& Value);
  // The option of that text (kit's upper case), else of that code, else option 0.
  void rSetConteudo(const QString& Conteudo);
  // After a search: the located record's value of the field, when it has one.
  void rSetRIC();
  void rClear();
  void rExit();
  void rEscolher(qint32 i);

  QString getListaOPCOES() const { return SListaOPCOES; }
  void setListaOPCOES(const QString& v) { SListaOPCOES = v; }
  QStringList getResultLETRAS() const { return SLLETRAS; }
  void setResultLETRAS(const QStringList& v) { SLLETRAS = v; }
  QString getInfo_Digite() const { return InfoDigite; }
  int getEspacoCBs() const { return EspacoCB; }
  void setEspacoCBs(int v) { EspacoCB = v; }
  int getLeftCBs() const { return LeftCB; }
  void setLeftCBs(int v) { LeftCB = v; }
  int getTopCBs() const { return TopCB; }
  void setTopCBs(int v) { TopCB = v; }
  QString getTabela_Origem() const { return TabelaOrigem; }
  void setTabela_Origem(const QString& v) { TabelaOrigem = v; }
  int getProcedure_ENTER() const { return ProcedureENTER; }
  void setProcedure_ENTER(int v);
  int getProcedure_EXIT() const { return ProcedureEXIT; }
  void setProcedure_EXIT(int v);

protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
  void resizeEvent(QResizeEvent* Evento) override;

private:
  void rConstruirOPCOES();
};
