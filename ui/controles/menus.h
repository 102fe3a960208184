#pragma once
// The menus an installation enables and the tables they need. "V2MENU.MI" of the
// program folder lists the enabled menus (each caption followed by "\==\");
// "V2DB.MI" beside it lists the tables to create, derived from it through the fixed
// catalogue of tables per menu (TabelasPORmenuSYS). The caption path of a menu item
// is the key under which menu rights are kept.
#include "core/types.h"

class QWidget;

// Appends the catalogue rows (menu caption, its tables in order) to TabelasPORmenuSYS.
void rUTILcriarTABELASporMENU();
// The text of "V2DB.MI" for an enabled-menus text: "IOTABLESSYS\==\", then each table
// of each catalogue row whose caption + "\==\" occurs in it (case ignored), followed
// by "\==\"; all in upper case.
QString rUTILtextoV2DB(const QString& MenusHABILITADOs);
// Whether the table is used by an enabled menu: its name occurs in "V2DB.MI" (case
// ignored, so a name inside a longer one counts). While the catalogue has fewer than
// two rows it is built first and "V2DB.MI" rewritten (read-only) from "V2MENU.MI".
// Always false before the system runs (IniciouSYS), and then nothing is written.
bool rUTILtabelasPORmenu(const QString& Tabela);

// The captions from a top-level item of the menu (a menu bar or menu: its actions)
// down to the item whose object name is NomeITEM (case counts), joined without
// separator, every "&" removed; empty when no item below the top level has that name.
void rUTILcaminhoMENU(const QWidget* Menu, const QString& NomeITEM, QString& Caminho);
