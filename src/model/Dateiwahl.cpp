#include "model/Dateiwahl.h"

namespace {

class OhneDateiwahl : public Dateiwahl {
public:
    QString Oeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString Speichern(const QString&, const QString&, const QString&) override { return {}; }
} ohneDateiwahl;

Dateiwahl* dateiwahl = nullptr;

} // namespace

QStringList Namensfilter(const QString& filter) {
    // Description and pattern alternate; the dialog shows the descriptions and filters by the
    // patterns, so a description that differs from its pattern gets the pattern appended.
    const QStringList teile = filter.split(u'|');
    QStringList filter_;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        const QString beschreibung = teile[i].trimmed();
        const QString muster = teile[i + 1].trimmed();
        if (beschreibung.contains(u'(') && beschreibung.contains(muster))
            filter_ << beschreibung;
        else
            filter_ << beschreibung + QStringLiteral(" (") + muster + u')';
    }
    return filter_;
}

namespace Dienste {
Dateiwahl& Datei() {
    return dateiwahl ? *dateiwahl : ohneDateiwahl;
}
void DateiwahlSetzen(Dateiwahl* d) {
    dateiwahl = d;
}
} // namespace Dienste
