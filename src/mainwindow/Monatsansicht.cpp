#include "mainwindow/Monatsansicht.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>

Monatsansicht::Monatsansicht(QWidget* parent) : QCalendarWidget(parent) {
    m_anker = m_von = m_bis = selectedDate();
    // The modifiers of the click or key that moves the selection decide whether it spans a range;
    // the selection signal itself does not carry them.
    if (auto* tabelle = findChild<QAbstractItemView*>()) {
        tabelle->installEventFilter(this);
        tabelle->viewport()->installEventFilter(this);
    }
    // The navigation bar's controls in German, so that a screen reader finds them by what they do.
    const std::pair<const char*, const char*> namen[] = {{"qt_calendar_prevmonth", "Voriger Monat"},
                                                         {"qt_calendar_nextmonth", "Nächster Monat"},
                                                         {"qt_calendar_monthbutton", "Monat wählen"},
                                                         {"qt_calendar_yearbutton", "Jahr wählen"},
                                                         {"qt_calendar_yearedit", "Jahr"},
                                                         {"qt_calendar_calendarview", "Tage des Monats"}};
    for (auto [objekt, name] : namen) {
        if (auto* w = findChild<QWidget*>(QLatin1String(objekt))) {
            w->setAccessibleName(QString::fromUtf8(name));
            if (qobject_cast<QToolButton*>(w)) w->setToolTip(QString::fromUtf8(name));
        }
    }
    // selectionChanged fires for clicks, keys and the range limits alike; the flags tell them apart.
    connect(this, &QCalendarWidget::selectionChanged, this, [this] { Auswahlgeaendert(); });
    // currentPageChanged: another month is shown, whose days need their bold marks.
    connect(this, &QCalendarWidget::currentPageChanged, this, [this](int, int) { FettAuffrischen(); });
}

bool Monatsansicht::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        m_umschalt = (static_cast<QMouseEvent*>(e)->modifiers() & Qt::ShiftModifier) != 0;
        break;
    case QEvent::KeyPress:
        m_umschalt = (static_cast<QKeyEvent*>(e)->modifiers() & Qt::ShiftModifier) != 0;
        break;
    default:
        break;
    }
    return QCalendarWidget::eventFilter(o, e);
}

void Monatsansicht::TagWaehlen(const QDate& tag) {
    m_vomProgramm = true;
    setSelectedDate(tag);
    m_vomProgramm = false;
    m_anker = m_von = m_bis = selectedDate();
    updateCells();
}

void Monatsansicht::BereichBis(const QDate& tag) {
    const bool alt = m_umschalt;
    m_umschalt = true;
    setSelectedDate(tag);
    m_umschalt = alt;
}

void Monatsansicht::Auswahlgeaendert() {
    const QDate tag = selectedDate();
    if (m_bereichErlaubt && m_umschalt && !m_vomProgramm && m_anker.isValid()) {
        // At most a week from the anchor, in either direction.
        QDate ende = tag;
        const qint64 abstand = m_anker.daysTo(ende);
        if (abstand >= GroessterBereich) ende = m_anker.addDays(GroessterBereich - 1);
        if (abstand <= -GroessterBereich) ende = m_anker.addDays(1 - GroessterBereich);
        m_von = std::min(m_anker, ende);
        m_bis = std::max(m_anker, ende);
        if (ende != tag) {
            // The selected day is the end the range could reach.
            m_vomProgramm = true;
            setSelectedDate(ende);
            m_vomProgramm = false;
        }
    } else {
        m_anker = m_von = m_bis = tag;
    }
    updateCells();
}

void Monatsansicht::FettAuffrischen() {
    if (!Fett) return;
    // The shown page holds up to six weeks around the month.
    const QDate erster(yearShown(), monthShown(), 1);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    for (QDate d = erster.addDays(-7); d <= erster.addDays(43); d = d.addDays(1)) {
        const bool imJahr = d >= minimumDate() && d <= maximumDate();
        setDateTextFormat(d, imJahr && Fett(d.day(), d.month()) ? fett : QTextCharFormat());
    }
}

void Monatsansicht::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    const bool bereich = m_von != m_bis && date >= m_von && date <= m_bis;
    if (!bereich || date == selectedDate()) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    // The other days of a spanned range look selected too, in a lighter shade.
    painter->save();
    QColor hell = palette().color(QPalette::Highlight);
    hell.setAlpha(110);
    painter->fillRect(rect, hell);
    QFont f = painter->font();
    f.setBold(dateTextFormat(date).fontWeight() >= QFont::Bold);
    painter->setFont(f);
    painter->setPen(palette().color(QPalette::Text));
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}
