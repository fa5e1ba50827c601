#pragma once
// An edition as the factory ships it, in a test's program folder: its files copied in, the program
// started and its template open; then one of its layouts or sample designs applied.

#include "support/Fakes.h"

#include "files/Dokumentdatei.h"
#include "files/Einstellungen.h"
#include "files/Layoutdatei.h"
#include "model/modinit.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace Werksedition {

// The factory folder of an edition ("briefkopf", "visitenkarten", "etiketten", ...).
inline QString Ordner(const char* edition) {
    return QStringLiteral(QX_QUELLORDNER "/data/editionen/") + QString::fromLatin1(edition);
}

// Copies the edition's factory folder into the program folder, starts the program and opens the
// template.
inline void Starten(Programmumgebung& u, const char* edition) {
    const QString quelle = Ordner(edition);
    QDir().mkpath(u.Pfad("daten"));
    for (const QString& n : QDir(quelle).entryList(QDir::Files))
        QFile::copy(quelle + u'/' + n, u.Pfad(n));
    for (const QString& n : QDir(quelle + "/daten").entryList(QDir::Files))
        QFile::copy(quelle + "/daten/" + n, u.Pfad("daten/" + n));
    ZustandZuruecksetzen();
    StartwerteSetzen();
    IniLesen();
    EditionWaehlen();
    G.LadeDatei = "neu";
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
}

// Applies the edition's layout n ("Layout<n>.lay"); it must load without a message.
inline void LayoutAnwenden(Programmumgebung& u, int n) {
    const QString name = QStringLiteral("Layout%1.lay").arg(n);
    ASSERT_TRUE(QFile::exists(u.Pfad(name))) << name.toStdString();
    G.LadeDatei = G.Programmordner + name;
    LayoutLaden();
    ASSERT_TRUE(u.nachrichten.meldungen.empty()) << name.toStdString();
}

// Opens the sample design `name` of the edition's "daten" folder.
inline void VorlageLaden(const QString& name) {
    G.LadeDatei.clear();
    G.AktuelleDatei = G.Programmordner + "daten\\" + name;
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
}

} // namespace Werksedition
