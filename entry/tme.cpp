#include "entry/tme.h"

#include "app/autocodigo.h"
#include "app/fv1.h"
#include "app/menuprincipal.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/estado/deferred.h"
#include "ui/impressao/impressao.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "ui/controles/registrocontroles.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/texto/camposdigitados.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "ui/controles/walkers.h"
#include "data/conexoes.h"
#include "data/tqs.h"
#include "entry/instalar.h"
#include "entry/leituravalor.h"
#include "entry/logentrada.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerodigitado.h"
#include "entry/cabenobanco.h"
#include "entry/tdigbase.h"
#include "entry/teclas.h"
#include "entry/teclasform.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

// Characters with a meaning in the line edit's masks; literals of the stored mask
// that are among them are escaped.
const QString EspeciaisQT = QStringLiteral("AaNnXx90DdHhBb#><!\\[]{}");

const QString MascaraDATA = QStringLiteral("!99/99/99;1; ");

// Splits at the ";" not escaped by "\".
QStringList partesMASCARA(const QString& m) {
  QStringList r{QString()};
  for (qsizetype i = 0; i < m.size(); ++i) {
    if (m[i] == QLatin1Char('\\') && i + 1 < m.size()) {
      r.last() += m.mid(i, 2);
      ++i;
    } else if (m[i] == QLatin1Char(';')) {
      r << QString();
    } else {
      r.last() += m[i];
    }
  }
  return r;
}

// The frame that holds the edit: the nearest entry frame above it, else any frame the
// walkers know.
QWidget* frameDA(QWidget* edicao) {
  for (QWidget* w = edicao->parentWidget(); w; w = w->parentWidget())
    if (qobject_cast<TDigBASE*>(w)) return w;
  return rUTILframeDoControle(edicao->parentWidget());
}

// Keeps the edit out of re-entry while its exit runs.
struct Guarda {
  bool& f;
  explicit Guarda(bool& b) : f(b) { f = true; }
  ~Guarda() { f = false; }
};

}  // namespace

QString rMEtextoDaTECLA(const QKeyEvent* Evento) {
  switch (Evento->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter: return QStringLiteral("\r");
  case Qt::Key_Escape: return QStringLiteral("\x1b");
  case Qt::Key_Backspace: return QStringLiteral("\b");
  default: return Evento->text();
  }
}

void rMEfiltrarCARACTERE(QChar& Key, const QString& DigCHARs, const QString& Tipo, const QString& Texto,
                         qint32 Decimais) {
  if (!Key.isNull() && !DigCHARs.isEmpty() && Key != QChar(vkBACK) && Key != QChar(vkRETURN) &&
      !DigCHARs.contains(rUTILmaiusculo(QString(Key))))
    Key = QChar();
  if (!Key.isNull()) rUTILfiltrarTECLA(Tipo, Texto, Decimais, Key);
}

QString rMEcaixaDIGITADA(const QString& Texto, bool Maiuscula) { return rUTILcaixaDIGITADA(Texto, Maiuscula); }

bool rMEcampoCOMOdigitado(const QString& Campo) { return rUTILcampoCOMOdigitado(Campo) && !rUTILcampoDEsenha(Campo); }

void rMEexecutar(const ATIPOprocedureMETHOD& Hooks) {
  const ATIPOprocedureMETHOD copia = Hooks;
  for (const TIPOprocedureMETHOD& h : copia)
    if (h) h();
}

void rMEregrasSAIDA(qint32 NumRIC, bool Not_EMPTY, bool Not_ZERO, const QString& Tipo, const QString& Texto,
                    double Valor) {
  if (Not_EMPTY && rUTILisEMPTY(Texto))
    ExitOKsys = false;
  else if (Not_ZERO && Tipo == QStringLiteral("N") && Valor == 0)
    ExitOKsys = false;
  if (NumRIC < 0 || NumRIC >= RICsys.size()) return;
  if (const TIPOprocedureMETHOD a = RICsys[NumRIC].rAtualizar) a();
}

QString rMEmascaraQT(const QString& EditMask) {
  const QStringList partes = partesMASCARA(EditMask);
  const QString m = partes.value(0);
  if (m.isEmpty()) return QString();
  QString r;
  for (qsizetype i = 0; i < m.size(); ++i) {
    const QChar c = m[i];
    switch (c.unicode()) {
    case '\\':
      if (i + 1 < m.size()) {
        const QChar lit = m[++i];
        r += EspeciaisQT.contains(lit) ? QString(QLatin1Char('\\')) + lit : QString(lit);
      }
      break;
    case '!': break;  // blanks trimmed from the front: no mask character of its own
    case '<':
      if (i + 1 < m.size() && m[i + 1] == QLatin1Char('>')) {
        r += QLatin1Char('!');
        ++i;
      } else {
        r += QLatin1Char('<');
      }
      break;
    case '>': r += QLatin1Char('>'); break;
    case 'L': r += QLatin1Char('A'); break;
    case 'l': r += QLatin1Char('a'); break;
    case 'A': r += QLatin1Char('N'); break;
    case 'a': r += QLatin1Char('n'); break;
    case 'C': r += QLatin1Char('X'); break;
    case 'c': r += QLatin1Char('x'); break;
    case '0': r += QLatin1Char('9'); break;
    case '9': r += QLatin1Char('0'); break;
    case '#': r += QLatin1Char('#'); break;
    case '_': r += QLatin1Char(' '); break;
    default:
      if (EspeciaisQT.contains(c)) r += QLatin1Char('\\');
      r += c;
    }
  }
  const QString branco = partes.size() >= 3 ? partes[2] : QString();
  r += QLatin1Char(';');
  r += branco.isEmpty() ? QStringLiteral("_") : branco.left(1);
  return r;
}

