#pragma once
// TfrmPROGRAMACAOpagarSIMPLESgrupo: recurring payables ("Manipulando  as  PROGRAMAÇÕES
// de  PAGAMENTOS") kept in fProgPAG, generating rows of fPagar.
#include "business/financeiro/programacaobase.h"

#include <QPointer>

class TfrmPROGRAMACAOpagarSIMPLESgrupo : public TProgramacaoBASE {
  Q_OBJECT
public:
  explicit TfrmPROGRAMACAOpagarSIMPLESgrupo(QWidget* Pai = nullptr);
  static FormularioDECLARADO rControles();
};

extern QPointer<TfrmPROGRAMACAOpagarSIMPLESgrupo>& frmPROGRAMACAOpagarSIMPLESgrupo;
void rShowPROGRAMACAOpagarSIMPLESgrupo();
