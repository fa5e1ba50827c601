#include "dialogs/Schattenseite.h"

#include "dialogs/Dialogfarben.h"
#include "dialogs/Farbraster.h"
#include "dialogs/Kastenzahl.h"
#include "dialogs/Schriftdialogregeln.h"
#include "model/Farbwahl.h"
#include "model/modinit.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// An arrow from the centre towards the direction (degrees counter-clockwise from the right).
QPixmap Richtungsbild(int winkel) {
    QPixmap bild(24, 24);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const double b = winkel * M_PI / 180;
    const QPointF mitte(12, 12), spitze(12 + 9 * std::cos(b), 12 - 9 * std::sin(b));
    p.drawLine(mitte - (spitze - mitte), spitze);
    for (double seite : {2.6, -2.6}) {
        const QPointF fluegel(spitze.x() - 6 * std::cos(b + seite / 5),
                              spitze.y() + 6 * std::sin(b + seite / 5));
        p.drawLine(spitze, fluegel);
    }
    return bild;
}

// A letter with a block shadow (1) or a shadow blending into the background (2).
QPixmap Typbild(int typ) {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    QFont f = p.font();
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    if (typ == 1) {
        p.setPen(QColor(128, 128, 128));
        p.drawText(QRect(5, 5, 26, 26), Qt::AlignCenter, QStringLiteral("A"));
    } else {
        for (int i = 5; i >= 1; --i) {
            p.setPen(QColor(255 - 30 * (6 - i), 255 - 30 * (6 - i), 255 - 30 * (6 - i)));
            p.drawText(QRect(i, i, 26, 26), Qt::AlignCenter, QStringLiteral("A"));
        }
    }
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 26, 26), Qt::AlignCenter, QStringLiteral("A"));
    return bild;
}

QFrame* Farbfeld(const char* name) {
    auto* f = new QFrame;
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::Box);
    f->setFixedSize(40, 24);
    return f;
}

int32_t Markiert() {
    return int32_t(G.FarbeMarkiert);
}
int32_t Normal() {
    return int32_t(G.FarbeNormal);
}

} // namespace

