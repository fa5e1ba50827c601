#include "platform/Druckerliste.h"

#include <QPrinterInfo>

namespace {

class SystemDrucker : public Druckerliste {
public:
    QStringList Namen() override { return QPrinterInfo::availablePrinterNames(); }
    QString Aktueller() override {
        if (!m_gesetzt) {
            m_aktuell = QPrinterInfo::defaultPrinterName();
            m_gesetzt = true;
        }
        return m_aktuell;
    }
    void AktuellenSetzen(const QString& name) override {
        m_aktuell = name;
        m_gesetzt = true;
    }

private:
    QString m_aktuell;
    bool m_gesetzt = false;
};

Druckerliste* gesetzt = nullptr;

} // namespace

Druckerliste& Druckerliste::Instanz() {
    static SystemDrucker system;
    return gesetzt ? *gesetzt : system;
}

void Druckerliste::InstanzSetzen(Druckerliste* liste) { gesetzt = liste; }
