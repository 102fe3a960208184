#pragma once
// The option combo frame: a labelled frame around one combo entry whose options are
// fixed (ListaOPCOES), added in code (rAddOPCOES) or read once from the origin table
// (every value of the entry's own field, in the table's order, repeats included). With
// codes in ResultLETRAS the combo shows an option while the record stores the code at
// its position. Typing the first character of KEYopenBOTAO ("+") drops the list down.
#include "entry/combos/tcombobase.h"

class TDigCOMBO : public TComboBASE {
  Q_OBJECT
  Q_PROPERTY(bool AutoALINHAMENTO READ getAutoALINHAMENTO WRITE setAutoALINHAMENTO)
  Q_PROPERTY(bool AutoPOSICAO READ getAutoPOSICAO WRITE setAutoPOSICAO)
  Q_PROPERTY(bool AutoDATA READ getAutoDATA WRITE setAutoDATA)
  Q_PROPERTY(bool AutoNAME READ getAutoNAME WRITE setAutoNAME)
  Q_PROPERTY(QString AddNAME READ getAddNAME WRITE setAddNAME)
  Q_PROPERTY(QString CamposPESQsPREENCHE READ getCamposPESQsPREENCHE WRITE setCamposPESQsPREENCHE)
  Q_PROPERTY(QString ClearVALUE READ getClearVALUE WRITE setClearVALUE)
  Q_PROPERTY(bool comMOLDURA READ getcomMOLDURA WRITE setcomMOLDURA)
  Q_PROPERTY(TCharCASE CharCASE READ getCharCASE WRITE setCharCASE)
  Q_PROPERTY(QString DigitarCHARs READ getDigitarCHARs WRITE setDigitarCHARs)
  Q_PROPERTY(bool EmLINHA READ getEmLINHA WRITE setEmLINHA)
  Q_PROPERTY(bool EmptyIsZERO READ getEmptyIsZERO WRITE setEmptyIsZERO)
  Q_PROPERTY(QString EmptyVALUE READ getEmptyVALUE WRITE setEmptyVALUE)
  Q_PROPERTY(QFont FontLABEL READ getFontLABEL WRITE setFontLABEL)
  Q_PROPERTY(QString InfoDIGITE READ getInfoDIGITE WRITE setInfoDIGITE)
  Q_PROPERTY(bool ISchaveCADASTRO READ getISchaveCADASTRO WRITE setISchaveCADASTRO)
  Q_PROPERTY(QString KEYopenBOTAO READ getKEYopenBOTAO WRITE setKEYopenBOTAO)
  Q_PROPERTY(bool NaoSALVAR READ getNaoSALVAR WRITE setNaoSALVAR)
  Q_PROPERTY(bool Not_EMPTY READ getNot_EMPTY WRITE setNot_EMPTY)
  Q_PROPERTY(bool Not_ZERO READ getNot_ZERO WRITE setNot_ZERO)
  Q_PROPERTY(QStringList ListaOPCOES READ getListaOPCOES WRITE setListaOPCOES)
  Q_PROPERTY(int DROPdownCOUNT READ getDROPdownCOUNT WRITE setDROPdownCOUNT)
  Q_PROPERTY(QString OutrasChavesDIGITE READ getOutrasChavesDIGITE WRITE setOutrasChavesDIGITE)
  Q_PROPERTY(bool PESQsPREENCHEsoMESMAorigem READ getPESQsPREENCHEsoMESMAorigem WRITE setPESQsPREENCHEsoMESMAorigem)
  Q_PROPERTY(QStringList ResultLETRAS READ getResultLETRAS WRITE setResultLETRAS)
  Q_PROPERTY(QString TabelaAutoCODIGO READ getTabelaAutoCODIGO WRITE setTabelaAutoCODIGO)
  Q_PROPERTY(QString TabelaAutoCOMPLETA READ getTabelaAutoCOMPLETA WRITE setTabelaAutoCOMPLETA)
  Q_PROPERTY(QString TabelaDESTINO READ getTabelaDESTINO WRITE setTabelaDESTINO)
  Q_PROPERTY(QString TabelaDIGITE READ getTabelaDIGITE WRITE setTabelaDIGITE)
  Q_PROPERTY(QString TabelaORIGEM READ getTabelaORIGEM WRITE setTabelaORIGEM)
  Q_PROPERTY(int TamanhoDIGITE READ getTamanhoDIGITE WRITE setTamanhoDIGITE)
public:
  // The case of typed letters, as the stored forms name it.
  enum TCharCASE { ecNormal = TCB::ecNormal, ecUpperCase = TCB::ecUpperCase, ecLowerCase = TCB::ecLowerCase };
  Q_ENUM(TCharCASE)

  explicit TDigCOMBO(QWidget* Pai = nullptr);

  QString AddNOME;         // suffix of the automatic frame name
  qint32 QtdDROPdown = 8;  // rows of the dropped list

  // Items := the options.
  void rSetOPCOES();
  // Options and items read again from the origin table.
  void rGetOPCOES();
  // Appends the texts to the options, then items := the options.
  void rAddOPCOES(const ArrayString& OPCOES);
  // The combo's first key-press hook: the open key drops the list down.
  void rKeyPRESS();

  void rSetInfoDIGITE(const QString& Value) override;
  void setTabelaORIGEM(const QString& v) override;

  QString getAddNAME() const { return AddNOME; }
  void setAddNAME(const QString& v) { AddNOME = v; }
  TCharCASE getCharCASE() const { return TCharCASE(CB->CharCase); }
  void setCharCASE(TCharCASE v) { CB->CharCase = TCB::TCharCase(v); }
  QStringList getListaOPCOES() const { return CB->ListaOPCOES; }
  void setListaOPCOES(const QStringList& v) { CB->rSetListaOPCOES(v); }
  int getDROPdownCOUNT() const { return QtdDROPdown; }
  void setDROPdownCOUNT(int v);
  QStringList getResultLETRAS() const { return CB->SLLETRAS; }
  void setResultLETRAS(const QStringList& v) { CB->rSetLETRAS(v); }
};
