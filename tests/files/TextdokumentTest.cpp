#include "files/Textdokument.h"

#include "support/Zipdatei.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QString Fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString Style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString Text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString Draw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString Svg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString Xlink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString Office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

Briefbogen bogen() {
    QImage bild(210, 297, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    Briefbogen b;
    QBuffer puffer(&b.Bild);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    b.BildMm = QSizeF(210, 297);
    b.SeiteMm = QSizeF(210, 297);
    return b;
}

struct Absatz {
    QString text;
    bool leer;
};

// What the body of content.xml holds, in order: frames with their attributes and paragraphs.
struct Koerper {
    std::vector<QXmlStreamAttributes> rahmen;
    std::vector<QXmlStreamAttributes> bilder;
    std::vector<Absatz> absaetze;
    QXmlStreamAttributes bildstil;
    bool rahmenVorTexten = false;
};

Koerper koerperLesen(const QByteArray& xml) {
    Koerper k;
    QXmlStreamReader r(xml);
    int tiefeText = -1, tiefe = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++tiefe;
            if (r.namespaceUri() == Style && r.name() == QLatin1String("graphic-properties"))
                k.bildstil = r.attributes();
            if (r.namespaceUri() == Office && r.name() == QLatin1String("text")) tiefeText = tiefe;
            if (r.namespaceUri() == Draw && r.name() == QLatin1String("frame") && tiefe == tiefeText + 1) {
                k.rahmen.push_back(r.attributes());
                k.rahmenVorTexten = k.absaetze.empty();
            }
            if (r.namespaceUri() == Draw && r.name() == QLatin1String("image"))
                k.bilder.push_back(r.attributes());
            if (r.namespaceUri() == Text && r.name() == QLatin1String("p")) {
                const QString t = r.readElementText(QXmlStreamReader::IncludeChildElements);
                k.absaetze.push_back({t, t.isEmpty()});
                --tiefe;
            }
        } else if (r.isEndElement()) {
            --tiefe;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return k;
}

TEST(Textdokument, ArchivMitSeitenbildRaendernUndTexteingabe) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("brief.odt");
    const Briefbogen b = bogen();
    ASSERT_TRUE(BriefbogenSchreiben(pfad, b));

    Zipdatei zip;
    ASSERT_TRUE(zip.Lesen(pfad));
    // The type first and unpacked, then every part the manifest names.
    ASSERT_FALSE(zip.Namen.isEmpty());
    EXPECT_EQ(zip.Namen[0], "mimetype");
    EXPECT_FALSE(zip.Gepackt[0]);
    EXPECT_EQ(zip.Inhalte[0], "application/vnd.oasis.opendocument.text");
    for (const char* teil : {"content.xml", "styles.xml", "META-INF/manifest.xml", "Pictures/Seite.png"})
        EXPECT_TRUE(zip.Namen.contains(QString::fromLatin1(teil))) << teil;
    EXPECT_TRUE(zip.Inhalt("META-INF/manifest.xml").contains("Pictures/Seite.png"));
    QImage bild;
    ASSERT_TRUE(bild.loadFromData(zip.Inhalt("Pictures/Seite.png"), "PNG"));
    EXPECT_EQ(bild.size(), QSize(210, 297));

    // Margins left 2 cm, top 4 cm, right 2 cm, bottom 2 cm on the paper's size.
    QXmlStreamReader s(zip.Inhalt("styles.xml"));
    QXmlStreamAttributes seite;
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement &&
            s.name() == QLatin1String("page-layout-properties"))
            seite = s.attributes();
    EXPECT_FALSE(s.hasError());
    EXPECT_EQ(seite.value(Fo, "margin-left"), QLatin1String("2.000cm"));
    EXPECT_EQ(seite.value(Fo, "margin-top"), QLatin1String("4.000cm"));
    EXPECT_EQ(seite.value(Fo, "margin-right"), QLatin1String("2.000cm"));
    EXPECT_EQ(seite.value(Fo, "margin-bottom"), QLatin1String("2.000cm"));
    EXPECT_EQ(seite.value(Fo, "page-width"), QLatin1String("21.000cm"));
    EXPECT_EQ(seite.value(Fo, "page-height"), QLatin1String("29.700cm"));

    const Koerper k = koerperLesen(zip.Inhalt("content.xml"));
    // One picture, on the page at its top left corner, behind the text.
    ASSERT_EQ(k.rahmen.size(), 1u);
    ASSERT_EQ(k.bilder.size(), 1u);
    EXPECT_TRUE(k.rahmenVorTexten);
    EXPECT_EQ(k.rahmen[0].value(Text, "anchor-type"), QLatin1String("page"));
    EXPECT_EQ(k.rahmen[0].value(Svg, "x"), QLatin1String("0.000cm"));
    EXPECT_EQ(k.rahmen[0].value(Svg, "y"), QLatin1String("0.000cm"));
    EXPECT_EQ(k.rahmen[0].value(Svg, "width"), QLatin1String("21.000cm"));
    EXPECT_EQ(k.rahmen[0].value(Svg, "height"), QLatin1String("29.700cm"));
    EXPECT_EQ(k.bilder[0].value(Xlink, "href"), QLatin1String("Pictures/Seite.png"));
    EXPECT_EQ(k.bildstil.value(Style, "wrap"), QLatin1String("run-through"));
    EXPECT_EQ(k.bildstil.value(Style, "run-through"), QLatin1String("background"));
    EXPECT_EQ(k.bildstil.value(Style, "horizontal-rel"), QLatin1String("page"));
    EXPECT_EQ(k.bildstil.value(Style, "vertical-rel"), QLatin1String("page"));
    // 14 empty paragraphs, then "Texteingabe".
    ASSERT_EQ(k.absaetze.size(), 15u);
    for (size_t i = 0; i < 14; ++i)
        EXPECT_TRUE(k.absaetze[i].leer) << i;
    EXPECT_EQ(k.absaetze[14].text, "Texteingabe");
}

TEST(Textdokument, SchreibfehlerMitGrundOhneDatei) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("fehlt/brief.odt");
    QString grund;
    EXPECT_FALSE(BriefbogenSchreiben(pfad, bogen(), &grund));
    EXPECT_FALSE(grund.isEmpty());
    EXPECT_FALSE(QFile::exists(pfad));
}

} // namespace
