// The settings the form files give beyond Qt's own properties, applied in one place.
//
// Each is a dynamic property (stdset="0") that a .ui file sets on a widget:
//   "color"            a colour: the widget's background, whether its window is active
//                      or not; controls on it that draw no background show it through.
//   "fontColor"        a colour: the widget's text.
//   "fontHeight"       an int: the character height in pixels, negative as form files
//                      store it (0 leaves the font alone). A child without a height of
//                      its own inherits its parent's.
//   "alphaBlendValue"  an int out of 255: the opacity of a window. A fraction written in
//                      the form file would come back rounded (180 as 179), so it is kept
//                      as the whole number it is meant to be.
//   "placement"        a string, read by the window when it is first shown:
//                      "poScreenCenter" centres it on the screen, anything else
//                      ("poDefaultPosOnly") puts a window other than the main one
//                      beside the main window where the screen has room for both, and
//                      otherwise leaves the place to the window system, brought onto
//                      the screen's free area where it would stick out.
#pragma once

class QWidget;

// Applies "color", "fontColor", "fontHeight" and "alphaBlendValue" to root and every
// widget below it, and gives a window whose minimum and maximum sizes are one a fixed
// frame (no sizing border, no maximise button). Call right after setupUi, before the
// window is shown. The rest of each font (family, weight,
// italic) stays as the form file gives it.
void ApplyFormProperties(QWidget* root);

// Whether the form file asks for the window to appear centred on the screen.
bool PlacedAtScreenCentre(const QWidget* window);
