#include "mainwindow/Tastaturfokus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

Tastaturfokus::Tastaturfokus(QWidget& fenster, QWidget& leinwand)
    : QObject(&fenster), m_fenster(fenster), m_leinwand(&leinwand) {
    setObjectName(QStringLiteral("Tastaturfokus"));
    qApp->installEventFilter(this);
}

bool Tastaturfokus::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::Hide || !o->isWidgetType()) return false;
    auto* dialog = qobject_cast<QDialog*>(o);
    if (!dialog || !dialog->isWindow() || !m_leinwand) return false;
    // A dialog of this window's, also one opened from another of its dialogs.
    QWidget* eltern = dialog->parentWidget();
    while (eltern && eltern != &m_fenster)
        eltern = eltern->parentWidget();
    if (!eltern) return false;
    // While another dialog still shuts the window (the print dialog's question whether to replace
    // a file), the keyboard stays with that dialog.
    QWidget* modal = QApplication::activeModalWidget();
    if (!m_fenster.isVisible() || !m_fenster.isEnabled() || (modal && modal != dialog)) return false;
    m_leinwand->setFocus(Qt::OtherFocusReason);
    return false;
}
