#include "mainwindow/Hilfefenster.h"

#include "mainwindow/Hilfebefehle.h"
#include "model/Adressoeffner.h"
#include "model/Dienste.h"
#include "model/modinit.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* knopf(const QString& name, const QString& text, QWidget* eltern) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    b->setAccessibleName(text);
    return b;
}

} // namespace

Hilfefenster::Hilfefenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(QStringLiteral("Hilfe"));
    auto* v = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    CommandInhalt = knopf(QStringLiteral("CommandInhalt"), QStringLiteral("Inhalt"), this);
    CommandZurueck = knopf(QStringLiteral("CommandZurueck"), QString::fromUtf8("Zurück"), this);
    CommandVor = knopf(QStringLiteral("CommandVor"), QStringLiteral("Vorwärts"), this);
    CommandZurueck->setEnabled(false);
    CommandVor->setEnabled(false);
    leiste->addWidget(CommandInhalt);
    leiste->addWidget(CommandZurueck);
    leiste->addWidget(CommandVor);
    leiste->addStretch();
    v->addLayout(leiste);
    Hilfetext = new QTextBrowser(this);
    Hilfetext->setObjectName(QStringLiteral("Hilfetext"));
    Hilfetext->setAccessibleName(QStringLiteral("Hilfetext"));
    // Pages of the help open here; web pages and mail addresses in the desktop's programs.
    Hilfetext->setOpenLinks(false);
    v->addWidget(Hilfetext, 1);
    // anchorClicked: only the user's click on a link, which is what chooses between here and outside.
    connect(Hilfetext, &QTextBrowser::anchorClicked, this, [this](const QUrl& ziel) {
        const QUrl url = Hilfetext->source().resolved(ziel);
        if (url.isLocalFile() || url.scheme().isEmpty() || url.scheme() == QLatin1String("qrc"))
            Hilfetext->setSource(url);
        else
            Dienste::Adresse().Oeffnen(url.toString());
    });
    connect(Hilfetext, &QTextBrowser::backwardAvailable, CommandZurueck, &QWidget::setEnabled);
    connect(Hilfetext, &QTextBrowser::forwardAvailable, CommandVor, &QWidget::setEnabled);
    connect(CommandZurueck, &QPushButton::clicked, Hilfetext, &QTextBrowser::backward);
    connect(CommandVor, &QPushButton::clicked, Hilfetext, &QTextBrowser::forward);
    connect(CommandInhalt, &QPushButton::clicked, this, [this] { Anzeigen(m_startseite); });
    resize(760, 620);
}

void Hilfefenster::Anzeigen(const QString& datei) {
    m_startseite = datei;
    Hilfetext->setSource(QUrl::fromLocalFile(datei));
}

void Hilfefenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

QPoint HilfefensterOrt(const QRect& hauptfenster, const QSize& groesse, const QRect& bildschirm) {
    // Held inside the screen, the top left corner first where the window is larger than it.
    auto aufDemSchirm = [&](QPoint p) {
        p.setX(std::max(bildschirm.left(), std::min(p.x(), bildschirm.right() + 1 - groesse.width())));
        p.setY(std::max(bildschirm.top(), std::min(p.y(), bildschirm.bottom() + 1 - groesse.height())));
        return p;
    };
    if (bildschirm.right() - hauptfenster.right() >= groesse.width())
        return aufDemSchirm({hauptfenster.right() + 1, hauptfenster.top()});
    if (hauptfenster.left() - bildschirm.left() >= groesse.width())
        return aufDemSchirm({hauptfenster.left() - groesse.width(), hauptfenster.top()});
    return aufDemSchirm(hauptfenster.center() - QPoint(groesse.width() / 2, groesse.height() / 2));
}

Hilfefenster* Hilfefenster::Zeigen(const QString& datei, QWidget* eltern) {
    static QPointer<Hilfefenster> fenster;
    if (!fenster || fenster->parentWidget() != eltern) {
        delete fenster.data();
        fenster = new Hilfefenster(eltern);
    }
    // A window the user has moved stays where it is; one opened anew is placed by the main window.
    if (eltern && !fenster->isVisible()) {
        const QWidget* haupt = eltern->window();
        const QScreen* schirm = haupt->screen();
        const QPoint ort = HilfefensterOrt(haupt->frameGeometry(), fenster->frameGeometry().size(),
                                           schirm ? schirm->availableGeometry() : haupt->frameGeometry());
        fenster->move(ort);
    }
    fenster->Anzeigen(datei);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    return fenster;
}

void mnuHelpContents_Click(QWidget* hauptfenster) {
    const Hilfeort ort = HilfeSuchen(G.Hilfedatei);
    if (!ort.Meldung.isEmpty()) {
        Dienste::Meldung().MsgBox(ort.Meldung, Nachrichten::NurOk,
                                  hauptfenster ? hauptfenster->windowTitle() : QString());
        return;
    }
    Hilfefenster::Zeigen(ort.Datei, hauptfenster);
}
