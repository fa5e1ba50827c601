#include "calendar/Kalenderbedienung.h"

#include "calendar/Standarddesigns.h"
#include "calendar/modZedazori.h"
#include "files/Dokumentdatei.h"
#include "files/Ersatzdatei.h"
#include "model/Dienste.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>

namespace {

void warnen(const QString& text) {
    Dienste::Meldung().MsgBox(text, Nachrichten::NurOk, QStringLiteral("Warnung!"));
}

QString designPfad(const QString& name) {
    return G.Programmordner + name;
}

QString werkskopiePfad(const QString& name) {
    return G.Programmordner + QStringLiteral("daten\\") + name;
}

// Loads `quelle` as the page and gives it the design file's name, so that the next save of the
// design goes to that file.
bool alsDesignLaden(const QString& quelle, const QString& pfad) {
    G.LadeDatei.clear();
    G.AktuelleDatei = quelle;
    if (!DateiLaden()) return false;
    G.AktuelleDatei = pfad;
    G.AngezeigteDatei = pfad;
    // The design as loaded is the one "Öffnen" compares with before it loads another.
    DokumentstandMerken();
    return true;
}

// The built-in design of the type and variant, passed through the document writer and reader so
// that the page is set up exactly as after loading a design file.
bool eingebautLaden(const QString& pfad) {
    const int typ = int(RundenGerade(G.Zedazorityp));
    const int variante = Variantennummer(G.Variantenzusatz);
    if (typ < 1 || typ > 7 || variante < 1 || variante > 2) return false;
    QTemporaryDir ordner;
    if (!ordner.isValid()) return false;
    const QString zwischen = ordner.filePath(StandarddesignDatei(typ, variante));
    StandarddesignAnlegen(typ, variante);
    G.AktuelleDatei = zwischen;
    if (!DateiSpeichern()) return false;
    return alsDesignLaden(zwischen, pfad);
}

bool tagGueltig(int tag, int monat) {
    return tag >= 1 && tag <= 31 && monat >= 1 && monat <= 12;
}

int32_t& farbeIn(Tagesfarbe art, int tag, int monat) {
    switch (art) {
    case Tagesfarbe::Termintext:
        return G.Termintextfarbe(tag, monat);
    case Tagesfarbe::Terminhintergrund:
        return G.Terminhintergrund(tag, monat);
    case Tagesfarbe::Feiertagtext:
        return G.Feiertagtextfarbe(tag, monat);
    case Tagesfarbe::Feiertaghintergrund:
        break;
    }
    return G.Feiertaghintergrund(tag, monat);
}

bool istTermin(Tagesfarbe art) {
    return art == Tagesfarbe::Termintext || art == Tagesfarbe::Terminhintergrund;
}

const int32_t Weiss = 0xFFFFFF;

} // namespace

std::optional<int> JahrLesen(const QString& text) {
    const auto u = NachDouble(text.trimmed(), Zahlenformat::Punkt());
    if (!u.ok() || text.trimmed().isEmpty()) return std::nullopt;
    if (u.Wert != std::floor(u.Wert)) return std::nullopt;
    if (u.Wert < KleinstesZedazorijahr || u.Wert > GroesstesZedazorijahr) return std::nullopt;
    return int(u.Wert);
}

QString JahrFehlertext(const QString& text) {
    return QStringLiteral("„%1“ ist kein gültiges Zedazorijahr.\nBitte geben Sie ein Jahr von %2 bis %3 "
                          "ein; das Jahr bleibt %4.")
        .arg(text)
        .arg(KleinstesZedazorijahr)
        .arg(GroesstesZedazorijahr)
        .arg(LocaleZahlText(G.Zedazorijahr));
}

QString VariantenzusatzAus(const QString& text) {
    const double n = RundenGerade(FuehrendeZahl(QStringView(text).right(2)));
    if (n > 1) return QStringLiteral("v") + LocaleZahlText(n);
    return QString();
}

int Variantennummer(const QString& zusatz) {
    if (zusatz.isEmpty()) return 1;
    const double n = FuehrendeZahl(QStringView(zusatz).mid(1));
    return n >= 1 && n <= 99 ? int(n) : 0;
}

