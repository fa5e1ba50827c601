#pragma once
// Scripted stand-ins for the windows, so that no test can block on a dialog.

#include "model/Dienste.h"
#include "model/modinit.h"
#include "render/modFonts.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>

struct FakeAnsicht : Hauptansicht {
    int markiert = 0, zoom = 0, gezeigt = 0, entladen = 0, beendet = 0, neu = 0;
    QStringList status;
    void Zeigen() override { ++gezeigt; }
    void RahmenMarkieren() override { ++markiert; }
    void ZoomAnwenden() override { ++zoom; }
    void Statuszeile(const QString& t) override { status << t; }
    void Neuzeichnen() override { ++neu; }
    void Entladen() override { ++entladen; }
    void ProzessBeenden() override { ++beendet; }
};

struct Frage {
    QString titel, text, art, eingabeVorher;
};

// Answers from a script; records each question.
struct FakeFragebox : Fragebox {
    std::deque<int> antworten;
    QString eingabe; // what the user "types" for input questions
    std::vector<Frage> fragen;
    int Fragen(const QString& titel, const QString& text, const QString& art, QString& e) override {
        fragen.push_back({titel, text, art, e});
        if (art == QLatin1String("input") && !eingabe.isNull()) e = eingabe;
        int a = 3;
        if (!antworten.empty()) {
            a = antworten.front();
            antworten.pop_front();
        }
        return a;
    }
};

struct Meldung {
    QString text;
    int knoepfe;
    QString titel;
};

struct FakeNachrichten : Nachrichten {
    std::vector<Meldung> meldungen;
    int antwort = Ok;
    std::deque<int> antworten; // answered first, one per box; then `antwort`
    int MsgBox(const QString& text, int knoepfe, const QString& titel) override {
        meldungen.push_back({text, knoepfe, titel});
        if (antworten.empty()) return antwort;
        const int a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

// A fresh shared state in a temporary program folder, with fakes registered; undone on exit.
class Programmumgebung {
public:
    Programmumgebung() : m_alt(QDir::currentPath()) {
        QDir::setCurrent(m_ordner.path());
        ZustandZuruecksetzen();
        SchriftenlisteLeeren();
        Dienste::AnsichtSetzen(&ansicht);
        Dienste::FrageSetzen(&fragebox);
        Dienste::MeldungSetzen(&nachrichten);
    }
    ~Programmumgebung() {
        Dienste::AnsichtSetzen(nullptr);
        Dienste::FrageSetzen(nullptr);
        Dienste::MeldungSetzen(nullptr);
        QDir::setCurrent(m_alt);
        ZustandZuruecksetzen();
        SchriftenlisteLeeren();
    }
    QString Pfad(const QString& name) const { return m_ordner.filePath(name); }
    QString Ordner() const { return m_ordner.path(); }

    FakeAnsicht ansicht;
    FakeFragebox fragebox;
    FakeNachrichten nachrichten;

private:
    QString m_alt;
    QTemporaryDir m_ordner;
};
