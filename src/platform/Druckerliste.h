#pragma once
// The system's printers as the settings file and the print dialog see them; by default the
// printers of the print target (Druckziel), so all three agree.

#include <QString>
#include <QStringList>

class Druckerliste {
public:
    virtual ~Druckerliste() = default;
    virtual QStringList Namen() = 0;          // device names in the system's order
    virtual QString Aktueller() = 0;
    virtual void AktuellenSetzen(const QString& name) = 0;

    static Druckerliste& Instanz();           // the system's list unless a test set another
    static void InstanzSetzen(Druckerliste* liste);
};
