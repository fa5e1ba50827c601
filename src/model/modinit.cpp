#include "model/modinit.h"

#include "calendar/modZedazori.h"
#include "files/Ersatzdatei.h"
#include "files/Wiederherstellung.h"
#include "files/modDaten.h"
#include "model/Dienste.h"
#include "platform/Dateisystem.h"
#include "platform/Ersatzzeichen.h"

#include <QGuiApplication>
#include <QDebug>
#include <QScreen>
#include <cmath>

Programmzustand G;

void ZustandZuruecksetzen() { G = Programmzustand{}; }

namespace {

// The screen surface works at exactly 96 dpi: 15 twips per pixel.
constexpr double BildschirmTwipsProPixel = 15.0;

void BildschirmMasse() {
    G.TwipsProPixelX = BildschirmTwipsProPixel;
    G.TwipsProPixelY = BildschirmTwipsProPixel;
    QSize groesse(1920, 1080);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen())
        groesse = QGuiApplication::primaryScreen()->size();
    G.Bildschirmbreite = groesse.width() * BildschirmTwipsProPixel;
    G.Bildschirmhoehe = groesse.height() * BildschirmTwipsProPixel;
}

const int Palette[48][3] = {
    {0, 0, 0},      {64, 64, 64},    {128, 128, 128}, {192, 192, 192}, {224, 224, 224}, {255, 255, 255},
    {64, 0, 0},     {128, 0, 0},     {192, 0, 0},     {255, 0, 0},     {255, 128, 128}, {255, 192, 192},
    {128, 64, 64},  {128, 64, 0},    {192, 64, 0},    {255, 128, 0},   {255, 192, 128}, {255, 224, 192},
    {64, 64, 0},    {128, 128, 0},   {192, 192, 0},   {255, 255, 0},   {255, 255, 128}, {255, 255, 192},
    {0, 64, 0},     {0, 128, 0},     {0, 192, 0},     {0, 255, 0},     {128, 255, 128}, {192, 255, 192},
    {0, 64, 64},    {0, 128, 128},   {0, 192, 192},   {0, 255, 255},   {128, 255, 255}, {192, 255, 255},
    {0, 0, 64},     {0, 0, 128},     {0, 0, 192},     {0, 0, 255},     {128, 128, 255}, {192, 192, 255},
    {64, 0, 64},    {128, 0, 128},   {192, 0, 192},   {255, 0, 255},   {255, 128, 255}, {255, 192, 255},
};

} // namespace

