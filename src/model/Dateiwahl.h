#pragma once
// The file dialogs of the main window (its common dialog dlgCommonDialog): an open and a save
// dialog with a title, a file-type filter and a proposed name. The window registers the real
// dialogs; tests register a script; without a registration every dialog counts as cancelled.

#include <QString>
#include <QStringList>

// What the user chose in a save dialog: the file as typed and the type picked in the dialog's list,
// as the list shows it ("Termine und Daten (*.qxd)"; "" when the dialog offers none).
struct Speicherwahl {
    QString Datei; // "" when the user cancelled
    QString Filter;
};

class Dateiwahl {
public:
    virtual ~Dateiwahl() = default;
    // `filter` in the program's form "Beschreibung (*.x)|*.x|..." (empty: every file); the first
    // type is preselected. The chosen path, "" when the user cancelled. A name typed without an
    // extension is returned as typed.
    virtual QString Oeffnen(const QString& titel, const QString& filter, const QString& name) = 0;
    // Asks before an existing file is replaced (the dialog's own question), for the name with the
    // ending that Speichername gives it.
    virtual Speicherwahl Speichern(const QString& titel, const QString& filter, const QString& name) = 0;
    // The same without the dialog's question before an existing file is replaced, for a caller that
    // asks itself because it replaces more than the one file.
    virtual Speicherwahl SpeichernOhneErsetzenFrage(const QString& titel, const QString& filter,
                                                    const QString& name) {
        return Speichern(titel, filter, name);
    }
};

// The name a save writes: `datei` as chosen, with the ending of the picked type (`gewaehlt`; the
// first type of `filter` when none was picked) added when the name ends in none of the endings
// `filter` offers. So a name typed without its ending is found again by the open dialog's filter,
// and the ending says what the file holds.
QString Speichername(const QString& datei, const QString& filter, const QString& gewaehlt);
// The save dialog of the service with Speichername applied: the file to write, "" when cancelled.
QString SpeicherdateiWaehlen(const QString& titel, const QString& filter, const QString& name);

// Where a file dialog starts: the folder of the user's last choice (Dateiordner) while it exists,
// before that the user's documents folder, or the home folder where there is none. The program
// folder is no place of the user's: its files are the program's, often in a hidden folder.
QString Startordner();
// The folder of `datei` (a file chosen) becomes where the next file dialog starts.
void StartordnerMerken(const QString& datei);
// `datei` lies in the program folder or below it.
bool ImProgrammordner(const QString& datei);
// A file name a dialog proposes: a file of the program folder is proposed by its name alone, in
// the start folder, so that one Enter never puts the user's file among the program's.
QString Dateivorschlag(const QString& datei);

// "A (*.a)|*.a|B (*.b)|*.b" to the name filters of a file dialog: {"A (*.a)", "B (*.b)"}.
QStringList Namensfilter(const QString& filter);

namespace Dienste {
Dateiwahl& Datei();
void DateiwahlSetzen(Dateiwahl* dateiwahl); // nullptr: every dialog cancelled
} // namespace Dienste
