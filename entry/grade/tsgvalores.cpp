// What the string grid's cells may hold: a typed number read as every numeric entry
// reads it, no negative value where the grid forbids one, and no longer text than the
// column it is stored in keeps.
#include "core/mensagens/caixas.h"
#include "core/numeros/numerodigitado.h"
#include "core/estado/state.h"
#include "core/texto/lists.h"
#include "core/texto/textcase.h"
#include "entry/cabenobanco.h"
#include "entry/grade/tsg.h"

#include <QHash>

#include <algorithm>

namespace {

// The rows of a memo column the exit keeps: the filled ones and one empty line after
// each. The empty line after the last filled one is kept only when a text follows it
// (the lines the grid could not show); with no filled row there is none.
QStringList linhasMEMO(const TSG& g, qint32 nlCol, bool TextoDEPOIS) {
  QStringList linhas;
  qsizetype guardadas = 0;
  bool anteriorPREENCHIDA = true, vazioGUARDADO = false;
  for (qint32 r = g.RowINI; r <= g.RowFIM; ++r) {
    const bool cheia = g.rLinhaPREENCHIDA(r);
    bool tomar = cheia;
    if (!cheia && anteriorPREENCHIDA && !vazioGUARDADO) {
      tomar = true;
      vazioGUARDADO = true;
    }
    if (cheia) vazioGUARDADO = false;
    anteriorPREENCHIDA = cheia;
    if (!tomar) continue;
    linhas << g.Cells(nlCol, r);
    if (cheia) guardadas = linhas.size();
  }
  if (!TextoDEPOIS || guardadas == 0) linhas = linhas.mid(0, guardadas);
  return linhas;
}

}  // namespace

QString TSG::rTabelaGRAVADA() const {
  if (!TabelaDESTINO.trimmed().isEmpty()) return TabelaDESTINO;
  if (!TabelaORIGEM.trimmed().isEmpty()) return TabelaORIGEM;
  return TabelaMEMO;
}

QString TSG::rOndeCELULA(qint32 nlCol, qint32 nlRow) const {
  const QString grade = NumRIC >= 0 && NumRIC < RICsys.size() ? RICsys[NumRIC].LabelField.trimmed() : QString();
  const InfoField f = AInfoField.value(nlCol);
  const QString coluna = f.LabelField.trimmed().isEmpty() ? f.Campo.trimmed() : f.LabelField.trimmed();
  return (grade.isEmpty() ? QString() : grade + QStringLiteral(" / ")) + coluna + QStringLiteral(" ( LINHA ") +
         QString::number(nlRow - RowINI + 1) + QStringLiteral(" )");
}

bool TSG::rNumeroACEITO(qint32 nlCol, qint32 nlRow, bool Avisar) {
  if (rTipo(nlCol) != QStringLiteral("N")) return true;
  const QString texto = Cells(nlCol, nlRow);
  double valor = 0;
  QString motivo;
  const bool ok = rUTILnumeroDOcampo(texto, rRegraNUMERO(nlCol), valor, motivo);
  if (!ok && Avisar) rMenSmallAVISO(rUTILavisoNUMEROdigitado(texto, rOndeCELULA(nlCol, nlRow), motivo));
  return ok;
}

RegraNUMERO TSG::rRegraNUMERO(qint32 nlCol) const {
  const InfoField f = AInfoField.value(nlCol);
  RegraNUMERO r = rUTILregraNUMERO(f.Campo.trimmed(), f.Tamanho, f.Decimais, f.LabelField);
  r.Decimais = rDecimaisCELULA(nlCol);
  // The column of the grid's table keeps its own definition's digits.
  if (!Not_SAVE && !rTabelaGRAVADA().trimmed().isEmpty()) {
    const qint32 coluna = rAlgarismosCOLUNA(rTabelaGRAVADA(), f.Campo);
    if (coluna >= 0 && (r.Algarismos < 0 || coluna < r.Algarismos)) r.Algarismos = coluna;
  }
  const auto naLISTA = [&](const QString& Lista) {
    if (nlCol >= COLUNAs.size() || Lista.trimmed().isEmpty()) return false;
    ArrayString campos;
    rUTILsplit(campos, Lista, QStringLiteral(";"));
    return rUTILindexOFsemESPACO(COLUNAs[nlCol].CAMPO, campos);
  };
  r.NaoNEGATIVO = r.NaoNEGATIVO || naLISTA(CamposNAOnegativos);
  r.Percentual = r.Percentual || naLISTA(CamposPERCENTUAIs);
  return r;
}

