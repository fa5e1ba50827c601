#include "mainwindow/Leinwandbefehle.h"

#include "dialogs/Dialogoeffner.h"
#include "dialogs/frmEinfuegen.h"
#include "mainwindow/Seitenleinwand.h"
#include "mainwindow/frmMain.h"
#include "model/Kontextmenue.h"
#include "model/modinit.h"
#include "render/ModDTP.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// The menus pop up for real: QMenu::popup does not wait.
class Qtmenues : public Aufklappmenue {
public:
    void Aufklappen(QObject* menue, const QPoint& global) override {
        if (auto* m = qobject_cast<QMenu*>(menue)) m->popup(global);
    }
};

// A command of this area: enabled from now on (the window builds it disabled until its area
// exists), with the handler on "triggered", which fires on the user's choice only.
template <class F> QAction* Befehl(frmMain& f, const char* name, F handler) {
    QAction* a = f.Menuepunkt(QString::fromLatin1(name));
    if (!a) return nullptr;
    a->setProperty("spaeter", false);
    a->setProperty("Enabled", true);
    a->setEnabled(true);
    QObject::connect(a, &QAction::triggered, &f, handler);
    return a;
}

bool Verankert() {
    int k = Slot(G.Rahmenliste, G.AktRahmen);
    return k >= 0 && G.Rahmenliste[size_t(k)].Verankert != 0;
}

bool EigenschaftsdialogVorhanden() {
    int k = Slot(G.Rahmenliste, G.AktRahmen);
    Dialogart art;
    return k >= 0 && Eigenschaftsdialog(G.Rahmenliste[size_t(k)].Objekttyp, art) &&
           Dialogoeffner::Vorhanden(art);
}

void Haken(frmMain& f, const char* name, bool an) {
    if (QAction* a = f.Menuepunkt(QString::fromLatin1(name))) a->setChecked(an);
}

void Freigeben(frmMain& f, const char* name, bool an) {
    if (QAction* a = f.Menuepunkt(QString::fromLatin1(name))) a->setEnabled(an);
}

// A canvas switch: the flag inverted, its check mark, and for what the page shows a redraw.
void Schalter(frmMain& f, const char* name, float& flag, bool zeichnen) {
    SchalterUmschalten(flag);
    Haken(f, name, flag != 0);
    if (zeichnen) SeiteZeichnen();
}

} // namespace

void mnuEinfuegen_Click(frmMain& f, Elementart art) {
    RahmenEinfuegen(art);
    f.PictureSeite->ZeigerAktualisieren();
    // The keys of the canvas (Esc gives the insertion up) reach it from now on.
    f.PictureSeite->setFocus(Qt::OtherFocusReason);
}

