#include "dialogs/Eigenschaftsdialoge.h"

#include "dialogs/QtFarbwahl.h"

#include <QWidget>

void EigenschaftsdialogeEinrichten(QWidget* hauptfenster) {
    static QtFarbwahl farbwahl;
    Dienste::FarbdialogSetzen(&farbwahl);
    if (!hauptfenster) return;
}
