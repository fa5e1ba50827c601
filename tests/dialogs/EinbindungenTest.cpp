// The layers stay apart when a folder includes nothing of a layer above it: a dialog reaches the
// main window only through what lies below both (dialogs/Fensterhost.h, the dialog openers), and
// the program's own files know nothing of the calendar.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <map>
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

// Every pair of folders: a folder includes only the folders it is known to build on. A new
// dependency between two folders (a picture reader reaching into the renderer, the model into a
// dialog) fails here until this table says so; a new folder fails until it is in the table.
TEST(Einbindungen, JedesOrdnerpaarNurNachDerTabelle) {
    const std::map<QString, QStringList> erlaubt = {
        {"app", {"mainwindow"}},
        {"calendar", {"files", "model", "platform", "render"}},
        {"dialogs", {"calendar", "model", "platform", "render"}},
        {"files", {"model", "platform", "render"}},
        {"mainwindow", {"calendar", "dialogs", "files", "model", "platform", "render"}},
        {"model", {"calendar", "files", "platform"}},
        {"platform", {"model"}},
        {"render", {"calendar", "model", "platform"}},
    };
    QStringList ordner = QDir(QStringLiteral(QX_QUELLORDNER "/src"))
                             .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QStringList bekannt;
    for (const auto& [name, liste] : erlaubt)
        bekannt << name;
    EXPECT_EQ(ordner, bekannt);
    for (const QString& von : ordner) {
        for (const QString& nach : ordner) {
            if (von == nach || (erlaubt.count(von) && erlaubt.at(von).contains(nach))) continue;
            SCOPED_TRACE((von + QStringLiteral(" -> ") + nach).toStdString());
            EXPECT_EQ(Einbindungen(von.toUtf8().constData(), (nach + u'/').toUtf8().constData()), QStringList());
        }
    }
}

} // namespace
