#pragma once
// Watches for a file dialog of Qt's own that a control opens past the program's file dialog
// service: such a dialog waits for a user no test has, so the watch closes it and remembers its
// title. The watch looks whenever the event loop is idle (also inside the dialog's own loop).

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QTimer>

class Dateidialogwache {
public:
    Dateidialogwache() {
        m_takt.setInterval(0);
        QObject::connect(&m_takt, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QFileDialog*>(w);
                if (!d || !d->isVisible()) continue;
                Vorbei << d->windowTitle();
                d->reject();
            }
        });
        m_takt.start();
    }
    // The titles of the dialogs that came past the service.
    QStringList Vorbei;

private:
    QTimer m_takt;
};
