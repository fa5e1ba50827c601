#include "dialogs/frmDrucken.h"

#include "calendar/modZedazori.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"
#include "platform/Druckziel.h"
#include "render/ModDTP.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The designed positions are in twips; the screen shows 15 twips per pixel.
int Px(int twips) {
    return (twips + 7) / 15;
}

template <class W>
W* Anlegen(QWidget* eltern, const char* name, const QString& text, int l, int t, int w, int h) {
    auto* widget = new W(eltern);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(Px(l), Px(t), Px(w), Px(h));
    if constexpr (std::is_same_v<W, QGroupBox>)
        widget->setTitle(text);
    else
        widget->setText(text);
    return widget;
}

QLabel* Rechts(QLabel* label) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A calibration value as typed: a number in the user's format ("1,5" under a decimal comma),
// else its leading number, so half-typed texts like "-" count as 0 while the user types.
double Abgleichwert(const QString& text) {
    const Umwandlung<double> u = NachDouble(text, AktuellesZahlenformat());
    return u.ok() ? u.Wert : FuehrendeZahl(text);
}

} // namespace

frmDrucken::frmDrucken(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDrucken"));
    setWindowTitle(QStringLiteral("Drucken"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(Px(7350), Px(6390));

    Frame1 = Anlegen<QGroupBox>(this, "Frame1", QStringLiteral("Einstellungen"), 360, 360, 6735, 2775);
    Option5 =
        Anlegen<QRadioButton>(Frame1, "Option5", QStringLiteral("Eine Karte drucken"), 360, 360, 1815, 375);
    Option5->setChecked(true);
    Option6 = Anlegen<QRadioButton>(Frame1, "Option6", QStringLiteral("Seite drucken"), 3600, 360, 1575, 375);
    Label1 = Rechts(Anlegen<QLabel>(Frame1, "Label1", QStringLiteral("Kopien"), 4920, 450, 735, 270));
    Text1 = Anlegen<QLineEdit>(Frame1, "Text1", QStringLiteral("1"), 5880, 430, 615, 285);
    Label8 = Anlegen<QLabel>(Frame1, "Label8", QStringLiteral("Erste Seriennummer"), 480, 840, 1695, 255);
    TextSeriennummer =
        Anlegen<QLineEdit>(Frame1, "TextSeriennummer", QStringLiteral("1"), 2280, 840, 735, 285);
    Label5 = Rechts(Anlegen<QLabel>(Frame1, "Label5", QStringLiteral("Erste zu bedruckende Etikett"), 3240,
                                    840, 2415, 255));
    Label5->hide();
    TextStart = Anlegen<QLineEdit>(Frame1, "TextStart", QStringLiteral("1"), 5880, 840, 615, 285);
    TextStart->hide();
    LabelSeitenwahl =
        Anlegen<QLabel>(Frame1, "LabelSeitenwahl", QStringLiteral("Drucke Seite von"), 480, 1560, 1575, 255);
    TextDruckStart = Anlegen<QLineEdit>(Frame1, "TextDruckStart", QStringLiteral("1"), 2280, 1560, 735, 285);
    Labelbis = Anlegen<QLabel>(Frame1, "Labelbis", QStringLiteral("bis"), 5160, 1560, 615, 255);
    TextDruckEnde = Anlegen<QLineEdit>(Frame1, "TextDruckEnde", QString(), 5880, 1560, 615, 285);
    Label9 = Anlegen<QLabel>(Frame1, "Label9", QStringLiteral("Ausdruckgröße in %"), 480, 2160, 1455, 255);
    TextProzent = Anlegen<QLineEdit>(Frame1, "TextProzent", QStringLiteral("100"), 2280, 2160, 735, 285);

    // Made after Frame1, so it lies above Frame1's lower rows wherever both show; it paints its
    // own background so that those rows do not show through it.
    Frame2 = Anlegen<QGroupBox>(this, "Frame2", QStringLiteral("Seriendruck"), 360, 1680, 6735, 2055);
    Frame2->setAutoFillBackground(true);
    Option1 = Anlegen<QRadioButton>(Frame2, "Option1", QStringLiteral("Aktive Adresse drucken"), 360, 480,
                                    2535, 255);
    Option1->setChecked(true);
    Option2 = Anlegen<QRadioButton>(Frame2, "Option2", QStringLiteral("Adressenbereich drucken"), 360, 840,
                                    2175, 255);
    Label4 = Rechts(Anlegen<QLabel>(Frame2, "Label4", QStringLiteral("von"), 2520, 840, 735, 255));
    Text2 = Anlegen<QLineEdit>(Frame2, "Text2", QStringLiteral("1"), 3480, 840, 1095, 285);
    Label3 = Rechts(Anlegen<QLabel>(Frame2, "Label3", QStringLiteral("bis"), 4560, 840, 615, 255));
    Text3 = Anlegen<QLineEdit>(Frame2, "Text3", QStringLiteral("2"), 5400, 840, 1095, 285);
    Option3 = Anlegen<QRadioButton>(Frame2, "Option3", QStringLiteral("Nur eine Kategorie drucken"), 360,
                                    1200, 2415, 255);
    Label2 = Rechts(Anlegen<QLabel>(Frame2, "Label2", QStringLiteral("Kategorie"), 4080, 1200, 1095, 255));
    Text4 = Anlegen<QLineEdit>(Frame2, "Text4", QString(), 5400, 1200, 1095, 285);
    Option4 = Anlegen<QRadioButton>(Frame2, "Option4", QStringLiteral("Alle Adressen drucken"), 360, 1560,
                                    2415, 255);

    Frame3 = Anlegen<QGroupBox>(this, "Frame3", QStringLiteral("Hilfsmarken"), 360, 3840, 6735, 735);
    Check1 =
        Anlegen<QCheckBox>(Frame3, "Check1", QStringLiteral("Schnittrahmen drucken"), 360, 360, 3015, 255);
    Check2 =
        Anlegen<QCheckBox>(Frame3, "Check2", QStringLiteral("Schnittmarken drucken"), 3480, 360, 2895, 255);

    FrameAbgleich = Anlegen<QGroupBox>(
        this, "FrameAbgleich", QStringLiteral("Druckerjustierung (Verschiebung des Ausdrucks in 1/10 mm)"),
        360, 4680, 6735, 855);
    FrameAbgleich->hide();
    Label6 = Anlegen<QLabel>(FrameAbgleich, "Label6", QStringLiteral("Horizontaler Abgleich"), 360, 390, 1815,
                             255);
    TextAbgleichx =
        Anlegen<QLineEdit>(FrameAbgleich, "TextAbgleichx", QStringLiteral("0"), 2160, 360, 975, 285);
    Label7 =
        Anlegen<QLabel>(FrameAbgleich, "Label7", QStringLiteral("Vertikaler Abgleich"), 3480, 390, 1695, 255);
    TextAbgleichy = Anlegen<QLineEdit>(FrameAbgleich, "TextAbgleichy", QString(), 5400, 360, 1095, 285);

    CommandEinstellen = Anlegen<QPushButton>(this, "CommandEinstellen", QStringLiteral("Standarddrucker"),
                                             360, 5760, 1815, 375);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setGeometry(Px(2400), Px(5760), Px(1575), Px(315));
    CommandDrucken =
        Anlegen<QPushButton>(this, "CommandDrucken", QStringLiteral("Drucken"), 4200, 5760, 1335, 375);
    CommandDrucken->setDefault(true);
    CommandDrucken->setAutoDefault(true);
    CommandAbbruch =
        Anlegen<QPushButton>(this, "CommandAbbruch", QStringLiteral("Abbruch"), 5760, 5760, 1335, 375);
    CommandAbbruch->setAutoDefault(false);
    CommandEinstellen->setAutoDefault(false);

    // Combo1_Click: "activated" fires only when the user picks an entry; typing changes nothing.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(CommandEinstellen, &QPushButton::clicked, this, [this] { CommandEinstellen_Click(); });
    // Check1_Click/Check2_Click: the legacy Click also fires when the value is set from code.
    connect(Check1, &QCheckBox::toggled, this, [this](bool) { Check1_Click(); });
    connect(Check2, &QCheckBox::toggled, this, [this](bool) { Check2_Click(); });
    // The _Change handlers: "textChanged" fires on every change, typed or set from code.
    connect(TextAbgleichx, &QLineEdit::textChanged, this, [this] { TextAbgleichx_Change(); });
    connect(TextAbgleichy, &QLineEdit::textChanged, this, [this] { TextAbgleichy_Change(); });
    connect(TextStart, &QLineEdit::textChanged, this, [this] { TextStart_Change(); });
    connect(CommandDrucken, &QPushButton::clicked, this, [this] { CommandDrucken_Click(); });
    connect(CommandAbbruch, &QPushButton::clicked, this, [this] { CommandAbbruch_Click(); });

    PdfDateiFragen = [this](const QString& vorschlag) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Drucken in PDF-Datei"), vorschlag,
                                            QStringLiteral("PDF-Dateien (*.pdf)"));
    };

    Form_Load();
}

