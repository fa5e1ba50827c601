#pragma once
// A file being written through the program's file service. The bytes go to a temporary file beside
// the target, through the descriptor itself, so that every short write is seen; Fertig() writes
// the rest, syncs it and only then puts it in the target's place. Any failure on the way (a full
// disk, no rights, a short write) leaves the target as it was and gives the reason in German.
// QImageWriter and QPdfWriter write into it as into any device.

#include <QByteArray>
#include <QCryptographicHash>
#include <QIODevice>
#include <QSaveFile>
#include <QString>
#include <memory>

class Schreibdatei : public QIODevice {
public:
    // `pfad` as the user or the program chose it; Dateisystem::Schreibpfad maps it to the disk.
    explicit Schreibdatei(const QString& pfad);
    ~Schreibdatei() override; // a file not finished is dropped

    bool Oeffnen();   // false with Fehler()
    bool Bereit();    // everything written and synced, the target not yet replaced; false with Fehler()
    bool Fertig();    // everything written and synced, target replaced; false with Fehler()
    void Abbrechen(); // drops what was written; the target stays
    QString Fehler() const { return m_fehler; }
    QString Pfad() const { return m_pfad; } // the target on the disk

    // Called before Oeffnen: the bytes are also summed up as they go to the disk, so that the file
    // can be recognised by its content later without reading it back.
    void KennungBilden() { m_kennungBilden = true; }
    // The SHA-256 digest of the bytes written so far, in hex digits (as Dateiersetzung::Dateikennung
    // gives it for a file); empty without KennungBilden.
    QString Kennung() const;
    qint64 Geschrieben() const { return m_geschrieben; }
    // For tests: the bytes summed up into digests since the start, of every file.
    static qint64 Summiert();

    // For tests: every file opened after this call fails as on a full disk once `bytes` bytes
    // were written to it; a negative value ends this.
    static void GrenzeSetzen(qint64 bytes);
    // For tests: once `gelingen` more files were put in place (Fertig, Umbenennen), every further
    // putting in place fails with `fehlernummer`, as on a disk that broke meanwhile; a negative
    // count ends this.
    static void PlatzfehlerSetzen(int gelingen, int fehlernummer);

    // Gives the file `alt` the name `neu` in one step, replacing what `neu` was; false with the
    // reason in German. Both as on the disk (Pfad()).
    static bool Umbenennen(const QString& alt, const QString& neu, QString* fehler = nullptr);

    // Writes the bytes of the file `quelle` over the file `ziel` where it lies, and syncs them: an
    // old file comes back this way where no name can be given any more. Meant for a `ziel` that
    // holds nothing else of value (the new file that replaced the old one); a failure can leave it
    // cut short. False with the reason in German. The byte limit of GrenzeSetzen holds here too.
    static bool Zurueckschreiben(const QString& quelle, const QString& ziel, QString* fehler = nullptr);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override;

private:
    bool leeren(); // the gathered bytes to the disk
    bool schreiben(const char* daten, qint64 laenge); // straight to the disk
    void scheitern(int fehlernummer);

    QString m_pfad;
    QSaveFile m_datei;
    QString m_fehler;
    QByteArray m_puffer;
    qint64 m_geschrieben = 0;
    qint64 m_grenze = -1;
    bool m_kennungBilden = false;
    std::unique_ptr<QCryptographicHash> m_kennung;
};
