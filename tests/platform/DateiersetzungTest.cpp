// A print into a front and a back PDF killed while their files were put in place: the note left in
// the program folder lets the next start put the pair in order, by what the files hold.

#include "support/Fakes.h"

#include "model/modinit.h"
#include "platform/Dateiersetzung.h"
#include "platform/QtDruckziel.h"
#include "render/ModDrucken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Every file of a folder, hidden ones too, with its content.
std::map<QString, QByteArray> stand(const QString& ordner) {
    std::map<QString, QByteArray> s;
    for (const QString& n : QDir(ordner).entryList(QDir::Files | QDir::Hidden))
        s[n] = lesen(ordner + u'/' + n);
    return s;
}

struct Notiz {
    explicit Notiz(const QString& pfad) { Dateiersetzung::ProtokollSetzen(pfad); }
    ~Notiz() { Dateiersetzung::ProtokollSetzen(QString()); }
};

// The states a kill can leave in the folder of "kalender.pdf" and "kalender-2.pdf" (old "alt vorn",
// "alt hinten"; new "neu vorn", "neu hinten"), and what the next start makes of them.
TEST(Dateiersetzung, StartBringtDasPaarInOrdnung) {
    const QByteArray altVorn = "alt vorn", altHinten = "alt hinten";
    const QByteArray neuVorn = "%PDF neu vorn", neuHinten = "%PDF neu hinten, etwas laenger";
    struct Fall {
        const char* name;
        // what lies on the disk: in place, the old contents' second names, the back's temporary file
        const char* vorn;
        const char* hinten;
        bool vornBeiseite, hintenBeiseite; // the second names were given
        bool vornGabEs, hintenGabEs;       // an old file was there before the print
        bool temporaer;                    // the back's new file, written whole, not yet in place
        // afterwards
        const char* vornDanach;
        const char* hintenDanach;
        bool neu;            // the message says the new pair is in place
        const char* hinweis; // a further line of the message, "" for none
    };
    const Fall faelle[] = {
        {"Rückseite wartete in ihrer temporären Datei", "neu", "alt", true, true, true, true, true, "neu",
         "neu", true, ""},
        {"temporäre Datei ohne Namen verloren", "neu", "alt", true, true, true, true, false, "alt", "alt",
         false, ""},
        {"vor dem ersten Ersetzen", "alt", "alt", true, false, true, true, false, "alt", "alt", false, ""},
        {"Vorderseite gab es vorher nicht", "neu", "alt", false, true, false, true, false, "(fehlt)", "alt",
         false, "gab es vorher nicht und wurde entfernt"},
        {"Rückseite gab es vorher nicht", "neu", "(fehlt)", true, false, true, false, false, "alt", "(fehlt)",
         false, ""},
        {"Rückseite neu angelegt, wartete noch", "neu", "(fehlt)", true, false, true, false, true, "neu",
         "neu", true, ""},
        {"Vorderseite seitdem geändert", "anders", "alt", true, true, true, true, false, "anders", "alt",
         false, "wurde seitdem geändert und bleibt, wie sie ist"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir programmordner, pdfordner;
        const QString vorn = pdfordner.filePath("kalender.pdf"),
                      hinten = pdfordner.filePath("kalender-2.pdf");
        const QString vornAlt = pdfordner.filePath(".kalender.pdf.alt-0a1b2c3d");
        const QString hintenAlt = pdfordner.filePath(".kalender-2.pdf.alt-4e5f6a7b");
        auto inhalt = [&](const char* was, const QByteArray& alt, const QByteArray& neu) {
            const QByteArray w(was);
            return w == "alt" ? alt : w == "neu" ? neu : w;
        };
        if (QByteArray(f.vorn) != "(fehlt)") schreiben(vorn, inhalt(f.vorn, altVorn, neuVorn));
        if (QByteArray(f.hinten) != "(fehlt)") schreiben(hinten, inhalt(f.hinten, altHinten, neuHinten));
        if (f.vornBeiseite) schreiben(vornAlt, altVorn);
        if (f.hintenBeiseite) schreiben(hintenAlt, altHinten);
        if (f.temporaer) schreiben(pdfordner.filePath("kalender-2.pdf.Xy12Ab"), neuHinten);
        // A file of the user's of the same size as the new back is no temporary file of the print.
        schreiben(pdfordner.filePath("notizen.txt"), QByteArray(neuHinten.size(), 'x'));

        Notiz notiz(programmordner.filePath("pdfersetzung.txt"));
        // The note as the print writes it: the digest and size of each new file.
        const QString n1 = pdfordner.filePath("n1"), n2 = pdfordner.filePath("n2");
        schreiben(n1, neuVorn);
        schreiben(n2, neuHinten);
        ASSERT_TRUE(Dateiersetzung::Vermerken({
            {vorn, f.vornGabEs ? vornAlt : QString(), Dateiersetzung::Dateikennung(n1), neuVorn.size()},
            {hinten, f.hintenGabEs ? hintenAlt : QString(), Dateiersetzung::Dateikennung(n2),
             neuHinten.size()},
        }));
        QFile::remove(n1);
        QFile::remove(n2);

        const QString text = Dateiersetzung::Aufraeumen();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Der letzte Druck in die PDF-Dateien\n%1\n%2\nwurde "
                                                   "unterbrochen")
                                        .arg(vorn, hinten)))
            << text.toStdString();
        EXPECT_EQ(text.contains("Die neuen Dateien des Drucks sind jetzt vollständig an ihrem Platz."), f.neu)
            << text.toStdString();
        EXPECT_EQ(text.contains("Die alten Dateien sind wieder an ihrem Platz"), !f.neu)
            << text.toStdString();
        if (*f.hinweis) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(f.hinweis))) << text.toStdString();
        }
        EXPECT_FALSE(text.contains("Nicht gelungen")) << text.toStdString();

        EXPECT_EQ(lesen(vorn), inhalt(f.vornDanach, altVorn, neuVorn));
        EXPECT_EQ(lesen(hinten), inhalt(f.hintenDanach, altHinten, neuHinten));
        // Nothing of the print is left beside the pair, but an old file that was changed since.
        QStringList bleibt{"notizen.txt"};
        if (lesen(vorn) != "(fehlt)") bleibt << "kalender.pdf";
        if (lesen(hinten) != "(fehlt)") bleibt << "kalender-2.pdf";
        if (QByteArray(f.vornDanach) == "anders") bleibt << ".kalender.pdf.alt-0a1b2c3d";
        QStringList dateien = QDir(pdfordner.path()).entryList(QDir::Files | QDir::Hidden);
        dateien.sort();
        bleibt.sort();
        EXPECT_EQ(dateien, bleibt);
        EXPECT_FALSE(QFile::exists(programmordner.filePath("pdfersetzung.txt")));
        // Once: the next start says nothing.
        EXPECT_TRUE(Dateiersetzung::Aufraeumen().isEmpty());
    }
}

