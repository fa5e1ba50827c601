#include "platform/Sitzungsverlust.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#ifdef QX_HAVE_ICE
#include <X11/ICE/ICElib.h>
#endif

namespace {

std::function<void()> rueckruf;
bool gemeldet = false;

#ifdef QX_HAVE_ICE
void iceVerbindungVerloren(IceConn verbindung) {
    Sitzungsverlust::VerbindungVerloren(IceConnectionNumber(verbindung));
}
#endif

} // namespace

Sitzungsverlust::Sitzungsverlust(std::function<void()> verloren) {
    rueckruf = std::move(verloren);
    gemeldet = false;
#ifdef QX_HAVE_ICE
    IceSetIOErrorHandler(&iceVerbindungVerloren);
#endif
}

Sitzungsverlust::~Sitzungsverlust() {
    rueckruf = nullptr;
}

bool Sitzungsverlust::Verfuegbar() {
#ifdef QX_HAVE_ICE
    return true;
#else
    return false;
#endif
}

void Sitzungsverlust::VerbindungVerloren(int verbindung) {
    if (verbindung >= 0) {
        const int still = ::eventfd(0, EFD_CLOEXEC);
        if (still >= 0) {
            ::dup3(still, verbindung, O_CLOEXEC);
            ::close(still);
        }
    }
    if (gemeldet || !rueckruf || !QCoreApplication::instance()) return;
    gemeldet = true;
    // libICE is in the middle of reading the connection: the saves run once it has returned.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (rueckruf) rueckruf();
        },
        Qt::QueuedConnection);
}
