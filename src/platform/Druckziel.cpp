/*
 * Hands out the process-wide print target, which is the system's QtDruckziel unless a test
 * installed another. It also derives the numbered file names of a run's later documents.
 */
#include "platform/Druckziel.h"

#include "platform/QtDruckziel.h"

#include <QFileInfo>

namespace {
Druckziel* gesetzt = nullptr;
}

QString Druckziel::PdfName() {
    return QStringLiteral("PDF-Datei");
}

Druckziel& Druckziel::Instanz() {
    // Never destroyed: its printer must not outlive the application object at program end.
    static QtDruckziel* system = new QtDruckziel;
    return gesetzt ? *gesetzt : *system;
}

void Druckziel::InstanzSetzen(Druckziel* ziel) {
    gesetzt = ziel;
}

QString Druckziel::DokumentDatei(const QString& erste, int nummer) {
    if (nummer <= 1) return erste;
    QFileInfo info(erste);
    const QString suffix = info.suffix();
    const QString zusatz = QStringLiteral("-") + QString::number(nummer);
    // ".pdf" has an empty base name, so it becomes ".pdf-2".
    if (suffix.isEmpty() || info.completeBaseName().isEmpty()) return erste + zusatz;
    // "a.pdf" with 2 gives suffix "pdf", left(5 - 3 - 1) = "a", and so "a-2.pdf".
    return erste.left(erste.size() - suffix.size() - 1) + zusatz + QStringLiteral(".") + suffix;
}
