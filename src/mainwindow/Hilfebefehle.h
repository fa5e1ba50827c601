#pragma once
// The help menu without widgets: where the help pages lie, and the maker's web page, mail address
// and update page, opened with the desktop's default handlers.

#include <QString>

// The maker's addresses, kept in this one place.
namespace Herstelleradressen {
inline const QString Homepage = QStringLiteral("https://www.qx.example/");
inline const QString Mail = QStringLiteral("mailto:autor@qx.example");
// The update page of a version is this base, the version's digits and ".htm".
inline const QString Updatebasis = QStringLiteral("https://www.qx.example/update/");
} // namespace Herstelleradressen

// The update page for a version text: the digits before and after its first point, "8.02" gives
// Updatebasis + "802.htm"; a version without a point is taken whole.
QString Updateadresse(const QString& version);

// Where the help is shown from, for the help file setting (Programmordner & "deutsch.hlp"): the
// HTML page of the same name ("deutsch.html"), or else the start page of a folder of that name
// ("deutsch/index.html"). `Meldung` is set instead when the setting is empty or no page exists.
struct Hilfeort {
    QString Datei;   // full path of the start page
    QString Meldung; // what the user is told instead
};
Hilfeort HilfeSuchen(const QString& hilfedatei);

// "Zur QX-Homepage", "Mail an den Autor", "Programm aktualisieren": the address opened; a failure
// changes nothing and is not reported.
void mnuHelpQX_Click();
void mnuHelpHotline_Click();
void mnuupdate_Click();
