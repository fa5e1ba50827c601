#pragma once
// The property dialogs of the elements and of the frame position, made once when the main window
// loads: each registers its opener with Dialogoeffner, and the colour chooser of the "Mehr..."
// buttons becomes the system's colour dialog.

class QWidget;

// Once, from the main window's load handler; the dialogs become windows of their own owned by
// `hauptfenster`. A second call changes nothing.
void EigenschaftsdialogeEinrichten(QWidget* hauptfenster);
