#include "mainwindow/frmMain.h"

#include "model/modinit.h"
#include "render/ModDTP.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    Viewport = new QScrollArea(this);
    Viewport->setObjectName(QStringLiteral("VSViewPort"));
    Viewport->setBackgroundRole(QPalette::Dark);
    PictureSeite = new QWidget;
    PictureSeite->setObjectName(QStringLiteral("PictureSeite"));
    PictureSeite->setAutoFillBackground(true);
    PictureSeite->setPalette(QPalette(Qt::white));
    PictureSeite->resize(794, 1123);
    Viewport->setWidget(PictureSeite);
    Viewport->setAlignment(Qt::AlignCenter);
    setCentralWidget(Viewport);

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("mnuFile"));
    QAction* beenden = datei->addAction(QStringLiteral("&Beenden"));
    beenden->setObjectName(QStringLiteral("mnuFileExit"));
    // mnuFileExit_Click: the File menu's Exit ends the program through program end.
    connect(beenden, &QAction::triggered, this, [] { ProgrammBeenden(); });

    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);
}

void frmMain::Zeigen() {
    Form_Load();
    show();
}

void frmMain::Form_Load() {
    QString titel = QStringLiteral("QX ") + G.Programmversion;
    if (!G.Programmname.isEmpty()) titel = G.Programmname + QStringLiteral(" ") + G.Programmversion;
    setWindowTitle(titel);
    resize(799, 599);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

bool frmMain::event(QEvent* e) {
    // Form_Activate runs queued after the activation, never inside a nested event loop.
    if (e->type() == QEvent::WindowActivate && !m_aktivierungAngefordert) {
        m_aktivierungAngefordert = true;
        QTimer::singleShot(0, this, [this] {
            m_aktivierungAngefordert = false;
            Form_Activate();
        });
    }
    return QMainWindow::event(e);
}

void frmMain::Form_Activate() {
    SeiteZeichnen();
    G.Zeichensperre = 0;
}

void frmMain::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void frmMain::Form_Unload() {
    if (m_entladen) return;
    m_entladen = true;
    ProgrammBeenden();
}

void frmMain::Statuszeile(const QString& text) { m_status->setText(text); }

void frmMain::Mauszeiger(int form) {
    if (form == 11) setCursor(Qt::WaitCursor);
    else if (form == 2) setCursor(Qt::CrossCursor);
    else unsetCursor();
}

void frmMain::Aktivieren(bool an) { setEnabled(an); }

void frmMain::Neuzeichnen() { PictureSeite->update(); }

void frmMain::Entladen() {
    if (!m_entladen) {
        m_entladen = true;
        close();
    }
}

void frmMain::ProzessBeenden() { QCoreApplication::exit(0); }
