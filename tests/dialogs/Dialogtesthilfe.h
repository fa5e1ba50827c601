#pragma once
// Mouse and key events for the dialog tests, sent straight to a widget as the window system would.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace Dialogtest {

inline void Maus(QWidget* w, QEvent::Type art, const QPoint& p, Qt::MouseButton knopf = Qt::LeftButton) {
    const QPointF lokal(p);
    const QPointF global(w->mapToGlobal(p));
    QMouseEvent e(art, lokal, global, knopf, art == QEvent::MouseButtonRelease ? Qt::NoButton : knopf,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Loslassen(QWidget* w, const QPoint& p, Qt::MouseButton knopf = Qt::LeftButton) {
    Maus(w, QEvent::MouseButtonRelease, p, knopf);
}

// Press and release at p.
inline void Klicken(QWidget* w, const QPoint& p) {
    Maus(w, QEvent::MouseButtonPress, p);
    Maus(w, QEvent::MouseButtonRelease, p);
}
inline void Klicken(QWidget* w) {
    Klicken(w, w->rect().center());
}

inline void Taste(QWidget* w, int taste, const QString& text = {}) {
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QApplication::sendEvent(w, &los);
}

} // namespace Dialogtest
