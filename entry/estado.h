#pragma once
// The entry controls' own state, one record with its defaults, on the main thread only;
// rUTILliberarESTADO deletes the shared windows this library made and returns the
// record to its defaults. The code reaches each member by the name its subject's header
// declares (CheckBoxMENUsys, frmCalendario ...) or through the routine that gives it.
#include "entry/barra/relatorioconfig.h"
#include "entry/barra/relatoriogrid.h"
#include "entry/barra/tfrmgridbotao.h"
#include "entry/combos/checkboxmenu.h"
#include "entry/datas/tfrmcalendario.h"
#include "entry/rede/mensagemrede.h"
#include "entry/tbotao.h"

#include <QPointer>

#include <memory>

struct EstadoENTRADA {
  // The shared windows, made on first use with no owner.
  TfrmCalendario* frmCalendario = nullptr;     // the calendar of the date entries
  QPointer<TfrmMensagemREDE> frmMensagemREDE;  // the messages between workstations
  QPointer<TfrmDBgridBOTAO> frmDBgridBOTAO;    // the grid-button pop-ups
  QPointer<TfrmSTRINGgridBOTAO> frmSTRINGgridBOTAO;
  QPointer<TfrmBOTAO> frmBOTAO;            // the picture buttons' shared pop-up
  QList<RegCheckBoxMenu> CheckBoxMENUsys;  // the tick lists' pop-ups by item
  // What the main program installs: the search grids' report object and its set-up.
  FabricaRELATORIOgrid FabricaRELATORIO;
  std::shared_ptr<IRelatorioCONFIG> RelatorioCONFIG;
};
extern EstadoENTRADA EntradaESTADO;
