#pragma once
// The page renderer: draws the whole page from the shared state onto the target that the pass
// state chooses (screen canvas, export picture or printer).

// Redraws the page. Callers that must not draw while Zeichensperre is set test it themselves.
void SeiteZeichnen();

// How many passes have run since start (lets tests see whether a command redrew).
long SeiteZeichnenZaehler();