Schattenseite::Schattenseite(Dialog dialog, QWidget* parent) : QWidget(parent), m_dialog(dialog) {
    auto* seite = new QGridLayout(this);

    // Direction: a 3 x 3 compass around a centre picture without a function.
    auto* richtung = new QGroupBox(QStringLiteral("Schattenrichtung"));
    richtung->setObjectName(QStringLiteral("FrameSchattenrichtung"));
    auto* kompass = new QGridLayout;
    const int platz[9][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
    for (int i = 1; i <= 8; ++i) {
        auto* k = new QToolButton;
        k->setObjectName(QStringLiteral("PicSchattRich_%1").arg(i));
        k->setIcon(Richtungsbild(Schattenrichtungswinkel(i)));
        k->setIconSize(QSize(24, 24));
        k->setToolTip(QStringLiteral("Schattenrichtung"));
        k->setAccessibleName(QStringLiteral("Schattenrichtung %1 Grad").arg(Schattenrichtungswinkel(i)));
        PicSchattRich[size_t(i)] = k;
        kompass->addWidget(k, platz[i][0], platz[i][1]);
        // PicSchattRich_Click: clicked is the user's press.
        connect(k, &QToolButton::clicked, this, [this, i] { PicSchattRich_Click(i); });
    }
    auto* zentrum = new QLabel(QStringLiteral("•"));
    zentrum->setAlignment(Qt::AlignCenter);
    zentrum->setToolTip(QStringLiteral("Schriftzentrum (keine Funktion)"));
    kompass->addWidget(zentrum, 1, 1);
    auto* richtungLayout = new QHBoxLayout(richtung);
    richtungLayout->addLayout(kompass);
    TextSchattRich = new QLineEdit;
    TextSchattRich->setObjectName(QStringLiteral("TextSchattRich"));
    // Every key is taken: what the box cannot hold is refused on OK, not dropped while typing.
    TextSchattRich->setMaxLength(12);
    TextSchattRich->setToolTip(QStringLiteral("Schattenwinkel in Grad (0-360)"));
    TextSchattRich->setAccessibleName(QStringLiteral("Schattenwinkel in Grad"));
    TextSchattRich->setMaximumWidth(60);
    richtungLayout->addWidget(TextSchattRich);
    richtungLayout->addWidget(new QLabel(QStringLiteral("Grad")));
    richtungLayout->addStretch();
    // TextSchattRich_Change: textChanged also follows a set from the program, as Change did.
    connect(TextSchattRich, &QLineEdit::textChanged, this, [this] { TextSchattRich_Change(); });
    seite->addWidget(richtung, 0, 0);

    // Depth.
    auto* staerke = new QGroupBox(QStringLiteral("Schattenstärke"));
    staerke->setObjectName(QStringLiteral("FrameSchattenstaerke"));
    auto* staerkeLayout = new QHBoxLayout(staerke);
    SliderSchatten = new QSlider(Qt::Horizontal);
    SliderSchatten->setObjectName(QStringLiteral("SliderSchatten"));
    SliderSchatten->setRange(0, 100);
    SliderSchatten->setTickInterval(10);
    SliderSchatten->setTickPosition(QSlider::TicksBelow);
    SliderSchatten->setToolTip(dialog == Dialog::Text
                                   ? QStringLiteral("Einstellen der Schattenstärke (100% = Schriftgröße)")
                                   : QStringLiteral("Einstellen der Schattenstärke"));
    SliderSchatten->setAccessibleName(QStringLiteral("Schattenstärke (Regler)"));
    staerkeLayout->addWidget(new QLabel(QStringLiteral("0 %")));
    staerkeLayout->addWidget(SliderSchatten, 1);
    staerkeLayout->addWidget(new QLabel(QStringLiteral("100%")));
    // SliderSchatten_Change: valueChanged, so that keys move the shadow as the mouse does.
    connect(SliderSchatten, &QSlider::valueChanged, this, [this] { SliderSchatten_Change(); });
    seite->addWidget(staerke, 1, 0);

    // Type.
    auto* typ = new QGroupBox(QStringLiteral("Schattentyp"));
    typ->setObjectName(QStringLiteral("FrameSchattentyp"));
    auto* typLayout = new QHBoxLayout(typ);
    const QString typTipp[] = {QString(), QStringLiteral("einfacher Blockschatten"),
                               QStringLiteral("Farbüberlaufender Schatten")};
    for (int i = 1; i <= 2; ++i) {
        auto* k = new QToolButton;
        k->setObjectName(QStringLiteral("PicSchattTyp_%1").arg(i));
        k->setIcon(Typbild(i));
        k->setIconSize(QSize(32, 32));
        k->setToolTip(typTipp[i]);
        k->setAccessibleName(typTipp[i]);
        PicSchattTyp[size_t(i)] = k;
        typLayout->addWidget(k);
        // PicSchattTyp_Click: clicked is the user's press.
        connect(k, &QToolButton::clicked, this, [this, i] { PicSchattTyp_Click(i); });
    }
    typLayout->addStretch();
    seite->addWidget(typ, 2, 0);

    // Colours.
    auto* farbe = new QGroupBox(QStringLiteral("Schattenfarbe"));
    farbe->setObjectName(QStringLiteral("FrameSchattenfarbe"));
    auto* farbLayout = new QGridLayout(farbe);
    Shape3 = Farbfeld("Shape3");
    Shape4 = Farbfeld("Shape4");
    CommandMehr1 = new QPushButton(QStringLiteral("Mehr..."));
    CommandMehr1->setObjectName(QStringLiteral("CommandMehr1"));
    CommandMehr1->setToolTip(QStringLiteral("Einstellen der Schattenfarbe"));
    CommandMehr2 = new QPushButton(QStringLiteral("Mehr..."));
    CommandMehr2->setObjectName(QStringLiteral("CommandMehr2"));
    CommandMehr2->setToolTip(
        QStringLiteral("Einstellen der zweiten Schattenfarbe für den Schattenfarbüberlauf"));
    const QString beschriftung[] = {QStringLiteral("Schattenfarbe"), QStringLiteral("Farbverlauf")};
    QFrame* felder[] = {Shape3, Shape4};
    QPushButton* mehr[] = {CommandMehr1, CommandMehr2};
    for (int i = 0; i < 2; ++i) {
        auto* r = new Farbraster(i + 2);
        r->setAccessibleName(QStringLiteral("Schatten") +
                             (i == 0 ? QStringLiteral("farbe") : QStringLiteral("farbverlauf")));
        r->setToolTip(beschriftung[i]);
        ImageFarbe[size_t(i + 2)] = r;
        mehr[i]->setAccessibleName(QStringLiteral("Mehr... (") + r->accessibleName() + u')');
        auto* kopf = new QHBoxLayout;
        kopf->addWidget(new QLabel(beschriftung[i]));
        kopf->addStretch();
        kopf->addWidget(felder[i]);
        farbLayout->addLayout(kopf, 0, i);
        farbLayout->addWidget(r, 1, i, Qt::AlignHCenter);
        farbLayout->addWidget(mehr[i], 2, i);
        // ImageFarbe_MouseUp: the grid reports the release of a click on one of its cells.
        connect(r, &Farbraster::farbeGewaehlt, this,
                [this](int index, int, int32_t f) { ImageFarbe_MouseUp(index, f); });
    }
    // CommandMehr1_Click, CommandMehr2_Click: clicked is the user's press.
    connect(CommandMehr1, &QPushButton::clicked, this, [this] { CommandMehr1_Click(); });
    connect(CommandMehr2, &QPushButton::clicked, this, [this] { CommandMehr2_Click(); });
    seite->addWidget(farbe, 0, 1, 3, 1);

    Vorschauzeile = new QHBoxLayout;
    seite->addLayout(Vorschauzeile, 3, 0, 1, 2);
}

void Schattenseite::Binden(const Felder& felder, std::function<void()> vorschau) {
    m_f = felder;
    m_vorschau = std::move(vorschau);
}

void Schattenseite::Laden() {
    {
        QSignalBlocker a(TextSchattRich), b(SliderSchatten);
        TextSchattRich->setText(QString::number(*m_f.ShadowAngle));
        SliderSchatten->setValue(*m_f.ShadowDeep);
    }
    Richtung(Schattenrichtungsbild(*m_f.ShadowAngle));
    Typ(*m_f.ShadowType == 1 ? 1 : 2);
    Hinterlegen(Shape3, *m_f.ShadowColor1);
    Hinterlegen(Shape4, *m_f.ShadowColor2);
}

void Schattenseite::Richtung(int bild) {
    for (int i = 1; i <= 8; ++i)
        Hinterlegen(PicSchattRich[size_t(i)], i == bild ? Markiert() : Normal());
}

void Schattenseite::Typ(int bild) {
    for (int i = 1; i <= 2; ++i)
        Hinterlegen(PicSchattTyp[size_t(i)], i == bild ? Markiert() : Normal());
}

void Schattenseite::PicSchattRich_Click(int i) {
    Richtung(i);
    TextSchattRich->setText(QString::number(Schattenrichtungswinkel(i)));
    *m_f.ShadowAngle = GetippterSchattenwinkel(TextSchattRich->text()).Wert;
    m_vorschau();
}

namespace {
// 360 degrees is the direction of 0.
const Zahlbereich Schattenwinkelbereich{0, 360, 0};
} // namespace

void Schattenseite::TextSchattRich_Change() {
    const auto winkel = KastenwertBeimTippen(TextSchattRich->text(), Schattenwinkelbereich);
    if (!winkel) return;
    const int16_t wert = int16_t(*winkel == 360 ? 0 : *winkel);
    *m_f.ShadowAngle = wert;
    m_vorschau();
    Richtung(Schattenrichtungsbild(wert));
}

bool Schattenseite::Pruefen(const QString& titel) {
    return KastenAnnehmen(TextSchattRich, QStringLiteral("Schattenwinkel in Grad"), Schattenwinkelbereich,
                          titel)
        .has_value();
}

void Schattenseite::PicSchattTyp_Click(int i) {
    Typ(i);
    *m_f.ShadowType = int16_t(i);
    m_vorschau();
}

void Schattenseite::SliderSchatten_Change() {
    *m_f.ShadowDeep = int16_t(SliderSchatten->value());
    m_vorschau();
}

void Schattenseite::Tiefe() {
    // A shadow colour is picked to be seen: a shadow appears when there was none.
    if (*m_f.ShadowDeep == 0) *m_f.ShadowDeep = 10;
    SliderSchatten->setValue(*m_f.ShadowDeep);
}

void Schattenseite::ImageFarbe_MouseUp(int index, int32_t farbe) {
    if (index == 2) {
        if (m_dialog == Dialog::Linie) *m_f.ShadowColor1 = farbe;
        Tiefe();
        *m_f.ShadowColor1 = farbe;
        Hinterlegen(Shape3, farbe);
    } else {
        Tiefe();
        Typ(2);
        *m_f.ShadowType = 2;
        *m_f.ShadowColor2 = farbe;
        Hinterlegen(Shape4, farbe);
    }
    m_vorschau();
}

void Schattenseite::CommandMehr1_Click() {
    if (auto farbe = Dienste::Farbdialog().Waehlen(*m_f.ShadowColor1, QStringLiteral("Farbe wählen"))) {
        *m_f.ShadowColor1 = *farbe;
        m_vorschau();
        Hinterlegen(Shape3, *farbe);
    }
}

void Schattenseite::CommandMehr2_Click() {
    if (auto farbe = Dienste::Farbdialog().Waehlen(*m_f.ShadowColor2, QStringLiteral("Farbe wählen"))) {
        *m_f.ShadowColor2 = *farbe;
        m_vorschau();
        Hinterlegen(Shape4, *farbe);
        if (m_dialog == Dialog::Linie) {
            Typ(2);
            *m_f.ShadowType = 2;
        }
    }
}
