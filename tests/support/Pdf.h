#pragma once
// Reading back PDF files that a print run wrote: pdfinfo for pages and size, pdftoppm for the
// picture of a page (both from poppler-utils).

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace Pdf {

inline QString Ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Pages of the file; -1 when it cannot be read.
inline int Seitenanzahl(const QString& pdf) {
    const QString info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Size of the first page in points.
inline QSizeF Seitengroesse(const QString& pdf) {
    const QString info = Ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Page `seite` (from 1) rendered at `dpi` into a PNG in `ordner`.
inline QImage Seitenbild(const QString& pdf, int seite, int dpi, const QString& ordner) {
    const QString prefix = ordner + QStringLiteral("/seite%1").arg(seite);
    Ausfuehren(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                QString::number(seite), QStringLiteral("-l"), QString::number(seite),
                QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace Pdf
