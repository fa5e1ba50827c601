#include "files/Importdateien.h"

#include "platform/Dateisystem.h"

#include <QStringDecoder>

namespace {

constexpr qsizetype EtiTextzeile = 13; // lines before the texts
constexpr qsizetype EtiTexte = 8;
constexpr qsizetype EtiDatenzeile = 513; // lines before the first record

bool allesLeer(const QStringList& felder) {
    for (const QString& f : felder)
        if (!f.isEmpty()) return false;
    return true;
}

} // namespace

QStringList Importzeilen(const QString& text) {
    QStringList zeilen;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r') continue;
        zeilen << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) zeilen << text.mid(start);
    return zeilen;
}

QString AdresslisteDekodieren(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    bool nurAscii = true;
    for (char c : bytes)
        if (uchar(c) >= 0x80) {
            nurAscii = false;
            break;
        }
    if (!nurAscii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
    }
    return Dateisystem::AusAnsi(bytes);
}

std::vector<QStringList> AdresslisteLesen(const QStringList& zeilen) {
    std::vector<QStringList> saetze;
    for (const QString& zeile : zeilen) {
        if (zeile.isEmpty()) break;
        const QChar trenner = zeile.contains(u'\t') ? QChar(u'\t') : QChar(u';');
        QStringList felder;
        QStringView rest(zeile);
        qsizetype p;
        while ((p = rest.indexOf(trenner)) >= 0 && felder.size() < Importfelder) {
            felder << rest.left(p).toString();
            rest = rest.mid(p + 1);
        }
        if (felder.size() < Importfelder) felder << rest.toString();
        saetze.push_back(felder);
    }
    return saetze;
}

Etikettdatei EtikettdateiLesen(const QStringList& zeilen) {
    Etikettdatei e;
    for (qsizetype i = EtiTextzeile; i < EtiTextzeile + EtiTexte && i < zeilen.size(); ++i)
        e.Texte << zeilen[i];
    for (qsizetype z = EtiDatenzeile; z < zeilen.size(); z += Importfelder) {
        QStringList felder;
        for (qsizetype f = 0; f < Importfelder; ++f)
            felder << (z + f < zeilen.size() ? zeilen[z + f] : QString());
        if (allesLeer(felder)) break;
        e.Datensaetze.push_back(felder);
    }
    return e;
}
