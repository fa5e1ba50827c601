/*
 * Shows seven font rows and seven line rows, each with a preview drawn from the shared lists
 * G.Schriftliste and G.Linienliste and an "ändern" button. Oeffnen deactivates the view and runs
 * Form_Activate, which redraws the previews and enables only the rows that can be edited. A button
 * hides this dialog, makes the element's frame current and visible, and opens the font or line
 * property dialog. "Ende", Escape and the close button all hide the dialog and reactivate the
 * view.
 */
#include "dialogs/frmZedazoridesign.h"

#include "calendar/Kalenderbedienung.h"
#include "dialogs/Dialogoeffner.h"
#include "model/Dienste.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"
#include "render/ModLinie.h"
#include "render/modSchrift.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Row k (0 to 6) of the Schrift tab stands for font number k+1, which Command1_Click passes on and
// VorschauenZeichnen draws from Schriftliste[k+1].
const char16_t* const schriftzeilen[7] = {
    u"Titel des Zedazoris (Überschrift)",
    u"Monatsname (Januar, Februar...)",
    u"Tagesziffer (1..31)",
    u"Wochentag (Mo...So)",
    u"Termintext (Geburtstag...)",
    u"Wochennummer (1...52)",
    u"Fußzeile (Text unter dem Zedazori)",
};

// Entry k-1 belongs to line number k, because Rahmenzeile and the Rahmen tab count from 1.
const char16_t* const rahmenzeilen[7] = {
    u"Hintergrund des Zedazoris", u"Titelrahmen (Überschrift)",    u"Monatsrahmen (Januar...)",
    u"Tagesrahmen (1...31)",      u"Terminrahmen (Geburtstag...)", u"Wochentrennungslinie (1...52)",
    u"Monatsgruppenrahmen",
};

// The preview box: 2055 x 495 twips in the original form.
const QSize Vorschaugroesse(137, 33);

} // namespace

// Any index outside 0 to 6 gives an empty string.
QString frmZedazoridesign::Schriftzeile(int k) {
    return k >= 0 && k < 7 ? QString::fromUtf16(schriftzeilen[k]) : QString();
}

// Counts from 1: Rahmenzeile(1) gives the background row, and Rahmenzeile(0) or Rahmenzeile(8)
// gives an empty string.
QString frmZedazoridesign::Rahmenzeile(int k) {
    return k >= 1 && k <= 7 ? QString::fromUtf16(rahmenzeilen[k - 1]) : QString();
}

