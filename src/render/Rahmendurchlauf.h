#pragma once
// Steps 7 and 8 of a page pass: the card and label data fields into their text elements, then
// every visible frame in ascending z order by the drawer of its element type, with the frame
// outlines after every frame slot of every z level.

#include "model/ClassRahmen.h"

#include <QRectF>
#include <QSizeF>

class Zeichenflaeche;

// Text1(21 to 30) into the texts of text elements 21 to 30; a field with text makes its frame
// visible, an empty one hides nothing. Elements or frames the document lacks are passed over.
void DatenfelderUebernehmen();

// The frame pass on `Ziel`. For z level k = 1 to AnzahlRahmen, frame i = 1 to AnzahlRahmen: a
// visible frame of level k is drawn by its Objekttyp, then frame i's outline step runs. A frame
// or element index that names nothing in its list draws nothing and the pass goes on.
void RahmenZeichnen(Zeichenflaeche& Ziel);

// Whether an image frame's picture is fitted to its frame: the month picture of the month
// calendars, and data-bound pictures of cards and labels. The others are stretched over it.
bool BildEinpassenNoetig(const ClassRahmen& Rahmen);

// The largest box of the picture's proportions inside `rahmen` (x, y, width, height in tenths of a
// millimetre), centred in the direction that shrank; the ratios are single precision as the
// imaging control reported them. A picture without size or a frame without area keeps the frame.
QRectF BildEinpassen(const QRectF& rahmen, const QSizeF& bild);
