#include "calendar/Zelltextsatz.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The text drawer starts a text at whole tenths of a millimetre, so a line may land up to half a
// tenth further along than measured: keep that much room at the end.
constexpr double Spiel = 1;

// A piece of a paragraph that a line may end after: a word, or the part of a word up to a hyphen.
struct Stueck {
    qsizetype Anfang = 0; // offset in the paragraph
    QString Text;
    bool LeerDavor = false; // a blank separates it from the piece before
};

bool Bindestrich(QChar c) {
    return c == u'-' || c == QChar(0x2013);
}

std::vector<Stueck> Stuecke(const QString& absatz) {
    std::vector<Stueck> stuecke;
    bool leer = false;
    qsizetype i = 0;
    while (i < absatz.size()) {
        if (absatz[i] == u' ') {
            leer = true;
            ++i;
            continue;
        }
        qsizetype ende = i;
        while (ende < absatz.size() && absatz[ende] != u' ') {
            // A hyphen between two letters of a word ends a piece ("Müller-" "Lüdenscheid").
            const bool trennt = Bindestrich(absatz[ende]) && ende > i && ende + 1 < absatz.size() &&
                                absatz[ende + 1] != u' ' && !Bindestrich(absatz[ende + 1]);
            ++ende;
            if (trennt) break;
        }
        stuecke.push_back({i, absatz.mid(i, ende - i), leer && !stuecke.empty()});
        leer = false;
        i = ende;
    }
    return stuecke;
}

// A line of the wrapped text: its text and where it starts (paragraph, offset).
struct Zeile {
    QString Text;
    qsizetype Absatz = 0;
    qsizetype Anfang = 0;
};

class Setzer {
public:
    Setzer(const Textmesser& messen, double punkte, double laenge)
        : m_messen(messen), m_punkte(punkte), m_laenge(laenge) {}

    bool Passt(const QString& s) const { return m_messen(s, m_punkte).Breite <= m_laenge; }

    // The number of leading characters of `s` that fit on a line (blanks at its end do not count).
    qsizetype PassenderAnfang(const QString& s) const {
        qsizetype unten = 0, oben = s.size();
        while (unten < oben) {
            const qsizetype mitte = (unten + oben + 1) / 2;
            if (Passt(s.left(mitte).trimmed()))
                unten = mitte;
            else
                oben = mitte - 1;
        }
        return unten;
    }

    // Greedy lines of all paragraphs. False when a line would not hold even one character, or, with
    // `worteGanz`, a word: the lines then end with the line that starts at that word.
    bool Umbrechen(const QStringList& absaetze, std::vector<Zeile>& zeilen, bool worteGanz) const {
        for (qsizetype a = 0; a < absaetze.size(); ++a) {
            const QString& absatz = absaetze[a];
            Zeile z{QString(), a, 0};
            bool leer = true;
            for (const Stueck& s : Stuecke(absatz)) {
                if (!leer) {
                    const QString kandidat =
                        z.Text + (s.LeerDavor ? QStringLiteral(" ") : QString()) + s.Text;
                    if (Passt(kandidat)) {
                        z.Text = kandidat;
                        continue;
                    }
                    zeilen.push_back(z);
                }
                // The piece starts a line; a piece longer than a line is broken inside.
                QString rest = s.Text;
                qsizetype anfang = s.Anfang;
                if (worteGanz && !Passt(rest)) {
                    zeilen.push_back({rest, a, anfang});
                    return false;
                }
                while (!Passt(rest)) {
                    const qsizetype n = PassenderAnfang(rest);
                    if (n == 0) return false;
                    zeilen.push_back({rest.left(n), a, anfang});
                    rest = rest.mid(n);
                    anfang += n;
                }
                z = {rest, a, anfang};
                leer = false;
            }
            // An empty paragraph keeps its line.
            zeilen.push_back(z);
        }
        return true;
    }