void frmDrucken::EditionEinrichten() {
    if (G.Zedazorimodus != 0) {
        Frame2->hide();
        FrameAbgleich->show();
        Frame1->resize(Frame1->width(), Px(3000));
        Option5->hide();
        Option6->hide();
        Label8->hide();
        TextSeriennummer->hide();
        Label1->move(Px(480), Px(700));
        Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Text1->move(Px(2280), Px(700));
    } else if (G.Visitenkartenmodus != 0) {
        Label8->hide();
        TextSeriennummer->hide();
        Frame1->resize(Frame1->width(), Px(1000));
        FrameAbgleich->show();
    } else if (G.Etikettmodus != 0) {
        FrameAbgleich->show();
        Label5->show();
        TextStart->show();
        Option1->setText(QStringLiteral("Aktuelles Etikett drucken"));
        Option2->setText(QStringLiteral("Etikettenbereich drucken"));
        Option4->setText(QStringLiteral("Alle Etiketten drucken"));
        Option5->setText(QStringLiteral("Etikett drucken"));
    }
}

void frmDrucken::Oeffnen() {
    Dienste::Ansicht().Aktivieren(false);
    show();
    raise();
    activateWindow();
    Form_Activate();
}

Druckauftrag frmDrucken::Auftrag() const {
    Druckauftrag a;
    a.Text1 = Text1->text();
    a.TextSeriennummer = TextSeriennummer->text();
    a.Option6 = Option6->isChecked();
    a.Adressoption = Option2->isChecked() ? 2 : Option3->isChecked() ? 3 : Option4->isChecked() ? 4 : 1;
    a.Text2 = Text2->text();
    a.Text3 = Text3->text();
    a.Text4 = Text4->text();
    return a;
}

