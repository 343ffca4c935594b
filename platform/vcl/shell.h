// Handing an address to the desktop, which opens it with the program the user chose for it.
#pragma once

#if defined(_WIN32)

// On Windows these are the system's own, from user32 and shell32, declared as <windows.h>
// declares them: the windows need not include it, whose macros would rename the class
// library's own members (MessageBox, DrawText). Called through the import library's stubs
// (no dllimport), so that a test can put its own ShellExecuteA in the system's place.
struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
extern "C" HWND __stdcall GetDesktopWindow();
extern "C" HINSTANCE __stdcall ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters,
                                             const char* directory, int showCommand);

#else

using HWND = void*;

// The window that stands for the desktop as the owner of a shell request. The desktop
// here has no window of the program's kind, so it is the null handle.
HWND GetDesktopWindow();

// Hands file (an address: "mailto:…", "https://…") to the desktop, which starts the mail
// program or the browser. The windows call it with the verb "open" and no parameters,
// directory or show command that matter here, and ignore what became of the request, so
// it reports nothing. Pass fixed texts only: the desktop runs whatever the address names.
void ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters, const char* directory,
                   int showCommand);

#endif

#ifndef SW_SHOWNORMAL
inline constexpr int SW_SHOWNORMAL = 1;
#endif
