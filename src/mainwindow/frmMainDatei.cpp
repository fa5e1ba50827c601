// The main window's file, export and help commands and the openers of the main toolbar: the menu
// items and buttons connected to the commands of Dateibefehle, Exportbefehle and Hilfebefehle.

#include "mainwindow/frmMain.h"

#include "dialogs/Dialogoeffner.h"
#include "dialogs/frmInfo.h"
#include "mainwindow/Dateibefehle.h"
#include "mainwindow/Exportbefehle.h"
#include "mainwindow/Hilfebefehle.h"
#include "mainwindow/Hilfefenster.h"
#include "model/modinit.h"
#include "render/ModDTP.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTextCharFormat>
#include <QToolBar>

namespace {

// Calls a function whenever the watched window is shown or activated.
class Anzeigewaechter : public QObject {
public:
    Anzeigewaechter(QObject* eltern, std::function<void()> f) : QObject(eltern), m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

void frmMain::DateibefehleVerbinden() {
    auto befehl = [this](QAction* a, auto&& f) {
        a->setProperty("spaeter", false);
        a->setEnabled(true);
        a->setProperty("Enabled", true);
        // The menu item's or button's Click: "triggered" fires on the user's choice only.
        connect(a, &QAction::triggered, this, std::forward<decltype(f)>(f));
    };
    auto punkt = [this](const char* name) { return Menuepunkt(QString::fromLatin1(name)); };
    auto knopf = [this](const QString& schluessel) { return Knopf(Toolbar1, schluessel); };

    // Toolbar1_ButtonClick by key, and the menu items of the same commands.
    for (QAction* a : {punkt("mnuFileNew"), knopf(QStringLiteral("Neu"))})
        befehl(a, [this] { Neu(); });
    for (QAction* a : {punkt("mnuFileOpen"), knopf(QString::fromUtf8("Öffnen"))})
        befehl(a, [] { mnuFileOpen_Click(); });
    for (QAction* a : {punkt("mnuFileSave"), knopf(QStringLiteral("Speichern"))})
        befehl(a, [] { mnuFileSave_Click(); });
    befehl(punkt("mnuFileSaveAs"), [] { mnuFileSaveAs_Click(); });
    befehl(punkt("mnuFileSaveAs2"), [] { mnuFileSaveAs2_Click(); });
    befehl(punkt("mnuimport"), [] { mnuimport_Click(); });
    befehl(punkt("mnuBildSpeichern"), [] { mnuBildSpeichern_Click(); });
    befehl(punkt("mnuWord"), [] { mnuWord_Click(); });
    // The word-processor export keeps its folder per run: the earlier runs' old ones go at start.
    AlteExportordnerEntfernen(QDir::tempPath(), QDateTime::currentDateTime());
    for (QAction* a : {punkt("mnuHelpContents"), knopf(QStringLiteral("Hilfe"))})
        befehl(a, [this] { mnuHelpContents_Click(this); });
    befehl(punkt("mnuHelpQX"), [] { mnuHelpQX_Click(); });
    befehl(punkt("mnuHelpHotline"), [] { mnuHelpHotline_Click(); });
    befehl(punkt("mnuupdate"), [] { mnuupdate_Click(); });
    befehl(punkt("mnuInfo"), [] { Dialogoeffner::Oeffnen(Dialogart::Info); });
    befehl(knopf(QStringLiteral("Eigenschaft")), [] {
        EigenschaftenZeigen();
        // A hidden frame made visible shows at once, also when its element has no dialog.
        if (G.Zeichensperre == 0) SeiteZeichnen();
    });
    QAction* einfuegen = knopf(QString::fromUtf8("Einfügen"));
    befehl(einfuegen, [] { Dialogoeffner::Oeffnen(Dialogart::Einfuegen); });
    einfuegen->setEnabled(Dialogoeffner::Vorhanden(Dialogart::Einfuegen));

    // The buttons of the main toolbar are found by their captions; "Eigenschaft" changes its
    // caption with the current frame's element type, and its name follows.
    for (QAction* a : Toolbar1->actions()) {
        QWidget* w = Toolbar1->widgetForAction(a);
        if (!w || a->data().toString().isEmpty()) continue;
        w->setAccessibleName(a->text());
        connect(a, &QAction::changed, w, [w, a] { w->setAccessibleName(a->text()); });
    }

    // The page dialog on a tab (0: "Seitengröße", 1: "Kartengröße", 2: "Kartendesign").
    const std::pair<const char*, int> seite[] = {
        {"mnuFilePageSetup", 0}, {"mnuRaster", 0}, {"mnuKartengroesse", 1}, {"mnuDesign", 2}};
    for (auto [name, tab] : seite)
        befehl(punkt(name), [tab = tab] { Dialogoeffner::Oeffnen(Dialogart::Seite, tab); });
    // A dialog that is not built leaves its commands disabled; the dialogs register at load, so
    // this is looked at when a menu opens and when the window shows.
    auto seitendialog = [this, seite] {
        for (auto [name, tab] : seite)
            Menuepunkt(QString::fromLatin1(name))->setEnabled(Dialogoeffner::Vorhanden(Dialogart::Seite));
    };
    for (const char* menue : {"mnuFile", "mnuEdit"})
        if (auto* m = findChild<QMenu*>(QString::fromLatin1(menue)))
            connect(m, &QMenu::aboutToShow, this, seitendialog);
    installEventFilter(new Anzeigewaechter(this, [einfuegen, seitendialog] {
        einfuegen->setEnabled(Dialogoeffner::Vorhanden(Dialogart::Einfuegen));
        seitendialog();
    }));

    // The About box is this area's: made anew at each opening.
    QPointer<frmMain> fenster(this);
    Dialogoeffner::Setzen(Dialogart::Info, [fenster](int) { frmInfo::Oeffnen(fenster.data()); });
}

void frmMain::Neu() {
    if (!mnuFileNew_Click() || G.Zedazorimodus == 0) return;
    // The calendar panel's boxes that the cleared tables leave behind.
    TextTermin->clear();
    TextTitel->clear();
    TextUnterschrift->clear();
    for (QLabel* feld :
         {PictureHintergrundfarbe, PictureFeiertagBack, PictureFeiertagSchrift, PictureTextfarbe}) {
        feld->setProperty("BackColor", double(0xFFFFFF));
        QPalette p = feld->palette();
        p.setColor(QPalette::Window, Qt::white);
        feld->setPalette(p);
    }
    const QDate erster(MonthView2->yearShown(), MonthView2->monthShown(), 1);
    for (int i = 1; i <= 31; ++i) {
        const QDate tag = erster.addDays(i - 1);
        MonthView1->setDateTextFormat(tag, QTextCharFormat());
        MonthView2->setDateTextFormat(tag, QTextCharFormat());
    }
}
