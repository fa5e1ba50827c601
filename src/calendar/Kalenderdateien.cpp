#include "calendar/Kalenderdateien.h"

#include "calendar/modZedazori.h"
#include "files/Ersatzdatei.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"
#include "render/ModDTP.h"

namespace {

// Ends a multi-line appointment text in the dates file; holiday texts and all other values are
// single lines and have no end mark.
const QString Endmarke = QStringLiteral("-1");

// Numbers in these files are whole numbers without blanks.
QString ganzzahlText(int32_t wert) {
    // Every int32_t converts to double exactly, so the text carries the full colour or switch
    // value.
    return LocaleZahlText(double(wert));
}

// Hands out the lines of a file and remembers why reading failed, with the line number.
class Zeilenleser {
public:
    explicit Zeilenleser(const QStringList& zeilen) : m_zeilen(zeilen) {}

    // m_pos counts the lines handed out, so after a read it is the 1-based number of the line just
    // returned; at the end it is the number of the last line that existed, and 0 means the file is
    // empty.
    bool Zeile(QString& ziel) {
        if (m_pos >= m_zeilen.size()) {
            if (m_pos == 0)
                m_fehler = QStringLiteral("die Datei ist leer");
            else
                m_fehler =
                    QStringLiteral("die Datei endet nach Zeile %1, bevor alle Daten gelesen sind").arg(m_pos);
            return false;
        }
        ziel = m_zeilen[m_pos++];
        return true;
    }
    // The line is taken before it is converted, so in the error text m_pos is the 1-based number
    // of the offending line; ziel stays untouched on failure.
    template <class T> bool Zahl(Umwandlung<T> (*wandeln)(QStringView, const Zahlenformat&), T& ziel) {
        QString z;
        if (!Zeile(z)) return false;
        auto u = wandeln(z, AktuellesZahlenformat());
        if (!u.ok()) {
            m_fehler = QStringLiteral("Zeile %1 enthält „%2“ statt einer ganzen Zahl").arg(m_pos).arg(z);
            return false;
        }
        ziel = u.Wert;
        return true;
    }
    // The converter sets the range: 32-bit for colours, 16-bit for the holiday switches.
    bool Long(int32_t& ziel) { return Zahl<int32_t>(&NachLong, ziel); }
    bool Integer(int16_t& ziel) { return Zahl<int16_t>(&NachInteger, ziel); }
    const QString& Fehler() const { return m_fehler; }

private:
    // Only a reference: the list must outlive the reader, as it does in both callers, where both
    // are locals.
    const QStringList& m_zeilen;
    qsizetype m_pos = 0;
    // Empty until a read fails; every caller stops at the first failure, so it then describes that
    // line.
    QString m_fehler;
};

// Reads a whole file into lines; false with the reason when it cannot be opened.
bool dateiZeilen(const QString& pfad, QStringList& zeilen, QString& fehler) {
    Textleser leser;
    if (!leser.Oeffnen(pfad, &fehler)) return false;
    while (!leser.AtEndOfStream())
        zeilen << leser.ReadLine();
    leser.Close();
    return true;
}

// Reads a file and takes its lines over whole through `uebernehmen`; false with the reason.
bool ganzLesen(const QString& pfad, QString* grund, bool (*uebernehmen)(const QStringList&, QString*)) {
    QStringList zeilen;
    if (!dateiZeilen(pfad, zeilen, *grund)) return false;
    if (uebernehmen(zeilen, grund)) return true;
    *grund = QStringLiteral("unvollständig oder beschädigt: ") + *grund;
    return false;
}

// Success depends on Erstellen and on Close, so a failure while finishing the file counts as a
// failed save.
bool zeilenSchreiben(const QString& pfad, const QStringList& zeilen, QString* fehler) {
    Textschreiber schreiber;
    if (!schreiber.Erstellen(pfad, fehler)) return false;
    for (const QString& z : zeilen)
        schreiber.WriteLine(z);
    return schreiber.Close(fehler);
}

void warnen(const QString& text) {
    Dienste::Meldung().MsgBox(text, Nachrichten::NurOk, QStringLiteral("Warnung!"));
}

// The dates file's content while it is read, taken over only when every line was right.
struct Termindaten {
    Tabelle<QString> termintexte{31, 12};
    Tabelle<int32_t> termintextfarbe{31, 12};
    Tabelle<int32_t> terminhintergrund{31, 12};
    Tabelle<QString> feiertagtext{31, 12};
    Tabelle<int32_t> feiertagtextfarbe{31, 12};
    Tabelle<int32_t> feiertaghintergrund{31, 12};
    QString monatsbild[13];
    QString monatsbildtext[13];
    QString titel, unterschrift;
};

// Reads in the writer's order: for each month and day 1 to 31 an appointment text up to the end
// mark and its two colours, then each day's holiday text and two colours, then 12 picture and
// picture text pairs, then title and footer. Without line breaks that is 372 × 4 + 372 × 3 + 24 +
// 2 = 2630 lines. The first missing line or colour line that is no whole number stops it, with the
// reason left in z.
bool termindatenLesen(Zeilenleser& z, Termindaten& t) {
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            // The first line is the text whatever it holds, so a text "-1" survives; a later
            // line "-1" ends the text.
            QString text, zeile;
            if (!z.Zeile(text)) return false;
            for (;;) {
                if (!z.Zeile(zeile)) return false;
                if (zeile == Endmarke) break;
                // Continuation lines are joined with CR LF, the line end the writer splits at, so
                // a multi-line text comes back as it was written.
                text += QStringLiteral("\r\n") + zeile;
            }
            t.termintexte(d, m) = text;
            if (!z.Long(t.termintextfarbe(d, m)) || !z.Long(t.terminhintergrund(d, m))) return false;
        }
    }
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            if (!z.Zeile(t.feiertagtext(d, m)) || !z.Long(t.feiertagtextfarbe(d, m)) ||
                !z.Long(t.feiertaghintergrund(d, m)))
                return false;
        }
    }
    for (int m = 1; m <= 12; ++m) {
        if (!z.Zeile(t.monatsbild[m]) || !z.Zeile(t.monatsbildtext[m])) return false;
    }
    return z.Zeile(t.titel) && z.Zeile(t.unterschrift);
}

