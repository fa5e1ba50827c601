#include "platform/Endesignale.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> Signale = {SIGTERM, SIGHUP, SIGINT};

// The pipe's ends: [0] read by the event loop, [1] written by the handler.
int rohr[2] = {-1, -1};
struct sigaction vorher[3];
bool uebernommen[3] = {};
// The program's own process. A child forked from it inherits the handler and the pipe; its end
// belongs to the child alone, never to the program's end.
pid_t hauptprozess = 0;

void handler(int signal) {
    const int gesichert = errno;
    if (::getpid() != hauptprozess) {
        // The signal is blocked while its handler runs: it ends the child once this returns.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        errno = gesichert;
        return;
    }
    const unsigned char nummer = static_cast<unsigned char>(signal);
    // A full pipe loses the byte, and then the end is already on its way.
    [[maybe_unused]] const ssize_t n = ::write(rohr[1], &nummer, 1);
    errno = gesichert;
}

} // namespace

Endesignale::Endesignale(std::function<void(int)> beenden, QObject* parent)
    : QObject(parent), m_beenden(std::move(beenden)) {
    if (::pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0) return;
    hauptprozess = ::getpid();
    m_melder = new QSocketNotifier(rohr[0], QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, &Endesignale::Lesen);
    for (size_t i = 0; i < Signale.size(); ++i) {
        struct sigaction alt {};
        if (::sigaction(Signale[i], nullptr, &alt) != 0 || alt.sa_handler == SIG_IGN) continue;
        struct sigaction neu {};
        neu.sa_handler = handler;
        sigemptyset(&neu.sa_mask);
        neu.sa_flags = SA_RESTART;
        uebernommen[i] = ::sigaction(Signale[i], &neu, &vorher[i]) == 0;
    }
}

Endesignale::~Endesignale() {
    for (size_t i = 0; i < Signale.size(); ++i) {
        if (uebernommen[i]) ::sigaction(Signale[i], &vorher[i], nullptr);
        uebernommen[i] = false;
    }
    delete m_melder;
    m_melder = nullptr;
    for (int& ende : rohr) {
        if (ende >= 0) ::close(ende);
        ende = -1;
    }
}

bool Endesignale::Uebernommen(int signal) {
    for (size_t i = 0; i < Signale.size(); ++i)
        if (Signale[i] == signal) return uebernommen[i];
    return false;
}

void Endesignale::Lesen() {
    unsigned char nummer = 0;
    while (::read(rohr[0], &nummer, 1) == 1)
        if (m_beenden) m_beenden(int(nummer));
}