void frmDrucken::Form_Load() {
    TextAbgleichx->setText(LocaleZahlText(G.AbgleichX));
    TextAbgleichy->setText(LocaleZahlText(G.AbgleichY));
}

void frmDrucken::Form_Activate() {
    // During a run the dialog comes back from the turn-over prompt: nothing may change then.
    if (DrucklaufAktiv()) return;
    Druckziel& ziel = Druckziel::Instanz();
    Combo1->clear();
    Combo1->addItems(ziel.Namen());
    Combo1->setCurrentText(ziel.Aktueller());
    Check2->setChecked(G.Etikett.Schnittmarken == -1);
    Check1->setChecked(G.Etikett.Schnittrahmen == -1);
    SeitenzahlSetzen();
    TextDruckEnde->setText(LocaleZahlText(G.Seitenzahl));
    TextDruckStart->setText(QStringLiteral("1"));
    TextProzent->setText(QStringLiteral("100"));
    const bool einSeitig = G.Zedazorityp == 2 || G.Zedazorityp == 3;
    TextDruckStart->setEnabled(!einSeitig);
    TextDruckEnde->setEnabled(!einSeitig);
    Frame3->setVisible(G.Visitenkartenmodus != 0 || G.Etikettmodus != 0 || G.Zedazorityp == 3);
}

