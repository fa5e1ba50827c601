#pragma once
// Scripted file dialogs and a recorder of opened addresses; registered for the life of the object.

#include "model/Adressoeffner.h"
#include "model/Dateiwahl.h"

#include <QString>
#include <deque>
#include <vector>

struct Dateidialogaufruf {
    bool speichern;
    QString titel, filter, name;
};

struct FakeDateiwahl : Dateiwahl {
    std::deque<QString> antworten; // the names "chosen", one per dialog; none left: cancelled
    // The types "picked" in the save dialogs, as the dialog lists them ("Termine und Daten (*.qxd)"),
    // one per save dialog; none left: the preselected first type.
    std::deque<QString> filterantworten;
    std::vector<Dateidialogaufruf> aufrufe;
    FakeDateiwahl() { Dienste::DateiwahlSetzen(this); }
    ~FakeDateiwahl() override { Dienste::DateiwahlSetzen(nullptr); }
    QString Oeffnen(const QString& t, const QString& f, const QString& n) override {
        return antwort(false, t, f, n);
    }
    Speicherwahl Speichern(const QString& t, const QString& f, const QString& n) override {
        Speicherwahl wahl{antwort(true, t, f, n), Namensfilter(f).value(0)};
        if (!filterantworten.empty()) {
            wahl.Filter = filterantworten.front();
            filterantworten.pop_front();
        }
        return wahl;
    }

private:
    QString antwort(bool speichern, const QString& t, const QString& f, const QString& n) {
        aufrufe.push_back({speichern, t, f, n});
        if (antworten.empty()) return {};
        QString a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

struct FakeAdressoeffner : Adressoeffner {
    std::vector<QString> geoeffnet;
    bool gelingt = true;
    FakeAdressoeffner() { Dienste::AdressoeffnerSetzen(this); }
    ~FakeAdressoeffner() override { Dienste::AdressoeffnerSetzen(nullptr); }
    // The ends of the files' openers, one per DateiOeffnen: a test calls one with the exit code the
    // desktop's opener would give.
    std::vector<std::function<void(int)>> oeffnerEnden;
    bool Oeffnen(const QString& adresse) override {
        geoeffnet.push_back(adresse);
        return gelingt;
    }
    bool DateiOeffnen(const QString& adresse, std::function<void(int)> beendet) override {
        oeffnerEnden.push_back(std::move(beendet));
        return Oeffnen(adresse);
    }
};
