// Building the main window's controls: menus, toolbars, panels, canvas and status bar, as the
// window is designed before its load handler adapts it to the edition.

#include "mainwindow/frmMain.h"

#include "mainwindow/AufAb.h"
#include "mainwindow/Dateibefehle.h"
#include "mainwindow/Lineal.h"
#include "mainwindow/Monatsansicht.h"
#include "mainwindow/Seitenleinwand.h"
#include "mainwindow/Symbole.h"
#include "model/modinit.h"
#include "render/ModDTP.h"

#include <QActionGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A command whose behaviour comes with later work: present with its caption, never enabled.
void Spaeter(QObject* o) {
    // The dynamic property marks every object passed here, so it can be found again by name; a
    // caller that enables such a command sets the property back to false as well as enabling it,
    // as the print, close and exit commands do. Objects that are neither actions nor widgets only
    // get the property.
    o->setProperty("spaeter", true);
    if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(false);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(false);
}

// Every menu item made here starts disabled through Spaeter; sichtbar false hides the item, and
// haken makes it a checkable item with a tick.
QAction* Punkt(QMenu* menue, const char* name, const QString& text, bool sichtbar = true,
               bool haken = false) {
    QAction* a = menue->addAction(text);
    // The object name is the item's only lookup key, as Menuepunkt takes a name; the text is
    // copied here, so a temporary buffer from the caller is enough.
    a->setObjectName(QString::fromLatin1(name));
    a->setVisible(sichtbar);
    a->setCheckable(haken);
    Spaeter(a);
    return a;
}

QMenu* Menue(QMenuBar* leiste, const char* name, const QString& text) {
    QMenu* m = leiste->addMenu(text);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// The object name is the toolbar's name plus the one-based position, e.g. "Toolbar3_2" for the
// bold button, while the key goes into the action's data; Knopf finds a button by either.
QAction* Leistenknopf(QToolBar* leiste, int position, const QString& schluessel, const QString& text,
                      const QString& tipp, const QString& bild, bool umschalter = false) {
    QAction* a = leiste->addAction(Symbol(bild), text);
    a->setObjectName(leiste->objectName() + u'_' + QString::number(position));
    a->setData(schluessel);
    // With an empty tip the caption becomes the tooltip: the fifth button of Toolbar5 ("Design")
    // has an empty tip, so its tooltip reads "Design".
    a->setToolTip(tipp.isEmpty() ? text : tipp);
    a->setCheckable(umschalter);
    Spaeter(a);
    return a;
}

// The toolbar is fixed in place: it cannot be moved or torn off, and the right-click menu that
// would let the user hide it is suppressed.
QToolBar* Leiste(QWidget* eltern, const char* name, Qt::ToolButtonStyle stil, int symbol) {
    auto* t = new QToolBar(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setMovable(false);
    t->setFloatable(false);
    t->setToolButtonStyle(stil);
    t->setIconSize(QSize(symbol, symbol));
    t->setContextMenuPolicy(Qt::PreventContextMenu);
    return t;
}

QLabel* Beschriftung(const QString& name, const QString& text, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

QLineEdit* Textfeld(const QString& name, QWidget* eltern, const QString& tipp = QString()) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    if (!tipp.isEmpty()) e->setToolTip(tipp);
    return e;
}

QPushButton* Befehlsknopf(const QString& name, const QString& text, QWidget* eltern,
                          const QString& tipp = QString()) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    if (!tipp.isEmpty()) b->setToolTip(tipp);
    Spaeter(b);
    return b;
}

// A colour swatch of the calendar panels.
QLabel* Farbfeld(const QString& name, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setFixedSize(36, 18);
    l->setFrameShape(QFrame::Box);
    // Filling its background is what lets a colour set in the label's palette show as a solid
    // swatch inside the box frame.
    l->setAutoFillBackground(true);
    return l;
}

// A side panel. Its own Visible (Sichtbar) is what the program sets; of the panels that are
// visible so, only the front one is shown, so that a covered panel's fields are neither reached
// by Tab nor reported as showing to a screen reader.
class Stapelpanel : public QWidget {
public:
    // The own flag starts true, so a panel that is never set reads as visible by its own flag.
    explicit Stapelpanel(QWidget* eltern) : QWidget(eltern) {}
    bool Sichtbar() const { return m_sichtbar; }
    // Every path that ends in the virtual setVisible, show() and hide() among them, only records
    // the flag here; what is really shown is decided by Ordnen.
    void setVisible(bool sichtbar) override {
        m_sichtbar = sichtbar;
        Ordnen();
    }

protected:
    // raise() of a panel brings it to the front: ZOrderChange is how the panel learns of it.
    bool event(QEvent* e) override {
        // The base handler runs first, so the stacking order has already changed when the panels
        // are sorted again.
        const bool ergebnis = QWidget::event(e);
        if (e->type() == QEvent::ZOrderChange) Ordnen();
        return ergebnis;
    }

private:
    void Ordnen();
    bool m_sichtbar = true;
};

QWidget* Panel(int index, QWidget* eltern) {
    auto* p = new Stapelpanel(eltern);
    p->setObjectName(QStringLiteral("Frame1_%1").arg(index));
    p->setAutoFillBackground(true);
    return p;
}

// The nine side panels lie at one spot; of the visible ones the front one is seen.
class Panelstapel : public QWidget {
public:
    explicit Panelstapel(QWidget* eltern) : QWidget(eltern) { setObjectName(QStringLiteral("Panelstapel")); }
    // The largest minimum of all panels, hidden ones included, so switching from one panel to
    // another never changes the size the stack asks for.
    QSize minimumSizeHint() const override {
        QSize s(0, 0);
        for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            s = s.expandedTo(w->minimumSizeHint());
        return s;
    }
    // The preferred size equals the minimum, so the stack asks the layout for no more room than
    // its largest panel needs.
    QSize sizeHint() const override { return minimumSizeHint(); }

    // Shows the front panel of those visible by their own flag (the last child lies on top) and
    // hides the others.
    void Ordnen() {
        // With no panel visible by its own flag, vorn stays nullptr and every panel is hidden.
        Stapelpanel* vorn = nullptr;
        for (QObject* o : children())
            if (auto* p = dynamic_cast<Stapelpanel*>(o); p && p->Sichtbar()) vorn = p;
        for (QObject* o : children())
            if (auto* p = dynamic_cast<Stapelpanel*>(o)) p->QWidget::setVisible(p == vorn);
    }

protected:
    bool event(QEvent* e) override {
        // Each direct child is stretched over the whole stack whenever the stack is resized, first
        // shown or its layout is requested again, since the stack has no layout of its own.
        if (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)
            for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                w->setGeometry(rect());
        return QWidget::event(e);
    }
};

// A panel's own flag only decides together with the flags of its siblings; outside a stack, as
// while the panels are built without a parent, the flag is applied as it is.
void Stapelpanel::Ordnen() {
    if (auto* stapel = dynamic_cast<Panelstapel*>(parentWidget()))
        stapel->Ordnen();
    else
        QWidget::setVisible(m_sichtbar);
}

} // namespace

