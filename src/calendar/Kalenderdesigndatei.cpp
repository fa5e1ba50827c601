#include "calendar/modZedazori.h"

#include "model/Zahlen.h"
#include "model/modinit.h"

#include <QRegularExpression>
#include <set>

namespace {

// Design files refused by the reader in this run, by their path: what the page shows then is a
// stand-in, and the file stays for the user to look at until "Standard" replaces it.
std::set<QString>& gesperrt() {
    static std::set<QString> namen;
    return namen;
}

// The design file of the program folder, as a key that does not depend on case or separators.
QString schluessel(const QString& name) {
    QString pfad = G.Programmordner + name;
    return pfad.replace(u'\\', u'/').toLower();
}

} // namespace

QString KalenderdesignName() {
    return QStringLiteral("kal") + LocaleZahlText(G.Zedazorityp) + G.Variantenzusatz + QStringLiteral(".qxk");
}

void KalenderdesignSperren(const QString& name, bool sperren) {
    if (sperren)
        gesperrt().insert(schluessel(name));
    else
        gesperrt().erase(schluessel(name));
}

bool KalenderdesignSpeicherbar(const QString& name) {
    if (gesperrt().count(schluessel(name)) != 0) return false;
    // A page that no load or save has named yet is the blank start page: never a design.
    if (G.AngezeigteDatei.isEmpty()) return false;
    // The name of the document in memory, whichever separator its path uses.
    const QString seite = G.AngezeigteDatei.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1);
    static const QRegularExpression design(QStringLiteral("^kal\\d+(v\\d+)?\\.qxk$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!design.match(seite).hasMatch()) return true;
    return seite.compare(name, Qt::CaseInsensitive) == 0;
}
