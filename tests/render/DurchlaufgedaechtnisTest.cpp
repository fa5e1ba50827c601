#include "render/Durchlaufgedaechtnis.h"

#include "render/modBild.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

TEST(Durchlaufgedaechtnis, ZeitUndBilddateienGeltenFuerDenGanzenDurchlauf) {
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("logo.jpg"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    {
        Durchlaufgedaechtnis lauf;
        const QDateTime beginn = Durchlaufgedaechtnis::Jetzt();
        EXPECT_EQ(BilddateiFinden(datei), datei);
        EXPECT_EQ(BilddateiFinden(dir.filePath(QStringLiteral("fehlt.jpg"))), QString());
        ASSERT_TRUE(QFile::remove(datei));
        QThread::msleep(5);
        {
            // A page pass inside the run uses the run's answers.
            Durchlaufgedaechtnis seite;
            EXPECT_EQ(Durchlaufgedaechtnis::Jetzt(), beginn);
            EXPECT_EQ(BilddateiFinden(datei), datei);
        }
        EXPECT_EQ(Durchlaufgedaechtnis::Jetzt(), beginn);
    }
    // Outside a pass every question is asked anew.
    EXPECT_EQ(BilddateiFinden(datei), QString());
    const QDateTime a = Durchlaufgedaechtnis::Jetzt();
    QThread::msleep(5);
    EXPECT_GT(Durchlaufgedaechtnis::Jetzt(), a);
}

} // namespace
