// Draws the sample card designs of a business-card program folder ("daten/design1.qxv" to
// "daten/design19.qxv", with the first record of its daten.dat) into PNG pictures, to look at.
// Usage: kartenansicht PROGRAMMORDNER ZIELORDNER [ZOOM in Prozent]
// The program folder needs the pattern pictures under daten/ (scripts/seed.sh puts them there).

#include "files/modDaten.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"
#include "render/ModDTP.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments().mid(1);
    if (argumente.size() < 2) {
        std::fprintf(stderr, "Aufruf: kartenansicht PROGRAMMORDNER ZIELORDNER [ZOOM in Prozent]\n");
        return 2;
    }
    const QDir ziel(argumente[1]);
    if (!ziel.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s kann nicht angelegt werden\n", qPrintable(argumente[1]));
        return 1;
    }
    const double zoom = argumente.size() >= 3 ? argumente[2].toDouble() : 200;
    ZustandZuruecksetzen();
    StartwerteSetzen();
    G.Programmordner = QDir(argumente[0]).absolutePath() + u'\\';
    IniLesen();
    G.Programmname = QStringLiteral("DE Vodezazedozi");
    EditionWaehlen();
    DatenbankLaden();
    G.Rasteranzeige = 0;
    G.Hilfsbereiche = 0;
    G.Rahmenanzeige = 0;
    int rc = 0;
    for (int n = 1; n <= 19; ++n) {
        G.LadeDatei.clear();
        G.AktuelleDatei = G.Programmordner + QStringLiteral("daten\\design%1.qxv").arg(n);
        G.Zeichensperre = 255;
        G.AktuellerDatensatz = 1;
        if (!DateiLaden()) {
            std::fprintf(stderr, "design%d.qxv: %s\n", n, qPrintable(LetzterLadefehler()));
            rc = 1;
            continue;
        }
        G.Bearbeitungsmodus = 2; // no selection handles
        G.Zoom = zoom;
        const double k = G.Einheitenfaktor * zoom / 100 / 15;
        Rasterflaeche flaeche(QSize(int(G.Etikett.Breite * k + 0.5), int(G.Etikett.Hoehe * k + 0.5)));
        G.PictureSeite = &flaeche;
        SeiteZeichnen();
        G.PictureSeite = nullptr;
        const QString datei = ziel.filePath(QStringLiteral("design%1.png").arg(n));
        if (!flaeche.Bild().save(datei)) {
            std::fprintf(stderr, "%s nicht geschrieben\n", qPrintable(datei));
            rc = 1;
        }
    }
    return rc;
}
