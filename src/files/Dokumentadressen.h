#pragma once
// Business-card edition: what opening a document would do to the address table in memory.

#include <QString>

// How many records with content of the table in memory a load of `datei` as the document would
// drop: the file brings records of its own, which replace the table, and holds none equal to
// these. 0 in the other editions, for a file without records (a sample design, an earlier format)
// and for one that cannot be read (the load refuses that with its own message).
int VerdraengteAdressen(const QString& datei);
