#include "FensterTestHilfe.h"

#include "dialogs/Vorgaben.h"
#include "mainwindow/AufAb.h"
#include "mainwindow/Editionen.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include "files/modDaten.h"

#include <gtest/gtest.h>

namespace {

struct Editionsfall {
    const char* name;
    std::vector<const char*> menuesVerborgen;
    std::vector<const char*> menuesSichtbar;
    std::vector<std::pair<const char*, const char*>> beschriftungen; // object name, caption
    bool toolbar4, toolbar5;
    std::vector<int> panels;          // visible panels
    int vorn;                         // the panel in front
    std::vector<int> toolbar4Knoepfe; // visible buttons of Toolbar4
    int toolbar4Gedrueckt;
    const char* startdatei;
    double zoom; // viewport 450 x 400 pixels
};

std::vector<Editionsfall> Faelle() {
    std::vector<std::pair<const char*, const char*>> visitenkarte = {
        {"Label1_27", "Firma"},   {"Label1_26", "Name"},
        {"Label1_25", "Straße"},  {"Label1_24", "Ort"},
        {"Label1_23", "Telefon"}, {"Label1_22", "..."},
        {"Label1_19", "..."},     {"Label1_18", "Kategorie"},
        {"Label_1", "Firma"},     {"mnuKartengroesse", "Kartengröße"},
        {"Toolbar4_2", "Daten"}};
    std::vector<std::pair<const char*, const char*>> etikett = {{"Label_1", "Text 1"},
                                                                {"Label_10", "Text 10"},
                                                                {"Label1_27", "Data 1"},
                                                                {"Label1_26", "Data 2"},
                                                                {"Label1_19", "Data 9"},
                                                                {"Label1_18", "Kategorie"},
                                                                {"mnuKartengroesse", "Etikettengröße"},
                                                                {"mnuDesign", "Etikettendesign"},
                                                                {"Toolbar4_1", "Text"}};
    std::vector<std::pair<const char*, const char*>> wieEntworfen = {{"Label_1", "Firma"},
                                                                     {"Label1_27", "Firma"},
                                                                     {"Label1_26", "Name"},
                                                                     {"mnuFileSave", "&Speichern"},
                                                                     {"mnuFileSaveAs", "Speichern unter..."},
                                                                     {"mnuKartengroesse", "Kartengröße"},
                                                                     {"mnuDesign", "Kartendesign"}};
    std::vector<const char*> alleSichtbar = {"mnuBrief",         "mnuWord",          "mnuViewSeitenbreite",
                                             "mnuHilfsbereiche", "mnuBildSpeichern", "mnuseriennummer",
                                             "mnuKartengroesse"};
    std::vector<const char*> entworfenVerborgen = {
        "mnuimport",   "mnuFileClose",         "mnuFileSaveAs2",   "mnuFeiertage",
        "mnukalender", "mnukalendereditieren", "mnuVerankernAlle", "mnuVerankernKeine"};
    return {
        {"DU Vuzavedo",
         {"mnuBrief", "mnuWord", "mnuViewSeitenbreite", "mnuHilfsbereiche", "mnudatumeinfuegen",
          "mnuseriennummer", "mnuzeit", "mnuDesign", "mnuKartengroesse", "mnuBildSpeichern", "mnuimport",
          "mnuFileClose", "mnukalendereditieren"},
         {"mnuFeiertage", "mnukalender", "mnuVerankernAlle", "mnuVerankernKeine", "mnuFileSaveAs2"},
         {{"mnuFileSaveAs", "Design speichern unter..."}, {"mnuFileSave", "Daten speichern"}},
         false,
         true,
         {1, 6, 7, 8, 9},
         8,
         {2, 3, 4, 5},
         2,
         "kal4.qxk",
         55},
        {"DE Vodezazedozi",
         {"mnuBrief", "mnuWord", "mnuViewSeitenbreite", "mnuHilfsbereiche", "mnuseriennummer", "mnuimport",
          "mnuFeiertage", "mnuFileSaveAs2"},
         {"mnuBildSpeichern", "mnudatumeinfuegen", "mnuzeit", "mnuKartengroesse", "mnuDesign"},
         visitenkarte,
         true,
         false,
         {4},
         4,
         {2, 3, 4, 5},
         2,
         "neu.lay",
         139},
        {"QX Etikett",
         {"mnuBrief", "mnuWord", "mnuViewSeitenbreite", "mnuHilfsbereiche", "mnuBildSpeichern",
          "mnuFeiertage"},
         {"mnuimport", "mnuseriennummer", "mnudatumeinfuegen", "mnuKartengroesse"},
         etikett,
         true,
         false,
         {1},
         1,
         {1, 2, 3, 5},
         1,
         "neu.lay",
         169},
        {"DU Vodududez",
         entworfenVerborgen,
         alleSichtbar,
         wieEntworfen,
         true,
         false,
         {1},
         1,
         {2, 3, 4, 5},
         2,
         "neu.lay",
         55},
        {"ZI RO-Zover",
         entworfenVerborgen,
         alleSichtbar,
         wieEntworfen,
         true,
         false,
         {1},
         1,
         {2, 3, 4, 5},
         2,
         "neu.lay",
         139},
        {"Unbekannte Edition",
         entworfenVerborgen,
         alleSichtbar,
         wieEntworfen,
         true,
         false,
         {1},
         1,
         {2, 3, 4, 5},
         2,
         "neu.lay",
         139},
    };
}

QString Text(const QObject* o) {
    if (auto* a = qobject_cast<const QAction*>(o)) return a->text();
    if (auto* l = qobject_cast<const QLabel*>(o)) return l->text();
    return {};
}

// The visible panel that lies on top in the stack (the last child is painted last).
int Vorderstes(frmMain& w) {
    int vorn = 0;
    const QObjectList kinder = w.Frame1[1]->parentWidget()->children();
    for (QObject* k : kinder)
        for (int i = 1; i <= 9; ++i)
            if (k == w.Frame1[size_t(i)] && w.PanelSichtbar(i)) vorn = i;
    return vorn;
}

class Editionen : public ::testing::TestWithParam<Editionsfall> {};

TEST_P(Editionen, FensterNachDemLaden) {
    const Editionsfall& f = GetParam();
    Programmumgebung u;
    EditionStarten(QString::fromUtf8(f.name));
    G.Zedazorityp = 4;
    G.Zedazorijahr = 2027;
    G.Etikett.Breite = G.Etikettmodus ? 700 : 850;
    G.Etikett.Hoehe = G.Etikettmodus ? 370 : 540;
    G.Seite.Breite = 2100;
    G.Seite.Hoehe = 2970;
    G.Rahmenanzeige = -1;
    G.Ganzmm = -1;
    long gezeichnet = SeiteZeichnenZaehler();

    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    w.VSView->setFixedSize(450, 400);
    w.Zeigen();
    QCoreApplication::processEvents();

    for (const char* n : f.menuesVerborgen) {
        ASSERT_TRUE(w.Menuepunkt(QString::fromLatin1(n))) << n;
        EXPECT_FALSE(w.Menuepunkt(QString::fromLatin1(n))->isVisible()) << n;
    }
    for (const char* n : f.menuesSichtbar)
        EXPECT_TRUE(w.Menuepunkt(QString::fromLatin1(n))->isVisible()) << n;
    for (auto [name, text] : f.beschriftungen) {
        QObject* o = w.findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_TRUE(o) << name;
        EXPECT_EQ(Text(o), QString::fromUtf8(text)) << name;
    }
    EXPECT_EQ(!w.Toolbar4->isHidden(), f.toolbar4);
    EXPECT_EQ(!w.Toolbar5->isHidden(), f.toolbar5);
    // The card-size note of the sample designs stands where they are cards, not beside A4 letters.
    ASSERT_TRUE(w.findChild<QLabel*>("LabelVorlage"));
    EXPECT_EQ(w.findChild<QLabel*>("LabelVorlage")->isHidden(), G.Briefkopfmodus != 0);
    std::vector<int> panels;
    for (int i = 1; i <= 9; ++i)
        if (w.PanelSichtbar(i)) panels.push_back(i);
    EXPECT_EQ(panels, f.panels);
    EXPECT_EQ(Vorderstes(w), f.vorn);
    // Of the visible panels only the front one shows; the ones it covers are hidden from the user.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(w.Frame1[size_t(i)]->isVisible(), i == f.vorn) << i;
    std::vector<int> knoepfe;
    for (int i = 1; i <= 5; ++i)
        if (w.Knopf(w.Toolbar4, QString::number(i))->isVisible()) knoepfe.push_back(i);
    EXPECT_EQ(knoepfe, f.toolbar4Knoepfe);
    EXPECT_TRUE(w.Knopf(w.Toolbar4, QString::number(f.toolbar4Gedrueckt))->isChecked());

    // Common to every edition.
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(f.name) + " - Version 8.02");
    QAction* eigenschaft = w.Knopf(w.Toolbar1, QStringLiteral("Eigenschaft"));
    EXPECT_EQ(eigenschaft->text(), "Schriftart");
    EXPECT_EQ(eigenschaft->property("Bild").toString(), "Text");
    ASSERT_EQ(w.Combo3->count(), 33);
    EXPECT_EQ(w.Combo3->itemText(0), "8");
    EXPECT_EQ(w.Combo3->itemText(32), "72");
    ASSERT_EQ(w.List1->count(), 19);
    EXPECT_EQ(w.List1->item(0)->text(), "Korkstreifen");
    EXPECT_EQ(w.List1->item(18)->text(), "Rotes Dach");
    EXPECT_TRUE(w.Menuepunkt("mnuRahmensichtbar")->isChecked());
    EXPECT_FALSE(w.Menuepunkt("mmummgenau")->isChecked()); // marked only while Ganzmm is 0
    EXPECT_TRUE(w.Menuepunkt("mnuGitterlinienansicht")->isChecked());
    EXPECT_FALSE(w.Menuepunkt("mnuHilfsbereiche")->isChecked());
    EXPECT_FALSE(w.Menuepunkt("mnuRahmenMagnet")->isChecked());
    EXPECT_GE(w.width(), 799);
    EXPECT_GE(w.height(), 599);

