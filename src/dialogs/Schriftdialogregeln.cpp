/*
 * Implements the text dialog's rules that need no window: small converters to a 16-bit integer, a
 * -1/0 flag and a 0/1/2 mode, the size and style lists, the corrections of typed values, the
 * shadow compass and the rotation rule. SchriftdialogNormalisieren reuses the typed-value
 * corrections by formatting each stored number as text, so a loaded element ends up exactly as if
 * its values had been typed into the boxes. DrehregelAnwenden is meant for OK, after the user's
 * edits.
 */
#include "dialogs/Schriftdialogregeln.h"

#include "dialogs/Kastenzahl.h"
#include "model/Zahlen.h"

#include <algorithm>

namespace {

int16_t Ganzzahl(double wert) {
    return AlsInteger(wert);
}

// Any nonzero value counts as set: 1 and -1 both become -1.
int16_t Flagge(int16_t wert) {
    return wert != 0 ? -1 : 0;
}

// Every value other than 0 and 1 becomes 2, negatives included: -1 and 7 both give 2.
int16_t Dreiwertig(int16_t wert) {
    return wert == 0 || wert == 1 ? wert : 2;
}

} // namespace

// Steps of 2 give 33 entries ("8" at index 0, "10" at index 1); GroesseFuer returns a position in
// this list as the box's index.
QStringList Schriftgroessen() {
    QStringList liste;
    for (int s = 8; s <= 72; s += 2)
        liste << QString::number(s);
    return liste;
}

QStringList Schriftstile() {
    return {QStringLiteral("Standard"), QStringLiteral("Fett"), QStringLiteral("Kursiv"),
            QStringLiteral("Kursiv Fett")};
}

// Only exact texts match, so an unknown or empty text falls through to bold italic.
std::pair<int16_t, int16_t> StilAusText(const QString& text) {
    if (text == QLatin1String("Fett")) return {-1, 0};
    if (text == QLatin1String("Standard")) return {0, 0};
    if (text == QLatin1String("Kursiv")) return {0, -1};
    return {-1, -1};
}

// Bold counts only as exactly -1, italic as any nonzero: (1, 0) gives 0 Standard, (0, 1) gives 2,
// (1, -1) gives 2.
int Stilindex(int16_t bold, int16_t italic) {
    if (bold == -1 && italic == -1) return 3;
    if (bold == -1) return 1;
    if (italic != 0) return 2;
    return 0;
}

double GetippteGroesse(const QString& text) {
    // A size has no thousands: a comma is the German decimal sign ("8,5"), whatever the locale.
    return std::max(4.0, FuehrendeZahl(QString(text).replace(u',', u'.')));
}

const Zahlbereich& Schriftgroessenbereich() {
    static const Zahlbereich bereich{4, 3400};
    return bereich;
}

QString Groessenanzeige(double punkte) {
    return KastenText(punkte);
}

// Compares list entries by exact double equality: 10 finds "10" at index 1, while 10.5 takes the
// typed path.
Groessenwahl GroesseFuer(const Wert& fontsize) {
    Groessenwahl g;
    const auto zahl = fontsize.AlsZahl();
    const QStringList liste = Schriftgroessen();
    if (zahl.ok()) {
        for (int i = 0; i < liste.size(); ++i) {
            if (liste[i].toDouble() == zahl.Wert) {
                g.Listenindex = i;
                g.Text = liste[i];
                g.Punkte = zahl.Wert;
                return g;
            }
        }
    }
    // Punkte is read back from the shown text, so it equals what the box would parse; a size of 3
    // keeps its text but gets 4 points.
    g.Text = zahl.ok() ? Groessenanzeige(zahl.Wert) : fontsize.Text();
    g.Punkte = GetippteGroesse(g.Text);
    return g;
}

// 360 is still accepted, 361 shows "0"; otherwise the typed text stays and the value is its
// leading number through AlsInteger.
Korrektur GetippterWinkel(const QString& text) {
    const double wert = FuehrendeZahl(text);
    if (wert > 360) return {QStringLiteral("0"), 0};
    return {text, Ganzzahl(wert)};
}

