#pragma once
// The image dialog and the page dialog reach the window's commands through the dialog openers:
// the image dialog is made anew for each opening and deleted when it closes; the page dialog is
// made once here and stays loaded for the program run, laid out for the edition.

class QWidget;

// Registers both openers; called by the main window's load, which owns the page dialog it makes.
void SeitendialogeAnmelden(QWidget* hauptfenster);
