#include "files/Dokumentformat.h"

#include "model/Zahlen.h"

#include <cmath>
#include <unordered_map>

namespace {

// Counts above this cannot be meant: z is a 16-bit number, and so is every list index the
// program stores.
constexpr int GroessteAnzahl = 32767;

QString zeilenText(qsizetype index) {
    return QStringLiteral(" (Zeile %1)").arg(index + 1);
}

} // namespace

Umwandlung<double> DokumentZahl(QStringView text) {
    return DokumentUmwandeln(&NachDouble, text);
}

QString Zeilenleser::Zeile() {
    if (m_pos >= m_z.size()) {
        FehlerBei(m_pos, QStringLiteral("Datei endet vorzeitig"));
        return QString();
    }
    return m_z[m_pos++];
}

void Zeilenleser::FehlerBei(qsizetype zeilenindex, const QString& art) {
    if (!m_ok) return;
    m_ok = false;
    m_fehler = art + zeilenText(zeilenindex);
}

template <class T, class F> T Zeilenleser::streng(F umwandeln) {
    qsizetype nr = m_pos;
    QString s = Zeile();
    if (!m_ok) return T{};
    auto u = DokumentUmwandeln(umwandeln, s);
    if (!u.ok()) {
        FehlerBei(nr, u.Fehler == Umwandlungsfehler::Ueberlauf ? QStringLiteral("Zahl zu groß")
                                                               : QStringLiteral("keine Zahl"));
        return T{};
    }
    return u.Wert;
}

double Zeilenleser::Double() {
    return streng<double>(&NachDouble);
}
float Zeilenleser::Single() {
    return streng<float>(&NachSingle);
}
int16_t Zeilenleser::Integer() {
    return streng<int16_t>(&NachInteger);
}
int32_t Zeilenleser::Long() {
    return streng<int32_t>(&NachLong);
}
int16_t Zeilenleser::Flag() {
    return streng<int16_t>(&NachFlag);
}

int Zeilenleser::Anzahl(qsizetype zeilenJeEintrag) {
    qsizetype nr = m_pos;
    double n = Double();
    if (!m_ok) return 0;
    if (n < 0 || n != std::floor(n) || n > GroessteAnzahl) {
        FehlerBei(nr, QStringLiteral("unmögliche Anzahl"));
        return 0;
    }
    if (n * double(zeilenJeEintrag) > double(Rest())) {
        FehlerBei(nr, QStringLiteral("Datei endet vorzeitig"));
        return 0;
    }
    return int(n);
}

