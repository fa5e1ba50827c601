#include "platform/Gdi.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>
#include <QStringList>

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

QString Aufgeloest(const QString& name) {
    QFont f(name);
    return OhneHersteller(QFontInfo(f).family());
}

void Beschreiben(const QString& name, const QString& familie, LogFont& lf, TextMetric& tm, int& art) {
    const bool fest = QFontDatabase::isFixedPitch(familie);
    const bool skalierbar = QFontDatabase::isScalable(familie);
    const auto schriften = QFontDatabase::writingSystems(familie);
    const bool symbol = schriften.size() == 1 && schriften.front() == QFontDatabase::Symbol;

    QFont f(familie);
    f.setPixelSize(16); // 12 points at 96 dpi
    QFontMetrics m(f);
    lf = LogFont{};
    lf.Hoehe = -16;
    lf.Gewicht = 400;
    lf.Zeichensatz = symbol ? 2 : 0;
    lf.PitchUndFamilie = fest ? 1 : 2;
    lf.Name = name;
    tm = TextMetric{};
    tm.Oberlaenge = m.ascent();
    tm.Unterlaenge = m.descent();
    tm.Hoehe = m.ascent() + m.descent();
    tm.MittlereBreite = m.averageCharWidth();
    tm.MaximaleBreite = m.maxWidth();
    tm.Gewicht = 400;
    tm.PitchUndFamilie = uint8_t((fest ? 1 : 0) | (skalierbar ? 4 : 0));
    tm.Zeichensatz = lf.Zeichensatz;
    art = skalierbar ? 4 : 0;
}

} // namespace

int EnumFontFamilies(const Schriftrueckruf& rueckruf, intptr_t lParam) {
    int ergebnis = 1;
    QSet<QString> installiert;
    QStringList namen;
    for (const QString& familie : QFontDatabase::families()) {
        QString name = OhneHersteller(familie);
        if (!installiert.contains(name)) namen << name;
        installiert.insert(name);
    }
    const QString ersatz = Aufgeloest(QStringLiteral("QX keine solche Schrift"));
    for (const char* windowsname : Windowsschriften) {
        QString name = QString::fromLatin1(windowsname);
        if (installiert.contains(name)) continue;
        QString ziel = Aufgeloest(name);
        if (ziel.isEmpty() || ziel == ersatz || !installiert.contains(ziel)) continue;
        namen << name;
    }
    for (const QString& name : namen) {
        LogFont lf;
        TextMetric tm;
        int art = 0;
        Beschreiben(name, installiert.contains(name) ? name : Aufgeloest(name), lf, tm, art);
        ergebnis = rueckruf(lf, tm, art, lParam);
        if (ergebnis == 0) break;
    }
    return ergebnis;
}
