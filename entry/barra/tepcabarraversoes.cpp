// The edit bar's look at what another workstation stored: the load keeps the version of
// every row it read of the record's tables, and the save, inside its transaction, reads
// them again and writes nothing when any of them changed, was added or went.
#include "app/fv1.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"

#include <QWidget>

#include <algorithm>

namespace {

// The row's version: the record version read with it, else its values.
QString versaoDAlinha(TQs& Qs) {
  if (Qs.rFieldEXISTs(TfV1::CampoVERSAO)) return Qs.rAsString(TfV1::CampoVERSAO, true);
  QString r;
  if (TDataSet* d = Qs.rDataSET())
    for (const TField* f : d->Fields()) {
      r += f->AsString();
      r += QChar(0x1f);
    }
  return r;
}

QMap<QString, QString> versoesDAs(TQs& Qs) {
  QMap<QString, QString> r;
  if (!Qs.rIsOpen()) return r;
  for (Qs.rFirst(); Qs.rNotEOF(); Qs.rNext())
    r.insert(Qs.rAsString(QStringLiteral("NUMREGISTRO"), true).trimmed(), versaoDAlinha(Qs));
  Qs.rFirst();
  return r;
}

}  // namespace

void TEpcaBARRA::anotarLIDAs(TQs* Qs, const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores,
                             const QString& CampoOU, const QString& ValorOU) {
  if (!fV1) return;
  const bool cadastro =
      std::any_of(slot().TABELAsCADASTRO.cbegin(), slot().TABELAsCADASTRO.cend(),
                  [&](const QString& t) { return rUTILigual(rUTILtabelaDoSQL(t), rUTILtabelaDoSQL(Tabela)); });
  if (!cadastro) return;
  LinhasLIDAs l{Tabela, Campos, Valores, CampoOU, ValorOU, {}};
  // The rows are taken from the load's query only when they carry what the save reads.
  const bool servidorVERSAO = TfV1::rTabelaCOMversao(Tabela);
  if (Qs && Qs->rIsOpen() && Qs->rFieldEXISTs(TfV1::CampoVERSAO) == servidorVERSAO) {
    l.Versoes = versoesDAs(*Qs);
  } else {
    TQs q;
    if (!fV1->rQsVERSOES(q, Tabela, Campos, Valores, CampoOU, ValorOU)) return;
    l.Versoes = versoesDAs(q);
  }
  for (LinhasLIDAs& x : LidasCARGA)
    if (rUTILigual(x.Tabela, Tabela)) {
      x = l;
      return;
    }
  LidasCARGA << l;
}

TEpcaBARRA::Lidas TEpcaBARRA::lidasIGUAIs() {
  if (!fV1) return Lidas::Iguais;
  for (const LinhasLIDAs& l : std::as_const(LidasCARGA)) {
    TQs q;
    if (!fV1->rQsVERSOES(q, l.Tabela, l.Campos, l.Valores, l.CampoOU, l.ValorOU)) return Lidas::Falhou;
    if (versoesDAs(q) != l.Versoes) return Lidas::Alteradas;
  }
  return Lidas::Iguais;
}

bool TEpcaBARRA::registroCARREGADO() {
  return !NumeroCARGA.isEmpty() && slot().IdentificadorUNIVERSAL == UniversalCARGA;
}

void TEpcaBARRA::esquecerCARGA() {
  LidasCARGA.clear();
  UniversalCARGA.clear();
  NumeroCARGA.clear();
  DocumentoCARGA = false;
}

TEpcaBARRA::Lidas TEpcaBARRA::estadoCARGA(bool Versoes) {
  if (!fV1) return Lidas::Iguais;
  // The row the load found: by its universal key and its row number (by the number alone
  // for a row stored without a universal key).
  TQs q;
  if (!fV1->rQsVERSOES(q, slot().TABELAsPESQUISA.value(0),
                       ArrayString{QStringLiteral("IdentificadorUNIVERSAL"), QStringLiteral("NUMREGISTRO")},
                       ArrayString{UniversalCARGA, NumeroCARGA}))
    return Lidas::Falhou;
  if (!q.rIsOpen() || q.rRecordCount() == 0) return Lidas::Excluida;
  return Versoes ? lidasIGUAIs() : Lidas::Iguais;
}

bool TEpcaBARRA::outrasLINHAsDAcarga() {
  if (!fV1 || UniversalCARGA.trimmed().isEmpty()) return false;
  TQs q;
  return fV1->rQsLOCATE(q, slot().TABELAsPESQUISA.value(0), QStringLiteral("IdentificadorUNIVERSAL"), UniversalCARGA);
}

void TEpcaBARRA::rAnotarVERSOES(const QString& Tabela) {
  if (!registroCARREGADO()) return;
  const QList<LinhasLIDAs> lidas = LidasCARGA;
  for (const LinhasLIDAs& l : lidas)
    if (Tabela.isEmpty() || rUTILigual(rUTILtabelaDoSQL(l.Tabela), rUTILtabelaDoSQL(Tabela)))
      anotarLIDAs(nullptr, l.Tabela, l.Campos, l.Valores, l.CampoOU, l.ValorOU);
}

void rVersoesGRAVADAs(const QWidget* Controle, const QString& Tabela) {
  if (!Controle) return;
  for (TEpcaBARRA* b : Controle->window()->findChildren<TEpcaBARRA*>()) b->rAnotarVERSOES(Tabela);
}
