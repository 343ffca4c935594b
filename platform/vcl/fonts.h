// The fonts the windows name, mapped onto installed metric-compatible ones.
#pragma once

// Makes "MS Sans Serif" and "Arial" resolve to Liberation Sans and "Times New Roman" to
// Liberation Serif, whose glyphs have the widths the windows' captions were laid out for.
// Call once, before the first window is built.
void InstallFontSubstitutes();
