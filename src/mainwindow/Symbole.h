#pragma once
// The button pictures of the main window, drawn at run time (24 x 24 pixels, scalable).

#include <QIcon>
#include <QString>

// Names: the toolbar keys ("Neu", "Oeffnen", "Speichern", "Vorschau", "Drucken", "Hilfe",
// "Einfuegen", "fett", "italic", ...), the image list of the property button ("Text", "Bilder",
// "Linie", "Brief"), the panel switchers ("Daten", "Layout", "Vorlage", "Design", "Typ", "Termin",
// "Feiertag"), "Zoom" and the text layouts "Layout1" to "Layout5". An unknown name gives a blank.
QIcon Symbol(const QString& name);
