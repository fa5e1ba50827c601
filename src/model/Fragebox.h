#pragma once
// The program's own question box: title, question, "Ja"/"Nein" or "Ok", an optional input line.

#include <QString>

// Shows the box and waits; the answer is left in G.Antwort (1 "Ja", 2 "Nein", 3 "Ok"), the
// input in G.frmMsgText1. `Art` "ok" is a notice, "input" a notice with input, anything else a
// question (compared with case).
void MeldungZeigen(const QString& Titel, const QString& Text, const QString& Art);
