#include "calendar/Zedazorigenerator.h"

#include "model/Zahlen.h"

#include <algorithm>

namespace {

// ---- Date arithmetic: the calendar's own day numbers, weekdays and ISO weeks ----

long long TagNummer(long long jahr, long long monat, long long tag) {
    return Tagnummer(int(jahr), int(monat), int(tag));
}

Datum DatumAus(long long n) {
    return AusTagnummer(n);
}

int WochentagVon(long long jahr, long long monat, long long tag) {
    return Wochentag(TagNummer(jahr, monat, tag));
}

// Days of a month; a month outside 1 to 12 counts into the neighbouring years.
int Monatstage(long long jahr, long long monat) {
    return int(TagNummer(jahr, monat + 1, 1) - TagNummer(jahr, monat, 1));
}

int IsoWoche(long long n) {
    Datum d = DatumAus(n);
    return ::IsoWoche(d.Jahr, d.Monat, d.Tag);
}

// A date as week start: a day that ends its month becomes day 0 of the next month.
Wochenstart AlsWochenstart(long long n) {
    Datum d = DatumAus(n);
    if (d.Tag == Monatstage(d.Jahr, d.Monat)) return {0, d.Monat + 1};
    return {d.Tag, d.Monat};
}

// The week start with its day between 0 and the month's length - 1, counted in the calendar year;
// a start outside the year gets a month outside 1 to 12.
Wochenstart Normalform(int jahr, Wochenstart w) {
    Datum erster = DatumAus(TagNummer(jahr, w.Monat, w.Tag) + 1);
    long long monat = erster.Monat + 12 * (erster.Jahr - jahr);
    return {erster.Tag - 1, int(std::clamp(monat, 0LL, 13LL))};
}

// ---- Reading the design and the tables without indexing what does not exist ----

int Elementnummer(const ClassRahmen& r) {
    return AlsLong(r.Objektnummer.Zahl(0));
}

const ClassRahmen* RahmenNr(const Programmzustand& z, int i) {
    if (i < 1 || double(i) > z.AnzahlRahmen || size_t(i) >= z.Rahmenliste.size()) return nullptr;
    return &z.Rahmenliste[size_t(i)];
}

// The visible frame holding element `element` of kind `typ` that is painted last.
const ClassRahmen* ZuletztGemalt(const Programmzustand& z, const QString& typ, int element) {
    const ClassRahmen* gefunden = nullptr;
    for (int i = 1; const ClassRahmen* r = RahmenNr(z, i); ++i)
        if (r->Sichtbar != 0 && r->Objekttyp == typ && Elementnummer(*r) == element &&
            (!gefunden || r->z >= gefunden->z))
            gefunden = r;
    return gefunden;
}

template <class T> T Eintrag(const Tabelle<T>& t, int tag, int monat, T ersatz) {
    return t.Gueltig(tag, monat) ? t(tag, monat) : ersatz;
}

QString Listentext(const std::vector<QString>& liste, int i) {
    return i >= 0 && size_t(i) < liste.size() ? liste[size_t(i)] : QString();
}

bool SeiteGueltig(int typ, int seite) {
    switch (typ) {
    case 1:
        return seite >= 1 && seite <= 2;
    case 2:
    case 3:
        return seite == 1;
    case 4:
    case 5:
        return seite >= 1 && seite <= 12;
    case 7:
        return seite >= 1 && seite <= 4;
    default:
        return true; // the week calendar is placed by its week start
    }
}

// ---- The cell walk ----

// The page's steps; a walk that needs one the design does not give stops there.
struct Schritte {
    std::optional<double> zb, zh;
    bool fehlt = false;
    double Breite() {
        if (zb) return *zb;
        fehlt = true;
        return 0;
    }
    double Hoehe() {
        if (zh) return *zh;
        fehlt = true;
        return 0;
    }
};

// R the design frame, W the working frame moved from cell to cell, M the month counter, D the day
// counter (copy counter of month and page elements), O the cell counter (weekday column first).
struct Lauf {
    int jahr = 0, typ = 0, seite = 0, E = 0;
    int M = 0, D = 0, O = 0;
    ClassRahmen R, W;
    double seiteBreite = 0, seiteHoehe = 0;
    Schritte st;

