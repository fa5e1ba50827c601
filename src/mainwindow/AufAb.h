#pragma once
// An up-down control (the page spinner UpDownSeite): two arrow buttons over a whole-number value
// between 1 and a maximum. It shows no number itself; the page box beside it does.

#include <QWidget>

class QToolButton;

class AufAb : public QWidget {
public:
    explicit AufAb(QWidget* parent = nullptr);
    int Value() const { return m_wert; }
    int Max() const { return m_max; }
    void SetValue(int wert) { m_wert = wert; }
    void SetMax(int max) { m_max = max; }
    QToolButton* Auf;
    QToolButton* Ab;

private:
    int m_wert = 1;
    int m_max = 1;
};
