/*
 * Applies a list of Vorgabe records to a window by object name: each record names an object and
 * one operation (caption, show or hide, raise, press, position, height, tab caption, tab removal).
 * Finden looks in the window itself, its child widgets, then its child actions. Names that resolve
 * to nothing are collected once each and returned. Positions and heights arrive in twips and
 * become pixels through the global twips-per-pixel factors.
 */
#include "dialogs/Vorgaben.h"

#include "model/modinit.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <cmath>

namespace {

// 1500 twips at 15 twips per pixel gives 100 px; a factor of 0 or below falls back to 15.
int Px(double twips, double tpp) {
    return int(std::lround(twips / (tpp > 0 ? tpp : 15.0)));
}

// A widget wins over an action of the same name because widgets are searched first; findChild
// searches all descendants, not only direct children.
QObject* Finden(QWidget* fenster, const QString& name) {
    if (fenster->objectName() == name) return fenster;
    if (auto* w = fenster->findChild<QWidget*>(name)) return w;
    return fenster->findChild<QAction*>(name);
}

// QAction is no QWidget, so it is tried first; labels, buttons, group boxes and line edits are
// checked before the generic widget, which only gets a window title. Objects of other types are
// left alone.
void Beschriften(QObject* o, const QString& text) {
    if (auto* a = qobject_cast<QAction*>(o))
        a->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else if (auto* e = qobject_cast<QLineEdit*>(o))
        e->setText(text);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setWindowTitle(text);
}

// Null when the object is neither a tab widget nor a tab bar, which makes the tab operations do
// nothing.
QTabBar* Reiter(QObject* o) {
    if (auto* t = qobject_cast<QTabWidget*>(o)) return t->tabBar();
    return qobject_cast<QTabBar*>(o);
}

} // namespace

QStringList VorgabenAnwenden(QWidget* fenster, const std::vector<Vorgabe>& vorgaben) {
    QStringList fehlend;
    for (const Vorgabe& v : vorgaben) {
        QObject* o = Finden(fenster, v.Name);
        if (!o) {
            // Each missing name is listed once, however many records use it.
            if (!fehlend.contains(v.Name)) fehlend << v.Name;
            continue;
        }
        auto* a = qobject_cast<QAction*>(o);
        auto* w = qobject_cast<QWidget*>(o);
        switch (v.Was) {
        case Vorgabe::Art::Beschriftung:
            Beschriften(o, v.Text);
            break;
        case Vorgabe::Art::Zeigen:
        case Vorgabe::Art::Verbergen: {
            bool an = v.Was == Vorgabe::Art::Zeigen;
            if (a)
                a->setVisible(an);
            else if (w)
                w->setVisible(an);
            break;
        }
        case Vorgabe::Art::Vorn:
            if (w) w->raise();
            break;
        case Vorgabe::Art::Druecken:
            if (a) {
                // Made checkable first, since setChecked has no effect on an action or button that
                // is not checkable.
                a->setCheckable(true);
                a->setChecked(true);
            } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
                b->setCheckable(true);
                b->setChecked(true);
            }
            break;
        case Vorgabe::Art::Position:
            if (w) w->move(Px(v.A, G.TwipsProPixelX), Px(v.B, G.TwipsProPixelY));
            break;
        case Vorgabe::Art::Hoehe:
            // Only the height changes; the width is kept.
            if (w) w->resize(w->width(), Px(v.A, G.TwipsProPixelY));
            break;
        case Vorgabe::Art::TabBeschriftung:
            // A counts from 1: A = 2 renames the tab at index 1; numbers outside 1 to count are
            // ignored.
            if (QTabBar* t = Reiter(o); t && v.A >= 1 && v.A <= t->count())
                t->setTabText(int(v.A) - 1, v.Text);
            break;
        case Vorgabe::Art::TabEntfernen:
            // Removing through a QTabWidget also drops its page; a bare QTabBar only loses the
            // tab.
            if (auto* t = qobject_cast<QTabWidget*>(o); t && v.A >= 1 && v.A <= t->count())
                t->removeTab(int(v.A) - 1);
            else if (QTabBar* b = Reiter(o); b && v.A >= 1 && v.A <= b->count())
                b->removeTab(int(v.A) - 1);
            break;
        }
    }
    return fehlend;
}
