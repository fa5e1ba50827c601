#include "mainwindow/Textleiste.h"

#include "dialogs/Dialogoeffner.h"
#include "dialogs/Kastenzahl.h"
#include "dialogs/Schriftdialogregeln.h"
#include "mainwindow/Freischalten.h"
#include "mainwindow/Rahmenbefehle.h"
#include "mainwindow/frmMain.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "render/ModDTP.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <utility>

namespace {

ClassSchrift* Element() {
    int s = Slot(G.Schriftliste, G.AktSchrift);
    return s < 0 ? nullptr : &G.Schriftliste[size_t(s)];
}

ClassRahmen* Rahmen() {
    int r = Slot(G.Rahmenliste, G.AktRahmen);
    return r < 0 ? nullptr : &G.Rahmenliste[size_t(r)];
}

void Zeichnen() {
    if (!G.Drucklauf) SeiteZeichnen();
}

// The tab of the element dialog a toolbar button opens for the frame's element type: text dialog
// tabs 1 "Farbe", 2 "Schatten", 3 "Winkel und Abstände"; shape dialog 0 "Farbe", 1 "Schatten".
bool Dialogziel(const QString& schluessel, const QString& objekttyp, Dialogart& art, int& tab) {
    const bool text = objekttyp == QLatin1String("Schrift");
    const bool linie = objekttyp == QLatin1String("Linie");
    if (schluessel == QLatin1String("farbe") && (text || linie)) {
        art = text ? Dialogart::Schrift : Dialogart::Linie;
        tab = text ? 1 : 0;
        return true;
    }
    if (schluessel == QLatin1String("schatten") && (text || linie)) {
        art = text ? Dialogart::Schrift : Dialogart::Linie;
        tab = text ? 2 : 1;
        return true;
    }
    if (schluessel == QLatin1String("winkel")) {
        art = Dialogart::Schrift;
        tab = 3;
        return true;
    }
    if (schluessel == QLatin1String("positionieren")) {
        art = Dialogart::Position;
        tab = 0;
        return true;
    }
    return false;
}

const char* const Platzhalterpunkte[][2] = {
    {"mnudatumeinfuegen", "#Datum"}, {"mnuzeit", "#Zeit"}, {"mnuseriennummer", "#Seriennummer"}};

} // namespace

QString Groessentext(double punkte) {
    return QString::number(punkte, 'g', 15);
}

Textleiste::Textleiste(frmMain& fenster) : QObject(&fenster), w(fenster) {
    for (QAction* a : w.Toolbar3->actions()) {
        const QString schluessel = a->data().toString();
        if (schluessel.isEmpty() || schluessel == QLatin1String("schrift")) continue;
        if (QWidget* knopf = w.Toolbar3->widgetForAction(a)) Zugaenglich(knopf, a->toolTip());
        Freischalten(a);
        // Toolbar3_ButtonClick: "triggered" comes from the user only, not from the refresh.
        connect(a, &QAction::triggered, this, [this, schluessel] { Toolbar3_ButtonClick(schluessel); });
    }
    Freischalten(w.Combo1);
    Freischalten(w.Combo3);
    w.Combo1->setToolTip(QStringLiteral("Schriftart"));
    w.Combo3->setToolTip(QString::fromUtf8("Schriftgröße"));
    Zugaenglich(w.Combo1, w.Combo1->toolTip());
    Zugaenglich(w.Combo3, w.Combo3->toolTip());
    // Combo1_Click: "activated" is the user's pick; the refresh selects under a signal blocker.
    connect(w.Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    // Combo3_Click on a picked size, Combo3_Change on typing only.
    connect(w.Combo3, &QComboBox::activated, this, [this](int) { Combo3_Click(); });
    connect(w.Combo3->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        m_abgelehnteGroesse.reset();
        Combo3_Change(t);
    });
    // Enter adds nothing to the list: a size of the list is picked, any other text is taken as
    // typed, with its minimum (the box would otherwise pick its own new entry, 0 or -5 as well).
    w.Combo3->setInsertPolicy(QComboBox::NoInsert);
    // A number box completes nothing: "7" would become "70" of the list, and Enter would take it.
    w.Combo3->setCompleter(nullptr);
    connect(w.Combo3->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        const QString text = w.Combo3->lineEdit()->text();
        m_groesseMitEnter = true;
        if (w.Combo3->findText(text) < 0) Combo3_Change(text);
    });
    // A typed size the element cannot take is refused when the user confirms or leaves the box: on
    // Enter the text stays marked for correcting, on leaving the box shows the element's size again.
    connect(w.Combo3->lineEdit(), &QLineEdit::editingFinished, this, [this] { GroesseBestaetigt(); });
    for (auto [name, text] : Platzhalterpunkte) {
        QAction* a = w.Menuepunkt(QString::fromLatin1(name));
        const QString platzhalter = QString::fromLatin1(text);
        Freischalten(a);
        connect(a, &QAction::triggered, this, [this, platzhalter] { PlatzhalterEinfuegen(platzhalter); });
    }
}