namespace {

// A font size is stored as the line's text; the drawer needs a number in it.
bool groesseLesbar(const QString& text) {
    return DokumentZahl(text).ok() || FuehrendeZahl(text) != 0;
}

// The legacy rule ("0" or a leading number other than 0), and also a number with a decimal comma,
// so that a Top of 0,5 written under a German locale ends its text.
bool istAlteTopZeile(const QString& zeile) {
    return zeile == QLatin1String("0") || FuehrendeZahl(zeile) != 0;
}
bool istTopZeile(const QString& zeile) {
    return istAlteTopZeile(zeile) || DokumentZahl(zeile).ok();
}

void rahmenLesen(Zeilenleser& l, ClassRahmen& r, bool mitBilddaten) {
    r = ClassRahmen{};
    r.Breite = l.Double();
    r.Hoehe = l.Double();
    r.Objektnummer = Wert(l.Zeile());
    r.Objekttyp = l.Zeile();
    r.Sichtbar = l.Flag();
    r.Proportional = l.Integer();
    r.Verankert = l.Integer();
    r.X = l.Double();
    r.Y = l.Double();
    r.z = l.Integer();
    if (mitBilddaten) r.bilddaten = l.Integer();
}

// Lines 1 to 20 of a text record.
void schriftKopfLesen(Zeilenleser& l, ClassSchrift& s) {
    s = ClassSchrift{};
    s.Angle = l.Integer();
    s.AusrichtungH = l.Integer();
    s.AusrichtungV = l.Integer();
    s.Bold = l.Flag();
    s.CharSpace = l.Integer();
    s.Color1 = l.Long();
    s.Color2 = l.Long();
    s.ColorCircle = l.Integer();
    s.Data = l.Integer();
    const qsizetype namenszeile = l.Pos();
    s.fontname = l.Zeile();
    if (l.Ok() && s.fontname.size() > Schriftnamengrenze)
        l.FehlerBei(namenszeile, QStringLiteral("Schriftname zu lang"));
    qsizetype nr = l.Pos();
    QString groesse = l.Zeile();
    s.FontSize = Wert(groesse);
    // A size that only a decimal comma makes a number is kept as that number, so that the drawer
    // does not fall back to 10 points under a locale with a decimal point.
    if (!NachDouble(groesse).ok()) {
        const auto komma = DokumentZahl(groesse);
        if (komma.ok()) s.FontSize = Wert(komma.Wert);
    }
    if (l.Ok() && !groesseLesbar(groesse)) l.FehlerBei(nr, QStringLiteral("Schriftgröße ist keine Zahl"));
    s.Height = l.Double();
    s.Italic = l.Flag();
    s.ShadowAngle = l.Integer();
    s.ShadowColor1 = l.Long();
    s.ShadowColor2 = l.Long();
    s.ShadowDeep = l.Integer();
    s.ShadowType = l.Integer();
    s.ShadowWay = l.Integer();
    s.Strike = l.Flag();
}

// The five lines after the Top line.
void schriftSchlussLesen(Zeilenleser& l, ClassSchrift& s) {
    s.Underline = l.Flag();
    s.widht = l.Double();
    s.X = l.Double();
    s.z = l.Integer();
    s.Sichtbar = l.Flag();
}

void bildLesen(Zeilenleser& l, ClassBild& b, bool mitBilddaten) {
    b = ClassBild{};
    b.Effekt = l.Zeile();
    b.EffektMosaik = l.Long();
    b.EffektPixel = l.Long();
    b.EffektTrapez = l.Integer();
    b.Farbintensitaet = l.Long();
    b.Farbverschiebung = l.Integer();
    b.File = l.Zeile();
    b.File_Dir = l.Zeile();
    b.File_Name = l.Zeile();
    b.File_Path = l.Zeile();
    b.Gray = l.Flag();
    b.Helligkeit = l.Integer();
    b.Invert = l.Flag();
    b.Kontrast = l.Integer();
    b.Rotate = l.Long();
    b.Schaerfe = l.Integer();
    if (mitBilddaten) b.bilddaten = l.Integer();
}

void linieLesen(Zeilenleser& l, ClassLinie& n) {
    n = ClassLinie{};
    n.Angle = l.Integer();
    n.Color1 = l.Long();
    n.Color2 = l.Long();
    n.ColorCircle = l.Integer();
    n.Form = l.Integer();
    n.Fuellung = l.Flag();
    n.Height = l.Single();
    n.ShadowAngle = l.Integer();
    n.ShadowColor1 = l.Long();
    n.ShadowColor2 = l.Long();
    n.ShadowDeep = l.Integer();
    n.ShadowType = l.Integer();
    n.ShadowWay = l.Integer();
    n.Staerke = l.Integer();
    n.widht = l.Single();
    n.X = l.Single();
    n.Y = l.Single();
}

void bogenLesen(Zeilenleser& l, ClassEtikett& e) {
    e = ClassEtikett{};
    e.Bilddatei = l.Zeile();
    e.Design = l.Long();
    e.Designbreite = l.Long();
    e.Drehung = l.Long();
    e.Farbe1 = l.Long();
    e.Farbe2 = l.Long();
    e.Farbe3 = l.Long();
    e.Farbueberlauf = l.Long();
    e.Form = l.Long();
    e.Maskendatei = l.Zeile();
    e.Muster = l.Long();
    e.Rahmen = l.Long();
    e.Abstand_x = l.Long();
    e.Abstand_y = l.Long();
    e.Anzahl_x = l.Long();
    e.Anzahl_y = l.Long();
    e.Breite = l.Long();
    e.Hoehe = l.Long();
    e.Links = l.Long();
    e.Oben = l.Long();
    e.Randlinks = l.Long();
    e.Randoben = l.Long();
    e.Randrechts = l.Long();
    e.Randunten = l.Long();
    e.Vorlage = l.Long();
    e.Schnittmarken = l.Flag();
    e.Schnittrahmen = l.Flag();
}

// The writer ends a document with the line "-1" (`endzeile`: still to come) and nothing after it.
// A reading that leaves lines behind has taken lines of a text for the rest of the file: a text
// may hold lines that look like images, sheet and records.
bool dateiendeOk(Zeilenleser& l, bool endzeile) {
    if (endzeile && l.Zeile() != QLatin1String("-1")) return false;
    while (l.Rest() > 0)
        if (!l.Zeile().isEmpty()) return false;
    return true;
}

// Everything after the text section: images, lines and shapes, RTF names, sheet, records. The
// section names and the end of the file are checked only in a strict reading (see TexteLesen).
bool restLesen(Zeilenleser& l, const Leseart& art, Dokumentinhalt& d, bool streng) {
    const bool lang = d.Format > 799;
    auto abschnitt = [&](const char* name) {
        qsizetype nr = l.Pos();
        if (l.Zeile() != QLatin1String(name) && streng) l.FehlerBei(nr, QStringLiteral("Abschnitt fehlt"));
    };
    abschnitt("Bild");
    int n = l.Anzahl(lang ? 17 : 16);
    d.Bilder.assign(size_t(n) + 1, ClassBild{});
    for (int i = 1; i <= n && l.Ok(); ++i)
        bildLesen(l, d.Bilder[size_t(i)], lang);
    abschnitt("Linie");
    n = l.Anzahl(17);
    d.Linien.assign(size_t(n) + 1, ClassLinie{});
    for (int i = 1; i <= n && l.Ok(); ++i)
        linieLesen(l, d.Linien[size_t(i)]);
    abschnitt("RTF");
    n = l.Anzahl(1);
    d.RTF.assign(size_t(n) + 1, QString());
    for (int i = 1; i <= n && l.Ok(); ++i)
        d.RTF[size_t(i)] = l.Zeile();
    d.MitBogen = d.Format > 700;
    if (d.MitBogen) bogenLesen(l, d.Bogen);
    if (!l.Ok()) return false;

    d.MitDatensaetzen =
        art.Etiketten || (art.Visitenkarten && d.Format > 703 && d.Marke != QLatin1String("Vorlage"));
    if (!d.MitDatensaetzen) return !streng || dateiendeOk(l, true);
    const int felder = lang ? 30 : 20;
    qsizetype nr = l.Pos();
    d.Datensatzzeile = nr;
    double anzahl = l.Double();
    if (!l.Ok()) return false;
    // A document without records (a letterhead or calendar file) has its end line "-1" here. The
    // table keeps one counted, empty record: what the user types into the data fields goes there
    // and is saved with the document.
    if (anzahl == 0 || anzahl == -1) {
        d.Datensatzanzahl = 1;
        d.Datentabelle = Tabelle<Wert>(30, 1);
        return !streng || dateiendeOk(l, anzahl == 0);
    }
    if (anzahl < 0 || anzahl != std::floor(anzahl)) {
        l.FehlerBei(nr, QStringLiteral("unmögliche Anzahl"));
        return false;
    }
    if (anzahl * felder > double(l.Rest())) {
        l.FehlerBei(nr, QStringLiteral("Datei endet vorzeitig"));
        return false;
    }
    const int saetze = int(anzahl);
    d.Datensatzanzahl = anzahl;
    d.Datentabelle = Tabelle<Wert>(30, saetze);
    for (int r = 1; r <= saetze; ++r)
        for (int f = 1; f <= felder; ++f)
            d.Datentabelle(f, r) = Wert(l.Zeile());
    return l.Ok() && (!streng || dateiendeOk(l, true));
}

} // namespace

