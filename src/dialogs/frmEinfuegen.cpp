/*
 * Builds the insert dialog: a column of buttons for the frame kinds with indexes 1, 3 and 4, plus
 * Abbruch, fixed in size and no narrower than its title. Oeffnen disables the main window through
 * Dienste::Ansicht. Each way out (a kind button, Abbruch, Escape through reject, the window's
 * close) enables it again and hides the dialog instead of destroying it. A kind button asks the
 * current Fensterhost to insert a frame of the matching Elementart and then calls NachEinfuegen if
 * it is set. Losing activation redraws the page.
 */
#include "dialogs/frmEinfuegen.h"

#include "dialogs/Fensterhost.h"
#include "dialogs/Fenstertitel.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "render/ModDTP.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

frmEinfuegen::frmEinfuegen(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEinfuegen"));
    setWindowTitle(QString::fromUtf8("Einfügen eines neuen Objekts"));
    setWindowModality(Qt::ApplicationModal);
    auto* v = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Was soll eingefügt werden?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    v->addWidget(Label1);
    // Index 2 is left out, so Button[0] and Button[2] stay null and only slots 1, 3 and 4 are
    // filled.
    const std::pair<int, const char*> knoepfe[] = {{1, "Einfache Textzeile"}, {3, "Bilddatei"}, {4, "Form"}};
    for (auto [index, text] : knoepfe) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QStringLiteral("Button_%1").arg(index));
        b->setAccessibleName(b->text());
        b->setAutoDefault(false);
        // Button_Click: "clicked" fires on the user's press only.
        connect(b, &QPushButton::clicked, this, [this, i = index] { Button_Click(i); });
        Button[index] = b;
        v->addWidget(b);
    }
    v->addSpacing(6);
    Abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    Abbruch->setObjectName(QStringLiteral("Abbruch"));
    Abbruch->setAccessibleName(Abbruch->text());
    Abbruch->setAutoDefault(false);
    connect(Abbruch, &QPushButton::clicked, this, [this] { Abbruch_Click(); });
    v->addWidget(Abbruch);
    // As wide as its title needs, or the title bar cuts it.
    const QMargins rand = v->contentsMargins();
    // The spacer width is the title width minus both side margins, for example 300 − 9 − 9 = 282.
    // With SetFixedSize the dialog cannot shrink below it.
    v->addSpacerItem(new QSpacerItem(Titelbreite(windowTitle()) - rand.left() - rand.right(), 0,
                                     QSizePolicy::Fixed, QSizePolicy::Minimum));
    v->setSizeConstraint(QLayout::SetFixedSize);
}

void frmEinfuegen::Oeffnen() {
    Dienste::Ansicht().Aktivieren(false);
    show();
    raise();
    activateWindow();
}

// Runs on every activation, so the main window is locked again whenever the user returns to the
// dialog.
void frmEinfuegen::Form_Activate() {
    Dienste::Ansicht().Aktivieren(false);
}

void frmEinfuegen::Form_Deactivate() {
    SeiteZeichnen();
}

void frmEinfuegen::Button_Click(int Index) {
    // The main window is enabled before the insertion starts, so the canvas can take the drawing
    // of the new frame.
    Dienste::Ansicht().Aktivieren(true);
    // Hiding the dialog ends its activation, which redraws the page.
    hide();
    Dienste::Ansicht().Mauszeiger(2);
    switch (Index) {
    case 1:
        Fensterhost::Aktuell().RahmenEinfuegen(Elementart::Schrift);
        break;
    case 3:
        Fensterhost::Aktuell().RahmenEinfuegen(Elementart::Bild);
        break;
    case 4:
        Fensterhost::Aktuell().RahmenEinfuegen(Elementart::Linie);
        break;
    // Any other index returns after hiding and setting the pointer, with no insertion and no
    // NachEinfuegen call.
    default:
        return;
    }
    if (NachEinfuegen) NachEinfuegen();
}

void frmEinfuegen::Abbruch_Click() {
    Dienste::Ansicht().Aktivieren(true);
    hide();
}

void frmEinfuegen::reject() {
    Abbruch_Click();
}

bool frmEinfuegen::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    else if (e->type() == QEvent::WindowDeactivate)
        Form_Deactivate();
    // Both activation events still reach QDialog after the handlers run.
    return QDialog::event(e);
}

// The window's close acts as Abbruch. The dialog has no delete-on-close, so it stays loaded for
// the next Oeffnen.
void frmEinfuegen::closeEvent(QCloseEvent* e) {
    Abbruch_Click();
    e->accept();
}
