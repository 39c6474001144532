#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) end the
// game properly: the handler only notes which came and wakes whoever waits on
// stopsignalfd(); the main loop's next pass, or the toolkit's own loop while
// no pass runs (the launcher, a message box), then ends the game as Escape
// does, with its run kept, and the program ends by that signal as it would
// have without the handler.

namespace zk {

// Puts the handlers in place; once per program.
void catchstopsignals();

// The signal that asked the game to end, or 0.
int caughtstopsignal();

// Becomes readable when a signal came (-1 before catchstopsignals).
int stopsignalfd();

// Ends the program by signal, with the signal's own action.
[[noreturn]] void dieofsignal(int signal);

}  // namespace zk
