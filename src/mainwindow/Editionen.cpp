#include "mainwindow/Editionen.h"

#include "model/modinit.h"

namespace {

using A = Vorgabe::Art;

struct Liste {
    std::vector<Vorgabe>& v;
    Liste& operator()(A was, const QString& name, const QString& text = QString(), double a = 0,
                      double b = 0) {
        v.push_back({was, name, text, a, b});
        return *this;
    }
    Liste& alle(A was, std::initializer_list<const char*> namen) {
        for (const char* n : namen)
            v.push_back({was, QString::fromLatin1(n), QString(), 0, 0});
        return *this;
    }
};

} // namespace

bool SeiteIstBlatt() {
    return G.Zedazorimodus != 0 || G.Briefkopfmodus != 0;
}

Editionsvorgaben VorgabenDerEdition() {
    Editionsvorgaben e;
    Liste h{e.Hauptfenster}, s{e.Seitendialog}, d{e.Druckdialog};

    if (G.Zedazorimodus != 0) {
        h.alle(A::Verbergen, {"mnuBrief", "mnuWord", "mnuViewSeitenbreite", "mnuHilfsbereiche",
                              "mnudatumeinfuegen", "mnuseriennummer", "mnuzeit"});
        h.alle(A::Zeigen, {"mnuFeiertage", "mnukalender", "mnuVerankernAlle", "mnuVerankernKeine"});
        h.alle(A::Verbergen, {"mnuDesign", "mnuKartengroesse", "mnuBildSpeichern"});
        h(A::Beschriftung, "mnuFileSaveAs", "Design speichern unter...");
        h(A::Beschriftung, "mnuFileSave", "Daten speichern");
        h(A::Zeigen, "mnuFileSaveAs2");
        h(A::Verbergen, "Toolbar4")(A::Zeigen, "Toolbar5");
        h(A::Verbergen, "Frame1_1");
        h.alle(A::Zeigen, {"Frame1_6", "Frame1_7", "Frame1_1", "Frame1_8", "Frame1_9"});
        h(A::Vorn, "Frame1_8");

        s(A::TabEntfernen, "TabStripSeite", QString(), 3);
        s(A::TabBeschriftung, "TabStripSeite", "Taschenkalender", 2);
        s.alle(A::Verbergen, {"TextExport", "Label13", "Label16", "Frame1_1", "CheckKreis"});

        d(A::Verbergen, "Frame2")(A::Zeigen, "FrameAbgleich")(A::Hoehe, "Frame1", QString(), 3000);
        d.alle(A::Verbergen, {"Option5", "Option6", "TextSeriennummer", "Label8"});
        d(A::Position, "Label1", QString(), 480, 700)(A::Position, "Text1", QString(), 2280, 700);
    }

    if (G.Visitenkartenmodus != 0 || G.Etikettmodus != 0) {
        h.alle(A::Verbergen, {"mnuBrief", "mnuWord", "mnuViewSeitenbreite", "mnuHilfsbereiche"});
        if (G.Visitenkartenmodus != 0) {
            h(A::Verbergen, "Frame1_1")(A::Zeigen, "Frame1_4")(A::Verbergen, "mnuseriennummer");
            d.alle(A::Verbergen, {"TextSeriennummer", "Label8"});
            d(A::Hoehe, "Frame1", QString(), 1000);
            s(A::Verbergen, "CheckKreis");
        }
        h(A::Beschriftung, "Label1_26", "Name")(A::Beschriftung, "Label1_25", QString::fromUtf8("Straße"));
        h(A::Beschriftung, "Label1_24", "Ort")(A::Beschriftung, "Label1_23", "Telefon");
        for (int i = 22; i >= 19; --i)
            h(A::Beschriftung, QStringLiteral("Label1_%1").arg(i), "...");
        d(A::Zeigen, "FrameAbgleich");
    }

    // The letterhead's sample designs are whole A4 letters: the card size note does not apply.
    if (G.Briefkopfmodus != 0) h(A::Verbergen, "LabelVorlage");

    if (G.Etikettmodus != 0) {
        s.alle(A::Verbergen, {"Picture2", "optverlauf_5", "Label5", "HScroll1", "Muster"});
        h(A::Beschriftung, "mnuKartengroesse", QString::fromUtf8("Etikettengröße"));
        h(A::Beschriftung, "mnuDesign", "Etikettendesign");
        h(A::Zeigen, "mnuimport");
        s(A::TabBeschriftung, "TabStripSeite", "Etikettenformat", 2);
        s(A::TabBeschriftung, "TabStripSeite", "Etikettendesign", 3);
        h(A::Verbergen, "Toolbar4_4")(A::Beschriftung, "Toolbar4_1", "Text");
        for (int i = 1; i <= 10; ++i)
            h(A::Beschriftung, QStringLiteral("Label_%1").arg(i), QStringLiteral("Text %1").arg(i));
        for (int i = 1; i <= 9; ++i)
            h(A::Beschriftung, QStringLiteral("Label1_%1").arg(28 - i), QStringLiteral("Data %1").arg(i));
        s(A::Beschriftung, "Frame1_3", "Etikettenformat")(A::Beschriftung, "Label1_14", "Etikettenbreite");
        s(A::Beschriftung, "Label1_15", QString::fromUtf8("Etikettenhöhe"));
        s(A::Beschriftung, "Label7", "Abstand zum rechten Etikett");
        s(A::Beschriftung, "Label6", "Abstand zum linken Etikett");
        s(A::Zeigen, "ComboKartenformat");
        h(A::Verbergen, "mnuBildSpeichern");
        s.alle(A::Verbergen, {"Label13", "Label16", "TextExport"});
        d(A::Zeigen, "Label5")(A::Zeigen, "TextStart");
        d(A::Beschriftung, "Option1", "Aktuelles Etikett drucken");
        d(A::Beschriftung, "Option2", "Etikettenbereich drucken");
        d(A::Beschriftung, "Option4", "Alle Etiketten drucken");
        d(A::Beschriftung, "Option5", "Etikett drucken");
    } else {
        h(A::Verbergen, "Toolbar4_1")(A::Zeigen, "Toolbar4_2")(A::Druecken, "Toolbar4_2");
    }
    return e;
}
