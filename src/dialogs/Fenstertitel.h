#pragma once
// How wide a window must be for its title to show in full in the title bar.

#include <QString>

// The title in the platform's title bar font, the window icon and three title buttons (each a
// square as high as the bar) and a margin on either side, in pixels. The window manager draws the
// bar; this is the room it needs at most, so that no title is cut to "Einfü… jekts".
int Titelbreite(const QString& titel);