    int len() const { return Monatstage(jahr, M); }
    int wt() const { return WochentagVon(jahr, M, D); }
    bool MonatGueltig() const { return M >= 1 && M <= 12; }
    // The design position turned through the page centre.
    void Spiegeln() {
        W.X = seiteBreite - R.X - R.Breite;
        W.Y = seiteHoehe - R.Y - R.Hoehe;
    }
};

Lauf Beginn(const Programmzustand& z, const Kalenderstand& k, const Kalenderseite& s, const ClassRahmen& r,
            int element) {
    Lauf l;
    l.jahr = k.Jahr;
    l.typ = k.Typ;
    l.seite = k.Seite;
    l.E = element;
    l.R = r;
    l.W = r;
    l.seiteBreite = z.Seite.Breite;
    l.seiteHoehe = z.Seite.Hoehe;
    l.st.zb = s.Zellbreite;
    l.st.zh = s.Zellhoehe;
    switch (k.Typ) {
    case 1:
        l.M = 6 * k.Seite - 5;
        break;
    case 7:
        l.M = 3 * k.Seite - 2;
        break;
    case 2:
    case 3:
        // One page: its page elements count their copies from 1 whatever the page number.
        l.M = 1;
        break;
    case 6: {
        Wochenstart w = Normalform(k.Jahr, k.Woche);
        l.M = w.Monat;
        l.D = w.Tag;
        break;
    }
    default:
        l.M = k.Seite;
        break;
    }
    return l;
}

// First-cell offsets that use the page steps (the weekday column is already in O). False when a
// step is missing.
bool ErsteZelleVersetzen(Lauf& l, bool tageselement) {
    if (l.typ == 3) l.W.Y += l.W.Hoehe * l.O;
    if (l.typ == 4 && tageselement && l.O != 0) l.W.X += l.st.Breite() * l.O;
    if (l.typ == 6) {
        // Only the year's first page starts in the row of 1 January's weekday.
        if (l.D == 0 && l.M == 1) {
            if (l.O != 0) l.W.Y += l.st.Hoehe() * l.O;
        } else {
            l.O = 0;
        }
    }
    return !l.st.fehlt;
}

// The step of the day elements of types 1, 2, 4, 5 and 7; false where the walk ends.
bool Tagesschritt(Lauf& l) {
    switch (l.typ) {
    case 1:
        if (l.D == 31 && l.M == 6 * l.seite) return false;
        l.W.X += l.W.Breite;
        if (l.D == 31) {
            ++l.M;
            l.D = 0;
            l.W.Y -= l.st.Breite();
            l.W.X = l.R.X;
        }
        return true;
    case 2:
        if (l.D == 31 && l.M == 12) return false;
        if (l.M < 7)
            l.W.Y -= l.W.Hoehe;
        else
            l.W.Y += l.W.Hoehe;
        if (l.D == 31) {
            ++l.M;
            l.D = 0;
            if (l.M < 7) {
                l.W.X -= l.st.Breite();
                l.W.Y = l.R.Y;
            } else {
                l.W.X += l.st.Breite();
                if (l.M == 7) l.W.X = l.seiteBreite - l.R.X - l.W.Breite;
                l.W.Y = l.seiteHoehe - l.R.Y - l.R.Hoehe;
            }
        }
        return true;
    case 4:
        if (l.D == l.len()) return false;
        l.W.X += l.st.Breite();
        if (l.wt() == 1) {
            l.W.X = l.R.X;
            l.W.Y += l.st.Hoehe();
        }
        return true;
    case 5:
        if (l.D == l.len()) return false;
        l.W.Y += l.st.Hoehe();
        return true;
    case 7:
        if (l.D == 31 && l.M == 3 * l.seite) return false;
        l.W.Y -= l.st.Hoehe();
        if (l.D == 31) {
            l.D = 0;
            ++l.M;
        }
        return true;
    default:
        return false;
    }
}

// The day step of the pocket calendar: a column per week, a block per month. The frames walk the
// real days, the day numbers 31 slots per month (the slots past the month's end are not drawn).
bool Taschenschritt(Lauf& l, int monatsende) {
    if (l.D == 31 && l.M == 12) return false;
    l.W.Y += l.W.Hoehe;
    if (l.wt() == 1) {
        l.W.Y = l.M < 7 ? l.R.Y : l.R.Y + l.st.Hoehe();
        l.W.X += l.W.Breite;
    }
    if (l.D == monatsende) {
        l.D = 0;
        ++l.M;
        if (l.M < 7) {
            l.W.Y = l.R.Y;
            l.W.X = l.R.X + (l.M - 1) * l.st.Breite();
        } else {
            l.W.Y = l.R.Y + l.st.Hoehe();
            l.W.X = l.R.X + (l.M - 7) * l.st.Breite();
        }
        l.O = WochentagVon(l.jahr, l.M, 0) - 1;
        l.W.Y += l.W.Hoehe * l.O;
    }
    return true;
}

bool Rahmenschritt(Lauf& l) {
    const int E = l.E;
    const bool tage = E == 4 || E == 5 || E == 6;
    const bool monate = E == 3 || E == 7;
    switch (l.typ) {
    case 1:
        if (tage) return Tagesschritt(l);
        if (monate) {
            if (l.D == 6) return false;
            l.W.Y -= l.st.Breite();
            return true;
        }
        return false;
    case 2:
        if (tage) return Tagesschritt(l);
        if (monate) {
            if (l.D == 12) return false;
            if (l.D < 6) {
                l.W.X -= l.st.Breite();
            } else {
                l.W.X += l.st.Breite();
                if (l.D == 6) l.Spiegeln();
            }
            return true;
        }
        if (E == 1 || E == 2) {
            if (l.D == 2) return false;
            l.Spiegeln();
            return true;
        }
        return false;
    case 3:
        if (monate) {
            if (l.D == 12) return false;
            l.W.X += l.W.Breite;
            if (l.D == 6) {
                l.W.X = l.R.X;
                l.W.Y = l.R.Y + l.st.Hoehe();
            }
            return true;
        }
        if (E == 4 || E == 5) return Taschenschritt(l, l.len());
        return false;
    case 4:
    case 5:
        return (E == 4 || E == 5) && Tagesschritt(l);
    case 6:
        if (l.O == 7) return false;
        if (l.D == l.len()) {
            l.D = 0;
            ++l.M;
            if (l.M > 12) return false;
        }
        if (E != 4 && E != 5) return false;
        l.W.Y += l.st.Hoehe();
        return true;
    case 7:
        if (tage) return Tagesschritt(l);
        if (monate) {
            if (l.D == 3) return false;
            l.W.Y -= l.W.Hoehe;
            return true;
        }
        if (E == 8) {
            l.W.X += l.W.Breite;
            return l.D <= 26;
        }
        return false;
    default:
        return false;
    }
}

// `winkel` is the angle override of the next drawn cell: the turned half of the year calendar
// is drawn upright.
bool Textschritt(Lauf& l, double& winkel) {
    const int E = l.E;
    const bool tage = E >= 3 && E <= 6;
    switch (l.typ) {
    case 1:
        if (E == 2) {
            if (l.M == 6 * l.seite) return false;
            ++l.M;
            l.W.Y -= l.st.Breite();
            return true;
        }
        return tage && Tagesschritt(l);
    case 2:
        if (E == 2) {
            if (l.M == 12) return false;
            ++l.M;
            if (l.M < 7) {
                l.W.X -= l.st.Breite();
            } else {
                winkel = 0;
                l.W.X += l.st.Breite();
                if (l.M == 7) l.Spiegeln();
            }
            return true;
        }
        if (tage) {
            if (!Tagesschritt(l)) return false;
            if (l.M >= 7) winkel = 0;
            return true;
        }
        if (E == 1 || E == 7) {
            if (l.M > 1) return false;
            l.Spiegeln();
            ++l.M;
            winkel = 0;
            return true;
        }
        return false;
    case 3:
        if (E == 2) {
            if (l.M == 12) return false;
            ++l.M;
            l.W.X += l.W.Breite;
            if (l.M == 7) {
                l.W.X = l.R.X;
                l.W.Y = l.R.Y + l.st.Hoehe();
            }
            return true;
        }
        return E == 3 && Taschenschritt(l, 31);
    case 4:
    case 5:
        return tage && Tagesschritt(l);
    case 6:
        if (!tage) return false;
        if (l.D == l.len()) {
            l.D = 0;
            ++l.M;
            if (l.M > 12) return false;
        }
        if (l.O == 7) return false;
        l.W.Y += l.st.Hoehe();
        return true;
    case 7:
        if (E == 2) {
            if (l.M == 3 * l.seite) return false;
            ++l.M;
            l.W.Y -= l.W.Hoehe;
            return true;
        }
        return (E == 3 || E == 4 || E == 6) && Tagesschritt(l);
    default:
        return false;
    }
}

// Saturday colour, then the holiday's, then Sunday's: a Sunday is always in the Sunday colour.
int32_t Tagesfarbe(const Programmzustand& z, const Lauf& l) {
    int32_t farbe = -1;
    const int wt = l.wt();
    if (wt == 7) farbe = z.FarbeSamstag;
    if (!Eintrag(z.Feiertagtext, l.D, l.M, QString()).isEmpty()) {
        farbe = z.FarbeFeiertag;
        int32_t eigen = Eintrag(z.Feiertagtextfarbe, l.D, l.M, -1);
        if (eigen > -1) farbe = eigen;
    }
    if (wt == 1) farbe = z.FarbeSonntag;
    return farbe;
}

// Mondays show their ISO 8601 week number; 1 January shows 1 when it lies in week 1 of its year
// (Tuesday to Thursday; the month calendar "Monat 1" leaves that partial row without a number).
// The week calendar shows the number in the page's first cell only.
QString Wochennummer(const Lauf& l) {
    if (l.typ == 6 && l.O > 1) return {};
    if (l.wt() == 2 && l.D <= l.len()) return LocaleZahlText(IsoWoche(TagNummer(l.jahr, l.M, l.D)));
    const int neujahr = WochentagVon(l.jahr, 1, 1);
    if (l.D == 1 && l.M == 1 && neujahr >= 3 && neujahr <= 5 && l.typ != 4) return QStringLiteral("1");
    return {};
}

Kalenderzelle Zelle(const Lauf& l, QString text, int32_t farbe, double winkel) {
    Kalenderzelle c;
    c.Rahmen = l.W;
    c.Element = l.E;
    c.Text = std::move(text);
    c.Farbvorgabe = farbe;
    c.Winkelvorgabe = winkel;
    c.Tag = l.D;
    c.Monat = l.M;
    return c;
}

} // namespace

