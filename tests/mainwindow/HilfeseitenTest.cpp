// The help shipped in the program folder: found from the help file setting, and every page,
// picture and style sheet a page links to is there.

#include "mainwindow/FensterTestHilfe.h"
#include "mainwindow/Hilfebefehle.h"
#include "mainwindow/Rahmenwahl.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QToolBar>
#include <QUrl>
#include <set>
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

// The help's table of the main toolbar names the buttons by the captions the toolbar shows, every
// one of them: the property button by what it is called for a text, a picture, a shape or the
// letter text, never by its inner key "Eigenschaft".
TEST(Hilfeseiten, HauptsymbolleisteWieImFenster) {
    Programmumgebung u;
    EditionStarten(QStringLiteral("DE Vodezazedozi"));
    Fensterumgebung fu(u);
    std::set<QString> knoepfe;
    for (QAction* a : fu.fenster->Toolbar1->actions())
        if (!a->data().isNull() && a->isVisible()) knoepfe.insert(a->text());
    for (const char* typ : {"Schrift", "Bild", "Linie", "RTF"})
        knoepfe.insert(TextleisteFuer(QString::fromLatin1(typ)).EigenschaftText);
    knoepfe.erase(QStringLiteral("Eigenschaft")); // before the load names it after the frame
    ASSERT_GE(knoepfe.size(), 8u);

    QFile f(werksordner() + "/hilfe/fenster.html");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    const qsizetype start = html.indexOf(QStringLiteral("Die Hauptsymbolleiste"));
    ASSERT_GE(start, 0);
    const QString tabelle = html.mid(start, html.indexOf(QStringLiteral("</table>"), start) - start);
    static const QRegularExpression zeile(QStringLiteral("<tr><td>([^<]+)</td>"));
    std::set<QString> beschrieben;
    for (const auto& m : zeile.globalMatch(tabelle))
        for (QString n : m.captured(1).split(QRegularExpression(QStringLiteral(",\\s*|\\s+oder\\s+"))))
            beschrieben.insert(n.trimmed());
    EXPECT_EQ(beschrieben, knoepfe);

    for (const char* seite : {"/deutsch.html", "/hilfe/fenster.html", "/hilfe/rahmen.html"}) {
        QFile s(werksordner() + QString::fromLatin1(seite));
        ASSERT_TRUE(s.open(QIODevice::ReadOnly)) << seite;
        EXPECT_FALSE(QString::fromUtf8(s.readAll()).contains(QStringLiteral("<b>Eigenschaft</b>"))) << seite;
    }
}

} // namespace
