// The edit bar's look at what another workstation stored: the load keeps the version of
// every row it read of the record's tables, and the save, inside its transaction, reads
// them again and writes nothing when any of them changed, was added or went.
#include "app/fv1.h"
#include "core/estado/state.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/retratoformulario.h"
#include "entry/barra/tepcabarra.h"
#include "ui/caixas/boxes.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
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

void TEpcaBARRA::rCamposDAjunta(const QString& Referencia, ArrayString& Campos, ArrayString& DoREGISTRO) {
  const QString resto = Referencia.section(u';', 1).trimmed();
  if (resto.isEmpty()) return;
  if (!resto.contains(u'=')) {
    Campos = rCamposCHAVE(Referencia);
    DoREGISTRO = Campos;
    return;
  }
  for (const QString& par : resto.split(u';', Qt::SkipEmptyParts)) {
    Campos << par.section(u'=', 0, 0).trimmed();
    DoREGISTRO << par.section(u'=', 1).trimmed();
  }
}

void TEpcaBARRA::anotarLIDAs(TQs* Qs, const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores,
                             const QString& CampoOU, const QString& ValorOU) {
  if (!fV1) return;
  // The tables a save writes: the form's and the joint ones.
  if (!rUTILtabelaNAlista(slot().TABELAsCADASTRO, Tabela) && !rUTILtabelaNAlista(TABELAsJUNTAs, Tabela)) return;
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
  // The load keeps the record's own row first: the joint rows follow from it.
  if (LidasCARGA.size() == 1 && rUTILmesmaTABELA(Tabela, slot().TABELAsPESQUISA.value(0))) anotarJUNTAs();
}

void TEpcaBARRA::anotarJUNTAs() {
  // The record's row as the load found it.
  TQs& registro = *fV1->QsEPCAzero;
  if (!registro.rIsOpen() || !registro.rNotEOF() ||
      registro.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true) != UniversalCARGA)
    return;
  for (const QString& junta : std::as_const(TABELAsJUNTAs)) {
    if (rUTILtabelaNAlista(slot().TABELAsPESQUISA, junta)) continue;  // the load reads it
    ArrayString campos, doREGISTRO, valores;
    rCamposDAjunta(junta, campos, doREGISTRO);
    if (campos.isEmpty()) continue;
    for (const QString& c : std::as_const(doREGISTRO)) valores << registro.rAsString(c, true);
    anotarLIDAs(nullptr, rUTILtabelaDoSQL(junta), campos, valores);
  }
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

bool TEpcaBARRA::registroIGUAL() {
  if (!fV1 || LidasCARGA.isEmpty()) return true;
  const LinhasLIDAs& l = LidasCARGA.first();
  TQs q;
  return fV1->rQsVERSOES(q, l.Tabela, l.Campos, l.Valores, l.CampoOU, l.ValorOU) && versoesDAs(q) == l.Versoes;
}

void TEpcaBARRA::rAnotarVERSOES(const QString& Tabela) {
  if (!registroCARREGADO()) return;
  const QList<LinhasLIDAs> lidas = LidasCARGA;
  for (const LinhasLIDAs& l : lidas)
    if (Tabela.isEmpty() || rUTILmesmaTABELA(l.Tabela, Tabela))
      anotarLIDAs(nullptr, l.Tabela, l.Campos, l.Valores, l.CampoOU, l.ValorOU);
}

void rVersoesGRAVADAs(const QWidget* Controle, const QString& Tabela) {
  if (!Controle) return;
  for (TEpcaBARRA* b : Controle->window()->findChildren<TEpcaBARRA*>()) b->rAnotarVERSOES(Tabela);
}

bool TEpcaBARRA::avisarALTERADO() {
  return rMenBIGsimNAO(
      QStringLiteral("O  REGISTRO  FOI  ALTERADO  EM  OUTRA  ESTAÇÃO  DEPOIS  DE  CARREGADO ..  NADA  FOI  SALVO") +
      QStringLiteral("\r\n\r\n") + QStringLiteral("CARREGAR  O  REGISTRO  NOVAMENTE ???"));
}

void TEpcaBARRA::avisarEMgravacao() { rMenBIGaviso(textoEMgravacao()); }

QString TEpcaBARRA::textoEMgravacao() {
  return QStringLiteral(
      "O  REGISTRO  ESTÁ  SENDO  SALVO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  SALVO ..  TENTE  NOVAMENTE");
}

