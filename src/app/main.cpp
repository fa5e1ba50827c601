#include "dialogs/frmMsg.h"
#include "mainwindow/Dateidialoge.h"
#include "mainwindow/Desktopadressen.h"
#include "mainwindow/frmMain.h"
#include "model/Adressoeffner.h"
#include "model/Dateiwahl.h"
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
    Dateidialoge dateidialoge(&hauptfenster);
    Desktopadressen adressen;
    Dienste::DateiwahlSetzen(&dateidialoge);
    Dienste::AdressoeffnerSetzen(&adressen);

    Main();
    int rc = app.exec();
    Dienste::AnsichtSetzen(nullptr);
    Dienste::FrageSetzen(nullptr);
    Dienste::MeldungSetzen(nullptr);
    Dienste::DateiwahlSetzen(nullptr);
    Dienste::AdressoeffnerSetzen(nullptr);
    return rc;
}