// Slot 0 and any slot not yet built are nullptr and read as not visible; i must lie between 0 and
// 9, the size of Frame1.
bool frmMain::PanelSichtbar(int i) const {
    const QWidget* p = Frame1[size_t(i)];
    // A stack panel answers with its own flag, so a panel covered by another still counts as
    // visible; any other widget counts as visible unless it was hidden explicitly.
    if (auto* panel = dynamic_cast<const Stapelpanel*>(p)) return panel->Sichtbar();
    return p && !p->isHidden();
}

void frmMain::MenuesAufbauen() {
    QMenuBar* leiste = menuBar();
    QMenu* datei = Menue(leiste, "mnuFile", QStringLiteral("&Datei"));
    Punkt(datei, "mnuFileNew", QStringLiteral("&Neu"));
    Punkt(datei, "mnuFileOpen", QString::fromUtf8("Ö&ffnen..."));
    // Hidden items, here import, close and "save data as", still exist with their names and can be
    // found and shown later by name.
    Punkt(datei, "mnuimport", QStringLiteral("Importieren"), false);
    QAction* schliessen = Punkt(datei, "mnuFileClose", QString::fromUtf8("S&chließen"), false);
    datei->addSeparator();
    Punkt(datei, "mnuFileSave", QStringLiteral("&Speichern"));
    Punkt(datei, "mnuFileSaveAs2", QStringLiteral("Daten speichern unter..."), false);
    Punkt(datei, "mnuFileSaveAs", QStringLiteral("Speichern unter..."));
    datei->addSeparator();
    Punkt(datei, "mnuBildSpeichern", QStringLiteral("als Bild speichern"));
    Punkt(datei, "mnuWord", QStringLiteral("in Word exportieren"));
    datei->addSeparator();
    Punkt(datei, "mnuFilePageSetup", QStringLiteral("Seite &einrichten..."));
    QAction* drucken = Punkt(datei, "mnuFilePrint", QStringLiteral("Dru&cken..."));
    // The print item is one of the few commands enabled at build time: it clears the marker set by
    // Punkt and enables itself.
    drucken->setProperty("spaeter", false);
    drucken->setEnabled(true);
    // mnuFilePrint_Click: "triggered" fires on the user's choice only.
    connect(drucken, &QAction::triggered, this, [this] { mnuFilePrint_Click(); });
    datei->addSeparator();
    QAction* beenden = Punkt(datei, "mnuFileExit", QStringLiteral("&Beenden"));
    // Close and exit share one handler; both stay enabled, though close is hidden.
    for (QAction* a : {schliessen, beenden}) {
        a->setProperty("spaeter", false);
        a->setEnabled(true);
        // mnuFileExit_Click, mnuFileClose_Click: the end procedure, which unloads this window,
        // once the user has said what becomes of a changed document.
        connect(a, &QAction::triggered, this, [] {
            // ProgrammBeenden runs only when AenderungenVorDemEnde returns true, which is how the
            // user's answer on a changed document can stop the end.
            if (AenderungenVorDemEnde()) ProgrammBeenden();
        });
    }

    QMenu* bearbeiten = Menue(leiste, "mnuEdit", QStringLiteral("&Bearbeiten"));
    Punkt(bearbeiten, "mnuBrief", QStringLiteral("Brief"));
    Punkt(bearbeiten, "mnuKartengroesse", QString::fromUtf8("Kartengröße"));
    Punkt(bearbeiten, "mnuDesign", QStringLiteral("Kartendesign"));
    Punkt(bearbeiten, "mnuRaster", QStringLiteral("Raster"));
    bearbeiten->addSeparator();
    Punkt(bearbeiten, "mnubildeinfuegen", QString::fromUtf8("Bild einfügen"));
    Punkt(bearbeiten, "mnuLinieeinfuegen", QString::fromUtf8("Form einfügen"));
    Punkt(bearbeiten, "mnuTexteinfuegen", QString::fromUtf8("Text einfügen"));
    bearbeiten->addSeparator();
    Punkt(bearbeiten, "mnudatumeinfuegen", QString::fromUtf8("Datum einfügen"));
    Punkt(bearbeiten, "mnuzeit", QString::fromUtf8("Zeit einfügen"));
    Punkt(bearbeiten, "mnuseriennummer", QString::fromUtf8("Seriennummer einfügen"));
    bearbeiten->addSeparator();
    Punkt(bearbeiten, "mnuFeiertage", QStringLiteral("Optionen"), false);
    Punkt(bearbeiten, "mnukalender", QString::fromUtf8("Zedazori zurücksetzen"), false);
    Punkt(bearbeiten, "mnukalendereditieren", QStringLiteral("Zedazori Editieren"), false, true);

    QMenu* ansicht = Menue(leiste, "mnuView", QStringLiteral("&Ansicht"));
    Punkt(ansicht, "mnuGitterlinienansicht", QStringLiteral("Raster"), true, true);
    Punkt(ansicht, "mnuHilfsbereiche", QStringLiteral("Hilfsbereiche"), true, true);
    ansicht->addSeparator();
    Punkt(ansicht, "mnuViewSeitenbreite", QStringLiteral("&Seitenbreite"));
    Punkt(ansicht, "mnuViewganze_Seite", QStringLiteral("&ganze Seite"));
    ansicht->addSeparator();
    // Each zoom step gets the name "mnuViewProzent" plus its number and a caption such as "150 %";
    // the Latin-1 buffer lives until Punkt has copied the name.
    for (int p : {50, 100, 150, 200, 400})
        Punkt(ansicht, QStringLiteral("mnuViewProzent%1").arg(p).toLatin1().constData(),
              QStringLiteral("%1 %").arg(p));

    QMenu* objekte = Menue(leiste, "mnuRahmen", QStringLiteral("&Objekte"));
    Punkt(objekte, "mnuRahmenEinfuegen", QString::fromUtf8("Einfügen"));
    Punkt(objekte, "mnuRahmenLoeschen", QString::fromUtf8("Löschen"));
    Punkt(objekte, "mnuRahmenPositionieren", QStringLiteral("Positionieren"));
    Punkt(objekte, "mnuverankert", QStringLiteral("verankern"), true, true);
    objekte->addSeparator();
    Punkt(objekte, "mnuRahmensichtbar", QStringLiteral("Alle anzeigen"), true, true);
    Punkt(objekte, "mmummgenau", QStringLiteral("1/10 mm genau"), true, true);
    Punkt(objekte, "mnuRahmenMagnet", QStringLiteral("Rastermagnet"), true, true);
    Punkt(objekte, "mnuVerankernAlle", QStringLiteral("Alle verankern"), false);
    Punkt(objekte, "mnuVerankernKeine", QStringLiteral("Alle Verankerungen aufheben"), false);
    objekte->addSeparator();
    Punkt(objekte, "mnuRahmenvorne", QStringLiteral("ganz nach vorne"));
    Punkt(objekte, "mnuRahmenhinten", QStringLiteral("ganz nach hinten"));
    Punkt(objekte, "mnuRahmeneinsvorn", QStringLiteral("eins nach vorne"));
    Punkt(objekte, "mnuRahmeneinshinten", QStringLiteral("eins nach hinten"));

    QMenu* hilfe = Menue(leiste, "mnuHelp", QStringLiteral("&Hilfe"));
    Punkt(hilfe, "mnuHelpContents", QStringLiteral("&Inhalt"));
    Punkt(hilfe, "mnuHelpQX", QStringLiteral("Zur QX-Homepage"));
    Punkt(hilfe, "mnuHelpHotline", QStringLiteral("Mail an den Autor"));
    Punkt(hilfe, "mnuupdate", QStringLiteral("Programm aktualisieren"));
    hilfe->addSeparator();
    Punkt(hilfe, "mnuInfo", QStringLiteral("Info"));

    // The canvas's context menu; the canvas pops it up on the right button.
    PopSchrift = new QMenu(this);
    PopSchrift->setObjectName(QStringLiteral("PopSchrift"));
    Punkt(PopSchrift, "Eigenschaft", QStringLiteral("Eigenschaft"));
    Punkt(PopSchrift, "Positionieren", QStringLiteral("Positionieren"));
    Punkt(PopSchrift, "mnuVerankern", QStringLiteral("Verankern"), true, true);
    Punkt(PopSchrift, "Loeschen", QString::fromUtf8("Löschen"));
    PopSchrift->addSeparator();
    Punkt(PopSchrift, "popganzvorn", QStringLiteral("ganz nach vorne"));
    Punkt(PopSchrift, "popganzhinten", QStringLiteral("ganz nach hinten"));
    Punkt(PopSchrift, "popeinsvor", QStringLiteral("eins nach vorne"));
    Punkt(PopSchrift, "popeinshinten", QStringLiteral("eins nach hinten"));
}

