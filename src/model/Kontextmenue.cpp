#include "model/Kontextmenue.h"

namespace {

class Kopflos : public Aufklappmenue {
public:
    void Aufklappen(QObject*, const QPoint&) override {}
};

Aufklappmenue* registriert = nullptr;

} // namespace

namespace Dienste {

Aufklappmenue& Menues() {
    static Kopflos kopflos;
    return registriert ? *registriert : kopflos;
}

void MenuesSetzen(Aufklappmenue* menues) {
    registriert = menues;
}

} // namespace Dienste
