#include "mainwindow/frmMain.h"

#include "calendar/Kalenderbedienung.h"
#include "calendar/modZedazori.h"
#include "dialogs/Auswahlmelder.h"
#include "dialogs/Dialogoeffner.h"
#include "dialogs/Eigenschaftsdialoge.h"
#include "dialogs/Vorgaben.h"
#include "dialogs/frmDrucken.h"
#include "files/modDaten.h"
#include "mainwindow/Ansichtsbefehle.h"
#include "mainwindow/Ansichtsrechnung.h"
#include "mainwindow/Dateibefehle.h"
#include "mainwindow/Datenpanel.h"
#include "mainwindow/Panelschalter.h"
#include "mainwindow/Textleiste.h"
#include "mainwindow/AufAb.h"
#include "mainwindow/Editionen.h"
#include "mainwindow/Hauptfensterhost.h"
#include "mainwindow/Kalenderpanel.h"
#include "mainwindow/Leinwandbefehle.h"
#include "mainwindow/Lineal.h"
#include "mainwindow/Rahmenwahl.h"
#include "mainwindow/Seitendialoge.h"
#include "mainwindow/Seitenleinwand.h"
#include "mainwindow/Symbole.h"
#include "mainwindow/Tastaturfokus.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"
#include "render/Leinwand.h"
#include "render/modFonts.h"
#include "render/ModDTP.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <memory>

namespace {

QColor Farbe(double rgb) {
    RGBFarbe f = FarbeZerlegen(int64_t(rgb));
    return QColor(f.Rot, f.Gruen, f.Blau);
}

// The back colour of a swatch or button, kept as the legacy colour value for whoever reads it.
void Hintergrund(QWidget* w, double rgb) {
    w->setProperty("BackColor", rgb);
    if (qobject_cast<QPushButton*>(w)) {
        w->setStyleSheet(rgb < 0 ? QString()
                                 : QStringLiteral("background-color: %1;").arg(Farbe(rgb).name()));
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Farbe(rgb));
    w->setPalette(p);
}

int Ganz(double wert) {
    return int(RundenGerade(wert));
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    MenuesAufbauen();
    LeistenAufbauen();
    PanelsAufbauen();
    // The canvas registers the insert dialog, whose button the file commands enable.
    LeinwandbefehleEinrichten(*this);
    DateibefehleVerbinden();
    Ansicht = new Ansichtsbefehle(*this);
    Textformat = new Textleiste(*this);
    Daten = new Datenpanel(*this);
    Schalter = new Panelschalter(*this, *Daten);
    m_kalender = new Kalenderpanel(*this);
    new Tastaturfokus(*this, *PictureSeite);
    // The window never gets smaller than 799 x 599 pixels (unless minimised).
    setMinimumSize(799, 599);
}

frmMain::~frmMain() {
    // The dialogs' openers were registered on behalf of this window and reach into it.
    Dialogoeffner::Zuruecksetzen();
    Fensterhost::Setzen(nullptr);
}

QAction* frmMain::Knopf(QToolBar* leiste, const QString& schluessel) const {
    for (QAction* a : leiste->actions())
        if (a->data().toString() == schluessel) return a;
    return nullptr;
}

QAction* frmMain::Menuepunkt(const QString& name) const {
    return findChild<QAction*>(name);
}

void frmMain::Freigeben(QObject* o, bool an) {
    o->setProperty("Enabled", an);
    bool wirksam = an && !o->property("spaeter").toBool();
    if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(wirksam);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(wirksam);
}

// ---- Life cycle ------------------------------------------------------------------------------

void frmMain::Zeigen() {
    Form_Load();
    // What the load left on the page is the document as opened: closing compares with it.
    DokumentstandMerken();
    show();
    raise();
    activateWindow();
    // Showing the window activates it; the activation event may also arrive on its own.
    AktivierungAnfordern();
}

void frmMain::Form_Load() {
    // The screen fonts are listed once, before anything that loads a document checks its names.
    SchriftenAufzaehlen();
    for (int i = 1; i <= 30; ++i)
        DatenfeldAnzeigen(i);

    // Marker over the current frame, canvas at the current zoom (no redraw under the lock).
    if (auto m = MarkerFuerRahmen(G.AktRahmen)) Bildschirmleinwand().Rahmen = *m;
    ZoomAnwenden();

    // What the edition shows; the sister dialogs that exist already get theirs now.
    Editionsvorgaben vorgaben = VorgabenDerEdition();
    VorgabenAnwenden(this, vorgaben.Hauptfenster);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmSeite")) VorgabenAnwenden(w, vorgaben.Seitendialog);
        if (w->objectName() == QLatin1String("frmDrucken")) VorgabenAnwenden(w, vorgaben.Druckdialog);
    }
    // The print dialog stays loaded for the program run, laid out for the edition.
    if (!m_drucken) {
        m_drucken = new frmDrucken(this);
        m_drucken->EditionEinrichten();
    }
    // What the dialogs ask of the window, before any of them is made.
    Hauptfensterhost::Anmelden();
    // The element and position dialogs register their openers.
    EigenschaftsdialogeEinrichten(this);
    if (G.Zedazorimodus != 0) KalenderEinrichten();
    if (G.Visitenkartenmodus != 0 || G.Etikettmodus != 0) {
        if (G.Visitenkartenmodus != 0) DatenbankLaden();
        G.AktSchrift = 21;
    }
    if (G.Etikettmodus != 0) {
        EtikettVorgabenLaden();
        G.AktSchrift = 1;
    }

