#pragma once
// The address fields of record `r` as a card edition's user fills them: thirteen of the thirty.

#include <QString>
#include <QStringList>

inline QStringList Adressfelder(int r) {
    return {
        QStringLiteral("Firma %1 GmbH & Co. KG").arg(r),
        QStringLiteral("Herr Dr. Müller-%1").arg(r),
        QStringLiteral("Hauptstraße %1").arg(r % 200 + 1),
        QStringLiteral("%1 Köln").arg(10000 + r % 89999),
        QStringLiteral("0221 %1").arg(1000000 + r),
        QStringLiteral("0171 %1").arg(2000000 + r),
        QStringLiteral("mueller%1@example.de").arg(r),
        QStringLiteral("0221 %1-9").arg(1000000 + r),
        QStringLiteral("Kunde seit %1").arg(1990 + r % 30),
        QString(),
        QStringLiteral("Sparkasse KölnBonn"),
        QStringLiteral("370 501 98"),
        QStringLiteral("%1").arg(100000000 + r),
    };
}
