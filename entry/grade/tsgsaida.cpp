// Clearing the string grid, writing a cell by its column's type, and the processing
// when the grid is left: sorting, default values, compaction and normalisation of the
// filled rows, the required-field check while a record is being saved.
#include "core/texto/arrays.h"
#include "core/texto/convert.h"
#include "core/texto/lists.h"
#include "core/numeros/numerodigitado.h"
#include "core/numeros/numeros.h"
#include "core/estado/state.h"
#include "core/texto/textcase.h"
#include "entry/grade/tsg.h"
#include "entry/grade/tsgmodelo.h"
#include "platform/presenter.h"
#include "ui/controles/registrocontroles.h"

#include <QHash>
#include <QMessageBox>
#include <QScrollBar>
#include <QScopedValueRollback>

#include <utility>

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
    if (rUTILigual(v, QStringLiteral("DATE"))) v = rUTILdataTEXTOformato(10, DataSYS);
  return !Campo.isEmpty() && !Valores.isEmpty();
}

// Whether the text is the date that stands for "no date" (01/01/1930, in either form).
bool rDataVAZIA(const QString& Texto) {
  const QString digitos = rUTILsoNUMEROs(Texto);
  return digitos == QStringLiteral("010130") || digitos == QStringLiteral("01011930");
}

// A mask shows as many decimals as it has places after its comma: a value rounded to
// more (its column keeps more than the grid's definition) widens it to them, so that
// nothing the column holds is cut on the way into the cell.
QString mascaraDOvalor(const QString& Mascara, double Valor) {
  const qsizetype virgula = Mascara.indexOf(QLatin1Char(','));
  const qsizetype fim = Mascara.indexOf(QLatin1Char(';'));
  if (virgula < 0 || fim < virgula) return Mascara;
  const QString texto = rUTILtextoREAL(Valor);
  const qsizetype p = texto.indexOf(QLatin1Char(','));
  const qsizetype presentes = p < 0 ? 0 : texto.size() - p - 1;
  const qsizetype casas = fim - virgula - 1;
  if (presentes <= casas) return Mascara;
  return Mascara.left(fim) + QString(presentes - casas, QLatin1Char('0')) + Mascara.mid(fim);
}

}  // namespace

QString TSG::rDataCOMPLETA(const QString& Texto) {
  // Only the digits a part holds: blanks are no zeros, so that the empty date ("  /  /  ",
  // what an empty date cell shows) stays the empty date.
  const auto digitos = [](const QString& t) {
    QString d;
    for (const QChar c : t)
      if (c >= u'0' && c <= u'9') d += c;
    return d;
  };
  const QStringList partes = Texto.split(QLatin1Char('/'));
  QString dia, mes, ano;
  if (partes.size() == 3) {
    dia = digitos(partes[0]);
    mes = digitos(partes[1]);
    ano = digitos(partes[2]);
  } else {
    const QString d = digitos(Texto);
    if (d.size() == 6 || d.size() == 8) {
      dia = d.left(2);
      mes = d.mid(2, 2);
      ano = d.mid(4);
    }
  }
  if (dia.isEmpty() || mes.isEmpty() || ano.isEmpty() || dia.size() > 2 || mes.size() > 2 || ano.size() > 4 ||
      ano.size() == 3)
    return rUTILmascaraDATA(Texto);
  // "dd/mm/yy" read by the system's own reader gives the century of a short year.
  if (ano.size() <= 2) {
    TDateTime data = 0;
    const QString curta =
        dia.rightJustified(2, u'0') + u'/' + mes.rightJustified(2, u'0') + u'/' + ano.rightJustified(2, u'0');
    if (!rUTILdataESTRITA(curta, data)) return curta;
    return rUTILdataTEXTOformato(10, data);
  }
  return dia.rightJustified(2, u'0') + u'/' + mes.rightJustified(2, u'0') + u'/' + ano;
}

TDateTime TSG::rDataDAcelula(const QString& Texto) {
  TDateTime data = 0;
  if (!rUTILdataESTRITA(Texto.trimmed(), data)) return 0;
  return data;
}

bool TSG::rTransformCELLs(qint32 nlCol, qint32 nlRow, const QString& Contem) {
  bool ok = true;
  setCells(nlCol, nlRow, rTextoTRANSFORMADO(nlCol, Contem, ok));
  return ok;
}

