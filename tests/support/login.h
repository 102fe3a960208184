#pragma once
// Logging in as a user does: the real login box, the user and the password typed key by
// key, OK clicked. For the test programs that link the start-up's screens.
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "screens/estado.h"
#include "screens/tfrmsenhasys.h"
#include "tests/support/caixas.h"

#include <QPushButton>
#include <QTest>

#include <utility>

// True when the box closed with that user logged in (the box is hidden either way).
inline bool rEntrarPELOlogin(const QString& Usuario, const QString& Senha) {
  UsuarioSYS = SemUSUARIOsys;
  ComSENHAsys = true;
  TelasESTADO.FalhasLOGIN = 0;
  rCriarSenhaSYS();
  TfrmSenhaSYS* l = frmSenhaSYS;
  l->rPreparar();
  l->show();
  for (auto [d, t] : {std::pair{l->dUSUARIO, Usuario}, std::pair{l->dSENHA, Senha}}) {
    d->ME->setFocus();
    d->ME->clear();
    for (QChar c : t) tecla(d->ME, c.toUpper().unicode(), QString(c));
  }
  QTest::mouseClick(l->sbOK, Qt::LeftButton);
  const bool passou = !l->isVisible() && rUTILigual(UsuarioSYS, Usuario);
  l->hide();
  return passou;
}
