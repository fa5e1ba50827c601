#pragma once
// The picture export of the page: one export pass of the renderer into a picture of the page or of
// one card (by edition, Exportgroesse) at Exportfaktor (the main window's picture export, and the
// picture it hands to the word processor).

#include <QImage>
#include <QString>

struct Exportbild {
    QImage Bild;    // null when refused
    QString Fehler; // why it was refused, as a message for the user
};

// Runs the export pass into a fresh picture (registered as G.Lead2 for the pass, white where
// nothing is drawn) and gives it back; refuses without a pass when Exportfaktor is 0 or less or the
// picture would have no size or be too large. The export pass marks the frame outlines on the
// canvas at the export scale, so a screen pass follows it.
Exportbild SeiteAlsBild();
// The same at the scale `faktor` in place of Exportfaktor (the word-processor export, which needs
// a print resolution whatever the picture export is set to).
Exportbild SeiteAlsBild(double faktor);

// SeiteAlsBild saved to `datei` in the format its suffix names when Qt writes it, else as BMP. The
// file is written beside and renamed, so a failure leaves no half-written file. A refusal or a
// write error is shown through Dienste::Meldung; true when the file was written.
bool SeiteExportieren(const QString& datei);
