#include "dialogs/frmBild.h"

#include "dialogs/LeadAnzeige.h"
#include "mainwindow/Hauptfensterhost.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"
#include "render/Zeichenfehler.h"
#include "support/Fakes.h"
#include "support/Testbilder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

using namespace Testbilder;

// Lets the file list read its folder in the background; the limit only ends a wait that would never
// succeed, so it is far above what a busy machine needs.
template <class B> bool Warten(B bedingung, int ms = 30000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QStringList Listeneintraege(QListView* liste) {
    QStringList namen;
    const QModelIndex wurzel = liste->rootIndex();
    for (int i = 0; i < liste->model()->rowCount(wurzel); ++i)
        namen << liste->model()->index(i, 0, wurzel).data().toString();
    namen.sort();
    return namen;
}

// Selects a file of the list as a click on it does.
bool Anklicken(frmBild& d, const QString& name) {
    if (!Warten([&] { return Listeneintraege(d.File1).contains(name); })) return false;
    const QModelIndex wurzel = d.File1->rootIndex();
    for (int i = 0; i < d.File1->model()->rowCount(wurzel); ++i) {
        const QModelIndex index = d.File1->model()->index(i, 0, wurzel);
        if (index.data().toString() == name) {
            d.File1->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

class Bilddialog : public ::testing::Test {
protected:
    void SetUp() override {
        StartwerteSetzen();
        // The test's pictures lie in the folder the user chose last.
        G.Dateiordner = u.Ordner();
        vorherLoeschen = Eigenschaftsprotokoll::NeuenRahmenLoeschen();
        Eigenschaftsprotokoll::NeuenRahmenLoeschen() = [this] { ++geloescht; };
    }
    // The silent deletion goes back to what it was, for the tests that follow.
    void TearDown() override { Eigenschaftsprotokoll::NeuenRahmenLoeschen() = vorherLoeschen; }
    std::function<void()> vorherLoeschen;

    // A new image frame of the given size, current with its element.
    ClassRahmen& Bildrahmen(double breite = 800, double hoehe = 400) {
        Erhoehen(G.AnzahlBild);
        if (G.Bildliste.size() <= size_t(G.AnzahlBild)) G.Bildliste.resize(size_t(G.AnzahlBild) + 1);
        BildNeu(G.AnzahlBild);
        RahmenNeu(G.AnzahlRahmen + 1, QStringLiteral("Bild"), G.AnzahlBild);
        G.AktRahmen = G.AnzahlRahmen;
        G.AktBild = G.AnzahlBild;
        ClassRahmen& r = G.Rahmenliste[size_t(G.AktRahmen)];
        r.Breite = breite;
        r.Hoehe = hoehe;
        return r;
    }
    ClassBild& Element() { return G.Bildliste[size_t(G.AktBild)]; }

    Programmumgebung u;
    int geloescht = 0;
};

TEST_F(Bilddialog, ReglerSpeichernIhreMassstaebe) {
    Bildrahmen();
    frmBild d;
    d.Protokoll().Oeffnen();
    d.Slider1[2]->setValue(-360);
    EXPECT_EQ(G.Arbeitsbild.Farbverschiebung, -3600);
    d.Slider1[6]->setValue(37);
    EXPECT_EQ(G.Arbeitsbild.EffektMosaik, 37);
    d.Slider1[0]->setValue(-55);
    EXPECT_EQ(G.Arbeitsbild.Helligkeit, -550);
    d.Slider2->setValue(359);
    EXPECT_EQ(G.Arbeitsbild.Rotate, 35900);
    EXPECT_EQ(d.Text1->text(), QStringLiteral("359"));
    d.Slider3->setValue(-12);
    EXPECT_EQ(G.Arbeitsbild.EffektTrapez, -1200);
    d.Check1->setChecked(true);
    d.Check2->setChecked(true);
    EXPECT_EQ(G.Arbeitsbild.Gray, -1);
    EXPECT_EQ(G.Arbeitsbild.Invert, -1);
    // Nothing reaches the element before OK.
    EXPECT_EQ(Element().Farbverschiebung, 0);
    d.Command3->click();
    EXPECT_EQ(geloescht, 1); // no picture file: the frame goes
}

TEST_F(Bilddialog, DrehboxUndDrehreglerFolgenEinander) {
    Bildrahmen();
    frmBild d;
    d.Protokoll().Oeffnen();
    // Whole degrees are taken as typed; the slider follows without writing back into the box.
    d.Text1->setText(QStringLiteral("45"));
    EXPECT_EQ(G.Arbeitsbild.Rotate, 4500);
    EXPECT_EQ(d.Text1->text(), QStringLiteral("45"));
    EXPECT_EQ(d.Slider2->value(), 45);
    // A fraction (an opened picture shows whole degrees) or a number beyond a turn stays as typed and
    // changes nothing; OK refuses it.
    for (const char* falsch : {"45.5", "15,5", "-1", "361"}) {
        d.Text1->setText(QString::fromLatin1(falsch));
        EXPECT_EQ(d.Text1->text(), QString::fromLatin1(falsch)) << falsch;
        EXPECT_EQ(G.Arbeitsbild.Rotate, 4500) << falsch;
        EXPECT_EQ(d.Slider2->value(), 45) << falsch;
    }
    // A full turn is kept as typed.
    d.Text1->setText(QStringLiteral("360"));
    EXPECT_EQ(G.Arbeitsbild.Rotate, 36000);
    EXPECT_EQ(d.Text1->text(), QStringLiteral("360"));
    EXPECT_EQ(d.Slider2->value(), 0);
}

TEST_F(Bilddialog, BildwahlSetztDieHoeheErstBeiOk) {
    ASSERT_TRUE(Quadranten(400, 300).save(u.Pfad("foto.jpg")));
    ClassRahmen& r = Bildrahmen(800, 400);
    const double nummer = G.AktRahmen;
    {
        frmBild d;
        d.Protokoll().Oeffnen();
        ASSERT_TRUE(Anklicken(d, QStringLiteral("foto.jpg")));
        EXPECT_EQ(G.Arbeitsbild.File_Name, QStringLiteral("foto.jpg"));
        EXPECT_EQ(QDir::cleanPath(G.Arbeitsbild.File), QDir::cleanPath(u.Pfad("foto.jpg")));
        EXPECT_EQ(QDir::cleanPath(G.Arbeitsbild.File_Path), QDir::cleanPath(u.Ordner()));
        EXPECT_FALSE(G.Arbeitsbild.File_Dir.isEmpty());
        EXPECT_TRUE(d.Vorschau(1)->Steuerung().HatBild());
        EXPECT_EQ(r.Hoehe, 400); // not before OK
        d.Command1->click();
    }
    EXPECT_EQ(G.Rahmenliste[size_t(nummer)].Hoehe, 400);
    EXPECT_TRUE(Element().File.isEmpty());
    EXPECT_EQ(geloescht, 0);
    {
        frmBild d;
        d.Protokoll().Oeffnen();
        ASSERT_TRUE(Anklicken(d, QStringLiteral("foto.jpg")));
        d.Command3->click();
    }
    EXPECT_EQ(G.Rahmenliste[size_t(nummer)].Hoehe, 600);
    EXPECT_EQ(Element().File_Name, QStringLiteral("foto.jpg"));
    EXPECT_EQ(geloescht, 0);
    EXPECT_TRUE(u.fragebox.fragen.empty());
}

// A new picture's file list starts in the folder the user chose last, before any choice in the
// user's documents folder: never in the program folder, whose pictures are the program's. The
// folder of a picture confirmed with OK is where the next one starts.
TEST_F(Bilddialog, NeuesBildBeginntImOrdnerDesBenutzers) {
    QTemporaryDir heim;
    const QByteArray vorherHeim = qgetenv("HOME");
    const QByteArray vorherXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", heim.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(QDir(heim.path()).mkpath("Documents/Urlaub"));
    const QString dokumente = QDir(heim.path() + "/Documents").absolutePath();
    const QString urlaub = dokumente + "/Urlaub";
    ASSERT_TRUE(Quadranten(400, 300).save(urlaub + "/Strand.jpg"));
    G.Dateiordner.clear();
    ASSERT_EQ(QDir::cleanPath(Dateisystem::Aufloesen(G.Programmordner)), QDir::cleanPath(u.Ordner()));

    struct Fall {
        const char* name;
        QString filePath; // what the new element brings
    };
    const Fall faelle[] = {{"ohne Ordner", ""}, {"Programmordner", G.Programmordner}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bildrahmen();
        Element().File_Path = f.filePath;
        frmBild d;
        d.Protokoll().Oeffnen();
        EXPECT_EQ(QDir::cleanPath(d.Ordner()), dokumente);
        d.Command1->click();
    }

    // The picture chosen in "Urlaub" and confirmed: the next new picture starts there.
    Bildrahmen();
    {
        frmBild d;
        d.Protokoll().Oeffnen();
        d.OrdnerSetzen(urlaub);
        ASSERT_TRUE(Anklicken(d, QStringLiteral("Strand.jpg")));
        d.Command3->click();
    }
    EXPECT_EQ(QDir::cleanPath(Element().File), QDir::cleanPath(urlaub + "/Strand.jpg"));
    Bildrahmen();
    {
        frmBild d;
        d.Protokoll().Oeffnen();
        EXPECT_EQ(QDir::cleanPath(d.Ordner()), urlaub);
        d.Command1->click();
    }
    qputenv("HOME", vorherHeim);
    if (!vorherXdg.isNull()) qputenv("XDG_CONFIG_HOME", vorherXdg);
}

TEST_F(Bilddialog, OeffnenUndAbbrechenAendernNichts) {
    QDir(u.Ordner()).mkdir(QStringLiteral("bilder"));
    const QString datei = u.Pfad("bilder/Foto.JPG");
    ASSERT_TRUE(Quadranten(400, 300).save(datei, "JPG"));
    ASSERT_TRUE(Schreiben(u.Pfad("bilder/notiz.txt"), "x"));
    ClassRahmen& r = Bildrahmen(800, 100);
    Element().File = datei;
    Element().File_Path = u.Pfad("bilder");
    Element().File_Name = QStringLiteral("Foto.JPG");
    Element().Helligkeit = 300;
    const ClassBild vorher = Element();

    frmBild d;
    d.Protokoll().Oeffnen();
    // The list starts at the picture's folder, finds ".JPG" like ".jpg", and marks the file.
    ASSERT_TRUE(Warten([&] { return Listeneintraege(d.File1) == QStringList{QStringLiteral("Foto.JPG")}; }));
    ASSERT_TRUE(
        Warten([&] { return d.File1->currentIndex().data().toString() == QStringLiteral("Foto.JPG"); }));
    EXPECT_EQ(d.Slider1[0]->value(), 30);
    EXPECT_TRUE(d.Vorschau(1)->Steuerung().HatBild());
    d.Command1->click();
    EXPECT_EQ(r.Hoehe, 100);
    EXPECT_EQ(Element(), vorher);
    // OK without a new choice keeps the height as well.
    d.Protokoll().Oeffnen();
    d.Command3->click();
    EXPECT_EQ(r.Hoehe, 100);
    EXPECT_EQ(Element(), vorher);
}

// Up to the parent folder in the tree: the file list shows the parent's pictures and never the
// folder it came from, which is no picture to choose.
TEST_F(Bilddialog, ElternordnerZeigtNurDateien) {
    QDir(u.Ordner()).mkdir(QStringLiteral("bilder"));
    ASSERT_TRUE(Quadranten(40, 30).save(u.Pfad("bilder/Foto.JPG"), "JPG"));
    ASSERT_TRUE(Quadranten(40, 30).save(u.Pfad("oben.png")));
    Bildrahmen();
    Element().File = u.Pfad("bilder/Foto.JPG");
    Element().File_Path = u.Pfad("bilder");
    Element().File_Name = QStringLiteral("Foto.JPG");
    frmBild d;
    d.Protokoll().Oeffnen();
    ASSERT_TRUE(Warten([&] { return Listeneintraege(d.File1) == QStringList{QStringLiteral("Foto.JPG")}; }));
    auto* ordner = qobject_cast<QFileSystemModel*>(d.Dir1->model());
    ASSERT_NE(ordner, nullptr);
    const QModelIndex oben = ordner->index(u.Ordner());
    ASSERT_TRUE(oben.isValid());
    d.Dir1->setCurrentIndex(oben);
    ASSERT_TRUE(Warten([&] { return Listeneintraege(d.File1).contains(QStringLiteral("oben.png")); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(Listeneintraege(d.File1).contains(QStringLiteral("bilder")));
    const QModelIndex wurzel = d.File1->rootIndex();
    for (int i = 0; i < d.File1->model()->rowCount(wurzel); ++i) {
        const QModelIndex index = d.File1->model()->index(i, 0, wurzel);
        EXPECT_TRUE(QFileInfo(QDir(u.Ordner()).filePath(index.data().toString())).isFile())
            << index.data().toString().toStdString();
    }
    d.Command1->click();
}

TEST_F(Bilddialog, VorschauZeigtDieKorrektur) {
    ASSERT_TRUE(Einfarbig(qRgb(200, 200, 200), 40, 30).save(u.Pfad("grau.bmp")));
    Bildrahmen();
    Element().File = u.Pfad("grau.bmp");
    Element().File_Path = u.Ordner();
    Element().File_Name = QStringLiteral("grau.bmp");
    frmBild d;
    d.resize(700, 450);
    d.Protokoll().Oeffnen();
    d.TabStripSchrift->setCurrentIndex(1);
    LeadAnzeige* vorschau = d.Vorschau(2);
    ASSERT_TRUE(vorschau->Steuerung().HatBild());
    const QPoint mitte = vorschau->Bildbereich().center().toPoint();
    const int hell = qGray(vorschau->grab().toImage().pixel(mitte));
    d.Slider1[0]->setValue(-60);
    const int dunkel = qGray(vorschau->grab().toImage().pixel(mitte));
    EXPECT_LT(dunkel, hell - 40);
    // Turned by 15 degrees the picture needs more room in the preview of the effects tab.
    d.TabStripSchrift->setCurrentIndex(2);
    EXPECT_EQ(d.Vorschau(3)->Steuerung().BitmapWidth(), 40);
    d.Text1->setText(QStringLiteral("15"));
    EXPECT_EQ(G.Arbeitsbild.Rotate, 1500);
    EXPECT_EQ(d.Slider2->value(), 15);
    EXPECT_GT(d.Vorschau(3)->Steuerung().BitmapWidth(), 45);
    EXPECT_GT(d.Vorschau(3)->Steuerung().BitmapHeight(), 38);
    d.Command3->click();
    EXPECT_EQ(Element().Helligkeit, -600);
    EXPECT_EQ(Element().Rotate, 1500);
}

// A drawing (WMF) is rasterised in a child process: the dialog's preview shows it as any picture.
TEST_F(Bilddialog, VorschauZeigtEineZeichnung) {
    QFile datei(u.Pfad("zeichnung.wmf"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(WmfZweiFlaechen(qRgb(255, 0, 0), qRgb(0, 0, 255)));
    datei.close();
    Bildrahmen();
    Element().File = u.Pfad("zeichnung.wmf");
    Element().File_Path = u.Ordner();
    Element().File_Name = QStringLiteral("zeichnung.wmf");
    frmBild d;
    d.resize(700, 450);
    d.Protokoll().Oeffnen();
    LeadAnzeige* vorschau = d.Vorschau(1);
    ASSERT_TRUE(vorschau->Steuerung().HatBild());
    const QRectF bereich = vorschau->Bildbereich();
    const QImage bild = vorschau->grab().toImage();
    const QPointF links(bereich.left() + bereich.width() / 4, bereich.center().y());
    const QPointF rechts(bereich.right() - bereich.width() / 4, bereich.center().y());
    EXPECT_EQ(bild.pixel(links.toPoint()), qRgb(255, 0, 0));
    EXPECT_EQ(bild.pixel(rechts.toPoint()), qRgb(0, 0, 255));
}

TEST_F(Bilddialog, FehlendeDateiEntferntDenNeuenRahmen) {
    Bildrahmen();
    G.Bearbeitungsmodus = 2;
    Element().bilddaten = 1;
    G.Datentabelle(21, 1) = Wert(QStringLiteral("alt.jpg"));
    frmBild d;
    d.Protokoll().Oeffnen();
    d.Command3->click();
    ASSERT_EQ(u.fragebox.fragen.size(), 1u);
    EXPECT_EQ(u.fragebox.fragen[0].titel, QStringLiteral("Hinweis"));
    EXPECT_EQ(u.fragebox.fragen[0].text,
              QString::fromUtf8("Diese Bilddatei existiert nicht. Der Rahmen wird gelöscht!"));
    EXPECT_EQ(u.fragebox.fragen[0].art, QStringLiteral("ok"));
    EXPECT_EQ(geloescht, 1);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    // The data-bound step does not run after a removal.
    EXPECT_EQ(G.Datentabelle(21, 1).Text(), QStringLiteral("alt.jpg"));

    // A stored Windows path that does not exist is a missing file like any other.
    Bildrahmen();
    Element().File = QStringLiteral("C:\\Bilder\\fehlt.jpg");
    Element().File_Name = QStringLiteral("fehlt.jpg");
    d.Protokoll().Oeffnen();
    d.Command3->click();
    EXPECT_EQ(geloescht, 2);
}

// Ok with a picture file that is not there, with the real deletion: an inserted frame goes; a
// template frame or a data-bound one stays and loses its picture, the record's field 21 too, and
// the message says so.
TEST_F(Bilddialog, FehlendeDateiLeertVorlageUndDatenbild) {
    Eigenschaftsprotokoll::NeuenRahmenLoeschen() = vorherLoeschen;
    // The main window removes the frame.
    Hauptfensterhost::Anmelden();
    const QString geht = QString::fromUtf8("Diese Bilddatei existiert nicht. Der Rahmen wird gelöscht!");
    const QString leert =
        QString::fromUtf8("Diese Bilddatei existiert nicht. Das Bild wird aus dem Rahmen entfernt!");
    enum class Art { Eingefuegt, Vorlage, Datenbild };
    struct Fall {
        const char* name;
        Art art;
    };
    const Fall faelle[] = {
        {"eingefügt", Art::Eingefuegt}, {"Vorlage", Art::Vorlage}, {"Datenbild", Art::Datenbild}};
    const double vorlagenrahmen = G.Vorlagenrahmen;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        G.Vorlagenrahmen = vorlagenrahmen;
        u.fragebox.fragen.clear();
        // A second data-bound element elsewhere, which follows field 21.
        Bildrahmen();
        Element().bilddaten = 1;
        Element().File = QStringLiteral("C:\\Bilder\\fehlt.jpg");
        const double anderes = G.AktBild;
        ClassRahmen& r = Bildrahmen();
        Element().File = QStringLiteral("C:\\Bilder\\fehlt.jpg");
        Element().File_Name = QStringLiteral("fehlt.jpg");
        if (f.art == Art::Vorlage) G.Vorlagenrahmen = G.AktRahmen;
        if (f.art == Art::Datenbild) {
            r.bilddaten = 1;
            Element().bilddaten = 1;
        }
        G.AktuellerDatensatz = 1;
        G.Datentabelle(21, 1) = Wert(QStringLiteral("C:\\Bilder\\fehlt.jpg"));
        const double rahmen = G.AnzahlRahmen, bilder = G.AnzahlBild, akt = G.AktBild;

        frmBild d;
        d.Protokoll().Oeffnen();
        d.Command3->click();
        ASSERT_EQ(u.fragebox.fragen.size(), 1u);
        EXPECT_EQ(u.fragebox.fragen[0].text.toStdString(),
                  (f.art == Art::Eingefuegt ? geht : leert).toStdString());
        if (f.art == Art::Eingefuegt) {
            EXPECT_EQ(G.AnzahlRahmen, rahmen - 1);
            EXPECT_EQ(G.AnzahlBild, bilder - 1);
            EXPECT_EQ(G.Datentabelle(21, 1).Text(), QStringLiteral("C:\\Bilder\\fehlt.jpg"));
            continue;
        }
        EXPECT_EQ(G.AnzahlRahmen, rahmen);
        EXPECT_EQ(G.AnzahlBild, bilder);
        EXPECT_TRUE(G.Bildliste[size_t(akt)].File.isEmpty());
        EXPECT_TRUE(G.Bildliste[size_t(akt)].File_Name.isEmpty());
        const bool gebunden = f.art == Art::Datenbild;
        EXPECT_EQ(G.Datentabelle(21, 1).Text().isEmpty(), gebunden);
        EXPECT_EQ(G.Bildliste[size_t(anderes)].File.isEmpty(), gebunden);
    }
    Fensterhost::Setzen(nullptr);
}

TEST_F(Bilddialog, AbbruchNachDemEinfuegenEntferntDenRahmen) {
    Bildrahmen();
    G.Bearbeitungsmodus = 2;
    frmBild d;
    d.Protokoll().Oeffnen();
    d.Command1->click();
    EXPECT_EQ(geloescht, 1);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    EXPECT_TRUE(u.fragebox.fragen.empty());
}

TEST_F(Bilddialog, ElementOhneDateiErbtKeinBild) {
    G.Arbeitsbild.File = QStringLiteral("/irgendwo/zuletzt.jpg");
    G.Arbeitsbild.File_Name = QStringLiteral("zuletzt.jpg");
    Bildrahmen();
    frmBild d;
    d.Protokoll().Oeffnen();
    EXPECT_TRUE(G.Arbeitsbild.File.isEmpty());
    EXPECT_TRUE(G.Arbeitsbild.File_Name.isEmpty());
    d.Command3->click();
    EXPECT_TRUE(Element().File.isEmpty());
    EXPECT_EQ(geloescht, 1);
}

TEST_F(Bilddialog, DatengebundenesBildGehtInFeld21UndAlleGebundenenElemente) {
    ASSERT_TRUE(Quadranten(40, 40).save(u.Pfad("person.bmp")));
    Bildrahmen();
    Element().bilddaten = 1;
    Element().File = QStringLiteral("alt.bmp");
    Bildrahmen();
    Element().File = QStringLiteral("frei.bmp");
    Bildrahmen();
    Element().bilddaten = 1;
    G.AktuellerDatensatz = 2;
    const double erstes = G.AnzahlBild - 2;
    G.AktBild = erstes;
    G.AktRahmen = G.AnzahlRahmen - 2;

    frmBild d;
    d.Protokoll().Oeffnen();
    ASSERT_TRUE(Anklicken(d, QStringLiteral("person.bmp")));
    d.Command3->click();
    const QString datei = G.Arbeitsbild.File;
    EXPECT_EQ(QDir::cleanPath(datei), QDir::cleanPath(u.Pfad("person.bmp")));
    EXPECT_EQ(G.Datentabelle(21, 2).Text(), datei);
    EXPECT_EQ(G.Bildliste[size_t(erstes)].File, datei);
    EXPECT_EQ(G.Bildliste[size_t(erstes) + 1].File, QStringLiteral("frei.bmp"));
    EXPECT_EQ(G.Bildliste[size_t(erstes) + 2].File, datei);
    EXPECT_EQ(G.Bildliste[size_t(erstes)].bilddaten, 1);
    EXPECT_EQ(geloescht, 0);
}

TEST_F(Bilddialog, UnlesbaresBildBehaeltDieHoehe) {
    ASSERT_TRUE(Schreiben(u.Pfad("kaputt.jpg"), "kein Bild"));
    ClassRahmen& r = Bildrahmen(800, 250);
    frmBild d;
    d.Protokoll().Oeffnen();
    ASSERT_TRUE(Anklicken(d, QStringLiteral("kaputt.jpg")));
    d.Command3->click();
    EXPECT_EQ(r.Hoehe, 250);
    EXPECT_EQ(geloescht, 0);
}

// Each choice of a picture that cannot be read says why, in this dialog and the next one; the
// previews' redraws in between stay quiet. PNG files are listed with the formats the loader reads.
TEST_F(Bilddialog, JedeWahlEinesUnlesbarenBildesSagtWarum) {
    ZeichenfehlerVergessen();
    ASSERT_TRUE(Schreiben(u.Pfad("kaputt.jpg"), "kein Bild"));
    ASSERT_TRUE(Quadranten(40, 30).save(u.Pfad("gut.png")));
    Bildrahmen(800, 250);
    {
        frmBild d;
        d.Protokoll().Oeffnen();
        EXPECT_TRUE(d.LabelFormate->text().contains(QStringLiteral("*.png")));
        ASSERT_TRUE(Anklicken(d, QStringLiteral("kaputt.jpg")));
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains(QStringLiteral("kaputt.jpg")));
        // The loader's list of formats is what the dialog lists.
        EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains(QStringLiteral("BMP, JPG, PNG, PCX und WMF")));
        d.TabStripSchrift->setCurrentIndex(1); // another preview of the same choice
        EXPECT_EQ(u.nachrichten.meldungen.size(), 1u);
        d.TabStripSchrift->setCurrentIndex(0);
        ASSERT_TRUE(Anklicken(d, QStringLiteral("gut.png")));
        EXPECT_TRUE(d.Vorschau(1)->Steuerung().HatBild());
        ASSERT_TRUE(Anklicken(d, QStringLiteral("kaputt.jpg")));
        EXPECT_EQ(u.nachrichten.meldungen.size(), 2u);
        d.Command1->click();
    }
    frmBild d;
    d.Protokoll().Oeffnen();
    ASSERT_TRUE(Anklicken(d, QStringLiteral("kaputt.jpg")));
    EXPECT_EQ(u.nachrichten.meldungen.size(), 3u);
    d.Command1->click();
}

TEST_F(Bilddialog, JedesBedienelementTraegtSeinenNamen) {
    frmBild d;
    for (QWidget* w : d.findChildren<QWidget*>()) {
        const bool bedienbar = qobject_cast<QSlider*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) ||
                               qobject_cast<QListView*>(w);
        if (bedienbar && !w->objectName().startsWith(QLatin1String("qt_"))) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
}

} // namespace
