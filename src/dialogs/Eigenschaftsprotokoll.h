#pragma once
// The one protocol every property dialog follows (text, line and shape, image, page, position):
//
// - Opening (Oeffnen): the redraw lock Zeichensperre is set, the preview mode is switched on, the
//   dialog loads its working copy of the element and its controls (Eigenschaftsseite::Laden), the
//   main window is disabled and the dialog is shown without blocking. Opening is the explicit call,
//   never a window activation: a colour dialog coming back must not reload the working copy.
// - OK (Ok): values the dialog refuses (Eigenschaftsseite::Pruefen) keep it open with everything
//   typed in it; otherwise the main window is enabled again, the dialog hidden, the working copy stored into
//   the element (Eigenschaftsseite::Speichern); preview mode and the canvas edit state end.
// - Cancel (Abbrechen, also Escape and the window's close box): the same without storing; a frame
//   placed on the canvas a moment ago (Bearbeitungsmodus 2 at opening) is removed without a question.
// - Closing, after either: Fokussperre is set (the focus that returns to a data field of the main
//   window must not select that field's frame), the page is redrawn and the lock cleared; when the
//   calendar design dialog opened this dialog (AusZedazoridesign), the flag is cleared, the main
//   window disabled again and the calendar design dialog shown.
//
// The dialog owns its controller and only loads and stores its record; the controller does the rest.

#include <QObject>
#include <functional>

class QDialog;

// What a dialog gives the protocol.
class Eigenschaftsseite {
public:
    virtual ~Eigenschaftsseite() = default;
    // Activation: working copy from the element, controls from the working copy, preview.
    virtual void Laden() = 0;
    // OK, first: false keeps the dialog open as it is (the dialog has told the user why).
    virtual bool Pruefen() { return true; }
    // OK: the working copy (or the controls) into the element.
    virtual void Speichern() = 0;
};

// How a dialog varies the protocol.
struct Protokollart {
    bool HauptfensterSperren = true;  // false: modeless, the main window stays usable (position)
    bool Vorschau = true;             // Vorschaumodus is -1 while the dialog is open
    bool NeuenRahmenVerwerfen = true; // cancel removes a frame placed a moment ago
    bool Neuzeichnen = true;          // closing redraws the page
    bool FokussperreSetzen = true;    // closing sets Fokussperre
};

// What the opener hands over.
struct Oeffnungskontext {
    bool NeuEingefuegt = false;     // the element's frame was placed a moment ago (Bearbeitungsmodus 2)
    bool AusKalenderdesign = false; // the calendar design dialog opened the dialog (AusZedazoridesign)
    // From the shared state at the moment of opening.
    static Oeffnungskontext AusZustand();
};

class Eigenschaftsprotokoll : public QObject {
    Q_OBJECT
public:
    // `dialog` and `seite` are observed (usually the same object, which owns the controller).
    Eigenschaftsprotokoll(QDialog* dialog, Eigenschaftsseite* seite, Protokollart art = {});

    // Opens with the context of the shared state (Oeffnungskontext::AusZustand()).
    void Oeffnen();
    void Oeffnen(const Oeffnungskontext& kontext);
    // Loads the dialog again while it stays open (the position dialog follows the current frame);
    // the redraw lock and the preview mode stay as they are.
    void Neuladen();
    void Ok();
    void Abbrechen();

    bool Offen() const { return m_offen; }
    const Oeffnungskontext& Kontext() const { return m_kontext; }
    const Protokollart& Art() const { return m_art; }

    // Removes the current frame and its element without a question (cancel after an insertion):
    // RahmenLoeschen(true) unless a test sets another.
    static std::function<void()>& NeuenRahmenLoeschen();

signals:
    // After the closing steps, the calendar design dialog's return included.
    void geschlossen(bool angenommen);

private:
    void Schliessen(bool angenommen);

    QDialog* m_dialog;
    Eigenschaftsseite* m_seite;
    Protokollart m_art;
    Oeffnungskontext m_kontext;
    bool m_offen = false;
};