// ---------------------------------------------------------------------------

namespace {

// An entry with an Enter step of its own (the bar's quick search, the code entry) is left
// by Tab as by Enter: the step runs and the focus goes on in the registry's order.
class TabCOMOenter : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override {
    if (Evento->type() != QEvent::KeyPress) return false;
    auto* me = static_cast<TME*>(Objeto);
    const auto* k = static_cast<const QKeyEvent*>(Evento);
    if (k->key() != Qt::Key_Tab || (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ||
        !me->ExecEnterKEY)
      return false;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(me, &enter);
    return true;
  }
};

}  // namespace

TME::TME(QWidget* Pai) : QLineEdit(Pai) {
  setObjectName(QStringLiteral("ME"));
  NumRIC = rUTILnovoRIC();
  installEventFilter(new TabCOMOenter(this));
  connect(this, &QLineEdit::textEdited, this, [this] {
    Digitado = true;
    DataRECUSADA = false;
    // Typed again: a refused value is told again when the entry is left with it.
    ValorRECUSADOavisado.clear();
  });
}

TME::~TME() { delete QsAutoCOMPLETA; }

void TME::setEditMask(const QString& Mascara) {
  MascaraEDICAO = Mascara;
  setInputMask(rMEmascaraQT(Mascara));
}

namespace {

// "dd/mm/yyyy" of the date a date edit was last given with its four-digit year, kept
// while that date is shown.
const char* const DataCOMPLETA = "DataCOMPLETA";

// The text exactly as shown.
QString textoEXIBIDO(const QLineEdit* me) { return me->inputMask().isEmpty() ? me->text() : me->displayText(); }

// The text a date edit shows for a value: a date with a four-digit year is kept on the
// edit and shown with two ("dd/mm/yy"), as every date is shown.
QString exibirDATA(QLineEdit* me, const QString& Tipo, const QString& Valor) {
  me->setProperty(DataCOMPLETA, QVariant());
  if (Tipo != QStringLiteral("D")) return Valor;
  static const QRegularExpression longa(QStringLiteral("^\\s*\\d{1,2}/\\d{1,2}/\\d{4}(\\s|$)"));
  if (!longa.match(Valor).hasMatch() || !rUTILdataOK(Valor)) return Valor;
  const TDateTime data = rUTILstrToDATE(Valor);
  me->setProperty(DataCOMPLETA, rUTILdataTEXTOformato(10, data));
  return rUTILdataTEXTO(data);
}

}  // namespace

// A date given with its century gives it back while the shown date is unchanged.
QString TME::rTexto() const {
  const QString t = textoEXIBIDO(this);
  const QString completa = property(DataCOMPLETA).toString();
  if (!completa.isEmpty() && t == rUTILdataCURTA(completa)) return completa;
  return t;
}

void TME::rTextoDIRETO(const QString& Texto) { setText(exibirDATA(this, tipo(), Texto)); }

RegInfoControls& TME::slot() {
  // The registry is only emptied when the whole system state is reset; an edit that
  // outlived that takes a new slot rather than writing past the end.
  if (NumRIC < 0 || NumRIC >= RICsys.size()) NumRIC = rUTILnovoRIC();
  return RICsys[NumRIC];
}

QString TME::tipo() const {
  if (NumRIC >= 0 && NumRIC < RICsys.size()) return rUTILmaiusculo(RICsys[NumRIC].Tipo);
  return Campo.Tipo.isNull() ? QString() : QString(Campo.Tipo).toUpper();
}

void TME::rSetInfoDIGITE(const QString& Value) {
  InfoDIGITE = Value;
  if (!rUTILnotEMPTY(Value)) return;
  if (IniciouSYS == SistemaRODANDO) rUTILdispararPROCapos(rUTILnomearFORMULARIOvazio, 2);

  RegInfoControls& e = slot();
  e.rKeyTECLADO = TIPOprocedureMethodKEYteclado(this, [this](QChar c, quint16 w) { rKeyTECLADO(c, w); });
  e.rRepetir = TIPOprocedureMETHOD(this, [this] { rRepetir(); });
  e.rSetRIC = TIPOprocedureMETHOD(this, [this] { rSetRIC(); });
  e.rClear = TIPOprocedureMETHOD(this, [this] { rClear(); });
  e.rExit = TIPOprocedureMETHOD(this, [this] { rExitCONFERIR(); });
  e.rSetCONTEUDO = TIPOprocedureMETHODstr(this, [this](const QString& t) { rSet(t); });
  e.Frame = frameDA(this);
  e.Mask_Edit = this;

  Campo = InfoField{};
  rUTILlerCAMPOdef(Value, Campo);
  rUTILsetCAMPOcontrole(Value, NumRIC);
  const RegInfoControls& s = slot();
  // An address or a path keeps its case.
  if (rMEcampoCOMOdigitado(s.Campo)) CharCase = ecNormal;

  // The mask first: taking a mask off resets the length.
  if (tipo() == QStringLiteral("D"))
    setEditMask(MascaraDATA);
  else
    setEditMask(QString());
  // A number is judged by its digits when the entry is left: no key typed into it is
  // dropped for the width, which would leave another number than the one typed.
  LimiteDEFINIDO = s.Tamanho > 0 && tipo() != QStringLiteral("N") ? s.Tamanho : 32767;
  setMaxLength(LimiteDEFINIDO);
  LimiteFORMULARIO.clear();
  setEnabled(Campo.Campo_Existe);
  setReadOnly(!Campo.Vou_Editar);
  if (tipo() == QStringLiteral("N") && EmptyIsZERO)
    ClearVALUE = rUTILformatNUMERO(QStringLiteral("0"), s.Mascara, false, true);

  if (s.Tamanho > 0) {
    if (QWidget* f = s.Frame)
      f->resize(rUTILlarguraFONT(font(), s.Tamanho) + qRound(2.45 * rUTILlarguraFONT(font(), 1)), f->height());
    resize(rUTILlarguraFONT(font(), s.Tamanho), height());
  }
  Iniciado = true;
  InEXIT = false;
  rClear();
}

