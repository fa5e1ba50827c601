#pragma once
// After a question or a dialog of the main window closes, the keyboard goes to the canvas. Qt
// would give it back to the control that opened the dialog (the calendar panel's year box or type
// button) or, where none of the window's controls had it, to the first box that takes it (the text
// toolbar's font size box): the next key typed would change the year, the calendar type or the
// marked text's size.

#include <QObject>
#include <QPointer>

class QWidget;

class Tastaturfokus : public QObject {
public:
    // Watches every dialog of the application for as long as it lives (a child of `fenster`).
    Tastaturfokus(QWidget& fenster, QWidget& leinwand);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget& m_fenster;
    QPointer<QWidget> m_leinwand;
};
