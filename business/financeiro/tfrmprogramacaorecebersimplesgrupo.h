#pragma once
// TfrmPROGRAMACAOreceberSIMPLESgrupo: recurring receivables ("Manipulando  as
// PROGRAMAÇÕES  de  RECEBIMENTOS") kept in fProgREC, generating rows of fReceber.
#include "business/financeiro/programacaobase.h"

#include <QPointer>

class TfrmPROGRAMACAOreceberSIMPLESgrupo : public TProgramacaoBASE {
  Q_OBJECT
public:
  explicit TfrmPROGRAMACAOreceberSIMPLESgrupo(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
};

extern QPointer<TfrmPROGRAMACAOreceberSIMPLESgrupo>& frmPROGRAMACAOreceberSIMPLESgrupo;
void rShowPROGRAMACAOreceberSIMPLESgrupo();
