// Text colours given with a control's font in the form file.
#pragma once

class QWidget;

// For root and every widget below it that carries the dynamic property "fontColor" (a
// colour), makes its text that colour in every role a control draws text with.
void ApplyFontColors(QWidget* root);
