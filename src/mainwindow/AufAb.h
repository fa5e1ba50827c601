#pragma once
// An up-down control (the page spinner UpDownSeite): two arrow buttons over a whole-number value
// between 1 and a maximum. It shows no number itself; the page box beside it does.

#include <QWidget>
#include <functional>

class QToolButton;

class AufAb : public QWidget {
public:
    explicit AufAb(QWidget* parent = nullptr);
    int Value() const { return m_wert; }
    int Max() const { return m_max; }
    // Setting a value that differs runs Change, from the arrows and from the program alike, as
    // the control's change event does.
    void SetValue(int wert);
    void SetMax(int max) { m_max = max; }
    std::function<void()> Change;
    QToolButton* Auf;
    QToolButton* Ab;

private:
    int m_wert = 1;
    int m_max = 1;
};
