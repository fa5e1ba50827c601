#include "mainwindow/FensterTestHilfe.h"

#include "dialogs/frmDrucken.h"
#include "dialogs/frmMsg.h"
#include "mainwindow/Dialogoeffner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

// Every window and dialog of the program, in every edition: no caption of a label, button, check
// box, option button, frame or tab is wider than the control that shows it. The dialogs are those
// the window's areas register with the opener registry, so a dialog added later is checked too.

namespace {

QString ohneKuerzel(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

QString beschreibung(const QWidget* fenster, const QWidget* w, const QString& text, int braucht) {
    return QStringLiteral("%1/%2 \"%3\": %4 Pixel breit, %5 Pixel Platz")
        .arg(fenster->objectName(), w->objectName(), text)
        .arg(braucht)
        .arg(w->width());
}

// The captions of `fenster` that do not fit, one line each.
QStringList abgeschnitten(QWidget* fenster) {
    QStringList fehler;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label that wraps its words, or shows a picture or rich text, has no one-line caption.
            if (l->text().isEmpty() || l->wordWrap() || Qt::mightBeRichText(l->text())) continue;
            const int braucht = l->minimumSizeHint().width();
            if (braucht > l->width()) fehler << beschreibung(fenster, l, l->text(), braucht);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            if (auto* t = qobject_cast<QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            // A push button's size hint has a style minimum of its own; its caption needs the text,
            // the icon and a margin of the frame.
            int braucht = b->sizeHint().width();
            if (qobject_cast<QPushButton*>(b)) {
                braucht = b->fontMetrics().horizontalAdvance(ohneKuerzel(b->text())) +
                          b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
                if (!b->icon().isNull()) braucht += b->iconSize().width() + 4;
            }
            if (braucht > b->width()) fehler << beschreibung(fenster, b, ohneKuerzel(b->text()), braucht);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            const int braucht = g->minimumSizeHint().width();
            if (braucht > g->width()) fehler << beschreibung(fenster, g, g->title(), braucht);
        } else if (auto* r = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < r->count(); ++i) {
                if (!r->isTabVisible(i)) continue;
                const QString text = ohneKuerzel(r->tabText(i));
                const int braucht = r->fontMetrics().horizontalAdvance(text);
                if (braucht > r->tabRect(i).width()) fehler << beschreibung(fenster, r, text, braucht);
            }
        }
    }
    return fehler;
}

std::set<QWidget*> sichtbareFenster() {
    std::set<QWidget*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) fenster.insert(w);
    return fenster;
}

TEST(Beschriftungen, KeineIstBreiterAlsIhrSteuerelement) {
    for (const char* edition : {"DU Vuzavedo", "DU Vodududez", "DE Vodezazedozi", "QX Etikett"}) {
        SCOPED_TRACE(edition);
        Programmumgebung u;
        EditionStarten(QString::fromLatin1(edition));
        Fensterumgebung fu(u);
        Testfenster& w = *fu.fenster;
        w.Zeigen();
        QCoreApplication::processEvents();
        EXPECT_TRUE(abgeschnitten(&w).isEmpty()) << abgeschnitten(&w).join("\n").toStdString();

        // The print dialog.
        w.mnuFilePrint_Click();
        QCoreApplication::processEvents();
        ASSERT_NE(w.Druckdialog(), nullptr);
        EXPECT_TRUE(w.Druckdialog()->isVisible());
        EXPECT_TRUE(abgeschnitten(w.Druckdialog()).isEmpty())
            << abgeschnitten(w.Druckdialog()).join("\n").toStdString();
        w.Druckdialog()->CommandAbbruch->click();
        QCoreApplication::processEvents();

        // Every dialog that an area has registered, on its first tab.
        for (int k = 0; k < 256; ++k) {
            const auto art = static_cast<Dialogart>(k);
            if (!Dialogoeffner::Vorhanden(art)) continue;
            SCOPED_TRACE(k);
            const std::set<QWidget*> vorher = sichtbareFenster();
            Dialogoeffner::Oeffnen(art, 0);
            QCoreApplication::processEvents();
            for (QWidget* dialog : sichtbareFenster()) {
                if (vorher.count(dialog)) continue;
                EXPECT_TRUE(abgeschnitten(dialog).isEmpty())
                    << abgeschnitten(dialog).join("\n").toStdString();
                dialog->close();
            }
            QCoreApplication::processEvents();
            w.setEnabled(true);
        }

        // The question box with a title and the one-line input.
        frmMsg frage(&w);
        frage.Label1->setText(QStringLiteral("Rahmen"));
        frage.LabelFrage->setText(QString::fromUtf8("Soll dieser Rahmen wirklich gelöscht werden?"));
        frage.Text1->show();
        frage.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(abgeschnitten(&frage).isEmpty()) << abgeschnitten(&frage).join("\n").toStdString();
        frage.hide();
    }
}

// The check itself: a caption cut off by a fixed width is found.
TEST(Beschriftungen, AbgeschnitteneBeschriftungWirdGefunden) {
    QWidget fenster;
    fenster.setObjectName("Probe");
    auto* l = new QLabel(QStringLiteral("Erste zu bedruckende Etikett"), &fenster);
    l->setObjectName("Label5");
    l->setGeometry(0, 0, 40, 20);
    auto* b = new QPushButton(QStringLiteral("Standarddrucker"), &fenster);
    b->setGeometry(0, 30, 300, 30);
    fenster.show();
    QCoreApplication::processEvents();
    const QStringList fehler = abgeschnitten(&fenster);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains("Label5"));
}

} // namespace
