#pragma once
// Printing tools and text measuring: bitmaps on a printer canvas, millimetres in
// printer pixels, the paper of the current printer, clearing pictures, and the
// widths of fields and texts in pixels.
#include "core/types.h"

#include <QFont>
#include <QImage>

class QLabel;
class QPageSize;
class QPainter;
class QPaintDevice;
class QPrinter;

// The current printer: the system's default one, or a PDF printer when none is
// installed. Created on first use and kept until exit.
QPrinter& Printer();
// The fixed 96-dpi device on which texts are measured, printer or not.
QPaintDevice& rUTILdispositivoMEDIDA();

// Draws the whole bitmap stretched into the rectangle (x, y, Largura, Altura).
void rUTILimprimirBITMAP(QPainter* Canvas, qint32 X, qint32 Y, qint32 Largura, qint32 Altura, const QImage& BitMAP);

// Millimetres in pixels of the current printer, rounded and as an absolute value;
// with ComOFFSET the printer's unprintable left (top) edge is taken off.
qint32 rUTILmmLARGURA(bool ComOFFSET, double Milimetros);
qint32 rUTILmmLARGURAmargem(double Milimetros);
qint32 rUTILmmALTURA(bool ComOFFSET, double Milimetros);
qint32 rUTILmmALTURAmargem(double Milimetros);
// Left offset, top offset, right margin and bottom margin of the printable area,
// in printer pixels.
void rUTILmargensIMPRESSORA(ArrayInteger& Margens);
// Sets the paper of the current printer by its name ("A4 (210 x 297 mm)", ...);
// "Definido pelo usuário" takes the given width and height in millimetres.
void rUTILpapelIMPRESSORA(const QString& Nome, double LarguraMM, double AlturaMM);
// The name of the current printer's paper, or "Desconhecido".
void rUTILpapelATUAL(QString& Nome);
// The size of a paper named as rUTILpapelIMPRESSORA takes it; an invalid size for an
// unknown name and for "Definido pelo usuário", which has no size of its own.
QPageSize rUTILtamanhoPAPEL(const QString& Nome);
// At least one printer is installed.
bool rUTILtemIMPRESSORA();

// Makes the bitmap 1 × 1 pixel and white.
void rUTILlimparBITMAP(QImage& BitMAP);
// Makes the picture a control shows 1 × 1 pixel and white.
void rUTILlimparPICTURE(QLabel* Picture);
// The control whose font measures caption widths from now on.
void rUTILcanvasDoControle(QWidget* Controle);

// Estimated width in pixels of a field of N characters in the font.
qint32 rUTILlarguraFONT(const QFont& Fonte, qint32 N);
qint32 rUTILlarguraFONTtam(qint32 Tamanho, qint32 N);
// Width in pixels of N characters of text in the font: a pad of 7 pixels once
// (ComPADfixo) or per character.
qint32 rUTILlarguraTEXTOmodo(const QFont& Fonte, bool ComPADfixo, qint32 N);
qint32 rUTILlarguraTEXTO(const QFont& Fonte, qint32 N);
qint32 rUTILlarguraTEXTOtam(qint32 Tamanho, qint32 N);
// The text's height (Altura) or width in pixels, measured with the font.
qint32 rUTILpixelsTEXTO(bool Altura, const QFont& Fonte, const QString& Texto);
