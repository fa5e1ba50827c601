#include "model/Adressoeffner.h"

namespace {

class OhneAdressoeffner : public Adressoeffner {
public:
    bool Oeffnen(const QString&) override { return false; }
} ohneAdressoeffner;

Adressoeffner* oeffner = nullptr;

} // namespace

namespace Dienste {
Adressoeffner& Adresse() {
    return oeffner ? *oeffner : ohneAdressoeffner;
}
void AdressoeffnerSetzen(Adressoeffner* o) {
    oeffner = o;
}
} // namespace Dienste
