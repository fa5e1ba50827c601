#include "platform/QtDruckziel.h"

#include "platform/Dateiersetzung.h"
#include "platform/Schreibdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {
std::function<void(size_t)> vorDemPlatzieren;
} // namespace

QtDruckziel::QtDruckziel() = default;

void QtDruckziel::VorDemPlatzierenSetzen(std::function<void(size_t)> beobachter) {
    vorDemPlatzieren = std::move(beobachter);
}

QtDruckziel::~QtDruckziel() {
    if (m_maler.isActive()) m_maler.end();
    dateiVerwerfen();
}

namespace {

QString nichtGeschrieben(const Schreibdatei& datei) {
    return QStringLiteral(
               "Die Datei „%1“ konnte nicht geschrieben werden:\n%2\nDie Datei bleibt, wie sie war.")
        .arg(datei.Pfad(), datei.Fehler());
}

} // namespace

void QtDruckziel::dateiVerwerfen() {
    m_pdf.reset();
    if (m_ausgabe) m_ausgabe->Abbrechen();
    m_ausgabe.reset();
}

QPrinter& QtDruckziel::Drucker() {
    if (!m_drucker) {
        m_drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_drucker->setFullPage(true);
        AktuellAnwenden();
    }
    return *m_drucker;
}

QStringList QtDruckziel::Namen() {
    QStringList namen = QPrinterInfo::availablePrinterNames();
    namen << PdfName();
    return namen;
}

QString QtDruckziel::Aktueller() {
    if (!m_gewaehlt) {
        m_aktuell = QPrinterInfo::defaultPrinterName();
        if (m_aktuell.isEmpty()) m_aktuell = PdfName();
        m_gewaehlt = true;
    }
    return m_aktuell;
}

void QtDruckziel::AktuellenSetzen(const QString& name) {
    if (!Namen().contains(name)) return;
    m_aktuell = name;
    m_gewaehlt = true;
    if (m_drucker) AktuellAnwenden();
}

bool QtDruckziel::AusgabeInDatei() {
    return Aktueller() == PdfName();
}

void QtDruckziel::AktuellAnwenden() {
    if (AusgabeInDatei()) {
        m_drucker->setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_drucker->setOutputFormat(QPrinter::NativeFormat);
        m_drucker->setPrinterName(m_aktuell);
    }
    m_drucker->setFullPage(true);
}

int QtDruckziel::Kopien() {
    return Drucker().copyCount();
}

void QtDruckziel::KopienSetzen(int kopien) {
    Drucker().setCopyCount(kopien < 1 ? 1 : kopien);
}

bool QtDruckziel::KopienMoeglich() {
    return !AusgabeInDatei() && Drucker().supportsMultipleCopies();
}

void QtDruckziel::PapierSetzen(double breite, double hoehe) {
    if (breite > 0 && hoehe > 0) {
        m_papierBreite = breite;
        m_papierHoehe = hoehe;
    }
}

bool QtDruckziel::DokumentBeginnen(int nummer) {
    m_fehler.clear();
    dateiVerwerfen();
    // A first document begins a new run: what an earlier run left unfinished goes.
    if (nummer <= 1) m_fertig.clear();
    QPrinter& drucker = Drucker();
    AktuellAnwenden();
    if (AusgabeInDatei()) {
        if (m_datei.isEmpty()) {
            m_fehler = QStringLiteral("Es ist keine PDF-Datei angegeben.");
            return false;
        }
        m_dokumentDatei = DokumentDatei(m_datei, nummer);
        m_ausgabe = std::make_unique<Schreibdatei>(m_dokumentDatei);
        // A start after a run of several files killed half-way knows each new file by its digest;
        // one file alone is put in place in one step.
        if (m_mehrere || nummer > 1) m_ausgabe->KennungBilden();
        if (!m_ausgabe->Oeffnen()) {
            m_fehler = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden:\n%2")
                           .arg(m_ausgabe->Pfad(), m_ausgabe->Fehler());
            dateiVerwerfen();
            return false;
        }
        m_pdf = std::make_unique<QPdfWriter>(m_ausgabe.get());
        m_pdf->setResolution(drucker.resolution());
        m_pdf->setCreator(drucker.creator());
        m_pdf->setTitle(drucker.docName());
        // A PDF gets the page of the document; the size is exact, never rounded to a named one.
        QSizeF mm(m_papierBreite / 10.0, m_papierHoehe / 10.0);
        QPageLayout::Orientation lage = QPageLayout::Portrait;
        if (mm.width() > mm.height()) {
            mm.transpose();
            lage = QPageLayout::Landscape;
        }
        const QPageLayout seite(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch), lage,
                                QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        drucker.setPageLayout(seite);
        m_pdf->setPageLayout(seite);
        if (!m_maler.begin(m_pdf.get())) {
            m_fehler = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.").arg(m_ausgabe->Pfad());
            dateiVerwerfen();
            return false;
        }
    } else {
        m_dokumentDatei.clear();
        drucker.setOutputFileName(QString());
        if (!m_maler.begin(&drucker)) {
            m_fehler = QStringLiteral("Der Drucker \"%1\" kann nicht benutzt werden.").arg(m_aktuell);
            return false;
        }
    }
    m_maler.setBackgroundMode(Qt::TransparentMode);
    return true;
}