    // The text from the start of `z` to the end, cut where the line is full.
    QString Abschneiden(const QStringList& absaetze, const Zeile& z) const {
        QString rest = absaetze[z.Absatz].mid(z.Anfang);
        for (qsizetype a = z.Absatz + 1; a < absaetze.size(); ++a)
            rest += u' ' + absaetze[a];
        return rest.left(PassenderAnfang(rest)).trimmed();
    }

private:
    const Textmesser& m_messen;
    double m_punkte;
    double m_laenge;
};

// The sizes tried from the element's own down to the smallest, in half points.
std::vector<double> Schriftgrade(double punkte, double mindestens) {
    std::vector<double> grade{punkte};
    for (double p = std::ceil(punkte * 2 - 1) / 2; p >= mindestens - 1e-9; p -= 0.5)
        if (p < punkte) grade.push_back(p);
    return grade;
}

// The frames of n lines of height h stacked across the cell, as the text drawer places one line:
// upright from the top, upside down from the bottom, turned left from the left, turned right from
// the right; the block aligned across the cell as the element's alignment places a single line.
std::vector<ClassRahmen> Zeilenrahmen(const ClassRahmen& zelle, const Zelltextvorgabe& v, size_t n,
                                      double h) {
    const double block = double(n) * h;
    auto lage = [&](int16_t ausrichtung, double anfang, double laenge, bool gespiegelt) {
        // `gespiegelt`: the drawer puts "left/top" at the far end of this axis.
        int16_t a = ausrichtung;
        if (gespiegelt && a != 1) a = int16_t(2 - a);
        if (a == 1) return anfang + (laenge - block) / 2;
        return a == 2 ? anfang + laenge - block : anfang;
    };
    std::vector<ClassRahmen> rahmen(n, zelle);
    for (size_t i = 0; i < n; ++i) {
        ClassRahmen& r = rahmen[i];
        switch (v.Winkel) {
        case 90:
            r.X = lage(v.AusrichtungH, zelle.X, zelle.Breite, false) + double(i) * h;
            r.Breite = h;
            break;
        case 180:
            r.Y = lage(v.AusrichtungV, zelle.Y, zelle.Hoehe, true) + double(n - 1 - i) * h;
            r.Hoehe = h;
            break;
        case 270:
            r.X = lage(v.AusrichtungH, zelle.X, zelle.Breite, true) + double(n - 1 - i) * h;
            r.Breite = h;
            break;
        default:
            r.Y = lage(v.AusrichtungV, zelle.Y, zelle.Hoehe, false) + double(i) * h;
            r.Hoehe = h;
            break;
        }
    }
    return rahmen;
}

} // namespace

double Zeilenlaenge(const ClassRahmen& zelle, const Zelltextvorgabe& vorgabe, double zeilenhoehe) {
    const bool quer = vorgabe.Winkel == 90 || vorgabe.Winkel == 270;
    double laenge = (quer ? zelle.Hoehe : zelle.Breite) - Spiel;
    if (quer && vorgabe.AusrichtungV != 1) laenge -= zeilenhoehe / 4;
    return laenge;
}