    // The zoom fits the page to the settled viewport; the canvas takes that size.
    ASSERT_EQ(w.VSView->size(), QSize(450, 400));
    EXPECT_EQ(G.Zoom, f.zoom);
    double breite = G.Zedazorimodus || G.Briefkopfmodus ? G.Seite.Breite : G.Etikett.Breite;
    EXPECT_DOUBLE_EQ(Bildschirmleinwand().Breite, breite * 5.67 * f.zoom / 100);

    // The start document is missing here: reported once, the start state stays. The calendar
    // stands in for a missing design by the built-in one, silently.
    int fehlt = 0;
    for (const Meldung& m : u.nachrichten.meldungen)
        if (m.text.contains("nicht gefunden")) {
            ++fehlt;
            EXPECT_TRUE(m.text.contains(QString::fromLatin1(f.startdatei))) << m.text.toStdString();
        }
    EXPECT_TRUE(G.LadeDatei.isEmpty());
    if (G.Zedazorimodus) {
        EXPECT_EQ(fehlt, 0);
        EXPECT_TRUE(u.nachrichten.meldungen.empty());
        EXPECT_EQ(G.AnzahlRahmen, 39);
        EXPECT_EQ(G.AktuelleDatei, G.Programmordner + "kal4.qxk");
    } else {
        EXPECT_EQ(fehlt, 1);
        EXPECT_EQ(G.AnzahlRahmen, 31);
    }

