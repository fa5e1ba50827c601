#include "mainwindow/Exportbefehle.h"

#include "files/Textdokument.h"
#include "model/Adressoeffner.h"
#include "model/Dateiwahl.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "render/Bildexport.h"
#include "render/ModDTP.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <memory>

namespace {

// The codes of the message: the document could not be written, or no program opened it.
constexpr int Schreibfehler = 75;
constexpr int KeinProgramm = 429;

void keineVerbindung(int code, const QString& grund) {
    Dienste::Meldung().MsgBox(QStringLiteral("Keine Wordverbindung möglich:  ") + QString::number(code),
                              Nachrichten::NurOk, grund);
}

} // namespace

QString Exportordner() {
    static std::unique_ptr<QTemporaryDir> ordner;
    if (!ordner || !ordner->isValid() || !QDir(ordner->path()).exists()) {
        ordner = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qx-XXXXXX"));
        // The office program reads the document after this program may have ended.
        ordner->setAutoRemove(false);
    }
    return ordner->isValid() ? ordner->path() : QString();
}

bool mnuBildSpeichern_Click() {
    const QString name =
        Dienste::Datei().Speichern(QStringLiteral("Bild speichern"),
                                   QStringLiteral("BMP-Bilddatei (*.bmp)|*.bmp"), QStringLiteral("QX.bmp"));
    if (name.isEmpty()) return false;
    return SeiteExportieren(name);
}

bool mnuWord_Click(QString* datei) {
    const Exportbild e = SeiteAlsBild();
    if (!e.Fehler.isEmpty()) {
        Dienste::Meldung().MsgBox(e.Fehler, Nachrichten::NurOk, QStringLiteral("Warnung!"));
        return false;
    }
    Briefbogen b;
    QBuffer puffer(&b.Bild);
    puffer.open(QIODevice::WriteOnly);
    if (!e.Bild.save(&puffer, "PNG")) {
        keineVerbindung(Schreibfehler, QStringLiteral("Das Seitenbild konnte nicht umgewandelt werden."));
        return false;
    }
    const QSizeF flaeche = Exportgroesse(G);
    b.BildMm = flaeche / 10;
    // The sheet of the letter: the page set up in the program, A4 when it has no size.
    b.SeiteMm = G.Seite.Breite > 0 && G.Seite.Hoehe > 0 ? QSizeF(G.Seite.Breite, G.Seite.Hoehe) / 10
                                                        : QSizeF(210, 297);

    const QString ordner = Exportordner();
    if (ordner.isEmpty()) {
        keineVerbindung(Schreibfehler, QStringLiteral("Im temporären Ordner kann nichts angelegt werden."));
        return false;
    }
    // A unique name that stays: the office program owns the document once it has it.
    QTemporaryFile platz(ordner + QStringLiteral("/Briefbogen-XXXXXX.odt"));
    platz.setAutoRemove(false);
    if (!platz.open()) {
        keineVerbindung(Schreibfehler, platz.errorString());
        return false;
    }
    const QString pfad = platz.fileName();
    platz.close();
    QString grund;
    if (!BriefbogenSchreiben(pfad, b, &grund)) {
        QFile::remove(pfad);
        keineVerbindung(Schreibfehler, grund);
        return false;
    }
    if (!Dienste::Adresse().Oeffnen(QUrl::fromLocalFile(pfad).toString())) {
        QFile::remove(pfad);
        keineVerbindung(KeinProgramm,
                        QStringLiteral("Es ist kein Programm für Textdokumente (.odt) eingerichtet."));
        return false;
    }
    if (datei) *datei = pfad;
    return true;
}
