/*
 * Turns a payment schedule into dated rows of a table chosen by the derived form.
 * rLigarPROGRAMACAO must run first, since it sets the table and the settlement field and hooks
 * saving and deleting to the edit bar. Saving checks the day fields, has rDatasPROGRAMACAO work
 * out the due dates and passes them to rGerar, which replaces the open rows. Failure goes back to
 * the bar through its ContinueSAVE and ContinueDEL flags.
 */
#include "business/programacaobase.h"

#include "app/fv1.h"
#include "core/datas/datemath.h"
#include "core/datas/tdatetime.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numeros.h"
#include "core/texto/convert.h"
#include "data/conexoes.h"
#include "data/dataset.h"
#include "data/fv2.h"
#include "data/tqs.h"
#include "entry/barra/tepcabarra.h"
#include "entry/tdigite.h"
#include "entry/tme.h"

#include <QSet>

namespace {

// Monday comes first because the position plus one is compared with dayOfWeek(): QUARTA at index 2
// gives 3. The accents count, so "TERCA" is not found.
const QStringList DiasSEMANA = {QStringLiteral("SEGUNDA"), QStringLiteral("TERÇA"), QStringLiteral("QUARTA"),
                                QStringLiteral("QUINTA"),  QStringLiteral("SEXTA"), QStringLiteral("SÁBADO"),
                                QStringLiteral("DOMINGO")};

// Gives 0 for empty or non-numeric text, which callers take as no day.
qint32 diaDOmes(const QString& Texto) {
  bool ok = false;
  const qint32 d = Texto.trimmed().toInt(&ok);
  return ok ? d : 0;
}

}  // namespace

// A weekday takes precedence over the days of the month. With two days the dates of the second
// follow those of the first, so the list is not in date order, and equal days would come out
// twice.
QList<QDate> rDatasPROGRAMACAO(const QString& DiaMES1, const QString& DiaMES2, const QString& DiaSEMANA, qint32 Meses) {
  QList<QDate> r;
  const QDate trabalho = dtToQDate(DataSYS);
  // Before the start-up date is taken, the series starts on the machine's date.
  const QDate hoje = HojeSYS > 0 ? dtToQDate(HojeSYS) : QDate::currentDate();
  const QString semana = DiaSEMANA.trimmed().toUpper();
  if (!semana.isEmpty()) {
    // An unknown word gives -1 + 1 = 0, and the loop below then adds nothing.
    const qint32 alvo = DiasSEMANA.indexOf(semana) + 1;  // Qt's day of week
    const qint64 dias = hoje.daysTo(trabalho.addMonths(Meses));
    for (qint64 k = 0; k <= dias && alvo > 0; ++k) {
      const QDate d = hoje.addDays(k);
      if (d.dayOfWeek() == alvo) r << d;
    }
    return r;
  }
  for (const QString& texto : {DiaMES1, DiaMES2}) {
    const qint32 d = diaDOmes(texto);
    if (d <= 0) continue;
    // A day already past in the working date's month starts at the next one. With the working date
    // on the 20th and Meses 2, day 25 runs j = 0, 1, 2 and day 10 only j = 1, 2.
    const qint32 inicio = d < trabalho.day() ? 1 : 0;
    for (qint32 j = inicio; j <= Meses; ++j) r << dtToQDate(rUTILdataDOdia(texto.trimmed(), j));
  }
  return r;
}

void TProgramacaoBASE::rLigarPROGRAMACAO(const QString& Tabela, const QString& Quitacao) {
  TabelaGERADA = Tabela;
  CampoQUITACAO = Quitacao;
  // The order is binding: rGerar fills CONTEUDOs by position against these names.
  CAMPOs = {QStringLiteral("NUM_PROGRAMACAO"), QStringLiteral("Valor"),      QStringLiteral("Emissao"),
            QStringLiteral("Vencimento"),      QStringLiteral("Raz_SOCIAL"), QStringLiteral("GRUPO")};
  EpcaBARRA1->EnterSAVEmjaOK = [this] { rSavePROGRAMACAO(); };
  EpcaBARRA1->EnterDELmjaOK = [this] { rDelPROGRAMACAO(); };
}

