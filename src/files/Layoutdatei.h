#pragma once
// Layout files "Layout1.lay" to "Layout5.lay": frame geometry applied to the open page.

// Applies the layout named by LadeDatei, clears LadeDatei, marks the frame and redraws.
void LayoutLaden();
