#pragma once
// The file dialogs of the main window on Qt's file dialog: they wait for the user's choice, the
// save dialog asks before it replaces a file and adds no extension of its own.

#include "model/Dateiwahl.h"

class QWidget;

class Dateidialoge : public Dateiwahl {
public:
    explicit Dateidialoge(QWidget* eltern) : m_eltern(eltern) {}
    QString Oeffnen(const QString& titel, const QString& filter, const QString& name) override;
    QString Speichern(const QString& titel, const QString& filter, const QString& name) override;

private:
    QString Waehlen(bool speichern, const QString& titel, const QString& filter, const QString& name);
    QWidget* m_eltern;
    QString m_ordner; // the folder of the last choice, where the next dialog starts
};
