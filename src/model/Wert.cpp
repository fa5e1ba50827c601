#include "model/Wert.h"

#include <cstdlib>
#include <cstring>
#include <new>

Wert::Wert(double zahl) {
    m_art = Art::Zahl;
    std::memcpy(m_daten, &zahl, sizeof zahl);
}

Wert::Wert(const QString& text) {
    const qsizetype n = text.size();
    const ushort* z = text.utf16();
    bool latin1 = true;
    for (qsizetype i = 0; i < n && latin1; ++i)
        latin1 = z[i] < 256;
    // One form per text, so that equal texts are equal bytes.
    if (latin1 && n <= Kurzlaenge) {
        for (qsizetype i = 0; i < n; ++i)
            m_daten[i] = static_cast<unsigned char>(z[i]);
        m_kurz = uint8_t(n);
        return;
    }
    m_art = latin1 ? Art::Latin1 : Art::Utf16;
    void* block = std::malloc(size_t(n) * (latin1 ? 1 : 2));
    if (!block) throw std::bad_alloc();
    if (latin1) {
        auto* b = static_cast<unsigned char*>(block);
        for (qsizetype i = 0; i < n; ++i)
            b[i] = static_cast<unsigned char>(z[i]);
    } else {
        std::memcpy(block, z, size_t(n) * 2);
    }
    BlockSetzen(block, uint32_t(n));
}

Wert::Wert(const Wert& w) : m_kurz(w.m_kurz), m_art(w.m_art) {
    std::memcpy(m_daten, w.m_daten, sizeof m_daten);
    if (m_art == Art::Latin1 || m_art == Art::Utf16) {
        void* block = std::malloc(w.Bytes());
        if (!block) throw std::bad_alloc();
        std::memcpy(block, w.Block(), w.Bytes());
        BlockSetzen(block, w.Laenge());
    }
}

Wert::Wert(Wert&& w) noexcept : m_kurz(w.m_kurz), m_art(w.m_art) {
    std::memcpy(m_daten, w.m_daten, sizeof m_daten);
    w.m_art = Art::Kurz;
    w.m_kurz = 0;
}

Wert& Wert::operator=(const Wert& w) {
    if (this != &w) {
        Wert kopie(w);
        *this = std::move(kopie);
    }
    return *this;
}

Wert& Wert::operator=(Wert&& w) noexcept {
    if (this != &w) {
        Freigeben();
        std::memcpy(m_daten, w.m_daten, sizeof m_daten);
        m_kurz = w.m_kurz;
        m_art = w.m_art;
        w.m_art = Art::Kurz;
        w.m_kurz = 0;
    }
    return *this;
}

void Wert::Freigeben() {
    if (m_art == Art::Latin1 || m_art == Art::Utf16) std::free(Block());
    m_art = Art::Kurz;
    m_kurz = 0;
}

void* Wert::Block() const {
    void* block;
    std::memcpy(&block, m_daten, sizeof block);
    return block;
}

uint32_t Wert::Laenge() const {
    if (m_art == Art::Kurz) return m_kurz;
    uint32_t n;
    std::memcpy(&n, m_daten + sizeof(void*), sizeof n);
    return n;
}

void Wert::BlockSetzen(void* block, uint32_t laenge) {
    std::memcpy(m_daten, &block, sizeof block);
    std::memcpy(m_daten + sizeof(void*), &laenge, sizeof laenge);
}

double Wert::Zahlwert() const {
    double d;
    std::memcpy(&d, m_daten, sizeof d);
    return d;
}

QString Wert::Text() const {
    switch (m_art) {
    case Art::Kurz:
        return QString::fromLatin1(reinterpret_cast<const char*>(m_daten), m_kurz);
    case Art::Latin1:
        return QString::fromLatin1(static_cast<const char*>(Block()), qsizetype(Laenge()));
    case Art::Utf16:
        // Not fromUtf16: it takes a leading U+FEFF for a byte order mark and drops it.
        return QString(static_cast<const QChar*>(Block()), qsizetype(Laenge()));
    case Art::Zahl:
        break;
    }
    return LocaleZahlText(Zahlwert());
}

bool Wert::operator==(const Wert& w) const {
    if (m_art != w.m_art) return false;
    switch (m_art) {
    case Art::Zahl:
        return Zahlwert() == w.Zahlwert();
    case Art::Kurz:
        return m_kurz == w.m_kurz && std::memcmp(m_daten, w.m_daten, m_kurz) == 0;
    case Art::Latin1:
    case Art::Utf16:
        return Laenge() == w.Laenge() && std::memcmp(Block(), w.Block(), Bytes()) == 0;
    }
    return false;
}