    // Centred window of 799 x 599 pixels.
    QRectF r = Startrechteck(G.Bildschirmbreite, G.Bildschirmhoehe, G.TwipsProPixelX, G.TwipsProPixelY);
    move(int(r.left() / G.TwipsProPixelX), int(r.top() / G.TwipsProPixelY));
    resize(int(std::lround(r.width() / G.TwipsProPixelX)), int(std::lround(r.height() / G.TwipsProPixelY)));
    setWindowTitle(G.Programmname + QStringLiteral(" - Version ") + G.Programmversion);
    // The panels share one spot: the panel stack places them.

    // Check marks from the settings; none is removed.
    if (G.Rahmenanzeige == -1) Menuepunkt(QStringLiteral("mnuRahmensichtbar"))->setChecked(true);
    if (G.Rastermagnet == -1) Menuepunkt(QStringLiteral("mnuRahmenMagnet"))->setChecked(true);
    if (G.Ganzmm == 0) Menuepunkt(QStringLiteral("mmummgenau"))->setChecked(true);
    if (G.Rasteranzeige != 0) Menuepunkt(QStringLiteral("mnuGitterlinienansicht"))->setChecked(true);
    if (G.Hilfsbereiche != 0) Menuepunkt(QStringLiteral("mnuHilfsbereiche"))->setChecked(true);

    // The zoom fit follows when the viewport has its size, at the first show.
    Startdokument();

    // The property button starts as the text element's.
    QAction* eigenschaft = Knopf(Toolbar1, QStringLiteral("Eigenschaft"));
    eigenschaft->setIcon(Symbol(QStringLiteral("Text")));
    eigenschaft->setProperty("Bild", QStringLiteral("Text"));
    eigenschaft->setText(QStringLiteral("Schriftart"));
    // Font box: the variable-pitch families.
    Combo1->clear();
    Combo1->addItems(SchriftenFuerAuswahl());
    Combo3->clear();
    for (int s = 8; s <= 72; s += 2)
        Combo3->addItem(QString::number(s));
    // The sample card designs.
    List1->clear();
    List1->addItems(
        {QStringLiteral("Korkstreifen"), QStringLiteral("Blauer Pfeil"), QString::fromUtf8("Grüne Streifen"),
         QString::fromUtf8("Grüne Zacken"), QStringLiteral("Bunte Balken"), QStringLiteral("Blaue Ecke"),
         QStringLiteral("Wasserkarte"), QStringLiteral("Rote Karte"), QString::fromUtf8("Grüne Karte"),
         QStringLiteral("Gelbes Quadrat"), QStringLiteral("Lila Dreieck"), QStringLiteral("Schwarze Ecke"),
         QStringLiteral("Blauer Streife"), QStringLiteral("Gelber Kreis"), QStringLiteral("Bunte Rechtecke"),
         QStringLiteral("Gelber Kreis im blauen Rahmen"), QStringLiteral("Roter Balken unten"),
         QString::fromUtf8("Grünes Dreieck"), QStringLiteral("Rotes Dach")});
    TextleisteAktualisieren();
    Daten->Einrichten();
    if (G.Zedazorimodus == 0) DatensatzAnzeigen();
    TelefonVorgeben();
    // The image and page dialogs open from the menus, toolbars and the canvas.
    SeitendialogeAnmelden(this);
    // The keyboard starts on the canvas, so that no data field selects its frame by itself.
    PictureSeite->setFocus();
}