void TME::rSetTabelaDESTINO(const QString& Value) {
  TabelaDESTINO = rUTILtabelaDoSQL(Value);
  slot().TabelaDESTINO = TabelaDESTINO;
}

void TME::rSetTabelaORIGEM(const QString& Value) {
  TabelaORIGEM = rUTILtabelaDoSQL(Value);
  slot().TabelaORIGEM = TabelaORIGEM;
}

void TME::rSetTabelaAutoCODIGO(const QString& Value) { TabelaAutoCODIGO = rUTILtabelaDoSQL(Value); }

void TME::rSetTabelaAutoCOMPLETA(const QString& Value) {
  TabelaAutoCOMPLETA = rMEprepararAutoCOMPLETA(Value, QsAutoCOMPLETA, CampoCHAVEac);
}

QString rMEprepararAutoCOMPLETA(const QString& Value, TQs*& Qs, QString& CampoCHAVEac) {
  QString sql;
  if (!Value.trimmed().isEmpty() && IniciouSYS == SistemaRODANDO && !Qs) {
    Qs = new TQs();
    QString campos, ordem;
    rUTILorderBYtexto(Value, false, campos);
    rUTILorderBYclausula(Value, ordem);
    const QString tabela = rUTILtabelaDoSQL(Value);
    sql = QStringLiteral("Select ") + campos + QStringLiteral(" From ") + tabela + ordem;
    Qs->rInicializacao(tabela);
    ArrayString ordemCAMPOS;
    QString resto;
    rUTILorderBYcampos(ordemCAMPOS, Value, false, resto);
    CampoCHAVEac = ordemCAMPOS.value(0);
    Qs->rIniQuery(sql);
  }
  return sql.isEmpty() ? Value : sql;
}

void TME::rSetCASAsDECIMAIs(qint32 DECIMAIs) {
  RegInfoControls& e = slot();
  e.Decimais = DECIMAIs;
  e.Mascara = rUTILmascaraEDICAOcaseUP(e.Campo, e.Tipo, e.Tamanho, e.Decimais);
}

// ---------------------------------------------------------------------------
// Values.

void TME::rCalcularCONTEUDO() {
  rUTILbasicTIPOsCONTROLE(NumRIC, rTexto(), Conteudo);
  // A password is its text as typed, spaces and all.
  if (echoMode() != QLineEdit::Normal && tipo() == QStringLiteral("C")) {
    const QString t = rTexto();
    for (BasicTIPOs* v : {&Conteudo, NumRIC >= 0 && NumRIC < RICsys.size() ? &RICsys[NumRIC].Conteudo : nullptr})
      if (v) v->AsString = v->AsStrMask = v->AsNumOrZero = t;
  }
}

void TME::rSet(const QString& Contem) {
  if (ExecSET) ExecSET(Contem);
  QString valor = Contem;
  if (!separador.isEmpty()) {
    const qsizetype p = valor.indexOf(separador);
    if (p >= 0) valor = valor.left(p);
  }
  if (rUTILisEMPTY(valor) && tipo() == QStringLiteral("N"))
    valor = rUTILformatNUMERO(QStringLiteral("0"), slot().Mascara, !EmptyIsZERO, true);
  const QString antes = rTexto();
  // A longer text given by the program is kept whole (the save names it when its column
  // cannot hold it); typing is limited again once the entry holds a shorter one.
  if (inputMask().isEmpty()) setMaxLength(std::max<qint32>(LimiteDEFINIDO, qint32(valor.size())));
  setText(exibirDATA(this, tipo(), valor));
  TextoACEITO = rTexto();
  rCalcularCONTEUDO();
  if (const TIPOprocedureMETHOD a = slot().rAtualizar) a();
  if (ExecEXITset) ExecEXITset();
  if (rUTILnotEMPTY(valor) && rTexto() != antes && ExecCHANGEnotEMPTY) ExecCHANGEnotEMPTY();
}

void TME::rSet(double Contem) { rSet(rUTILtextoREAL(Contem)); }

