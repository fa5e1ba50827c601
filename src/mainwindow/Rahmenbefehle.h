#pragma once
// The frame commands of the canvas without widgets: deleting and inserting frames, the paint order,
// anchoring and the canvas switches. They work on the shared state G, ask their questions through
// the question box and redraw through the page renderer, so that the window, the dialogs and the
// tests call the same procedures.

#include "dialogs/Fensterhost.h"

#include <QString>

// Deletes the current frame AktRahmen with its element, keeping the frame list, the element lists,
// the element numbers and the paint order dense. Template frames (1 to Vorlagenrahmen) and
// data-bound frames are never removed: a text loses its text, a data-bound picture the picture path
// of the current record, any other gets the notice; in the calendar edition nothing happens.
// The user is asked first, unless `still` is true: the silent removal of a frame that was inserted
// a moment ago (a cancelled property dialog, a picture file that does not exist). A silent call on
// a template frame changes nothing at all.
// Removing the frame of a pending insertion ends the insertion (Bearbeitungsmodus 0).
void RahmenLoeschen(bool still = false);

// An insert command: a new element of the kind with its hidden frame on top of the page, both
// current; Bearbeitungsmodus 1 (the user draws the frame on the canvas next) and the cross pointer.
// An insertion still pending is given up first (its hidden frame removed silently).
// Returns the new frame's index.
int RahmenEinfuegen(Elementart art);

// Gives up a pending insertion (Bearbeitungsmodus 1, or 2 while the new frame is still hidden):
// the hidden new frame and its element are removed silently, Bearbeitungsmodus becomes 0 and the
// pointer the default. False when no insertion was pending.
bool EinfuegenAbbrechen();

// The paint order of the current frame: to the front, to the back, one step forward or back.
// Each redraws the page, except a one-step command that cannot move the frame.
void RahmenGanzNachVorne();
void RahmenGanzNachHinten();
void RahmenEinsNachVorne();
void RahmenEinsNachHinten();

// Anchoring: toggles the current frame (returns whether it is anchored now) or sets every frame;
// the selection handles are painted again on the canvas, without a page redraw.
bool VerankerungUmschalten();
void AlleVerankern(bool verankert);
// The selection handles around the marker on the canvas picture, then the canvas is shown again.
void Auswahlmarken();

// A canvas switch (-1 on, 0 off) inverted bit by bit; returns the new value.
float SchalterUmschalten(float& schalter);