    // The first activation draws the page and releases the lock.
    EXPECT_EQ(SeiteZeichnenZaehler(), gezeichnet + 1);
    EXPECT_EQ(G.Zeichensperre, 0);
}

INSTANTIATE_TEST_SUITE_P(AlleEditionen, Editionen, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Editionsfall>& i) {
                             QString n = QString::fromUtf8(i.param.name);
                             n.remove(' ').remove('-');
                             return n.toStdString();
                         });

TEST(Editionen, VorhandeneStartdateiWirdGeladenOhneMeldung) {
    for (const char* edition : {"DU Vuzavedo", "DE Vodezazedozi", "DU Vodududez"}) {
        Programmumgebung u;
        EditionStarten(QString::fromUtf8(edition));
        G.Zedazorityp = 2;
        G.Variantenzusatz = "v2";
        // A real document (the start state written by the program's own writer).
        G.AktuelleDatei = u.Pfad(G.Zedazorimodus ? "kal2v2.qxk" : "neu.lay");
        ASSERT_TRUE(DateiSpeichern());
        G.AktuelleDatei.clear();
        Fensterumgebung fu(u);
        fu.fenster->Zeigen();
        QCoreApplication::processEvents();
        for (const Meldung& m : u.nachrichten.meldungen)
            EXPECT_FALSE(m.text.contains("nicht gefunden")) << edition;
        if (G.Zedazorimodus) {
            EXPECT_EQ(G.AktuelleDatei, G.Programmordner + "kal2v2.qxk");
        }
    }
}