void TME::rExit() {
  if (InEXIT) return;
  Guarda guarda(InEXIT);
  Recusado = false;
  const QString t = tipo();
  const RegInfoControls s = slot();
  try {
    QString texto = rTexto();
    if (t == QStringLiteral("N")) {
      // One reading of what was typed, against the field: a text that is no number, a
      // value past the digits the field or a column it is saved into keeps, a negative
      // quantity, price or count, a percentage outside 0..100, is refused in words and
      // stays as typed, with the focus, until it is corrected.
      double valor = 0;
      QString motivo;
      if (!rUTILnumeroDOcampo(texto, rRegraNUMERO(s), valor, motivo)) {
        rRecusarVALOR(texto, rUTILavisoNUMEROdigitado(texto, rNomeDAentrada(), motivo));
        return;
      }
      ValorRECUSADOavisado.clear();
      texto = rUTILformatNUMERO(rUTILtextoREAL(valor), s.Mascara, !EmptyIsZERO, true);
      // A value other than 0 is never shown empty (one the mask cannot lay out).
      if (rUTILnotEMPTY(texto) || valor != 0) texto = rUTILtextoREAL(valor);
      setText(texto);
    } else if (t == QStringLiteral("C")) {
      if (SoALGARISMOS && !recusarSEMalgarismos(texto)) return;
      // A password stays exactly as typed: its spaces are part of it.
      if (echoMode() == QLineEdit::Normal) texto = rUTILmascaraMELHOR(texto, s.Mascara);
      if (AutoHORA && texto.trimmed().isEmpty())
        texto = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).left(std::max(s.Tamanho, 0));
      setText(texto);
    } else if (t == QStringLiteral("D")) {
      // Tidied as shown; a date kept with its century stays kept while it is shown.
      texto = rUTILmascaraDATA(textoEXIBIDO(this));
      // A year left with three of its four digits is no date.
      const bool anoINCOMPLETO = AnoDIGITOS.size() == 3 && AnoTEXTO == textoEXIBIDO(this);
      const QString anoPARCIAL = anoINCOMPLETO ? AnoDIGITOS : QString();
      AnoDIGITOS.clear();
      // The working date stands in for a date left empty on a new record; a record loaded
      // keeps the empty date it was stored with until one is typed, unless the date is one
      // the record cannot be stored without.
      if (AutoDATA && !DataRECUSADA && rUTILisEMPTY(texto) && (Not_EMPTY || !rRegistroCARREGADO()))
        texto = rUTILdataTEXTO(DataSYS);
      if (texto != textoEXIBIDO(this)) setText(texto);
      // A year left with three of its four digits cannot be shown: the date the entry
      // held before comes back.
      if (anoINCOMPLETO) {
        rDataANTERIOR();
        rRecusarDATA(texto.left(6) + anoPARCIAL);
        return;
      }
      // A date that is no date stays as typed, refused in words, and reaches nothing: its
      // value stays the one the entry held. Only the frame's own rule may put a date in
      // its place (a date forced to the working one), which then goes on as a date.
      if (rUTILnotEMPTY(texto) && !rUTILdataVALIDA(texto)) {
        rRecusarDATA(rTexto());
        rMEexecutar(AExecEXIT);
        const QString posto = rTexto();
        if (!rUTILnotEMPTY(posto) || !rUTILdataVALIDA(posto)) return;
        Recusado = false;
      } else {
        ValorRECUSADOavisado.clear();
      }
    }
  } catch (...) {
    return;
  }
  try {
    QString texto = rTexto();
    if (!EmptyVALUE.isEmpty() && texto.trimmed().isEmpty()) texto = EmptyVALUE;
    if (AutoCODIGOrandom > 0 && texto.trimmed().isEmpty()) rUTILnumeroALEATORIO(AutoCODIGOrandom, texto);
    if (!DigCHARs.isEmpty()) {
      QString so;
      for (QChar c : std::as_const(texto))
        if (DigCHARs.contains(c) || c == QChar(8) || c == QChar(13)) so += c;
      texto = so;
    }
    if (texto != rTexto()) setText(texto);
    rCalcularCONTEUDO();
    if (!AExecEXIT.isEmpty()) {
      rMEexecutar(AExecEXIT);
      rCalcularCONTEUDO();
    }
    if (ExecEXITok) ExecEXITok();
    if (ExecEXITstr) ExecEXITstr(rTexto());
    if (!Recusado) TextoACEITO = rTexto();
    rMEregrasSAIDA(NumRIC, Not_EMPTY, Not_ZERO, t, rTexto(), Conteudo.AsFloat);
  } catch (...) {
    ExitOKsys = false;
  }
}

namespace {
// How many value readings (LeituraVALOR) are under way.
int leiturasVALOR = 0;
}  // namespace

LeituraVALOR::LeituraVALOR() : ExitOK(ExitOKsys) { ++leiturasVALOR; }
LeituraVALOR::~LeituraVALOR() {
  --leiturasVALOR;
  ExitOKsys = ExitOK;
}
bool LeituraVALOR::Ativa() { return leiturasVALOR > 0; }

QString TME::rNomeDAentrada() {
  const RegInfoControls& s = slot();
  return rUTILnotEMPTY(s.LabelField) ? s.LabelField.trimmed() : s.Campo;
}

void TME::rRecusarVALOR(const QString& Texto, const QString& Mensagem) {
  ExitOKsys = false;
  Recusado = true;
  // Another entry reading this one's value: nothing is told, the focus stays.
  if (LeituraVALOR::Ativa()) return;
  // The entry tells why itself: the check of the form's entries names it no further.
  rUTILsaidaAVISADA();
  // Told once on leaving the entry (leaving it again is let be, so that the user can go
  // elsewhere or close the form), and again by every save or check it stops.
  if (!SalvandoSYS && !rUTILvalidandoCONTROLES() && Texto == ValorRECUSADOavisado) return;
  ValorRECUSADOavisado = Texto;
  rMenSmallAVISO(Mensagem);
  setFocus(Qt::OtherFocusReason);
}

RegraNUMERO TME::rRegraNUMERO(const RegInfoControls& Slot) {
  RegraNUMERO r = rUTILregraNUMERO(Slot.Campo, Slot.Tamanho, Slot.Decimais, Slot.LabelField);
  // More decimals than the field keeps are rounded as the column rounds them: a
  // definition with fewer decimals than its column never rounds what the column holds
  // (a quantity of 2,5 stored elsewhere, shown in an entry of whole numbers).
  r.Decimais = std::max(Slot.Decimais, rDecimaisGRAVADOs());
  const qint32 coluna = rAlgarismosGRAVADOs();
  if (coluna >= 0 && (r.Algarismos < 0 || coluna < r.Algarismos)) r.Algarismos = coluna;
  // A value the user cannot type (an entry switched off or read only, which shows what
  // the record holds or the form works out) is not judged here: what a column cannot
  // hold of it the save names, and nothing typed is told in its words.
  if (!isEnabled() || isReadOnly()) {
    r.NaoNEGATIVO = r.Percentual = false;
    r.Algarismos = -1;
  }
  r.Percentual = r.Percentual || Percentual;
  return r;
}