// The panel shows the tables of the selected days and the status; the title and footer of a file
// just read replace the boxes' texts, a file that was not read leaves them as the user left them.
void kalenderpanelAuffrischen(bool gelesen) {
    if (gelesen) {
        // TermindateiUebernehmen stores title and footer in Zedazorititel and
        // Zedazoriunterschrift; only this copy moves them into the boxes that TermindateiZeilen
        // writes.
        G.TextTitel = G.Zedazorititel;
        G.TextUnterschrift = G.Zedazoriunterschrift;
    }
    Dienste::Ansicht().KalenderpanelAnzeigen();
    Dienste::Ansicht().Statuszeile(QStringLiteral("Aktuelle Datei: ") + G.Datendatei);
}

} // namespace

// Writes in the order termindatenLesen reads, taking title and footer from the boxes TextTitel and
// TextUnterschrift. Example: an appointment "A" CR LF "B" becomes the lines A, B, -1 and its two
// colours, and the reader joins A and B back with CR LF.
QStringList TermindateiZeilen() {
    QStringList zeilen;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            // A text of several lines is written as it is: its CR LF become line ends.
            zeilen << G.Termintexte(d, m).Text() << Endmarke << ganzzahlText(G.Termintextfarbe(d, m))
                   << ganzzahlText(G.Terminhintergrund(d, m));
        }
    }
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            zeilen << G.Feiertagtext(d, m) << ganzzahlText(G.Feiertagtextfarbe(d, m))
                   << ganzzahlText(G.Feiertaghintergrund(d, m));
        }
    }
    for (int m = 1; m <= 12; ++m)
        zeilen << G.Monatsbild.at(size_t(m)) << G.Monatsbildtext.at(size_t(m));
    zeilen << G.TextTitel << G.TextUnterschrift;
    // Splitting at the line ends the file will have makes the count what a reader sees.
    return Textleser::Zeilen(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// G is untouched until termindatenLesen has accepted the whole list; then every table entry,
// picture, title and footer is replaced, days that are empty in the file included. fehler may be
// null.
bool TermindateiUebernehmen(const QStringList& zeilen, QString* fehler) {
    Zeilenleser z(zeilen);
    Termindaten t;
    if (!termindatenLesen(z, t)) {
        if (fehler) *fehler = z.Fehler();
        return false;
    }
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            G.Termintexte(d, m) = Wert(t.termintexte(d, m));
            G.Termintextfarbe(d, m) = t.termintextfarbe(d, m);
            G.Terminhintergrund(d, m) = t.terminhintergrund(d, m);
            G.Feiertagtext(d, m) = t.feiertagtext(d, m);
            G.Feiertagtextfarbe(d, m) = t.feiertagtextfarbe(d, m);
            G.Feiertaghintergrund(d, m) = t.feiertaghintergrund(d, m);
        }
        G.Monatsbild.at(size_t(m)) = t.monatsbild[m];
        G.Monatsbildtext.at(size_t(m)) = t.monatsbildtext[m];
    }
    G.Zedazorititel = t.titel;
    G.Zedazoriunterschrift = t.unterschrift;
    return true;
}

