// Settings that last for one run: what Qt's dialogs remember is kept for the run and never read from an earlier one.
#pragma once

#include <QTemporaryDir>

// Qt's file and colour dialogs keep their history, last folder and view in a settings
// file of Qt's own (~/.config/QtProject.conf), and read it back in the next run. The
// program keeps nothing between runs: while this lives, every settings file Qt would
// read or write is in a temporary folder of the run, removed with it. (On Windows
// Qt keeps them in the registry, which this leaves alone.)
class RunSettings {
public:
    RunSettings();

private:
    QTemporaryDir folder_;
};
