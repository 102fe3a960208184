#pragma once
// TfrmReceberGRIDsimplesPEDIDOgrupo: the receivables as one search grid by order, where
// only the date received, the description and the remark are typed (marking receipts).
#include "entry/formulario.h"

#include <QPointer>
#include <QWidget>

class TEpcaGRID;

class TfrmReceberGRIDsimplesPEDIDOgrupo : public QWidget {
  Q_OBJECT
public:
  explicit TfrmReceberGRIDsimplesPEDIDOgrupo(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
  TEpcaGRID* egRECEBER = nullptr;
};

extern QPointer<TfrmReceberGRIDsimplesPEDIDOgrupo>& frmReceberGRIDsimplesPEDIDOgrupo;
void rShowReceberGRIDsimplesPEDIDOgrupo();
// The marking grid's settings, shared by the receivables and payables lists: search by
// order then name, no printing, only Editar typed.
PropriedadesCONTROLE rGradeMARCARquitacao(const QString& Origem, const QStringList& Campos, const QString& Editar);
