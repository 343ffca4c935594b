// Termination signals turned into the end of the message loop, through a socket pair: a
// signal handler may only write a byte, the loop reads it and quits.
#include "platform/vcl/termination_signals.h"

#include <QCoreApplication>

#if !defined(_WIN32)
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalSocket[2] = {-1, -1};

extern "C" void WriteSignalByte(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalSocket[0], &byte, 1);
}

} // namespace

void EndRunOnTerminationSignals(QCoreApplication& application)
{
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalSocket) != 0)
        return; // the signals keep their default: the program ends where it stands
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [notifier] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(signalSocket[1], &byte, 1);
        notifier->setEnabled(false); // a second signal while the run ends changes nothing
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

#else

void EndRunOnTerminationSignals(QCoreApplication&) {}

#endif