void StartwerteSetzen() {
    // 1. Calendar start values.
    G.Zedazorijahr = 2002;
    G.Zedazorityp = 1;
    G.FarbeSonntag = FarbeBilden(255, 0, 0);
    G.FarbeFeiertag = FarbeBilden(0, 255, 0);
    G.Zedazoriseite = 1;
    G.Seitenzahl = 2;
    G.Zedazorititel = QStringLiteral("Testkalender");
    G.Zedazoriunterschrift = QStringLiteral("Text unter dem Zedazori");
    G.Wochenstartmonat = 1;
    G.Wochenstarttag = 0;
    G.GDIDruck = 255;
    // 2. Hourglass.
    Dienste::Ansicht().Mauszeiger(11);
    // 3., 4.
    G.Programmversion = QStringLiteral("8.02");
    G.FarbeMarkiert = FarbeBilden(192, 255, 192);
    G.FarbeNormal = FarbeBilden(192, 192, 192);
    G.Verlaufsschritte = 100;
    // 5., 6.
    BildschirmMasse();
    G.Einheitenfaktor = 5.67;
    // 7., 8. The program folder is the current directory at start-up.
    QString ordner = Dateisystem::GetFolderPath(QStringLiteral("."));
    G.Programmordner = ordner + QStringLiteral("\\");
    G.Hilfedatei = G.Programmordner + QStringLiteral("deutsch.hlp");
    // 9., 10.
    G.Farbvorgabe = -1;
    G.Winkelvorgabe = -1;
    G.Datendatei = G.Programmordner + QStringLiteral("neu.qxd");
    G.Zeichensperre = 255;
    // 11. Fresh working and document records.
    G.Arbeitsschrift = ClassSchrift{};
    G.Arbeitsbild = ClassBild{};
    G.Arbeitsseite = ClassSeite{};
    G.Arbeitsrahmen = ClassRahmen{};
    G.Arbeitslinie = ClassLinie{};
    G.Seite = ClassSeite{};
    G.Arbeitsetikett = ClassEtikett{};
    G.Etikett = ClassEtikett{};
    // 12. Lists and tables, keeping content.
    G.Schriftliste.resize(31);
    G.Bildliste.resize(2);
    G.Rahmenliste.resize(32);
    G.Linienliste.resize(2);
    G.Farbpalette.resize(61);
    G.RTFListe.resize(2);
    G.Datentabelle.Dimensionieren(30, 10);
    G.Kartenformattabelle.Dimensionieren(400, 10);
    G.Kartenformatnamen.resize(401);
    G.Termintexte.Dimensionieren(31, 12);
    G.Termintextfarbe.Dimensionieren(31, 12);
    G.Terminhintergrund.Dimensionieren(31, 12);
    G.Feiertagtext.Dimensionieren(31, 12);
    G.Feiertagtextfarbe.Dimensionieren(31, 12);
    G.Feiertaghintergrund.Dimensionieren(31, 12);
    G.Feiertagsschalter.resize(31);
    G.Monatsnamen.resize(13);
    G.Wochentagsnamen.resize(9);
    G.Monatsbild.resize(13);
    G.Monatsbildtext.resize(13);
    // 13. Palette; entry 1 is the 16-bit 0, the rest 32-bit colours.
    for (int i = 0; i < 48; ++i) G.Farbpalette[size_t(i + 1)] = Wert(double(FarbeBilden(Palette[i][0], Palette[i][1], Palette[i][2])));
    // 14. Names.
    const char16_t* monate[] = {u"Januar", u"Februar", u"März",      u"April",   u"Mai",      u"Juni",
                                u"Juli",   u"August",  u"September", u"Oktober", u"November", u"Dezember"};
    for (int i = 0; i < 12; ++i) G.Monatsnamen[size_t(i + 1)] = QString::fromUtf16(monate[i]);
    const char* tage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int i = 0; i < 8; ++i) G.Wochentagsnamen[size_t(i + 1)] = QString::fromLatin1(tage[i]);
    // 15. to 19. Template content.
    G.RTFListe[1] = QStringLiteral("RTF1.rtf");
    for (int i = 1; i <= 30; ++i) {
        double index = i;
        RahmenNeu(index, QStringLiteral("Schrift"), i);
        G.Rahmenliste[size_t(i)].Data = -1;
    }
    RahmenNeu(31, QStringLiteral("RTF"), 1);
    G.Rahmenliste[31].Data = -1;
    G.Rahmenliste[31].Sichtbar = -1;
    for (int i = 1; i <= 30; ++i) SchriftNeu(i);
    G.Bildliste[1] = ClassBild{};
    // 20. to 26.
    G.Seriennummer = 1;
    G.Schriftliste[1].Data = 1;
    G.AktSchrift = 1;
    G.AnzahlSchrift = 30;
    G.Vorlagenrahmen = 31;
    G.AktBild = 0;
    G.AnzahlBild = 0;
    G.AktRahmen = 1;
    G.Zoom = 150;
    G.Seite.Breite = 2100;
    G.Seite.Hoehe = 2980; // not the 2970 of "DIN A4": the program always started this way
    G.AktRTF = 1;
    G.AnzahlRTF = 1;
    G.AktuellerDatensatz = 1;
    G.Datensatzanzahl = 10;
    G.Etikett.Muster = 1;
    G.Etikett.Designbreite = 80;
    G.Etikett.Farbe1 = FarbeBilden(0, 0, 0);
    G.Etikett.Farbe2 = FarbeBilden(255, 255, 255);
    G.Etikett.Farbe3 = FarbeBilden(255, 255, 255);
    G.Rasteranzeige = -1;
    G.GitterabstandX = 100;
    G.GitterabstandY = 100;
    G.MagnetschrittX = 100;
    G.MagnetschrittY = 50;
    G.Rastermagnet = 0;
    G.Rahmenanzeige = 0;
}

