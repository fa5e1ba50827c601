#pragma once
// Applies edition settings (mainwindow/Editionen.h) to the controls of a window, found by their
// object names among the window's widgets and actions.

#include "mainwindow/Editionen.h"

#include <QStringList>

class QWidget;

// Returns the names that the window does not hold; those settings are skipped.
QStringList VorgabenAnwenden(QWidget* fenster, const std::vector<Vorgabe>& vorgaben);