frmZedazoridesign::frmZedazoridesign(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmZedazoridesign"));
    setWindowTitle(QStringLiteral("Zedazoridesign"));
    setWindowModality(Qt::ApplicationModal);

    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QLabel(QString::fromUtf8("Verändern Sie hier das Aussehen des Zedazoris"), this);
    kopf->setObjectName(QStringLiteral("Label1"));
    haupt->addWidget(kopf);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setAccessibleName(windowTitle());
    haupt->addWidget(TabStrip1);

    // Builds one tab page named Frame1_<frame> and lets the callback fill its seven rows; only
    // column 0 stretches, so the previews and buttons keep their size.
    auto seite = [this](int frame, const QString& titel, auto&& zeile) {
        auto* s = new QWidget(TabStrip1);
        s->setObjectName(QStringLiteral("Frame1_%1").arg(frame));
        auto* raster = new QGridLayout(s);
        for (int r = 0; r < 7; ++r)
            zeile(s, raster, r);
        raster->setColumnStretch(0, 1);
        TabStrip1->addTab(s, titel);
    };
    // The label is fixed at Vorschaugroesse, the same size as the raster VorschauenZeichnen draws,
    // so each picture fills the box exactly.
    auto vorschau = [](QWidget* eltern, const QString& name, const QString& text) {
        auto* v = new QLabel(eltern);
        v->setObjectName(name);
        v->setFixedSize(Vorschaugroesse);
        v->setFrameShape(QFrame::Box);
        v->setAccessibleName(QStringLiteral("Vorschau ") + text);
        return v;
    };
    auto aendern = [](QWidget* eltern, const QString& name, const QString& zeile) {
        auto* b = new QPushButton(QString::fromUtf8("ändern"), eltern);
        b->setObjectName(name);
        b->setAccessibleName(zeile + QString::fromUtf8(" ändern"));
        return b;
    };
    seite(0, QStringLiteral("Schrift"), [&](QWidget* s, QGridLayout* raster, int k) {
        const QString text = Schriftzeile(k);
        raster->addWidget(new QLabel(text, s), k, 0);
        Picture1[size_t(k)] = vorschau(s, QStringLiteral("Picture1_%1").arg(k), text);
        raster->addWidget(Picture1[size_t(k)], k, 1);
        Command1[size_t(k)] = aendern(s, QStringLiteral("Command1_%1").arg(k), text);
        raster->addWidget(Command1[size_t(k)], k, 2);
        // Command1_Click: "clicked" is the user's press.
        connect(Command1[size_t(k)], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
    });
    // Picture2 is indexed by the row r (0 to 6), while Command2 is indexed by the line number k (1
    // to 7), as in Form_Activate and Command2_Click.
    seite(1, QStringLiteral("Rahmen"), [&](QWidget* s, QGridLayout* raster, int r) {
        const int k = r + 1;
        const QString text = Rahmenzeile(k);
        raster->addWidget(new QLabel(text, s), r, 0);
        Picture2[size_t(r)] = vorschau(s, QStringLiteral("Picture2_%1").arg(r), text);
        raster->addWidget(Picture2[size_t(r)], r, 1);
        Command2[size_t(k)] = aendern(s, QStringLiteral("Command2_%1").arg(k), text);
        raster->addWidget(Command2[size_t(k)], r, 2);
        connect(Command2[size_t(k)], &QPushButton::clicked, this, [this, k] { Command2_Click(k); });
    });

    CommandOk = new QPushButton(QStringLiteral("Ende"), this);
    CommandOk->setObjectName(QStringLiteral("CommandOk"));
    CommandOk->setAccessibleName(QStringLiteral("Ende"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(CommandOk);
    haupt->addLayout(knoepfe);
    connect(CommandOk, &QPushButton::clicked, this, [this] { CommandOk_Click(); });
}

// Form_Activate runs on every opening, including the reopening from Bearbeiten, so the previews
// and button states follow the current lists.
void frmZedazoridesign::Oeffnen() {
    Dienste::Ansicht().Aktivieren(false);
    show();
    raise();
    activateWindow();
    Form_Activate();
}

// The font buttons ask about elements 1 to 7, the same numbers Bearbeiten later receives.
void frmZedazoridesign::Form_Activate() {
    VorschauenZeichnen();
    // A row whose element has no frame on the page, or whose dialog is not there, cannot be edited.
    const bool schrift = Dialogoeffner::Vorhanden(Dialogart::Schrift);
    const bool linie = Dialogoeffner::Vorhanden(Dialogart::Linie);
    for (int k = 0; k < 7; ++k)
        Command1[size_t(k)]->setEnabled(schrift &&
                                        DesignelementBearbeitbar(QStringLiteral("Schrift"), k + 1));
    for (int k = 1; k <= 7; ++k)
        Command2[size_t(k)]->setEnabled(linie && DesignelementBearbeitbar(QStringLiteral("Linie"), k));
}

// Vorschaumodus is set to -1 only while drawing; both it and Zoomfaktor are put back at the end.
void frmZedazoridesign::VorschauenZeichnen() {
    // The previews draw local copies: the shared working records belong to the property dialogs.
    const float vorschauVorher = G.Vorschaumodus;
    const double zoomVorher = G.Zoomfaktor;
    G.Vorschaumodus = -1;
    ClassRahmen rahmen;
    rahmen.X = 0;
    rahmen.Y = 0;
    // Pixels become model units: at 15 twips per pixel, 137 x 33 pixels give 2055 x 495 twips,
    // which are then divided by Einheitenfaktor.
    rahmen.Breite = Vorschaugroesse.width() * G.TwipsProPixelX / G.Einheitenfaktor;
    rahmen.Hoehe = Vorschaugroesse.height() * G.TwipsProPixelY / G.Einheitenfaktor;
    for (int k = 1; k <= 7; ++k) {
        QLabel* feld = Picture1[size_t(k - 1)];
        // Slot 0 of the list is never drawn, and a number beyond the list or beyond AnzahlSchrift
        // clears its preview.
        if (size_t(k) >= G.Schriftliste.size() || k > G.AnzahlSchrift) {
            feld->clear();
            continue;
        }
        // A copy, so the angle and sample text change nothing in the shared list.
        ClassSchrift s = G.Schriftliste[size_t(k)];
        s.Angle = 0;
        s.Textstring = QStringLiteral("Muster");
        Rasterflaeche flaeche(Vorschaugroesse);
        // A light text (the title over its dark frame) would vanish on white: a grey ground shows it.
        const RGBFarbe f = FarbeZerlegen(s.Color1);
        // The weights 299/587/114 give brightness times 1000. Yellow (255,255,0) gives 225930,
        // above 200000, so it gets grey; pure red gives 76245 and stays on white.
        if (f.Rot * 299 + f.Gruen * 587 + f.Blau * 114 > 200 * 1000)
            flaeche.BackColor(FarbeBilden(120, 120, 120));
        SchriftZeichnen(flaeche, s, rahmen);
        feld->setPixmap(QPixmap::fromImage(flaeche.Bild()));
    }
    for (int k = 1; k <= 7; ++k) {
        QLabel* feld = Picture2[size_t(k - 1)];
        if (size_t(k) >= G.Linienliste.size() || k > G.AnzahlLinie) {
            feld->clear();
            continue;
        }
        Rasterflaeche flaeche(Vorschaugroesse);
        LinieZeichnen(flaeche, G.Linienliste[size_t(k)], rahmen);
        feld->setPixmap(QPixmap::fromImage(flaeche.Bild()));
    }
    G.Vorschaumodus = vorschauVorher;
    G.Zoomfaktor = zoomVorher;
}

// An element without a frame (DesignelementRahmen gives 0) does nothing, and the dialog stays
// open.
void frmZedazoridesign::Bearbeiten(const QString& objekttyp, int nummer) {
    const int rahmen = DesignelementRahmen(objekttyp, nummer);
    if (rahmen == 0) return;
    Dienste::Ansicht().Aktivieren(true);
    hide();
    if (objekttyp == QLatin1String("Schrift"))
        G.AktSchrift = nummer;
    else
        G.AktLinie = nummer;
    G.AktRahmen = rahmen;
    const Dialogart art = objekttyp == QLatin1String("Schrift") ? Dialogart::Schrift : Dialogart::Linie;
    // As every property dialog opens: the element edited shows on the page, also a hidden one.
    if (Dialogoeffner::Vorhanden(art)) G.Rahmenliste[size_t(rahmen)].Sichtbar = -1;
    Dienste::Ansicht().RahmenMarkieren();
    // The property dialog brings this dialog back when it closes.
    G.AusZedazoridesign = true;
    // If the property dialog does not open, the flag is cleared and this dialog comes back through
    // Oeffnen, which deactivates the view again.
    if (!Dialogoeffner::Oeffnen(art, 0)) {
        G.AusZedazoridesign = false;
        Oeffnen();
    }
}

// Index 0 to 6 becomes font number 1 to 7; std::max keeps the number at least 1.
void frmZedazoridesign::Command1_Click(int index) {
    Bearbeiten(QStringLiteral("Schrift"), std::max(index + 1, 1));
}

// The index is already the line number; std::max turns 0 into 1.
void frmZedazoridesign::Command2_Click(int index) {
    Bearbeiten(QStringLiteral("Linie"), std::max(index, 1));
}

// Hides without destroying the dialog, so a later Oeffnen reuses the same widgets.
void frmZedazoridesign::CommandOk_Click() {
    Dienste::Ansicht().Aktivieren(true);
    hide();
}

// Escape takes the same path as "Ende", so the view is reactivated.
void frmZedazoridesign::reject() {
    CommandOk_Click();
}

void frmZedazoridesign::closeEvent(QCloseEvent* e) {
    // The window's close button acts as "Ende"; the dialog stays loaded.
    CommandOk_Click();
    e->accept();
}