void EditionWaehlen() {
    const QString& n = G.Programmname;
    if (n == QLatin1String("DE Vodezazedozi")) G.Visitenkartenmodus = -1;
    else if (n == QLatin1String("DU Vodududez")) G.Briefkopfmodus = -1;
    else if (n == QLatin1String("QX Etikett")) G.Etikettmodus = -1;
    else if (n == QLatin1String("ZI RO-Zover")) G.CDHuellenmodus = -1;
    else if (n == QLatin1String("DU Vuzavedo")) G.Zedazorimodus = -1;
}

void Main() {
    StartwerteSetzen();
    IniLesen();
    EditionWaehlen();
    Dienste::Ansicht().Mauszeiger(0);
    Dienste::Ansicht().Zeigen();
}

void RahmenNeu(const double& Index, const QString& Objekttyp, double Objektnummer) {
    int slot = int(RundenGerade(Index));
    if (slot == int(G.Rahmenliste.size())) G.Rahmenliste.resize(G.Rahmenliste.size() + 1);
    ClassRahmen& r = G.Rahmenliste.at(size_t(slot));
    r = ClassRahmen{};
    r.X = Index * 50 + 50;
    r.Y = Index * 50 + 50;
    r.Breite = 500;
    r.Hoehe = 200;
    r.z = AlsInteger(Index);
    r.Objekttyp = Objekttyp;
    r.Objektnummer = Wert(Objektnummer);
    G.AnzahlRahmen = G.AnzahlRahmen + 1;
    r.Sichtbar = -1;
}

void SchriftNeu(const double& Index) {
    ClassSchrift& s = G.Schriftliste.at(size_t(RundenGerade(Index)));
    s = ClassSchrift{};
    s.ShadowColor1 = FarbeBilden(192, 192, 192);
    s.ShadowColor2 = 0;
    s.ShadowDeep = 0;
    s.ShadowType = 0;
    s.ShadowWay = 0;
    s.ShadowAngle = 45;
    s.Angle = 0;
    s.CharSpace = 0;
    s.fontname = QStringLiteral("Arial");
    s.FontSize = Wert(10);
    s.Sichtbar = -1;
}

void BildNeu(const double& Index) {
    ClassBild& b = G.Bildliste.at(size_t(RundenGerade(Index)));
    b = ClassBild{};
    b.Effekt = QStringLiteral("0");
}

void LinieNeu(const double& Index) {
    ClassLinie& l = G.Linienliste.at(size_t(RundenGerade(Index)));
    l = ClassLinie{};
    l.Form = 1;
    l.ShadowColor1 = FarbeBilden(192, 192, 192);
    l.ShadowAngle = 45;
    l.Staerke = 1;
}

bool KalendertypGueltig(double typ) {
    return typ >= 1 && typ <= 7 && typ == std::floor(typ);
}

void Erhoehen(double& Wert) { Wert = Wert + 1; }

std::vector<Endesicherung> Endesicherungen() {
    std::vector<Endesicherung> s;
    // A file whose original and "_neu" file were both refused at start is not written at all.
    auto dazu = [&](const QString& datei, std::function<bool(QString*)> schreiben) {
        if (!datei.isEmpty()) s.push_back({datei, std::move(schreiben), {}});
    };
    if (G.Visitenkartenmodus != 0) dazu(Datenbankdatei(), &DatenbankSpeichern);
    dazu(Einstellungsdatei(), &IniSpeichern);
    if (G.Zedazorimodus != 0) {
        dazu(Endziel(QStringLiteral("zedazori.ini")), &ZedazoriIniSpeichern);
        const QString termine = Endziel(QStringLiteral("auto.qxd"));
        dazu(termine, [termine](QString* fehler) {
            G.Datendatei = G.Programmordner + termine;
            return TermineSpeichern(fehler);
        });
        // Another type's design stays out of this type's file (its own file was saved when the
        // type changed).
        const QString design = KalenderdesignName();
        if (KalendertypGueltig(G.Zedazorityp) && KalenderdesignSpeicherbar(design))
            dazu(design, [design](QString* fehler) {
                G.AktuelleDatei = G.Programmordner + design;
                return DateiSpeichern(fehler);
            });
    }
    if (G.Etikettmodus != 0) dazu(Vorgabendatei(), &EtikettVorgabenSpeichern);
    return s;
}

