/*
 * Turns the exception being handled into text and logs it as one warning.
 */
#include "core/sistema/falhas.h"

#include <exception>

Q_LOGGING_CATEGORY(lcNucleo, "kovamar.nucleo")

QString rUTILtextoEXCECAO() {
  const std::exception_ptr atual = std::current_exception();
  if (!atual) return {};
  try {
    // Rethrowing is the way to learn the type of a stored exception.
    std::rethrow_exception(atual);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("exceção sem texto");
  }
}

void rUTILlogFALHA(CategoriaLOG Categoria, const QString& OqueFALHOU) {
  const QLoggingCategory& c = Categoria();
  // Leaves early so no text is built for a silenced category.
  if (!c.isWarningEnabled()) return;
  QMessageLogger(nullptr, 0, nullptr, c.categoryName()).warning().noquote()
      << OqueFALHOU + QStringLiteral(" falhou:") << rUTILtextoEXCECAO();
}