// Without a note nothing is said or touched; a note that cannot be read touches nothing either and
// says where the old files lie.
TEST(Dateiersetzung, OhneOderMitUnlesbarerNotiz) {
    QTemporaryDir ordner;
    Notiz notiz(ordner.filePath("pdfersetzung.txt"));
    schreiben(ordner.filePath(".kalender.pdf.alt-0a1b2c3d"), "alt");
    schreiben(ordner.filePath("kalender.pdf"), "neu");
    const auto vorher = stand(ordner.path());
    EXPECT_TRUE(Dateiersetzung::Aufraeumen().isEmpty());
    for (const QByteArray& notizinhalt : {QByteArray("QX Dateiersetzung\r\n2\r\nnur eine Zeile\r\n"),
                                          QByteArray("irgendetwas\r\n"), QByteArray()}) {
        schreiben(ordner.filePath("pdfersetzung.txt"), notizinhalt);
        const QString text = Dateiersetzung::Aufraeumen();
        EXPECT_TRUE(text.contains("unlesbar")) << text.toStdString();
        EXPECT_TRUE(text.contains(ordner.filePath("pdfersetzung.txt"))) << text.toStdString();
        QFile::remove(ordner.filePath("pdfersetzung.txt"));
        EXPECT_EQ(stand(ordner.path()), vorher);
    }
}

