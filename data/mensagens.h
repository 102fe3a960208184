#pragma once
// The failure message of a statement, and the two marker files that silence it while
// the program is being shut down ("FinalizaEXE.DEL", "ForcaMORvek.DEL" in DirSYS).
#include "core/sistema/falhas.h"

#include <QString>

// The start of every statement failure message.
inline const QString FalhaCOMANDOsys = QStringLiteral("NÃO  FOI  POSSIVEL  EXECUTAR  O  COMANDO ");

// Whether either shut-down marker file is in the program folder (letter case ignored).
bool rFinalizandoSISTEMA();
// FalhaCOMANDOsys + the statement, and " ... " + Detalhe when Detalhe is not empty.
// Bounded: quoted values beyond 200 characters, a statement beyond 3000 and a reason
// beyond 1000 are cut, each cut followed by "(+N caracteres)" left out.
QString rTextoFALHAcomando(const QString& SQL, const QString& Detalhe = QString());
// Shows rTextoFALHAcomando in the small OK box when Exibir is set and no shut-down
// marker file exists.
void rAvisarFALHAcomando(bool Exibir, const QString& SQL, const QString& Detalhe = QString());
// The failure of a statement that ran: when its connection was lost (rFalhouPORconexao)
// the statement, which may hold data, goes to the log only and the user hears that the
// database did not answer (rAvisarSEMresposta, once per outage); any other failure is
// rAvisarFALHAcomando.
void rAvisarFALHAexecucao(bool Exibir, const QString& SQL, const QString& Detalhe = QString());
// Inside a catch block: the command that raised goes on the category's log and into
// the same box, with the exception's text as the reason.
void rAvisarFALHAexcecao(CategoriaLOG Categoria, const QString& SQL);
