#pragma once
// The desktop's session manager went away under the running program (it crashed, or was killed).
// Qt's session support speaks to it through libICE, whose default reaction to a broken connection
// is exit(1): the program would end on the spot, with nothing saved. Here a broken connection is
// taken as a lost session: the end's saves run as at a checkpoint of the session, and the program
// goes on without one.

#include <functional>

class Sitzungsverlust {
public:
    // Takes over libICE's reaction to a broken connection; `verloren` runs once in the event loop
    // after the connection to the session manager broke. One instance at a time.
    explicit Sitzungsverlust(std::function<void()> verloren);
    // Later breaks (the program's own end) still do not end the process, and call nothing.
    ~Sitzungsverlust();

    // What a broken connection whose descriptor is `verbindung` leads to. The descriptor is made one
    // that never has anything to read (it stays open for libICE, which closes it with the
    // connection): Qt's watcher of it would otherwise report the broken connection again and again.
    static void VerbindungVerloren(int verbindung);

    // Whether libICE's reaction is taken over in this build (it is where libICE was found).
    static bool Verfuegbar();
};
