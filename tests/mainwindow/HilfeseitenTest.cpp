// The help shipped in the program folder: found from the help file setting, and every page,
// picture and style sheet a page links to is there.

#include "mainwindow/Hilfebefehle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString werksordner() {
    return QStringLiteral(QX_QUELLORDNER "/data");
}

TEST(Hilfeseiten, AlleVerweiseFuehrenZuDateien) {
    const QString ordner = QDir(werksordner()).absolutePath();
    const Hilfeort ort = HilfeSuchen(ordner + "\\deutsch.hlp");
    ASSERT_EQ(ort.Meldung, "");
    EXPECT_EQ(ort.Datei, ordner + "/deutsch.html");

    QStringList seiten{ort.Datei};
    QDirIterator it(ordner + "/hilfe", {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        seiten << it.next();
    ASSERT_GE(seiten.size(), 5);
    static const QRegularExpression verweis(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    int lokal = 0;
    for (const QString& seite : seiten) {
        QFile f(seite);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << seite.toStdString();
        const QString html = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(html.contains("charset=\"utf-8\"")) << seite.toStdString();
        for (const auto& m : verweis.globalMatch(html)) {
            const QUrl ziel = QUrl::fromLocalFile(seite).resolved(QUrl(m.captured(1)));
            if (!ziel.isLocalFile()) continue;
            ++lokal;
            EXPECT_TRUE(QFileInfo(ziel.toLocalFile()).isFile())
                << seite.toStdString() << " -> " << m.captured(1).toStdString();
        }
    }
    EXPECT_GT(lokal, 10);
}

} // namespace
