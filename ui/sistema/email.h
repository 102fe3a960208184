#pragma once
// E-mail handed to the desktop's mail client (xdg-email): the client's composer opens
// with the recipients, subject, body and attachments filled in, and the user sends it
// from there.
#include "core/types.h"

#include <functional>

// The program that hands a message to the desktop's mail client.
inline const QString ProgramaEMAILsys = QStringLiteral("xdg-email");

// Hands the message over; true when the mail client took it (the program ended with
// code 0). Without any recipient the small box says "NÃO  HÁ  EMAIL  DESTINO" and
// nothing is started. Recipients are taken in order up to the first one that is
// empty once cleaned (lower case, trailing characters other than letters, digits,
// blanks and "()+-=_" removed, trimmed); attachments up to the first empty path. The
// body lines each end in CR LF; SemCORPO sends no body. When the mail client cannot
// be started, a box titled "Error" says "Erro tentando mandar E-Mail..." and the
// result is false; any other failure gives false without a message (the client shows
// its own). The program's windows are disabled while the client takes the message.
// With EnviarDIRETO the message goes out unseen through the direct send when one is
// installed and a sender account is set; otherwise the composer opens as well.
bool rUTILenviarEMAIL(const ArrayString& Linhas, const QString& Assunto, const ArrayString& Destinos,
                      const ArrayString& Anexos, bool SemCORPO, bool EnviarDIRETO);

// The recipients as they are handed over: each cleaned as above, up to the first one
// that is empty once cleaned.
ArrayString rUTILdestinosEMAIL(const ArrayString& Destinos);

// The direct send: answers -1 when no sender account is set (the mail client takes the
// message), 1 when the message went out, 0 when it did not. Destinos and Anexos come
// cleaned and cut as above.
using TEnvioDIRETOemail = std::function<int(const ArrayString& Linhas, const QString& Assunto,
                                            const ArrayString& Destinos, const ArrayString& Anexos, bool SemCORPO)>;
// Installs the direct send (an empty one removes it).
void rUTILdefinirENVIOdireto(TEnvioDIRETOemail Envio);
