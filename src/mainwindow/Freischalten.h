#pragma once
// A control whose command is built: it loses the mark of later work and is enabled, unless the
// window's own state (the "Enabled" property that RahmenMarkieren keeps) says otherwise.

#include <QAction>
#include <QVariant>
#include <QWidget>

inline void Freischalten(QObject* o) {
    if (!o) return;
    o->setProperty("spaeter", false);
    QVariant zustand = o->property("Enabled");
    bool an = !zustand.isValid() || zustand.toBool();
    if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(an);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(an);
}

// Every control the user can operate is found by its caption (an icon-only one by its tool tip).
inline void Zugaenglich(QWidget* w, const QString& name) {
    if (w && w->accessibleName().isEmpty()) w->setAccessibleName(name);
}
