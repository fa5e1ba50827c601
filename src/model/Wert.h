#pragma once

#include "model/Zahlen.h"

#include <QString>
#include <cstdint>

// A field that holds either a number or a text, as the program's "value" fields do: a factory or
// a dialog stores a number, a document load stores the text of the file line. Every user that
// needs a number converts it.
//
// The address table holds millions of them, mostly short or empty: a value takes 16 bytes, a text
// of up to 14 Latin-1 characters lives inside it, a longer one in one block of one byte per
// character (two when it holds characters beyond Latin-1).
class Wert {
public:
    Wert() = default;
    Wert(double zahl);
    Wert(int zahl) : Wert(double(zahl)) {}
    Wert(const QString& text);
    Wert(const char16_t* text) : Wert(QString::fromUtf16(text)) {}
    Wert(const Wert& w);
    Wert(Wert&& w) noexcept;
    Wert& operator=(const Wert& w);
    Wert& operator=(Wert&& w) noexcept;
    ~Wert() { Freigeben(); }

    bool IstText() const { return m_art != Art::Zahl; }
    bool IstLeer() const { return m_art == Art::Kurz && m_kurz == 0; }

    // The number: a number as it is, a text by strict conversion (locale-aware).
    Umwandlung<double> AlsZahl() const {
        if (!IstText()) return {Zahlwert(), Umwandlungsfehler::Keiner};
        return NachDouble(Text());
    }
    // The number, or `ersatz` when the text is no number.
    double Zahl(double ersatz = 0) const {
        auto u = AlsZahl();
        return u.ok() ? u.Wert : ersatz;
    }
    // The text as files store it: a number as locale number text, a text unchanged.
    QString Text() const;

    // Same kind and same content; numbers compare as numbers.
    bool operator==(const Wert& w) const;

    // Hands the text to `f` without a string of its own for a stored text (a Latin-1 one as a
    // QLatin1StringView, any other as a QStringView; a number as the QStringView of its text):
    // writers and digests of large tables call it once per cell.
    template <class F> void MitText(F&& f) const {
        switch (m_art) {
        case Art::Kurz:
            f(QLatin1StringView(reinterpret_cast<const char*>(m_daten), m_kurz));
            return;
        case Art::Latin1:
            f(QLatin1StringView(static_cast<const char*>(Block()), qsizetype(Laenge())));
            return;
        case Art::Utf16:
            f(QStringView(static_cast<const QChar*>(Block()), qsizetype(Laenge())));
            return;
        case Art::Zahl:
            break;
        }
        const QString zahl = Text();
        f(QStringView(zahl));
    }

private:
    // Kurz: Latin-1 inside the value; Latin1 / Utf16: a block of `Laenge` characters.
    enum class Art : uint8_t { Kurz, Latin1, Utf16, Zahl };
    static constexpr int Kurzlaenge = 14;

    void Freigeben();
    void* Block() const;
    uint32_t Laenge() const;
    void BlockSetzen(void* block, uint32_t laenge);
    double Zahlwert() const;
    size_t Bytes() const { return size_t(Laenge()) * (m_art == Art::Utf16 ? 2 : 1); }

    // A block pointer and its length, a double, or the characters of a short text.
    alignas(8) unsigned char m_daten[Kurzlaenge] = {};
    uint8_t m_kurz = 0; // characters of a short text
    Art m_art = Art::Kurz;
};
