#include "dialogs/frmInfo.h"

#include "model/Dienste.h"
#include "model/modinit.h"
#include "render/ModDTP.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmInfo::frmInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 20, 24, 16);
    v->setSpacing(12);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    Label1->setFont(f);
    Label1->setAlignment(Qt::AlignCenter);
    v->addWidget(Label1);
    Label2 =
        new QLabel(QString::fromUtf8("Gestalten und Drucken von Kalendern, Briefköpfen, Visitenkarten und "
                                     "Etiketten"),
                   this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    v->addWidget(Label2);
    auto* h = new QHBoxLayout;
    h->addStretch();
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAccessibleName(QStringLiteral("Ok"));
    Command1->setDefault(true);
    h->addWidget(Command1);
    h->addStretch();
    v->addLayout(h);
    // Command1_Click: "clicked" is the user's press (or Enter on the default button).
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Form_Load();
}

void frmInfo::Form_Load() {
    Label1->setText(G.Programmname + u' ' + G.Programmversion);
}

frmInfo* frmInfo::Oeffnen(QWidget* parent) {
    auto* box = new frmInfo(parent);
    box->show();
    box->raise();
    box->activateWindow();
    Dienste::Ansicht().Aktivieren(false);
    return box;
}

void frmInfo::Command1_Click() {
    if (m_geschlossen) return;
    m_geschlossen = true;
    Dienste::Ansicht().Aktivieren(true);
    close();
    SeiteZeichnen();
}

void frmInfo::reject() {
    Command1_Click();
}

void frmInfo::closeEvent(QCloseEvent* e) {
    // Closed by its window button: as "Ok", so the main window does not stay shut. (The dialog's
    // own close handling would call reject, which closes again.)
    if (!m_geschlossen) {
        m_geschlossen = true;
        Dienste::Ansicht().Aktivieren(true);
        SeiteZeichnen();
    }
    e->accept();
}
