// The run ended from outside: the signals a desktop or a terminal sends to end a program.
#pragma once

class QCoreApplication;

// SIGTERM (a session ending, `kill`), SIGINT (Ctrl+C in the terminal it was started from) and
// SIGHUP (that terminal closed) end the message loop as closing the main window would, so
// that what the run keeps for itself (the folder of its settings) goes with it, rather than
// the program dying where it stands. Nothing on Windows, which ends a program otherwise.
void EndRunOnTerminationSignals(QCoreApplication& application);
