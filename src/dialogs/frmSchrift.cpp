#include "dialogs/frmSchrift.h"

#include "dialogs/Farbsteuerung.h"
#include "dialogs/Kastenzahl.h"
#include "dialogs/Schattenseite.h"
#include "dialogs/Schriftdialogregeln.h"
#include "dialogs/Vorschaubild.h"
#include "model/modinit.h"
#include "render/modFonts.h"
#include "render/modSchrift.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The preview picture of every page, twips.
constexpr double VorschauBreite = 4200;
constexpr double VorschauHoehe = 2100;

template <class W> W* Benannt(W* w, const char* name, const QString& zugaenglich = {}) {
    w->setObjectName(QLatin1String(name));
    if (!zugaenglich.isEmpty()) w->setAccessibleName(zugaenglich);
    return w;
}

// A number box takes every key: a comma or a point the user types is kept, and what the box cannot
// hold is refused with a message on OK instead of being dropped while typing.
QLineEdit* Zahlenfeld(const char* name, const QString& zugaenglich) {
    auto* e = Benannt(new QLineEdit, name, zugaenglich);
    e->setMaxLength(12);
    e->setMaximumWidth(70);
    return e;
}

const Zahlbereich Winkelbereich{0, 360, 0};
const Zahlbereich Abstandsbereich{-5, 15, 0};
const QString Dialogtitel = QStringLiteral("Einstellen der Schrift");

// The preview shows the working copy as the page will: the pass overrides of the calendar do not
// apply to it.
struct Vorschauzustand {
    Vorschauzustand() : farbe(G.Farbvorgabe), winkel(G.Winkelvorgabe), modus(G.Vorschaumodus) {
        G.Farbvorgabe = -1;
        G.Winkelvorgabe = -1;
        G.Vorschaumodus = -1;
    }
    ~Vorschauzustand() {
        G.Farbvorgabe = farbe;
        G.Winkelvorgabe = winkel;
        G.Vorschaumodus = modus;
    }
    int32_t farbe;
    double winkel;
    float modus;
};

} // namespace

