/*
 * Turns rows of search boxes, each a combo naming a field and an edit holding a value, into a
 * search. rColunaMEsCBs resolves a row to its field, and the other functions skip rows it cannot
 * resolve. From there rFormatarMEsCBs checks and masks the typed values, rWhereMEsCBs builds an
 * SQL condition with bound parameters, and rBuscaMEsCBs looks the values up in a grid. They write
 * the normalised text back into the boxes, so the user sees what was searched.
 */
#include "entry/barra/filtromescbs.h"

#include "ui/caixas/boxes.h"
#include "core/catalogo/camposdef.h"
#include "core/texto/convert.h"
#include "core/texto/padraolike.h"
#include "core/numeros/numeros.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "entry/barra/edicaomaiuscula.h"
#include "entry/barra/tdbg.h"
#include "data/dataset.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

QComboBox* cb(const QList<TMEsComboBOXs>& l, qsizetype i) {
  // Gives null for a row outside the list as well as for a box that is gone or of another type, so
  // callers may ask for row i + 1 without testing the size.
  return i >= 0 && i < l.size() ? qobject_cast<QComboBox*>(l[i].CB.data()) : nullptr;
}
QLineEdit* me(const QList<TMEsComboBOXs>& l, qsizetype i) {
  return i >= 0 && i < l.size() ? qobject_cast<QLineEdit*>(l[i].ME.data()) : nullptr;
}

// The box's text replaced only when it differs: an unchanged box is not repainted at
// every search, nor its cursor moved.
void trocarTEXTO(QLineEdit* e, const QString& t) {
  if (e->text() != t) e->setText(t);
}

}  // namespace

qint32 rColunaMEsCBs(const QList<TMEsComboBOXs>& MEsCBs, const ArrayInfoField& Campos, qsizetype Linha) {
  QComboBox* c = cb(MEsCBs, Linha);
  // A result of 0 or more also proves that the row has both boxes, which is why the callers use
  // them without a null test.
  return c && me(MEsCBs, Linha) ? rUTILindexCAMPOlabel(Campos, c->currentText()) : -1;
}

bool rFormatarMEsCBs(const QList<TMEsComboBOXs>& MEsCBs, const ArrayInfoField& Campos) {
  // Stops at the first bad value, with the focus on it; the rows before it stay formatted.
  for (qsizetype i = 0; i < MEsCBs.size(); ++i) {
    const qint32 c = rColunaMEsCBs(MEsCBs, Campos, i);
    if (c < 0) continue;
    QLineEdit* lme = me(MEsCBs, i);
    const InfoField& f = Campos[c];
    const QString v = lme->text();
    if (!rUTILnotEMPTY(v)) continue;
    switch (f.Tipo.toUpper().unicode()) {
    case 'N': {
      // Text that is no number stays as typed, never read digit by digit.
      double numero = 0;
      if (!rLerNUMEROsistema(v, numero)) {
        lme->setFocus();
        return false;
      }
      trocarTEXTO(lme,
                  rUTILformatNUMERO(v, rUTILmascaraCAMPO(QStringLiteral("N"), f.Tamanho, f.Decimais), false, true));
      break;
    }
    case 'C': trocarTEXTO(lme, rUTILmascaraMELHOR(v, f.Mascara)); break;
    case 'D':
      trocarTEXTO(lme, rUTILmascaraDATA(v));
      // The masked text is what gets validated, since that is what the box now holds.
      if (!rUTILvalidarDATA(lme->text())) {
        lme->setFocus();
        return false;
      }
      break;
    default: break;
    }
  }
  return true;
}

namespace {

bool ehNUMERO(const QString& Texto) {
  double numero = 0;
  return rLerNUMEROsistema(Texto, numero);
}

}  // namespace

