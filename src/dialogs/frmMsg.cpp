#include "dialogs/frmMsg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

frmMsg::frmMsg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QString());
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Title and question in the window's own typeface, bold and at 12 points as the box always had
    // them, so that the box reads like every other window.
    QFont fett = font();
    fett.setPointSize(12);
    fett.setBold(true);
    Label1->setFont(fett);
    LabelFrage = new QLabel(this);
    LabelFrage->setObjectName(QStringLiteral("LabelFrage"));
    LabelFrage->setFont(fett);
    LabelFrage->setWordWrap(true);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Eingabe"));
    CommandJa = new QPushButton(QStringLiteral("Ja"), this);
    CommandJa->setObjectName(QStringLiteral("CommandJa"));
    CommandNein = new QPushButton(QStringLiteral("Nein"), this);
    CommandNein->setObjectName(QStringLiteral("CommandNein"));
    CommandOk = new QPushButton(QStringLiteral("Ok"), this);
    CommandOk->setObjectName(QStringLiteral("CommandOk"));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(CommandJa);
    knoepfe->addWidget(CommandNein);
    knoepfe->addWidget(CommandOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(LabelFrage);
    layout->addWidget(Text1);
    layout->addLayout(knoepfe);
    setMinimumWidth(360);

    // Each button hides the box and leaves its answer code as the dialog's result.
    connect(CommandJa, &QPushButton::clicked, this, [this] { done(1); });
    connect(CommandNein, &QPushButton::clicked, this, [this] { done(2); });
    connect(CommandOk, &QPushButton::clicked, this, [this] { done(3); });
}

int frmMsg::Fragen(const QString& titel, const QString& text, const QString& art, QString& eingabe) {
    Label1->setText(titel);
    LabelFrage->setText(text);
    const bool ok = art == QLatin1String("ok");
    const bool input = art == QLatin1String("input");
    CommandJa->setVisible(!ok && !input);
    CommandNein->setVisible(!ok && !input);
    CommandOk->setVisible(ok || input);
    Text1->setVisible(input);
    Text1->setText(eingabe);
    (ok || input ? CommandOk : CommandJa)->setDefault(true);
    int antwort = exec();
    eingabe = Text1->text();
    return antwort;
}

void frmMsg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
    activateWindow();
    if (Text1->isVisible()) Text1->setFocus();
}

int Meldungsfenster::MsgBox(const QString& text, int knoepfe, const QString& titel) {
    QMessageBox box(m_parent);
    box.setText(text);
    box.setWindowTitle(titel.isEmpty() ? QApplication::applicationName() : titel);
    if (knoepfe == JaNein) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setIcon(QMessageBox::Question);
        // Escape and the close box would count as "Nein" (Qt takes the only "no" button for
        // them), and a question such as "... wiederherstellen?" then gives up a file. A box closed
        // without an answer answers Abbrechen through a button nobody sees.
        QPushButton* ohneAntwort = box.addButton(QMessageBox::Cancel);
        ohneAntwort->hide();
        box.setEscapeButton(ohneAntwort);
    } else if (knoepfe == JaNeinAbbrechen) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        box.setIcon(QMessageBox::Question);
        // German whether or not Qt's translations are installed.
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    } else if (knoepfe == WiederholenBeenden) {
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Retry);
        box.setEscapeButton(QMessageBox::Cancel);
        box.setIcon(QMessageBox::Warning);
        box.button(QMessageBox::Retry)->setText(QStringLiteral("Wiederholen"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Beenden"));
    } else if (knoepfe == OkAbbrechen) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setIcon(QMessageBox::Warning);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        // A box titled as a warning shows the warning sign, whatever its buttons.
        box.setIcon(titel.startsWith(QLatin1String("Warnung")) ? QMessageBox::Warning
                                                               : QMessageBox::Information);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Ja;
    case QMessageBox::No:
        return Nein;
    case QMessageBox::Retry:
        return Wiederholen;
    case QMessageBox::Cancel:
        return Abbrechen;
    default:
        return Ok;
    }
}
