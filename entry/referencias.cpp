// An entry whose number or code names a record of a register (the columns of
// app/referencias.h): the value is looked up when Enter is pressed, when the entry is
// left after typing and at every save, and refused in words when the register does not
// hold it or it is a negative number. A value the record already stores is kept.
#include "app/referencias.h"
#include "core/estado/state.h"
#include "core/texto/sqltext.h"
#include "core/texto/textcase.h"
#include "data/conexoes.h"
#include "entry/cabenobanco.h"
#include "entry/leituravalor.h"
#include "entry/tme.h"
#include "ui/controles/registrocontroles.h"

namespace {

// The record the form's edit bar shows that keeps its rows in the table: its universal
// key; empty for a new record.
QString universalDOregistro(const QString& Formulario, const QString& Tabela) {
  for (const regEPCA& e : std::as_const(EPCAsys))
    if (rUTILigual(e.Formulario, Formulario) && rUTILtabelaNAlista(e.TABELAsCADASTRO, Tabela))
      return e.IdentificadorUNIVERSAL.trimmed();
  return {};
}

}  // namespace

bool TME::rReferenciaACEITA() {
  if (NumRIC < 0 || NumRIC >= RICsys.size()) return true;
  const RegInfoControls s = RICsys[NumRIC];
  const QString texto = rTexto();
  if (rUTILisEMPTY(texto) || !rCampoDEreferencia(s.Campo)) return true;
  QStringList vistos;
  for (const QString& tabela : rTabelasDAentrada(s.Formulario, s.TabelaDESTINO, s.Campo)) {
    const ReferenciaREGISTRO* r = rReferenciaDAcoluna(tabela, s.Campo);
    // Written into several tables (an order's instalments take its client), looked up once.
    if (!r || vistos.contains(r->Registro + u'.' + r->Chave)) continue;
    vistos << r->Registro + u'.' + r->Chave;
    const ValorREFERIDO como = rConferirREFERENCIA(*r, texto);
    if (como == ValorREFERIDO::Aceito) continue;
    if (como == ValorREFERIDO::NaoLIDO) {
      // Not read is not "not registered": the user hears that the database did not answer.
      ExitOKsys = false;
      if (!LeituraVALOR::Ativa()) {
        rAvisarSEMresposta();
        rUTILsaidaAVISADA();
      }
      return false;
    }
    const QString universal = universalDOregistro(s.Formulario, r->Tabela);
    if (!universal.isEmpty() &&
        rValorJAguardado(*r, texto, {QStringLiteral("IdentificadorUNIVERSAL")}, ArrayString{universal}))
      continue;
    rRecusarVALOR(texto, rUTILavisoNUMEROdigitado(texto, rNomeDAentrada(), rMotivoREFERENCIA(*r, como)));
    return false;
  }
  return true;
}
