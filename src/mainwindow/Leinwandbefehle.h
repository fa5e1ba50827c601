#pragma once
// The canvas commands of the main window: the insert commands of the Bearbeiten menu, the Objekte
// menu (insert dialog, delete, position, anchoring, the canvas switches, the paint order), the
// switches Raster and Hilfsbereiche of the Ansicht menu, the context menu PopSchrift and the
// canvas's own events. The window calls LeinwandbefehleEinrichten once, after its controls exist.

#include "mainwindow/Rahmenbefehle.h"

class frmMain;

void LeinwandbefehleEinrichten(frmMain& f);

// mnuTexteinfügen, mnubildeinfügen, mnuLinieeinfügen: a new element whose frame the user draws
// on the canvas next.
void mnuEinfuegen_Click(frmMain& f, Elementart art);
