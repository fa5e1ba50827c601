#pragma once
// The system's printers through QPrinter in full-page mode: the painter's origin is the paper's
// corner, so no printable-area offset enters the card positions. A PDF file is written through the
// file service (QPdfWriter on a Schreibdatei): the old files of a run are replaced only by whole new
// ones, and all of them together when the run ends.

#include "platform/Druckziel.h"

#include <QPainter>
#include <functional>
#include <memory>
#include <vector>

class QPdfWriter;
class QPrinter;
class Schreibdatei;

class QtDruckziel : public Druckziel {
public:
    QtDruckziel();
    ~QtDruckziel() override;

    QStringList Namen() override;
    QString Aktueller() override;
    void AktuellenSetzen(const QString& name) override;
    bool AusgabeInDatei() override;
    void AusgabedateiSetzen(const QString& pfad) override { m_datei = pfad; }
    QString Ausgabedatei() override { return m_datei; }

    int Kopien() override;
    void KopienSetzen(int kopien) override;
    bool KopienMoeglich() override;
    void PapierSetzen(double breite, double hoehe) override;

    void DokumenteAnkuendigen(int anzahl) override { m_mehrere = anzahl > 1; }
    bool DokumentBeginnen(int nummer) override;
    bool NeueSeite() override;
    bool DokumentBeenden() override;
    void DokumentAbbrechen() override;
    bool DokumentOffen() override { return m_maler.isActive(); }
    QString Fehler() override { return m_fehler; }
    bool LaufBeenden() override;
    void LaufAbbrechen() override;

    double TwipsProPixelX() override;
    double TwipsProPixelY() override;
    QPainter* Maler() override { return m_maler.isActive() ? &m_maler : nullptr; }

    void Einrichten(QWidget* eltern) override;

    // The printer object itself (its set-up dialog edits it).
    QPrinter& Drucker();

    // For tests: called while a run puts several files in place, before file `index` (from 0) goes
    // in place; a test sees there what a kill at that moment would leave. nullptr ends this.
    static void VorDemPlatzierenSetzen(std::function<void(size_t index)> beobachter);

private:
    void AktuellAnwenden();
    void dateiVerwerfen();

    std::unique_ptr<QPrinter> m_drucker;
    // The PDF document being written, when the output is a file; the painter works on m_pdf.
    std::unique_ptr<Schreibdatei> m_ausgabe;
    std::unique_ptr<QPdfWriter> m_pdf;
    // The run's documents written in full, waiting to replace their files together.
    std::vector<std::unique_ptr<Schreibdatei>> m_fertig;
    bool m_mehrere = true; // a run announced as one document sums up nothing
    QPainter m_maler;
    QString m_aktuell;
    bool m_gewaehlt = false;
    QString m_datei;
    QString m_dokumentDatei; // the file of the open document; empty on a printer
    QString m_fehler;
    double m_papierBreite = 2100; // 0.1 mm
    double m_papierHoehe = 2970;
};
