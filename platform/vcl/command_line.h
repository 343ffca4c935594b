// The two questions the program answers on its command line, before any window or display.
#pragma once

#include <optional>

// --help and --version (-h, -v) print their answer on standard output; the
// result is then the exit status. Anything else is left to Qt and the program
// (nullopt), as Qt's own options such as -platform must keep working.
std::optional<int> AnswerCommandLine(int argc, char** argv, const char* version);
