#pragma once
// Numbers in the text boxes of the dialogs and the toolbar: shown with the German decimal comma
// whatever the system's language, read with a comma or a point as the decimal sign, and checked
// against what the box can hold, so that nothing typed is dropped or rounded without a word.

#include <QString>
#include <cstdint>
#include <optional>

class QLineEdit;

// The leading number of a typed text (blanks skipped, an optional sign, digits and one decimal
// point; no number gives 0), with a decimal comma read as the point: "1,5" is 1.5. For a box's
// value while the user is still typing; what a box gives on OK is checked with KastenPruefen.
double Kastenzahl(const QString& text);
// The same rounded to a whole number, halves to the even neighbour ("12.5" gives 12, "13.5" 14).
int32_t KastenGanzzahl(const QString& text);
// A number as a box shows it: the German decimal comma, a 0 before it, no leading blank ("1,5",
// "0,5", "100"), whatever the system's language.
QString KastenText(double wert);

// A whole typed text as a number: blanks around it, an optional sign, digits with at most one ","
// or "." as the decimal sign (no thousands, no exponent). Anything else is no number.
std::optional<double> KastenLesen(const QString& text);

// What a box can hold.
struct Zahlbereich {
    double Kleinster = 0;
    double Groesster = 0;
    int Nachkommastellen = -1;            // 0: whole numbers only; -1: any fraction
    bool KleinsterAusgeschlossen = false; // "greater than" the smallest (a spacing above 0)
};

// A typed text checked against its box: the value, or the German message that refuses it
// (naming the box by its caption and what it takes).
struct Kastenpruefung {
    enum class Grund { Keiner, KeineZahl, Nachkommastellen, Bereich };
    double Wert = 0;
    QString Meldung; // empty: accepted
    Grund Fehler = Grund::Keiner;
    bool ok() const { return Meldung.isEmpty(); }
};
Kastenpruefung KastenPruefen(const QString& text, const QString& name, const Zahlbereich& bereich);
// The value a box takes while the user types: the checked value, nothing for a text it refuses.
std::optional<double> KastenwertBeimTippen(const QString& text, const Zahlbereich& bereich);

// Checks a box on OK. A refused text stays in the box as typed: the message says why (through the
// message service, under `titel`), then the box gets the keyboard with its text marked.
std::optional<double> KastenAnnehmen(QLineEdit* kasten, const QString& name, const Zahlbereich& bereich,
                                     const QString& titel);
// Shows a refusal for a box: the message, then the box with its text marked for typing over.
void KastenAblehnen(QLineEdit* kasten, const QString& meldung, const QString& titel);