Zelltextsatz ZelltextSetzen(const QString& text, const ClassRahmen& zelle, const Zelltextvorgabe& vorgabe,
                            const Textmesser& messen) {
    const bool quer = vorgabe.Winkel == 90 || vorgabe.Winkel == 270;
    const bool gestapelt = vorgabe.Winkel % 90 == 0;
    // The room of a line of height h: its length along the text and the room across it. Turned
    // text that is not centred sits a quarter of its line height in from the cell's edge.
    auto raum = [&](double h) {
        double breite = quer ? zelle.Breite : zelle.Hoehe;
        if (quer && vorgabe.AusrichtungH != 1) breite -= h / 4;
        return std::pair{Zeilenlaenge(zelle, vorgabe, h), breite};
    };
    static const QRegularExpression umbruch(QStringLiteral("\\r\\n|\\r|\\n"));
    const bool mehrzeilig = text.contains(u'\n') || text.contains(u'\r');
    const QStringList absaetze = mehrzeilig ? text.split(umbruch) : QStringList{text};
    const double mindestens = std::min(vorgabe.Punkte, vorgabe.Mindestpunkte);

    Zelltextsatz satz;
    // A text that fits keeps its cell and its size: it lands where it always did.
    if (absaetze.size() == 1) {
        const Zeilenmass m = messen(text, vorgabe.Punkte);
        const auto [laenge, breite] = raum(m.Hoehe);
        if (m.Breite <= laenge &&
            (m.Hoehe <= breite + 1e-9 || mindestens == vorgabe.Punkte || vorgabe.WorteGanz)) {
            satz.Punkte = vorgabe.Punkte;
            satz.Zeilen.push_back(text);
            satz.Rahmen.push_back(zelle);
            return satz;
        }
    }
    // The lines at one size and whether they fit; h is the line height at that size.
    struct Versuch {
        std::vector<Zeile> zeilen;
        bool umbrochen = false;
        bool passt = false;
        size_t platz = 1;
        double h = 0;
        double laenge = 0;
    };
    auto versuchen = [&](double p) {
        Versuch v;
        v.h = messen(QString(), p).Hoehe;
        const auto [laenge, breite] = raum(v.h);
        v.laenge = laenge;
        v.platz = gestapelt && v.h > 0 ? size_t(std::max(1.0, std::floor(breite / v.h + 1e-9))) : size_t(1);
        v.umbrochen = Setzer(messen, p, laenge).Umbrechen(absaetze, v.zeilen, vorgabe.WorteGanz);
        v.passt = v.umbrochen && v.zeilen.size() <= v.platz && (vorgabe.WorteGanz || v.h <= breite + 1e-9);
        return v;
    };
    // The largest size that fits, found by halving the sizes between the element's own (first) and
    // the smallest (last); the smallest when none fits.
    const std::vector<double> grade = Schriftgrade(vorgabe.Punkte, mindestens);
    size_t g = 0;
    Versuch v = versuchen(grade[0]);
    if (!v.passt && grade.size() > 1) {
        size_t zuGross = 0, unten = grade.size() - 1; // grade[zuGross] does not fit
        std::optional<Versuch> passend;
        while (unten - zuGross > 1) {
            const size_t mitte = (zuGross + unten) / 2;
            Versuch m = versuchen(grade[mitte]);
            if (m.passt) {
                unten = mitte;
                passend = std::move(m);
            } else {
                zuGross = mitte;
            }
        }
        g = unten;
        v = passend ? std::move(*passend) : versuchen(grade[g]);
    }

    const double p = grade[g];
    std::vector<Zeile>& zeilen = v.zeilen;
    const Setzer setzer(messen, p, v.laenge);
    satz.Punkte = p;
    satz.Gekuerzt = !v.umbrochen || zeilen.size() > v.platz;
    if (zeilen.size() > v.platz) {
        // The last line the cell holds takes what follows, up to the cell's edge.
        zeilen.resize(v.platz);
        zeilen.back().Text = setzer.Abschneiden(absaetze, zeilen.back());
    } else if (!v.umbrochen && vorgabe.WorteGanz) {
        // The word too long for its line is cut at the cell's edge, and the text with it.
        zeilen.back().Text = setzer.Abschneiden(absaetze, zeilen.back());
    }
    // Lines left empty at the end draw nothing.
    while (!zeilen.empty() && zeilen.back().Text.isEmpty())
        zeilen.pop_back();
    for (const Zeile& z : zeilen)
        satz.Zeilen.push_back(z.Text);
    if (satz.Zeilen.size() == 1)
        satz.Rahmen.push_back(zelle);
    else if (!satz.Zeilen.empty())
        satz.Rahmen = Zeilenrahmen(zelle, vorgabe, satz.Zeilen.size(), v.h);
    return satz;
}
