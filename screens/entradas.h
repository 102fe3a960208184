#pragma once
// The text entries of the start-up's forms keep the case typed: folders, names and
// passwords are written as they were entered.
#include <QPoint>
#include <QString>

#include <initializer_list>

class QWidget;
class TDigite;

// A text entry named and placed on the parent from its definition; Oculto shows its
// text as "*", Largura above 0 gives the frame's width in characters.
TDigite* rEntradaTELA(QWidget* Pai, const char* Nome, QPoint Onde, const QString& Definicao, bool Oculto = false,
                      int Largura = 0);

// The entries' edits keep the case typed.
void rEntradasCOMOdigitadas(std::initializer_list<TDigite*> Entradas);