bool QtDruckziel::NeueSeite() {
    if (!m_maler.isActive()) return false;
    if (!(m_pdf ? m_pdf->newPage() : m_drucker->newPage())) {
        m_fehler = QStringLiteral("Der Drucker hat keine neue Seite begonnen.");
        return false;
    }
    return true;
}

bool QtDruckziel::DokumentBeenden() {
    if (!m_maler.isActive()) return false;
    if (!m_maler.end()) {
        dateiVerwerfen();
        return false;
    }
    if (!m_ausgabe) return true;
    // The PDF waits, written and synced, until the run ends: the half-year calendar's back goes
    // into a second file, and neither old file may be replaced while the other one can still fail.
    m_pdf.reset();
    if (!m_ausgabe->Bereit()) {
        m_fehler = nichtGeschrieben(*m_ausgabe);
        for (const std::unique_ptr<Schreibdatei>& frueher : m_fertig)
            m_fehler += QStringLiteral("\nAuch „%1“ bleibt, wie sie war.").arg(frueher->Pfad());
        m_ausgabe.reset();
        m_fertig.clear();
        return false;
    }
    m_fertig.push_back(std::move(m_ausgabe));
    return true;
}

namespace {

// A free second name for the old file at `ziel`, in its folder; empty where there is no old file.
// Chosen before anything is replaced, so that the note of the replacement can name it.
QString zweiterName(const QString& ziel) {
    const QFileInfo info(ziel);
    if (!info.isFile()) return {};
    for (int versuch = 0; versuch < 100; ++versuch) {
        const QString name = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                             QStringLiteral(".alt-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
    }
    return {};
}

// The old file at `ziel` under its second name `name` as well, so that it can be put back after
// it was replaced; empty when there is none to keep or the name could not be given.
QString beiseitelegen(const QString& ziel, const QString& name) {
    if (!QFileInfo(ziel).isFile() || name.isEmpty()) return {};
    const QByteArray von = QFile::encodeName(ziel), nach = QFile::encodeName(name);
    if (::link(von.constData(), nach.constData()) == 0) return name;
    if (errno == EEXIST) return {};
    // A file system without a second name for a file: a copy keeps the old content.
    return QFile::copy(ziel, name) ? name : QString();
}

} // namespace

bool QtDruckziel::LaufBeenden() {
    // Every file is whole on the disk by now; what is left is putting each in place. With several
    // (the half-year calendar's front and back) the old files are kept aside until all are in
    // place: when the back cannot be put in place, the front's old file comes back.
    const bool mehrere = m_fertig.size() > 1;
    std::vector<QString> beiseite(m_fertig.size());
    std::vector<QString> namen(m_fertig.size());
    std::vector<bool> neuAngelegt(m_fertig.size(), false);
    // A kill between the files would leave a set of new and old ones: the note lets the next start
    // put them in order. Without a note (no program folder to write to) the run goes on as before.
    bool vermerkt = false;
    if (mehrere) {
        std::vector<Ersetzung> ersetzungen;
        for (size_t i = 0; i < m_fertig.size(); ++i) {
            namen[i] = zweiterName(m_fertig[i]->Pfad());
            ersetzungen.push_back(
                {m_fertig[i]->Pfad(), namen[i], m_fertig[i]->Kennung(), m_fertig[i]->Geschrieben()});
        }
        vermerkt = Dateiersetzung::Vermerken(ersetzungen);
    }
    size_t gelegt = 0;
    bool ok = true;
    for (; gelegt < m_fertig.size(); ++gelegt) {
        Schreibdatei& datei = *m_fertig[gelegt];
        if (mehrere) {
            if (vorDemPlatzieren) vorDemPlatzieren(gelegt);
            const QFileInfo info(datei.Pfad());
            neuAngelegt[gelegt] = !info.exists() && !info.isSymLink();
            beiseite[gelegt] = beiseitelegen(datei.Pfad(), namen[gelegt]);
            if (info.isFile() && beiseite[gelegt].isEmpty()) {
                m_fehler = QStringLiteral("Die Datei „%1“ konnte nicht ersetzt werden: Ihr alter Inhalt konnte "
                                          "nicht beiseitegelegt werden.\nDie Datei bleibt, wie sie war.")
                               .arg(datei.Pfad());
                ok = false;
                break;
            }
        }
        if (!datei.Fertig()) {
            m_fehler = nichtGeschrieben(datei);
            ok = false;
            break;
        }
    }
    // An old file kept aside goes only once it is back, or no longer needed.
    std::vector<bool> behalten(m_fertig.size(), false);
    if (!ok) {
        for (size_t i = 0; i < gelegt; ++i) {
            const QString ziel = m_fertig[i]->Pfad();
            bool zurueck = false;
            if (neuAngelegt[i]) {
                zurueck = QFile::remove(ziel);
            } else if (!beiseite[i].isEmpty()) {
                // The disk that refused the back may refuse a name as well: the old bytes are then
                // written over the new file where it lies.
                if (Schreibdatei::Umbenennen(beiseite[i], ziel)) {
                    zurueck = true;
                    beiseite[i].clear();
                } else {
                    zurueck = Schreibdatei::Zurueckschreiben(beiseite[i], ziel);
                }
                behalten[i] = !zurueck;
            }
            if (zurueck)
                m_fehler += QStringLiteral("\nAuch „%1“ bleibt, wie sie war.").arg(ziel);
            else if (behalten[i])
                m_fehler +=
                    QStringLiteral("\n„%1“ wurde schon ersetzt. Die alte Fassung von „%1“ liegt in „%2“.")
                        .arg(ziel, beiseite[i]);
            else
                m_fehler += QStringLiteral("\n„%1“ wurde schon ersetzt.").arg(ziel);
        }
        for (size_t i = gelegt + 1; i < m_fertig.size(); ++i)
            m_fehler += QStringLiteral("\nAuch „%1“ bleibt, wie sie war.").arg(m_fertig[i]->Pfad());
    }
    for (size_t i = 0; i < beiseite.size(); ++i)
        if (!beiseite[i].isEmpty() && !behalten[i]) QFile::remove(beiseite[i]);
    // Done, or put back and reported (an old file that could not come back is named above).
    if (vermerkt) Dateiersetzung::Abschliessen();
    m_fertig.clear();
    return ok;
}

void QtDruckziel::LaufAbbrechen() {
    m_fertig.clear();
}

void QtDruckziel::DokumentAbbrechen() {
    if (!m_maler.isActive()) return;
    // A printer job is withdrawn; a PDF file being written is dropped, the old one stays.
    if (!m_pdf) m_drucker->abort();
    m_maler.end();
    dateiVerwerfen();
}

double QtDruckziel::TwipsProPixelX() {
    return 1440.0 / Drucker().logicalDpiX();
}
double QtDruckziel::TwipsProPixelY() {
    return 1440.0 / Drucker().logicalDpiY();
}

void QtDruckziel::Einrichten(QWidget* eltern) {
    QPrinter& drucker = Drucker();
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    if (dialog.exec() != QDialog::Accepted) {
        AktuellAnwenden();
        return;
    }
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        m_aktuell = PdfName();
        if (!drucker.outputFileName().isEmpty()) m_datei = drucker.outputFileName();
    } else {
        m_aktuell = drucker.printerName();
    }
    m_gewaehlt = true;
    AktuellAnwenden();
}