void rWhereMEsCBs(const QList<TMEsComboBOXs>& MEsCBs, const ArrayInfoField& Campos, QString& Where,
                  ArrayString& Parametros) {
  Where.clear();
  Parametros.clear();
  ArrayString condicoes;
  for (qsizetype i = 0; i < MEsCBs.size(); ++i) {
    QLineEdit* lme = me(MEsCBs, i);
    const qint32 c = rColunaMEsCBs(MEsCBs, Campos, i);
    if (c < 0) continue;
    const QString v = lme->text();
    const InfoField& f = Campos[c];
    const QChar tipo = f.Tipo.toUpper();
    // A text is looked for whatever it holds ("%" too); a number or date needs a value.
    if (tipo == u'C' ? v.trimmed().isEmpty() : !rUTILnotEMPTY(v)) continue;
    // The parameter is named after its row, so numbers may be missing: with rows 0 and 2 filled
    // the names are :P0 and :P2, while Parametros holds just two values, in the order the names
    // appear.
    const QString p = QStringLiteral(":P") + QString::number(i);
    if (tipo == u'C') {
      // The typed text is a bound value: a quote in it is only a character.
      condicoes << f.Campo + QStringLiteral(" Like ") + p + LikeESCAPE;
      // Finds the text anywhere in the field: ABC is bound as %ABC%. rUTILtextoLIKE and LikeESCAPE
      // belong together, so that a typed % is matched as a character.
      Parametros << QLatin1Char('%') + rUTILtextoLIKE(v) + QLatin1Char('%');
    } else if (tipo == u'D' || tipo == u'N') {
      QLineEdit* proximo = me(MEsCBs, i + 1);
      // Two neighbouring rows on the same field, both filled, make a range: 10 and 20 give ">=:P0"
      // and "<=:P1", ends included. A row alone gives "=:P0".
      const bool faixa = proximo && rUTILnotEMPTY(proximo->text()) &&
                         rUTILigual(cb(MEsCBs, i + 1)->currentText(), cb(MEsCBs, i)->currentText());
      if (tipo == u'N' && (!ehNUMERO(v) || (faixa && !ehNUMERO(proximo->text())))) {
        // A number row whose text is no number matches no row: "1 OR 1=1" is not 111.
        condicoes << QStringLiteral("1 = 0");
        // The second row of the pair is used up here; visited again, it would add a condition of
        // its own.
        if (faixa) ++i;
        continue;
      }
      auto normal = [&](const QString& t) { return tipo == u'D' ? rUTILmascaraDATA(t) : rUTILnumeroTEXTO(t); };
      // The box is rewritten first and its text is then bound, so screen and query hold the same
      // value.
      trocarTEXTO(lme, normal(v));
      if (faixa) {
        trocarTEXTO(proximo, normal(proximo->text()));
        condicoes << f.Campo + QStringLiteral(" >=") + p;
        Parametros << lme->text();
        condicoes << f.Campo + QStringLiteral(" <=:P") + QString::number(i + 1);
        Parametros << proximo->text();
        ++i;
      } else {
        condicoes << f.Campo + QStringLiteral(" =") + p;
        Parametros << lme->text();
      }
    }
  }
  // The conditions must hold together, so one "1 = 0" empties the whole result. With no row filled
  // Where stays empty.
  Where = condicoes.join(QStringLiteral(" and "));
}

bool rBuscaMEsCBs(const QList<TMEsComboBOXs>& MEsCBs, TDBG* DBG) {
  ArrayString labels, campos, valores;
  for (qsizetype i = 0; i < MEsCBs.size(); ++i) {
    QLineEdit* lme = me(MEsCBs, i);
    if (!lme) continue;
    const qint32 c = rColunaMEsCBs(MEsCBs, DBG->AInfoField, i);
    // Spaces are taken out before the test for empty, so a box holding only spaces does not count
    // as filled.
    QString v = rUTILsemESPACOs(lme->text(), true);
    if (c >= 0 && DBG->AInfoField[c].Tipo.toUpper() == u'D' && !v.isEmpty()) v = rUTILmascaraDATA(v);
    trocarTEXTO(lme, v);
    if (c < 0 || v.isEmpty()) continue;
    labels << cb(MEsCBs, i)->currentText();
    campos << DBG->AInfoField[c].Campo;
    valores << v;
  }
  // With nothing to look for the search counts as successful and no warning is shown.
  if (campos.isEmpty() || DBG->rBusca(campos, valores)) return true;
  rMenSmallAVISO(labels.join(QStringLiteral(" ou ")) +
                 QStringLiteral("  NÃO  ENCONTRADO(a),  VEJA  SE  HÁ  UM  FILTRO  ATIVO,  TENTE  NOVAMENTE  ..."));
  return false;
}

void rCriarPARESbusca(QWidget* Pai, QComboBox*& cbUM, QLineEdit*& meUM, QComboBox*& cbDOIS, QLineEdit*& meDOIS) {
  // Pai becomes the Qt parent of the four widgets and destroys them with itself; whatever the
  // reference arguments pointed to before is overwritten.
  cbUM = new QComboBox(Pai);
  cbUM->setObjectName(QStringLiteral("cbUM"));
  meUM = new TEdicaoMAIUSCULA(Pai);
  meUM->setObjectName(QStringLiteral("meUM"));
  cbDOIS = new QComboBox(Pai);
  cbDOIS->setObjectName(QStringLiteral("cbDOIS"));
  meDOIS = new TEdicaoMAIUSCULA(Pai);
  meDOIS->setObjectName(QStringLiteral("meDOIS"));
  for (QComboBox* c : {cbUM, cbDOIS}) c->setToolTip(QStringLiteral("Selecione  um  campo  para  PESQUISA"));
  for (QLineEdit* e : {meUM, meDOIS}) e->setToolTip(QStringLiteral("Digite  o  conteúdo  que  será  PROCURADO"));
  for (QWidget* w : {static_cast<QWidget*>(cbDOIS), static_cast<QWidget*>(meDOIS)}) {
    // Hidden explicitly, so the second pair stays out of sight when Pai is shown, until the caller
    // shows and enables it.
    w->hide();
    w->setEnabled(false);
  }
}