// grund must not be null; a refusal reason carries the "unvollständig oder beschädigt" prefix from
// ganzLesen.
bool TermindateiLesen(const QString& pfad, QString* grund) {
    return ganzLesen(pfad, grund, &TermindateiUebernehmen);
}

// The status line changes only after a successful write.
bool TermineSpeichern(QString* fehler) {
    if (!zeilenSchreiben(G.Datendatei, TermindateiZeilen(), fehler)) return false;
    Dienste::Ansicht().Statuszeile(QStringLiteral("Aktuelle Datei: ") + G.Datendatei);
    return true;
}

// A missing file, an open failure and a refused file each give their own warning and leave the
// tables as they were; in every case the panel is refreshed, and the title and footer boxes change
// only when gelesen is true.
bool TermineLaden() {
    bool gelesen = false;
    if (Dateisystem::FileExists(G.Datendatei)) {
        QStringList zeilen;
        QString fehler;
        if (!dateiZeilen(G.Datendatei, zeilen, fehler)) {
            warnen(QStringLiteral("Die Termindatei\n%1\nkonnte nicht gelesen werden (%2).\n"
                                  "Termine und Feiertage bleiben unverändert.")
                       .arg(Dateisystem::Aufloesen(G.Datendatei), fehler));
        } else if (!TermindateiUebernehmen(zeilen, &fehler)) {
            warnen(QStringLiteral("Die Termindatei\n%1\nist unvollständig oder beschädigt: %2.\n"
                                  "Sie wurde nicht geladen; Termine und Feiertage bleiben unverändert.")
                       .arg(Dateisystem::Aufloesen(G.Datendatei), fehler));
        } else {
            gelesen = true;
        }
    } else {
        warnen(QStringLiteral("Die Termindatei\n%1\nwurde nicht gefunden.\n"
                              "Termine, Feiertage, Titel und Fußzeile bleiben unverändert.")
                   .arg(Dateisystem::Aufloesen(G.Datendatei)));
    }
    kalenderpanelAuffrischen(gelesen);
    return gelesen;
}

// 34 lines: switches 1 to 30 (index 0 is not written) and the four colours, in the order
// ZedazoriIniUebernehmen reads them.
QStringList ZedazoriIniZeilen() {
    QStringList zeilen;
    for (int k = 1; k <= 30; ++k)
        zeilen << ganzzahlText(G.Feiertagsschalter.at(size_t(k)));
    zeilen << ganzzahlText(G.FarbeSamstag) << ganzzahlText(G.FarbeSonntag) << ganzzahlText(G.FarbeFeiertag)
           << ganzzahlText(G.FarbeTermin);
    return zeilen;
}