void frmMain::KalenderEinrichten() {
    // Month views limited to the calendar year.
    int jahr = Ganz(G.Zedazorijahr);
    QDate von(jahr, 1, 1), bis(jahr, 12, 31);
    if (von.isValid() && bis.isValid())
        for (QCalendarWidget* k : {MonthView1, MonthView2})
            k->setDateRange(von, bis);
    Textbilddatei->setText(G.Monatsbild.size() > 1 ? G.Monatsbild[1] : QString());
    TextBildbeschreibung->setText(G.Monatsbildtext.size() > 1 ? G.Monatsbildtext[1] : QString());
    Typknoepfe();
    ComboVariante->clear();
    ComboVariante->addItems({QStringLiteral("Variante 1"), QStringLiteral("Variante 2")});
    ComboJahr->clear();
    for (int j = 1990; j <= 2010; ++j)
        ComboJahr->addItem(QString::number(j));
    ComboJahr->setEditText(LocaleZahlText(G.Zedazorijahr));
    ComboMonat->clear();
    for (int m = 1; m <= 12 && m < int(G.Monatsnamen.size()); ++m)
        ComboMonat->addItem(G.Monatsnamen[size_t(m)]);
    ComboMonat->setCurrentIndex(0);
    // Calendar tables: days 1 to 31 of months 1 to 12 empty and without colours; slot 0 stays.
    for (int t = 1; t <= 31; ++t) {
        for (int m = 1; m <= 12; ++m) {
            if (G.Feiertagtext.Gueltig(t, m)) G.Feiertagtext(t, m) = QString();
            if (G.Feiertaghintergrund.Gueltig(t, m)) G.Feiertaghintergrund(t, m) = -1;
            if (G.Feiertagtextfarbe.Gueltig(t, m)) G.Feiertagtextfarbe(t, m) = -1;
            if (G.Termintexte.Gueltig(t, m)) G.Termintexte(t, m) = Wert(QString());
            if (G.Terminhintergrund.Gueltig(t, m)) G.Terminhintergrund(t, m) = -1;
            if (G.Termintextfarbe.Gueltig(t, m)) G.Termintextfarbe(t, m) = -1;
        }
    }
    TextTermin->clear();
    for (QLabel* feld :
         {PictureHintergrundfarbe, PictureFeiertagBack, PictureFeiertagSchrift, PictureTextfarbe})
        Hintergrund(feld, FarbeBilden(255, 255, 255));
    // No day is bold; days past the month's end roll into the next month.
    QDate erster(MonthView2->yearShown(), MonthView2->monthShown(), 1);
    for (int i = 1; i <= 31; ++i) {
        QDate tag = erster.addDays(i - 1);
        MonthView1->setDateTextFormat(tag, QTextCharFormat());
        MonthView2->setDateTextFormat(tag, QTextCharFormat());
    }
    TextTitel->clear();
    TextUnterschrift->clear();
    G.Datendatei = G.Programmordner + QStringLiteral("neu.qxd");
    Statuszeile(QStringLiteral("Aktuelle Datei: ") + G.Datendatei);
    ZedazoriIniLesen();
    // "Bilder" belongs to the two month calendars.
    int typ = Ganz(G.Zedazorityp);
    Knopf(Toolbar5, QStringLiteral("4"))->setVisible(typ >= 4 && typ <= 5);
    SeitenzahlSetzen();
}

void frmMain::Startdokument() {
    QString datei;
    if (G.Zedazorimodus != 0) {
        // The dates of the last run first: the design load puts the title into its element.
        LetzteTermineLaden();
        G.AktuelleDatei = G.Programmordner + KalenderdesignName();
        // A missing design stands in by its factory copy or the built-in design.
        KalenderdesignLaden();
        m_kalender->Auffrischen();
        return;
    } else {
        G.LadeDatei = QStringLiteral("neu");
        datei = G.Programmordner + QStringLiteral("neu.lay");
    }
    if (Dateisystem::FileExists(datei)) {
        DateiLaden();
        return;
    }
    // Without its start document the program runs on with the start state; the user hears of
    // it once, when the window stands. No load request may linger for a later load.
    if (G.LadeDatei == QLatin1String("neu")) G.LadeDatei.clear();
    m_fehlendeStartdatei = Dateisystem::Aufloesen(datei);
}

void frmMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (m_gezeigt) return;
    m_gezeigt = true;
    // Zoom fit, now that the viewport has its size.
    ZoomEinpassen();
    if (!m_fehlendeStartdatei.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            QString datei = m_fehlendeStartdatei;
            m_fehlendeStartdatei.clear();
            Dienste::Meldung().MsgBox(
                QStringLiteral("Die Startdatei\n") + datei +
                    QStringLiteral("\nwurde nicht gefunden. Das Programm beginnt mit einer leeren Seite."),
                Nachrichten::NurOk, QStringLiteral("Warnung!"));
        });
    }
}

void frmMain::ZoomEinpassen() {
    bool blatt = SeiteIstBlatt();
    double breite = blatt ? G.Seite.Breite : G.Etikett.Breite;
    double hoehe = blatt ? G.Seite.Hoehe : G.Etikett.Hoehe;
    G.Zoom = ::ZoomEinpassen(VSView->width() * G.TwipsProPixelX, VSView->height() * G.TwipsProPixelY, breite,
                             hoehe, blatt, G.Einheitenfaktor, G.Zoom);
    ZoomAnwenden();
}

bool frmMain::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) AktivierungAnfordern();
    return QMainWindow::event(e);
}

void frmMain::AktivierungAnfordern() {
    // Form_Activate runs queued after the activation, never inside a nested event loop; several
    // requests before it runs make one activation.
    if (m_aktivierungAngefordert) return;
    m_aktivierungAngefordert = true;
    QTimer::singleShot(0, this, [this] {
        m_aktivierungAngefordert = false;
        if (!m_entladen) Form_Activate();
    });
}

void frmMain::Form_Activate() {
    LeinwandZeichnen();
    G.Zeichensperre = 0;
    // The dialogs register their openers while the window loads: their buttons follow.
    Textformat->Freigaben();
    Schalter->Freigaben();
}

void frmMain::LeinwandZeichnen() {
    if (!G.Drucklauf) SeiteZeichnen();
}

void frmMain::SichtbarMelden(bool zeichnen) {
    if (!VSView || !PictureSeite) return;
    QWidget* fenster = VSView->viewport();
    const QRect sichtbar(PictureSeite->mapFrom(fenster, QPoint(0, 0)), fenster->size());
    const bool frei = G.Zeichensperre == 0 && !G.Drucklauf;
    if (Bildschirmleinwand().SichtbarSetzen(sichtbar, frei) && zeichnen) LeinwandZeichnen();
}

