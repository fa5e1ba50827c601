#include "mainwindow/Hilfebefehle.h"

#include "model/Adressoeffner.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"

#include <QFileInfo>

QString Updateadresse(const QString& version) {
    const qsizetype p = version.indexOf(u'.');
    const QString ziffern = p < 0 ? version : version.left(p) + version.mid(p + 1);
    return Herstelleradressen::Updatebasis + ziffern + QStringLiteral(".htm");
}

Hilfeort HilfeSuchen(const QString& hilfedatei) {
    Hilfeort ort;
    if (hilfedatei.isEmpty()) {
        ort.Meldung = QStringLiteral("Hilfeinhalt konnte nicht angezeigt werden. Dieser Anwendung ist keine "
                                     "Hilfedatei zugeordnet.");
        return ort;
    }
    const QString pfad = Dateisystem::Aufloesen(hilfedatei);
    const QFileInfo info(pfad);
    const QString stamm = info.suffix().compare(QLatin1String("hlp"), Qt::CaseInsensitive) == 0
                              ? info.path() + u'/' + info.completeBaseName()
                              : QString();
    QStringList kandidaten;
    if (stamm.isEmpty())
        kandidaten << pfad;
    else
        kandidaten << stamm + QStringLiteral(".html") << stamm + QStringLiteral("/index.html");
    for (const QString& k : kandidaten) {
        const QString gefunden = Dateisystem::Aufloesen(k);
        if (QFileInfo(gefunden).isFile()) {
            ort.Datei = QFileInfo(gefunden).absoluteFilePath();
            return ort;
        }
    }
    ort.Meldung = QStringLiteral("Die Hilfedatei %1 wurde nicht gefunden.").arg(kandidaten.first());
    return ort;
}

void mnuHelpQX_Click() {
    Dienste::Adresse().Oeffnen(Herstelleradressen::Homepage);
}

void mnuHelpHotline_Click() {
    Dienste::Adresse().Oeffnen(Herstelleradressen::Mail);
}

void mnuupdate_Click() {
    Dienste::Adresse().Oeffnen(Updateadresse(G.Programmversion));
}
