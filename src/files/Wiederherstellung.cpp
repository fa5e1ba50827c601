#include "files/Wiederherstellung.h"

#include "files/Dokumentdatei.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"

namespace {

// The file beside the recovery file that names the document's own file.
QString namensdatei(const QString& datei) {
    return datei.left(datei.lastIndexOf(u'.')) + QStringLiteral(".txt");
}

QString dateiname(const QString& pfad) {
    return pfad.mid(std::max(pfad.lastIndexOf(u'\\'), pfad.lastIndexOf(u'/')) + 1);
}

void entfernen(const QString& datei) {
    Dateisystem::DeleteFile(datei);
    Dateisystem::DeleteFile(namensdatei(datei));
}

} // namespace

QString Wiederherstellungsdatei() {
    QString endung;
    if (G.Briefkopfmodus != 0)
        endung = QStringLiteral("qxb");
    else if (G.Visitenkartenmodus != 0)
        endung = QStringLiteral("qxv");
    else if (G.Etikettmodus != 0)
        endung = QStringLiteral("qxe");
    else
        return {};
    return G.Programmordner + QStringLiteral("wiederherstellung.") + endung;
}

bool WiederherstellungSchreiben(QString* fehler) {
    const QString datei = Wiederherstellungsdatei();
    if (datei.isEmpty() || !DokumentGeaendert()) return true;
    // The name first: a recovery file is never there without it. A name the file cannot hold in
    // Windows-1252 would lead a later save to a wrong file; the page then comes back without one.
    QString ersetzt;
    Dateisystem::NachAnsi(G.AktuelleDatei, &ersetzt);
    Textschreiber name;
    if (!name.Erstellen(namensdatei(datei), fehler)) return false;
    name.WriteLine(ersetzt.isEmpty() ? G.AktuelleDatei : QString());
    if (!name.Close(fehler)) return false;
    // The document writer writes to AktuelleDatei: for this one call it is the recovery file.
    const QString aktuelle = G.AktuelleDatei, angezeigte = G.AngezeigteDatei;
    G.AktuelleDatei = datei;
    const bool ok = DateiSpeichern(fehler);
    G.AktuelleDatei = aktuelle;
    G.AngezeigteDatei = angezeigte;
    return ok;
}

bool WiederherstellungAnbieten() {
    const QString datei = Wiederherstellungsdatei();
    if (datei.isEmpty() || !Dateisystem::FileExists(datei)) return false;
    QString original;
    Textleser leser;
    if (leser.Oeffnen(namensdatei(datei), nullptr, 64 * 1024)) original = leser.ReadLine();
    leser.Close();
    const QString frage =
        QString::fromUtf8("Ungespeicherte Änderungen an %1 wiederherstellen?").arg(dateiname(original));
    const int antwort =
        Dienste::Meldung().MsgBox(frage, Nachrichten::JaNein, QStringLiteral("Wiederherstellen"));
    // A signal may have ended the program while the box was open: the file stays for next time.
    if (G.EndeLaeuft) return false;
    if (antwort != Nachrichten::Ja) {
        entfernen(datei);
        return false;
    }
    G.LadeDatei.clear();
    G.AktuelleDatei = datei;
    // A file that cannot be loaded says why and stays for another try.
    if (!DateiLaden()) return false;
    G.AktuelleDatei = original;
    G.AngezeigteDatei = original;
    DokumentGeaendertMerken();
    entfernen(datei);
    return true;
}
