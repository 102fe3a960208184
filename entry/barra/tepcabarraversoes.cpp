// The edit bar's look at what another workstation stored: the load keeps the version of
// every row it read of the record's tables, and the save, inside its transaction, reads
// them again and writes nothing when any of them changed, was added or went.
#include "app/fv1.h"
#include "core/catalogo/catalogo.h"
#include "core/estado/state.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/tqs.h"
#include "entry/barra/fecharformulario.h"
#include "entry/barra/retratoformulario.h"
#include "entry/barra/tepcabarra.h"
#include "entry/grade/tsg.h"
#include "ui/caixas/boxes.h"

#include <QApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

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
  for (const LinhasLIDAs& l : juntasDOregistro(registro)) anotarLIDAs(nullptr, l.Tabela, l.Campos, l.Valores);
}

QList<TEpcaBARRA::LinhasLIDAs> TEpcaBARRA::juntasDOregistro(TQs& Registro) {
  QList<LinhasLIDAs> r;
  for (const QString& junta : std::as_const(TABELAsJUNTAs)) {
    if (rUTILtabelaNAlista(slot().TABELAsPESQUISA, junta)) continue;  // the load reads it
    ArrayString campos, doREGISTRO, valores;
    rCamposDAjunta(junta, campos, doREGISTRO);
    if (campos.isEmpty()) continue;
    for (const QString& c : std::as_const(doREGISTRO)) valores << Registro.rAsString(c, true);
    r << LinhasLIDAs{rUTILtabelaDoSQL(junta), campos, valores, {}, {}, {}};
  }
  return r;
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

QList<TEpcaBARRA::LinhasLIDAs> TEpcaBARRA::lidasAGORA(QList<LinhasLIDAs> Lidas) {
  for (LinhasLIDAs& l : Lidas) {
    TQs q;
    if (!fV1 || !fV1->rQsVERSOES(q, l.Tabela, l.Campos, l.Valores, l.CampoOU, l.ValorOU)) return {};
    l.Versoes = versoesDAs(q);
  }
  return Lidas;
}

TEpcaBARRA::CargaGRAVADA TEpcaBARRA::cargaDOnovo(const QString& Universal) {
  const ArrayString tabelas = slot().TABELAsPESQUISA;
  const QString universal = Universal.trimmed();
  if (!fV1 || universal.isEmpty() || tabelas.isEmpty()) return {};
  const QString IU = QStringLiteral("IdentificadorUNIVERSAL"), NR = QStringLiteral("NUMREGISTRO");
  // The record's row: the only one of its universal key in its first table.
  TQs registro;
  if (!fV1->rQsLOCATE(registro, tabelas.first(), ArrayString{IU}, ArrayString{universal}, true) ||
      registro.rRecordCount() != 1)
    return {};
  CargaGRAVADA r{universal, registro.rAsString(NR, true).trimmed(), {}};
  if (r.Numero.isEmpty()) return {};
  // Its own row first, then each further table's rows by the record's key or its universal
  // key, then the joint tables' by the record's row: what a load reads of it.
  QList<LinhasLIDAs> lidas{{tabelas.first(), ArrayString{IU, NR}, ArrayString{universal, r.Numero}, {}, {}, {}}};
  for (qsizetype t = 1; t < tabelas.size(); ++t) {
    const QString& tabela = tabelas[t];
    if (!rUTILtabelaNAlista(slot().TABELAsCADASTRO, tabela) && !rUTILtabelaNAlista(TABELAsJUNTAs, tabela)) continue;
    const ArrayString campos = rCamposCHAVE(tabela);
    ArrayString valores;
    for (const QString& c : campos) valores << registro.rAsString(c, true);
    if (campos.isEmpty() || rUTILtodosVAZIOs(valores))
      lidas << LinhasLIDAs{tabela, ArrayString{IU}, ArrayString{universal}, {}, {}, {}};
    else
      lidas << LinhasLIDAs{tabela, campos, valores, IU, universal, {}};
  }
  lidas << juntasDOregistro(registro);
  r.Lidas = lidasAGORA(lidas);
  if (r.Lidas.isEmpty()) return {};
  return r;
}

std::function<void(bool)> TEpcaBARRA::depoisDAqueda(const QString& Feito, const QList<LinhasLIDAs>& Gravadas,
                                                    const CargaGRAVADA& Novo) {
  QPointer<TEpcaBARRA> barra(this);
  // What the form shows now, with the record the writes are for: the look may come when
  // the user has cleared it, typed another record or loaded one, and that is left as it is.
  const bool carregado = registroCARREGADO();
  const QString universal = UniversalCARGA, numero = NumeroCARGA;
  const QList<LinhasLIDAs> lidas = LidasCARGA;
  const quint64 limpezas = Limpezas;
  const QStringList retrato = Feito.isEmpty() ? QStringList() : rRetratoFORMULARIO(NOMEdoFORMULARIO);
  return [barra, Feito, Gravadas, Novo, carregado, universal, numero, lidas, limpezas, retrato](bool Guardou) {
    if (!barra || !Guardou) return;
    // This workstation's own rows, as its writes left them, on a form that still holds the
    // load they were made over: a save that follows is not refused as another
    // workstation's change (a row another one stored since still is).
    if (carregado && !Gravadas.isEmpty() && barra->registroCARREGADO() && barra->UniversalCARGA == universal &&
        barra->NumeroCARGA == numero && barra->LidasCARGA == lidas)
      barra->LidasCARGA = Gravadas;
    // The new record it stored, on a form that still shows it as new (typed since or not):
    // the record loaded, with its rows as the writes left them. Its code stays the one
    // stored, and its grid rows carry the records the writes gave them.
    if (!carregado && !Novo.Lidas.isEmpty() && barra->Limpezas == limpezas &&
        barra->slot().IdentificadorUNIVERSAL.isEmpty()) {
      regEPCA& slot = barra->slot();
      slot.IdentificadorUNIVERSAL = Novo.Universal;
      slot.NumREGISTRO = Novo.Numero;
      slot.EPCA = QStringLiteral("P");
      barra->UniversalCARGA = Novo.Universal;
      barra->NumeroCARGA = Novo.Numero;
      barra->LidasCARGA = Novo.Lidas;
      barra->DocumentoCARGA = false;
      // What the form showed when it was saved is what is stored: typing since is typing
      // not saved.
      if (!retrato.isEmpty()) rAnotarFORMULARIOcarregado(*barra, retrato);
    }
    if (Feito.isEmpty()) return;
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
    const QScopedValueRollback quieto(ConflitoSEMavisoSYS, true);
    rLimparCONFLITO();
    QList<LinhasLIDAs> gravadas;
    try {
      if (transacao.Iniciada()) {
        if (conferir) lidas = estadoCARGA(true);
        if (lidas == Lidas::Iguais) {
          gravou = Gravar();
          // What this workstation has just written is not another's: read in this scope,
          // kept only when it is.
          if (gravou && conferir) {
            for (const QString& t : Tabelas) rAnotarVERSOES(t);
            gravadas = std::exchange(LidasCARGA, antes);
          }
        }
      }
    } catch (...) {
      gravou = false;
    }
    // Made over the load's rows; found kept by a look made later, the rows as written.
    transacao.DepoisDAconferencia(depoisDAqueda(QString(), gravadas));
    if (!gravadas.isEmpty()) LidasCARGA = gravadas;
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

// ---------------------------------------------------------------------------
// LinhaDAlista

LinhaDAlista::LinhaDAlista(const QString& Tabela, const QString& Universal, const QString& NumREGISTRO)
    : tabela_(Tabela), universal_(Universal), numero_(NumREGISTRO.trimmed()) {
  if (!fV1 || numero_.isEmpty()) return;
  // Reads of the forms' own: one that fails only leaves that form as it noted its rows.
  const FalhasTOLERADAs semCONTAR;
  for (QWidget* janela : QApplication::topLevelWidgets())
    for (TEpcaBARRA* b : janela->findChildren<TEpcaBARRA*>()) {
      if (!b->registroCARREGADO()) continue;
      for (qsizetype i = 0; i < b->LidasCARGA.size(); ++i) {
        const TEpcaBARRA::LinhasLIDAs& l = b->LidasCARGA[i];
        if (!rUTILmesmaTABELA(l.Tabela, tabela_) || !l.Versoes.contains(numero_)) continue;
        if (versaoAGORA(l) == l.Versoes.value(numero_)) cargas_ << Carga{b, b->LidasCARGA, i, QString()};
        break;
      }
    }
}

LinhaDAlista::~LinhaDAlista() = default;

std::optional<QString> LinhaDAlista::versaoAGORA(const TEpcaBARRA::LinhasLIDAs& Lidas) const {
  TQs q;
  if (!fV1->rQsVERSOES(q, Lidas.Tabela, Lidas.Campos, Lidas.Valores, Lidas.CampoOU, Lidas.ValorOU)) return std::nullopt;
  const QMap<QString, QString> versoes = versoesDAs(q);
  if (!versoes.contains(numero_)) return std::nullopt;
  return versoes.value(numero_);
}

void LinhaDAlista::Gravada() {
  if (cargas_.isEmpty()) return;
  const FalhasTOLERADAs semCONTAR;
  // The row as the write left it: the value the forms show. Not read, no form is told
  // of the write (its save is then refused rather than written over it).
  linha_ = std::make_unique<TQs>();
  if (!fV1->rQsLOCATE(*linha_, tabela_,
                      ArrayString{QStringLiteral("IdentificadorUNIVERSAL"), QStringLiteral("NUMREGISTRO")},
                      ArrayString{universal_, numero_}, true) ||
      linha_->rRecordCount() != 1) {
    cargas_.clear();
    return;
  }
  for (qsizetype i = cargas_.size() - 1; i >= 0; --i) {
    const std::optional<QString> v = versaoAGORA(cargas_[i].Lidas[cargas_[i].Indice]);
    if (v)
      cargas_[i].Versao = *v;
    else
      cargas_.removeAt(i);
  }
}

void LinhaDAlista::Confirmada(const QString& Campo) {
  for (const Carga& c : std::as_const(cargas_)) {
    TEpcaBARRA* b = c.Barra;
    // The same load still on screen.
    if (!b || !b->registroCARREGADO() || b->LidasCARGA != c.Lidas) continue;
    bool mostrado = false;
    rAlterarSEMdigitar(*b, [&] { mostrado = mostrar(*b, c.Lidas[c.Indice], Campo); });
    if (mostrado) b->LidasCARGA[c.Indice].Versoes[numero_] = c.Versao;
  }
}

bool LinhaDAlista::mostrar(TEpcaBARRA& Barra, const TEpcaBARRA::LinhasLIDAs& Lidas, const QString& Campo) {
  // The entries of the field show the first table of the load that has it: this one's row
  // when it is the record's own row, or the only row of the record in it.
  QString daENTRADA;
  for (const QString& t : Barra.slot().TABELAsPESQUISA)
    if (rUTILcampoEXISTE(rUTILtabelaDoSQL(t), Campo)) {
      daENTRADA = t;
      break;
    }
  const bool principal = rUTILmesmaTABELA(tabela_, Barra.slot().TABELAsPESQUISA.value(0));
  const bool naENTRADA =
      rUTILmesmaTABELA(daENTRADA, tabela_) && (principal ? numero_ == Barra.NumeroCARGA : Lidas.Versoes.size() == 1);
  const QString nome = rUTILtabelaDoSQL(tabela_);
  const QString valor = naENTRADA ? linha_->rAsString(Campo, true) : QString();
  bool todas = true;  // every entry the save writes into the field shows the stored value
  for (qsizetype i = 0; i < RICsys.size(); ++i) {
    const RegInfoControls& r = RICsys[i];
    if (!r.rSetCONTEUDO || !rUTILigual(r.Formulario, Barra.NOMEdoFORMULARIO) || !rUTILigual(r.Campo, Campo)) continue;
    if (!r.TabelaORIGEM.trimmed().isEmpty() && !rUTILigual(r.TabelaORIGEM, nome)) continue;
    if (!naENTRADA) {
      todas = false;
      continue;
    }
    const TIPOprocedureMETHODstr hook = r.rSetCONTEUDO;
    hook(valor);
  }
  // The grid rows that carry it.
  QWidget* form = &Barra;
  while (form && form->objectName().compare(Barra.NOMEdoFORMULARIO, Qt::CaseInsensitive) != 0)
    form = form->parentWidget();
  if (!form) form = Barra.window();
  for (TSG* g : form->findChildren<TSG*>()) g->rMostrarGRAVADO(tabela_, numero_, Campo, *linha_);
  return todas;
}