frmSchrift::frmSchrift(QWidget* parent) : QDialog(parent), m_protokoll(this, this) {
    setObjectName(QStringLiteral("frmSchrift"));
    setWindowTitle(QStringLiteral("Einstellen der Schrift"));
    auto* haupt = new QVBoxLayout(this);
    TabStripSchrift = Benannt(new QTabWidget, "TabStripSchrift", QStringLiteral("Einstellen der Schrift"));
    haupt->addWidget(TabStripSchrift);

    // Page 1: text, look, font.
    auto* seite1 = new QGridLayout;
    Label13 = new QLabel(QStringLiteral("Textanzeige"));
    Label13->setObjectName(QStringLiteral("Label13"));
    Schrifttext = Benannt(new QPlainTextEdit, "Schrifttext", QStringLiteral("Textanzeige"));
    Schrifttext->setMaximumHeight(70);
    // Tab goes on to the next control as in every other field: a tab in a text is not drawn.
    Schrifttext->setTabChangesFocus(true);
    Label13->setBuddy(Schrifttext);
    seite1->addWidget(Label13, 0, 0, 1, 2);
    seite1->addWidget(Schrifttext, 1, 0, 1, 2);
    auto* darstellung = Benannt(new QGroupBox(QStringLiteral("Darstellung")), "FrameDarstellung");
    auto* darstellungLayout = new QVBoxLayout(darstellung);
    Check1 = Benannt(new QCheckBox(QStringLiteral("Sichtbar")), "Check1", QStringLiteral("Sichtbar"));
    Check3 =
        Benannt(new QCheckBox(QStringLiteral("Unterstrichen")), "Check3", QStringLiteral("Unterstrichen"));
    Check3->setToolTip(QStringLiteral("Der Text wird unterstrichen"));
    Check4 = Benannt(new QCheckBox(QStringLiteral("Durchgestrichen")), "Check4",
                     QStringLiteral("Durchgestrichen"));
    Check4->setToolTip(QStringLiteral("Der Text wird durchgestrichen"));
    for (QCheckBox* c : {Check1, Check3, Check4})
        darstellungLayout->addWidget(c);
    darstellungLayout->addStretch();
    seite1->addWidget(darstellung, 2, 0);
    auto* wahl = Benannt(new QGroupBox(QStringLiteral("Schriftart wählen")), "FrameSchriftart");
    auto* wahlLayout = new QGridLayout(wahl);
    Combo1 = Benannt(new QComboBox, "Combo1", QStringLiteral("Schriftart"));
    Combo1->setToolTip(
        QStringLiteral("Liste der wählbaren TrueType Fonts (andere Fonts sind nicht drehbar)"));
    Combo3 = Benannt(new QComboBox, "Combo3", QStringLiteral("Schriftgröße in Punkten"));
    Combo3->setEditable(true);
    // A number box completes nothing ("7" would become "70" of the list) and keeps its list.
    Combo3->setCompleter(nullptr);
    Combo3->setInsertPolicy(QComboBox::NoInsert);
    Combo3->setToolTip(QStringLiteral("Schriftgröße in Punkten"));
    Combo2 = Benannt(new QComboBox, "Combo2", QStringLiteral("Schriftendarstellung"));
    Combo2->setEditable(true);
    Combo2->setToolTip(QStringLiteral("Schriftendarstellung"));
    wahlLayout->addWidget(Combo1, 0, 0, 1, 2);
    wahlLayout->addWidget(Combo3, 1, 0);
    wahlLayout->addWidget(Combo2, 1, 1);
    wahlLayout->setRowStretch(2, 1);
    seite1->addWidget(wahl, 2, 1);
    Frame1[1] = SeiteMitVorschau(1, seite1);

    // Page 2: colours.
    Farben = new Farbsteuerung(Farbsteuerung::Dialog::Text, QStringLiteral("Schriffarbe"),
                               QStringLiteral("Schriftfarbe"), this);
    auto* seite2 = new QHBoxLayout;
    seite2->addWidget(Farben->FrameVerlauf);
    seite2->addWidget(Farben->FrameFarbe);
    Frame1[2] = SeiteMitVorschau(2, seite2);

    // Page 3: shadow.
    Schatten = new Schattenseite(Schattenseite::Dialog::Text);
    auto* seite3 = new QVBoxLayout;
    seite3->setContentsMargins(0, 0, 0, 0);
    seite3->addWidget(Schatten);
    Frame1[3] = SeiteMitVorschau(3, seite3);

    // Page 4: angle, spacing, alignment.
    auto* seite4 = new QGridLayout;
    auto* winkel = Benannt(new QGroupBox(QStringLiteral("Schriftwinkel")), "FrameSchriftwinkel");
    auto* winkelLayout = new QGridLayout(winkel);
    MaskEdBoxAngle = Zahlenfeld("MaskEdBoxAngle", QStringLiteral("Schriftwinkel in Grad"));
    SliderAngle =
        Benannt(new QSlider(Qt::Horizontal), "SliderAngle", QStringLiteral("Schriftwinkel (Regler)"));
    SliderAngle->setRange(0, 360);
    SliderAngle->setTickInterval(45);
    SliderAngle->setTickPosition(QSlider::TicksBelow);
    winkelLayout->addWidget(new QLabel(QStringLiteral("0")), 0, 0);
    winkelLayout->addWidget(SliderAngle, 0, 1);
    winkelLayout->addWidget(new QLabel(QStringLiteral("360")), 0, 2);
    winkelLayout->addWidget(MaskEdBoxAngle, 1, 1, Qt::AlignRight);
    winkelLayout->addWidget(new QLabel(QStringLiteral("Grad")), 1, 2);
    seite4->addWidget(winkel, 0, 0);
    auto* abstand = Benannt(new QGroupBox(QStringLiteral("Zeichenabstand")), "FrameZeichenabstand");
    auto* abstandLayout = new QGridLayout(abstand);
    MaskEdBoxSpace = Zahlenfeld("MaskEdBoxSpace", QStringLiteral("Zeichenabstand in mm"));
    MaskEdBoxSpace->setToolTip(QStringLiteral("Abstand zwischen den einzelnen Zeichen"));
    SliderSpace =
        Benannt(new QSlider(Qt::Horizontal), "SliderSpace", QStringLiteral("Zeichenabstand (Regler)"));
    SliderSpace->setRange(-5, 15);
    SliderSpace->setTickInterval(1);
    SliderSpace->setTickPosition(QSlider::TicksBelow);
    auto* skala = new QHBoxLayout;
    skala->addWidget(new QLabel(QStringLiteral("-5")));
    skala->addStretch(1);
    skala->addWidget(new QLabel(QStringLiteral("0")));
    skala->addStretch(3);
    skala->addWidget(new QLabel(QStringLiteral("15")));
    abstandLayout->addWidget(SliderSpace, 0, 0);
    abstandLayout->addLayout(skala, 1, 0);
    abstandLayout->addWidget(MaskEdBoxSpace, 0, 1);
    abstandLayout->addWidget(new QLabel(QStringLiteral("mm")), 0, 2);
    seite4->addWidget(abstand, 0, 1);
    const QString ausrichtung[] = {QString(),
                                   QStringLiteral("Linksbündig"),
                                   QStringLiteral("zentriert"),
                                   QStringLiteral("rechtbündig"),
                                   QStringLiteral("oben"),
                                   QStringLiteral("zentriert"),
                                   QStringLiteral("unten")};
    for (int gruppe = 0; gruppe < 2; ++gruppe) {
        auto* box = new QGroupBox(gruppe == 0 ? QStringLiteral("horizentale Ausrichtung")
                                              : QStringLiteral("vertikale Ausrichtung"));
        auto* boxLayout = new QVBoxLayout(box);
        for (int i = gruppe * 3 + 1; i <= gruppe * 3 + 3; ++i) {
            OptAus[size_t(i)] = new QRadioButton(ausrichtung[i]);
            OptAus[size_t(i)]->setObjectName(QStringLiteral("OptAus%1").arg(i));
            OptAus[size_t(i)]->setAccessibleName(ausrichtung[i] + (gruppe == 0
                                                                       ? QStringLiteral(" (waagrecht)")
                                                                       : QStringLiteral(" (senkrecht)")));
            boxLayout->addWidget(OptAus[size_t(i)]);
            // OptAus_Click: a set from the program counts as a click; only the selected option acts.
            connect(OptAus[size_t(i)], &QRadioButton::toggled, this, [this, i](bool an) {
                if (an) OptAus_Click(i);
            });
        }
        seite4->addWidget(box, 1, gruppe);
    }
    Frame1[4] = SeiteMitVorschau(4, seite4);

    const char* tabs[][2] = {
        {"Schriftart", "Einstellen der Schriftart"},
        {"Farbe", "Einstellen der Schriftfarbe"},
        {"Schatten", "Einstellen des Schriftschattens"},
        {"Winkel und Abstände", "Einstellen des Schriftwinkels und der Buchstabenabstände"}};
    for (int i = 1; i <= 4; ++i) {
        TabStripSchrift->addTab(Frame1[size_t(i)], QString::fromUtf8(tabs[i - 1][0]));
        TabStripSchrift->setTabToolTip(i - 1, QString::fromUtf8(tabs[i - 1][1]));
    }

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    CommandOk = Benannt(new QPushButton(QStringLiteral("Ok")), "CommandOk", QStringLiteral("Ok"));
    CommandAbbruch =
        Benannt(new QPushButton(QStringLiteral("Abbruch")), "CommandAbbruch", QStringLiteral("Abbruch"));
    CommandOk->setDefault(true);
    knoepfe->addWidget(CommandOk);
    knoepfe->addWidget(CommandAbbruch);
    haupt->addLayout(knoepfe);

    Farben->Binden(&G.Arbeitsschrift.Color1, &G.Arbeitsschrift.Color2, &G.Arbeitsschrift.ColorCircle,
                   [this] { Vorschau(); });
    Schatten->Binden({&G.Arbeitsschrift.ShadowAngle, &G.Arbeitsschrift.ShadowDeep,
                      &G.Arbeitsschrift.ShadowType, &G.Arbeitsschrift.ShadowColor1,
                      &G.Arbeitsschrift.ShadowColor2},
                     [this] { Vorschau(); });

    // The handlers. Change events follow every change of the text, also a set from the program, as
    // they did; loading the controls blocks them and normalises the record itself.
    connect(Check1, &QCheckBox::toggled, this, [](bool an) { G.Arbeitsschrift.Sichtbar = an ? -1 : 0; });
    connect(Check3, &QCheckBox::toggled, this, [this](bool an) {
        G.Arbeitsschrift.Underline = an ? -1 : 0;
        Vorschau();
    });
    connect(Check4, &QCheckBox::toggled, this, [this](bool an) {
        G.Arbeitsschrift.Strike = an ? -1 : 0;
        Vorschau();
    });
    // Combo1_Click: the list entry changes (by the user or the program).
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    // Combo2_Click and Combo2_Change: the box's text, picked or typed.
    connect(Combo2, &QComboBox::currentTextChanged, this, [this] { Combo2_Change(); });
    // Combo3_Click and Combo3_Change: the box's text, picked or typed.
    connect(Combo3, &QComboBox::currentTextChanged, this, [this] { Combo3_Change(); });
    connect(MaskEdBoxAngle, &QLineEdit::textChanged, this, [this] { MaskEdBoxAngle_Change(); });
    // SliderAngle_MouseMove: valueChanged, so that the keyboard turns the text as the mouse does.
    connect(SliderAngle, &QSlider::valueChanged, this, [this] { SliderAngle_Change(); });
    connect(MaskEdBoxSpace, &QLineEdit::textChanged, this, [this] { MaskEdBoxSpace_Change(); });
    // SliderSpace_Click: valueChanged, so that the keyboard counts too.
    connect(SliderSpace, &QSlider::valueChanged, this, [this] { SliderSpace_Change(); });
    // TabStripSchrift_Click: the page of the selected tab gets the preview.
    connect(TabStripSchrift, &QTabWidget::currentChanged, this, [this] { Vorschau(); });
    // CommandOk_Click, CommandAbbruch_Click: clicked is the user's press.
    connect(CommandOk, &QPushButton::clicked, this, [this] { m_protokoll.Ok(); });
    connect(CommandAbbruch, &QPushButton::clicked, this, [this] { m_protokoll.Abbrechen(); });

    Form_Load();
}

