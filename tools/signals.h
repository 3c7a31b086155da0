// Stopping a run at a whole draw on SIGINT, SIGTERM or SIGHUP. The handler
// only records the signal; the tool looks between draws, ends its output
// where it stands (at a whole line, or with the JSON array closed), and
// exits with 128 + the signal's number, as a shell reports a program that
// signal ended.
#ifndef VARIATES_TOOLS_SIGNALS_H
#define VARIATES_TOOLS_SIGNALS_H

// Installs the handler for each of the three signals that is not ignored: a
// run started under nohup, or in the background by a shell that ignores
// SIGINT there, keeps running as before.
void stop_on_signals();

// The signal that asked the run to stop, or 0.
int stop_signal();

// Asks the run to stop as `signal` would (for a signal another process of
// the run received).
void request_stop(int signal);

#endif
