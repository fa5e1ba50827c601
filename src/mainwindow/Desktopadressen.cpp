#include "mainwindow/Desktopadressen.h"

#include <QDesktopServices>
#include <QUrl>

bool Desktopadressen::Oeffnen(const QString& adresse) {
    return QDesktopServices::openUrl(QUrl(adresse));
}