TEST(Editionen, KalenderPanel) {
    for (double typ : {1.0, 4.0, 5.0, 6.0}) {
        Programmumgebung u;
        EditionStarten("DU Vuzavedo");
        G.Zedazorityp = typ;
        G.Zedazorijahr = 2027;
        G.Termintexte(3, 4) = Wert(QStringLiteral("Zahnarzt"));
        G.Feiertaghintergrund(31, 12) = 255;
        G.Termintexte(0, 0) = Wert(QStringLiteral("bleibt"));
        Fensterumgebung fu(u);
        frmMain& w = *fu.fenster;
        w.Zeigen();
        QCoreApplication::processEvents();
        // "Bilder" only for the month calendars.
        EXPECT_EQ(w.Knopf(w.Toolbar5, "4")->isVisible(), typ == 4 || typ == 5) << typ;
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(w.CommandTyp[size_t(i)]->property("BackColor").toDouble(),
                      i == typ ? G.FarbeMarkiert : -1);
        EXPECT_EQ(w.ComboJahr->count(), 21);
        EXPECT_EQ(w.ComboJahr->itemText(0), "1990");
        EXPECT_EQ(w.ComboJahr->currentText(), "2027");
        EXPECT_EQ(w.ComboVariante->count(), 2);
        EXPECT_EQ(w.ComboVariante->itemText(1), "Variante 2");
        EXPECT_EQ(w.ComboMonat->count(), 12);
        EXPECT_EQ(w.ComboMonat->currentText(), "Januar");
        EXPECT_TRUE(G.Termintexte(3, 4).IstLeer());
        EXPECT_EQ(G.Feiertaghintergrund(31, 12), -1);
        EXPECT_EQ(G.Termintextfarbe(1, 1), -1);
        EXPECT_EQ(G.Termintexte(0, 0).Text(), "bleibt");
        EXPECT_EQ(w.PictureTextfarbe->property("BackColor").toDouble(), FarbeBilden(255, 255, 255));
        EXPECT_EQ(G.Datendatei, G.Programmordner + "neu.qxd");
        EXPECT_EQ(w.findChild<QLabel*>("StatusBar_1")->text(), "Aktuelle Datei: " + u.Ordner() + "/neu.qxd");
        // The page counter of the type.
        EXPECT_EQ(w.UpDownSeite->Max(), typ == 1 ? 2 : typ == 6 ? 53 : 12);
        EXPECT_EQ(w.TextSeite->text(), "Seite 1");
    }
}

TEST(Editionen, JahrAusserhalbDerListeStehtImFeld) {
    Programmumgebung u;
    EditionStarten("DU Vuzavedo");
    G.Zedazorijahr = 1850;
    Fensterumgebung fu(u);
    fu.fenster->Zeigen();
    EXPECT_EQ(fu.fenster->ComboJahr->count(), 21);
    EXPECT_EQ(fu.fenster->ComboJahr->currentText(), "1850");
}

TEST(Editionen, DatensatzWirdAngezeigtAusserImKalender) {
    for (const char* edition : {"DE Vodezazedozi", "DU Vuzavedo"}) {
        Programmumgebung u;
        EditionStarten(QString::fromUtf8(edition));
        // A variant without any design: no document is loaded, so only the load handler could
        // show the record (every document load shows it).
        G.Variantenzusatz = QStringLiteral("v3");
        G.Datentabelle(1, 1) = Wert(QStringLiteral("Muster GmbH"));
        Fensterumgebung fu(u);
        fu.fenster->Zeigen();
        bool kalender = G.Zedazorimodus != 0;
        EXPECT_EQ(fu.fenster->Text1[21]->text(), kalender ? QString() : QStringLiteral("Muster GmbH"))
            << edition;
        EXPECT_EQ(fu.fenster->TextData->text(), kalender ? QString() : QStringLiteral(" 1")) << edition;
    }
}

