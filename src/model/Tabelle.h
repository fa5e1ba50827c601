#pragma once

#include <vector>

// A two-dimensional table indexed (i, j) from 0 to the bounds given, like the program's tables
// (the address table is (field, record), the calendar tables (day, month)). Resizing keeps the
// content of the cells that stay.
template <class T>
class Tabelle {
public:
    Tabelle() = default;
    Tabelle(int obergrenze1, int obergrenze2) { Dimensionieren(obergrenze1, obergrenze2); }

    void Dimensionieren(int obergrenze1, int obergrenze2) {
        std::vector<T> neu(size_t(obergrenze1 + 1) * size_t(obergrenze2 + 1));
        for (int i = 0; i <= obergrenze1 && i <= m_o1; ++i)
            for (int j = 0; j <= obergrenze2 && j <= m_o2; ++j)
                neu[size_t(i) * size_t(obergrenze2 + 1) + size_t(j)] = std::move((*this)(i, j));
        m_daten = std::move(neu);
        m_o1 = obergrenze1;
        m_o2 = obergrenze2;
    }

    int Obergrenze1() const { return m_o1; }
    int Obergrenze2() const { return m_o2; }
    bool Gueltig(int i, int j) const { return i >= 0 && j >= 0 && i <= m_o1 && j <= m_o2; }

    T& operator()(int i, int j) { return m_daten.at(size_t(i) * size_t(m_o2 + 1) + size_t(j)); }
    const T& operator()(int i, int j) const { return m_daten.at(size_t(i) * size_t(m_o2 + 1) + size_t(j)); }

    bool operator==(const Tabelle&) const = default;

private:
    std::vector<T> m_daten;
    int m_o1 = -1;
    int m_o2 = -1;
};
