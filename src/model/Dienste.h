#pragma once
// The services the core asks of the windows. The main window, the question box and the
// platform's message box implement them; tests register scripted fakes, and without any
// registration a headless default answers (so no core code ever opens a window itself).

#include <QRectF>
#include <QString>
#include <QStringList>

// What the core asks of the main window frmMain.
class Hauptansicht {
public:
    virtual ~Hauptansicht() = default;
    virtual void Zeigen() {}                          // show without waiting (start-up)
    virtual void RahmenMarkieren() {}                 // place the selection marker, refresh toolbars
    virtual void ZoomAnwenden() {}                    // size the canvas to the page at the zoom
    virtual void DatenfeldAnzeigen(int /*index*/) {}  // Text1(index), TextData or TextBild changed
    virtual void SeitenzahlAnzeigen() {}              // the page spinner and page box changed
    virtual void KalenderpanelAnzeigen() {}           // calendar panel controls changed by a load
    virtual void Statuszeile(const QString& /*text*/) {}
    virtual void Mauszeiger(int /*form*/) {}          // 0 default, 2 cross, 11 hourglass
    virtual void Aktivieren(bool /*an*/) {}           // frmMain.Enabled
    virtual void Neuzeichnen() {}                     // show the freshly rendered canvas
    virtual void Entladen() {}                        // unload the windows (program end)
    virtual void ProzessBeenden() {}                  // leave the event loop

    // The selection marker Rahmen on the canvas: left, top, width and height in twips. By default
    // where RahmenMarkieren places it: the current frame at Zoom / 100 (empty without one); a
    // window whose marker is being dragged reports where it is.
    virtual QRectF Auswahlrahmen() const;
};

// The program's own question box frmMsg: returns 1 "Ja", 2 "Nein" or 3 "Ok"; `eingabe` holds the
// input line's text before and after the call.
class Fragebox {
public:
    virtual ~Fragebox() = default;
    virtual int Fragen(const QString& titel, const QString& text, const QString& art, QString& eingabe) = 0;
};

// The platform's message box. Buttons and answers as the legacy message box numbers them.
class Nachrichten {
public:
    // WiederholenBeenden: "Wiederholen" answers Wiederholen, "Beenden" (the cancel button) Abbrechen.
    enum Knoepfe { NurOk = 0, OkAbbrechen = 1, JaNeinAbbrechen = 3, JaNein = 4, WiederholenBeenden = 5 };
    enum Antworten { Ok = 1, Abbrechen = 2, Wiederholen = 4, Ja = 6, Nein = 7 };
    virtual ~Nachrichten() = default;
    virtual int MsgBox(const QString& text, int knoepfe, const QString& titel) = 0;
};

namespace Dienste {
Hauptansicht& Ansicht();
void AnsichtSetzen(Hauptansicht* ansicht);   // nullptr: headless default
Fragebox& Frage();
void FrageSetzen(Fragebox* fragebox);
Nachrichten& Meldung();
void MeldungSetzen(Nachrichten* nachrichten);
} // namespace Dienste
