#pragma once
// Writes refused because a unique key already holds the value (an automatic code that
// another workstation stored meanwhile): noted with every failure, like the conflicts
// of data/conexoes.h.

// Whether the last failure noted (rAnotarFALHAsql) was such a refusal; cleared by
// rLimparCONFLITO.
bool rFalhouPORduplicidade();
// While set, a statement refused that way is not reported by the components: the
// caller tries again with another value.
extern bool& DuplicidadeSEMavisoSYS;
