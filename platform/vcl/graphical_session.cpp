// The display check: the environment first, then Qt's own failure to open the display.
#include "platform/vcl/graphical_session.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

[[noreturn]] void NoSession(const QString& why)
{
    std::fprintf(stderr, "krzywnik: potrzebna jest sesja graficzna: %s\n", qPrintable(why));
    std::exit(1);
}

// Qt warns of a display it cannot open, then reports that no platform could
// start as a fatal message and aborts: the warnings are dropped, the fatal
// message becomes the one line.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool platformStart = message.contains(QLatin1String("could not connect to display")) ||
                               message.contains(QLatin1String("Could not load the Qt platform plugin"));
    if (type != QtFatalMsg && platformStart)
        return;
    if (type == QtFatalMsg &&
        (platformStart || message.contains(QLatin1String("no Qt platform plugin could be initialized")))) {
        const QByteArray display = qgetenv("DISPLAY");
        NoSession(display.isEmpty()
                      ? QStringLiteral("nie można otworzyć ekranu")
                      : QStringLiteral("nie można otworzyć ekranu DISPLAY=%1").arg(QString::fromLocal8Bit(display)));
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

#if !defined(_WIN32)
// The platform Qt will start: its -platform option (or --platform, as Qt also reads it)
// before QT_QPA_PLATFORM.
QByteArray ChosenPlatform(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            return i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
    }
    return qgetenv("QT_QPA_PLATFORM");
}
#endif

} // namespace

void RequireGraphicalSession(int argc, char** argv)
{
#if !defined(_WIN32) // Windows always has its desktop: only a plugin that cannot start is left
    const QByteArray platform = ChosenPlatform(argc, argv);
    const bool hasX = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool hasWayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platform.isEmpty() && !hasX && !hasWayland)
        NoSession(QStringLiteral("nie ustawiono zmiennej DISPLAY ani WAYLAND_DISPLAY"));
    if (platform.startsWith("xcb") && !hasX)
        NoSession(QStringLiteral("nie ustawiono zmiennej DISPLAY"));
    if (platform.startsWith("wayland") && !hasWayland)
        NoSession(QStringLiteral("nie ustawiono zmiennej WAYLAND_DISPLAY"));
#else
    (void)argc;
    (void)argv;
#endif
    previousHandler = qInstallMessageHandler(OnMessage);
}