QString TEpcaBARRA::textoEXCLUIDO() {
  return QStringLiteral("O  REGISTRO  FOI  EXCLUÍDO  EM  OUTRA  ESTAÇÃO ..  NADA  FOI  SALVO");
}

std::function<void(bool)> TEpcaBARRA::depoisDAqueda(const QString& Feito) {
  QPointer<TEpcaBARRA> barra(this);
  // What the form shows now, with the record the writes are for: the look may come when
  // the user has cleared it, typed another record or loaded one, and that is left as it is.
  const QString universal = Feito.isEmpty() ? UniversalCARGA : QString();
  const QStringList retrato = Feito.isEmpty() ? QStringList() : rRetratoFORMULARIO(NOMEdoFORMULARIO);
  return [barra, Feito, universal, retrato](bool Guardou) {
    if (!barra || !Guardou) return;
    if (Feito.isEmpty()) {
      // This workstation's own rows, as they are stored now: a save that follows is not
      // refused as another workstation's change.
      if (barra->registroCARREGADO() && barra->UniversalCARGA == universal) barra->rAnotarVERSOES();
      return;
    }
    // After the action that made the connection again has ended, on a form that still
    // shows what was saved or deleted: it ends as the save or the delete would have.
    QTimer::singleShot(0, barra, [barra, Feito, retrato] {
      if (!barra || rRetratoFORMULARIO(barra->NOMEdoFORMULARIO) != retrato) return;
      GravacaoFEITA feita(Feito);
      feita.Etapa(TextoLISTAnaoATUALIZADA);
      if (barra->RefreshGRID) barra->RefreshGRID();
      feita.Etapa(TextoTELAnaoLIMPA);
      barra->rClear();
    });
  };
}

bool TEpcaBARRA::rGravarNOregistro(const ArrayString& Tabelas, const std::function<bool()>& Gravar) {
  if (!fV1 || !Gravar) return false;
  const bool conferir = registroCARREGADO() && !LidasCARGA.isEmpty();
  const QList<LinhasLIDAs> antes = LidasCARGA;
  const QString numero = NumeroCARGA;
  bool gravou = false;
  bool conflito = false;
  Lidas lidas = Lidas::Iguais;
  {
    TransacaoTABELAS transacao(slot().TABELAsCADASTRO + TABELAsJUNTAs + Tabelas);
    transacao.DepoisDAconferencia(depoisDAqueda(QString()));
    const QScopedValueRollback quieto(ConflitoSEMavisoSYS, true);
    rLimparCONFLITO();
    try {
      if (transacao.Iniciada()) {
        if (conferir) lidas = estadoCARGA(true);
        if (lidas == Lidas::Iguais) {
          gravou = Gravar();
          // What this workstation has just written is not another's: read in this scope,
          // kept only when it is.
          if (gravou && conferir)
            for (const QString& t : Tabelas) rAnotarVERSOES(t);
        }
      }
    } catch (...) {
      gravou = false;
    }
    conflito = !gravou && rFalhouPORconflito();
    gravou = transacao.ConfirmarOUavisar(gravou);
  }  // whatever is still open rolls back
  if (gravou) return true;
  LidasCARGA = antes;
  if (lidas == Lidas::Alteradas) {
    if (avisarALTERADO()) rTABELAsTOcontrols(UniversalCARGA, numero);
  } else if (lidas == Lidas::Excluida) {
    rMenBIGaviso(textoEXCLUIDO());
  } else if (lidas == Lidas::Falhou) {
    rMenBIGaviso(QStringLiteral("NÃO  FOI  POSSIVEL  SALVAR  O  REGISTRO"));
  } else if (conflito) {
    avisarEMgravacao();
  }
  return false;
}

bool rGravarLISTA(TEpcaBARRA* Barra, const ArrayString& Tabelas, const std::function<bool()>& Gravar) {
  if (Barra) return Barra->rGravarNOregistro(Tabelas, Gravar);
  TransacaoTABELAS transacao(Tabelas);
  return transacao.ConfirmarOUavisar(Gravar && Gravar());
}

TEpcaBARRA* rBarraDOcontrole(const QWidget* Controle) {
  if (!Controle) return nullptr;
  const QList<TEpcaBARRA*> barras = Controle->window()->findChildren<TEpcaBARRA*>();
  for (const QWidget* w = Controle; w; w = w->parentWidget())
    for (TEpcaBARRA* b : barras)
      if (!b->NOMEdoFORMULARIO.isEmpty() && rUTILigual(b->NOMEdoFORMULARIO, w->objectName())) return b;
  return nullptr;
}
