/*
 * Registers the openers for the image and the page dialog, holding the window and the page dialog
 * through guarded pointers, so the page opener does nothing once its dialog has been deleted.
 */
#include "mainwindow/Seitendialoge.h"

#include "dialogs/Dialogoeffner.h"
#include "dialogs/frmBild.h"
#include "dialogs/frmSeite.h"

#include <QPointer>

void SeitendialogeAnmelden(QWidget* hauptfenster) {
    QPointer<QWidget> fenster(hauptfenster);
    Dialogoeffner::Setzen(Dialogart::Bild, [fenster](int) {
        auto* dialog = new frmBild(fenster);
        // The dialog is unloaded on close: the next opening starts with fresh folder and file lists.
        QObject::connect(&dialog->Protokoll(), &Eigenschaftsprotokoll::geschlossen, dialog,
                         &QObject::deleteLater);
        dialog->Protokoll().Oeffnen();
    });

    // A page dialog that is already a direct child is used again, so a second call does not make
    // another one.
    frmSeite* seite = hauptfenster->findChild<frmSeite*>(QString(), Qt::FindDirectChildrenOnly);
    if (!seite) seite = new frmSeite(hauptfenster);
    QPointer<frmSeite> dialog(seite);
    Dialogoeffner::Setzen(Dialogart::Seite, [dialog](int tab) {
        if (dialog) dialog->Oeffnen(tab);
    });
}
