/*
 * Options dialog for the holidays to compute, the four calendar colours and the month and weekday
 * names, all held in the global G. Oeffnen disables the main window, and Form_Load fills the
 * controls from G. Names are written back to G as they are typed. Check boxes and colours wait in
 * the dialog until CommandOk_Click copies them. Ok, Escape and the window's close all end in
 * CommandOk_Click, whose m_geschlossen flag lets it run only once. The dialog deletes itself on
 * close, and the colour boxes are labels whose clicks the event filter turns into Farbe_Click.
 */
#include "dialogs/frmFeiertage.h"

#include "dialogs/Farbfeld.h"
#include "model/Dienste.h"
#include "model/Farbwahl.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "render/ModDTP.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Display order of the 25 holidays. Name i labels Check1[i] and maps to G.Feiertagsschalter[i +
// 1].
const char16_t* const feiertagsnamen[25] = {
    u"Neujahr",        u"Hl. drei Könige", u"Rosenmontag",         u"Fastnacht",
    u"Aschermittwoch", u"Karfreitag",      u"Karsamstag",          u"Ostersonntag",
    u"Ostermontag",    u"Maifeiertag",     u"Christi Himmelfahrt", u"Pfingstsonntag",
    u"Pfingstmontag",  u"Fronleichnam",    u"Maria Himmelfahrt",   u"Tag der Dt. Einheit",
    u"Allerheiligen",  u"Buß- und Bettag", u"Totensonntag",        u"Nikolaus",
    u"Advent",         u"Hl. Abend",       u"1. Weihnacht.",       u"2. Weihnacht",
    u"Silvester",
};

} // namespace

QString frmFeiertage::Feiertagsname(int i) {
    // Any index outside 0 to 24 gives an empty QString instead of reading past the table.
    return i >= 0 && i < 25 ? QString::fromUtf16(feiertagsnamen[i]) : QString();
}

