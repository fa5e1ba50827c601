#include "dialogs/Vorschaubild.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// What a screen reader finds of a picture: a graphic, or for a picture that acts as a button an
// option with its name that can be pressed and is checked while it is the chosen one.
class Bildzugang : public QAccessibleWidget {
public:
    explicit Bildzugang(Vorschaubild* bild) : QAccessibleWidget(bild, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        return bild()->Klick ? QAccessible::RadioButton : QAccessible::Graphic;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (bild()->Klick) {
            s.checkable = true;
            s.checked = bild()->Gewaehlt();
        }
        return s;
    }
    QStringList actionNames() const override {
        return bild()->Klick ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& aktion) override {
        if (aktion == pressAction() && bild()->Klick && bild()->isEnabled()) bild()->Klick();
    }

private:
    Vorschaubild* bild() const { return static_cast<Vorschaubild*>(widget()); }
};

// The picture class has no meta-object of its own, so the factory is asked under "QWidget".
QAccessibleInterface* Bildzugangsfabrik(const QString& klasse, QObject* o) {
    if (klasse != QLatin1String("QWidget")) return nullptr;
    auto* bild = dynamic_cast<Vorschaubild*>(o);
    return bild ? new Bildzugang(bild) : nullptr;
}

} // namespace

Vorschaubild::Vorschaubild(double breiteTwips, double hoeheTwips, QWidget* parent)
    : QWidget(parent),
      m_flaeche(QSize(int(std::lround(breiteTwips / 15)), int(std::lround(hoeheTwips / 15)))) {
    static const bool eingerichtet = (QAccessible::installFactory(&Bildzugangsfabrik), true);
    (void)eingerichtet;
    setFixedSize(m_flaeche.Pixelgroesse());
    m_flaeche.BackColor(0xFFFFFF);
    m_flaeche.Cls();
}

void Vorschaubild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_flaeche.Bild());
}

void Vorschaubild::mouseReleaseEvent(QMouseEvent* e) {
    if (Klick && rect().contains(e->position().toPoint())) Klick();
}

// A picture that acts as a button takes the space bar like one.
void Vorschaubild::keyPressEvent(QKeyEvent* e) {
    if (Klick && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return)) {
        Klick();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Vorschaubild::GewaehltSetzen(bool gewaehlt) {
    if (gewaehlt == m_gewaehlt) return;
    m_gewaehlt = gewaehlt;
    QAccessible::State geaendert;
    geaendert.checked = true;
    QAccessibleStateChangeEvent e(this, geaendert);
    QAccessible::updateAccessibility(&e);
}
