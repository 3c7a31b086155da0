#include "signals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t stop_requested = 0;

}  // namespace

void stop_on_signals()
{
    struct sigaction action = {};
    action.sa_handler = request_stop;  // it only sets the flag
    sigemptyset(&action.sa_mask);
    // A write under way completes, and the run stops after it.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

int stop_signal()
{
    return stop_requested;
}

void request_stop(int signal)
{
    stop_requested = signal;
}