// The sister dialogs get the edition's captions: those that stand when the window loads through
// its load, later ones by applying the same list themselves.
TEST(Editionen, SchwesterdialogeNachEdition) {
    auto dialog = [] {
        auto* d = new QDialog;
        auto* tabs = new QTabWidget(d);
        tabs->setObjectName("TabStripSeite");
        for (const char* t : {"Seitengröße", "Kartengröße", "Kartendesign"})
            tabs->addTab(new QWidget, QString::fromUtf8(t));
        for (const char* n : {"Option1", "Option5", "Label8", "Label1", "CheckKreis", "ComboKartenformat"}) {
            auto* l = new QLabel(d);
            l->setObjectName(n);
        }
        return d;
    };
    {
        Programmumgebung u;
        EditionStarten("DU Vuzavedo");
        std::unique_ptr<QDialog> seite(dialog());
        seite->setObjectName("frmSeite");
        std::unique_ptr<QDialog> drucken(dialog());
        drucken->setObjectName("frmDrucken");
        Fensterumgebung fu(u);
        fu.fenster->Zeigen();
        auto* tabs = seite->findChild<QTabWidget*>("TabStripSeite");
        ASSERT_EQ(tabs->count(), 2);
        EXPECT_EQ(tabs->tabText(1), "Taschenkalender");
        EXPECT_TRUE(seite->findChild<QLabel*>("CheckKreis")->isHidden());
        EXPECT_TRUE(drucken->findChild<QLabel*>("Option5")->isHidden());
        EXPECT_TRUE(drucken->findChild<QLabel*>("Label8")->isHidden());
        EXPECT_EQ(drucken->findChild<QLabel*>("Label1")->pos(), QPoint(32, 47));
    }
    {
        Programmumgebung u;
        EditionStarten("QX Etikett");
        std::unique_ptr<QDialog> seite(dialog());
        std::unique_ptr<QDialog> drucken(dialog());
        Editionsvorgaben v = VorgabenDerEdition();
        VorgabenAnwenden(seite.get(), v.Seitendialog);
        VorgabenAnwenden(drucken.get(), v.Druckdialog);
        auto* tabs = seite->findChild<QTabWidget*>("TabStripSeite");
        ASSERT_EQ(tabs->count(), 3);
        EXPECT_EQ(tabs->tabText(1), "Etikettenformat");
        EXPECT_EQ(tabs->tabText(2), "Etikettendesign");
        EXPECT_FALSE(seite->findChild<QLabel*>("ComboKartenformat")->isHidden());
        EXPECT_EQ(drucken->findChild<QLabel*>("Option1")->text(), "Aktuelles Etikett drucken");
        EXPECT_EQ(drucken->findChild<QLabel*>("Option5")->text(), "Etikett drucken");
    }
    for (const char* ohne : {"DU Vodududez", "ZI RO-Zover", "Unbekannt"}) {
        Programmumgebung u;
        EditionStarten(ohne);
        Editionsvorgaben v = VorgabenDerEdition();
        EXPECT_TRUE(v.Seitendialog.empty()) << ohne;
        EXPECT_TRUE(v.Druckdialog.empty()) << ohne;
    }
}

// Every setting of the main window names a control that the window has.
TEST(Editionen, AlleVorgabenTreffenEinSteuerelement) {
    for (const char* edition : {"DU Vuzavedo", "DE Vodezazedozi", "QX Etikett", "DU Vodududez"}) {
        Programmumgebung u;
        EditionStarten(QString::fromUtf8(edition));
        Fensterumgebung fu(u);
        EXPECT_EQ(VorgabenAnwenden(fu.fenster, VorgabenDerEdition().Hauptfenster), QStringList()) << edition;
    }
}

} // namespace
