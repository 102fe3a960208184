#pragma once
// Small tools the report screens share: a report object with the screens' defaults,
// its page, and the font of the detailed reports.
#include "core/types.h"

#include <QStringList>

class QWidget;
class TRelatorio;
class TRelatorioBASE;
class TTs;

// A report object owned by the form: its columns and no-total list, A4 with margins
// top 10, left 10, right 10 and bottom 20 mm, spreadsheet style, logo shown, item count
// hidden, page and general totals shown, columns shrunk to the sheet.
TRelatorio* rNovoRELATORIO(QWidget* Dono, const QString& Nome, const QStringList& Campos, const QString& SemTOTAL,
                           bool Paisagem);
// The page of a report object or frame: orientation and margins in millimetres.
void rPaginaRELATORIO(TRelatorio& Relatorio, bool Paisagem, qint32 Topo, qint32 Esquerda, qint32 Direita, qint32 Baixo);
void rPaginaRELATORIO(TRelatorioBASE& Frame, bool Paisagem, qint32 Topo, qint32 Esquerda, qint32 Direita, qint32 Baixo);
// The font size of the report's frame.
void rFonteRELATORIO(TRelatorio& Relatorio, qint32 Tamanho);
// The detailed reports' font: at 8 points, a longest name, description and observation
// adding up to more than 90 characters give 7, more than 116 give 6; any other size
// stays.
qint32 rFonteDETALHADO(TTs& Ts, qint32 Tamanho);
