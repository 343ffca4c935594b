// The fonts the windows name, mapped onto installed metric-compatible ones, and the form's pixel heights.
#pragma once

class QWidget;

// Makes "MS Sans Serif" and "Arial" resolve to Liberation Sans and "Times New Roman" to
// Liberation Serif, whose glyphs have the widths the windows' captions were laid out for.
// Call once, before the first window is built.
void InstallFontSubstitutes();

// For root and every widget below it that carries the dynamic property "fontHeight"
// (an int; negative: the character height in pixels, as a form file stores it; 0: left
// alone), sets the font's pixel size to its absolute value. The rest of the font (family,
// weight, italic) and the palette stay as they are.
void ApplyFontHeights(QWidget* root);
