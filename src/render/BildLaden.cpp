#include "render/BildLaden.h"

#include "model/Dienste.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"
#include "platform/Lead.h"
#include "platform/Zeichenflaeche.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace {

constexpr QRgb Weiss = 0xffffffffu;

Bildfehlersammlung* aktuelleSammlung = nullptr;

// Errors already shown: path, size and time of the file, and the text.
std::set<QString>& Gemeldet() {
    static std::set<QString> gemeldet;
    return gemeldet;
}

void FehlerMelden(const QString& pfad, const QString& text) {
    const QFileInfo info(Dateisystem::Aufloesen(pfad));
    const QString schluessel = info.absoluteFilePath() + u'|' + QString::number(info.size()) + u'|' +
                               QString::number(info.lastModified().toMSecsSinceEpoch()) + u'|' + text;
    if (!Gemeldet().insert(schluessel).second) return;
    if (aktuelleSammlung) {
        aktuelleSammlung->Aufnehmen(text);
    } else {
        Dienste::Meldung().MsgBox(text, Nachrichten::NurOk, QString());
    }
}

const QRegularExpression& Laufwerk() {
    static const QRegularExpression laufwerk(QStringLiteral("^[A-Za-z]:"));
    return laufwerk;
}

bool WindowsPfad(const QString& datei) {
    return datei.contains(u'\\') || Laufwerk().match(datei).hasMatch();
}

} // namespace

QString BilddateiFinden(const QString& Datei) {
    if (Datei.isEmpty()) return QString();
    if (Dateisystem::FileExists(Datei)) return Datei;
    if (!WindowsPfad(Datei)) return QString();
    // A document moved from a Windows machine with its pictures beside the program.
    QString name = Datei.mid(std::max(Datei.lastIndexOf(u'\\'), Datei.lastIndexOf(u'/')) + 1);
    name.remove(Laufwerk()); // "C:bild.jpg": a name relative to a drive's current folder
    if (name.isEmpty()) return QString();
    const QString ersatz = G.Programmordner + name;
    return Dateisystem::FileExists(ersatz) ? ersatz : QString();
}

bool BilddateiVorhanden(const QString& Datei) {
    return !BilddateiFinden(Datei).isEmpty();
}

QByteArray Ladevermerk(const ClassBild& Bild) {
    QByteArray v = Bild.File.toUtf8();
    for (long wert :
         {long(Bild.Rotate), long(Bild.Helligkeit), long(Bild.Kontrast), long(Bild.Farbintensitaet),
          long(Bild.Farbverschiebung), long(Bild.Schaerfe), long(Bild.EffektPixel), long(Bild.EffektMosaik),
          long(Bild.EffektTrapez), long(Bild.Invert != 0), long(Bild.Gray != 0)})
        v.append('|').append(QByteArray::number(qlonglong(wert)));
    return v;
}

void BildLaden(ClassBild& Bild, Lead& Steuerung) {
    const QByteArray vermerk = Ladevermerk(Bild);
    // 1. In a print pass this control may already show exactly this.
    if (G.Druckmodus != 0 && Steuerung.HatBild() && Steuerung.Ladevermerk() == vermerk) {
        G.LetzteBilddatei = Bild.File;
        return;
    }
    // 2. A missing file is passed over; the caller tests existence itself before it draws.
    const QString pfad = BilddateiFinden(Bild.File);
    if (pfad.isEmpty()) {
        G.LetzteBilddatei = Bild.File;
        return;
    }
    // 3.
    const QString fehler = Steuerung.Load(pfad);
    if (!fehler.isEmpty()) {
        FehlerMelden(pfad, fehler);
        return;
    }
    // 4. Every value as stored; the control skips those that change nothing.
    if (Bild.Rotate > 0) Steuerung.Rotate(Bild.Rotate, true, Weiss);
    Steuerung.Intensity(Bild.Helligkeit);
    Steuerung.Contrast(Bild.Kontrast);
    Steuerung.Saturation(Bild.Farbintensitaet);
    Steuerung.Hue(Bild.Farbverschiebung);
    Steuerung.Sharpen(Bild.Schaerfe);
    if (Bild.EffektPixel > 0) Steuerung.AddNoise(Bild.EffektPixel, 0);
    if (Bild.EffektMosaik > 0) Steuerung.Mosaic(Bild.EffektMosaik);
    if (Bild.EffektTrapez > 0) Steuerung.Shear(Bild.EffektTrapez, true, Weiss);
    if (Bild.EffektTrapez < 0) Steuerung.Shear(-int32_t(Bild.EffektTrapez), false, Weiss);
    if (Bild.Invert != 0) Steuerung.Invert();
    if (Bild.Gray != 0) Steuerung.Grayscale();
    Steuerung.Ladevermerk(vermerk);
    // 5.
    G.LetzteBilddatei = Bild.File;
}

Bildfehlersammlung::Bildfehlersammlung() : m_aussen(aktuelleSammlung) {
    aktuelleSammlung = this;
}

Bildfehlersammlung::~Bildfehlersammlung() {
    aktuelleSammlung = m_aussen;
    Melden();
}

void Bildfehlersammlung::Aufnehmen(const QString& text) {
    if (!m_texte.contains(text)) m_texte << text;
}

void Bildfehlersammlung::Melden() {
    if (m_texte.isEmpty()) return;
    const QStringList texte = std::move(m_texte);
    m_texte.clear();
    if (m_aussen) {
        for (const QString& t : texte)
            m_aussen->Aufnehmen(t);
        return;
    }
    Dienste::Meldung().MsgBox(texte.join(QStringLiteral("\n\n")), Nachrichten::NurOk, QString());
}

void BildfehlerVergessen() {
    Gemeldet().clear();
}

Lead& LeadHauptfenster() {
    static Lead lead;
    return lead;
}

void LeadZeichnen(Zeichenflaeche& Ziel, const Lead& Steuerung, double Links, double Oben, double Breite,
                  double Hoehe) {
    if (!Steuerung.HatBild() || !(Breite > 0) || !(Hoehe > 0)) return;
    // The size the surface will stretch the picture to, rounded as it rounds.
    const QSize pixel(int(AlsLong(Breite / Ziel.TwipsPerPixelX())),
                      int(AlsLong(Hoehe / Ziel.TwipsPerPixelY())));
    if (pixel.width() <= 0 || pixel.height() <= 0) return;
    const QImage bild = Steuerung.Bild(pixel);
    if (!bild.isNull()) Ziel.BildZeichnen(Links, Oben, Breite, Hoehe, bild);
}

Bildrechteck BildEinpassen(const Bildrechteck& Rahmen, int Bildbreite, int Bildhoehe) {
    if (Bildbreite <= 0 || Bildhoehe <= 0 || !(Rahmen.Breite > 0) || !(Rahmen.Hoehe > 0)) return Rahmen;
    Bildrechteck r = Rahmen;
    const float verhaeltnis = float(Bildbreite) / float(Bildhoehe);
    const float rahmen = float(Rahmen.Breite / Rahmen.Hoehe);
    if (rahmen > verhaeltnis) {
        r.Breite = double(verhaeltnis) * Rahmen.Hoehe;
        r.X = Rahmen.X + (Rahmen.Breite / 2 - r.Breite / 2);
    } else {
        r.Hoehe = Rahmen.Breite / double(verhaeltnis);
        r.Y = Rahmen.Y + (Rahmen.Hoehe / 2 - r.Hoehe / 2);
    }
    return r;
}
