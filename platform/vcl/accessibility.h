// What screen readers see of the controls Qt does not know: the up-down pair and the clickable picture.
#pragma once

// Makes TUpDown a spin button with its position as value, TImage a button that
// can be pressed, and a TForm shown on its own a window. Call once, after the
// application object exists.
void InstallAccessibility();