void Textleiste::Toolbar3_ButtonClick(const QString& schluessel) {
    ClassSchrift* e = Element();
    ClassRahmen* f = Rahmen();
    auto knopf = [this](const char* s) { return w.Knopf(w.Toolbar3, QString::fromUtf8(s)); };
    auto umschalten = [&](int16_t ClassSchrift::*feld, const char* s) {
        if (!e) return;
        e->*feld = e->*feld == -1 ? 0 : -1;
        knopf(s)->setChecked(e->*feld == -1);
    };
    auto gruppe = [&](int16_t ClassSchrift::*feld, int wert, const char* const(&s)[3]) {
        if (!e) return;
        e->*feld = int16_t(wert);
        for (int i = 0; i < 3; ++i)
            knopf(s[i])->setChecked(i == wert);
    };
    static const char* const waagrecht[3] = {"links", "center", "rechts"};
    static const char* const senkrecht[3] = {"textoben", "textcenter", "textunten"};
    Dialogart art;
    int tab = 0;
    if (schluessel == QString::fromUtf8("löschen")) {
        // The canvas's deletion, with its own question; it redraws itself.
        RahmenLoeschen();
        return;
    }
    if (schluessel == QLatin1String("fett"))
        umschalten(&ClassSchrift::Bold, "fett");
    else if (schluessel == QLatin1String("italic"))
        umschalten(&ClassSchrift::Italic, "italic");
    else if (schluessel == QLatin1String("underline"))
        umschalten(&ClassSchrift::Underline, "underline");
    else if (schluessel == QLatin1String("links"))
        gruppe(&ClassSchrift::AusrichtungH, 0, waagrecht);
    else if (schluessel == QLatin1String("center"))
        gruppe(&ClassSchrift::AusrichtungH, 1, waagrecht);
    else if (schluessel == QLatin1String("rechts"))
        gruppe(&ClassSchrift::AusrichtungH, 2, waagrecht);
    else if (schluessel == QLatin1String("textoben"))
        gruppe(&ClassSchrift::AusrichtungV, 0, senkrecht);
    else if (schluessel == QLatin1String("textcenter"))
        gruppe(&ClassSchrift::AusrichtungV, 1, senkrecht);
    else if (schluessel == QLatin1String("textunten"))
        gruppe(&ClassSchrift::AusrichtungV, 2, senkrecht);
    else if (schluessel == QLatin1String("gesperrt")) {
        if (f) {
            f->Verankert = f->Verankert == -1 ? 0 : -1;
            knopf("gesperrt")->setChecked(f->Verankert == -1);
        }
    } else if (f && Dialogziel(schluessel, f->Objekttyp, art, tab)) {
        // The page is drawn before the dialog opens: while an element dialog is open the drawers
        // serve its preview, and a page pass then would show the element alone on a blank page.
        Zeichnen();
        // The element dialogs disable the window themselves; the position dialog leaves it enabled.
        Dialogoeffner::Oeffnen(art, tab);
        return;
    }
    // Every click ends with a redraw, whatever the lock.
    Zeichnen();
}

void Textleiste::Combo1_Click() {
    ClassSchrift* e = Element();
    if (!e || w.Combo1->currentIndex() < 0) return;
    e->fontname = w.Combo1->currentText();
    w.Combo1->setPlaceholderText(QString());
    if (G.Zeichensperre != 255) Zeichnen();
}

void Textleiste::Combo3_Click() {
    ClassSchrift* e = Element();
    if (!e) return;
    e->FontSize = Wert(Groessentext(FuehrendeZahl(w.Combo3->currentText())));
    if (G.Zeichensperre != 255) Zeichnen();
}

void Textleiste::Combo3_Change(const QString& text) {
    ClassSchrift* e = Element();
    if (!e) return;
    // Only a size the element can hold is taken while typing; "1" on the way to "12" changes nothing.
    const auto punkte = KastenwertBeimTippen(text, Schriftgroessenbereich());
    if (!punkte) return;
    e->FontSize = Wert(Groessentext(*punkte));
    if (G.Zeichensperre != 255) Zeichnen();
}

