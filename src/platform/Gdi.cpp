#include "platform/Gdi.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>

#ifdef QX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// Face names that documents of the program commonly carry; fontconfig maps most of them to
// metric-compatible families (Liberation, Nimbus) when they are not installed.
const char* const Windowsschriften[] = {
    "Arial",   "Arial Narrow", "Times New Roman", "Courier New", "Helvetica", "Times",        "Courier",
    "Calibri", "Cambria",      "Georgia",         "Verdana",     "Tahoma",    "Trebuchet MS", "Comic Sans MS",
};

// "Nimbus Sans [urw]" -> "Nimbus Sans": the font database names a family once per foundry.
QString OhneHersteller(const QString& familie) {
    qsizetype klammer = familie.indexOf(QLatin1String(" ["));
    return klammer < 0 ? familie : familie.left(klammer);
}

// The installed family that stands for `name`: with fontconfig the first installed family of the
// name's substitution list (its own rules, e.g. Arial -> Liberation Sans), which is read without
// looking at any font; else Qt's match, which sorts every installed font once per name.
QString Aufgeloest(const QString& name, const QSet<QString>& installiert) {
#ifdef QX_HAVE_FONTCONFIG
    FcPattern* muster = FcPatternCreate();
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcConfigSubstitute(nullptr, muster, FcMatchPattern);
    FcDefaultSubstitute(muster);
    QString gefunden;
    FcChar8* familie = nullptr;
    for (int i = 0; FcPatternGetString(muster, FC_FAMILY, i, &familie) == FcResultMatch; ++i) {
        const QString kandidat = QString::fromUtf8(reinterpret_cast<const char*>(familie));
        if (installiert.contains(kandidat)) {
            gefunden = kandidat;
            break;
        }
    }
    FcPatternDestroy(muster);
    return gefunden;
#else
    (void)installiert;
    QFont f(name);
    return OhneHersteller(QFontInfo(f).family());
#endif
}

// Whether a family is of fixed pitch, from what the font database already holds for it (the
// spacing fontconfig keeps in its cache) and from its name: a family called "... Mono" is set in
// one width even where a few wide signs keep fontconfig from marking it (Noto Sans Mono).
bool Festbreit(const QString& familie) {
    return QFontDatabase::isFixedPitch(familie) || FesteBreiteNachName(familie);
}

// The record of one family from its name and the font database's properties alone: no face file
// is opened, so the start does not grow with the number of installed families. The metrics are
// those of a 12-point face at 96 dpi as far as they follow without measuring (nothing reads the
// measured ones).
void Beschreiben(const QString& name, const QString& familie, LogFont& lf, TextMetric& tm, int& art) {
    const bool fest = Festbreit(familie) || FesteBreiteNachName(name);
    // Every family counts as an outline font: the font database answers "scalable" only by going
    // through all families, once per family asked (a start growing with the square of their
    // number), bitmap families are switched off by the system's font configuration, and nothing
    // in the program reads the kind.
    const bool skalierbar = true;
    const auto schriften = QFontDatabase::writingSystems(familie);
    const bool symbol = schriften.size() == 1 && schriften.front() == QFontDatabase::Symbol;

    lf = LogFont{};
    lf.Hoehe = -16;
    lf.Gewicht = 400;
    lf.Zeichensatz = symbol ? 2 : 0;
    lf.PitchUndFamilie = fest ? 1 : 2;
    lf.Name = name;
    tm = TextMetric{};
    tm.Gewicht = 400;
    tm.PitchUndFamilie = uint8_t((fest ? 1 : 0) | (skalierbar ? 4 : 0));
    tm.Zeichensatz = lf.Zeichensatz;
    art = skalierbar ? 4 : 0;
}

} // namespace

bool FesteBreiteNachName(const QString& familie) {
    static const QRegularExpression wort(QStringLiteral("(^|\\s)Mono(space|spaced)?(\\s|$)"));
    return wort.match(familie).hasMatch();
}

bool SchriftnameVor(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

int EnumFontFamilies(const Schriftrueckruf& rueckruf, intptr_t lParam) {
    int ergebnis = 1;
    QSet<QString> installiert;
    QStringList namen;
    for (const QString& familie : QFontDatabase::families()) {
        QString name = OhneHersteller(familie);
        if (!installiert.contains(name)) namen << name;
        installiert.insert(name);
    }
    const QString ersatz = Aufgeloest(QStringLiteral("QX keine solche Schrift"), installiert);
    for (const char* windowsname : Windowsschriften) {
        QString name = QString::fromLatin1(windowsname);
        if (installiert.contains(name)) continue;
        QString ziel = Aufgeloest(name, installiert);
        if (ziel.isEmpty() || ziel == ersatz || !installiert.contains(ziel)) continue;
        namen << name;
    }
    // One alphabetical list, the Windows names among the installed families.
    std::sort(namen.begin(), namen.end(), SchriftnameVor);
    for (const QString& name : namen) {
        LogFont lf;
        TextMetric tm;
        int art = 0;
        Beschreiben(name, installiert.contains(name) ? name : Aufgeloest(name, installiert), lf, tm, art);
        ergebnis = rueckruf(lf, tm, art, lParam);
        if (ergebnis == 0) break;
    }
    return ergebnis;
}
