// --help and --version through QCommandLineParser, on a short-lived core application that needs no display.
#include "platform/vcl/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

// A Windows program with windows starts without a console: its answer goes to the console
// of the command prompt it was started from, unless its output already goes somewhere
// (a file, a pipe).
void ReachTheConsole()
{
#if defined(_WIN32)
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, const char* version)
{
    // A copy of the arguments: the core application may take out those it knows, and the
    // real application after it must see them all.
    std::vector<char*> copy(argv, argv + argc);
    copy.push_back(nullptr);
    int count = argc;
    QCoreApplication parsing(count, copy.data());
    QCoreApplication::setApplicationName(QStringLiteral("krzywnik"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(version));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Krzywnik rysuje wykres wielomianu stopnia od 0 do 7 w oknie z interfejsem po polsku.\n"
                       "Draws the graph of a polynomial of degree 0 to 7; the interface is in Polish."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption shownVersion = parser.addVersionOption();
    // Unknown options are Qt's own (-platform, -style...) or nobody's: the program goes on as ever.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        ReachTheConsole();
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(shownVersion)) {
        ReachTheConsole();
        std::printf("krzywnik %s\n", version);
        return 0;
    }
    return std::nullopt;
}
