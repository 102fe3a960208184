// The data module's ring of cached queries, whose results outlive the next locate, and
// the totals of origin rows over the rows of a key table.
#include "app/fv1.h"
#include "app/logesquema.h"

#include "core/texto/textcase.h"
#include "core/estado/state.h"
#include "data/tqs.h"

namespace {
constexpr qint32 TamanhoANEL = 22;
}

bool TfV1::rQsARRAY(const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  if (QsARRAY.size() < TamanhoANEL) QsARRAY << nullptr;
  // The ring grows in step with QA until it is full: the first call takes QA from -1 to 0, the
  // 22nd to 21. The 23rd returns to 0 and reuses that query, replacing its earlier result.
  QA = QA < TamanhoANEL - 1 ? QA + 1 : 0;
  TQs*& entrada = QsARRAY[QA];
  if (entrada)
    entrada->rClose();
  else
    entrada = new TQs(this);
  return rQsLOCATE(*entrada, ioTABELA, CAMPOs, CONTEUDOs, true);
}

TQs* TfV1::rQsARRAY(const QString& NOMEdaTABELAsys) {
  TQs* achada = nullptr;
  // The loop runs on after a match, so the highest index wins; once the ring has wrapped, that
  // need not be the latest locate.
  for (TQs* q : QsARRAY)
    if (q && rUTILigual(q->NOMEdaTABELAsys, NOMEdaTABELAsys)) achada = q;
  return achada;
}

void TfV1::rQsARRAYcloseALL() {
  for (TQs* q : QsARRAY) {
    if (!q) continue;
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
      try {
        q->rClose();
        // Reached only when the close succeeded; a throw keeps the names for the log line and
        // allows one more try.
        q->NOMEdaTABELAsys.clear();
        q->NOMEdaTABELA.clear();
        break;
      } catch (...) {
        rUTILlogFALHA(lcEsquema, QStringLiteral("fechar a consulta de ") + q->NOMEdaTABELAsys);
      }
    }
  }
}

void TfV1::rTOTAL(TQsCOMUM& TabelaCHAVE, const ArrayString& CAMPOsCHAVE, const ArrayString& CAMPOsTOTALIZAR,
                  const QString& ioTabelaORIGEM, ArrayReal& ResultTOTALIZADO) {
  // Sized before the open check, so a closed key table yields zeros.
  ResultTOTALIZADO = ArrayReal(CAMPOsTOTALIZAR.size(), 0.0);
  if (!TabelaCHAVE.rIsOpen()) return;
  for (TabelaCHAVE.rFirst(); TabelaCHAVE.rNotEOF(); TabelaCHAVE.rNext()) {
    ArrayString valores;
    for (const QString& c : CAMPOsCHAVE) valores << TabelaCHAVE.rAsString(c.trimmed());
    // The locate reopens QsSYS, so TabelaCHAVE must be another query. Key rows with equal values
    // each add the origin row again: two rows finding 10 give 20.
    if (!rQsLOCATE(ioTabelaORIGEM, CAMPOsCHAVE, valores)) continue;
    QsSYS->rFirst();
    for (qsizetype i = 0; i < CAMPOsTOTALIZAR.size(); ++i) {
      // Stays 0 when the read throws, leaving the other totals unaffected.
      double v = 0;
      try {
        v = QsSYS->rAsFloat(CAMPOsTOTALIZAR[i].trimmed());
      } catch (...) {
        rUTILlogFALHA(lcEsquema, QStringLiteral("somar o campo ") + CAMPOsTOTALIZAR[i].trimmed() +
                                     QStringLiteral(" de ") + ioTabelaORIGEM);
      }
      ResultTOTALIZADO[i] += v;
    }
  }
}

ArrayReal TfV1::rTOTAL(TQsCOMUM& TabelaCHAVE, const ArrayString& CAMPOsCHAVE, const ArrayString& CAMPOsTOTALIZAR,
                       const QString& ioTabelaORIGEM) {
  ArrayReal r;
  rTOTAL(TabelaCHAVE, CAMPOsCHAVE, CAMPOsTOTALIZAR, ioTabelaORIGEM, r);
  return r;
}
