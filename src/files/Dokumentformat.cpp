#include "files/Dokumentformat.h"

#include "model/Zahlen.h"

#include <cmath>
#include <unordered_set>

namespace {

// Counts above this cannot be meant: z is a 16-bit number, and so is every list index the
// program stores.
constexpr int GroessteAnzahl = 32767;

// Trying other Top lines is cheap for real files; a damaged file must not keep the reader busy.
constexpr long long Schrittgrenze = 5'000'000;

QString zeilenText(qsizetype index) {
    return QStringLiteral(" (Zeile %1)").arg(index + 1);
}

} // namespace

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
    auto u = umwandeln(s, AktuellesZahlenformat());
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
    return NachDouble(text).ok() || FuehrendeZahl(text) != 0;
}

// The legacy rule ("0" or a leading number other than 0), and also a number in the user's own
// notation, so that a Top of 0,5 written under a German locale ends its text.
bool istAlteTopZeile(const QString& zeile) {
    return zeile == QLatin1String("0") || FuehrendeZahl(zeile) != 0;
}
bool istTopZeile(const QString& zeile) {
    return istAlteTopZeile(zeile) || NachDouble(zeile).ok();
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
    s.fontname = l.Zeile();
    qsizetype nr = l.Pos();
    QString groesse = l.Zeile();
    s.FontSize = Wert(groesse);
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

// Everything after the text section: images, lines and shapes, RTF names, sheet, records. The
// section names are compared only in a strict reading (see TexteLesen).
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
    if (!d.MitDatensaetzen) return true;
    const int felder = lang ? 30 : 20;
    qsizetype nr = l.Pos();
    double anzahl = l.Double();
    if (!l.Ok()) return false;
    // A document without records (a letterhead or calendar file) has its end line "-1" here.
    if (anzahl == 0 || anzahl == -1) {
        d.Datensatzanzahl = 0;
        d.Datentabelle = Tabelle<Wert>(30, 1);
        return true;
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
    return l.Ok();
}

} // namespace

