/*
 * Builds the colour area shared by the element dialogs: a group of three gradient options and a
 * group of two colour grids, each with a swatch and a "Mehr..." button. Binden points it at the
 * element's two colours, its gradient field and a preview callback, and must come before Laden or
 * any click, since every handler writes through those pointers and calls the callback. Laden sets
 * the options without their signals and colours the swatches; each user action then writes a
 * field, recolours its swatch and calls the preview.
 */
#include "dialogs/Farbsteuerung.h"

#include "dialogs/Dialogfarben.h"
#include "dialogs/Farbraster.h"
#include "model/Farbwahl.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The small picture beside each gradient option: its effect on a red to yellow pair.
QPixmap Verlaufsbild(int art) {
    // Every pixel is painted below, so the pixmap's uninitialised content never shows.
    QPixmap bild(48, 18);
    QPainter p(&bild);
    const QColor von(192, 0, 0), nach(255, 255, 0);
    if (art == 0) {
        p.fillRect(bild.rect(), von);
    } else {
        // Type 1 runs the gradient along the width, type 2 down the height.
        QLinearGradient g(0, 0, art == 1 ? bild.width() : 0, art == 1 ? 0 : bild.height());
        g.setColorAt(0, von);
        g.setColorAt(1, nach);
        p.fillRect(bild.rect(), g);
    }
    p.setPen(QColor(128, 128, 128));
    // Shrunk by one because a QRect's right and bottom edges lie inside it.
    p.drawRect(bild.rect().adjusted(0, 0, -1, -1));
    return bild;
}

QFrame* Farbfeld(const char* name) {
    auto* f = new QFrame;
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::Box);
    f->setFixedSize(40, 24);
    return f;
}

} // namespace

Farbsteuerung::Farbsteuerung(Dialog dialog, const QString& farbtitel, const QString& farbe1, QObject* parent)
    : QObject(parent), m_dialog(dialog) {
    FrameVerlauf = new QGroupBox(QStringLiteral("Darstellung der Farben"));
    FrameVerlauf->setObjectName(QStringLiteral("FrameVerlauf"));
    VerlaufLayout = new QVBoxLayout(FrameVerlauf);
    const QString texte[] = {QStringLiteral("kein Farbverlauf"), QStringLiteral("Farbverlauf links/rechts"),
                             QStringLiteral("Farbverlauf oben/unten")};
    // The options sit at indices 1 to 3; option i stands for gradient value i - 1.
    for (int i = 1; i <= 3; ++i) {
        auto* zeile = new QHBoxLayout;
        auto* bild = new QLabel;
        bild->setPixmap(Verlaufsbild(i - 1));
        OptVerlauf[size_t(i)] = new QRadioButton(texte[i - 1]);
        OptVerlauf[size_t(i)]->setObjectName(QStringLiteral("OptVerlauf%1").arg(i));
        OptVerlauf[size_t(i)]->setAccessibleName(texte[i - 1]);
        zeile->addWidget(bild);
        zeile->addWidget(OptVerlauf[size_t(i)], 1);
        VerlaufLayout->addLayout(zeile);
        // OptVerlauf_Click: a set from the program counts as a click, as it did (the grid's switch to
        // a gradient relies on it); only the option that becomes selected acts.
        connect(OptVerlauf[size_t(i)], &QRadioButton::toggled, this, [this, i](bool an) {
            if (an) OptVerlauf_Click(i);
        });
    }
    // The stretch keeps the options at the top of the group.
    VerlaufLayout->addStretch();

    FrameFarbe = new QGroupBox(farbtitel);
    FrameFarbe->setObjectName(QStringLiteral("FrameFarbe"));
    auto* raster = new QGridLayout(FrameFarbe);
    // Grid 0 sets the first colour, grid 1 the gradient's second.
    const QString beschriftung[] = {farbe1, QStringLiteral("Farbverlauf")};
    Shape1 = Farbfeld("Shape1");
    Shape2 = Farbfeld("Shape2");
    ComMehr1 = new QPushButton(QStringLiteral("Mehr..."));
    ComMehr1->setObjectName(QStringLiteral("ComMehr1"));
    ComMehr2 = new QPushButton(QStringLiteral("Mehr..."));
    ComMehr2->setObjectName(QStringLiteral("ComMehr2"));
    QFrame* felder[] = {Shape1, Shape2};
    QPushButton* mehr[] = {ComMehr1, ComMehr2};
    for (int i = 0; i < 2; ++i) {
        ImageFarbe[size_t(i)] = new Farbraster(i);
        ImageFarbe[size_t(i)]->setAccessibleName(beschriftung[i]);
        ImageFarbe[size_t(i)]->setToolTip(beschriftung[i]);
        mehr[i]->setAccessibleName(QStringLiteral("Mehr... (") + beschriftung[i] + u')');
        auto* kopf = new QHBoxLayout;
        kopf->addWidget(new QLabel(beschriftung[i]));
        kopf->addStretch();
        kopf->addWidget(felder[i]);
        raster->addLayout(kopf, 0, i);
        raster->addWidget(ImageFarbe[size_t(i)], 1, i, Qt::AlignHCenter);
        raster->addWidget(mehr[i], 2, i);
        // ImageFarbe_MouseUp: the grid reports the release of a click on one of its cells.
        connect(ImageFarbe[size_t(i)], &Farbraster::farbeGewaehlt, this,
                [this](int index, int, int32_t farbe) { ImageFarbe_MouseUp(index, farbe); });
    }
    // ComMehr1_Click, ComMehr2_Click: clicked is the user's press of the button.
    connect(ComMehr1, &QPushButton::clicked, this, [this] { ComMehr1_Click(); });
    connect(ComMehr2, &QPushButton::clicked, this, [this] { ComMehr2_Click(); });
}

