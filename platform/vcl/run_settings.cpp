// Pointing Qt's settings at a folder of the run.
#include "platform/vcl/run_settings.h"

#include <QSettings>

RunSettings::RunSettings()
{
    // Where the folder cannot be made, nothing is gained by failing: Qt keeps its own.
    if (!folder_.isValid())
        return;
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, folder_.path());
}
