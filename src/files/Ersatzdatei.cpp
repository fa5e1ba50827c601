#include "files/Ersatzdatei.h"

#include "model/Dienste.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"

#include <QFileInfo>

QString Ersatzname(const QString& name) {
    const qsizetype punkt = name.lastIndexOf(u'.');
    if (punkt <= 0) return name + QStringLiteral("_neu");
    return name.left(punkt) + QStringLiteral("_neu") + name.mid(punkt);
}

void AlsUnlesbarMerken(const QString& name) {
    if (!G.UnlesbareDateien.contains(name)) G.UnlesbareDateien << name;
}

QString Endziel(const QString& name) {
    if (!G.UnlesbareDateien.contains(name)) return name;
    const QString ersatz = Ersatzname(name);
    return G.UnlesbareDateien.contains(ersatz) ? QString() : ersatz;
}

Startlesung BeimStartLesen(const QString& name, const Dateileser& lesen) {
    Startlesung l;
    const QString pfad = G.Programmordner + name;
    auto vorhanden = [](const QString& p) { return QFileInfo::exists(Dateisystem::Aufloesen(p)); };
    if (!vorhanden(pfad)) return l;
    l.gelesen = lesen(pfad, &l.grund);
    if (l.gelesen) {
        l.ersatzUebergangen = vorhanden(G.Programmordner + Ersatzname(name));
        return l;
    }
    if (l.grund.isEmpty()) l.grund = QStringLiteral("unbekannter Grund");
    AlsUnlesbarMerken(name);
    const QString ersatz = Ersatzname(name);
    const QString ersatzpfad = G.Programmordner + ersatz;
    if (!vorhanden(ersatzpfad)) return l;
    l.ersatzGelesen = l.gelesen = lesen(ersatzpfad, &l.ersatzGrund);
    if (!l.ersatzGelesen) {
        if (l.ersatzGrund.isEmpty()) l.ersatzGrund = QStringLiteral("unbekannter Grund");
        AlsUnlesbarMerken(ersatz);
    }
    return l;
}

QString Ersatzhinweis(const QString& name, const Startlesung& l, const QString& was) {
    const QString ersatz = Ersatzname(name);
    if (l.ersatzGelesen)
        return QStringLiteral(
                   "Die Datei bleibt unverändert. Gelesen wurde stattdessen %1, wohin das Programm "
                   "%2 beim letzten Beenden gespeichert hat; dorthin werden sie auch diesmal "
                   "gespeichert.")
            .arg(ersatz, was);
    if (!l.ersatzGrund.isEmpty())
        return QStringLiteral("Auch %1 kann nicht gelesen werden (%2). Beide Dateien bleiben unverändert; %3 "
                              "werden beim Beenden nicht gespeichert.")
            .arg(ersatz, l.ersatzGrund, was);
    return QStringLiteral("Die Datei bleibt unverändert; %1 werden beim Beenden in %2 gespeichert.")
        .arg(was, ersatz);
}

void UebergangenenErsatzMelden(const QString& name, const Startlesung& l, const QString& was) {
    if (!l.ersatzUebergangen) return;
    QString satzanfang = was;
    if (!satzanfang.isEmpty()) satzanfang[0] = satzanfang[0].toUpper();
    Dienste::Meldung().MsgBox(
        QStringLiteral("Die Datei %1 kann wieder gelesen werden; das Programm hat %2 aus ihr gelesen.\n%3, "
                       "die es gespeichert hat, während %1 nicht gelesen werden konnte, liegen in\n%4\nund "
                       "wurden nicht übernommen. Übernehmen Sie daraus, was Sie noch brauchen; das Programm "
                       "ändert diese Datei nicht. Löschen Sie sie danach, dann erscheint dieser Hinweis "
                       "nicht mehr.")
            .arg(name, was, satzanfang, Dateisystem::Aufloesen(G.Programmordner + Ersatzname(name))),
        Nachrichten::NurOk, QStringLiteral("Hinweis"));
}
