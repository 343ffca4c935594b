// Saving a file whole or not at all, and telling the user why not.
#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes the file through write, into a temporary file that replaces the old one only
// once everything is written. On failure nothing is left behind and an error box names
// the file and the reason; false then. A read-only file is refused, as the user set it.
bool SaveFile(const QString& path, const std::function<bool(QIODevice&)>& write);
