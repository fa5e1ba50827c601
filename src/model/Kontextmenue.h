#pragma once
// The popup menus of the windows (the canvas's context menu PopSchrift) are shown through this
// service, so that a test scripts the user's choice instead of a menu waiting for the mouse.

#include <QPoint>

class QObject;

class Aufklappmenue {
public:
    virtual ~Aufklappmenue() = default;
    // Shows the menu `menue` (a menu object of a window) at the global point, without waiting.
    virtual void Aufklappen(QObject* menue, const QPoint& global) = 0;
};

namespace Dienste {
// The registered service; without one a headless default that shows nothing.
Aufklappmenue& Menues();
void MenuesSetzen(Aufklappmenue* menues); // nullptr: headless default
} // namespace Dienste