QWidget* frmSchrift::SeiteMitVorschau(int i, QLayout* inhalt) {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("Frame1_%1").arg(i));
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(inhalt);
    PicMusterSchrift[size_t(i)] = new Vorschaubild(VorschauBreite, VorschauHoehe);
    PicMusterSchrift[size_t(i)]->setObjectName(QStringLiteral("PicMusterSchrift_%1").arg(i));
    PicMusterSchrift[size_t(i)]->setToolTip(QStringLiteral("Anzeige der Schriftprobe"));
    layout->addWidget(PicMusterSchrift[size_t(i)], 0, Qt::AlignHCenter);
    return seite;
}

void frmSchrift::Form_Load() {
    // The lists are filled once per run: fonts installed later appear at the next start.
    QSignalBlocker a(Combo1), b(Combo2), c(Combo3);
    Combo1->addItems(SchriftenFuerAuswahl());
    Combo2->addItems(Schriftstile());
    Combo3->addItems(Schriftgroessen());
}

void frmSchrift::Oeffnen(int tab) {
    if (tab >= 0 && tab < TabStripSchrift->count()) TabStripSchrift->setCurrentIndex(tab);
    m_protokoll.Oeffnen();
}

Vorschaubild* frmSchrift::AktuellesVorschaubild() const {
    return PicMusterSchrift[size_t(TabStripSchrift->currentIndex() + 1)];
}

