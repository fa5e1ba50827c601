#include "dialogs/QtFarbwahl.h"

#include "model/Zahlen.h"

#include <QApplication>
#include <QColorDialog>

std::optional<int32_t> QtFarbwahl::Waehlen(int32_t vorher, const QString& titel) {
    const RGBFarbe f = FarbeZerlegen(vorher);
    const QColor farbe = QColorDialog::getColor(QColor(f.Rot, f.Gruen, f.Blau), QApplication::activeWindow(),
                                                titel, QColorDialog::DontUseNativeDialog);
    // A cancelled dialog answers with an invalid colour.
    if (!farbe.isValid()) return std::nullopt;
    return FarbeBilden(farbe.red(), farbe.green(), farbe.blue());
}
