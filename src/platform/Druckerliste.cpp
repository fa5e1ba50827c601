#include "platform/Druckerliste.h"

#include "platform/Druckziel.h"

namespace {

// The settings file and the print dialog see the same printers as the print run.
class SystemDrucker : public Druckerliste {
public:
    QStringList Namen() override { return Druckziel::Instanz().Namen(); }
    QString Aktueller() override { return Druckziel::Instanz().Aktueller(); }
    void AktuellenSetzen(const QString& name) override { Druckziel::Instanz().AktuellenSetzen(name); }
};

Druckerliste* gesetzt = nullptr;

} // namespace

Druckerliste& Druckerliste::Instanz() {
    static SystemDrucker system;
    return gesetzt ? *gesetzt : system;
}

void Druckerliste::InstanzSetzen(Druckerliste* liste) { gesetzt = liste; }
