#include "files/Importdateien.h"

#include "platform/Dateisystem.h"
#include "platform/Kodierungsfehler.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype EtiTextzeile = 13; // lines before the texts
constexpr qsizetype EtiTexte = 8;
constexpr qsizetype EtiDatenzeile = 513; // lines before the first record

// The bytes of a file through a window of 1 MiB: lines are found without being kept, and a line's
// fields are then copied out of the window (read again from the file when the line was longer).
class Bytefenster {
public:
    explicit Bytefenster(QIODevice& datei) : m_datei(datei) {}

    // The bytes from `pos` on that the window holds (refilled when `pos` lies outside); empty at
    // the end of the file.
    std::pair<const char*, qint64> Ab(qint64 pos) {
        if (pos < m_anfang || pos >= m_anfang + m_fenster.size()) {
            m_fenster.clear();
            m_anfang = pos;
            // No more than the file holds: a block is allocated at the size asked for.
            const qint64 n = std::min(Groesse, m_datei.size() - pos);
            if (n > 0 && m_datei.seek(pos)) m_fenster = m_datei.read(n);
        }
        const qint64 i = pos - m_anfang;
        if (i < 0 || i >= m_fenster.size()) return {nullptr, 0};
        return {m_fenster.constData() + i, m_fenster.size() - i};
    }

    // The first of `a` or `b` in [von, bis), or -1.
    qint64 Suchen(qint64 von, qint64 bis, char a, char b) {
        while (von < bis) {
            auto [d, n] = Ab(von);
            if (n == 0) return -1;
            n = std::min(n, bis - von);
            for (qint64 i = 0; i < n; ++i)
                if (d[i] == a || d[i] == b) return von + i;
            von += n;
        }
        return -1;
    }

    QByteArray Stueck(qint64 von, qint64 bis) {
        QByteArray s;
        while (von < bis) {
            auto [d, n] = Ab(von);
            if (n == 0) break;
            n = std::min(n, bis - von);
            s.append(d, n);
            von += n;
        }
        return s;
    }

private:
    static constexpr qint64 Groesse = 1 << 20;
    QIODevice& m_datei;
    QByteArray m_fenster;
    qint64 m_anfang = 0;
};

// One line of the file: its bytes lie in [anfang, ende); the next line starts at `weiter`.
struct Zeile {
    qint64 anfang = 0, ende = 0, weiter = 0;
    bool mitTab = false;
    bool Leer() const { return ende == anfang; }
};

class Zeilenquelle {
public:
    Zeilenquelle(QIODevice& datei, qint64 anfang) : m_fenster(datei), m_pos(anfang) {}

    // The next line; false at the end of the file.
    bool Naechste(Zeile& z) {
        z = Zeile{m_pos, m_pos, m_pos, false};
        auto [d, n] = m_fenster.Ab(m_pos);
        if (n == 0) return false;
        qint64 pos = m_pos;
        while (n > 0) {
            qint64 i = 0;
            while (i < n && d[i] != '\n' && d[i] != '\r')
                ++i;
            z.mitTab = z.mitTab || std::memchr(d, '\t', size_t(i)) != nullptr;
            pos += i;
            if (i < n) {
                z.ende = pos;
                z.weiter = pos + 1;
                if (d[i] == '\r') {
                    auto [folge, m] = m_fenster.Ab(pos + 1);
                    if (m > 0 && folge[0] == '\n') ++z.weiter;
                }
                m_pos = z.weiter;
                return true;
            }
            const auto weiter = m_fenster.Ab(pos);
            d = weiter.first;
            n = weiter.second;
        }
        z.ende = z.weiter = m_pos = pos; // the last line, without an end
        return true;
    }

    QByteArray Bytes(const Zeile& z) { return m_fenster.Stueck(z.anfang, z.ende); }
    Bytefenster& Fenster() { return m_fenster; }

private:
    Bytefenster m_fenster;
    qint64 m_pos;
};

// A byte order mark inside the file is a character of the text, also at the start of a field.
QString Dekodieren(const QByteArray& bytes, bool utf8, bool& fehlerhaft) {
    if (!utf8) return Dateisystem::AusAnsi(bytes);
    bool f = false;
    QString text = Dateisystem::AusUtf8(bytes, &f);
    fehlerhaft = fehlerhaft || f;
    return text;
}

