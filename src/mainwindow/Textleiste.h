#pragma once
// The text format toolbar Toolbar3 with the font box Combo1 and the size box Combo3, and the
// placeholder commands of the edit menu ("Datum einfügen", "Zeit einfügen", "Seriennummer
// einfügen"). Every action works on the current text element Schriftliste(AktSchrift).

#include <QObject>
#include <QString>
#include <optional>

class frmMain;

class Textleiste : public QObject {
public:
    explicit Textleiste(frmMain& fenster);

    // Toolbar3_ButtonClick by the button's key ("fett", "links", "farbe", "gesperrt", ...).
    void Toolbar3_ButtonClick(const QString& schluessel);
    // Combo1_Click: a font picked by the user.
    void Combo1_Click();
    // Combo3_Click: a size picked from the list; Combo3_Change: a size typed.
    void Combo3_Click();
    void Combo3_Change(const QString& text);
    // Enter in the size box or leaving it: a typed size the element cannot hold is refused.
    void GroesseBestaetigt();
    // mnudatumeinfuegen_Click, mnuzeit_Click, mnuseriennummer_Click: the placeholder appended.
    void PlatzhalterEinfuegen(const QString& platzhalter);

    // Pressed states and font boxes from the current text element; writes nothing into it.
    void TextleisteAktualisieren();
    // What the current frame allows besides the text buttons RahmenMarkieren sets: the dialog
    // openers that exist, and the placeholder commands for text frames only.
    void Freigaben(const QString& objekttyp);
    // The same for the current frame (the dialogs may have come since the last selection).
    void Freigaben();

private:
    frmMain& w;
    bool m_groesseAbgelehnt = false;
    bool m_groesseMitEnter = false;             // the editing ends with Enter, not by leaving the box
    std::optional<QString> m_abgelehnteGroesse; // the typed size refused last, until the user types again
};

// A font size as the element keeps it: always with ".", never the locale's comma, so that a
// document carries the same size wherever it is read (the box shows it with the German comma).
QString Groessentext(double punkte);
