#pragma once
// The text entries of the start-up's forms keep the case typed: folders, names and
// passwords are written as they were entered.
#include <initializer_list>

class TDigite;

// The entries' edits keep the case typed.
void rEntradasCOMOdigitadas(std::initializer_list<TDigite*> Entradas);
