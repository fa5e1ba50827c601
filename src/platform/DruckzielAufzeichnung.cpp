/*
 * Records a print run's calls as events and pages. Each begun document or new page ends the
 * painter and restarts it on a fresh page picture, or on a shared 1x1 picture when pictures are
 * off, so a painter is active whenever a document is open.
 */
#include "platform/DruckzielAufzeichnung.h"

#include <cmath>

DruckzielAufzeichnung::DruckzielAufzeichnung(double dpiX, double dpiY) : m_dpiX(dpiX), m_dpiY(dpiY) {}

DruckzielAufzeichnung::~DruckzielAufzeichnung() {
    if (m_maler.isActive()) m_maler.end();
}

int DruckzielAufzeichnung::Dokumente() const {
    int n = 0;
    for (const Ereignis& e : ereignisse)
        n += e.art == Ereignis::Beginnen;
    return n;
}

int DruckzielAufzeichnung::SeitenIn(int dokument) const {
    int n = 0;
    for (const Seite& s : seiten)
        n += s.dokument == dokument;
    return n;
}

void DruckzielAufzeichnung::SeiteAnlegen() {
    // The painter is ended before push_back, because growing the vector may move the QImage it
    // paints on.
    if (m_maler.isActive()) m_maler.end();
    Seite s;
    s.dokument = m_dokument;
    if (bilderZeichnen) {
        // The whole paper at the resolution, white like paper.
        const int w = int(std::lround(papierBreite / 254.0 * m_dpiX));
        const int h = int(std::lround(papierHoehe / 254.0 * m_dpiY));
        s.bild = QImage(w, h, QImage::Format_RGB32);
        s.bild.fill(Qt::white);
    }
    seiten.push_back(std::move(s));
    // With pictures off, every page paints into the same 1x1 image, so drawing has a target but
    // nothing is kept.
    QImage& bild = bilderZeichnen ? seiten.back().bild : m_leer;
    // The picture reports the target's resolution, so fonts measure on it as on the printer.
    bild.setDotsPerMeterX(int(std::lround(m_dpiX / 0.0254)));
    bild.setDotsPerMeterY(int(std::lround(m_dpiY / 0.0254)));
    m_maler.begin(&bild);
    m_maler.setBackgroundMode(Qt::TransparentMode);
}

bool DruckzielAufzeichnung::DokumentBeginnen(int nummer) {
    if (beginnenScheitert) {
        // Nothing is recorded, and the error names the current printer.
        m_fehler = QStringLiteral("Der Drucker \"%1\" kann nicht benutzt werden.").arg(aktuell);
        return false;
    }
    ereignisse.push_back({Ereignis::Beginnen, nummer});
    // Kept in step with the Beginnen events, so index i holds the copy count of the i-th document
    // begun.
    kopienJeDokument.push_back(kopien);
    m_offen = true;
    m_dokument = nummer;
    SeiteAnlegen();
    return true;
}

bool DruckzielAufzeichnung::NeueSeite() {
    if (!m_offen) return false;
    ereignisse.push_back({Ereignis::NeueSeite});
    SeiteAnlegen();
    return true;
}

bool DruckzielAufzeichnung::DokumentBeenden() {
    if (!m_offen) return false;
    ereignisse.push_back({Ereignis::Beenden});
    m_offen = false;
    m_maler.end();
    return true;
}

void DruckzielAufzeichnung::DokumentAbbrechen() {
    if (!m_offen) return;
    ereignisse.push_back({Ereignis::Abbrechen});
    m_offen = false;
    // Like DokumentBeenden, but the event is Abbrechen; the pages drawn so far stay recorded.
    m_maler.end();
}

QPainter* DruckzielAufzeichnung::Maler() {
    return m_offen ? &m_maler : nullptr;
}
