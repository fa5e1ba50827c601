#pragma once
// Business-card edition: what opening a document would do to the address table in memory.

#include "files/Dokumentformat.h"

// How many records with content of the table in memory a load of the document `d` (as read from
// its file) would drop: the document brings records of its own, which replace the table, and
// holds none equal to these. 0 in the other editions and for a document without records (a
// sample design, an earlier format).
int VerdraengteAdressen(const Dokumentinhalt& d);
