#pragma once
// Applies edition settings (mainwindow/Editionen.h makes them) to the controls of a window, found by
// their object names among the window's widgets and actions.

#include <QString>
#include <QStringList>
#include <vector>

// One setting of a control, addressed by its object name.
struct Vorgabe {
    enum class Art {
        Beschriftung, // caption or text
        Zeigen,
        Verbergen,
        Vorn,            // brought to the front of its stack
        Druecken,        // shown pressed (checked)
        Position,        // moved to A, B (left, top in twips)
        Hoehe,           // made A twips high
        TabBeschriftung, // tab number A (1-based) captioned Text
        TabEntfernen,    // tab number A removed
    };
    Art Was;
    QString Name;
    QString Text;
    double A = 0;
    double B = 0;

    bool operator==(const Vorgabe&) const = default;
};

class QWidget;

// Returns the names that the window does not hold; those settings are skipped.
QStringList VorgabenAnwenden(QWidget* fenster, const std::vector<Vorgabe>& vorgaben);