namespace {

bool farbe(int32_t c) {
    return c >= -1 && c <= 0xFFFFFF;
}

// What the program's writer puts into a text record: flags as "-1" or "0", alignments 0 to 2,
// colours, a font name that is no number, a font size above 0. A reading that shifts the lines of
// a record breaks some of this.
bool wieGeschrieben(const QStringList& z, qsizetype anfang, qsizetype top, const ClassSchrift& s) {
    auto flag = [&](qsizetype i) { return z[i] == QLatin1String("-1") || z[i] == QLatin1String("0"); };
    if (!flag(anfang + 3) || !flag(anfang + 12) || !flag(anfang + 19) || !flag(top + 1) || !flag(top + 5))
        return false;
    if (s.AusrichtungH < 0 || s.AusrichtungH > 2 || s.AusrichtungV < 0 || s.AusrichtungV > 2) return false;
    if (s.ColorCircle < 0 || !farbe(s.Color1) || !farbe(s.Color2) || !farbe(s.ShadowColor1) ||
        !farbe(s.ShadowColor2))
        return false;
    if (s.fontname.trimmed().isEmpty() || NachDouble(s.fontname).ok()) return false;
    const QString groesse = s.FontSize.Text();
    auto streng = NachDouble(groesse);
    return (streng.ok() ? streng.Wert : FuehrendeZahl(groesse)) > 0;
}

// One reading of the text section. Strict: the legacy Top line and the later possible ones are
// tried in turn (going back when the rest of the file does not fit), each record must look as the
// writer wrote it, and the rest must fit exactly. Not strict: the legacy reader, first Top line
// only.
bool texteSuchen(const QStringList& z, qsizetype start, int anzahl, std::vector<ClassSchrift>& texte,
                 std::vector<QString>& topZeilen, const std::function<bool(qsizetype)>& rest, bool streng,
                 QString& grund) {
    texte.assign(size_t(anzahl) + 1, ClassSchrift{});
    topZeilen.assign(size_t(anzahl) + 1, QString());
    auto merken = [&](const QString& f) {
        if (grund.isEmpty()) grund = f;
    };

    // One entry per text read so far: where its record starts and which line was its Top line.
    struct Stufe {
        qsizetype anfang;
        qsizetype top;
    };
    std::vector<Stufe> stufen;
    // (texts read, position) from which the rest of the file cannot be read.
    std::unordered_set<quint64> gescheitert;
    auto schluessel = [](size_t i, qsizetype pos) { return (quint64(i) << 40) ^ quint64(pos); };
    long long schritte = 0;

    // The images section follows the last text, and every text needs 27 lines at least: this
    // bounds the Top lines worth trying.
    qsizetype letzteBild = z.lastIndexOf(QStringLiteral("Bild"));
    if (letzteBild < start) letzteBild = -1;

    qsizetype pos = start;
    qsizetype suchAb = -1; // when going back: the next Top line to try for the current text
    for (;;) {
        const size_t i = stufen.size();
        bool weiter = false;
        if (i == size_t(anzahl)) {
            schritte += z.size() - pos;
            if (rest(pos)) return true;
        } else if (suchAb >= 0 || !gescheitert.count(schluessel(i, pos))) {
            Zeilenleser kopf(z, pos);
            ClassSchrift s;
            schriftKopfLesen(kopf, s);
            qsizetype textzeile = kopf.Pos();
            kopf.Zeile();
            if (!kopf.Ok()) {
                merken(kopf.Fehler());
            } else {
                qsizetype alteTop = textzeile + 1;
                while (alteTop < z.size() && !istAlteTopZeile(z[alteTop]))
                    ++alteTop;
                const qsizetype grenze =
                    streng ? letzteBild - 6 - 27 * (qsizetype(anzahl) - qsizetype(i) - 1) : z.size();
                qsizetype k = suchAb >= 0 ? suchAb : (streng ? textzeile + 1 : alteTop);
                for (; k < z.size() && k <= grenze; ++k) {
                    if (++schritte > Schrittgrenze) {
                        grund = QStringLiteral("Texte nicht eindeutig lesbar");
                        return false;
                    }
                    if (!streng && k != alteTop) break;
                    if (!istTopZeile(z[k]) || gescheitert.count(schluessel(i + 1, k + 6))) continue;
                    Zeilenleser schluss(z, k + 1);
                    ClassSchrift t = s;
                    schriftSchlussLesen(schluss, t);
                    if (!schluss.Ok()) {
                        merken(schluss.Fehler());
                        continue;
                    }
                    if (streng && !wieGeschrieben(z, pos, k, t)) continue;
                    QStringList teile;
                    for (qsizetype j = textzeile; j < k; ++j)
                        teile << z[j];
                    t.Textstring = teile.join(QStringLiteral("\r\n"));
                    t.Top = FuehrendeZahl(z[k]);
                    texte[i + 1] = t;
                    topZeilen[i + 1] = z[k];
                    stufen.push_back({pos, k});
                    pos = k + 6;
                    suchAb = -1;
                    weiter = true;
                    break;
                }
                if (!weiter) merken(QStringLiteral("Text ohne Abschluss") + zeilenText(textzeile));
            }
        }
        if (weiter) continue;
        // Nothing works from here: go back one text and try its next possible Top line.
        gescheitert.insert(schluessel(i, pos));
        if (stufen.empty()) {
            if (grund.isEmpty()) grund = QStringLiteral("Texte nicht lesbar");
            return false;
        }
        pos = stufen.back().anfang;
        suchAb = stufen.back().top + 1;
        stufen.pop_back();
    }
}

} // namespace

bool TexteLesen(const QStringList& z, qsizetype start, int anzahl, std::vector<ClassSchrift>& texte,
                std::vector<QString>& topZeilen, const std::function<bool(qsizetype, bool)>& rest,
                QString* grund) {
    QString strengGrund, alterGrund;
    auto strengerRest = [&](qsizetype pos) { return rest(pos, true); };
    if (texteSuchen(z, start, anzahl, texte, topZeilen, strengerRest, true, strengGrund)) return true;
    // A file that does not look like this program's own output is read as the legacy reader did.
    auto alterRest = [&](qsizetype pos) { return rest(pos, false); };
    if (texteSuchen(z, start, anzahl, texte, topZeilen, alterRest, false, alterGrund)) return true;
    if (grund) *grund = alterGrund;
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
    if (TexteLesen(zeilen, l.Pos(), m, d.Schriften, d.TopZeilen, rest, &textFehler)) return true;
    return scheitern(restFehler.isEmpty() ? textFehler : restFehler);
}
