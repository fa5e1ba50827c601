#include "model/Farbwahl.h"

namespace {

class OhneFarbwahl : public Farbwahl {
public:
    std::optional<int32_t> Waehlen(int32_t, const QString&) override { return std::nullopt; }
} ohneFarbwahl;

Farbwahl* farbwahl = nullptr;

} // namespace

namespace Dienste {
Farbwahl& Farbdialog() {
    return farbwahl ? *farbwahl : ohneFarbwahl;
}
void FarbdialogSetzen(Farbwahl* f) {
    farbwahl = f;
}
} // namespace Dienste
