#pragma once
// The file commands of the menu "&Datei" and of the toolbar buttons "Neu", "Öffnen" and
// "Speichern": new document, open, save, save under a new name, and the label edition's import of
// address lists and earlier label files. They choose the file (through the file dialog service)
// and the reader or writer; the formats belong to the files and calendar areas. No widgets here:
// the window connects its menu items to these.

#include <QString>

enum class Dateidialog {
    Oeffnen,             // "Ö&ffnen..."
    SpeichernUnter,      // "Speichern unter..." ("Design speichern unter..." in the calendar)
    DatenSpeichernUnter, // "Daten speichern unter..." (calendar only)
    Importieren,         // "Importieren" (labels only)
};

// The file-type filter of a dialog for the edition whose flag is set in G ("" without one), in
// the form "Beschreibung (*.x)|*.x|..."; the first type is preselected.
QString Dateifilter(Dateidialog dialog);
// "Öffnen" for the open dialogs, "speichern" for both save dialogs.
QString Dateititel(Dateidialog dialog);

// What a chosen name is in the calendar edition: the ending, without regard to case, decides.
enum class Kalenderdatei { Design, Termine, AlteVersion, Unbekannt };
// Open: "qxk" a design, "qxd" a dates file, "kal" an earlier version's appointments.
Kalenderdatei KalenderdateiZumOeffnen(const QString& name);
// Save as: "qxd" writes the dates, any other name the design under exactly that name (the save
// dialog has given a name without ".qxd" or ".qxk" the ending of the type picked).
Kalenderdatei KalenderdateiZumSpeichern(const QString& name);

// "&Neu": asks "Sollen die aktuellen Daten gelöscht werden?"; on "Ja" clears the appointments,
// holidays, title and footer of the calendar (the design, year and type stay; the dates file
// becomes "neu.qxd") or loads the template neu.lay in the other editions. True when the user said
// "Ja" and the data were cleared or the template loaded.
bool mnuFileNew_Click();
// "Ö&ffnen...": open dialog, then the document, design, dates file or earlier ".kal" file; in the
// calendar a file of another ending is refused with a message. Before a document is loaded over a
// changed one, the close question of AenderungenVorDemEnde is asked (title "Öffnen"); in the
// business-card edition a document whose records would replace addresses it does not hold asks
// "Das Dokument bringt eigene Adressen mit. ... Fortfahren?" as well. "Abbrechen", a failed or
// cancelled save or "Nein" to the addresses loads nothing. In the calendar a design (".qxk") opened
// over a changed one asks "Änderungen an <name> speichern?" first; "Ja" writes the design shown to
// its file.
void mnuFileOpen_Click();
// "&Speichern": the document or design to AktuelleDatei, in the calendar edition then the dates to
// Datendatei; no dialog while the files have names of the user's. A page without one asks as
// "Speichern unter..." does; in the calendar, dates without a file of the user's (neu.qxd after
// start-up and "Neu") ask for a dates file after the design was written, and a cancelled dialog
// writes no dates. A write error is reported and the names stay. True when all was written.
bool mnuFileSave_Click();
// Before an end the user asked for (the close box, "&Beenden", "S&chließen") in the letterhead,
// business-card and label editions: when the open document changed since it was opened, made new
// or saved, asks "Änderungen an <name> speichern?" with "Ja", "Nein" and "Abbrechen"; "Ja" saves as
// "&Speichern" does, or as "Speichern unter..." for a new page that has no file name of the user's
// (named "neu.qxb", "neu.qxv" or "neu.qxe" in the question). True when the end may go on: nothing
// changed, "Nein", or "Ja" and the document was written; false for "Abbrechen", for a cancelled save
// dialog and for a save that failed.
// `titel` is the command's: "Beenden", or "Öffnen" before another document is loaded.
bool AenderungenVorDemEnde(const QString& titel = QStringLiteral("Beenden"));
// "Speichern unter..." and "Daten speichern unter...": save dialog, then the design or document,
// or in the calendar edition the dates for a name ending in "qxd"; a name typed without the ending
// gets that of the type picked in the dialog. True when a file was written.
bool mnuFileSaveAs_Click();
bool mnuFileSaveAs2_Click();
// "Importieren": open dialog for ".eti" and ".txt" files, then AdressenImportieren.
void mnuimport_Click();
// Imports an earlier label file (".eti") or an address list (".txt"), chosen by the ending without
// regard to case, into the address table and shows record 1. Another ending or a missing file
// does nothing; a file that cannot be read is reported. True when records were imported.
bool AdressenImportieren(const QString& datei);
