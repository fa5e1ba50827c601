#pragma once
// Errors met while drawing (a picture that cannot be read, an export that cannot be made): the one
// way the renderer, the image loader and the previews report them. While a collection lives (a
// page pass keeps one for its length) nothing is shown: the texts are gathered and shown when it
// ends, one message per file, so that no window opens in the middle of drawing. Without one a
// report is shown at once.
//
// A file's failure is told once: the same text for the same unchanged file (path, size, time)
// stays quiet afterwards, so that a redraw, or the activation that follows a closed message box,
// does not bring it back. A report without a file is told every time.

#include <QString>
#include <vector>

// Reports `text` about `datei` (the path as the program knows it, or empty).
void Zeichenfehler(const QString& datei, const QString& text);

// Forgets which failures were told: the next report of each is shown again. Every new attempt of
// the user's forgets: a document opened (all files), a picture file chosen (that file), so each
// attempt that fails says why, while the redraws of one attempt stay quiet.
void ZeichenfehlerVergessen();
void ZeichenfehlerVergessen(const QString& datei);

class Zeichenfehlersammlung {
public:
    struct Fehler {
        QString Datei;
        QString Text;
        bool operator==(const Fehler&) const = default;
    };

    // Becomes the current collection; an inner one hands its reports to the outer one when it
    // ends, so a print run may hold one over all its pages.
    Zeichenfehlersammlung();
    // Melden(); left by an exception it keeps quiet and hands its reports outwards.
    ~Zeichenfehlersammlung();
    Zeichenfehlersammlung(const Zeichenfehlersammlung&) = delete;
    Zeichenfehlersammlung& operator=(const Zeichenfehlersammlung&) = delete;

    const std::vector<Fehler>& Gesammelt() const { return m_fehler; }
    void Aufnehmen(const Fehler& fehler);
    // Shows what was gathered through Dienste::Meldung, one message per report in the order met
    // (or hands it to the outer collection), and empties the list.
    void Melden();

private:
    std::vector<Fehler> m_fehler;
    Zeichenfehlersammlung* m_aussen;
    int m_ausnahmen;
};