bool TME::recusarSEMalgarismos(const QString& Texto) {
  const QString t = Texto.trimmed();
  if (rUTILisDIGITOs(t)) {
    ValorRECUSADOavisado.clear();
    return true;
  }
  rRecusarVALOR(Texto, rUTILavisoNUMEROdigitado(Texto, rNomeDAentrada(), MotivoSOalgarismos));
  return false;
}

void TME::rExitCONFERIR() {
  rExit();
  if (!Consulta.Conferir(rTexto(), [this] { return rLocalizarENTER(); })) {
    ExitOKsys = false;
    rUTILsaidaAVISADA();
    return;
  }
  // A save looks the record the value names up again, however the value came in.
  if (ExitOKsys && SalvandoSYS) rReferenciaACEITA();
}

void TME::rClear() {
  Consulta.Esquecer();
  if (Not_CLEAR) return;
  if (!TabelaAutoCODIGO.trimmed().isEmpty()) {
    rAutoCODIGO();
  } else {
    RepetirVALUE = rTexto();
    rSet(ClearVALUE);
  }
  if (ExecCLEAR) ExecCLEAR();
}

void TME::rRepetir() { rTextoDIRETO(RepetirVALUE); }

QString TME::rAutoCODIGO() {
  rSet(::rAutoCODIGO(TabelaAutoCODIGO, slot().Campo));
  // The save tells a code the numbering gave from one typed over it.
  setProperty("CodigoAUTOMATICO", rTexto());
  return rTexto();
}

void TME::rSetRIC() {
  rMEsetRIC(NumRIC, PESQsPREENCHEsoMESMAorigem, [this](const QString& v) { rSet(v); });
}

void rMEsetRIC(qint32 NumRIC, bool SoMESMAorigem, const std::function<void(const QString&)>& Set) {
  if (NumRIC < 0 || NumRIC >= RICsys.size()) return;
  const RegInfoControls& e = RICsys[NumRIC];
  const bool outraORIGEM = SoMESMAorigem && !rUTILigual(e.TabelaORIGEM, e.TabelaORIGEMatual);
  if (!outraORIGEM && !INFOReplaceSYS.isEmpty()) {
    const qint32 i = rUTILindexREGnome(e.Campo, INFOReplaceSYS.first());
    if (i >= 0) Set(INFOReplaceSYS.first().at(i).Conteudo);
  }
  // The set may have grown the registry: the entry is found again.
  if (NumRIC < RICsys.size()) RICsys[NumRIC].TabelaORIGEMatual.clear();
}

// ---------------------------------------------------------------------------
// Hook lists.

void TME::rAddExecKeyPRESS(const TIPOprocedureMETHOD& Hook) { AExecKeyPRESS.append(Hook); }
void TME::rAddExecENTER(const TIPOprocedureMETHOD& Hook) { AExecENTER.append(Hook); }
void TME::rAddExecEXIT(const TIPOprocedureMETHOD& Hook) { AExecEXIT.append(Hook); }
void TME::rAddExecEnterKEYouEXIT(const TIPOprocedureMETHOD& Hook) {
  ExecEnterKEY = Hook;
  AExecEXIT.append(Hook);
}

// ---------------------------------------------------------------------------
// Focus.

void TME::rSetFOCUS() { rSetFOCUS(false); }

void TME::rSetFOCUS(bool SoSiVisivel) { rUTILfocarCONTROLE(this, SoSiVisivel); }

void TME::rForceFOCUS() { rSetFOCUS(false); }

// ---------------------------------------------------------------------------
// Keys.

void TME::MEKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  PosCURSOR = cursorPosition();
  switch (Key) {
  case vkRETURN:
  case vkDOWN: rUTILproximoCONTROLE(NumRIC); break;
  case vkUP: rUTILcontroleANTERIOR(NumRIC); break;
  case vkPRIOR: rUTILpaginaANTERIOR(parentWidget() ? parentWidget()->parentWidget() : nullptr); break;
  case vkNEXT: rUTILproximaPAGINA(parentWidget() ? parentWidget()->parentWidget() : nullptr); break;
  default: break;
  }
  if (OrigemKEYdown) {
    quint16 k = quint16(Key);
    OrigemKEYdown(this, k, Shift);
  }
}

void TME::MEKeyPress(QChar& Key) {
  KeyME = Key;
  const QChar digitada = Key;
  if (Key == QChar(vkESCAPE)) {
    Key = QChar();
    if (ExecESC) ExecESC();
  }
  // A number entry takes what is typed as it is: its exit reads it, and refuses in words
  // what is no number, instead of the keys dropping letters one by one ("1e308").
  const QString t = tipo();
  rMEfiltrarCARACTERE(Key, DigCHARs, t == QStringLiteral("N") ? QString() : t, rTexto(), slot().Decimais);
  if (Key == QChar(vkRETURN)) {
    Key = QChar();
    rPassosENTER(true);
  }
  rMEexecutar(AExecKeyPRESS);
  if (OrigemKEYpress) {
    QChar k = digitada;
    OrigemKEYpress(this, k);
  }
}

void TME::MEKeyUp(int Key) {
  static const QList<int> Navegacao{vkHOME, vkNEXT,   vkRIGHT, vkUP,   vkEND,    vkDELETE, vkBACK,
                                    vkTAB,  vkRETURN, vkPRIOR, vkLEFT, vkINSERT, vkSHIFT,  vkDOWN};
  if (TabelaAutoCOMPLETA.trimmed().isEmpty() || rTexto().size() < 3 || Navegacao.contains(Key)) return;
  PosCURSOR = cursorPosition();
  const QString prefixo = rUTILsemESPACOs(rTexto(), true).left(PosCURSOR);
  if (QsAutoCOMPLETA && !CampoCHAVEac.isEmpty() && QsAutoCOMPLETA->rSoftLOCATE(CampoCHAVEac, prefixo))
    setText(QsAutoCOMPLETA->rAsString(CampoCHAVEac));
  setSelection(PosCURSOR, 1);
  if (OrigemKEYup) {
    quint16 k = quint16(Key);
    OrigemKEYup(this, k, Qt::NoModifier);
  }
}

