#pragma once
// Checking and choosing the printer before a report prints. The installed printers
// are read through one seam (the system's printers by default), which tests replace.
#include <QString>
#include <QStringList>

// The printers of the machine.
class ImpressorasINSTALADAS {
public:
  virtual ~ImpressorasINSTALADAS() = default;
  // The installed printers, in the system's order (the system's are read once a run).
  virtual QStringList Nomes() const;
  // Whether the printer of that name is ready; a printer whose state cannot be read
  // counts as ready.
  virtual bool Pronta(const QString& Nome) const;
  // Makes it the current printer (Printer()).
  virtual bool Selecionar(const QString& Nome);
};

// The seam in use, and its replacement (not owned; nullptr puts the system's back).
ImpressorasINSTALADAS& rUTILimpressorasINSTALADAS();
void rUTILdefinirIMPRESSORAS(ImpressorasINSTALADAS* Impressoras);

// True when the orientation of the current printer can be read (a usable printer).
bool rUTILimpressoraPADRAOok();
// True when the current printer is ready, or else when rUTILimpressoraPADRAOok says so.
bool rUTILimpressoraOK();
// Selects the first installed printer whose name, reduced to its letters and digits,
// equals Nome reduced the same way (letter case counts) or, with Parcial, contains it
// (letter case ignored). False when none matches.
bool rUTILselecionarIMPRESSORA(const QString& Nome, bool Parcial);
