#pragma once
// The file dialogs of the main window on Qt's file dialog: they wait for the user's choice; the
// save dialog gives a name typed without its ending the ending of the type picked, and asks before
// it replaces a file. Each starts where the user chose last (Startordner).

#include "model/Dateiwahl.h"

class QWidget;

class Dateidialoge : public Dateiwahl {
public:
    explicit Dateidialoge(QWidget* eltern) : m_eltern(eltern) {}
    QString Oeffnen(const QString& titel, const QString& filter, const QString& name) override;
    Speicherwahl Speichern(const QString& titel, const QString& filter, const QString& name) override;
    Speicherwahl SpeichernOhneErsetzenFrage(const QString& titel, const QString& filter,
                                            const QString& name) override;

private:
    Speicherwahl Waehlen(bool speichern, const QString& titel, const QString& filter, const QString& name,
                         bool ersetzenFragen = true);
    QWidget* m_eltern;
};
