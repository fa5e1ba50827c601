#include "render/RTFRahmen.h"

#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Zeichenflaeche.h"

void RTFRahmenZeichnen(const ClassRahmen& Rahmen) {
    Zeichenflaeche* canvas = G.PictureSeite;
    if (!canvas) return;
    const double M = G.Zoomfaktor * G.Einheitenfaktor;
    canvas->ForeColor(FarbeBilden(255, 255, 192));
    canvas->Line(float(Rahmen.X * M), float(Rahmen.Y * M), float((Rahmen.X + Rahmen.Breite) * M),
                 float((Rahmen.Y + Rahmen.Hoehe) * M), -1, Linienart::GefuellterKasten);
    canvas->CurrentX(Rahmen.X * M);
    canvas->CurrentY(Rahmen.Y * M);
    // The note keeps its size at every zoom.
    canvas->FontName(QStringLiteral("Arial"));
    canvas->FontSize(10);
    canvas->FontBold(false);
    canvas->FontItalic(false);
    canvas->FontStrikethru(false);
    canvas->FontUnderline(false);
    canvas->ForeColor(FarbeBilden(192, 192, 192));
    canvas->FontTransparent(true);
    canvas->Print(QStringLiteral("Brieftext (Anzeige unter Vorschau)"));
}
