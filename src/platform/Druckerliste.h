#pragma once
// The system's printers as the settings file and the print dialog see them.

#include <QString>
#include <QStringList>

class Druckerliste {
public:
    virtual ~Druckerliste() = default;
    virtual QStringList Namen() = 0;          // device names in the system's order
    virtual QString Aktueller() = 0;          // "" when the system has no printer
    virtual void AktuellenSetzen(const QString& name) = 0;

    static Druckerliste& Instanz();           // the system's list unless a test set another
    static void InstanzSetzen(Druckerliste* liste);
};