void LeinwandbefehleEinrichten(frmMain& f) {
    static Qtmenues qtmenues;
    Dienste::MenuesSetzen(&qtmenues);
    frmMain* w = &f;
    Seitenleinwand* leinwand = f.PictureSeite;
    leinwand->setAccessibleName(QStringLiteral("Seite"));

    // The canvas's events.
    leinwand->Auswaehlen = [w](float x, float y) { w->RahmenAuswaehlen(x, y); };
    leinwand->Kontextmenue = [w](const QPoint& global) {
        // mnuVerankern shows the current frame's anchoring; the dialog openers need their dialog.
        Haken(*w, "mnuVerankern", Verankert());
        Freigeben(*w, "Eigenschaft", EigenschaftsdialogVorhanden());
        Freigeben(*w, "Positionieren", Dialogoeffner::Vorhanden(Dialogart::Position));
        Dienste::Menues().Aufklappen(w->PopSchrift, global);
    };
    // The status fields are looked up once: a drag sets them on every mouse step.
    QPointer<QLabel> feldX = w->findChild<QLabel*>(QStringLiteral("StatusBar_2"));
    QPointer<QLabel> feldY = w->findChild<QLabel*>(QStringLiteral("StatusBar_3"));
    leinwand->Position = [feldX, feldY](long x, long y) {
        if (feldX) feldX->setText(QStringLiteral("x = %1").arg(x));
        if (feldY) feldY->setText(QStringLiteral("y = %1").arg(y));
    };

    // Bearbeiten: the three insert commands, in every edition.
    Befehl(f, "mnuTexteinfuegen", [w] { mnuEinfuegen_Click(*w, Elementart::Schrift); });
    Befehl(f, "mnubildeinfuegen", [w] { mnuEinfuegen_Click(*w, Elementart::Bild); });
    Befehl(f, "mnuLinieeinfuegen", [w] { mnuEinfuegen_Click(*w, Elementart::Linie); });

    // Objekte.
    Befehl(f, "mnuRahmenEinfuegen", [] { Dialogoeffner::Oeffnen(Dialogart::Einfuegen); });
    Befehl(f, "mnuRahmenLoeschen", [w] {
        RahmenLoeschen();
        w->PictureSeite->ZeigerAktualisieren();
    });
    Befehl(f, "mnuRahmenPositionieren", [] { Dialogoeffner::Oeffnen(Dialogart::Position); });
    Befehl(f, "mnuverankert", [w] { Haken(*w, "mnuverankert", VerankerungUmschalten()); });
    Befehl(f, "mnuRahmensichtbar", [w] { Schalter(*w, "mnuRahmensichtbar", G.Rahmenanzeige, true); });
    Befehl(f, "mnuRahmenMagnet", [w] { Schalter(*w, "mnuRahmenMagnet", G.Rastermagnet, false); });
    Befehl(f, "mmummgenau", [w] {
        // Marked while positions stay exact to a tenth of a millimetre.
        SchalterUmschalten(G.Ganzmm);
        Haken(*w, "mmummgenau", G.Ganzmm != -1);
    });
    Befehl(f, "mnuVerankernAlle", [w] {
        AlleVerankern(true);
        Haken(*w, "mnuVerankern", true);
    });
    Befehl(f, "mnuVerankernKeine", [w] {
        AlleVerankern(false);
        Haken(*w, "mnuVerankern", false);
    });
    Befehl(f, "mnuRahmenvorne", [] { RahmenGanzNachVorne(); });
    Befehl(f, "mnuRahmenhinten", [] { RahmenGanzNachHinten(); });
    Befehl(f, "mnuRahmeneinsvorn", [] { RahmenEinsNachVorne(); });
    Befehl(f, "mnuRahmeneinshinten", [] { RahmenEinsNachHinten(); });
    if (auto* objekte = f.findChild<QMenu*>(QStringLiteral("mnuRahmen"))) {
        // mnuRahmen_Click: the check mark of "verankern" follows the current frame each time the
        // menu opens; the dialog openers are usable once their dialog has registered.
        QObject::connect(objekte, &QMenu::aboutToShow, w, [w] {
            Haken(*w, "mnuverankert", Verankert());
            Freigeben(*w, "mnuRahmenEinfuegen", Dialogoeffner::Vorhanden(Dialogart::Einfuegen));
            Freigeben(*w, "mnuRahmenPositionieren", Dialogoeffner::Vorhanden(Dialogart::Position));
        });
    }

    // Ansicht: grid lines and auxiliary areas are drawn by the page pass.
    Befehl(f, "mnuGitterlinienansicht",
           [w] { Schalter(*w, "mnuGitterlinienansicht", G.Rasteranzeige, true); });
    Befehl(f, "mnuHilfsbereiche", [w] { Schalter(*w, "mnuHilfsbereiche", G.Hilfsbereiche, true); });

    // The context menu PopSchrift.
    Befehl(f, "Eigenschaft", [] { EigenschaftenZeigen(); });
    Befehl(f, "Positionieren", [] { Dialogoeffner::Oeffnen(Dialogart::Position); });
    Befehl(f, "mnuVerankern", [w] { Haken(*w, "mnuVerankern", VerankerungUmschalten()); });
    Befehl(f, "Loeschen", [w] {
        RahmenLoeschen();
        w->PictureSeite->ZeigerAktualisieren();
    });
    Befehl(f, "popganzvorn", [] { RahmenGanzNachVorne(); });
    Befehl(f, "popganzhinten", [] { RahmenGanzNachHinten(); });
    Befehl(f, "popeinsvor", [] { RahmenEinsNachVorne(); });
    Befehl(f, "popeinshinten", [] { RahmenEinsNachHinten(); });

    // The insert dialog, made on its first use and kept.
    // (The opener is copied when it runs: the dialog is found among the window's children.)
    Dialogoeffner::Setzen(Dialogart::Einfuegen, [w](int) {
        auto* dialog =
            w->findChild<frmEinfuegen*>(QStringLiteral("frmEinfuegen"), Qt::FindDirectChildrenOnly);
        if (!dialog) {
            dialog = new frmEinfuegen(w);
            dialog->NachEinfuegen = [w] {
                w->PictureSeite->ZeigerAktualisieren();
                w->PictureSeite->setFocus(Qt::OtherFocusReason);
            };
        }
        dialog->Oeffnen();
    });
    // The opener goes with the window.
    QObject::connect(w, &QObject::destroyed, [] { Dialogoeffner::Setzen(Dialogart::Einfuegen, {}); });
}
