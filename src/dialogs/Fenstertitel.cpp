#include "dialogs/Fenstertitel.h"

#include <QApplication>
#include <QFontMetrics>

int Titelbreite(const QString& titel) {
    // Qt keeps the platform theme's title bar font under this name.
    const QFontMetrics m(QApplication::font("QMdiSubWindowTitleBar"));
    const int knopf = m.height() + 8;
    return m.horizontalAdvance(titel) + 4 * knopf + 2 * 8;
}
