#include "dialogs/frmMsg.h"
#include "mainwindow/frmMain.h"
#include "model/Dienste.h"
#include "model/Zahlen.h"
#include "model/modinit.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("QX"));
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexte);
    ZahlenformatSetzen(Zahlenformat::System());

    frmMain hauptfenster;
    frmMsg fragebox(&hauptfenster);
    Meldungsfenster meldungen(&hauptfenster);
    Dienste::AnsichtSetzen(&hauptfenster);
    Dienste::FrageSetzen(&fragebox);
    Dienste::MeldungSetzen(&meldungen);

    Main();
    int rc = app.exec();
    Dienste::AnsichtSetzen(nullptr);
    Dienste::FrageSetzen(nullptr);
    Dienste::MeldungSetzen(nullptr);
    return rc;
}