Designherkunft KalenderdesignLaden() {
    const QString name = KalenderdesignName();
    const QString pfad = designPfad(name);
    bool verweigert = false;
    if (Dateisystem::FileExists(pfad)) {
        if (alsDesignLaden(pfad, pfad)) {
            KalenderdesignSperren(name, false);
            return Designherkunft::Datei;
        }
        verweigert = true;
    }
    Designherkunft herkunft = Designherkunft::Keine;
    const QString werk = werkskopiePfad(name);
    if (Dateisystem::FileExists(werk) && alsDesignLaden(werk, pfad))
        herkunft = Designherkunft::Werkskopie;
    else if (eingebautLaden(pfad))
        herkunft = Designherkunft::Eingebaut;

    if (herkunft == Designherkunft::Keine) {
        // The page stays what it was and must not land in this design's file.
        G.AktuelleDatei = G.AngezeigteDatei;
        if (!verweigert) {
            warnen(
                QStringLiteral("Für „%1“ gibt es weder eine Designdatei noch ein Standarddesign.\n"
                               "Die Seite bleibt unverändert und wird nicht unter diesem Namen gespeichert.")
                    .arg(name));
        }
    }
    if (verweigert) {
        // The refused file stays as it is for the user to look at; "Standard" replaces it.
        KalenderdesignSperren(name, true);
        warnen(QStringLiteral("Die Designdatei\n%1\nkann nicht gelesen werden und bleibt unverändert.\n%2"
                              "Änderungen am Design werden nicht in diese Datei gespeichert; "
                              "„Standard“ stellt sie wieder her.")
                   .arg(Dateisystem::Aufloesen(pfad),
                        herkunft == Designherkunft::Keine
                            ? QString()
                            : QStringLiteral("Angezeigt wird das Standarddesign. ")));
    } else {
        KalenderdesignSperren(name, false);
    }
    return herkunft;
}

bool KalenderdesignSichern() {
    const QString name = KalenderdesignName();
    if (!KalenderdesignSpeicherbar(name)) return true;
    G.AktuelleDatei = designPfad(name);
    QString fehler;
    if (DateiSpeichern(&fehler)) {
        DokumentstandMerken();
        return true;
    }
    warnen(QStringLiteral("Das Zedazoridesign konnte nicht gespeichert werden:\n%1\n%2")
               .arg(Dateisystem::Schreibpfad(G.AktuelleDatei), fehler));
    return false;
}

QString StandardFrage() {
    return QStringLiteral("Das aktuelle Zedazoridesign wird gelöscht. Wollen Sie das Standarddesign wieder "
                          "herstellen?");
}

bool StandarddesignWiederherstellen() {
    const QString name = KalenderdesignName();
    const QString werk = werkskopiePfad(name);
    const QString pfad = designPfad(name);
    if (!Dateisystem::FileExists(werk)) {
        warnen(QStringLiteral("Das Standarddesign „%1“ fehlt im Ordner „daten“.\nDas Zedazoridesign bleibt "
                              "unverändert.")
                   .arg(name));
        return false;
    }
    QString fehler;
    if (!Dateisystem::CopyFile(werk, pfad, &fehler)) {
        warnen(QStringLiteral("Das Standarddesign konnte nicht nach\n%1\nkopiert werden (%2).\nDas "
                              "Zedazoridesign bleibt unverändert.")
                   .arg(Dateisystem::Schreibpfad(pfad), fehler));
        return false;
    }
    if (!alsDesignLaden(pfad, pfad)) return false;
    KalenderdesignSperren(name, false);
    return true;
}

void LetzteTermineLaden() {
    const QString name = QStringLiteral("auto.qxd");
    const Startlesung l = BeimStartLesen(name, &TermindateiLesen);
    UebergangenenErsatzMelden(name, l, QStringLiteral("Termine und Feiertage"));
    if (!l.grund.isEmpty())
        warnen(QStringLiteral("Die Termindatei\n%1\nkann nicht gelesen werden (%2).\n")
                   .arg(Dateisystem::Aufloesen(G.Programmordner + name), l.grund) +
               Ersatzhinweis(name, l, QStringLiteral("Termine und Feiertage")));
    else if (!l.gelesen)
        return; // the first start
    // The title and footer boxes show what was read; a refused file leaves them as they were.
    if (l.gelesen) {
        G.TextTitel = G.Zedazorititel;
        G.TextUnterschrift = G.Zedazoriunterschrift;
    }
    Dienste::Ansicht().KalenderpanelAnzeigen();
    Dienste::Ansicht().Statuszeile(QStringLiteral("Aktuelle Datei: ") + G.Datendatei);
}

// ---- Day editing ------------------------------------------------------------------------------

Tagwahl EinTag(int tag, int monat) {
    return Tagwahl{tag, monat, tag, monat, tag, monat};
}

