#include "screens/entradas.h"

#include "entry/propriedades.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

TDigite* rEntradaTELA(QWidget* Pai, const char* Nome, QPoint Onde, const QString& Definicao, bool Oculto, int Largura) {
  PropriedadesCONTROLE p;
  if (Largura > 0) p << qMakePair(QByteArray("TamanhoDIGITE"), QVariant(Largura));
  if (Oculto) p << qMakePair(QByteArray("CHARsPASSword"), QVariant(QChar(u'*')));
  p << qMakePair(QByteArray("InfoDIGITE"), QVariant(Definicao));
  TDigite* d = rCriarCONTROLE<TDigite>(Pai, QString::fromLatin1(Nome), Onde, p);
  d->ME->CharCase = TME::ecNormal;
  return d;
}

void rEntradasCOMOdigitadas(std::initializer_list<TDigite*> Entradas) {
  for (TDigite* d : Entradas)
    if (d) d->ME->CharCase = TME::ecNormal;
}
