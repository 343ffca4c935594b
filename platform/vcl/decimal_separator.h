// The decimal separator every number text of the windows uses.
#pragma once

// The separator in force: the user's, as last read from the locale.
char32_t DecimalSeparator();

// Reads the separator of the user's locale (the environment's on Linux, the regional
// settings on Windows) and makes it the one in force.
void ReadDecimalSeparator();

// Makes a given separator the one in force (tests, and a changed locale).
void SetDecimalSeparator(char32_t separator);
