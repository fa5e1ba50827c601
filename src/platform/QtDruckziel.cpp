#include "platform/QtDruckziel.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

QtDruckziel::QtDruckziel() = default;

QtDruckziel::~QtDruckziel() {
    if (m_maler.isActive()) m_maler.end();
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
    QPrinter& drucker = Drucker();
    AktuellAnwenden();
    if (AusgabeInDatei()) {
        if (m_datei.isEmpty()) {
            m_fehler = QStringLiteral("Es ist keine PDF-Datei angegeben.");
            return false;
        }
        m_dokumentDatei = DokumentDatei(m_datei, nummer);
        drucker.setOutputFileName(m_dokumentDatei);
        // A PDF gets the page of the document; the size is exact, never rounded to a named one.
        QSizeF mm(m_papierBreite / 10.0, m_papierHoehe / 10.0);
        QPageLayout::Orientation lage = QPageLayout::Portrait;
        if (mm.width() > mm.height()) {
            mm.transpose();
            lage = QPageLayout::Landscape;
        }
        drucker.setPageLayout(
            QPageLayout(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch), lage,
                        QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    } else {
        m_dokumentDatei.clear();
        drucker.setOutputFileName(QString());
    }
    if (!m_maler.begin(&drucker)) {
        m_fehler = AusgabeInDatei()
                       ? QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.")
                             .arg(DokumentDatei(m_datei, nummer))
                       : QStringLiteral("Der Drucker \"%1\" kann nicht benutzt werden.").arg(m_aktuell);
        return false;
    }
    m_maler.setBackgroundMode(Qt::TransparentMode);
    return true;
}

bool QtDruckziel::NeueSeite() {
    if (!m_maler.isActive()) return false;
    if (!m_drucker->newPage()) {
        m_fehler = QStringLiteral("Der Drucker hat keine neue Seite begonnen.");
        return false;
    }
    return true;
}

bool QtDruckziel::DokumentBeenden() {
    if (!m_maler.isActive()) return false;
    return m_maler.end();
}

void QtDruckziel::DokumentAbbrechen() {
    if (!m_maler.isActive()) return;
    // A printer job is withdrawn; a half-written PDF file is removed.
    if (m_dokumentDatei.isEmpty()) m_drucker->abort();
    m_maler.end();
    if (!m_dokumentDatei.isEmpty()) QFile::remove(m_dokumentDatei);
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