bool ZedazoriIniUebernehmen(const QStringList& zeilen, QString* fehler) {
    Zeilenleser z(zeilen);
    // Index 0 is unused so that switch k sits at k, as in Feiertagsschalter.
    int16_t schalter[31] = {};
    int32_t farben[4] = {};
    // Each loop stops at the first failed line, so z.Fehler describes that line; lines after the
    // 34th are ignored.
    bool ok = true;
    for (int k = 1; k <= 30 && ok; ++k)
        ok = z.Integer(schalter[k]);
    for (int i = 0; i < 4 && ok; ++i)
        ok = z.Long(farben[i]);
    if (!ok) {
        if (fehler) *fehler = z.Fehler();
        return false;
    }
    for (int k = 1; k <= 30; ++k)
        G.Feiertagsschalter.at(size_t(k)) = schalter[k];
    G.FarbeSamstag = farben[0];
    G.FarbeSonntag = farben[1];
    G.FarbeFeiertag = farben[2];
    G.FarbeTermin = farben[3];
    return true;
}

bool ZedazoriIniSpeichern(QString* fehler) {
    return zeilenSchreiben(G.Programmordner + Endziel(QStringLiteral("zedazori.ini")), ZedazoriIniZeilen(),
                           fehler);
}

void ZedazoriIniLesen() {
    const QString name = QStringLiteral("zedazori.ini");
    const Startlesung l = BeimStartLesen(name, [](const QString& pfad, QString* grund) {
        return ganzLesen(pfad, grund, &ZedazoriIniUebernehmen);
    });
    UebergangenenErsatzMelden(name, l, QStringLiteral("Feiertage und Tagesfarben"));
    if (!l.grund.isEmpty())
        warnen(QStringLiteral("Die Kalenderoptionen „zedazori.ini“ können nicht gelesen werden (%1).\n")
                   .arg(l.grund) +
               Ersatzhinweis(name, l, QStringLiteral("Feiertage und Tagesfarben")));
}

// Example: "05.03Arzt| 12.11X| " gives the entry "05.03Arzt": punkt = 3, textlaenge = 9 − 3 − 2 =
// 4, day 5 from "05", month 3 from "03", text "Arzt"; s then skips "| " to "12.11X", which gives
// 12 November with text "X"; no further "|" ends the walk. Without a point punkt is 0, so the
// month is read from the same first two characters as the day.
std::vector<KalTermin> KalTermineLesen(const QString& zeile) {
    std::vector<KalTermin> termine;
    qsizetype s = 0; // where the entry starts
    for (;;) {
        qsizetype k = zeile.indexOf(u'|', s);
        if (k < 0) break;
        const QString e = zeile.mid(s, k - s);
        if (e.size() < 5) break;
        // The next entry begins two characters after the "|".
        s = k + 2;
        const qsizetype punkt = e.indexOf(u'.') + 1; // position from 1; 0 without a point
        const qsizetype textlaenge = e.size() - punkt - 2;
        // For example "12345." has punkt = 6 and textlaenge = −2.
        if (textlaenge < 0) continue; // cut short after the point: no month, no text
        const double tag = RundenGerade(FuehrendeZahl(QStringView(e).left(2)));
        const double monat = RundenGerade(FuehrendeZahl(QStringView(e).mid(punkt, 2)));
        if (!(tag >= 1 && tag <= 31 && monat >= 1 && monat <= 12)) continue;
        termine.push_back(KalTermin{int(tag), int(monat), e.right(textlaenge)});
    }
    return termine;
}

bool KalImportieren() {
    bool gelesen = false;
    // A missing file imports nothing and is not reported; the page is still redrawn below.
    if (Dateisystem::FileExists(G.Datendatei)) {
        QStringList zeilen;
        QString fehler;
        if (!dateiZeilen(G.Datendatei, zeilen, fehler)) {
            warnen(QStringLiteral("Die Datei\n%1\nkonnte nicht gelesen werden (%2).")
                       .arg(Dateisystem::Aufloesen(G.Datendatei), fehler));
        } else if (zeilen.size() < 31) {
            warnen(QStringLiteral("Die Datei\n%1\nenthält keine Termine einer früheren Version (die "
                                  "Terminzeile 31 fehlt).\nEs wurden keine Termine übernommen.")
                       .arg(Dateisystem::Aufloesen(G.Datendatei)));
        } else {
            for (const KalTermin& t : KalTermineLesen(zeilen[30]))
                G.Termintexte(t.Tag, t.Monat) = Wert(t.Text);
            gelesen = true;
        }
    }
    // Like every command that redraws on its own, respect the redraw lock.
    if (G.Zeichensperre == 0) SeiteZeichnen();
    return gelesen;
}