Kalenderstand KalenderstandAus(const Programmzustand& z) {
    Kalenderstand k;
    k.Typ = AlsLong(z.Zedazorityp);
    k.Jahr = AlsLong(z.Zedazorijahr);
    k.Seite = AlsLong(z.Zedazoriseite);
    k.Woche = {AlsLong(z.Wochenstarttag), AlsLong(z.Wochenstartmonat)};
    k.Kalendermodus = z.Zedazorimodus != 0;
    k.Editiermodus = z.ZedazoriEditieren != 0;
    // The boxes of the calendar panel, not the lines last read from a dates file.
    k.Titel = z.TextTitel;
    k.Unterschrift = z.TextUnterschrift;
    return k;
}

Kalenderseite KalenderseiteBerechnen(const Programmzustand& z, const Kalenderstand& k) {
    Kalenderseite s;
    const ClassRahmen* r32 = RahmenNr(z, 32);
    const ClassRahmen* r38 = RahmenNr(z, 38);
    switch (k.Typ) {
    case 1:
        if (r32) s.Zellbreite = r32->Hoehe / 6;
        break;
    case 2:
        if (r32) s.Zellbreite = r32->Breite / 6;
        break;
    case 3: {
        if (const ClassRahmen* h = ZuletztGemalt(z, QStringLiteral("Linie"), 1)) s.Zellhoehe = h->Hoehe / 2;
        // The month column is as wide as the month frame; a design without one steps by its month
        // names.
        const ClassRahmen* m = ZuletztGemalt(z, QStringLiteral("Linie"), 3);
        if (!m) m = ZuletztGemalt(z, QStringLiteral("Schrift"), 2);
        if (m) s.Zellbreite = m->Breite;
        break;
    }
    case 4:
        if (r38) {
            s.Zellbreite = r38->Breite / 7;
            s.Zellhoehe = r38->Hoehe / 6;
        }
        break;
    case 5:
    case 7:
        if (r38) s.Zellhoehe = r38->Hoehe / 31;
        break;
    case 6:
        if (r38) s.Zellhoehe = r38->Hoehe / 7;
        s.Naechster = NaechsterWochenstart(k.Jahr, k.Woche);
        break;
    default:
        break;
    }
    if ((k.Typ == 4 || k.Typ == 5) && k.Seite >= 1 && k.Seite <= 12 && size_t(k.Seite) < z.Monatsbild.size())
        s.Monatsbild = z.Monatsbild[size_t(k.Seite)];
    return s;
}

