// The layers stay apart when a folder includes nothing of a layer above it: a dialog reaches the
// main window only through what lies below both (dialogs/Fensterhost.h, the dialog openers), and
// the program's own files know nothing of the calendar.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString Quellordner(const char* ordner) {
    return QStringLiteral(QX_QUELLORDNER "/src/") + QLatin1String(ordner);
}

// Each quoted include of a source below `ordner` whose path starts with `verboten`, as
// "file:line: include".
QStringList Einbindungen(const char* ordner, const char* verboten) {
    QStringList funde;
    const QByteArray muster = QByteArray("#include \"") + verboten;
    QDirIterator it(Quellordner(ordner), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile datei(it.next());
        if (!datei.open(QIODevice::ReadOnly)) {
            funde << datei.fileName() + QStringLiteral(": nicht lesbar");
            continue;
        }
        const QList<QByteArray> zeilen = datei.readAll().split('\n');
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].trimmed().startsWith(muster))
                funde << QStringLiteral("%1:%2: %3")
                             .arg(it.fileName())
                             .arg(i + 1)
                             .arg(QString::fromUtf8(zeilen[i].trimmed()));
    }
    return funde;
}

TEST(Einbindungen, KeinOrdnerBindetEineSchichtUeberIhmEin) {
    struct Regel {
        const char* ordner;
        const char* verboten;
        QStringList bekannt; // includes still to be taken out, each with its reason
    };
    const Regel regeln[] = {
        {"dialogs", "mainwindow/", {}},
        {"files", "calendar/", {}},
    };
    for (const Regel& r : regeln) {
        SCOPED_TRACE(r.ordner);
        // The folder is found and holds sources, or the rule would hold on nothing.
        ASSERT_FALSE(QDir(Quellordner(r.ordner)).entryList({QStringLiteral("*.cpp")}).isEmpty());
        QStringList funde = Einbindungen(r.ordner, r.verboten);
        funde.sort();
        EXPECT_EQ(funde, r.bekannt);
    }
}

} // namespace
