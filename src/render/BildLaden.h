#pragma once
// The image loader: brings the picture file of an image element into an instance of the imaging
// control with the element's corrections and effects, and draws a loaded control into a rectangle
// of a drawing surface. Original field names of the element: Farbintensität, Schärfe.
//
// Units: rectangles on a surface in twips of that surface; frames in tenths of a millimetre.

#include "model/ClassBild.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class Lead;
class Zeichenflaeche;

// Loads `Bild.File` into `Steuerung` and applies, in this order: rotation (counter-clockwise,
// above 0 only), brightness, contrast, saturation, hue, sharpness, noise (above 0), mosaic (above
// 0), shear (sideways for a positive angle, up or down for a negative one), inversion, grey levels.
// - On screen, in picture exports and previews (Druckmodus 0) every call loads anew.
// - In a print pass the call loads nothing when this control already shows this file with these
//   eleven corrections: card after card of a sheet costs nothing, and two frames that show one
//   file with different corrections each get their own.
// - A missing file or an empty name leaves the control as it is, silently.
// - A file that cannot be read leaves the control without a picture and reports the error text
//   (see Bildfehlersammlung); the call returns normally.
// G.LetzteBilddatei gets `Bild.File` after every call that did not fail.
void BildLaden(ClassBild& Bild, Lead& Steuerung);

// The path the loader reads for a stored picture name: the name itself when that file exists;
// else, for a name written on Windows (with "\" or a drive letter), the file of that name in the
// program folder when it exists there; else "". Whoever tests a picture for existence before
// drawing it asks here, so that it draws exactly what the loader finds.
QString BilddateiFinden(const QString& Datei);
bool BilddateiVorhanden(const QString& Datei);

// What a control that shows `Bild` has loaded: the file and the eleven corrections.
QByteArray Ladevermerk(const ClassBild& Bild);

// Where the loader's error texts go. While a collection lives (a drawing pass keeps one for its
// length, so that no window opens in the middle of drawing), texts are gathered, each once;
// without one each text is shown at once in a message box with the program's title.
// Collections nest: an inner one hands its texts to the outer one when it ends.
class Bildfehlersammlung {
public:
    Bildfehlersammlung();
    ~Bildfehlersammlung(); // Melden()
    Bildfehlersammlung(const Bildfehlersammlung&) = delete;
    Bildfehlersammlung& operator=(const Bildfehlersammlung&) = delete;

    const QStringList& Texte() const { return m_texte; }
    void Aufnehmen(const QString& text);
    // Shows the gathered texts in one message box (or hands them to the outer collection) and
    // empties the list. Nothing to show shows nothing.
    void Melden();

private:
    QStringList m_texte;
    Bildfehlersammlung* m_aussen;
};

// A damaged picture is reported once, not on every redraw: the same error of the same unchanged
// file stays quiet (a message box that closes activates the window again, which redraws). A new
// choice of the file by the user may call this to be told again.
void BildfehlerVergessen();

// The main window's hidden instance of the imaging control, shared by the page renderer and the
// card background preview.
Lead& LeadHauptfenster();

// Draws the control's picture, all corrections applied, stretched into the rectangle (twips of
// the surface; the window origin applies). The picture is reduced to the rectangle's device size
// before the expensive effects. No picture, or a rectangle without area, draws nothing.
void LeadZeichnen(Zeichenflaeche& Ziel, const Lead& Steuerung, double Links, double Oben, double Breite,
                  double Hoehe);

// A frame rectangle in tenths of a millimetre.
struct Bildrechteck {
    double X = 0;
    double Y = 0;
    double Breite = 0;
    double Hoehe = 0;
    bool operator==(const Bildrechteck&) const = default;
};

// The largest box of the picture's proportions inside the frame, centred in the direction that
// shrank (single precision as the original computed it). A picture without size or a frame without
// area comes back unchanged: nothing divides by zero.
Bildrechteck BildEinpassen(const Bildrechteck& Rahmen, int Bildbreite, int Bildhoehe);
