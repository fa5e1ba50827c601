#include "platform/Endesignale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Each signal arrives in the event loop, not inside the handler, and after the watcher is gone the
// earlier handlers are back.
TEST(Endesignale, KommenImEreignisablaufAn) {
    std::vector<int> angekommen;
    {
        Endesignale signale([&angekommen](int s) { angekommen.push_back(s); });
        std::vector<int> gesendet;
        for (int s : {SIGTERM, SIGHUP, SIGINT}) {
            if (!Endesignale::Uebernommen(s)) continue; // ignored when the tests started (nohup)
            ::raise(s);
            gesendet.push_back(s);
        }
        ASSERT_FALSE(gesendet.empty());
        EXPECT_TRUE(angekommen.empty());
        QElapsedTimer uhr;
        uhr.start();
        while (angekommen.size() < gesendet.size() && uhr.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(angekommen, gesendet);
    }
    struct sigaction jetzt {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &jetzt), 0);
    EXPECT_EQ(jetzt.sa_handler, SIG_DFL);
    EXPECT_FALSE(Endesignale::Uebernommen(SIGTERM));
}

// Waits until `anzahl` signals arrived in the event loop; the guard only keeps a broken run from
// hanging.
void warten(const std::vector<int>& angekommen, size_t anzahl) {
    QElapsedTimer uhr;
    uhr.start();
    while (angekommen.size() < anzahl && uhr.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// A child forked by the program (a helper that rasterises, a process about to start another
// program) ends by the signal sent to it, as if the program had never set a handler, and the
// program's end does not hear of it.
TEST(Endesignale, KindprozessEndetOhneDasProgrammende) {
    std::vector<int> angekommen;
    Endesignale signale([&angekommen](int s) { angekommen.push_back(s); });
    if (!Endesignale::Uebernommen(SIGTERM)) GTEST_SKIP() << "SIGTERM war beim Start der Tests übergangen";
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::raise(SIGTERM);
        ::_exit(7);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    // The program's own signal comes through the same pipe, after anything the child wrote.
    ::raise(SIGTERM);
    warten(angekommen, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(angekommen, std::vector<int>{SIGTERM});
}

// A signal ignored when the program started (nohup, a job in the background) stays ignored.
TEST(Endesignale, UebergangenesSignalBleibtUebergangen) {
    struct sigaction ignorieren {};
    struct sigaction vorher {};
    ignorieren.sa_handler = SIG_IGN;
    sigemptyset(&ignorieren.sa_mask);
    ASSERT_EQ(::sigaction(SIGHUP, &ignorieren, &vorher), 0);
    {
        Endesignale signale([](int) {});
        EXPECT_FALSE(Endesignale::Uebernommen(SIGHUP));
        struct sigaction jetzt {};
        ASSERT_EQ(::sigaction(SIGHUP, nullptr, &jetzt), 0);
        EXPECT_EQ(jetzt.sa_handler, SIG_IGN);
    }
    ::sigaction(SIGHUP, &vorher, nullptr);
}

} // namespace