void frmMain::mnuFilePrint_Click() {
    if (m_drucken) m_drucken->Oeffnen();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void frmMain::Form_Resize() {
    // Steps 1 and 2 are the minimum size and the layout; 3.: the rulers follow the viewport.
    PictureLinealX->update();
    PictureLinealY->update();
    SichtbarMelden();
}

void frmMain::closeEvent(QCloseEvent* e) {
    // The close box asks about a changed document; the unload of a running end does not.
    if (!m_entladen && !G.EndeLaeuft && !AenderungenVorDemEnde()) {
        e->ignore();
        return;
    }
    Form_Unload();
    e->accept();
}

void frmMain::Form_Unload() {
    if (m_entladen) return;
    m_entladen = true;
    // The other windows, the last opened first.
    const QWidgetList fenster = QApplication::topLevelWidgets();
    for (auto it = fenster.crbegin(); it != fenster.crend(); ++it)
        if (*it != this && (*it)->isVisible()) (*it)->close();
    // A minimised window leaves no rectangle behind.
    if (!isMinimized()) FensterrechteckSchreiben();
    ProgrammBeenden();
}

void frmMain::FensterrechteckSchreiben() {
    std::unique_ptr<QSettings> s;
    if (m_registrierung.isEmpty()) {
        QString name = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("QX")
                                                                     : QCoreApplication::applicationName();
        s = std::make_unique<QSettings>(QStringLiteral("QX"), name);
    } else {
        s = std::make_unique<QSettings>(m_registrierung, QSettings::IniFormat);
    }
    QRect r = frameGeometry();
    s->beginGroup(QStringLiteral("Settings"));
    s->setValue(QStringLiteral("MainLeft"), LocaleZahlTextSingle(float(r.x() * G.TwipsProPixelX)));
    s->setValue(QStringLiteral("MainTop"), LocaleZahlTextSingle(float(r.y() * G.TwipsProPixelY)));
    s->setValue(QStringLiteral("MainWidth"), LocaleZahlTextSingle(float(r.width() * G.TwipsProPixelX)));
    s->setValue(QStringLiteral("MainHeight"), LocaleZahlTextSingle(float(r.height() * G.TwipsProPixelY)));
    s->endGroup();
    s->sync();
}

// ---- What the core asks of the window --------------------------------------------------------

void frmMain::RahmenMarkieren() {
    // The position dialog follows the current frame while it is open.
    Auswahlmelder::Instanz().Melden();
    int k = Slot(G.Rahmenliste, G.AktRahmen);
    std::optional<Markerrechteck> m = MarkerFuerRahmen(G.AktRahmen);
    if (k < 0 || !m) return;
    Bildschirmleinwand().Rahmen = *m;
    const ClassRahmen& r = G.Rahmenliste[size_t(k)];
    Knopf(Toolbar3, QStringLiteral("gesperrt"))->setChecked(r.Verankert != 0);
    Textleistenzustand z = TextleisteFuer(r.Objekttyp);
    Freigeben(Combo1, z.Schriftfelder);
    Freigeben(Combo3, z.Schriftfelder);
    for (int i = 2; i <= 14; ++i) {
        if (i == 11) continue;
        bool farbe = i == 12 || i == 13;
        Freigeben(findChild<QAction*>(QStringLiteral("Toolbar3_%1").arg(i)),
                  farbe ? z.Farbknoepfe : z.Textknoepfe);
    }
    if (!z.EigenschaftBild.isEmpty()) {
        QAction* eigenschaft = Knopf(Toolbar1, QStringLiteral("Eigenschaft"));
        eigenschaft->setIcon(Symbol(z.EigenschaftBild));
        eigenschaft->setProperty("Bild", z.EigenschaftBild);
        eigenschaft->setText(z.EigenschaftText);
    }
    if (r.Objekttyp == QLatin1String("Schrift") && Combo1->count() > 0 && G.Zedazorimodus == 0)
        TextleisteAktualisieren();
    Textformat->Freigaben(r.Objekttyp);
    Schalter->Freigaben();
}

void frmMain::ZoomAnwenden() {
    if (G.Zoom < KleinsterZoom) G.Zoom = KleinsterZoom;
    bool blatt = SeiteIstBlatt();
    double breite = blatt ? G.Seite.Breite : G.Etikett.Breite;
    double hoehe = blatt ? G.Seite.Hoehe : G.Etikett.Hoehe;
    Bildschirmleinwand().GroesseSetzen(breite * 5.67 * G.Zoom / 100, hoehe * 5.67 * G.Zoom / 100);
    PictureSeite->GroesseUebernehmen();
    SichtbarMelden(false); // the pass below draws the part the viewport now shows
    RahmenMarkieren();
    PictureLinealX->update();
    PictureLinealY->update();
    if (G.Zeichensperre == 0) LeinwandZeichnen();
}

void frmMain::RahmenAuswaehlen(float x, float y) {
    int k = NaechsterRahmenUnterPunkt(x, y);
    if (k == 0) return;
    int text = RahmenAktivieren(k);
    // The data field's focus handler selects frame and element of the field's own number, so the
    // field takes the focus only when that is the frame just clicked.
    if (text >= 1 && text < 30 && text == k) {
        QLineEdit* feld = Text1[size_t(text)];
        if (!feld->isHidden() && feld->isVisible() && feld->isEnabled()) feld->setFocus(Qt::OtherFocusReason);
    }
    RahmenMarkieren();
    // Only the selection changed: the kept page picture gets the marks at their new place.
    if (!G.Drucklauf && !AuswahlmarkenVersetzen()) LeinwandZeichnen();
}

bool frmMain::eventFilter(QObject* o, QEvent* e) {
    // The viewport grows and shrinks with the window's layout and the panels: the canvas holds
    // the part around what it shows.
    if (e->type() == QEvent::Resize && VSView && o == VSView->viewport()) SichtbarMelden();
    if (e->type() == QEvent::FocusIn) {
        for (int i = 1; i <= 30; ++i)
            if (o == Text1[size_t(i)]) Text1_GotFocus(i);
    }
    return QMainWindow::eventFilter(o, e);
}

void frmMain::Text1_GotFocus(int index) {
    if (G.Bearbeitungsmodus == 0 && !G.Fokussperre) {
        const bool anderer = G.AktRahmen != index;
        G.Zeichensperre = 255;
        G.AktSchrift = index;
        G.AktRahmen = index;
        RahmenMarkieren();
        G.Zeichensperre = 0;
        // The page shows the marks where the toolbar now works (the keyboard may come by Tab); only
        // the selection changed, so the kept page picture gets them at their new place.
        if (anderer && !G.Drucklauf && !AuswahlmarkenVersetzen()) LeinwandZeichnen();
    }
    G.Fokussperre = false;
}

void frmMain::TextleisteAktualisieren() {
    Textformat->TextleisteAktualisieren();
}

void frmMain::DatenfeldAnzeigen(int index) {
    QLineEdit* feld = nullptr;
    QString text;
    if (index >= 1 && index <= 30) {
        feld = Text1[size_t(index)];
        text = G.Text1[size_t(index)];
    } else if (index == 0) {
        feld = TextData;
        text = G.TextData;
    } else if (index == -1) {
        feld = TextBild;
        text = G.TextBild;
    }
    if (feld && feld->text() != text) feld->setText(text);
}

void frmMain::SeitenzahlAnzeigen() {
    UpDownSeite->SetMax(AlsLong(G.Seitenzahl));
    if (UpDownSeite->Value() > UpDownSeite->Max() || Ganz(G.Zedazorityp) == 6) UpDownSeite->SetValue(1);
    TextSeite->setText(QStringLiteral("Seite ") + QString::number(UpDownSeite->Value()));
}

void frmMain::Typknoepfe() {
    int typ = Ganz(G.Zedazorityp);
    for (int i = 1; i <= 7; ++i)
        Hintergrund(CommandTyp[size_t(i)], i == typ ? G.FarbeMarkiert : -1);
}

void frmMain::KalenderpanelAnzeigen() {
    m_kalender->Auffrischen();
}

void frmMain::Statuszeile(const QString& text) {
    // Paths are kept with "\" as the program builds them; the user sees this system's separator.
    QString anzeige = text;
    m_panel[1]->setText(anzeige.replace(u'\\', u'/'));
}

void frmMain::Mauszeiger(int form) {
    switch (form) {
    case 1:
        setCursor(Qt::ArrowCursor);
        break;
    case 2:
        setCursor(Qt::CrossCursor);
        break;
    case 6:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case 7:
        setCursor(Qt::SizeVerCursor);
        break;
    case 8:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case 9:
        setCursor(Qt::SizeHorCursor);
        break;
    case 11:
        setCursor(Qt::WaitCursor);
        break;
    case 15:
        setCursor(Qt::SizeAllCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

void frmMain::Aktivieren(bool an) {
    // When the window is opened again the keyboard goes to the canvas (Tastaturfokus.h): Qt would
    // give it to the first box that takes it, the toolbar's font box, or back to the panel control
    // that opened the dialog.
    const bool gesperrt = !isEnabled();
    setEnabled(an);
    if (an && gesperrt) PictureSeite->setFocus(Qt::OtherFocusReason);
    // Only this window is shut: its dialogs (the print dialog, the question box that a print run
    // raises) are windows of their own and must stay usable.
    if (!an)
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isWindow()) w->setEnabled(true);
}

QRectF frmMain::Auswahlrahmen() const {
    const Markerrechteck& m = Bildschirmleinwand().Rahmen;
    return QRectF(m.Left, m.Top, m.Width, m.Height);
}

void frmMain::Neuzeichnen() {
    PictureSeite->GroesseUebernehmen();
}

void frmMain::Entladen() {
    // The end procedure unloads the window: its unload handler runs through the close.
    if (!m_entladen) close();
}

void frmMain::ProzessBeenden() {
    QCoreApplication::exit(0);
}
