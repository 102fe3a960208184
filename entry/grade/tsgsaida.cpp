// Clearing the string grid, writing a cell by its column's type, and the processing
// when the grid is left: sorting, default values, compaction and normalisation of the
// filled rows, the required-field check while a record is being saved.
#include "core/texto/arrays.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/grade/tsg.h"
#include "platform/presenter.h"

#include <QMessageBox>

namespace {

// A line "FIELD=value;value..." split into the field and its values, "DATE" being the
// working date.
bool linhaPORcampo(const QString& Linha, QString& Campo, ArrayString& Valores) {
  const qsizetype igual = Linha.indexOf(QLatin1Char('='));
  if (igual < 0) return false;
  Campo = Linha.left(igual).trimmed();
  Valores.clear();
  rUTILsplit(Valores, Linha.mid(igual + 1), QStringLiteral(";"));
  for (QString& v : Valores)
    if (rUTILigual(v, QStringLiteral("DATE"))) v = rUTILdataTEXTO(DataSYS);
  return !Campo.isEmpty() && !Valores.isEmpty();
}

}  // namespace

bool TSG::rTransformCELLs(qint32 nlCol, qint32 nlRow, const QString& Contem) {
  const QString tipo = rTipo(nlCol);
  const QString mascara = rMascara(nlCol);
  QString texto = Contem;
  bool ok = true;
  if (tipo == QStringLiteral("N")) {
    texto = rUTILformatNUMERO(Contem, mascara, !EmptyIsZERO, true);
  } else if (tipo == QStringLiteral("C")) {
    texto = rUTILmascaraMELHOR(Contem, mascara);
  } else if (tipo == QStringLiteral("D")) {
    texto = rUTILmascaraDATA(Contem);
    if (AutoDATA && rUTILisEMPTY(texto)) texto = rUTILdataTEXTO(DataSYS);
    ok = rUTILvalidarDATA(texto);
    // The date that stands for "no date" is shown as the empty date.
    if (ok && (texto == QStringLiteral("01/01/30") || texto == QStringLiteral("01/01/1930")))
      texto = QStringLiteral("  /  /  ");
  }
  setCells(nlCol, nlRow, texto);
  return ok;
}

bool TSG::rLinhaPREENCHIDA(qint32 nlRow) const {
  for (qint32 c = ColINI; c <= ColFIM; ++c)
    if (rUTILnotEMPTY(Cells(c, nlRow))) return true;
  return false;
}

void TSG::rValoresPORcampo(const QStringList& Linhas, bool SoPREENCHIDAS) {
  if (Linhas.join(QString()).size() <= 1) return;
  for (const QString& l : Linhas) {
    QString campo;
    ArrayString valores;
    if (!linhaPORcampo(l, campo, valores)) continue;
    const qint32 c = rNumCOLprimeira(campo);
    if (c < 0) continue;
    qsizetype k = 0;
    for (qint32 r = RowINI; r <= RowFIM; ++r) {
      if (SoPREENCHIDAS && !rLinhaPREENCHIDA(r)) continue;
      setCells(c, r, valores[k % valores.size()]);
      ++k;
    }
  }
}

void TSG::rClear() {
  if (!InINI) return;
  rFecharEDITOR();
  // 1. What the clear removes, kept for the repeat; the buffer always covers the rows.
  const qint32 definicoes = ColFIM - ColINI + 1;
  const qint32 linhas = std::max(RowFIM - RowINI + 1, 0);
  if (AARepetirVALUE.size() < linhas) AARepetirVALUE.resize(linhas);
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    ArrayString& l = AARepetirVALUE[r - RowINI];
    if (l.size() < definicoes) l.resize(definicoes);
    for (qint32 c = ColINI; c <= ColFIM; ++c) l[c - ColINI] = Cells(c, r);
  }
  // 2. The totals.
  rLimparTOTAIS();
  // 3. The data cells.
  for (qint32 r = RowINI; r <= RowFIM; ++r)
    for (qint32 c = ColINI; c <= ColFIM; ++c)
      setCells(c, r,
               EmptyIsZERO && rTipo(c) == QStringLiteral("N")
                   ? rUTILformatNUMERO(QStringLiteral("0"), rMascara(c), false, true)
                   : QString());
  // 4. Default values by position.
  if (ClearVALUE.join(QString()).size() > 1) {
    const QString texto = rUTILsoCHARsVALIDOs(ClearVALUE.join(QString()));
    ArrayString valores;
    rUTILsplit(valores, texto, QStringLiteral(";"));
    AArrayString linhasVALOR;
    for (qsizetype i = 0; i < valores.size(); i += std::max(definicoes, 1))
      linhasVALOR << valores.mid(i, std::max(definicoes, 1));
    for (qsizetype i = 0; i < linhasVALOR.size() && RowINI + i <= RowFIM; ++i)
      for (qsizetype j = 0; j < linhasVALOR[i].size() && ColINI + j <= ColFIM; ++j)
        setCells(ColINI + qint32(j), RowINI + qint32(i), linhasVALOR[i][j]);
  }
  // 5. Values cycled down a column.
  rValoresPORcampo(ClearVALUEporCAMPO, false);
  // 6. The AutoSAVE copy.
  rLerAutoSAVE();
  // 7.
  const ATIPOprocedureMETHOD hooks = AExecCLEAR;
  for (const TIPOprocedureMETHOD& h : hooks)
    if (h) h();
  if (ExitCLEAR) ExitCLEAR();
  rTITULOrowTOTAL();
}

