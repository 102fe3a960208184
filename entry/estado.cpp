/*
 * Defines the entry controls' shared record and the names that alias its members, and registers
 * liberar to tear it down.
 */
#include "entry/estado.h"

#include "core/estado/estados.h"

EstadoENTRADA EntradaESTADO;

TfrmCalendario*& frmCalendario = EntradaESTADO.frmCalendario;
QPointer<TfrmMensagemREDE>& frmMensagemREDE = EntradaESTADO.frmMensagemREDE;
QList<RegCheckBoxMenu>& CheckBoxMENUsys = EntradaESTADO.CheckBoxMENUsys;

namespace {
void liberar() {
  delete EntradaESTADO.frmCalendario;
  delete EntradaESTADO.frmMensagemREDE.data();
  delete EntradaESTADO.frmDBgridBOTAO.data();
  delete EntradaESTADO.frmSTRINGgridBOTAO.data();
  delete EntradaESTADO.frmBOTAO.data();
  // Also nulls the calendar's plain pointer, so garantir builds a new window next time.
  EntradaESTADO = EstadoENTRADA{};
}
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO(liberar);
}  // namespace
