#pragma once
// The requests to end that come from outside the window: SIGTERM (a shutdown, a logout, `kill`),
// SIGHUP (the terminal or the session went away) and SIGINT (Ctrl+C in the terminal that started the
// program). A signal handler may do almost nothing safely, so it only writes the signal's number
// into a pipe; a socket notifier reads it in the event loop, where the end procedure can run. A child
// process forked from the program ends by such a signal as if no handler were set.

#include <QObject>
#include <functional>

class QSocketNotifier;

class Endesignale : public QObject {
public:
    // `beenden` runs in the event loop for each signal that arrived. One instance at a time.
    explicit Endesignale(std::function<void(int signal)> beenden, QObject* parent = nullptr);
    // Puts the earlier handlers back.
    ~Endesignale() override;

    // The signals taken over: those not ignored when the program started (a program started
    // with `nohup` keeps ignoring SIGHUP).
    static bool Uebernommen(int signal);

private:
    void Lesen();

    std::function<void(int)> m_beenden;
    QSocketNotifier* m_melder = nullptr;
};