// The real print of a half-year calendar into a PDF pair, "killed" before each of its files goes in
// place: what the folder holds at that moment, started again, becomes a whole pair, old or new, as
// the message says, with nothing left beside it. A print that ends leaves no note.
TEST(Dateiersetzung, HalbjahreskalenderUnterbrochenWirdBeimStartGanz) {
    for (size_t unterbrochen : {size_t(0), size_t(1)}) {
        SCOPED_TRACE(unterbrochen);
        Programmumgebung u;
        StartwerteSetzen();
        QtDruckziel ziel;
        ziel.AktuellenSetzen(Druckziel::PdfName());
        G.Zedazorimodus = -1;
        G.Zedazorityp = 1;
        G.DruckseiteVon = 1;
        G.DruckseiteBis = 2;
        G.Seite.Breite = 2970;
        G.Seite.Hoehe = 2100;
        QTemporaryDir pdfordner;
        const QString vorn = pdfordner.filePath("kalender.pdf"),
                      hinten = pdfordner.filePath("kalender-2.pdf");
        ziel.AusgabedateiSetzen(vorn);
        schreiben(vorn, "alt vorn");
        schreiben(hinten, "alt hinten");
        Notiz notiz(u.Pfad("pdfersetzung.txt"));

        // What a kill would leave: the folder of the PDFs and the note, as they are at that moment.
        QTemporaryDir abbild;
        QByteArray notizDamals;
        QtDruckziel::VorDemPlatzierenSetzen([&](size_t index) {
            if (index != unterbrochen) return;
            notizDamals = lesen(u.Pfad("pdfersetzung.txt"));
            for (const QString& n : QDir(pdfordner.path()).entryList(QDir::Files | QDir::Hidden))
                QFile::copy(pdfordner.filePath(n), abbild.filePath(n));
        });
        Drucken(Druckauftrag{}, ziel);
        QtDruckziel::VorDemPlatzierenSetzen(nullptr);
        EXPECT_TRUE(u.nachrichten.meldungen.empty());
        const QByteArray neuVorn = lesen(vorn), neuHinten = lesen(hinten);
        ASSERT_TRUE(neuVorn.startsWith("%PDF"));
        ASSERT_TRUE(neuHinten.startsWith("%PDF"));
        EXPECT_FALSE(QFile::exists(u.Pfad("pdfersetzung.txt")));
        EXPECT_EQ(QDir(pdfordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        ASSERT_TRUE(notizDamals.startsWith("QX Dateiersetzung\r\n2\r\n")) << notizDamals.constData();

        // The next start in the state of the kill.
        for (const QString& n : QDir(pdfordner.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(pdfordner.filePath(n));
        for (const QString& n : QDir(abbild.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::copy(abbild.filePath(n), pdfordner.filePath(n));
        schreiben(u.Pfad("pdfersetzung.txt"), notizDamals);
        const QString text = Dateiersetzung::Aufraeumen();
        const bool neu = text.contains("Die neuen Dateien des Drucks sind jetzt vollständig an ihrem Platz.");
        SCOPED_TRACE(text.toStdString() + " | Abbild: " +
                     QDir(abbild.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString());
        EXPECT_TRUE(neu || text.contains("Die alten Dateien sind wieder an ihrem Platz"))
            << text.toStdString();
        EXPECT_EQ(lesen(vorn), neu ? neuVorn : QByteArray("alt vorn"));
        EXPECT_EQ(lesen(hinten), neu ? neuHinten : QByteArray("alt hinten"));
        QStringList dateien = QDir(pdfordner.path()).entryList(QDir::Files | QDir::Hidden);
        dateien.sort();
        EXPECT_EQ(dateien, (QStringList{"kalender-2.pdf", "kalender.pdf"}));
        EXPECT_FALSE(QFile::exists(u.Pfad("pdfersetzung.txt")));
    }
}

} // namespace
