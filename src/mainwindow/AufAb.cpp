#include "mainwindow/AufAb.h"

#include <QToolButton>
#include <QVBoxLayout>

AufAb::AufAb(QWidget* parent) : QWidget(parent) {
    Auf = new QToolButton(this);
    Auf->setArrowType(Qt::UpArrow);
    Auf->setObjectName(QStringLiteral("UpDownSeite_Auf"));
    Auf->setToolTip(QStringLiteral("Nächste Seite"));
    Auf->setAccessibleName(Auf->toolTip());
    Ab = new QToolButton(this);
    Ab->setArrowType(Qt::DownArrow);
    Ab->setObjectName(QStringLiteral("UpDownSeite_Ab"));
    Ab->setToolTip(QStringLiteral("Vorige Seite"));
    Ab->setAccessibleName(Ab->toolTip());
    for (QToolButton* b : {Auf, Ab}) {
        b->setFixedSize(18, 11);
        b->setAutoRaise(false);
        // Held down, the arrows go on turning pages.
        b->setAutoRepeat(true);
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(Auf);
    l->addWidget(Ab);
    // The arrows stop at the ends, as the control does without wrapping.
    connect(Auf, &QToolButton::clicked, this, [this] {
        if (m_wert < m_max) SetValue(m_wert + 1);
    });
    connect(Ab, &QToolButton::clicked, this, [this] {
        if (m_wert > 1) SetValue(m_wert - 1);
    });
}

void AufAb::SetValue(int wert) {
    if (wert == m_wert) return;
    m_wert = wert;
    if (Change) Change();
}