void frmMain::LeistenAufbauen() {
    Toolbar1 = Leiste(this, "Toolbar1", Qt::ToolButtonTextUnderIcon, 24);
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    // Each row holds key, caption, tooltip and symbol name in that order; the key and the caption
    // are the same text for all eight buttons.
    const char16_t* tb1[][4] = {
        {u"Neu", u"Neu", u"Alle Eingaben werden gelöscht", u"Neu"},
        {u"Öffnen", u"Öffnen", u"Gespeicherte Daten werden geladen", u"Oeffnen"},
        {u"Speichern", u"Speichern", u"Die Daten werden abgespeichert", u"Speichern"},
        {u"Vorschau", u"Vorschau", u"Der Ausdruck kann vorher angesehen werden", u"Vorschau"},
        {u"Drucken", u"Drucken", u"Startet den Ausdruck", u"Drucken"},
        {u"Hilfe", u"Hilfe", u"Öffnet die Onlinehilfe", u"Hilfe"},
        {u"Eigenschaft", u"Eigenschaft", u"Das aktuelle Objekt kann genau eingestellt werden", u"Text"},
        {u"Einfügen", u"Einfügen", u"Einfügen eines Rahmens (Text, Bild, Linie)", u"Einfuegen"},
    };
    for (int i = 0; i < 8; ++i) {
        QAction* a =
            Leistenknopf(Toolbar1, i + 1, QString::fromUtf16(tb1[i][0]), QString::fromUtf16(tb1[i][1]),
                         QString::fromUtf16(tb1[i][2]), QString::fromUtf16(tb1[i][3]));
        // The symbol name is kept on the action as well, next to the icon made from it.
        a->setProperty("Bild", QString::fromUtf16(tb1[i][3]));
    }
    // Toolbar1_ButtonClick with the key "Drucken": the print dialog, as File > Print.
    QAction* drucken = Knopf(Toolbar1, QStringLiteral("Drucken"));
    drucken->setProperty("spaeter", false);
    drucken->setEnabled(true);
    connect(drucken, &QAction::triggered, this, [this] { mnuFilePrint_Click(); });

    // The picture path of the current record and the page counter stand at the right end of the
    // main toolbar's row.
    auto* luecke = new QWidget(Toolbar1);
    luecke->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar1->addWidget(luecke);
    Frame2 = new QWidget(Toolbar1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QHBoxLayout(Frame2);
    f2->setContentsMargins(4, 0, 4, 0);
    TextBild =
        Textfeld(QStringLiteral("TextBild"), Frame2, QStringLiteral("Bilddatei des aktuellen Datensatzes"));
    // The accessible name repeats the tooltip, since the read-only field has no label beside it.
    TextBild->setAccessibleName(TextBild->toolTip());
    TextBild->setReadOnly(true);
    TextBild->setFixedWidth(130);
    f2->addWidget(TextBild);
    TextSeite = Textfeld(QStringLiteral("TextSeite"), Frame2);
    TextSeite->setText(QStringLiteral("Seite 1"));
    TextSeite->setFixedWidth(62);
    Spaeter(TextSeite);
    f2->addWidget(TextSeite);
    UpDownSeite = new AufAb(Frame2);
    UpDownSeite->setObjectName(QStringLiteral("UpDownSeite"));
    Spaeter(UpDownSeite);
    f2->addWidget(UpDownSeite);
    Toolbar1->addWidget(Frame2);

    // The break puts Toolbar3 on a row of its own below Toolbar1.
    addToolBarBreak(Qt::TopToolBarArea);
    Toolbar3 = Leiste(this, "Toolbar3", Qt::ToolButtonIconOnly, 20);
    addToolBar(Qt::TopToolBarArea, Toolbar3);
    auto* schrift = new QWidget(Toolbar3);
    auto* schriftLayout = new QHBoxLayout(schrift);
    schriftLayout->setContentsMargins(2, 0, 4, 0);
    Combo1 = new QComboBox(schrift);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(14);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo3 = new QComboBox(schrift);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setEditable(true);
    Combo3->setMinimumContentsLength(3);
    Combo3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    schriftLayout->addWidget(Combo1);
    schriftLayout->addWidget(Combo3);
    // The two font boxes share one toolbar slot; its action takes position 1 by name and the key
    // "schrift", which is why the buttons of the table count from position 2.
    QAction* platz = Toolbar3->addWidget(schrift);
    platz->setObjectName(QStringLiteral("Toolbar3_1"));
    platz->setData(QStringLiteral("schrift"));
    Spaeter(Combo1);
    Spaeter(Combo3);
    // Each row holds key, caption and symbol name; a null row stands for a separator, which still
    // takes its position and name.
    const char16_t* tb3[][3] = {
        {u"fett", u"Fett", u"fett"},
        {u"italic", u"Kursiv", u"italic"},
        {u"underline", u"Unterstrichen", u"underline"},
        {u"links", u"Linksbündig", u"links"},
        {u"center", u"Zentriert", u"center"},
        {u"rechts", u"Rechtsbündig", u"rechts"},
        {u"textoben", u"Text oben", u"textoben"},
        {u"textcenter", u"Text zentriert", u"textcenter"},
        {u"textunten", u"Text unten", u"textunten"},
        {nullptr, nullptr, nullptr},
        {u"farbe", u"Farbe einstellen", u"farbe"},
        {u"schatten", u"Schatten einstellen", u"schatten"},
        {u"winkel", u"Winkel einstellen", u"winkel"},
        {nullptr, nullptr, nullptr},
        {u"löschen", u"Löschen", u"loeschen"},
        {u"positionieren", u"Einstellen der Koordinaten", u"positionieren"},
        {u"gesperrt", u"Rahmen schützen", u"gesperrt"},
    };
    for (int i = 0; i < 17; ++i) {
        // Position is the index plus 2: "fett" at i = 0 becomes Toolbar3_2, and the separators at
        // i = 9 and 13 become Toolbar3_11 and Toolbar3_15.
        int position = i + 2;
        if (!tb3[i][0]) {
            QAction* trenner = Toolbar3->addSeparator();
            trenner->setObjectName(QStringLiteral("Toolbar3_%1").arg(position));
            continue;
        }
        QString tipp = QString::fromUtf16(tb3[i][1]);
        // Positions 2 to 10 (bold to text bottom) and 18 ("gesperrt") are toggle buttons; colour,
        // shadow, angle, delete and position at 12 to 14, 16 and 17 are plain buttons.
        bool umschalter = position <= 10 || position == 18;
        QAction* a = Leistenknopf(Toolbar3, position, QString::fromUtf16(tb3[i][0]), tipp, tipp,
                                  QString::fromUtf16(tb3[i][2]), umschalter);
        // "Enabled" is a dynamic property of the action, separate from its real enabled state,
        // which Spaeter has just switched off.
        a->setProperty("Enabled", true);
    }

    // Toolbar4 and Toolbar5 are not put into a toolbar area of the window; PanelsAufbauen places
    // them in the side column above the panel stack.
    Toolbar4 = Leiste(this, "Toolbar4", Qt::ToolButtonTextUnderIcon, 20);
    const char16_t* tb4[][3] = {
        {u"Text", u"Festbleibender Text - erscheit auf jedem Ausdruck", u"Text"},
        {u"Daten", u"Kleine Datenbank", u"Daten"},
        {u"Layout", u"Vorschläge für die Textpositionen", u"Layout"},
        {u"Vorlage", u"Beispielvisitenkarten", u"Vorlage"},
        {u"Design", u"Verändern des Hintergrundes", u"Design"},
    };
    // Toolbar5 holds the calendar panels' switchers, built alongside the card panels' Toolbar4 and
    // hidden until the load handler decides which one shows.
    Toolbar5 = Leiste(this, "Toolbar5", Qt::ToolButtonTextUnderIcon, 20);
    const char16_t* tb5[][3] = {
        {u"Typ", u"Einstellen des Zedazoris", u"Typ"},
        {u"Termin", u"Eingeben der Termine", u"Termin"},
        {u"Feiertag", u"Eingeben oder berechnen der Feiertage", u"Feiertag"},
        {u"Bilder", u"Lader der Bilder für den Monatskalender", u"Bilder"},
        {u"Design", u"", u"Design"},
    };
    // Both tables have five rows of three texts, so one loop builds both toolbars; the key of each
    // button is its position as text, "1" to "5".
    for (auto [leiste, knoepfe] : {std::pair{Toolbar4, tb4}, std::pair{Toolbar5, tb5}}) {
        // The first four buttons are a group: exactly one shows pressed, the first at the start.
        auto* gruppe = new QActionGroup(leiste);
        gruppe->setExclusive(true);
        for (int i = 0; i < 5; ++i) {
            QString text = QString::fromUtf16(knoepfe[i][0]);
            QAction* a =
                Leistenknopf(leiste, i + 1, QString::number(i + 1), text, QString::fromUtf16(knoepfe[i][1]),
                             QString::fromUtf16(knoepfe[i][2]), i < 4);
            if (i < 4) gruppe->addAction(a);
        }
        // Setting the check from code works although the button is still disabled, so button "1"
        // shows pressed from the start.
        Knopf(leiste, QStringLiteral("1"))->setChecked(true);
    }
    Toolbar5->setVisible(false);

    auto* status = statusBar();
    status->setObjectName(QStringLiteral("StatusBar"));
    // Slot 0 of m_panel stays nullptr; field 1 takes all the width the status text needs, fields 2
    // and 3 sit at the right end.
    for (int i = 1; i <= 3; ++i) {
        m_panel[i] = Beschriftung(QStringLiteral("StatusBar_%1").arg(i), QString(), status);
        if (i == 1)
            status->addWidget(m_panel[i], 1);
        else {
            // The pointer position changes on every mouse step: fixed-size opaque fields repaint
            // only themselves and never lay the bar or the window out again.
            m_panel[i]->setFixedSize(90, m_panel[i]->sizeHint().height());
            m_panel[i]->setAutoFillBackground(true);
            status->addPermanentWidget(m_panel[i]);
        }
    }
    // Fields 2 and 3 show the pointer's coordinates, starting with the labels alone.
    m_panel[2]->setText(QStringLiteral("x = "));
    m_panel[3]->setText(QStringLiteral("y = "));
}

// ersterText 1 gives Label_1 to Label_10 with Text1_1 to Text1_10, ersterText 11 gives Label_11 to
// Label_20 with Text1_11 to Text1_20; any other start runs past the 20 texts or the 21 labels.
QWidget* frmMain::FeldPanel(int panel, int ersterText) {
    static const char16_t* texte[] = {u"Firma",   u"Name",   u"Straße", u"PLZ-Ort",   u"Telefon",
                                      u"Mobil",   u"E-Mail", u"Fax",    u"Sonstiges", u"Sonstiges",
                                      u"Bank",    u"BLZ",    u"Konto",  u"Bank 2",    u"BLZ 2",
                                      u"Konto 2", u"Bank 3", u"BLZ 3",  u"Konto 3",   u"..."};
    // The panel is built without a parent and is put into the panel stack only at the end of
    // PanelsAufbauen.
    QWidget* p = Panel(panel, nullptr);
    auto* form = new QFormLayout(p);
    form->setContentsMargins(6, 6, 6, 6);
    for (int i = ersterText; i < ersterText + 10; ++i) {
        Label[size_t(i)] =
            Beschriftung(QStringLiteral("Label_%1").arg(i), QString::fromUtf16(texte[i - 1]), p);
        Text1[size_t(i)] = Textfeld(QStringLiteral("Text1_%1").arg(i), p);
        form->addRow(Label[size_t(i)], Text1[size_t(i)]);
    }
    return p;
}

QWidget* frmMain::DatenPanel() {
    // The data panel is Frame1_4: a search row, a row of record buttons around the record number,
    // then the data fields Text1(21) to Text1(30).
    QWidget* p = Panel(4, nullptr);
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(6, 6, 6, 6);
    auto* suche = new QHBoxLayout;
    TextSuchen = Textfeld(QStringLiteral("TextSuchen"), p, QStringLiteral("Eingabe des Suchbegriffs"));
    Spaeter(TextSuchen);
    suche->addWidget(TextSuchen);
    suche->addWidget(
        Befehlsknopf(QStringLiteral("Command1"), QStringLiteral(" Suchen"), p,
                     QStringLiteral("Sucht den links stehenden Suchbegriff in der ganzen Datenbank")));
    v->addLayout(suche);
    auto* saetze = new QHBoxLayout;
    saetze->setSpacing(2);
    auto klein = [&](const char* name, const char* text, const QString& tipp) {
        QPushButton* b = Befehlsknopf(QString::fromLatin1(name), QString::fromLatin1(text), p, tipp);
        b->setFixedWidth(28);
        saetze->addWidget(b);
    };
    klein("ComData1", "|<", QStringLiteral("Erster Datensatz"));
    klein("ComData2", "<", QString::fromUtf8("Einen Datensatz zurück"));
    TextData = Textfeld(QStringLiteral("TextData"), p,
                        QStringLiteral("Aktuelle Datensatznummer (kann auch eingegeben werden)"));
    // The number is read-only, although its tooltip says it can be entered.
    TextData->setReadOnly(true);
    TextData->setFixedWidth(48);
    saetze->addWidget(TextData);
    klein("Comdata3", ">", QStringLiteral("Einen Datensatz vor"));
    klein("Comdata4", ">|", QStringLiteral("Letzter Datensatz"));
    saetze->addSpacing(8);
    klein("Command3", "V", QString::fromUtf8("Einen Datensatz einfügen"));
    klein("Command2", "X", QString::fromUtf8("Den aktuellen Datensatz löschen"));
    saetze->addStretch();
    v->addLayout(saetze);
    auto* form = new QFormLayout;
    static const char16_t* texte[] = {u"Kategorie", u"Sonstiges", u"Fax",    u"E-Mail", u"Mobil",
                                      u"Telefon",   u"PLZ-Ort",   u"Straße", u"Name",   u"Firma"};
    // Label1(48 - i) names the data field Text1(i): "Firma" stands at Label1(27) beside Text1(21).
    for (int i = 21; i <= 30; ++i) {
        // The caption comes from texte[l - 18]: for i = 30, l is 18 and the caption "Kategorie",
        // so the last field is the category.
        int l = 48 - i;
        Label1[size_t(l)] =
            Beschriftung(QStringLiteral("Label1_%1").arg(l), QString::fromUtf16(texte[l - 18]), p);
        Text1[size_t(i)] = Textfeld(QStringLiteral("Text1_%1").arg(i), p);
        form->addRow(Label1[size_t(l)], Text1[size_t(i)]);
    }
    // Text1(30), the category, is the field whose tooltip speaks of a selective printout.
    Text1[30]->setToolTip(QString::fromUtf8("Ermöglicht einen selektierten Ausdruck"));
    v->addLayout(form);
    v->addStretch();
    return p;
}

void frmMain::KalenderPanelsAufbauen() {
    auto tabelleKalender = [](const char* name, QWidget* eltern) {
        // The month view is set to a German locale with weeks starting on Monday and no week
        // numbers, and it stays disabled like the other later commands.
        auto* k = new Monatsansicht(eltern);
        k->setObjectName(QString::fromLatin1(name));
        k->setLocale(QLocale(QLocale::German, QLocale::Germany));
        k->setFirstDayOfWeek(Qt::Monday);
        k->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        k->setGridVisible(true);
        Spaeter(k);
        return k;
    };
    // One row of a label and its control, with a stretch behind them so both keep their own width
    // at the left.
    auto zeile = [](QBoxLayout* l, QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        h->addWidget(b);
        h->addStretch();
        l->addLayout(h);
    };

    // Panels 6 to 9 are the calendar edition's panels: appointments, holidays, calendar type and
    // the pictures of a month calendar.
    QWidget* termin = Panel(6, nullptr);
    auto* v6 = new QVBoxLayout(termin);
    MonthView1 = tabelleKalender("MonthView1", termin);
    v6->addWidget(MonthView1);
    v6->addWidget(new QLabel(QStringLiteral("Termin"), termin));
    TextTermin = Textfeld(QStringLiteral("TextTermin"), termin);
    Spaeter(TextTermin);
    v6->addWidget(TextTermin);
    PictureTextfarbe = Farbfeld(QStringLiteral("PictureTextfarbe"), termin);
    PictureHintergrundfarbe = Farbfeld(QStringLiteral("PictureHintergrundfarbe"), termin);
    zeile(v6, new QLabel(QStringLiteral("Textfarbe"), termin), PictureTextfarbe);
    zeile(v6, new QLabel(QStringLiteral("Hintergrundfarbe"), termin), PictureHintergrundfarbe);
    v6->addWidget(Befehlsknopf(QStringLiteral("CommandAktualisieren"),
                               QStringLiteral("Ansicht Aktualisieren"), termin));
    v6->addStretch();
    Frame1[6] = termin;

    QWidget* feiertag = Panel(7, nullptr);
    auto* v7 = new QVBoxLayout(feiertag);
    MonthView2 = tabelleKalender("MonthView2", feiertag);
    v7->addWidget(MonthView2);
    v7->addWidget(new QLabel(QStringLiteral("Feiertag"), feiertag));
    TextFeiertag = Textfeld(QStringLiteral("TextFeiertag"), feiertag);
    Spaeter(TextFeiertag);
    v7->addWidget(TextFeiertag);
    PictureFeiertagSchrift = Farbfeld(QStringLiteral("PictureFeiertagSchrift"), feiertag);
    PictureFeiertagBack = Farbfeld(QStringLiteral("PictureFeiertagBack"), feiertag);
    zeile(v7, new QLabel(QStringLiteral("Textfarbe"), feiertag), PictureFeiertagSchrift);
    zeile(v7, new QLabel(QStringLiteral("Hintergrundfarbe"), feiertag), PictureFeiertagBack);
    auto* k7 = new QHBoxLayout;
    k7->addWidget(Befehlsknopf(QStringLiteral("CommandOptionen"), QStringLiteral("Optionen"), feiertag));
    k7->addWidget(
        Befehlsknopf(QStringLiteral("CommandBerechnen"), QStringLiteral("Feiertage berechnen"), feiertag));
    v7->addLayout(k7);
    v7->addWidget(Befehlsknopf(QStringLiteral("CommandAktualisieren2"),
                               QStringLiteral("Ansicht Aktualisieren"), feiertag));
    v7->addStretch();
    Frame1[7] = feiertag;

    QWidget* typ = Panel(8, nullptr);
    auto* v8 = new QVBoxLayout(typ);
    auto* jahr = new QFormLayout;
    ComboJahr = new QComboBox(typ);
    ComboJahr->setObjectName(QStringLiteral("ComboJahr"));
    ComboJahr->setEditable(true);
    ComboJahr->setToolTip(QStringLiteral("Wahl des zu berechnenden Jahres"));
    Spaeter(ComboJahr);
    jahr->addRow(QStringLiteral("Zedazorijahr"), ComboJahr);
    v8->addLayout(jahr);
    auto* rahmen = new QGroupBox(QStringLiteral("Zedazorityp"), typ);
    rahmen->setObjectName(QStringLiteral("FrameZedazorityp"));
    auto* raster = new QGridLayout(rahmen);
    const char* typen[] = {"Halbjahr", "Jahr A5", "Tasche", "Monat 1", "Monat 2", "Woche", "Planer"};
    // Button i goes to row (i - 1) / 2 and column (i - 1) % 2: "Halbjahr" at (0, 0), "Jahr A5" at
    // (0, 1), "Planer" alone at (3, 0).
    for (int i = 1; i <= 7; ++i) {
        CommandTyp[size_t(i)] =
            Befehlsknopf(QStringLiteral("CommandTyp_%1").arg(i), QString::fromLatin1(typen[i - 1]), rahmen);
        raster->addWidget(CommandTyp[size_t(i)], (i - 1) / 2, (i - 1) % 2);
    }
    // "Standard" fills the free cell (3, 1) beside "Planer", and the variant box below spans both
    // columns; slot 0 of CommandTyp stays nullptr.
    raster->addWidget(Befehlsknopf(QStringLiteral("CommandStandard"), QStringLiteral("Standard"), rahmen), 3,
                      1);
    ComboVariante = new QComboBox(rahmen);
    ComboVariante->setObjectName(QStringLiteral("ComboVariante"));
    ComboVariante->setEditable(true);
    ComboVariante->setEditText(QStringLiteral("Variante 1"));
    Spaeter(ComboVariante);
    raster->addWidget(ComboVariante, 4, 0, 1, 2);
    v8->addWidget(rahmen);
    auto* texte = new QFormLayout;
    TextTitel =
        Textfeld(QStringLiteral("TextTitel"), typ, QString::fromUtf8("Eingabe der Zedazoriüberschrift"));
    TextUnterschrift = Textfeld(QStringLiteral("TextUnterschrift"), typ,
                                QStringLiteral("Eingabe eines Hinweistextes unter dem Zedazori"));
    Spaeter(TextTitel);
    Spaeter(TextUnterschrift);
    texte->addRow(QStringLiteral("Zedazorititel"), TextTitel);
    texte->addRow(QString::fromUtf8("Fußzeile"), TextUnterschrift);
    v8->addLayout(texte);
    v8->addStretch();
    Frame1[8] = typ;

    QWidget* bilder = Panel(9, nullptr);
    auto* v9 = new QVBoxLayout(bilder);
    ComboMonat = new QComboBox(bilder);
    ComboMonat->setObjectName(QStringLiteral("ComboMonat"));
    Spaeter(ComboMonat);
    v9->addWidget(ComboMonat);
    v9->addWidget(new QLabel(QStringLiteral("Bilddatei"), bilder));
    auto* datei = new QHBoxLayout;
    Textbilddatei = Textfeld(QStringLiteral("Textbilddatei"), bilder);
    Spaeter(Textbilddatei);
    datei->addWidget(Textbilddatei);
    QPushButton* durchsuchen =
        Befehlsknopf(QStringLiteral("CommandDurchsuchen"), QStringLiteral("..."), bilder);
    durchsuchen->setFixedWidth(28);
    datei->addWidget(durchsuchen);
    v9->addLayout(datei);
    v9->addWidget(new QLabel(QStringLiteral("Bildbeschreibung"), bilder));
    TextBildbeschreibung = Textfeld(QStringLiteral("TextBildbeschreibung"), bilder);
    Spaeter(TextBildbeschreibung);
    v9->addWidget(TextBildbeschreibung);
    // The framed label has a minimum size and centres whatever is set on it.
    LeadZedazori = new QLabel(bilder);
    LeadZedazori->setObjectName(QStringLiteral("LeadZedazori"));
    LeadZedazori->setFrameShape(QFrame::StyledPanel);
    LeadZedazori->setMinimumSize(200, 140);
    LeadZedazori->setAlignment(Qt::AlignCenter);
    v9->addWidget(LeadZedazori);
    v9->addStretch();
    Frame1[9] = bilder;
}

// LeistenAufbauen must run first: the side column takes Toolbar4 and Toolbar5 as children, and
// they would still be nullptr before it.
void frmMain::PanelsAufbauen() {
    Frame1[1] = FeldPanel(1, 1);
    Frame1[2] = FeldPanel(2, 11);

    QWidget* layout = Panel(3, nullptr);
    auto* v3 = new QVBoxLayout(layout);
    v3->addWidget(Befehlsknopf(QString::fromUtf8("cmdzuruecksetzen"), QString::fromUtf8("Zurücksetzen"),
                               layout, QStringLiteral("Stellt die vorigen Positionen wieder her")));
    // Five layout buttons Command4_1 to Command4_5, each shown only by the icon "Layout1" to
    // "Layout5" at 96 pixels.
    for (int n = 1; n <= 5; ++n) {
        QPushButton* b = Befehlsknopf(QStringLiteral("Command4_%1").arg(n), QString(), layout);
        b->setIcon(Symbol(QStringLiteral("Layout%1").arg(n)));
        b->setIconSize(QSize(96, 96));
        b->setMinimumHeight(60);
        v3->addWidget(b);
    }
    v3->addStretch();
    Frame1[3] = layout;

    Frame1[4] = DatenPanel();

    QWidget* vorlage = Panel(5, nullptr);
    auto* v5 = new QVBoxLayout(vorlage);
    List1 = new QListWidget(vorlage);
    List1->setObjectName(QStringLiteral("List1"));
    Spaeter(List1);
    v5->addWidget(List1);
    v5->addWidget(
        Befehlsknopf(QStringLiteral("cmdzuruecksetzen2"), QString::fromUtf8("Zurücksetzen"), vorlage));
    auto* hinweis = new QLabel(QString::fromUtf8("Optimiert für 85 * 54 mm"), vorlage);
    hinweis->setObjectName(QStringLiteral("LabelVorlage"));
    v5->addWidget(hinweis);
    Frame1[5] = vorlage;

    // After this call all nine slots of Frame1 and all 30 data fields exist, which the loops below
    // rely on.
    KalenderPanelsAufbauen();

    // The data fields are the card and label panel's working controls.
    for (int i = 1; i <= 30; ++i) {
        QLineEdit* feld = Text1[size_t(i)];
        // Text1_Change: textChanged, so that a screen reader's set is stored as typing is; the
        // core's own changes arrive through DatenfeldAnzeigen with the text already stored, and
        // Text1Setzen does nothing for a text it holds.
        connect(feld, &QLineEdit::textChanged, this, [i](const QString& text) { Text1Setzen(i, text); });
        // Text1_KeyUp: Enter redraws the page; typing alone never does.
        connect(feld, &QLineEdit::returnPressed, this, [this] { LeinwandZeichnen(); });
        // frmMain::eventFilter receives the events of every data field as well.
        feld->installEventFilter(this);
    }

    // Left column: the panel switchers over the stack of panels; right: rulers and viewport.
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Mitte"));
    auto* h = new QHBoxLayout(mitte);
    h->setContentsMargins(4, 4, 4, 4);
    h->setSpacing(6);
    auto* links = new QWidget(mitte);
    links->setObjectName(QStringLiteral("Seitenleiste"));
    // The side column keeps a fixed width, so the canvas side receives all the width the window
    // gains.
    links->setFixedWidth(290);
    auto* lv = new QVBoxLayout(links);
    lv->setContentsMargins(0, 0, 0, 0);
    Toolbar4->setParent(links);
    Toolbar5->setParent(links);
    lv->addWidget(Toolbar4);
    lv->addWidget(Toolbar5);
    auto* stapel = new Panelstapel(links);
    for (int i = 1; i <= 9; ++i) {
        // The loop sets each panel's own flag after moving it into the stack, so only panel 1
        // starts visible by its flag; the children then lie in the order Frame1_1 to Frame1_9.
        Frame1[size_t(i)]->setParent(stapel);
        Frame1[size_t(i)]->setVisible(i == 1);
    }
    lv->addWidget(stapel, 1);
    h->addWidget(links);

    auto* rechts = new QGridLayout;
    rechts->setSpacing(0);
    // The zoom button fills the corner where the two rulers meet, at cell (0, 0) of the grid.
    Commandzoom = new QToolButton(mitte);
    Commandzoom->setObjectName(QStringLiteral("Commandzoom"));
    Commandzoom->setIcon(Symbol(QStringLiteral("Zoom")));
    Commandzoom->setFixedSize(16, 16);
    Commandzoom->setIconSize(QSize(14, 14));
    Commandzoom->setAutoRaise(true);
    Spaeter(Commandzoom);
    PictureLinealX = new Lineal(Qt::Horizontal, mitte);
    PictureLinealY = new Lineal(Qt::Vertical, mitte);
    VSView = new QScrollArea(mitte);
    VSView->setObjectName(QStringLiteral("VSView"));
    VSView->setAccessibleName(QStringLiteral("Seitenansicht"));
    VSView->setBackgroundRole(QPalette::Dark);
    VSView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VSView->setMinimumSize(120, 120);
    // The canvas is made without a parent; setWidget puts it into the viewport, and the scroll
    // area then owns it.
    PictureSeite = new Seitenleinwand;
    VSView->setWidget(PictureSeite);
    // Scrolling may show a part of a large page that the canvas does not hold yet: valueChanged,
    // since the scroll bars move by the user and by the viewport's own layout alike.
    for (QScrollBar* balken : {VSView->horizontalScrollBar(), VSView->verticalScrollBar()})
        connect(balken, &QScrollBar::valueChanged, this, [this] { SichtbarMelden(); });
    // frmMain::eventFilter also receives the events of the viewport itself, apart from the scroll
    // bars' values.
    VSView->viewport()->installEventFilter(this);
    rechts->addWidget(Commandzoom, 0, 0);
    rechts->addWidget(PictureLinealX, 0, 1);
    rechts->addWidget(PictureLinealY, 1, 0);
    rechts->addWidget(VSView, 1, 1);
    // Stretch 1 gives the ruler and viewport grid all the width beside the fixed side column.
    h->addLayout(rechts, 1);
    setCentralWidget(mitte);
}
