#pragma once
// A letter sheet for a word processor: an OpenDocument text (".odt") whose page carries the page
// picture behind the text, anchored to the page at its top left corner, with the margins left
// 2 cm, top 4 cm, right 2 cm, bottom 2 cm, 14 empty paragraphs and then the paragraph
// "Texteingabe" where the user starts to write. Any office suite opens it.

#include <QByteArray>
#include <QSizeF>
#include <QString>

struct Briefbogen {
    QByteArray Bild; // the page picture as PNG
    QSizeF BildMm;   // its size on the page in millimetres
    QSizeF SeiteMm;  // the paper size in millimetres
};

// The XML parts of the document (for the writer and for tests).
QByteArray BriefbogenInhalt(const Briefbogen& b); // content.xml
QByteArray BriefbogenStile(const Briefbogen& b);  // styles.xml
QByteArray BriefbogenManifest();                  // META-INF/manifest.xml

// The name of the picture inside the document.
inline constexpr const char* BriefbogenBildname = "Pictures/Seite.png";

// Writes the document to `pfad` (replaced as a whole: the archive is written beside it and renamed
// when complete). False with the reason in `fehler`.
bool BriefbogenSchreiben(const QString& pfad, const Briefbogen& b, QString* fehler = nullptr);