void TME::rPassosENTER(bool ComPROXIMO) {
  Digitado = false;
  if (ComPROXIMO && ExecEnterKEY) ExecEnterKEY();
  // A value the exit refused is looked up nowhere. A number or code that names no record of
  // its register is refused here, and the entry keeps the focus (a look-up that could not
  // read has told so itself).
  if (!Recusado) {
    const bool lida = TabelaDIGITE.trimmed().isEmpty() || rLocalizarENTER() != ConsultaENTER::Falhou;
    if (lida && !rReferenciaACEITA()) return;
  }
  if (ComPROXIMO && !ProximoDIGITE.trimmed().isEmpty()) rUTILfocarDIGITE(ProximoDIGITE);
}

ConsultaENTER TME::rLocalizarENTER() {
  const QString valor = rTexto();
  const ConsultaENTER r = rMElocalizarENTER(NumRIC, TabelaDIGITE, OutrasChavesDIGITE, ISchaveCADASTRO,
                                            CamposPESQsPREENCHE, valor, parentWidget());
  Consulta.Anotar(r, valor);
  return r;
}

void ConsultaNAOlida::Anotar(ConsultaENTER Resultado, const QString& Valor) {
  pendente_ = Resultado == ConsultaENTER::Falhou;
  valor_ = Valor;
}

bool ConsultaNAOlida::Conferir(const QString& Valor, const std::function<ConsultaENTER()>& Localizar) {
  if (!pendente_) return true;
  if (Valor != valor_) {
    // Another value was given since (typed values are looked up as they are left).
    pendente_ = false;
    return true;
  }
  return Localizar() != ConsultaENTER::Falhou;
}

namespace {

// The controls around Pai that a record of the table fills (every entry of the form whose
// field the table declares, or those of CamposPESQsPREENCHE), the entry itself left as
// typed: emptied.
void esvaziarPREENCHIDOs(qint32 NumRIC, const QString& TabelaDIGITE, const QString& CamposPESQsPREENCHE, QWidget* Pai) {
  ArrayString daTABELA;
  rUTILcamposTABELA(daTABELA, rUTILtabelaDoSQL(TabelaDIGITE));
  if (daTABELA.isEmpty()) return;
  ArrayString listados;
  if (!CamposPESQsPREENCHE.trimmed().isEmpty()) {
    ArrayString itens;
    rUTILsplit(itens, CamposPESQsPREENCHE, QStringLiteral(";"));
    for (const QString& item : std::as_const(itens)) {
      const qsizetype igual = item.indexOf(QLatin1Char('='));
      if (!item.trimmed().isEmpty()) listados << (igual < 0 ? item : item.mid(igual + 1)).trimmed();
    }
  }
  const QWidget* janela = Pai ? Pai->window() : nullptr;
  const QString form = janela ? janela->objectName() : QString();
  for (qint32 i = 0; i < RICsys.size(); ++i) {
    const RegInfoControls& e = RICsys[i];
    if (i == NumRIC || e.Campo.isEmpty() || !e.Mask_Edit || !e.rSetCONTEUDO) continue;
    if (!form.isEmpty() && !rUTILigual(e.Formulario, form)) continue;
    if (listados.isEmpty() ? rUTILindexOF(e.Campo, daTABELA) < 0 : rUTILindexOF(e.Campo, listados) < 0) continue;
    const TIPOprocedureMETHODstr hook = e.rSetCONTEUDO;
    hook(QString());
  }
}

}  // namespace

ConsultaENTER rMElocalizarENTER(qint32 NumRIC, const QString& TabelaDIGITE, const QString& OutrasChavesDIGITE,
                                bool ISchaveCADASTRO, const QString& CamposPESQsPREENCHE, const QString& Valor,
                                QWidget* Pai) {
  // The record search runs on the data module's main query.
  if (!fV1) {
    rServicoAUSENTE("módulo de dados");
    return ConsultaENTER::NaoACHOU;
  }
  if (NumRIC < 0 || NumRIC >= RICsys.size()) return ConsultaENTER::NaoACHOU;
  ArrayString nomes{RICsys[NumRIC].Campo};
  ArrayString outras;
  rUTILsplit(outras, OutrasChavesDIGITE, QStringLiteral(";"));
  for (const QString& o : std::as_const(outras))
    if (!o.trimmed().isEmpty()) nomes << o.trimmed();
  // A name whose statement failed may only be a value of another type than its field's
  // (a text tried on a number field): the search goes on. It could not read when the
  // connection was lost, or when no name was read at all.
  bool falhou = false, leu = false;
  const auto naoLIDA = [&] {
    esvaziarPREENCHIDOs(NumRIC, TabelaDIGITE, CamposPESQsPREENCHE, Pai);
    rAvisarSEMresposta();
    return ConsultaENTER::Falhou;
  };
  for (const QString& nome : std::as_const(nomes)) {
    if (!fV1->rQsLOCATE(TabelaDIGITE, nome, Valor)) {
      if (!fV1->rFalhouLOCATE()) {
        leu = true;
        continue;
      }
      falhou = true;
      if (rFalhouPORconexao()) return naoLIDA();
      continue;
    }
    TQs* q = fV1->QsSYS;
    const quint64 marca = rMarcaFALHAS();
    try {
      if (ISchaveCADASTRO) {
        // The whole record loads through the form's tables-to-controls entry: the record
        // is found on the form's search table by the key pairs of the row found.
        ArrayString chave;
        q->rGetINFOLocate(chave);
        rCarregarREGISTROformulario(RICsys[NumRIC].Formulario, chave);
      } else {
        q->rGetINFOReplace(INFOReplaceSYS, QString());
        if (CamposPESQsPREENCHE.trimmed().isEmpty())
          rUTILpreencherCONTROLES(Pai);
        else
          rUTILpreencherCAMPOs(Pai, CamposPESQsPREENCHE);
      }
      // The record found, not read whole, is no record loaded.
      if (rFalhouDESDE(marca)) return naoLIDA();
      return ConsultaENTER::Achou;
    } catch (...) {
      // the next name is tried
      rUTILlogFALHA(lcEntrada, QStringLiteral("carregar o registro achado por ") + nome);
      if (rFalhouDESDE(marca)) return naoLIDA();
    }
  }
  return falhou && !leu ? naoLIDA() : ConsultaENTER::NaoACHOU;
}

