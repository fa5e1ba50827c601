#pragma once
// A scripted colour chooser: answers from a queue (nothing: cancelled) and records each call.
// Registers itself for its lifetime.

#include "model/Farbwahl.h"

#include <deque>
#include <vector>

struct FakeFarbwahl : Farbwahl {
    struct Aufruf {
        int32_t vorher;
        QString titel;
    };
    std::deque<std::optional<int32_t>> antworten;
    std::vector<Aufruf> aufrufe;

    FakeFarbwahl() { Dienste::FarbdialogSetzen(this); }
    ~FakeFarbwahl() override { Dienste::FarbdialogSetzen(nullptr); }

    std::optional<int32_t> Waehlen(int32_t vorher, const QString& titel) override {
        aufrufe.push_back({vorher, titel});
        if (antworten.empty()) return std::nullopt;
        auto a = antworten.front();
        antworten.pop_front();
        return a;
    }
};
