// A grid cell whose number or code names a record of a register (the columns of
// app/referencias.h): looked up when Enter is pressed in it and at every save, and
// refused in words when the register does not hold it or it is a negative number. A
// value the row's stored record already keeps is kept.
#include "app/referencias.h"
#include "core/estado/state.h"
#include "core/mensagens/caixas.h"
#include "core/numeros/numerodigitado.h"
#include "data/conexoes.h"
#include "entry/grade/tsg.h"

bool TSG::rReferenciaACEITA(qint32 nlCol, qint32 nlRow, bool Avisar) {
  if (nlCol < ColINI || nlCol >= AInfoField.size() || nlRow < RowINI || nlRow > RowFIM) return true;
  const QString tabela = rTabelaGRAVADA();
  const ReferenciaREGISTRO* r =
      tabela.trimmed().isEmpty() ? nullptr : rReferenciaDAcoluna(tabela, AInfoField[nlCol].Campo);
  if (!r) return true;
  const QString texto = Cells(nlCol, nlRow);
  const ValorREFERIDO como = rConferirREFERENCIA(*r, texto);
  if (como == ValorREFERIDO::Aceito) return true;
  if (como == ValorREFERIDO::NaoLIDO) {
    // At Enter the grid's own look-up of the row by this column reads it and tells.
    if (!SalvandoSYS && rColunaDAchaveBUSCA(nlCol)) return true;
    if (Avisar) rAvisarSEMresposta();
    rSelecionar(nlCol, nlRow);
    return false;
  }
  // The row loaded from a stored record that keeps the same value keeps it; a row naming
  // the record the form itself saves is the form's rules' to judge.
  const QString registro = rRegistroLINHA(nlRow).trimmed();
  if (!registro.isEmpty() && rValorJAguardado(*r, texto, {QStringLiteral("NUMREGISTRO")}, ArrayString{registro}))
    return true;
  if (NumRIC >= 0 && NumRIC < RICsys.size() && rValorDOproprioREGISTRO(RICsys[NumRIC].Formulario, *r, texto))
    return true;
  if (Avisar) rMenSmallAVISO(rUTILavisoNUMEROdigitado(texto, rOndeCELULA(nlCol, nlRow), rMotivoREFERENCIA(*r, como)));
  rSelecionar(nlCol, nlRow);
  return false;
}

bool TSG::rReferenciasCONFERIDAs() {
  const QString tabela = rTabelaGRAVADA();
  if (Not_SAVE || IsMEMO || tabela.trimmed().isEmpty()) return true;
  QList<qint32> colunas;
  for (qint32 c = ColINI; c <= ColFIM && c < AInfoField.size(); ++c)
    if (rReferenciaDAcoluna(tabela, AInfoField[c].Campo)) colunas << c;
  if (colunas.isEmpty()) return true;
  for (qint32 r = RowINI; r <= RowFIM; ++r) {
    if (!rLinhaPREENCHIDA(r)) continue;
    for (qint32 c : std::as_const(colunas))
      if (!rReferenciaACEITA(c, r, true)) return false;
  }
  return true;
}