void Textleiste::GroesseBestaetigt() {
    QLineEdit* kasten = w.Combo3->lineEdit();
    if (m_groesseAbgelehnt || !Element() || !w.Combo3->isEnabled()) return;
    const Kastenpruefung p =
        KastenPruefen(kasten->text(), QString::fromUtf8("Schriftgröße"), Schriftgroessenbereich());
    // The box reports the end of an editing more than once (Enter, then the combo box's own
    // handling of it): a text is refused once until the user types again.
    if (p.ok() || m_abgelehnteGroesse == kasten->text()) {
        m_groesseMitEnter = false;
        return;
    }
    m_abgelehnteGroesse = kasten->text();
    // The message takes the keyboard, which ends the editing once more: that one is not a new refusal.
    m_groesseAbgelehnt = true;
    const bool geblieben = std::exchange(m_groesseMitEnter, false) || kasten->hasFocus();
    if (geblieben)
        KastenAblehnen(kasten, p.Meldung, QString::fromUtf8("Schriftgröße"));
    else
        Dienste::Meldung().MsgBox(p.Meldung, Nachrichten::NurOk, QString::fromUtf8("Schriftgröße"));
    if (!geblieben) TextleisteAktualisieren();
    m_groesseAbgelehnt = false;
}

void Textleiste::PlatzhalterEinfuegen(const QString& platzhalter) {
    const int s = Slot(G.Schriftliste, G.AktSchrift);
    if (s < 0) return;
    if (s > 30) {
        G.Schriftliste[size_t(s)].Textstring += platzhalter;
    } else {
        // A template text goes through its panel box, so that a data field's record gets it too.
        Text1Setzen(s, G.Text1[size_t(s)] + platzhalter);
    }
    // The user sees the placeholder filled on the card at once.
    if (G.Zeichensperre == 0) Zeichnen();
}

void Textleiste::TextleisteAktualisieren() {
    const ClassSchrift* e = Element();
    if (!e) return;
    auto knopf = [this](const char* s) { return w.Knopf(w.Toolbar3, QString::fromLatin1(s)); };
    knopf("fett")->setChecked(e->Bold == -1);
    knopf("italic")->setChecked(e->Italic == -1);
    knopf("underline")->setChecked(e->Underline == -1);
    const char* waagrecht[] = {"links", "center", "rechts"};
    const char* senkrecht[] = {"textoben", "textcenter", "textunten"};
    const int h = e->AusrichtungH == 0 ? 0 : e->AusrichtungH == 1 ? 1 : 2;
    const int v = e->AusrichtungV == 0 ? 0 : e->AusrichtungV == 1 ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
        knopf(waagrecht[i])->setChecked(i == h);
        knopf(senkrecht[i])->setChecked(i == v);
    }
    // Showing the element never writes into it: the boxes are set without their handlers.
    const QSignalBlocker sperre1(w.Combo1);
    const QSignalBlocker sperre3(w.Combo3);
    const QSignalBlocker sperre3text(w.Combo3->lineEdit());
    const int schrift = w.Combo1->findText(e->fontname, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (schrift >= 0) {
        w.Combo1->setCurrentIndex(schrift);
        w.Combo1->setPlaceholderText(QString());
    } else {
        // A font the box does not list (not installed, or fixed-pitch) is kept and shown as it is.
        w.Combo1->setCurrentIndex(-1);
        w.Combo1->setPlaceholderText(e->fontname);
    }
    const auto zahl = e->FontSize.AlsZahl();
    int groesse = -1;
    for (int i = 0; i < w.Combo3->count() && groesse < 0; ++i)
        if (zahl.ok() ? FuehrendeZahl(w.Combo3->itemText(i)) == zahl.Wert
                      : w.Combo3->itemText(i) == e->FontSize.Text())
            groesse = i;
    if (groesse >= 0)
        w.Combo3->setCurrentIndex(groesse);
    else
        w.Combo3->setEditText(zahl.ok() ? Groessenanzeige(zahl.Wert) : e->FontSize.Text());
}

void Textleiste::Freigaben() {
    if (const ClassRahmen* f = Rahmen()) Freigaben(f->Objekttyp);
}

void Textleiste::Freigaben(const QString& objekttyp) {
    // A dialog button stays grey while its dialog is not there; the window's own state still holds.
    for (const char* s : {"farbe", "schatten", "winkel", "positionieren"}) {
        QAction* a = w.Knopf(w.Toolbar3, QString::fromLatin1(s));
        Dialogart art;
        int tab = 0;
        const QString typ =
            QString::fromLatin1(s) == QLatin1String("winkel") ? QStringLiteral("Schrift") : objekttyp;
        const bool da = Dialogziel(QString::fromLatin1(s), typ, art, tab) && Dialogoeffner::Vorhanden(art);
        a->setProperty("spaeter", !da);
        QVariant zustand = a->property("Enabled");
        a->setEnabled(da && (!zustand.isValid() || zustand.toBool()));
    }
    for (auto [name, text] : Platzhalterpunkte) {
        (void)text;
        w.Menuepunkt(QString::fromLatin1(name))->setEnabled(objekttyp == QLatin1String("Schrift"));
    }
}
