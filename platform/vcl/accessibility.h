// What screen readers see of the controls Qt does not know: the up-down pair and the clickable picture.
#pragma once

// Makes TUpDown a spin button with its position as value, and TImage a button
// that can be pressed. Call once, after the application object exists.
void InstallAccessibility();
