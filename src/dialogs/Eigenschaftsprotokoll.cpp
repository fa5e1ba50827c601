#include "dialogs/Eigenschaftsprotokoll.h"

#include "dialogs/Dialogoeffner.h"
#include "dialogs/Fensterhost.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "render/ModDTP.h"

#include <QDialog>

Oeffnungskontext Oeffnungskontext::AusZustand() {
    Oeffnungskontext k;
    k.NeuEingefuegt = G.Bearbeitungsmodus == 2;
    k.AusKalenderdesign = G.AusZedazoridesign;
    return k;
}

std::function<void()>& Eigenschaftsprotokoll::NeuenRahmenLoeschen() {
    static std::function<void()> loeschen = [] { Fensterhost::Aktuell().NeuenRahmenLoeschen(); };
    return loeschen;
}

Eigenschaftsprotokoll::Eigenschaftsprotokoll(QDialog* dialog, Eigenschaftsseite* seite, Protokollart art)
    : QObject(dialog), m_dialog(dialog), m_seite(seite), m_art(art) {
    if (m_art.HauptfensterSperren) m_dialog->setWindowModality(Qt::ApplicationModal);
    // Escape and the window's close box reach QDialog::reject, which hides the dialog and says
    // "rejected": both are the cancel button.
    connect(m_dialog, &QDialog::rejected, this, [this] {
        if (m_offen) Abbrechen();
    });
}

void Eigenschaftsprotokoll::Oeffnen() {
    Oeffnen(Oeffnungskontext::AusZustand());
}

void Eigenschaftsprotokoll::Oeffnen(const Oeffnungskontext& kontext) {
    // A dialog opened again while it is open keeps the insertion it was opened for.
    const bool neu = m_offen && m_kontext.NeuEingefuegt;
    m_kontext = kontext;
    m_kontext.NeuEingefuegt = m_kontext.NeuEingefuegt || neu;
    G.Zeichensperre = 255;
    if (m_art.Vorschau) G.Vorschaumodus = -1;
    m_seite->Laden();
    if (m_art.HauptfensterSperren) Dienste::Ansicht().Aktivieren(false);
    m_offen = true;
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void Eigenschaftsprotokoll::Neuladen() {
    // Not under the redraw lock: the main window is at work while this happens.
    m_seite->Laden();
}

void Eigenschaftsprotokoll::Ok() {
    if (!m_seite->Pruefen()) return;
    if (m_art.HauptfensterSperren) Dienste::Ansicht().Aktivieren(true);
    m_offen = false;
    m_dialog->hide();
    m_seite->Speichern();
    if (m_art.Vorschau) G.Vorschaumodus = 0;
    if (m_art.NeuenRahmenVerwerfen) G.Bearbeitungsmodus = 0;
    Schliessen(true);
}

void Eigenschaftsprotokoll::Abbrechen() {
    if (m_art.HauptfensterSperren) Dienste::Ansicht().Aktivieren(true);
    m_offen = false;
    m_dialog->hide();
    if (m_art.Vorschau) G.Vorschaumodus = 0;
    if (m_art.NeuenRahmenVerwerfen) {
        // The frame was placed a moment ago and never confirmed: it goes without a question.
        if (m_kontext.NeuEingefuegt && NeuenRahmenLoeschen()) NeuenRahmenLoeschen()();
        G.Bearbeitungsmodus = 0;
    }
    Schliessen(false);
}

void Eigenschaftsprotokoll::Schliessen(bool angenommen) {
    if (m_art.FokussperreSetzen) G.Fokussperre = true;
    // The marker and the text toolbar follow the element under the lock, so that no font box
    // redraws the page on its own; then one redraw, and the lock is released.
    G.Zeichensperre = 255;
    Dienste::Ansicht().RahmenMarkieren();
    if (m_art.Neuzeichnen) SeiteZeichnen();
    G.Zeichensperre = 0;
    const bool zurueck = m_kontext.AusKalenderdesign || G.AusZedazoridesign;
    m_kontext = {};
    if (zurueck && m_art.HauptfensterSperren) {
        G.AusZedazoridesign = false;
        Dienste::Ansicht().Aktivieren(false);
        Dialogoeffner::Oeffnen(Dialogart::Kalenderdesign);
    }
    emit geschlossen(angenommen);
}
