#include "render/ModLinie.h"

#include "platform/Zeichenflaeche.h"

// The line and shape drawer follows in the next commits; the entry points exist so that callers
// can link.
void LinieZeichnen(Zeichenflaeche&, const ClassLinie&, const ClassRahmen&) {}
void FormZeichnen(Zeichenflaeche&, const ClassLinie&, const ClassRahmen&, double, double, double) {}
void LinienformSymboleZeichnen(const std::vector<Zeichenflaeche*>&) {}
std::vector<Formfigur> FormGeometrie(const ClassLinie&, const ClassRahmen&, double, double, double, double, double,
                                     double) {
    return {};
}
int Stiftbreite(int16_t, int16_t, double, double) { return 1; }
std::vector<Formpass> LinienschattenPaesse(const ClassLinie&, int) { return {}; }
std::vector<Verlaufsstreifen> LinienverlaufStreifen(const ClassLinie&, const ClassRahmen&, double, double, double,
                                                    double, int) {
    return {};
}
std::vector<Symbolstrich> LinienformSymbol(int) { return {}; }
