#pragma once
// The list-report set-up of the search grids. The grid hands over what it shows (the
// SQL texts, the parameter values in force, one field-definition text per column, the
// title) and the reports subsystem lets the user shape and run the report. The grids
// do not know the report library: the program installs the service at start-up; without
// one, print and preview say that no report is available.
#include "core/types.h"

#include <memory>

// What one set-up call receives.
struct PedidoRELATORIO {
  ArrayString SQLs;        // the first is the grid's own selection
  ArrayString Parametros;  // the grid's current parameter values
  ArrayString Campos;      // field-definition texts, one per report column
  bool Preview = false;
  QString Titulo;
  ArrayString SemTOTAL;  // fields that get no total
  ArrayString Lista2{QString()};
  ArrayString Fontes{QString()};  // one empty item, or the SQL text each column comes from
};

// The set-up dialog as the grid drives it between calls.
struct DialogoRELATORIO {
  QString CaptionMaisCAMPOs;  // the caption of its "more fields" button
  bool MaisCAMPOs = false;    // the user asked for more fields (or tables)
  bool ListaCHECKall = true;
  ArrayString SQLrelato;  // emptied to force a fresh set-up
};

class IRelatorioCONFIG {
public:
  virtual ~IRelatorioCONFIG() = default;
  // Shows the set-up dialog for the request and runs the report the user asks for.
  virtual void rRelatorioCONFIG(const PedidoRELATORIO& Pedido) = 0;
  // The dialog's state; null before the first call made it.
  virtual DialogoRELATORIO* rDialogo() = 0;
};

// Installs the service (null removes it).
void rDefinirRELATORIOconfig(std::shared_ptr<IRelatorioCONFIG> Servico);
// The installed service; null when none is.
IRelatorioCONFIG* rRelatorioCONFIGsys();
