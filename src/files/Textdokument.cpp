#include "files/Textdokument.h"

#include <QFile>
#include <QXmlStreamWriter>
#include <cstdlib>
#include <cstring>
#include <zip.h>

namespace {

const QString Office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString Style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString Text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString Draw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString Fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString Svg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString Xlink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString Manifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
const char* Mimetyp = "application/vnd.oasis.opendocument.text";

// Lengths in the document: centimetres with a point, whatever the locale.
QString cm(double mm) {
    return QString::number(mm / 10, 'f', 3) + QStringLiteral("cm");
}

void namensraeume(QXmlStreamWriter& x) {
    x.writeNamespace(Office, QStringLiteral("office"));
    x.writeNamespace(Style, QStringLiteral("style"));
    x.writeNamespace(Text, QStringLiteral("text"));
    x.writeNamespace(Draw, QStringLiteral("draw"));
    x.writeNamespace(Fo, QStringLiteral("fo"));
    x.writeNamespace(Svg, QStringLiteral("svg"));
    x.writeNamespace(Xlink, QStringLiteral("xlink"));
}

bool hinzufuegen(zip_t* archiv, const char* name, const QByteArray& daten, bool gepackt, QString* fehler) {
    // The buffer is copied by libzip only when the archive is closed, so it is handed over as a
    // heap copy that libzip frees.
    void* kopie = malloc(size_t(daten.size()) + 1);
    if (!kopie) {
        if (fehler) *fehler = QStringLiteral("zu wenig Speicher");
        return false;
    }
    memcpy(kopie, daten.constData(), size_t(daten.size()));
    zip_source_t* quelle = zip_source_buffer(archiv, kopie, zip_uint64_t(daten.size()), 1);
    if (!quelle) {
        free(kopie);
        if (fehler) *fehler = QString::fromLocal8Bit(zip_strerror(archiv));
        return false;
    }
    const zip_int64_t index = zip_file_add(archiv, name, quelle, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(quelle);
        if (fehler) *fehler = QString::fromLocal8Bit(zip_strerror(archiv));
        return false;
    }
    zip_set_file_compression(archiv, zip_uint64_t(index), gepackt ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    return true;
}

} // namespace

QByteArray BriefbogenInhalt(const Briefbogen& b) {
    QByteArray xml;
    QXmlStreamWriter x(&xml);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(Office, QStringLiteral("document-content"));
    namensraeume(x);
    x.writeAttribute(Office, QStringLiteral("version"), QStringLiteral("1.2"));

    x.writeStartElement(Office, QStringLiteral("automatic-styles"));
    // The picture runs through behind the text, placed from the page's top left corner.
    x.writeStartElement(Style, QStringLiteral("style"));
    x.writeAttribute(Style, QStringLiteral("name"), QStringLiteral("Seitenbild"));
    x.writeAttribute(Style, QStringLiteral("family"), QStringLiteral("graphic"));
    x.writeEmptyElement(Style, QStringLiteral("graphic-properties"));
    x.writeAttribute(Style, QStringLiteral("wrap"), QStringLiteral("run-through"));
    x.writeAttribute(Style, QStringLiteral("run-through"), QStringLiteral("background"));
    x.writeAttribute(Style, QStringLiteral("vertical-pos"), QStringLiteral("from-top"));
    x.writeAttribute(Style, QStringLiteral("vertical-rel"), QStringLiteral("page"));
    x.writeAttribute(Style, QStringLiteral("horizontal-pos"), QStringLiteral("from-left"));
    x.writeAttribute(Style, QStringLiteral("horizontal-rel"), QStringLiteral("page"));
    x.writeAttribute(Style, QStringLiteral("protect"), QStringLiteral("size"));
    x.writeEndElement();
    x.writeEndElement(); // automatic-styles

    x.writeStartElement(Office, QStringLiteral("body"));
    x.writeStartElement(Office, QStringLiteral("text"));
    x.writeStartElement(Draw, QStringLiteral("frame"));
    x.writeAttribute(Draw, QStringLiteral("style-name"), QStringLiteral("Seitenbild"));
    x.writeAttribute(Draw, QStringLiteral("name"), QStringLiteral("Seitenbild"));
    x.writeAttribute(Text, QStringLiteral("anchor-type"), QStringLiteral("page"));
    x.writeAttribute(Text, QStringLiteral("anchor-page-number"), QStringLiteral("1"));
    x.writeAttribute(Svg, QStringLiteral("x"), cm(0));
    x.writeAttribute(Svg, QStringLiteral("y"), cm(0));
    x.writeAttribute(Svg, QStringLiteral("width"), cm(b.BildMm.width()));
    x.writeAttribute(Svg, QStringLiteral("height"), cm(b.BildMm.height()));
    x.writeAttribute(Draw, QStringLiteral("z-index"), QStringLiteral("0"));
    x.writeEmptyElement(Draw, QStringLiteral("image"));
    x.writeAttribute(Xlink, QStringLiteral("href"), QString::fromLatin1(BriefbogenBildname));
    x.writeAttribute(Xlink, QStringLiteral("type"), QStringLiteral("simple"));
    x.writeAttribute(Xlink, QStringLiteral("show"), QStringLiteral("embed"));
    x.writeAttribute(Xlink, QStringLiteral("actuate"), QStringLiteral("onLoad"));
    x.writeEndElement(); // frame
    // The user's text starts 14 lines down, at a placeholder word.
    for (int i = 0; i < 14; ++i) {
        x.writeEmptyElement(Text, QStringLiteral("p"));
        x.writeAttribute(Text, QStringLiteral("style-name"), QStringLiteral("Standard"));
    }
    x.writeStartElement(Text, QStringLiteral("p"));
    x.writeAttribute(Text, QStringLiteral("style-name"), QStringLiteral("Standard"));
    x.writeCharacters(QStringLiteral("Texteingabe"));
    x.writeEndElement();
    x.writeEndElement(); // text
    x.writeEndElement(); // body
    x.writeEndElement(); // document-content
    x.writeEndDocument();
    return xml;
}

QByteArray BriefbogenStile(const Briefbogen& b) {
    QByteArray xml;
    QXmlStreamWriter x(&xml);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(Office, QStringLiteral("document-styles"));
    namensraeume(x);
    x.writeAttribute(Office, QStringLiteral("version"), QStringLiteral("1.2"));

    x.writeStartElement(Office, QStringLiteral("styles"));
    x.writeStartElement(Style, QStringLiteral("style"));
    x.writeAttribute(Style, QStringLiteral("name"), QStringLiteral("Standard"));
    x.writeAttribute(Style, QStringLiteral("family"), QStringLiteral("paragraph"));
    x.writeEmptyElement(Style, QStringLiteral("text-properties"));
    x.writeAttribute(Style, QStringLiteral("font-name"), QStringLiteral("Liberation Sans"));
    x.writeAttribute(Fo, QStringLiteral("font-family"), QStringLiteral("'Liberation Sans', Arial"));
    x.writeAttribute(Fo, QStringLiteral("font-size"), QStringLiteral("12pt"));
    x.writeEndElement();
    x.writeEndElement(); // styles

    x.writeStartElement(Office, QStringLiteral("automatic-styles"));
    x.writeStartElement(Style, QStringLiteral("page-layout"));
    x.writeAttribute(Style, QStringLiteral("name"), QStringLiteral("Briefseite"));
    x.writeEmptyElement(Style, QStringLiteral("page-layout-properties"));
    x.writeAttribute(Fo, QStringLiteral("page-width"), cm(b.SeiteMm.width()));
    x.writeAttribute(Fo, QStringLiteral("page-height"), cm(b.SeiteMm.height()));
    x.writeAttribute(Style, QStringLiteral("print-orientation"),
                     b.SeiteMm.width() > b.SeiteMm.height() ? QStringLiteral("landscape")
                                                            : QStringLiteral("portrait"));
    x.writeAttribute(Fo, QStringLiteral("margin-left"), cm(20));
    x.writeAttribute(Fo, QStringLiteral("margin-top"), cm(40));
    x.writeAttribute(Fo, QStringLiteral("margin-right"), cm(20));
    x.writeAttribute(Fo, QStringLiteral("margin-bottom"), cm(20));
    x.writeEndElement(); // page-layout
    x.writeEndElement(); // automatic-styles

    x.writeStartElement(Office, QStringLiteral("master-styles"));
    x.writeEmptyElement(Style, QStringLiteral("master-page"));
    x.writeAttribute(Style, QStringLiteral("name"), QStringLiteral("Standard"));
    x.writeAttribute(Style, QStringLiteral("page-layout-name"), QStringLiteral("Briefseite"));
    x.writeEndElement(); // master-styles
    x.writeEndElement(); // document-styles
    x.writeEndDocument();
    return xml;
}

QByteArray BriefbogenManifest() {
    QByteArray xml;
    QXmlStreamWriter x(&xml);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeNamespace(Manifest, QStringLiteral("manifest"));
    x.writeStartElement(Manifest, QStringLiteral("manifest"));
    x.writeAttribute(Manifest, QStringLiteral("version"), QStringLiteral("1.2"));
    auto eintrag = [&](const QString& pfad, const QString& typ) {
        x.writeEmptyElement(Manifest, QStringLiteral("file-entry"));
        x.writeAttribute(Manifest, QStringLiteral("full-path"), pfad);
        x.writeAttribute(Manifest, QStringLiteral("media-type"), typ);
    };
    eintrag(QStringLiteral("/"), QString::fromLatin1(Mimetyp));
    x.writeAttribute(Manifest, QStringLiteral("version"), QStringLiteral("1.2"));
    eintrag(QStringLiteral("content.xml"), QStringLiteral("text/xml"));
    eintrag(QStringLiteral("styles.xml"), QStringLiteral("text/xml"));
    eintrag(QString::fromLatin1(BriefbogenBildname), QStringLiteral("image/png"));
    x.writeEndElement();
    x.writeEndDocument();
    return xml;
}

bool BriefbogenSchreiben(const QString& pfad, const Briefbogen& b, QString* fehler) {
    int code = 0;
    const QByteArray name = QFile::encodeName(pfad);
    zip_t* archiv = zip_open(name.constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archiv) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        if (fehler) *fehler = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        return false;
    }
    // The type comes first and unpacked, so that a program can tell the type from the first bytes.
    const bool ok = hinzufuegen(archiv, "mimetype", QByteArray(Mimetyp), false, fehler) &&
                    hinzufuegen(archiv, "content.xml", BriefbogenInhalt(b), true, fehler) &&
                    hinzufuegen(archiv, "styles.xml", BriefbogenStile(b), true, fehler) &&
                    hinzufuegen(archiv, BriefbogenBildname, b.Bild, false, fehler) &&
                    hinzufuegen(archiv, "META-INF/manifest.xml", BriefbogenManifest(), true, fehler);
    if (!ok) {
        zip_discard(archiv);
        return false;
    }
    // libzip writes the archive to a temporary file beside the target and renames it on close.
    if (zip_close(archiv) != 0) {
        if (fehler) *fehler = QString::fromLocal8Bit(zip_strerror(archiv));
        zip_discard(archiv);
        return false;
    }
    return true;
}
