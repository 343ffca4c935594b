// Where the program's users write to and read about it; whoever distributes the program puts their own here.
#pragma once

// The about window shows these and hands them to the desktop as they are.
inline constexpr char kContactAddress[] = "krzywnik@example.org";
inline constexpr char kWebPage[] = "https://example.org/krzywnik";
