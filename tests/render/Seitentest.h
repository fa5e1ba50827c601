#pragma once
// What the page renderer's tests share: a fresh started state with recording surfaces registered
// as canvas, export picture and printer, and a recorder in place of every drawer.

#include "model/Zahlen.h"
#include "platform/Protokollflaeche.h"
#include "render/ModDTP.h"
#include "render/Seitenzeichner.h"
#include "support/Fakes.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// The main view with its pointer changes written down.
struct Zeigeransicht : FakeAnsicht {
    std::vector<int> zeiger;
    void Mauszeiger(int form) override { zeiger.push_back(form); }
};

// One drawer call seen by the recorder: which drawer, which frame or element, on which surface,
// and how many calls the canvas had logged before it (to place it among the canvas's own calls).
struct Zeichnerruf {
    QString Zeichner; // "Schrift", "Linie", "Bild", "RTF", "ZedazoriText", "ZedazoriRahmen"
    int Rahmen = 0;   // index in Rahmenliste; 0 for the working frame of the card background
    int Element = 0;  // index in its element list; 0 for a working element
    const Zeichenflaeche* Ziel = nullptr;
    size_t Leinwandstelle = 0;
    QRectF Bildplatz; // Bild: the rectangle the pass asked for, for a picture of Bildgroesse
};

class Seitentest : public ::testing::Test {
protected:
    Seitentest() {
        Dienste::AnsichtSetzen(&ansicht);
        StartwerteSetzen();
        ansicht.zeiger.clear(); // start-up shows the hourglass
        G.PictureSeite = &leinwand;
        G.Lead2 = &exportbild;
        G.Drucker = &drucker;
        Zeichner().Schrift = [this](Zeichenflaeche& z, ClassSchrift& s, const ClassRahmen& r) {
            Merken("Schrift", z, Index(G.Rahmenliste, r), Index(G.Schriftliste, s));
        };
        Zeichner().Linie = [this](Zeichenflaeche& z, const ClassLinie& l, const ClassRahmen& r) {
            Merken("Linie", z, Index(G.Rahmenliste, r), Index(G.Linienliste, l));
        };
        Zeichner().Bild = [this](Zeichenflaeche& z, const ClassBild& b, const Bildplatz& platz) {
            Merken("Bild", z, 0, Index(G.Bildliste, b));
            rufe.back().Bildplatz = platz(Bildgroesse);
            if (!Bildfehler.isEmpty()) Zeichenfehler(b.File, Bildfehler);
        };
        Zeichner().RTF = [this](const ClassRahmen& r) {
            Merken("RTF", leinwand, Index(G.Rahmenliste, r), 0);
        };
        Zeichner().ZedazoriText = [this](double i) { Merken("ZedazoriText", leinwand, int(i), 0); };
        Zeichner().ZedazoriRahmen = [this](double i) { Merken("ZedazoriRahmen", leinwand, int(i), 0); };
    }
    ~Seitentest() override {
        ZeichnerZuruecksetzen();
        ZeichenfehlerVergessen();
        G.PictureSeite = nullptr;
        G.Lead2 = nullptr;
        G.Drucker = nullptr;
    }

    template <class T> static int Index(const std::vector<T>& liste, const T& element) {
        if (liste.empty() || &element < liste.data() || &element >= liste.data() + liste.size()) return 0;
        return int(&element - liste.data());
    }
    void Merken(const char* zeichner, const Zeichenflaeche& z, int rahmen, int element) {
        rufe.push_back({QString::fromLatin1(zeichner), rahmen, element, &z, leinwand.Aufrufe().size(), {}});
    }
    // The drawer calls as "Zeichner Rahmen" (or "Zeichner #Element" for a working frame).
    QStringList Rufe() const {
        QStringList l;
        for (const Zeichnerruf& r : rufe)
            l << (r.Rahmen ? r.Zeichner + QLatin1Char(' ') + QString::number(r.Rahmen)
                           : r.Zeichner + QStringLiteral(" #") + QString::number(r.Element));
        return l;
    }
    void Leeren() {
        rufe.clear();
        leinwand.Leeren();
        exportbild.Leeren();
        drucker.Leeren();
    }
    // Only the frames listed are visible, each with a text to draw.
    void NurSichtbar(std::initializer_list<int> rahmen) {
        for (size_t i = 1; i < G.Rahmenliste.size(); ++i)
            G.Rahmenliste[i].Sichtbar = 0;
        for (int i : rahmen) {
            G.Rahmenliste[size_t(i)].Sichtbar = -1;
            if (G.Rahmenliste[size_t(i)].Objekttyp == QLatin1String("Schrift"))
                G.Schriftliste[size_t(G.Rahmenliste[size_t(i)].Objektnummer.Zahl())].Textstring =
                    QStringLiteral("T");
        }
    }

    Programmumgebung umgebung;
    Zeigeransicht ansicht;
    Protokollflaeche leinwand{Protokollflaeche::Art::Bildfeld, 96, QSize(1200, 1700)};
    Protokollflaeche exportbild{Protokollflaeche::Art::Bildfeld, 96, QSize(1, 1)};
    Protokollflaeche drucker{Protokollflaeche::Art::Drucker, 600, QSize(4960, 7016)};
    std::vector<Zeichnerruf> rufe;
    QSizeF Bildgroesse{100, 100};
    QString Bildfehler; // what the picture drawer reports about its file, when not empty
};

// Colours the overlays use.
inline int32_t Grau92() {
    return FarbeBilden(92, 92, 92);
}
inline int32_t Grau192() {
    return FarbeBilden(192, 192, 192);
}