namespace {

bool farbe(int32_t c) {
    return c >= -1 && c <= 0xFFFFFF;
}

bool flagZeile(const QString& z) {
    return z == QLatin1String("-1") || z == QLatin1String("0");
}

// What the program's writer puts into the first 20 lines of a text record: flags as "-1" or "0",
// alignments 0 to 2, colours, a font name that is no number, a font size above 0. A reading that
// shifts the lines of a record breaks some of this.
bool kopfWieGeschrieben(const QStringList& z, qsizetype anfang, const ClassSchrift& s) {
    if (!flagZeile(z[anfang + 3]) || !flagZeile(z[anfang + 12]) || !flagZeile(z[anfang + 19])) return false;
    if (s.AusrichtungH < 0 || s.AusrichtungH > 2 || s.AusrichtungV < 0 || s.AusrichtungV > 2) return false;
    if (s.ColorCircle < 0 || !farbe(s.Color1) || !farbe(s.Color2) || !farbe(s.ShadowColor1) ||
        !farbe(s.ShadowColor2))
        return false;
    if (s.fontname.trimmed().isEmpty() || DokumentZahl(s.fontname).ok()) return false;
    const QString groesse = s.FontSize.Text();
    auto streng = DokumentZahl(groesse);
    return (streng.ok() ? streng.Wert : FuehrendeZahl(groesse)) > 0;
}

double topWert(const QString& zeile) {
    const auto u = DokumentZahl(zeile);
    return u.ok() ? u.Wert : FuehrendeZahl(zeile);
}

// The legacy reading: each text ends at the first following line that is "0" or has a leading
// number other than 0.
bool texteAltLesen(const QStringList& z, qsizetype pos, int anzahl, std::vector<ClassSchrift>& texte,
                   std::vector<QString>& topZeilen, const std::function<bool(qsizetype)>& rest,
                   QString& grund) {
    texte.assign(size_t(anzahl) + 1, ClassSchrift{});
    topZeilen.assign(size_t(anzahl) + 1, QString());
    for (int i = 1; i <= anzahl; ++i) {
        Zeilenleser l(z, pos);
        ClassSchrift s;
        schriftKopfLesen(l, s);
        const qsizetype textzeile = l.Pos();
        l.Zeile();
        if (!l.Ok()) {
            grund = l.Fehler();
            return false;
        }
        qsizetype top = textzeile + 1;
        while (top < z.size() && !istAlteTopZeile(z[top]))
            ++top;
        if (top >= z.size()) {
            grund = QStringLiteral("Text ohne Abschluss") + zeilenText(textzeile);
            return false;
        }
        Zeilenleser schluss(z, top + 1);
        schriftSchlussLesen(schluss, s);
        if (!schluss.Ok()) {
            grund = schluss.Fehler();
            return false;
        }
        s.Textstring = z.mid(textzeile, top - textzeile).join(QStringLiteral("\r\n"));
        s.Top = topWert(z[top]);
        texte[size_t(i)] = s;
        topZeilen[size_t(i)] = z[top];
        pos = top + 6;
    }
    return rest(pos);
}

// The reading of a file as this program writes it: every text record looks as the writer makes it,
// each text ends at a possible Top line, and the rest of the file fits exactly. Of several such
// readings the one whose texts end first is taken (the legacy rule where it fits). The search is a
// walk over two kinds of state, each keyed by (texts read, line) and each decided once:
//   Beginn(i, p): text i + 1 starts at line p;
//   Ende(i, k):   text i + 1 ends at line k (its Top line) or later.
// Every state has at most two successors, so the work grows with the states reached, not with the
// ways of combining them.
class Textsuche {
public:
    // `topBeliebig`: any line may be a text's Top line (to find one that is no number).
    Textsuche(const QStringList& z, qsizetype start, int anzahl, const std::function<bool(qsizetype)>& rest,
              bool topBeliebig = false)
        : m_z(z), m_start(start), m_anzahl(anzahl), m_rest(rest), m_kopf(size_t(z.size()), -1),
          m_schluss(size_t(z.size()), -1), m_topBeliebig(topBeliebig) {
        // The images section follows the last text, and every text needs 27 lines at least: this
        // bounds the Top lines worth trying.
        m_letzteBild = z.lastIndexOf(QStringLiteral("Bild"));
        if (m_letzteBild < start) m_letzteBild = -1;
    }

