// The main window's file dialogs on Qt's real file dialog, driven as a user would: a name typed,
// a type picked, the button pressed.

#include "mainwindow/Dateidialoge.h"
#include "mainwindow/Programmstart.h"
#include "model/modinit.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

const QString Kalenderfilter = "Zedazoridesign (*.qxk)|*.qxk|Termine und Daten (*.qxd)|*.qxd";

// Runs `schritt` with the modal window of type T once it shows (the dialog waits in its own loop).
template <class T> void Sobald(std::function<void(T&)> schritt) {
    QTimer::singleShot(0, [schritt] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w) {
            Sobald<T>(schritt);
            return;
        }
        schritt(*w);
    });
}

QAbstractButton* Knopf(QFileDialog& d, QDialogButtonBox::ButtonRole rolle) {
    for (QAbstractButton* b : d.findChild<QDialogButtonBox*>("buttonBox")->buttons())
        if (d.findChild<QDialogButtonBox*>("buttonBox")->buttonRole(b) == rolle) return b;
    return nullptr;
}

// Picks the type at `typ` in the list, types `name` and presses Enter in the name box, as a user does.
void Eingeben(QFileDialog& d, const QString& name, int typ) {
    auto* typen = d.findChild<QComboBox*>("fileTypeCombo");
    typen->setCurrentIndex(typ);
    emit typen->activated(typ);
    auto* feld = d.findChild<QLineEdit*>("fileNameEdit");
    feld->setFocus();
    feld->setText(name);
    emit feld->textEdited(name);
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(feld, &druck);
}

class Dateidialogtest : public ::testing::Test {
protected:
    // No folder chosen yet in this run of the program.
    void SetUp() override { G.Dateiordner.clear(); }
    QTemporaryDir ordner;
    QWidget fenster;
    Dateidialoge dialoge{&fenster};
    QString Pfad(const QString& name) const { return ordner.filePath(name); }
};

} // namespace

