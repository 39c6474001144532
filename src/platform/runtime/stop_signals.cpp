#include "platform/runtime/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace zk {

namespace {

// Forced on us: a signal handler is a bare function that takes nothing of
// ours, so what it notes lies here, written by the handler and read by the
// game: the only state a handler may safely touch. One per process, as the
// signals' actions are.
struct StopSignals {
    volatile std::sig_atomic_t caught = 0;
    int wake[2] = {-1, -1};
};
StopSignals stopsignals;

void notesignal(int signal) {
    stopsignals.caught = signal;
    if (stopsignals.wake[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(stopsignals.wake[1], &byte, 1);
    }
}

}  // namespace

void catchstopsignals() {
    int* wake = stopsignals.wake;
    if (wake[0] < 0 && ::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) wake[0] = wake[1] = -1;
    struct sigaction action = {};
    action.sa_handler = notesignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

int caughtstopsignal() { return stopsignals.caught; }

int stopsignalfd() { return stopsignals.wake[0]; }

void dieofsignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace zk
