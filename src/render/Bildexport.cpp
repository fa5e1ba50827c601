#include "render/Bildexport.h"

#include "model/Dienste.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"
#include "platform/Rasterflaeche.h"
#include "render/ModDTP.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// Puts the registered export picture and the export flag back on every way out.
class Exportwache {
public:
    explicit Exportwache(Zeichenflaeche* bild) : m_alt(G.Lead2) {
        G.Lead2 = bild;
        G.Exportmodus = -1;
    }
    ~Exportwache() {
        G.Exportmodus = 0;
        G.Lead2 = m_alt;
    }
    Exportwache(const Exportwache&) = delete;
    Exportwache& operator=(const Exportwache&) = delete;

private:
    Zeichenflaeche* m_alt;
};

} // namespace

Exportbild SeiteAlsBild() {
    Rasterflaeche bild;
    Exportbild ergebnis;
    ergebnis.Fehler = ExportbildPruefen(G, bild.TwipsPerPixelX());
    if (!ergebnis.Fehler.isEmpty()) return ergebnis;
    {
        Exportwache wache(&bild);
        SeiteZeichnen();
    }
    // The picture's pixels pass to the result: the surface draws nothing more before it goes.
    ergebnis.Bild = bild.Bild();
    SeiteZeichnen();
    return ergebnis;
}

Exportbild SeiteAlsBild(double faktor) {
    struct Faktorwache {
        double alt = G.Exportfaktor;
        ~Faktorwache() { G.Exportfaktor = alt; }
    } wache;
    G.Exportfaktor = faktor;
    return SeiteAlsBild();
}

bool SeiteExportieren(const QString& datei) {
    const Exportbild e = SeiteAlsBild();
    if (!e.Fehler.isEmpty()) {
        Dienste::Meldung().MsgBox(e.Fehler, Nachrichten::NurOk, QStringLiteral("Warnung!"));
        return false;
    }
    const QString pfad = Dateisystem::Aufloesen(datei);
    QByteArray format = QFileInfo(pfad).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format)) format = "bmp";
    QSaveFile datei_(pfad);
    QString grund;
    if (!datei_.open(QIODevice::WriteOnly)) {
        grund = datei_.errorString();
    } else {
        QImageWriter schreiber(&datei_, format);
        if (!schreiber.write(e.Bild)) {
            grund = schreiber.errorString();
            datei_.cancelWriting();
        } else if (!datei_.commit()) {
            grund = datei_.errorString();
        }
    }
    if (grund.isEmpty()) return true;
    Dienste::Meldung().MsgBox(QStringLiteral("Das Bild konnte nicht gespeichert werden:\n") + datei +
                                  QStringLiteral("\n") + grund,
                              Nachrichten::NurOk, QStringLiteral("Warnung!"));
    return false;
}