void KalenderseiteVorbereiten() {
    const Kalenderstand k = KalenderstandAus(G);
    const Kalenderseite s = KalenderseiteBerechnen(G, k);
    if (s.Monatsbild && G.AnzahlBild >= 1 && G.Bildliste.size() > 1) G.Bildliste[1].File = *s.Monatsbild;
    if (s.Naechster) {
        G.NaechsterStarttag = s.Naechster->Tag;
        G.NaechsterStartmonat = s.Naechster->Monat;
    }
}

Zellenliste ZedazoriRahmenZellen(const Programmzustand& z, const Kalenderstand& k, const Kalenderseite& s,
                                 int rahmen) {
    Zellenliste ergebnis;
    const ClassRahmen* r = RahmenNr(z, rahmen);
    if (!r || r->Objekttyp != QLatin1String("Linie")) return ergebnis;
    const int E = Elementnummer(*r);
    if (E < 1 || size_t(E) >= z.Linienliste.size()) return ergebnis;
    ergebnis.Element = E;
    // Month, day and week elements belong to the months of the page; a page the type does not
    // have shows only its page elements.
    const bool monatlich = E >= 3 && E <= 7;
    if (monatlich && !SeiteGueltig(k.Typ, k.Seite)) return ergebnis;

    Lauf l = Beginn(z, k, s, *r, E);
    const bool tageselement = E == 4 || E == 5;
    if (tageselement) l.O = l.wt() - 1;
    if (!ErsteZelleVersetzen(l, tageselement)) return ergebnis;

    for (;;) {
        ++l.D;
        ++l.O;
        if (monatlich && !l.MonatGueltig()) break;
        int32_t farbe = -1;
        if (E == 5) {
            // The appointment's background wins over the holiday's.
            int32_t feiertag = Eintrag(z.Feiertaghintergrund, l.D, l.M, -1);
            int32_t termin = Eintrag(z.Terminhintergrund, l.D, l.M, -1);
            if (feiertag > -1) farbe = feiertag;
            if (termin > -1) farbe = termin;
        }
        // Day slots past the month's end keep their frames; the week line marks real Mondays only.
        if (E != 6 || (l.wt() == 2 && l.D <= l.len()))
            ergebnis.Zellen.push_back(Zelle(l, QString(), farbe, -1));
        if (!k.Kalendermodus || k.Editiermodus) break;
        if (!Rahmenschritt(l) || l.st.fehlt) break;
    }
    return ergebnis;
}

