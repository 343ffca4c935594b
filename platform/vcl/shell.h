// Handing an address to the desktop, which opens it with the program the user chose for it.
#pragma once

using HWND = void*;

inline constexpr int SW_SHOWNORMAL = 1;

// The window that stands for the desktop as the owner of a shell request. The desktop
// here has no window of the program's kind, so it is the null handle.
HWND GetDesktopWindow();

// Hands file (an address: "mailto:…", "https://…") to the desktop, which starts the mail
// program or the browser. The windows call it with the verb "open" and no parameters,
// directory or show command that matter here, and ignore what became of the request, so
// it reports nothing. Pass fixed texts only: the desktop runs whatever the address names.
void ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters, const char* directory,
                   int showCommand);
