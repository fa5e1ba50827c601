#include "platform/Sitzungsverlust.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#if __has_include(<X11/ICE/ICElib.h>)
#include <X11/ICE/ICElib.h>
#define QX_ICE_IM_TEST 1
#endif

namespace {

// The connection to the session manager breaks (its end of the socket closes): the watcher of the
// socket, as Qt keeps one, reads the end of the stream and hands the descriptor over, as libICE's
// error handler does. The loss is reported once, in the event loop after the handler; the socket is
// then quiet, where a closed stream would wake the watcher for ever, and the program goes on.
TEST(Sitzungsverlust, AbgebrochenesGespraechWirdEinmalGemeldetUndStill) {
    int paar[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar), 0);
    int gemeldet = 0, geweckt = 0;
    bool imHandler = false;
    {
        Sitzungsverlust verlust([&] {
            EXPECT_FALSE(imHandler);
            ++gemeldet;
        });
        QSocketNotifier waechter(paar[0], QSocketNotifier::Read);
        QObject::connect(&waechter, &QSocketNotifier::activated, [&] {
            ++geweckt;
            char c;
            if (::read(paar[0], &c, 1) > 0) return;
            imHandler = true;
            Sitzungsverlust::VerbindungVerloren(paar[0]);
            imHandler = false;
        });
        ::close(paar[1]);
        // The guard only keeps a broken run from hanging.
        QElapsedTimer uhr;
        uhr.start();
        while (gemeldet == 0 && uhr.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_EQ(gemeldet, 1);
        const int bisher = geweckt;
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(geweckt, bisher);
        EXPECT_EQ(gemeldet, 1);
        // A second break, after the first was reported, is reported no more.
        Sitzungsverlust::VerbindungVerloren(paar[0]);
        QCoreApplication::processEvents();
        EXPECT_EQ(gemeldet, 1);
    }
    // The descriptor stayed open, for libICE to close with its connection.
    EXPECT_EQ(::close(paar[0]), 0);
}

#ifdef QX_ICE_IM_TEST
// libICE's own reaction (a message and exit(1)) is replaced while the program runs, and stays
// replaced after: a break during the program's own end must not end it before its saves.
TEST(Sitzungsverlust, LibIceBeendetDasProgrammNicht) {
    if (!Sitzungsverlust::Verfuegbar()) GTEST_SKIP() << "ohne libICE gebaut";
    IceSetIOErrorHandler(nullptr);
    const IceIOErrorHandler standard = IceSetIOErrorHandler(nullptr);
    {
        Sitzungsverlust verlust([] {});
        const IceIOErrorHandler jetzt = IceSetIOErrorHandler(nullptr);
        EXPECT_NE(jetzt, standard);
        IceSetIOErrorHandler(jetzt);
    }
    EXPECT_NE(IceSetIOErrorHandler(nullptr), standard);
}
#endif

} // namespace