Zellenliste ZedazoriTextZellen(const Programmzustand& z, const Kalenderstand& k, const Kalenderseite& s,
                               int rahmen) {
    Zellenliste ergebnis;
    const ClassRahmen* r = RahmenNr(z, rahmen);
    if (!r || r->Objekttyp != QLatin1String("Schrift")) return ergebnis;
    const int E = Elementnummer(*r);
    if (E < 1 || size_t(E) >= z.Schriftliste.size()) return ergebnis;
    ergebnis.Element = E;
    const bool bildtext = E == 8 && (k.Typ == 4 || k.Typ == 5);
    const bool monatlich = (E >= 2 && E <= 6) || bildtext;
    if (monatlich && !SeiteGueltig(k.Typ, k.Seite)) return ergebnis;

    Lauf l = Beginn(z, k, s, *r, E);
    const bool tageselement = E >= 3 && E <= 5;
    if (tageselement) l.O = l.wt() - 1;
    if (!ErsteZelleVersetzen(l, tageselement)) return ergebnis;

    double winkel = -1;
    for (;;) {
        ++l.D;
        if (l.typ == 6) ++l.O;
        if (monatlich && !l.MonatGueltig()) break;
        int32_t farbe = -1;
        QString text;
        bool elementtext = true; // whether the cell's text goes into the element's Textstring
        switch (E) {
        case 1:
            text = k.Titel;
            break;
        case 2:
            text = Listentext(z.Monatsnamen, l.M);
            break;
        case 3:
            if (l.D <= l.len()) {
                farbe = Tagesfarbe(z, l);
                text = LocaleZahlText(l.D);
            } else {
                elementtext = false;
            }
            break;
        case 4:
            farbe = Tagesfarbe(z, l);
            text = Listentext(z.Wochentagsnamen, l.wt());
            break;
        case 5:
            text = Eintrag(z.Termintexte, l.D, l.M, Wert()).Text();
            if (text.isEmpty()) {
                text = Eintrag(z.Feiertagtext, l.D, l.M, QString());
                farbe = z.FarbeFeiertag;
                int32_t eigen = Eintrag(z.Feiertagtextfarbe, l.D, l.M, -1);
                if (eigen > -1) farbe = eigen;
            } else {
                farbe = z.FarbeTermin;
                int32_t eigen = Eintrag(z.Termintextfarbe, l.D, l.M, -1);
                if (eigen > -1) farbe = eigen;
            }
            // The planner has no room for appointment or holiday texts.
            if (l.typ == 7) text.clear();
            break;
        case 6:
            text = Wochennummer(l);
            break;
        case 7:
            text = k.Unterschrift;
            break;
        case 8:
            if (bildtext) {
                text = Listentext(z.Monatsbildtext, l.M);
            } else {
                elementtext = false;
            }
            break;
        default:
            // Elements outside the convention are drawn once with their own text.
            text = z.Schriftliste[size_t(E)].Textstring;
            elementtext = false;
            break;
        }
        if (elementtext) ergebnis.Elementtext = text;
        if (l.D <= l.len() && !text.isEmpty()) {
            Kalenderzelle c = Zelle(l, text, farbe, winkel);
            c.Rahmen.Sichtbar = -1;
            ergebnis.Zellen.push_back(std::move(c));
            winkel = -1; // the text drawer uses the override for one call
        }
        if (!k.Kalendermodus || k.Editiermodus) break;
        if (!Textschritt(l, winkel) || l.st.fehlt) break;
    }
    return ergebnis;
}

int Wochenseitenzahl(int jahr) {
    return Wochenseiten(jahr);
}

Wochenstart WochenseiteStart(int jahr, int seite) {
    if (seite > Wochenseiten(jahr)) return {0, 13};
    return Wochenseitenstart(jahr, seite);
}

Wochenstart NaechsterWochenstart(int jahr, Wochenstart start) {
    const Wochenstart n = Normalform(jahr, start);
    if (n.Monat < 1 || n.Monat > 12) return {0, 13};
    const long long erster = TagNummer(jahr, n.Monat, n.Tag) + 1;
    // The year's first page ends on the first Sunday, every other page after seven days.
    long long letzter = (n.Tag == 0 && n.Monat == 1) ? erster + (8 - Wochentag(erster)) % 7 : erster + 6;
    if (letzter >= TagNummer(jahr, 12, 31)) return {0, 13};
    return AlsWochenstart(letzter);
}
