// Handing an address to the desktop, which opens it with the program the user chose for it.
#pragma once

using HWND = void*;

inline constexpr int SW_SHOWNORMAL = 1;

// The window that stands for the desktop as the owner of a shell request. The desktop
// here has no window of the program's kind, so it is the null handle.
HWND GetDesktopWindow();

// With the verb "open", hands file (an address: "mailto:…", "https://…") to the desktop,
// which starts the mail program or the browser; the other arguments are taken for the
// call's shape and not used. Returns a value above 32 when the desktop took the address
// and 31 (no association) when it did not or the verb is another; nothing is shown
// either way. Pass fixed texts only: the desktop runs whatever the address names.
long ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters, const char* directory,
                   int showCommand);
