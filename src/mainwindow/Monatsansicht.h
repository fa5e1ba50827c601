#pragma once
// A month view of the calendar panel (MonthView1, MonthView2): the days of the calendar year,
// bold where the pane's table holds a text, and for the appointment view a selection of up to a
// week: a click sets the anchor day, shift with a click or an arrow key spans the days from the
// anchor to that day.

#include <QCalendarWidget>
#include <functional>

class Monatsansicht : public QCalendarWidget {
public:
    explicit Monatsansicht(QWidget* parent = nullptr);

    // Whether a selection may span several days (the appointment view).
    void BereichErlauben(bool erlaubt) { m_bereichErlaubt = erlaubt; }
    // The largest number of days one selection spans.
    static constexpr int GroessterBereich = 7;

    // The selection, both ends inclusive; one day unless a range was spanned.
    QDate SelStart() const { return m_von; }
    QDate SelEnd() const { return m_bis; }
    // Selects one day from the program, dropping a spanned range.
    void TagWaehlen(const QDate& tag);
    // Spans the selection from the anchor to `tag` (as shift and a click do), at most a week.
    void BereichBis(const QDate& tag);

    // Whether a day (day, month of the calendar year) is shown bold; asked for every shown day.
    std::function<bool(int tag, int monat)> Fett;
    // Asks Fett again for every day of the shown page.
    void FettAuffrischen();

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Auswahlgeaendert();

    QDate m_anker, m_von, m_bis;
    bool m_bereichErlaubt = false;
    bool m_umschalt = false;
    bool m_vomProgramm = false;
};