bool TSG::rNumerosDIGITADOs() {
  QVector<QHash<QString, QString>> lidos(std::max(ColFIM + 1, 0));
  // Told once for the same cell and text; a save always tells it.
  const auto avisar = [this](qint32 c, qint32 r, const QString& texto) {
    const QString chave = QString::number(c) + u'|' + QString::number(r) + u'|' + texto;
    if (!SalvandoSYS && chave == NumeroRECUSADOavisado) return false;
    NumeroRECUSADOavisado = chave;
    return true;
  };
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    if (!rLinhaPREENCHIDA(r)) continue;
    for (qint32 c = ColINI; c <= ColFIM; ++c) {
      const QString tipo = rTipo(c);
      if (tipo == QStringLiteral("D")) {
        // A date cell that holds no date ("31/02/18", a year out of the system's range)
        // would be stored as no date at all, over the one the record kept.
        const QString texto = Cells(c, r);
        if (rUTILisEMPTY(texto)) continue;
        auto lido = lidos[c].constFind(texto);
        if (lido == lidos[c].cend()) {
          bool ok = true;
          rTextoTRANSFORMADO(c, texto, ok, false);
          lido = lidos[c].insert(texto, ok ? texto : QString());
        }
        if (!lido->isEmpty()) continue;
        if (avisar(c, r, texto)) rMenSmallAVISO(rUTILavisoDATAdigitada(texto, rOndeCELULA(c, r)));
        rSelecionar(c, r);
        return false;
      }
      if (tipo != QStringLiteral("N")) continue;
      const QString texto = Cells(c, r);
      if (texto.trimmed().isEmpty()) continue;
      auto lido = lidos[c].constFind(texto);
      if (lido == lidos[c].cend()) {
        if (!rNumeroACEITO(c, r, false)) {
          if (avisar(c, r, texto)) rNumeroACEITO(c, r, true);
          rSelecionar(c, r);
          return false;
        }
        bool ok = true;
        lido = lidos[c].insert(texto, rTextoTRANSFORMADO(c, texto, ok));
      }
      if (*lido != texto) setCells(c, r, *lido);
    }
  }
  NumeroRECUSADOavisado.clear();
  return true;
}

bool TSG::rDigitadosPARAsalvar() {
  rConfirmarCELULA();
  NumeroRECUSADOavisado.clear();
  return rNumerosDIGITADOs();
}

QString TSG::rTextoMEMO(qint32 nlCol) const {
  const QString mostrado = rTextoMEMOmostrado(nlCol);
  const auto lido = MemosLIDOs.constFind(nlCol);
  if (lido == MemosLIDOs.cend()) return mostrado;
  // Left as loaded: the text stored, whole. Changed: the lines the grid could not show
  // follow those it shows.
  if (mostrado == lido->Mostrado) return lido->Texto;
  if (lido->Alem.isEmpty()) return mostrado;
  // The blank line the grid shows after its last filled row stands before them.
  return (linhasMEMO(*this, nlCol, true) + lido->Alem).join(SeparadorMEMO);
}

QString TSG::rTextoMEMOmostrado(qint32 nlCol) const {
  // The empty lines at the end are not stored.
  return linhasMEMO(*this, nlCol, false).join(SeparadorMEMO);
}

qint32 TSG::rLimiteTEXTO(qint32 nlCol) const {
  if (rTipo(nlCol) != QStringLiteral("C")) return 0;
  const qint32 tamanho = std::max(AInfoField.value(nlCol).Tamanho, 0);
  if (Not_SAVE || rTabelaGRAVADA().trimmed().isEmpty()) return tamanho;
  const qint32 coluna = rLimiteTEXTOcoluna(rTabelaGRAVADA(), AInfoField.value(nlCol).Campo);
  return coluna > 0 && (tamanho == 0 || coluna < tamanho) ? coluna : tamanho;
}

qint32 TSG::rDecimaisCELULA(qint32 nlCol) const {
  const qint32 definidos = std::max(AInfoField.value(nlCol).Decimais, 0);
  if (rTipo(nlCol) != QStringLiteral("N") || rTabelaGRAVADA().trimmed().isEmpty()) return definidos;
  return std::max(definidos, rDecimaisCOLUNA(rTabelaGRAVADA(), AInfoField.value(nlCol).Campo));
}
