#pragma once
// The file dialogs of the main window (its common dialog dlgCommonDialog): an open and a save
// dialog with a title, a file-type filter and a proposed name. The window registers the real
// dialogs; tests register a script; without a registration every dialog counts as cancelled.

#include <QString>
#include <QStringList>

class Dateiwahl {
public:
    virtual ~Dateiwahl() = default;
    // `filter` in the program's form "Beschreibung (*.x)|*.x|..." (empty: every file); the first
    // type is preselected. The chosen path, "" when the user cancelled. A name typed without an
    // extension is returned as typed.
    virtual QString Oeffnen(const QString& titel, const QString& filter, const QString& name) = 0;
    // Asks before an existing file is replaced (the dialog's own question).
    virtual QString Speichern(const QString& titel, const QString& filter, const QString& name) = 0;
};

// "A (*.a)|*.a|B (*.b)|*.b" to the name filters of a file dialog: {"A (*.a)", "B (*.b)"}.
QStringList Namensfilter(const QString& filter);

namespace Dienste {
Dateiwahl& Datei();
void DateiwahlSetzen(Dateiwahl* dateiwahl); // nullptr: every dialog cancelled
} // namespace Dienste
