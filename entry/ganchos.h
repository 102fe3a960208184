#pragma once
// What the entry controls ask of the data module and the form registry, which live in
// the application layer. The start-up installs these hooks; an unset hook is skipped
// (and the skip logged under "kovamar.entrada"), never answered with a made-up value.
#include "core/types.h"

#include <QLoggingCategory>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcEntrada)

class TQs;

struct GanchosENTRADA {
  // Locates the row whose field holds the value in the table and gives the query that
  // now stands on it (the data module's main query); null when nothing matches.
  std::function<TQs*(const QString& Tabela, const QString& Campo, const QString& Conteudo)> LocalizarREGISTRO;
  // Takes the next automatic code of the field in the table and gives it as text.
  std::function<QString(const QString& Tabela, const QString& Campo)> AutoCODIGO;
  // Loads the record with those key pairs (field, value, field, value ...) into the
  // controls of the form through the form's tables-to-controls entry; false when the
  // form has no entry or the record is not found.
  std::function<bool(const QString& Formulario, const ArrayString& INFOLocate)> CarregarREGISTRO;
};

// The hooks in force (empty until the start-up fills them).
GanchosENTRADA& rGanchosENTRADA();
// Notes a call that was skipped because its hook is not installed.
void rGanchoAUSENTE(const char* Gancho);