    bool Lesen(std::vector<ClassSchrift>& texte, std::vector<QString>& topZeilen) {
        if (!suchen()) return false;
        texte.assign(size_t(m_anzahl) + 1, ClassSchrift{});
        topZeilen.assign(size_t(m_anzahl) + 1, QString());
        qsizetype pos = m_start;
        for (int i = 0; i < m_anzahl; ++i) {
            qsizetype k = pos + 21;
            while (!(schlussOk(k) && bekannt(m_beginn, i + 1, k + 6)))
                ++k;
            Zeilenleser l(m_z, pos);
            ClassSchrift s;
            schriftKopfLesen(l, s);
            Zeilenleser schluss(m_z, k + 1);
            schriftSchlussLesen(schluss, s);
            s.Textstring = m_z.mid(pos + 20, k - pos - 20).join(QStringLiteral("\r\n"));
            s.Top = topWert(m_z[k]);
            texte[size_t(i) + 1] = s;
            topZeilen[size_t(i) + 1] = m_z[k];
            Topindizes.push_back(k);
            pos = k + 6;
        }
        return true;
    }

    std::vector<qsizetype> Topindizes; // of the reading found, text by text

private:
    using Merker = std::unordered_map<quint64, bool>;
    static quint64 schluessel(int i, qsizetype pos) { return quint64(i) << 40 | quint64(pos); }
    static bool bekannt(const Merker& m, int i, qsizetype pos) {
        auto it = m.find(schluessel(i, pos));
        return it != m.end() && it->second;
    }