void frmSchrift::Vorschau() {
    Vorschaubild* bild = AktuellesVorschaubild();
    {
        Vorschauzustand zustand;
        SchriftZeichnen(bild->Flaeche(), G.Arbeitsschrift, G.Arbeitsrahmen);
    }
    bild->update();
}

void frmSchrift::Laden() {
    // The text of a template frame belongs to the template or the data panel, not to this dialog.
    const bool vorlage = G.AktRahmen <= G.Vorlagenrahmen;
    Schrifttext->setVisible(!vorlage);
    Label13->setVisible(!vorlage);

    G.Arbeitsrahmen.X = 0;
    G.Arbeitsrahmen.Y = 0;
    G.Arbeitsrahmen.Breite = PicMusterSchrift[1]->Flaeche().Width() / G.Einheitenfaktor;
    G.Arbeitsrahmen.Hoehe = PicMusterSchrift[1]->Flaeche().Height() / G.Einheitenfaktor;

    const int s = Slot(G.Schriftliste, G.AktSchrift);
    const ClassSchrift element = s >= 0 ? G.Schriftliste[size_t(s)] : ClassSchrift{};
    G.Arbeitsschrift = SchriftdialogNormalisieren(element);
    const ClassSchrift& a = G.Arbeitsschrift;

    const QList<QWidget*> steuerelemente = {
        Check1,         Check3,      Check4,    Combo1,    Combo2,    Combo3,    MaskEdBoxAngle, SliderAngle,
        MaskEdBoxSpace, SliderSpace, OptAus[1], OptAus[2], OptAus[3], OptAus[4], OptAus[5],      OptAus[6]};
    std::vector<std::unique_ptr<QSignalBlocker>> sperren;
    for (QWidget* w : steuerelemente)
        sperren.push_back(std::make_unique<QSignalBlocker>(w));

    MaskEdBoxAngle->setText(QString::number(a.Angle));
    SliderAngle->setValue(a.Angle);
    OptAus[size_t(1 + a.AusrichtungH)]->setChecked(true);
    OptAus[size_t(4 + a.AusrichtungV)]->setChecked(true);
    Combo2->setCurrentIndex(Stilindex(a.Bold, a.Italic));
    // A font that is not installed stays the element's font: it is listed for this opening.
    if (!m_zusatzschrift.isEmpty()) {
        Combo1->removeItem(Combo1->findText(m_zusatzschrift, Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_zusatzschrift.clear();
    }
    int schrift = Combo1->findText(a.fontname, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (schrift < 0 && !a.fontname.isEmpty()) {
        m_zusatzschrift = a.fontname;
        Combo1->addItem(a.fontname);
        schrift = Combo1->count() - 1;
    }
    Combo1->setCurrentIndex(schrift);
    const Groessenwahl groesse = GroesseFuer(element.FontSize);
    if (groesse.Listenindex >= 0)
        Combo3->setCurrentIndex(groesse.Listenindex);
    else
        Combo3->setEditText(groesse.Text);
    Check1->setChecked(a.Sichtbar != 0);
    Check4->setChecked(a.Strike != 0);
    Check3->setChecked(a.Underline != 0);
    MaskEdBoxSpace->setText(QString::number(a.CharSpace));
    SliderSpace->setValue(a.CharSpace);
    sperren.clear();
    Farben->Laden();
    Schatten->Laden();

    Schrifttext->setPlainText(
        s >= 0 ? QString(element.Textstring).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
               : QString());
    Vorschau();
}

void frmSchrift::Speichern() {
    const int s = Slot(G.Schriftliste, G.AktSchrift);
    if (s < 0) return;
    ClassSchrift& e = G.Schriftliste[size_t(s)];
    const ClassSchrift& a = G.Arbeitsschrift;
    e.Angle = a.Angle;
    e.AusrichtungH = a.AusrichtungH;
    e.AusrichtungV = a.AusrichtungV;
    DrehregelAnwenden(e);
    e.Bold = a.Bold;
    e.CharSpace = a.CharSpace;
    e.Color1 = a.Color1;
    e.Color2 = a.Color2;
    e.ColorCircle = a.ColorCircle;
    e.fontname = a.fontname;
    e.FontSize = a.FontSize;
    e.Height = a.Height;
    e.Italic = a.Italic;
    e.ShadowAngle = a.ShadowAngle;
    e.ShadowColor1 = a.ShadowColor1;
    e.ShadowColor2 = a.ShadowColor2;
    e.ShadowDeep = a.ShadowDeep;
    e.ShadowType = a.ShadowType;
    e.ShadowWay = a.ShadowWay;
    e.Strike = a.Strike;
    e.Underline = a.Underline;
    // The box holds the element's own text for a template frame, so its text is kept.
    e.Textstring = Schrifttext->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    e.Sichtbar = a.Sichtbar;
    G.Zeichensperre = 255;
    // Every frame that shows the element shows it or hides it together.
    for (size_t i = 1; i < G.Rahmenliste.size() && double(i) <= G.AnzahlRahmen; ++i) {
        ClassRahmen& r = G.Rahmenliste[i];
        auto nummer = r.Objektnummer.AlsZahl();
        if (r.Objekttyp == QLatin1String("Schrift") && nummer.ok() && nummer.Wert == G.AktSchrift)
            r.Sichtbar = a.Sichtbar;
    }
}

void frmSchrift::Combo1_Click() {
    G.Arbeitsschrift.fontname = Combo1->currentText();
    Vorschau();
}

void frmSchrift::Combo2_Change() {
    const auto [bold, italic] = StilAusText(Combo2->currentText());
    G.Arbeitsschrift.Bold = bold;
    G.Arbeitsschrift.Italic = italic;
    Vorschau();
}

bool frmSchrift::Pruefen() {
    // Each box as typed: what it cannot hold keeps the dialog open with the text left as it is.
    if (!KastenAnnehmen(Combo3->lineEdit(), QStringLiteral("Schriftgröße in Punkten"),
                        Schriftgroessenbereich(), Dialogtitel))
        return false;
    if (!KastenAnnehmen(MaskEdBoxAngle, QStringLiteral("Schriftwinkel in Grad"), Winkelbereich, Dialogtitel))
        return false;
    if (!KastenAnnehmen(MaskEdBoxSpace, QStringLiteral("Zeichenabstand in mm"), Abstandsbereich, Dialogtitel))
        return false;
    return Schatten->Pruefen(Dialogtitel);
}

void frmSchrift::Combo3_Change() {
    // Only a size the box can hold is taken while typing; "1" on the way to "12" changes nothing.
    if (auto punkte = KastenwertBeimTippen(Combo3->currentText(), Schriftgroessenbereich())) {
        G.Arbeitsschrift.FontSize = Wert(*punkte);
        Vorschau();
    }
}

void frmSchrift::MaskEdBoxAngle_Change() {
    const auto winkel = KastenwertBeimTippen(MaskEdBoxAngle->text(), Winkelbereich);
    if (!winkel) return;
    G.Arbeitsschrift.Angle = int16_t(*winkel);
    // The slider follows without writing its number back: "0," on the way to "0,5" stays as typed.
    const QSignalBlocker sperre(SliderAngle);
    SliderAngle->setValue(int(*winkel));
    Vorschau();
}

void frmSchrift::SliderAngle_Change() {
    if (G.Arbeitsschrift.Angle == SliderAngle->value()) return;
    G.Arbeitsschrift.Angle = int16_t(SliderAngle->value());
    MaskEdBoxAngle->setText(QString::number(SliderAngle->value()));
}

void frmSchrift::MaskEdBoxSpace_Change() {
    const auto abstand = KastenwertBeimTippen(MaskEdBoxSpace->text(), Abstandsbereich);
    if (!abstand) return;
    G.Arbeitsschrift.CharSpace = int16_t(*abstand);
    const QSignalBlocker sperre(SliderSpace);
    SliderSpace->setValue(int(*abstand));
    Vorschau();
}

void frmSchrift::SliderSpace_Change() {
    G.Arbeitsschrift.CharSpace = int16_t(SliderSpace->value());
    const QString text = QString::number(SliderSpace->value());
    if (MaskEdBoxSpace->text() != text)
        MaskEdBoxSpace->setText(text);
    else
        Vorschau();
}

void frmSchrift::OptAus_Click(int i) {
    if (i <= 3)
        G.Arbeitsschrift.AusrichtungH = int16_t(i - 1);
    else
        G.Arbeitsschrift.AusrichtungV = int16_t(i - 4);
}
