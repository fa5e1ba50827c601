#pragma once
// Several files replaced as one: the half-year calendar's front and back PDF go in place one after
// the other, their old contents kept under a second name until both are. A program killed between
// the two would leave one new and one old file. So before the first is put in place, a note in the
// program folder names each file, the second name of its old content and what the new file holds
// (a digest and a size); the run removes the note once it is done. The next start finds a note left
// behind and puts the files in order by what they hold: it finishes the new set where every new
// file is still there whole (in place, or as the temporary file it was written to), else it puts
// the old set back, and says which.

#include <QString>
#include <vector>

struct Ersetzung {
    QString Ziel;       // the file on the disk
    QString Beiseite;   // the second name its old content gets; empty where there was no old file
    QString Kennung;    // digest of the new file's bytes (Dateikennung)
    qint64 Groesse = 0; // of the new file
};

namespace Dateiersetzung {

// The note's file; empty (the default): no note is written and the start finds none.
void ProtokollSetzen(const QString& pfad);
QString Protokoll();

// Writes the note; false when it cannot be written (the replacement then goes on without one).
bool Vermerken(const std::vector<Ersetzung>& ersetzungen);
// The replacement is done (or rolled back and reported): the note goes.
void Abschliessen();

// At start: a note left behind by a run that did not end. Puts the files in order, removes the note
// and returns the message for the user; empty when there was no note.
QString Aufraeumen();

// A file's content as hex digits of its SHA-256 digest; empty when it cannot be read.
QString Dateikennung(const QString& pfad);

} // namespace Dateiersetzung