void TME::rKeyTECLADO(QChar KeyCHAR, quint16 KeyWORD) {
  Guarda enter(EmENTER);
  if (KeyWORD != vkRETURN) EmENTER = false;
  MEKeyDown(KeyWORD, Qt::NoModifier);
  QChar k = KeyCHAR;
  MEKeyPress(k);
  if (!k.isNull()) {
    QString t = text();
    const int p = cursorPosition();
    t.insert(p, k);
    setText(t);
    setCursorPosition(p + 1);
    deselect();
  }
  MEKeyUp(KeyWORD);
}

void TME::rInserirTECLA(QKeyEvent* Evento, QChar Key) {
  QString novo(Key);
  if (CharCase != ecNormal) novo = rMEcaixaDIGITADA(novo, CharCase == ecUpperCase);
  if (novo == Evento->text()) {
    QLineEdit::keyPressEvent(Evento);
    return;
  }
  QKeyEvent trocado(Evento->type(), Evento->key(), Evento->modifiers(), novo, Evento->isAutoRepeat(),
                    ushort(Evento->count()));
  QLineEdit::keyPressEvent(&trocado);
  Evento->setAccepted(trocado.isAccepted());
}

void TME::keyPressEvent(QKeyEvent* Evento) {
  const int k = Evento->key();
  const quint16 vk = rUTILteclaVK(k);
  const QString texto = rMEtextoDaTECLA(Evento);
  // Shortcuts (copy, paste ...) go to the line edit as they are.
  const bool atalho = Evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!Iniciado) {
    KeyME = texto.isEmpty() ? QChar() : texto[0];
    rMEexecutar(AExecKeyPRESS);
    if (texto.isEmpty() || atalho)
      QLineEdit::keyPressEvent(Evento);
    else
      rInserirTECLA(Evento, texto[0]);
    return;
  }
  if (Evento->matches(QKeySequence::Paste) && !rColarCABE()) {
    Evento->accept();
    return;
  }
  // Enter moves the focus in its key-down step; the search is its key-press step's.
  Guarda enter(EmENTER);
  if (vk != vkRETURN) EmENTER = false;
  MEKeyDown(vk, Evento->modifiers());
  if (texto.isEmpty() || atalho ||
      (texto[0].unicode() < 32 && texto[0] != QChar(vkRETURN) && texto[0] != QChar(vkESCAPE) &&
       texto[0] != QChar(vkBACK))) {
    if (vk == vkUP || vk == vkDOWN || vk == vkPRIOR || vk == vkNEXT) {
      Evento->accept();
      return;
    }
    QLineEdit::keyPressEvent(Evento);
    return;
  }
  QChar c = texto[0];
  MEKeyPress(c);
  if (c.isNull()) {
    Evento->accept();
    return;
  }
  const QString t = tipo();
  // A digit typed after the two places of the year: the year is being typed whole.
  if (t == QStringLiteral("D") && c.isDigit() && !inputMask().isEmpty() && !hasSelectedText() &&
      cursorPosition() >= displayText().size() && rUTILsoNUMEROs(displayText()).size() == 6) {
    rDigitoANO(c);
    Evento->accept();
    return;
  }
  // A masked entry of digits (a time) takes only what its mask holds: a letter neither
  // goes in nor takes away the text it would have replaced.
  if (t != QStringLiteral("D") && c.unicode() >= 32 && !rMascaraACEITA(c)) {
    Evento->accept();
    return;
  }
  // A text stops at what its column keeps, as at the definition's size.
  if (t != QStringLiteral("D") && t != QStringLiteral("N") && inputMask().isEmpty() && c.unicode() >= 32 &&
      rLimiteTEXTO() > 0 && rTexto().size() - selectedText().size() >= rLimiteTEXTO()) {
    Evento->accept();
    return;
  }
  rInserirTECLA(Evento, c);
}

bool TME::rMascaraACEITA(QChar Caractere) const {
  if (inputMask().isEmpty()) return true;
  const QString mascara = partesMASCARA(MascaraEDICAO).value(0);
  QString literais;
  for (qsizetype i = 0; i < mascara.size(); ++i) {
    const QChar m = mascara[i];
    if (m == u'\\' && i + 1 < mascara.size()) {
      literais += mascara[++i];
    } else if (m == u'!' || m == u'>' || m == u'<') {
      continue;
    } else if (m == u'9' || m == u'0' || m == u'#') {
      continue;
    } else if (m.isLetter()) {
      return true;  // a mask of letters too: the line edit judges
    } else {
      literais += m;
    }
  }
  return Caractere.isDigit() || Caractere == u' ' || literais.contains(Caractere);
}

