#include "dialogs/frmlinie.h"

#include "dialogs/Farbsteuerung.h"
#include "dialogs/Liniendialogregeln.h"
#include "dialogs/Schattenseite.h"
#include "dialogs/Vorschaubild.h"
#include "model/modinit.h"
#include "render/ModLinie.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr double VorschauBreite = 4200;
constexpr double VorschauHoehe = 2100;
constexpr double Formgroesse = 375; // twips, each shape picture

// The preview shows the working copy as the page at 100 % will, without the calendar's overrides.
struct Vorschauzustand {
    Vorschauzustand() : farbe(G.Farbvorgabe), modus(G.Vorschaumodus), zoom(G.Zoomfaktor) {
        G.Farbvorgabe = -1;
        G.Vorschaumodus = -1;
        G.Zoomfaktor = 1;
    }
    ~Vorschauzustand() {
        G.Farbvorgabe = farbe;
        G.Vorschaumodus = modus;
        G.Zoomfaktor = zoom;
    }
    int32_t farbe;
    float modus;
    double zoom;
};

} // namespace

frmlinie::frmlinie(QWidget* parent) : QDialog(parent), m_protokoll(this, this) {
    setObjectName(QStringLiteral("frmlinie"));
    setWindowTitle(QStringLiteral("Einstellen der Linie"));
    auto* haupt = new QVBoxLayout(this);
    TabStripLinie = new QTabWidget;
    TabStripLinie->setObjectName(QStringLiteral("TabStripLinie"));
    TabStripLinie->setAccessibleName(QStringLiteral("Einstellen der Linie"));
    haupt->addWidget(TabStripLinie);

    // Page 1: stroke, fill, gradient and colours.
    Farben = new Farbsteuerung(Farbsteuerung::Dialog::Linie, QStringLiteral("Objektfarbe"),
                               QStringLiteral("Objektfarbe"), this);
    auto* seite1 = new QGridLayout;
    auto* staerke = new QGroupBox(QStringLiteral("Linienstärke"));
    staerke->setObjectName(QStringLiteral("FrameLinienstaerke"));
    auto* staerkeLayout = new QHBoxLayout(staerke);
    SliderHeight = new QSlider(Qt::Horizontal);
    SliderHeight->setObjectName(QStringLiteral("SliderHeight"));
    SliderHeight->setAccessibleName(QStringLiteral("Linienstärke (Regler)"));
    SliderHeight->setRange(2, 50);
    SliderHeight->setTickInterval(5);
    SliderHeight->setTickPosition(QSlider::TicksBelow);
    staerkeLayout->addWidget(SliderHeight);
    seite1->addWidget(staerke, 0, 0);
    CheckFuellen = new QCheckBox(QStringLiteral(" Flächen gefüllt"));
    CheckFuellen->setObjectName(QStringLiteral("CheckFuellen"));
    CheckFuellen->setAccessibleName(QStringLiteral("Flächen gefüllt"));
    Farben->VerlaufLayout->insertWidget(0, CheckFuellen);
    seite1->addWidget(Farben->FrameVerlauf, 1, 0);
    seite1->addWidget(Farben->FrameFarbe, 0, 1, 2, 1);
    Frame1[1] = SeiteMitVorschau(1, seite1);

    // Page 2: the shadow.
    Schatten = new Schattenseite(Schattenseite::Dialog::Linie);
    auto* seite2 = new QVBoxLayout;
    seite2->setContentsMargins(0, 0, 0, 0);
    seite2->addWidget(Schatten);
    Frame1[2] = SeiteMitVorschau(2, seite2);

    // Page 3: the shape kinds, 15 in the upper row.
    auto* seite3 = new QVBoxLayout;
    auto* formen = new QGroupBox(QStringLiteral("Objektform wählen"));
    formen->setObjectName(QStringLiteral("FrameObjektform"));
    auto* formLayout = new QGridLayout(formen);
    for (int i = 1; i <= 18; ++i) {
        auto* bild = new Vorschaubild(Formgroesse, Formgroesse);
        bild->setObjectName(QStringLiteral("Linienform_%1").arg(i));
        bild->setToolTip(Formname(i));
        bild->setAccessibleName(Formname(i));
        bild->setFocusPolicy(Qt::StrongFocus);
        bild->setCursor(Qt::PointingHandCursor);
        bild->Klick = [this, i] { Linienform_Click(i); };
        Linienform[size_t(i)] = bild;
        formLayout->addWidget(bild, (i - 1) / 15, (i - 1) % 15);
    }
    seite3->addWidget(formen);
    seite3->addStretch();
    Frame1[3] = SeiteMitVorschau(3, seite3);

    const char* tabs[][2] = {{"Farbe", "Einstellen der Objektfarbe"},
                             {"Schatten", "Einstellen des Objektschattens"},
                             {"Formentyp", "Aussehen des Linienobjekts"}};
    for (int i = 1; i <= 3; ++i) {
        TabStripLinie->addTab(Frame1[size_t(i)], QString::fromUtf8(tabs[i - 1][0]));
        TabStripLinie->setTabToolTip(i - 1, QString::fromUtf8(tabs[i - 1][1]));
    }

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    Command3 = new QPushButton(QStringLiteral("Ok"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setAccessibleName(QStringLiteral("Ok"));
    Command3->setDefault(true);
    Command1 = new QPushButton(QStringLiteral("Abbruch"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("Abbruch"));
    knoepfe->addWidget(Command3);
    knoepfe->addWidget(Command1);
    haupt->addLayout(knoepfe);

    Farben->Binden(&G.Arbeitslinie.Color1, &G.Arbeitslinie.Color2, &G.Arbeitslinie.ColorCircle,
                   [this] { Vorschau(); });
    Schatten->Binden({&G.Arbeitslinie.ShadowAngle, &G.Arbeitslinie.ShadowDeep, &G.Arbeitslinie.ShadowType,
                      &G.Arbeitslinie.ShadowColor1, &G.Arbeitslinie.ShadowColor2},
                     [this] { Vorschau(); });

    // SliderHeight_Change: valueChanged, so that the keyboard counts as the mouse does.
    connect(SliderHeight, &QSlider::valueChanged, this, [this](int wert) {
        G.Arbeitslinie.Staerke = int16_t(wert);
        Vorschau();
    });
    // CheckFüllen_Click: toggled also follows a set from the program, as Click did.
    connect(CheckFuellen, &QCheckBox::toggled, this, [this](bool an) {
        G.Arbeitslinie.Fuellung = an ? -1 : 0;
        Vorschau();
    });
    // TabStripLinie_Click: the page of the selected tab gets the preview.
    connect(TabStripLinie, &QTabWidget::currentChanged, this, [this] { Vorschau(); });
    // Command3_Click, Command1_Click: clicked is the user's press.
    connect(Command3, &QPushButton::clicked, this, [this] { m_protokoll.Ok(); });
    connect(Command1, &QPushButton::clicked, this, [this] { m_protokoll.Abbrechen(); });
}

QWidget* frmlinie::SeiteMitVorschau(int i, QLayout* inhalt) {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("Frame1_%1").arg(i));
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(inhalt);
    PicMusterLinie[size_t(i)] = new Vorschaubild(VorschauBreite, VorschauHoehe);
    PicMusterLinie[size_t(i)]->setObjectName(QStringLiteral("PicMusterLinie_%1").arg(i));
    layout->addWidget(PicMusterLinie[size_t(i)], 0, Qt::AlignHCenter);
    return seite;
}

void frmlinie::Oeffnen(int tab) {
    if (tab >= 0 && tab < TabStripLinie->count()) TabStripLinie->setCurrentIndex(tab);
    m_protokoll.Oeffnen();
}

Vorschaubild* frmlinie::AktuellesVorschaubild() const {
    return PicMusterLinie[size_t(TabStripLinie->currentIndex() + 1)];
}

void frmlinie::Vorschau() {
    Vorschaubild* bild = AktuellesVorschaubild();
    {
        Vorschauzustand zustand;
        LinieZeichnen(bild->Flaeche(), G.Arbeitslinie, G.Arbeitsrahmen);
    }
    bild->update();
}

void frmlinie::SymboleZeichnen() {
    // The highlight is the picture's background: each picture is cleared in it, then the icons drawn.
    const int gewaehlt = Formbild(G.Arbeitslinie.Form);
    std::vector<Zeichenflaeche*> flaechen(19, nullptr);
    for (int i = 1; i <= 18; ++i) {
        Rasterflaeche& f = Linienform[size_t(i)]->Flaeche();
        f.BackColor(i == gewaehlt ? int32_t(G.FarbeMarkiert) : 0xFFFFFF);
        f.Cls();
        f.ForeColor(0);
        f.DrawWidth(1);
        flaechen[size_t(i)] = &f;
        Linienform[size_t(i)]->setProperty("BackColor", f.BackColor());
        Linienform[size_t(i)]->GewaehltSetzen(i == gewaehlt);
    }
    LinienformSymboleZeichnen(flaechen);
    for (int i = 1; i <= 18; ++i)
        Linienform[size_t(i)]->update();
}

void frmlinie::Laden() {
    const int l = Slot(G.Linienliste, G.AktLinie);
    G.Arbeitslinie = LiniendialogNormalisieren(l >= 0 ? G.Linienliste[size_t(l)] : ClassLinie{});
    const ClassLinie& a = G.Arbeitslinie;
    {
        QSignalBlocker s(SliderHeight), c(CheckFuellen);
        // A width outside the slider's 2 ... 50 stays the element's until the user moves it.
        SliderHeight->setValue(a.Staerke);
        CheckFuellen->setChecked(a.Fuellung != 0);
    }
    Schatten->Laden();
    Farben->Laden();
    // A margin of 200 twips on every side of the preview picture.
    const Rasterflaeche& muster = PicMusterLinie[1]->Flaeche();
    G.Arbeitsrahmen.X = 200 / G.Einheitenfaktor;
    G.Arbeitsrahmen.Y = 200 / G.Einheitenfaktor;
    G.Arbeitsrahmen.Breite = (muster.Width() - 400) / G.Einheitenfaktor;
    G.Arbeitsrahmen.Hoehe = (muster.Height() - 400) / G.Einheitenfaktor;
    SymboleZeichnen();
    Vorschau();
}

bool frmlinie::Pruefen() {
    return Schatten->Pruefen(windowTitle());
}

void frmlinie::Speichern() {
    const int l = Slot(G.Linienliste, G.AktLinie);
    if (l >= 0) G.Linienliste[size_t(l)] = G.Arbeitslinie;
}

void frmlinie::Linienform_Click(int i) {
    G.Arbeitslinie.Form = int16_t(i);
    SymboleZeichnen();
    Vorschau();
}
