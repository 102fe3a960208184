#pragma once
// Datasets that stay open between calls (queries, tables, reduced queries) and how the
// end of the program closes them: the data layer registers every dataset component
// with the routine that closes it, and the routines below walk what is registered.
#include <QObject>

#include <functional>

// Registers a dataset component with the routine that closes it (an earlier routine
// of the same component is replaced). The entry goes when the component is destroyed.
void rUTILregistrarDATASETcomponente(QObject* Componente, std::function<void()> Fechar);
// Takes the component out of the registry.
void rUTILretirarDATASETcomponente(QObject* Componente);
// Whether the component is a registered dataset.
bool rUTILdatasetREGISTRADO(const QObject* Componente);

// Closes the component when it is a registered dataset (a failure while closing is
// ignored), then does the same for every component it owns, recursively.
void rUTILfecharDATASETs(QObject* Componente);
// rUTILfecharDATASETs on every component the application owns (its child objects and
// its top-level windows), then closes every registered dataset not reached that way.
void rUTILfecharTODOSdatasets();
