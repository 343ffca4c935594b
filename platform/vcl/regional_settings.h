// Changes of the user's regional settings, as the system announces them.
#pragma once

// On Windows, turns the system's announcement that the regional settings changed
// (WM_SETTINGCHANGE for "intl") into RegionalSettingsChanged(). Elsewhere the desktop's
// change of the locale reaches Qt in its own way, and this does nothing.
void WatchRegionalSettings();

// What a change of the regional settings brings: Qt's LocaleChange for the application,
// on which the decimal separator is read again, and on Windows for each top-level window
// too, which Qt there leaves to the system's broadcast.
void RegionalSettingsChanged();
