#include "render/Durchlaufgedaechtnis.h"

namespace {
Durchlaufgedaechtnis* aktuell = nullptr;
} // namespace

Durchlaufgedaechtnis::Durchlaufgedaechtnis() : m_aussen(aktuell == nullptr) {
    if (!m_aussen) return;
    m_jetzt = QDateTime::currentDateTime();
    aktuell = this;
}

Durchlaufgedaechtnis::~Durchlaufgedaechtnis() {
    if (m_aussen) aktuell = nullptr;
}

QDateTime Durchlaufgedaechtnis::Jetzt() {
    return aktuell ? aktuell->m_jetzt : QDateTime::currentDateTime();
}

const QString* Durchlaufgedaechtnis::Bilddatei(const QString& name) {
    if (!aktuell) return nullptr;
    const auto it = aktuell->m_bilddateien.constFind(name);
    return it == aktuell->m_bilddateien.constEnd() ? nullptr : &it.value();
}

void Durchlaufgedaechtnis::Merken(const QString& name, const QString& gefunden) {
    if (aktuell) aktuell->m_bilddateien.insert(name, gefunden);
}