// "20" gives ("15", 15), "-7" gives ("-5", -5), "3" stays as typed.
Korrektur GetippterAbstand(const QString& text) {
    const double wert = FuehrendeZahl(text);
    if (wert > 15) return {QStringLiteral("15"), 15};
    if (wert < -5) return {QStringLiteral("-5"), -5};
    return {text, Ganzzahl(wert)};
}

Korrektur GetippterSchattenwinkel(const QString& text) {
    const double wert = FuehrendeZahl(text);
    if (wert > 359) return {QStringLiteral("0"), 0};
    return {text, Ganzzahl(wert)};
}

// Index 0 is unused so picture numbers index directly; picture 3 is 0 degrees, 2 is 45, 1 is 90,
// then 8 to 4 go on to 315. Numbers outside 1 to 8 give 0.
int16_t Schattenrichtungswinkel(int bild) {
    static const int16_t winkel[] = {0, 90, 45, 0, 315, 270, 225, 180, 135};
    return bild >= 1 && bild <= 8 ? winkel[bild] : 0;
}

// The inverse of the table above, rounding down to 45: 100 gives picture 1 (90), 44 gives 3 (0),
// 359 gives 4 (315).
int Schattenrichtungsbild(int winkel) {
    if (winkel < 45) return 3;
    if (winkel < 90) return 2;
    if (winkel < 135) return 1;
    if (winkel < 180) return 8;
    if (winkel < 225) return 7;
    if (winkel < 270) return 6;
    if (winkel < 315) return 5;
    return 4;
}

// -90 gives ((-90 % 360) + 360) % 360 = 270, -360 gives 0; positive values, even above 360, pass
// unchanged and are corrected afterwards.
int16_t WinkelAusDatei(int16_t winkel) {
    if (winkel >= 0) return winkel;
    return int16_t(((winkel % 360) + 360) % 360);
}

ClassSchrift SchriftdialogNormalisieren(const ClassSchrift& e) {
    ClassSchrift a = e;
    a.Textstring = QStringLiteral("Muster");
    // Negative angles are wrapped first, then the typed-angle rule applies: -90 becomes 270, 400
    // becomes 0.
    a.Angle = GetippterWinkel(QString::number(WinkelAusDatei(e.Angle))).Wert;
    a.AusrichtungH = Dreiwertig(e.AusrichtungH);
    a.AusrichtungV = Dreiwertig(e.AusrichtungV);
    // Round trip through the style list, so bold 1 (not -1) comes back as Standard (0, 0).
    const auto [bold, italic] = StilAusText(Schriftstile()[Stilindex(e.Bold, e.Italic)]);
    a.Bold = bold;
    a.Italic = italic;
    // A size that is no number becomes its leading number, or at least 4.
    a.FontSize = Wert(GroesseFuer(e.FontSize).Punkte);
    a.Sichtbar = Flagge(e.Sichtbar);
    a.Strike = Flagge(e.Strike);
    a.Underline = Flagge(e.Underline);
    a.ColorCircle = Dreiwertig(e.ColorCircle);
    a.ShadowAngle = GetippterSchattenwinkel(QString::number(WinkelAusDatei(e.ShadowAngle))).Wert;
    a.ShadowDeep = std::clamp<int16_t>(e.ShadowDeep, 0, 100);
    // The spacing is not wrapped: -9 becomes -5, 20 becomes 15.
    a.CharSpace = GetippterAbstand(QString::number(e.CharSpace)).Wert;
    return a;
}

// An angle of 45 sets both alignments to 1; 0, negatives and the right angles keep the user's
// alignment.
void DrehregelAnwenden(ClassSchrift& e) {
    if (e.Angle >= 1 && e.Angle != 90 && e.Angle != 180 && e.Angle != 270) {
        e.AusrichtungH = 1;
        e.AusrichtungV = 1;
    }
}