void Farbsteuerung::Binden(int32_t* color1, int32_t* color2, int16_t* colorCircle,
                           std::function<void()> vorschau) {
    // Only the pointers are kept; the fields must outlive every later call.
    m_color1 = color1;
    m_color2 = color2;
    m_colorCircle = colorCircle;
    m_vorschau = std::move(vorschau);
}

void Farbsteuerung::Laden() {
    // Value 0 picks option 1, value 1 option 2, and any other value, such as 2 or a stray 7,
    // option 3.
    const int k = *m_colorCircle == 0 ? 1 : *m_colorCircle == 1 ? 2 : 3;
    for (int i = 1; i <= 3; ++i) {
        // Blocked so that loading neither writes the field nor runs the preview.
        QSignalBlocker sperre(OptVerlauf[size_t(i)]);
        OptVerlauf[size_t(i)]->setChecked(i == k);
    }
    Hinterlegen(Shape1, *m_color1);
    Hinterlegen(Shape2, *m_color2);
}

void Farbsteuerung::OptVerlauf_Click(int i) {
    *m_colorCircle = int16_t(i - 1);
    m_vorschau();
}

void Farbsteuerung::ImageFarbe_MouseUp(int index, int32_t farbe) {
    // Any index but 0 counts as the second colour.
    if (index == 0) {
        *m_color1 = farbe;
        Hinterlegen(Shape1, farbe);
    } else {
        *m_color2 = farbe;
        Hinterlegen(Shape2, farbe);
        // A second colour is picked to be seen: the text dialog turns the gradient on.
        if (m_dialog == Dialog::Text && OptVerlauf[1]->isChecked()) OptVerlauf[2]->setChecked(true);
    }
    // When the option switched above, OptVerlauf_Click has already set the gradient to 1 and run
    // the preview; the preview then runs a second time here.
    m_vorschau();
}

void Farbsteuerung::ComMehr1_Click() {
    // An empty result, a cancelled dialog, leaves the field, the swatch and the preview untouched.
    if (auto farbe = Dienste::Farbdialog().Waehlen(*m_color1, QStringLiteral("Farbe wählen"))) {
        *m_color1 = *farbe;
        m_vorschau();
        Hinterlegen(Shape1, *farbe);
    }
}

void Farbsteuerung::ComMehr2_Click() {
    if (auto farbe = Dienste::Farbdialog().Waehlen(*m_color2, QStringLiteral("Farbe wählen"))) {
        *m_color2 = *farbe;
        m_vorschau();
        Hinterlegen(Shape2, *farbe);
        // Unlike the grid, here it is the line dialog that switches on the gradient; the option's
        // handler writes 1 into the gradient field and runs the preview again.
        if (m_dialog == Dialog::Linie && OptVerlauf[1]->isChecked()) OptVerlauf[2]->setChecked(true);
    }
}
