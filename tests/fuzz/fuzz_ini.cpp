// The settings reader: qx.ini in the program folder at start-up, read as Main reads it after the
// start values (which the fresh state of the fuzz environment holds already).

#include "Fuzzumgebung.h"

#include "files/modDaten.h"

#include <cmath>

namespace {

struct Zahlen {
    double Zedazorityp, GitterabstandX, GitterabstandY, Exportfaktor;
    static Zahlen Jetzt() { return {G.Zedazorityp, G.GitterabstandX, G.GitterabstandY, G.Exportfaktor}; }
};

void start() {
    IniLesen();
    EditionWaehlen();
}

void starten(const QByteArray& ini) {
    Fuzz::Neustart(QString());
    Fuzz::Schreiben(QStringLiteral("qx.ini"), ini);
    start();
}

} // namespace

void Fuzz::Eingabe(const uint8_t* daten, size_t groesse) {
    // The start values, as a start without qx.ini leaves them.
    Fuzz::Neustart(QString());
    start();
    const Zahlen vorgabe = Zahlen::Jetzt();

    Fuzz::Neustart(QString());
    Fuzz::Schreiben(QStringLiteral("qx.ini"), daten, groesse);
    const Fuzz::Ordnerstand ordner = Fuzz::Stand();
    start();
    FUZZ_PRUEFEN(Fuzz::Stand() == ordner, QStringLiteral("Der Leser hat eine Datei geschrieben"));

    // A value that would break the program keeps its default.
    const Zahlen z = Zahlen::Jetzt();
    FUZZ_PRUEFEN(z.Zedazorityp == vorgabe.Zedazorityp ||
                     (z.Zedazorityp >= 1 && z.Zedazorityp <= 7 && z.Zedazorityp == std::floor(z.Zedazorityp)),
                 QStringLiteral("Kalendertyp %1").arg(z.Zedazorityp));
    auto positiv = [](double wert, double vorgabe) {
        return wert == vorgabe || (std::isfinite(wert) && wert > 0);
    };
    FUZZ_PRUEFEN(positiv(z.GitterabstandX, vorgabe.GitterabstandX) &&
                     positiv(z.GitterabstandY, vorgabe.GitterabstandY),
                 QStringLiteral("Rasterabstand %1 × %2").arg(z.GitterabstandX).arg(z.GitterabstandY));
    FUZZ_PRUEFEN(positiv(z.Exportfaktor, vorgabe.Exportfaktor),
                 QStringLiteral("Exportfaktor %1").arg(z.Exportfaktor));
    FUZZ_PRUEFEN(G.Monatsnamen.size() >= 13 && G.Wochentagsnamen.size() >= 9,
                 QStringLiteral("Namenstabellen"));

    // Saved at program end and read at the next start, the settings are the same.
    QString fehler;
    FUZZ_PRUEFEN(IniSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
    const QByteArray eins = Fuzz::Lesen(QStringLiteral("qx.ini"));
    if (Fuzz::AlsUtf8Lesbar(eins)) return;
    starten(eins);
    FUZZ_PRUEFEN(IniSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
    FUZZ_PRUEFEN(Fuzz::Lesen(QStringLiteral("qx.ini")) == eins,
                 QStringLiteral("Hin und zurück nicht gleich"));
}
