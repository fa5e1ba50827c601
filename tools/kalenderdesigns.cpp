// Writes the standard calendar designs kal1.qxk to kal7v2.qxk and their copies under daten/ into
// the folder given (the factory program folder of the calendar edition is data/editionen/kalender).
// With --ansicht it draws page 1 of every design (and a summer page of the month calendars) for a
// year into PNG pictures instead, to look at.

#include "Kalenderansicht.h"
#include "calendar/Standarddesigns.h"
#include "calendar/Zedazorigenerator.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// QX_TITEL and QX_FUSS fill the title and footer boxes, QX_BILD names a month picture for every
// month with a caption.
int Ansicht(const QString& ordner, int jahr, double zoom) {
    QDir ziel(ordner);
    if (!ziel.mkpath(QStringLiteral("."))) return 1;
    for (int typ = 1; typ <= 7; ++typ) {
        for (int variante = 1; variante <= 2; ++variante) {
            std::vector<int> seiten{1};
            if (typ == 4 || typ == 5) seiten.push_back(5);
            if (typ == 1 || typ == 7) seiten.push_back(2);
            if (typ == 6) seiten.push_back(Wochenseitenzahl(jahr));
            for (int seite : seiten) {
                KalenderZustandAnlegen(jahr);
                StandarddesignAnlegen(typ, variante);
                G.Zedazoriseite = seite;
                if (qEnvironmentVariableIsSet("QX_TITEL")) G.TextTitel = qEnvironmentVariable("QX_TITEL");
                if (qEnvironmentVariableIsSet("QX_FUSS"))
                    G.TextUnterschrift = qEnvironmentVariable("QX_FUSS");
                if (qEnvironmentVariableIsSet("QX_BILD")) {
                    for (int m = 1; m <= 12; ++m) {
                        G.Monatsbild[size_t(m)] = qEnvironmentVariable("QX_BILD");
                        G.Monatsbildtext[size_t(m)] =
                            QStringLiteral("Bild des Monats ") + G.Monatsnamen[size_t(m)];
                    }
                }
                Rasterflaeche flaeche(Seitenpixel(zoom));
                KalenderseiteZeichnen(flaeche, zoom);
                const QString name = QStringLiteral("typ%1_v%2_s%3.png").arg(typ).arg(variante).arg(seite);
                if (!flaeche.Bild().save(ziel.filePath(name))) return 1;
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments().mid(1);
    if (argumente.size() >= 2 && argumente[0] == QLatin1String("--ansicht")) {
        const int jahr = argumente.size() >= 3 ? argumente[2].toInt() : 2027;
        const double zoom = argumente.size() >= 4 ? argumente[3].toDouble() : 100;
        return Ansicht(argumente[1], jahr, zoom);
    }
    if (argumente.size() != 1) {
        std::fprintf(
            stderr,
            "Aufruf: kalenderdesigns ORDNER | kalenderdesigns --ansicht ORDNER [JAHR [ZOOM in Prozent]]\n");
        return 2;
    }
    QString fehler;
    if (!StandarddesignsSchreiben(argumente[0], &fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    return 0;
}