void TSG::rTransformCELLs(qint32 nlCol, qint32 nlRow, const QString& Contem, TextosMOSTRADOs& Textos) {
  if (Textos.size() <= nlCol) Textos.resize(nlCol + 1);
  QHash<QString, QString>& coluna = Textos[nlCol];
  auto t = coluna.constFind(Contem);
  if (t == coluna.cend()) {
    bool ok = true;
    t = coluna.insert(Contem, rTextoTRANSFORMADO(nlCol, Contem, ok));
  }
  setCells(nlCol, nlRow, *t);
}

QString TSG::rTextoTRANSFORMADO(qint32 nlCol, const QString& Contem, bool& ok, bool Avisar) const {
  const QString tipo = rTipo(nlCol);
  const QString mascara = rMascara(nlCol);
  QString texto = Contem;
  ok = true;
  if (tipo == QStringLiteral("N")) {
    // Read as every number entry reads it, rounded at the column's decimals; a text that
    // is no number stays as it is, to be refused.
    double valor = 0;
    QString motivo;
    if (rUTILlerNUMEROdigitado(Contem, valor, motivo)) {
      valor = rUTILnumeroNASdecimais(valor, rDecimaisCELULA(nlCol));
      texto = rUTILformatNUMERO(rUTILtextoREAL(valor), mascaraDOvalor(mascara, valor), !EmptyIsZERO, true);
    } else {
      ok = false;
    }
  } else if (tipo == QStringLiteral("C")) {
    texto = rUTILmascaraMELHOR(Contem, mascara);
  } else if (tipo == QStringLiteral("D")) {
    // The date that stands for "no date" is shown as the empty date; its short form is
    // recognised before a century is chosen for it.
    const QString digitos = rUTILsoNUMEROs(Contem);
    texto = digitos == QStringLiteral("010130") || digitos == QStringLiteral("01011930") ? QStringLiteral("  /  /  ")
                                                                                         : rDataCOMPLETA(Contem);
    if (AutoDATA && rUTILisEMPTY(texto)) texto = rUTILdataTEXTOformato(10, DataSYS);
    ok = Avisar ? rUTILvalidarDATA(texto) : rUTILdataVALIDA(texto);
    if (ok && texto == QStringLiteral("01/01/1930")) texto = QStringLiteral("  /  /  ");
  }
  return texto;
}

bool TSG::rLinhaPREENCHIDA(qint32 nlRow) const {
  for (qint32 c = ColINI; c <= ColFIM; ++c)
    if (rCelulaPREENCHIDA(c, nlRow)) return true;
  return false;
}

bool TSG::rCelulaPREENCHIDA(qint32 nlCol, qint32 nlRow) const {
  const QString celula = Cells(nlCol, nlRow);
  if (rUTILnotEMPTY(celula)) return true;
  // A text cell holds what was typed: a sign ("%", "?", "*") is a value too; only
  // blanks, zeros and the marks of an empty mask are none.
  const QString tipo = rTipo(nlCol);
  if (tipo == QLatin1String("C") || tipo == QLatin1String("M"))
    for (QChar ch : celula)
      if (!QStringView(u" 0/.,:").contains(ch) && !ch.isSpace()) return true;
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
  CelulaDIGITADA = QPersistentModelIndex();
  BuscasNAOlidas.clear();
  CamposCARREGADOs.clear();
  ValoresCARREGADOs.clear();
  UniversalCARREGADO.clear();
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
  // The records the rows carry, and what the load read of a memo column, go with them.
  RegistrosREPETIR.resize(linhas);
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    RegistrosREPETIR[r - RowINI] = rRegistroLINHA(r);
    rSetRegistroLINHA(r, QString());
  }
  MemosREPETIR = std::exchange(MemosLIDOs, {});
  // The rows past the grid were the cleared record's, not a repeat's.
  TotaisOCULTOs.clear();
  TextosOCULTOs.clear();
  // 2. The totals.
  rLimparTOTAIS();
  // 3. The data cells.
  {
    const TSGmodelo::Lote lote(modelo);
    for (qint32 r = RowINI; r <= RowFIM; ++r)
      for (qint32 c = ColINI; c <= ColFIM; ++c)
        setCells(c, r,
                 EmptyIsZERO && rTipo(c) == QStringLiteral("N")
                     ? rUTILformatNUMERO(QStringLiteral("0"), rMascara(c), false, true)
                     : QString());
  }
  // 4. Default values by position (a new record's only).
  if (!ClearDAcarga && ClearVALUE.join(QString()).size() > 1) {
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
  if (!ClearDAcarga) rValoresPORcampo(ClearVALUEporCAMPO, false);
  // 6. The AutoSAVE copy (a new list's draft: a stored record's rows are its own).
  if (!ClearDAcarga) rLerAutoSAVE();
  // 7.
  const ATIPOprocedureMETHOD hooks = AExecCLEAR;
  for (const TIPOprocedureMETHOD& h : hooks)
    if (h) h();
  if (ExitCLEAR) ExitCLEAR();
  rTITULOrowTOTAL();
  // A new record's grid shows its first columns again, its cursor on its first cell:
  // typing after a save lands where the user sees it, not in the cell the last record was
  // left in (a clear is no move of the user's: the select-cell steps do not run).
  if (!ClearDAcarga) {
    if (RowINI <= RowFIM && ColINI <= ColFIM) {
      const QScopedValueRollback semEVENTOS(EventosLIGADOS, false);
      rSelecionar(ColINI, RowINI);
    }
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
  }
}