void TSG::rRepetir() {
  for (qint32 r = RowINI; r <= RowFIM && r - RowINI < AARepetirVALUE.size(); ++r) {
    const ArrayString& l = AARepetirVALUE[r - RowINI];
    for (qint32 c = ColINI; c <= ColFIM && c - ColINI < l.size(); ++c) setCells(c, r, l[c - ColINI]);
  }
}

void TSG::rMostrarATENCAO(const QString& Texto) {
  platform::PromptRequest pedido;
  pedido.kind = QStringLiteral("aviso");
  pedido.caption = QStringLiteral("ATENÇÃO");
  pedido.text = Texto;
  pedido.buttons = {QStringLiteral("OK")};
  platform::presenter().present(pedido, [pedido] {
    QMessageBox caixa(QMessageBox::Warning, pedido.caption, pedido.text, QMessageBox::Ok);
    caixa.exec();
    return platform::PromptAnswer{0, {}, {}};
  });
}

void TSG::rExit() {
  AABasicTipos bt;
  AArrayString textos;
  rExit(bt, textos);
}

void TSG::rExit(AABasicTipos& ContemBT, AArrayString& Contem) {
  ContemBT.clear();
  Contem.clear();
  if (!InINI || InEXIT) return;
  InEXIT = true;
  rFecharEDITOR();
  // 1.
  if (!CAMPOsSORT.trimmed().isEmpty()) rSortON();
  try {
    // 2.
    rValoresPORcampo(EmptyVALUEporCAMPO, true);
    // 3-4. The filled rows, in order; in memo mode one empty line after a filled one
    // stays as the blank line between two lines.
    Conteudo.clear();
    bool anteriorPREENCHIDA = true;
    bool vazioGUARDADO = false;
    for (qint32 r = RowINI; r <= RowFIM; ++r) {
      const bool cheia = rLinhaPREENCHIDA(r);
      bool tomar = cheia;
      if (!cheia && IsMEMO && anteriorPREENCHIDA && !vazioGUARDADO) {
        tomar = true;
        vazioGUARDADO = true;
      }
      if (cheia) vazioGUARDADO = false;
      anteriorPREENCHIDA = cheia;
      if (!tomar) continue;
      ABasicTipos linha;
      ABasicTipos linhaBT;
      ArrayString textos;
      for (qint32 c = 0; c <= ColFIM; ++c) {
        BasicTIPOs v;
        const InfoField& f = AInfoField[c];
        rUTILbasicTIPOs(rTipo(c), f.Tamanho, f.Decimais, Cells(c, r), v);
        linha << v;
        if (c >= ColINI) {
          linhaBT << v;
          textos << v.AsString;
        }
      }
      Conteudo << linha;
      ContemBT << linhaBT;
      Contem << textos;
    }
    for (qint32 r = RowINI + qint32(Contem.size()); r <= RowFIM; ++r) rClearROW(r);
    for (qsizetype i = 0; i < Contem.size(); ++i)
      for (qint32 c = ColINI; c <= ColFIM; ++c) rTransformCELLs(c, RowINI + qint32(i), Contem[i].value(c - ColINI));
    // 5-7.
    if (NumRIC >= 0 && NumRIC < RICsys.size()) RICsys[NumRIC].AAConteudo = Conteudo;
    if (Not_EMPTY && Contem.isEmpty()) ExitOKsys = false;
    if (SalvandoSYS && !CamposNOTempty.trimmed().isEmpty()) {
      ArrayString obrigatorios;
      rUTILsplit(obrigatorios, CamposNOTempty, QStringLiteral(";"));
      for (qsizetype i = 0; i < Contem.size(); ++i) {
        const qint32 r = RowINI + qint32(i);
        if (!rLinhaPREENCHIDA(r)) continue;
        for (qint32 c = ColINI; c <= ColFIM; ++c) {
          if (!rUTILindexOFsemESPACO(COLUNAs[c].CAMPO, obrigatorios) || rUTILnotEMPTY(Cells(c, r))) continue;
          rMostrarATENCAO(QStringLiteral("O  CAMPO  ") + COLUNAs[c].CAMPO + QStringLiteral("  NA  LINHA  ") +
                          QString::number(i + 1) +
                          QStringLiteral(" ... NÃO  PODE  SER  VAZIO ... PREENCHA  OU  USE  O  BOTÃO( lixinho ) PARA  "
                                         "LIMPAR  A  LINHA  COMPLETAMENTE"));
          ExitOKsys = false;
        }
      }
    }
  } catch (...) {
    ExitOKsys = false;
  }
  // 9.
  rCamposTOTALIZAR();
  if (ExecExitOK) ExecExitOK();
  InEXIT = false;
}

void TSG::rCamposREPETIR() {
  AABasicTipos bt;
  AArrayString textos;
  rExit(bt, textos);
  const qint32 n = std::min(qint32(textos.size()), QuantidadeLINHAS);
  ArrayString campos;
  rUTILsplit(campos, CamposREPETIRconteudo, QStringLiteral(";"));
  for (const QString& campo : std::as_const(campos)) {
    const qint32 c = rNumCOLprimeira(campo);
    if (c < 0) continue;
    QString ultimo;
    for (qint32 r = RowINI; r < RowINI + n; ++r) {
      if (rUTILnotEMPTY(Cells(c, r)))
        ultimo = Cells(c, r);
      else if (!ultimo.isEmpty())
        setCells(c, r, ultimo);
    }
  }
}
