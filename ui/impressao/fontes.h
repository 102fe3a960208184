#pragma once
// The font names the system's screens and reports ask for, and the installed fonts
// that stand in for them.
#include <QFont>
#include <QString>

// Registers the stand-ins once ("Arial" and "MS Sans Serif" → Liberation Sans,
// "Verdana" and "Small Fonts" → DejaVu Sans); later calls do nothing.
void rUTILsubstituirFONTES();
// A font of that name and point size, with the stand-ins registered.
QFont rUTILfonte(const QString& nome, int tamanho);
