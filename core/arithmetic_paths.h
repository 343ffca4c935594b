// The ways the walk can do its arithmetic, all giving the same bits: the x87's own
// extended format where the compiler has it, and the double-operation emulation in
// portable code or vectorised for AVX2 or AVX-512. The fastest the machine runs is
// chosen at start; tests and benchmarks may pick another.
#pragma once

#include <cfloat>
#include <vector>

// Whether long double is the x87's 80-bit extended format here.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define KRZYWNIK_HAS_X87 1
#else
#define KRZYWNIK_HAS_X87 0
#endif

enum class ArithmeticPath { X87, Portable, Avx2, Avx512 };

const char* ArithmeticPathName(ArithmeticPath path);

// The paths built into this program that this machine can run, slowest first.
std::vector<ArithmeticPath> AvailableArithmeticPaths();

// The path walks take now, and a way to change it (to one of the available paths).
ArithmeticPath CurrentArithmeticPath();
void UseArithmeticPath(ArithmeticPath path);