bool HatUtf8Marke(QIODevice& datei) {
    return datei.seek(0) && datei.peek(3) == QByteArray("\xEF\xBB\xBF");
}

} // namespace

Importtext ImporttextPruefen(QIODevice& datei) {
    Importtext t;
    if (!datei.seek(0)) return t;
    bool ohneAnsi = false;
    Dateisystem::Utf8Zaehlung zaehlung;
    for (;;) {
        const QByteArray block = datei.read(std::clamp<qint64>(datei.size() - datei.pos(), 0, 1 << 20));
        if (block.isEmpty()) break;
        for (char c : block) {
            const uchar b = uchar(c);
            if (b == 0) t.Text = false;
            // Windows-1252 has no character for these.
            if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) ohneAnsi = true;
        }
        zaehlung.Weiter(block);
    }
    zaehlung.Ende();
    t.Utf8 = zaehlung.Utf8();
    t.Ansi = !ohneAnsi;
    if (!t.Utf8 && ohneAnsi) t.Text = false;
    datei.seek(0);
    return t;
}

Adressliste AdresslisteLesen(QIODevice& datei, const Importtext& text, int hoechstens) {
    Adressliste liste;
    Zeilenquelle quelle(datei, HatUtf8Marke(datei) ? 3 : 0);
    Bytefenster& fenster = quelle.Fenster();
    Zeile z;
    qint64 nummer = 0; // of the line, from 1
    bool weiter = false;
    while ((weiter = quelle.Naechste(z)) && !z.Leer()) {
        ++nummer;
        // Past the cap the lines are only counted, so that the user hears how many were left out.
        if (int(liste.Datensaetze.size()) >= hoechstens) {
            liste.Abgeschnitten = true;
            ++liste.Weitere;
            continue;
        }
        const char trenner = z.mitTab ? '\t' : ';';
        QStringList felder;
        bool fehlerhaft = false;
        qint64 pos = z.anfang, p;
        while (felder.size() < Importfelder && (p = fenster.Suchen(pos, z.ende, trenner, trenner)) >= 0) {
            felder << Dekodieren(fenster.Stueck(pos, p), text.Utf8, fehlerhaft);
            pos = p + 1;
        }
        if (felder.size() < Importfelder)
            felder << Dekodieren(fenster.Stueck(pos, z.ende), text.Utf8, fehlerhaft);
        if (fehlerhaft) {
            ++liste.Fehlzeilenzahl;
            if (liste.Fehlzeilen.size() < Kodierungsfehler::Genannt) liste.Fehlzeilen.push_back(nummer);
        }
        liste.Datensaetze.push_back(std::move(felder));
    }
    if (!weiter) return liste;
    // The empty line ends the list; what follows it is counted up to the last line with text, so
    // that empty lines at the file's end are no lines left unread.
    liste.Endzeile = nummer + 1;
    for (qint64 danach = 0; quelle.Naechste(z);) {
        ++danach;
        if (!z.Leer()) liste.Ungelesen = danach;
    }
    return liste;
}

Etikettdatei EtikettdateiLesen(QIODevice& datei, int hoechstens) {
    Etikettdatei e;
    Zeilenquelle quelle(datei, 0);
    Zeile z;
    qsizetype nr = 0;
    for (; nr < EtiDatenzeile && quelle.Naechste(z); ++nr) {
        if (nr >= EtiTextzeile && nr < EtiTextzeile + EtiTexte)
            e.Texte << Dateisystem::AusAnsi(quelle.Bytes(z));
    }
    e.Zeilen = nr;
    if (nr < EtiDatenzeile) return e;
    for (bool ende = false; !ende;) {
        // Past the cap the records are only counted: does the next one hold any text?
        const bool behalten = int(e.Datensaetze.size()) < hoechstens;
        QStringList felder;
        bool leer = true;
        for (qsizetype f = 0; f < Importfelder; ++f) {
            if (!quelle.Naechste(z)) {
                ende = true;
                z = Zeile{};
            }
            leer = leer && z.Leer();
            if (behalten) felder << (z.Leer() ? QString() : Dateisystem::AusAnsi(quelle.Bytes(z)));
        }
        if (leer) break;
        if (!behalten) {
            e.Abgeschnitten = true;
            ++e.Weitere;
            continue;
        }
        e.Datensaetze.push_back(std::move(felder));
    }
    return e;
}