frmFeiertage::frmFeiertage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFeiertage"));
    setWindowTitle(QStringLiteral("Optionen"));
    setWindowModality(Qt::ApplicationModal);
    // The object is destroyed after close(), so each opening needs a new instance.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    haupt->addLayout(oben);

    auto* feiertage = new QGroupBox(QStringLiteral("Berechnung folgender Feiertage"), this);
    auto* raster = new QGridLayout(feiertage);
    for (int i = 0; i < 25; ++i) {
        auto* c = new QCheckBox(Feiertagsname(i), feiertage);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        c->setAccessibleName(c->text());
        Check1[size_t(i)] = c;
        // Two columns of 13 rows: i = 14 goes to row 14 % 13 = 1, column 14 / 13 = 1.
        raster->addWidget(c, i % 13, i / 13);
    }
    oben->addWidget(feiertage);

    auto* rechts = new QVBoxLayout;
    oben->addLayout(rechts);
    auto* farben = new QGroupBox(QStringLiteral("Farbeinstellungen"), this);
    auto* farbRaster = new QGridLayout(farben);
    const char* namen[4] = {"PictureSamstag", "PictureSonntag", "Picturetermin", "PictureFeiertag"};
    const char* texte[4] = {"Samstag", "Sonntag", "Termin", "Feiertag"};
    // Pointers to the members let the loop fill each field. The order Samstag, Sonntag, Termin,
    // Feiertag matches Farben and Farbfelder.
    QLabel** felder[4] = {&PictureSamstag, &PictureSonntag, &Picturetermin, &PictureFeiertag};
    for (int i = 0; i < 4; ++i) {
        auto* f = new QLabel(farben);
        f->setObjectName(QString::fromLatin1(namen[i]));
        f->setFrameShape(QFrame::Box);
        f->setAutoFillBackground(true);
        f->setMinimumSize(48, 20);
        f->setFocusPolicy(Qt::StrongFocus);
        f->setCursor(Qt::PointingHandCursor);
        f->setAccessibleName(QString::fromLatin1(texte[i]));
        f->setToolTip(QStringLiteral("Farbe für %1 wählen").arg(QString::fromLatin1(texte[i])));
        // Clicks and keys on the colour box reach eventFilter, which turns a choice into
        // Farbe_Click.
        f->installEventFilter(this);
        *felder[i] = f;
        farbRaster->addWidget(new QLabel(QString::fromLatin1(texte[i]), farben), i, 0);
        farbRaster->addWidget(f, i, 1);
    }
    rechts->addWidget(farben);

    auto* namenRahmen = new QGroupBox(QStringLiteral("Monats- und Wochentagsbezeichnungen"), this);
    auto* namenRaster = new QGridLayout(namenRahmen);
    ComboMonat = new QComboBox(namenRahmen);
    ComboMonat->setObjectName(QStringLiteral("ComboMonat"));
    ComboMonat->setAccessibleName(QStringLiteral("Monat"));
    TextMonat = new QLineEdit(namenRahmen);
    TextMonat->setObjectName(QStringLiteral("TextMonat"));
    TextMonat->setAccessibleName(QStringLiteral("Monatsname"));
    ComboWochentag = new QComboBox(namenRahmen);
    ComboWochentag->setObjectName(QStringLiteral("ComboWochentag"));
    ComboWochentag->setAccessibleName(QStringLiteral("Wochentag"));
    TextWochentag = new QLineEdit(namenRahmen);
    TextWochentag->setObjectName(QStringLiteral("TextWochentag"));
    TextWochentag->setAccessibleName(QStringLiteral("Wochentagsname"));
    namenRaster->addWidget(ComboMonat, 0, 0);
    namenRaster->addWidget(TextMonat, 0, 1);
    namenRaster->addWidget(ComboWochentag, 1, 0);
    namenRaster->addWidget(TextWochentag, 1, 1);
    rechts->addWidget(namenRahmen);
    rechts->addStretch();

    CommandOk = new QPushButton(QStringLiteral("Ok"), this);
    CommandOk->setObjectName(QStringLiteral("CommandOk"));
    CommandOk->setAccessibleName(QStringLiteral("Ok"));
    CommandOk->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(CommandOk);
    haupt->addLayout(knoepfe);

    // CommandOk_Click: "clicked" is the user's press.
    connect(CommandOk, &QPushButton::clicked, this, [this] { CommandOk_Click(); });
    // ComboMonat_Click, ComboWochentag_Click: the legacy click also ran when Form_Load set the index.
    connect(ComboMonat, &QComboBox::currentIndexChanged, this, [this](int) { ComboMonat_Click(); });
    connect(ComboWochentag, &QComboBox::currentIndexChanged, this, [this](int) { ComboWochentag_Click(); });
    // TextMonat_Change, TextWochentag_Change: "textChanged" also fires on the set from the list,
    // which writes the same name back.
    connect(TextMonat, &QLineEdit::textChanged, this, [this] { TextMonat_Change(); });
    connect(TextWochentag, &QLineEdit::textChanged, this, [this] { TextWochentag_Change(); });
}

void frmFeiertage::Oeffnen() {
    Dienste::Ansicht().Aktivieren(false);
    Form_Load();
    show();
    raise();
    activateWindow();
}

