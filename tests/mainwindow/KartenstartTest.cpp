#include "mainwindow/FensterTestHilfe.h"

#include "files/modDaten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

// The business-card edition started from its factory folder and ended, again and again, as a
// user does it: the address table the user keeps is never changed by a start.

namespace {

QString editionsordner(const char* edition) {
    return QStringLiteral(QX_QUELLORDNER "/data/editionen/") +
           QString::fromLatin1(edition);
}

QByteArray bytes(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// One run of the program: start-up, the window's load, the File menu's Exit.
void einLauf(Programmumgebung& u) {
    ZustandZuruecksetzen();
    StartwerteSetzen();
    IniLesen();
    EditionWaehlen();
    Fensterumgebung fu(u);
    fu.fenster->Zeigen();
    QCoreApplication::processEvents();
    fu.fenster->Menuepunkt(QStringLiteral("mnuFileExit"))->trigger();
    QCoreApplication::processEvents();
}

TEST(Kartenstart, ZehnStartsLassenDieAdressdateiUnveraendert) {
    for (bool telefonLeer : {false, true}) {
        SCOPED_TRACE(telefonLeer);
        Programmumgebung u;
        const QString ordner = editionsordner("visitenkarten");
        for (const QString& n : QDir(ordner).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(ordner + u'/' + n, u.Pfad(n)));
        if (telefonLeer) {
            // The first record without a phone number: the template shows "Tel.:" in its field.
            StartwerteSetzen();
            IniLesen();
            DatenbankLaden();
            G.Datentabelle(5, 1) = Wert(QString());
            ASSERT_TRUE(DatenbankSpeichern());
        }
        const QByteArray vorher = bytes(u.Pfad("daten.dat"));
        for (int lauf = 1; lauf <= 10; ++lauf) {
            einLauf(u);
            ASSERT_EQ(bytes(u.Pfad("daten.dat")), vorher) << "nach Start " << lauf;
        }
        ZustandZuruecksetzen();
        StartwerteSetzen();
        IniLesen();
        EditionWaehlen();
        Fensterumgebung fu(u);
        fu.fenster->Zeigen();
        QCoreApplication::processEvents();
        if (telefonLeer) {
            EXPECT_EQ(G.Text1[25], "Tel.:");
            EXPECT_EQ(G.Schriftliste[25].Textstring, "Tel.:");
            EXPECT_EQ(fu.fenster->Text1[25]->text(), "Tel.:");
            EXPECT_TRUE(G.Datentabelle(5, 1).IstLeer());
        } else {
            EXPECT_EQ(G.Text1[25], G.Datentabelle(5, 1).Text());
        }
    }
}

} // namespace
