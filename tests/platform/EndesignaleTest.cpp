#include "platform/Endesignale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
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

} // namespace
