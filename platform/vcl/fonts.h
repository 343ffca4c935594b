// The fonts the windows name, mapped onto installed metric-compatible ones.
#pragma once

// Makes "MS Sans Serif" and "Arial" resolve to Liberation Sans and "Times New Roman" to
// Liberation Serif, whose glyphs have the widths the windows' captions were laid out for;
// on Windows only where the system lacks the font itself. Call once, after the
// application object is made and before the first window is built.
void InstallFontSubstitutes();
