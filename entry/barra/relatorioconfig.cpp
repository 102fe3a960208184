/*
 * Keeps the report set-up service in the shared entry state, which owns it; callers get a plain
 * pointer.
 */
#include "entry/barra/relatorioconfig.h"

#include "entry/estado.h"

namespace {
std::shared_ptr<IRelatorioCONFIG>& servico() { return EntradaESTADO.RelatorioCONFIG; }
}  // namespace

void rDefinirRELATORIOconfig(std::shared_ptr<IRelatorioCONFIG> Servico) { servico() = std::move(Servico); }

IRelatorioCONFIG* rRelatorioCONFIGsys() { return servico().get(); }
