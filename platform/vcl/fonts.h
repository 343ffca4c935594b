// The fonts the windows name, mapped onto installed metric-compatible ones, and the default.
#pragma once

#include <QString>

// Makes "MS Sans Serif" and "Arial" resolve to Liberation Sans and "Times New Roman" to
// Liberation Serif, whose glyphs have the widths the windows' captions were laid out for;
// on Windows only where the system lacks the font itself. On Windows it also makes the
// system's message font (SystemFontFace) the default of everything that names no font.
// Call once, after the application object is made and before the first window is built.
void InstallFontSubstitutes();

// On Windows the face of the system's message font, or where that face is not installed
// (Wine names "MS Shell Dlg", which it draws in a serif), the first installed of Segoe UI,
// Tahoma and Liberation Sans; elsewhere empty (the desktop's own default stays).
QString SystemFontFace();
