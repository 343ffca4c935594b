// Ending the program plainly where no window can be shown, before Qt would abort.
#pragma once

// Call first in main. Where Qt's platform needs a display and none is set
// (DISPLAY, WAYLAND_DISPLAY), or the one set cannot be opened, prints one line
// to standard error saying so and exits with status 1.
void RequireGraphicalSession();
