#include "dialogs/Eigenschaftsdialoge.h"

#include "dialogs/Dialogoeffner.h"
#include "dialogs/QtFarbwahl.h"
#include "dialogs/frmPosition.h"
#include "dialogs/frmSchrift.h"
#include "dialogs/frmlinie.h"

#include <QWidget>

namespace {

// The dialog of the window, made on its first use and kept (found among the window's children, so
// that a second window of a test run gets its own).
template <class D> D* Dialog(QWidget* hauptfenster, const char* name) {
    auto* d = hauptfenster->findChild<D*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    return d ? d : new D(hauptfenster);
}

} // namespace

void EigenschaftsdialogeEinrichten(QWidget* hauptfenster) {
    static QtFarbwahl farbwahl;
    Dienste::FarbdialogSetzen(&farbwahl);
    if (!hauptfenster) return;
    QWidget* w = hauptfenster;
    Dialogoeffner::Setzen(Dialogart::Schrift,
                          [w](int tab) { Dialog<frmSchrift>(w, "frmSchrift")->Oeffnen(tab); });
    Dialogoeffner::Setzen(Dialogart::Linie, [w](int tab) { Dialog<frmlinie>(w, "frmlinie")->Oeffnen(tab); });
    Dialogoeffner::Setzen(Dialogart::Position,
                          [w](int) { Dialog<frmPosition>(w, "frmPosition")->Oeffnen(); });
    // The openers and the colour chooser go with the window.
    QObject::connect(w, &QObject::destroyed, [] {
        for (Dialogart art : {Dialogart::Schrift, Dialogart::Linie, Dialogart::Position})
            Dialogoeffner::Setzen(art, {});
        Dienste::FarbdialogSetzen(nullptr);
    });
}