void EndesicherungenAusfuehren(std::vector<Endesicherung>& offen) {
    std::vector<Endesicherung> fehlgeschlagen;
    for (Endesicherung& s : offen) {
        s.fehler.clear();
        if (!s.schreiben(&s.fehler)) fehlgeschlagen.push_back(std::move(s));
    }
    offen = std::move(fehlgeschlagen);
}

QString Sicherungsfehler(const std::vector<Endesicherung>& offen, const QString& trenner) {
    QStringList zeilen;
    for (const Endesicherung& s : offen)
        zeilen << (s.fehler.isEmpty() ? s.datei : s.datei + QStringLiteral(" (") + s.fehler + u')');
    return zeilen.join(trenner);
}

namespace {

// A signal or the desktop's logout came while the end waited for the user's answer: nobody will
// give one now.
bool systemendeWaehrendDerFrage = false;

// After a failed save the user may free space or grant the right and try again, or end without.
bool nochEinmalVersuchen(const std::vector<Endesicherung>& offen) {
    return Dienste::Meldung().MsgBox(
               QStringLiteral("Folgende Dateien konnten nicht gespeichert werden:\n") +
                   Sicherungsfehler(offen, QStringLiteral("\n")) +
                   QStringLiteral("\n\nSchaffen Sie Platz oder Schreibrecht und wählen Sie „Wiederholen“, "
                                  "oder beenden Sie das Programm ohne diese Dateien."),
               Nachrichten::WiederholenBeenden, QStringLiteral("Warnung!")) == Nachrichten::Wiederholen;
}

} // namespace

void ProgrammBeenden(Endeanlass anlass) {
    // A second call during the end (the unload handler) saves nothing. One from outside while the
    // end asks about failed saves leaves the box; the end then tries them once more by itself.
    if (G.EndeLaeuft) {
        if (anlass == Endeanlass::System) systemendeWaehrendDerFrage = true;
        Dienste::Ansicht().ProzessBeenden();
        return;
    }
    G.EndeLaeuft = true;
    EndeSichern(anlass);
    Dienste::Ansicht().Entladen();
    Dienste::Ansicht().ProzessBeenden();
}

void EndeSichern(Endeanlass anlass) {
    const bool jemandDa = anlass == Endeanlass::Benutzer;
    // Each save that fails is collected and reported once; the others still run.
    Ersatzzeichen ersatz;
    std::vector<Endesicherung> offen = Endesicherungen();
    // The user was asked about the document: what an earlier checkpoint of the session kept of it
    // is older than what the user chose now. Nobody was asked: the changed document goes to the
    // recovery file.
    if (jemandDa) {
        WiederherstellungVerwerfen();
    } else {
        const QString wiederherstellung = Wiederherstellungsdatei();
        if (!wiederherstellung.isEmpty())
            offen.insert(offen.begin(), Endesicherung{wiederherstellung.mid(G.Programmordner.size()),
                                                      &WiederherstellungSchreiben, {}});
    }
    EndesicherungenAusfuehren(offen);
    bool ohnePerson = !jemandDa;
    if (jemandDa) {
        systemendeWaehrendDerFrage = false;
        while (!offen.empty()) {
            const bool wiederholen = nochEinmalVersuchen(offen);
            // The room may have been made before the signal came: one more try, as an end without
            // a person makes it.
            if (systemendeWaehrendDerFrage) {
                ohnePerson = true;
                EndesicherungenAusfuehren(offen);
                break;
            }
            if (!wiederholen) break;
            EndesicherungenAusfuehren(offen);
        }
        systemendeWaehrendDerFrage = false;
    }
    if (ohnePerson && !offen.empty())
        qWarning("%s", qUtf8Printable(QStringLiteral("Folgende Dateien konnten nicht gespeichert werden: ") +
                                      Sicherungsfehler(offen, QStringLiteral(", "))));
    // A box would wait for ever for an answer nobody is there to give.
    if (!ersatz.Hinweis().isEmpty() && ohnePerson)
        qWarning("%s", qUtf8Printable(QString(ersatz.Hinweis()).replace(u'\n', u' ')));
    else if (!ersatz.Hinweis().isEmpty())
        Dienste::Meldung().MsgBox(ersatz.Hinweis(), Nachrichten::NurOk, QStringLiteral("Hinweis"));
}
