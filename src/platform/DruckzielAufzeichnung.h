#pragma once
// A print target that records what a print run asks of the printer, for tests and benchmarks.
// With a resolution given it also paints every page into a picture that can be probed.

#include "platform/Druckziel.h"

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

class DruckzielAufzeichnung : public Druckziel {
public:
    struct Ereignis {
        enum Art { Beginnen, NeueSeite, Beenden, Abbrechen } art;
        int nummer = 0; // the document number for Beginnen
        bool operator==(const Ereignis&) const = default;
    };
    struct Seite {
        int dokument = 0; // 1 the first document of the run
        QImage bild;      // only with Bilder zeichnen
    };

    // `dpi`: the resolution the run sees (twips per pixel = 1440 / dpi).
    explicit DruckzielAufzeichnung(double dpiX = 600, double dpiY = 600);
    ~DruckzielAufzeichnung() override;

    // Pages are painted into pictures of the paper size at the resolution (keep it low).
    bool bilderZeichnen = false;
    // The device makes copies itself (like a printer) or not (like a PDF file).
    bool kopienMoeglich = true;
    // The next DokumentBeginnen fails (a printer that refuses).
    bool beginnenScheitert = false;

    QStringList namen{QStringLiteral("Laserdrucker"), QStringLiteral("Tintendrucker"), PdfName()};
    QString aktuell = QStringLiteral("Laserdrucker");
    QString datei;
    int kopien = 1;
    double papierBreite = 2100, papierHoehe = 2970; // 0.1 mm
    int einrichtungen = 0;

    std::vector<Ereignis> ereignisse;
    std::vector<Seite> seiten;
    std::vector<int> kopienJeDokument; // the copy count at each DokumentBeginnen
    // Documents begun, and pages of document n (1-based).
    int Dokumente() const;
    int SeitenIn(int dokument) const;

    QStringList Namen() override { return namen; }
    QString Aktueller() override { return aktuell; }
    void AktuellenSetzen(const QString& name) override {
        if (namen.contains(name)) aktuell = name;
    }
    bool AusgabeInDatei() override { return aktuell == PdfName(); }
    void AusgabedateiSetzen(const QString& pfad) override { datei = pfad; }
    QString Ausgabedatei() override { return datei; }
    int Kopien() override { return kopien; }
    void KopienSetzen(int k) override { kopien = k < 1 ? 1 : k; }
    bool KopienMoeglich() override { return kopienMoeglich; }
    void PapierSetzen(double breite, double hoehe) override {
        papierBreite = breite;
        papierHoehe = hoehe;
    }
    bool DokumentBeginnen(int nummer) override;
    bool NeueSeite() override;
    bool DokumentBeenden() override;
    void DokumentAbbrechen() override;
    bool DokumentOffen() override { return m_offen; }
    QString Fehler() override { return m_fehler; }
    double TwipsProPixelX() override { return 1440.0 / m_dpiX; }
    double TwipsProPixelY() override { return 1440.0 / m_dpiY; }
    QPainter* Maler() override;
    void Einrichten(QWidget*) override { ++einrichtungen; }

private:
    void SeiteAnlegen();

    double m_dpiX, m_dpiY;
    bool m_offen = false;
    int m_dokument = 0;
    QString m_fehler;
    QImage m_leer{1, 1, QImage::Format_RGB32};
    QPainter m_maler;
};