    // Lines p to p + 20 hold the first 20 lines of a text record and its first text line.
    bool kopfOk(qsizetype p) {
        if (p < 0 || p + 21 > m_z.size()) return false;
        int8_t& wert = m_kopf[size_t(p)];
        if (wert < 0) {
            Zeilenleser l(m_z, p);
            ClassSchrift s;
            schriftKopfLesen(l, s);
            wert = l.Ok() && kopfWieGeschrieben(m_z, p, s);
        }
        return wert;
    }
    // Line k can be a Top line, and the five lines after it close a text record.
    bool schlussOk(qsizetype k) {
        if (k < 0 || k + 6 > m_z.size()) return false;
        int8_t& wert = m_schluss[size_t(k)];
        if (wert < 0) {
            ClassSchrift s;
            Zeilenleser l(m_z, k + 1);
            schriftSchlussLesen(l, s);
            wert = (m_topBeliebig || istTopZeile(m_z[k])) && l.Ok() && flagZeile(m_z[k + 1]) &&
                   flagZeile(m_z[k + 5]);
        }
        return wert;
    }
    // The last Top line that text i + 1 may have, so that the texts after it fit before the images.
    qsizetype grenze(int i) const { return m_letzteBild - 6 - 27 * (qsizetype(m_anzahl) - i - 1); }

    bool suchen() {
        enum Art : uint8_t { Beginn, Ende };
        struct Schritt {
            Art art;
            int i;
            qsizetype pos;
            uint8_t phase;
        };
        std::vector<Schritt> stapel{{Beginn, 0, m_start, 0}};
        bool ergebnis = false; // of the state decided last
        auto fertig = [&](Merker& m, const Schritt& s, bool wert) {
            m[schluessel(s.i, s.pos)] = wert;
            ergebnis = wert;
            stapel.pop_back();
        };
        while (!stapel.empty()) {
            const Schritt s = stapel.back();
            Merker& merker = s.art == Beginn ? m_beginn : m_ende;
            if (s.phase == 0) {
                auto it = merker.find(schluessel(s.i, s.pos));
                if (it != merker.end()) {
                    ergebnis = it->second;
                    stapel.pop_back();
                    continue;
                }
            }
            if (s.art == Beginn) {
                if (s.phase == 0) {
                    if (s.i == m_anzahl) {
                        fertig(merker, s, m_rest(s.pos));
                    } else if (!kopfOk(s.pos)) {
                        fertig(merker, s, false);
                    } else {
                        stapel.back().phase = 1;
                        stapel.push_back({Ende, s.i, s.pos + 21, 0});
                    }
                } else {
                    fertig(merker, s, ergebnis);
                }
                continue;
            }
            // Ende(i, k): Top line k, else a later one.
            if (s.phase == 0) {
                if (s.pos > grenze(s.i) || s.pos >= m_z.size()) {
                    fertig(merker, s, false);
                } else if (schlussOk(s.pos)) {
                    stapel.back().phase = 1;
                    stapel.push_back({Beginn, s.i + 1, s.pos + 6, 0});
                } else {
                    stapel.back().phase = 2;
                    stapel.push_back({Ende, s.i, s.pos + 1, 0});
                }
            } else if (s.phase == 1 && !ergebnis) {
                stapel.back().phase = 2;
                stapel.push_back({Ende, s.i, s.pos + 1, 0});
            } else {
                fertig(merker, s, ergebnis);
            }
        }
        return ergebnis;
    }

