#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

// A two-dimensional table indexed (i, j) from 0 to the bounds given, like the program's tables
// (the address table is (field, record), the calendar tables (day, month)). Resizing keeps the
// content of the cells that stay.
template <class T>
class Tabelle {
public:
    Tabelle() = default;
    Tabelle(int obergrenze1, int obergrenze2) { Dimensionieren(obergrenze1, obergrenze2); }
    Tabelle(const Tabelle&) = default;
    Tabelle& operator=(const Tabelle&) = default;
    Tabelle(Tabelle&& t) noexcept
        : m_daten(std::move(t.m_daten)), m_o1(std::exchange(t.m_o1, -1)), m_o2(std::exchange(t.m_o2, -1)),
          m_stand(std::exchange(t.m_stand, 0)), m_bloecke(std::move(t.m_bloecke)) {
        t.m_bloecke.clear();
    }
    Tabelle& operator=(Tabelle&& t) noexcept {
        m_daten = std::move(t.m_daten);
        m_o1 = std::exchange(t.m_o1, -1);
        m_o2 = std::exchange(t.m_o2, -1);
        m_stand = std::exchange(t.m_stand, 0);
        m_bloecke = std::move(t.m_bloecke);
        t.m_bloecke.clear();
        return *this;
    }

    // A number for the table's content: it changes with every access that may change a cell (a
    // cell handed out for writing, a new size, a move), and a copy has its original's. So an
    // unchanged number means unchanged content, without a look at the cells (a digest of a large
    // table is computed again only when the number changed). A cell reference taken for writing
    // counts when taken, not when written through.
    uint64_t Stand() const {
        if (m_stand == 0) m_stand = NeuerStand();
        return m_stand;
    }

    // The same for a block of `Blockbreite` values of the second index (block b holds b *
    // Blockbreite to b * Blockbreite + Blockbreite - 1 in every row of the first): one changed
    // record of 100,000 costs a digest a look at its own block only. A block beyond the table has
    // the number `AusserhalbDerTabelle`, as it holds no cell.
    static constexpr int Blockbreite = 1024;
    static constexpr uint64_t AusserhalbDerTabelle = UINT64_MAX;
    uint64_t Stand(int block) const {
        if (block < 0 || size_t(block) >= m_bloecke.size()) return AusserhalbDerTabelle;
        uint64_t& s = m_bloecke[size_t(block)];
        if (s == 0) s = NeuerStand();
        return s;
    }

    void Dimensionieren(int obergrenze1, int obergrenze2) {
        m_stand = 0;
        m_bloecke.assign(obergrenze2 < 0 ? 0 : size_t(obergrenze2) / Blockbreite + 1, 0);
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

    T& operator()(int i, int j) {
        T& zelle = m_daten.at(size_t(i) * size_t(m_o2 + 1) + size_t(j));
        m_stand = 0;
        // An index beyond the second bound reaches a cell of the next row, and so its block.
        const size_t block = (size_t(i) * size_t(m_o2 + 1) + size_t(j)) % size_t(m_o2 + 1) / Blockbreite;
        m_bloecke[block] = 0;
        return zelle;
    }
    const T& operator()(int i, int j) const { return m_daten.at(size_t(i) * size_t(m_o2 + 1) + size_t(j)); }

    bool operator==(const Tabelle& t) const { return m_o1 == t.m_o1 && m_o2 == t.m_o2 && m_daten == t.m_daten; }

private:
    static uint64_t NeuerStand() {
        static std::atomic<uint64_t> naechster{0};
        return ++naechster;
    }

    std::vector<T> m_daten;
    int m_o1 = -1;
    int m_o2 = -1;
    mutable uint64_t m_stand = 0; // 0: changed since the last number was handed out
    mutable std::vector<uint64_t> m_bloecke; // the same for each block of the second index
};
