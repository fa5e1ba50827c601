#include "model/Dateiwahl.h"

#include <gtest/gtest.h>

TEST(Dateiwahl, NamensfilterAusDemFilterDerDialoge) {
    struct Fall {
        QString filter;
        QStringList namen;
    };
    const Fall faelle[] = {
        {"", {}},
        {"DE Vodezazedozi (*.qxv)|*.qxv", {"DE Vodezazedozi (*.qxv)"}},
        {"QX Etikett 3 (*.eti)|*.eti|Textdatei (*.txt)|*.txt", {"QX Etikett 3 (*.eti)", "Textdatei (*.txt)"}},
        // Two blanks in the description stay; a description without its pattern gets it.
        {"Version 5/6  (*.kal)|*.kal", {"Version 5/6  (*.kal)"}},
        {"Alle Dateien|*.*", {"Alle Dateien (*.*)"}},
        {"ohne Muster", {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Namensfilter(f.filter), f.namen) << f.filter.toStdString();
}

// A name typed without its ending gets the ending of the type picked in the save dialog, so that
// the open dialog's filter lists the file again and the ending says what it holds.
TEST(Dateiwahl, SpeichernameHatDieEndungDesGewaehltenTyps) {
    const QString kalender = "Zedazoridesign (*.qxk)|*.qxk|Termine und Daten (*.qxd)|*.qxd";
    const QString brief = "DU Vodududez (*.qxb)|*.qxb";
    struct Fall {
        QString datei, filter, gewaehlt, erwartet;
    };
    const Fall faelle[] = {
        {"/h/meinbrief", brief, "DU Vodududez (*.qxb)", "/h/meinbrief.qxb"},
        {"/h/meinbrief", brief, "", "/h/meinbrief.qxb"}, // nothing picked: the preselected first type
        {"/h/meinbrief.qxb", brief, "", "/h/meinbrief.qxb"},
        {"/h/Brief.QXB", brief, "", "/h/Brief.QXB"}, // the ending as typed, in any case
        {"/h/brief.", brief, "", "/h/brief.qxb"},
        // A name with a point that is no ending of the filter: the ending is added.
        {"/h/Brief vom 12.3", brief, "", "/h/Brief vom 12.3.qxb"},
        {"/h/brief.txt", brief, "", "/h/brief.txt.qxb"},
        {"/h.d/brief", brief, "", "/h.d/brief.qxb"},
        // The type picked decides; an ending of another offered type that was typed stays.
        {"/h/familie2027", kalender, "Termine und Daten (*.qxd)", "/h/familie2027.qxd"},
        {"/h/familie2027", kalender, "Zedazoridesign (*.qxk)", "/h/familie2027.qxk"},
        {"/h/familie2027", kalender, "", "/h/familie2027.qxk"},
        {"/h/familie2027.qxd", kalender, "Zedazoridesign (*.qxk)", "/h/familie2027.qxd"},
        {"/h/familie.2027", kalender, "Termine und Daten (*.qxd)", "/h/familie.2027.qxd"},
        {"/h/seite", "BMP-Bilddatei (*.bmp)|*.bmp", "", "/h/seite.bmp"},
        {"/h/druck", "PDF-Dateien (*.pdf)|*.pdf", "PDF-Dateien (*.pdf)", "/h/druck.pdf"},
        // Several patterns to a type: the first is added, any of them counts as typed.
        {"/h/foto", "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg", "", "/h/foto.jpg"},
        {"/h/foto.jpeg", "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg", "", "/h/foto.jpeg"},
        // No ending to add: every file, no filter, cancelled.
        {"/h/alles", "Alle Dateien|*.*", "", "/h/alles"},
        {"/h/alles", "", "", "/h/alles"},
        {"", brief, "", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Speichername(f.datei, f.filter, f.gewaehlt), f.erwartet)
            << f.datei.toStdString() << " / " << f.gewaehlt.toStdString();
}
