#include "calendar/modZedazori.h"

#include "model/Zahlen.h"
#include "model/modinit.h"

#include <QRegularExpression>

QString KalenderdesignName() {
    return QStringLiteral("kal") + LocaleZahlText(G.Zedazorityp) + G.Variantenzusatz + QStringLiteral(".qxk");
}

bool KalenderdesignSpeicherbar(const QString& name) {
    // The name of the document in memory, whichever separator its path uses.
    const QString seite = G.AngezeigteDatei.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1);
    static const QRegularExpression design(QStringLiteral("^kal\\d+(v\\d+)?\\.qxk$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!design.match(seite).hasMatch()) return true;
    return seite.compare(name, Qt::CaseInsensitive) == 0;
}
