/*
 * Registers substitute families with Qt for font names that may not be installed, and builds fonts
 * by those names.
 */
#include "ui/impressao/fontes.h"

#include <QStringList>

void rUTILsubstituirFONTES() {
  // A static local is initialised once, even with several threads calling, so the lambda runs on
  // the first call.
  static const bool feito = [] {
    const QString liberation = QStringLiteral("Liberation Sans");
    const QString dejavu = QStringLiteral("DejaVu Sans");
    const struct {
      const char* nome;
      QStringList substitutos;
    } tabela[] = {
        {"Arial", QStringList() << liberation << dejavu},
        {"MS Sans Serif", QStringList() << liberation << dejavu},
        {"Verdana", QStringList() << dejavu << liberation},
        {"Small Fonts", QStringList() << dejavu << liberation},
        {"MS Serif", QStringList() << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif")},
    };
    for (const auto& t : tabela) QFont::insertSubstitutions(QString::fromLatin1(t.nome), t.substitutos);
    return true;
  }();
  (void)feito;
}

QFont rUTILfonte(const QString& nome, int tamanho) {
  rUTILsubstituirFONTES();
  QFont f(nome);
  // A size of 0 or less keeps Qt's default size.
  if (tamanho > 0) f.setPointSize(tamanho);
  return f;
}