    const QStringList& m_z;
    qsizetype m_start;
    int m_anzahl;
    const std::function<bool(qsizetype)>& m_rest;
    std::vector<int8_t> m_kopf, m_schluss;
    bool m_topBeliebig;
    qsizetype m_letzteBild = -1;
    Merker m_beginn, m_ende;
};

// A Top line that is no number is taken by the legacy reading for a line of its text, and that
// reading then fails lines further on, at a line that is right. A reading of the program's own
// layout that lets any line be a Top line finds the line itself ("" when there is none).
QString topFehler(const QStringList& z, qsizetype start, int anzahl, const std::function<bool(qsizetype)>& rest) {
    Textsuche suche(z, start, anzahl, rest, true);
    std::vector<ClassSchrift> texte;
    std::vector<QString> topZeilen;
    if (!suche.Lesen(texte, topZeilen)) return QString();
    for (const qsizetype k : suche.Topindizes)
        if (!istTopZeile(z[k])) return QStringLiteral("keine Zahl") + zeilenText(k);
    return QString();
}

} // namespace

bool TexteLesen(const QStringList& z, qsizetype start, int anzahl, std::vector<ClassSchrift>& texte,
                std::vector<QString>& topZeilen, const std::function<bool(qsizetype, bool)>& rest,
                QString* grund, bool* alteLesart) {
    const std::function<bool(qsizetype)> strengerRest = [&](qsizetype pos) { return rest(pos, true); };
    if (Textsuche(z, start, anzahl, strengerRest).Lesen(texte, topZeilen)) return true;
    if (alteLesart) *alteLesart = true;
    // A file that does not look like this program's own output is read as the legacy reader did.
    QString alterGrund;
    auto alterRest = [&](qsizetype pos) { return rest(pos, false); };
    if (texteAltLesen(z, start, anzahl, texte, topZeilen, alterRest, alterGrund)) return true;
    if (grund) *grund = alterGrund.isEmpty() ? QStringLiteral("Texte nicht lesbar") : alterGrund;
    return false;
}

bool DokumentLesen(const QStringList& zeilen, const Leseart& art, Dokumentinhalt& d, QString* grund) {
    d = Dokumentinhalt{};
    Zeilenleser l(zeilen);
    auto scheitern = [&](const QString& f) {
        if (grund) *grund = f;
        return false;
    };
    if (l.Zeile() != Dokumentkennung) return scheitern(QStringLiteral("falsche Kennung"));
    l.Zeile(); // edition name
    d.Format = l.Double();
    d.Kalendertyp = FuehrendeZahl(l.Zeile());
    d.Marke = l.Zeile();
    for (int i = 6; i <= 10; ++i)
        l.Zeile();
    const bool lang = d.Format > 799;
    int n = l.Anzahl(lang ? 11 : 10);
    d.Rahmen.assign(size_t(n) + 1, ClassRahmen{});
    for (int i = 1; i <= n && l.Ok(); ++i)
        rahmenLesen(l, d.Rahmen[size_t(i)], lang);
    l.Zeile(); // "Schrift"
    int m = l.Anzahl(27);
    if (!l.Ok()) return scheitern(l.Fehler());

    // The reason given is the one of the legacy reading, the first error it meets.
    QString restFehler;
    auto rest = [&](qsizetype pos, bool streng) {
        Zeilenleser r(zeilen, pos);
        if (restLesen(r, art, d, streng)) return true;
        if (!streng && restFehler.isEmpty()) restFehler = r.Fehler();
        return false;
    };
    QString textFehler;
    if (TexteLesen(zeilen, l.Pos(), m, d.Schriften, d.TopZeilen, rest, &textFehler, &d.AlteLesart))
        return true;
    // The rest as the legacy reading takes it (a template of the card edition keeps its records),
    // without its reason: that stays the legacy reading's own.
    const QString top = topFehler(zeilen, l.Pos(), m, [&](qsizetype pos) {
        Dokumentinhalt kopf;
        kopf.Format = d.Format;
        kopf.Marke = d.Marke;
        Zeilenleser r(zeilen, pos);
        return restLesen(r, art, kopf, false);
    });
    if (!top.isEmpty()) return scheitern(top);
    return scheitern(restFehler.isEmpty() ? textFehler : restFehler);
}
