// Background colours given with a control in the form file.
#pragma once

class QWidget;

// For root and every widget below it that carries the dynamic property "color" (a
// colour), fills its background with that colour whether its window is active or not.
// Text colours stay as they are; controls on it that draw no background show it through.
void ApplyControlColors(QWidget* root);