void TProgramacaoBASE::rSavePROGRAMACAO() {
  MESEs = qMax(0, diaDOmes(dQtdMESEs->ME->rTexto()));
  DIAs = qint32((HojeSYS > 0 ? dtToQDate(HojeSYS) : QDate::currentDate()).daysTo(dtToQDate(DataSYS).addMonths(MESEs)));
  const QString dia1 = sdlbDiaMES1->ME->rTexto().trimmed();
  const QString dia2 = sdlbDiaMES2->ME->rTexto().trimmed();
  const QString semana = sdlbDiaSEMANA->ME->rTexto().trimmed();
  // Compared as numbers, so "5" and "05" count as the same day.
  if ((!dia1.isEmpty() || !dia2.isEmpty()) && diaDOmes(dia1) == diaDOmes(dia2)) {
    rMenSmallAVISO(QStringLiteral("DIA  DO  MES  IDENTICO( repetido ),  SOMENTE  UM  SERÁ  PROCESSADO ..."));
    sdlbDiaMES2->ME->rSet(QString());
  }
  // Reads the second day from its field again, because the step above may have cleared it.
  if ((!dia1.isEmpty() || !sdlbDiaMES2->ME->rTexto().trimmed().isEmpty()) && !semana.isEmpty()) {
    rMenBIGaviso(
        QStringLiteral("SELEÇÃO  DE  DATAS  PARA  PAGAMENTO  INADEQUADO,  SELECIONAR  DIA do MES  ou  DIA da SEMANA"));
    EpcaBARRA1->ContinueSAVE = false;
    return;
  }
  const QList<QDate> datas = rDatasPROGRAMACAO(dia1, sdlbDiaMES2->ME->rTexto().trimmed(), semana, MESEs);
  if (!rGerar(datas)) EpcaBARRA1->ContinueSAVE = false;
}

// Generating with no dates removes the open rows and inserts none, so settled rows survive the
// deletion.
void TProgramacaoBASE::rDelPROGRAMACAO() {
  if (!rGerar({})) EpcaBARRA1->ContinueDEL = false;
}

bool TProgramacaoBASE::rGerar(const QList<QDate>& Datas) {
  const QString numero = dNUM_Programacao->ME->rTexto().trimmed();
  if (numero.isEmpty() || !fV1 || !fV2) return false;
  // The inserts write their record numbers into the bar's slot: the schedule's own
  // context comes back afterwards.
  const regEPCA contexto = EPCAsys.value(EPCAatualSYS);
  // The open rows go; the settled ones stay, and their due dates are not owed again.
  ArrayString abertas;
  QSet<QDate> quitadas;
  TQs& qs = *fV1->QsAUX;
  if (fV1->rQsLOCATE(qs, TabelaGERADA, QStringLiteral("NUM_PROGRAMACAO"), numero)) {
    for (qs.rFirst(); qs.rNotEOF(); qs.rNext()) {
      const QString id = qs.rAsString(QStringLiteral("IdentificadorUNIVERSAL"), true);
      if (id.isEmpty()) continue;
      TField* quitacao = qs.rFieldByName(CampoQUITACAO);
      TField* vencimento = qs.rFieldByName(QStringLiteral("VENCIMENTO"));
      // A row counts as settled when its settlement field holds a valid date. If one is settled
      // for 10/05 and Datas holds 10/05 and 10/06, only 10/06 is inserted.
      if (quitacao && quitacao->Value().toDate().isValid()) {
        if (vencimento) quitadas << vencimento->Value().toDate();
      } else {
        abertas << id;
      }
    }
  }
  const QString emissao = dtToQDate(DataSYS).toString(QStringLiteral("dd/MM/yyyy"));
  bool gravou = true;
  {
    // Deletes and inserts share this scope, and Confirmar is reached only if all of them
    // succeeded. The ids were gathered beforehand, so no row is deleted while the query is being
    // walked.
    TransacaoTABELAS t(ArrayString{TabelaGERADA});
    for (const QString& id : std::as_const(abertas)) {
      if (!gravou) break;
      gravou = fV2->rDelete(TabelaGERADA, TabelaGERADA, id);
    }
    for (const QDate& d : Datas) {
      if (!gravou) break;
      if (quitadas.contains(d)) continue;
      CONTEUDOs = {numero,
                   dVALOR->ME->rTexto(),
                   emissao,
                   d.toString(QStringLiteral("dd/MM/yyyy")),
                   dRaz_Social->ME->rTexto(),
                   sdGRUPO->ME->rTexto()};
      QString id;
      rUTILnovoGUID(id);
      // The outcome of the insert is read from this flag, so a false left by an earlier write must
      // be cleared first.
      fV2->GravacaoOK = true;
      fV2->rInsert(TabelaGERADA, CAMPOs + ArrayString{QStringLiteral("IdentificadorUNIVERSAL")},
                   CONTEUDOs + ArrayString{id});
      gravou = fV2->GravacaoOK;
    }
    if (gravou && !t.Confirmar()) {
      gravou = false;
      if (!t.Erro().isEmpty()) rMenBIGaviso(t.Erro());
    }
  }
  // The index is tested because value() above tolerates one out of range, while operator[] does
  // not.
  if (EPCAatualSYS >= 0 && EPCAatualSYS < EPCAsys.size()) EPCAsys[EPCAatualSYS] = contexto;
  return gravou;
}