std::vector<int> WeitereTage(const Tagwahl& w) {
    std::vector<int> tage;
    // A selection over a month's end would pair day numbers of two months: only the selected day.
    if (w.VonMonat != w.Monat || w.BisMonat != w.Monat) return tage;
    for (int t = w.VonTag; t <= w.BisTag; ++t)
        if (t != w.Tag && tagGueltig(t, w.Monat)) tage.push_back(t);
    return tage;
}

bool TermintextSetzen(const Tagwahl& w, const QString& text) {
    if (!tagGueltig(w.Tag, w.Monat)) return false;
    if (G.Termintexte(w.Tag, w.Monat).Text() == text) return false;
    std::vector<int> tage = WeitereTage(w);
    tage.push_back(w.Tag);
    for (int t : tage) {
        G.Termintexte(t, w.Monat) = Wert(text);
        if (text.isEmpty()) {
            G.Terminhintergrund(t, w.Monat) = -1;
            G.Termintextfarbe(t, w.Monat) = -1;
        }
    }
    return true;
}

bool FeiertagtextSetzen(int tag, int monat, const QString& text) {
    if (!tagGueltig(tag, monat)) return false;
    if (G.Feiertagtext(tag, monat) == text) return false;
    G.Feiertagtext(tag, monat) = text;
    if (text.isEmpty()) {
        G.Feiertaghintergrund(tag, monat) = -1;
        G.Feiertagtextfarbe(tag, monat) = -1;
    }
    return true;
}

int32_t TagesfarbeVon(Tagesfarbe art, int tag, int monat) {
    if (!tagGueltig(tag, monat)) return -1;
    return farbeIn(art, tag, monat);
}

int32_t Farbvorschlag(Tagesfarbe art, int tag, int monat) {
    const int32_t eigene = TagesfarbeVon(art, tag, monat);
    if (eigene != -1) return eigene;
    return art == Tagesfarbe::Feiertagtext ? G.FarbeFeiertag : Weiss;
}

bool TagesfarbeSetzen(Tagesfarbe art, const Tagwahl& w, int32_t farbe) {
    if (farbe < 0 || !tagGueltig(w.Tag, w.Monat)) return false;
    const QString text = istTermin(art) ? TermintextVon(w.Tag, w.Monat) : FeiertagtextVon(w.Tag, w.Monat);
    if (text.isEmpty()) return false;
    farbeIn(art, w.Tag, w.Monat) = farbe;
    if (istTermin(art))
        for (int t : WeitereTage(w))
            farbeIn(art, t, w.Monat) = farbe;
    return true;
}

int32_t Feldfarbe(int32_t eintrag) {
    return eintrag == -1 ? Weiss : eintrag;
}

QString TermintextVon(int tag, int monat) {
    return tagGueltig(tag, monat) ? G.Termintexte(tag, monat).Text() : QString();
}

QString FeiertagtextVon(int tag, int monat) {
    return tagGueltig(tag, monat) ? G.Feiertagtext(tag, monat) : QString();
}

// ---- Design elements ----------------------------------------------------------------------------

int DesignelementRahmen(const QString& objekttyp, int nummer) {
    const bool linie = objekttyp == QLatin1String("Linie");
    const size_t liste = linie ? G.Linienliste.size() : G.Schriftliste.size();
    const double anzahl = linie ? G.AnzahlLinie : G.AnzahlSchrift;
    if (nummer < 1 || size_t(nummer) >= liste || nummer > anzahl) return 0;
    const int anzahlRahmen = std::min(int(G.AnzahlRahmen), int(G.Rahmenliste.size()) - 1);
    auto haelt = [&](int i) {
        if (i < 1 || i > anzahlRahmen) return false;
        const ClassRahmen& r = G.Rahmenliste[size_t(i)];
        if (r.Objekttyp != objekttyp) return false;
        const auto n = r.Objektnummer.AlsZahl();
        return n.ok() && RundenGerade(n.Wert) == nummer;
    };
    const int ueblich = linie ? 31 + nummer : nummer;
    if (haelt(ueblich)) return ueblich;
    for (int i = 1; i <= anzahlRahmen; ++i)
        if (haelt(i)) return i;
    return 0;
}

bool DesignelementBearbeitbar(const QString& objekttyp, int nummer) {
    if (DesignelementRahmen(objekttyp, nummer) == 0) return false;
    if (objekttyp == QLatin1String("Linie") && nummer == 6) {
        const double typ = G.Zedazorityp;
        return typ <= 2 || typ >= 7;
    }
    return true;
}
