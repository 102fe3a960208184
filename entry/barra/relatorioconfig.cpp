#include "entry/barra/relatorioconfig.h"

namespace {
std::shared_ptr<IRelatorioCONFIG>& servico() {
  static std::shared_ptr<IRelatorioCONFIG> s;
  return s;
}
}  // namespace

void rDefinirRELATORIOconfig(std::shared_ptr<IRelatorioCONFIG> Servico) { servico() = std::move(Servico); }

IRelatorioCONFIG* rRelatorioCONFIGsys() { return servico().get(); }