bool TME::rRegistroCARREGADO() const {
  if (NumRIC < 0 || NumRIC >= RICsys.size() || RICsys[NumRIC].Formulario.isEmpty()) return false;
  const QString& formulario = RICsys[NumRIC].Formulario;
  return std::any_of(EPCAsys.cbegin(), EPCAsys.cend(), [&](const regEPCA& e) {
    return rUTILigual(e.Formulario, formulario) &&
           (!e.IdentificadorUNIVERSAL.trimmed().isEmpty() || e.EPCA == QLatin1String("P"));
  });
}

qint32 TME::rDaCOLUNA(ColunaLEMBRADA& Lembrada,
                      qint32 (*Ler)(const QString& Formulario, const QString& TabelaDESTINO, const QString& Campo)) {
  const QString formulario = NumRIC >= 0 && NumRIC < RICsys.size() ? RICsys[NumRIC].Formulario : QString();
  if (formulario.isEmpty()) return -1;
  if (formulario != Lembrada.Formulario) {
    Lembrada.Valor = Ler(formulario, TabelaDESTINO, slot().Campo);
    // Known once the form's tables are: an entry left before they were asks again.
    const bool conhecido = Lembrada.Valor >= 0 || !rGravacaoDOformulario(formulario).Tabelas.isEmpty();
    Lembrada.Formulario = conhecido ? formulario : QString();
  }
  return Lembrada.Valor;
}

qint32 TME::rDecimaisGRAVADOs() { return rDaCOLUNA(DecimaisCOLUNA, rDecimaisENTRADA); }

qint32 TME::rAlgarismosGRAVADOs() { return rDaCOLUNA(AlgarismosCOLUNA, rAlgarismosENTRADA); }

qint32 TME::rLimiteTEXTO() {
  const QString formulario = NumRIC >= 0 && NumRIC < RICsys.size() ? RICsys[NumRIC].Formulario : QString();
  if (formulario != LimiteFORMULARIO || formulario.isEmpty()) {
    LimiteFORMULARIO = formulario;
    LimiteCOLUNA = formulario.isEmpty() ? 0 : rLimiteTEXTOentrada(formulario, TabelaDESTINO, slot().Campo);
  }
  qint32 limite = maxLength();
  if (LimiteCOLUNA > 0) limite = std::min(limite, LimiteCOLUNA);
  return limite;
}

bool TME::rColarCABE() {
  const QString t = tipo();
  if (t == QStringLiteral("D") || t == QStringLiteral("N") || isReadOnly() || !inputMask().isEmpty() ||
      rLimiteTEXTO() <= 0)
    return true;
  const QString colado = QApplication::clipboard()->text();
  const qsizetype total = rTexto().size() - selectedText().size() + colado.size();
  if (total <= rLimiteTEXTO()) return true;
  const RegInfoControls& s = slot();
  rMenSmallAVISO(rAvisoCOLADO(rUTILnotEMPTY(s.LabelField) ? s.LabelField.trimmed() : s.Campo, total, rLimiteTEXTO()));
  return false;
}

void TME::rRecusarDATA(const QString& Texto) { rRecusarVALOR(Texto, rUTILavisoDATAdigitada(Texto, rNomeDAentrada())); }

void TME::rDataANTERIOR() {
  // The date the entry held (as given or as last left); leaving it does not fill in the
  // working date until something is typed again.
  AnoDIGITOS.clear();
  DataRECUSADA = true;
  rTextoDIRETO(TextoACEITO);
  rCalcularCONTEUDO();
}

void TME::rDigitoANO(QChar Digito) {
  const QString mostrado = displayText();
  if (AnoTEXTO != mostrado || AnoDIGITOS.isEmpty()) AnoDIGITOS = mostrado.right(2);
  AnoTEXTO = mostrado;
  AnoDIGITOS += Digito;
  if (AnoDIGITOS.size() < 4) return;
  const QString data = mostrado.left(6) + AnoDIGITOS;
  AnoDIGITOS.clear();
  // Taken whole when it is a date of the system (after 01/01/1930); any other year is
  // refused, never read as another one.
  if (rUTILdataOK(data) && rUTILdataVALIDA(data)) {
    rTextoDIRETO(data);
    setCursorPosition(displayText().size());
    Digitado = true;
    DataRECUSADA = false;
    return;
  }
  rDataANTERIOR();
  rRecusarDATA(data);
}

void TME::keyReleaseEvent(QKeyEvent* Evento) {
  QLineEdit::keyReleaseEvent(Evento);
  if (!Iniciado || Evento->isAutoRepeat()) return;
  MEKeyUp(rUTILteclaVK(Evento->key()));
}

void TME::focusInEvent(QFocusEvent* Evento) {
  QLineEdit::focusInEvent(Evento);
  ComFOCO = true;
  if (!Iniciado) return;
  MEEnter();
}

void TME::focusOutEvent(QFocusEvent* Evento) {
  QLineEdit::focusOutEvent(Evento);
  // A window losing the keyboard (a box, a pop-up) is not a move to another control.
  if (!Iniciado || Evento->reason() == Qt::ActiveWindowFocusReason || Evento->reason() == Qt::PopupFocusReason) return;
  if (!ComFOCO) return;
  ComFOCO = false;
  MEExit();
}

void TME::MEEnter() {
  RICatualSYS = NumRIC;
  Digitado = false;
  rMEexecutar(AExecENTER);
  if (OrigemENTER) OrigemENTER(this);
}

void TME::MEExit() {
  rExit();
  // Left after typing by Tab or a click: the search Enter makes, once.
  if (Digitado && !EmENTER) rPassosENTER(false);
  if (OrigemEXIT) OrigemEXIT(this);
}