void frmDrucken::Form_Deactivate() {
    // The canvas keeps its picture while a run is under way.
    if (!DrucklaufAktiv()) SeiteZeichnen();
}

void frmDrucken::Combo1_Click() {
    Druckziel& ziel = Druckziel::Instanz();
    const QString text = Combo1->currentText();
    for (const QString& name : ziel.Namen()) {
        if (name == text) {
            ziel.AktuellenSetzen(name);
            return;
        }
    }
}

void frmDrucken::CommandEinstellen_Click() {
    Druckziel::Instanz().Einrichten(this);
}

void frmDrucken::Check1_Click() {
    G.Etikett.Schnittrahmen = Check1->isChecked() ? -1 : 0;
}

void frmDrucken::Check2_Click() {
    G.Etikett.Schnittmarken = Check2->isChecked() ? -1 : 0;
}

void frmDrucken::TextAbgleichx_Change() {
    G.AbgleichX = Abgleichwert(TextAbgleichx->text());
}

void frmDrucken::TextAbgleichy_Change() {
    G.AbgleichY = Abgleichwert(TextAbgleichy->text());
}

void frmDrucken::TextStart_Change() {
    G.Startetikett = FuehrendeZahl(TextStart->text());
}

void frmDrucken::CommandDrucken_Click() {
    if (DrucklaufAktiv()) return;
    setCursor(Qt::WaitCursor);
    if (G.Zedazorimodus != 0) {
        G.DruckseiteVon = FuehrendeZahl(TextDruckStart->text());
        G.DruckseiteBis = FuehrendeZahl(TextDruckEnde->text());
        if (G.DruckseiteVon < 1) G.DruckseiteVon = 1;
        if (G.DruckseiteVon > G.Seitenzahl) G.DruckseiteVon = G.Seitenzahl;
        if (G.DruckseiteBis > G.Seitenzahl) G.DruckseiteBis = G.Seitenzahl;
        if (G.DruckseiteBis < G.DruckseiteVon) G.DruckseiteBis = G.DruckseiteVon;
        G.Druckskalierung = FuehrendeZahl(TextProzent->text());
        if (G.Druckskalierung < 10 || G.Druckskalierung > 10000) G.Druckskalierung = 100;
    }

    Druckziel& ziel = Druckziel::Instanz();
    if (ziel.AusgabeInDatei()) {
        QString vorschlag = ziel.Ausgabedatei();
        if (vorschlag.isEmpty()) {
            const QString dokument = Dateisystem::Aufloesen(G.AktuelleDatei);
            vorschlag =
                dokument.isEmpty()
                    ? QDir(Dateisystem::Aufloesen(G.Programmordner)).filePath(QStringLiteral("Ausdruck.pdf"))
                    : QFileInfo(dokument).path() + u'/' + QFileInfo(dokument).completeBaseName() +
                          QStringLiteral(".pdf");
        }
        const QString datei = PdfDateiFragen ? PdfDateiFragen(vorschlag) : vorschlag;
        if (datei.isEmpty()) {
            unsetCursor();
            return; // no file chosen: the dialog stays open
        }
        ziel.AusgabedateiSetzen(datei);
    }

    if (G.Visitenkartenmodus == 0 && G.Etikettmodus == 0) {
        double kopien = FuehrendeZahl(Text1->text());
        if (kopien < 1) kopien = 1;
        ziel.KopienSetzen(AlsInteger(kopien));
    }
    Drucken(Auftrag(), ziel);

    Dienste::Ansicht().Aktivieren(true);
    unsetCursor();
    hide();
}

void frmDrucken::CommandAbbruch_Click() {
    Dienste::Ansicht().Aktivieren(true);
    hide();
}

bool frmDrucken::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    else if (e->type() == QEvent::WindowDeactivate)
        Form_Deactivate();
    return QDialog::event(e);
}

// Closing the window acts as "Abbruch".
void frmDrucken::closeEvent(QCloseEvent* e) {
    CommandAbbruch_Click();
    e->accept();
}

void frmDrucken::reject() {
    if (DrucklaufAktiv()) return;
    CommandAbbruch_Click();
}
