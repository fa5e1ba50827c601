#include "mainwindow/FensterTestHilfe.h"

#include "dialogs/Dialogoeffner.h"
#include "dialogs/Fenstertitel.h"
#include "dialogs/frmDrucken.h"
#include "dialogs/frmMsg.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <functional>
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

QStringList titelAbgeschnitten(QWidget* fenster) {
    const QString titel = fenster->windowTitle();
    if (titel.isEmpty() || Titelbreite(titel) <= fenster->width()) return {};
    return {QStringLiteral("%1: Titel \"%2\" braucht %3 Pixel, das Fenster ist %4 breit")
                .arg(fenster->objectName(), titel)
                .arg(Titelbreite(titel))
                .arg(fenster->width())};
}

QString gruppentitel(const QWidget* w) {
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* g = qobject_cast<const QGroupBox*>(p)) return ohneKuerzel(g->title()).trimmed();
    return {};
}

// What a screen reader finds in `fenster`: every control that takes the focus, each with its
// path of accessible items.
void durchlaufen(QAccessibleInterface* i, const QString& pfad,
                 const std::function<void(QAccessibleInterface*, const QString&)>& besuchen, int tiefe = 0) {
    if (!i || !i->isValid() || tiefe > 40) return;
    besuchen(i, pfad);
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* kind = i->child(k);
        if (!kind) continue;
        QString teil = kind->object() ? kind->object()->objectName() : QString();
        if (teil.isEmpty()) teil = QStringLiteral("#%1").arg(k);
        durchlaufen(kind, pfad + u'/' + teil, besuchen, tiefe + 1);
    }
}

// The controls of `fenster` that take the focus but have no name of their own: none, or only the
// title of the frame they stand in.
QStringList unbenannt(QWidget* fenster) {
    QStringList fehler;
    durchlaufen(QAccessible::queryAccessibleInterface(fenster), fenster->objectName(),
                [&](QAccessibleInterface* i, const QString& pfad) {
                    // The controls themselves: the rows of a list and the parts of a combo box
                    // are their contents.
                    auto* w = qobject_cast<QWidget*>(i->object());
                    if (!w || w == fenster || !i->state().focusable) return;
                    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                        if (qobject_cast<QComboBox*>(p)) return;
                    const QString name = ohneKuerzel(i->text(QAccessible::Name)).trimmed();
                    const QString gruppe = gruppentitel(w);
                    if (name.isEmpty())
                        fehler << pfad + QStringLiteral(": ohne Namen");
                    else if (!gruppe.isEmpty() && name == gruppe)
                        fehler << pfad + QStringLiteral(": nur der Rahmentitel \"%1\"").arg(name);
                });
    return fehler;
}

// Whether a widget lies under a sibling (of it or of a parent) that is shown on top at its place.
bool verdeckt(const QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* eltern = w->parentWidget();
        if (!eltern) break;
        bool danach = false;
        for (QObject* o : eltern->children()) {
            if (o == w) {
                danach = true;
                continue;
            }
            auto* geschwister = qobject_cast<QWidget*>(o);
            if (danach && geschwister && geschwister->isVisible() && !geschwister->isWindow() &&
                geschwister->geometry().contains(w->geometry()))
                return true;
        }
    }
    return false;
}

// The controls that a screen reader is told are showing while the user cannot see them.
QStringList falschSichtbar(QWidget* fenster) {
    QStringList fehler;
    durchlaufen(QAccessible::queryAccessibleInterface(fenster), fenster->objectName(),
                [&](QAccessibleInterface* i, const QString& pfad) {
                    auto* w = qobject_cast<QWidget*>(i->object());
                    if (!w || !i->state().focusable || i->state().invisible) return;
                    if (!w->isVisible() || verdeckt(w)) fehler << pfad + QStringLiteral(": meldet sichtbar");
                });
    return fehler;
}

// Every window of the program in every edition, as a user meets it: the main window, the print
// dialog, every dialog an area has registered (on its first tab) and the question box.
void jedesFenster(const std::function<void(QWidget*)>& pruefen) {
    for (const char* edition : {"DU Vuzavedo", "DU Vodududez", "DE Vodezazedozi", "QX Etikett"}) {
        SCOPED_TRACE(edition);
        Programmumgebung u;
        EditionStarten(QString::fromLatin1(edition));
        Fensterumgebung fu(u);
        Testfenster& w = *fu.fenster;
        w.Zeigen();
        QCoreApplication::processEvents();
        pruefen(&w);

        w.mnuFilePrint_Click();
        QCoreApplication::processEvents();
        EXPECT_NE(w.Druckdialog(), nullptr);
        if (w.Druckdialog()) {
            EXPECT_TRUE(w.Druckdialog()->isVisible());
            pruefen(w.Druckdialog());
            w.Druckdialog()->CommandAbbruch->click();
            QCoreApplication::processEvents();
        }

        for (int k = 0; k < 256; ++k) {
            const auto art = static_cast<Dialogart>(k);
            if (!Dialogoeffner::Vorhanden(art)) continue;
            SCOPED_TRACE(k);
            const std::set<QWidget*> vorher = sichtbareFenster();
            Dialogoeffner::Oeffnen(art, 0);
            QCoreApplication::processEvents();
            for (QWidget* dialog : sichtbareFenster()) {
                if (vorher.count(dialog)) continue;
                pruefen(dialog);
                dialog->close();
            }
            QCoreApplication::processEvents();
            w.setEnabled(true);
        }

        frmMsg frage(&w);
        frage.Label1->setText(QStringLiteral("Rahmen"));
        frage.LabelFrage->setText(QString::fromUtf8("Soll dieser Rahmen wirklich gelöscht werden?"));
        frage.Text1->show();
        frage.show();
        QCoreApplication::processEvents();
        pruefen(&frage);
        frage.hide();
    }
}

TEST(Beschriftungen, KeineIstBreiterAlsIhrSteuerelement) {
    jedesFenster([](QWidget* fenster) {
        const QStringList fehler = abgeschnitten(fenster) + titelAbgeschnitten(fenster);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join("\n").toStdString();
    });
}

// A screen reader finds every control of every window by a name of its own, and is told the truth
// about what shows: a control the user cannot see (on a hidden or covered panel) reports itself
// invisible.
TEST(Zugaenglichkeit, JedesSteuerelementHatEinenEigenenNamen) {
    jedesFenster([](QWidget* fenster) {
        const QStringList fehler = unbenannt(fenster);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join("\n").toStdString();
    });
}

TEST(Zugaenglichkeit, VerborgeneSteuerelementeMeldenSichUnsichtbar) {
    jedesFenster([](QWidget* fenster) {
        const QStringList fehler = falschSichtbar(fenster);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join("\n").toStdString();
    });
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
