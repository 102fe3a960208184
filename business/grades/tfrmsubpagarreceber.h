#pragma once
// TfrmSubPAGARreceber: the sub-items of one instalment (the cheques, cash and other
// documents that together pay it), docked without a border into the instalments
// frame's panel. One grid per instalment number, made when first shown; the balance
// line compares their sum with the instalment's value. The sub-items are kept in a
// sub-items table under the shown document's key and the instalment number (ITEM),
// rewritten after every save of the host form and from the form's own button; a
// document without a key writes nothing.
#include "core/types.h"
#include "entry/formulario.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class TSG;
enum class EscritaREGISTRO;

// The balance line of an instalment against the sum of its documents: "Parcela " +
// value + "  CH.DH.etc " + sum + "  saldo " + rest ("-" first when short), black when
// settled, red when short, green when over.
void rLinhaSALDOparcela(QLabel* Linha, double Valor, double Soma);

class TfrmSubPAGARreceber : public QWidget {
  Q_OBJECT
public:
  explicit TfrmSubPAGARreceber(QWidget* AOwner = nullptr);
  ~TfrmSubPAGARreceber() override;
  static FormularioDECLARADO rControles();

  QFrame* pTOTAL = nullptr;
  QLabel* lTOTAL = nullptr;
  QFrame* pID = nullptr;
  QLabel* lID = nullptr;
  QToolButton* sbSAVE = nullptr;
  QLabel* lQITEM = nullptr;
  QComboBox* cbQITEM = nullptr;
  QFrame* pGRADEs = nullptr;

  QString FormularioPARENT;
  QPointer<TSG> sgRECEBER;
  qint32 PosVALOR = -1, PosPARCELA = -1;
  double ValorPARCELA = 0;
  QList<QPointer<TSG>> sgSPR;  // index = instalment number
  // Whether the instalment's grid was shown since the last clear: a grid cleared with
  // the host and not shown again holds nothing of the document on screen, and writing
  // it would delete that instalment's stored sub-items.
  QList<bool> sgMOSTRADO;
  // Whether the instalment's stored sub-items could not be read when its grid was shown:
  // the grid is then not written over them, and what was typed into it is refused.
  QList<bool> sgNAOlido;
  QString TABELAsubRECEBER;
  QString CHAVEsSPR;
  ArrayString CAMPOsSPR;
  QStringList InfoDIGITEcols;
  qint32 sgATUAL = 0;
  qint32 QuantidadeITENs = 0;

  void rInicializacao(QWidget* pPARENT, TSG* sgQRECEBER, qint32 QtdITENs, const QString& TABLEsubITENs);
  void rSubPAGARreceber(double VP, qint32 NumITEM);
  void rAddSG(qint32 QSG, qint32 QI);
  void rCalcularVALORES();
  // Writes the sub-items of every instalment shown, in a write scope of their own; from
  // the button (SM), with the key checked aloud and only over what the host's screen
  // loaded. The host's save writes them in its own write scope (rGravarSUB).
  void rSAVE(bool SM);
  void rSAVE() { rSAVE(false); }
  // The writes, inside the write scope open; false when one failed.
  bool rGravarSUB();
  void rClear();
  void cbQITEMChange();

private:
  void rCarregar(TSG* g, qint32 QSG);
  bool rChaveVALIDA() const;
  // The shown document's key fields and values: the host's edit bar's key as the host's
  // entries hold it (the shared key without such a bar); false when it holds no value.
  bool rChaveDOdocumento(ArrayString& Campos, ArrayString& Valores) const;
  // What the button's write does to the stored sub-items, for the right it asks.
  EscritaREGISTRO rEscritaSUB();
  QElapsedTimer TEMPO;
  bool CorAZUL = false;
};
