#pragma once

#include "model/Zahlen.h"

#include <QString>
#include <variant>

// A field that holds either a number or a text, as the program's "value" fields do: a factory or
// a dialog stores a number, a document load stores the text of the file line. Every user that
// needs a number converts it.
class Wert {
public:
    Wert() = default;
    Wert(double zahl) : m_wert(zahl) {}
    Wert(int zahl) : m_wert(double(zahl)) {}
    Wert(const QString& text) : m_wert(text) {}
    Wert(const char16_t* text) : m_wert(QString::fromUtf16(text)) {}

    bool IstText() const { return std::holds_alternative<QString>(m_wert); }
    bool IstLeer() const { return IstText() && std::get<QString>(m_wert).isEmpty(); }

    // The number: a number as it is, a text by strict conversion (locale-aware).
    Umwandlung<double> AlsZahl() const {
        if (!IstText()) return {std::get<double>(m_wert), Umwandlungsfehler::Keiner};
        return NachDouble(std::get<QString>(m_wert));
    }
    // The number, or `ersatz` when the text is no number.
    double Zahl(double ersatz = 0) const {
        auto u = AlsZahl();
        return u.ok() ? u.Wert : ersatz;
    }
    // The text as files store it: a number as locale number text, a text unchanged.
    QString Text() const {
        if (IstText()) return std::get<QString>(m_wert);
        return LocaleZahlText(std::get<double>(m_wert));
    }

    bool operator==(const Wert&) const = default;

private:
    std::variant<QString, double> m_wert;
};
