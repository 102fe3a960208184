#include "entry/tme.h"

#include "core/camposdef.h"
#include "core/impressao.h"
#include "core/state.h"

#include <QKeyEvent>

namespace {

// Characters with a meaning in the line edit's masks; literals of the stored mask
// that are among them are escaped.
const QString EspeciaisQT = QStringLiteral("AaNnXx90DdHhBb#><!\\[]{}");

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

} // namespace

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

TME::TME(QWidget* Pai) : QLineEdit(Pai) { setObjectName(QStringLiteral("ME")); }

void TME::setEditMask(const QString& Mascara) {
  MascaraEDICAO = Mascara;
  setInputMask(rMEmascaraQT(Mascara));
}

void TME::rSetInfoDIGITE(const QString& Value) {
  if (Value.trimmed().isEmpty()) return;
  InfoDIGITE = Value;
  Campo = InfoField{};
  rUTILlerCAMPOdef(Value, Campo);
  // The mask first: taking a mask off resets the length.
  setEditMask(Campo.Tipo == QLatin1Char('D') ? QStringLiteral("!99/99/99;1; ") : QString());
  setMaxLength(Campo.Tamanho > 0 ? Campo.Tamanho : 32767);
  setEnabled(Campo.Campo_Existe);
  setReadOnly(!Campo.Vou_Editar);
  if (Campo.Tamanho > 0) resize(rUTILlarguraFONT(font(), Campo.Tamanho), height());
  rClear();
}

void TME::rAddExecKeyPRESS(const TIPOprocedureMETHOD& Hook) { AExecKeyPRESS.append(Hook); }

void TME::rClear() {
  if (Not_CLEAR) return;
  setText(ClearVALUE);
  if (NumRIC >= 0 && NumRIC < RICsys.size()) RICsys[NumRIC].Conteudo = BasicTIPOs{};
}

void TME::rSetFOCUS() {
  try {
    for (QWidget* w = this; w; w = w->parentWidget()) {
      w->show();
      if (w->isWindow()) {
        w->raise();
        w->activateWindow();
        break;
      }
    }
    setFocus();
  } catch (...) {
    // a control that cannot take the focus now is left as it is
  }
}

void TME::keyPressEvent(QKeyEvent* Evento) {
  const QString texto = Evento->text();
  KeyME = texto.isEmpty() ? QChar() : texto[0];
  for (const TIPOprocedureMETHOD& h : std::as_const(AExecKeyPRESS))
    if (h) h();
  if (CharCase != ecNormal && !texto.isEmpty()) {
    const QString novo = CharCase == ecUpperCase ? texto.toUpper() : texto.toLower();
    if (novo != texto) {
      QKeyEvent trocado(Evento->type(), Evento->key(), Evento->modifiers(), novo,
                        Evento->isAutoRepeat(), ushort(Evento->count()));
      QLineEdit::keyPressEvent(&trocado);
      Evento->setAccepted(trocado.isAccepted());
      return;
    }
  }
  QLineEdit::keyPressEvent(Evento);
}
