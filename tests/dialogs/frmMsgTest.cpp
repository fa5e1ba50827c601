#include "support/Fakes.h"

#include "dialogs/frmMsg.h"
#include "model/Fragebox.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Fragebox, AntwortenAusDemSkript) {
    Programmumgebung u;
    u.fragebox.antworten = {1, 2, 3};
    MeldungZeigen("Rahmen", QString::fromUtf8("Soll dieser Rahmen wirklich gelöscht werden?"), "ja");
    EXPECT_EQ(G.Antwort, 1);
    MeldungZeigen("Rahmen", "?", "ja");
    EXPECT_EQ(G.Antwort, 2);
    MeldungZeigen("Hinweis", "Sie können nur eingefügte Rahmen löschen", "ok");
    EXPECT_EQ(G.Antwort, 3);
    ASSERT_EQ(u.fragebox.fragen.size(), 3u);
    EXPECT_EQ(u.fragebox.fragen[0].titel, "Rahmen");
    EXPECT_EQ(u.fragebox.fragen[2].art, "ok");
}

TEST(Fragebox, GeschlossenOhneKnopfGibtTrotzdemEineAntwort) {
    Programmumgebung u;
    u.fragebox.antworten = {0, 0};
    MeldungZeigen("T", "Frage", "ja");
    EXPECT_EQ(G.Antwort, 2);
    MeldungZeigen("T", "Notiz", "ok");
    EXPECT_EQ(G.Antwort, 3);
}

// The real window: a button is pressed from the event loop that the modal box runs.
struct Klick {
    frmMsg& box;
    QString knopf;
    QString tippen;
    bool jaSichtbar = false, neinSichtbar = false, okSichtbar = false, eingabeSichtbar = false;
    QString eingabeVorher;
    void planen() {
        QTimer::singleShot(0, [this] {
            jaSichtbar = box.CommandJa->isVisible();
            neinSichtbar = box.CommandNein->isVisible();
            okSichtbar = box.CommandOk->isVisible();
            eingabeSichtbar = box.Text1->isVisible();
            eingabeVorher = box.Text1->text();
            if (!tippen.isNull()) box.Text1->setText(tippen);
            box.findChild<QPushButton*>(knopf)->click();
        });
    }
};

TEST(Fragebox, FensterKnoepfeNachArt) {
    Programmumgebung u;
    frmMsg box;
    Dienste::FrageSetzen(&box);
    struct Fall {
        const char* art;
        const char* knopf;
        bool ja, ok, eingabe;
        int antwort;
    };
    const Fall faelle[] = {
        {"ok", "CommandOk", false, true, false, 3},   {"input", "CommandOk", false, true, true, 3},
        {"ja", "CommandJa", true, false, false, 1},   {"ja", "CommandNein", true, false, false, 2},
        {"OK", "CommandNein", true, false, false, 2}, // another case is a question
    };
    for (const auto& f : faelle) {
        Klick k{box, f.knopf, QString(), false, false, false, false, QString()};
        k.planen();
        MeldungZeigen("Titel", "Text", f.art);
        EXPECT_EQ(G.Antwort, f.antwort) << f.art;
        EXPECT_EQ(k.jaSichtbar, f.ja) << f.art;
        EXPECT_EQ(k.neinSichtbar, f.ja) << f.art;
        EXPECT_EQ(k.okSichtbar, f.ok) << f.art;
        EXPECT_EQ(k.eingabeSichtbar, f.eingabe) << f.art;
        EXPECT_EQ(box.Label1->text(), "Titel");
        EXPECT_EQ(box.LabelFrage->text(), "Text");
        EXPECT_FALSE(box.isVisible());
    }
    Dienste::FrageSetzen(nullptr);
}

TEST(Fragebox, EingabeBleibtFuerDieNaechsteFrage) {
    Programmumgebung u;
    frmMsg box;
    Dienste::FrageSetzen(&box);
    Klick erste{box, "CommandOk", "Hallo", false, false, false, false, QString()};
    erste.planen();
    MeldungZeigen("T", "Name?", "input");
    EXPECT_EQ(G.frmMsgText1, "Hallo");
    Klick zweite{box, "CommandOk", QString(), false, false, false, false, QString()};
    zweite.planen();
    MeldungZeigen("T", "Noch einmal?", "input");
    EXPECT_EQ(zweite.eingabeVorher, "Hallo");
    EXPECT_EQ(G.frmMsgText1, "Hallo");
    Dienste::FrageSetzen(nullptr);
}

// The box speaks in the typeface of every other window (a push button's), not a serif one.
TEST(Fragebox, SchriftWieInJedemFenster) {
    frmMsg box;
    const QString schrift = QFontInfo(box.CommandJa->font()).family();
    for (QLabel* l : {box.Label1, box.LabelFrage}) {
        EXPECT_EQ(QFontInfo(l->font()).family(), schrift) << l->objectName().toStdString();
        EXPECT_TRUE(l->font().bold());
    }
}

// The icon follows what the box says: a warning shows the warning sign, also with only "Ok".
TEST(Meldungsfenster, SymbolNachArtUndTitel) {
    struct Fall {
        int knoepfe;
        const char* titel;
        QMessageBox::Icon symbol;
    };
    const Fall faelle[] = {
        {Nachrichten::NurOk, "Warnung!", QMessageBox::Warning},
        {Nachrichten::OkAbbrechen, "Warnung!", QMessageBox::Warning},
        {Nachrichten::NurOk, "Hinweis", QMessageBox::Information},
        {Nachrichten::JaNein, "Speichern", QMessageBox::Question},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        QMessageBox::Icon gezeigt = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&gezeigt] {
            QMessageBox* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
            if (!box) return;
            gezeigt = box->icon();
            box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::No)
                ->click();
        });
        Meldungsfenster m;
        m.MsgBox(QStringLiteral("Text"), f.knoepfe, QString::fromUtf8(f.titel));
        EXPECT_EQ(gezeigt, f.symbol);
    }
}

} // namespace
