#include "render/Ueberlagerungen.h"

#include "model/Dienste.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Zeichenflaeche.h"

namespace {

// Flags as the program combined them: whole numbers joined bit by bit.
int32_t Ganz(double wert) {
    return AlsLong(wert);
}

} // namespace

void RahmenumrissZeichnen(const ClassRahmen& Rahmen) {
    Zeichenflaeche* leinwand = G.PictureSeite;
    if (!leinwand || G.Druckmodus != 0 || Ganz(G.Rahmenanzeige) == 0) return;
    leinwand->ForeColor(0);
    leinwand->FillStyle(1);
    if (Rahmen.Sichtbar == 0) return;
    const double m = G.Zoomfaktor * G.Einheitenfaktor;
    leinwand->Line(Rahmen.X * m, Rahmen.Y * m, (Rahmen.X + Rahmen.Breite) * m, (Rahmen.Y + Rahmen.Hoehe) * m,
                   FarbeBilden(92, 92, 92), Linienart::Kasten);
}

bool SchnittzeichenFaellig(int32_t schalter) {
    const int32_t taschenkalender = G.Zedazorityp == 3 ? -1 : 0;
    const int32_t edition =
        Ganz(G.Etikettmodus) | Ganz(G.Visitenkartenmodus) | (Ganz(G.Zedazorimodus) & taschenkalender);
    return (schalter & edition & Ganz(G.Druckmodus)) != 0;
}

std::vector<QPoint> Schnittrahmenpunkte(double B, double H, double einheitenfaktor, double tppX,
                                        double tppY) {
    const int w = AlsLong(B * einheitenfaktor / tppX);
    const int h = AlsLong(H * einheitenfaktor / tppY);
    return {QPoint(0, 0), QPoint(w, 0), QPoint(w, h), QPoint(0, h), QPoint(0, 0)};
}

std::vector<Gdikasten> Schnittmarken(double B, double H, double einheitenfaktor, double tppX, double tppY) {
    // Each mark is 3 mm long and 0.2 mm thick and starts 1 mm outside the card.
    const double marken[8][4] = {
        {-40, 0, -10, 2}, {-40, H, -10, H + 2},   {B + 10, 0, B + 40, 2}, {B + 10, H, B + 40, H + 2},
        {0, -40, 2, -10}, {0, H + 10, 2, H + 40}, {B, -40, B + 2, -10},   {B, H + 10, B + 2, H + 40},
    };
    std::vector<Gdikasten> kaesten;
    for (const auto& m : marken) {
        kaesten.push_back({AlsLong(m[0] * einheitenfaktor / tppX), AlsLong(m[1] * einheitenfaktor / tppY),
                           AlsLong(m[2] * einheitenfaktor / tppX), AlsLong(m[3] * einheitenfaktor / tppY)});
    }
    return kaesten;
}

void SchnittzeichenZeichnen(Zeichenflaeche& Drucker) {
    const double B = G.Etikett.Breite;
    const double H = G.Etikett.Hoehe;
    if (SchnittzeichenFaellig(G.Etikett.Schnittrahmen)) {
        Drucker.DrawWidth(1);
        Drucker.DrawStyle(2);
        Drucker.ForeColor(FarbeBilden(92, 92, 92));
        Drucker.FillStyle(1);
        Drucker.FillColor(FarbeBilden(192, 255, 255));
        Drucker.FontTransparent(true);
        Drucker.SetBkMode(1);
        Drucker.Polyline(Schnittrahmenpunkte(B, H, G.Einheitenfaktor, G.TwipsProPixelX, G.TwipsProPixelY));
        Drucker.DrawStyle(0);
    }
    if (SchnittzeichenFaellig(G.Etikett.Schnittmarken)) {
        Drucker.FillStyle(0);
        Drucker.FillColor(0);
        Drucker.DrawStyle(0);
        Drucker.DrawWidth(1);
        Drucker.ForeColor(0);
        for (const Gdikasten& k : Schnittmarken(B, H, G.Einheitenfaktor, G.TwipsProPixelX, G.TwipsProPixelY))
            Drucker.Rectangle(k.Links, k.Oben, k.Rechts, k.Unten);
        Drucker.FillStyle(1);
        Drucker.FillColor(0);
        Drucker.DrawStyle(0);
        Drucker.DrawWidth(1);
    }
}

void RundesEtikettZeichnen(Zeichenflaeche& Leinwand) {
    if (G.Etikettmodus == 0 || G.Etikett.Form != 1) return;
    Leinwand.FillStyle(1);
    const float breite = float(Leinwand.Width());
    const float hoehe = float(Leinwand.Height());
    Leinwand.Circle(breite / 2, hoehe / 2, breite / 2, 0);
    Leinwand.FillStyle(0);
}

void AnfasserZeichnen(Zeichenflaeche& Leinwand) {
    const int akt = Slot(G.Rahmenliste, G.AktRahmen);
    if (akt < 0) return;
    Leinwand.DrawWidth(2);
    Leinwand.FillStyle(1);
    const int32_t farbe =
        G.Rahmenliste[size_t(akt)].Verankert == -1 ? FarbeBilden(192, 192, 192) : FarbeBilden(92, 92, 92);
    // The handles keep 80 twips at every zoom. The marker is read afresh for every box, as the
    // program read the marker control's properties.
    auto marke = [] { return Dienste::Ansicht().Auswahlrahmen(); };
    QRectF r = marke();
    Leinwand.Line(r.left(), r.top(), r.left() + 80, r.top() + 80, farbe, Linienart::GefuellterKasten);
    r = marke();
    Leinwand.Line(r.left() + r.width() - 80, r.top(), r.left() + r.width(), r.top() + 80, farbe,
                  Linienart::GefuellterKasten);
    r = marke();
    Leinwand.Line(r.left() + r.width() - 80, r.top() + r.height() - 80, r.left() + r.width(),
                  r.top() + r.height(), farbe, Linienart::GefuellterKasten);
    r = marke();
    Leinwand.Line(r.left(), r.top() + r.height() - 80, r.left() + 80, r.top() + r.height(), farbe,
                  Linienart::GefuellterKasten);
    r = marke();
    // The outline goes one pixel outside the marker, so that its two pixels lie beside the frame
    // and leave the frame's first row (the dots of a capital's umlaut) visible.
    const double px = Leinwand.TwipsPerPixelX(), py = Leinwand.TwipsPerPixelY();
    Leinwand.Line(r.left() - px, r.top() - py, r.left() + r.width() + px, r.top() + r.height() + py,
                  FarbeBilden(50, 0, 0), Linienart::Kasten);
    Leinwand.DrawWidth(1);
}