void frmFeiertage::Form_Load() {
    for (int i = 0; i < 25; ++i) {
        // Feiertagsschalter is read from slot 1, so check box 0 uses slot 1. A box stays unchecked
        // when its slot is missing or holds anything but 1.
        const size_t k = size_t(i + 1);
        Check1[size_t(i)]->setChecked(k < G.Feiertagsschalter.size() && G.Feiertagsschalter[k] == 1);
    }
    // A working copy of the colours. G keeps the old ones until CommandOk_Click.
    Farben = {G.FarbeSamstag, G.FarbeSonntag, G.FarbeTermin, G.FarbeFeiertag};
    const auto felder = Farbfelder();
    for (int i = 0; i < 4; ++i)
        FarbfeldFaerben(felder[size_t(i)], Farben[size_t(i)]);
    // Clearing the list signals index −1, which gives m = 0, so the guard in ComboMonat_Click
    // skips it.
    ComboMonat->clear();
    ComboMonat->addItems({QStringLiteral("Januar"), QStringLiteral("Februar"), QString::fromUtf8("März"),
                          QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
                          QStringLiteral("Juli"), QStringLiteral("August"), QStringLiteral("September"),
                          QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")});
    ComboWochentag->clear();
    ComboWochentag->addItems({QStringLiteral("Sonntag"), QStringLiteral("Montag"), QStringLiteral("Dienstag"),
                              QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"),
                              QStringLiteral("Freitag"), QStringLiteral("Samstag")});
    // Filling the emptied list already makes index 0 current, so this set may signal nothing. The
    // explicit calls below load the names in every case.
    ComboMonat->setCurrentIndex(0);
    ComboWochentag->setCurrentIndex(0);
    ComboMonat_Click();
    ComboWochentag_Click();
}

std::array<QLabel*, 4> frmFeiertage::Farbfelder() const {
    return {PictureSamstag, PictureSonntag, Picturetermin, PictureFeiertag};
}

void frmFeiertage::ComboMonat_Click() {
    // Monatsnamen is read from slot 1: list entry 0 (Januar) maps to slot 1, and an array too
    // short for the slot leaves the text unchanged.
    const int m = ComboMonat->currentIndex() + 1;
    if (m >= 1 && size_t(m) < G.Monatsnamen.size()) TextMonat->setText(G.Monatsnamen[size_t(m)]);
}

void frmFeiertage::ComboWochentag_Click() {
    const int t = ComboWochentag->currentIndex() + 1;
    if (t >= 1 && size_t(t) < G.Wochentagsnamen.size()) TextWochentag->setText(G.Wochentagsnamen[size_t(t)]);
}

// Writes straight into G on each keystroke and on each set from the list. Leaving the dialog never
// restores the old name.
void frmFeiertage::TextMonat_Change() {
    const int m = ComboMonat->currentIndex() + 1;
    if (m >= 1 && size_t(m) < G.Monatsnamen.size()) G.Monatsnamen[size_t(m)] = TextMonat->text();
}

void frmFeiertage::TextWochentag_Change() {
    const int t = ComboWochentag->currentIndex() + 1;
    if (t >= 1 && size_t(t) < G.Wochentagsnamen.size()) G.Wochentagsnamen[size_t(t)] = TextWochentag->text();
}

void frmFeiertage::Farbe_Click(int feld) {
    if (feld < 0 || feld > 3) return;
    // The picker starts from the box's current working colour.
    const auto farbe = Dienste::Farbdialog().Waehlen(Farben[size_t(feld)], QString::fromUtf8("Farbe wählen"));
    if (!farbe) return; // cancelled: the box keeps its colour
    Farben[size_t(feld)] = *farbe;
    FarbfeldFaerben(Farbfelder()[size_t(feld)], *farbe);
}

void frmFeiertage::CommandOk_Click() {
    // close() at the end sends closeEvent, which calls this handler again. The flag turns that
    // second call into a no-op.
    if (m_geschlossen) return;
    m_geschlossen = true;
    for (int i = 0; i < 25; ++i) {
        const size_t k = size_t(i + 1);
        // A check box in the third state counts as off.
        if (k < G.Feiertagsschalter.size())
            G.Feiertagsschalter[k] = Check1[size_t(i)]->checkState() == Qt::Checked ? 1 : 0;
    }
    Dienste::Ansicht().Aktivieren(true);
    G.FarbeSamstag = Farben[0];
    G.FarbeSonntag = Farben[1];
    G.FarbeTermin = Farben[2];
    G.FarbeFeiertag = Farben[3];
    // Slot 8 gets a copy of slot 1, the name behind the first list entry, Sonntag, whenever the
    // array reaches slot 8.
    if (G.Wochentagsnamen.size() > 8) G.Wochentagsnamen[8] = G.Wochentagsnamen[1];
    close();
}

void frmFeiertage::reject() {
    // Escape saves like Ok; it does not discard the changes.
    CommandOk_Click();
}

void frmFeiertage::closeEvent(QCloseEvent* e) {
    // The window's close button acts as "Ok".
    CommandOk_Click();
    e->accept();
}

bool frmFeiertage::event(QEvent* e) {
    // Form_Deactivate: the page shows the options when the user looks at it again.
    if (e->type() == QEvent::WindowDeactivate && G.Zeichensperre == 0 && !G.Drucklauf) SeiteZeichnen();
    return QDialog::event(e);
}

bool frmFeiertage::eventFilter(QObject* o, QEvent* e) {
    const bool klick = FarbfeldGewaehlt(e);
    if (klick) {
        const auto felder = Farbfelder();
        // Only events that FarbfeldGewaehlt accepts on one of the four colour boxes are taken.
        // Everything else goes to QDialog.
        for (int i = 0; i < 4; ++i)
            if (o == felder[size_t(i)]) {
                Farbe_Click(i);
                // Returning true keeps the label from also handling the event.
                return true;
            }
    }
    return QDialog::eventFilter(o, e);
}