// The calendar's "Daten speichern unter..." with "Termine und Daten (*.qxd)" picked and
// "familie2027" typed gives familie2027.qxd; the question whether to replace a file asks about that
// file.
TEST_F(Dateidialogtest, SpeichernGibtDemNamenDieEndungDesGewaehltenTyps) {
    Sobald<QFileDialog>([](QFileDialog& d) { Eingeben(d, "familie2027", 1); });
    Speicherwahl w = dialoge.Speichern("speichern", Kalenderfilter, Pfad("vorschlag"));
    EXPECT_EQ(w.Datei, Pfad("familie2027.qxd"));
    EXPECT_EQ(w.Filter, "Termine und Daten (*.qxd)");
    EXPECT_EQ(Speichername(w.Datei, Kalenderfilter, w.Filter), Pfad("familie2027.qxd"));

    // The first type, preselected.
    Sobald<QFileDialog>([](QFileDialog& d) { Eingeben(d, "design", 0); });
    w = dialoge.Speichern("speichern", Kalenderfilter, QString());
    EXPECT_EQ(w.Datei, Pfad("design.qxk")); // in the folder of the last choice

    // familie2027.qxd exists: the question comes; "Nein" keeps the dialog open, and it is cancelled.
    QFile f(Pfad("familie2027.qxd"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    bool gefragt = false;
    Sobald<QFileDialog>([&](QFileDialog& d) {
        Sobald<QMessageBox>([&](QMessageBox& frage) {
            gefragt = frage.text().contains("familie2027.qxd");
            frage.button(QMessageBox::No)->click();
            Sobald<QFileDialog>([](QFileDialog& d) { Knopf(d, QDialogButtonBox::RejectRole)->click(); });
        });
        Eingeben(d, "familie2027", 1);
    });
    w = dialoge.Speichern("speichern", Kalenderfilter, QString());
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(w.Datei, "");
    EXPECT_FALSE(QFile::exists(Pfad("familie2027")));
}

// Every dialog starts in the folder the user chose last, whichever dialog that was (a month picture
// chosen, then the page saved); before any choice in the user's own folder, never in the program
// folder the program runs in.
TEST_F(Dateidialogtest, BeginntImZuletztGewaehltenOrdner) {
    QTemporaryDir programmordner, heim;
    const QString vorherOrdner = QDir::currentPath();
    const QByteArray vorherHeim = qgetenv("HOME");
    QDir::setCurrent(programmordner.path());
    qputenv("HOME", heim.path().toLocal8Bit());
    ASSERT_TRUE(QDir(ordner.path()).mkdir("Urlaubsbilder 2027"));
    const QString bilder = Pfad("Urlaubsbilder 2027");
    QFile bild(bilder + "/Sommerwiese am Waldrand.jpg");
    ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    bild.close();
    QStringList begonnen;
    Sobald<QFileDialog>([&](QFileDialog& d) {
        begonnen << d.directory().absolutePath();
        auto* feld = d.findChild<QLineEdit*>("fileNameEdit");
        feld->setText(bilder + "/Sommerwiese am Waldrand.jpg");
        Knopf(d, QDialogButtonBox::AcceptRole)->click();
    });
    EXPECT_EQ(dialoge.Oeffnen(QString::fromUtf8("Öffnen"), "JPG (*.jpg)|*.jpg", QString()),
              bilder + "/Sommerwiese am Waldrand.jpg");
    Sobald<QFileDialog>([&](QFileDialog& d) {
        begonnen << d.directory().absolutePath();
        Knopf(d, QDialogButtonBox::RejectRole)->click();
    });
    EXPECT_EQ(dialoge.Speichern("Speichern unter", "Visitenkarten (*.qxv)|*.qxv", QString()).Datei, "");
    QDir::setCurrent(vorherOrdner);
    qputenv("HOME", vorherHeim);
    EXPECT_EQ(begonnen, QStringList({QDir(heim.path()).absolutePath(), QDir(bilder).absolutePath()}));
}

// Under any system language the file dialog speaks German: its captions come from Qt's German
// translation, the types and dates of its file list from the German locale.
TEST_F(Dateidialogtest, DeutschUnterJederSystemsprache) {
    const QLocale vorher;
    QFile f(Pfad("brief.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Text");
    f.close();
    const QDateTime geaendert = QFileInfo(Pfad("brief.txt")).lastModified();
    QString suchenIn, knopf, groesse, art, datum, vierByte;
    {
        const std::unique_ptr<QTranslator> deutsch = DeutschEinrichten(*qApp);
        ASSERT_NE(deutsch, nullptr) << "Qt's German translation is missing (qt6-translations-l10n)";
        EXPECT_EQ(QLocale().language(), QLocale::German);
        vierByte = QLocale().formattedDataSize(4);
        Sobald<QFileDialog>([&](QFileDialog& d) {
            suchenIn = d.findChild<QLabel*>("lookInLabel")->text();
            knopf = Knopf(d, QDialogButtonBox::AcceptRole)->text();
            // What the list shows: the file model, through the dialog's proxy where it has one.
            const QAbstractItemModel* liste = d.findChild<QTreeView*>("treeView")->model();
            const auto* proxy = qobject_cast<const QAbstractProxyModel*>(liste);
            const auto* dateien = qobject_cast<const QFileSystemModel*>(proxy ? proxy->sourceModel() : liste);
            auto zelle = [&](int spalte) {
                const QModelIndex i = dateien->index(Pfad("brief.txt"), spalte);
                return (proxy ? proxy->mapFromSource(i) : i).data().toString();
            };
            // The list is read by a thread of its own; the dialog waits for it as a user would.
            for (int i = 0; i < 3000 && zelle(3).isEmpty(); ++i) {
                QCoreApplication::processEvents();
                QThread::msleep(10);
            }
            groesse = zelle(1);
            art = zelle(2);
            datum = zelle(3);
            Knopf(d, QDialogButtonBox::RejectRole)->click();
        });
        EXPECT_EQ(dialoge.Speichern("speichern", "Textdatei (*.txt)|*.txt", Pfad("x")).Datei, "");
        QLocale::setDefault(vorher);
    }
    EXPECT_EQ(suchenIn, "Suchen in:");
    EXPECT_EQ(knopf, "Speichern");
    EXPECT_EQ(groesse, vierByte);
    EXPECT_NE(groesse, "4 bytes");
    EXPECT_TRUE(art.contains("Textdokument")) << art.toStdString();
    EXPECT_EQ(datum, QLocale(QLocale::German, QLocale::Germany).toString(geaendert, QLocale::ShortFormat));
}

// A file of the program folder is never proposed where it lies (the calendar's print to a PDF file
// proposed kal4.pdf in the hidden program folder, a new letter's neu.pdf): its name alone is
// proposed in the folder the user chose last or, before any choice, in the user's documents folder
// (the home folder where there is none). A name in a folder of the user's keeps that folder.
TEST_F(Dateidialogtest, SchlaegtKeineDateiImProgrammordnerVor) {
    QTemporaryDir programmordner, heim;
    const QString vorherOrdner = QDir::currentPath();
    const QByteArray vorherHeim = qgetenv("HOME");
    const QByteArray vorherXdg = qgetenv("XDG_CONFIG_HOME");
    QDir::setCurrent(programmordner.path());
    qputenv("HOME", heim.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    const QString vorherProgrammordner = G.Programmordner;
    G.Programmordner = programmordner.path() + "\\";
    ASSERT_TRUE(QDir(programmordner.path()).mkpath("Muster"));
    ASSERT_TRUE(QDir(heim.path()).mkdir("Documents"));
    const QString dokumente = QDir(heim.path() + "/Documents").absolutePath();
    const QString urlaub = Pfad("Urlaub 2027");
    ASSERT_TRUE(QDir(ordner.path()).mkdir("Urlaub 2027"));

    struct Fall {
        QString vorschlag;
        bool speichern;
        QString ordner, name; // where the dialog starts, what its name box shows
    };
    const QString p = G.Programmordner;
    const std::vector<Fall> vorWahl = {
        {p + "kal4.pdf", true, dokumente, "kal4.pdf"},
        {p + "neu.pdf", true, dokumente, "neu.pdf"},
        {programmordner.path() + "/Muster/karte.bmp", true, dokumente, "karte.bmp"},
        {"QX.bmp", true, dokumente, "QX.bmp"},
        {p + "Layout1.lay", false, dokumente, "Layout1.lay"},
        {urlaub + "/brief.pdf", true, urlaub, "brief.pdf"},
    };
    auto pruefen = [&](const Fall& f) {
        SCOPED_TRACE(f.vorschlag.toStdString());
        QString begonnen, name;
        Sobald<QFileDialog>([&](QFileDialog& d) {
            begonnen = d.directory().absolutePath();
            name = d.findChild<QLineEdit*>("fileNameEdit")->text();
            Knopf(d, QDialogButtonBox::RejectRole)->click();
        });
        if (f.speichern)
            EXPECT_EQ(dialoge
                          .SpeichernOhneErsetzenFrage("Drucken in PDF-Datei", "PDF-Dateien (*.pdf)|*.pdf",
                                                      f.vorschlag)
                          .Datei,
                      "");
        else
            EXPECT_EQ(dialoge.Oeffnen(QString::fromUtf8("Öffnen"), "Layout (*.lay)|*.lay", f.vorschlag), "");
        EXPECT_EQ(begonnen, f.ordner);
        EXPECT_EQ(name, f.name);
    };
    for (const Fall& f : vorWahl)
        pruefen(f);

    // Without a documents folder: the home folder.
    ASSERT_TRUE(QDir(dokumente).removeRecursively());
    pruefen({p + "kal4.pdf", true, QDir(heim.path()).absolutePath(), "kal4.pdf"});

    // A file chosen in a folder of the user's: every later dialog starts there.
    Sobald<QFileDialog>([&](QFileDialog& d) { Eingeben(d, urlaub + "/Kalender", 0); });
    EXPECT_EQ(
        dialoge
            .SpeichernOhneErsetzenFrage("Drucken in PDF-Datei", "PDF-Dateien (*.pdf)|*.pdf", p + "kal4.pdf")
            .Datei,
        urlaub + "/Kalender.pdf");
    pruefen({p + "neu.pdf", true, urlaub, "neu.pdf"});
    pruefen({p + "Layout1.lay", false, urlaub, "Layout1.lay"});

    G.Programmordner = vorherProgrammordner;
    QDir::setCurrent(vorherOrdner);
    qputenv("HOME", vorherHeim);
    if (!vorherXdg.isNull()) qputenv("XDG_CONFIG_HOME", vorherXdg);
}
