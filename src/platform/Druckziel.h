#pragma once
// The printer a print run writes to: the list of printers and the current one, copies, paper,
// documents and pages, the resolution, and a painter in device pixels of the full paper. The run
// draws on it through a printer surface (Druckzielflaeche), whose window origin places the cards.
// The system's target prints through QPrinter (CUPS queues, and a PDF file offered as a printer of
// its own); tests use a recording target.

#include <QString>
#include <QStringList>

class QPainter;
class QWidget;

class Druckziel {
public:
    // The list entry that writes a PDF file instead of printing.
    static QString PdfName();

    virtual ~Druckziel() = default;

    // Device names in the system's order, the PDF entry last.
    virtual QStringList Namen() = 0;
    // The current printer; the system's default at first, the PDF entry when there is none.
    virtual QString Aktueller() = 0;
    // Makes a name of Namen() current; any other name changes nothing.
    virtual void AktuellenSetzen(const QString& name) = 0;
    // The current printer writes a file (the PDF entry).
    virtual bool AusgabeInDatei() = 0;
    // The file of the first document; later documents of one run get "-2", "-3" before the suffix.
    virtual void AusgabedateiSetzen(const QString& pfad) = 0;
    virtual QString Ausgabedatei() = 0;

    // The device's own copy count; KopienMoeglich() is false where the device makes no copies
    // itself (a PDF file), so the print run repeats the pages.
    virtual int Kopien() = 0;
    virtual void KopienSetzen(int kopien) = 0;
    virtual bool KopienMoeglich() = 0;

    // Paper size in 0.1 mm for outputs that have no paper of their own (PDF); a printer keeps
    // the paper of its set-up.
    virtual void PapierSetzen(double breite, double hoehe) = 0;

    // Before the first document: how many the run may make (2 where the back of a two-sided
    // calendar may follow its front). Files of a run of several are recognised by their content
    // when it is put in place, which costs summing up every byte of them.
    virtual void DokumenteAnkuendigen(int anzahl) { (void)anzahl; }
    // Document `nummer` of the run (1 the first; the back of a two-sided calendar is 2). False with
    // Fehler() when the device refuses.
    virtual bool DokumentBeginnen(int nummer) = 0;
    virtual bool NeueSeite() = 0;
    virtual bool DokumentBeenden() = 0;
    // Ends a document after a failure: what was started is dropped where the device allows it.
    virtual void DokumentAbbrechen() = 0;
    virtual bool DokumentOffen() = 0;
    virtual QString Fehler() = 0;
    // The end of a run whose documents go to files (a PDF and its "-2" file): the documents ended
    // so far replace their old files together, and only when every one of them was written in full.
    // False with Fehler() when one cannot be put in place; the rest then stay as they were.
    virtual bool LaufBeenden() { return true; }
    // A run that failed: its documents not yet put in place are dropped, the old files stay.
    virtual void LaufAbbrechen() {}

    // Twips per device pixel across and down (1440 / dots per inch).
    virtual double TwipsProPixelX() = 0;
    virtual double TwipsProPixelY() = 0;

    // The painter of the open document, in device pixels with (0, 0) at the paper's corner and no
    // view transformation of its own (the printer surface places each card by its window origin
    // alone); nullptr while no document is open. A new page may bring a new painter.
    virtual QPainter* Maler() = 0;

    // The system's printer set-up (QPrintDialog); a cancel changes nothing.
    virtual void Einrichten(QWidget* eltern) = 0;

    static Druckziel& Instanz(); // the system's printers unless a test set another
    static void InstanzSetzen(Druckziel* ziel);

    // The file name of document `nummer`: "a.pdf", "a-2.pdf", ...
    static QString DokumentDatei(const QString& erste, int nummer);
};