void TSG::rClearCARGA() {
  const QScopedValueRollback carga(ClearDAcarga, true);
  rClear();
}

void TSG::rRepetir() {
  for (qint32 r = RowINI; r <= RowFIM && r - RowINI < AARepetirVALUE.size(); ++r) {
    const ArrayString& l = AARepetirVALUE[r - RowINI];
    for (qint32 c = ColINI; c <= ColFIM && c - ColINI < l.size(); ++c) setCells(c, r, l[c - ColINI]);
    rSetRegistroLINHA(r, RegistrosREPETIR.value(r - RowINI));
  }
  MemosLIDOs = MemosREPETIR;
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
    // A typed number that is no number, or a date cell that holds no date, stops the exit
    // before anything is compacted: the rows stay as typed, the cell selected.
    if (!rNumerosDIGITADOs()) {
      // Told in the words of the cell, now or when it was typed: the form's check names
      // the grid no second time.
      ExitOKsys = false;
      rUTILsaidaAVISADA();
      InEXIT = false;
      return;
    }
    // 3-4. The filled rows, in order; in memo mode one empty line after a filled one
    // stays as the blank line between two lines.
    Conteudo.clear();
    // A column's texts repeat down its rows (a group, a quantity, a price): each
    // distinct text of a column is read and shown once per exit.
    QVector<QHash<QString, BasicTIPOs>> lidos(std::max(ColFIM + 1, 0));
    TextosMOSTRADOs mostrados;
    bool anteriorPREENCHIDA = true;
    bool vazioGUARDADO = false;
    // The records the rows kept carry go up with them.
    ArrayString registros;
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
        const QString celula = Cells(c, r);
        auto lido = lidos[c].constFind(celula);
        if (lido == lidos[c].cend()) {
          BasicTIPOs v;
          const InfoField& f = AInfoField[c];
          const QString tipo = rTipo(c);
          rUTILbasicTIPOs(tipo, f.Tamanho, f.Decimais, celula, v);
          // A date keeps its four-digit year on its way back into the cell; "no date" in
          // its short form is never read as 2030.
          if (tipo == QStringLiteral("D") && rDataVAZIA(celula)) {
            const TDateTime data = rDataDAcelula(QStringLiteral("01/01/1930"));
            v.AsString = v.AsStrMask = v.AsNumOrZero = QStringLiteral("01/01/1930");
            v.AsDate = data;
          } else if (tipo == QStringLiteral("D")) {
            const TDateTime data = rDataDAcelula(rDataCOMPLETA(celula));
            if (data != 0) {
              v.AsString = v.AsStrMask = v.AsNumOrZero = rUTILdataTEXTOformato(10, data);
              v.AsDate = data;
            }
          }
          lido = lidos[c].insert(celula, v);
        }
        const BasicTIPOs& v = *lido;
        linha << v;
        if (c >= ColINI) {
          linhaBT << v;
          textos << v.AsString;
        }
      }
      Conteudo << linha;
      ContemBT << linhaBT;
      Contem << textos;
      registros << rRegistroLINHA(r);
    }
    {
      const TSGmodelo::Lote lote(modelo);
      for (qint32 r = RowINI + qint32(Contem.size()); r <= RowFIM; ++r) rClearROW(r);
      for (qsizetype i = 0; i < Contem.size(); ++i) {
        for (qint32 c = ColINI; c <= ColFIM; ++c)
          rTransformCELLs(c, RowINI + qint32(i), Contem[i].value(c - ColINI), mostrados);
        rSetRegistroLINHA(RowINI + qint32(i), registros[i]);
      }
    }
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
          rUTILsaidaAVISADA();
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
