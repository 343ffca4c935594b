// Ending the program plainly where no window can be shown, before Qt would abort.
#pragma once

// Call first in main, with main's arguments. Where Qt's platform (its -platform
// option, else QT_QPA_PLATFORM, else the desktop's) needs a display and none is set
// (DISPLAY, WAYLAND_DISPLAY), or the one set cannot be opened, prints one line to
// standard error saying so and exits with status 1. A platform that needs no display
// (offscreen, minimal, vnc, …) is left to start.
void RequireGraphicalSession(int argc, char** argv);
