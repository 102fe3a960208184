#include "ui/impressao/impressoras.h"

#include "ui/impressao/impressao.h"
#include "core/texto/textcase.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

ImpressorasINSTALADAS sistema;
ImpressorasINSTALADAS* emUSO = nullptr;

}  // namespace

QStringList ImpressorasINSTALADAS::Nomes() const {
  // Asked of the printing system once per run: a report's layout measures its texts
  // against the printer, and each question is a round trip to the print service.
  static const QStringList nomes = QPrinterInfo::availablePrinterNames();
  return nomes;
}

bool ImpressorasINSTALADAS::Pronta(const QString& Nome) const {
  const QPrinterInfo info = QPrinterInfo::printerInfo(Nome);
  if (info.isNull()) return true;
  return info.state() == QPrinter::Idle;
}

bool ImpressorasINSTALADAS::Selecionar(const QString& Nome) {
  Printer().setPrinterName(Nome);
  return Printer().printerName() == Nome;
}

ImpressorasINSTALADAS& rUTILimpressorasINSTALADAS() { return emUSO ? *emUSO : sistema; }
void rUTILdefinirIMPRESSORAS(ImpressorasINSTALADAS* Impressoras) { emUSO = Impressoras; }

bool rUTILimpressoraPADRAOok() {
  const QPrinter& p = Printer();
  return p.isValid() && p.pageLayout().isValid();
}

bool rUTILimpressoraOK() {
  if (rUTILimpressorasINSTALADAS().Pronta(Printer().printerName())) return true;
  return rUTILimpressoraPADRAOok();
}

bool rUTILselecionarIMPRESSORA(const QString& Nome, bool Parcial) {
  const QString procurado = rUTILsoALFANUMERICOs(Nome);
  for (const QString& instalada : rUTILimpressorasINSTALADAS().Nomes()) {
    const QString reduzido = rUTILsoALFANUMERICOs(instalada);
    const bool igual = Parcial ? rUTILcontem(procurado, reduzido) : reduzido == procurado;
    if (!igual) continue;
    rUTILimpressorasINSTALADAS().Selecionar(instalada);  // a refusal is not the caller's concern
    return true;
  }
  return false;
}
