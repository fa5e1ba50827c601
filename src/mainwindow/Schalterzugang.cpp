#include "mainwindow/Schalterzugang.h"

#include <QAccessibleWidget>
#include <QToolButton>
#include <QVariant>

namespace {

const char* const Merkmal = "Panelschalter";

class Schalterknopfzugang : public QAccessibleWidget {
public:
    explicit Schalterknopfzugang(QToolButton* knopf) : QAccessibleWidget(knopf, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QToolButton* k = Knopf();
        s.checkable = k->isCheckable();
        s.checked = k->isChecked();
        s.pressed = k->isDown();
        return s;
    }
    QStringList actionNames() const override {
        QStringList namen;
        if (widget()->isEnabled()) {
            namen << pressAction();
            if (Knopf()->isCheckable()) namen << toggleAction();
        }
        return namen + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) {
            // A click runs the button's action, which switches the panel and sets the group.
            if (widget()->isEnabled()) Knopf()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QToolButton* Knopf() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* Fabrik(const QString&, QObject* o) {
    auto* knopf = qobject_cast<QToolButton*>(o);
    if (knopf && knopf->property(Merkmal).toBool()) return new Schalterknopfzugang(knopf);
    return nullptr;
}

} // namespace

void SchalterZugaenglichMachen(QToolButton* knopf) {
    if (!knopf) return;
    // Installed once, after the application's own factory, so that it is asked first.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)eingerichtet;
    knopf->setProperty(Merkmal, true);
    // An interface made before the mark (a screen reader that was already listening) gives way.
    QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(knopf);
    if (alt && !dynamic_cast<Schalterknopfzugang*>(alt))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}
