#include "platform/runtime/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>
#include <cstdlib>

namespace zk {

namespace {

// Written by the handler, read by the game: the only state a handler may
// safely touch.
volatile std::sig_atomic_t caught = 0;
int wake[2] = {-1, -1};

void notesignal(int signal) {
    caught = signal;
    if (wake[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(wake[1], &byte, 1);
    }
}

}  // namespace

void catchstopsignals() {
    if (wake[0] < 0 && ::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) wake[0] = wake[1] = -1;
    struct sigaction action = {};
    action.sa_handler = notesignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

int caughtstopsignal() { return caught; }

int stopsignalfd() { return wake[0]; }

void dieofsignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace zk
