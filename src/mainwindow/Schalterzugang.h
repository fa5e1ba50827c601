#pragma once
// What a screen reader sees of a panel switcher button: a button whose press and toggle act as a
// click, so that the panel changes as under the mouse (Qt's own toggle only flips the button's
// look and leaves its action, and with it the panel, alone).

class QToolButton;

// Marks a switcher button and gives it the screen reader's interface that clicks.
void SchalterZugaenglichMachen(QToolButton* knopf);
