#include "render/modSchrift.h"

#include "platform/Zeichenflaeche.h"

// The text drawer follows in the next commits; the entry points exist so that callers can link.
void SchriftZeichnen(Zeichenflaeche&, ClassSchrift&, const ClassRahmen&) {}
int32_t DrehversatzX(double, double, int32_t) { return 0; }
int32_t DrehversatzY(double, double, int32_t) { return 0; }
double PunktDrehen(double, double, int32_t, const QString&) { return 0; }
int32_t WinkelNormal(double) { return 0; }
QString PlatzhalterErsetzen(const QString& text, const QDateTime&, double, const std::array<QString, 31>&) {
    return text;
}
double Schriftgrad(const ClassSchrift&) { return 10; }
LogFont SchriftBeschreiben(const ClassSchrift&, int32_t, double, int, uint8_t) { return {}; }
Textstart StartpunktBerechnen(int16_t, int16_t, int32_t, const ClassRahmen&, double, double, double, double, bool) {
    return {};
}
int32_t Mischfarbe(int32_t von, int32_t, int, int) { return von; }
std::vector<Textausgabe> TextschattenKopien(const ClassSchrift&, int32_t, double, double, double, double, double,
                                            int) {
    return {};
}
Textverlauf TextverlaufBerechnen(int32_t, int16_t, double, double, double, double, double, double, double, int32_t,
                                 int32_t, int) {
    return {};
}
